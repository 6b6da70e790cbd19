#include "lineargraph/basStzLandSave.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"
#include "platform/Timer.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"

#include <QLineEdit>

namespace basStzLandSave {

int FileLoadingFlag = 0;
int SnapshotIndex = 0;

namespace {

constexpr int NodeCount = 7;
// The factor table a file may carry: at least the rows up to the outer factor's row 8, and no
// more than the capture buffer of the format holds.
constexpr int MinGridRows = 9;
constexpr int MaxGridRows = 58;

struct Snapshot {
    std::array<QString, NodeCount> texts;
    std::array<bool, NodeCount> visible{true, true, true, true, true, true, true};
};
std::array<Snapshot, SnapshotSlots> History;

// The screen in use, loaded: its controls exist from here on.
LinearGraphForm &current() {
    LinearGraphForm &screen = *basL8Only::LinearGraphForm;
    screen.Load();
    return screen;
}

void failed(const QString &message) {
    platform::MsgBox(message, platform::MsgButtons::OK);
}

} // namespace

void AdvanceSnapshotIndex() {
    if (SnapshotIndex < SnapshotSlots - 1) {
        ++SnapshotIndex;
        return;
    }
    // A full history keeps its depth: the oldest edit goes, slot 0 (the empty graph) stays.
    for (int slot = 1; slot < SnapshotSlots - 1; ++slot)
        History[slot] = History[slot + 1];
}

void SaveLinearGraphFile() {
    LinearGraphForm &screen = current();
    platform::ItemWriter writer;
    for (int i = 0; i < NodeCount; ++i) {
        writer.addText(screen.Text1[i]->text());
        writer.addBool(!screen.Text1[i]->isHidden());
    }
    const platform::Grid &grid = *screen.fGrid;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            writer.addText(grid.TextMatrix(r, c));
    if (const platform::FileResult result = writer.writeTo(screen.stzMyfile); !result)
        failed(result.message);
}

void LoadLinearGraphFile() {
    LinearGraphForm &screen = current();

    // The whole file is read and checked before anything on the screen changes, so a missing or
    // damaged file leaves the user's graph as it was.
    platform::ItemReader reader = platform::ItemReader::fromFile(screen.stzMyfile);
    std::array<QString, NodeCount> texts;
    std::array<bool, NodeCount> visible{};
    for (int i = 0; i < NodeCount; ++i) {
        texts[i] = reader.readText();
        visible[i] = reader.readBool();
    }
    QStringList cells;
    QString error = reader.error();
    if (reader.ok()) {
        // The cells run to the end of the file; a window with more or fewer table rows wrote
        // more or fewer of them, so the row count comes from the file.
        while (true) {
            const platform::ItemValue value = reader.readAny();
            if (!reader.ok())
                break;
            const auto *text = std::get_if<QString>(&value);
            cells << (text ? *text : platform::itemText(value));
        }
        const int cols = screen.fGrid->Cols();
        const int rows = cols > 0 ? static_cast<int>(cells.size()) / cols : 0;
        if (rows < MinGridRows)
            error = QStringLiteral("ファイル「%1」は項目が足りません（因子表が %2 行に満たない）。")
                        .arg(screen.stzMyfile)
                        .arg(MinGridRows);
        else if (rows > MaxGridRows)
            error = QStringLiteral("ファイル「%1」は項目が多すぎます（因子表が %2 行を超える）。")
                        .arg(screen.stzMyfile)
                        .arg(MaxGridRows);
        else
            error.clear();
    }

    if (error.isEmpty()) {
        for (int i = 0; i < NodeCount; ++i)
            screen.Text1[i]->setText(QString());
        for (int i = 0; i < NodeCount; ++i)
            screen.Text1[i]->setText(texts[i]);
        for (int i = 0; i < NodeCount; ++i)
            screen.Text1[i]->setVisible(visible[i]);
        platform::Grid &grid = *screen.fGrid;
        const int cols = grid.Cols();
        grid.setRows(static_cast<int>(cells.size()) / cols);
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < cols; ++c)
                grid.setTextMatrix(r, c, cells[r * cols + c]);
    } else {
        failed(error);
    }

    // The demonstration goes on after the file, read or not, and the load is over either way:
    // a flag left set would keep the node boxes' checks quiet for the user's own typing.
    if (basApi::AutoRunCase != 0)
        screen.Timer3->setEnabled(true);
    FileLoadingFlag = 0;
    mdlProTect::LoadingFlag = 0;
}

void ResetLinearGraph() {
    LinearGraphForm &screen = current();
    for (int i = 0; i < NodeCount; ++i) {
        screen.Text1[i]->setText(QString());
        screen.Text1[i]->setVisible(true);
    }
    SnapshotIndex = 0;
    basCyk8::RestoreArrayLabels();
}

void SaveNodeSnapshot() {
    LinearGraphForm &screen = current();
    Snapshot &slot = History[std::clamp(SnapshotIndex, 0, SnapshotSlots - 1)];
    for (int i = 0; i < NodeCount; ++i) {
        slot.texts[i] = screen.Text1[i]->text();
        slot.visible[i] = !screen.Text1[i]->isHidden();
    }
}

void RestoreNodeSnapshot() {
    LinearGraphForm &screen = current();
    const Snapshot slot = History[std::clamp(SnapshotIndex, 0, SnapshotSlots - 1)];
    for (int i = 0; i < NodeCount; ++i) {
        screen.Text1[i]->setText(slot.texts[i]);
        screen.Text1[i]->setVisible(slot.visible[i]);
    }
}

} // namespace basStzLandSave

#include "lineargraph/basStzLandSave.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/basNyuRyokuAsist.h"
#include "lineargraph/basStz.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"
#include "platform/Timer.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"

#include <QLineEdit>

#include <algorithm>
#include <iterator>
#include <numeric>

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

// The file: each node box's text and whether it shows, then the factor table's cells row by
// row, `cols` to a row.
platform::ItemName linearGraphItemName(int item, int cols) {
    if (item < 2 * NodeCount) {
        platform::ItemName name = NodeBoxName(item / 2);
        if (item % 2 == 1)
            name.box += QStringLiteral("の表示");
        return name;
    }
    if (cols <= 0)
        return {};
    const int cell = item - 2 * NodeCount;
    return FactorTableCellName(cell / cols, cell % cols);
}

platform::ItemNames linearGraphItemNames(const LinearGraphForm &screen) {
    const int cols = screen.fGrid->Cols();
    return [cols](int item) { return linearGraphItemName(item, cols); };
}

} // namespace

platform::ItemName NodeBoxName(int box) {
    return {QStringLiteral("線点図の列 %1 の記号").arg(box + 1), {}};
}

platform::ItemName FactorTableCellName(int row, int col) {
    static const char *const headings[] = {"列番号", "因子記号", "因子名"};
    const QString heading = col >= 0 && col < int(std::size(headings))
                                ? QString::fromUtf8(headings[col])
                                : QStringLiteral("%1列目").arg(col + 1);
    if (row == 0)
        return {QStringLiteral("因子表の見出し「%1」").arg(heading), {}};
    // Rows 1 to 7 are the array's columns, row 8 the outer factor's.
    if (row <= 7)
        return {QStringLiteral("因子表の列 %1 の%2").arg(row).arg(heading), {}};
    if (row == 8)
        return {QStringLiteral("因子表の外側因子の%1").arg(heading), {}};
    return {QStringLiteral("因子表の %1行目の%2").arg(row + 1).arg(heading), {}};
}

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
    platform::ItemWriter writer(linearGraphItemNames(screen));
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

namespace {

// The boxes in the order a user types their entries: the single letters of the factors first,
// then the longer entries that are made of them (interactions, four-level, three-level and
// nested entries), each kind in the file's order.
std::array<int, NodeCount> typingOrder(const std::array<QString, NodeCount> &texts) {
    std::array<int, NodeCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&texts](int a, int b) { return texts[a].size() < texts[b].size(); });
    return order;
}

// The first entry of the file that the screen's node checks refuse, as a message naming its
// item; empty when the checks pass them all. The entries are judged in the order a user types
// them into an empty graph, each with the entries judged before it in place, so the file is
// judged whole before any box changes. The assistant's checks judge only while it is on, as
// they do for typing; the rules every entry meets as it goes in (a four-level factor takes two
// free ends, a three-level factor an idle column, a nested factor its parent) judge always.
QString refusedEntry(LinearGraphForm &screen, const std::array<QString, NodeCount> &texts) {
    NodeBoxes::Trial trial({}, {true, true, true, true, true, true, true});
    for (const int box : typingOrder(texts)) {
        if (trial.refusedBox >= 0)
            break;
        trial.put(box, texts[box]);
        if (screen.NyuRyokuAsist == -1)
            screen.RunEntryChecks(screen, box);
        const QString entry = NodeBoxes::text(screen, box);
        if (trial.refusedBox < 0 && entry.size() == 2 && entry[0] == u'4')
            screen.taiou4Suijyun(box);
        if (trial.refusedBox < 0)
            basGandS2::JudgeSecondaryFactorEntry(screen, box);
    }
    if (trial.refusedBox < 0)
        return QString();
    const int box = trial.refusedBox;
    QString message =
        QStringLiteral("ファイル「%1」の項目 %2（列 %3 の「%4」）は線点図に入力できない"
                       "記号です。")
            .arg(screen.stzMyfile)
            .arg(2 * box + 1)
            .arg(box + 1)
            .arg(texts[box]);
    const QString reason = trial.refusedReason.isEmpty()
                               ? basNyuRyokuAsist::InputMessageText(trial.refusedCode)
                               : trial.refusedReason;
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    return message;
}

} // namespace

bool LoadLinearGraphFile() {
    LinearGraphForm &screen = current();

    // The whole file is read and checked before anything on the screen changes, so a missing or
    // damaged file leaves the user's graph as it was.
    platform::ItemReader reader =
        platform::ItemReader::fromFile(screen.stzMyfile, linearGraphItemNames(screen));
    std::array<QString, NodeCount> texts;
    std::array<bool, NodeCount> visible{};
    for (int i = 0; i < NodeCount; ++i) {
        texts[i] = reader.readText();
        visible[i] = reader.readBool();
    }
    // The cells run to the end of the file; a window with more or fewer table rows wrote more or
    // fewer of them, so the row count comes from the file, as whole rows of the table.
    const int cols = screen.fGrid->Cols();
    const QStringList cells =
        reader.ok() && cols > 0 ? reader.readTextsToEnd(MaxGridRows * cols) : QStringList();
    const qsizetype rows = cols > 0 ? cells.size() / cols : 0;
    QString error = reader.error();
    if (reader.ok() && cols > 0 && cells.size() % cols != 0)
        error = QStringLiteral("ファイル「%1」の因子表の項目数（%2）が表の形（1 行 %3 項目）に合い"
                               "ません。項目 %4 は行の途中で終わっています。")
                    .arg(screen.stzMyfile)
                    .arg(cells.size())
                    .arg(cols)
                    .arg(2 * NodeCount + cells.size());
    else if (reader.ok() && rows < MinGridRows)
        error = QStringLiteral("ファイル「%1」は項目が足りません（因子表が %2 行に満たない）。")
                    .arg(screen.stzMyfile)
                    .arg(MinGridRows);
    else if (reader.ok())
        error = refusedEntry(screen, texts);

    if (error.isEmpty()) {
        // The entries passed the checks in the order they are typed, and go in in that order,
        // so every rule applied as an entry goes in finds the entries it builds on in place. The
        // assistant, which has judged them already, stays quiet.
        const int assistant = screen.NyuRyokuAsist;
        screen.NyuRyokuAsist = 0;
        for (int i = 0; i < NodeCount; ++i) {
            screen.Text1[i]->setText(QString());
            screen.Text1[i]->setVisible(true);
        }
        for (const int i : typingOrder(texts))
            screen.Text1[i]->setText(texts[i]);
        for (int i = 0; i < NodeCount; ++i)
            screen.Text1[i]->setVisible(visible[i]);
        screen.NyuRyokuAsist = assistant;
        platform::Grid &grid = *screen.fGrid;
        grid.setRows(static_cast<int>(rows));
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < cols; ++c)
                grid.setTextMatrix(r, c, cells[r * cols + c]);
        // The file keeps the outer factor's row as its writer's design had it; the experiment on
        // the screen decides whether there is an outer factor, so a file of the other design
        // neither names one this experiment has not nor drops the one it has.
        basStz::MarkOuterFactorRow(screen);
    } else {
        failed(error);
    }

    // The demonstration goes on after the file, read or not, and the load is over either way:
    // a flag left set would keep the node boxes' checks quiet for the user's own typing.
    if (basApi::AutoRunCase != 0)
        screen.Timer3->setEnabled(true);
    FileLoadingFlag = 0;
    mdlProTect::LoadingFlag = 0;
    return error.isEmpty();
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

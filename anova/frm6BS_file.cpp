#include "anova/frm6BS.h"

#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"

#include <QPushButton>

#include <array>
#include <cmath>
#include <vector>

// The table file holds what the grid shows of its first 50 rows: the cells of columns 0 to 10
// column by column, the title label, then the row heights in twips. Column 11 and the rows
// below 50 are not kept. The steps are not written as such, but the table shows how far they
// went, and a read takes the screen to that step by going through the steps again on the
// table as it was handed over.

namespace {

constexpr int FileRows = 50;
constexpr int FileCols = 11;
// A row is hidden (0) or at most this high, in twips: well above any row the table lays out.
constexpr int TallestRow = 10000;

void reportFileError(const QString &message) {
    platform::MsgBox(message, platform::MsgButtons::OK);
}

// The rows the steps write: the pooled error rows "(e1)", "(e2)", … and the "(e)" rows of the
// error-term decision. The general mean "(m)" comes with the hand-over.
bool isStepRow(const QString &symbol) {
    return symbol.startsWith(u'(') && symbol != QStringLiteral("(m)");
}

using FileCells = std::array<std::array<QString, FileRows>, FileCols>;

// How far the steps went by what each leaves in the table: contribution ratios (3), F ratios
// (2), a pooled error row (1), none of them (0). An evaluation that marked nothing leaves no
// contribution ratio, so its table reads as evaluated.
int stepsShown(const FileCells &cells) {
    const auto anyIn = [&cells](int col) {
        for (int r = 1; r < FileRows; ++r)
            if (!cells[col][r].isEmpty())
                return true;
        return false;
    };
    if (anyIn(7))
        return 3;
    if (anyIn(5))
        return 2;
    for (int r = 1; r < FileRows; ++r)
        if (isStepRow(cells[1][r]))
            return 1;
    return 0;
}

} // namespace

void frm6BS::mnuHozon() {
    const std::optional<QString> chosen = CommonDialog1.showSave(window());
    if (!chosen || chosen->isEmpty())
        return;
    TablePath = *chosen;
    FileWrite();
}

void frm6BS::mnuOpen() {
    const std::optional<QString> chosen = CommonDialog1.showOpen(window());
    if (!chosen || chosen->isEmpty())
        return;
    // A refused file does not become the file that "上書き" writes over.
    platform::readUnderName(TablePath, *chosen, [this] { return FileRead(); });
}

void frm6BS::FileWrite() {
    const platform::Grid &grid = *flxGrid;
    platform::ItemWriter writer;
    for (int c = 0; c < FileCols; ++c)
        for (int r = 0; r < FileRows; ++r)
            writer.addText(grid.TextMatrix(r, c));
    writer.addText(LabelJmei->text());
    for (int r = 0; r < FileRows; ++r)
        writer.addInteger(grid.RowHeight(r));
    if (const platform::FileResult written = writer.writeTo(TablePath); !written)
        reportFileError(written.message);
}

bool frm6BS::FileRead() {
    platform::ItemReader reader = platform::ItemReader::fromFile(TablePath);
    FileCells cells;
    for (int c = 0; c < FileCols; ++c)
        for (int r = 0; r < FileRows; ++r)
            cells[c][r] = reader.readText();
    const QString caption = reader.readText();
    std::array<int, FileRows> heights{};
    for (int r = 0; r < FileRows; ++r)
        heights[r] = reader.readWholeIn(0, TallestRow);
    if (!reader.finish()) {
        reportFileError(reader.error());
        return false;
    }

    platform::Grid &grid = *flxGrid;
    const auto showFileCells = [&] {
        for (int c = 0; c < FileCols; ++c)
            for (int r = 0; r < FileRows; ++r)
                grid.setTextMatrix(r, c, cells[c][r]);
    };
    showFileCells();
    const int steps = stepsShown(cells);
    const bool retraced = RetraceSteps(steps);
    showFileCells();
    LabelJmei->setText(caption);
    for (int r = 0; r < FileRows; ++r)
        grid.setRowHeight(r, heights[r]);
    FitFactorNameColumn();

    // A table the steps do not lead to carries marks this screen's evaluation has not made:
    // the screen starts again at pooling, and next waits for the F evaluation.
    ReadTableAwaitsEvaluation = !retraced;
    cmdNext->setEnabled(NextAllowed());
    StyleIfEnabled(cmdNext);
    StyleStepControls();
    if (!retraced)
        platform::MsgBox(QStringLiteral("読み込んだ表は、その○印から誤差統合・Ｆ検定・寄与率を"
                                        "たどり直した表と合いません。誤差統合から順にクリックして"
                                        "やり直して下さい。"),
                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
    return true;
}

// The table on the grid is taken back to the hand-over (the step rows and the ratio and mark
// columns emptied) and the steps are done again up to `steps`, which sets the snapshots back
// returns to and the error terms next hands on. The steps retrace the table when every figure
// they write equals the table's; the marks after the contributions are the user's own.
bool frm6BS::RetraceSteps(int steps) {
    platform::Grid &grid = *flxGrid;
    Snapshot read;
    takeSnapshot(read);
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 5; c <= 7 && c < grid.Cols(); ++c)
            grid.setTextMatrix(r, c, QString());
        if (isStepRow(grid.TextMatrix(r, 1)))
            for (int c = 1; c <= 4; ++c)
                grid.setTextMatrix(r, c, QString());
    }
    const auto startAtPooling = [this] {
        cmdGtougou->setEnabled(true);
        cmdFhyouka->setEnabled(false);
        cmdKiyo->setEnabled(false);
        optSyokyo->setEnabled(true);
        optMarutuika->setEnabled(true);
        optKometuika->setEnabled(false);
        Option1->setValue(true);
        cmdNext->setEnabled(false);
    };
    startAtPooling();
    ReplayingSteps = true;
    void (frm6BS::*const stepClicks[])() = {&frm6BS::cmdGtougou_Click, &frm6BS::cmdFhyouka_Click,
                                            &frm6BS::cmdKiyo_Click};
    // Each step that went through offers the next one; one that stopped does not.
    QWidget *const offered[] = {cmdFhyouka, cmdKiyo, optKometuika};
    bool done = true;
    for (int i = 0; i < steps && done; ++i) {
        (this->*stepClicks[i])();
        done = offered[i]->isEnabled();
    }
    ReplayingSteps = false;

    std::vector<int> compared = {1, 2, 3, 4};
    if (steps >= 2)
        compared.push_back(5);
    if (steps == 2)
        compared.push_back(6);
    if (steps == 3)
        compared.push_back(7);
    for (int r = 1; r < FileRows && done; ++r)
        for (int c : compared)
            if (grid.TextMatrix(r, c) != read[r][c])
                done = false;
    if (!done)
        startAtPooling();
    return done;
}

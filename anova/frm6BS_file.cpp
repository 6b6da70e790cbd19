#include "anova/frm6BS.h"

#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"
#include "platform/NumberText.h"

#include <QPushButton>

#include <array>
#include <optional>
#include <vector>

// The table file holds what the grid shows of its first 50 rows: the cells of columns 0 to 10
// column by column, the title label, then the row heights in twips. Column 11 and the rows
// below 50 are not kept. The steps are not written as such, but the table shows how far they
// went, and a read takes the screen to that step by going through the steps again on the
// table as it was handed over. Once the data have been handed over, a table is read only when
// its hand-over part is what this experiment's data give.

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

// The file: the table's cells column by column, the experiment's name, each row's height.
platform::ItemName tableItemName(int item) {
    if (item < 0)
        return {};
    if (item < FileRows * FileCols)
        return {QStringLiteral("分散分析表の %1行 %2列目")
                    .arg(item % FileRows + 1)
                    .arg(item / FileRows + 1),
                {}};
    if (item == FileRows * FileCols)
        return {QStringLiteral("実験名"), {}};
    if (item <= FileRows * FileCols + FileRows)
        return {QStringLiteral("分散分析表の %1行目の高さ").arg(item - FileRows * FileCols), {}};
    return {};
}

// How far the steps went by what each leaves in the table: contribution ratios (3), F ratios
// (2), a pooled error row (1), none of them (0). A table with F ratios and no contribution ratio
// may also be one whose evaluation marked no factor: the retrace tells the two apart.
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

// The columns the hand-over writes and no step changes on a row of its own: symbol, degrees of
// freedom, sum of squares, variance and the nesting mark. The initial row order (column 10) is
// kept on the rows with a symbol only: the error-term decision empties the blank rows whole.
constexpr std::array<int, 5> HandOverCols = {1, 2, 3, 4, 9};
constexpr int OrderCol = 10;

// Whether a cell of the file stands for the hand-over's cell. Symbols and marks are the same
// text; a figure is one number within half a unit of the last digit the grid shows of it, so a
// figure that only rounds to this experiment's in fewer digits ("0E+3") is not taken for it.
bool cellAgrees(int col, const QString &file, const QString &own) {
    if (col < 2 || col > 4 || own.isEmpty())
        return file == own;
    const std::optional<double> read = platform::parseCompleteNumber(file);
    if (!read)
        return false;
    // The hand-over's figures have a fixed number of decimals and no exponent.
    return platform::agreesToShownDecimals(*read, platform::parseLeadingNumber(own), own);
}

QString figureText(const QString &text) {
    return text.isEmpty() ? QStringLiteral("空欄") : QStringLiteral("「%1」").arg(text);
}

// The first place where the file's hand-over part differs from this experiment's hand-over
// table, row by row from the top, as the message names it; nothing when the table is this
// experiment's. The step rows ("(e1)", "(e)", …) stand where the hand-over left blank rows and
// are judged by the retrace, as are the columns of the steps and the marks.
std::optional<QString> firstForeignCell(const std::vector<std::vector<QString>> &own,
                                        const std::vector<int> &ownHeights, const FileCells &cells,
                                        const std::array<int, FileRows> &heights) {
    const QString notThisExperiment =
        QStringLiteral("このファイルは、この画面の実験のものではありません。\n");
    for (int r = 1; r < FileRows; ++r) {
        const QString &symbol = own[r][1];
        if (symbol.isEmpty() && isStepRow(cells[1][r]))
            continue;
        const QString named = !symbol.isEmpty() ? symbol : cells[1][r];
        std::vector<int> cols(HandOverCols.begin(), HandOverCols.end());
        if (!symbol.isEmpty())
            cols.push_back(OrderCol);
        for (int c : cols) {
            if (cellAgrees(c, cells[c][r], own[r][c]))
                continue;
            const QString header = own[0][c].isEmpty() ? QStringLiteral("行の順") : own[0][c];
            const QString what =
                named.isEmpty() ? header : QStringLiteral("「%1」の%2").arg(named, header);
            return notThisExperiment +
                   QStringLiteral("分散分析表の %1行 %2列目（%3）は、ファイルでは%4、この実験の"
                                  "データでは%5です。")
                       .arg(r + 1)
                       .arg(c + 1)
                       .arg(what, figureText(cells[c][r]), figureText(own[r][c]));
        }
        if (!symbol.isEmpty() && ownHeights[r] > 0 && heights[r] == 0)
            return notThisExperiment +
                   QStringLiteral("分散分析表の %1行目（「%2」）は、ファイルでは隠れています。")
                       .arg(r + 1)
                       .arg(symbol);
    }
    return std::nullopt;
}

} // namespace

void frm6BS::KeepHandOverTable() {
    const platform::Grid &grid = *flxGrid;
    HandOverTable.assign(FileRows, std::vector<QString>(FileCols));
    HandOverHeights.assign(FileRows, 0);
    for (int r = 0; r < FileRows; ++r) {
        for (int c = 0; c < FileCols; ++c)
            HandOverTable[r][c] = grid.TextMatrix(r, c);
        HandOverHeights[r] = grid.RowHeight(r);
    }
}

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
    platform::ItemWriter writer(tableItemName);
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
    platform::ItemReader reader = platform::ItemReader::fromFile(TablePath, tableItemName);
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
    if (!HandOverTable.empty()) {
        if (const std::optional<QString> foreign =
                firstForeignCell(HandOverTable, HandOverHeights, cells, heights)) {
            reportFileError(*foreign);
            return false;
        }
        // The hand-over part goes on as this experiment wrote it, whatever form of the same
        // figures the file used.
        for (int r = 1; r < FileRows; ++r) {
            if (HandOverTable[r][1].isEmpty())
                continue;
            for (int c : HandOverCols)
                cells[c][r] = HandOverTable[r][c];
            cells[OrderCol][r] = HandOverTable[r][OrderCol];
        }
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
    // The contribution step writes a ratio for each marked row below the general mean.
    const auto anyFactorMarked = [&grid] {
        for (int r = 2; r < grid.Rows(); ++r)
            if (!grid.TextMatrix(r, 6).isEmpty())
                return true;
        return false;
    };
    bool done = true;
    for (int i = 0; i < steps && done; ++i) {
        (this->*stepClicks[i])();
        done = offered[i]->isEnabled();
    }
    // An evaluation that marked no factor leaves the contribution step nothing to write, so the
    // table it shows is also the table the contributions leave, with next on and perhaps marks
    // the user put on afterwards. It is taken to the contributions: a saved table comes back
    // where the user can go on from it.
    if (steps == 2 && done && !anyFactorMarked()) {
        (this->*stepClicks[2])();
        done = offered[2]->isEnabled();
        steps = 3;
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

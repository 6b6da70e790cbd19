/*
 * Appends blocks of level and cell means to the grid of the back-data window and reads single
 * means back by label. AddBackDataForRow sends an analysis-of-variance row to the multi-value path
 * or through four passes: three for the inner part, told apart by class count, and one for the
 * outer part. Each pass picks a writer by the length of the row's symbol. A writer takes the first
 * free row as its start, then fills in labels and values and formats the block. The class count in
 * basBSto7::EvaluationClassPair decides the column layout for writing and reading alike, so
 * SetEvaluationClassPair has to run before either.
 */
#include "leveltables/mdl6to7toBack.h"

#include "anova/basBSto7.h"
#include "anova/frm6BS.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "leveltables/LevelTableCells.h"
#include "leveltables/frm5DatIptB.h"
#include "leveltables/frm7Back.h"
#include "lineargraph/basCyk8.h"
#include "multivalue/basKR6to7Back.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

#include <vector>

namespace mdl6to7toBack {

using LevelTableCells::anovaSymbol;
using LevelTableCells::setCell;
using LevelTableCells::setNumber;

namespace {

const QString MeanLabel = QStringLiteral("平均");

// Holds what the last SetEvaluationClassPair call left behind, so it must not be used before that
// call.
int classes() {
    return basBSto7::EvaluationClassPair.classes;
}

// Levels are one more than degrees of freedom: OuterFactorDf = 2 gives the three levels R1 to R3.
int outerLevels() {
    return mdlDeclare::OuterFactorDf + 1;
}

// The last row of the range whose symbol is the given one; 0 when none.
int lastRowWithSymbol(int first, int last, const QString &symbol) {
    platform::Grid &table = *frm6BS::instance().flxGrid;
    int found = 0;
    // The scan is cut off at the grid's own row count, and it goes on after a hit so that the
    // later of two equal symbols wins.
    for (int r = first; r <= last && r < table.Rows(); ++r)
        if (table.TextMatrix(r, 1) == symbol)
            found = r;
    return found;
}

// The values of one level row: column 1 with one or two classes, else the class columns and
// their cumulative shares.
void writeLevelRow(platform::Grid &grid, int row,
                   const std::vector<std::optional<double>> &values) {
    // The values must not be empty here, because front() is read without a check; lastClass() sees
    // to it by never asking for fewer than one class in this layout.
    if (!LevelTableCells::classColumns()) {
        setNumber(grid, row, 1, values.front());
        return;
    }
    // Class c goes to column c + 2. With three classes the shares fill columns 3 to 5, and
    // ReadBackDataValue looks for the cumulative shares in columns 6 to 8.
    for (int c = 1; c <= classes(); ++c)
        setNumber(grid, row, c + 2, values[static_cast<std::size_t>(c - 1)]);
    // The cumulative shares build on the cells just written, so this has to follow the loop.
    LevelTableCells::accumulateRow(grid, row);
}

// Every value cell of the block, its "平均" row included, in the display format.
void formatBlock(platform::Grid &grid, int start, int meanRow) {
    // Without class columns writeLevelRow fills column 1 only, but the format is applied to
    // columns 1 to 3.
    const int last = LevelTableCells::classColumns() ? grid.Cols() - 1 : 3;
    LevelTableCells::formatCells(grid, start, meanRow, 1, last, LevelTableCells::displayScale());
}

// With one or two classes there is a single pass with class 1, which gives the one value per row
// that writeLevelRow takes.
int lastClass() {
    return LevelTableCells::classColumns() ? classes() : 1;
}

// The contrast pair of a composite factor's row: "12" and "13" for three levels, "14" and "17"
// for seven.
struct ContrastPair {
    QString first;
    QString second;
    // Both the number of level rows in the block and the number of values contrastLevelValues
    // insists on for each class.
    int levels;
};

// Only the last character counts: "A17" leads to 14, 17 and seven levels, "A12" to 12, 13 and
// three. Any other ending also falls to the three-level pair.
ContrastPair contrastPairOf(const QString &symbol) {
    if (symbol.endsWith(u'4') || symbol.endsWith(u'7'))
        return {QStringLiteral("14"), QStringLiteral("17"), 7};
    return {QStringLiteral("12"), QStringLiteral("13"), 3};
}

// The level values of a composite factor from its two contrast rows, per class, at all outer
// levels (0) or at one; nothing when a quarter mean is missing.
std::optional<std::vector<std::vector<std::optional<double>>>>
contrastLevelValues(int first, int second, int outer, int levels) {
    const auto count = static_cast<std::size_t>(levels);
    // The means arrive class by class but are written level by level, so the result is turned
    // round: rows[i] collects level i + 1 over all classes. Three levels and four classes give
    // three rows of four values.
    std::vector<std::vector<std::optional<double>>> rows(count);
    for (int c = 1; c <= lastClass(); ++c) {
        const std::optional<std::vector<double>> values =
            basBSto7::ContrastLevelValues(first, second, c, outer);
        // One class without its means drops the whole result, so that a caller never writes a row
        // with fewer values than classes.
        if (!values || values->size() != count)
            return std::nullopt;
        for (std::size_t i = 0; i < count; ++i)
            rows[i].push_back((*values)[i]);
    }
    return rows;
}

// Class cases 1 and 2 stand for exactly that many classes and case 3 for three or more. With four
// classes the first two calls return at once and the third goes on, so a row gets no more than one
// inner block.
void dispatchInner(int row, int classCase) {
    const int c = mdlDeclare::SimpleClassCount;
    if ((classCase < 3 && c != classCase) || (classCase == 3 && c < 3))
        return;
    if (row > basBSto7::InnerFactorRowEnd())
        return;
    const QString symbol = anovaSymbol(row);
    // A symbol that begins with R is left to AddOuterBackData.
    if (symbol.startsWith(u'R'))
        return;
    if (symbol.size() == 1) {
        WriteMainEffectBackBlock(row);
    } else if (symbol.size() == 2) {
        // A two-letter symbol needs the rows of both its factors; if they cannot be found, no
        // block is started.
        const std::optional<std::pair<int, int>> factors = basBSto7::InteractionFactorRows(row);
        if (!factors)
            return;
        platform::Grid &grid = BackDataTable();
        if (classCase == 1)
            WriteInteractionBackBlock(grid, factors->first, factors->second);
        else if (classCase == 2)
            WriteInteractionBackBlockPercent(grid, factors->first, factors->second);
        else
            WriteInteractionBackBlockClasses(grid, factors->first, factors->second);
    } else if (symbol.size() == 3) {
        WriteThreeLevelBackBlock(row);
    }
}

} // namespace

void AddBackDataForRow(int row) {
    // Set before the branch, since both paths may depend on the class pair.
    basBSto7::SetEvaluationClassPair();
    if (basKRBnRui::MultiValueMode) {
        // The multi-value path writes its own inner and outer blocks and returns; going on would
        // append the same row a second time in the other layout.
        basKR6to7Back::FillBackDataForRow(row);
        basKR6to7Back::FillBackDataForOuterRow(row);
        return;
    }
    AddInnerBackDataMeasured(row);
    AddInnerBackDataTwoClass(row);
    AddInnerBackDataMultiClass(row);
    AddOuterBackData(row);
}

// The row comes from a count of labels, not from a search for a gap: labels in rows 1 to 4 give 5.
// Each row of a block therefore needs its label, or the next block would start too early and
// overwrite the end of this one.
int FindFirstEmptyBackRow() {
    return basBSto7::FirstFreeRow(BackDataTable());
}

void AddInnerBackDataMeasured(int row) {
    dispatchInner(row, 1);
}

void AddInnerBackDataTwoClass(int row) {
    dispatchInner(row, 2);
}

void AddInnerBackDataMultiClass(int row) {
    dispatchInner(row, 3);
}

void AddOuterBackData(int row) {
    // An inner interaction row has two letters too; it gets its inner block only.
    if (mdlDeclare::OuterFactorDf < 1 || row < basBSto7::InnerFactorRowEnd())
        return;
    // Two characters are a factor at the outer levels, such as "RA"; four are a composite factor
    // there, such as "RA12".
    const QString symbol = anovaSymbol(row);
    if (symbol.size() == 2)
        WriteFactorByOuterBackBlock(row);
    else if (symbol.size() == 4)
        WriteThreeLevelByOuterBackBlock(row);
}

void WriteMainEffectBackBlock(int row) {
    basBSto7::SetEvaluationClassPair();
    // A factor without an array column has no level means to show.
    if (LevelTableCells::columnSymbol(row).isEmpty())
        return;
    platform::Grid &grid = BackDataTable();
    const QString symbol = anovaSymbol(row);
    const int n = basCyk8::LevelCountOfAnovaRow(row);
    // Taken once, before any label is written, because each new label moves the first free row.
    // With start 5 and two levels, A1 and A2 go to rows 5 and 6 and the mean label to row 7.
    const int start = FindFirstEmptyBackRow();
    for (int i = 1; i <= n; ++i)
        setCell(grid, start + i - 1, 0, symbol + QString::number(i));
    setCell(grid, start + n, 0, MeanLabel);
    for (int i = 1; i <= n; ++i) {
        std::vector<std::optional<double>> values;
        // KxSx takes the class before the level, while KxRxSx further down takes level, outer
        // level and then class. All are plain integers, so a swap would compile unnoticed.
        for (int c = 1; c <= lastClass(); ++c)
            values.push_back(frm5DatIptB::KxSx(row, c, i));
        writeLevelRow(grid, start + i - 1, values);
    }
    formatBlock(grid, start, start + n);
}

void WriteThreeLevelBackBlock(int row) {
    basBSto7::SetEvaluationClassPair();
    const QString symbol = anovaSymbol(row);
    const QString letter = symbol.left(1);
    const ContrastPair pair = contrastPairOf(symbol);
    const int end = basBSto7::InnerFactorRowEnd() - 1;
    // For "A13" the letter is A and the rows of "A12" and "A13" are looked up, so either row of
    // the pair leads to the same block. A result of 0 means the row is absent.
    const int first = lastRowWithSymbol(2, end, letter + pair.first);
    const int second = lastRowWithSymbol(2, end, letter + pair.second);
    if (first == 0 || second == 0)
        return;
    // All values are worked out before the grid is touched, so a missing mean leaves no
    // half-written block behind.
    const auto values = contrastLevelValues(first, second, 0, pair.levels);
    if (!values)
        return;
    platform::Grid &grid = BackDataTable();
    const int start = FindFirstEmptyBackRow();
    for (int i = 0; i < pair.levels; ++i) {
        setCell(grid, start + i, 0, letter + QString::number(i + 1));
        writeLevelRow(grid, start + i, (*values)[static_cast<std::size_t>(i)]);
    }
    setCell(grid, start + pair.levels, 0, MeanLabel);
    formatBlock(grid, start, start + pair.levels);
}

void WriteFactorByOuterBackBlock(int row) {
    if (mdlDeclare::OuterFactorDf < 1)
        return;
    basBSto7::SetEvaluationClassPair();
    // The column symbol and the level count belong to the inner row of the factor, so the outer
    // row is first traced back to it.
    const int inner = basBSto7::FindInnerRowOfOuterRow(row);
    if (inner == 0 || LevelTableCells::columnSymbol(inner).isEmpty())
        return;
    platform::Grid &grid = BackDataTable();
    const QString symbol = anovaSymbol(inner);
    const int n = basCyk8::LevelCountOfAnovaRow(inner);
    const int start = FindFirstEmptyBackRow();
    for (int g = 1; g <= outerLevels(); ++g)
        for (int i = 1; i <= n; ++i) {
            // The factor level runs fastest within each outer level. With start 10 and n = 2,
            // outer level 2 and level 1 give 10 + 2 * 1 + 0 = 12, labelled "R2A1".
            const int gridRow = start + n * (g - 1) + (i - 1);
            setCell(grid, gridRow, 0,
                    QStringLiteral("R") + QString::number(g) + symbol + QString::number(i));
            std::vector<std::optional<double>> values;
            for (int c = 1; c <= lastClass(); ++c)
                values.push_back(frm5DatIptB::KxRxSx(inner, i, g, c));
            writeLevelRow(grid, gridRow, values);
        }
    // Directly after the last cell row: with start 10, two levels and two outer levels the cells
    // fill rows 10 to 13 and this label stands in row 14.
    setCell(grid, start + n * outerLevels(), 0, MeanLabel);
    formatBlock(grid, start, start + n * outerLevels());
}

void WriteThreeLevelByOuterBackBlock(int row) {
    if (mdlDeclare::OuterFactorDf < 1)
        return;
    basBSto7::SetEvaluationClassPair();
    const QString symbol = anovaSymbol(row);
    // "RA12" splits into the head "RA", used to search the outer part, and the letter "A", used in
    // the labels.
    const QString head = symbol.left(2);
    const QString letter = head.mid(1);
    const ContrastPair pair = contrastPairOf(symbol);
    const int n = pair.levels;
    const int first = mdlITensha::OuterPartStartRow;
    const int last = basBnksDeclare::OuterPartBound - 4;
    // The pair is searched among the outer rows and then traced to inner rows, because
    // contrastLevelValues works from inner rows plus an outer level.
    const int innerFirst =
        basBSto7::FindInnerRowOfOuterRow(lastRowWithSymbol(first, last, head + pair.first));
    const int innerSecond =
        basBSto7::FindInnerRowOfOuterRow(lastRowWithSymbol(first, last, head + pair.second));
    if (innerFirst == 0 || innerSecond == 0)
        return;
    // Gathered for all outer levels before the first write: if only the last level lacks a mean,
    // the table still stays as it was.
    std::vector<std::vector<std::vector<std::optional<double>>>> values;
    for (int g = 1; g <= outerLevels(); ++g) {
        auto atLevel = contrastLevelValues(innerFirst, innerSecond, g, n);
        if (!atLevel)
            return;
        values.push_back(std::move(*atLevel));
    }
    platform::Grid &grid = BackDataTable();
    const int start = FindFirstEmptyBackRow();
    for (int g = 1; g <= outerLevels(); ++g)
        for (int i = 1; i <= n; ++i) {
            const int gridRow = start + n * (g - 1) + (i - 1);
            setCell(grid, gridRow, 0,
                    QStringLiteral("R") + QString::number(g) + letter + QString::number(i));
            writeLevelRow(grid, gridRow,
                          values[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(i - 1)]);
        }
    setCell(grid, start + n * outerLevels(), 0, MeanLabel);
    formatBlock(grid, start, start + n * outerLevels());
}

void WriteInteractionBackBlock(platform::Grid &grid, int rowA, int rowB) {
    const int start = basBSto7::FirstFreeRow(grid);
    basBSto7::WriteInteractionCellLabels(start, grid, rowA, rowB);
    basBSto7::WriteInteractionCellMeans(start, grid, rowA, rowB);
    // The first free row is asked for again after the labels are in, and the difference gives the
    // distance from the first to the last row of the block. Start 5 with labels down to row 9
    // gives 10 - 1 - 5 = 4.
    basBSto7::FormatEvaluationColumns(basBSto7::FirstFreeRow(grid) - 1 - start, start, grid);
}

// Takes the same steps as WriteInteractionBackBlock and differs in the percent format alone.
void WriteInteractionBackBlockPercent(platform::Grid &grid, int rowA, int rowB) {
    const int start = basBSto7::FirstFreeRow(grid);
    basBSto7::WriteInteractionCellLabels(start, grid, rowA, rowB);
    basBSto7::WriteInteractionCellMeans(start, grid, rowA, rowB);
    basBSto7::FormatEvaluationColumnsPercent(basBSto7::FirstFreeRow(grid) - 1 - start, start, grid);
}

void WriteInteractionBackBlockClasses(platform::Grid &grid, int rowA, int rowB) {
    const int start = basBSto7::FirstFreeRow(grid);
    basBSto7::WriteInteractionCellLabels(start, grid, rowA, rowB);
    basBSto7::WriteInteractionClassMeans(start, grid, rowA, rowB);
    // The class means must be in place before they are accumulated, and formatting comes last so
    // that it covers the cumulative columns too.
    basBSto7::AccumulateClassColumns(start, grid);
    basBSto7::FormatClassColumns(start, grid);
}

// Fetch the grid again through BackDataTable after this call instead of keeping an earlier
// reference to it.
void ClearBackData() {
    frm7Back::Unload();
}

platform::Grid &BackDataTable() {
    return *frm7Back::instance().flxGrid;
}

BackDataValue ReadBackDataValue(const QString &label, int classNumber) {
    platform::Grid &grid = BackDataTable();
    int found = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 0) == label)
            found = r;
    // Refreshed before the column is chosen, since both the layout test and the class count below
    // rest on the current class pair.
    basBSto7::SetEvaluationClassPair();
    // The cumulative columns follow the two leading columns and the shares: with three classes,
    // class 2 is read from column 3 + 2 + 2 = 7.
    const int column = LevelTableCells::classColumns()
                           ? basBSto7::EvaluationClassPair.classes + 2 + classNumber
                           : 1;
    const std::optional<double> value =
        found == 0 ? std::nullopt : LevelTableCells::number(grid, found, column);
    if (!value)
        return {std::nullopt,
                QStringLiteral("「%1」の平均値がバックデータにありません。").arg(label)};
    return {value, QString()};
}

} // namespace mdl6to7toBack

// Level tables of two-factor interactions and of the outer factor R (its own levels, a factor at
// every outer level, an interaction at every outer level), and the block routines the other
// level-table writers share: cell labels and means, cumulative class columns, the class mean
// row and the closing format.

#include "anova/basBSto7.h"

#include "anova/frm6BS.h"
#include "anova/mdlFnctn.h"
#include "evaluation/mdlKoteiHei.h"
#include "leveltables/LevelTableCells.h"
#include "leveltables/frm5DatIptB.h"
#include "lineargraph/basCyk8.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

namespace basBSto7 {

using LevelTableCells::accumulateRow;
using LevelTableCells::columnSymbol;
using LevelTableCells::number;
using LevelTableCells::setCell;
using LevelTableCells::setNumber;

namespace {

// Text of the closing row, which stands directly below the last level row of a table.
const QString MeanLabel = QStringLiteral("平均");

// A factor has one level more than its degrees of freedom, so an OuterFactorDf of 2 gives 3 levels
// and 0 gives a single one.
int outerLevels() {
    return mdlDeclare::OuterFactorDf + 1;
}

// Read afresh from the shared EvaluationClassPair on each call. The routines below that use class
// columns call SetEvaluationClassPair first, so that the pair is set before the count is read.
int classes() {
    return EvaluationClassPair.classes;
}

// The offset shortens the cumulative block: 4 classes with an offset of 1 leave 3 cumulative
// columns.
int cumulativeClasses() {
    return EvaluationClassPair.classes - EvaluationClassPair.offset;
}

double grandMean() {
    return mdlKoteiHei::GrandOrOuterLevelMean(0, 1, 0);
}

// Level counts of the two factors. The second factor varies fastest in the tables below, so b is
// also the row stride from one level of the first factor to the next.
struct Levels {
    int a;
    int b;
};

Levels levelCounts(int rowA, int rowB) {
    return {basCyk8::LevelCountOfAnovaRow(rowA), basCyk8::LevelCountOfAnovaRow(rowB)};
}

// The half-widths of every cumulative class of one row, from the unrounded shares.
void writeClassLimits(platform::Grid &grid, int gridRow, int anovaRow, int runs, bool outerFactor) {
    // With 4 classes, 3 of them cumulative, the class shares stand in columns 3 to 6, the
    // cumulative shares in 7 to 9 and their half-widths in u + 1 to u + 3.
    const int u = LevelTableCells::limitColumnStart();
    for (int j = 1; j <= cumulativeClasses(); ++j) {
        // The share is read back from the grid, so accumulateRow must have filled this row before.
        // A cell without a number leaves its half-width cell untouched.
        const std::optional<double> p = number(grid, gridRow, classes() + 2 + j);
        if (!p)
            continue;
        setNumber(grid, gridRow, u + j,
                  outerFactor ? ClassShareLimitOuter(anovaRow, runs, *p)
                              : ClassShareLimitInner(anovaRow, runs, *p));
    }
}

// Columns 1 to 3 of rows start to start + count, as they are or in percent.
void formatValueColumns(int count, int start, platform::Grid &grid, double scale) {
    LevelTableCells::formatCells(grid, start, start + count, 1, 3, scale);
}

} // namespace

// --- Shared block routines ---------------------------------------------------------------

void WriteInteractionCellLabels(int start, platform::Grid &grid, int rowA, int rowB) {
    // For 2 levels of a and 3 of b, cell (2, 1) lands on start + 3 and the mean label on start +
    // 6. The writers of means, shares and limits repeat this row formula, so a change of order has
    // to be made in all of them.
    const Levels n = levelCounts(rowA, rowB);
    const QString a = columnSymbol(rowA);
    const QString b = columnSymbol(rowB);
    for (int i = 1; i <= n.a; ++i)
        for (int j = 1; j <= n.b; ++j)
            setCell(grid, start + n.b * (i - 1) + (j - 1), 0,
                    a + QString::number(i) + b + QString::number(j));
    setCell(grid, start + n.a * n.b, 0, MeanLabel);
}

// Column 1 takes the class 1 value of each pair. The start must be the one given to
// WriteInteractionCellLabels, or values and labels drift apart.
void WriteInteractionCellMeans(int start, platform::Grid &grid, int rowA, int rowB) {
    const Levels n = levelCounts(rowA, rowB);
    for (int i = 1; i <= n.a; ++i)
        for (int j = 1; j <= n.b; ++j)
            setNumber(grid, start + n.b * (i - 1) + (j - 1), 1,
                      frm5DatIptB::KxAxBx(rowA, rowB, i, j, 1));
    // The closing row gets the grand mean itself, not an average of the cell means above it.
    setNumber(grid, start + n.a * n.b, 1, grandMean());
}

// Class c goes to column c + 2. The closing row is left out because AccumulateClassColumns fills
// it through WriteClassMeanRow.
void WriteInteractionClassMeans(int start, platform::Grid &grid, int rowA, int rowB) {
    SetEvaluationClassPair();
    const Levels n = levelCounts(rowA, rowB);
    for (int i = 1; i <= n.a; ++i)
        for (int j = 1; j <= n.b; ++j)
            for (int c = 1; c <= classes(); ++c)
                setNumber(grid, start + n.b * (i - 1) + (j - 1), c + 2,
                          frm5DatIptB::KxAxBx(rowA, rowB, i, j, c));
}

// The parameter row selects the analysis row handed to the limit, while rowA and rowB only supply
// the run count of each cell. The closing row gets no half-width.
void WriteInteractionCellLimits(int start, platform::Grid &grid, int rowA, int rowB, int row) {
    const Levels n = levelCounts(rowA, rowB);
    for (int i = 1; i <= n.a; ++i)
        for (int j = 1; j <= n.b; ++j)
            setNumber(grid, start + n.b * (i - 1) + (j - 1), 3,
                      LevelMeanLimitInner(row, mdlFnctn::RunsAtLevelPair(rowA, rowB, i, j)));
}

// Works from the cumulative shares already in the grid, so it has to follow AccumulateClassColumns
// and come before FormatClassColumns.
void WriteInteractionClassLimits(int start, int row, platform::Grid &grid, int rowA, int rowB) {
    SetEvaluationClassPair();
    const Levels n = levelCounts(rowA, rowB);
    for (int i = 1; i <= n.a; ++i)
        for (int j = 1; j <= n.b; ++j)
            writeClassLimits(grid, start + n.b * (i - 1) + (j - 1), row,
                             mdlFnctn::RunsAtLevelPair(rowA, rowB, i, j), false);
}

// The outer level is the slowest index, each one taking a block of n.a * n.b rows. With 2 by 3
// inner levels, R2 with a at 1 and b at 2 lands on start + 6 + 0 + 1 = start + 7.
void WriteInteractionByOuterLabels(int start, platform::Grid &grid, int rowA, int rowB) {
    const Levels n = levelCounts(rowA, rowB);
    const QString a = columnSymbol(rowA);
    const QString b = columnSymbol(rowB);
    for (int r = 1; r <= outerLevels(); ++r)
        for (int i = 1; i <= n.a; ++i)
            for (int j = 1; j <= n.b; ++j)
                setCell(grid, start + n.a * n.b * (r - 1) + n.b * (i - 1) + (j - 1), 0,
                        QStringLiteral("R") + QString::number(r) + a + QString::number(i) + b +
                            QString::number(j));
    setCell(grid, start + n.a * n.b * outerLevels(), 0, MeanLabel);
}

// Follows the row order of WriteInteractionByOuterLabels. The last two arguments of KxRxAxBx are
// the class, here 1, and the outer level.
void WriteInteractionByOuterMeans(int start, platform::Grid &grid, int rowA, int rowB) {
    const Levels n = levelCounts(rowA, rowB);
    for (int r = 1; r <= outerLevels(); ++r)
        for (int i = 1; i <= n.a; ++i)
            for (int j = 1; j <= n.b; ++j)
                setNumber(grid, start + n.a * n.b * (r - 1) + n.b * (i - 1) + (j - 1), 1,
                          frm5DatIptB::KxRxAxBx(rowA, rowB, i, j, 1, r));
    setNumber(grid, start + n.a * n.b * outerLevels(), 1, grandMean());
}

// Run counts are looked up by the pair of inner levels without regard to r, so the half-widths of
// the first block repeat in each further outer block.
void WriteOuterInteractionCellLimits(int start, platform::Grid &grid, int rowA, int rowB, int row) {
    const Levels n = levelCounts(rowA, rowB);
    for (int r = 1; r <= outerLevels(); ++r)
        for (int i = 1; i <= n.a; ++i)
            for (int j = 1; j <= n.b; ++j)
                setNumber(grid, start + n.a * n.b * (r - 1) + n.b * (i - 1) + (j - 1), 3,
                          LevelMeanLimitInner(row, mdlFnctn::RunsAtLevelPair(rowA, rowB, i, j)));
}

// Although the rows are split by outer level, the inner variant of the share limit applies, with
// the run count of the inner pair. The cumulative shares must already be in the grid.
void WriteOuterInteractionClassLimits(int start, int row, platform::Grid &grid, int rowA,
                                      int rowB) {
    SetEvaluationClassPair();
    const Levels n = levelCounts(rowA, rowB);
    for (int r = 1; r <= outerLevels(); ++r)
        for (int i = 1; i <= n.a; ++i)
            for (int j = 1; j <= n.b; ++j)
                writeClassLimits(grid, start + n.a * n.b * (r - 1) + n.b * (i - 1) + (j - 1), row,
                                 mdlFnctn::RunsAtLevelPair(rowA, rowB, i, j), false);
}

// Takes outerLevels() + 1 rows: with 3 outer levels, R1 to R3 stand on start to start + 2 and the
// mean label on start + 3.
void WriteOuterLevelLabels(int start, platform::Grid &grid) {
    for (int r = 1; r <= outerLevels(); ++r)
        setCell(grid, start + r - 1, 0, QStringLiteral("R") + QString::number(r));
    setCell(grid, start + outerLevels(), 0, MeanLabel);
}

// KxRx takes the class first and the outer level second. Both are plain integers here, so swapping
// them would still compile.
void WriteOuterLevelMeans(int start, platform::Grid &grid) {
    for (int r = 1; r <= outerLevels(); ++r)
        setNumber(grid, start + r - 1, 1, frm5DatIptB::KxRx(1, r));
    setNumber(grid, start + outerLevels(), 1, grandMean());
}

void WriteOuterLevelClassMeans(int start, platform::Grid &grid) {
    SetEvaluationClassPair();
    for (int r = 1; r <= outerLevels(); ++r)
        for (int c = 1; c <= classes(); ++c)
            setNumber(grid, start + r - 1, c + 2, frm5DatIptB::KxRx(c, r));
}

// The caller gives the number of level rows, and a count of 0 writes nothing. The limit does not
// depend on r, so the rows share one half-width.
void WriteOuterLevelLimits(int count, int start, platform::Grid &grid, int row) {
    for (int r = 0; r < count; ++r)
        setNumber(grid, start + r, 3, LevelMeanLimitOuter(row, 8));
}

// The run count n comes from the caller, and the final true selects the outer variant of the share
// limit.
void WriteOuterLevelClassLimits(int start, platform::Grid &grid, int row, int n) {
    SetEvaluationClassPair();
    for (int r = 0; r < outerLevels(); ++r)
        writeClassLimits(grid, start + r, row, n, true);
}

void AccumulateClassColumns(int start, platform::Grid &grid) {
    SetEvaluationClassPair();
    // The closing row is taken to be the last used one, so this table must be the lowest in the
    // grid with its mean label already written. The level rows are then start to meanRow - 1.
    const int meanRow = FirstFreeRow(grid) - 1;
    for (int row = start; row < meanRow; ++row)
        accumulateRow(grid, row);
    WriteClassMeanRow(start, grid, meanRow - start);
}

// Fills the closing row from the grand values alone and never reads the level rows, so it may run
// before or after they are accumulated.
void WriteClassMeanRow(int start, platform::Grid &grid, int offset) {
    SetEvaluationClassPair();
    const int row = start + offset;
    const bool ordered = EvaluationClassPair.ordered;
    const auto grand = [](int c) { return mdlKoteiHei::GrandOrOuterLevelMean(0, c, 0); };
    for (int c = 1; c <= cumulativeClasses(); ++c)
        setNumber(grid, row, classes() + 2 + c, grand(c));
    // For ordered classes the grand values are cumulative, so a single class is the difference of
    // two neighbours: 0.2, 0.5 and 1.0 give 0.2, 0.3 and 0.5. Class 1 has no predecessor and is
    // taken as it is, as are unordered classes.
    for (int c = 1; c <= classes(); ++c)
        setNumber(grid, row, c + 2, ordered && c > 1 ? grand(c) - grand(c - 1) : grand(c));
}

// The count means level rows only; the closing row at start + count is formatted along with them.
void FormatEvaluationColumns(int count, int start, platform::Grid &grid) {
    formatValueColumns(count, start, grid, 1);
}

void FormatEvaluationColumnsPercent(int count, int start, platform::Grid &grid) {
    formatValueColumns(count, start, grid, 100);
}

void FormatClassColumns(int start, platform::Grid &grid) {
    SetEvaluationClassPair();
    // Starting at column 3 passes over the hidden columns 1 and 2. The last used row serves as the
    // lower end, which again requires this table to be the lowest one.
    LevelTableCells::formatCells(grid, start, FirstFreeRow(grid) - 1, 3,
                                 LevelTableCells::limitColumnStart() + cumulativeClasses(), 100);
}

// --- Tables ------------------------------------------------------------------------------

void WriteInteractionTableMeasured(platform::Grid &grid, int rowA, int rowB, int row) {
    SetEvaluationClassPair();
    const Levels n = levelCounts(rowA, rowB);
    // Fetched once, before the labels go in, because a later call would point below the new table.
    const int start = FirstFreeRow(grid);
    WriteInteractionCellLabels(start, grid, rowA, rowB);
    WriteInteractionCellMeans(start, grid, rowA, rowB);
    AddPickRowsInteraction(start, LevelTableCells::levelMarkGrid(), rowA, rowB);
    WriteInteractionCellLimits(start, grid, rowA, rowB, row);
    FormatEvaluationColumns(n.a * n.b, start, grid);
}

// Takes the same steps as WriteInteractionTableMeasured, but the class 1 values are shares here
// and are shown in percent.
void WriteInteractionTableTwoClass(platform::Grid &grid, int rowA, int rowB, int row) {
    SetEvaluationClassPair();
    const Levels n = levelCounts(rowA, rowB);
    const int start = FirstFreeRow(grid);
    WriteInteractionCellLabels(start, grid, rowA, rowB);
    WriteInteractionCellMeans(start, grid, rowA, rowB);
    AddPickRowsInteraction(start, LevelTableCells::levelMarkGrid(), rowA, rowB);
    WriteInteractionCellLimits(start, grid, rowA, rowB, row);
    FormatEvaluationColumnsPercent(n.a * n.b, start, grid);
}

void WriteInteractionTableMultiClass(platform::Grid &grid, int rowA, int rowB, int row) {
    SetEvaluationClassPair();
    const int start = FirstFreeRow(grid);
    WriteInteractionCellLabels(start, grid, rowA, rowB);
    WriteInteractionClassMeans(start, grid, rowA, rowB);
    // Has to stand between the class shares, which it sums, and the class limits, which are
    // computed from those sums.
    AccumulateClassColumns(start, grid);
    AddPickRowsInteraction(start, LevelTableCells::levelMarkGrid(), rowA, rowB);
    WriteInteractionClassLimits(start, row, grid, rowA, rowB);
    FormatClassColumns(start, grid);
}

void WriteFactorByOuterTable(int row) {
    if (mdlDeclare::OuterFactorDf < 1)
        return;
    SetEvaluationClassPair();
    // The level means are looked up by inner row, while the limits below use the outer row.
    // Without an inner match or a column symbol no table is started.
    const int innerRow = FindInnerRowOfOuterRow(row);
    if (innerRow == 0 || columnSymbol(innerRow).isEmpty())
        return;
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const int d = basCyk8::MaxLevelOfAnovaRow(innerRow).value_or(1);
    const int start = NextEvaluationRow();
    const QString symbol = LevelTableCells::anovaSymbol(innerRow);
    // With 3 outer levels and d = 2 there are 6 level rows, and the closing row is start + 6.
    const int levelRows = outerLevels() * d;
    for (int r = 1; r <= outerLevels(); ++r)
        for (int k = 1; k <= d; ++k)
            setCell(grid, start + d * (r - 1) + (k - 1), 0,
                    QStringLiteral("R") + QString::number(r) + symbol + QString::number(k));
    setCell(grid, start + levelRows, 0, MeanLabel);
    // The class layout keeps its hidden columns 1 and 2 empty on level rows.
    if (classes() < 3)
        for (int r = 1; r <= outerLevels(); ++r)
            for (int k = 1; k <= d; ++k)
                setNumber(grid, start + d * (r - 1) + (k - 1), 1,
                          frm5DatIptB::KxRxSx(innerRow, k, r, 1));
    AddOuterPickRowsMainEffect(innerRow, LevelTableCells::levelMarkGrid(), start);
    if (classes() < 3) {
        for (int r = 1; r <= outerLevels(); ++r)
            for (int k = 1; k <= d; ++k)
                setNumber(grid, start + d * (r - 1) + (k - 1), 3,
                          LevelMeanLimitInner(row, mdlFnctn::RunsAtLevel(innerRow, k)));
        setNumber(grid, start + levelRows, 1, grandMean());
    } else {
        for (int r = 1; r <= outerLevels(); ++r)
            for (int k = 1; k <= d; ++k) {
                // Within a row the order is fixed: shares first, then their sums, then the
                // half-widths that read those sums.
                const int gridRow = start + d * (r - 1) + (k - 1);
                for (int c = 1; c <= classes(); ++c)
                    setNumber(grid, gridRow, c + 2, frm5DatIptB::KxRxSx(innerRow, k, r, c));
                accumulateRow(grid, gridRow);
                writeClassLimits(grid, gridRow, row, mdlFnctn::RunsAtLevel(innerRow, k), false);
            }
        WriteClassMeanRow(start, grid, levelRows);
    }
    // Comes after the grand mean has been written, because for a nested factor it overwrites that
    // row with the mean of the parent level.
    WriteNestedFactorMeanRow(row, start, levelRows);
    const int last = classes() < 3 ? 3 : grid.Cols() - 1;
    LevelTableCells::formatCells(grid, start, start + levelRows, 1, last,
                                 LevelTableCells::displayScale());
}

// Drops the leading character of the outer symbol and looks for the rest among the inner rows, so
// "RA" leads to the row of "A". A result of 0 means that no row was found.
int FindInnerRowOfOuterRow(int row) {
    // The outer factor's own row "R" has no inner row.
    const QString inner = LevelTableCells::anovaSymbol(row).mid(1);
    if (inner.isEmpty())
        return 0;
    platform::Grid &table = *frm6BS::instance().flxGrid;
    int found = 0;
    // The search goes on after a hit, so the lowest matching row wins. Rows 0 and 1 are passed
    // over.
    for (int r = 2; r < InnerFactorRowEnd() && r < table.Rows(); ++r)
        if (table.TextMatrix(r, 1) == inner)
            found = r;
    return found;
}

} // namespace basBSto7

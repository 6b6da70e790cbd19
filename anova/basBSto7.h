#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace platform {
class Grid;
}

// From the analysis-of-variance table to the level-mean grid of the evaluation screen: where the
// factor rows of the table end, the drivers that walk its marked rows at the analysis screen's
// next, and the writers of the level tables (level means or class shares with their confidence
// half-widths, a closing "平均" row, and the effective degrees of freedom beside each level in
// the level-mark grid).
//
// A level table is a block of rows from the grid's first free row: its level or cell rows, then
// one row labelled "平均". While a table is built its numbers stand in the cells at full
// precision, and the steps that need them read them back from there (cumulative shares and
// half-widths rest on the unrounded values); the table's last step rewrites every value cell in
// "###0.00", shares and their half-widths in percent. Empty cells stay empty.
namespace basBSto7 {

// The row after the last inner factor row: the inner factor rows are rows 2 to this row - 1.
// Without split plot it is the "e1" row; in split plot the last series error row, so that the
// earlier series error rows lie among the factor rows.
int InnerFactorRowEnd();

// A level table that cannot be completed (no F quantile for the error's degrees of freedom)
// ends the hand-over; the message names the row.
struct LevelTableStopped {
    QString message;
};

// --- Drivers: each returns at once unless the class count (1, 2, 3 or more) and, for the
// outer ones, the outer factor fit it. A marked row whose symbol fits no kind of table, or whose
// factors have no array column, gets no table.
void FillInnerEffectsMeasured();
void FillOuterEffectsMeasured();
void FillInnerEffectsTwoClass();
void FillOuterEffectsTwoClass();
void FillInnerEffectsMultiClass();
void FillOuterEffectsMultiClass();
// The first free row of the evaluation screen's level-mean grid: one more than the number of
// its rows from 1 on that carry a label.
int NextEvaluationRow();
// One more than the number of the grid's rows from 1 on that carry a label.
int FirstFreeRow(const platform::Grid &grid);

// The classes in use and the accumulation offset in use (the tables show classes - offset
// cumulative classes), refreshed by SetEvaluationClassPair. The cumulative columns hold running
// sums when the classes are ordered, copies otherwise: on the multi-value path the multiple kinds
// have no offset, yet their ordered classes still accumulate.
struct ClassPair {
    int classes = 0;
    int offset = 0;
    bool ordered = false;
};
extern ClassPair EvaluationClassPair;
void SetEvaluationClassPair();

// The analysis-of-variance rows of the two factors of an interaction row ("AB", "RAB"), through
// their array columns; nothing when a letter names no column or a column no row.
std::optional<std::pair<int, int>> InteractionFactorRows(int row);
// The inner row whose symbol is the outer row's symbol without its first character; 0 when
// there is none.
int FindInnerRowOfOuterRow(int row);

// --- Main effects and the factors carried on two contrast rows (a three-level factor on its
// letter with "12" and "13", a seven-level factor with "14" and "17"). The second row of a
// pair finds its factor's table written and writes nothing.
void WriteMainEffectTable(int row);
void WriteThreeLevelContrastTable(int anovaRow);
void WriteOuterThreeLevelContrastTable(int anovaRow);
void WriteContrast14Table(int anovaRow);
void WriteOuterContrast14Table(int outerRow);
// The last row of the analysis-of-variance table from `first` to `last` whose symbol is the given
// one; 0 when none.
int LastRowWithSymbol(int first, int last, const QString &symbol);
// The level values of a factor on a contrast pair, for one class at all outer levels (outer 0)
// or at one: level 1 the mean of the two columns' level-1 means, every other level shifted by
// the difference between that and its own column's level-1 mean. Levels in order (1, then the
// first column's, then the second's); nothing when a quarter mean has no value.
std::optional<std::vector<double>> ContrastLevelValues(int firstRow, int secondRow, int cls,
                                                       int outer);

// --- Interactions and the outer factor. The writers that take a grid fill the level-mean grid
// or the back-data grid alike; each finds the end of its block in the grid it is given.
void WriteInteractionTableMeasured(platform::Grid &grid, int rowA, int rowB, int row);
void WriteInteractionTableTwoClass(platform::Grid &grid, int rowA, int rowB, int row);
void WriteInteractionTableMultiClass(platform::Grid &grid, int rowA, int rowB, int row);
void WriteFactorByOuterTable(int row);
void WriteInteractionByOuterClassTable(int start, platform::Grid &grid, int rowA, int rowB,
                                       int row);

void WriteInteractionCellLabels(int start, platform::Grid &grid, int rowA, int rowB);
void WriteInteractionCellMeans(int start, platform::Grid &grid, int rowA, int rowB);
void WriteInteractionClassMeans(int start, platform::Grid &grid, int rowA, int rowB);
void WriteInteractionCellLimits(int start, platform::Grid &grid, int rowA, int rowB, int row);
void WriteInteractionClassLimits(int start, int row, platform::Grid &grid, int rowA, int rowB);
void WriteInteractionByOuterLabels(int start, platform::Grid &grid, int rowA, int rowB);
void WriteInteractionByOuterMeans(int start, platform::Grid &grid, int rowA, int rowB);
void WriteOuterInteractionCellLimits(int start, platform::Grid &grid, int rowA, int rowB, int row);
void WriteOuterInteractionClassLimits(int start, int row, platform::Grid &grid, int rowA, int rowB);
void WriteOuterLevelLabels(int start, platform::Grid &grid);
void WriteOuterLevelMeans(int start, platform::Grid &grid);
void WriteOuterLevelClassMeans(int start, platform::Grid &grid);
void WriteOuterLevelLimits(int count, int start, platform::Grid &grid, int row);
void WriteOuterLevelClassLimits(int start, platform::Grid &grid, int row, int n);
// Cumulative shares (ordered classes) or copies of the shares (unordered) of every row of the
// block but its mean row, then the mean row.
void AccumulateClassColumns(int start, platform::Grid &grid);
// The grand class shares and cumulative shares on the mean row start + offset.
void WriteClassMeanRow(int start, platform::Grid &grid, int offset);
// "###0.00" over columns 1 to 3 of rows start to start + count (as they are, or times 100).
void FormatEvaluationColumns(int count, int start, platform::Grid &grid);
void FormatEvaluationColumnsPercent(int count, int start, platform::Grid &grid);
// Times 100 in "###0.00" over the class, cumulative and limit columns of the block's rows.
void FormatClassColumns(int start, platform::Grid &grid);

// --- Confidence half-widths at the 5 % level of a level mean (or two-class share) and of a
// class share p, for the row of the table being written and the n runs behind the value. No
// value when n is 0, and in split plot when the row's array column lies in no series. Throws
// LevelTableStopped when no F quantile can be had.
std::optional<double> LevelMeanLimitInner(int row, int n);
std::optional<double> LevelMeanLimitOuter(int row, int n);
std::optional<double> ClassShareLimitInner(int row, int n, double p);
std::optional<double> ClassShareLimitOuter(int row, int n, double p);
// The error term that judges a level mean of the row: the inner error for a factor of the
// array, the outer part's for a row of the outer part, in split plot the series' or the outer
// part's last stage. Nothing in split plot when the row's array column lies in no series.
struct LevelError {
    double variance;
    double df;
    bool inner;
};
std::optional<LevelError> LevelErrorOfRow(int row);
// The upper 5 % point of F(1, df) for a half-width of the row; throws LevelTableStopped, naming
// the row, when there is none.
double LimitQuantile(int row, double df);
// Split plot: the number of the outer part's last error row ("e3" gives 3); 0 when none.
int LastOuterErrorIndex();

// --- Effective degrees of freedom of each level row, in column 0 of the level-mark grid.
void AddPickRowsMainEffect(int row, platform::Grid &grid, int start);
void AddPickRowsContrast12(int row, platform::Grid &grid, int start);
void AddPickRowsContrast14(int row, platform::Grid &grid, int start);
void AddOuterPickRowsMainEffect(int innerRow, platform::Grid &grid, int start);
void AddOuterPickRowsContrast12(int row, platform::Grid &grid, int start);
void AddOuterPickRowsContrast14(int row, platform::Grid &grid, int start);
void AddPickRowsOuterLevels(platform::Grid &grid, int start);
void AddPickRowsInteraction(int start, platform::Grid &grid, int rowA, int rowB);
void AddOuterPickRowsInteraction(int start, platform::Grid &grid, int rowA, int rowB);

// --- Nested factors: the mean row of a nested factor's table shows the mean of the parent
// level it was studied in (its nesting mark), not the grand mean.
void WriteNestedFactorMeanRow(int anovaRow, int base, int offset);

} // namespace basBSto7

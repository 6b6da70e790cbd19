#pragma once

#include "anova/AnovaCellSums.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class frm7KandS;
namespace platform {
class Grid;
class Label;
template <class T> class ControlArray;
} // namespace platform

// The multi-value path: experiments whose samples yield several values each (classified measured
// shares with more than two classes, multiple measured or counted values). Its settings come
// from the specification screen's kind answer when the screen is confirmed. The data input
// screen lays its grid out and reads it through this module, and the analysis of variance takes
// its class totals and weighted sums of squares from here.
namespace basKRBnRui {

// The multi-value path is on: one of the three modes below is.
extern bool MultiValueMode;
// Kind "計量分類値" with more than two classes: every value is a share in percent.
extern bool MeasuredClassMode;
// Kind "多計量値".
extern bool MultiMeasuredMode;
// Kind "多計数値".
extern bool MultiCountedMode;
// Classes (values per sample) and samples per run of the multi-value path.
extern int ClassifiedClassCount;
extern int SampleCount;
// The classes have no order: frequencies are used as they are.
extern bool UnorderedClasses;

// Doubles indexed (outer level 0..L, sample 0..S, class 0..C, run 0..8); index 0 of every
// dimension carries no data. Sized from the specification in force, never from a fixed maximum.
class ClassTable {
public:
    // Re-dimensions to (0..lastOuter, 0..lastSample, 0..lastClass, 0..lastRun), every element 0.
    // A negative bound leaves the table empty.
    void redim(int lastOuter, int lastSample, int lastClass, int lastRun);
    int lastOuter() const { return m_outer - 1; }
    int lastSample() const { return m_samples - 1; }
    int lastClass() const { return m_classes - 1; }
    int lastRun() const { return m_runs - 1; }
    // The element; 0 outside the bounds. Inline: the sums of the analysis read every element
    // many times a hand-over.
    double value(int outer, int sample, int c, int run) const {
        return contains(outer, sample, c, run) ? m_values[index(outer, sample, c, run)] : 0;
    }
    // The element; writes outside the bounds are dropped.
    void set(int outer, int sample, int c, int run, double v);
    // Changes with every write and re-dimensioning, never to a value any table had before, so
    // sums formed from a table can tell whether they still hold.
    std::uint64_t generation() const { return m_generation; }

private:
    std::size_t index(int outer, int sample, int c, int run) const {
        return ((static_cast<std::size_t>(outer) * m_samples + sample) * m_classes + c) * m_runs +
               run;
    }
    bool contains(int outer, int sample, int c, int run) const {
        return outer >= 0 && outer < m_outer && sample >= 0 && sample < m_samples && c >= 0 &&
               c < m_classes && run >= 0 && run < m_runs;
    }

    int m_outer = 0;
    int m_samples = 0;
    int m_classes = 0;
    int m_runs = 0;
    std::vector<double> m_values;
    std::uint64_t m_generation = 0;
};

// The data as typed in the grid, and the classes as the analysis takes them: running sums over
// the classes of each sample when the classes are ordered, a copy otherwise. Rebuilt at every
// hand-over to the analysis of variance.
extern ClassTable ClassifiedData;
extern ClassTable CumulativeData;

// The class count and offset over which the outer-factor class-mean tables write their limits.
extern int LimitClassCount;
extern int LimitClassOffset;
void SyncClassCounts();

// Outer levels (1 without an outer factor).
int OuterLevels();
// The class offset of the class-mean tables: the accumulation offset for classified measured
// shares (the last cumulative share is the whole sample), 0 for the multiple kinds; and the
// class groups the tables, term grids and estimates show, classes minus that offset.
int ClassOffset();
int ClassGroupCount();
// The classes every weighted sum runs over: 1 to C − AO for classified measured shares (with
// ordered classes the last cumulative class is the sample's whole), 1 to C for the multiple kinds.
int WeightedClassCount();
// Data columns of the multi-value grid, C × S × L, formed wide.
std::int64_t DataColumnCount();
// The grid column of outer level o, sample s and class c (all from 1).
std::int64_t DataColumn(int outer, int sample, int c);

// --- The data grid of the data input screen ---
// Lays the grid out for the path (one column of 900 twips per class of every sample of every
// outer level, two header rows, the run numbers) and sets the working repetition count.
void LayoutClassifiedDataGrid();
// Creates the sample caption boxes, one per outer level and sample, in front of the grid.
void LoadRepetitionLabelBoxes();
// Places the sample boxes ("1回", "2回", …) over their columns as the grid is scrolled now.
void PlaceSampleHeaderLabels(int sampleCount);
// Places the outer-level boxes ("Ｒ1", "Ｒ2", …) just above the grid over their columns.
void PlaceOuterLevelHeaderLabels(int sampleCount, int outerFactorDf);

// --- Reading the grid ---
void ReadClassifiedData();
void BuildCumulativeData();
// Totals of one cumulative class over every outer level, sample and run, and within one outer
// level.
double ClassTotal(int c);
double OuterLevelClassTotal(int outer, int c);

// A share typed outside 0 to 100 %, or a sample whose shares add up past 100 %: where it is.
struct ShareFault {
    int outer;
    int sample;
    int c;
    int run;
    double value;
    bool cumulative; // the running sum of the sample's shares, not one share, is out of range
};
// The first such share of classified measured data, run by run; nothing for the other kinds.
std::optional<ShareFault> FindShareOutOfRange();

// The class totals of the given runs (indices 0 to 7) at the given outer levels (1 to L), every
// sample included, per weighted class, and the number of data behind them.
AnovaCellSums::GroupSums GroupClassTotals(const std::vector<int> &runs,
                                          const std::vector<int> &outer);
// Σ over the weighted classes of W(c) · Σ over every datum of (D − class mean)²: the weighted
// total variation about the general mean.
double WeightedTotalSquares();

// --- Weighted sums of squares of the analysis of variance; no value while the path is off ---
std::optional<double> WeightedCorrectionTerm(int column);
std::optional<double> WeightedSubsetCorrectionTerm(int column, int count);
std::optional<double> WeightedOuterFactorSquares();
std::optional<double> WeightedColumnOuterFactorSquares(int column);
std::optional<double> WeightedSubsetOuterFactorSquares(int column, int count);
std::optional<double> WeightedFactorByOuterSquares(int row, int levels);
std::optional<double> WeightedSubsetFactorByOuterSquares(int column, int levels, int count);

// --- The error rows ---
std::optional<double> WeightedFirstError();
std::optional<double> WeightedSecondError();
std::optional<double> WeightedPartError(int firstRow, int lastRow);
std::optional<double> WeightedSplitBlockSquares(int stage);
std::optional<double> WeightedSplitOuterError(int firstRow, int lastRow);

// --- The evaluation screen's grids in the class layout of the path ---
// K classes, K - a cumulative classes and their half-widths (a: ClassOffset), 4K + 3 columns.
// The evaluation screen's load lays its level-mean, term and estimate grids out through
// LayoutEvaluationGrids; the back-data window lays its grid out with LayoutClassMeanGrid. Both
// do nothing off the path.
void LayoutEvaluationGrids(frm7KandS &form);
void LayoutClassMeanGrid(platform::Grid &grid, platform::ControlArray<platform::Label> &labels);
// The captions "データ", "累積データ" and "信頼限界" over their column groups, as the grid is
// scrolled now.
void PlaceClassMeanCaptions(platform::Grid &grid, platform::ControlArray<platform::Label> &labels);
// The evaluation screen's level-mean grid's first free row, where the next table begins.
int NextFreeRow();
// Column 0 of `grid` (the level-mark grid) from row `start` on: for every level of the factor of
// analysis-of-variance row `row`, the degrees of freedom a pick of that level adds to the
// effective replications, the level's df times the class multiplier.
void WriteLevelDfColumn(int row, platform::Grid &grid, int start);

// --- Class-mean tables, written at the analysis-of-variance screen's next ---
// One table per significant inner row (main effect, two-factor interaction, three- or
// seven-level factor on its contrast pair), then per significant row of the outer part (R, a
// factor at every outer level, an interaction at every outer level, a three- or seven-level
// factor at every outer level). Each table: its level rows with the class means, the cumulative
// classes and their half-widths, and a "平均" row; the effective degrees of freedom of each level
// row beside it in the level-mark grid. A table that cannot be completed (no F quantile, a
// negative mean under a square root) throws basBSto7::LevelTableStopped.
void FillClassMeanTables();
void FillOuterClassMeanTables();
void FillMainEffectClassTable(int row);
void FillInteractionClassTable(platform::Grid &grid, int rowA, int rowB, int row);
void FillThreeLevelClassTable(int row);
void FillSevenLevelClassTable(int row);
void FillFactorByOuterClassTable(int row);
void FillThreeLevelByOuterClassTable(int row);
void FillSevenLevelByOuterClassTable(int row);

// The steps of a table beginning at row `start` of `grid` (the level-mean grid or the
// back-data grid); the table ends at the grid's last labelled row, its "平均" row.
// The class means of every cell of an interaction, and their plain average on the "平均" row.
void WriteInteractionCellClassMeans(int start, platform::Grid &grid, int rowA, int rowB);
// The cumulative columns of every level row, and on the "平均" row the cumulative grand means.
void AccumulateClassColumns(int start, platform::Grid &grid);
void WriteInteractionCellLimits(int start, int row, platform::Grid &grid, int rowA, int rowB);
// Every value of the table in "###0.00".
void FormatClassMeanTable(int start, platform::Grid &grid);

// The half-width at the 5 % level of a class mean p (a percentage for classified measured
// shares, a mean of the values for the multiple kinds) behind which stand the n runs of the
// analysis-of-variance row's factor; the row decides the error term. No value when n is 0, or
// for a row of the outer part without an outer factor.
std::optional<double> LevelMeanLimit(int row, std::int64_t n, double p);

// --- Picking level-mean rows into the estimate terms of the evaluation screen ---
// The class values of a row go into the term grid by the rules every pick follows: a row
// without values is passed over; new levels take outer-factor rows of the first outer level
// only (the other levels follow by themselves), old levels only those of the outer level chosen
// with "Ｒ選択"; a factor already in a term, or listed in a higher-order row, is refused.
// From the level-mean grid's current row:
void PickNewLevelFactor();
void PickOldLevelFactor();
// From the row whose label a level label of the band graph carries:
void PickNewLevelFactorFromGraph(int row);
void PickOldLevelFactorFromGraph(int row);

} // namespace basKRBnRui

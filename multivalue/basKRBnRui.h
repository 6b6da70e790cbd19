#pragma once

#include "anova/AnovaCellSums.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
    // The element; 0 outside the bounds.
    double value(int outer, int sample, int c, int run) const;
    // The element; writes outside the bounds are dropped.
    void set(int outer, int sample, int c, int run, double v);

private:
    std::size_t index(int outer, int sample, int c, int run) const;
    bool contains(int outer, int sample, int c, int run) const;

    int m_outer = 0;
    int m_samples = 0;
    int m_classes = 0;
    int m_runs = 0;
    std::vector<double> m_values;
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

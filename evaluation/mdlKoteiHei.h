#pragma once

// Process averages of the evaluation screen: the term columns of a term grid added up, row by
// row, into column 0 of its estimate grid (on the omega scale for fractions); and the grand and
// outer-level means the level tables close with and the grand-mean terms take.
namespace mdlKoteiHei {

// The grand mean of the experiment's data and the mean at one level of the outer factor, in the
// form of the data kind: a mean of measured values, the share of the first class of two-class
// data, the share of one class (with ordered classes the cumulative share up to it) of data of
// three or more classes; unrounded. kind 0: the grand value (the outer level is not used); kind
// 1: the value at the outer level (1 to L). The class matters for three or more classes only.
// Any other kind, a class count below 1, or no data behind the value gives 0.
double GrandOrOuterLevelMean(int outerLevel, int classNumber, int kind);
// The total that the outer-level mean divides: the data of runs 1 to 8 at the outer level.
double OuterLevelTotal(int outerLevel, int classNumber);

// New levels: flxGridS into flxGridKs.
void ComputeNewLevelProcessAverage();
// Old levels: flxGridR into flxGridKr, at the outer level chosen with "Ｒ選択".
void ComputeOldLevelProcessAverage();

// --- The field estimate of the confirmation screen: the actual old field value minus (old
// estimate - new estimate), on the omega scale for percentages and shares, written into row 1 of
// flxGridSuitei ("####0.00" for measured values, "##0.00" for fractions). With an outer factor
// the new estimate is the row of flxGrid8 named by the first two characters of flxGridSuitei's
// row header.
enum class FieldEstimateResult {
    Written,
    Incomplete,   // an estimate or an actual value is empty: nothing written, nothing said
    NoOuterLevel, // no row of flxGrid8 carries the outer level named: nothing written
    BadValue,     // a typed actual value is no number or no percentage: said, nothing written
};
FieldEstimateResult ComputeFieldEstimate();
// The flxGrid8 row of the outer level the field estimate uses; 0 when none.
int FindFieldEstimateRow();

} // namespace mdlKoteiHei

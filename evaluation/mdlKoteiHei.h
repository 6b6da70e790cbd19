#pragma once

// Process averages of the evaluation screen: the term columns of a term grid added up, row by
// row, into column 0 of its estimate grid (on the omega scale for fractions).
namespace mdlKoteiHei {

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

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

} // namespace mdlKoteiHei

#pragma once

// The grand mean of the experiment's data and the mean at one outer level, in the form of the
// data kind: a mean of measured values, the share of the first class of two-class data, the
// (cumulative, for ordered classes) share of one class of three or more classes. Unrounded.
namespace mdlKoteiHei {

// kind 0: the grand value; kind 1: the value at outer level `outerLevel` (1 to L). The class
// matters for three or more classes only. Any other kind, or no data behind it, gives 0.
double GrandOrOuterLevelMean(int outerLevel, int classNumber, int kind);
// The total of runs 1 to 8 at one outer level that the outer-level mean divides.
double OuterLevelTotal(int outerLevel, int classNumber);

} // namespace mdlKoteiHei

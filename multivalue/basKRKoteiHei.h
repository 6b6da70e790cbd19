#pragma once

// The means of the multi-value path's estimates: the mean of one cumulative class over all the
// data or at one outer level, and the mean columns that close a completed term selection.
namespace basKRKoteiHei {

// The mean of cumulative class k: mode 0 over every outer level, sample and run (r is not
// used); mode 1 at outer level r. Any other mode, or no data behind the mean, gives 0.
double ClassMean(int r, int k, int mode);

// The mean columns of a completed selection, so that each row's coefficients add up to 1:
// without an outer factor the grand-mean column "c*Heikin"; with one the outer-level mean
// column "c*RHeikin" (balancing the outer terms) and the grand-mean column (balancing the inner
// terms). A column whose coefficient comes to 0 is left out. While a parent level is stepped
// the stepped level's values stand in for the means.
void WriteNewMeanColumns();
void WriteOldMeanColumns();

} // namespace basKRKoteiHei

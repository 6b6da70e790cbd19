#pragma once

#include "evaluation/mdlKoteiHei.h"

#include <QString>

#include <optional>

namespace platform {
class Grid;
}

// The means and process averages of the multi-value path's estimates: the mean of one
// cumulative class over all the data or at one outer level, the mean columns that close a
// completed term selection, and the process averages: the term columns of a term grid combined row
// by row (class by class, and outer level by outer level for the new levels) into column 0 of the
// estimate grid beside it. Classified measured shares are added on the omega scale and turned
// back into a percentage; the multiple kinds multiply their terms, each raised to its
// coefficient.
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

// Σ coefficient × Ω(value) over the term columns of one row from column `start` on, in decibels.
double OmegaTermSum(const platform::Grid &grid, int start, int row);

// Π value ^ coefficient over the term columns of one row from column `start` on. No value when a
// term of value 0 has a negative coefficient; `zeroTerm` then names its header.
std::optional<double> RatioTermProduct(const platform::Grid &grid, int start, int row,
                                       QString *zeroTerm = nullptr);

// flxGridS into flxGridKs (every outer level), flxGridR into flxGridKr (the outer level chosen
// with "Ｒ選択"), "###0.00". A product that would divide by 0 is said, the estimates and
// half-widths of the grid are emptied and false is returned.
bool ComputeNewLevelProcessAverage();
bool ComputeOldLevelProcessAverage();

// The confirmation screen's field estimate of the new conditions, class by class: the shared
// routine of the evaluation subsystem, which knows the multi-value models.
mdlKoteiHei::FieldEstimateResult ComputeFieldEstimate();

} // namespace basKRKoteiHei

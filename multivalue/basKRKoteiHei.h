#pragma once

#include "evaluation/mdlKoteiHei.h"

#include <QString>

#include <optional>

namespace platform {
class Grid;
}

// Process averages of the multi-value path: the term columns of a term grid combined row by row
// (class by class, and outer level by outer level for the new levels) into column 0 of the
// estimate grid beside it. Classified measured shares are added on the omega scale and turned
// back into a percentage; the multiple kinds multiply their terms, each raised to its
// coefficient.
namespace basKRKoteiHei {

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

#pragma once

namespace platform {
class Grid;
}

// Half-widths of the 95 % confidence intervals of the multi-value process averages: on the
// evaluation screen beside every estimate, and on the confirmation screen for the mean of N
// confirmation runs. The error part is F(0.05; 1, φ) · V / n_e over the inner error and, when a
// starred factor belongs to it, the outer error; classified measured shares scale it by
// p (1 − p) with the variances in squared fractions, the multiple kinds by the estimate itself.
// The effective replications are those of the evaluation subsystem (the data count over the
// class groups plus the starred degrees of freedom).
namespace basKRShinR {

// Column 1 ("###0.00") of every row of the estimate grid whose column 0 holds an estimate. A
// share of exactly 0 or 100 % takes the share of half an effective replication in its place.
// A quantile, a root or an effective replication that cannot be had is said, the half-widths
// are emptied and false is returned.
bool ComputeProcessAverageLimits(platform::Grid &estimateGrid);

// Row 1 of the confirmation screen's flxGridShinRai: "±" and the half-width for N runs (N typed
// in Text1) beside every class's estimate, up to the first class without one. An N that is
// empty, no number or rounds to 0 or less, a missing new-level estimate or an impossible root is
// said and stops (false).
bool ComputeConfirmationLimits();

} // namespace basKRShinR

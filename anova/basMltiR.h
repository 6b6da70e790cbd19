#pragma once

// Varying repetitions: the analysis reduces each run to its per-sample means.
namespace basMltiR {

// The most repetitions a run of measured data may have when the count varies: the number of
// repetition columns of a block of the data grid. Set by the grid's layout.
extern int MaxRepeatsPerRun;

} // namespace basMltiR

#pragma once

#include "datainput/basDateInput.h"

#include <optional>

// Varying repetitions: every cell (one run at one outer level) is reduced to its mean (measured
// values) or its class fractions (counts) with a count of 1 before the sums; the individual
// values give the error within the cells, on the scale of a cell mean.
namespace basMltiR {

// The most repetitions a run of measured data may have when the count varies: the number of
// repetition columns of a block of the data grid. Set by the grid's layout and kept there: the
// working count of 1 after averaging never replaces it.
extern int MaxRepeatsPerRun;

// The raw cells as typed, the sample count in the last plane; rebuilt at every hand-over.
extern basDateInput::RunTable RepeatValueArray;
// (outer level, run, m): the raw counts of classes 1..m, a running sum whatever the class order.
extern basDateInput::RunTable CumulativeClassCounts;

// The sample count is typed per run. The multi-value grid has no sample-count columns: its
// samples per run are the specification's, whatever the repetition answer.
bool CountsVaryPerRun();
// Before the run data are read: the repetition columns of the grid's layout, so that every
// hand-over reads the same columns whatever an earlier one reduced the count to.
void RestoreLayoutRepetitions();
// Keeps the raw cells and reduces RunData to one value per cell with a count of 1.
void AverageRepeats();
void BuildCumulativeClassSums();
// 8·L over the sum of the reciprocal sample counts; no value when the counts are constant.
std::optional<double> HarmonicMeanCount();
double ClassCountTotal(int c);
std::optional<double> SampleCountTotal();
std::int64_t TotalDfVaryingCounts();
// The samples of every run at every outer level added up; no value when the counts are constant.
std::optional<std::int64_t> SampleCountSum();
// The error within the cells divided by the harmonic mean count.
double WithinCellSquares();
// The error within the cells and "St" of a table without split-plot series.
void WriteTotalRowsVaryingCounts();
// The same below the last error row of a split-plot table.
void WriteSplitTotalRowsVaryingCounts();

} // namespace basMltiR

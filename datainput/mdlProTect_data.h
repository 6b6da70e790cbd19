#pragma once

// The check of the data grid's sample counts before the data are handed over.
namespace mdlProTect {

// 1 when the last CheckRepetitionCounts found a run without a sample count, else 0.
extern int RepetitionError;

// With varying counts, every run of every outer level needs a sample count other than 0; a
// missing one is reported once and sets RepetitionError.
void CheckRepetitionCounts();

} // namespace mdlProTect

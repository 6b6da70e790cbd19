#pragma once

// Process averages of the evaluation screen: the term columns of a term grid added up, row by
// row, into column 0 of its estimate grid (on the omega scale for fractions).
namespace mdlKoteiHei {

// New levels: flxGridS into flxGridKs.
void ComputeNewLevelProcessAverage();
// Old levels: flxGridR into flxGridKr, at the outer level chosen with "Ｒ選択".
void ComputeOldLevelProcessAverage();

} // namespace mdlKoteiHei

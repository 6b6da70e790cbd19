#pragma once

namespace platform {
class Grid;
}

// Confidence limits of the process averages of the evaluation screen.
namespace mdlShinraiGen {

// Writes the half-width ("###0.00") into column 1 of every estimate row of flxGridKs or
// flxGridKr from the process averages in column 0.
void FillConfidenceColumn(platform::Grid &estimateGrid);

} // namespace mdlShinraiGen

#include "evaluation/mdlShinraiGen.h"

namespace mdlShinraiGen {

// PLACEHOLDER for the workflow engineer: the confidence half-widths go here.
void FillConfidenceColumn(platform::Grid &estimateGrid) {
    (void)estimateGrid;
}

} // namespace mdlShinraiGen

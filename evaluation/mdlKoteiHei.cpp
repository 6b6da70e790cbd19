#include "evaluation/mdlKoteiHei.h"

namespace mdlKoteiHei {

// PLACEHOLDER for the workflow engineer: the process average of the new levels goes here.
void ComputeNewLevelProcessAverage() {}

// PLACEHOLDER for the workflow engineer: the process average of the old levels goes here.
void ComputeOldLevelProcessAverage() {}

} // namespace mdlKoteiHei

#include "results/basFrmEGlf.h"

namespace basFrmEGlf {

bool OldLevelsCompared = false;
bool FieldFeedbackComputed = false;

} // namespace basFrmEGlf

/*
 * Holds two evaluation flags and clears them together with the old-levels flag in mdlDeclare.
 */
#include "results/basFrmEGlf.h"

#include "shell/mdlDeclare.h"

namespace basFrmEGlf {

bool OldLevelsCompared = false;
bool FieldFeedbackComputed = false;

void ForgetOldLevelComparison() {
    OldLevelsCompared = false;
    FieldFeedbackComputed = false;
    mdlDeclare::OldLevelsFlag = 0;
}

} // namespace basFrmEGlf

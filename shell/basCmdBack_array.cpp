/*
 * Leads from the level values back to the array on the plan path. Captions and texts are written
 * back first, so the array already has them when GoBackHiding shows it.
 */
#include "shell/basAll.h"
#include "shell/basCmdBack.h"

namespace basCmdBack {

void BackToArrayStep(platform::Form &current, platform::Form &previous) {
    AnalysisMode = false;
    RestoreArrayLabelSnapshot();
    basAll::RestoreArrayTexts();
    GoBackHiding(current, previous);
}

} // namespace basCmdBack

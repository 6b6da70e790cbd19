#pragma once

#include "shell/basMenue_signals.h"

// The moves to the top screen and out of the program.
namespace basMenue {

// Shows the top screen, unloads the step screens from the given step back to the
// specification screen (each screen's unload handler runs) and stops a running demonstration.
void GoToTop(int stepCode);
// Deletes the shared settings sections "KeikakuSave", "Kstudy" and "Kend" and ends the program
// at once, without running any screen's unload handler.
void ExitProgram();
// Deletes "Kstudy" and "Kend2" before the selection tool is started.
void ClearSelectionToolSignals();

} // namespace basMenue

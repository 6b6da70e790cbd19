#pragma once

#include "shell/basMenue_signals.h"

// The ways out of the selection tool. Both end the program at once, with unsaved screen contents
// dropped and no question asked, and leave a signal in the shared settings store.
namespace basMenue {

// "終了(&X)": deletes "KeikakuSave", "Kstudy" and "Kend" of the shared application name, writes
// "Kend"/"Koff" := "True" and ends the program. "トップへ(&T)" is ExitWithTopSignal, the same with
// the key "Ktop".
void ExitSelectionTool();

} // namespace basMenue

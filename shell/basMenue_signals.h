#pragma once

// The part of the exits that both programs carry: the clean-up of the shared settings sections
// and the exit that leaves the top signal. The selection tool links it without the rest of the
// shell.
namespace basMenue {

// Deletes the shared sections "KeikakuSave", "Kstudy" and "Kend"; a section that does not exist
// is passed over.
void DeleteExitSections();
// The same deletes, then "Kend"/"Ktop" := "True", then ends the program at once: no unload
// handler runs and nothing is asked or saved.
void ExitWithTopSignal();

} // namespace basMenue

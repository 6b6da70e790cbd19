#pragma once

#include <QString>

class frm4RYN;

namespace platform {
class Form;
class Toolbar;
} // namespace platform

// Load-time layout of the plan step screens.
namespace basF4Load {

// Lays the screen's step buttons (cmdBack, Command3 when the pattern flag is "1", cmdKakutei,
// Command1) over the toolbar's placeholders "cmdback", "command3", "cmdKakutei" and "command1",
// so the step starts armed: confirm pink and enabled, next disabled.
void SetUpStepToolbar(platform::Form &screen, platform::Toolbar &toolbar,
                      const QString &patternFlag);

// The specification screen's layout at load: its size and place, the question frames stacked
// in the question area, the notes below them, and the screen grown until the notes have room.
void LayoutSpecScreen(frm4RYN &screen);
void StackSpecFrames(frm4RYN &screen);
void PlaceSpecOptions(frm4RYN &screen);
void PlaceSpecNumberBoxes(frm4RYN &screen);

// The specification screen's confirm: the checks, then the shared settings derived from the
// answers and the step confirmed. After a failed check only basCmdBack::AnalysisMode and
// mdlDeclare::ExperimentName have changed.
void ConfirmSpec(frm4RYN &screen);

} // namespace basF4Load

#pragma once

#include <QString>

#include <array>

namespace platform {
class Form;
}

// The moves back along the steps, the snapshot of the array screen's cell captions that the
// moves back restore, and the look of the back buttons.
namespace basCmdBack {

// True while the user works on the analysis path ("解析"), false on the plan path.
extern bool AnalysisMode;

// The array screen's 56 cell captions, [run 0..7][column 0..6], as they stood when the array
// was last confirmed (or as a plan file gave them).
using ArrayLabelTable = std::array<std::array<QString, 7>, 8>;
extern ArrayLabelTable ArrayLabelSnapshot;

// Stops a running demonstration, unloads the current screen and shows the previous one.
void GoBackUnloading(platform::Form &current, platform::Form &previous);
// Stops a running demonstration, hides the current screen and shows the previous one. A failure
// while showing the previous screen is ignored; the current screen stays hidden.
void GoBackHiding(platform::Form &current, platform::Form &previous);

// The level-values screen's way back to the array: the plan path, the array's cell captions
// and headings as they were confirmed, then the move back hiding the level values.
void BackToArrayStep(platform::Form &current, platform::Form &previous);
// The data input screen's way back to the level values: the data input screen is unloaded,
// then the array shows again as it stood before the last hand-over.
void BackToLevelStep(platform::Form &current, platform::Form &previous);

// Copies the array screen's cell captions into ArrayLabelSnapshot, and back.
void SaveArrayLabelSnapshot();
void RestoreArrayLabelSnapshot();

// The undo steps of the analysis-of-variance screen's back: each writes back the table as its
// step found it and returns the step buttons and marking options to the state before that
// step. None of them changes which marking option is chosen.
void UndoBeforePooling();
void UndoBeforeFEvaluation();
void UndoBeforeContributions();

// The undo history of the evaluation screen. Every editing action of that screen takes a
// snapshot (its six grids, the enabled states, colours and captions of its step buttons, the
// tick of "旧水準と比較" and its stepping counters) before it changes anything; the toolbar's undo
// key writes the latest one back. The history keeps the EvaluationUndoDepth latest snapshots and
// drops the oldest when a further one is taken, so UndoStep never passes the depth.
inline constexpr int EvaluationUndoDepth = 50;
// The number of the latest snapshot, 1 to EvaluationUndoDepth; 0 while the history is empty.
extern int UndoStep;
// UndoStep + 1, then SaveEvaluationUndoStep: what every editing action does first.
void TakeEvaluationUndoStep();
// The undo key: the snapshot UndoStep written back, then UndoStep - 1; nothing at 0.
void UndoEvaluationStep();
// Takes the screen into snapshot UndoStep (the caller has raised it). A counter past the depth
// drops the oldest snapshots first and comes back to the depth.
void SaveEvaluationUndoStep();
// Writes snapshot UndoStep back into the screen as it is now shaped; cells the snapshot does not
// hold become empty. A counter outside the history writes nothing. mdlProTect::LoadingFlag is -1
// meanwhile, so the handler of "旧水準と比較" does not run the compare step for the tick it puts
// back.
void RestoreEvaluationUndoStep();
void SaveEvaluationControlStates();
void RestoreEvaluationControlStates();
// Forgets every snapshot (the evaluation screen's load); UndoStep is left as it is.
void ClearEvaluationUndoHistory();

// The screen's cmdBack: font size 11 and pale blue.
void StyleBackButton(platform::Form &screen);
void StyleBackButtonEvaluation(platform::Form &screen);
void StyleBackButtonConfirmation(platform::Form &screen);
// The screen's cmdBack: pale blue only.
void ColorBackButton(platform::Form &screen);

} // namespace basCmdBack

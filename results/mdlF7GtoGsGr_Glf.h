#pragma once

// Picking levels from the result graphs: a click on a level name of the line graph or of the band
// graph does what a click on that row of the evaluation screen's level-mean grid does, after the
// same gates (the evaluation started, not waiting for "旧水準"), and with the same rules.
namespace mdlF7GtoGsGr_Glf {

// The pickers, given the level-mean row of the clicked name. The line graph's names stand for
// one value per row, the band graph's for class values.
void PickGraphFactorA(int row);
void PickGraphFactorAOld(int row);
void PickGraphFactorB(int row);
void PickGraphFactorBOld(int row);

// The level-mean row of a band-graph name: the last row whose label equals the caption of
// lblName(index) of the band graph; 0 when none does.
int FindGraphLabelRow(int index);

// Greater than 0 while the level-mean grid lists a higher-order factor that contains the row's
// factor (A1 while A1B2 or R1A2 is listed, R1B1 while R1A1B1 is).
int CountUpperFactors(int row);
// 1 + the number of labelled rows of the level-mean grid.
int NextEvaluationRow();

// The gates of a click on a graph's level name: refused with its message before the evaluation
// has started (no undo step), or while it waits for "旧水準" (after the undo step is taken).
// Returns whether the pick may go on.
bool GraphClickAllowed();
// The whole click on the line graph's name of row `row`, and on the band graph's name `index`.
void LineGraphLabelClick(int row);
void BandGraphLabelClick(int index);

} // namespace mdlF7GtoGsGr_Glf

#pragma once

// Two facts of the evaluation the result screens show or hide parts by. They hold for one
// experiment: a new one starts without them.
namespace basFrmEGlf {

// Old levels were compared on the evaluation screen ("旧水準と比較"): the confirmation screen
// shows its field grids and the process-average band graph its old-level band.
extern bool OldLevelsCompared;
// The confirmation screen's "計算" has run: the band graph shows the current and the predicted
// field values too.
extern bool FieldFeedbackComputed;

// A new experiment starts (a specification confirmed, a worked example started, a plan called
// up): the last experiment's old-level comparison, and the field estimate made from it, are
// forgotten with mdlDeclare::OldLevelsFlag, so the confirmation screen shows neither.
void ForgetOldLevelComparison();

} // namespace basFrmEGlf

#pragma once

// Two facts of the evaluation the result screens show or hide parts by. Neither is cleared
// while the program runs.
namespace basFrmEGlf {

// Old levels were compared on the evaluation screen ("旧水準と比較"): the confirmation screen
// shows its field grids and the process-average band graph its old-level band.
extern bool OldLevelsCompared;
// The confirmation screen's "計算" has run: the band graph shows the current and the predicted
// field values too.
extern bool FieldFeedbackComputed;

} // namespace basFrmEGlf

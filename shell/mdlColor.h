#pragma once

// Colours of the step buttons from their enabled states.
namespace mdlColor {

// The evaluation screen: its step buttons, next and "旧水準と比較" pale blue when enabled and in
// the screen's colour when not; the hint label magenta when enabled, else in the screen's colour
// (its text then disappears into the background).
void ColorEvaluationButtons();

// The confirmation screen: "Ｎ＝" and the actual-value caption purple; "計算", "終了", the graph
// button and "Ｒ選択" pale blue.
void ColorConfirmationButtons();

} // namespace mdlColor

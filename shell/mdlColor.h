#pragma once

// Colours of the step buttons from their enabled states.
namespace mdlColor {

// The evaluation screen: its step buttons, next and "旧水準と比較" pale blue when enabled and in
// the screen's colour when not; the hint label magenta when enabled, else in the screen's colour
// (its text then disappears into the background).
void ColorEvaluationButtons();

} // namespace mdlColor

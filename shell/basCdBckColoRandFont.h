#pragma once

// Colour and font of the step screens' next buttons.
namespace basCdBckColoRandFont {

// The evaluation screen's next: pale blue when enabled (a disabled one keeps its colour), and
// in any case bold at size 11.
void StyleEvaluationButton();

} // namespace basCdBckColoRandFont

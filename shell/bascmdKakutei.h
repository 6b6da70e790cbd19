#pragma once

namespace platform {
class Form;
}

// The confirm-and-next state of the plan steps, kept in the enabled states of each step's
// cmdKakutei (confirm) and Command1 (next).
namespace bascmdKakutei {

// After an edit: an armed step stays armed; a confirmed one is armed again.
void ArmConfirm(platform::Form &screen);
// After the step's checks passed: confirm off, next on.
void ConfirmDone(platform::Form &screen);
// The design a confirmed step was confirmed for has been forgotten: the step is armed again, so
// next waits for a confirm that derives the design from what the screen shows. A step that is
// not confirmed keeps its state (the specification's confirm stays off under its start hint).
void WithdrawConfirm(platform::Form &screen);
// Hides the current screen, shows the next one with the experiment name in its LabelJmei, and
// leaves the current screen armed.
void GoNextStep(platform::Form &current, platform::Form &next);

} // namespace bascmdKakutei

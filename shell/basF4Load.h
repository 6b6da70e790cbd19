#pragma once

#include <QString>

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

} // namespace basF4Load

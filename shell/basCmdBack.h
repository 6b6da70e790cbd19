#pragma once

namespace platform {
class Form;
}

// The moves back along the steps.
namespace basCmdBack {

// True while the user works on the analysis path ("解析"), false on the plan path.
extern bool AnalysisMode;

// Stops a running demonstration, unloads the current screen and shows the previous one.
void GoBackUnloading(platform::Form &current, platform::Form &previous);
// Stops a running demonstration, hides the current screen and shows the previous one.
void GoBackHiding(platform::Form &current, platform::Form &previous);

} // namespace basCmdBack

#pragma once

namespace platform {
class Form;
}

// The BACK button of the tool's working screens.
namespace basEcmdBack {

// Hides `leave` and shows `backTo` modeless; neither is unloaded, so both keep their inputs.
void GoBack(platform::Form &leave, platform::Form &backTo);
// Styles the screen's `cmdBack` ("BACK", bold 10 point, 1665 x 420) with its right edge on the
// right edge of the screen's `Frame1`, 30 twips above the top of its container.
void LayoutBackButton(platform::Form &screen);

} // namespace basEcmdBack

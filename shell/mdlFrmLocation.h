#pragma once

namespace platform {
class Form;
}

// Placement of screens on the display.
namespace mdlFrmLocation {

// The standard step size, 10000 x 6250 twips, centred on the display.
void CenterFormStandard(platform::Form &screen);

} // namespace mdlFrmLocation

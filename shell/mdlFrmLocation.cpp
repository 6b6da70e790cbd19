#include "shell/mdlFrmLocation.h"

#include "platform/AppInfo.h"
#include "platform/Form.h"

namespace mdlFrmLocation {

void CenterFormStandard(platform::Form &screen) {
    const QSize display = platform::screenSizeTwips();
    screen.setHeight(6250);
    screen.setWidth(10000);
    // Centred on the size the window actually took (whole pixels).
    screen.setTop(display.height() / 2.0 - screen.height() / 2);
    screen.setLeft(display.width() / 2.0 - screen.width() / 2);
}

} // namespace mdlFrmLocation

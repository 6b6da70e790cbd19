#include "shell/basHelpMenu.h"

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/HelpViewer.h"

namespace basHelpMenu {

void SearchForHelpOn(platform::Form &screen) {
    if (!platform::hasHelp()) {
        platform::MsgBox(platform::noHelpText(), platform::MsgButtons::OK,
                         platform::MsgIcon::Information, screen.caption());
        return;
    }
    const platform::HelpOpened opened =
        platform::openHelpSearch(screen.window(), QString(), screen.helpContextID());
    if (!opened.error.isEmpty())
        platform::MsgBox(opened.error, platform::MsgButtons::OK, platform::MsgIcon::None);
}

void ShowVersion() {
    platform::MsgBox(platform::versionCaption(), platform::MsgButtons::OK, platform::MsgIcon::None);
}

} // namespace basHelpMenu

/*
 * Opens the program's help, by keyword search or at one topic, and shows the version. Failures to
 * open are told to the user in a box and not passed back to the caller.
 */
#include "shell/basHelpMenu.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/HelpViewer.h"

#include <QWidget>

namespace basHelpMenu {

void SearchForHelpOn(platform::Form &screen) {
    if (!platform::hasHelp()) {
        platform::MsgBox(platform::noHelpText(), platform::MsgButtons::OK,
                         platform::MsgIcon::Information, screen.caption());
        return;
    }
    const platform::HelpOpened opened =
        platform::openHelpSearch(screen.window(), QString(), screen.helpContextID());
    // Success is told by an empty error text, so nothing more is shown then.
    if (!opened.error.isEmpty())
        platform::MsgBox(opened.error, platform::MsgButtons::OK, platform::MsgIcon::None);
}

void OpenTopicOnRightPress(QWidget *control, int topic) {
    platform::ControlEvents *events = platform::ControlEvents::of(control);
    // The handler already on the control is kept and runs first, for every button. Calling this
    // twice for one control therefore chains both topics instead of replacing the first.
    const auto previous = events->MouseDown;
    events->MouseDown = [control, topic, previous](int button, int shift, double x, double y) {
        if (previous)
            previous(button, shift, x, y);
        // The enabled state is read at the press, after the earlier handler has run, so a control
        // which that handler disables opens no help.
        if (button != platform::RightButton || !control->isEnabled())
            return;
        const platform::HelpOpened opened = platform::openHelpTopic(control->window(), topic);
        if (!opened)
            platform::MsgBox(opened.error, platform::MsgButtons::OK);
    };
}

void ShowVersion() {
    platform::MsgBox(platform::versionCaption(), platform::MsgButtons::OK, platform::MsgIcon::None);
}

} // namespace basHelpMenu

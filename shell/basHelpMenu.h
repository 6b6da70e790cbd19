#pragma once

class QWidget;

namespace platform {
class Form;
}

// The help menu that ends the menu bar of the top screen and of every step screen, in both
// programs: a keyword search in the program's help and the version box. Each screen's
// mnuHelpSearchForHelpOn_Click and mnuHelpAbout_Click call these.
namespace basHelpMenu {

// Opens the help at its keyword search, owned by the screen; without help, says so in a box
// titled with the screen's caption.
void SearchForHelpOn(platform::Form &screen);
// A right press on the control, while it is enabled, opens the help on the pop-up topic that
// explains it; help that cannot be opened is reported in a box.
void OpenTopicOnRightPress(QWidget *control, int topic);
// "ﾊﾞｰｼﾞｮﾝ 8.14.1" in a box with only OK, no icon and the application's title.
void ShowVersion();

} // namespace basHelpMenu

#pragma once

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
// "ﾊﾞｰｼﾞｮﾝ 8.14.1" in a box with only OK, no icon and the application's title.
void ShowVersion();

} // namespace basHelpMenu

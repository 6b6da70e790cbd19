#include "shell/basHelpMenu.h"

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/HelpViewer.h"

namespace basHelpMenu {

void SearchForHelpOn(platform::Form &screen) {
    if (!platform::hasHelp()) {
        platform::MsgBox(QStringLiteral("ﾍﾙﾌﾟの目次を表示できません。 "
                                        "このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。"),
                         platform::MsgButtons::OK, platform::MsgIcon::Information,
                         screen.caption());
        return;
    }
    const platform::HelpOpened opened = platform::openHelpSearch(screen.window(), QString());
    if (!opened.error.isEmpty())
        platform::MsgBox(opened.error, platform::MsgButtons::OK, platform::MsgIcon::None);
}

void ShowVersion() {
    platform::MsgBox(platform::versionCaption(), platform::MsgButtons::OK, platform::MsgIcon::None);
}

} // namespace basHelpMenu

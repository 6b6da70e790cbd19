/*
 * Calls the two shared help commands directly and judges each by the single message box it leaves
 * in the scripted dialogs' record: its text, title and icon. The help path and version text are
 * set before the call, because the boxes depend on them.
 */
#include "shell/basHelpMenu.h"

#include "platform/AppInfo.h"
#include "platform/Form.h"
#include "platform/HelpViewer.h"
#include "platform/ScriptedDialogs.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class HelpTestScreen : public platform::FormOf<HelpTestScreen> {
    friend class platform::FormOf<HelpTestScreen>;
    HelpTestScreen() = default;

protected:
    void build() override {}
    // The trailing space is part of the caption, so the title check also shows that the caption is
    // used untrimmed.
    void Form_Load() override { setCaption(QStringLiteral("スペック検討 ")); }
};

} // namespace

TEST(HelpMenu, WithoutHelpSaysSoTitledWithTheScreenCaption) {
    platform::ScriptedDialogs dialogs;
    platform::setHelpPath(QString());
    basHelpMenu::SearchForHelpOn(HelpTestScreen::instance());

    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const auto &box = dialogs.boxes().front();
    EXPECT_EQ(box.text, QStringLiteral("ﾍﾙﾌﾟの目次を表示できません。 "
                                       "このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。"));
    EXPECT_EQ(box.title, QStringLiteral("スペック検討 "));
    EXPECT_EQ(box.icon, platform::MsgIcon::Information);
}

TEST(HelpMenu, VersionBoxShowsTheBuildsVersion) {
    platform::ScriptedDialogs dialogs;
    platform::setVersionText(QStringLiteral("8.14.1"));
    basHelpMenu::ShowVersion();

    // Stops before front() is called, which is undefined on an empty list.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes().front().text, QStringLiteral("ﾊﾞｰｼﾞｮﾝ 8.14.1"));
    EXPECT_EQ(dialogs.boxes().front().buttons, platform::MsgButtons::OK);
    EXPECT_EQ(dialogs.boxes().front().icon, platform::MsgIcon::None);
    EXPECT_EQ(dialogs.boxes().front().title, platform::applicationTitle());
}

#include "KavlowTestSupport.h"

#include "platform/AppInfo.h"
#include "platform/HelpViewer.h"
#include "platform/Placement.h"
#include "shell/frm41Spt.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

#include <functional>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

const QStringList Sections = {"KeikakuSave", "Kstudy", "Kend", "Kend2"};

class KavlowExits : public KavlowFixture {
protected:
    void SetUp() override {
        KavlowFixture::SetUp();
        for (const QString &section : Sections)
            platform::SaveSetting(SharedApp, section, "k", "1");
    }

    // The shared sections after an exit: the three of the exit deleted, "Kend" holding the one
    // signal, and "Kend2", which is the main program's, kept.
    void expectSignal(const QString &key) {
        for (const QString &section : {QString("KeikakuSave"), QString("Kstudy")})
            EXPECT_EQ(platform::GetSetting(SharedApp, section, "k"), "") << section.toStdString();
        EXPECT_EQ(platform::GetSetting(SharedApp, "Kend", "k"), "");
        EXPECT_EQ(platform::GetSetting(SharedApp, "Kend2", "k"), "1");
        for (const QString &signal : {QString("Koff"), QString("Ktop")})
            EXPECT_EQ(platform::GetSetting(SharedApp, "Kend", signal), signal == key ? "True" : "")
                << signal.toStdString();
    }

    frm41Spt &questionnaire() { return frm41Spt::instance(); }
};

} // namespace

// Every way out of every screen, each from a fresh settings store: the File menu's "終了" and
// "トップへ", the first screen's BACK, and a close request from the window manager on the top
// page, which leaves the tool as "終了" does.
TEST_F(KavlowExits, EveryExitLeavesItsSignalAndEndsTheProgram) {
    frm1CKSelect_3 &array = toArrayScreen();
    frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
    frm0Syogen_3 &kind = frm0Syogen_3::instance();
    F0BackG &top = F0BackG::instance();

    const struct {
        const char *what;
        std::function<void()> exit;
        const char *signal;
    } cases[] = {
        {"終了 characteristic", [&] { kind.FileMenuItem[7]->trigger(); }, "Koff"},
        {"終了 repetition", [&] { repetition.FileMenuItem[7]->trigger(); }, "Koff"},
        {"終了 array", [&] { array.FileMenuItem[7]->trigger(); }, "Koff"},
        {"トップへ characteristic", [&] { kind.FileMenuItem[5]->trigger(); }, "Ktop"},
        {"トップへ repetition", [&] { repetition.FileMenuItem[5]->trigger(); }, "Ktop"},
        {"トップへ array", [&] { array.FileMenuItem[5]->trigger(); }, "Ktop"},
        {"BACK characteristic",
         [&] {
             kind.Show();
             click(kind.cmdBack);
         },
         "Ktop"},
        {"close top page", [&] { top.window()->close(); }, "Koff"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &section : Sections)
            platform::DeleteSetting(SharedApp, section);
        SetUp();
        const int before = ending.calls();
        c.exit();
        EXPECT_EQ(ending.calls(), before + 1);
        expectSignal(QString::fromLatin1(c.signal));
        // The recorder returned instead of ending: the screens are still there, none unloaded.
        EXPECT_TRUE(frm0Syogen_3::isLoaded() && frm1CKSelect_0::isLoaded() &&
                    frm1CKSelect_3::isLoaded() && F0BackG::isLoaded());
    }
}

// The working screens have no close box: a close request from the window manager (Alt+F4) is
// ignored and the screen stays, so the tool never ends or loses a window behind the user's back.
TEST_F(KavlowExits, CloseRequestOnAWorkingScreenIsIgnored) {
    const int before = ending.calls();
    auto closeIsIgnored = [](SelectionScreen &screen) {
        SCOPED_TRACE(screen.caption().toStdString());
        EXPECT_FALSE(screen.window()->close());
        EXPECT_TRUE(screen.visible());
    };
    frm0Syogen_3 &kind = startTool();
    closeIsIgnored(kind);
    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optTanRyou, QString());
    closeIsIgnored(repetition);
    typeInto(repetition.txtInpR, QStringLiteral("3"));
    click(repetition.Command1);
    closeIsIgnored(frm1CKSelect_3::instance());
    EXPECT_EQ(ending.calls(), before);
}

TEST_F(KavlowExits, MenusAndToolbars_CarryTheCommonCommands) {
    frm1CKSelect_3 &array = toArrayScreen();
    frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
    frm0Syogen_3 &kind = frm0Syogen_3::instance();
    for (SelectionScreen *screen :
         {static_cast<SelectionScreen *>(&kind), static_cast<SelectionScreen *>(&repetition),
          static_cast<SelectionScreen *>(&array)}) {
        SCOPED_TRACE(screen->caption().toStdString());
        QStringList file;
        for (QAction *item : screen->File->actions())
            file << (item->isSeparator() ? "-" : item->text());
        EXPECT_EQ(file, (QStringList{"開く(&O)", "上書き保存(&S)", "名前を付けて保存(&N)",
                                     "トップへ(&T)", "-", "終了(&X)"}));
        QStringList help;
        for (QAction *item : screen->Help->actions())
            help << (item->isSeparator() ? "-" : item->text());
        QStringList expected = {"トピックの検索(&S)", "-", "バージョン情報(&A)"};
        if (screen == &array)
            expected.removeAt(1);
        EXPECT_EQ(help, expected);
        EXPECT_EQ(screen->Toolbar1->button("OPEN")->toolTip(), "ファイルを開きます");
        EXPECT_EQ(screen->Toolbar1->button("SAVE")->toolTip(), "保存します");
        // The step buttons lie over their placeholders.
        EXPECT_EQ(screen->cmdBack->geometry(), screen->Toolbar1->button("cmdback")->geometry());
        if (screen->Command1) {
            EXPECT_EQ(screen->Command1->geometry(),
                      screen->Toolbar1->button("command1")->geometry());
        }
    }
}

TEST_F(KavlowExits, HelpMenu_SearchesTheToolsHelpAndShowsItsVersion) {
    platform::setVersionText("8.9.7");
    frm0Syogen_3 &kind = startTool();
    dialogs.answer(MsgResult::OK);
    kind.mnuHelpAbout->trigger();
    EXPECT_EQ(dialogs.boxes().back().text, "ﾊﾞｰｼﾞｮﾝ 8.9.7");
    EXPECT_EQ(dialogs.boxes().back().buttons, MsgButtons::OK);

    platform::setHelpPath(QString());
    dialogs.answer(MsgResult::OK);
    kind.mnuHelpSearchForHelpOn->trigger();
    EXPECT_EQ(dialogs.boxes().back().text,
              "ﾍﾙﾌﾟの目次を表示できません。 このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。");
    EXPECT_EQ(dialogs.boxes().back().title, "特性値の選択");
    EXPECT_EQ(dialogs.boxes().back().icon, MsgIcon::Information);

    platform::setHelpPath(platform::programFolder() + "/help/Kavlow/index.html");
    kind.mnuHelpSearchForHelpOn->trigger();
    auto *viewer = kind.window()->findChild<platform::HelpViewer *>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isSearchShown());
    // The index words lead to the pages of the three screens.
    for (const QString word : {"特性値", "繰り返し数", "直交表", "λ", "ファイル", "終了"})
        EXPECT_FALSE(viewer->pagesFor(word).isEmpty()) << word.toStdString();
}

// A right click on a marked control opens its topic in the tool's shipped help; a left click
// chooses an option as usual.
TEST_F(KavlowExits, RightClick_OpensTheControlsTopicInTheShippedHelp) {
    platform::setHelpPath(platform::programFolder() + "/help/Kavlow/index.html");
    frm1CKSelect_3 &array = toArrayScreen();
    frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
    frm0Syogen_3 &kind = frm0Syogen_3::instance();

    // A point of a frame that no control of it covers.
    auto bare = [](QWidget *frame) {
        for (int y = frame->height() - 3; y > 0; --y)
            for (int x = frame->width() - 3; x > 0; --x)
                if (!frame->childAt(x, y))
                    return QPoint(x, y);
        return QPoint();
    };
    const struct {
        SelectionScreen *screen;
        QWidget *control;
        QPoint at;
        const char *page;
    } cases[] = {
        {&kind, kind.Frame2, bare(kind.Frame2), "kind.html#kinds"},
        {&kind, kind.optTanRyou, {5, 5}, "kind.html#simple"},
        {&kind, kind.optTanKSuu, {5, 5}, "kind.html#simple"},
        {&kind, kind.optBunRyou, {5, 5}, "kind.html#measured-classes"},
        {&kind, kind.optBunKSuu, {5, 5}, "kind.html#count-classes"},
        {&kind, kind.optTARyou, {5, 5}, "kind.html#multiple"},
        {&kind, kind.optTAKSuu, {5, 5}, "kind.html#multiple"},
        {&repetition, repetition.Frame1, bare(repetition.Frame1), "repetitions.html"},
        {&array, array.Frame1, bare(array.Frame1), "array.html"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        c.screen->Show();
        QTest::mousePress(c.control, Qt::RightButton, {}, c.at);
        QTest::mouseRelease(c.control, Qt::RightButton, {}, c.at);
        auto *viewer = c.screen->window()->findChild<platform::HelpViewer *>();
        ASSERT_NE(viewer, nullptr);
        const QUrl shown = viewer->currentSource();
        QString page = shown.fileName();
        if (shown.hasFragment())
            page += "#" + shown.fragment();
        EXPECT_EQ(page, QString::fromLatin1(c.page));
    }
    EXPECT_FALSE(kind.optTAKSuu->value()) << "a right click chooses nothing";
    kind.Show();
    clickOption(kind.optTAKSuu);
    EXPECT_TRUE(kind.optTAKSuu->value());
}

TEST_F(KavlowExits, Questionnaire_OpensUnderTheClassCountAndChoosesTheKind) {
    frm0Syogen_3 &kind = startTool();
    click(kind.cmdSupport);
    frm41Spt &q = questionnaire();
    EXPECT_TRUE(q.visible());
    EXPECT_NEAR(q.top(), kind.top() + 1500 + 1000, 15);
    EXPECT_NEAR(q.left(), kind.left(), 15);
    EXPECT_NEAR(q.width(), kind.width(), 15);

    // Classified counts: the option is chosen as a click would, with its description.
    QTest::mouseClick(q.Option1[1], Qt::LeftButton, {}, QPoint(6, q.Option1[1]->height() / 2));
    QTest::mouseClick(q.Option2[0], Qt::LeftButton, {}, QPoint(6, q.Option2[0]->height() / 2));
    dialogs.answer(MsgResult::OK);
    click(q.Command1);
    EXPECT_EQ(dialogs.boxes().back().title, "サンプリングデータの性質");
    EXPECT_TRUE(kind.optBunKSuu->value());
    EXPECT_TRUE(kind.lblSetuMei->text().startsWith("良品、か　不良品"));
    EXPECT_TRUE(kind.TxtBurTi->isEnabled());
    EXPECT_FALSE(q.visible());

    // Cancel leaves no kind chosen, the questionnaire open and the description as it was.
    click(kind.cmdSupport);
    dialogs.answer(MsgResult::Cancel);
    click(q.Command1);
    for (platform::OptionButton *option : kindOptions(kind))
        EXPECT_FALSE(option->value()) << option->objectName().toStdString();
    EXPECT_TRUE(kind.lblSetuMei->text().startsWith("良品、か　不良品"));
    EXPECT_TRUE(q.visible());
}

// The questionnaire is modeless; once the user has gone on, an answer to it could clear the
// kind (and with it the flags the advice reads) behind the user's back. It goes with its screen.
TEST_F(KavlowExits, Questionnaire_ClosesWhenItsScreenIsLeftSoTheAdviceKeepsItsKind) {
    frm0Syogen_3 &kind = startTool();
    click(kind.cmdSupport);
    frm41Spt &q = questionnaire();
    q.Option1[0]->click();
    q.Option2[2]->click();
    dialogs.answer(MsgResult::OK);
    click(q.Command1);
    ASSERT_TRUE(kind.optTanRyou->value());

    click(kind.cmdSupport); // open again, and leave it open
    ASSERT_TRUE(q.visible());
    click(kind.Command1);
    EXPECT_FALSE(q.visible());
    EXPECT_EQ(dataKindFlags(), QStringList{"KindSimple"});

    frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
    typeInto(repetition.txtInpC1, "100");
    typeInto(repetition.txtInpC2, "1");
    dialogs.answer(MsgResult::OK);
    click(repetition.cmdKeisan);
    EXPECT_EQ(dialogs.boxes().back().text, "γ＝６　～　２０　の範囲から選択インプットして下さい");

    // Back on its screen, the questionnaire opens again where it was, with its answers.
    click(repetition.cmdBack);
    click(kind.cmdSupport);
    EXPECT_TRUE(q.visible());
    EXPECT_TRUE(q.Option1[0]->value());
}

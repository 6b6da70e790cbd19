/*
 * Drives the start screen through its own buttons, menu items and close box, then checks where
 * control went: to the planning screen, the data input screen, the end of the program or a message
 * box. The fixture's scripted dialogs stand in for real boxes, so answers are queued before the
 * action that may raise a box, and boxes() is read afterwards. The screen comes from instance()
 * and the path flag lies outside the fixture, so tests set the state they depend on instead of
 * assuming a fresh one.
 */
#include "shell/frm0Start.h"

#include "datainput/frm5DBf.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/EndProgram.h"
#include "platform/HelpViewer.h"
#include "platform/Placement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SettingsStore.h"
#include "shell/basCmdBack.h"
#include "shell/frm4RYN.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Twips to one pixel. Controls sit on whole pixels while the expected places are worked out in
// twips, so position checks allow a difference of this much.
constexpr double Pixel = 15;
const QString Shared = QString::fromLatin1(platform::SharedSettingsApp);

double centreOf(const QWidget *w) {
    return platform::leftTwips(w) + platform::widthTwips(w) / 2;
}

// GoogleTest builds a new fixture for each test, so queued answers and recorded boxes belong to
// one test alone.
class TopScreen : public ::testing::Test {
protected:
    // Runs after the test body while the dialogs member still exists, so a box nobody planned for
    // fails the test even when its own checks pass.
    void TearDown() override { EXPECT_TRUE(dialogs.unexpected().isEmpty()); }

    // "Kend2" is the control among the four: it begins with the name of a section that is deleted
    // but must itself survive, so a deletion by prefix would be caught.
    void seedSections() {
        for (const char *section : {"KeikakuSave", "Kstudy", "Kend", "Kend2"})
            platform::SaveSetting(Shared, QString::fromLatin1(section), QStringLiteral("k"),
                                  QStringLiteral("1"));
    }
    // Looks only at the key that seedSections writes. Its value "1" is not empty, so an empty
    // answer means that the seeded entry is gone.
    bool sectionExists(const char *section) {
        return !platform::GetSetting(Shared, QString::fromLatin1(section), QStringLiteral("k"))
                    .isEmpty();
    }

    platform::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(TopScreen, LoadPlacesTheTwoPathsSideBySideAboveTheCentre) {
    frm0Start &top = frm0Start::instance();
    const QSize display = platform::screenSizeTwips();
    EXPECT_EQ(top.caption(), QStringLiteral("計画 or 解析 "));
    EXPECT_EQ(top.height(), 6255);
    EXPECT_NEAR(top.width(), 10000, Pixel);
    // Dividing by 2.0 keeps the half twip when the difference is odd; both operands are integers.
    EXPECT_NEAR(top.top(), (display.height() - 6255) / 2.0, Pixel);
    EXPECT_NEAR(top.left(), (display.width() - top.width()) / 2, Pixel);

    EXPECT_EQ(top.Command1->text(), QStringLiteral("計画"));
    EXPECT_EQ(top.cmdJikkou->text(), QStringLiteral("解析"));
    // Centred vertically, then raised by 850.5 twips, one and a half times the 567 that make 1 cm.
    // A button 1005 twips high would start at (6255 - 1005) / 2 - 850.5 = 1774.5.
    const double buttonTop = (6255 - platform::heightTwips(top.Command1)) / 2 - 850.5;
    EXPECT_NEAR(platform::topTwips(top.Command1), buttonTop, Pixel);
    EXPECT_NEAR(platform::topTwips(top.cmdJikkou), buttonTop, Pixel);
    // One button width apart, symmetric about the vertical centre line.
    EXPECT_NEAR(platform::leftTwips(top.Command1) + platform::widthTwips(top.Command1),
                top.width() / 2 - platform::widthTwips(top.Command1) / 2, Pixel);
    // With a screen 10000 twips wide and buttons of 2000, the left one ends at 4000 and this one
    // starts at 6000, which leaves one button width between them.
    EXPECT_NEAR(platform::leftTwips(top.cmdJikkou),
                top.width() / 2 + platform::widthTwips(top.cmdJikkou) / 2, Pixel);
    EXPECT_EQ(platform::backColor(top.Command1), QColor(255, 141, 241));
    EXPECT_EQ(platform::backColor(top.cmdJikkou), QColor(230, 230, 255));
    EXPECT_EQ(top.Command1->toolTip(), QStringLiteral("諸条件入力画面へ"));
    EXPECT_EQ(top.cmdJikkou->toolTip(), QStringLiteral("既にセーブ済みの計画をロードします"));

    // Notes 1 cm under the buttons; the analysis note centred under its button, the plan note
    // centred by its longer design text and so a little left of its button's centre.
    EXPECT_EQ(top.Label1->text(), QStringLiteral("最初に条件の設定を行います"));
    EXPECT_EQ(top.Label2->text(), QStringLiteral("データインプットからスタートします"));
    EXPECT_NEAR(platform::topTwips(top.Label1),
                platform::topTwips(top.Command1) + platform::heightTwips(top.Command1) + 567,
                Pixel);
    EXPECT_NEAR(platform::topTwips(top.Label2),
                platform::topTwips(top.cmdJikkou) + platform::heightTwips(top.cmdJikkou) + 567,
                Pixel);
    EXPECT_NEAR(centreOf(top.Label2), centreOf(top.cmdJikkou), Pixel);
    EXPECT_LT(centreOf(top.Label1), centreOf(top.Command1));

    EXPECT_EQ(top.file->title(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(top.SyuRyou->text(), QStringLiteral("終了(&X)"));
    EXPECT_EQ(top.mnuHelp->title(), QStringLiteral("ヘルプ(&H)"));
    EXPECT_EQ(top.mnuHelpSearchForHelpOn->text(), QStringLiteral("トピックの検索(&S)"));
    EXPECT_EQ(top.mnuHelpAbout->text(), QStringLiteral("バージョン情報(&A)"));
}

TEST_F(TopScreen, PlanGoesToTheSpecificationScreenOnThePlanPath) {
    frm0Start &top = frm0Start::instance();
    // The screen has to be visible before the press, or finding it hidden afterwards would prove
    // nothing.
    top.Show();
    // Starts from the opposite value, so the check below passes only if the button itself clears
    // the flag.
    basCmdBack::AnalysisMode = true;
    platform::pressButton(top.Command1);
    EXPECT_FALSE(basCmdBack::AnalysisMode);
    EXPECT_FALSE(top.visible());
    EXPECT_TRUE(frm4RYN::instance().visible());
}

TEST_F(TopScreen, AnalysisSetsTheAnalysisPathAndOpensTheDataInputScreen) {
    frm0Start &top = frm0Start::instance();
    top.Show();
    // The data screen's first-focus hint may come up when the grid takes the focus.
    dialogs.answer(platform::MsgResult::OK);
    // The hint may or may not appear, so the test queues an answer for it but asserts no number of
    // boxes.
    platform::pressButton(top.cmdJikkou);
    EXPECT_TRUE(basCmdBack::AnalysisMode);
    EXPECT_FALSE(top.visible());
    EXPECT_TRUE(frm5DBf::instance().visible());
}

TEST_F(TopScreen, ExitAndTheCloseBoxDeleteTheSharedSectionsAndEnd) {
    // Both ways out run through the same checks; the name in "how" is printed with a failure to
    // tell which one broke.
    const struct {
        const char *how;
        std::function<void(frm0Start &)> act;
    } ways[] = {
        {"menu", [](frm0Start &top) { top.SyuRyou->trigger(); }},
        {"close box", [](frm0Start &top) { top.window()->close(); }},
    };
    for (const auto &way : ways) {
        // Seeded again in each round, because the round before has deleted three of the sections.
        seedSections();
        // Must exist before the action so that the request to end is counted and the test can go
        // on. Being local to the loop body, it counts each way separately.
        platform::EndProgramRecorder ending;
        // Fetched anew in each round, so no reference is kept to a screen that the previous round
        // closed.
        frm0Start &top = frm0Start::instance();
        top.Show();
        way.act(top);
        // Exactly one: a way out that asked for the end twice would fail as well as one that never
        // asked.
        EXPECT_EQ(ending.calls(), 1) << way.how;
        EXPECT_FALSE(sectionExists("KeikakuSave")) << way.how;
        EXPECT_FALSE(sectionExists("Kstudy")) << way.how;
        EXPECT_FALSE(sectionExists("Kend")) << way.how;
        EXPECT_TRUE(sectionExists("Kend2")) << way.how;
    }
}

TEST_F(TopScreen, HelpMenuOpensTheCommonHelpAndVersion) {
    frm0Start &top = frm0Start::instance();
    platform::setHelpPath(QString());
    platform::setVersionText(QStringLiteral("8.14.1"));
    // One answer for each of the two boxes, queued before either menu item is triggered.
    dialogs.answer(platform::MsgResult::OK);
    dialogs.answer(platform::MsgResult::OK);
    top.mnuHelpSearchForHelpOn->trigger();
    top.mnuHelpAbout->trigger();
    // Stops the test here if a box is missing, since the lines below index both entries.
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("計画 or 解析 "));
    EXPECT_EQ(dialogs.boxes()[1].text, QStringLiteral("ﾊﾞｰｼﾞｮﾝ 8.14.1"));
}

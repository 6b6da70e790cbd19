/*
 * Walks the orthogonal array screen frm3Ck through its step: confirm, next, back and the
 * split-plot choice. Confirm and next are two halves of one switch: a confirm that goes through
 * hands over to Command1, while ArmConfirm, going on and going back hand over to cmdKakutei again.
 * Confirming also stores the captions that RestoreArrayLabelSnapshot later puts back, and with
 * SplitPlotMode on it first asks about a missing pattern. Answers to dialogs are queued before the
 * press that opens the boxes.
 */
#include "datainput/frm3Ck.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/frm2SujHyoki.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "platform/Controls.h"
#include "platform/Placement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"
#include "shell/bascmdKakutei.h"
#include "shell/mdlDeclare.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor Pink(255, 141, 241);

class ArrayScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // These flags belong to the modules, not the form, so a value from an earlier test would
        // carry over.
        basCmdBack::AnalysisMode = false;
        basBnksDeclare::SplitPlotMode = false;
    }
    void TearDown() override { EXPECT_TRUE(dialogs.unexpected().isEmpty()); }

    frm3Ck &screen() { return frm3Ck::instance(); }

    // Armed: confirm on and pink, next off in the screen's colour; confirmed: the other way.
    void expectArmed(bool armed) {
        frm3Ck &s = screen();
        EXPECT_EQ(s.cmdKakutei->isEnabled(), armed);
        EXPECT_EQ(s.Command1->isEnabled(), !armed);
        EXPECT_EQ(platform::backColor(s.cmdKakutei), armed ? Pink : s.backColor());
        EXPECT_EQ(platform::backColor(s.Command1), armed ? s.backColor() : Pink);
    }

    platform::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(ArrayScreen, LoadsWithTheDesignedTableAndTheStepButtonsOverTheirPlaces) {
    frm3Ck &s = screen();
    EXPECT_EQ(s.caption(), QStringLiteral("直交表 "));
    EXPECT_NEAR(s.width(), 10000, 15); // whole pixels
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(s.Text1[c]->text(), QString(QChar(u'A' + c)));
    EXPECT_EQ(s.lblSjnG[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(s.lblSjnG[1]->text(), QStringLiteral("2"));
    // Column C stands two steps of 600 twips from column A, and index 2 two steps of 360 from the
    // first run: 4410 and 2190 twips.
    EXPECT_EQ(platform::leftTwips(s.lblSjnC[2]), 3210 + 2 * 600);
    EXPECT_EQ(platform::topTwips(s.lblSjnC[2]), 1470 + 2 * 360);

    const struct {
        QPushButton *button;
        const char *place;
    } steps[] = {{s.cmdBack, "cmdback"},
                 {s.Command3, "command3"},
                 {s.cmdKakutei, "cmdKakutei"},
                 {s.Command1, "command1"}};
    for (const auto &step : steps) {
        const QWidget *place = s.Toolbar2->button(QString::fromLatin1(step.place));
        ASSERT_TRUE(place);
        EXPECT_EQ(step.button->geometry(), place->geometry()) << step.place;
        // This test does not show the screen, so isVisible would not do; isVisibleTo tells whether
        // the button appears once its window does.
        EXPECT_TRUE(step.button->isVisibleTo(s.window())) << step.place;
    }
    EXPECT_EQ(s.Command1->toolTip(), QStringLiteral("水準値入力画面へ"));
    EXPECT_FALSE(s.Command3->isEnabled());
    EXPECT_FALSE(s.Timer1->enabled());
    EXPECT_EQ(s.BuN, 0);
    expectArmed(true);
}

TEST_F(ArrayScreen, ConfirmAndNextFollowTheStepStates) {
    frm3Ck &s = screen();
    mdlDeclare::ExperimentName = QStringLiteral("射出成形の実験");

    bascmdKakutei::ArmConfirm(s); // an edit while armed changes nothing
    expectArmed(true);

    basCmdBack::AnalysisMode = true;
    platform::pressButton(s.cmdKakutei);
    expectArmed(false);
    EXPECT_FALSE(basCmdBack::AnalysisMode);
    EXPECT_TRUE(dialogs.boxes().empty());

    bascmdKakutei::ArmConfirm(s); // an edit after confirming arms again
    expectArmed(true);
    bascmdKakutei::ArmConfirm(s);
    expectArmed(true);

    // Command1 is off until this confirm, so next cannot be pressed without it.
    platform::pressButton(s.cmdKakutei);
    s.Show();
    platform::pressButton(s.Command1);
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(frm2SujHyoki::instance().visible());
    EXPECT_EQ(frm2SujHyoki::instance().LabelJmei->text(), QStringLiteral("射出成形の実験"));
    EXPECT_GT(frm2SujHyoki::instance().LabelJmei->width(), 0);
    expectArmed(true); // coming back means confirming again
}

TEST_F(ArrayScreen, ConfirmByKeyboardOrMouseHandsTheFocusToNext) {
    frm3Ck &s = screen();
    s.Show();
    // A widget has the focus only in the active window, so the window is made active first.
    QApplication::setActiveWindow(s.window());
    s.cmdKakutei->setFocus();
    ASSERT_TRUE(s.cmdKakutei->hasFocus());
    QTest::keyClick(s.cmdKakutei, Qt::Key_Space);
    expectArmed(false);
    // The press disables cmdKakutei, and Qt moves the focus off a disabled widget along the tab
    // order; without a deliberate hand-over it could land on a heading.
    EXPECT_TRUE(s.Command1->hasFocus());
    // Not a column heading with its text selected, where typing would overwrite it.
    for (int c = 0; c < 7; ++c)
        EXPECT_FALSE(s.Text1[c]->hasFocus()) << c;
}

TEST_F(ArrayScreen, BackShowsTheLinearGraphAndArmsTheStep) {
    frm3Ck &s = screen();
    // Back goes to the form this pointer holds; with null, as in the next test, it goes to
    // frm1SseLect.
    basL8Only::LinearGraphForm = &frm2Stz2L::object();
    s.Show();
    platform::pressButton(s.cmdKakutei);
    // Values other than the expected ones, so that the resets by back can be seen.
    basApi::AutoRunCase = 4;
    basCmdBack::AnalysisMode = true;

    platform::pressButton(s.cmdBack);
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(frm2Stz2L::instance().visible());
    EXPECT_EQ(basApi::AutoRunCase, 0);
    EXPECT_FALSE(basCmdBack::AnalysisMode);
    expectArmed(true);
}

// Before a linear graph is in use, back leads to the choice of the graph.
TEST_F(ArrayScreen, BackWithoutAGraphInUseShowsTheGraphChoice) {
    frm3Ck &s = screen();
    basL8Only::LinearGraphForm = nullptr;
    s.Show();
    platform::pressButton(s.cmdBack);
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(frm1SseLect::instance().visible());
    // Back opened this form; hiding it keeps it from standing open in later tests.
    frm1SseLect::instance().Hide();
}

TEST_F(ArrayScreen, ConfirmKeepsTheCaptionsForTheWayBack) {
    frm3Ck &s = screen();
    // One caption is changed, one emptied and lblSjnG[7] left alone: the snapshot has to take the
    // texts as they stand, an empty one included.
    s.lblSjnB[4]->setText(QStringLiteral("3"));
    s.lblSjnC[0]->setText(QString());
    platform::pressButton(s.cmdKakutei);
    // Indexed by run and column from zero: lblSjnB[4] is run 5, column B, so [4][1].
    EXPECT_EQ(basCmdBack::ArrayLabelSnapshot[4][1], QStringLiteral("3"));
    EXPECT_EQ(basCmdBack::ArrayLabelSnapshot[0][2], QString());
    EXPECT_EQ(basCmdBack::ArrayLabelSnapshot[7][6], QStringLiteral("2"));

    // Later steps rewrite the table; the way back puts the confirmed captions again.
    basCyk8::BackupArrayLabels(); // the design array, for the rewrite below
    s.lblSjnB[4]->setText(QStringLiteral("1"));
    s.lblSjnC[0]->setText(QStringLiteral("1"));
    s.lblSjnG[7]->setText(QStringLiteral("4"));
    basCmdBack::RestoreArrayLabelSnapshot();
    EXPECT_EQ(s.lblSjnB[4]->text(), QStringLiteral("3"));
    EXPECT_EQ(s.lblSjnC[0]->text(), QString());
    EXPECT_EQ(s.lblSjnG[7]->text(), QStringLiteral("2"));
}

TEST_F(ArrayScreen, SplitPlotSwitchesShowAndHideTheGroupsAndThePatternButton) {
    frm3Ck &s = screen();
    s.Show();
    basBnksDeclare::SplitPlotOn();
    EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
    EXPECT_TRUE(s.Frame2->isVisible());
    EXPECT_TRUE(s.LblBunkatu->isVisible());
    EXPECT_EQ(s.LblBunkatu->text(), QStringLiteral("上の分割は基本パターンです"));
    EXPECT_TRUE(s.Command3->isEnabled());
    EXPECT_EQ(platform::backColor(s.Command3), QColor(250, 250, 200));

    // A chosen pattern outlives switching the method off: BuN is still 2 at the end.
    s.BuN = 2;
    basBnksDeclare::SplitPlotOff();
    EXPECT_FALSE(basBnksDeclare::SplitPlotMode);
    EXPECT_FALSE(s.Frame2->isVisible());
    EXPECT_FALSE(s.LblBunkatu->isVisible());
    EXPECT_FALSE(s.Command3->isEnabled());
    EXPECT_EQ(platform::backColor(s.Command3), s.backColor());
    EXPECT_EQ(s.BuN, 2);
}

TEST_F(ArrayScreen, ConfirmWithSplitPlotAndNoPatternAsksFirst) {
    frm3Ck &s = screen();
    basBnksDeclare::SplitPlotOn();

    // Answers are used in the order the boxes open: Yes to going on, then OK to the request to
    // choose a pattern. The method stays on and the step stays unconfirmed until a pattern is
    // chosen.
    dialogs.answer(platform::MsgResult::Yes);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(s.cmdKakutei);
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("分割法を続けますか？"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("分割法の確認"));
    EXPECT_EQ(dialogs.boxes()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.boxes()[1].text,
              QStringLiteral("分割パターンのボタンを押して選択してください"));
    EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
    expectArmed(true);

    // No gives the method up instead: SplitPlotMode goes off and the same press confirms. The list
    // still holds the first two boxes, so the new ones are 2 and 3.
    dialogs.answer(platform::MsgResult::No);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(s.cmdKakutei);
    ASSERT_EQ(dialogs.boxes().size(), 4u);
    EXPECT_EQ(dialogs.boxes()[3].text, QStringLiteral("分割法を中止します"));
    EXPECT_FALSE(basBnksDeclare::SplitPlotMode);
    EXPECT_FALSE(s.Command3->isEnabled());
    expectArmed(false);
}

TEST_F(ArrayScreen, ConfirmWithAChosenPatternAsksNothing) {
    frm3Ck &s = screen();
    basBnksDeclare::SplitPlotOn();
    // 1 counts as a chosen pattern, so the question of the test before does not come up.
    s.BuN = 1;
    platform::pressButton(s.cmdKakutei);
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
    expectArmed(false);
}

/*
 * Drives the tool by simulated clicks and typing along its path from top page to kind screen,
 * repetition screen and array screen, and back with BACK. The tests check the captions, the advice
 * boxes, the data kind flags, the window behaviour and the layout on the way. Screens are reached
 * through their shared instances and the flags are global, so the state left by one step or table
 * row carries into the next. A message box has to be given its answer before the click that raises
 * it, since the fixture's tear-down fails on unexpected boxes and on unused answers.
 */
#include "KavlowTestSupport.h"

#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "selector/F0lblMei.h"

#include <QCheckBox>

using platform::MsgResult;

namespace {

class KavlowRoad : public KavlowFixture {};

} // namespace

TEST_F(KavlowRoad, TopPage_ScalesItsTitleAndHandsOverOnceAfterItsTimer) {
    F0BackG &top = F0BackG::instance();
    top.Show();
    // The test display is 1024 pixels high: 15360 twips, 4/3 of 11520.
    EXPECT_DOUBLE_EQ(top.ScreenScale, 15360.0 / 11520.0);
    // At the scale of 4/3 checked above, 32 points correspond to 24 points unscaled.
    EXPECT_DOUBLE_EQ(top.LblMeishou->font().pointSizeF(), 32.0);
    EXPECT_TRUE(top.LblMeishou->font().bold());
    EXPECT_EQ(top.LblMeishou->text(), " 直交表の選定 ");
    EXPECT_EQ(top.caption(), "");
    EXPECT_EQ(top.LblSentaku->text(), "繰り返し数と直交表を算出していきます");
    EXPECT_TRUE(top.LblSentaku->isVisible());
    EXPECT_EQ(top.Timer1->interval(), 1500);
    // Both labels stand centred on the page, the step caption below the title, neither cut.
    for (QLabel *label : {static_cast<QLabel *>(top.LblMeishou.data()),
                          static_cast<QLabel *>(top.LblSentaku.data())}) {
        // Left edge plus half the width is the label's centre. The tolerance of 15 twips is one
        // pixel here, as 15360 twips / 1024 pixels = 15.
        EXPECT_NEAR(platform::leftTwips(label) + platform::widthTwips(label) / 2,
                    top.scaleWidth() / 2, 15);
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
    EXPECT_GT(platform::topTwips(top.LblSentaku),
              platform::topTwips(top.LblMeishou) + platform::heightTwips(top.LblMeishou));

    // The order matters: the kind screen must not even be loaded until the timer has fired.
    EXPECT_FALSE(frm0Syogen_3::isLoaded());
    // Firing the timer by hand spares the test the wait of 1500 ms.
    top.Timer1->tick();
    EXPECT_TRUE(frm0Syogen_3::instance().visible());
    EXPECT_FALSE(top.Timer1->enabled());
    // After the hand-over the title stands near the top of the page, 300 twips or 20 pixels down.
    EXPECT_NEAR(platform::topTwips(top.LblMeishou), 300, 15);

    // The hand-over happens once: a screen the user has left is not shown again by the page.
    frm0Syogen_3::instance().Hide();
    // The timer is already off at this point; one more tick by hand must still leave the hidden
    // screen hidden.
    top.Timer1->tick();
    EXPECT_FALSE(frm0Syogen_3::instance().visible());
}

TEST_F(KavlowRoad, WorkingScreens_OfferNoWindowButtonAndComeBackFromTheWindowManager) {
    F0BackG &top = F0BackG::instance();
    top.Show();
    for (platform::Form *screen : std::initializer_list<platform::Form *>{
             &frm0Syogen_3::instance(), &frm1CKSelect_0::instance(), &frm1CKSelect_3::instance()}) {
        const QString what = screen->caption();
        const Qt::WindowFlags flags = screen->window()->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << what.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << what.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << what.toStdString();
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        EXPECT_EQ(screen->window()->minimumSize(), screen->window()->maximumSize());

        // A window manager that draws a minimise box anyway: the screen does not vanish.
        screen->Show();
        screen->window()->setWindowState(Qt::WindowMinimized);
        // The state change reaches the screen as an event, so pending events are handled before
        // the result is looked at.
        QCoreApplication::processEvents();
        EXPECT_FALSE(screen->window()->isMinimized()) << what.toStdString();
        screen->Hide();
    }
    // The top page is checked for the minimise and maximise buttons only; nothing is asserted
    // about its close button.
    const Qt::WindowFlags pageFlags = top.window()->windowFlags();
    EXPECT_FALSE(pageFlags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(pageFlags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(KavlowRoad, StepCaption_FollowsTheScreensAndIgnoresOtherSteps) {
    frm0Syogen_3 &kind = startTool();
    F0BackG &top = F0BackG::instance();
    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optTanRyou, QString());
    EXPECT_EQ(top.LblSentaku->text(), "繰り返し数を算出します");
    // This 2 also serves as a marker: it must still be in the box after the trip to the array
    // screen and back.
    typeInto(repetition.txtInpR, "2");
    click(repetition.Command1);
    EXPECT_EQ(top.LblSentaku->text(), "直交表を算出します");
    EXPECT_FALSE(repetition.visible());

    // From here the road is walked backwards. Each BACK must restore the caption of the screen it
    // returns to, and what the user entered there must be kept.
    frm1CKSelect_3 &array = frm1CKSelect_3::instance();
    click(array.cmdBack);
    EXPECT_EQ(top.LblSentaku->text(), "繰り返し数を算出します");
    EXPECT_TRUE(repetition.visible());
    EXPECT_FALSE(array.visible());
    EXPECT_EQ(repetition.txtInpR->text(), "2");

    click(repetition.cmdBack);
    EXPECT_EQ(top.LblSentaku->text(), "繰り返し数と直交表を算出していきます");
    EXPECT_TRUE(kind.visible());
    EXPECT_TRUE(kind.optTanRyou->value());

    // The caption now showing is the kind screen's. Steps 0, 4 and -1 must leave it standing,
    // neither blanking it nor raising an error.
    for (int step : {0, 4, -1}) {
        F0lblMei::SetTopCaption(step);
        EXPECT_EQ(top.LblSentaku->text(), "繰り返し数と直交表を算出していきます") << step;
    }
    // The caption has changed between texts of different lengths by now, so it must have been
    // centred again for the present one.
    EXPECT_NEAR(platform::leftTwips(top.LblSentaku) + platform::widthTwips(top.LblSentaku) / 2,
                top.scaleWidth() / 2, 15);
}

// The advice of the repetition-count screen, for each data kind and each band of r = C2 / C1,
// walked through both screens as the user does, going BACK between the rows.
TEST_F(KavlowRoad, RepetitionAdvice_FollowsTheKindAndTheBandOfTheCostRatio) {
    // Counts in three or more classes share one set of bands: 30 / 1000 = 0.03 is still the middle
    // band with 3 classes, while 29 / 1000 = 0.029 falls into the band below it with 4.
    const struct {
        const char *kind;
        // Left empty for the kinds whose class box is disabled; toRepetitionScreen types the count
        // only when that box is enabled.
        const char *classes;
        const char *c1;
        const char *c2;
        const char *advice;
    } cases[] = {
        // r = 0.3001, 0.3, 0.03 and 0.0299: both bounds of the middle band belong to it.
        {"optTanRyou", "", "10000", "3001", "γ＝１　～　２　の範囲から選択インプットして下さい"},
        {"optTanKSuu", "", "10000", "3000", "γ＝２　～　５　の範囲から選択インプットして下さい"},
        {"optTanRyou", "", "10000", "300", "γ＝２　～　５　の範囲から選択インプットして下さい"},
        {"optTanKSuu", "", "10000", "299", "γ＝６　～　２０　の範囲から選択インプットして下さい"},
        {"optBunKSuu", "2", "1000", "100",
         "γ＝実験全体の中の総不良数が　２０　～　２００　になるように繰り返し数をインプットして下さ"
         "い"},
        {"optBunKSuu", "2", "100", "50",
         "γ＝実験全体の中の総不良数が　５　～　２０　になるように繰り返し数をインプットして下さい"},
        {"optBunKSuu", "2", "100000", "1",
         "γ＝実験全体の中の総不良数が　２００　～　２０００　になるように繰り返し数をインプットして"
         "下さい"},
        {"optBunKSuu", "3", "1000", "500", "γ＝１　～　５　の範囲から選択インプットして下さい"},
        {"optBunKSuu", "3", "1000", "30", "γ＝５　～　２０　の範囲から選択インプットして下さい"},
        {"optBunKSuu", "4", "1000", "29",
         "γ＝２０　～　１００　の範囲から選択インプットして下さい"},
        {"optBunRyou", "2", "10", "4", "γ＝１　をインプットして下さい"},
        {"optBunRyou", "5", "100", "1", "γ＝４　～　１０　の範囲から選択インプットして下さい"},
        {"optTARyou", "7", "1000", "100", "γ＝２　～　３　の範囲から選択インプットして下さい"},
        {"optTAKSuu", "2", "100", "50", "γ＝１　をインプットして下さい"},
        // A cost is its whole text: one with a thousands separator, or without a number, is
        // refused by its name.
        {"optTanRyou", "", "50,000", "20",
         "実験自体をもう一回行った時のコスト「50,000」は数値ではありません。"},
        {"optTanRyou", "", "100", "abc",
         "繰り返しをもう一回増した時のコスト「abc」は数値ではありません。"},
        // Negative costs are taken as they are: band C.
        {"optTanRyou", "", "100", "-50", "γ＝６　～　２０　の範囲から選択インプットして下さい"},
    };
    // The tool is started once for all rows. Each row ends with BACK, because the next one clicks
    // an option and that needs the kind screen visible.
    frm0Syogen_3 &kind = startTool();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " " << c.classes << " C1 " << c.c1 << " C2 " << c.c2);
        // The option is looked up by its control name, so a misspelt name in the table gives null
        // and stops the test at the assertion below.
        auto *option =
            qobject_cast<platform::OptionButton *>(kind.controlByName(QString::fromLatin1(c.kind)));
        ASSERT_NE(option, nullptr);
        frm1CKSelect_0 &repetition = toRepetitionScreen(option, QString::fromUtf8(c.classes));
        typeInto(repetition.txtInpC1, QString::fromUtf8(c.c1));
        typeInto(repetition.txtInpC2, QString::fromUtf8(c.c2));
        // The result is dropped on purpose: the call moves the fixture's mark past earlier boxes,
        // so the next call returns only what the calculation shows.
        newBoxes();
        dialogs.answer(MsgResult::OK);
        click(repetition.cmdKeisan);
        // Comparing whole lists also proves that exactly one box appeared, so a refused cost is
        // not followed by advice.
        EXPECT_EQ(newBoxes(), QStringList{QString::fromUtf8(c.advice)});
        EXPECT_EQ(dialogs.boxes().back().title, "Kavlow");
        // Checked for every row: the cursor goes to the repetition count after a refusal just as
        // after advice.
        EXPECT_EQ(repetition.window()->focusWidget(), repetition.txtInpR.data());
        click(repetition.cmdBack);
    }
}

// Coming back and changing only the class count changes the advice: the flags are those of the
// screen as it stands at every next.
TEST_F(KavlowRoad, DataKindFlags_AreRebuiltAtEveryNext) {
    frm0Syogen_3 &kind = startTool();
    const struct {
        const char *kind; // empty: the kind stays, only the class count is typed again
        const char *classes;
        // The full set expected after the press, not just one flag to look for. A flag left over
        // from the row before would make the lists differ.
        QStringList flags;
    } steps[] = {
        {"optBunKSuu", "2", {"KindCountTwoClasses"}},
        {"", "3", {"KindCountManyClasses"}},
        {"", "2", {"KindCountTwoClasses"}},
        {"optBunRyou", "2", {"KindMeasuredTwoClasses"}},
        {"", "3", {"KindMeasuredManyClasses"}},
        {"", "2.0", {"KindMeasuredTwoClasses"}},
        {"optTARyou", "1000", {"KindMultiMeasured"}},
        {"optTAKSuu", "7", {"KindMultiCount"}},
        {"optTanKSuu", "", {"KindSimple"}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(testing::Message() << s.kind << " " << s.classes);
        // An empty name starts with the terminating zero, so the click is skipped. The previous
        // row's flags then stand until the next press, which must replace them: going from 2 to 3
        // classes has to drop KindCountTwoClasses and set KindCountManyClasses.
        if (*s.kind) {
            clickOption(qobject_cast<platform::OptionButton *>(
                kind.controlByName(QString::fromLatin1(s.kind))));
            EXPECT_EQ(dataKindFlags(), QStringList{}) << "a kind click clears the flags";
        }
        // The simple kind disables the class box, and its empty count is not typed.
        if (kind.TxtBurTi->isEnabled())
            typeInto(kind.TxtBurTi, QString::fromLatin1(s.classes));
        click(kind.Command1);
        EXPECT_EQ(dataKindFlags(), s.flags);
        ASSERT_TRUE(frm1CKSelect_0::instance().visible());
        click(frm1CKSelect_0::instance().cmdBack);
    }

    // The advice follows the last choice: two classes of counts after three.
    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optBunKSuu, "3");
    // The kind is not clicked again after this, so only the new count can turn the advice from
    // many classes to two.
    click(repetition.cmdBack);
    typeInto(kind.TxtBurTi, "2");
    click(kind.Command1);
    typeInto(repetition.txtInpC1, "1000");
    typeInto(repetition.txtInpC2, "100");
    dialogs.answer(MsgResult::OK);
    click(repetition.cmdKeisan);
    // Here r = 100 / 1000 = 0.1, in the middle band. With the earlier three classes still in force
    // the advice would name the range 5 to 20 instead.
    EXPECT_EQ(dialogs.boxes().back().text, "γ＝実験全体の中の総不良数が　２０　～　２００　になるよ"
                                           "うに繰り返し数をインプットして下さい");
}

TEST_F(KavlowRoad, KindOptions_ShowTheirDescriptionAndTheControlsTheyNeed) {
    const struct {
        const char *kind;
        // Decides several checks together: whether box and label are enabled, whether the typed 4
        // survives, the box's colour and whether it gets the focus.
        bool takesCount;
        bool percentCheck;
        const char *description;
    } cases[] = {
        {"optTanRyou", false, true, "長さ、重さ、時間　等普通の計量データ。"},
        {"optTanKSuu", false, false, "一ヶ、ニケと数えられるデータ。"},
        {"optBunRyou", true, false,
         "上、中、下　等に分類し、全体を　100％　として　データを　％　で取り扱う。"},
        {"optBunKSuu", true, false,
         "良品、か　不良品（２分類）　あるいは　上、中、下（３分類）　等に分類して　データを　個数"
         "　"
         "で取り扱う。２分類値の場合はどちらか片方をカウントします。"},
        {"optTARyou", true, false,
         "幾つかのグレードに分けて、グレード毎にデータを量（計量値）で取り扱う。このデータの取りう"
         "る"
         "最大量は不明である。"},
        {"optTAKSuu", true, false,
         "幾つかのグレードに分けて、グレード毎にデータを個数で取り扱う。このデータの取りうる最大個"
         "数"
         "は不明である。"},
    };
    frm0Syogen_3 &kind = startTool();
    EXPECT_EQ(kind.caption(), "特性値の選択");
    EXPECT_EQ(kind.lblSetuMei->text(), "説明");
    EXPECT_FALSE(kind.TxtBurTi->isEnabled());
    EXPECT_FALSE(kind.Check2->isVisible());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // A class count typed for the kind before is emptied by the simple kinds only.
        clickOption(QString(c.kind) == "optBunKSuu" ? kind.optTARyou : kind.optBunKSuu);
        // The kind clicked just before takes a count and is never the row's own. The box is
        // therefore enabled for the 4, and the click that follows is a real change of kind.
        typeInto(kind.TxtBurTi, "4");
        clickOption(qobject_cast<platform::OptionButton *>(
            kind.controlByName(QString::fromLatin1(c.kind))));
        EXPECT_EQ(kind.lblSetuMei->text(), QString::fromUtf8(c.description));
        EXPECT_EQ(kind.TxtBurTi->isEnabled(), c.takesCount);
        EXPECT_EQ(kind.lblBurKoment->isEnabled(), c.takesCount);
        EXPECT_EQ(kind.TxtBurTi->text(), c.takesCount ? "4" : "");
        EXPECT_EQ(platform::backColor(kind.TxtBurTi),
                  c.takesCount ? QColor(255, 180, 240) : QColor(255, 255, 255));
        if (c.takesCount) {
            EXPECT_EQ(kind.window()->focusWidget(), kind.TxtBurTi.data());
        }
        EXPECT_EQ(kind.Check2->isVisible(), c.percentCheck);
        // The hint in the status bar belongs to the check box, so both come and go together.
        EXPECT_EQ(kind.StatusBar1->simpleMode(), c.percentCheck);
        if (c.percentCheck) {
            EXPECT_EQ(kind.StatusBar1->simpleText(), "チェックボックスにヒントがあります");
        }
        // Only one kind is chosen at a time.
        int chosen = 0;
        // Options could each look right alone while two are set at once, so the chosen ones are
        // counted over all six.
        for (platform::OptionButton *option : kindOptions(kind))
            chosen += option->value() ? 1 : 0;
        EXPECT_EQ(chosen, 1);
    }
}

TEST_F(KavlowRoad, Screens_LayTheirControlsInsideTheirFramesAndKeepTheirPlace) {
    frm0Syogen_3 &kind = startTool();
    // The kind frame is centred in its container and the support button moved along with it.
    EXPECT_NEAR(platform::leftTwips(kind.Frame2), 2730, 15);
    EXPECT_NEAR(platform::leftTwips(kind.cmdSupport), 5910, 15);
    EXPECT_NEAR(kind.width(), 10000, 15);
    EXPECT_NEAR(kind.height(), 6255, 15);
    EXPECT_EQ(kind.Command1->toolTip(), "直交表選択へ");

    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optTanRyou, QString());
    // A count is needed to get on: an empty box would raise a message for which no answer is
    // prepared.
    typeInto(repetition.txtInpR, "2");
    click(repetition.Command1);
    frm1CKSelect_3 &array = frm1CKSelect_3::instance();
    EXPECT_EQ(repetition.caption(), "繰り返し数の算出");
    EXPECT_EQ(array.caption(), "直交表の選択");
    EXPECT_EQ(array.cmdBack->text(), "BACK");
    EXPECT_TRUE(array.cmdBack->font().bold());
    // The array screen has a member of this name, but no widget stands behind it.
    EXPECT_TRUE(array.Command1.isNull());

    // Every control lies within its container and every caption fits its control.
    for (platform::Form *screen :
         {static_cast<platform::Form *>(&kind), static_cast<platform::Form *>(&repetition),
          static_cast<platform::Form *>(&array)}) {
        SCOPED_TRACE(screen->caption().toStdString());
        // Each form is centred across a display 19200 twips wide, which is 1280 pixels at 15 twips
        // each. The tolerance is two pixels.
        EXPECT_NEAR(screen->left() + screen->width() / 2, 19200 / 2, 30);
        for (QWidget *w : screen->client()->findChildren<QWidget *>()) {
            // Separate windows are not placed within a parent's area, and unnamed widgets are
            // passed over. Toolbar buttons and Check2 are exempt from the containment check as
            // well.
            if (w->isWindow() || w->objectName().isEmpty() ||
                w->objectName().startsWith("toolbarButton_") || w->objectName() == "Check2")
                continue;
            // A widget's geometry is given in its parent's coordinates, as is the parent's own
            // rectangle, so the two compare without any mapping.
            const QRect inside = w->parentWidget()->rect();
            EXPECT_TRUE(inside.contains(w->geometry()))
                << w->objectName().toStdString() << " leaves "
                << w->parentWidget()->objectName().toStdString();
            // A label that wraps may be narrower than its size hint without losing text, so only
            // single-line captions are measured.
            if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width())
                    << label->objectName().toStdString();
            }
        }
    }
}

/*
 * Works the questions of the specification screen with mouse and keys, and checks which boxes
 * show, where they stand and what reaches the shared values in mdlDeclare. The path through the
 * screen is to close the hint box, answer, confirm and go on; an edit after confirming leads back
 * to confirm. Navigation is followed further, to the screens it shows or unloads and to the
 * signals it deletes from the shared settings. Those signals are planted by the tests beforehand,
 * so that an empty value afterwards proves the deletion. Most tests begin with openSpecScreen(),
 * which closes the hint box, because confirm is disabled while that box is open.
 */
#include "SpecScreenTestSupport.h"
#include "datainput/frm2SujHyoki.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "platform/AppInfo.h"
#include "platform/EndProgram.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/SettingsStore.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/frm0Start.h"
#include "shell/frm44Spt.h"
#include "shell/mdlDeclare.h"
#include "support/CutTextSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

namespace {

// The application name under which the tests plant the signals that leaving or support steps must
// delete. The screen's own options are kept under platform::exeName() instead.
const QString Shared = QString::fromLatin1(platform::SharedSettingsApp);

// In twips, like the expected places built on it. Reading the real edge of a control lets the
// layout test follow a frame whose height is not fixed.
double bottom(const QWidget *w) {
    return platform::topTwips(w) + platform::heightTwips(w);
}

} // namespace

// Adds no SetUp(), so each test opens the screen itself. The two tests that need the hint box
// still open call Show() directly.
class SpecScreen : public SpecScreenFixture {};

TEST_F(SpecScreen, LoadShowsTitlePlaceholderAndHintBoxThatHoldsConfirmUntilOk) {
    // openSpecScreen() would press cmdOK and close the very box that this test is about.
    frm4RYN &spec = frm4RYN::instance();
    spec.Show();
    EXPECT_EQ(spec.caption(), QStringLiteral("スペック検討 "));
    EXPECT_EQ(spec.Text1->text(), QStringLiteral("実験名"));
    EXPECT_FALSE(spec.Text1->font().bold());
    EXPECT_EQ(mdlDeclare::ExperimentName, QStringLiteral("実験名"));
    EXPECT_EQ(spec.StatusBar1->panel(1)->text(),
              QStringLiteral("Ｃ１，Ｃ２，Ｃ３，Ｃ４　ボタンで例題を自動で実行します"));
    EXPECT_EQ(spec.Command1->toolTip(), QStringLiteral("線点図選択へ"));
    EXPECT_FALSE(spec.Timer1->enabled());
    EXPECT_EQ(spec.Timer1->interval(), 1000);

    EXPECT_TRUE(spec.Picture1->isVisible());
    EXPECT_EQ(platform::backColor(spec.Picture1), QColor(218, 240, 106));
    EXPECT_FALSE(spec.cmdKakutei->isEnabled());
    EXPECT_FALSE(spec.Command1->isEnabled());

    spec.CheckOK->click();
    platform::pressButton(spec.cmdOK);
    EXPECT_FALSE(spec.Picture1->isVisible());
    // Closing the box enables confirm only. Command1 stays disabled until the answers have been
    // confirmed.
    EXPECT_TRUE(confirmArmed(spec));
    EXPECT_EQ(platform::backColor(spec.cmdKakutei), QColor(255, 141, 241));
    EXPECT_EQ(platform::GetSetting(platform::exeName(), QStringLiteral("Options"),
                                   QStringLiteral("Show SignOK at Startup")),
              QStringLiteral("1"));

    // A double click on the question area brings the box back.
    QTest::mouseDClick(spec.Frame5, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(spec.Picture1->isVisible());
    // The box takes confirm away again when it returns, just as it does on loading.
    EXPECT_FALSE(spec.cmdKakutei->isEnabled());
}

TEST_F(SpecScreen, LayoutPlacesTheControlsInTwips) {
    frm4RYN &spec = openSpecScreen();
    const QSize display = platform::screenSizeTwips();
    // The screen is centred: with a width of 10000 its left edge lies 5000 before the middle of
    // the display. A display 20000 twips wide would put it at 5000. The tolerance of 15 twips is
    // one pixel at 96 dots per inch.
    EXPECT_NEAR(spec.width(), 10000, 15);
    EXPECT_NEAR(spec.left(), display.width() / 2.0 - 5000, 15);
    EXPECT_NEAR(spec.top(), display.height() / 2.0 - spec.height() / 2, 15);
    // The screen has grown until the notes have room.
    EXPECT_GT(spec.height(), 6250);
    EXPECT_GT(platform::heightTwips(spec.RichTextBox1), 5000);

    // A negative left, top or width means that this value is not checked for the control, so a
    // place that is really negative cannot be expressed in this table.
    struct Place {
        const char *name;
        QWidget *control;
        double left, top, width;
    };
    // Text1 is centred in the width of 10000, and Label2 ends where it begins. If Text1 were 4000
    // wide, it would start at 3000 and Label2 at 3000 - 645 = 2355.
    const double text1Left = (10000 - platform::widthTwips(spec.Text1)) / 2;
    // The expected places are read from the live controls while the list is built, so the screen
    // must already be laid out. The frames form a chain, Frame6, Frame2, Frame4, Frame3, Frame8,
    // each 75 below the real bottom of the one before. A frame that grows therefore moves the
    // expected tops of all those under it.
    const std::vector<Place> places = {
        {"Frame5", spec.Frame5, 0, 350, -1},
        {"Text1", spec.Text1, text1Left, 200, -1},
        {"Label2", spec.Label2, text1Left - 645, 260, 645},
        {"Frame6", spec.Frame6, 90, -1, 9705},
        {"Frame2", spec.Frame2, 90, bottom(spec.Frame6) + 75, 9705},
        {"Frame4", spec.Frame4, 90, bottom(spec.Frame2) + 75, 9705},
        {"Frame3", spec.Frame3, 90, bottom(spec.Frame4) + 75, 9705},
        {"Frame8", spec.Frame8, 90, bottom(spec.Frame3) + 75, 9705},
        {"Option2(1)", spec.Option2[1], 570, 240, -1},
        {"Option2(0)", spec.Option2[0], 3780, 240, -1},
        {"Option4(0)", spec.Option4[0], 570, 240, -1},
        {"Option4(1)", spec.Option4[1], 3780, 240, -1},
        {"Option3(0)", spec.Option3[0], 570, 240, -1},
        {"Option5(1)", spec.Option5[1], 570, 240, -1},
        {"Option5(0)", spec.Option5[0], 3780, 240, -1},
        {"TxtBurTi", spec.TxtBurTi, 7740, 450, -1},
        {"Text3", spec.Text3, 7740, 180, -1},
        {"Text5", spec.Text5, 7740, 180, -1},
        {"Toolbar2", spec.Toolbar2,
         platform::widthTwips(spec.RichTextBox1) - platform::widthTwips(spec.Toolbar2) + 80,
         bottom(spec.Frame8) + 50, -1},
        {"RichTextBox1", spec.RichTextBox1, -1, bottom(spec.Toolbar2) - 50, -1},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        if (p.left >= 0) {
            EXPECT_NEAR(platform::leftTwips(p.control), p.left, 15);
        }
        if (p.top >= 0) {
            EXPECT_NEAR(platform::topTwips(p.control), p.top, 15);
        }
        if (p.width >= 0) {
            EXPECT_NEAR(platform::widthTwips(p.control), p.width, 15);
        }
    }
    EXPECT_EQ(platform::heightTwips(spec.Option3[1]), 255);
    // The varying-count option stands in the second column, or as far left of it as its long
    // caption needs to end before "ＭＡＸ".
    EXPECT_EQ(platform::topTwips(spec.Option3[1]), 240);
    EXPECT_LE(platform::leftTwips(spec.Option3[1]), 3780);
    EXPECT_LE(platform::leftTwips(spec.Option3[1]) + platform::widthTwips(spec.Option3[1]),
              platform::leftTwips(spec.Label10));
    EXPECT_EQ(platform::heightTwips(spec.Toolbar1), 420);
}

TEST_F(SpecScreen, QuestionsStandInsideTheirFramesClearOfTheBorder) {
    frm4RYN &spec = openSpecScreen();
    // Every box that a question can show.
    clickOption(spec.optBunKSuu);
    // The kind had to be chosen before this: of the six in the kind rules test, optBunKSuu alone
    // shows the class count and also offers Option3[1]. clickOption() refuses an option that is
    // not visible.
    clickOption(spec.Option2[0]);
    clickOption(spec.Option3[1]);
    for (QGroupBox *frame : {spec.Frame6.data(), spec.Frame2.data(), spec.Frame4.data(),
                             spec.Frame3.data(), spec.Frame8.data()}) {
        // initFrom() takes over only the general state of the widget. Without the title and the
        // subcontrols set by hand, the style would have no caption to measure, and its border need
        // not match the one on screen.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The rectangle is in the frame's own coordinates, as is geometry() of a direct child, so
        // the two can be compared without mapping.
        const QRect border = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                            QStyle::SC_GroupBoxFrame, frame);
        const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, frame);
        // The border runs through the caption, as the questions were laid out for.
        EXPECT_GT(border.top(), caption.top()) << frame->title().toStdString();
        EXPECT_LT(border.top(), caption.bottom()) << frame->title().toStdString();
        // Direct children only: the geometry of anything nested deeper would be relative to its
        // own parent, not to this frame.
        for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden() || qobject_cast<QPushButton *>(child))
                continue; // the support buttons stand at the frame's top right by design
            SCOPED_TRACE(child->objectName().toStdString());
            EXPECT_GT(child->geometry().top(), border.top());
            EXPECT_LT(child->geometry().bottom(), border.bottom());
        }
    }
}

TEST_F(SpecScreen, KindRulesShowTheBoxesEachKindNeeds) {
    struct Case {
        // A pointer to member, because the table is built before the screen is opened. The loop
        // turns it into the real button with spec.*c.kind.
        QPointer<platform::OptionButton> frm4RYN::*kind;
        bool percentMark, classCount, varyingOffered, maximum;
        QString description;
    };
    const std::vector<Case> cases = {
        {&frm4RYN::optTanRyou, true, false, true, true,
         QStringLiteral(
             "長さ、重さ、時間　等普通の計量データ。％表示のデータで１００％を超えない場合は"
             "チェックします。")},
        {&frm4RYN::optTanKSuu, false, false, true, true,
         QStringLiteral("一ヶ、ニケと数えられるデータ。")},
        {&frm4RYN::optBunRyou, false, true, false, false,
         QStringLiteral(
             "上、中、下　等に分類し、全体を　100％　として　データを　％　で取り扱う。")},
        {&frm4RYN::optBunKSuu, false, true, true, false,
         QStringLiteral("良品か不良品(２分類)あるいは上,中,下(３分類)等に分類してデータを個数で取り"
                        "扱う")},
        {&frm4RYN::optTARyou, false, true, false, false,
         QStringLiteral(
             "幾つかのグレードに分けて,グレード毎に量(計量値)で取り扱う。このデータの取り"
             "うる最大量は不明である。")},
        {&frm4RYN::optTAKSuu, false, true, false, false,
         QStringLiteral("幾つかのグレードに分けて、グレード毎に個数で取り扱う。このデータの取りうる"
                        "最大個数は不明である。")},
    };
    frm4RYN &spec = openSpecScreen();
    clickOption(spec.optTanRyou);
    // The tick is set so that the first round can show that a change of kind removes it.
    spec.Check2->click();
    typeInto(spec.TxtBurTi, QStringLiteral("3")); // hidden box: typing goes nowhere
    for (const Case &c : cases) {
        platform::OptionButton *kind = spec.*c.kind;
        SCOPED_TRACE(kind->text().toStdString());
        // optTanRyou is already chosen, and choosing it again would be no change of kind. The
        // detour also makes TxtBurTi visible, so the "3" typed next really arrives and its removal
        // can be seen.
        if (kind == spec.optTanRyou)
            clickOption(spec.optTAKSuu); // to come back to it
        typeInto(spec.TxtBurTi, QStringLiteral("3"));
        clickOption(kind);
        EXPECT_EQ(spec.Check2->isVisible(), c.percentMark);
        // Holds even where the mark is visible: coming back to optTanRyou does not bring the old
        // tick back.
        EXPECT_FALSE(spec.Check2->isChecked());
        EXPECT_EQ(spec.TxtBurTi->isVisible(), c.classCount);
        EXPECT_EQ(spec.lblBurKoment->isVisible(), c.classCount);
        // The text is checked only for kinds that hide the box, where a class count left behind
        // would go unseen by the user.
        if (!c.classCount) {
            EXPECT_TRUE(spec.TxtBurTi->text().isEmpty());
        }
        EXPECT_EQ(spec.Option3[1]->isVisible(), c.varyingOffered);
        EXPECT_EQ(spec.Text5->isVisible(), c.maximum);
        EXPECT_EQ(spec.Label10->isVisible(), c.maximum);
        EXPECT_EQ(spec.StatusBar1->panel(1)->text(), c.description);
        EXPECT_FALSE(spec.StatusBar1->panel(2)->isVisible());
        EXPECT_FALSE(spec.optRuiSeki->isVisible() || spec.optDoSu->isVisible());
        // Whatever the kind shows, it shows whole ("分類数を入力してください" among them).
        EXPECT_EQ(cutCaptions(spec.window()), QStringList());
    }
}

TEST_F(SpecScreen, NamePlaceholderGivesWayToTypingAndComesBackWhenLeftEmpty) {
    frm4RYN &spec = openSpecScreen();
    spec.Text1->setFocus();
    // Typed straight in, without typeInto(), which would select and delete the placeholder itself
    // and so hide whether the screen does it.
    QTest::keyClicks(spec.Text1, "L8");
    EXPECT_EQ(spec.Text1->text(), QStringLiteral("L8"));
    EXPECT_TRUE(spec.Text1->font().bold());
    EXPECT_EQ(mdlDeclare::ExperimentName, QStringLiteral("L8"));

    typeInto(spec.Text1, QString());
    // Called by hand, since typeInto() does not move the focus and nothing else here takes it from
    // the box.
    spec.Text1_LostFocus(); // the user moves on to another answer
    EXPECT_EQ(spec.Text1->text(), QStringLiteral("実験名"));
    EXPECT_FALSE(spec.Text1->font().bold());
    EXPECT_EQ(mdlDeclare::ExperimentName, QStringLiteral("実験名"));

    // A name that happens to be "実験名" is the user's and stays bold.
    typeInto(spec.Text1, QStringLiteral("実験名"));
    EXPECT_TRUE(spec.Text1->font().bold());
}

TEST_F(SpecScreen, OuterFactorLevelsAreUnknownUntilConfirmed) {
    frm4RYN &spec = openSpecScreen();
    clickOption(spec.Option2[0]);
    EXPECT_TRUE(spec.Text3->isVisible());
    EXPECT_TRUE(spec.Label9->isVisible());
    // -1 stands for not known yet, and it is still there after the levels have been typed.
    EXPECT_EQ(mdlDeclare::OuterFactorDf, -1);
    typeInto(spec.Text3, QStringLiteral("3"));
    clickOption(spec.Option3[0]);
    typeInto(spec.Text4, QStringLiteral("4"));
    // The count per run is taken over while typing, unlike the outer factor's levels, which leave
    // OuterFactorDf at -1 until confirm. Code that reads both before confirm would see one new
    // value and one unknown.
    EXPECT_EQ(mdlDeclare::DataPerRun, 4);
    EXPECT_EQ(mdlDeclare::OuterFactorDf, -1);

    clickOption(spec.Option2[1]);
    EXPECT_FALSE(spec.Text3->isVisible());
    EXPECT_TRUE(spec.Text3->text().isEmpty());
}

TEST_F(SpecScreen, TypingOuterLevelsUnloadsTheLinearGraphAndLevelValuesScreens) {
    basL8Only::LinearGraphForm = &frm2Stz2L::instance();
    frm4RYN &spec = openSpecScreen();
    clickOption(spec.Option2[0]);
    // Makes sure the screen is loaded when the levels change. If it were not, the isLoaded() check
    // below would pass without proving anything.
    frm2Stz2L::instance();
    // Level values typed while the outer factor had its old number of levels go with the
    // screen they were typed on.
    frm2SujHyoki::instance().SujFlxGrid->setTextMatrix(1, 1, QStringLiteral("高温"));
    typeInto(spec.Text3, QStringLiteral("2"));
    // isLoaded() only asks. Calling instance() here would load the screen again and spoil the
    // check.
    EXPECT_FALSE(frm2Stz2L::isLoaded());
    EXPECT_FALSE(frm2SujHyoki::isLoaded());
    // Neither screen needs to be loaded for the levels to change.
    typeInto(spec.Text3, QStringLiteral("3"));
    EXPECT_FALSE(frm2SujHyoki::isLoaded());
}

TEST_F(SpecScreen, RepetitionsRuleSetsTheCountBoxes) {
    frm4RYN &spec = openSpecScreen();
    // This kind is needed because it offers the varying count, which the next step clicks, and
    // shows the maximum as well.
    clickOption(spec.optTanRyou);
    EXPECT_TRUE(spec.Text5->isVisible()); // shown with the kind, even before an answer
    clickOption(spec.Option3[1]);
    // With a varying count the box is filled with 1 and hidden, and that 1 is what DataPerRun
    // receives. The user never sees it.
    EXPECT_EQ(spec.Text4->text(), QStringLiteral("1"));
    EXPECT_TRUE(spec.Text4->isHidden());
    EXPECT_TRUE(spec.Text5->isVisible());
    EXPECT_EQ(mdlDeclare::SampleCountVaries, 1);
    EXPECT_EQ(mdlDeclare::DataPerRun, 1);

    clickOption(spec.Option3[0]);
    EXPECT_TRUE(spec.Text4->isVisible());
    // The 1 filled in for the varying count must not remain, or it would pass for a count that the
    // user had typed.
    EXPECT_TRUE(spec.Text4->text().isEmpty());
    EXPECT_FALSE(spec.Text5->isVisible());
    EXPECT_EQ(mdlDeclare::SampleCountVaries, 0);

    clickOption(spec.Option3[1]);
    // This kind does not offer the varying count. The option disappears but stays chosen, so
    // hidden must not be read as not chosen.
    clickOption(spec.optTARyou);
    EXPECT_FALSE(spec.Option3[1]->isVisible());
    EXPECT_TRUE(spec.Option3[1]->value());
}

TEST_F(SpecScreen, ConfirmEnablesNextAndAnEditArmsConfirmAgain) {
    frm4RYN &spec = openSpecScreen();
    // The answers have to be complete and valid here, otherwise confirm would not lead to the next
    // step.
    answerSimpleSpec(spec);
    platform::pressButton(spec.cmdKakutei);
    ASSERT_TRUE(confirmDone(spec));
    EXPECT_EQ(platform::backColor(spec.Command1), QColor(255, 141, 241));
    // Types 5 over the confirmed 4. The edit also disables Command1, so confirm has to be pressed
    // a second time before going on.
    typeInto(spec.Text4, QStringLiteral("5"));
    EXPECT_TRUE(confirmArmed(spec));
    EXPECT_EQ(platform::backColor(spec.cmdKakutei), QColor(255, 141, 241));

    // Next deletes the plan's signals, shows the selection screen with the experiment name and
    // leaves this step armed for the way back.
    platform::pressButton(spec.cmdKakutei);
    // One entry in each of the two sections, written after confirm and just before Command1 is
    // pressed, so their loss can be put down to that button.
    platform::SaveSetting(Shared, QStringLiteral("KeikakuSave"), QStringLiteral("a"), "1");
    platform::SaveSetting(Shared, QStringLiteral("Kstudy"), QStringLiteral("Auto"), "1");
    platform::pressButton(spec.Command1);
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(platform::GetSetting(Shared, QStringLiteral("KeikakuSave"), QStringLiteral("a")), "");
    EXPECT_EQ(platform::GetSetting(Shared, QStringLiteral("Kstudy"), QStringLiteral("Auto")), "");
    EXPECT_FALSE(spec.visible());
    EXPECT_TRUE(frm1SseLect::instance().visible());
    EXPECT_EQ(frm1SseLect::instance().LabelJmei->text(), mdlDeclare::ExperimentName);
    EXPECT_TRUE(confirmArmed(spec));
}

TEST_F(SpecScreen, BackTopAndExitLeaveTheScreenAsNavigationSays) {
    frm4RYN &spec = openSpecScreen();
    // Set to a running case so that the 0 expected afterwards shows a reset and not merely the
    // starting value.
    basApi::AutoRunCase = 2;
    platform::pressButton(spec.cmdBack);
    EXPECT_FALSE(spec.visible());
    // Back only hides the screen, so it remains loaded. The menu command for the top screen, tried
    // next, unloads it.
    EXPECT_TRUE(frm4RYN::isLoaded());
    EXPECT_TRUE(frm0Start::instance().visible());
    EXPECT_EQ(basApi::AutoRunCase, 0);

    openSpecScreen().FileMenuItem[5]->trigger();
    EXPECT_FALSE(frm4RYN::isLoaded());
    EXPECT_TRUE(frm0Start::instance().visible());

    // Has to be in place before the exit command, so that the end of the program is recorded and
    // the checks after it still run.
    platform::EndProgramRecorder ending;
    platform::SaveSetting(Shared, QStringLiteral("Kend"), QStringLiteral("Ktop"), "True");
    // The previous command unloaded the screen, and its controls wait for deferred deletion.
    // reopenSpecScreen() delivers that before it loads the screen again.
    reopenSpecScreen().FileMenuItem[7]->trigger();
    EXPECT_TRUE(ending.ended());
    EXPECT_EQ(platform::GetSetting(Shared, QStringLiteral("Kend"), QStringLiteral("Ktop")), "");
}

TEST_F(SpecScreen, SelectionToolSupportClearsItsSignalsFirst) {
    // A stand-in for the tool that ends at once: the real one would outlive the test.
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy("/bin/true", folder.filePath("Kavlow")));
    // Must point to the copy before the button is pressed, because the tool is started from this
    // folder.
    frm44Spt::object().setProgramFolder(folder.path());
    frm4RYN &spec = openSpecScreen();
    platform::SaveSetting(Shared, QStringLiteral("Kend2"), QStringLiteral("x"), "1");
    platform::pressButton(spec.cmdSupport[3]);
    EXPECT_EQ(platform::GetSetting(Shared, QStringLiteral("Kend2"), QStringLiteral("x")), "");
    // The array counts from 0 and the captions from 1, so index 3 is the fourth button.
    EXPECT_EQ(spec.cmdSupport[3]->text(), QStringLiteral("サポート ４"));
}

TEST_F(SpecScreen, WorkedExampleButtonClosesTheHintBoxAndAsksToStart) {
    frm4RYN &spec = frm4RYN::instance();
    spec.Show();
    // Queued before the click, because the question opens while the click is being handled. Cancel
    // keeps the demonstration from starting, which is why AutoRunCase must still be 0 at the end.
    dialogs.answer(platform::MsgResult::Cancel);
    QTest::mouseClick(spec.Toolbar1->button(QStringLiteral("CASE1")), Qt::LeftButton);
    EXPECT_FALSE(spec.Picture1->isVisible()); // the hint box closes first
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("ケーススタディ１ オートラン　を始めます")});
    EXPECT_EQ(basApi::AutoRunCase, 0);
}

TEST_F(SpecScreen, ClickOnTheBackgroundStopsARunningDemonstration) {
    frm4RYN &spec = openSpecScreen();
    // Imitates a running demonstration by setting its two signs directly, the case number and the
    // timer. The click has to clear both.
    basApi::AutoRunCase = 3;
    spec.Timer1->setEnabled(true);
    // The loop goes down the column at x = 1 and takes the first point that no child covers, so
    // the click reaches the client area itself. With children covering y = 0 to 27, for example,
    // it would take (1, 28).
    QPoint background;
    for (int y = 0; y < spec.client()->height(); ++y)
        if (!spec.client()->childAt(QPoint(1, y))) {
            background = QPoint(1, y);
            break;
        }
    // A QPoint is null only at (0, 0). Since a point that was found has x = 1, null can only mean
    // that the search found no free spot.
    ASSERT_FALSE(background.isNull());
    QTest::mouseClick(spec.client(), Qt::LeftButton, {}, background);
    EXPECT_FALSE(spec.Timer1->enabled());
    EXPECT_EQ(basApi::AutoRunCase, 0);
}

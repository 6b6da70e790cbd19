/*
 * Checks that each way of asking for help lands on the right page: F1, the help menu, a right
 * press on a control, and menu entries with fixed topics. A table of screens drives one
 * parameterised test, which opens a screen, presses F1 and then tries the help menu where there is
 * one. The other tests cover single screens and the case without help. Each test sets the help
 * path before it asks for help, because that setting is shared by the whole program.
 */
#include "support/HelpTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "evaluation/frm7KandS.h"
#include "leveltables/frm7Back.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "lineargraph/frmTip.h"
#include "lineargraph/frmTip3c.h"
#include "platform/Controls.h"
#include "platform/ScriptedDialogs.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "results/frm7GlfA.h"
#include "results/frm7GlfB.h"
#include "results/frm8Kk.h"
#include "results/frmEGlf.h"
#include "shell/frm0Bgr.h"
#include "shell/frm0Start.h"
#include "shell/frm2tHozon.h"
#include "shell/frm41Spt.h"
#include "shell/frm42Spt.h"
#include "shell/frm43Spt.h"
#include "shell/frm44Spt.h"
#include "shell/frm45Spt.h"
#include "shell/frm4RYN.h"
#include "shell/frmPrint.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <ostream>

namespace {

struct ScreenHelp {
    const char *screen;
    // A function and not a reference, because the table is built before main runs and Qt allows no
    // widget before its application object exists. The screen is therefore created only when the
    // test calls open().
    std::function<platform::Form &()> open;
    const char *page;      // the page F1 opens
    // Only a part of the title, looked for with contains(), so the page may carry a longer title.
    // The two tip screens share the same word and are told apart by their pages.
    const char *titleWord; // the page's title names the screen
    bool helpMenu;         // the screen ends its menu bar with the help menu
};

// Test names and failures show the screen by its name.
void PrintTo(const ScreenHelp &c, std::ostream *out) {
    *out << c.screen;
}

// Gives each screen type a function of the same signature, so the table can list them side by
// side. It compiles only for screens derived from platform::Form.
template <class Screen> platform::Form &load() {
    return Screen::instance();
}

// The title screen opens the top screen modally 2.5 s after it is shown; the help needs none of it.
platform::Form &loadTitleScreen() {
    frm0Bgr &title = frm0Bgr::instance();
    // Stopped as soon as the instance exists. If it fired during the test, the modal top screen
    // would hold up the checks.
    title.Timer1->setEnabled(false);
    return title;
}

// The last column is checked both ways: true demands a search entry in the help menu and false
// demands that there is none. A screen that gains or loses its help menu needs its row changed.
const ScreenHelp screens[] = {
    {"frm0Bgr", loadTitleScreen, "title.html", "タイトル画面", false},
    {"frm0Start", load<frm0Start>, "top.html", "トップ画面", true},
    {"frm4RYN", load<frm4RYN>, "spec.html", "スペック検討", true},
    {"frm41Spt", load<frm41Spt>, "support1.html", "サポート １", false},
    {"frm42Spt", load<frm42Spt>, "support-outer.html", "外側因子", false},
    {"frm43Spt", load<frm43Spt>, "support-split.html", "分割法", false},
    {"frm44Spt", load<frm44Spt>, "support-reps.html", "繰り返し数", false},
    {"frm45Spt", load<frm45Spt>, "support-old.html", "旧水準", false},
    {"frm2tHozon", load<frm2tHozon>, "plansave.html", "計画の保存", false},
    {"frmPrint", load<frmPrint>, "print.html", "印刷設定", false},
    {"frmTip", load<frmTip>, "tips-graph.html", "ワンポイント", false},
    {"frmTip3c", load<frmTip3c>, "tips-array.html", "ワンポイント", false},
    {"frm1SseLect", load<frm1SseLect>, "lgselect.html", "線点図選択", true},
    {"frm2Stz2L", load<frm2Stz2L>, "lg1.html", "線点図１", true},
    {"frm2Stz2L_2", load<frm2Stz2L_2>, "lg2.html", "線点図２", true},
    {"frm3Ck", load<frm3Ck>, "array.html", "直交表", true},
    {"frm2SujHyoki", load<frm2SujHyoki>, "levels.html", "水準値", true},
    {"frm5DBf", load<frm5DBf>, "datainput.html", "データインプット", true},
    {"frm6BS", load<frm6BS>, "anova.html", "分散分析", true},
    {"frm7Back", load<frm7Back>, "backdata.html", "バックデータ", false},
    {"frm7KandS", load<frm7KandS>, "evaluation.html", "要因評価", true},
    {"frm7GlfA", load<frm7GlfA>, "linegraph.html", "折れ線グラフ", false},
    {"frm7GlfB", load<frm7GlfB>, "bandgraph.html", "帯グラフ", false},
    {"frmEGlf", load<frmEGlf>, "pagraph.html", "工程平均のグラフ", false},
    {"frm8Kk", load<frm8Kk>, "confirm.html", "まとめ", true},
};

class ScreenHelpTest : public ::testing::TestWithParam<ScreenHelp> {
protected:
    // Runs before the screen is opened, so that F1 already finds the shipped help.
    void SetUp() override { useShippedHelp(QStringLiteral("Orvista")); }
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
    }
    platform::ScriptedDialogs dialogs;
};

} // namespace

// F1 opens the screen's own page; the help menu opens the keyword search with an empty keyword,
// standing on that page, so that "表示" shows it.
TEST_P(ScreenHelpTest, F1AndTheHelpMenuLandOnTheScreensOwnPage) {
    const ScreenHelp &c = GetParam();
    platform::Form &screen = c.open();
    pressF1(screen);
    platform::HelpViewer *viewer = helpWindowOf(screen);
    // An assertion and not an expectation, since the lines below use the pointer.
    ASSERT_NE(viewer, nullptr) << "no help window";
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isSearchShown());
    EXPECT_EQ(shownPage(screen), QString::fromUtf8(c.page));
    EXPECT_TRUE(viewer->browser->documentTitle().contains(QString::fromUtf8(c.titleWord)))
        << viewer->browser->documentTitle().toStdString();
    // A page that loads but holds nothing except blanks would pass the address check, so the
    // visible text is checked too.
    EXPECT_FALSE(viewer->browser->toPlainText().trimmed().isEmpty());

    QAction *search = helpSearchEntry(screen);
    if (!c.helpMenu) {
        // For these screens the missing entry is the expected result, and nothing more is left to
        // test.
        EXPECT_EQ(search, nullptr);
        return;
    }
    ASSERT_NE(search, nullptr) << "no help menu";
    // Moves the viewer from the screen's page to the contents. Without this, the last check would
    // pass even if the menu entry had led nowhere.
    viewer->showContents();
    search->trigger();
    // The menu must reuse the window that F1 opened and not add a second one.
    EXPECT_EQ(helpWindowOf(screen), viewer);
    EXPECT_TRUE(viewer->isSearchShown());
    EXPECT_TRUE(viewer->keywordBox->text().isEmpty());
    // With the keyword left empty, the button shows the page the search stands on, which has to be
    // the screen's own again.
    viewer->displayButton->click();
    EXPECT_EQ(shownPage(screen), QString::fromUtf8(c.page));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenHelpTest, ::testing::ValuesIn(screens),
                         [](const ::testing::TestParamInfo<ScreenHelp> &info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name once. The form names in the table meet both rules; a new
                             // row has to keep to them.
                             return std::string(info.param.screen);
                         });

// Without help the key says so, as the help menu does, titled with the screen's caption.
TEST(ScreenHelp, F1WithoutHelpSaysSoAndOpensNothing) {
    platform::ScriptedDialogs dialogs;
    // An empty path stands for a program without help. The other tests set the path again
    // themselves, so it need not be restored.
    platform::setHelpPath(QString());
    frm6BS &anova = frm6BS::instance();
    // Queued before the key press, because the message comes up while F1 is being handled.
    dialogs.answer(platform::MsgResult::OK);
    pressF1(anova);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes().front().text, platform::noHelpText());
    EXPECT_EQ(dialogs.boxes().front().title, anova.caption());
    EXPECT_EQ(helpWindowOf(anova), nullptr);
}

// The questions of the specification screen: a right press opens the topic of that question.
TEST(ScreenHelp, RightPressOnASpecificationQuestionOpensItsTopic) {
    platform::ScriptedDialogs dialogs;
    useShippedHelp(QStringLiteral("Orvista"));
    frm4RYN &spec = frm4RYN::instance();
    spec.Show();
    const struct {
        QWidget *control;
        const char *page;
    } cases[] = {
        {spec.Frame6, "spec.html#kind"},        {spec.optBunKSuu, "spec.html#kind"},
        {spec.Frame2, "spec.html#outer"},       {spec.Frame4, "spec.html#split"},
        {spec.Frame3, "spec.html#repetitions"},
    };
    // Both the frame and one of the options lead to the same topic, "kind". The viewer is not
    // reset between rows, so the second of these two shows only that the press does not lead
    // elsewhere.
    for (const auto &c : cases) {
        // With no point given, QTest presses the middle of a widget, which in a frame may be
        // covered by a child. A point near the corner avoids that.
        QTest::mousePress(c.control, Qt::RightButton, {}, QPoint(3, 3));
        QTest::mouseRelease(c.control, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(shownPage(spec), QString::fromUtf8(c.page))
            << c.control->objectName().toStdString();
    }
    // The worked-example menu's "最初にお読みください" opens the page on the examples.
    spec.KstudyStart->trigger();
    EXPECT_EQ(shownPage(spec), QStringLiteral("readme.html"));
    EXPECT_TRUE(dialogs.unexpected().isEmpty())
        << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
}

// The how-to-input menu of both linear-graph screens opens its fixed topics.
TEST(ScreenHelp, HowToInputMenuOpensItsTopicsOnBothGraphs) {
    platform::ScriptedDialogs dialogs;
    useShippedHelp(QStringLiteral("Orvista"));
    const struct {
        // This is the index in the menu array and not the row number: the fifth row triggers item
        // 5.
        int item;
        const char *page;
    } cases[] = {
        {0, "lginput.html#factor"}, {1, "lginput.html#error"},  {2, "lginput.html#interaction"},
        {3, "lginput.html#levels"}, {5, "lginput.html#pseudo"},
    };
    // The two screens are different classes, and a braced list in a for loop needs a single type.
    // The casts bring both to their common base, which holds the menu array.
    for (LinearGraphForm *graph : {static_cast<LinearGraphForm *>(&frm2Stz2L::instance()),
                                   static_cast<LinearGraphForm *>(&frm2Stz2L_2::instance())}) {
        for (const auto &c : cases) {
            graph->menuSentenzHelpIndex[c.item]->trigger();
            // The item number is printed on failure, because the page alone does not say which
            // entry was triggered.
            EXPECT_EQ(shownPage(*graph), QString::fromUtf8(c.page)) << c.item;
        }
    }
    EXPECT_TRUE(dialogs.unexpected().isEmpty())
        << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
}

// The evaluation screen's status bar sends the user to its step buttons: a right press on one
// that can be pressed opens the part of the screen's page that explains it; a button that is
// not available yet explains nothing.
TEST(ScreenHelp, RightPressOnAnEvaluationStepButtonOpensItsExplanation) {
    platform::ScriptedDialogs dialogs;
    useShippedHelp(QStringLiteral("Orvista"));
    frm7KandS &screen = frm7KandS::instance();
    screen.Show();
    const struct {
        QPushButton *button;
        const char *page;
    } cases[] = {
        {screen.Command5, "evaluation.html#start"},
        {screen.Command3, "evaluation.html#newdone"},
        {screen.Check1, "evaluation.html#compare"},
        {screen.cmdRsentaku, "evaluation.html#rselect"},
        {screen.Command4, "evaluation.html#olddone"},
        {screen.Command2, "evaluation.html#processaverage"},
    };
    for (const auto &c : cases) {
        const bool wasEnabled = c.button->isEnabled();
        // Qt does not deliver mouse presses to a disabled widget, and which step buttons are
        // enabled depends on the state of the evaluation. Each one is therefore switched on for
        // its press.
        c.button->setEnabled(true);
        QTest::mousePress(c.button, Qt::RightButton, {}, QPoint(3, 3));
        QTest::mouseRelease(c.button, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(shownPage(screen), QString::fromUtf8(c.page))
            << c.button->objectName().toStdString();
        // The screen instance is reached from elsewhere too, so each button gets back the state it
        // had.
        c.button->setEnabled(wasEnabled);
    }
    ASSERT_NE(helpWindowOf(screen), nullptr);
    // Puts the viewer on a known page that belongs to no button. If the disabled button did open
    // its topic, the page would change from index.html to evaluation.html#newdone.
    helpWindowOf(screen)->showContents();
    screen.Command3->setEnabled(false);
    QTest::mousePress(screen.Command3, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseRelease(screen.Command3, Qt::RightButton, {}, QPoint(3, 3));
    // Still the contents page, so the press had no effect.
    EXPECT_EQ(shownPage(screen), QStringLiteral("index.html"));
    // The status bar's promise stands.
    EXPECT_EQ(screen.StatusBar1->panel(1)->text(),
              QStringLiteral("各ボタンにヘルプあり右クリックしてください"));
    // The instance is not destroyed at the end of the test, so the screen shown above is hidden
    // again.
    screen.Hide();
    EXPECT_TRUE(dialogs.unexpected().isEmpty())
        << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
}

// Closing a window with its close box (or Alt+F4, or the window manager's close command) never
// leaves the user without a screen to work on: each screen does what its close is meant to do.

#include "anova/frm6BS.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "lineargraph/frmTip.h"
#include "lineargraph/frmTip3c.h"
#include "platform/AppInfo.h"
#include "platform/EndProgram.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SettingsStore.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"
#include "shell/frm0Start.h"
#include "shell/frm2tHozon.h"
#include "shell/frm41Spt.h"
#include "shell/frm42Spt.h"
#include "shell/frm4RYN.h"
#include "shell/frmPrint.h"

#include "datainput/DataInputTestSupport.h"
#include "evaluation/frm7KandS.h"
#include "leveltables/frm7Back.h"
#include "results/frm8Kk.h"

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Qt carries out deleteLater only from an event loop, and these tests do not run one of their own.
// Sending the posted DeferredDelete events by hand destroys the windows now; the null receiver
// means events for all objects.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the user sees after the close: the screens still on show.
bool shown(platform::Form &screen) {
    // The loaded test comes first, so that a screen which is not loaded is not asked for its
    // window.
    return screen.loaded() && screen.window()->isVisible();
}

// Brings the shared screen objects back to a start where nothing is on show. They live on from
// test to test, so a screen left open by one would count as shown in the next.
void unloadEverything() {
    for (platform::Form *screen : std::initializer_list<platform::Form *>{
             &frm6BS::object(), &frm5DBf::object(), &frm2SujHyoki::object(), &frm3Ck::object(),
             &frm2Stz2L::object(), &frm2Stz2L_2::object(), &frm1SseLect::object(),
             &frm4RYN::object(), &frm2tHozon::object(), &frmPrint::object(), &frmTip::object(),
             &frmTip3c::object()})
        screen->Unload();
    // Unloading the top screen would end the program: it is only hidden.
    if (frm0Start::isLoaded())
        frm0Start::object().Hide();
    // Without this the windows of the unloaded screens would linger into the next test or the next
    // pass of a loop.
    flushDeletes();
}

// Fixture that starts and ends each test with the listed screens unloaded, and records both
// message boxes and attempts to end the program.
class CloseRequests : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the unload, because the data screen asks about saving when it closes with
        // edits. Leftover edits could bring up that question in the middle of the cleaning.
        frm5DBf::object().ChangeCount = 0;
        unloadEverything();
        // The global pointer to the chosen linear graph would otherwise still name a screen of an
        // earlier test.
        basL8Only::LinearGraphForm = nullptr;
        // This flag decides where the data screen goes on closing: to the top on the analysis
        // path, to the level values on the plan path.
        basCmdBack::AnalysisMode = false;
    }
    void TearDown() override {
        // Judged before the cleaning below, so the verdict covers the test itself and not the
        // unloads that follow.
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
        frm5DBf::object().ChangeCount = 0;
        unloadEverything();
    }

    // Both recorders are members, so they are still in place while TearDown unloads the screens.
    platform::ScriptedDialogs dialogs;
    platform::EndProgramRecorder ending;
};

} // namespace

// The plan steps with a close box close as their back buttons go back: one step, without a
// question, and the plan so far stays on its screens.
TEST_F(CloseRequests, PlanStepsGoBackOneStepAndKeepThePlan) {
    // A step to close and the screen that must then be on show. Both are functions, so the screens
    // are looked up after unloadEverything has run and not when the table is built.
    struct Case {
        const char *what;
        std::function<platform::Form &()> open;
        std::function<platform::Form &()> previous;
    };
    // Registers the screen as the linear graph in use before showing it. The cast to a reference
    // throws std::bad_cast if the screen is not a LinearGraphForm.
    const auto graph = [](platform::Form &screen) -> platform::Form & {
        basL8Only::LinearGraphForm = &dynamic_cast<LinearGraphForm &>(screen);
        screen.Show();
        return screen;
    };
    const std::vector<Case> cases = {
        {"specification", []() -> platform::Form & { return frm4RYN::instance(); },
         []() -> platform::Form & { return frm0Start::object(); }},
        {"linear-graph selection",
         []() -> platform::Form & {
             // The selection screen is opened through its own Show before the loop shows it again.
             frm1SseLect::instance().Show();
             return frm1SseLect::object();
         },
         []() -> platform::Form & { return frm4RYN::object(); }},
        {"linear graph 1", [&]() -> platform::Form & { return graph(frm2Stz2L::instance()); },
         []() -> platform::Form & { return frm1SseLect::object(); }},
        {"linear graph 2", [&]() -> platform::Form & { return graph(frm2Stz2L_2::instance()); },
         []() -> platform::Form & { return frm1SseLect::object(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        unloadEverything();
        // Each pass opens the specification afresh and types an experiment name into it, which
        // serves as the plan data that must survive the close.
        frm4RYN &spec = openSpecScreen();
        spec.Text1->setText(QStringLiteral("焼成実験"));
        // Hidden again, so that finding it on show after the close proves that the close brought
        // it back.
        spec.Hide();
        platform::Form &screen = c.open();
        screen.Show();
        ASSERT_TRUE(shown(screen));
        // Goes through Qt's close event, the same way as a click on the close box.
        screen.window()->close();
        EXPECT_TRUE(shown(c.previous()));
        // Loaded but not shown: the step is hidden and not unloaded, which is what keeps its
        // entries.
        EXPECT_TRUE(screen.loaded());
        EXPECT_FALSE(shown(screen));
        EXPECT_TRUE(frm4RYN::isLoaded());
        EXPECT_EQ(frm4RYN::object().Text1->text(), QStringLiteral("焼成実験"));
        // The boxes of one test accumulate, so this also covers the passes before.
        EXPECT_TRUE(dialogs.boxes().empty());
        EXPECT_FALSE(ending.ended());
    }
}

// A missing close box does not stop a close command from the keyboard or the window manager, so
// the screens must refuse the request themselves.
TEST_F(CloseRequests, ScreensWithoutACloseBoxIgnoreIt) {
    for (platform::Form *screen :
         std::initializer_list<platform::Form *>{&frm3Ck::instance(), &frm2SujHyoki::instance()}) {
        screen->Show();
        screen->window()->close();
        EXPECT_TRUE(shown(*screen)) << screen->caption().toStdString();
        EXPECT_EQ(screen->closeRequest(), platform::CloseRequest::Ignore);
    }
    // A refused close must not bring up the top screen either.
    EXPECT_FALSE(shown(frm0Start::object()));
    EXPECT_FALSE(ending.ended());
}

TEST_F(CloseRequests, DataScreenOnTheAnalysisPathGoesToTheTopAfterItsSaveQuestion) {
    frm5DBf &screen = openDataScreen({});
    // An edit in one cell is what makes the save question due.
    typeCell(screen, 2, 1, QStringLiteral("5"));

    // Each answer is queued before the close, because the question is asked while close() runs.
    dialogs.answer(platform::MsgResult::Cancel);
    screen.window()->close();
    EXPECT_TRUE(shown(screen)); // Cancel keeps the user and the data
    EXPECT_EQ(screen.grid()->TextMatrix(2, 1), QStringLiteral("5"));

    dialogs.answer(platform::MsgResult::No);
    screen.window()->close();
    EXPECT_FALSE(frm5DBf::isLoaded());
    EXPECT_TRUE(shown(frm0Start::object()));
    // Two copies of the same text: one question for each of the two closes, and no other box.
    EXPECT_EQ(dialogs.boxTexts(), QStringList(2, QStringLiteral("データをセーブしますか？")));
    EXPECT_FALSE(ending.ended());
}

TEST_F(CloseRequests, DataScreenOnThePlanPathGoesBackToTheLevelValues) {
    frm5DBf &screen = openDataScreen({});
    // Must follow openDataScreen, which leaves the program on the analysis path: the test before
    // this one sets no flag and ends at the top. No cell is edited, so no question is due.
    basCmdBack::AnalysisMode = false;
    screen.window()->close();
    EXPECT_FALSE(frm5DBf::isLoaded());
    EXPECT_TRUE(shown(frm2SujHyoki::object()));
}

TEST_F(CloseRequests, AnalysisOfVarianceGoesBackToTheDataScreen) {
    openDataScreen({});
    // Hidden beforehand, so that seeing it at the end shows that the close brought it back.
    frm5DBf::object().Hide();
    frm6BS::instance().Show();
    frm6BS::object().window()->close();
    EXPECT_FALSE(frm6BS::isLoaded());
    EXPECT_TRUE(shown(frm5DBf::object()));
}

// The level-value screen lies beneath throughout. It has to stay on show after each window closes,
// so none of them may navigate.
TEST_F(CloseRequests, DialogsAndTipWindowsCloseAndLeaveTheScreenBeneath) {
    frm2SujHyoki::instance().Show();
    for (platform::Form *window : std::initializer_list<platform::Form *>{
             &frm2tHozon::instance(), &frmPrint::instance(), &frmTip::instance(),
             &frmTip3c::instance(), &frm41Spt::instance(), &frm42Spt::instance()}) {
        window->Show();
        window->window()->close();
        // Accepts either way of going, unloaded or merely hidden.
        EXPECT_FALSE(window->loaded() && window->window()->isVisible())
            << window->caption().toStdString();
        EXPECT_TRUE(shown(frm2SujHyoki::object())) << window->caption().toStdString();
    }
    EXPECT_FALSE(ending.ended());
}

TEST_F(CloseRequests, DialogsAndTipsWithoutAPlaceOpenCentredOnTheScreen) {
    // The test display is 1280 x 1024 pixels; a window's position is its frame's corner.
    frm2SujHyoki::instance().Show();
    for (platform::Form *window :
         std::initializer_list<platform::Form *>{&frm2tHozon::instance(), &frmTip::instance()}) {
        window->Show();
        // Frame corner in pixels, while the form reports its size in twips, at 15 to the pixel. A
        // window 6000 twips wide is 400 pixels, so its left edge belongs near 640 - 200 = 440. The
        // tolerance of 3 pixels absorbs rounding.
        const QRect outer = window->window()->frameGeometry();
        const double outerWidth = window->width() / 15.0;
        const double outerHeight = window->height() / 15.0;
        EXPECT_NEAR(outer.left() + outerWidth / 2, 640, 3) << window->caption().toStdString();
        EXPECT_NEAR(outer.top() + outerHeight / 2, 512, 3) << window->caption().toStdString();
    }
}

// What a screen's window offers the window manager: a close box only where closing does what
// the screen means by it, no minimise box where the screen is designed without one, and no
// maximise box or resizing on a screen whose layout is fixed.
TEST_F(CloseRequests, EveryScreenOffersOnlyTheWindowButtonsItSupports) {
    // The screen and the two buttons that vary between screens; maximising and resizing are
    // refused on all of them and need no column.
    struct Case {
        const char *what;
        std::function<platform::Form &()> screen;
        bool closeBox, minBox;
    };
    // The tip windows stay loaded only while their steps show them.
    for (const char *key : {"Show Tips at Startup", "Show Tips3c at Startup"})
        platform::SaveSetting(platform::exeName(), QStringLiteral("Options"),
                              QString::fromLatin1(key), QStringLiteral("1"));
    const std::vector<Case> cases = {
        {"top", []() -> platform::Form & { return frm0Start::instance(); }, true, false},
        {"specification", []() -> platform::Form & { return frm4RYN::instance(); }, true, true},
        {"selection", []() -> platform::Form & { return frm1SseLect::instance(); }, true, true},
        {"linear graph 1", []() -> platform::Form & { return frm2Stz2L::instance(); }, true, true},
        {"linear graph 2", []() -> platform::Form & { return frm2Stz2L_2::instance(); }, true,
         true},
        {"array", []() -> platform::Form & { return frm3Ck::instance(); }, false, false},
        {"level values", []() -> platform::Form & { return frm2SujHyoki::instance(); }, false,
         false},
        {"analysis of variance", []() -> platform::Form & { return frm6BS::instance(); }, true,
         true},
        {"evaluation", []() -> platform::Form & { return frm7KandS::instance(); }, true, true},
        {"back data", []() -> platform::Form & { return frm7Back::instance(); }, true, true},
        {"confirmation", []() -> platform::Form & { return frm8Kk::instance(); }, false, false},
        {"plan save", []() -> platform::Form & { return frm2tHozon::instance(); }, true, false},
        {"print settings", []() -> platform::Form & { return frmPrint::instance(); }, true, false},
        {"questionnaire", []() -> platform::Form & { return frm41Spt::instance(); }, true, true},
        {"support information", []() -> platform::Form & { return frm42Spt::instance(); }, true,
         true},
        {"graph tips", []() -> platform::Form & { return frmTip::instance(); }, true, false},
        {"array tips", []() -> platform::Form & { return frmTip3c::instance(); }, true, false},
    };
    for (const Case &c : cases) {
        platform::Form &screen = c.screen();
        // Fatal, because a tip window may unload itself again while loading, and the window is
        // used right below.
        ASSERT_TRUE(screen.loaded()) << c.what;
        const Qt::WindowFlags flags = screen.window()->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox) << c.what;
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minBox) << c.what;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << c.what;
        // Equal minimum and maximum sizes are what keeps a Qt window from being resized.
        EXPECT_EQ(screen.window()->minimumSize(), screen.window()->maximumSize()) << c.what;
    }
    // unloadEverything does not cover these three, so they are unloaded here, in the reverse of
    // the order in which the table loaded them.
    frm8Kk::Unload();
    frm7Back::Unload();
    frm7KandS::Unload();
}

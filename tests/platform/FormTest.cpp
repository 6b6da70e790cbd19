/*
 * Loads, shows, moves, closes and unloads a sample screen, sometimes with a second one beside it,
 * and reads the results from counters its handlers keep. Each screen is one object for the whole
 * process: its variables outlast an unload, while its controls are built again at the next load.
 * The fixture therefore unloads both screens and clears the counters before a test starts.
 * Controls die only when deferred deletions are delivered, so tests that need them gone call
 * flushDeletes after Unload. Sizes are in twips, 15 to a pixel.
 */
#include "platform/Form.h"
#include "platform/AppInfo.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using namespace platform;

namespace {

void flushDeletes() {
    // Deferred deletions normally wait for an event loop, which a test body does not run. The null
    // receiver delivers those of all objects in this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records the events it gets and lets a test plug in what its button and its unload do. The
// constructor is private and the base a friend, so the object comes from FormOf and not from the
// tests.
class frmSample : public FormOf<frmSample> {
    friend class FormOf<frmSample>;
    frmSample() = default;

public:
    // Qt owns the controls through their parent. These pointers turn null when a control is
    // destroyed, so they cannot dangle after an unload.
    QPointer<QLineEdit> Text1;
    QPointer<QPushButton> Command1;
    QPointer<QLabel> Label2;
    QPointer<Timer> Timer1;
    ControlArray<QLabel> Label1{this};

    // The screen's own variables: they survive an unload.
    int initializeCount = 0;
    // Unlike initializeCount, this grows with each load, so a test that unloads and loads again
    // sees 2.
    int loadCount = 0;
    int unloadCount = 0;
    int resizeCount = 0;
    int clickCount = 0;
    int command1Count = 0;
    int timer1Count = 0;
    // Handed back through Cancel at each unload; a value other than 0 refuses it.
    int cancelUnload = 0;
    QString notes;
    // Runs inside Form_Unload, while the unload is still under way, so it can start another unload
    // from there.
    std::function<void()> duringUnload;
    std::function<void()> command1Action;
    std::vector<std::tuple<int, int, double, double>> mouseDowns;

    void Command1_Click() {
        ++command1Count;
        if (command1Action)
            command1Action();
    }

protected:
    // Runs again at each load, which is what brings the design values back: text typed into Text1
    // is replaced by "design" and a changed caption by "Sample".
    void build() override {
        setCaption(QStringLiteral("Sample"));
        Text1 = new QLineEdit(client());
        Text1->setText(QStringLiteral("design"));
        setGeometryTwips(Text1, 150, 150, 1500, 300);
        Command1 = new QPushButton(QStringLiteral("OK"), client());
        setGeometryTwips(Command1, 1800, 150, 1200, 450);
        connect(Command1, &QPushButton::clicked, this, &frmSample::Command1_Click);
        Label2 = new QLabel(QStringLiteral("note"), client());
        setGeometryTwips(Label2, 150, 1500, 1500, 300);
        Label1.set(0, new QLabel(QStringLiteral("L0"), client()));
        // Index 1 is left out on purpose of the array tests: indices may have gaps, and the design
        // set is exactly 0 and 2.
        Label1.set(2, new QLabel(QStringLiteral("L2"), client()));
        Timer1 = new Timer(client());
        // Ticks every 10 ms once the screen is loaded, shown or not, so timer1Count grows whenever
        // events are processed.
        Timer1->setInterval(10);
        connect(Timer1, &Timer::ticked, this, [this] { ++timer1Count; });
    }
    void Form_Initialize() override { ++initializeCount; }
    void Form_Load() override { ++loadCount; }
    void Form_Unload(int &Cancel) override {
        ++unloadCount;
        if (duringUnload)
            duringUnload();
        // Read after duringUnload has run, so that function can still change the answer.
        Cancel = cancelUnload;
    }
    void Form_Resize() override { ++resizeCount; }
    void Form_Click() override { ++clickCount; }
    void Form_MouseDown(int Button, int Shift, double X, double Y) override {
        mouseDowns.emplace_back(Button, Shift, X, Y);
    }
};

// The partner for tests that need two screens. It has no controls and never sets Cancel itself.
class frmOther : public FormOf<frmOther> {
    friend class FormOf<frmOther>;
    frmOther() = default;

public:
    int unloadCount = 0;
    std::function<void()> duringUnload;

protected:
    void build() override {}
    void Form_Unload(int &) override {
        ++unloadCount;
        if (duringUnload)
            duringUnload();
    }
};

// A modal showing that the test fails to end is ended here, so a broken test fails instead
// of hanging.
class ModalWatchdog {
public:
    explicit ModalWatchdog(Form &form) {
        // m_context ties the shot to this object: when the watchdog goes out of scope the pending
        // shot is dropped, so it cannot hide the screen in a later test. The form must outlive the
        // watchdog.
        QTimer::singleShot(5000, &m_context, [&form] {
            ADD_FAILURE() << "modal showing did not end";
            form.Hide();
        });
    }

private:
    QObject m_context;
};

// The screens live for the whole process; every test starts with both unloaded and with the
// counts of the previous test cleared (Form_Initialize's count stays: it runs once per object).
class Forms : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops a hook that a failed test may have left waiting, since its lambda can refer to
        // that test's local variables.
        Form::whenNextModal(nullptr);
        // object() gives the screen without loading it; instance() would load it and run
        // Form_Load.
        frmSample &f = frmSample::object();
        f.duringUnload = nullptr;
        f.command1Action = nullptr;
        // The hooks and this flag must be reset before the unloads below: a 1 left by the last
        // test would refuse the unload and keep the old screen.
        f.cancelUnload = 0;
        frmOther::object().duringUnload = nullptr;
        frmSample::Unload();
        frmOther::Unload();
        flushDeletes();
        // Cleared after the unloads, because unloading a loaded screen raises unloadCount itself.
        f.loadCount = f.unloadCount = f.resizeCount = f.clickCount = f.command1Count = 0;
        f.timer1Count = 0;
        f.notes.clear();
        f.mouseDowns.clear();
        frmOther::object().unloadCount = 0;
    }
};

} // namespace

TEST_F(Forms, FirstAccessLoadsHiddenRunningInitializeAndLoadOnce) {
    EXPECT_FALSE(frmSample::isLoaded());
    // Neither isLoaded() nor object() may count as the first access.
    EXPECT_EQ(frmSample::object().loadCount, 0);

    frmSample &f = frmSample::instance();
    EXPECT_TRUE(frmSample::isLoaded());
    EXPECT_EQ(f.initializeCount, 1);
    EXPECT_EQ(f.loadCount, 1);
    EXPECT_FALSE(f.window()->isVisible());
    EXPECT_EQ(f.Text1->text(), "design");

    // A second access finds the screen loaded and must not run Form_Load again.
    frmSample::instance().caption();
    EXPECT_EQ(f.loadCount, 1);
}

TEST_F(Forms, UnloadDestroysControlsKeepsVariablesAndNextAccessRebuildsDesign) {
    frmSample &f = frmSample::instance();
    f.Text1->setText(QStringLiteral("typed"));
    f.setCaption(QStringLiteral("changed"));
    f.notes = QStringLiteral("kept");
    // A separate pointer to the first control, because f.Text1 will point to a new one after the
    // next load.
    QPointer<QLineEdit> oldText = f.Text1;

    EXPECT_TRUE(frmSample::Unload());
    EXPECT_EQ(f.unloadCount, 1);
    EXPECT_FALSE(frmSample::isLoaded());
    // Unload only schedules the destruction; the control is gone once the deletions are delivered.
    flushDeletes();
    EXPECT_TRUE(oldText.isNull());

    frmSample &again = frmSample::instance();
    EXPECT_EQ(again.Text1->text(), "design");
    EXPECT_EQ(again.caption(), "Sample");
    EXPECT_EQ(again.notes, "kept");
    // One load before the unload and one after it; Form_Initialize belongs to the object and stays
    // at 1.
    EXPECT_EQ(again.loadCount, 2);
    EXPECT_EQ(again.initializeCount, 1);
}

TEST_F(Forms, UnloadOfAnUnloadedScreenDoesNothing) {
    // True here means that the screen is not loaded afterwards, not that a handler ran.
    EXPECT_TRUE(frmSample::Unload());
    EXPECT_EQ(frmSample::object().unloadCount, 0);
    EXPECT_EQ(frmSample::object().loadCount, 0);
}

TEST_F(Forms, CancelledUnloadKeepsTheScreenLoadedAndShown) {
    frmSample &f = frmSample::instance();
    f.Show();
    f.cancelUnload = 1;

    EXPECT_FALSE(frmSample::Unload());
    f.window()->close(); // the close box
    // One run from Unload and one from the close box: both ways ask Form_Unload, and both respect
    // its refusal.
    EXPECT_EQ(f.unloadCount, 2);
    EXPECT_TRUE(frmSample::isLoaded());
    EXPECT_TRUE(f.window()->isVisible());

    f.cancelUnload = 0;
    f.window()->close();
    EXPECT_FALSE(frmSample::isLoaded());
}

TEST_F(Forms, UnloadChainThatComesBackRunsEachHandlerOnce) {
    frmSample &f = frmSample::instance();
    frmOther &other = frmOther::instance();
    // The chain goes sample, other, then sample again while its first unload is still running.
    // That inner call has to return without a second Form_Unload, or the two handlers would call
    // each other without end.
    f.duringUnload = [] { frmOther::Unload(); };
    other.duringUnload = [] { frmSample::Unload(); };

    EXPECT_TRUE(frmSample::Unload());
    EXPECT_EQ(f.unloadCount, 1);
    EXPECT_EQ(other.unloadCount, 1);
    EXPECT_FALSE(frmSample::isLoaded());
    EXPECT_FALSE(frmOther::isLoaded());
}

TEST_F(Forms, ButtonHandlerMayUnloadItsOwnScreenAndDeadControlsRunNoHandlers) {
    frmSample &f = frmSample::instance();
    f.Show();
    // The screen is unloaded while its button is still emitting clicked, which is why the button
    // may not be destroyed on the spot.
    f.command1Action = [] { frmSample::Unload(); };
    QPointer<QPushButton> oldButton = f.Command1;

    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_EQ(f.command1Count, 1);
    EXPECT_FALSE(frmSample::isLoaded());

    // Until the event loop destroys it, the old button still exists but is dead.
    ASSERT_FALSE(oldButton.isNull());
    // The count stays at 1: the old button still accepts a click, but its handler no longer runs.
    oldButton->click();
    EXPECT_EQ(f.command1Count, 1);
    flushDeletes();
    EXPECT_TRUE(oldButton.isNull());
    EXPECT_EQ(frmSample::instance().Command1->text(), "OK");
}

TEST_F(Forms, UnloadStopsTheScreensTimers) {
    frmSample &f = frmSample::instance();
    // Wait for a first tick, so that the unchanged count below shows a timer that was stopped and
    // not one that never ran.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.timer1Count > 0; }, 1000));
    QPointer<Timer> oldTimer = f.Timer1;

    frmSample::Unload();
    const int ticks = f.timer1Count;
    // Tries both ways a tick could still arrive: a direct call, then 50 ms of event processing,
    // five intervals of the timer.
    oldTimer->tick();
    QTest::qWait(50);
    EXPECT_EQ(f.timer1Count, ticks);
}

TEST_F(Forms, ShowModalReturnsOnceTheScreenIsHiddenUnloadedOrClosed) {
    const std::vector<std::pair<const char *, std::function<void(Form &)>>> endings = {
        {"Hide", [](Form &form) { form.Hide(); }},
        {"Unload", [](Form &form) { form.Unload(); }},
        {"close box", [](Form &form) { form.window()->close(); }},
    };
    for (const auto &[name, ending] : endings) {
        SCOPED_TRACE(name);
        frmSample &f = frmSample::instance();
        ModalWatchdog watchdog(f);
        bool wasModal = false;
        // Has to be set before ShowModal, which does not return until the showing ends. The hook
        // checks the modal state from inside and then ends the showing.
        Form::whenNextModal([&](Form &form) {
            wasModal = form.isShownModal() && form.window()->isModal();
            ending(form);
        });
        f.ShowModal();
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(f.isShownModal());
        // Only the Hide ending leaves the screen loaded; the other two unload it, so there is no
        // window left to look at.
        if (frmSample::isLoaded()) {
            EXPECT_FALSE(f.window()->isVisible());
            EXPECT_FALSE(f.window()->isModal()); // a later modeless showing is modeless
        }
    }
}

TEST_F(Forms, ModalShowingFromATimerHandlerLetsNoOtherTickOfThatTimerIn) {
    frmSample &f = frmSample::instance();
    ModalWatchdog watchdog(f);
    // A timer outside the screen, so the screen's own load and unload do not affect it.
    Timer timer;
    timer.setInterval(10);
    int ticks = 0;
    QObject::connect(&timer, &Timer::ticked, [&] {
        ++ticks;
        f.ShowModal();
        // Reached only after the modal showing has ended, so the wait below, which looks for a
        // disabled timer, also waits for that end.
        timer.setEnabled(false);
    });
    Form::whenNextModal([](Form &form) {
        QTest::qWait(150); // some fifteen intervals pass while the screen is up
        form.Hide();
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.enabled(); }, 3000));
    // Gives a tick held back during the showing time to arrive, which would make the count 2.
    QTest::qWait(50);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Forms, GeometryIsInTwipsWithTheOuterFrameAndTheMenuBarOutsideTheClientArea) {
    frmSample &f = frmSample::instance();
    ASSERT_TRUE(f.move(1500, 750, 9000, 6000)); // 600 x 400 pixels outside
    EXPECT_EQ(f.left(), 1500);
    EXPECT_EQ(f.top(), 750);
    EXPECT_EQ(f.width(), 9000);
    EXPECT_EQ(f.height(), 6000);
    // A sizable frame: 4-pixel borders and a 19-pixel caption.
    EXPECT_EQ(f.scaleWidth(), (600 - 8) * 15);
    // The 27 are the 19-pixel caption and the top and bottom borders of 4 each, leaving 373
    // pixels, or 5595 twips.
    EXPECT_EQ(f.scaleHeight(), (400 - 27) * 15);

    f.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    const int menuHeight = f.menuBar()->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(f.height(), 6000);
    // The menu bar takes its height from the client area; the outer height stays at 6000.
    EXPECT_EQ(f.scaleHeight(), (400 - 27 - menuHeight) * 15);
    // Controls are placed relative to client(), so their coordinates start below the menu bar.
    EXPECT_EQ(f.client()->mapTo(f.window(), QPoint(0, 0)), QPoint(0, menuHeight));

    // Larger than the display, as a screen that grows to fit its notes does.
    const double tall = screenSizeTwips().height() + 3000;
    // 3000 twips are 200 pixels more than the display height; the size must not be capped to it.
    ASSERT_TRUE(f.setHeight(tall));
    EXPECT_EQ(f.height(), tall);

    // A negative size is refused with false and leaves the old width in place.
    EXPECT_FALSE(f.setWidth(-15));
    EXPECT_EQ(f.width(), 9000);
}

TEST_F(Forms, BorderStyleDecidesFrameButtonsAndResizing) {
    struct Case {
        BorderStyle style;
        bool controlBox;
        bool tool;
        bool closeBox;
        bool minBox;
        bool maxBox;
        // For a fixed frame the minimum and maximum sizes are equal; for a sizable one they
        // differ.
        bool sizable;
    };
    // A window of fixed size has no maximise box: it could not be maximised.
    const Case cases[] = {
        {BorderStyle::Sizable, true, false, true, true, true, true},
        {BorderStyle::FixedSingle, true, false, true, true, false, false},
        {BorderStyle::FixedSingle, false, false, false, false, false, false},
        {BorderStyle::FixedToolWindow, true, true, true, false, false, false},
        {BorderStyle::FixedToolWindow, false, true, false, false, false, false},
    };
    for (const Case &c : cases) {
        // Packs both settings into one number for the failure message: the style times ten, plus 1
        // with a control box.
        SCOPED_TRACE(static_cast<int>(c.style) * 10 + c.controlBox);
        frmSample &f = frmSample::instance();
        f.setBorderStyle(c.style);
        f.setControlBox(c.controlBox);
        f.move(0, 0, 9000, 6000);
        const Qt::WindowFlags flags = f.window()->windowFlags();
        // Window types share bits, so the type has to be masked out and compared whole; testFlag
        // would not tell a tool window from other types reliably.
        EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, c.tool);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minBox);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maxBox);
        EXPECT_EQ(f.window()->minimumSize() != f.window()->maximumSize(), c.sizable);
        // The next case starts from a freshly built screen, without this one's style and control
        // box.
        frmSample::Unload();
    }
}

TEST_F(Forms, SwitchingToASizableFrameAtRunTimeKeepsTheScreenShownAndItsOuterSize) {
    frmSample &f = frmSample::instance();
    f.setBorderStyle(BorderStyle::FixedSingle);
    f.move(0, 0, 9000, 6000);
    f.Show();
    const double clientWidth = f.scaleWidth();

    f.setBorderStyle(BorderStyle::Sizable);
    // Qt hides a window when its flags change, so the screen must be shown again after the switch.
    EXPECT_TRUE(f.window()->isVisible());
    EXPECT_EQ(f.width(), 9000);
    // At 600 pixels outside, the client area goes from 594 to 592 pixels, from 8910 to 8880 twips.
    EXPECT_EQ(f.scaleWidth(), clientWidth - 2 * 15); // 4-pixel borders instead of 3
    EXPECT_NE(f.window()->minimumSize(), f.window()->maximumSize());
}

TEST_F(Forms, BackgroundMouseGoesToTheScreenButNotPressesOnItsControls) {
    frmSample &f = frmSample::instance();
    f.move(0, 0, 9000, 6000);
    f.Show();

    // Pixel (200, 50) reaches the handler as 3000 and 750 twips, measured from the client area's
    // corner.
    QTest::mousePress(f.client(), Qt::RightButton, Qt::ShiftModifier, QPoint(200, 50));
    QTest::mouseRelease(f.client(), Qt::RightButton, Qt::ShiftModifier, QPoint(200, 50));
    ASSERT_EQ(f.mouseDowns.size(), 1u);
    EXPECT_EQ(f.mouseDowns[0], std::make_tuple(RightButton, int(ShiftMask), 3000.0, 750.0));
    // The right button gives a press but no Form_Click; the left click below gives both.
    EXPECT_EQ(f.clickCount, 0);

    QTest::mouseClick(f.client(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 50));
    EXPECT_EQ(f.mouseDowns.size(), 2u);
    EXPECT_EQ(f.clickCount, 1);

    // A label passes presses on to its container; they are still presses on the label.
    QTest::mouseClick(f.Label2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Both counts are unchanged from the left click on the background, so the press on the label
    // did not reach the screen.
    EXPECT_EQ(f.mouseDowns.size(), 2u);
    EXPECT_EQ(f.clickCount, 1);
}

TEST_F(Forms, ResizeRunsWhenTheShownScreenChangesSize) {
    frmSample &f = frmSample::instance();
    f.move(0, 0, 9000, 6000);
    f.Show();
    // Showing the screen may already have run Form_Resize, so only the difference counts: exactly
    // one run for one change of width.
    const int before = f.resizeCount;
    f.setWidth(12000);
    EXPECT_EQ(f.resizeCount, before + 1);
}

TEST_F(Forms, AlignedToolbarAndStatusBarSpanTheClientAreaWhileTheScreenIsHidden) {
    frmSample &f = frmSample::instance();
    // The client area owns both bars, so they go with the screen's other controls at unload.
    auto *toolbar = new Toolbar(f.client());
    setAlign(toolbar, Align::Top);
    auto *status = new StatusBar(f.client());
    setAlign(status, Align::Bottom);

    f.move(0, 0, 9000, 6000);
    // Qt holds back resize events for hidden widgets until they are shown, so the alignment must
    // be right without them.
    ASSERT_FALSE(f.window()->isVisible());
    EXPECT_EQ(topTwips(toolbar), 0);
    EXPECT_EQ(widthTwips(toolbar), f.scaleWidth());
    EXPECT_EQ(widthTwips(status), f.scaleWidth());
    EXPECT_EQ(topTwips(status) + heightTwips(status), f.scaleHeight());

    f.setHeight(7500);
    // The status bar has to follow the bottom edge when the height changes, still without a
    // showing.
    EXPECT_EQ(topTwips(status) + heightTwips(status), f.scaleHeight());
}

TEST_F(Forms, UnloadForgetsControlArrayElementsLoadedAtRunTime) {
    frmSample &f = frmSample::instance();
    // Adds an element that build() does not make, so the next load must not bring it back.
    f.Label1.load(5);
    ASSERT_TRUE(f.Label1.exists(5));

    frmSample::Unload();
    // The array is empty of it at once, before the deferred deletions are delivered.
    EXPECT_FALSE(f.Label1.exists(5));
    frmSample::instance();
    EXPECT_EQ(f.Label1.indices(), (std::vector<int>{0, 2}));
}

TEST_F(Forms, CloseRequestUnloadsIgnoresOrRunsTheScreensHandlerAsSet) {
    // Each case closes a shown screen through its window, as the close box or Alt+F4 does.
    struct Case {
        const char *what;
        // Sets up the loaded screen; the int is the run counter that a handler may raise.
        std::function<void(frmSample &, int &)> set;
        bool stillLoaded;
        int handlerRuns;
    };
    const std::vector<Case> cases = {
        {"default", [](frmSample &, int &) {}, false, 0},
        {"ignored", [](frmSample &f, int &) { f.setCloseRequest(CloseRequest::Ignore); }, true, 0},
        {"handler",
         [](frmSample &f, int &runs) {
             // A handler replaces the unload: the screen stays unless the handler itself unloads
             // it, as in the next case.
             f.setCloseRequest(CloseRequest::Handler, [&runs] { ++runs; });
         },
         true, 1},
        {"handler that unloads its screen",
         [](frmSample &f, int &runs) {
             f.setCloseRequest(CloseRequest::Handler, [&runs] {
                 ++runs;
                 frmSample::Unload();
             });
         },
         false, 1},
        {"no close box, whatever else is set",
         [](frmSample &f, int &runs) {
             // Without a close box the request is dropped before it reaches the handler: no run,
             // and the screen stays.
             f.setControlBox(false);
             f.setCloseRequest(CloseRequest::Handler, [&runs] { ++runs; });
         },
         true, 0},
    };
    for (const Case &c : cases) {
        // Some cases leave the screen loaded, and the close request set there would otherwise
        // carry over into the next case.
        frmSample::Unload();
        flushDeletes();
        frmSample &f = frmSample::instance();
        // The handlers hold a reference to this variable, which lives for one pass of the loop, so
        // the window has to be closed within the same pass.
        int runs = 0;
        c.set(f, runs);
        f.Show();
        f.window()->close();
        EXPECT_EQ(frmSample::isLoaded(), c.stillLoaded) << c.what;
        if (c.stillLoaded) {
            EXPECT_TRUE(f.window()->isVisible()) << c.what;
        }
        EXPECT_EQ(runs, c.handlerRuns) << c.what;
    }
}

TEST_F(Forms, CloseRequestIsSetPerLoad) {
    frmSample &f = frmSample::instance();
    f.setCloseRequest(CloseRequest::Ignore);
    frmSample::Unload();
    // The new load is back at the default, although Ignore was set on the same object before.
    EXPECT_EQ(frmSample::instance().closeRequest(), CloseRequest::Unload);
}

TEST_F(Forms, AScreenWithoutAPositionOpensCentredOnTheScreenArea) {
    // The test display's work area is 1280 x 1024 pixels.
    frmSample &f = frmSample::instance();
    f.setBorderStyle(BorderStyle::FixedDialog); // a frame and a size are not a position
    f.setWidth(6000);
    f.setHeight(4500);
    f.Show();
    const QRect outer = f.window()->frameGeometry();
    // The frame's thickness is the difference between the screen's outer height, in its own terms,
    // and the window's inner height.
    const int frameHeight = twipsToPixels(f.height()) - f.window()->height();
    const int frameWidth = twipsToPixels(f.width()) - f.window()->width();
    // Half of 1280 is 640; one pixel is allowed because an odd remainder cannot be split evenly.
    EXPECT_NEAR(outer.left() + (f.window()->width() + frameWidth) / 2.0, 640, 1);
    EXPECT_NEAR(outer.top() + (f.window()->height() + frameHeight) / 2.0, 512, 1);
}

TEST_F(Forms, AScreenWithAPositionKeepsItWhenItFitsAndIsPulledInsideWhenItDoesNot) {
    frmSample &f = frmSample::instance();
    f.move(1500, 900, 6000, 4500);
    f.Show();
    EXPECT_EQ(f.left(), 1500);
    EXPECT_EQ(f.top(), 900);
    // Hidden first, so that the next position is applied by a showing and not by a move on the
    // display.
    f.Hide();

    // Placed so that its bottom right would run off the 1280 x 1024 display.
    f.move(1200 * 15, 1000 * 15, 6000, 4500);
    f.Show();
    EXPECT_LE(f.left() + f.width(), 1280 * 15);
    EXPECT_LE(f.top() + f.height(), 1024 * 15);
    EXPECT_GE(f.left(), 0);
    EXPECT_GE(f.top(), 0);
}

TEST_F(Forms, AMoveOfAShownScreenKeepsItsCaptionBarInsideTheScreenArea) {
    // The test display's work area is 1280 x 1024 pixels.
    frmSample &f = frmSample::instance();
    f.move(1500, 900, 6000, 4500);
    f.Show();

    // Above the top edge: the caption bar comes down to it.
    f.setTop(-3000);
    EXPECT_GE(f.window()->frameGeometry().top(), 0);
    // Past the bottom right: the whole window comes back, as it fits.
    f.move(1250 * 15, 1000 * 15, 6000, 4500);
    EXPECT_LE(f.left() + f.width(), 1280 * 15);
    EXPECT_LE(f.top() + f.height(), 1024 * 15);
    // Taller than the area: the top edge holds, the rest runs off the bottom.
    f.setBorderStyle(BorderStyle::FixedSingle);
    // 1100 pixels do not fit into 1024, so the top and the bottom cannot both be inside; the top
    // wins and the height is kept.
    f.move(0, -6000, 6000, 1100 * 15);
    EXPECT_EQ(f.window()->frameGeometry().top(), 0);
    EXPECT_EQ(f.height(), 1100 * 15);
}

TEST_F(Forms, AMinimiseOrMaximiseTheScreenDoesNotOfferIsUndone) {
    struct Case {
        const char *what;
        bool minButton;
        bool maxButton;
        Qt::WindowState state;
        // Whether the state still holds once events have been processed.
        bool kept;
    };
    const Case cases[] = {
        {"minimised without a minimise box", false, true, Qt::WindowMinimized, false},
        {"maximised without a maximise box", true, false, Qt::WindowMaximized, false},
        {"minimised with a minimise box", true, false, Qt::WindowMinimized, true},
        {"maximised with a maximise box", false, true, Qt::WindowMaximized, true},
    };
    for (const Case &c : cases) {
        // Starts each case from a normal window, since the kept states would otherwise last into
        // the next one.
        frmSample::Unload();
        flushDeletes();
        frmSample &f = frmSample::instance();
        f.setMinButton(c.minButton);
        f.setMaxButton(c.maxButton);
        f.move(1500, 900, 6000, 4500);
        f.Show();
        // As a window manager that draws every button does it.
        f.window()->setWindowState(c.state);
        // The state change is answered through events, so the undoing may show only after they are
        // processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.window()->windowState().testFlag(c.state), c.kept) << c.what;
        // Undoing the state must not hide the screen, and a minimised window still counts as
        // visible in Qt.
        EXPECT_TRUE(f.window()->isVisible()) << c.what;
    }
}

TEST_F(Forms, MinimisedScreensComeBackWhenTheProgramAsksForThem) {
    frmSample &f = frmSample::instance();
    f.move(1500, 900, 6000, 4500);
    f.Show();
    f.window()->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    // Confirms that the sample may be minimised as designed; otherwise the restore below would
    // have nothing to do.
    ASSERT_TRUE(f.window()->isMinimized());
    frmOther &other = frmOther::instance(); // a screen not on show stays hidden
    // Called on the class, not on a screen. The other screen is loaded but was never shown, and
    // restoring must not bring it up.
    Form::restoreMinimised();
    EXPECT_FALSE(f.window()->isMinimized());
    EXPECT_TRUE(f.window()->isVisible());
    EXPECT_FALSE(other.window()->isVisible());
}

// The demonstration timers of the array, level-values, data input and analysis-of-variance
// screens outside a played worked example, and the array screen's own script of example 4.

#include "anova/frm6BS.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basJKD2.h"
#include "platform/PointerMover.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Timer.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <functional>

namespace {

void step(platform::Timer *timer) {
    timer->setInterval(3'600'000); // the clock must not tick in between
    ASSERT_TRUE(timer->isRunning());
    timer->tick();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class DemoScripts : public ::testing::Test {
protected:
    void SetUp() override {
        // The demonstration's presses come a second or more apart; stepped by hand they come
        // within milliseconds, which would make a second press on one place a double click.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        basApi::AutoRunCase = 0;
        basCmdBack::AnalysisMode = false;
        basL8Only::LinearGraphForm = nullptr;
        basJKD2::ColumnLevels.fill(0);
    }
    void TearDown() override {
        basApi::AutoRunCase = 0;
        basJKD2::ColumnLevels.fill(0);
        // Leaving data input on the analysis path asks nothing and restores nothing.
        basCmdBack::AnalysisMode = true;
        frm5DBf::Unload();
        frm2SujHyoki::Unload();
        frm3Ck::Unload();
        basCmdBack::AnalysisMode = false;
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join('\n').toStdString();
    }

    platform::ScriptedDialogs dialogs;
};

} // namespace

// With no worked example playing, a tick neither moves the pointer nor clicks. The array and
// data input scripts still run out and stop their timers, the level-values script stops at its
// first tick (as the other file-opening screens do); the analysis-of-variance screen waits where
// it is with its timer on.
TEST_F(DemoScripts, WithoutAPlayedExampleTicksDoNothing) {
    struct Screen {
        const char *name;
        std::function<platform::Form &()> open;
        std::function<platform::Timer *()> timer;
        std::function<int()> counter;
        int ticksToStop; // 0: never stops
    };
    const Screen screens[] = {
        {"array", []() -> platform::Form & { return frm3Ck::instance(); },
         [] { return frm3Ck::instance().Timer1.data(); },
         [] { return frm3Ck::instance().demoTick(); }, 18},
        {"level values", []() -> platform::Form & { return frm2SujHyoki::instance(); },
         [] { return frm2SujHyoki::instance().Timer1.data(); },
         [] { return frm2SujHyoki::instance().demoTick(); }, 1},
        {"data input", []() -> platform::Form & { return frm5DBf::instance(); },
         [] { return frm5DBf::instance().Timer1.data(); },
         [] { return frm5DBf::instance().DemoStep; }, 11},
        {"analysis of variance", []() -> platform::Form & { return frm6BS::instance(); },
         [] { return frm6BS::instance().Timer1.data(); },
         [] { return frm6BS::instance().demoStep(); }, 0},
    };
    for (const int playing : {0, 5}) {
        for (const Screen &screen : screens) {
            SCOPED_TRACE(screen.name);
            SCOPED_TRACE(playing);
            platform::Form &form = screen.open();
            form.Show();
            basApi::AutoRunCase = playing;
            platform::movePointer(form.window()->mapToGlobal(QPoint(3, 3)), form.window());
            const QPoint pointer = platform::pointerPosition();
            platform::Timer *timer = screen.timer();
            timer->setEnabled(true);
            const int ticks = screen.ticksToStop != 0 ? screen.ticksToStop : 30;
            for (int i = 0; i < ticks; ++i)
                step(timer);
            EXPECT_EQ(platform::pointerPosition(), pointer);
            EXPECT_EQ(timer->enabled(), screen.ticksToStop == 0);
            EXPECT_EQ(screen.counter(), 0);
            timer->setEnabled(false);
            form.Hide();
        }
    }
    EXPECT_TRUE(dialogs.boxes().empty());
    frm6BS::Unload();
}

// Example 4 clicks the last run of column 3 three times before it confirms and goes on: with
// four levels in that column its group of runs 7 and 8 takes the levels 1, 2 and 3 in turn.
TEST_F(DemoScripts, ExampleFourRelabelsTheLastGroupOfColumnThreeThenGoesOn) {
    frm3Ck &array = frm3Ck::instance();
    const char *levels[] = {"1", "1", "2", "2", "3", "3", "4", "4"};
    for (int run = 0; run < 8; ++run)
        array.lblSjnC[run]->setText(QString::fromUtf8(levels[run]));
    basJKD2::ColumnLevels[2] = 4;
    array.SerchLnumBer();
    array.Show();
    basApi::AutoRunCase = 4;
    array.Timer1->setEnabled(true);

    const auto column3 = [&array] {
        QStringList texts;
        for (int run = 0; run < 8; ++run)
            texts << array.lblSjnC[run]->text();
        return texts;
    };
    for (const char *expected : {"1", "2", "3"}) {
        SCOPED_TRACE(expected);
        for (int i = 0; i < 3; ++i)
            step(array.Timer1);
        const QString level = QString::fromUtf8(expected);
        EXPECT_EQ(column3(), (QStringList{"1", "1", "2", "2", "3", "3", level, level}));
        EXPECT_TRUE(array.cmdKakutei->isEnabled()); // each click re-arms the step
    }
    for (int i = 0; i < 3; ++i)
        step(array.Timer1);
    EXPECT_FALSE(array.cmdKakutei->isEnabled());
    EXPECT_TRUE(array.Command1->isEnabled());
    for (int i = 0; i < 3; ++i)
        step(array.Timer1);
    EXPECT_FALSE(array.visible());
    EXPECT_TRUE(frm2SujHyoki::instance().visible());
    EXPECT_TRUE(frm2SujHyoki::instance().Timer1->enabled());
    frm2SujHyoki::instance().Timer1->setEnabled(false);
    EXPECT_EQ(basCyk8::CellText(basCyk8::LevelMatrix[7][2]), QStringLiteral("3"));

    for (int i = 0; i < 3; ++i)
        step(array.Timer1);
    EXPECT_FALSE(array.Timer1->enabled());
    EXPECT_EQ(array.demoTick(), 0);
}

// A demonstration cut short on the data input screen (the screen unloaded while its script ran)
// starts again from its beginning the next time: a first tick that idles, then "OPEN".
TEST_F(DemoScripts, ADataInputDemonstrationCutShortStartsAgainFromItsBeginning) {
    basCmdBack::AnalysisMode = true;
    frm5DBf &data = frm5DBf::instance();
    data.Show();
    basApi::AutoRunCase = 1;
    data.Timer1->setEnabled(true);
    step(data.Timer1);
    step(data.Timer1);
    ASSERT_EQ(data.DemoStep, 2);
    frm5DBf::Unload();

    frm5DBf &again = frm5DBf::instance();
    again.Show();
    again.Timer1->setEnabled(true);
    EXPECT_EQ(again.DemoStep, 0);
    platform::movePointer(again.window()->mapToGlobal(QPoint(3, 3)), again.window());
    const QPoint before = platform::pointerPosition();
    step(again.Timer1);
    EXPECT_EQ(platform::pointerPosition(), before);
    step(again.Timer1);
    EXPECT_NE(platform::pointerPosition(), before);
    again.Timer1->setEnabled(false);
}

/*
 * Checks when platform::Timer emits ticked, both from its clock and from direct calls of tick().
 * Clock ticks arrive only while events are processed, so the tests wait in real time and mostly
 * ask for a minimum of ticks, not an exact number.
 */
#include "platform/Timer.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using platform::Timer;

TEST(Timer, RunsOnlyWhileEnabledWithAnIntervalAboveZero) {
    struct Case {
        bool enabled;
        int interval;
        bool runs;
    };
    for (const Case &c : {Case{true, 0, false}, Case{false, 20, false}, Case{true, 20, true}}) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.interval);
        Timer timer;
        int ticks = 0;
        QObject::connect(&timer, &Timer::ticked, [&] { ++ticks; });
        timer.setEnabled(c.enabled);
        timer.setInterval(c.interval);

        // No events have run yet, so the count comes from this call alone; more than one tick
        // after the wait proves that the clock runs too.
        timer.tick();
        EXPECT_EQ(ticks, c.runs ? 1 : 0);
        QTest::qWait(100);
        EXPECT_EQ(ticks > 1, c.runs);
    }
}

TEST(Timer, ATickDueWhileItsHandlerRunsIsSkipped) {
    Timer timer;
    // Nothing here enables the timer: the test relies on a new one being enabled.
    timer.setInterval(10);
    int ticks = 0;
    int ticksSeenAtEndOfFirst = 0;
    QObject::connect(&timer, &Timer::ticked, [&] {
        ++ticks;
        if (ticks == 1) {
            QTest::qWait(120); // events run meanwhile, the clock passes many intervals
            timer.tick();
            ticksSeenAtEndOfFirst = ticks;
        }
    });

    // Called directly, the first handler has finished, its 120 ms wait included, before the next
    // line checks it.
    timer.tick();
    EXPECT_EQ(ticksSeenAtEndOfFirst, 1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ticks > 1; }, 2000)); // and it goes on ticking afterwards
}

TEST(Timer, KeepsTickingWhileAnotherHandlerWaitsInAModalLoop) {
    Timer clock;
    clock.setInterval(10);
    int ticks = 0;
    QObject::connect(&clock, &Timer::ticked, [&] { ++ticks; });

    // A message box shown from a handler runs a loop of its own until answered.
    QEventLoop box;
    // 150 ms leaves room for about 15 ticks; asking for 2 tolerates a slow machine.
    QTimer::singleShot(150, &box, &QEventLoop::quit);
    box.exec();
    EXPECT_GE(ticks, 2);
}

TEST(Timer, SwitchingOffStopsItAndTheHandlerOfAOneShotRunsOnce) {
    Timer title;
    title.setInterval(20);
    int ticks = 0;
    QObject::connect(&title, &Timer::ticked, [&] {
        ++ticks;
        title.setEnabled(false);
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 2000));
    // Four intervals pass, then a direct tick() follows: neither may reach the handler again.
    QTest::qWait(80);
    title.tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(title.isRunning());
}

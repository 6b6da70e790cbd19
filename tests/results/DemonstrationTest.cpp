#include "ResultsTestSupport.h"
#include "TileExperiment.h"

#include "anova/frm6BS.h"
#include "evaluation/mdlShinraiGen.h"
#include "platform/Placement.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/frm4RYN.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The guided demonstration stepped tick by tick: whichever demonstration timer runs gets its next
// tick, and the presses and releases it synthesises arrive before the following one, as between
// two ticks of the real clock.
class Demonstration : public ResultsFixture {
protected:
    void TearDown() override {
        basApi::AutoRunCase = 0;
        frm6BS::Unload();
        ResultsFixture::TearDown();
    }

    // The demonstration timers that are running now.
    static std::vector<platform::Timer *> runningTimers() {
        std::vector<platform::Timer *> running;
        if (frm7KandS::isLoaded() && frm7KandS::instance().Timer1->isRunning())
            running.push_back(frm7KandS::instance().Timer1);
        if (frm7GlfA::isLoaded() && frm7GlfA::instance().Timer1->isRunning())
            running.push_back(frm7GlfA::instance().Timer1);
        if (frm7GlfB::isLoaded() && frm7GlfB::instance().Timer1->isRunning())
            running.push_back(frm7GlfB::instance().Timer1);
        if (frm8Kk::isLoaded() && frm8Kk::instance().Timer1->isRunning())
            running.push_back(frm8Kk::instance().Timer1);
        return running;
    }

    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Ticks the running timers until `done` holds (checked before each round) or none runs;
    // returns whether `done` was reached. Where a graph's script has just been started, the
    // evaluation screen's timer still runs for the one tick that stops it: each running timer
    // gets its tick in a round, the evaluation screen's first, as it was started first.
    bool playUntil(const std::function<bool()> &done, int limit = 200) {
        for (int round = 0; round < limit; ++round) {
            if (done())
                return true;
            const std::vector<platform::Timer *> running = runningTimers();
            if (running.empty())
                return done();
            for (platform::Timer *timer : running) {
                timer->tick();
                ++ticks;
                settle();
            }
        }
        return done();
    }
    // Ticks until no timer runs; returns the ticks played.
    int playToTheEnd(int limit = 200) {
        const int before = ticks;
        playUntil([] { return runningTimers().empty(); }, limit);
        return ticks - before;
    }

    int ticks = 0;
};

QStringList termHeaders(const platform::Grid &terms) {
    QStringList headers;
    for (int c = terms.FixedCols(); c < terms.Cols() && !terms.TextMatrix(0, c).isEmpty(); ++c)
        headers << terms.TextMatrix(0, c);
    return headers;
}

// The tiles played from the analysis-of-variance next to the confirmed limits: the new levels
// picked on the line graph, the old ones on the level-mean grid (scrolled on the way), both
// process averages formed, the hand-over, and the confirmation screen filled in and computed.
// The figures are those worked out by hand for the tiles (see the confirmation screen's tests):
// new 1.99 %, ±2.25 for 1000 runs, 0.49 % from the field value 6 %.
TEST_F(Demonstration, TilesPlayFromTheAnalysisToTheConfirmedLimits) {
    analyseTileData(dialogs, true);
    frm6BS &anova = frm6BS::instance();
    anova.Show();
    platform::pressButton(anova.cmdKiyo);
    // On the road the evaluation screen is first loaded by this next.
    unloadAll();
    basApi::AutoRunCase = 1;
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(anova.cmdNext);
    frm7KandS &screen = evaluation();
    ASSERT_TRUE(screen.visible());
    ASSERT_TRUE(screen.Timer1->isRunning());
    takeBoxes();
    dialogs.answer(platform::MsgResult::OK); // "Totalの工程平均を求めます"

    // "始めます": no nested factors, straight to "Total"; its message pauses the timer only
    // while it is open.
    ASSERT_TRUE(playUntil([&] { return screen.Command5->text() == QStringLiteral("Total"); }));
    EXPECT_EQ(takeBoxes(), QStringList{q("Totalの工程平均を求めます")});
    EXPECT_TRUE(screen.Timer1->isRunning());

    // The graph key opens the line graph, whose script takes over and picks five names.
    ASSERT_TRUE(playUntil([] { return frm7GlfA::isLoaded() && frm7GlfA::instance().visible(); }));
    ASSERT_TRUE(playUntil([] { return frm7GlfA::instance().Timer1->isRunning(); }));
    ASSERT_TRUE(playUntil([&] { return !screen.Timer1->isRunning(); }));
    EXPECT_EQ(screen.demoStep(), 7);
    ASSERT_TRUE(playUntil([&] { return screen.Timer1->isRunning(); }));
    EXPECT_FALSE(frm7GlfA::instance().visible());
    EXPECT_TRUE(frm7GlfA::isLoaded());
    EXPECT_EQ(frm7GlfA::instance().DemoStep, 0);
    EXPECT_EQ(termHeaders(*screen.flxGridS),
              (QStringList{q("A1"), q("D1"), q("E2"), q("F1"), q("G2")}));

    // Completion and the new process average.
    ASSERT_TRUE(playUntil([&] { return screen.Command1->isEnabled(); }));
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 0), q("1.99"));

    // The comparison: the old levels clicked on the grid, below its first screenful.
    ASSERT_TRUE(playUntil([&] { return screen.Check1->isChecked(); }));
    ASSERT_TRUE(playUntil([&] { return screen.Command4->isEnabled() && screen.demoStep() == 37; }));
    EXPECT_EQ(termHeaders(*screen.flxGridR),
              (QStringList{q("A2"), q("D1"), q("E2"), q("F2"), q("G2")}));
    ASSERT_TRUE(playUntil([&] { return !screen.flxGridKr->TextMatrix(1, 0).isEmpty(); }));
    // The grand-mean column carries the mean as the level-mean grid shows it, 24.13: the old
    // estimate is Ω⁻¹(Σ Ω(level) − 4 Ω(24.13)) = 20.6946, taken as 20.695 and shown 20.70
    // (20.71 from the unrounded 24.125).
    EXPECT_EQ(screen.flxGridKr->TextMatrix(1, 0), q("20.70"));

    // Next hands over; the confirmation screen's own script takes N = 1000 and 6 %.
    ASSERT_TRUE(playUntil([] { return frm8Kk::isLoaded() && frm8Kk::instance().visible(); }));
    frm8Kk &confirmation = frm8Kk::instance();
    EXPECT_FALSE(screen.visible());
    EXPECT_EQ(gridRow(*confirmation.flxGrid8, 1), (QStringList{q("旧水準"), q("20.70")}));
    EXPECT_EQ(gridRow(*confirmation.flxGrid8, 2), (QStringList{q("新水準"), q("1.99")}));
    ASSERT_TRUE(confirmation.Timer1->isRunning());
    int confirmationTicks = 0;
    QObject::connect(confirmation.Timer1, &platform::Timer::ticked, [&] { ++confirmationTicks; });
    playToTheEnd();
    EXPECT_EQ(confirmationTicks, 16);
    EXPECT_EQ(screen.demoStep(), 0); // the evaluation screen's script ran out meanwhile
    EXPECT_EQ(confirmation.DemoStep, 0);
    EXPECT_EQ(confirmation.Text1->text(), QStringLiteral("1000"));
    EXPECT_EQ(confirmation.flxGridHonto->TextMatrix(1, 1), QStringLiteral("6"));
    EXPECT_EQ(gridRow(*confirmation.flxGridShinRai, 1),
              (QStringList{q("新水準"), q("1.99"), q("±2.25")}));
    EXPECT_EQ(confirmation.flxGridSuitei->TextMatrix(1, 1), QStringLiteral("0.49"));
    EXPECT_TRUE(basFrmEGlf::FieldFeedbackComputed);
    EXPECT_EQ(takeBoxes(), QStringList());
}

// The castings' script on the evaluation screen: the graph key opens the band graph, whose own
// script clicks names 3 and 5 (B1 and C1: the "平均" rows have no name) and hands back; the
// selection is completed, the process average formed and next hands over.
TEST_F(Demonstration, CastingsPickTheirLevelsOnTheBandGraphAndHandOver) {
    setSpec({3, 0, false, true});
    const auto shares = [](double a, double b) {
        return QStringList{QString::number(a), QString::number(b), QString::number(100 - a - b),
                           QString::number(a), QString::number(a + b)};
    };
    writeLevelRows({{"A1", shares(30, 20)},
                    {"A2", shares(10, 20)},
                    {"平均", shares(20, 20)},
                    {"B1", shares(25, 25)},
                    {"B2", shares(15, 15)},
                    {"平均", shares(20, 20)},
                    {"C1", shares(12, 18)},
                    {"C2", shares(28, 22)},
                    {"平均", shares(20, 20)}});
    frm4RYN::instance().Text4->setText(QStringLiteral("10"));
    mdlDeclare::ErrorVariance1 = 0.15;
    mdlDeclare::ErrorDf1 = 40;
    frm7KandS &screen = evaluation();
    screen.Show();
    basApi::AutoRunCase = 4;
    screen.Timer1->setEnabled(true);
    dialogs.answer(platform::MsgResult::OK); // "Totalの工程平均を求めます"

    ASSERT_TRUE(playUntil([] { return frm7GlfB::isLoaded() && frm7GlfB::instance().visible(); }));
    ASSERT_TRUE(playUntil([] { return frm7GlfB::instance().Timer1->isRunning(); }));
    EXPECT_EQ(screen.demoStep(), 6);
    ASSERT_TRUE(playUntil([&] { return !screen.Timer1->isRunning(); }));
    EXPECT_EQ(screen.demoStep(), 7); // stopped at its step 6, the graph's script running
    EXPECT_TRUE(frm7GlfB::instance().Timer1->isRunning());
    ASSERT_TRUE(playUntil([&] { return screen.Timer1->isRunning(); }));
    EXPECT_FALSE(frm7GlfB::instance().visible());
    EXPECT_EQ(termHeaders(*screen.flxGridS), (QStringList{q("B1"), q("C1")}));

    ASSERT_TRUE(playUntil([] { return frm8Kk::isLoaded() && frm8Kk::instance().visible(); }));
    EXPECT_FALSE(screen.visible());
    EXPECT_FALSE(frm7GlfB::isLoaded()); // the hand-over unloads the graphs
    EXPECT_FALSE(screen.flxGridKs->TextMatrix(1, 0).isEmpty());
    EXPECT_EQ(frm8Kk::instance().flxGrid8->TextMatrix(2, 1), screen.flxGridKs->TextMatrix(1, 0));
    EXPECT_TRUE(frm8Kk::instance().Timer1->isRunning());
    frm8Kk::instance().Timer1->setEnabled(false);
    EXPECT_EQ(takeBoxes(), QStringList{q("Totalの工程平均を求めます")});
}

// The scripts that click the level-mean grid reach the cells they name also after scrolling it:
// the pointer is placed from the rows' positions as the grid shows them after the step before.
// Parts cleaning clicks (11, 7) after scrolling row 9 to the top and (5, 7) after scrolling back
// and on to row 3 (the grid shows whole rows only, and row 7 lies below them);
// the pseudo-factors click (4, 1), then (11, 1) after scrolling.
TEST_F(Demonstration, GridClicksLandOnTheScriptedCellsAcrossScrolling) {
    struct Case {
        int example;
        ResultsSpec spec;
        int steps; // the steps played: up to and including the second cell's release
        std::vector<std::pair<int, int>> clicked;
        std::vector<int> topRows; // the grid's top row at each click
    };
    const std::vector<Case> cases = {
        {2, {3, 2}, 12, {{11, 7}, {5, 7}}, {9, 3}},
        {3, {1}, 10, {{4, 1}, {11, 1}}, {1, 9}},
    };
    for (const Case &c : cases) {
        unloadAll();
        setSpec(c.spec);
        std::vector<std::pair<const char *, QStringList>> rows;
        static const char *labels[] = {"A1", "A2", "B1", "B2", "C1", "C2", "D1", "D2", "E1", "E2",
                                       "F1", "F2", "G1", "G2", "H1", "H2", "I1", "I2", "J1", "J2"};
        for (const char *label : labels)
            rows.push_back({label, {q("10"), q("20"), q("70"), q("10"), q("30")}});
        writeLevelRows(rows);
        frm7KandS &screen = evaluation();
        screen.Show();
        settle();
        ASSERT_LT(platform::heightTwips(screen.flxGrid), screen.flxGrid->RowPos(13));
        std::vector<std::pair<int, int>> clicked;
        std::vector<int> topRows;
        const QMetaObject::Connection watch =
            QObject::connect(screen.flxGrid, &platform::Grid::Click, [&] {
                clicked.emplace_back(screen.flxGrid->Row(), screen.flxGrid->Col());
                topRows.push_back(screen.flxGrid->TopRow());
            });
        basApi::AutoRunCase = c.example;
        screen.Timer1->setEnabled(true);
        dialogs.answer(platform::MsgResult::OK); // "Totalの工程平均を求めます"
        ASSERT_TRUE(playUntil([&] { return screen.demoStep() == c.steps; })) << c.example;
        QObject::disconnect(watch);
        EXPECT_EQ(clicked, c.clicked) << c.example;
        EXPECT_EQ(topRows, c.topRows) << c.example;
        screen.Timer1->setEnabled(false);
        takeBoxes();
    }
}

// The graph key starts the graph's script from its first step, also where an earlier
// demonstration was cut short half way through it (the user went back meanwhile).
TEST_F(Demonstration, TheGraphKeyPlaysTheGraphsScriptFromItsStart) {
    setSpec({2});
    writeLevelRows({{"A1", {q("12.75")}}, {"A2", {q("35.50")}}, {"平均", {q("24.13")}}});
    frm7KandS &screen = evaluation();
    screen.Show();
    frm7GlfA::instance().DemoStep = 9;
    basApi::AutoRunCase = 1;
    QTest::mouseClick(screen.Toolbar2->button(QStringLiteral("GLF")), Qt::LeftButton);
    ASSERT_TRUE(frm7GlfA::instance().visible());
    EXPECT_EQ(frm7GlfA::instance().DemoStep, 0);
    EXPECT_TRUE(frm7GlfA::instance().Timer1->isRunning());
    frm7GlfA::instance().Timer1->setEnabled(false);
}

// A demonstration timer left running while no worked example (or another one) plays does
// nothing at all: no step is taken, nothing is clicked.
TEST_F(Demonstration, TimersOfAnotherOrNoExampleChangeNothing) {
    setSpec({2});
    writeLevelRows({{"A1", {q("12.75")}},
                    {"A2", {q("35.50")}},
                    {"平均", {}},
                    {"B1", {q("20")}},
                    {"B2", {q("28")}},
                    {"平均", {}}});
    frm7KandS &screen = evaluation();
    screen.Show();
    frm7GlfA &lineGraph = frm7GlfA::instance();
    lineGraph.Show();
    lineGraph.GlfHyouji(1.0);
    frm8Kk &confirmation = frm8Kk::instance();
    confirmation.Show();

    struct Case {
        int example;
        platform::Timer *timer;
        int *step;
    };
    const std::vector<Case> cases = {
        {0, screen.Timer1, nullptr},
        {0, lineGraph.Timer1, &lineGraph.DemoStep},
        {4, lineGraph.Timer1, &lineGraph.DemoStep}, // the line graph plays only for the tiles
        {0, confirmation.Timer1, &confirmation.DemoStep},
        {5, confirmation.Timer1, &confirmation.DemoStep},
    };
    for (const Case &c : cases) {
        basApi::AutoRunCase = c.example;
        if (c.step)
            *c.step = 2;
        c.timer->setEnabled(true);
        for (int i = 0; i < 4; ++i) {
            c.timer->tick();
            settle();
        }
        EXPECT_TRUE(c.timer->isRunning()) << c.example;
        if (c.step) {
            EXPECT_EQ(*c.step, 2) << c.example;
        }
        c.timer->setEnabled(false);
    }
    EXPECT_EQ(screen.Command5->text(), q("始めます"));
    EXPECT_TRUE(lineGraph.visible());
    EXPECT_EQ(confirmation.Text1->text(), QString());
    EXPECT_EQ(takeBoxes(), QStringList());
}

// The confirmation screen's script by example: what it types into N, whether it chooses the
// outer level, that it presses "計算", and how many ticks it takes before its timer stops.
// Ve1 = 2.0 with 3 df (F = 10.128), 3 repetitions, A1 starred (df 1): n_e = data / 2 and the
// limit is √(2 · 10.128 · (1/n_e + 1/N)):
//   2 outer levels, N = 1: 48 data, n_e = 24 → ±4.59;  no outer factor, N = 1: n_e = 12 → ±4.68;
//   3 outer levels, N = 200: 72 data, n_e = 36 → ±0.81.
TEST_F(Demonstration, ConfirmationScriptsTypeNChooseTheOuterLevelAndCompute) {
    struct Case {
        int example;
        int outerLevels;
        const char *runs;
        const char *limitRow;
        const char *limit;
        int ticks;
    };
    const std::vector<Case> cases = {
        {2, 2, "1", "R1", "±4.59", 16},
        {3, 0, "1", "新水準", "±4.68", 11},
        {4, 3, "200", "R1", "±0.81", 16},
    };
    for (const Case &c : cases) {
        unloadAll();
        setSpec({1, c.outerLevels});
        frm4RYN::instance().Text4->setText(QStringLiteral("3"));
        mdlDeclare::ErrorVariance1 = 2.0;
        mdlDeclare::ErrorDf1 = 3;
        writeLevelRows({{"A1", {q("10")}}, {"A2", {q("12")}}, {"平均", {q("11")}}});
        evaluation().flxGridKomeH->setTextMatrix(1, 0, QStringLiteral("1"));
        evaluation().flxGridKomeH->setTextMatrix(1, 1, QStringLiteral("*"));
        mdlShinraiGen::StoreStarredDfPlusBase();
        mdlShinraiGen::StoreStarredOuterDfSum();
        const int rows = std::max(c.outerLevels, 1);
        QStringList estimates;
        for (int r = 0; r < rows; ++r)
            estimates << QStringLiteral("%1.00").arg(10 + r);
        writeEstimates(estimates);
        frm8Kk &confirmation = handOverToConfirmation();
        basApi::AutoRunCase = c.example;
        confirmation.Timer1->setEnabled(true);

        EXPECT_EQ(playToTheEnd(), c.ticks) << c.example;
        EXPECT_EQ(confirmation.DemoStep, 0);
        EXPECT_EQ(confirmation.Text1->text(), q(c.runs)) << c.example;
        EXPECT_EQ(gridRow(*confirmation.flxGridShinRai, 1),
                  (QStringList{q(c.limitRow), q("10.00"), q(c.limit)}))
            << c.example;
        EXPECT_EQ(takeBoxes(), QStringList()) << c.example;
    }
}

} // namespace

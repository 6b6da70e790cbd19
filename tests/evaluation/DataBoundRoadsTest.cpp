#include "evaluation/EvaluationRoadSupport.h"

#include "anova/frm6BS.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "datainput/frm3Ck.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "results/frm8Kk.h"
#include "shell/basCmdBack.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <vector>

// What the data input screen accepts, every later screen shows: data just below the bound of
// their road, signed in the pattern that gives the estimates and the error variance the most
// with one error column, go through the analysis to every estimate and limit the picks give and
// to the limits of one confirmation run, and not one of them is refused. The growth from the
// largest datum to the largest figure, and so the bound of each road, is worked out in
// shown_bounds.py; a power of ten more on the same data is refused by the data input screen.
namespace {

using Kind = DataSpec::Kind;

constexpr double MeasuredJustBelow = 9999999999.0; // the bound 1E+10
constexpr double MultipleJustBelow = 99999999.0;   // the bound 1E+8

// The signs of the eight runs: the estimate of every factor at level 1 is 1.75 times the datum
// and the one error column (column 7) holds half of the spread (shown_bounds.py's search).
constexpr int Signs[8] = {1, 1, 1, -1, 1, -1, -1, 1};

struct Road {
    const char *name;
    DataSpec spec;
    bool splitPlot = false;
    // The value of run 0..7, outer level 0.., repetition or sample 0.., class 0...
    std::function<double(int run, int outer, int rep, int cls)> value;
    int groups = 1; // estimate rows per outer level
};

class DataBoundRoads : public EvaluationRoadFixture {
protected:
    // The data screen of the road, filled with its values times `scale`.
    frm5DBf &typeData(const Road &road, double scale) {
        startAfresh();
        frm5DBf &screen = openDataScreen(road.spec);
        assignColumns({"A", "B", "C", "D", "E", "F", "e"});
        if (road.splitPlot) {
            basBnksDeclare::SplitPlotOn();
            platform::pressButton(frm3Ck::instance().Command3);
            EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
        }
        const bool multi = basKRBnRui::MultiValueMode;
        const int levels = std::max(road.spec.outerLevels, 1);
        const int classes = std::max(road.spec.classes, 1);
        const int reps = road.spec.repetitions;
        platform::Grid *grid = screen.grid();
        for (int o = 0; o < levels; ++o)
            for (int run = 0; run < 8; ++run)
                for (int k = 0; k < classes; ++k)
                    for (int s = 0; s < reps; ++s) {
                        const double v = road.value(run, o, s, k);
                        if (std::isnan(v))
                            continue;
                        const QString text = QString::number(v * scale, 'g', 15);
                        const int col =
                            multi ? static_cast<int>(basKRBnRui::DataColumn(o + 1, s + 1, k + 1))
                                  : o * basDateInput::BlockWidth() + s + 1;
                        grid->setTextMatrix(run + 2, col, text);
                    }
        if (road.spec.varying)
            for (int o = 0; o < levels; ++o)
                for (int run = 0; run < 8; ++run)
                    grid->setTextMatrix(run + 2, o * basDateInput::BlockWidth() + reps + 1,
                                        QString::number(run % 2 == 0 ? reps : 1));
        return screen;
    }

    // The analysis with no factor pooled and every factor's row marked, on to the evaluation
    // screen: the error keeps its fewest degrees of freedom.
    void analyse(frm5DBf &screen) {
        handOver(screen);
        if (HasFatalFailure())
            return;
        frm6BS::instance().optSyokyo->setValue(true);
        for (const char *factor : {"A", "B", "C", "D", "E", "F"}) {
            const int row = anovaRow(QString::fromUtf8(factor));
            if (row > 0 && cell(row, 8) == QStringLiteral("○"))
                clickTableCell(row, 8);
        }
        runSteps();
        if (HasFatalFailure())
            return;
        for (const char *factor : {"A", "B", "C", "D", "E", "F"}) {
            const int row = anovaRow(QString::fromUtf8(factor));
            if (row > 0 && cell(row, 6).isEmpty())
                markByHand(row);
            if (HasFatalFailure())
                return;
        }
        pressNext();
        if (HasFatalFailure())
            return;
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(frm7KandS::instance().Command5);
        shownBefore = dialogs.boxes().size();
    }

    void pick(const QString &label) {
        platform::Grid &grid = levelGrid();
        int row = -1;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == label)
                row = r;
        ASSERT_GT(row, 0) << label.toStdString();
        if (!grid.RowIsVisible(row))
            grid.setTopRow(row);
        const QPoint inGrid(grid.ColPos(1) / 15 + grid.ColWidth(1) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
        ASSERT_EQ(dialogs.boxes().size(), shownBefore)
            << label.toStdString() << ": " << dialogs.boxTexts().join('\n').toStdString();
    }

    // The levels picked, completed and averaged: every estimate row shows an estimate and a
    // limit, and no message refuses one. Returns the number of rows.
    int estimateShown(const QStringList &labels) {
        frm7KandS &screen = frm7KandS::instance();
        for (const QString &label : labels) {
            pick(label);
            if (HasFatalFailure())
                return 0;
        }
        platform::pressButton(screen.Command3);
        platform::pressButton(screen.Command2);
        // The old levels: B1 alone, at the first outer level.
        platform::pressButton(screen.Check1);
        if (mdlDeclare::OuterFactorDf > 0)
            platform::pressButton(screen.cmdRsentaku);
        pick(QStringLiteral("B1"));
        if (HasFatalFailure())
            return 0;
        platform::pressButton(screen.Command4);
        platform::pressButton(screen.Command2);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore)
            << labels.join(' ').toStdString() << ": "
            << dialogs.boxTexts().join('\n').toStdString();
        shownBefore = dialogs.boxes().size();
        int rows = 0;
        for (const platform::Grid *grid : {screen.flxGridKs.data(), screen.flxGridKr.data()}) {
            int shown = 0;
            for (int r = 1; r < grid->Rows() && !grid->TextMatrix(r, 0).isEmpty(); ++r) {
                ++shown;
                EXPECT_FALSE(grid->TextMatrix(r, 1).isEmpty()) << labels.join(' ').toStdString();
            }
            EXPECT_GT(shown, 0) << labels.join(' ').toStdString();
            rows += shown;
        }
        return rows;
    }

    // Next to the confirmation screen, one run typed and "計算": a limit for every class group.
    void confirmationShown(int groups) {
        platform::pressButton(frm7KandS::instance().Command1);
        frm8Kk &confirmation = frm8Kk::instance();
        ASSERT_TRUE(confirmation.visible());
        if (mdlDeclare::OuterFactorDf > 0)
            platform::pressButton(confirmation.cmdRsentaku);
        confirmation.Text1->setText(QStringLiteral("1"));
        for (int k = 1; k <= groups; ++k)
            confirmation.flxGridHonto->setTextMatrix(1, k, QStringLiteral("50"));
        platform::pressButton(confirmation.Command1);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().mid(shownBefore).join('\n').toStdString();
        for (int k = 1; k <= groups; ++k) {
            EXPECT_FALSE(confirmation.flxGridShinRai->TextMatrix(1, 2 * k - 1).isEmpty()) << k;
            EXPECT_TRUE(
                confirmation.flxGridShinRai->TextMatrix(1, 2 * k).startsWith(QStringLiteral("±")))
                << k;
            EXPECT_FALSE(confirmation.flxGridSuitei->TextMatrix(1, k).isEmpty()) << k;
        }
    }
};

double measured(int run, int outer, int rep, int) {
    // The second outer level turns the signs of runs 5 to 8, the second repetition those of
    // runs 1 to 4: R and the spread within the runs carry as much as the runs, and half of the
    // run means stay whole.
    const int sign =
        Signs[run] * (outer % 2 == 1 && run >= 4 ? -1 : 1) * (rep % 2 == 1 && run < 4 ? -1 : 1);
    return sign * MeasuredJustBelow;
}

// The multiple kinds: values of 0 and the datum, or a tenth of it. Run 1 holds the whole datum
// of the first class, so the ratio of every level-1 mean to the class mean is 1.53 and the
// product estimate of every factor at level 1 is 2.7 times the datum; the tenths keep the
// estimate at level 2 from rounding to 0, which a ratio to the field value cannot take. The
// other class spreads over the runs of the signs.
double multiple(int run, int, int rep, int cls) {
    if (cls == 0)
        return run == 0 ? MultipleJustBelow : MultipleJustBelow / 10;
    return Signs[run] * (rep % 2 == 0 ? 1 : -1) > 0 ? MultipleJustBelow : 0;
}

// Multiple counts are whole: the tenth of the datum taken down to the count below it
// (9999999), values within 0 to the datum as the bound of shown_bounds.py takes them.
double multipleCounts(int run, int outer, int rep, int cls) {
    return std::floor(multiple(run, outer, rep, cls));
}

std::vector<Road> roads() {
    return {
        {"single value", {Kind::Measured, 0, 0, 1, false, false, true}, false, measured},
        {"repetitions", {Kind::Measured, 0, 0, 2, false, false, true}, false, measured},
        {"outer factor", {Kind::Measured, 0, 2, 1, false, false, true}, false, measured},
        {"split plot", {Kind::Measured, 0, 0, 2, false, false, true}, true, measured},
        {"varying repetitions",
         {Kind::Measured, 0, 0, 3, true, false, true},
         false,
         [](int run, int outer, int rep, int cls) {
             return rep >= (run % 2 == 0 ? 3 : 1) ? std::nan("") : measured(run, outer, rep, cls);
         }},
        {"multiple measured values",
         {Kind::MultipleMeasured, 2, 0, 2, false, false, true},
         false,
         multiple,
         2},
        {"multiple counted values",
         {Kind::MultipleCounted, 2, 0, 2, false, false, true},
         false,
         multipleCounts,
         2},
        {"percentages",
         {Kind::Measured, 0, 0, 2, false, false, true, true},
         false,
         [](int run, int outer, int rep, int cls) {
             return measured(run, outer, rep, cls) > 0 ? 100.0 : 0.0;
         }},
    };
}

} // namespace

TEST_F(DataBoundRoads, DataJustBelowTheBoundGiveEstimatesAndLimitsEveryScreenShows) {
    // Every factor at level 1, every factor at level 2, and A1 alone: each analysed afresh.
    const std::vector<QStringList> picks = {
        {"A1", "B1", "C1", "D1", "E1", "F1"}, {"A2", "B2", "C2", "D2", "E2", "F2"}, {"A1"}};
    for (const Road &road : roads())
        for (const QStringList &labels : picks) {
            SCOPED_TRACE(testing::Message() << road.name << " " << labels.join(' ').toStdString());
            analyse(typeData(road, 1));
            if (HasFatalFailure())
                return;
            estimateShown(labels);
            if (HasFatalFailure())
                return;
            confirmationShown(road.groups);
            if (HasFatalFailure())
                return;
        }
}

TEST_F(DataBoundRoads, TheSameDataJustOverTheBoundAreRefusedByTheDataScreen) {
    const char *cells[] = {"実験ＮＯ 1 の「1」列",       "実験ＮＯ 1 の「1」列",
                           "R1 の実験ＮＯ 1 の「1」列",  "実験ＮＯ 1 の「1」列",
                           "実験ＮＯ 1 の「1」列",       "実験ＮＯ 1 の 1回「1組」列",
                           "実験ＮＯ 1 の 1回「1組」列", "実験ＮＯ 1 の「1」列"};
    const std::vector<Road> all = roads();
    ASSERT_EQ(all.size(), std::size(cells));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Road &road = all[i];
        SCOPED_TRACE(road.name);
        const bool multiple = road.spec.kind != Kind::Measured;
        // One part in a thousand million over the bound: 10000000009, 100000000.1 and, for
        // percentages, 100.0000001.
        const double justBelow = multiple ? MultipleJustBelow : MeasuredJustBelow;
        const double bound = multiple ? 1e8 : 1e10;
        frm5DBf &screen =
            typeData(road, road.spec.percent ? 1 + 1e-9 : bound * (1 + 1e-9) / justBelow);
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
        const QStringList boxes = dialogs.boxTexts().mid(shownBefore);
        ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
        const QString why =
            road.spec.percent
                ? QStringLiteral("」は 0 から 100 の範囲にありません。パーセントのデータを直して"
                                 "下さい。")
                : QStringLiteral("」が大きすぎるため（絶対値 1E+%1 以上）、水準表や工程平均に表示"
                                 "できず解析が出来ません。データの単位を変えて入力し直してくださ"
                                 "い。")
                      .arg(multiple ? 8 : 10);
        EXPECT_EQ(boxes[0], QString::fromUtf8(cells[i]) + QStringLiteral("のデータ「") +
                                screen.grid()->TextMatrix(2, 1) + why);
        EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("データの確認"));
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
        EXPECT_TRUE(screen.visible());
        EXPECT_EQ(screen.grid()->Row(), 2);
        EXPECT_EQ(screen.grid()->Col(), 1);
    }
}

// Counts split a run's samples among the classes, and every value of the multiple kinds is 0 or
// more: the data screen refuses, by its cell, a count below 0 and a run whose class counts add up
// to more than its samples (the specification's count, or the run's own when counts vary), which
// the later screens would refuse or show wrong (count_totals.py); counts that fill every sample
// go through to the process averages and a confirmation run.
namespace {

struct Fault {
    int row, col;      // the cell typed
    const char *typed; // over the valid data
    int atRow, atCol;  // the cell made current
    const char *message;
};

struct CountRoad {
    const char *name;
    DataSpec spec;
    // The valid data of run 0..7 and outer level 0..: one text per grid column of its block.
    std::function<QStringList(int run, int outer)> block;
    std::vector<Fault> faults;
    int groups = 1;
};

// Runs of sign + and - in the pattern of the bound roads.
bool plus(int run) {
    return Signs[run] > 0;
}

// NaN: a cell left empty (the sample count when it is constant).
QStringList texts(std::initializer_list<double> values) {
    QStringList out;
    for (const double v : values)
        out << (std::isnan(v) ? QString() : QString::number(v, 'g', 15));
    return out;
}

const double Empty = std::nan("");

std::vector<CountRoad> countRoads() {
    return {
        {"simple counts",
         {Kind::Counted, 0, 0, 2, false, false, true},
         [](int run, int) {
             return plus(run) ? texts({MeasuredJustBelow, 0, Empty})
                              : texts({0, MeasuredJustBelow, Empty});
         },
         {{3, 2, "-1", 3, 2,
           "実験ＮＯ 2 の「2」列の個数「-1」が負の値です。個数は 0 以上で入力して下さい。"}}},
        {"two classes",
         {Kind::ClassifiedCounts, 2, 0, 10, false, false, true},
         [](int run, int) {
             return texts({plus(run) ? 10.0 : 3.0, Empty});
         },
         {{4, 1, "-2", 4, 1,
           "実験ＮＯ 3 の「データ」列の個数「-2」が負の値です。個数は 0 以上で入力して下さい。"},
          {5, 1, "11", 5, 1,
           "実験ＮＯ 4 の「データ」列の個数「11」がサンプル数 10 を超えています。個数はサンプル数"
           "以下で入力して下さい。"}}},
        {"three classes",
         {Kind::ClassifiedCounts, 3, 0, 10, false, false, true},
         [](int run, int) {
             return plus(run) ? texts({6, 3, 1, Empty}) : texts({1, 3, 6, Empty});
         },
         {{3, 2, "-3", 3, 2,
           "実験ＮＯ 2 の「2組」列の個数「-3」が負の値です。個数は 0 以上で入力して下さい。"},
          {3, 1, "7", 3, 1,
           "実験ＮＯ 2 の「1組」列から「3組」列までの個数の合計 11 がサンプル数 10 を超えていま"
           "す。各組の個数の合計はサンプル数以下で入力して下さい。"},
          {9, 1, "999", 9, 1,
           "実験ＮＯ 8 の「1組」列から「3組」列までの個数の合計 1003 がサンプル数 10 を超えてい"
           "ます。各組の個数の合計はサンプル数以下で入力して下さい。"}},
         2},
        {"three classes, outer factor",
         {Kind::ClassifiedCounts, 3, 2, 10, false, false, true},
         [](int run, int outer) {
             return plus(run) != (outer == 1) ? texts({6, 3, 1, Empty}) : texts({1, 3, 6, Empty});
         },
         {{7, 7, "-1", 7, 7,
           "R2 の実験ＮＯ 6 の「3組」列の個数「-1」が負の値です。個数は 0 以上で入力して下さい。"},
          {6, 6, "8", 6, 5,
           "R2 の実験ＮＯ 5 の「1組」列から「3組」列までの個数の合計 15 がサンプル数 10 を超えて"
           "います。各組の個数の合計はサンプル数以下で入力して下さい。"}},
         2},
        {"three classes, varying counts",
         {Kind::ClassifiedCounts, 3, 0, 10, true, false, true},
         [](int run, int) {
             const double n = run % 2 == 0 ? 10 : 4;
             return plus(run) ? texts({n - 2, 1, 1, n}) : texts({1, 1, n - 2, n});
         },
         {{3, 1, "3", 3, 1,
           "実験ＮＯ 2 の「1組」列から「3組」列までの個数の合計 5 がサンプル数 4 を超えていま"
           "す。各組の個数の合計はサンプル数以下で入力して下さい。"}},
         2},
        {"multiple counted values",
         {Kind::MultipleCounted, 2, 0, 2, false, false, true},
         [](int run, int) {
             QStringList out;
             for (int s = 0; s < 2; ++s)
                 for (int k = 0; k < 2; ++k)
                     out << QString::number(multipleCounts(run, 0, s, k), 'g', 15);
             return out;
         },
         {{2, 4, "-1", 2, 4,
           "実験ＮＯ 1 の 2回「2組」列の個数「-1」が負の値です。個数は 0 以上で入力して下さい。"}},
         2},
        {"multiple measured values",
         {Kind::MultipleMeasured, 2, 0, 2, false, false, true},
         [](int run, int) {
             QStringList out;
             for (int s = 0; s < 2; ++s)
                 for (int k = 0; k < 2; ++k)
                     out << QString::number(multiple(run, 0, s, k), 'g', 15);
             return out;
         },
         {{5, 1, "-0.5", 5, 1,
           "実験ＮＯ 4 の 1回「1組」列のデータ「-0.5」が負の値です。多計量値は組ごとの平均に比例"
           "するばらつきで重み付けするため、0 以上の値で入力して下さい。"}},
         2},
    };
}

} // namespace

class CountBoundRoads : public DataBoundRoads {
protected:
    frm5DBf &typeValid(const CountRoad &road) {
        startAfresh();
        frm5DBf &screen = openDataScreen(road.spec);
        assignColumns({"A", "B", "C", "D", "E", "F", "e"});
        platform::Grid *grid = screen.grid();
        const int levels = std::max(road.spec.outerLevels, 1);
        for (int o = 0; o < levels; ++o)
            for (int run = 0; run < 8; ++run) {
                const QStringList block = road.block(run, o);
                const int width = static_cast<int>(block.size());
                for (int c = 0; c < width; ++c)
                    if (!block[c].isEmpty())
                        grid->setTextMatrix(run + 2, o * width + c + 1, block[c]);
            }
        return screen;
    }
};

TEST_F(CountBoundRoads, CountsNoSampleCanGiveAreRefusedByTheirCell) {
    for (const CountRoad &road : countRoads())
        for (const Fault &fault : road.faults) {
            SCOPED_TRACE(testing::Message() << road.name << " " << fault.typed);
            frm5DBf &screen = typeValid(road);
            typeCell(screen, fault.row, fault.col, QString::fromUtf8(fault.typed));
            const int edits = screen.ChangeCount;
            ASSERT_GT(edits, 0);
            dialogs.answer(platform::MsgResult::No); // not saved
            dialogs.answer(platform::MsgResult::OK);
            platform::pressButton(screen.Command1);
            const QStringList boxes = dialogs.boxTexts().mid(shownBefore);
            ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
            EXPECT_EQ(boxes[1], QString::fromUtf8(fault.message));
            EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("データの確認"));
            EXPECT_EQ(dialogs.boxes().back().icon, platform::MsgIcon::Exclamation);
            EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
            EXPECT_TRUE(screen.visible());
            EXPECT_EQ(screen.grid()->Row(), fault.atRow);
            EXPECT_EQ(screen.grid()->Col(), fault.atCol);
            EXPECT_EQ(screen.ChangeCount, edits);
            screen.ChangeCount = 0;
        }
}

TEST_F(CountBoundRoads, CountsThatFillEverySampleReachTheProcessAverages) {
    for (const CountRoad &road : countRoads()) {
        SCOPED_TRACE(road.name);
        analyse(typeValid(road));
        if (HasFatalFailure())
            return;
        EXPECT_GT(estimateShown({"A1", "B1", "C1", "D1", "E1", "F1"}), 0);
        if (HasFatalFailure())
            return;
        confirmationShown(road.groups);
        if (HasFatalFailure())
            return;
    }
}

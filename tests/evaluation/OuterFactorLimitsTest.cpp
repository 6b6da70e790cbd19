#include "evaluation/EvaluationRoadSupport.h"

#include "anova/frm6BS.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "results/frm8Kk.h"
#include "shell/basCmdBack.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

// The limits of a process average in a design with an outer factor R, from the typed data to the
// confirmation screen. An estimate that picks only inner levels is closed with the mean of its
// outer level, so it holds the outer factor's effect and the outer error as much as the same
// estimate picked with the outer level does: both ways must give one set of limits, on the
// evaluation screen and for N confirmation runs. The expected figures and the coverage beside
// them come from limit_coverage.py, which works the analysis and the limits by its own route.
//
// The design: A on column 1, C on column 4, every other column an error column; R × A and R × C
// pooled by hand into the outer error; A, C and R marked significant by hand when the F test
// leaves them, so that their tables stand.
namespace {

using namespace outerfactorexamples;

using Kind = DataSpec::Kind;

// What the evaluation screen shows for one outer level: the estimate and its limit per class.
struct Shown {
    QStringList estimates;
    QStringList limits;
};

std::string joined(const QStringList &texts) {
    return texts.join(' ').toStdString();
}

// The marks of the outer rows: R × A pooled with R × C, or kept and marked; R's own row marked
// (its level table stands) or its star erased. A split plot takes columns 1-3 and 4-7 as its
// two series, so that A and C stand in different stages.
struct OuterRows {
    bool keepRA = false;
    bool markR = true;
    bool splitPlot = false;
    // A × C on column 5, marked; A's and C's own marks, kept or erased.
    bool crossAC = false;
    bool markA = true;
    bool markC = true;
};

class OuterFactorLimits : public EvaluationRoadFixture {
protected:
    // The data typed and analysed, the evaluation screen started.
    void analyse(Kind kind, int outerLevels, int samples, const Cells &data,
                 bool compareOldLevels = false, OuterRows outerRows = {}) {
        startAfresh();
        const bool multi = kind == Kind::MultipleCounted || kind == Kind::MultipleMeasured ||
                           kind == Kind::MeasuredShares;
        const int classes = static_cast<int>(data[0][0].size());
        frm5DBf &screen = openDataScreen({kind, classes > 1 ? classes : 0, outerLevels, samples,
                                          false, multi, compareOldLevels});
        assignColumns({"A", "e", "e", "C", outerRows.crossAC ? "AC" : "e", "e", "e"});
        if (outerRows.splitPlot) {
            basBnksDeclare::SplitPlotOn();
            for (int press = 0; press < 2; ++press)
                platform::pressButton(frm3Ck::instance().Command3);
            ASSERT_TRUE(basBnksDeclare::SplitPlotMode);
        }
        const int levels = std::max(outerLevels, 1);
        for (int o = 0; o < levels; ++o)
            for (int run = 0; run < 8; ++run)
                for (int k = 0; k < classes; ++k)
                    for (int s = 0; s < static_cast<int>(data[o][run][k].size()); ++s) {
                        const QString text = QString::number(data[o][run][k][s], 'g', 10);
                        if (multi)
                            screen.grid()->setTextMatrix(
                                run + 2,
                                static_cast<int>(basKRBnRui::DataColumn(o + 1, s + 1, k + 1)),
                                text);
                        else
                            screen.grid()->setTextMatrix(
                                run + 2, o * basDateInput::BlockWidth() + (classes > 1 ? k : s) + 1,
                                text);
                    }
        handOver(screen);
        if (HasFatalFailure())
            return;
        if (outerLevels > 0) {
            frm6BS::instance().optMarutuika->setValue(true);
            for (const char *pooled : {"RA", "RC"}) {
                if (outerRows.keepRA && QByteArray(pooled) == "RA")
                    continue;
                const int row = anovaRow(pooled);
                ASSERT_GT(row, 0) << pooled;
                clickTableCell(row, 8);
            }
        }
        runSteps();
        if (HasFatalFailure())
            return;
        for (const char *factor : {"A", "C", "AC", "R", "RA"}) {
            const QByteArray symbol(factor);
            const bool wanted = symbol == "R"    ? outerRows.markR
                                : symbol == "RA" ? outerRows.keepRA
                                : symbol == "AC" ? outerRows.crossAC
                                : symbol == "A"  ? outerRows.markA
                                                 : outerRows.markC;
            const int row = anovaRow(factor);
            if (row <= 0)
                continue;
            if (wanted && cell(row, 6).isEmpty())
                markByHand(row);
            if (!wanted && !cell(row, 6).isEmpty()) {
                frm6BS::instance().optSyokyo->setValue(true);
                clickTableCell(row, 6);
                ASSERT_EQ(cell(row, 6), QString()) << factor;
            }
        }
        pressNext();
        if (HasFatalFailure())
            return;
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(frm7KandS::instance().Command5);
        shownBefore = dialogs.boxes().size();
    }

    void pick(const char *label) {
        frm7KandS &screen = frm7KandS::instance();
        platform::Grid &grid = *screen.flxGrid;
        int row = -1;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == QString::fromUtf8(label))
                row = r;
        ASSERT_GT(row, 0) << label;
        if (!grid.RowIsVisible(row))
            grid.setTopRow(row);
        const QPoint inGrid(grid.ColPos(1) / 15 + grid.ColWidth(1) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
        ASSERT_EQ(dialogs.boxes().size(), shownBefore)
            << label << ": " << dialogs.boxTexts().join('\n').toStdString();
    }

    // The levels picked, completed and averaged, new levels or (with "旧水準と比較" ticked, at
    // the first outer level) old ones: the rows of the estimate grid for every outer level,
    // class group by class group.
    std::vector<Shown> estimate(const std::vector<const char *> &labels, int groups, bool old) {
        frm7KandS &screen = frm7KandS::instance();
        if (old) {
            platform::pressButton(screen.Check1);
            if (mdlDeclare::OuterFactorDf > 0)
                platform::pressButton(screen.cmdRsentaku);
        }
        for (const char *label : labels) {
            pick(label);
            if (HasFatalFailure())
                return {};
        }
        platform::pressButton(old ? screen.Command4 : screen.Command3);
        platform::pressButton(screen.Command2);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
        const platform::Grid &grid = old ? *screen.flxGridKr : *screen.flxGridKs;
        std::vector<Shown> rows;
        for (int r = 1; r + groups - 1 < grid.Rows(); r += groups) {
            if (grid.TextMatrix(r, 0).isEmpty())
                break;
            Shown shown;
            for (int g = 0; g < groups; ++g) {
                shown.estimates << grid.TextMatrix(r + g, 0);
                shown.limits << grid.TextMatrix(r + g, 1);
            }
            rows.push_back(shown);
        }
        return rows;
    }

    // Next to the confirmation screen, the first outer level chosen, N typed (and, with old
    // levels, the field values) and "計算": the limit for N runs of every class.
    QStringList runLimits(int runs, int groups) {
        platform::pressButton(frm7KandS::instance().Command1);
        frm8Kk &confirmation = frm8Kk::instance();
        EXPECT_TRUE(confirmation.visible());
        if (mdlDeclare::OuterFactorDf > 0)
            platform::pressButton(confirmation.cmdRsentaku);
        confirmation.Text1->setText(QString::number(runs));
        if (confirmation.flxGridHonto->isVisible())
            for (int k = 1; k <= groups; ++k)
                confirmation.flxGridHonto->setTextMatrix(1, k, QStringLiteral("5"));
        platform::pressButton(confirmation.Command1);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
        QStringList limits;
        for (int k = 1; k <= groups; ++k)
            limits << confirmation.flxGridShinRai->TextMatrix(1, 2 * k).remove(QStringLiteral("±"));
        return limits;
    }
};

// The error part of a limit: the limit itself for measured values, over the root of the estimate
// for the multiple kinds, over the root of p(1 - p) for shares.
double errorPart(Kind kind, const QString &estimate, const QString &limit) {
    const double e = estimate.toDouble();
    const double h = limit.toDouble();
    if (kind == Kind::Measured)
        return h;
    if (kind == Kind::ClassifiedCounts)
        return h / std::sqrt(e / 100 * (1 - e / 100));
    return h / std::sqrt(e);
}

} // namespace

TEST_F(OuterFactorLimits, AnEstimateOfInnerLevelsCountsTheOuterFactorItsMeanCarries) {
    // A1 and C2: the completion closes them with the mean of each outer level. The outer factor
    // takes 3 of the 12 class degrees of freedom of the estimate with the class base: n_e = 96 / 12
    // = 8 a class, not 96 / 9 = 10.667 (the errors are pooled), so R1 shows ±0.94 1.41 1.61, not
    // ±0.81 1.22 1.40.
    analyse(Kind::MultipleCounted, 2, 2, CountExample);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Shown> rows = estimate({"A1", "C2"}, 3, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(joined(rows[0].estimates), "1.33 2.99 3.94");
    EXPECT_EQ(joined(rows[0].limits), "0.94 1.41 1.61");
    EXPECT_EQ(joined(runLimits(3, 3)), "1.80 2.69 3.09");
    // Amounts per grade are in the data's own unit: no percent sign beside them.
    EXPECT_EQ(frm8Kk::instance().Text3->text(), QString());
}

TEST_F(OuterFactorLimits, TheSameEstimatePickedWithItsOuterLevelHasTheSameLimits) {
    // New levels A1 C2 against R1 A1 C2, old levels A2 C1 against R1 A2 C1 (at R1): the same
    // estimates, each with one set of limits, on the evaluation screen and for N runs. The
    // columns of the outer-level and grand means show fewer decimals than a picked outer level
    // on some roads, so an estimate may differ in its last digit: the error part of the limit is
    // what must agree, to the rounding of the shown figures.
    struct Case {
        const char *name;
        Kind kind;
        int samples;
        const Cells &data;
    };
    const Case cases[] = {{"measured", Kind::Measured, 1, MeasuredExample},
                          {"classified counts", Kind::ClassifiedCounts, 20, ClassExample},
                          {"multiple counted", Kind::MultipleCounted, 2, CountExample}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int classes = static_cast<int>(c.data[0][0].size());
        const int groups = c.kind == Kind::ClassifiedCounts ? classes - 1 : classes;
        struct Walk {
            std::vector<Shown> fresh;
            std::vector<Shown> old;
            QStringList runs;
        };
        const auto walk = [&](bool withOuterLevel) {
            Walk w;
            analyse(c.kind, 2, c.samples, c.data, true);
            if (HasFatalFailure())
                return w;
            const auto labels = [withOuterLevel](std::vector<const char *> inner) {
                if (withOuterLevel)
                    inner.insert(inner.begin(), "R1");
                return inner;
            };
            w.fresh = estimate(labels({"A1", "C2"}), groups, false);
            w.old = estimate(labels({"A2", "C1"}), groups, true);
            w.runs = runLimits(3, groups);
            return w;
        };
        const Walk inner = walk(false);
        ASSERT_FALSE(HasFatalFailure());
        const Walk outer = walk(true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(inner.fresh.size(), 2u);
        ASSERT_EQ(outer.fresh.size(), 2u);
        ASSERT_EQ(inner.old.size(), 1u);
        ASSERT_EQ(outer.old.size(), 1u);
        const auto agree = [&](const Shown &a, const Shown &b, const char *which) {
            for (int k = 0; k < groups; ++k) {
                const double pa = errorPart(c.kind, a.estimates[k], a.limits[k]);
                const double pb = errorPart(c.kind, b.estimates[k], b.limits[k]);
                EXPECT_NEAR(pa, pb, 0.02 * pb)
                    << which << ", class " << k + 1 << ": " << joined(a.limits) << " against "
                    << joined(b.limits);
            }
        };
        agree(inner.fresh[0], outer.fresh[0], "new levels at R1");
        agree(inner.fresh[1], outer.fresh[1], "new levels at R2");
        agree(inner.old[0], outer.old[0], "old levels");
        // The limits for N runs at R1, beside the new estimates there.
        agree({inner.fresh[0].estimates, inner.runs}, {outer.fresh[0].estimates, outer.runs},
              "N runs at R1");
    }
}

TEST_F(OuterFactorLimits, WithoutTheOuterFactorsTableAnEstimateHoldingItsEffectKeepsItsLimits) {
    // R's own row left unmarked: no level table of R stands. An estimate of inner levels is
    // closed with the outer-level mean, and a cell of R × A (kept and marked) holds R's effect as
    // well: each counts the outer factor's degrees of freedom as it does when R is marked, so
    // both give the limits of the same estimate picked with R's table standing, new levels and
    // old, on the evaluation screen and for N runs. The R1A1 figures are those of
    // limit_coverage.py --outer-interaction: the cell mean with R and R × A counted in the outer
    // error (n_e2 = 16 / 2 for measured values, 96 / 6 for the counts), not R × A alone.
    struct Case {
        const char *name;
        Kind kind;
        int samples;
        const Cells &data;
        bool keepRA;
        bool splitPlot;
        const char *fresh; // the picks, new levels and old, apart by blanks
        const char *old;
        const char *limits = nullptr; // the new levels at R1, and for 3 runs there
        const char *runs = nullptr;
    };
    const Case cases[] = {
        {"measured, inner levels", Kind::Measured, 1, MeasuredExample, false, false, "A1 C2",
         "A2 C1"},
        {"measured, beside R × A", Kind::Measured, 1, MeasuredExample, true, false, "C2", "C1"},
        {"measured, R × A", Kind::Measured, 1, MeasuredExample, true, false, "R1A1", "R1A2", "0.86",
         "1.31"},
        {"split plot, inner levels", Kind::Measured, 1, MeasuredExample, false, true, "A1 C2",
         "A2 C1"},
        {"split plot, R × A", Kind::Measured, 1, MeasuredExample, true, true, "R1A1 C2", "R1A2 C1"},
        {"classified counts, R × A", Kind::ClassifiedCounts, 20, ClassExample, true, false, "R1A1",
         "R1A2"},
        {"multiple counted, inner levels", Kind::MultipleCounted, 2, CountExample, false, false,
         "A1 C2", "A2 C1"},
        {"multiple counted, R × A", Kind::MultipleCounted, 2, CountExample, true, false, "R1A1",
         "R1A2", "0.76 1.18 1.40", "1.46 2.27 2.69"}};
    const auto picks = [](const QByteArrayList &labels) {
        std::vector<const char *> list;
        for (const QByteArray &label : labels)
            list.push_back(label.constData());
        return list;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int classes = static_cast<int>(c.data[0][0].size());
        const int groups = c.kind == Kind::ClassifiedCounts ? classes - 1 : classes;
        struct Walk {
            std::vector<Shown> fresh;
            std::vector<Shown> old;
            QStringList runs;
        };
        const auto walk = [&](bool markR) {
            Walk w;
            analyse(c.kind, 2, c.samples, c.data, true, {c.keepRA, markR, c.splitPlot});
            if (HasFatalFailure())
                return w;
            const QByteArrayList fresh = QByteArray(c.fresh).split(' ');
            const QByteArrayList old = QByteArray(c.old).split(' ');
            w.fresh = estimate(picks(fresh), groups, false);
            w.old = estimate(picks(old), groups, true);
            w.runs = runLimits(3, groups);
            return w;
        };
        const Walk unmarked = walk(false);
        ASSERT_FALSE(HasFatalFailure());
        const Walk marked = walk(true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(unmarked.fresh.size(), 2u);
        ASSERT_EQ(marked.fresh.size(), 2u);
        ASSERT_EQ(unmarked.old.size(), 1u);
        ASSERT_EQ(marked.old.size(), 1u);
        if (c.limits) {
            EXPECT_EQ(joined(unmarked.fresh[0].limits), c.limits);
            EXPECT_EQ(joined(unmarked.runs), c.runs);
        }
        const auto agree = [&](const Shown &a, const Shown &b, const char *which) {
            for (int k = 0; k < groups; ++k) {
                const double pa = errorPart(c.kind, a.estimates[k], a.limits[k]);
                const double pb = errorPart(c.kind, b.estimates[k], b.limits[k]);
                EXPECT_NEAR(pa, pb, 0.02 * pb)
                    << which << ", class " << k + 1 << ": " << joined(a.limits) << " against "
                    << joined(b.limits);
            }
        };
        agree(unmarked.fresh[0], marked.fresh[0], "new levels at R1");
        agree(unmarked.fresh[1], marked.fresh[1], "new levels at R2");
        agree(unmarked.old[0], marked.old[0], "old levels");
        agree({unmarked.fresh[0].estimates, unmarked.runs},
              {marked.fresh[0].estimates, marked.runs}, "N runs at R1");
    }
}

TEST_F(OuterFactorLimits, AFactorTakenOutOfAPickedCellLeavesItsDegreesOfFreedomOut) {
    // A cell mean holds the effects of both its factors, but a factor without its mark has no
    // level table, and the completion takes its level mean out of the cell again (from the back
    // data) and puts the grand mean back: A1C2 - A1 + grand mean when A × C is marked and A is
    // not, R1A1 - A1 + grand mean when R × A is. Such an estimate no longer holds A's effect,
    // and n_e counts the effects it keeps: N / n_e = 4, 3, 2 for A1C2 with A and C marked, A
    // not, neither; 1 inner and 2 outer (R and R × A) for R1A1. The outer factor stands in
    // every estimate, whose row is an outer level, so it counts with or without its table.
    // cell_limits.py works the estimates and their limits from the weight each estimate gives
    // every value, apart from any count of degrees of freedom; new levels (A1C2, R1A1) at each
    // outer level, old ones (A2C1, R1A2) at the first and the limits for 3 runs there.
    struct Case {
        const char *name;
        Kind kind;
        int outerLevels;
        int samples;
        Cells data;
        OuterRows rows;
        const char *fresh;
        const char *old;
        const char *estimates; // of the new levels
        const char *limits;
        const char *oldLimits;
        const char *runs;
        const char *secondLevel = nullptr; // the new levels at R2
    };
    const Cells measured = {MeasuredExample[0]};
    const Cells counts = {CountExample[0]};
    OuterRows crossed;
    crossed.crossAC = true;
    OuterRows withoutA = crossed;
    withoutA.markA = false;
    OuterRows withoutAC = withoutA;
    withoutAC.markC = false;
    OuterRows outerCell;
    outerCell.keepRA = true;
    outerCell.markA = false;
    OuterRows outerCellWithoutR = outerCell;
    outerCellWithoutR.markR = false;
    const Case cases[] = {
        {"measured, A and C marked", Kind::Measured, 0, 1, measured, crossed, "A1C2", "A2C1",
         "24.75", "1.56", "1.56", "2.02"},
        {"measured, A not marked", Kind::Measured, 0, 1, measured, withoutA, "A1C2", "A2C1",
         "22.76", "1.35", "1.35", "1.86"},
        {"measured, neither marked", Kind::Measured, 0, 1, measured, withoutAC, "A1C2", "A2C1",
         "20.87", "1.11", "1.11", "1.69"},
        {"multiple counted, A and C marked", Kind::MultipleCounted, 0, 2, counts, crossed, "A1C2",
         "A2C1", "1.50 2.50 3.00", "1.24 1.59 1.75", "0.87 1.59 1.75", "1.89 2.44 2.67"},
        {"multiple counted, A not marked", Kind::MultipleCounted, 0, 2, counts, withoutA, "A1C2",
         "A2C1", "1.60 2.79 2.81", "1.10 1.46 1.46", "0.74 1.31 1.56", "1.84 2.43 2.44"},
        {"multiple counted, neither marked", Kind::MultipleCounted, 0, 2, counts, withoutAC, "A1C2",
         "A2C1", "1.09 2.53 3.00", "0.74 1.13 1.24", "0.82 1.13 1.24", "1.43 2.17 2.37"},
        {"measured, R × A, A not marked", Kind::Measured, 2, 1, MeasuredExample, outerCell, "R1A1",
         "R1A2", "21.05", "0.74", "0.74", "1.24", "0.74"},
        {"measured, R × A, neither A nor R marked", Kind::Measured, 2, 1, MeasuredExample,
         outerCellWithoutR, "R1A1", "R1A2", "21.05", "0.74", "0.74", "1.24", "0.74"},
        {"multiple counted, R × A, A not marked", Kind::MultipleCounted, 2, 2, CountExample,
         outerCell, "R1A1", "R1A2", "0.78 2.08 2.45", "0.62 1.01 1.10", "0.75 1.16 1.30",
         "1.32 2.16 2.35", "0.78 1.30 1.34"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int groups = static_cast<int>(c.data[0][0].size());
        analyse(c.kind, c.outerLevels, c.samples, c.data, true, c.rows);
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<Shown> fresh = estimate({c.fresh}, groups, false);
        const std::vector<Shown> old = estimate({c.old}, groups, true);
        const QStringList runs = runLimits(3, groups);
        ASSERT_EQ(fresh.size(), static_cast<std::size_t>(std::max(c.outerLevels, 1)));
        ASSERT_EQ(old.size(), 1u);
        EXPECT_EQ(joined(fresh[0].estimates), c.estimates);
        EXPECT_EQ(joined(fresh[0].limits), c.limits);
        EXPECT_EQ(joined(old[0].limits), c.oldLimits);
        EXPECT_EQ(joined(runs), c.runs);
        if (c.secondLevel) {
            EXPECT_EQ(joined(fresh[1].limits), c.secondLevel);
        }
    }
}

TEST_F(OuterFactorLimits, NoWayOnPastALimitTooLargeToShow) {
    // A limit of 1E+15 or more beside an estimate that can be shown is refused at "工程平均",
    // and "次へ" stays disabled, as beside a refused estimate, on both roads and for new and old
    // levels alike; once the limits can be shown "工程平均" gives the way on again. A click on
    // the estimate that recomputes it to such a limit takes the way on back; the undo of the
    // step and "工程平均" give it again.
    struct Road {
        const char *name;
        Kind kind;
        int samples;
        Cells data;
    };
    const Road roads[] = {{"single value", Kind::Measured, 1, {MeasuredExample[0]}},
                          {"multi-value", Kind::MultipleCounted, 2, {CountExample[0]}}};
    const QString refused = QStringLiteral("信頼限界が数値にならないか大きすぎる（絶対値 1E+15 "
                                           "以上）ため、表示できません。項の値とデータの単位を確"
                                           "かめて下さい。");
    const auto click = [](platform::Grid &grid) {
        const QPoint inGrid(grid.ColPos(0) / 15 + grid.ColWidth(0) / 30,
                            grid.RowPos(1) / 15 + grid.RowHeight(1) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        analyse(road.kind, 0, road.samples, road.data, true);
        ASSERT_FALSE(HasFatalFailure());
        frm7KandS &screen = frm7KandS::instance();
        const double variance = mdlDeclare::ErrorVariance1;
        const auto average = [&](bool tooLarge, const platform::Grid &estimates) {
            mdlDeclare::ErrorVariance1 = tooLarge ? 1e40 : variance;
            if (tooLarge)
                dialogs.answer(platform::MsgResult::OK);
            platform::pressButton(screen.Command2);
            const QStringList boxes = dialogs.boxTexts().mid(static_cast<int>(shownBefore));
            shownBefore = dialogs.boxes().size();
            EXPECT_EQ(boxes, tooLarge ? QStringList{refused} : QStringList{});
            EXPECT_EQ(screen.Command1->isEnabled(), !tooLarge);
            EXPECT_FALSE(estimates.TextMatrix(1, 0).isEmpty());
            EXPECT_EQ(estimates.TextMatrix(1, 1).isEmpty(), tooLarge);
        };
        for (const char *label : {"A1", "C2"})
            pick(label);
        platform::pressButton(screen.Command3);
        average(true, *screen.flxGridKs);
        average(false, *screen.flxGridKs);
        mdlDeclare::ErrorVariance1 = 1e40;
        dialogs.answer(platform::MsgResult::OK);
        click(*screen.flxGridKs);
        EXPECT_EQ(dialogs.boxTexts().mid(static_cast<int>(shownBefore)), QStringList{refused});
        shownBefore = dialogs.boxes().size();
        EXPECT_FALSE(screen.Command1->isEnabled());
        QTest::mouseClick(screen.Toolbar2->button(QStringLiteral("F7UNDO")), Qt::LeftButton);
        average(false, *screen.flxGridKs);

        platform::pressButton(screen.Check1);
        for (const char *label : {"A2", "C1"})
            pick(label);
        platform::pressButton(screen.Command4);
        average(true, *screen.flxGridKr);
        average(false, *screen.flxGridKr);
        mdlDeclare::ErrorVariance1 = variance;
    }
}

// --- Coverage, many times over --------------------------------------------------------------

namespace {

// The data of limit_coverage.py: measured values 20 ± 2 (A) ∓ 1.5 (C) ± 2 (R) with a run error
// of standard deviation 0.5 and a run × outer level error of 1; counts of three values a sample,
// Poisson with means 6, 12, 18 × a × c × r, a = 1 / 0.5, c = 0.6 / 1, r = 1 / 1.5, times gamma
// multipliers of the run (variation 0.15) and of the run at an outer level (0.1).
struct Model {
    Kind kind;
    int outerLevels; // 0: none
    int samples;
    double runSd = 0.5; // of measured values' run error

    // Measured values: the variance of the estimate R1 + A1 + C2 - 2 x grand mean at run 2, from
    // the weights it gives each value.
    double estimateVariance() const {
        const int l = levels();
        double across = 0;
        double within = 0;
        for (int r = 0; r < 8; ++r) {
            double runWeight = 0;
            for (int o = 0; o < l; ++o) {
                const double w = (o == 0 ? 1.0 / 8 : 0) + (r < 4 ? 1.0 / (4 * l) : 0) +
                                 (r % 2 == 1 ? 1.0 / (4 * l) : 0) - 2.0 / (8 * l);
                within += w * w;
                runWeight += w;
            }
            across += runWeight * runWeight;
        }
        return runSd * runSd * across + within;
    }

    bool counted() const { return kind == Kind::MultipleCounted; }
    int classes() const { return counted() ? 3 : 1; }
    int levels() const { return std::max(outerLevels, 1); }

    // The true mean at outer level o (0 without R), run `run`, class k.
    double truth(int o, int run, int k) const {
        const bool a1 = run < 4;
        const bool c1 = run % 2 == 0;
        if (!counted()) {
            const double r = outerLevels > 0 ? (o == 0 ? 2 : -2) : 0;
            return 20 + (a1 ? 2 : -2) + (c1 ? -1.5 : 1.5) + r;
        }
        const double base[3] = {6, 12, 18};
        const double r = o == 0 ? 1 : 1.5;
        return base[k] * (a1 ? 1 : 0.5) * (c1 ? 0.6 : 1) * r;
    }

    static double gammaUnit(std::mt19937 &random, double variation) {
        const double shape = 1 / (variation * variation);
        return std::gamma_distribution<double>(shape, 1 / shape)(random);
    }

    Cells draw(std::mt19937 &random) const {
        Cells data(static_cast<std::size_t>(levels()),
                   std::vector<std::vector<std::vector<double>>>(8));
        std::vector<double> run(8);
        for (double &u : run)
            u = counted() ? gammaUnit(random, 0.15)
                          : runSd * std::normal_distribution<double>(0, 1)(random);
        for (int o = 0; o < levels(); ++o)
            for (int r = 0; r < 8; ++r) {
                const double v = counted() ? gammaUnit(random, 0.10)
                                           : std::normal_distribution<double>(0, 1)(random);
                auto &cell = data[static_cast<std::size_t>(o)][static_cast<std::size_t>(r)];
                cell.resize(static_cast<std::size_t>(classes()));
                for (int k = 0; k < classes(); ++k)
                    for (int s = 0; s < samples; ++s) {
                        const double mean = truth(o, r, k);
                        const double value =
                            counted()
                                ? std::poisson_distribution<int>(
                                      mean * run[static_cast<std::size_t>(r)] * v)(random)
                                : std::round((mean + run[static_cast<std::size_t>(r)] + v) * 100) /
                                      100;
                        cell[static_cast<std::size_t>(k)].push_back(value);
                    }
            }
        return data;
    }

    // The mean of N new runs at R1 A1 C2 (run 2): one sample a run, and S samples a run.
    std::pair<double, double> newRuns(std::mt19937 &random, int k, int runs) const {
        const double mean = truth(0, 1, k);
        double one = 0;
        double many = 0;
        for (int i = 0; i < runs; ++i) {
            if (!counted()) {
                const double x = mean + runSd * std::normal_distribution<double>(0, 1)(random) +
                                 std::normal_distribution<double>(0, 1)(random);
                one += x;
                many += x;
                continue;
            }
            const double lambda = mean * gammaUnit(random, 0.15) * gammaUnit(random, 0.10);
            double sum = 0;
            for (int s = 0; s < samples; ++s) {
                const int x = std::poisson_distribution<int>(lambda)(random);
                if (s == 0)
                    one += x;
                sum += x;
            }
            many += sum / samples;
        }
        return {one / runs, many / runs};
    }
};

// The shares of the intervals that held: the estimate's, and the N-run limits' for means of N
// runs of one sample and of S samples; for measured values the mean squared half-width of the
// estimate over 1.96² times its true variance, near 1 when the limits are as wide as its spread.
struct Held {
    double estimate;
    double one;
    double many;
    double width;
};

class LimitCoverage : public OuterFactorLimits {
protected:
    // The share of the 95 % limits that hold what they claim: the estimate at R1 A1 C2 holding
    // the true mean, and the mean of N new runs there falling within the N-run limits. Without
    // a repetition count, COVERAGE_REPETITIONS or 100.
    Held cover(const Model &model, int repetitions = 0) {
        const char *asked = std::getenv("COVERAGE_REPETITIONS");
        if (repetitions == 0)
            repetitions = asked ? std::atoi(asked) : 100;
        const int runs = 2;
        std::mt19937 random(20261217 + model.samples + 10 * model.outerLevels);
        int intervals = 0;
        int estimateHeld = 0;
        int oneHeld = 0;
        int manyHeld = 0;
        double squaredWidths = 0;
        for (int rep = 0; rep < repetitions; ++rep) {
            const Cells data = model.draw(random);
            analyse(model.kind, model.outerLevels, model.samples, data);
            if (HasFatalFailure())
                return {};
            const std::vector<const char *> labels = {"A1", "C2"};
            const std::vector<Shown> rows = estimate(labels, model.classes(), false);
            if (rows.empty()) {
                ADD_FAILURE() << "no estimate";
                return {};
            }
            const QStringList nRuns = runLimits(runs, model.classes());
            for (int k = 0; k < model.classes(); ++k) {
                const double e = rows[0].estimates[k].toDouble();
                const double h = rows[0].limits[k].toDouble();
                const double hn = nRuns[k].toDouble();
                const auto [one, many] = model.newRuns(random, k, runs);
                ++intervals;
                estimateHeld += std::abs(e - model.truth(0, 1, k)) <= h;
                squaredWidths += h * h;
                oneHeld += std::abs(one - e) <= hn;
                manyHeld += std::abs(many - e) <= hn;
            }
        }
        std::printf("%s L=%d S=%d, %d intervals in %d repetitions: estimate %.3f; mean of %d "
                    "runs of one sample %.3f, of %d samples %.3f\n",
                    model.counted() ? "multiple counted" : "measured", model.outerLevels,
                    model.samples, intervals, repetitions,
                    static_cast<double>(estimateHeld) / intervals, runs,
                    static_cast<double>(oneHeld) / intervals, model.samples,
                    static_cast<double>(manyHeld) / intervals);
        const double width =
            model.counted() ? 0
                            : squaredWidths / intervals / (1.96 * 1.96 * model.estimateVariance());
        if (!model.counted())
            std::printf("   mean squared half-width over 1.96² x the estimate's variance %.3f\n",
                        width);
        std::fflush(stdout);
        return {static_cast<double>(estimateHeld) / intervals,
                static_cast<double>(oneHeld) / intervals, static_cast<double>(manyHeld) / intervals,
                width};
    }
};

} // namespace

// The guard that runs with every build: measured values with four outer levels and no run error
// apart from the run at an outer level, where the outer error carries half the estimate's
// variance. Over 40 repetitions limit_coverage.py --guard finds the mean squared half-width at
// 1.06 to 1.24 times 1.96² times the estimate's variance, and 0.55 to 0.72 with the outer term
// left out of n_e (coverage about .94 against .84).
TEST_F(LimitCoverage, MeasuredLimitsWithAnOuterFactorSpanTheEstimatesSpread) {
    Model model{Kind::Measured, 4, 1};
    model.runSd = 0;
    const Held held = cover(model, 40);
    ASSERT_FALSE(HasFailure());
    EXPECT_GE(held.width, 0.9);
    EXPECT_GE(held.estimate, 0.85);
}

// Each prints, per sample count, the share of estimates whose limits hold the true mean and the
// share of means of N new runs (of one sample, and of S samples like the experiment's runs) that
// fall within the N-run limits; limit_coverage.py gives the same shares by its own route. Run by
// hand, each with its own repetitions:
//   COVERAGE_REPETITIONS=400 test_evaluation --gtest_also_run_disabled_tests
//       --gtest_filter='LimitCoverage.DISABLED_*'
TEST_F(LimitCoverage, DISABLED_MeasuredValuesWithAnOuterFactor) {
    cover({Kind::Measured, 2, 1});
}

TEST_F(LimitCoverage, DISABLED_MultipleCountsWithAnOuterFactor) {
    for (int s : {1, 2, 4})
        cover({Kind::MultipleCounted, 2, s});
}

TEST_F(LimitCoverage, DISABLED_MultipleCountsWithoutAnOuterFactor) {
    for (int s : {1, 2, 4})
        cover({Kind::MultipleCounted, 0, s});
}

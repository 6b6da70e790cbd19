#include "leveltables/LevelTablesTestSupport.h"

#include "datainput/basBnksDeclare.h"
#include "shell/mdlDeclare.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Data that agree exactly give an error row with degrees of freedom and a variation of 0:
// replicated runs whose totals follow the factors, items of 0 and 1 counted alike in every run
// of a level, values recorded to a coarse step. Such an error has variance 0; it is not missing.
// As the higher error it never differs from the next lower one and is pooled with it, its
// degrees of freedom going into the error the factors are judged by and the evaluation's limits
// use. The data are typed on the data input screen and taken through pooling and the F
// evaluation as the user does; zero_error_figures.py beside this file works every figure out
// apart from the program.
namespace {

using Kind = DataSpec::Kind;
constexpr double Blank = std::numeric_limits<double>::quiet_NaN();

struct ShownRow {
    int row;
    const char *symbol;
    const char *df;
    const char *squares;
};

struct Ratio {
    int row;
    const char *symbol;
    const char *ratio;
    const char *mark;
};

struct Limit {
    int row; // of the evaluation screen's level-mean grid
    const char *label;
    const char *halfWidth;
};

struct Case {
    const char *name;
    DataSpec spec;
    std::vector<const char *> headings;
    int splitPresses; // 0 no split plot; 1 gives (1, 2, 4), 2 gives (3, 4)
    int perBlock;     // data columns typed per outer level
    // The value of a data cell: outer level and run from 1, column m of the level's block from
    // 1; Blank leaves the cell empty.
    std::function<double(int outer, int run, int m)> value;
    std::vector<ShownRow> errors; // the error rows the hand-over writes
    ShownRow pooled;              // the "(e)" row of the decision
    const char *pooledVariance;
    double ve1;
    int df1;
    std::optional<std::pair<double, int>> outerError; // Ve2 and its df
    Ratio ratio;                                      // a factor row judged by the error
    std::optional<Limit> limit; // nothing: not taken on to the evaluation screen
};

void PrintTo(const Case &c, std::ostream *out) {
    *out << c.name;
}

const int ALevel[8] = {0, 0, 0, 0, 1, 1, 1, 1};

// Two repetitions a run whose run totals follow A alone.
double measuredReps(int, int run, int m) {
    static const double reps[8][2] = {{9, 11},  {10, 10}, {8, 12},  {10, 10},
                                      {14, 16}, {15, 15}, {13, 17}, {15, 15}};
    return reps[run - 1][m - 1];
}

// Half of the cells hold two repetitions 0.5 either side of their mean, the others two equal.
double halfDifference(int i) {
    static const double d[8] = {0.5, 0, 0.5, 0, 0, 0.5, 0, 0.5};
    return d[i % 8];
}

// Two outer levels, cell totals 20 + a + u at R1 and 24 + a − u at R2: the run totals follow A,
// u crossed with R is the error between the cells.
double firstErrorZero(int outer, int run, int m) {
    static const int u[8] = {1, -1, 2, -2, 1, -1, 2, -2};
    const int i = run - 1;
    const double total = outer == 1 ? 20 + 6 * ALevel[i] + u[i] : 24 + 6 * ALevel[i] - u[i];
    const double d = halfDifference(outer == 1 ? i : i + 1);
    return total / 2 + (m == 1 ? d : -d);
}

// Cell totals 20 + a + v + 4 (j − 1): additive in the run and R, so nothing lies between the
// cells; v makes the error between the runs.
double secondErrorZero(int outer, int run, int m) {
    static const int v[8] = {1, -1, 0, 0, -1, 1, 0, 0};
    const int i = run - 1;
    const double total = 20 + 6 * ALevel[i] + v[i] + 4 * (outer - 1);
    const double d = halfDifference(i + outer - 1);
    return total / 2 + (m == 1 ? d : -d);
}

// 36 outer levels, one value: 10 + 24 a + (j mod 4) / 2 + u_j w_i with u_j = 0, 1, −1 in turn.
double manyOuterLevels(int outer, int run, int) {
    static const int w[8] = {1, -1, 0, 0, 1, -1, 0, 0};
    const int j = outer - 1;
    const int i = run - 1;
    return 10 + 24 * ALevel[i] + (j % 4) / 2.0 + ((j + 1) % 3 - 1) * w[i];
}

// Two values a sample, two samples a run, typed left to right.
double multipleValues(int, int run, int m) {
    static const double grid[8][4] = {{8, 14, 12, 16},  {10, 15, 10, 15}, {9, 17, 11, 13},
                                      {11, 12, 9, 18},  {14, 10, 16, 14}, {15, 13, 15, 11},
                                      {13, 11, 17, 13}, {16, 12, 14, 12}};
    return grid[run - 1][m - 1];
}

// 4 and 6 in every run, a blank third value; the count 3 in runs 1-4 and 2 in runs 5-8.
double varyingCounts(int, int run, int m) {
    switch (m) {
    case 1:
        return 4;
    case 2:
        return 6;
    case 4:
        return run <= 4 ? 3 : 2;
    default:
        return Blank;
    }
}

// Run totals 20 + 10 a + 4 b + 2 [column 6 at level 2]; the repetitions differ by 2.
double splitRuns(int, int run, int m) {
    static const int levels[8][3] = {{1, 1, 1}, {1, 1, 2}, {1, 2, 2}, {1, 2, 1},
                                     {2, 1, 1}, {2, 1, 2}, {2, 2, 2}, {2, 2, 1}};
    const int *l = levels[run - 1];
    const double total = 20 + 10 * (l[0] - 1) + 4 * (l[1] - 1) + 2 * (l[2] - 1);
    return total / 2 + (m == 1 ? 1 : -1);
}

const std::vector<Case> &cases() {
    static const std::vector<Case> all = {
        // "(e1)" 0 with 6 df against "e2" 20.000 with 8 df: ratio 0, pooled into 14 df, V 1.429.
        // A 100.00 / 1.429; half-width √(F(0.05; 1, 14) · 1.429 / 8).
        {"MeasuredReplicates",
         {Kind::Measured, 0, 0, 2, false},
         {"A", "e", "e", "e", "e", "e", "e"},
         0,
         2,
         measuredReps,
         {{9, "e1", "6", "0.000"}, {11, "e2", "8", "20.000"}},
         {12, "(e)", "14", "20.000"},
         "1.429",
         1.429,
         14,
         std::nullopt,
         {2, "A", "69.98", "**"},
         Limit{1, "A1", "0.91"}},
        // Ten items a run, 2 counted in runs 1-4 and 5 in runs 5-8: "(e1)" 0 with 6 df pools
        // with the 72 df within the runs. The share's half-width in percent, N = 40 items.
        {"TwoClassCounts",
         {Kind::ClassifiedCounts, 2, 0, 10, false},
         {"A", "e", "e", "e", "e", "e", "e"},
         0,
         1,
         [](int, int run, int) { return run <= 4 ? 2.0 : 5.0; },
         {{9, "e1", "6", "0.000"}, {11, "e2", "72", "16.400"}},
         {12, "(e)", "78", "16.400"},
         "0.210",
         0.210,
         78,
         std::nullopt,
         {2, "A", "8.57", "**"},
         Limit{1, "A1", "14.43"}},
        // "(e1)" 0 pools with "(e2)" into the working row (12 df, V 1.667), which differs from
        // "e3" (V 0.25) and judges both parts as "(e)".
        {"OuterFactorFirstErrorZero",
         {Kind::Measured, 0, 2, 2, false},
         {"A", "e", "e", "e", "e", "e", "e"},
         0,
         2,
         firstErrorZero,
         {{9, "e1", "6", "0.000"}, {19, "e2", "6", "20.000"}, {22, "e3", "16", "4.000"}},
         {21, "(e)", "12", "20.000"},
         "1.667",
         1.667,
         12,
         std::pair{1.667, 12},
         {2, "A", "43.19", "**"},
         Limit{1, "A1", "0.70"}},
        // "(e1)" 0.667 stands beyond every point over "(e2)" of 0 and judges the inner part;
        // "(e2)" pools with "e3" below it: 22 df, V 0.182 for the outer part.
        {"OuterFactorSecondErrorZero",
         {Kind::Measured, 0, 2, 2, false},
         {"A", "e", "e", "e", "e", "e", "e"},
         0,
         2,
         secondErrorZero,
         {{9, "e1", "6", "4.000"}, {19, "e2", "6", "0.000"}, {22, "e3", "16", "4.000"}},
         {23, "(e)", "22", "4.000"},
         "0.182",
         0.667,
         6,
         std::pair{0.182, 22},
         {11, "R", "175.82", "**"},
         Limit{4, "R1", "0.22"}},
        // No residual: "(e1)" 0 with 6 df and "(e2)" with 210 df form the "(e)" of 216 df.
        {"ThirtySixOuterLevels",
         {Kind::Measured, 0, 36, 1, false},
         {"A", "e", "e", "e", "e", "e", "e"},
         0,
         1,
         manyOuterLevels,
         {{9, "e1", "6", "0.000"}, {19, "e2", "210", "96.000"}, {22, "e3", "0", "0.000"}},
         {21, "(e)", "216", "96.000"},
         "0.444",
         0.444,
         216,
         std::pair{0.444, 216},
         {2, "A", "93405.41", "**"},
         Limit{1, "A1", "0.11"}},
        // The weighted "e1" of the two values is 0 with 12 df; pooled with the 16 df within.
        {"MultipleMeasuredValues",
         {Kind::MultipleMeasured, 2, 0, 2, false, true},
         {"A", "e", "e", "e", "e", "e", "e"},
         0,
         4,
         multipleValues,
         {{9, "e1", "12", "0.000"}, {11, "e2", "16", "4.883"}},
         {12, "(e)", "28", "4.883"},
         "0.174",
         0.174,
         28,
         std::nullopt,
         {2, "A", "30.63", "**"},
         std::nullopt},
        // The run means follow A: "(e1)" 0 with 6 df pools with the scaled 12 df within.
        {"VaryingRepetitions",
         {Kind::Measured, 0, 0, 3, true},
         {"A", "e", "e", "e", "e", "e", "e"},
         0,
         4,
         varyingCounts,
         {{9, "e1", "6", "0.000"}, {11, "e2", "12", "34.444"}},
         {12, "(e)", "18", "34.444"},
         "1.914",
         1.914,
         18,
         std::nullopt,
         {2, "A", "2.90", ""},
         std::nullopt},
        // The stages are tested against the residual: series 1, of variance 0, never differs
        // and is pooled; series 2 does not differ either.
        {"SplitPlotSeriesErrorZero",
         {Kind::Measured, 0, 0, 2, false},
         {"A", "B", "e", "C", "D", "e", "e"},
         2,
         2,
         splitRuns,
         {{5, "e1", "1", "0.000"}, {12, "e2", "2", "4.000"}, {15, "e3", "8", "16.000"}},
         {16, "(e)", "11", "20.000"},
         "1.818",
         1.818,
         11,
         std::pair{1.818, 11},
         {2, "A", "55.01", "**"},
         Limit{1, "A1", "1.05"}},
    };
    return all;
}

class ZeroErrorData : public LevelTablesFixture {
protected:
    void TearDown() override {
        LevelTablesFixture::TearDown();
        basBnksDeclare::SplitPlotOff();
        basBnksDeclare::SplitSeriesWidths = {};
    }

    void typeCase(frm5DBf &screen, const DataSpec &spec, int perBlock,
                  const std::function<double(int, int, int)> &value) {
        const int levels = std::max(spec.outerLevels, 1);
        for (int outer = 1; outer <= levels; ++outer)
            for (int run = 1; run <= 8; ++run)
                for (int m = 1; m <= perBlock; ++m) {
                    const double v = value(outer, run, m);
                    if (!std::isnan(v))
                        typeData(screen, run, outer, m, v);
                }
    }

    void chooseSplitPattern(int presses) {
        basBnksDeclare::SplitPlotOn();
        for (int i = 0; i < presses; ++i)
            platform::pressButton(frm3Ck::instance().Command3);
        ASSERT_TRUE(basBnksDeclare::SplitPlotMode);
    }

    // Next on the data input screen; blank cells within a run's count are taken as 0.
    void handOverCase(frm5DBf &screen, const DataSpec &spec) {
        if (spec.varying) {
            dialogs.answer(platform::MsgResult::Yes);
            platform::pressButton(screen.Command1);
            ASSERT_EQ(dialogs.boxes().size(), 1u);
            shownBefore = 1;
            ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
        } else {
            handOver(screen);
        }
    }

    std::string text(int row, int col) { return cell(row, col).toStdString(); }

    // The user keeps every factor: each proposed mark is taken off with "○印消去".
    void keepEveryFactor() {
        frm6BS &anova = frm6BS::instance();
        anova.optSyokyo->setValue(true);
        for (int r = 1; r <= 40; ++r)
            if (!cell(r, 8).isEmpty())
                clickTableCell(r, 8);
        for (int r = 1; r <= 40; ++r)
            ASSERT_EQ(cell(r, 8), QString()) << r;
    }
};

class AnovaZeroErrors : public ZeroErrorData, public ::testing::WithParamInterface<Case> {};

} // namespace

TEST_P(AnovaZeroErrors, AnErrorOfVariationZeroIsPooledWithItsDegreesOfFreedom) {
    const Case &c = GetParam();
    frm5DBf &screen = openDataScreen(c.spec);
    assignColumns(c.headings);
    if (c.splitPresses > 0)
        chooseSplitPattern(c.splitPresses);
    typeCase(screen, c.spec, c.perBlock, c.value);
    handOverCase(screen, c.spec);
    for (const ShownRow &e : c.errors) {
        SCOPED_TRACE(e.symbol);
        EXPECT_EQ(text(e.row, 1), std::string(e.symbol));
        EXPECT_EQ(text(e.row, 2), std::string(e.df));
        EXPECT_EQ(text(e.row, 3), std::string(e.squares));
    }
    keepEveryFactor();

    runSteps();
    EXPECT_EQ(text(c.pooled.row, 1), std::string(c.pooled.symbol));
    EXPECT_EQ(text(c.pooled.row, 2), std::string(c.pooled.df));
    EXPECT_EQ(text(c.pooled.row, 3), std::string(c.pooled.squares));
    EXPECT_EQ(text(c.pooled.row, 4), std::string(c.pooledVariance));
    EXPECT_GT(frm6BS::instance().flxGrid->RowHeight(c.pooled.row), 0);
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, c.ve1);
    EXPECT_EQ(mdlDeclare::ErrorDf1, c.df1);
    if (c.outerError) {
        EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance2, c.outerError->first);
        EXPECT_EQ(mdlDeclare::ErrorDf2, c.outerError->second);
    }
    EXPECT_EQ(text(c.ratio.row, 1), std::string(c.ratio.symbol));
    EXPECT_EQ(text(c.ratio.row, 5), std::string(c.ratio.ratio));
    EXPECT_EQ(text(c.ratio.row, 6), std::string(c.ratio.mark));

    if (!c.limit)
        return;
    pressNext();
    EXPECT_EQ(levelGrid().TextMatrix(c.limit->row, 0).toStdString(), std::string(c.limit->label));
    EXPECT_EQ(levelGrid().TextMatrix(c.limit->row, 3).toStdString(),
              std::string(c.limit->halfWidth));
}

INSTANTIATE_TEST_SUITE_P(Paths, AnovaZeroErrors, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

// When every error left has variance 0 nothing can judge the factors: the decision finds no
// usable error term, says so and offers pooling again, and no ratio divides by 0.
TEST_F(ZeroErrorData, ErrorsThatAreAllZeroLeaveNoUsableErrorTerm) {
    const struct {
        const char *name;
        DataSpec spec;
        std::function<double(int, int, int)> value;
        std::vector<ShownRow> errors;
        const char *message;
    } cases[] = {
        // Replicates that repeat and run totals that follow A: "(e1)" and "e2" both 0.
        {"NoOuterFactor",
         {Kind::Measured, 0, 0, 2, false},
         [](int, int run, int) { return run <= 4 ? 10.0 : 15.0; },
         {{9, "e1", "6", "0.000"}, {11, "e2", "8", "0.000"}},
         "誤差が不適切な為に計算不可、前に戻ります"},
        // Cells additive in the run and R with repetitions that repeat: "(e1)" above 0 differs
        // from "(e2)" of 0, which pools with "e3" of 0 into an outer error of 0.
        {"OuterFactor",
         {Kind::Measured, 0, 2, 2, false},
         [](int outer, int run, int) {
             static const int v[8] = {1, -1, 0, 0, -1, 1, 0, 0};
             return 10 + 3 * ALevel[run - 1] + v[run - 1] + 2 * (outer - 1.0);
         },
         {{9, "e1", "6", "16.000"}, {19, "e2", "6", "0.000"}, {22, "e3", "16", "0.000"}},
         "誤差が不適切な為に計算不可"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frm5DBf &screen = openDataScreen(c.spec);
        assignColumns({"A", "e", "e", "e", "e", "e", "e"});
        typeCase(screen, c.spec, 2, c.value);
        handOver(screen);
        for (const ShownRow &e : c.errors) {
            EXPECT_EQ(text(e.row, 1), std::string(e.symbol));
            EXPECT_EQ(text(e.row, 2), std::string(e.df));
            EXPECT_EQ(text(e.row, 3), std::string(e.squares));
        }
        keepEveryFactor();
        frm6BS &anova = frm6BS::instance();
        platform::pressButton(anova.cmdGtougou);
        mdlDeclare::ErrorVariance1 = 7.5;
        mdlDeclare::ErrorDf1 = 3;
        mdlDeclare::ErrorVariance2 = 8.5;
        mdlDeclare::ErrorDf2 = 4;
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(anova.cmdFhyouka);
        ASSERT_EQ(dialogs.boxes().size(), shownBefore + 1);
        EXPECT_EQ(dialogs.boxes().back().text, q(c.message));
        shownBefore = dialogs.boxes().size();
        EXPECT_TRUE(anova.cmdGtougou->isEnabled());
        EXPECT_FALSE(anova.cmdFhyouka->isEnabled());
        EXPECT_FALSE(anova.cmdKiyo->isEnabled());
        EXPECT_EQ(mdlDeclare::ErrorVariance1, 7.5);
        EXPECT_EQ(mdlDeclare::ErrorDf1, 3);
        EXPECT_EQ(mdlDeclare::ErrorVariance2, 8.5);
        EXPECT_EQ(mdlDeclare::ErrorDf2, 4);
        for (int r = 1; r <= 30; ++r)
            EXPECT_EQ(text(r, 5), "") << r;
        frm6BS::Unload();
    }
}

#include "AnovaTestSupport.h"
#include "ReadTableSteps.h"

#include "anova/basBSto7.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "shell/mdlDeclare.h"

// Split-plot designs: every series of columns gets an error row of its own, taken from the
// variation between the groups of runs of its stage, then comes the error within the runs and
// "St" three rows below it. The expected sums are worked out by hand from the data.
namespace {

using Kind = DataSpec::Kind;

class AnovaSplitPlot : public AnovaTableFixture {
protected:
    void TearDown() override {
        AnovaTableFixture::TearDown();
        basBnksDeclare::SplitPlotOff();
        basBnksDeclare::SplitSeriesWidths = {};
        mdlDeclare::OuterFactorDf = 0;
        frm3Ck::Unload();
    }

    // The split-pattern button pressed `presses` times: 1 gives (1, 2, 4), 2 gives (3, 4).
    void chooseSplitPattern(int presses) {
        basBnksDeclare::SplitPlotOn();
        for (int i = 0; i < presses; ++i)
            platform::pressButton(frm3Ck::instance().Command3);
        ASSERT_TRUE(basBnksDeclare::SplitPlotMode);
    }

    // Two repetitions per run; run totals 6 4 8 10 14 16 20 22, T = 100 over 16 values.
    void typeTwoRepetitions(frm5DBf &screen) {
        const double data[8][2] = {{2, 4}, {2, 2}, {3, 5},  {5, 5},
                                   {6, 8}, {7, 9}, {9, 11}, {12, 10}};
        for (int run = 1; run <= 8; ++run)
            for (int rep = 1; rep <= 2; ++rep)
                typeData(screen, run, 1, rep, data[run - 1][rep - 1]);
    }
};

// The hand arithmetic shared by the tests of these data (L8 in standard order):
//   CT = 100²/16 = 625.
//   Column sums of two-level columns, S = (T1 − T2)²/16:
//     col 1: runs 1-4 = 28, runs 5-8 = 72        → 44²/16 = 121
//     col 2: runs 1,2,5,6 = 40, runs 3,4,7,8 = 60 → 20²/16 = 25
//     col 3: runs 1,2,7,8 = 52, runs 3,4,5,6 = 48 → 4²/16 = 1
//     cols 4, 5, 6, 7: 48 against 52 (or 52 against 48) → 1 each
//   Between runs: Σ T²/2 = (36+16+64+100+196+256+400+484)/2 = 776, less CT = 151
//   (= 121 + 25 + 1 + 4·1). Within runs Σ (a − b)²/2 = (4+0+4+0+4+4+4+4)/2 = 12 with 8 df.
//   Σ y² = 788, St = 788 − 625 = 163 = 151 + 12 with 15 df.
//   Stage 1, groups runs 1-4 (28) and 5-8 (72) of 8 values: (784 + 5184)/8 = 746.
//   Stage 2, groups of two runs 10, 18, 30, 42 of 4 values: (100+324+900+1764)/4 = 772.
//   Stage 3, each run alone: 776.

} // namespace

TEST_F(AnovaSplitPlot, PatternOneTwoFourGivesAnErrorRowPerSeriesAndTheWithinRunError) {
    // A on column 1 (series 1), B on column 2 and column 3 error (series 2), C and D on columns
    // 4 and 5 and columns 6, 7 error (series 3).
    //   e1 = 746 − 625 − 121 = 0 with 2 − (1 + 1) = 0 df.
    //   e2 = 772 − 625 − 121 − 0 − 25 = 1 with 4 − (1 + 1 + 0 + 1) = 1 df: column 3.
    //   e3 = 776 − 625 − 121 − 0 − 25 − 1 − 1 − 1 = 2 with 8 − (1+1+0+1+1+1+1) = 2 df:
    //   columns 6 and 7.
    //   e4 = 163 − (121 + 0 + 25 + 1 + 1 + 1 + 2) = 12 with 15 − 7 = 8 df.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    typeTwoRepetitions(screen);
    handOver(screen);

    expectRow(1, "(m)", "1", "625.000", "625.00000");
    expectRow(2, "A", "1", "121.000", "121.00000");
    expectRow(3, "e1", "0", "0.000", "0.00000");
    expectRow(4, "", "", "", "");
    expectRow(5, "", "", "", "");
    expectRow(6, "B", "1", "25.000", "25.00000");
    expectRow(7, "", "", "", ""); // column 3 went into e2
    expectRow(8, "e2", "1", "1.000", "1.00000");
    expectRow(11, "C", "1", "1.000", "1.00000");
    expectRow(12, "D", "1", "1.000", "1.00000");
    expectRow(13, "", "", "", "");
    expectRow(14, "", "", "", "");
    expectRow(15, "e3", "2", "2.000", "2.00000");
    expectRow(16, "", "", "", "");
    expectRow(17, "", "", "", "");
    expectRow(18, "e4", "8", "12.000", "12.00000");
    expectRow(19, "", "", "", "");
    expectRow(20, "", "", "", "");
    expectRow(21, "St", "15", "163.000", "163.00000");
    EXPECT_EQ(cell(8, 4), QStringLiteral("1.00"));
    EXPECT_EQ(cell(15, 4), QStringLiteral("1.00"));
    EXPECT_EQ(cell(18, 4), QStringLiteral("1.50"));
    EXPECT_EQ(cell(3, 4), QString()); // no variance without degrees of freedom

    EXPECT_EQ(mdlITensha::StageErrorRows[1], 3);
    EXPECT_EQ(mdlITensha::StageErrorRows[2], 8);
    EXPECT_EQ(mdlITensha::StageErrorRows[3], 15);
    EXPECT_EQ(basBnksDeclare::InnerPartBound, 18);
    EXPECT_EQ(basBSto7::InnerFactorRowEnd(), 15);
    EXPECT_EQ(frm6BS::instance().flxGrid->RowHeight(4), 0);

    // The proposal over rows 2..15: df 1 + 0 + 1 + 1 + 1 + 1 + 2 = 7, bound round(3.5) = 4
    // less the df of A (largest variance, sorted last) = 3. Ascending: the blank rows and e1,
    // then the variances 1.00 of e2, C, D, e3 in table order: e2 (1, never marked), C (2),
    // D (3) reach it.
    EXPECT_EQ(cell(11, 8), QStringLiteral("○"));
    EXPECT_EQ(cell(12, 8), QStringLiteral("○"));
    for (int r : {2, 3, 6, 8, 15})
        EXPECT_EQ(cell(r, 8), QString()) << r;
    // Every row is back in its place, numbered by its position.
    for (int r = 1; r <= 21; ++r)
        EXPECT_EQ(cell(r, 10), QString::number(r)) << r;
}

TEST_F(AnovaSplitPlot, PatternThreeFourGivesTwoSeriesErrorsAndTheWithinRunError) {
    // Series 1 = columns 1-3 (A, B, column 3 error), series 2 = columns 4-7 (C, D, two errors).
    //   e1 (stage 2) = 772 − 625 − 121 − 25 = 1 with 4 − (1 + 1 + 1) = 1 df: column 3.
    //   e2 (stage 3) = 776 − 625 − 121 − 25 − 1 − 1 − 1 = 2 with 8 − 6 = 2 df.
    //   e3 = 163 − (121 + 25 + 1 + 1 + 1 + 2) = 12 with 15 − 7 = 8 df.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(2);
    typeTwoRepetitions(screen);
    handOver(screen);

    expectRow(2, "A", "1", "121.000", "121.00000");
    expectRow(3, "B", "1", "25.000", "25.00000");
    expectRow(4, "", "", "", "");
    expectRow(5, "e1", "1", "1.000", "1.00000");
    expectRow(8, "C", "1", "1.000", "1.00000");
    expectRow(9, "D", "1", "1.000", "1.00000");
    expectRow(12, "e2", "2", "2.000", "2.00000");
    expectRow(15, "e3", "8", "12.000", "12.00000");
    expectRow(18, "St", "15", "163.000", "163.00000");
    EXPECT_EQ(basBSto7::InnerFactorRowEnd(), 12);
}

TEST_F(AnovaSplitPlot, StagesThatDoNotDifferFromTheResidualArePooledWithIt) {
    // Pattern (1, 2, 4) as in the first test; the proposal marked C and D. Pooling:
    //   (e1) = e1: 0 df, 0;  (e2) = e2: 1 df, 1;  (e3) = C + D + e3: 4 df, 4, V 1.000.
    // Residual e4: V 12/8 = 1.50. Stage 2: 1/1.5 and stage 3: 1/1.5 lie below 1, so no stage
    // differs (stage 1 has no variance and is not tested). All stages and the residual pool:
    //   (e) = 0 + 1 + 4 + 8 = 13 df, 0 + 1 + 4 + 12 = 17, V 17/13 = 1.3077 → 1.308.
    // F: (m) 625/1.308 = 477.83, A 121/1.308 = 92.51, B 25/1.308 = 19.11; the 1 % point of
    // F(1, 13) is 9.07, so all three get "**".
    // Contribution: A (121 − 1.308)/163·100 = 73.43, B (25 − 1.308)/163·100 = 14.53.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    typeTwoRepetitions(screen);
    handOver(screen);
    frm6BS &anova = frm6BS::instance();

    platform::pressButton(anova.cmdGtougou);
    EXPECT_EQ(cell(4, 1), QStringLiteral("(e1)"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("0"));
    EXPECT_EQ(cell(9, 1), QStringLiteral("(e2)"));
    EXPECT_EQ(cell(9, 4), QStringLiteral("1.000"));
    EXPECT_EQ(cell(16, 1), QStringLiteral("(e3)"));
    EXPECT_EQ(cell(16, 2), QStringLiteral("4"));
    EXPECT_EQ(cell(16, 3), QStringLiteral("4.000"));

    platform::pressButton(anova.cmdFhyouka);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(19, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(19, 2), QStringLiteral("13"));
    EXPECT_EQ(cell(19, 3), QStringLiteral("17.000"));
    EXPECT_EQ(cell(19, 4), QStringLiteral("1.308"));
    for (int r : {5, 10, 17})
        EXPECT_EQ(cell(r, 1), QString()) << r; // no stage differs: no stage "(e)" rows
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[k], 1.308) << k;
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesDf[k], 13) << k;
    }
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, 1.308);
    EXPECT_EQ(mdlDeclare::ErrorDf1, 13);
    EXPECT_EQ(cell(1, 5), QStringLiteral("477.83"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("92.51"));
    EXPECT_EQ(cell(6, 5), QStringLiteral("19.11"));
    EXPECT_EQ(cell(11, 5), QString()); // pooled
    for (int r : {1, 2, 6})
        EXPECT_EQ(cell(r, 6), QStringLiteral("**")) << r;

    platform::pressButton(anova.cmdKiyo);
    EXPECT_EQ(cell(1, 7), QString());
    EXPECT_EQ(cell(2, 7), QStringLiteral("73.43"));
    EXPECT_EQ(cell(6, 7), QStringLiteral("14.53"));
}

TEST_F(AnovaSplitPlot, PatternOneTwoFourWithAnOuterFactorAddsTheOuterStageAndItsError) {
    // Two outer levels, one value per run and level:
    //   run    1     2     3     4     5    6    7    8
    //   R1   17.0  15.5  12.0  13.5  7.5  7.0  7.5  8.0   (sum 88)
    //   R2   13.0  12.5  10.0  10.5  6.5  5.0  6.5  8.0   (sum 72)
    // Run totals 30 28 22 24 14 12 14 16, CF = 160²/16 = 1600.
    // A col 1: 104 | 56 → 144. B col 2: 84 | 76 → 4. C col 4, D col 5: 80 | 80 → 0.
    // R: (88 − 72)²/16 = 16. RA: cells 58, 30, 46, 26: 7056/4 − 1600 − 144 − 16 = 4.
    // RB: cells 47, 41, 37, 35: 6484/4 − 1600 − 4 − 16 = 1. RC, RD: cells 40 each at R1 and
    // 36 each at R2: 0.
    // Stage 1, runs 1-4 and 5-8 over both levels (8 values): (104² + 56²)/8 = 1744;
    //   e1 = 1744 − 1600 − 144 = 0 with 2 − 2 = 0 df.
    // Stage 2, run pairs 58, 46, 26, 30 (4 values): 7056/4 = 1764;
    //   e2 = 1764 − 1600 − 144 − 0 − 4 = 16 with 4 − 3 = 1 df (column 3).
    // Stage 3, runs alone (2 values): (900+784+484+576+196+144+196+256)/2 = 1768;
    //   e3 = 1768 − 1600 − 144 − 4 − 16 − 0 − 0 = 4 with 8 − 6 = 2 df (columns 6, 7).
    // Outer error from the 16 cells: Σ y² = 1081 + 709 = 1790, less 1600 + 144 + 0 + 4 + 16
    //   + 0 + 0 + 4 + 16 + 4 + 1 + 0 + 0 = 1789: e4 = 1 with 16 − 13 = 3 df.
    // Within cells e5 = 0 with 0 df; St = 1790 − 1600 = 190 with 15 df.
    const double data[8][2] = {{17.0, 13.0}, {15.5, 12.5}, {12.0, 10.0}, {13.5, 10.5},
                               {7.5, 6.5},   {7.0, 5.0},   {7.5, 6.5},   {8.0, 8.0}};
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 1, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    for (int run = 1; run <= 8; ++run)
        for (int outer = 1; outer <= 2; ++outer)
            typeData(screen, run, outer, 1, data[run - 1][outer - 1]);
    handOver(screen);

    // The row layout: symbols by row, "" for a blank or emptied row.
    const char *symbols[33] = {"",   "(m)", "A", "e1", "",   "", "B", "",   "e2", "",   "",
                               "C",  "D",   "",  "",   "e3", "", "",  "R",  "RA", "RB", "",
                               "RC", "RD",  "",  "",   "e4", "", "",  "e5", "",   "",   "St"};
    for (int r = 1; r <= 32; ++r)
        EXPECT_EQ(cell(r, 1), QString::fromUtf8(symbols[r])) << r;

    expectRow(1, "(m)", "1", "1600.000", "1600.00000");
    expectRow(2, "A", "1", "144.000", "144.00000");
    expectRow(3, "e1", "0", "0.000", "0.00000");
    expectRow(6, "B", "1", "4.000", "4.00000");
    expectRow(8, "e2", "1", "16.000", "16.00000");
    expectRow(11, "C", "1", "0.000", "0.00000");
    expectRow(15, "e3", "2", "4.000", "4.00000");
    expectRow(18, "R", "1", "16.000", "16.00000");
    expectRow(19, "RA", "1", "4.000", "4.00000");
    expectRow(20, "RB", "1", "1.000", "1.00000");
    expectRow(21, "", "", "", "");
    expectRow(26, "e4", "3", "1.000", "1.00000");
    expectRow(29, "e5", "0", "0.000", "0.00000");
    expectRow(32, "St", "15", "190.000", "190.00000");
    EXPECT_EQ(cell(8, 4), QStringLiteral("16.00"));
    EXPECT_EQ(cell(15, 4), QStringLiteral("2.00"));

    EXPECT_EQ(mdlITensha::StageErrorRows[3], 15);
    EXPECT_EQ(mdlITensha::StageErrorRows[4], 26);
    EXPECT_EQ(mdlITensha::OuterPartStartRow, 18);
    EXPECT_EQ(basBnksDeclare::OuterPartBound, 29);
    EXPECT_EQ(basBSto7::InnerFactorRowEnd(), 15);
}

TEST_F(AnovaSplitPlot, AStageThatDiffersFromTheResidualJudgesItselfAndTheStagesAboveIt) {
    // Pattern (1, 2, 4), two repetitions, A col 1, B col 2, col 3 error, C col 4, D col 5,
    // cols 6, 7 error:
    //   run   1       2      3      4      5      6      7        8
    //        7, 9   3, 3   2, 4   0, 0   5, 7   2, 4   14, 16   13, 11
    // Run totals 16 6 6 0 12 6 30 24, T = 100, CT = 625.
    //   A col 1: 28 | 72 → 44²/16 = 121.   B col 2 (1,2,5,6 | 3,4,7,8): 40 | 60 → 25.
    //   col 3 (1,2,7,8 | 3,4,5,6): 76 | 24 → 52²/16 = 169.
    //   C col 4 (1,3,5,7 | 2,4,6,8): 64 | 36 → 28²/16 = 49.   D col 5, cols 6, 7: 52 | 48 → 1.
    //   Stage 1: (28² + 72²)/8 = 746, e1 = 746 − 625 − 121 = 0 with 0 df.
    //   Stage 2: pairs 22, 6, 18, 54: 3760/4 = 940, e2 = 940 − 625 − 121 − 25 = 169, 1 df.
    //   Stage 3: Σ T²/2 = 1984/2 = 992, e3 = 992 − 625 − 121 − 25 − 169 − 49 − 1 = 2, 2 df.
    //   Within runs (2² each in runs 1, 3, 5, 6, 7, 8)/2 = 12 with 8 df: e4, V 1.50.
    //   St = 367 + 12 = 379.
    // Proposal over rows 2..15: df 7, bound round(3.5) − 1 (e2, the largest variance) = 3;
    // ascending D (1.00, 1 df, marked), e3 (1.00, 2 df, reaches 3, never marked).
    // Pooling: (e1) 0 df; (e2) 1 df, 169; (e3) = D + e3 = 3 df, 3.000, V 1.000.
    // Decision against e4 (V 1.50, 8 df): stage 2 169/1.5 = 112.7 > F5%(1, 8) = 5.32 differs;
    // stage 3 1/1.5 < 1 does not; stage 1 has no variance. Stages 1 and 2 pool into "(e)" at
    // row 10: 1 df, 169.000, V 169.000. Stage 3 pools with e4 into "(e)" at row 19:
    // 3 + 8 = 11 df, 3 + 12 = 15.000, V 15/11 = 1.364.
    // F: (m) 625/169 = 3.70, A 121/169 = 0.72, B 25/169 = 0.15 — none beyond F5%(1, 1) = 161;
    //   C 49/1.364 = 35.92 > F1%(1, 11) = 9.65: "**".
    // Contribution: C (49 − 1.364)/379·100 = 12.57.
    const double data[8][2] = {{7, 9}, {3, 3}, {2, 4}, {0, 0}, {5, 7}, {2, 4}, {14, 16}, {13, 11}};
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    for (int run = 1; run <= 8; ++run)
        for (int rep = 1; rep <= 2; ++rep)
            typeData(screen, run, 1, rep, data[run - 1][rep - 1]);
    handOver(screen);
    frm6BS &anova = frm6BS::instance();

    expectRow(8, "e2", "1", "169.000", "169.00000");
    expectRow(11, "C", "1", "49.000", "49.00000");
    expectRow(15, "e3", "2", "2.000", "2.00000");
    expectRow(18, "e4", "8", "12.000", "12.00000");
    expectRow(21, "St", "15", "379.000", "379.00000");
    EXPECT_EQ(cell(12, 8), QStringLiteral("○"));
    for (int r : {2, 6, 11})
        EXPECT_EQ(cell(r, 8), QString()) << r;

    platform::pressButton(anova.cmdGtougou);
    EXPECT_EQ(cell(9, 1), QStringLiteral("(e2)"));
    EXPECT_EQ(cell(9, 3), QStringLiteral("169.000"));
    EXPECT_EQ(cell(16, 1), QStringLiteral("(e3)"));
    EXPECT_EQ(cell(16, 2), QStringLiteral("3"));
    EXPECT_EQ(cell(16, 3), QStringLiteral("3.000"));
    EXPECT_EQ(cell(16, 4), QStringLiteral("1.000"));

    platform::pressButton(anova.cmdFhyouka);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(10, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(10, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(10, 3), QStringLiteral("169.000"));
    EXPECT_EQ(cell(10, 4), QStringLiteral("169.000"));
    EXPECT_EQ(cell(19, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(19, 2), QStringLiteral("11"));
    EXPECT_EQ(cell(19, 3), QStringLiteral("15.000"));
    EXPECT_EQ(cell(19, 4), QStringLiteral("1.364"));
    for (int r : {5, 17})
        EXPECT_EQ(cell(r, 1), QString()) << r;
    for (int k : {1, 2})
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[k], 169) << k;
    for (int k : {3, 4}) {
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[k], 1.364) << k;
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesDf[k], 11) << k;
    }
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, 169);
    EXPECT_EQ(mdlDeclare::ErrorDf1, 1);
    EXPECT_EQ(cell(1, 5), QStringLiteral("3.70"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("0.72"));
    EXPECT_EQ(cell(6, 5), QStringLiteral("0.15"));
    EXPECT_EQ(cell(11, 5), QStringLiteral("35.92"));
    EXPECT_EQ(cell(12, 5), QString()); // pooled
    for (int r : {1, 2, 6})
        EXPECT_EQ(cell(r, 6), QString()) << r;
    EXPECT_EQ(cell(11, 6), QStringLiteral("**"));

    platform::pressButton(anova.cmdKiyo);
    EXPECT_EQ(cell(11, 7), QStringLiteral("12.57"));
    for (int r : {2, 6, 12})
        EXPECT_EQ(cell(r, 7), QString()) << r;
}

TEST_F(AnovaSplitPlot, PatternThreeFourWhereTheLastSeriesDiffersPoolsBothSeriesAboveTheResidual) {
    // Pattern (3, 4), two repetitions, A col 1, B col 2, col 3 error, C col 4, D col 5,
    // cols 6, 7 error:
    //   run    1       2      3       4      5       6      7       8
    //        21, 22   6, 8   14, 15  7, 9   12, 14  3, 4   11, 11  1, 2
    // Run totals 43 14 29 16 26 7 22 3, T = 160, CT = 160²/16 = 1600.
    //   A col 1 (1-4 | 5-8): 102 | 58 → 44²/16 = 121.  B col 2 (1,2,5,6 | 3,4,7,8): 90 | 70 → 25.
    //   col 3 (1,2,7,8 | 3,4,5,6): 82 | 78 → 1.  C col 4 (1,3,5,7 | 2,4,6,8): 120 | 40 → 400.
    //   D col 5 (1,3,6,8 | 2,4,5,7): 82 | 78 → 1.  cols 6 (1,4,5,8), 7 (1,4,6,7): 88 | 72 → 16.
    //   e1 (stage 2, pairs 57, 45, 33, 25 of 4 values): 6988/4 = 1747 − 1600 − 121 − 25 = 1
    //     with 4 − 3 = 1 df.
    //   e2 (stage 3): Σ T²/2 = 4360/2 = 2180 − 1600 − 121 − 25 − 1 − 400 − 1 = 32 with 8 − 6 = 2
    //     df, V 16.
    //   e3 within runs: (1 + 4 + 1 + 4 + 4 + 1 + 0 + 1)/2 = 8 with 8 df, V 1.00.
    //   Σ y² = 2188, St = 588.
    // Proposal over rows 2..12: df 7, bound round(3.5) − 1 (C, the largest variance) = 3;
    // ascending e1 (1.00, 1 df, never marked), D (1.00, marked, 2), e2 (16.00, 2 df, reaches 4).
    // Pooling: (e1) = e1: 1 df, 1.000; (e2) = D + e2: 3 df, 33.000, V 11.000.
    // Decision against e3 (V 1.00, 8 df): stage 1 1/1 below F5%(1, 8) = 5.32; stage 2 11/1 above
    // F5%(3, 8) = 4.07: it differs and takes stage 1 into "(e)" at row 14: 1 + 3 = 4 df,
    // 1 + 33 = 34.000, V 8.500. The residual alone makes the "(e)" row 16: 8 df, 8.000, 1.000.
    // F with Ve 8.5: (m) 1600/8.5 = 188.24, A 121/8.5 = 14.24, B 25/8.5 = 2.94,
    //   C 400/8.5 = 47.06. F(1, 4): 5 % 7.71, 1 % 21.20 → (m) "**", A "*", B none, C "**".
    // Contribution: A (121 − 8.5)/588·100 = 19.13, C (400 − 8.5)/588·100 = 66.58.
    const double data[8][2] = {{21, 22}, {6, 8}, {14, 15}, {7, 9},
                               {12, 14}, {3, 4}, {11, 11}, {1, 2}};
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(2);
    for (int run = 1; run <= 8; ++run)
        for (int rep = 1; rep <= 2; ++rep)
            typeData(screen, run, 1, rep, data[run - 1][rep - 1]);
    handOver(screen);
    frm6BS &anova = frm6BS::instance();

    expectRow(1, "(m)", "1", "1600.000", "1600.00000");
    expectRow(2, "A", "1", "121.000", "121.00000");
    expectRow(3, "B", "1", "25.000", "25.00000");
    expectRow(4, "", "", "", "");
    expectRow(5, "e1", "1", "1.000", "1.00000");
    expectRow(8, "C", "1", "400.000", "400.00000");
    expectRow(9, "D", "1", "1.000", "1.00000");
    expectRow(12, "e2", "2", "32.000", "32.00000");
    expectRow(15, "e3", "8", "8.000", "8.00000");
    expectRow(18, "St", "15", "588.000", "588.00000");
    EXPECT_EQ(mdlITensha::StageErrorRows[1], 5);
    EXPECT_EQ(mdlITensha::StageErrorRows[2], 12);
    EXPECT_EQ(cell(9, 8), QStringLiteral("○"));
    for (int r : {2, 3, 5, 8, 12})
        EXPECT_EQ(cell(r, 8), QString()) << r;

    platform::pressButton(anova.cmdGtougou);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(6, 1), QStringLiteral("(e1)"));
    EXPECT_EQ(cell(6, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(6, 4), QStringLiteral("1.000"));
    EXPECT_EQ(cell(13, 1), QStringLiteral("(e2)"));
    EXPECT_EQ(cell(13, 2), QStringLiteral("3"));
    EXPECT_EQ(cell(13, 3), QStringLiteral("33.000"));
    EXPECT_EQ(cell(13, 4), QStringLiteral("11.000"));

    platform::pressButton(anova.cmdFhyouka);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(7, 1), QString()); // stage 1 does not differ: no row of its own
    EXPECT_EQ(cell(14, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(14, 2), QStringLiteral("4"));
    EXPECT_EQ(cell(14, 3), QStringLiteral("34.000"));
    EXPECT_EQ(cell(14, 4), QStringLiteral("8.500"));
    EXPECT_EQ(cell(16, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(16, 2), QStringLiteral("8"));
    EXPECT_EQ(cell(16, 3), QStringLiteral("8.000"));
    EXPECT_EQ(cell(16, 4), QStringLiteral("1.000"));
    for (int k : {1, 2}) {
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[k], 8.5) << k;
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesDf[k], 4) << k;
    }
    EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[3], 1.0);
    EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesDf[3], 8);
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, 8.5);
    EXPECT_EQ(mdlDeclare::ErrorDf1, 4);
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance2, 8.5);
    EXPECT_EQ(mdlDeclare::ErrorDf2, 4);
    EXPECT_EQ(cell(1, 5), QStringLiteral("188.24"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("14.24"));
    EXPECT_EQ(cell(3, 5), QStringLiteral("2.94"));
    EXPECT_EQ(cell(8, 5), QStringLiteral("47.06"));
    EXPECT_EQ(cell(9, 5), QString()); // pooled
    for (int r : {1, 8})
        EXPECT_EQ(cell(r, 6), QStringLiteral("**")) << r;
    EXPECT_EQ(cell(2, 6), QStringLiteral("*"));
    for (int r : {3, 9})
        EXPECT_EQ(cell(r, 6), QString()) << r;

    platform::pressButton(anova.cmdKiyo);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(1, 7), QString());
    EXPECT_EQ(cell(2, 7), QStringLiteral("19.13"));
    EXPECT_EQ(cell(8, 7), QStringLiteral("66.58"));
    for (int r : {3, 9})
        EXPECT_EQ(cell(r, 7), QString()) << r;
}

TEST_F(AnovaSplitPlot, WithoutRepetitionsTheLastStageIsTheReference) {
    // Pattern (1, 2, 4), one value per run, A col 1, B col 2, col 3 error, C col 4, D col 5,
    // cols 6, 7 error:
    //   y = 19 13 11 9 8 4 10 6, T = 80, CT = 80²/8 = 800.
    //   A col 1: 52 | 28 → 24²/8 = 72.  B col 2 (1,2,5,6 | 3,4,7,8): 44 | 36 → 8.
    //   col 3 (1,2,7,8 | 3,4,5,6): 48 | 32 → 32.  C col 4 (1,3,5,7 | 2,4,6,8): 48 | 32 → 32.
    //   D col 5 (1,3,6,8 | 2,4,5,7): 40 | 40 → 0.  cols 6 (1,4,5,8), 7 (1,4,6,7): 42 | 38 → 2.
    //   Σ y² = 948, St = 148 with 7 df.
    //   e1: (52² + 28²)/4 = 872 − 800 − 72 = 0 with 0 df.
    //   e2: pairs 32, 20, 12, 16: 1824/2 = 912 − 800 − 72 − 8 = 32 with 1 df.
    //   e3: 948 − 800 − 72 − 8 − 32 − 32 − 0 = 4 with 2 df, V 2.
    //   e4: 148 − 148 = 0 with 0 df: the residual has no variance.
    // Proposal over rows 2..15: df 7, bound 4 − 1 (A, the largest) = 3; ascending D (0.00,
    // marked, 1), e3 (2.00, 2 df, reaches 3).
    // Pooling: (e1) 0 df; (e2) = e2: 1 df, 32.000; (e3) = D + e3: 3 df, 4.000, V 1.333.
    // Decision against stage 3 (V 1.333, 3 df): stage 1 has no df; stage 2 32/1.333 = 24.01
    // > F5%(1, 3) = 10.13 differs and takes stage 1 into "(e)" at row 10: 1 df, 32.000,
    // V 32.000. Stage 3 alone makes the "(e)" row 17 (two rows below e3, above e4): 3 df,
    // 4.000, 1.333; nothing below e4.
    // F: (m) 800/32 = 25.00, A 72/32 = 2.25, B 8/32 = 0.25 — none beyond F5%(1, 1) = 161.4;
    //   C 32/1.333 = 24.01, between F(1, 3) 5 % 10.13 and 1 % 34.12: "*".
    // Contribution: C (32 − 1.333)/148·100 = 20.72.
    const double y[8] = {19, 13, 11, 9, 8, 4, 10, 6};
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 1, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    for (int run = 1; run <= 8; ++run)
        typeData(screen, run, 1, 1, y[run - 1]);
    handOver(screen);
    frm6BS &anova = frm6BS::instance();

    expectRow(1, "(m)", "1", "800.000", "800.00000");
    expectRow(2, "A", "1", "72.000", "72.00000");
    expectRow(3, "e1", "0", "0.000", "0.00000");
    expectRow(6, "B", "1", "8.000", "8.00000");
    expectRow(8, "e2", "1", "32.000", "32.00000");
    expectRow(11, "C", "1", "32.000", "32.00000");
    expectRow(12, "D", "1", "0.000", "0.00000");
    expectRow(15, "e3", "2", "4.000", "4.00000");
    expectRow(18, "e4", "0", "0.000", "0.00000");
    expectRow(21, "St", "7", "148.000", "148.00000");
    EXPECT_EQ(cell(12, 8), QStringLiteral("○"));
    for (int r : {2, 6, 11})
        EXPECT_EQ(cell(r, 8), QString()) << r;

    platform::pressButton(anova.cmdGtougou);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(9, 1), QStringLiteral("(e2)"));
    EXPECT_EQ(cell(9, 4), QStringLiteral("32.000"));
    EXPECT_EQ(cell(16, 1), QStringLiteral("(e3)"));
    EXPECT_EQ(cell(16, 2), QStringLiteral("3"));
    EXPECT_EQ(cell(16, 3), QStringLiteral("4.000"));
    EXPECT_EQ(cell(16, 4), QStringLiteral("1.333"));

    platform::pressButton(anova.cmdFhyouka);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(10, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(10, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(10, 3), QStringLiteral("32.000"));
    EXPECT_EQ(cell(10, 4), QStringLiteral("32.000"));
    EXPECT_EQ(cell(17, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(17, 2), QStringLiteral("3"));
    EXPECT_EQ(cell(17, 3), QStringLiteral("4.000"));
    EXPECT_EQ(cell(17, 4), QStringLiteral("1.333"));
    for (int r : {5, 19})
        EXPECT_EQ(cell(r, 1), QString()) << r;
    for (int k : {1, 2}) {
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[k], 32) << k;
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesDf[k], 1) << k;
    }
    EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[3], 1.333);
    EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesDf[3], 3);
    EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[4], 0);
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, 32);
    EXPECT_EQ(mdlDeclare::ErrorDf1, 1);
    EXPECT_EQ(cell(1, 5), QStringLiteral("25.00"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("2.25"));
    EXPECT_EQ(cell(6, 5), QStringLiteral("0.25"));
    EXPECT_EQ(cell(11, 5), QStringLiteral("24.01"));
    EXPECT_EQ(cell(12, 5), QString()); // pooled
    for (int r : {1, 2, 6, 12})
        EXPECT_EQ(cell(r, 6), QString()) << r;
    EXPECT_EQ(cell(11, 6), QStringLiteral("*"));

    platform::pressButton(anova.cmdKiyo);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(11, 7), QStringLiteral("20.72"));
    for (int r : {1, 2, 6, 12})
        EXPECT_EQ(cell(r, 7), QString()) << r;
}

TEST_F(AnovaSplitPlot, WithAnOuterFactorTheOuterPartIsAStageOfItsOwn) {
    // Pattern (1, 2, 4), two outer levels, two repetitions per cell; A col 1, B col 2, col 3
    // error, C col 4, D col 5, cols 6, 7 error:
    //   run    1       2       3       4       5      6      7       8
    //   R1   17, 18  12, 13  10, 11  11, 12  8, 9   7, 8   10, 11  9, 10
    //   R2   10, 12  10, 12   9, 11   7, 9   8, 10  6, 8    9, 9   7, 7
    // Cell totals R1: 35 25 21 23 17 15 21 19 (176), R2: 22 22 20 16 18 14 18 14 (144);
    // T = 320 over 32 values, CT = 3200, S of a column = (T1 − T2)²/32.
    //   A col 1: 184 | 136 → 72.  B col 2: 168 | 152 → 8.  col 3: 176 | 144 → 32.
    //   C col 4: 172 | 148 → 18.  D col 5: 160 | 160 → 0.  cols 6, 7: 164 | 156 → 2 each.
    //   R: 176 | 144 → 32.
    //   RA: cells of 8 values 104, 80 (col 1 level 1 at R1, R2), 72, 64:
    //     26496/8 = 3312 − 3200 − 72 − 32 = 8.
    //   RB: 92, 76, 84, 68: 25920/8 = 3240 − 3200 − 8 − 32 = 0.
    //   RC: 94, 78, 82, 66: 26000/8 = 3250 − 3200 − 18 − 32 = 0.
    //   RD: 90, 70, 86, 74: 25872/8 = 3234 − 3200 − 0 − 32 = 2.
    //   e1: (184² + 136²)/16 = 3272 − 3200 − 72 = 0 with 0 df.
    //   e2: pairs 104, 80, 64, 72 of 8 values: 26496/8 = 3312 − 3200 − 72 − 8 = 32, 1 df.
    //   e3: runs 57 47 41 39 35 29 39 33 of 4 values: 13336/4 = 3334 − 3200 − 72 − 8 − 32
    //     − 18 − 0 = 4 with 2 df.
    //   e4: cells Σ T²/2 = 3400 less rows 1-25 (3200 + 72 + 8 + 32 + 18 + 4 + 32 + 8 + 2 = 3376)
    //     = 24 with 16 − 13 = 3 df.
    //   e5 within cells: (8·1² + 6·2²)/2 = 16 with 16 df, V 1.00. Σ y² = 3416, St = 216.
    // Proposals: inner df 7, bound 4 − 1 (A) = 3: D (0.00) marked, e3 (2.00) reaches 3.
    //   Outer rows 18..26: df 8, bound 4 − 1 (R) = 3: RB, RC (0.00), RD (2.00) marked.
    // Pooling: (e2) 1 df, 32.000; (e3) = D + e3 = 3 df, 4.000, V 1.333;
    //   (e4) = RB + RC + RD + e4 = 6 df, 26.000, V 4.333.
    // Decision against e5 (V 1.00, 16 df): stage 2 32 > F5%(1, 16) = 4.49 differs; stage 3
    // 1.333 < F5%(3, 16) = 3.24 does not; the outer stage 4.333 > F5%(6, 16) = 2.74 differs.
    //   "(e)" row 10: stages 1, 2: 1 df, 32.000, V 32.000.
    //   "(e)" row 28: stages 3, 4: 3 + 6 = 9 df, 4 + 26 = 30.000, V 3.333.
    //   "(e)" row 30: the residual alone: 16 df, 16.000, V 1.000.
    // F: (m) 3200/32 = 100.00, A 72/32 = 2.25, B 8/32 = 0.25 — none beyond F5%(1, 1) = 161.4;
    //   C 18/3.333 = 5.40, R 32/3.333 = 9.60, RA 8/3.333 = 2.40; F(1, 9): 5 % 5.12, 1 % 10.56,
    //   so C and R get "*".
    // Contribution: C (18 − 3.333)/216·100 = 6.79, R (32 − 3.333)/216·100 = 13.27.
    const double data[8][2][2] = {{{17, 18}, {10, 12}}, {{12, 13}, {10, 12}}, {{10, 11}, {9, 11}},
                                  {{11, 12}, {7, 9}},   {{8, 9}, {8, 10}},    {{7, 8}, {6, 8}},
                                  {{10, 11}, {9, 9}},   {{9, 10}, {7, 7}}};
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    for (int run = 1; run <= 8; ++run)
        for (int outer = 1; outer <= 2; ++outer)
            for (int rep = 1; rep <= 2; ++rep)
                typeData(screen, run, outer, rep, data[run - 1][outer - 1][rep - 1]);
    handOver(screen);
    frm6BS &anova = frm6BS::instance();

    expectRow(1, "(m)", "1", "3200.000", "3200.00000");
    expectRow(2, "A", "1", "72.000", "72.00000");
    expectRow(3, "e1", "0", "0.000", "0.00000");
    expectRow(6, "B", "1", "8.000", "8.00000");
    expectRow(8, "e2", "1", "32.000", "32.00000");
    expectRow(11, "C", "1", "18.000", "18.00000");
    expectRow(12, "D", "1", "0.000", "0.00000");
    expectRow(15, "e3", "2", "4.000", "4.00000");
    expectRow(18, "R", "1", "32.000", "32.00000");
    expectRow(19, "RA", "1", "8.000", "8.00000");
    expectRow(20, "RB", "1", "0.000", "0.00000");
    expectRow(22, "RC", "1", "0.000", "0.00000");
    expectRow(23, "RD", "1", "2.000", "2.00000");
    expectRow(26, "e4", "3", "24.000", "24.00000");
    expectRow(29, "e5", "16", "16.000", "16.00000");
    expectRow(32, "St", "31", "216.000", "216.00000");
    for (int r : {12, 20, 22, 23})
        EXPECT_EQ(cell(r, 8), QStringLiteral("○")) << r;
    for (int r : {2, 6, 11, 18, 19})
        EXPECT_EQ(cell(r, 8), QString()) << r;
    // The outer rows take and give up marks by hand like the inner ones; error rows never do.
    anova.optMarutuika->setValue(true);
    clickTableCell(19, 8);
    EXPECT_EQ(cell(19, 8), QStringLiteral("○"));
    clickTableCell(26, 8);
    EXPECT_EQ(cell(26, 8), QString());
    anova.optSyokyo->setValue(true);
    clickTableCell(19, 8);
    EXPECT_EQ(cell(19, 8), QString());

    platform::pressButton(anova.cmdGtougou);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(16, 1), QStringLiteral("(e3)"));
    EXPECT_EQ(cell(16, 2), QStringLiteral("3"));
    EXPECT_EQ(cell(16, 4), QStringLiteral("1.333"));
    EXPECT_EQ(cell(27, 1), QStringLiteral("(e4)"));
    EXPECT_EQ(cell(27, 2), QStringLiteral("6"));
    EXPECT_EQ(cell(27, 3), QStringLiteral("26.000"));
    EXPECT_EQ(cell(27, 4), QStringLiteral("4.333"));

    platform::pressButton(anova.cmdFhyouka);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(10, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(10, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(10, 4), QStringLiteral("32.000"));
    EXPECT_EQ(cell(17, 1), QString()); // stage 3 is pooled into the outer stage's row
    EXPECT_EQ(cell(28, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(28, 2), QStringLiteral("9"));
    EXPECT_EQ(cell(28, 3), QStringLiteral("30.000"));
    EXPECT_EQ(cell(28, 4), QStringLiteral("3.333"));
    EXPECT_EQ(cell(30, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(30, 2), QStringLiteral("16"));
    EXPECT_EQ(cell(30, 3), QStringLiteral("16.000"));
    EXPECT_EQ(cell(30, 4), QStringLiteral("1.000"));
    const double variances[6] = {0, 32, 32, 3.333, 3.333, 1.0};
    const double dfs[6] = {0, 1, 1, 9, 9, 16};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesVariance[k], variances[k]) << k;
        EXPECT_DOUBLE_EQ(basBnksDeclare::SplitSeriesDf[k], dfs[k]) << k;
    }
    EXPECT_EQ(cell(1, 5), QStringLiteral("100.00"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("2.25"));
    EXPECT_EQ(cell(6, 5), QStringLiteral("0.25"));
    EXPECT_EQ(cell(11, 5), QStringLiteral("5.40"));
    EXPECT_EQ(cell(18, 5), QStringLiteral("9.60"));
    EXPECT_EQ(cell(19, 5), QStringLiteral("2.40"));
    for (int r : {12, 20, 22, 23})
        EXPECT_EQ(cell(r, 5), QString()) << r; // pooled
    for (int r : {11, 18})
        EXPECT_EQ(cell(r, 6), QStringLiteral("*")) << r;
    for (int r : {1, 2, 6, 19})
        EXPECT_EQ(cell(r, 6), QString()) << r;

    platform::pressButton(anova.cmdKiyo);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(11, 7), QStringLiteral("6.79"));
    EXPECT_EQ(cell(18, 7), QStringLiteral("13.27"));
    for (int r : {1, 2, 6, 19})
        EXPECT_EQ(cell(r, 7), QString()) << r;
}

TEST_F(AnovaSplitPlot, MarksAndRatiosOfATableReadFromAFileNeverOutliveTheEvaluation) {
    // The data of the test where no stage differs. Its table after all three steps, saved and
    // read back into a fresh hand-over, shows "**" on (m), A and B and the ratios 73.43 and
    // 14.53. Taken back to pooling, the user now pools B as well:
    //   (e1) 0 df; (e2) = B + e2 = 2 df, 26.000, V 13.000; (e3) = C + D + e3 = 4 df, V 1.000.
    // Against e4 (V 1.50, 8 df): stage 2 13/1.5 = 8.67 > F5%(2, 8) = 4.46 differs, stage 3
    // (1/1.5) does not. "(e)" row 10: stages 1 and 2, 2 df, 26.000, V 13.000; "(e)" row 19:
    // stage 3 with e4, 12 df, 16.000, V 1.333.
    // F against (e) row 10, F(1, 2): 5 % 18.51, 1 % 98.50: (m) 625/13 = 48.08 "*",
    // A 121/13 = 9.31 no mark. B is pooled: no ratio, no mark, and so no contribution ratio.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    typeTwoRepetitions(screen);
    handOver(screen);
    for (QPushButton *step :
         {frm6BS::instance().cmdGtougou.data(), frm6BS::instance().cmdFhyouka.data(),
          frm6BS::instance().cmdKiyo.data()})
        platform::pressButton(step);
    ASSERT_EQ(cell(6, 6), QStringLiteral("**"));
    ASSERT_EQ(cell(6, 7), QStringLiteral("14.53"));
    const QString file = path(QStringLiteral("table.txt"));
    dialogs.answerFile(file);
    frm6BS::instance().mnuFileItem[3]->trigger();

    frm6BS::Unload();
    handOver(screen);
    frm6BS &anova = frm6BS::instance();
    dialogs.answerFile(file);
    anova.mnuFileItem[1]->trigger();
    ASSERT_EQ(cell(2, 6), QStringLiteral("**"));
    ASSERT_EQ(cell(2, 7), QStringLiteral("73.43"));
    for (int back = 0; back < 3; ++back)
        platform::pressButton(anova.cmdBack);
    anova.optMarutuika->setValue(true);
    clickTableCell(6, 8);
    ASSERT_EQ(cell(6, 8), QStringLiteral("○"));

    platform::pressButton(anova.cmdGtougou);
    EXPECT_EQ(cell(9, 3), QStringLiteral("26.000"));
    platform::pressButton(anova.cmdFhyouka);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(10, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(10, 4), QStringLiteral("13.000"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("48.08"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("9.31"));
    EXPECT_EQ(cell(6, 5), QString());
    EXPECT_EQ(cell(1, 6), QStringLiteral("*"));
    for (int r : {2, 6, 11, 12}) {
        EXPECT_EQ(cell(r, 6), QString()) << r;
        EXPECT_EQ(cell(r, 7), QString()) << r;
    }

    platform::pressButton(anova.cmdKiyo);
    for (int r : {1, 2, 6, 11, 12})
        EXPECT_EQ(cell(r, 7), QString()) << r;
}

// The split-plot table reads the same grid through the same checks: an emptied value is told at
// next, and taken as 0 only when the user goes on (St by tests/anova/empty_cell_figures.py).
TEST_F(AnovaSplitPlot, AnEmptiedValueIsToldAtNextAndGoesInAsZeroOnlyWhenTheUserGoesOn) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    typeTwoRepetitions(screen);
    screen.grid()->setTextMatrix(2, 2, QString());
    const QString message =
        QStringLiteral("データの空欄が 1 か所あります（最初は実験ＮＯ 1 の「2」列）。空欄は 0 "
                       "として解析しますが、よろしいですか？「いいえ」を選ぶとその欄に戻ります。");
    dialogs.answer(platform::MsgResult::No);
    platform::pressButton(screen.Command1);
    EXPECT_EQ(dialogs.boxTexts(), QStringList{message});
    EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::instance().visible());
    EXPECT_EQ(screen.grid()->Row(), 2);
    EXPECT_EQ(screen.grid()->Col(), 2);

    dialogs.answer(platform::MsgResult::Yes);
    platform::pressButton(screen.Command1);
    EXPECT_EQ(dialogs.boxTexts(), QStringList({message, message}));
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
    expectRow(21, "St", "15", "196.000", "196.00000");
}

// The split-plot table of the test where no stage differs: a table file saved at each step
// resumes that step, the stages' error terms with it.
TEST_F(AnovaSplitPlot, ATableReadResumesTheStepItWasSavedAtWithTheStageErrorTerms) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    chooseSplitPattern(1);
    typeTwoRepetitions(screen);
    readtablesteps::expectReadTablesResumeTheirSteps(dialogs, QDir(folder.path()),
                                                     [&] { handOver(screen); });
    EXPECT_NE(basBnksDeclare::SplitSeriesVariance[1], 99);
}

#include "AnovaTestSupport.h"
#include "ReadTableSteps.h"

#include "shell/mdlDeclare.h"

// With an outer factor R every run holds one block of data per outer level; the table gets the
// "R" row, the column x R rows, the error between the cells "e2" and the error within the
// cells "e3". Expected sums are worked out by hand from the data.
namespace {

using Kind = DataSpec::Kind;

class AnovaOuterFactor : public AnovaTableFixture {
protected:
    void TearDown() override {
        AnovaTableFixture::TearDown();
        mdlDeclare::OuterFactorDf = 0;
    }
};

} // namespace

// Two outer levels, one value per run and level (L8 in standard order):
//   run    1     2     3     4     5    6    7    8
//   R1   17.0  15.5  12.0  13.5  7.5  7.0  7.5  8.0   (sum 88)
//   R2   13.0  12.5  10.0  10.5  6.5  5.0  6.5  8.0   (sum 72)
// Run totals 30 28 22 24 14 12 14 16, T = 160 over 16 values, CF = 160²/16 = 1600.
// Two-level columns, S = (T1 − T2)²/16:
//   col 1 (runs 1-4 | 5-8)          104 | 56 → 48²/16 = 144
//   col 2 (runs 1,2,5,6 | 3,4,7,8)   84 | 76 → 8²/16 = 4
//   col 3 (runs 1,2,7,8 | 3,4,5,6)   88 | 72 → 16²/16 = 16
//   col 6 (runs 1,4,5,8 | 2,3,6,7)   84 | 76 → 4
//   cols 4, 5, 7: 80 | 80 → 0
// R: (88 − 72)²/16 = 16.
// R × col 1: cells 58, 30 (R1) and 46, 26 (R2) of four: (3364+900+2116+676)/4 − 1600 − 144 − 16
// = 4. R × col 2: cells 47, 41 and 37, 35: (2209+1681+1369+1225)/4 − 1600 − 4 − 16 = 1. R × col 7:
// cells 45, 43 and 35, 37: (2025+1849+1225+1369)/4 − 1600 − 0 − 16 = 1. R × cols 3, 4, 5, 6: 0 (for
// col 6, cells 46, 42, 38, 34: 6480/4 − 1600 − 4 − 16 = 0). Σ y² = 1081 + 709 = 1790, St = 190 =
// 144 + 4 + 20 + 16 + 4 + 1 + 1 with 15 df.
constexpr double OuterData[8][2] = {{17.0, 13.0}, {15.5, 12.5}, {12.0, 10.0}, {13.5, 10.5},
                                    {7.5, 6.5},   {7.0, 5.0},   {7.5, 6.5},   {8.0, 8.0}};

TEST_F(AnovaOuterFactor, MeasuredValuesSplitIntoRTheColumnAndTheirInteraction) {
    // One value per run and outer level, A on column 1 (runs 1-4 level 1, runs 5-8 level 2):
    //   R1: 1 1 1 1 2 2 2 2      R2: 3 3 3 3 3 3 3 3
    // T = 36 over 16 values: CF = 36²/16 = 81.
    // R: (12² + 24²)/8 − 81 = 90 − 81 = 9.    A: (16² + 20²)/8 − 81 = 82 − 81 = 1.
    // A×R: cells (R1,A1) 4, (R1,A2) 8, (R2,A1) 12, (R2,A2) 12 of four values:
    //   (16 + 64 + 144 + 144)/4 − 81 − 1 − 9 = 92 − 91 = 1.
    // Between runs Σ T_run²/2 = 4·4²/2 + 4·5²/2 = 82, e1 = 82 − 81 − 1 = 0 with 8 − 2 = 6 df.
    // Between cells Σ y² = 4 + 16 + 72 = 92, e2 = 92 − 81 − 1 − 9 − 1 = 0 with 16 − 10 = 6 df.
    // St = 92 − 81 = 11 = 1 + 9 + 1, with 15 df; e3 = 0 with 15 − 15 = 0 df.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 1, false});
    assignColumns({"A", "e", "e", "e", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run) {
        typeData(screen, run, 1, 1, run <= 4 ? 1 : 2);
        typeData(screen, run, 2, 1, 3);
    }
    handOver(screen);

    expectRow(1, "(m)", "1", "81.000", "81.00000");
    expectRow(2, "A", "1", "1.000", "1.00000");
    expectRow(9, "e1", "6", "0.000", "0.00000");
    expectRow(11, "R", "1", "9.000", "9.00000");
    expectRow(12, "RA", "1", "1.000", "1.00000");
    // The error columns' "Re" rows go into the errors.
    for (int r = 13; r <= 18; ++r)
        expectRow(r, "", "", "", "");
    expectRow(19, "e2", "6", "0.000", "0.00000");
    expectRow(22, "e3", "0", "0.000", "0.00000");
    expectRow(24, "St", "15", "11.000", "11.00000");
    EXPECT_EQ(cell(11, 4), QStringLiteral("9.00"));
    EXPECT_EQ(cell(12, 4), QStringLiteral("1.00"));
    EXPECT_EQ(cell(22, 4), QString());
    EXPECT_EQ(frm6BS::instance().flxGrid->RowHeight(13), 0);
}

TEST_F(AnovaOuterFactor, TwoClassCountsDivideByTheItemsPerRunAndOuterLevel) {
    // Ten items per run and outer level; one counted at R1 and three at R2 in every run.
    // T = 8·1 + 8·3 = 32 over 160 items: CF = 32²/160 = 6.4;
    // R: (8² + 24²)/80 − 6.4 = 8 − 6.4 = 1.6. A (column 1) has 16 at each level: 0; A×R 0.
    // St = Σ y − CF = 32 − 6.4 = 25.6 with 8·10·2 − 1 = 159 df; e3 = 25.6 − 1.6 = 24 with
    // 159 − (1 + 6 + 1 + 1 + 6) = 144 df.
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 2, 2, 10, false});
    assignColumns({"A", "e", "e", "e", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run) {
        typeData(screen, run, 1, 1, 1);
        typeData(screen, run, 2, 1, 3);
    }
    handOver(screen);

    expectRow(1, "(m)", "1", "6.400", "6.40000");
    expectRow(2, "A", "1", "0.000", "0.00000");
    expectRow(11, "R", "1", "1.600", "1.60000");
    expectRow(12, "RA", "1", "0.000", "0.00000");
    expectRow(19, "e2", "6", "0.000", "0.00000");
    expectRow(22, "e3", "144", "24.000", "24.00000");
    expectRow(24, "St", "159", "25.600", "25.60000");
}

TEST_F(AnovaOuterFactor, AnInteractionCrossedWithRComesFromTheThreeWayTable) {
    // A on column 1, B on column 2, AB (column 3 emptied), one value per run and outer level:
    //   R1: 0 0 0 0 0 0 0 0      R2: 1 1 0 0 0 0 1 1
    // T = 4 over 16: CF = 1. R: (0 + 16)/8 − 1 = 1. A: 2 and 2 → 0; B: 2 and 2 → 0.
    // AB cells (A,B) = (1,1) 2, (1,2) 0, (2,1) 0, (2,2) 2 of four: 8/4 − 1 = 1.
    // A×R and B×R: cells 0, 0, 2, 2 of four: 8/4 − 1 − 0 − 1 = 0.
    // A×B×R: cells of two at R2 2, 0, 0, 2 and 0 at R1: 8/2 − 1 − 0 − 0 − 1 − 1 − 0 − 0 = 1.
    // e1: run totals 1 1 0 0 0 0 1 1 of two: 4/2 − 1 − 1 = 0 with 8 − 4 = 4 df.
    // e2: Σ y² = 4, 4 − 1 − 1 − 1 − 1 = 0 with 16 − 12 = 4 df. St = 4 − 1 = 3 with 15 df.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 1, false});
    assignColumns({"A", "B", "AB", "e", "e", "e", "e"});
    const int r2[8] = {1, 1, 0, 0, 0, 0, 1, 1};
    for (int run = 1; run <= 8; ++run) {
        typeData(screen, run, 1, 1, 0);
        typeData(screen, run, 2, 1, r2[run - 1]);
    }
    handOver(screen);

    expectRow(4, "AB", "1", "1.000", "1.00000");
    expectRow(9, "e1", "4", "0.000", "0.00000");
    expectRow(11, "R", "1", "1.000", "1.00000");
    expectRow(12, "RA", "1", "0.000", "0.00000");
    expectRow(13, "RB", "1", "0.000", "0.00000");
    expectRow(14, "RAB", "1", "1.000", "1.00000");
    expectRow(19, "e2", "4", "0.000", "0.00000");
    expectRow(24, "St", "15", "3.000", "3.00000");
}

TEST_F(AnovaOuterFactor, PooledInnerAndOuterErrorsThatDifferJudgeTheirOwnParts) {
    // A on column 1, B on column 2, the other columns error. From the sums above:
    //   e1 = cols 3-7 = 16 + 0 + 0 + 4 + 0 = 20 with 5 df;
    //   e2 = R × cols 3-7 = 0 + 0 + 0 + 0 + 1 = 1 with 5 df; e3 = 0 with 0 df.
    // The proposal marks nothing: inner df 1 + 1 + 5 = 7, bound round(3.5) − 5 < 0; outer df
    // 1 + 1 + 1 + 5 = 8, bound 4 − 5 < 0. B and RB are marked by hand:
    //   (e1) = 20 + 4 = 24 with 6 df, V 4.000;  (e2) = 1 + 1 = 2 with 6 df, V 0.333.
    // (e1) against (e2): 4.000/0.333 = 12.01 > F5%(6, 6) = 4.28: they differ, so the inner part
    // is judged by Ve1 = 4.000 (6 df) and, e3 being 0, the outer part by Ve2 = 0.333 (6 df).
    // F(1, 6): 5 % 5.99, 1 % 13.75.
    //   (m) 1600/4 = 400.00 **, A 144/4 = 36.00 **, R 16/0.333 = 48.05 **,
    //   RA 4/0.333 = 12.01 * (between 5.99 and 13.75).
    // Contribution: A (144 − 4)/190·100 = 73.68, R (16 − 0.333)/190·100 = 8.25,
    //   RA (4 − 0.333)/190·100 = 1.93.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 1, false});
    assignColumns({"A", "B", "e", "e", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run)
        for (int outer = 1; outer <= 2; ++outer)
            typeData(screen, run, outer, 1, OuterData[run - 1][outer - 1]);
    handOver(screen);
    frm6BS &anova = frm6BS::instance();

    expectRow(2, "A", "1", "144.000", "144.00000");
    expectRow(3, "B", "1", "4.000", "4.00000");
    expectRow(9, "e1", "5", "20.000", "20.00000");
    expectRow(11, "R", "1", "16.000", "16.00000");
    expectRow(12, "RA", "1", "4.000", "4.00000");
    expectRow(13, "RB", "1", "1.000", "1.00000");
    expectRow(19, "e2", "5", "1.000", "1.00000");
    expectRow(22, "e3", "0", "0.000", "0.00000");
    expectRow(24, "St", "15", "190.000", "190.00000");
    for (int r : {2, 3, 11, 12, 13})
        EXPECT_EQ(cell(r, 8), QString()) << r;

    anova.optMarutuika->setValue(true);
    clickTableCell(3, 8);
    clickTableCell(13, 8);
    ASSERT_EQ(cell(3, 8), QStringLiteral("○"));
    ASSERT_EQ(cell(13, 8), QStringLiteral("○"));

    platform::pressButton(anova.cmdGtougou);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(10, 1), QStringLiteral("(e1)"));
    EXPECT_EQ(cell(10, 2), QStringLiteral("6"));
    EXPECT_EQ(cell(10, 3), QStringLiteral("24.000"));
    EXPECT_EQ(cell(10, 4), QStringLiteral("4.000"));
    EXPECT_EQ(cell(20, 1), QStringLiteral("(e2)"));
    EXPECT_EQ(cell(20, 2), QStringLiteral("6"));
    EXPECT_EQ(cell(20, 3), QStringLiteral("2.000"));
    EXPECT_EQ(cell(20, 4), QStringLiteral("0.333"));

    platform::pressButton(anova.cmdFhyouka);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, 4.0);
    EXPECT_EQ(mdlDeclare::ErrorDf1, 6);
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance2, 0.333);
    EXPECT_EQ(mdlDeclare::ErrorDf2, 6);
    for (int r : {21, 23})
        EXPECT_EQ(cell(r, 1), QString()) << r; // no "(e)" row
    EXPECT_EQ(cell(1, 5), QStringLiteral("400.00"));
    EXPECT_EQ(cell(2, 5), QStringLiteral("36.00"));
    EXPECT_EQ(cell(3, 5), QString()); // pooled
    EXPECT_EQ(cell(11, 5), QStringLiteral("48.05"));
    EXPECT_EQ(cell(12, 5), QStringLiteral("12.01"));
    EXPECT_EQ(cell(13, 5), QString()); // pooled
    for (int r : {1, 2, 11})
        EXPECT_EQ(cell(r, 6), QStringLiteral("**")) << r;
    EXPECT_EQ(cell(12, 6), QStringLiteral("*"));
    EXPECT_EQ(cell(3, 6), QString());
    EXPECT_EQ(cell(13, 6), QString());

    platform::pressButton(anova.cmdKiyo);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    EXPECT_EQ(cell(1, 7), QString());
    EXPECT_EQ(cell(2, 7), QStringLiteral("73.68"));
    EXPECT_EQ(cell(11, 7), QStringLiteral("8.25"));
    EXPECT_EQ(cell(12, 7), QStringLiteral("1.93"));
    EXPECT_EQ(cell(3, 7), QString());
}

TEST_F(AnovaOuterFactor, InteractionOfTwoColumnsIsTheSquaredContrastOverEight) {
    // No outer factor, one value per run: A on column 1, B on column 2, AB on column 3.
    //   y = 3 1 4 1 5 9 2 6, T = 31.
    //   S_AB = (y1 + y2 − y3 − y4 − y5 − y6 + y7 + y8)²/8 = (3 + 1 − 4 − 1 − 5 − 9 + 2 + 6)²/8
    //        = (−7)²/8 = 6.125.
    //   S_A = ((3 + 1 + 4 + 1) − (5 + 9 + 2 + 6))²/8 = (9 − 22)²/8 = 21.125.
    //   S_B = ((3 + 1 + 5 + 9) − (4 + 1 + 2 + 6))²/8 = (18 − 13)²/8 = 3.125.
    //   Σ y² = 9 + 1 + 16 + 1 + 25 + 81 + 4 + 36 = 173, CF = 961/8 = 120.125, St = 52.875;
    //   e1 = 52.875 − 21.125 − 3.125 − 6.125 = 22.5 with 4 df.
    const double y[8] = {3, 1, 4, 1, 5, 9, 2, 6};
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 1, false});
    assignColumns({"A", "B", "AB", "e", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run)
        typeData(screen, run, 1, 1, y[run - 1]);
    handOver(screen);

    expectRow(1, "(m)", "1", "120.125", "120.12500");
    expectRow(2, "A", "1", "21.125", "21.12500");
    expectRow(3, "B", "1", "3.125", "3.12500");
    expectRow(4, "AB", "1", "6.125", "6.12500");
    expectRow(9, "e1", "4", "22.500", "22.50000");
    expectRow(13, "St", "7", "52.875", "52.87500");
}

// The data above with B and RB pooled by hand, whose inner and outer errors differ: a table
// file saved at each step resumes that step, the outer error term with it.
TEST_F(AnovaOuterFactor, ATableReadResumesTheStepItWasSavedAtWithBothErrorTerms) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 1, false});
    assignColumns({"A", "B", "e", "e", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run)
        for (int outer = 1; outer <= 2; ++outer)
            typeData(screen, run, outer, 1, OuterData[run - 1][outer - 1]);
    readtablesteps::expectReadTablesResumeTheirSteps(dialogs, QDir(folder.path()), [&] {
        handOver(screen);
        frm6BS::instance().optMarutuika->setValue(true);
        clickTableCell(3, 8);
        clickTableCell(13, 8);
    });
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance2, 0.333);
    EXPECT_EQ(mdlDeclare::ErrorDf2, 6);
}

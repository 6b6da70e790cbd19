#include "AnovaTestSupport.h"

// With an outer factor R every run holds one block of data per outer level; the table gets the
// "R" row, the column x R rows, the error between the cells "e2" and the error within the
// cells "e3". Expected sums are worked out by hand from the data.
namespace {

using Kind = DataSpec::Kind;

class AnovaOuterFactor : public AnovaTableFixture {};

} // namespace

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

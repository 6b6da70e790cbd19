#include "LevelTablesTestSupport.h"

// Three classes, ten items per run: the level tables hold the share of every class, the
// cumulative shares (ordered classes) or copies of the shares (unordered), and the half-width of
// each cumulative share, all in percent. A half-width of a share p is
// √(p(1 − p) · F(0.05; 1, φ) · V / N), N the items behind it; F(0.05; 1, 152) = 3.903366.
namespace {

using Kind = DataSpec::Kind;

class ClassTables : public LevelTablesFixture {
protected:
    // Counts of classes 1 to 3 in runs 1 to 8. A (column 1) and the interaction AB (column 3,
    // marked by hand) have these shares:
    //   A1 (runs 1-4, 40 items) 7, 13, 20 → 17.5, 32.5, 50 %; A2 22, 12, 6 → 55, 30, 15 %;
    //   A1B1 (runs 1, 2) 3, 6, 11 of 20 → 15, 30, 55 %; A1B2 4, 7, 9 → 20, 35, 45 %;
    //   A2B1 9, 7, 4 → 45, 35, 20 %; A2B2 13, 5, 2 → 65, 25, 10 %; all 80: 36.25, 31.25, 32.5 %.
    void evaluate(bool unordered) {
        const int counts[8][3] = {{1, 3, 6}, {2, 3, 5}, {1, 4, 5}, {3, 3, 4},
                                  {4, 4, 2}, {5, 3, 2}, {6, 3, 1}, {7, 2, 1}};
        frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 3, 0, 10, false, unordered});
        assignColumns({"A", "B", "AB", "C", "e", "e", "e"});
        for (int run = 1; run <= 8; ++run)
            for (int c = 1; c <= 3; ++c)
                typeData(screen, run, 1, c, counts[run - 1][c - 1]);
        analyseAndEvaluate(screen, {4});
        ASSERT_EQ(cell(2, 6), q("**"));
        ASSERT_EQ(cell(12, 1), q("(e)"));
        ASSERT_EQ(cell(12, 2), q("152"));
    }
};

} // namespace

TEST_F(ClassTables, OrderedClassesAccumulateAndDropTheLastClass) {
    // "(e)" V 0.874 with 152 df. Cumulative shares: A1 17.5, 50; A2 55, 85; A1B1 15, 45;
    // A1B2 20, 55; A2B1 45, 80; A2B2 65, 90; all 36.25, 67.5. Half-widths, e.g. A1 class 1:
    // √(0.175 · 0.825 · 3.903366 · 0.874 / 40) = 0.1110.
    evaluate(false);
    expectLevelRows(0, {{"", "", "", "1組", "2組", "3組", "累積1組", "累積2組", "±", "累積1組",
                         "累積2組"},
                        {"A1", "", "", "17.50", "32.50", "50.00", "17.50", "50.00", "", "11.10",
                         "14.60"},
                        {"A2", "", "", "55.00", "30.00", "15.00", "55.00", "85.00", "", "14.53",
                         "10.43"},
                        {"平均", "", "", "36.25", "31.25", "32.50", "36.25", "67.50", "", "", ""},
                        {"A1B1", "", "", "15.00", "30.00", "55.00", "15.00", "45.00", "", "14.75",
                         "20.55"},
                        {"A1B2", "", "", "20.00", "35.00", "45.00", "20.00", "55.00", "", "16.52",
                         "20.55"},
                        {"A2B1", "", "", "45.00", "35.00", "20.00", "45.00", "80.00", "", "20.55",
                         "16.52"},
                        {"A2B2", "", "", "65.00", "25.00", "10.00", "65.00", "90.00", "", "19.70",
                         "12.39"},
                        {"平均", "", "", "36.25", "31.25", "32.50", "36.25", "67.50", "", "", ""},
                        {"", "", "", "", "", "", "", "", "", "", ""}});
    // Two classes' worth of df on every level and cell row.
    EXPECT_EQ(dfColumn(1, 8), texts({"2", "2", "", "2", "2", "2", "2", ""}));
}

TEST_F(ClassTables, UnorderedClassesRepeatTheSharesAndLimitEveryClass) {
    // "(e)" V 1.396 with 152 df. A1 class 3: √(0.5 · 0.5 · 3.903366 · 1.396 / 40) = 0.1845.
    evaluate(true);
    expectLevelRows(0, {{"", "", "", "1組", "2組", "3組", "累積1組", "累積2組", "累積3組", "±",
                         "1組", "2組", "3組"},
                        {"A1", "", "", "17.50", "32.50", "50.00", "17.50", "32.50", "50.00", "",
                         "14.02", "17.29", "18.45"},
                        {"A2", "", "", "55.00", "30.00", "15.00", "55.00", "30.00", "15.00", "",
                         "18.36", "16.91", "13.18"},
                        {"平均", "", "", "36.25", "31.25", "32.50", "36.25", "31.25", "32.50", "",
                         "", "", ""},
                        {"A1B1", "", "", "15.00", "30.00", "55.00", "15.00", "30.00", "55.00", "",
                         "18.64", "23.92", "25.97"},
                        {"A1B2", "", "", "20.00", "35.00", "45.00", "20.00", "35.00", "45.00", "",
                         "20.88", "24.90", "25.97"},
                        {"A2B1", "", "", "45.00", "35.00", "20.00", "45.00", "35.00", "20.00", "",
                         "25.97", "24.90", "20.88"},
                        {"A2B2", "", "", "65.00", "25.00", "10.00", "65.00", "25.00", "10.00", "",
                         "24.90", "22.60", "15.66"},
                        {"平均", "", "", "36.25", "31.25", "32.50", "36.25", "31.25", "32.50", "",
                         "", "", ""}});
}

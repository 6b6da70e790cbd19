#include "leveltables/LevelTablesTestSupport.h"
#include "leveltables/LinearGraphRoad.h"

#include "lineargraph/basGandS2.h"
#include "shell/basApi.h"

#include <vector>

// A three-level factor typed on the linear graph by the dummy-level method ("0" on box 0, "3A"
// on box 1: A12 on column 2 over runs 1-4, A13 on column 3 over runs 5-8), taken along the
// plan road to the multi-value data grid, analysed and handed on to the evaluation screen. The
// factor's two contrast rows become one class-mean table of its three levels; with an outer
// factor, one table of its levels at every outer level. The expected figures come from
// composite_figures.py beside this file: level 1 is the mean of the two contrasts' level-1
// means, each other level moved by its own contrast's difference from that, the "平均" row
// weighs level 1 twice; half-widths from the error the analysis-of-variance screen shows, on
// the runs at level 1 of the row that wrote the table.
//
// A seven-level factor (contrast rows ending "14" and "17", level codes 1 to 7) has no entry
// on the linear graphs: the dummy-level and nested entries give contrast pairs "12"/"13" and
// codes up to 3, a four-level entry one column of codes 1 to 4 over three columns, and every
// two edges of either graph share an end node, so no two four-level columns can be combined.
namespace {

using Kind = DataSpec::Kind;
using Rows = std::vector<std::vector<double>>;

class CompositeClassTables : public LevelTablesFixture {
protected:
    void SetUp() override {
        LevelTablesFixture::SetUp();
        basApi::AutoRunCase = 0;
        basGandS2::CompositeFactorFlag = false;
    }
    void TearDown() override {
        LevelTablesFixture::TearDown();
        basL8Only::LinearGraphForm = nullptr;
        frm2Stz2L::Unload();
        basGandS2::CompositeFactorFlag = false;
    }

    // The specification answered, the plan road walked with the three-level entry, the values
    // typed into the multi-value grid (left to right as the grid shows them), handed over and
    // analysed.
    void analyse(const DataSpec &spec, const Rows &rows) {
        openDataScreen(spec);
        frm5DBf::instance().Hide();
        frm3Ck::instance();
        basCyk8::BackupArrayLabels();
        walkLinearGraphToDataInput(dialogs,
                                   {{0, "0"}, {1, "3A"}, {3, "B"}, {4, "e"}, {5, "e"}, {6, "e"}});
        shownBefore = dialogs.boxes().size();
        frm5DBf &screen = frm5DBf::instance();
        for (int run = 0; run < 8; ++run)
            for (int i = 0; i < static_cast<int>(rows[run].size()); ++i)
                screen.grid()->setTextMatrix(run + 2, i + 1, QString::number(rows[run][i]));
        handOver(screen);
        runSteps();
    }
    int anovaRow(const char *symbol) {
        platform::Grid &table = *frm6BS::instance().flxGrid;
        for (int r = 1; r < table.Rows(); ++r)
            if (table.TextMatrix(r, 1) == q(symbol))
                return r;
        return -1;
    }
};

} // namespace

// Shares of three ordered classes, two samples per run. The idle column, A12 and A13 come out
// significant, B is pooled; "(e)" V 6.706 with 24 df. The idle column's own table comes first
// (its runs 1-4 against 5-8), then A's, its limits on the 2 runs at level 1 of A12 times 2
// samples; each level row adds A12's 2 df at level 1 times the K - 1 = 2 classes shown.
TEST_F(CompositeClassTables, AThreeLevelFactorIsOneTableOfClassShares) {
    analyse({Kind::MeasuredShares, 3, 0, 2, false, false}, {{20, 30, 50, 22, 28, 50},
                                                            {21, 29, 50, 19, 31, 50},
                                                            {40, 30, 30, 42, 29, 29},
                                                            {41, 31, 28, 39, 30, 31},
                                                            {24, 30, 46, 25, 29, 46},
                                                            {23, 31, 46, 26, 30, 44},
                                                            {10, 30, 60, 12, 28, 60},
                                                            {11, 31, 58, 9, 30, 61}});
    ASSERT_FALSE(cell(anovaRow("A12"), 6).isEmpty());
    ASSERT_FALSE(cell(anovaRow("A13"), 6).isEmpty());
    ASSERT_EQ(cell(anovaRow("(e)"), 4), q("6.706"));
    pressNext();
    EXPECT_EQ(labels(), texts({"ア1", "ア2", "平均", "A1", "A2", "A3", "平均"}));
    expectLevelRows(
        4, {{"A1", "", "", "22.50", "29.75", "47.75", "22.50", "52.25", "", "1.12", "1.33"},
            {"A2", "", "", "42.50", "30.25", "27.25", "42.50", "72.75", "", "1.32", "1.19"},
            {"A3", "", "", "8.50", "29.50", "62.00", "8.50", "38.00", "", "0.75", "1.30"},
            {"平均", "", "", "24.00", "29.81", "46.19", "24.00", "53.81", "", "", ""}});
    EXPECT_EQ(dfColumn(4, 4), texts({"4", "4", "4", ""}));
}

// Three counts per sample at two outer levels; RA12 is marked by hand and RA13 is pooled, and
// RA12 writes the table of A at both outer levels (its limits on the 2 runs at level 1 of A12 at
// one outer level); everything pools into "(e)" V 0.037 with 24 df. The inner table of A rests
// on both outer levels.
TEST_F(CompositeClassTables, AThreeLevelFactorAtEveryOuterLevel) {
    analyse({Kind::MultipleCounted, 3, 2, 1, false, false}, {{10, 5, 3, 12, 4, 3},
                                                             {11, 4, 3, 13, 5, 2},
                                                             {16, 5, 2, 15, 6, 3},
                                                             {15, 6, 3, 17, 5, 2},
                                                             {9, 6, 4, 11, 6, 3},
                                                             {10, 5, 4, 12, 5, 3},
                                                             {6, 7, 5, 9, 7, 4},
                                                             {7, 6, 5, 8, 6, 4}});
    markByHand(anovaRow("RA12"));
    ASSERT_TRUE(cell(anovaRow("RA13"), 6).isEmpty());
    ASSERT_EQ(cell(anovaRow("(e)"), 4), q("0.037"));
    pressNext();
    EXPECT_EQ(labels(), texts({"ア1", "ア2", "平均", "A1", "A2", "A3", "平均", "R1", "R2", "平均",
                               "R1A1", "R1A2", "R1A3", "R2A1", "R2A2", "R2A3", "平均"}));
    expectLevelRows(
        4, {{"A1", "", "", "11.00", "5.00", "3.13", "11.00", "16.00", "19.13", "", "0.66", "0.79",
             "0.87"},
            {"A2", "", "", "15.25", "6.00", "2.88", "15.25", "21.25", "24.13", "", "0.78", "0.92",
             "0.97"},
            {"A3", "", "", "8.00", "6.00", "4.13", "8.00", "14.00", "18.13", "", "0.56", "0.74",
             "0.85"},
            {"平均", "", "", "11.31", "5.50", "3.31", "11.31", "16.81", "20.13", "", "", "", ""}});
    expectLevelRows(
        11, {{"R1A1", "", "", "10.00", "5.00", "3.50", "10.00", "15.00", "18.50", "", "0.89",
              "1.09", "1.21"},
             {"R1A2", "", "", "15.00", "6.00", "3.00", "15.00", "21.00", "24.00", "", "1.09",
              "1.29", "1.38"},
             {"R1A3", "", "", "7.00", "6.00", "4.50", "7.00", "13.00", "17.50", "", "0.74", "1.01",
              "1.17"},
             {"R2A1", "", "", "12.00", "5.00", "2.75", "12.00", "17.00", "19.75", "", "0.97",
              "1.16", "1.25"},
             {"R2A2", "", "", "15.50", "6.00", "2.75", "15.50", "21.50", "24.25", "", "1.11",
              "1.30", "1.38"},
             {"R2A3", "", "", "9.00", "6.00", "3.75", "9.00", "15.00", "18.75", "", "0.84", "1.09",
              "1.22"},
             {"平均", "", "", "11.31", "5.50", "3.31", "11.31", "16.81", "20.13", "", "", "", ""}});
    EXPECT_EQ(dfColumn(11, 7), texts({"6", "6", "6", "6", "6", "6", ""}));
}

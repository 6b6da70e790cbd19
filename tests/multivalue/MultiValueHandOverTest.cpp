#include "anova/AnovaTestSupport.h"

#include "datainput/basBnksDeclare.h"
#include "multivalue/basKRBnRui.h"
#include "shell/basCmdBack.h"
#include "shell/mdlDeclare.h"

#include <cstddef>
#include <string>
#include <vector>

// Next on the data input screen with several values per sample: the grid is read into the class
// arrays and the analysis of variance weights every class. The expected figures come from
// anova_figures.py beside this file, which takes every effect by its own route through the L8
// array (contrasts of columns, error columns, the variation within the cells) in exact fractions.
namespace {

using Kind = DataSpec::Kind;

struct Row {
    const char *symbol;
    const char *df;
    const char *squares;
};

struct Case {
    const char *name;
    DataSpec spec;
    std::vector<const char *> headings;
    // The data rows of runs 1 to 8 as the user types them, left to right.
    std::vector<std::vector<double>> grid;
    std::vector<Row> expected;
};

class MultiValueHandOver : public AnovaTableFixture {
protected:
    // A fresh experiment: the array screen and the captions the last hand-over kept start
    // again from the pristine array.
    void SetUp() override {
        AnovaTableFixture::SetUp();
        basCmdBack::ArrayLabelSnapshot = {};
        frm3Ck::Unload();
    }
    void TearDown() override {
        AnovaTableFixture::TearDown();
        basBnksDeclare::SplitPlotOff();
        basBnksDeclare::SplitSeriesWidths = {};
        frm3Ck::Unload();
    }

    // Every value typed into its cell as the user does, the grid scrolled to it first.
    void typeGrid(frm5DBf &screen, const std::vector<std::vector<double>> &rows) {
        platform::Grid *grid = screen.grid();
        for (int run = 0; run < 8; ++run)
            for (int i = 0; i < static_cast<int>(rows[run].size()); ++i) {
                if (!grid->ColIsVisible(i + 1))
                    grid->setLeftCol(i + 1);
                typeCell(screen, run + 2, i + 1, QString::number(rows[run][i]));
            }
    }

    // Next after typing: the save prompt is answered "No", then the table opens.
    void handOverTyped(frm5DBf &screen) {
        const std::size_t before = dialogs.boxes().size();
        dialogs.answer(platform::MsgResult::No);
        platform::pressButton(screen.Command1);
        ASSERT_EQ(dialogs.boxes().size(), before + 1)
            << dialogs.boxTexts().join('\n').toStdString();
        EXPECT_EQ(dialogs.boxes()[before].text, QStringLiteral("データをセーブしますか？"));
        ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
    }

    // The first table row with the symbol, from the top.
    int rowOf(const char *symbol) {
        platform::Grid &table = *frm6BS::instance().flxGrid;
        for (int r = 1; r < table.Rows(); ++r)
            if (table.TextMatrix(r, 1) == QString::fromUtf8(symbol))
                return r;
        return -1;
    }

    void expectTable(const std::vector<Row> &rows) {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.symbol);
            const int r = rowOf(row.symbol);
            ASSERT_GT(r, 0);
            EXPECT_EQ(cell(r, 2), QString::fromUtf8(row.df));
            EXPECT_EQ(cell(r, 3), QString::fromUtf8(row.squares));
        }
    }
};

const std::vector<Case> &cases() {
    static const std::vector<Case> all = {
        {"MeasuredSharesThreeOrderedClasses",
         {Kind::MeasuredShares, 3, 0, 1, false, false},
         {"A", "B", "AB", "C", "e", "e", "e"},
         {{20, 30, 50},
          {25, 35, 40},
          {30, 40, 30},
          {15, 45, 40},
          {40, 35, 25},
          {45, 30, 25},
          {50, 30, 20},
          {35, 40, 25}},
         {{"(m)", "2", "209498.911"},
          {"A", "2", "6078.816"},
          {"B", "2", "359.777"},
          {"AB", "2", "129.520"},
          {"C", "2", "242.311"},
          {"e1", "6", "1415.369"},
          {"e2", "0", "0.000"},
          {"St", "14", "8225.792"}}},
        // Two samples per run: the weight takes each class's share of the sixteen samples.
        {"MeasuredSharesFourUnorderedClassesTwoSamples",
         {Kind::MeasuredShares, 4, 0, 2, false, true},
         {"A", "B", "e", "C", "e", "D", "e"},
         {{10, 20, 30, 40, 15, 25, 30, 30},
          {20, 20, 30, 30, 25, 15, 35, 25},
          {30, 25, 25, 20, 35, 20, 25, 20},
          {15, 35, 25, 25, 10, 40, 30, 20},
          {40, 30, 20, 10, 45, 25, 20, 10},
          {35, 25, 25, 15, 30, 30, 20, 20},
          {50, 25, 15, 10, 45, 30, 15, 10},
          {25, 30, 25, 20, 20, 35, 25, 20}},
         {{"(m)", "3", "214644.561"},
          {"A", "3", "10416.355"},
          {"B", "3", "1509.085"},
          {"C", "3", "3443.687"},
          {"D", "3", "3616.380"},
          {"e1", "9", "3811.304"},
          {"e2", "24", "1745.796"},
          {"St", "45", "24542.606"}}},
        {"MeasuredSharesWithAnOuterFactor",
         {Kind::MeasuredShares, 3, 2, 1, false, false},
         {"A", "B", "e", "C", "e", "e", "e"},
         {{20, 30, 50, 30, 30, 40},
          {25, 35, 40, 35, 30, 35},
          {30, 40, 30, 30, 45, 25},
          {15, 45, 40, 20, 40, 40},
          {40, 35, 25, 50, 30, 20},
          {45, 30, 25, 40, 40, 20},
          {50, 30, 20, 55, 25, 20},
          {35, 40, 25, 40, 35, 25}},
         {{"(m)", "2", "459487.179"},
          {"A", "2", "10467.033"},
          {"B", "2", "295.330"},
          {"C", "2", "805.861"},
          {"e1", "8", "2516.026"},
          {"R", "2", "707.418"},
          {"RA", "2", "57.234"},
          {"RB", "2", "146.520"},
          {"RC", "2", "57.234"},
          {"e2", "8", "386.905"},
          {"e3", "0", "0.000"},
          {"St", "30", "15439.560"}}},
        {"MultipleMeasuredValuesTwoSamples",
         {Kind::MultipleMeasured, 3, 0, 2, false, false},
         {"A", "B", "AB", "C", "e", "e", "e"},
         {{12, 25, 8, 14, 22, 10.5},
          {15, 21, 11, 13.5, 24, 9.5},
          {22, 18, 7, 20.5, 16.5, 9.5},
          {26.5, 15, 12, 24, 19.5, 10.5},
          {10.5, 31, 15, 11, 28, 16.5},
          {13.5, 29.5, 14, 16.5, 30.5, 12},
          {20.5, 24, 21, 23.5, 22, 18},
          {25, 20.5, 19.5, 21, 26.5, 22}},
         {{"(m)", "3", "1829.000"},
          {"A", "3", "15.740"},
          {"B", "3", "24.662"},
          {"AB", "3", "0.469"},
          {"C", "3", "2.962"},
          {"e1", "9", "1.186"},
          {"e2", "24", "2.174"},
          {"St", "45", "47.193"}}},
        // Two values per sample take the same layout rule as three or more.
        {"MultipleMeasuredTwoValuesWithAnOuterFactor",
         {Kind::MultipleMeasured, 2, 2, 2, false, true},
         {"A", "B", "e", "C", "e", "e", "e"},
         {{51, 32, 48, 35, 60.5, 29.5, 57, 31},
          {46.5, 38, 49.5, 36.5, 55, 33.5, 52, 30.5},
          {59.5, 27, 62, 25, 68, 24, 65, 22},
          {61, 29.5, 58, 30.5, 70.5, 26.5, 66.5, 28},
          {40.5, 41, 43.5, 44, 49.5, 38, 50.5, 36.5},
          {44, 45, 41, 42, 51, 40.5, 47, 39.5},
          {53.5, 34, 56.5, 31, 61, 30.5, 63.5, 27},
          {50.5, 36.5, 54, 33.5, 59.5, 32, 60.5, 29.5}},
         {{"(m)", "2", "2815.000"},
          {"A", "2", "15.984"},
          {"B", "2", "34.063"},
          {"C", "2", "2.129"},
          {"e1", "8", "0.866"},
          {"R", "2", "11.559"},
          {"RA", "2", "0.024"},
          {"RB", "2", "0.047"},
          {"RC", "2", "0.006"},
          {"e2", "8", "0.368"},
          {"e3", "32", "2.685"},
          {"St", "62", "67.731"}}},
        {"MultipleCountedValuesUnordered",
         {Kind::MultipleCounted, 3, 0, 1, false, true},
         {"A", "B", "e", "C", "e", "D", "e"},
         {{12, 5, 3},
          {10, 7, 2},
          {15, 4, 6},
          {9, 8, 4},
          {14, 6, 1},
          {11, 9, 5},
          {16, 3, 2},
          {8, 10, 7}},
         {{"(m)", "3", "177.000"},
          {"A", "3", "0.402"},
          {"B", "3", "2.221"},
          {"C", "3", "9.923"},
          {"D", "3", "1.545"},
          {"e1", "9", "5.728"},
          {"e2", "0", "0.000"},
          {"St", "21", "19.819"}}},
        // One sample per cell: the error between the cells divides every square by 1.
        {"MultipleCountedValuesWithThreeOuterLevels",
         {Kind::MultipleCounted, 3, 3, 1, false, false},
         {"A", "B", "AB", "C", "e", "e", "e"},
         {{12, 5, 3, 10, 6, 4, 14, 4, 2},
          {10, 7, 2, 9, 8, 3, 12, 6, 3},
          {15, 4, 6, 13, 5, 5, 16, 3, 4},
          {9, 8, 4, 8, 9, 5, 11, 7, 3},
          {14, 6, 1, 12, 7, 2, 15, 5, 1},
          {11, 9, 5, 10, 8, 6, 13, 7, 4},
          {16, 3, 2, 15, 4, 3, 18, 2, 2},
          {8, 10, 7, 7, 11, 6, 10, 9, 5}},
         {{"(m)", "3", "1258.000"},
          {"A", "3", "1.848"},
          {"B", "3", "0.604"},
          {"AB", "3", "0.628"},
          {"C", "3", "9.729"},
          {"e1", "9", "4.710"},
          {"R", "6", "3.615"},
          {"RA", "6", "0.015"},
          {"RB", "6", "0.065"},
          {"RAB", "6", "0.133"},
          {"RC", "6", "0.057"},
          {"e2", "18", "0.308"},
          {"e3", "0", "0.000"},
          {"St", "69", "21.713"}}},
    };
    return all;
}

} // namespace

class MultiValueKinds : public MultiValueHandOver, public ::testing::WithParamInterface<Case> {};

TEST_P(MultiValueKinds, NextGivesTheWeightedTableOfTheTypedData) {
    const Case &c = GetParam();
    frm5DBf &screen = openDataScreen(c.spec);
    assignColumns(c.headings);
    typeGrid(screen, c.grid);
    handOverTyped(screen);
    expectTable(c.expected);
    EXPECT_FALSE(screen.visible());
    EXPECT_EQ(frm6BS::instance().LabelJmei->text(),
              mdlDeclare::ExperimentName + QStringLiteral(" 　分散分析表"));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MultiValueKinds, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(MultiValueHandOver, SplitPlotSeriesTakeTheirErrorsFromTheWeightedBlocksOfTheirStage) {
    // Pattern (1, 2, 4): A alone; B with an error column; C, D and two error columns. Each
    // series' error is the sum of its error columns, the last error the variation within runs.
    frm5DBf &screen = openDataScreen({Kind::MultipleMeasured, 2, 0, 2, false, false});
    assignColumns({"A", "B", "e", "C", "D", "e", "e"});
    basBnksDeclare::SplitPlotOn();
    platform::pressButton(frm3Ck::instance().Command3);
    ASSERT_TRUE(basBnksDeclare::SplitPlotMode);
    typeGrid(screen, {{12, 5, 14, 6},
                      {15, 7, 13, 8},
                      {22, 4, 20, 5},
                      {26, 9, 24, 7},
                      {10, 11, 11, 12},
                      {13, 10, 16, 9},
                      {20, 6, 23, 8},
                      {25, 12, 21, 10}});
    handOverTyped(screen);
    expectTable({{"(m)", "2", "699.000"},
                 {"A", "2", "1.138"},
                 {"B", "2", "32.639"},
                 {"C", "2", "4.678"},
                 {"D", "2", "0.090"},
                 {"e1", "0", "0.000"},
                 {"e2", "2", "0.042"},
                 {"e3", "4", "1.056"},
                 {"e4", "16", "3.287"},
                 {"St", "30", "42.931"}});
}

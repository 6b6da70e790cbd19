#include "leveltables/LevelTablesTestSupport.h"

#include "leveltables/bas7IDB.h"
#include "leveltables/mdl6to7toBack.h"
#include "multivalue/basKRBnRui.h"
#include "multivalue/basKRKoteiHei.h"
#include "platform/Placement.h"
#include "shell/basCmdBack.h"
#include "support/GridViewSupport.h"

#include <vector>

// The analysis-of-variance screen's next with several values per sample: the evaluation screen
// is laid out in the class layout of the path and its level-mean grid holds one class-mean table
// per significant row. The expected figures come from class_mean_figures.py beside this file,
// which takes the means straight from the typed data and the half-widths from the error the
// analysis-of-variance screen shows.
namespace {

using Kind = DataSpec::Kind;
using Rows = std::vector<std::vector<double>>;

class MultiValueTables : public LevelTablesFixture {
protected:
    // A fresh experiment: the array screen and the captions the last analysis kept start again
    // from the pristine array, so no heading of an earlier test stays on a column.
    void SetUp() override {
        LevelTablesFixture::SetUp();
        basCmdBack::ArrayLabelSnapshot = {};
        frm3Ck::Unload();
    }

    // The values of runs 1 to 8, left to right as the grid shows them.
    void typeClassData(frm5DBf &screen, const Rows &rows) {
        for (int run = 0; run < 8; ++run)
            for (int i = 0; i < static_cast<int>(rows[run].size()); ++i)
                screen.grid()->setTextMatrix(run + 2, i + 1, QString::number(rows[run][i]));
    }

    // Typed, handed over, analysed, the rows of the given symbols marked by hand, and handed on.
    void evaluate(const DataSpec &spec, const std::vector<const char *> &headings, const Rows &rows,
                  const std::vector<const char *> &handMarks = {}) {
        frm5DBf &screen = openDataScreen(spec);
        assignColumns(headings);
        typeClassData(screen, rows);
        handOver(screen);
        runSteps();
        for (const char *symbol : handMarks)
            markByHand(anovaRow(symbol));
        pressNext();
    }

    // The row of the analysis-of-variance table with the symbol.
    int anovaRow(const char *symbol) {
        platform::Grid &table = *frm6BS::instance().flxGrid;
        for (int r = 1; r < table.Rows(); ++r)
            if (table.TextMatrix(r, 1) == q(symbol))
                return r;
        return -1;
    }

    QStringList headerRow(platform::Grid &grid) {
        QStringList texts;
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(0, c);
        return texts;
    }

    // Rows of a term grid, the label columns only.
    Table termLabels(platform::Grid &grid, int labelColumns) {
        Table rows;
        for (int r = 0; r < grid.Rows(); ++r) {
            QStringList texts;
            for (int c = 0; c < labelColumns; ++c)
                texts << grid.TextMatrix(r, c);
            rows.push_back(texts);
        }
        return rows;
    }
};

} // namespace

namespace {

const Rows SharesThreeClasses = {{20, 30, 50}, {25, 35, 40}, {30, 40, 30}, {15, 45, 40},
                                 {40, 35, 25}, {45, 30, 25}, {50, 30, 20}, {35, 40, 25}};
// Three counts per sample at three outer levels, one sample per run.
const Rows CountsThreeOuterLevels = {
    {12, 5, 3, 10, 6, 4, 14, 4, 2}, {10, 7, 2, 9, 8, 3, 12, 6, 3},  {15, 4, 6, 13, 5, 5, 16, 3, 4},
    {9, 8, 4, 8, 9, 5, 11, 7, 3},   {14, 6, 1, 12, 7, 2, 15, 5, 1}, {11, 9, 5, 10, 8, 6, 13, 7, 4},
    {16, 3, 2, 15, 4, 3, 18, 2, 2}, {8, 10, 7, 7, 11, 6, 10, 9, 5}};

} // namespace

// Shares of three ordered classes: A alone is significant ("(e1)" pools AB: V 193.111, 8 df).
// Two cumulative classes are shown, the last (the whole sample) is not; the half-widths sit
// after the "±" column, and the grid keeps 4K + 3 columns.
TEST_F(MultiValueTables, OrderedSharesShowTheirCumulativeSharesWithoutTheWholeSample) {
    evaluate({Kind::MeasuredShares, 3, 0, 1, false, false}, {"A", "B", "AB", "C", "e", "e", "e"},
             SharesThreeClasses);
    ASSERT_EQ(cell(anovaRow("A"), 6), q("**"));
    platform::Grid &grid = levelGrid();
    EXPECT_EQ(grid.Cols(), 15);
    EXPECT_EQ(bas7IDB::LimitColumnStart, 8);
    EXPECT_EQ(headerRow(grid), texts({"", "", "", "1組", "2組", "3組", "累積1組", "累積2組", "±",
                                      "累積1組", "累積2組", "", "", "", ""}));
    expectLevelRows(
        1, {{"A1", "", "", "22.50", "37.50", "40.00", "22.50", "60.00", "", "6.69", "7.85"},
            {"A2", "", "", "42.50", "33.75", "23.75", "42.50", "76.25", "", "7.92", "6.82"},
            {"平均", "", "", "32.50", "35.63", "31.88", "32.50", "68.13", "", "", ""},
            {"", "", "", "", "", "", "", "", "", "", ""}});
    // One degree of freedom of A times K - 1 classes.
    EXPECT_EQ(dfColumn(1, 3), texts({"2", "2", ""}));
    // The routine that wrote them, asked again below the table, writes the same.
    basKRBnRui::WriteLevelDfColumn(anovaRow("A"), markGrid(), 5);
    EXPECT_EQ(dfColumn(5, 3), texts({"2", "2", ""}));

    // The captions span their groups: "累積データ" the two cumulative columns, "信頼限界" the
    // two half-width columns.
    frm7KandS &screen = frm7KandS::instance();
    EXPECT_EQ(screen.lblNamae[2]->text(), q("累積データ"));
    EXPECT_EQ(screen.lblNamae[4]->text(), q("信頼限界"));
    EXPECT_DOUBLE_EQ(platform::widthTwips(screen.lblNamae[2]), 2 * grid.ColWidth(6));
    EXPECT_DOUBLE_EQ(platform::leftTwips(screen.lblNamae[4]), grid.ColPos(9));
    EXPECT_DOUBLE_EQ(platform::widthTwips(screen.lblNamae[4]), 2 * grid.ColWidth(9));
    // Scrolled so that the classes pass under the row labels, "データ" keeps its span and its
    // text stays over the class columns still in view.
    grid.setLeftCol(4);
    screen.flxGrid_Scroll();
    platform::Label &data = *screen.lblNamae[1];
    EXPECT_DOUBLE_EQ(platform::leftTwips(&data), grid.ColPos(1));
    EXPECT_GE(platform::leftTwips(&data) + data.contentsRect().left() * 15, 1200 - 15);

    // One term row per cumulative class.
    EXPECT_EQ(termLabels(*screen.flxGridS, 2),
              (Table{texts({"新旧の別", "組"}), texts({"新水準", "1組"}), texts({"", "2組"}),
                     texts({"", ""})}));
    EXPECT_EQ(screen.flxGridKs->Rows(), 4);
    EXPECT_EQ(termLabels(*screen.flxGridR, 2)[1], texts({"旧水準", "1組"}));
}

// The same shares with unordered classes: every class is its own cumulative class and has a
// half-width ("(e1)" V 193.111, 8 df as above).
TEST_F(MultiValueTables, UnorderedSharesRepeatEveryClassAndLimitIt) {
    evaluate({Kind::MeasuredShares, 3, 0, 1, false, true}, {"A", "B", "AB", "C", "e", "e", "e"},
             SharesThreeClasses);
    EXPECT_EQ(bas7IDB::LimitColumnStart, 9);
    EXPECT_EQ(headerRow(levelGrid()).mid(6, 7),
              texts({"累積1組", "累積2組", "累積3組", "±", "累積1組", "累積2組", "累積3組"}));
    expectLevelRows(1, {{"A1", "", "", "22.50", "37.50", "40.00", "22.50", "37.50", "40.00", "",
                         "7.47", "8.66", "8.77"},
                        {"A2", "", "", "42.50", "33.75", "23.75", "42.50", "33.75", "23.75", "",
                         "8.84", "8.46", "7.61"},
                        {"平均", "", "", "32.50", "35.63", "31.88", "32.50", "35.63", "31.88", "",
                         "", "", ""}});
    EXPECT_EQ(termLabels(*frm7KandS::instance().flxGridS, 2).size(), 5u);
}

// Counts of three ordered classes at three outer levels. C and R are significant; AB and RAB
// are marked by hand. "(e1)" pools B: V 0.443 with 12 df; "(e2)" pools RA: V 0.013 with 24 df.
// The multiple kinds keep all K cumulative classes, running sums when the classes are ordered.
// Inner means stand on 3 outer levels x their runs, outer ones on their runs at one level; the
// outer factor's own rows on all 8 runs.
TEST_F(MultiValueTables, CountsWithAnOuterFactorGetInnerAndOuterTables) {
    evaluate({Kind::MultipleCounted, 3, 3, 1, false, false}, {"A", "B", "AB", "C", "e", "e", "e"},
             CountsThreeOuterLevels, {"AB", "RAB"});
    ASSERT_EQ(cell(anovaRow("C"), 6), q("**"));
    ASSERT_EQ(cell(anovaRow("R"), 6), q("**"));

    EXPECT_EQ(levelGrid().Cols(), 15);
    EXPECT_EQ(bas7IDB::LimitColumnStart, 9);
    // The tables in the order of the table's rows: AB, C, then R and RAB.
    QStringList expected = texts(
        {"A1B1", "A1B2", "A2B1", "A2B2", "平均", "C1", "C2", "平均", "R1", "R2", "R3", "平均"});
    for (int o = 1; o <= 3; ++o)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                expected << QStringLiteral("R%1A%2B%3").arg(o).arg(a).arg(b);
    expected << q("平均");
    EXPECT_EQ(labels(), expected);

    // The interaction's "平均" row averages its cells; its cumulative columns are the grand
    // cumulative means.
    expectLevelRows(
        1, {{"A1B1", "", "", "11.17", "6.00", "2.83", "11.17", "17.17", "20.00", "", "1.98", "2.45",
             "2.65"},
            {"A1B2", "", "", "12.00", "6.00", "4.50", "12.00", "18.00", "22.50", "", "2.05", "2.51",
             "2.81"},
            {"A2B1", "", "", "12.50", "7.00", "3.17", "12.50", "19.50", "22.67", "", "2.09", "2.61",
             "2.82"},
            {"A2B2", "", "", "12.33", "6.50", "4.17", "12.33", "18.83", "23.00", "", "2.08", "2.57",
             "2.84"},
            {"平均", "", "", "12.00", "6.38", "3.67", "12.00", "18.38", "22.04", "", "", "", ""},
            {"C1", "", "", "14.17", "4.50", "2.92", "14.17", "18.67", "21.58", "", "1.58", "1.81",
             "1.94"},
            {"C2", "", "", "9.83", "8.25", "4.42", "9.83", "18.08", "22.50", "", "1.31", "1.78",
             "1.99"},
            {"平均", "", "", "12.00", "6.38", "3.67", "12.00", "18.38", "22.04", "", "", "", ""},
            {"R1", "", "", "11.88", "6.50", "3.75", "11.88", "18.38", "22.13", "", "0.29", "0.36",
             "0.39"},
            {"R2", "", "", "10.50", "7.25", "4.25", "10.50", "17.75", "22.00", "", "0.27", "0.35",
             "0.39"},
            {"R3", "", "", "13.63", "5.38", "3.00", "13.63", "19.00", "22.00", "", "0.31", "0.36",
             "0.39"},
            {"平均", "", "", "12.00", "6.38", "3.67", "12.00", "18.38", "22.04", "", "", "", ""},
            {"R1A1B1", "", "", "11.00", "6.00", "2.50", "11.00", "17.00", "19.50", "", "0.55",
             "0.69", "0.73"},
            {"R1A1B2", "", "", "12.00", "6.00", "5.00", "12.00", "18.00", "23.00", "", "0.58",
             "0.71", "0.80"}});
    expectLevelRows(
        24, {{"R3A2B2", "", "", "14.00", "5.50", "3.50", "14.00", "19.50", "23.00", "", "0.62",
              "0.73", "0.80"},
             {"平均", "", "", "12.00", "6.38", "3.67", "12.00", "18.38", "22.04", "", "", "", ""}});
    // Degrees of freedom: K = 3 classes times 1 for the cells and levels, times the outer
    // factor's 2 for the outer rows.
    EXPECT_EQ(dfColumn(1, 13),
              texts({"3", "3", "3", "3", "", "3", "3", "", "6", "6", "6", "", "6"}));

    // The new levels get one block of class rows per outer level, the old ones one block.
    frm7KandS &screen = frm7KandS::instance();
    const Table s = termLabels(*screen.flxGridS, 3);
    ASSERT_EQ(s.size(), 13u);
    EXPECT_EQ(s[0], texts({"新旧の別", "Ｒ", "組"}));
    EXPECT_EQ(s[1], texts({"新水準", "Ｒ1", "1組"}));
    EXPECT_EQ(s[4], texts({"", "Ｒ2", "1組"}));
    EXPECT_EQ(s[9], texts({"", "", "3組"}));
    EXPECT_EQ(screen.flxGridR->Rows(), 7);
    EXPECT_EQ(termLabels(*screen.flxGridR, 3)[3], texts({"", "", "3組"}));
    // Nine class rows are written: eight show whole and the rest scroll, in the term grid and
    // its estimate grid alike.
    for (const platform::Grid *grid : {screen.flxGridS.data(), screen.flxGridKs.data()}) {
        const ShownRows shown = shownRows(*grid);
        EXPECT_EQ(shown.whole, 8) << grid->objectName().toStdString();
        EXPECT_FALSE(shown.cut) << grid->objectName().toStdString();
    }
}
// Two measured values per sample, unordered, two outer levels, two samples: the smallest class
// layout (11 columns, "±" in column 7). The F evaluation pools the three errors into one, "(e)" V
// 0.082 with 48 df, for the inner and the outer part alike. RA is marked by hand: its cells stand
// on 4 runs x 2 samples, the R rows on 8 runs x 2 samples, the inner levels on 4 runs x 2
// samples x 2 outer levels.
TEST_F(MultiValueTables, TwoValuesPerSampleGetAFactorTableAtEveryOuterLevel) {
    evaluate({Kind::MultipleMeasured, 2, 2, 2, false, true}, {"A", "B", "e", "C", "e", "e", "e"},
             {{51, 32, 48, 35, 60.5, 29.5, 57, 31},
              {46.5, 38, 49.5, 36.5, 55, 33.5, 52, 30.5},
              {59.5, 27, 62, 25, 68, 24, 65, 22},
              {61, 29.5, 58, 30.5, 70.5, 26.5, 66.5, 28},
              {40.5, 41, 43.5, 44, 49.5, 38, 50.5, 36.5},
              {44, 45, 41, 42, 51, 40.5, 47, 39.5},
              {53.5, 34, 56.5, 31, 61, 30.5, 63.5, 27},
              {50.5, 36.5, 54, 33.5, 59.5, 32, 60.5, 29.5}},
             {"RA"});
    EXPECT_EQ(headerRow(levelGrid()), texts({"", "", "", "1組", "2組", "累積1組", "累積2組", "±",
                                             "累積1組", "累積2組", ""}));
    EXPECT_EQ(labels(), texts({"A1", "A2", "平均", "B1", "B2", "平均", "C1", "C2", "平均", "R1",
                               "R2", "平均", "R1A1", "R1A2", "R2A1", "R2A2", "平均"}));
    expectLevelRows(1, {{"A1", "", "", "58.13", "29.91", "58.13", "29.91", "", "1.10", "0.79"},
                        {"A2", "", "", "51.63", "36.28", "51.63", "36.28", "", "1.03", "0.87"}});
    expectLevelRows(10, {{"R1", "", "", "51.19", "35.03", "51.19", "35.03", "", "1.03", "0.85"},
                         {"R2", "", "", "58.56", "31.16", "58.56", "31.16", "", "1.10", "0.80"},
                         {"平均", "", "", "54.88", "33.09", "54.88", "33.09", "", "", ""},
                         {"R1A1", "", "", "54.44", "31.69", "54.44", "31.69", "", "1.50", "1.15"},
                         {"R1A2", "", "", "47.94", "38.38", "47.94", "38.38", "", "1.41", "1.26"},
                         {"R2A1", "", "", "61.81", "28.13", "61.81", "28.13", "", "1.60", "1.08"},
                         {"R2A2", "", "", "55.31", "34.19", "55.31", "34.19", "", "1.51", "1.19"},
                         {"平均", "", "", "54.88", "33.09", "54.88", "33.09", "", "", ""}});
    // K = 2 classes times the outer factor's 1 degree of freedom.
    EXPECT_EQ(dfColumn(10, 8), texts({"2", "2", "", "2", "2", "2", "2", ""}));
}
// A level whose third class is 0 in every run, A marked by hand, unordered classes. A share of 0
// has no binomial weight and takes the share 1/(2N) in its place ("(e1)" V 194.570, 8 df, N 4:
// 100 · √((1 − 1/8) · F · V / 8 / 4) = 5.32); a mean count of 0 has no spread at all and its
// half-width is 0 ("(e1)" V 0.337, 12 df).
struct EdgeCase {
    const char *name;
    Kind kind;
    Rows rows;
    std::vector<const char *> a1;
};

class MeansAtTheEdge : public MultiValueTables, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(MeansAtTheEdge, AZeroShareTakesHalfAValueAndAZeroMeanCountHasNoWidth) {
    const EdgeCase &c = GetParam();
    evaluate({c.kind, 3, 0, 1, false, true}, {"A", "B", "e", "C", "e", "e", "e"}, c.rows, {"A"});
    expectLevelRows(1, {c.a1});
}

INSTANTIATE_TEST_SUITE_P(
    BothFamilies, MeansAtTheEdge,
    ::testing::Values(EdgeCase{"Shares",
                               Kind::MeasuredShares,
                               {{60, 40, 0},
                                {50, 50, 0},
                                {70, 30, 0},
                                {55, 45, 0},
                                {40, 30, 30},
                                {30, 40, 30},
                                {35, 35, 30},
                                {45, 25, 30}},
                               {"A1", "", "", "58.75", "41.25", "0.00", "58.75", "41.25", "0.00",
                                "", "7.92", "7.92", "5.32"}},
                      EdgeCase{"Counts",
                               Kind::MultipleCounted,
                               {{5, 3, 0},
                                {6, 2, 0},
                                {4, 4, 0},
                                {7, 1, 0},
                                {3, 3, 2},
                                {2, 4, 3},
                                {4, 2, 2},
                                {3, 3, 2}},
                               {"A1", "", "", "5.50", "2.50", "0.00", "5.50", "2.50", "0.00", "",
                                "1.48", "1.00", "0.00"}}),
    [](const ::testing::TestParamInfo<EdgeCase> &info) { return std::string(info.param.name); });

// The back data of factors without a mark, as the term assembly asks for them by row: the class
// means and cumulative classes of every level, in the class layout, without half-widths. Shares
// of three ordered classes as in the first test: B (runs 1, 2, 5, 6 at level 1) 32.5, 32.5, 35
// and 32.5, 38.75, 28.75 %; the cells of AB, e.g. A1B1 (runs 1, 2) 22.5, 32.5, 45 %.
TEST_F(MultiValueTables, BackDataHoldTheClassMeansOfUnmarkedFactorsForOneAnalysis) {
    evaluate({Kind::MeasuredShares, 3, 0, 1, false, false}, {"A", "B", "AB", "C", "e", "e", "e"},
             SharesThreeClasses);
    ASSERT_TRUE(cell(anovaRow("B"), 6).isEmpty());
    mdl6to7toBack::AddBackDataForRow(anovaRow("B"));
    mdl6to7toBack::AddBackDataForRow(anovaRow("AB"));
    platform::Grid &back = mdl6to7toBack::BackDataTable();
    EXPECT_EQ(back.Cols(), 15);
    const auto row = [&back](int r) {
        QStringList texts;
        for (int c = 0; c <= 10; ++c)
            texts << back.TextMatrix(r, c);
        return texts;
    };
    EXPECT_EQ(row(1),
              texts({"B1", "", "", "32.50", "32.50", "35.00", "32.50", "65.00", "", "", ""}));
    EXPECT_EQ(row(2),
              texts({"B2", "", "", "32.50", "38.75", "28.75", "32.50", "71.25", "", "", ""}));
    EXPECT_EQ(row(3)[0], q("平均"));
    EXPECT_EQ(row(4),
              texts({"A1B1", "", "", "22.50", "32.50", "45.00", "22.50", "55.00", "", "", ""}));
    EXPECT_EQ(row(8)[0], q("平均"));
    EXPECT_EQ(mdl6to7toBack::FindFirstEmptyBackRow(), 9);
    // The term assembly reads a cumulative class by the row's label.
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("B2"), 2).value, 71.25);

    // The next analysis starts on empty back data.
    platform::pressButton(frm7KandS::instance().cmdBack);
    ASSERT_TRUE(frm6BS::instance().visible());
    pressNext();
    EXPECT_EQ(mdl6to7toBack::FindFirstEmptyBackRow(), 1);
}

// With an outer factor the back data also hold a factor at every outer level ("RB" unmarked):
// B1 at outer level 2 (runs 1, 2, 5, 6) counts 10.25, 7.25, 3.75 → cumulative 10.25, 17.5,
// 21.25.
TEST_F(MultiValueTables, BackDataOfAFactorAtEveryOuterLevel) {
    evaluate({Kind::MultipleCounted, 3, 3, 1, false, false}, {"A", "B", "AB", "C", "e", "e", "e"},
             CountsThreeOuterLevels);
    mdl6to7toBack::AddBackDataForRow(anovaRow("RB"));
    platform::Grid &back = mdl6to7toBack::BackDataTable();
    QStringList labels;
    for (int r = 1; r <= 7; ++r)
        labels << back.TextMatrix(r, 0);
    EXPECT_EQ(labels, texts({"R1B1", "R1B2", "R2B1", "R2B2", "R3B1", "R3B2", "平均"}));
    EXPECT_EQ(back.TextMatrix(3, 3), q("10.25"));
    EXPECT_EQ(back.TextMatrix(3, 5), q("3.75"));
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("R2B1"), 3).value, 21.25);
}

// The mean columns that close a completed selection. The terms stand in the term grid as the
// picks put them; "始めます" has gone straight to "Total" (no nested factors), so the means are
// the cumulative class means of all the data: shares 32.5 and 68.125 %; with the outer factor
// the counts' grand means 12, 18.375, 22.0417 and at outer level 1 11.875, 18.375, 22.125.
class MeanColumns : public MultiValueTables {
protected:
    void startStepping() {
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(frm7KandS::instance().Command5);
        ASSERT_EQ(frm7KandS::instance().Command5->text(), q("Total"));
    }
    void putTerms(platform::Grid &grid, int first, const std::vector<const char *> &headers) {
        for (std::size_t i = 0; i < headers.size(); ++i)
            grid.setTextMatrix(0, first + static_cast<int>(i), q(headers[i]));
    }
    QStringList column(platform::Grid &grid, int col) {
        QStringList texts;
        for (int r = 0; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }
};

TEST_F(MeanColumns, ThreeTermsTakeTheGrandMeanTwiceOver) {
    evaluate({Kind::MeasuredShares, 3, 0, 1, false, false}, {"A", "B", "AB", "C", "e", "e", "e"},
             SharesThreeClasses);
    startStepping();
    platform::Grid &s = *frm7KandS::instance().flxGridS;
    putTerms(s, 2, {"A1", "B2", "C1"});
    basKRKoteiHei::WriteNewMeanColumns();
    EXPECT_EQ(column(s, 5), texts({"-2*Heikin", "-2*32.5", "-2*68.13", ""}));
    // The coefficients add up now: the completion's entry appends nothing more.
    mdlKoteiHei::AppendMeanColumnsNew();
    EXPECT_EQ(column(s, 6), texts({"", "", "", ""}));

    // One term: its coefficient is 1 already, and no mean column is added.
    platform::Grid &r = *frm7KandS::instance().flxGridR;
    putTerms(r, 2, {"A1"});
    basKRKoteiHei::WriteOldMeanColumns();
    EXPECT_EQ(column(r, 3), texts({"", "", "", ""}));
}

TEST_F(MeanColumns, OuterTermsAreBalancedByTheOuterLevelMeanAndInnerOnesByTheGrandMean) {
    evaluate({Kind::MultipleCounted, 3, 3, 1, false, false}, {"A", "B", "AB", "C", "e", "e", "e"},
             CountsThreeOuterLevels);
    startStepping();
    frm7KandS &screen = frm7KandS::instance();
    platform::Grid &s = *screen.flxGridS;
    // One outer and one inner term: the outer-level mean comes to 0 and is left out.
    putTerms(s, 3, {"R1A1", "B2"});
    basKRKoteiHei::WriteNewMeanColumns();
    EXPECT_EQ(column(s, 5).mid(0, 5),
              texts({"-1*Heikin", "-1*12", "-1*18.38", "-1*22.04", "-1*12"}));
    EXPECT_TRUE(s.TextMatrix(0, 6).isEmpty());

    // One inner term on the old levels at outer level 1: the outer-level mean with 1, the grand
    // mean with −1, both with one decimal.
    screen.Check1->setChecked(true);
    ASSERT_TRUE(screen.cmdRsentaku->isEnabled());
    platform::pressButton(screen.cmdRsentaku);
    ASSERT_EQ(screen.cmdRsentaku->text(), q("R1"));
    platform::Grid &r = *screen.flxGridR;
    putTerms(r, 3, {"B2"});
    basKRKoteiHei::WriteOldMeanColumns();
    EXPECT_EQ(column(r, 4).mid(0, 4), texts({"1*RHeikin", "1*11.9", "1*18.4", "1*22.1"}));
    EXPECT_EQ(column(r, 5).mid(0, 4), texts({"-1*Heikin", "-1*12", "-1*18.4", "-1*22"}));
}
// Shares of three ordered classes at two outer levels; A and R are significant, RA is marked by
// hand. Nothing is pooled: "(e1)" V 314.503 with 8 df, "(e2)" V 48.363 with 8 df. The shares'
// half-widths on the outer part stand on the values of one outer level.
TEST_F(MultiValueTables, SharesWithAnOuterFactorGetTheOuterPartsError) {
    evaluate({Kind::MeasuredShares, 3, 2, 1, false, false}, {"A", "B", "e", "C", "e", "e", "e"},
             {{20, 30, 50, 30, 30, 40},
              {25, 35, 40, 35, 30, 35},
              {30, 40, 30, 30, 45, 25},
              {15, 45, 40, 20, 40, 40},
              {40, 35, 25, 50, 30, 20},
              {45, 30, 25, 40, 40, 20},
              {50, 30, 20, 55, 25, 20},
              {35, 40, 25, 40, 35, 25}},
             {"RA"});
    EXPECT_EQ(labels(), texts({"A1", "A2", "平均", "R1", "R2", "平均", "R1A1", "R1A2", "R2A1",
                               "R2A2", "平均"}));
    expectLevelRows(
        1, {{"A1", "", "", "25.63", "36.88", "37.50", "25.63", "62.50", "", "6.31", "7.00"},
            {"A2", "", "", "44.38", "33.13", "22.50", "44.38", "77.50", "", "7.18", "6.04"},
            {"平均", "", "", "35.00", "35.00", "30.00", "35.00", "70.00", "", "", ""},
            {"R1", "", "", "32.50", "35.63", "31.88", "32.50", "68.13", "", "2.66", "2.64"},
            {"R2", "", "", "37.50", "34.38", "28.13", "37.50", "71.88", "", "2.74", "2.55"},
            {"平均", "", "", "35.00", "35.00", "30.00", "35.00", "70.00", "", "", ""},
            {"R1A1", "", "", "22.50", "37.50", "40.00", "22.50", "60.00", "", "3.35", "3.93"},
            {"R1A2", "", "", "42.50", "33.75", "23.75", "42.50", "76.25", "", "3.96", "3.41"},
            {"R2A1", "", "", "28.75", "36.25", "35.00", "28.75", "65.00", "", "3.63", "3.82"},
            {"R2A2", "", "", "46.25", "32.50", "21.25", "46.25", "78.75", "", "4.00", "3.28"}});
    // K - 1 = 2 classes times the outer factor's 1 degree of freedom.
    EXPECT_EQ(dfColumn(4, 7), texts({"2", "2", "", "2", "2", "2", "2"}));
}

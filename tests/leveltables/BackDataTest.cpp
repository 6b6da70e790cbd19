#include "LevelTablesTestSupport.h"

#include "leveltables/mdl6to7toBack.h"

// The back-data table keeps the level means of rows without a significance mark, for the
// compensating terms of the evaluation. Every hand-over from the analysis of variance empties it
// and lays it out for the class count of that analysis; a lookup of a label it does not hold
// gives no value and a message, never 0.
namespace {

using Kind = DataSpec::Kind;

class BackData : public LevelTablesFixture {
protected:
    // Two classes, 20 items per run: A "**", B "*", C (column 4) unmarked.
    void twoClassAnalysis() {
        frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 2, 0, 20, false});
        assignColumns({"A", "B", "e", "C", "e", "e", "e"});
        const int counts[8] = {2, 3, 5, 6, 8, 9, 12, 13};
        for (int run = 1; run <= 8; ++run)
            typeData(screen, run, 1, 1, counts[run - 1]);
        analyseAndEvaluate(screen);
        ASSERT_EQ(cell(5, 1), q("C"));
        ASSERT_EQ(cell(5, 6), QString());
    }
    // Three ordered classes, ten items per run, the same columns.
    void threeClassAnalysis() {
        const int counts[8][3] = {{1, 3, 6}, {2, 3, 5}, {1, 4, 5}, {3, 3, 4},
                                  {4, 4, 2}, {5, 3, 2}, {6, 3, 1}, {7, 2, 1}};
        frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 3, 0, 10, false});
        assignColumns({"A", "B", "e", "C", "e", "e", "e"});
        for (int run = 1; run <= 8; ++run)
            for (int c = 1; c <= 3; ++c)
                typeData(screen, run, 1, c, counts[run - 1][c - 1]);
        analyseAndEvaluate(screen);
        ASSERT_EQ(cell(5, 6), QString());
    }

    platform::Grid &backGrid() { return mdl6to7toBack::BackDataTable(); }
    QStringList backRow(int row, int cols) {
        QStringList texts;
        for (int c = 0; c < cols; ++c)
            texts << backGrid().TextMatrix(row, c);
        return texts;
    }
};

} // namespace

TEST_F(BackData, AnotherAnalysisInTheSameRunStartsOnATableLaidOutForItsClasses) {
    // Two classes: C1 (runs 1, 3, 5, 7) 2 + 5 + 8 + 12 = 27 of 80 → 33.75 %, C2 31/80 → 38.75 %.
    twoClassAnalysis();
    mdl6to7toBack::AddBackDataForRow(5);
    EXPECT_EQ(backRow(0, 4), texts({"因子名", "データ", "±", "信頼限界"}));
    EXPECT_EQ(backRow(1, 4), texts({"C1", "33.75", "", ""}));
    EXPECT_EQ(backRow(2, 4), texts({"C2", "38.75", "", ""}));
    EXPECT_EQ(backRow(3, 4), texts({"平均", "", "", ""}));
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("C2"), 1).value, 38.75);

    // Back to the top and a new experiment of three ordered classes in the same run: the table
    // holds this analysis's blocks only, in the class layout. C1 counts 12, 14, 14 of 40 → 30, 35,
    // 35 %, cumulative 30, 65; C2 17, 11, 12 → 42.5, 27.5, 30 %, cumulative 42.5, 70.
    frm7KandS::Unload();
    frm6BS::Unload();
    threeClassAnalysis();
    EXPECT_EQ(mdl6to7toBack::FindFirstEmptyBackRow(), 1);
    mdl6to7toBack::AddBackDataForRow(5);
    EXPECT_EQ(backGrid().Cols(), 18);
    EXPECT_EQ(backRow(1, 8), texts({"C1", "", "", "30.00", "35.00", "35.00", "30.00", "65.00"}));
    EXPECT_EQ(backRow(2, 8), texts({"C2", "", "", "42.50", "27.50", "30.00", "42.50", "70.00"}));
    EXPECT_EQ(backRow(3, 8), texts({"平均", "", "", "", "", "", "", ""}));
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("C2"), 2).value, 70.0);
    EXPECT_EQ(mdl6to7toBack::FindFirstEmptyBackRow(), 4);
    // A store, never shown.
    EXPECT_FALSE(frm7Back::instance().visible());
}

TEST_F(BackData, BlocksPastTheLaidOutRowsGrowTheTableAndTheLastBlockAnswers) {
    twoClassAnalysis();
    // 150 blocks of C, three rows each, run past the 399 rows of the first layout.
    for (int i = 0; i < 150; ++i)
        mdl6to7toBack::AddBackDataForRow(5);
    EXPECT_EQ(mdl6to7toBack::FindFirstEmptyBackRow(), 451);
    EXPECT_EQ(backRow(448, 2), texts({"C1", "33.75"}));
    EXPECT_EQ(backRow(450, 2), texts({"平均", ""}));
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("C1"), 1).value, 33.75);
}

TEST_F(BackData, ALabelTheTableDoesNotHoldGivesAMessageAndNoValue) {
    twoClassAnalysis();
    mdl6to7toBack::AddBackDataForRow(5);
    for (const char *label : {"C3", "D1", "平均"}) {
        SCOPED_TRACE(label);
        const mdl6to7toBack::BackDataValue read = mdl6to7toBack::ReadBackDataValue(q(label), 1);
        EXPECT_FALSE(read.value.has_value());
        EXPECT_TRUE(read.error.contains(q(label))) << read.error.toStdString();
    }
}

TEST_F(BackData, RowsWithoutABlockOfTheirOwnAddNothing) {
    twoClassAnalysis();
    // The header row, the general mean, an error row, an empty row.
    for (int row : {0, 1, 9, 6})
        mdl6to7toBack::AddBackDataForRow(row);
    EXPECT_EQ(mdl6to7toBack::FindFirstEmptyBackRow(), 1);
}

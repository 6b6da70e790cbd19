#include "LevelTablesTestSupport.h"

#include "anova/basBSto7.h"
#include "platform/Cp932.h"

#include <QFile>

// Next on the analysis-of-variance screen writes a level table for every row marked in the
// evaluation column into the evaluation screen's level-mean grid. The expected means, shares and
// half-widths are worked out independently from the data: a half-width at the 5 % level is
// √(F(0.05; 1, φ) · V / N), V and φ the error the F evaluation judged the row against (V as the
// table shows it), N the data behind the mean; for a class share p it is √(p(1 − p) · F · V / N).
// F(0.05; 1, 4) = 7.708647, F(0.05; 1, 6) = 5.987378, F(0.05; 1, 156) = 3.901761.
namespace {

using Kind = DataSpec::Kind;

class LevelMeanTables : public LevelTablesFixture {};

// Two repetitions per run, A (column 1), B (2), AB (3), C (4), D (6), errors on 5 and 7.
constexpr double MeasuredData[8][2] = {{10.2, 10.8}, {11.5, 12.1}, {13.0, 12.4}, {14.9, 15.3},
                                       {15.8, 16.4}, {17.1, 16.3}, {19.6, 20.2}, {20.5, 21.3}};

} // namespace

TEST_F(LevelMeanTables, MeasuredDataGiveLevelAndCellMeansInTableOrder) {
    // Pooling takes AB and D into (e1): 3.351 with 4 df, V 0.838, which differs from e2 and
    // judges the factors: A, B "**", C "*". AB is marked by hand.
    // Means: A1 (runs 1-4) 100.2/8 = 12.525, A2 147.2/8 = 18.4; B1 (1, 2, 5, 6) 110.2/8 = 13.775,
    // B2 137.2/8 = 17.15; C1 (1, 3, 5, 7) 118.4/8 = 14.8, C2 129/8 = 16.125; cells A1B1 (1, 2)
    // 44.6/4 = 11.15, A1B2 55.6/4 = 13.9, A2B1 65.6/4 = 16.4, A2B2 81.6/4 = 20.4; grand
    // 247.4/16 = 15.4625. Half-widths √(7.708647 · 0.838 / N): levels N = 4 runs · 2 = 8 →
    // 0.8986, cells N = 4 → 1.2709.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "AB", "C", "e", "D", "e"});
    for (int run = 1; run <= 8; ++run)
        for (int rep = 1; rep <= 2; ++rep)
            typeData(screen, run, 1, rep, MeasuredData[run - 1][rep - 1]);
    analyseAndEvaluate(screen, {4});
    ASSERT_EQ(cell(2, 6), q("**"));
    ASSERT_EQ(cell(3, 6), q("**"));
    ASSERT_EQ(cell(5, 6), q("*"));

    expectLevelRows(0, {{"因子名", "データ", "±", "信頼限界"},
                        {"A1", "12.53", "", "0.90"},
                        {"A2", "18.40", "", "0.90"},
                        {"平均", "15.46", "", ""},
                        {"B1", "13.78", "", "0.90"},
                        {"B2", "17.15", "", "0.90"},
                        {"平均", "15.46", "", ""},
                        {"A1B1", "11.15", "", "1.27"},
                        {"A1B2", "13.90", "", "1.27"},
                        {"A2B1", "16.40", "", "1.27"},
                        {"A2B2", "20.40", "", "1.27"},
                        {"平均", "15.46", "", ""},
                        {"C1", "14.80", "", "0.90"},
                        {"C2", "16.13", "", "0.90"},
                        {"平均", "15.46", "", ""},
                        {"", "", "", ""}});
    // Each level of a balanced two-level factor brings 1 df, each cell 1 · 1.
    EXPECT_EQ(dfColumn(1, 15),
              texts({"1", "1", "", "1", "1", "", "1", "1", "1", "1", "", "1", "1", "", ""}));
}

TEST_F(LevelMeanTables, TwoClassCountsShowTheFirstClassSharesInPercent) {
    // 20 items per run, counted class 2, 3, 5, 6, 8, 9, 12, 13. The errors pool into "(e)" with
    // 156 df, V 0.201; A "**", B "*". Shares: A1 16/80 = 20 %, A2 42/80 = 52.5 %, B1 22/80 =
    // 27.5 %, B2 36/80 = 45 %, grand 58/160 = 36.25 %. Half-width of a share, as of a mean:
    // √(3.901761 · 0.201 / 80) = 0.09901 → 9.90 %.
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 2, 0, 20, false});
    assignColumns({"A", "B", "e", "C", "e", "e", "e"});
    const int counts[8] = {2, 3, 5, 6, 8, 9, 12, 13};
    for (int run = 1; run <= 8; ++run)
        typeData(screen, run, 1, 1, counts[run - 1]);
    analyseAndEvaluate(screen);

    expectLevelRows(1, {{"A1", "20.00", "", "9.90"},
                        {"A2", "52.50", "", "9.90"},
                        {"平均", "36.25", "", ""},
                        {"B1", "27.50", "", "9.90"},
                        {"B2", "45.00", "", "9.90"},
                        {"平均", "36.25", "", ""},
                        {"", "", "", ""}});
    EXPECT_EQ(dfColumn(1, 6), texts({"1", "1", "", "1", "1", ""}));
}

TEST_F(LevelMeanTables, AnOuterFactorGetsItsLevelsAndItsCombinationsWithTheOuterError) {
    // Two outer levels, one value per run and level; A on column 1, B on column 2 (pooled by
    // hand with RB). The inner part is judged by (e1) V 4.000 with 6 df, the outer part by (e2)
    // V 0.333 with 6 df; A, R "**", RA "*".
    //   A1 = runs 1-4 at both levels 104/8 = 13, A2 56/8 = 7; grand 160/16 = 10;
    //   R1 88/8 = 11, R2 72/8 = 9; R1A1 58/4 = 14.5, R1A2 30/4 = 7.5, R2A1 46/4 = 11.5,
    //   R2A2 26/4 = 6.5.
    // Half-widths: A √(5.987378 · 4 / (2 · 4)) = 1.7302; R (8 runs, one value each)
    // √(5.987378 · 0.333 / 8) = 0.4992; RA (4 runs) √(5.987378 · 0.333 / 4) = 0.7060.
    // Effective df: the outer rows carry the outer factor's 1 df times their level's.
    const double data[8][2] = {{17.0, 13.0}, {15.5, 12.5}, {12.0, 10.0}, {13.5, 10.5},
                               {7.5, 6.5},   {7.0, 5.0},   {7.5, 6.5},   {8.0, 8.0}};
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 1, false});
    assignColumns({"A", "B", "e", "e", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run)
        for (int outer = 1; outer <= 2; ++outer)
            typeData(screen, run, outer, 1, data[run - 1][outer - 1]);
    handOver(screen);
    frm6BS &anova = frm6BS::instance();
    anova.optMarutuika->setValue(true);
    clickTableCell(3, 8);
    clickTableCell(13, 8);
    runSteps();
    pressNext();

    expectLevelRows(1, {{"A1", "13.00", "", "1.73"},
                        {"A2", "7.00", "", "1.73"},
                        {"平均", "10.00", "", ""},
                        {"R1", "11.00", "", "0.50"},
                        {"R2", "9.00", "", "0.50"},
                        {"平均", "10.00", "", ""},
                        {"R1A1", "14.50", "", "0.71"},
                        {"R1A2", "7.50", "", "0.71"},
                        {"R2A1", "11.50", "", "0.71"},
                        {"R2A2", "6.50", "", "0.71"},
                        {"平均", "10.00", "", ""},
                        {"", "", "", ""}});
    EXPECT_EQ(dfColumn(1, 11), texts({"1", "1", "", "1", "1", "", "1", "1", "1", "1", ""}));
}

TEST_F(LevelMeanTables, RowsWhoseSymbolsNameNoArrayColumnGetNoTable) {
    // A table whose rows Q and QB name no column of this array gets no table for them, rather
    // than one read from another factor's column; B and C get theirs from this experiment's
    // data. A file of another experiment can no longer bring such rows: it is refused at its
    // first foreign row, so the rows are put on the table itself.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "AB", "C", "e", "D", "e"});
    for (int run = 1; run <= 8; ++run)
        for (int rep = 1; rep <= 2; ++rep)
            typeData(screen, run, 1, rep, MeasuredData[run - 1][rep - 1]);
    handOver(screen);
    runSteps();
    frm6BS &anova = frm6BS::instance();
    const QString file = path(q("other.txt"));
    dialogs.answerFile(file);
    anova.mnuFileItem[3]->trigger();
    {
        // The symbols of rows 2 and 4 stand on lines 52 and 54 (column 1 after column 0's 50).
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = platform::decodeCp932(f.readAll()).value_or(QString()).split(q("\r\n"));
        f.close();
        ASSERT_EQ(lines[52], q("\"A\""));
        ASSERT_EQ(lines[54], q("\"AB\""));
        lines[52] = q("\"Q\"");
        lines[54] = q("\"QB\"");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::encodeCp932(lines.join(q("\r\n"))).bytes);
    }

    // Back to the pooled table, the file opened, evaluated afresh.
    platform::pressButton(anova.cmdBack);
    platform::pressButton(anova.cmdBack);
    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    anova.mnuFileItem[1]->trigger();
    ASSERT_EQ(dialogs.boxes().size(), shownBefore + 1);
    EXPECT_EQ(dialogs.boxes().back().text,
              q("このファイルは、この画面の実験のものではありません。\n分散分析表の 3行 2列目"
                "（「A」の記号）は、ファイルでは「Q」、この実験のデータでは「A」です。"));
    shownBefore = dialogs.boxes().size();
    ASSERT_EQ(cell(2, 1), q("A"));
    anova.flxGrid->setTextMatrix(2, 1, q("Q"));
    anova.flxGrid->setTextMatrix(4, 1, q("QB"));
    platform::pressButton(anova.cmdFhyouka);
    platform::pressButton(anova.cmdKiyo);
    ASSERT_EQ(cell(2, 6), q("**"));
    markByHand(4);
    ASSERT_EQ(dialogs.boxes().size(), shownBefore) << dialogs.boxTexts().join('\n').toStdString();
    pressNext();

    EXPECT_EQ(labels(), texts({"B1", "B2", "平均", "C1", "C2", "平均"}));
    expectLevelRows(1, {{"B1", "13.78", "", "0.90"}, {"B2", "17.15", "", "0.90"}});
}

TEST_F(LevelMeanTables, AHalfWidthWithoutAnFQuantileStopsTheHandOverWithAMessage) {
    // The F evaluation leaves no error without degrees of freedom behind a mark; should one
    // reach the tables all the same, next says which row and stays on the analysis.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "AB", "C", "e", "D", "e"});
    for (int run = 1; run <= 8; ++run)
        for (int rep = 1; rep <= 2; ++rep)
            typeData(screen, run, 1, rep, MeasuredData[run - 1][rep - 1]);
    handOver(screen);
    runSteps();
    mdlDeclare::ErrorDf1 = 0;
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(frm6BS::instance().cmdNext);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.startsWith(q("「A」の信頼限界を求められません。")))
        << dialogs.boxes()[0].text.toStdString();
    EXPECT_TRUE(frm6BS::instance().visible());
    EXPECT_FALSE(frm7KandS::isLoaded() && frm7KandS::instance().visible());
}

#include "LevelTablesTestSupport.h"
#include "LinearGraphRoad.h"

#include "anova/basSecond8.h"
#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "leveltables/mdl6to7toBack.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/basStz.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/frm2tHozon.h"

#include <QLineEdit>
#include <QTest>

#include <array>
#include <vector>

// Factors entered on the linear graph as a three-level factor ("3A" beside the idle column
// "0") or as factors nested in the levels of a parent ("aB2C2"), taken along the whole plan road
// to the data input, analysed and handed on to the evaluation screen.
namespace {

using platform::MsgResult;

class CompositeFactorTables : public LevelTablesFixture {
protected:
    void SetUp() override {
        LevelTablesFixture::SetUp();
        basApi::AutoRunCase = 0;
        openDataScreen(DataSpec{DataSpec::Kind::Measured, 0, 0, 2, false});
        frm5DBf::instance().Hide();
        frm3Ck::instance();
        basCyk8::BackupArrayLabels();
        basGandS2::CompositeFactorFlag = false;
    }
    void TearDown() override {
        LevelTablesFixture::TearDown();
        basL8Only::LinearGraphForm = nullptr;
        frm2Stz2L::Unload();
        basGandS2::CompositeFactorFlag = false;
    }

    void walkToDataInput(const std::vector<std::pair<int, const char *>> &entries) {
        walkLinearGraphToDataInput(dialogs, entries);
        shownBefore = dialogs.boxes().size();
    }

    void typeRuns(const std::vector<std::array<double, 2>> &data) {
        frm5DBf &screen = frm5DBf::instance();
        for (int run = 1; run <= 8; ++run)
            for (int rep = 1; rep <= 2; ++rep)
                typeData(screen, run, 1, rep, data[run - 1][rep - 1]);
    }

    void handOverFromData() { handOver(frm5DBf::instance()); }
};

} // namespace

TEST_F(CompositeFactorTables, AThreeLevelFactorIsOneTableFromItsTwoContrastColumns) {
    // "3A" beside the idle column: A12 on column 2 (runs 1, 2 at level 1, runs 3, 4 at 2), A13 on
    // column 3 (runs 5, 6 at 1, runs 7, 8 at 3); B, C, D, F on columns 4 to 7. The pooled rows
    // and the within-run error pool into "(e)" = 7.000 with 12 df, V 0.583; A12, A13 and B are
    // marked. Two repetitions per run, run totals 21 25 41 45 29 33 35 35:
    //   quarter means m12(1) = (10 + 11 + 12 + 13)/4 = 11.5, m12(2) = 86/4 = 21.5,
    //                 m13(1) = 62/4 = 15.5, m13(3) = 70/4 = 17.5;
    //   A1 = (11.5 + 15.5)/2 = 13.5, A2 = 21.5 + 2 = 23.5, A3 = 17.5 − 2 = 15.5,
    //   mean (2 · 13.5 + 23.5 + 15.5)/4 = 16.5, the mean of all 16 values (264/16);
    //   B (column 4) B1 126/8 = 15.75, B2 138/8 = 17.25.
    // F(0.05; 1, 12) = 4.747225. One half-width for A's three levels, from the 2 runs at level 1
    // of the row's own column: √(4.747225 · 0.583 / (2 · 2)) = 0.8318; B √(… / 8) = 0.5882.
    // Effective df of A's levels: the contrast row's level 1 (1) plus 1.
    walkToDataInput({{0, "0"}, {1, "3A"}});
    typeRuns({{10, 11}, {12, 13}, {20, 21}, {22, 23}, {14, 15}, {16, 17}, {17, 18}, {17, 18}});
    handOverFromData();
    runSteps();
    ASSERT_EQ(cell(3, 1), q("A12"));
    ASSERT_EQ(cell(4, 1), q("A13"));
    ASSERT_FALSE(cell(3, 6).isEmpty());
    ASSERT_FALSE(cell(4, 6).isEmpty());
    ASSERT_EQ(cell(2, 6), QString()); // the idle column
    pressNext();

    const std::vector<std::vector<const char *>> expected = {
        {"A1", "13.50", "", "0.83"}, {"A2", "23.50", "", "0.83"},
        {"A3", "15.50", "", "0.83"}, {"平均", "16.50", "", ""},
        {"B1", "15.75", "", "0.59"}, {"B2", "17.25", "", "0.59"},
        {"平均", "16.50", "", ""},   {"", "", "", ""}};
    expectLevelRows(1, expected);
    EXPECT_EQ(dfColumn(1, 7), texts({"2", "2", "2", "", "1", "1", ""}));

    // With the mark of A12 erased by hand, the table still rests on both columns.
    platform::pressButton(frm7KandS::instance().cmdBack);
    ASSERT_TRUE(frm6BS::instance().visible());
    frm6BS::instance().optSyokyo->setValue(true);
    clickTableCell(3, 6);
    ASSERT_EQ(cell(3, 6), QString());
    pressNext();
    expectLevelRows(1, expected);
}

TEST_F(CompositeFactorTables, NestedFactorsCloseWithTheirParentLevelsMean) {
    // "aB2C2": B studied at level 1 of A (runs 1-4), C at level 2 (runs 5-8). (e1) = 16 with
    // 4 df, V 4.000; A, B "**", C "*". Two repetitions per run, run totals 21 25 41 45 61 65 69
    // 73:
    //   A1 132/8 = 16.5, A2 268/8 = 33.5, grand 400/16 = 25;
    //   B1 46/4 = 11.5, B2 86/4 = 21.5, closing with A1's 16.5; C1 126/4 = 31.5, C2 142/4 =
    //   35.5, closing with A2's 33.5.
    // Half-widths √(7.708647 · 4 / N): A N = 8 → 1.9632, B and C N = 4 → 2.7764. A nested
    // level brings its own df (1) and its parent level's (1).
    walkToDataInput({{0, "A"}, {2, "X"}, {1, "aB2C2"}});
    typeRuns({{10, 11}, {12, 13}, {20, 21}, {22, 23}, {30, 31}, {32, 33}, {34, 35}, {36, 37}});
    handOverFromData();
    runSteps();
    ASSERT_EQ(cell(2, 9), q("#"));
    ASSERT_EQ(cell(3, 9), q("A1"));
    ASSERT_EQ(cell(4, 9), q("A2"));
    pressNext();

    expectLevelRows(1, {{"A1", "16.50", "", "1.96"},
                        {"A2", "33.50", "", "1.96"},
                        {"平均", "25.00", "", ""},
                        {"B1", "11.50", "", "2.78"},
                        {"B2", "21.50", "", "2.78"},
                        {"平均", "16.50", "", ""},
                        {"C1", "31.50", "", "2.78"},
                        {"C2", "35.50", "", "2.78"},
                        {"平均", "33.50", "", ""},
                        {"", "", "", ""}});
    EXPECT_EQ(dfColumn(1, 9), texts({"1", "1", "", "2", "2", "", "2", "2", ""}));

    // The parent whose levels the evaluation steps through, listed once however often the
    // table is handed on (back from the evaluation screen and next again).
    for (int handOver = 1; handOver <= 2; ++handOver) {
        SCOPED_TRACE(handOver);
        EXPECT_EQ(basSecond8::CompositeRowCount, 1);
        EXPECT_EQ(basSecond8::CompositeRowNames[1], q("A"));
        EXPECT_EQ(basSecond8::CompositeRowLevels[1], 2);
        platform::pressButton(frm7KandS::instance().cmdBack);
        pressNext();
    }
}

TEST_F(CompositeFactorTables, AThreeLevelBackDataBlockIsWrittenAfreshForEveryRequest) {
    // The design of the first test. Back data of A from its unmarked contrast row: A1 13.5,
    // A2 23.5, A3 15.5 as there.
    walkToDataInput({{0, "0"}, {1, "3A"}});
    typeRuns({{10, 11}, {12, 13}, {20, 21}, {22, 23}, {14, 15}, {16, 17}, {17, 18}, {17, 18}});
    handOverFromData();
    runSteps();
    pressNext();
    mdl6to7toBack::AddBackDataForRow(4);
    mdl6to7toBack::AddBackDataForRow(3);
    EXPECT_EQ(mdl6to7toBack::FindFirstEmptyBackRow(), 9);
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("A2"), 1).value, 23.5);

    // Back to the data, run 3 now 24 and 25: m12(2) = (24 + 25 + 22 + 23)/4 = 23.5, so
    // A2 = 23.5 + 2 = 25.5. The next analysis's back data hold the new level.
    platform::pressButton(frm7KandS::instance().cmdBack);
    for (int step = 0; step < 4; ++step)
        platform::pressButton(frm6BS::instance().cmdBack);
    ASSERT_TRUE(frm5DBf::instance().visible());
    typeData(frm5DBf::instance(), 3, 1, 1, 24);
    typeData(frm5DBf::instance(), 3, 1, 2, 25);
    handOverFromData();
    runSteps();
    pressNext();
    mdl6to7toBack::AddBackDataForRow(4);
    EXPECT_EQ(mdl6to7toBack::FindFirstEmptyBackRow(), 5);
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("A2"), 1).value, 25.5);
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("A3"), 1).value, 15.5);
}

// The evaluation screen steps through the parent's levels: at each the estimate of the nested
// factor's picked level is formed and, with next, written back into the parent level's row; the
// overall estimate then picks the parent level, which now carries the nested estimate.
TEST_F(CompositeFactorTables, EvaluationStepsThroughTheParentLevelsAndWritesTheirEstimatesBack) {
    // The data of the test above: A1 16.5, A2 33.5; B1 11.5, B2 21.5 within A1; C1 31.5, C2 35.5
    // within A2; (e1) V 4.000 with 4 df, F(0.05; 1, 4) = 7.708647. Two repetitions, N = 16.
    // At A1 with B2 picked: one term, no grand-mean column, estimate 21.50; starred A1 (1 df)
    // and B2 (2 df): n_e = 16 / (1 + 3) = 4, half-width √(7.708647 · 4 / 4) = 2.7764.
    // At A2 with C2: 35.50 ± 2.78. At "Total" A1 picked (now 21.50, 3 df): 21.50 ± 2.78.
    walkToDataInput({{0, "A"}, {2, "X"}, {1, "aB2C2"}});
    typeRuns({{10, 11}, {12, 13}, {20, 21}, {22, 23}, {30, 31}, {32, 33}, {34, 35}, {36, 37}});
    handOverFromData();
    runSteps();
    pressNext();
    frm7KandS &s = frm7KandS::instance();
    const auto row = [&](const char *label) {
        for (int r = 1; r < levelGrid().Rows(); ++r)
            if (levelGrid().TextMatrix(r, 0) == q(label))
                return r;
        return 0;
    };
    const auto pressSaying = [&](QAbstractButton *button, const char *message) {
        dialogs.answer(MsgResult::OK);
        platform::pressButton(button);
        ASSERT_EQ(dialogs.boxes().size(), shownBefore + 1);
        EXPECT_EQ(dialogs.boxes().back().text, q(message));
        shownBefore = dialogs.boxes().size();
    };
    const auto pick = [&](const char *label) {
        platform::Grid &g = levelGrid();
        const int r = row(label);
        const QPoint at(g.ColPos(1) / 15 + g.ColWidth(1) / 30,
                        g.RowPos(r) / 15 + g.RowHeight(r) / 30);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at - g.viewport()->pos());
        ASSERT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
    };
    const QColor tint(230, 230, 255);
    const auto tinted = [&] {
        QStringList labels;
        for (int r = 1; r < 10; ++r)
            if (levelGrid().CellBackColor(r, 0) == tint)
                labels << levelGrid().TextMatrix(r, 0);
        return labels;
    };

    pressSaying(s.Command5, "A1の工程平均を求めます");
    EXPECT_EQ(markGrid().TextMatrix(row("A1"), 1), q("*")) << "the stepped level is a term";
    EXPECT_EQ(tinted(), texts({"B1", "B2"}));
    pick("B2");
    platform::pressButton(s.Command3);
    platform::pressButton(s.Command2);
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), q("21.50"));
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 1), q("2.78"));
    EXPECT_EQ(s.Command1->text(), q("A1データ変更"));

    // Next writes the estimate into A1's row and moves on to A2 with fresh term grids.
    pressSaying(s.Command1, "A2の工程平均を求めます");
    EXPECT_EQ(levelGrid().TextMatrix(row("A1"), 1), q("21.50"));
    EXPECT_EQ(levelGrid().TextMatrix(row("A1"), 3), q("2.78"));
    EXPECT_EQ(markGrid().TextMatrix(row("A1"), 0), q("3"));
    EXPECT_EQ(s.flxGridS->TextMatrix(0, 1), QString());
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), QString());
    EXPECT_FALSE(s.Command1->isEnabled());
    EXPECT_EQ(tinted(), texts({"C1", "C2"}));
    pick("C2");
    platform::pressButton(s.Command3);
    platform::pressButton(s.Command2);
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), q("35.50"));

    pressSaying(s.Command1, "Totalの工程平均を求めます");
    EXPECT_EQ(levelGrid().TextMatrix(row("A2"), 1), q("35.50"));
    EXPECT_EQ(s.Command5->text(), q("Total"));
    // At "Total" the rows outside the nesting stand out.
    EXPECT_EQ(tinted(), texts({"A1", "A2"}));
    pick("A1");
    platform::pressButton(s.Command3);
    platform::pressButton(s.Command2);
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), q("21.50"));
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 1), q("2.78"));

    // Undo steps back over the process average and the completion.
    platform::Toolbar &bar = *s.Toolbar2;
    QTest::mouseClick(bar.button(QStringLiteral("F7UNDO")), Qt::LeftButton);
    QTest::mouseClick(bar.button(QStringLiteral("F7UNDO")), Qt::LeftButton);
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), QString());
    EXPECT_EQ(s.flxGridS->TextMatrix(0, 1), q("A1"));
    EXPECT_TRUE(s.Command3->isEnabled());
}

// The same design with two measured values per sample, one sample per run: the multi-value path
// combines the contrast columns class by class. Class 1 takes the first numbers of the design
// above, class 2 the second: quarter means 11, 21, 15, 17 and 12, 22, 16, 18, so A1 13 and 14,
// A2 23 and 24, A3 15 and 16, "平均" (2·A1 + A2 + A3)/4 16 and 17; ordered classes accumulate.
TEST_F(CompositeFactorTables, AThreeLevelFactorWithSeveralValuesPerSample) {
    openDataScreen(DataSpec{DataSpec::Kind::MultipleMeasured, 2, 0, 1, false});
    frm5DBf::instance().Hide();
    walkToDataInput({{0, "0"}, {1, "3A"}});
    const double values[8][2] = {{10, 11}, {12, 13}, {20, 21}, {22, 23},
                                 {14, 15}, {16, 17}, {17, 18}, {17, 18}};
    for (int run = 1; run <= 8; ++run)
        for (int k = 1; k <= 2; ++k)
            frm5DBf::instance().grid()->setTextMatrix(run + 1, k,
                                                      QString::number(values[run - 1][k - 1]));
    handOverFromData();
    runSteps();
    ASSERT_EQ(cell(3, 1), q("A12"));
    if (cell(3, 6).isEmpty())
        markByHand(3);
    pressNext();
    // "(e1)" pools C, D and F: V 0.035 with 8 df as the screen shows it, F(0.05; 1, 8) =
    // 5.317655. Every level of A stands on the 2 runs of level 1 of its contrast column, e.g. A2
    // cumulative class 2: √(5.317655 · 0.035 · 47 / 2) = 2.09; B1 on 4 runs: √(… · 15.25 / 4) =
    // 0.84. Effective df: K = 2 times the contrast row's 2 (A), times B's 1.
    expectLevelRows(1, {{"A1", "", "", "13.00", "14.00", "13.00", "27.00", "", "1.10", "1.59"},
                        {"A2", "", "", "23.00", "24.00", "23.00", "47.00", "", "1.46", "2.09"},
                        {"A3", "", "", "15.00", "16.00", "15.00", "31.00", "", "1.18", "1.70"},
                        {"平均", "", "", "16.00", "17.00", "16.00", "33.00", "", "", ""},
                        {"B1", "", "", "15.25", "16.25", "15.25", "31.50", "", "0.84", "1.21"}});
    EXPECT_EQ(dfColumn(1, 5), texts({"4", "4", "4", "", "2"}));

    // The back data of A from either contrast row hold its three levels, class by class.
    mdl6to7toBack::AddBackDataForRow(4);
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("A2"), 2).value, 47);
    EXPECT_EQ(mdl6to7toBack::ReadBackDataValue(q("A3"), 1).value, 15);
}

#include "ResultsTestSupport.h"
#include "TileExperiment.h"
#include "support/CutTextSupport.h"

#include "anova/frm6BS.h"
#include "datainput/DataInputTestSupport.h"
#include "datainput/frm3Ck.h"
#include "evaluation/mdlShinraiGen.h"
#include "lineargraph/basCyk8.h"
#include "platform/AppInfo.h"
#include "platform/GridCellEditor.h"
#include "platform/ItemLineText.h"
#include "platform/Placement.h"
#include "platform/Toolbar.h"
#include "shell/PrintDialogTestSupport.h"
#include "shell/basCase8.h"
#include "shell/basMenue.h"
#include "shell/frm0Start.h"
#include "shell/frm4RYN.h"
#include "support/TakenCountForms.h"

#include <QFile>
#include <QTest>

#include <map>

namespace {

// What "計算" (and so a file read with N) says on a screen handed estimates without the process
// average that stores their effective replications: these tests' evaluation screen has none.
const char *const NoEstimate = "新水準の工程平均が計算されていないため、信頼限界を計算できません。";

class Confirmation : public ResultsFixture {
protected:
    frm8Kk &screen() { return frm8Kk::instance(); }

    // Types into a cell of the actual-value grid as the user does: the first key opens the
    // editor over the cell (Delete for an empty text), the rest goes into it, Enter commits.
    void typeActual(int col, const QString &text) {
        platform::Grid &grid = *screen().flxGridHonto;
        grid.setRow(1);
        grid.setCol(col);
        grid.setFocus();
        // Delete opens the editor empty: the way to empty a cell.
        if (text.isEmpty())
            QTest::keyClick(&grid, Qt::Key_Delete);
        QTest::keyClicks(&grid, text.left(1));
        QTest::keyClicks(screen().txtForEdit, text.mid(1));
        QTest::keyClick(screen().txtForEdit, Qt::Key_Return);
    }

    void calculate() { QTest::mouseClick(screen().Command1, Qt::LeftButton); }

    // The level-mark grid as the picking leaves it: the effective df of every level row and the
    // new-level stars; the denominators stored as the new-level process average stores them.
    void starNewLevels(const std::vector<std::pair<int, const char *>> &rows) {
        platform::Grid &marks = *evaluation().flxGridKomeH;
        for (const auto &[row, df] : rows) {
            marks.setTextMatrix(row, 0, q(df));
            marks.setTextMatrix(row, 1, QStringLiteral("*"));
        }
        mdlShinraiGen::StoreStarredDfPlusBase();
        mdlShinraiGen::StoreStarredOuterDfSum();
    }

    void repetitions(int count) { frm4RYN::instance().Text4->setText(QString::number(count)); }
};

// --- Worked example 1 --------------------------------------------------------------------

// The 1953 tile experiment: L8 with A to G on columns 1 to 7, 100 tiles per run, defectives per
// run 16 17 12 6 6 68 42 26; B and C pooled; new levels A1 D1 E2 F1 G2, old A2 D1 E2 F2 G2.
//
// Checked by hand (and a short script): T = 193 of 800, p = 0.24125; S_B = 0.55125,
// S_C = 0.10125, S_e (within) = 114.75 with 792 df; pooled Ve = 115.40250 / 794 = 0.14534.
// Level shares: A1 12.75, D1 19.00, E2 17.75, F1 13.50, G2 15.25, A2 35.50, F2 34.75 (%).
// New estimate on the omega scale: 1.992 %; old: 20.713 %.
// n_e = 800 / (1 + 5) = 133.33; F(0.05; 1, 794) = 3.853.
// Limit for N = 1000: 100 · √(0.01992 · 0.98008 · 0.145 · 3.853 · (1/133.33 + 1/1000)
//                              / (0.24125 · 0.75875)) = 2.25.
// Field: Ω(6) − (Ω(20.713) − Ω(1.992)) = −11.950 − (−5.827 + 16.908) = −23.031 dB → 0.494 %.
class WorkedExample1 : public Confirmation {
protected:
    void analyseTileData() { ::analyseTileData(dialogs); }
};

TEST_F(WorkedExample1, LimitForAThousandRunsAndFieldEstimateFromSixPercent) {
    analyseTileData();
    // The contribution ratios, then next: the level tables of the significant factors A, D, E,
    // F and G reach the evaluation screen.
    frm6BS &anova = frm6BS::instance();
    anova.Show();
    platform::pressButton(anova.cmdKiyo);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(anova.cmdNext);
    ASSERT_EQ(takeBoxes().size(), 1); // the evaluation screen's first hint
    ASSERT_TRUE(frm7KandS::isLoaded() && evaluation().visible());
    const platform::Grid &means = levelMeans();
    const auto rowOf = [&means](const char *label) {
        for (int r = 1; r < means.Rows(); ++r)
            if (means.TextMatrix(r, 0) == q(label))
                return r;
        return 0;
    };
    const std::vector<std::pair<const char *, const char *>> shares = {
        {"A1", "12.75"}, {"A2", "35.50"}, {"D1", "19.00"}, {"E2", "17.75"},
        {"F1", "13.50"}, {"F2", "34.75"}, {"G2", "15.25"}};
    for (const auto &[label, share] : shares) {
        ASSERT_GT(rowOf(label), 0) << label;
        EXPECT_EQ(means.TextMatrix(rowOf(label), 1), q(share)) << label;
    }
    startEvaluation();

    // The new levels picked on the line graph, as the user clicks their names; the graph shows
    // the shares of the level-mean grid.
    evaluation().formVewItem[4]->trigger();
    ASSERT_TRUE(frm7GlfA::isLoaded());
    frm7GlfA &graph = frm7GlfA::instance();
    EXPECT_NEAR(graph.Line3[rowOf("A1")].y1, graph.ValueY(12.75), 1e-9);
    EXPECT_NEAR(graph.Line2.y1, graph.ValueY(24.125), 1e-9); // the grand mean, 193 of 800
    for (const char *label : {"A1", "D1", "E2", "F1", "G2"}) {
        const results::GraphLabel &name = graph.Label1[rowOf(label)];
        ASSERT_EQ(name.caption, q(label));
        const QPointF centre =
            graph.Picture2->toWidget(name.left + name.width / 2, name.top + name.height / 2);
        QTest::mouseClick(graph.Picture2, Qt::LeftButton, {}, centre.toPoint());
    }
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(gridRow(*evaluation().flxGridS, 0).mid(1, 5),
              (QStringList{q("A1"), q("D1"), q("E2"), q("F1"), q("G2")}));
    EXPECT_NEAR(mdlShinraiGen::StarredDfPlusBase(), 6, 1e-12);
    EXPECT_EQ(mdlShinraiGen::DataCount(), 800);

    // The process averages, as the evaluation forms them on the omega scale and stores its
    // denominators; the old levels compared.
    mdlShinraiGen::StoreStarredDfPlusBase();
    writeEstimates({q("1.992")}, {q("20.713")});
    frm8Kk &s = handOverToConfirmation();
    EXPECT_EQ(gridRow(*s.flxGrid8, 1), (QStringList{q("旧水準"), q("20.713")}));
    EXPECT_EQ(gridRow(*s.flxGrid8, 2), (QStringList{q("新水準"), q("1.992")}));
    ASSERT_TRUE(s.flxGridHonto->isVisible());

    typeInto(s.Text1, QStringLiteral("1000"));
    typeActual(1, QStringLiteral("6"));
    EXPECT_EQ(s.flxGridHonto->TextMatrix(1, 1), QStringLiteral("6"));
    calculate();

    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(gridRow(*s.flxGridShinRai, 1), (QStringList{q("新水準"), q("1.992"), q("±2.25")}));
    EXPECT_EQ(s.flxGridSuitei->TextMatrix(1, 1), QStringLiteral("0.49"));
    EXPECT_TRUE(basFrmEGlf::FieldFeedbackComputed);
}

// --- Layout --------------------------------------------------------------------------------

TEST_F(Confirmation, MeasuredValuesWithoutOuterFactorOrOldLevels) {
    writeEstimates({q("57.40")});
    frm8Kk &s = handOverToConfirmation();
    EXPECT_EQ(s.flxGrid8->Rows(), 3);
    EXPECT_EQ(s.flxGrid8->RowHeight(1), 0);
    EXPECT_EQ(gridRow(*s.flxGrid8, 0), (QStringList{QString(), q("データ")}));
    EXPECT_EQ(gridRow(*s.flxGrid8, 2), (QStringList{q("新水準"), q("57.40")}));
    EXPECT_EQ(gridRow(*s.flxGridShinRai, 0),
              (QStringList{QString(), q("工程平均"), q("信頼限界")}));
    for (QWidget *hidden :
         {static_cast<QWidget *>(s.flxGridHonto), static_cast<QWidget *>(s.flxGridSuitei),
          static_cast<QWidget *>(s.Label7[5]), static_cast<QWidget *>(s.cmdRsentaku)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(s.Text3->text(), QString());
    EXPECT_FALSE(s.Toolbar2->button(QStringLiteral("GLF"))->isEnabled());
    EXPECT_EQ(s.caption(), q("まとめ "));
}

// Followed with comments, a right click tells what to enter and "計算" ends with the answer the
// example should reach; in normal use neither shows a box.
TEST_F(Confirmation, FollowedWithCommentsTheScreenHintsTheRunsAndGivesTheAnswer) {
    // The figures of the measured limit for N runs: N = 4 gives ±2.76.
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;
    repetitions(3);
    writeLevelRows({{"A1", {q("10")}},
                    {"A2", {q("12")}},
                    {"平均", {q("11")}},
                    {"B1", {q("9")}},
                    {"B2", {q("13")}},
                    {"平均", {q("11")}}});
    starNewLevels({{1, "1"}, {5, "1"}});
    writeEstimates({q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    QPoint background;
    for (int y = s.client()->height() - 1; y > 0 && background.isNull(); --y)
        for (int x = 2; x < s.client()->width() && background.isNull(); x += 5)
            if (!s.client()->childAt(QPoint(x, y)))
                background = QPoint(x, y);
    ASSERT_FALSE(background.isNull());
    typeInto(s.Text1, QStringLiteral("4"));
    QTest::mousePress(s.client(), Qt::RightButton, {}, background);
    calculate();
    EXPECT_EQ(takeBoxes(), QStringList());

    basCase8::CaseStudyNo = 2;
    dialogs.answer(platform::MsgResult::OK);
    dialogs.answer(platform::MsgResult::OK);
    QTest::mousePress(s.client(), Qt::RightButton, {}, background);
    QTest::mousePress(s.client(), Qt::LeftButton, {}, background);
    calculate();
    basCase8::CaseStudyNo = 0;
    EXPECT_EQ(
        takeBoxes(),
        (QStringList{q("確認実験数　１　を　入力し、(Ｒ選択)ボタン　で Ｒ１ を選択し、(計算)ボタ"
                       "ンを押して下さい。"),
                     q("答；確認実験１回実施した場合の　Ⅰ組 工程平均 90.12 信頼限界 ±46.42, Ⅱ組"
                       " 工程平均 100 信頼限界 ±23.3　")}));
    EXPECT_EQ(s.flxGridShinRai->TextMatrix(1, 2), q("±2.76")); // computed all the same
}

TEST_F(Confirmation, FourOrderedClassesGiveThreeClassGroups) {
    setSpec({4, 0, false, true});
    writeEstimates({q("20.000"), q("50.000"), q("90.000")});
    frm8Kk &s = handOverToConfirmation();
    EXPECT_EQ(gridRow(*s.flxGrid8, 0), (QStringList{QString(), q("1組"), q("2組"), q("3組")}));
    EXPECT_EQ(gridRow(*s.flxGrid8, 2),
              (QStringList{q("新水準"), q("20.000"), q("50.000"), q("90.000")}));
    EXPECT_EQ(gridRow(*s.flxGridShinRai, 0),
              (QStringList{QString(), q("1組 工程平均"), q("1組 信頼限界"), q("2組 工程平均"),
                           q("2組 信頼限界"), q("3組 工程平均"), q("3組 信頼限界")}));
    EXPECT_TRUE(s.Text2->isVisible());
    EXPECT_EQ(s.Text3->text(), q("％"));
    EXPECT_TRUE(s.Toolbar2->button(QStringLiteral("GLF"))->isEnabled());
}

// The unit box reads "％" beside percentages and class shares only; amounts and counts per grade
// are in the data's own unit, as plain measured values are.
TEST_F(Confirmation, TheUnitBoxShowsPercentOnlyBesidePercentagesAndShares) {
    enum class MultiKind { None, Shares, Amounts, Counts };
    struct Case {
        const char *name;
        ResultsSpec spec;
        MultiKind multi;
        const char *unit;
    };
    const Case cases[] = {{"measured", {1}, MultiKind::None, ""},
                          {"percent", {1, 0, true}, MultiKind::None, "％"},
                          {"two classes", {2}, MultiKind::None, "％"},
                          {"four classes", {4}, MultiKind::None, "％"},
                          {"classified measured", {1}, MultiKind::Shares, "％"},
                          {"multiple measured", {1}, MultiKind::Amounts, ""},
                          {"multiple counted", {1}, MultiKind::Counts, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unloadAll();
        setSpec(c.spec);
        basKRBnRui::MultiValueMode = c.multi != MultiKind::None;
        basKRBnRui::MeasuredClassMode = c.multi == MultiKind::Shares;
        basKRBnRui::MultiMeasuredMode = c.multi == MultiKind::Amounts;
        basKRBnRui::MultiCountedMode = c.multi == MultiKind::Counts;
        basKRBnRui::ClassifiedClassCount = 3;
        writeEstimates({q("1.50")});
        EXPECT_EQ(handOverToConfirmation().Text3->text(), q(c.unit));
    }
}

TEST_F(Confirmation, OuterLevelsNameTheRowsAndTheOuterLevelButtonCyclesThem) {
    setSpec({1, 3});
    evaluation().cmdRsentaku->setText(QStringLiteral("R2"));
    writeEstimates({q("10.00"), q("11.00"), q("12.00")}, {q("9.00")});
    frm8Kk &s = handOverToConfirmation();
    EXPECT_EQ(gridRow(*s.flxGrid8, 1), (QStringList{q("旧水準R2"), q("9.00")}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(gridRow(*s.flxGrid8, i + 1),
                  (QStringList{QStringLiteral("R%1").arg(i), QStringLiteral("1%1.00").arg(i - 1)}));
    EXPECT_EQ(s.flxGridHonto->TextMatrix(1, 0), q("R2実"));
    EXPECT_EQ(s.flxGridSuitei->TextMatrix(1, 0), q("R2新"));
    EXPECT_TRUE(s.cmdRsentaku->isVisible());
    EXPECT_TRUE(s.cmdRsentakuShin->isVisible());

    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(s.cmdRsentaku, Qt::LeftButton);
        seen << s.flxGridShinRai->TextMatrix(1, 0);
    }
    EXPECT_EQ(seen, (QStringList{q("R1"), q("R2"), q("R3"), q("R1")}));
}

// --- "計算" -----------------------------------------------------------------------------------

TEST_F(Confirmation, MeasuredLimitForNRuns) {
    // Ve1 = 2.0 with 3 df (F = 10.128); 3 repetitions, A1 and B2 starred (df 1 each):
    // N = 24, n_e = 24 / 3 = 8. Q = 2 · 10.128 · (1/8 + 1/N).
    //   N = 4: Q = 7.596, √ = 2.756 → ±2.76;  N = 2 (typed "2.0" too): Q = 12.66, √ = 3.558
    //   (n_run_limits.py).
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;
    repetitions(3);
    writeLevelRows({{"A1", {q("10")}},
                    {"A2", {q("12")}},
                    {"平均", {q("11")}},
                    {"B1", {q("9")}},
                    {"B2", {q("13")}},
                    {"平均", {q("11")}}});
    starNewLevels({{1, "1"}, {5, "1"}});
    writeEstimates({q("12.00")});
    frm8Kk &s = handOverToConfirmation();

    struct Case {
        const char *typed;
        const char *limit;
    } cases[] = {{"4", "±2.76"}, {"2", "±3.56"}, {"2.0", "±3.56"}};
    for (const Case &c : cases) {
        typeInto(s.Text1, q(c.typed));
        calculate();
        EXPECT_EQ(s.flxGridShinRai->TextMatrix(1, 2), q(c.limit)) << c.typed;
        EXPECT_EQ(s.flxGridShinRai->TextMatrix(1, 1), q("12.00"));
    }
    EXPECT_EQ(takeBoxes(), QStringList());

    // An N that gives no count is refused with a message, and the limit of the N typed before
    // goes with it: no limit stands beside an N it was not computed from.
    struct Refused {
        const char *typed;
        const char *message;
    } refused[] = {
        {"", "確認実験の回数Ｎが入力されていないため、信頼限界を計算できません。"},
        {"  ", "確認実験の回数Ｎが入力されていないため、信頼限界を計算できません。"},
        {"abc", "確認実験の回数Ｎ「abc」が数値ではないため、信頼限界を計算できません。"},
        {"4回", "確認実験の回数Ｎ「4回」が数値ではないため、信頼限界を計算できません。"},
        {"1e999", "確認実験の回数Ｎ「1e999」が数値ではないため、信頼限界を計算できません。"},
        {"0", "確認実験の回数Ｎが 0 以下のため、信頼限界を計算できません。"},
        // N counts runs: a fraction is no number of runs, and is not taken as the one it
        // rounds to.
        {"2.5", "確認実験の回数Ｎ「2.5」が整数ではないため、信頼限界を計算できません。"},
        {"２．５", "確認実験の回数Ｎ「2.5」が整数ではないため、信頼限界を計算できません。"},
        {"0.4", "確認実験の回数Ｎ「0.4」が整数ではないため、信頼限界を計算できません。"},
        {"-3", "確認実験の回数Ｎが 0 以下のため、信頼限界を計算できません。"},
    };
    for (const Refused &c : refused) {
        typeInto(s.Text1, QStringLiteral("4"));
        calculate();
        ASSERT_EQ(s.flxGridShinRai->TextMatrix(1, 2), q("±2.76"));
        dialogs.answer(platform::MsgResult::OK);
        typeInto(s.Text1, q(c.typed));
        calculate();
        EXPECT_EQ(takeBoxes(), QStringList{q(c.message)}) << c.typed;
        EXPECT_EQ(gridRow(*s.flxGridShinRai, 1), (QStringList{q("新水準"), q("12.00"), QString()}))
            << c.typed;
    }
}

TEST_F(Confirmation, SharesOfZeroOrOneTakeTheBoundaryShareNotAZeroLimit) {
    // Two-class counts, p̄ = 0.25 from the data (50 of 200), Ve1 = 0.18 with 190 df
    // (F = 3.890), 25 per run, A1 starred (df 1): N = 200, n_e = 100. An estimate of 0.000 %
    // takes p* = 1/(2 · 100) = 0.005: Q = 0.18 · 3.890 · 0.005 · 0.995 · (1/100 + 1/1000)
    //   = 3.8323e-5; w = √(Q / (0.25 · 0.75)) = 0.014297 → ±1.43 (in percent).
    frm5DBf &data = openDataScreen({DataSpec::Kind::ClassifiedCounts, 2, 0, 25, false});
    const int defectives[8] = {5, 5, 5, 5, 7, 7, 8, 8};
    for (int run = 1; run <= 8; ++run)
        data.grid()->setTextMatrix(run + 1, 1, QString::number(defectives[run - 1]));
    platform::pressButton(data.Command1);
    ASSERT_TRUE(frm6BS::isLoaded()) << dialogs.boxTexts().join('\n').toStdString();
    frm6BS::instance().Hide();
    data.Hide();
    frm7KandS::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdlDeclare::ErrorVariance1 = 0.18;
    mdlDeclare::ErrorDf1 = 190;
    repetitions(25);
    writeLevelRows({{"A1", {q("0.00")}}, {"A2", {q("50.00")}}, {"平均", {q("25.00")}}});
    starNewLevels({{1, "1"}});
    writeEstimates({q("0.000")});
    frm8Kk &s = handOverToConfirmation();
    typeInto(s.Text1, QStringLiteral("1000"));
    calculate();
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(s.flxGridShinRai->TextMatrix(1, 2), q("±1.43"));
}

TEST_F(Confirmation, OuterFactorLimitWaitsForTheOuterLevelChoice) {
    setSpec({1, 2});
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;
    repetitions(3);
    writeLevelRows({{"A1", {q("10")}}, {"A2", {q("12")}}, {"平均", {q("11")}}});
    starNewLevels({{1, "1"}});
    writeEstimates({q("10.00"), q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    typeInto(s.Text1, QStringLiteral("4"));

    dialogs.answer(platform::MsgResult::OK);
    calculate();
    EXPECT_EQ(takeBoxes(), QStringList{q("Ｒ選択　ボタンをクリックしてＲを選択して下さい。")});
    EXPECT_EQ(gridRow(*s.flxGridShinRai, 1), (QStringList{q("新水準"), QString(), QString()}));
    EXPECT_FALSE(basFrmEGlf::FieldFeedbackComputed);

    // R2 chosen: its average and a limit. N = 3 · 8 · 2 = 48 data, n_e = 48 / 2 = 24:
    // Q = 2 · 10.128 · (1/24 + 1/4) = 5.908 → ±2.43.
    QTest::mouseClick(s.cmdRsentaku, Qt::LeftButton);
    QTest::mouseClick(s.cmdRsentaku, Qt::LeftButton);
    calculate();
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(gridRow(*s.flxGridShinRai, 1), (QStringList{q("R2"), q("12.00"), q("±2.43")}));
}

// The field estimate has inputs of its own: without N the limit is refused, and the estimate is
// computed all the same.
const char *const NoRuns = "確認実験の回数Ｎが入力されていないため、信頼限界を計算できません。";

// A limit or a field estimate is shown only as a finite number below 1E+15: "計算" says which
// cannot be, and neither stands beside the inputs; the two have inputs of their own, so each is
// said.
TEST_F(Confirmation, ALimitOrAFieldEstimateTooLargeToShowIsRefusedAndNothingStands) {
    // As in MeasuredLimitForNRuns: N = 4 gives ±2.76; the field 85 − (80 − 90) = 95.00.
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;
    repetitions(3);
    writeLevelRows({{"A1", {q("10")}},
                    {"A2", {q("12")}},
                    {"平均", {q("11")}},
                    {"B1", {q("9")}},
                    {"B2", {q("13")}},
                    {"平均", {q("11")}}});
    starNewLevels({{1, "1"}, {5, "1"}});
    writeEstimates({q("90.00")}, {q("80.00")});
    frm8Kk &s = handOverToConfirmation();
    typeInto(s.Text1, QStringLiteral("4"));
    typeActual(1, QStringLiteral("85"));
    calculate();
    ASSERT_EQ(takeBoxes(), QStringList());
    ASSERT_EQ(s.flxGridSuitei->TextMatrix(1, 1), q("95.00"));
    ASSERT_FALSE(s.flxGridShinRai->TextMatrix(1, 2).isEmpty());

    const QString tooLarge = q("が数値にならないか大きすぎる（絶対値 1E+15 以上）ため、表示できま"
                               "せん。項の値とデータの単位を確かめて下さい。");
    mdlDeclare::ErrorVariance1 = 1e40;
    typeActual(1, QStringLiteral("1E+300"));
    dialogs.answer(platform::MsgResult::OK);
    dialogs.answer(platform::MsgResult::OK);
    calculate();
    EXPECT_EQ(takeBoxes(), (QStringList{q("確認実験の信頼限界") + tooLarge,
                                        q("現場工程平均（新）") + tooLarge}));
    EXPECT_EQ(gridRow(*s.flxGridShinRai, 1), (QStringList{q("新水準"), q("90.00"), QString()}));
    EXPECT_EQ(s.flxGridSuitei->TextMatrix(1, 1), QString());
}

TEST_F(Confirmation, FieldEstimateByDataKind) {
    // Measured: 85 − (80 − 90) = 95. Percent: Ω(85) − (Ω(80) − Ω(90)) = 7.533 − (6.021 − 9.542)
    // = 11.055 dB → 92.73 %.
    struct Case {
        ResultsSpec spec;
        const char *shown;
    } cases[] = {{{1, 0, false}, "95.00"}, {{1, 0, true}, "92.73"}, {{2, 0, false}, "92.73"}};
    for (const Case &c : cases) {
        setSpec(c.spec);
        writeEstimates({q("90.00")}, {q("80.00")});
        frm8Kk &s = handOverToConfirmation();
        typeActual(1, QStringLiteral("85"));
        dialogs.answer(platform::MsgResult::OK);
        calculate();
        EXPECT_EQ(s.flxGridSuitei->TextMatrix(1, 1), q(c.shown)) << c.shown;
        EXPECT_EQ(takeBoxes(), QStringList{q(NoRuns)});
        frm8Kk::Unload();
    }
}

TEST_F(Confirmation, FieldEstimateNeedsEveryValueAndRefusesATextThatIsNoPercentage) {
    setSpec({3, 0, false, false});
    writeEstimates({q("40.000"), q("35.000"), q("25.000")},
                   {q("30.000"), q("30.000"), q("40.000")});
    frm8Kk &s = handOverToConfirmation();
    ASSERT_EQ(s.flxGridHonto->Cols(), 4);
    const auto press = [&](int boxes) {
        for (int i = 0; i < boxes; ++i)
            dialogs.answer(platform::MsgResult::OK);
        calculate();
        return takeBoxes();
    };
    const QStringList empty = {q("新"), QString(), QString(), QString()};

    // Class group 2 empty: said by its group, and nothing is written, not even group 1.
    typeActual(1, QStringLiteral("30"));
    typeActual(3, QStringLiteral("40"));
    EXPECT_EQ(press(2),
              (QStringList{q(NoRuns), q("2組の現場工程平均（旧）の実際値が入力されていな"
                                        "いため、現場工程平均（新）を計算できません。")}));
    EXPECT_EQ(gridRow(*s.flxGridSuitei, 1), empty);

    // A share above 100 % is refused by name and nothing is written.
    typeActual(2, QStringLiteral("130"));
    const QStringList boxes = press(2);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("130")));
    EXPECT_EQ(gridRow(*s.flxGridSuitei, 1), empty);

    typeActual(2, QStringLiteral("30"));
    EXPECT_EQ(press(1), QStringList{q(NoRuns)});
    // Group 1: Ω(30) − (Ω(30) − Ω(40)) = Ω(40) → 40.00; group 2: Ω(30) − (Ω(30) − Ω(35)) → 35.00.
    EXPECT_EQ(gridRow(*s.flxGridSuitei, 1),
              (QStringList{q("新"), q("40.00"), q("35.00"), q("25.00")}));

    // Emptied again, or given a text that is no number, the actual value takes the estimate
    // computed from it along: no estimate stands beside a value it was not computed from.
    for (const char *typed : {"", "abc"}) {
        SCOPED_TRACE(typed);
        typeActual(2, QStringLiteral("30"));
        press(1);
        ASSERT_EQ(s.flxGridSuitei->TextMatrix(1, 2), q("35.00"));
        typeActual(2, q(typed));
        EXPECT_EQ(press(2).size(), 2);
        EXPECT_EQ(gridRow(*s.flxGridSuitei, 1), empty);
    }
}

TEST_F(Confirmation, AnEmptiedMeasuredFieldValueEmptiesItsEstimate) {
    writeEstimates({q("90.00")}, {q("80.00")});
    frm8Kk &s = handOverToConfirmation();
    typeActual(1, QStringLiteral("85"));
    dialogs.answer(platform::MsgResult::OK);
    calculate();
    ASSERT_EQ(s.flxGridSuitei->TextMatrix(1, 1), q("95.00"));
    takeBoxes();

    typeActual(1, QString());
    dialogs.answer(platform::MsgResult::OK);
    dialogs.answer(platform::MsgResult::OK);
    calculate();
    EXPECT_EQ(takeBoxes(),
              (QStringList{q(NoRuns), q("現場工程平均（旧）の実際値が入力されていないため、現場工"
                                        "程平均（新）を計算できません。")}));
    EXPECT_EQ(s.flxGridSuitei->TextMatrix(1, 1), QString());
}

// --- Cumulative actual values ------------------------------------------------------------

// "…「later」の x が、その前の「earlier」の y より小さいため、…" for class group g.
QString outOfOrder(int g, const char *later, const char *earlier, const char *consequence) {
    return q("現場工程平均（旧）の実際値「%1組 工程平均」の %2 が、その前の「%3組 工程平均」の %4 "
             "より小さいため、%5。分類値は累積表示です。「%1組 工程平均」には 1組 から %1組 ま"
             "での累積を入力して下さい。")
        .arg(g)
        .arg(q(later))
        .arg(g - 1)
        .arg(q(earlier), q(consequence));
}

// With ordered classes the class groups hold running totals, and so must the actual values typed
// for them: a value below the one before it is refused, naming both cells by their headers, and
// the field estimate of the values typed before goes with it. Equal values are a class with no
// share. Unordered classes hold the class values themselves, which may fall.
//
// Estimates: new 20, 50, 88 and old 30, 60, 92 (running totals in %); the field estimate of each
// group is Ω⁻¹(Ω(actual) − (Ω(old) − Ω(new))), worked out apart in field_estimates.py:
// 10 40 80 → 6.09 30.77 71.84; 40 40 80 → 28.00 30.77 71.84; 10 40 40 → 6.09 30.77 29.83;
// 10 10 10 → 6.09 6.90 6.62. Unordered (new 40 35 25, old 30 30 40): 40 30 30 → 50.91 35.00 17.65.
TEST_F(Confirmation, ARunningTotalBelowTheOneBeforeItIsRefusedByBothNames) {
    enum class Kind { Ordered, MultiValueOrdered, Unordered };
    struct Case {
        Kind kind;
        QStringList typed;
        QStringList estimate; // empty: refused
        int refusedAt;        // the class group named first
        const char *later;
        const char *earlier;
    };
    const QStringList rising = {q("6.09"), q("30.77"), q("71.84")};
    const Case cases[] = {
        {Kind::Ordered, {q("10"), q("40"), q("80")}, rising, 0, "", ""},
        {Kind::Ordered,
         {q("40"), q("40"), q("80")},
         {q("28.00"), q("30.77"), q("71.84")},
         0,
         "",
         ""},
        {Kind::Ordered,
         {q("10"), q("40"), q("40")},
         {q("6.09"), q("30.77"), q("29.83")},
         0,
         "",
         ""},
        {Kind::Ordered, {q("10"), q("10"), q("10")}, {q("6.09"), q("6.90"), q("6.62")}, 0, "", ""},
        {Kind::Ordered, {q("40"), q("30"), q("80")}, {}, 2, "30", "40"},
        {Kind::Ordered, {q("10"), q("40"), q("35")}, {}, 3, "35", "40"},
        {Kind::Ordered, {q("40"), q("30"), q("20")}, {}, 2, "30", "40"},
        {Kind::MultiValueOrdered, {q("10"), q("40"), q("80")}, rising, 0, "", ""},
        {Kind::MultiValueOrdered, {q("40"), q("30"), q("80")}, {}, 2, "30", "40"},
        {Kind::MultiValueOrdered, {q("10"), q("40"), q("35")}, {}, 3, "35", "40"},
        {Kind::Unordered,
         {q("40"), q("30"), q("30")},
         {q("50.91"), q("35.00"), q("17.65")},
         0,
         "",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.kind) << " " << c.typed.join(u' ').toStdString());
        unloadAll();
        basFrmEGlf::FieldFeedbackComputed = false;
        if (c.kind == Kind::Unordered) {
            setSpec({3, 0, false, false});
            writeEstimates({q("40.000"), q("35.000"), q("25.000")},
                           {q("30.000"), q("30.000"), q("40.000")});
        } else {
            setSpec({4, 0, false, true});
            if (c.kind == Kind::MultiValueOrdered) {
                // Classified measured values: four classes, ordered.
                mdlDeclare::SimpleClassCount = 1;
                basKRBnRui::MultiValueMode = true;
                basKRBnRui::MeasuredClassMode = true;
                basKRBnRui::ClassifiedClassCount = 4;
                basDateInput::AccumulationOffset = 1;
            }
            writeEstimates({q("20.000"), q("50.000"), q("88.000")},
                           {q("30.000"), q("60.000"), q("92.000")});
        }
        frm8Kk &s = handOverToConfirmation();
        ASSERT_EQ(s.flxGridHonto->Cols(), 4);
        // First values in order, whose estimate stands until the values typed next are taken.
        const QStringList before = c.kind == Kind::Unordered ? c.estimate : rising;
        const QStringList first =
            c.kind == Kind::Unordered ? c.typed : QStringList{q("10"), q("40"), q("80")};
        for (int g = 1; g <= 3; ++g)
            typeActual(g, first[g - 1]);
        dialogs.answer(platform::MsgResult::OK);
        calculate();
        ASSERT_EQ(takeBoxes(), QStringList{q(NoRuns)});
        ASSERT_EQ(gridRow(*s.flxGridSuitei, 1).mid(1), before);

        for (int g = 1; g <= 3; ++g)
            typeActual(g, c.typed[g - 1]);
        dialogs.answer(platform::MsgResult::OK);
        if (c.refusedAt != 0)
            dialogs.answer(platform::MsgResult::OK);
        calculate();
        QStringList said = {q(NoRuns)};
        if (c.refusedAt != 0)
            said << outOfOrder(c.refusedAt, c.later, c.earlier,
                               "現場工程平均（新）を計算できません");
        EXPECT_EQ(takeBoxes(), said);
        const QStringList shown =
            c.refusedAt != 0 ? QStringList{QString(), QString(), QString()} : c.estimate;
        EXPECT_EQ(gridRow(*s.flxGridSuitei, 1).mid(1), shown);
        EXPECT_EQ(basFrmEGlf::FieldFeedbackComputed, c.refusedAt == 0);
    }
}

// A file gives the actual values as typing does: out of order they read, and the field estimate
// that follows from them is refused as "計算" refuses it, taking the field estimate and with it
// the graph's field bands along.
TEST_F(Confirmation, RunningTotalsOutOfOrderFromAFileAreRefusedAtCalculate) {
    setSpec({4, 0, false, true});
    writeEstimates({q("20.000"), q("50.000"), q("88.000")},
                   {q("30.000"), q("60.000"), q("92.000")});
    frm8Kk &s = handOverToConfirmation();
    const QString file = folder.filePath(QStringLiteral("falling.txt"));
    platform::ItemWriter writer;
    for (const char *item : {"Ｒ選択", "新水準", "", "40", "30", "80", "単位：％"})
        writer.addText(q(item));
    ASSERT_TRUE(writer.writeTo(file));
    for (int g = 1; g <= 3; ++g)
        typeActual(g, QStringList{q("10"), q("40"), q("80")}[g - 1]);
    dialogs.answer(platform::MsgResult::OK);
    calculate();
    takeBoxes();
    ASSERT_TRUE(basFrmEGlf::FieldFeedbackComputed);

    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes(),
              QStringList{outOfOrder(2, "30", "40", "現場工程平均（新）を計算できません")});
    EXPECT_EQ(gridRow(*s.flxGridHonto, 1).mid(1), (QStringList{q("40"), q("30"), q("80")}));
    EXPECT_EQ(gridRow(*s.flxGridSuitei, 1).mid(1), (QStringList{QString(), QString(), QString()}));
    EXPECT_FALSE(basFrmEGlf::FieldFeedbackComputed);

    dialogs.answer(platform::MsgResult::OK);
    dialogs.answer(platform::MsgResult::OK);
    calculate();
    EXPECT_EQ(
        takeBoxes(),
        (QStringList{q(NoRuns), outOfOrder(2, "30", "40", "現場工程平均（新）を計算できません")}));
    EXPECT_EQ(gridRow(*s.flxGridSuitei, 1).mid(1), (QStringList{QString(), QString(), QString()}));
}

// The field grids ask for the actual values whenever the old levels were compared; when the old
// levels' process average did not reach this screen, "計算" says so rather than leaving the
// estimate empty without a word. The missing average is named as the row header shows it; it is
// said before anything about the actual values.
TEST_F(Confirmation, CalculateSaysWhenTheOldProcessAverageIsMissing) {
    const QString missing = q("%1旧水準%2の工程平均がないため、現場工程平均（新）を計算できませ"
                              "ん。要因評価の画面で旧水準の工程平均を求めてから、この画面へ進んで"
                              "下さい。");
    struct Case {
        ResultsSpec spec;
        QStringList fresh;
        int groups; // the old estimates left empty, one per class group
        QStringList typed;
        QString said;
    };
    const Case cases[] = {
        {{1}, {q("90.00")}, 1, {q("85")}, missing.arg(QString(), QString())},
        {{4, 0, false, true},
         {q("20.000"), q("50.000"), q("88.000")},
         3,
         {q("40"), q("30"), q("80")},
         missing.arg(q("1組の"), QString())},
        {{1, 2}, {q("10.00"), q("12.00")}, 1, {q("11")}, missing.arg(QString(), q("R2"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        unloadAll();
        setSpec(c.spec);
        evaluation().cmdRsentaku->setText(QStringLiteral("R2"));
        writeEstimates(c.fresh, QStringList(c.groups, QString()));
        frm8Kk &s = handOverToConfirmation();
        ASSERT_TRUE(s.flxGridHonto->isVisible());
        for (int g = 1; g <= c.typed.size(); ++g)
            typeActual(g, c.typed[g - 1]);
        if (c.spec.outerLevels > 0)
            QTest::mouseClick(s.cmdRsentaku, Qt::LeftButton);
        dialogs.answer(platform::MsgResult::OK);
        dialogs.answer(platform::MsgResult::OK);
        calculate();
        EXPECT_EQ(takeBoxes(), (QStringList{q(NoRuns), c.said}));
        EXPECT_EQ(s.flxGridSuitei->TextMatrix(1, 1), QString());
        EXPECT_FALSE(basFrmEGlf::FieldFeedbackComputed);
    }
}

// --- The actual-value editor -----------------------------------------------------------------

TEST_F(Confirmation, ActualValueCellsAreEditedInPlace) {
    setSpec({3, 0, false, false});
    writeEstimates({q("40.000"), q("35.000"), q("25.000")},
                   {q("30.000"), q("30.000"), q("40.000")});
    frm8Kk &s = handOverToConfirmation();
    platform::Grid &grid = *s.flxGridHonto;
    platform::GridCellEditor &editor = *s.txtForEdit;
    grid.setTextMatrix(1, 1, QStringLiteral("12"));
    grid.setRow(1);
    grid.setCol(1);
    grid.setFocus();

    // A digit replaces the text; Enter commits and moves one column right.
    QTest::keyClicks(&grid, QStringLiteral("7"));
    EXPECT_EQ(editor.text(), QStringLiteral("7"));
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("7"));
    EXPECT_EQ(grid.Col(), 2);
    // F2 opens on the text with the caret at its end; Escape leaves the cell as it was.
    grid.setTextMatrix(1, 2, QStringLiteral("33"));
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(editor.text(), QStringLiteral("33"));
    EXPECT_EQ(editor.cursorPosition(), 2);
    QTest::keyClicks(&editor, QStringLiteral("9"));
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("33"));
    // Delete opens an empty editor; Enter at the last column stays there.
    grid.setCol(3);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(editor.text(), QString());
    QTest::keyClicks(&editor, QStringLiteral("5"));
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("5"));
    EXPECT_EQ(grid.Col(), 3);
}

// --- The screen file -------------------------------------------------------------------------

TEST_F(Confirmation, TheFileKeepsWhatTheUserTyped) {
    writeEstimates({q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    typeInto(s.Text1, QStringLiteral("4"));
    const QString file = folder.filePath(QStringLiteral("kk.txt"));
    dialogs.answerFile(file);
    s.mnuFileItem[2]->trigger(); // never saved: save as
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
              QByteArray("\"\x82\x71\x91\x49\x91\xf0\"\r\n\"\x90\x56\x90\x85\x8f\x80\"\r\n"
                         "\"4\"\r\n\"\"\r\n\"\x92P\x88\xca\x81\x46\"\r\n"));
    written.close();

    // Back at the screen later: the file brings N back; the next save needs no dialog.
    typeInto(s.Text1, QStringLiteral("99"));
    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList{q(NoEstimate)});
    EXPECT_EQ(s.Text1->text(), QStringLiteral("4"));
    typeInto(s.Text1, QStringLiteral("8"));
    s.mnuFileItem[2]->trigger();
    EXPECT_EQ(dialogs.files().size(), 2u);
}

// N of a file an earlier version saved may be a fraction, which the box refuses at "計算" when
// typed. The file opens: N stands in its box as the count taken for it (the nearest whole
// number, halves to even, as earlier versions took it), the user is told, and "計算" gives the
// limit for that count. A whole number stands as the file holds it.
TEST_F(Confirmation, AnNAnEarlierVersionSavedAsAFractionIsTakenAsItTookItAndSaid) {
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;
    repetitions(3);
    writeLevelRows({{"A1", {q("10")}},
                    {"A2", {q("12")}},
                    {"平均", {q("11")}},
                    {"B1", {q("9")}},
                    {"B2", {q("13")}},
                    {"平均", {q("11")}}});
    starNewLevels({{1, "1"}, {5, "1"}});
    writeEstimates({q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    // The limit for N runs (n_run_limits.py): Ve1 = 2.0 on 3 df, 24 data, 2 starred df.
    const std::map<int, QString> limits = {
        {2, q("±3.56")}, {3, q("±3.05")}, {4, q("±2.76")}, {10, q("±2.13")}};
    const QString file = folder.filePath(QStringLiteral("kk.txt"));
    int checked = 0;
    for (const CountForm &form : EarlierCountForms) {
        SCOPED_TRACE(form.text);
        // The box took the text as typed, and the screen saved it so.
        typeInto(s.Text1, QString::fromUtf8(form.text));
        dialogs.answerFile(file);
        s.mnuFileItem[3]->trigger();
        typeInto(s.Text1, QStringLiteral("5"));

        dialogs.answerFile(file);
        if (form.taken)
            dialogs.answer(platform::MsgResult::OK);
        s.mnuFileItem[1]->trigger();
        const QStringList told = takeBoxes();
        if (form.taken)
            EXPECT_EQ(told,
                      QStringList{takenCountMessage(q("項目 3（確認実験の回数Ｎ）の値"), form)});
        else
            EXPECT_EQ(told, QStringList());
        EXPECT_EQ(s.Text1->text(), QString::fromUtf8(form.shown));
        // The read shows the limit for the count taken at once, as "計算" gives it.
        EXPECT_EQ(s.flxGridShinRai->TextMatrix(1, 2), limits.at(form.count));
        calculate();
        EXPECT_EQ(takeBoxes(), QStringList());
        EXPECT_EQ(s.flxGridShinRai->TextMatrix(1, 2), limits.at(form.count));
        ++checked;
    }
    EXPECT_EQ(checked, 7);

    // A fraction typed now is refused at "計算", as before.
    typeInto(s.Text1, QStringLiteral("2.5"));
    dialogs.answer(platform::MsgResult::OK);
    calculate();
    EXPECT_EQ(
        takeBoxes(),
        QStringList{q("確認実験の回数Ｎ「2.5」が整数ではないため、信頼限界を計算できません。")});
    EXPECT_EQ(s.flxGridShinRai->TextMatrix(1, 2), QString());
}

// A file saved after "計算" and reopened on the screen brought up afresh shows, at once and
// without a word, what follows from what it holds: N = 4 and the new estimate 12.00 give the
// limit ±2.76 (Ve 2.0 with 3 df, 24 data, 2 starred df: n_run_limits.py), so that a print made
// right after the read is whole.
TEST_F(Confirmation, AReopenedFileShowsTheLimitForNRunsAtOnce) {
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;
    repetitions(3);
    writeLevelRows({{"A1", {q("10")}},
                    {"A2", {q("12")}},
                    {"平均", {q("11")}},
                    {"B1", {q("9")}},
                    {"B2", {q("13")}},
                    {"平均", {q("11")}}});
    starNewLevels({{1, "1"}, {5, "1"}});
    writeEstimates({q("12.00")});
    frm8Kk &saving = handOverToConfirmation();
    typeInto(saving.Text1, QStringLiteral("4"));
    calculate();
    ASSERT_EQ(gridRow(*saving.flxGridShinRai, 1),
              (QStringList{q("新水準"), q("12.00"), q("±2.76")}));
    const QString file = folder.filePath(QStringLiteral("kk.txt"));
    dialogs.answerFile(file);
    saving.mnuFileItem[3]->trigger();

    frm8Kk::Unload();
    frm8Kk &s = handOverToConfirmation();
    ASSERT_EQ(gridRow(*s.flxGridShinRai, 1), (QStringList{q("新水準"), QString(), QString()}));
    dialogs.answerFile(file);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(s.Text1->text(), QStringLiteral("4"));
    EXPECT_EQ(gridRow(*s.flxGridShinRai, 1), (QStringList{q("新水準"), q("12.00"), q("±2.76")}));
}

// The figures of the inputs a file replaces go with them; those of the file's own inputs are
// shown at once, as "計算" gives them: measured values, 85 + (90 - 80) = 95.00
// (field_estimates.py), and no limit without N.
TEST_F(Confirmation, AFileReadEmptiesTheFiguresOfTheInputsItReplaces) {
    writeEstimates({q("90.00")}, {q("80.00")});
    frm8Kk &s = handOverToConfirmation();
    typeActual(1, QStringLiteral("85"));
    const QString file = folder.filePath(QStringLiteral("kk.txt"));
    dialogs.answerFile(file);
    s.mnuFileItem[2]->trigger();
    typeActual(1, QStringLiteral("70"));
    dialogs.answer(platform::MsgResult::OK); // no N: no limit
    calculate();
    ASSERT_EQ(s.flxGridSuitei->TextMatrix(1, 1), q("80.00"));
    takeBoxes();

    // The file brings back 85: the estimate of 70 does not stand beside it, that of 85 does.
    dialogs.answerFile(file);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(s.flxGridHonto->TextMatrix(1, 1), QStringLiteral("85"));
    EXPECT_EQ(gridRow(*s.flxGridSuitei, 1), (QStringList{q("新"), q("95.00")}));
    EXPECT_EQ(gridRow(*s.flxGridShinRai, 1), (QStringList{q("新水準"), QString(), QString()}));
}

TEST_F(Confirmation, AShortFileIsRefusedAndChangesNothing) {
    setSpec({3, 0, false, false});
    writeEstimates({q("40.000"), q("35.000"), q("25.000")},
                   {q("30.000"), q("30.000"), q("40.000")});
    frm8Kk &s = handOverToConfirmation();
    const QString file = folder.filePath(QStringLiteral("short.txt"));
    platform::ItemWriter writer;
    for (const char *item : {"Ｒ選択", "新水準", "200", "5"})
        writer.addText(q(item));
    ASSERT_TRUE(writer.writeTo(file));
    typeInto(s.Text1, QStringLiteral("7"));
    typeActual(1, QStringLiteral("1"));

    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_EQ(s.Text1->text(), QStringLiteral("7"));
    EXPECT_EQ(s.flxGridHonto->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_TRUE(s.Myfile.isEmpty());

    // A file with more than the screen's six items is refused as well; one blank line after the
    // last item is allowed.
    platform::ItemWriter whole;
    for (const char *item : {"Ｒ選択", "新水準", "200", "5", "6", "8"})
        whole.addText(q(item));
    QByteArray bytes;
    ASSERT_TRUE(whole.encode(&bytes));
    for (const QByteArray &tail : {QByteArray("\"9\"\r\n"), QByteArray("\r\n\r\n")}) {
        SCOPED_TRACE(tail.toStdString());
        QFile longer(file);
        ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
        longer.write(bytes + tail);
        longer.close();
        dialogs.answerFile(file);
        dialogs.answer(platform::MsgResult::OK);
        s.mnuFileItem[1]->trigger();
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(q("項目 7"))) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(q("は単位の項目ではありません。この画面のファイルの項目は "
                                        "6、単位を含めて 7 までです。")))
            << boxes[0].toStdString();
        EXPECT_EQ(s.Text1->text(), QStringLiteral("7"));
        EXPECT_TRUE(s.Myfile.isEmpty());
    }
    QFile blankLine(file);
    ASSERT_TRUE(blankLine.open(QIODevice::WriteOnly));
    blankLine.write(bytes + "\r\n");
    blankLine.close();
    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList{q(NoEstimate)});
    EXPECT_EQ(s.Text1->text(), QStringLiteral("200"));
    EXPECT_EQ(s.Myfile, file);
}

// The unit the user typed comes back from the file with everything else typed on the screen; a
// file written before the unit was kept still reads and leaves the unit box as it stands.
TEST_F(Confirmation, TheFileKeepsTheUnitAndAnOlderFileWithoutItStillReads) {
    writeEstimates({q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    ASSERT_EQ(s.Text3->text(), QString());
    typeInto(s.Text3, q("μm"));
    typeInto(s.Text1, QStringLiteral("4"));
    const QString file = folder.filePath(QStringLiteral("unit.txt"));
    dialogs.answerFile(file);
    s.mnuFileItem[3]->trigger();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // "Ｒ選択", "新水準", N, the hidden actual-value cell, then "単位：μm" in code page 932.
    EXPECT_EQ(written.readAll(),
              QByteArray("\"\x82\x71\x91\x49\x91\xf0\"\r\n\"\x90\x56\x90\x85\x8f\x80\"\r\n"
                         "\"4\"\r\n\"\"\r\n\"\x92P\x88\xca\x81\x46\x83\xcam\"\r\n"));
    written.close();

    typeInto(s.Text3, QStringLiteral("kg"));
    typeInto(s.Text1, QStringLiteral("9"));
    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList{q(NoEstimate)});
    EXPECT_EQ(s.Text3->text(), q("μm"));
    EXPECT_EQ(s.Text1->text(), QStringLiteral("4"));

    // A file of the earlier layout ends with the actual values: N comes back, the unit stays.
    const QString older = folder.filePath(QStringLiteral("older.txt"));
    platform::ItemWriter writer;
    for (const char *item : {"Ｒ選択", "新水準", "7", ""})
        writer.addText(q(item));
    ASSERT_TRUE(writer.writeTo(older));
    dialogs.answerFile(older);
    dialogs.answer(platform::MsgResult::OK);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList{q(NoEstimate)});
    EXPECT_EQ(s.Text1->text(), QStringLiteral("7"));
    EXPECT_EQ(s.Text3->text(), q("μm"));
    EXPECT_EQ(s.Myfile, older);
}

// A unit typed with the micro sign most keyboards give is saved as the μ the code page holds,
// which reads the same; a unit the code page cannot hold stops the save naming the unit box, its
// text and the character, and the old file and the screen stay as they were.
TEST_F(Confirmation, AUnitTheCodePageCannotHoldIsNamedAndTheMicroSignIsSavedAsMu) {
    writeEstimates({q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    typeInto(s.Text1, QStringLiteral("4"));
    typeInto(s.Text3, q("µm"));
    const QString file = folder.filePath(QStringLiteral("unit.txt"));
    dialogs.answerFile(file);
    s.mnuFileItem[3]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray saved = written.readAll();
    written.close();
    EXPECT_TRUE(saved.endsWith("\"\x92P\x88\xca\x81\x46\x83\xcam\"\r\n")) << saved.toHex().data();
    EXPECT_EQ(s.Text3->text(), q("µm"));

    typeInto(s.Text3, q("N/mm²"));
    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    s.mnuFileItem[3]->trigger();
    EXPECT_EQ(takeBoxes(),
              QStringList{q("単位「N/mm²」の文字 「²」(U+00B2) はシフト JIS で保存できない"
                            "ため、ファイルを書きませんでした。")});
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), saved);
    EXPECT_EQ(s.Text3->text(), q("N/mm²"));
    EXPECT_EQ(s.Text1->text(), QStringLiteral("4"));
}

// With the old levels compared and three class groups: the unit and every actual value come back;
// a file whose unit stands where this screen has an actual value has fewer class groups than this
// experiment and is refused, changing nothing.
TEST_F(Confirmation, TheUnitComesBackBesideTheActualValuesOfEveryClassGroup) {
    setSpec({4, 0, false, true});
    writeEstimates({q("20.000"), q("50.000"), q("88.000")},
                   {q("30.000"), q("60.000"), q("92.000")});
    frm8Kk &s = handOverToConfirmation();
    ASSERT_EQ(s.flxGridHonto->Cols(), 4);
    typeInto(s.Text3, q("％（重量）"));
    const QStringList typed = {q("10"), q("40"), q("80")};
    for (int g = 1; g <= 3; ++g)
        typeActual(g, typed[g - 1]);
    const QString file = folder.filePath(QStringLiteral("classes.txt"));
    dialogs.answerFile(file);
    s.mnuFileItem[3]->trigger();

    typeInto(s.Text3, q("％"));
    for (int g = 1; g <= 3; ++g)
        typeActual(g, QStringLiteral("1"));
    dialogs.answerFile(file);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(s.Text3->text(), q("％（重量）"));
    EXPECT_EQ(gridRow(*s.flxGridHonto, 1).mid(1), typed);

    const QString fewer = folder.filePath(QStringLiteral("fewer.txt"));
    platform::ItemWriter writer;
    for (const char *item : {"Ｒ選択", "新水準", "4", "10", "40", "単位：t"})
        writer.addText(q(item));
    ASSERT_TRUE(writer.writeTo(fewer));
    dialogs.answerFile(fewer);
    dialogs.answer(platform::MsgResult::OK);
    s.mnuFileItem[1]->trigger();
    EXPECT_EQ(
        takeBoxes(),
        QStringList{q("ファイルの項目 6「単位：t」は単位ですが、この画面では「3組 工程平均」の"
                      "実際値の項目です。このファイルはこの画面の実験のものではありません。")});
    EXPECT_EQ(s.Text3->text(), q("％（重量）"));
    EXPECT_EQ(gridRow(*s.flxGridHonto, 1).mid(1), typed);
    EXPECT_EQ(s.Myfile, file);
}

TEST_F(Confirmation, AFileNamingAnOuterLevelTheExperimentHasNotIsRefused) {
    setSpec({1, 2});
    writeEstimates({q("10.00"), q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    struct Case {
        const char *caption;
        const char *header;
        bool read;
    } cases[] = {{"R2", "R2", true}, {"R3", "R3", false}, {"R1", "R9", false}};
    for (const Case &c : cases) {
        const QString file = folder.filePath(QStringLiteral("outer.txt"));
        platform::ItemWriter writer;
        for (const char *item : {c.caption, c.header, "100", ""})
            writer.addText(q(item));
        ASSERT_TRUE(writer.writeTo(file));
        s.cmdRsentaku->setText(q("Ｒ選択"));
        dialogs.answer(platform::MsgResult::OK);
        dialogs.answerFile(file);
        s.mnuFileItem[1]->trigger();
        const QStringList shown = takeBoxes();
        ASSERT_EQ(shown.size(), 1) << c.caption;
        EXPECT_EQ(shown[0] == q(NoEstimate), c.read) << shown[0].toStdString();
        EXPECT_EQ(s.cmdRsentaku->text(), c.read ? q(c.caption) : q("Ｒ選択"));
    }
}

// --- Ways off the screen and printing --------------------------------------------------------

TEST_F(Confirmation, BackAndTopReturnToTheEvaluationScreen) {
    writeEstimates({q("12.00")});
    evaluation().Command1->setEnabled(false);
    frm8Kk &s = handOverToConfirmation();
    QTest::mouseClick(s.cmdBack, Qt::LeftButton);
    EXPECT_FALSE(frm8Kk::isLoaded());
    EXPECT_TRUE(evaluation().visible());
    EXPECT_TRUE(evaluation().Command1->isEnabled());

    handOverToConfirmation();
    basMenue::GoToTop(8);
    EXPECT_FALSE(frm8Kk::isLoaded());
    EXPECT_FALSE(frm7KandS::isLoaded());
    EXPECT_TRUE(frm0Start::instance().visible());
    frm0Start::instance().Hide();
}

TEST_F(Confirmation, TheViewsOfEarlierScreensBringThisScreenBack) {
    writeEstimates({q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    s.formVewItem[1]->trigger();
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(evaluation().visible());
    EXPECT_FALSE(evaluation().flxGrid->isEnabled());
    evaluation().formVewItem[5]->trigger();
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(evaluation().flxGrid->isEnabled());
    EXPECT_EQ(takeBoxes(), QStringList());
    frm6BS::Unload();
}

// The first section takes every outer level's row of averages, the old levels' row above them:
// it grows to show them whole, a dozen at the most with the rest scrolled, and the sections below
// it move down with its bottom edge; nothing overlaps, and the window stays on the display.
TEST_F(Confirmation, TheAveragesGridGrowsForItsRowsAndTheSectionsBelowMakeRoom) {
    for (const int outer : {2, 36}) {
        SCOPED_TRACE(outer);
        unloadAll();
        setSpec({3, outer});
        QStringList estimates;
        for (int r = 0; r < 2 * outer; ++r)
            estimates << QStringLiteral("%1.25").arg(r + 10);
        writeEstimates(estimates, {q("11.50"), q("12.50")});
        frm8Kk &s = handOverToConfirmation();
        QCoreApplication::processEvents();
        platform::Grid &averages = *s.flxGrid8;
        const int rows = outer + 1; // the old levels, then R1 to the last outer level
        const int whole = std::min(rows, 12);
        for (int r = 1; r <= whole; ++r)
            EXPECT_TRUE(averages.RowIsVisible(r)) << r;
        averages.ShowCell(rows, 1);
        EXPECT_TRUE(averages.RowIsVisible(rows));
        EXPECT_EQ(averages.TextMatrix(rows, 0), QStringLiteral("R%1").arg(outer));

        using namespace platform;
        const double bottom = topTwips(&averages) + heightTwips(&averages);
        for (QWidget *below : std::initializer_list<QWidget *>{
                 s.Label7[4], s.Text1, s.flxGridShinRai, s.cmdRsentaku, s.Label7[5], s.Label7[6],
                 s.flxGridHonto, s.Label7[8], s.flxGridSuitei, s.cmdRsentakuShin})
            EXPECT_GE(topTwips(below), bottom) << below->objectName().toStdString();
        EXPECT_GE(topTwips(s.flxGridHonto),
                  topTwips(s.flxGridShinRai) + heightTwips(s.flxGridShinRai));
        EXPECT_GE(topTwips(s.flxGridSuitei),
                  topTwips(s.flxGridHonto) + heightTwips(s.flxGridHonto));
        EXPECT_LE(topTwips(s.cmdRsentakuShin) + heightTwips(s.cmdRsentakuShin),
                  heightTwips(s.Frame1));
        // No control of the frame stands over another. (The title's box reaches into the top
        // edge of the first grid by design; its text stands above it.)
        const QList<QWidget *> shown = [&] {
            QList<QWidget *> found;
            for (QWidget *control : s.Frame1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (control->isVisibleTo(s.Frame1) && control->width() > 0 &&
                    control != s.LabelJmei)
                    found << control;
            return found;
        }();
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " / "
                    << shown[j]->objectName().toStdString();
        EXPECT_LE(topTwips(s.Frame1) + heightTwips(s.Frame1), topTwips(s.StatusBar1));
        EXPECT_LE(s.height(), screenSizeTwips().height());
        EXPECT_EQ(cutCaptions(s.window()), QStringList());
    }
}

TEST_F(Confirmation, PrintIsOnePageAndTheScreenComesBack) {
    PrintedPdfs pdfs;
    writeEstimates({q("12.00")});
    frm8Kk &s = handOverToConfirmation();
    const QSize size = s.window()->size();
    s.mnuFileItem[4]->trigger();
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    EXPECT_EQ(printtest::pageCount(pdfs.file(1)), 1);
    EXPECT_EQ(s.window()->size(), size);
    EXPECT_TRUE(s.Toolbar2->isVisible());
    EXPECT_TRUE(s.StatusBar1->isVisible());
    frmPrint::Unload();
}

} // namespace

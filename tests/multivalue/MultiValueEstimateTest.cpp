#include "evaluation/EvaluationTestSupport.h"

#include "anova/basSecond8.h"
#include "anova/frm6BS.h"
#include "leveltables/bas7IDB.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "platform/ScriptedDialogs.h"
#include "results/basFrmEGlf.h"
#include "results/frm8Kk.h"

#include <QLineEdit>

#include <vector>

// The multi-value estimate on the evaluation screen and the confirmation screen: picked terms,
// their process averages (omega sums of shares, products of powers of the multiple kinds), the
// half-widths, the write-back of a stepped level and "計算". The expected figures were worked
// out by hand with python3 (Ω(p) = −10 log10(1/p − 1); F(0.05; 1, 6) = 5.987378).
namespace {

using Kind = DataSpec::Kind;

QStringList texts(std::initializer_list<const char *> items) {
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

class MultiValueEstimate : public EvaluationFixture {
protected:
    void SetUp() override {
        EvaluationFixture::SetUp();
        basFrmEGlf::OldLevelsCompared = false;
    }
    void TearDown() override {
        frm8Kk::Unload();
        EvaluationFixture::TearDown();
    }

    void start(frm7KandS &screen) {
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command5);
        takeBoxes();
    }

    // A term grid as a completed selection leaves it: headers from the first term column, one
    // row of cells per class group (and outer level).
    static void writeTerms(platform::Grid &grid, int first, const QStringList &headers,
                           const std::vector<QStringList> &rows) {
        for (int c = 0; c < headers.size(); ++c) {
            grid.setTextMatrix(0, first + c, headers[c]);
            for (std::size_t r = 0; r < rows.size(); ++r)
                grid.setTextMatrix(static_cast<int>(r) + 1, first + c, rows[r][c]);
        }
    }

    // A level row of the class layout: its label, its class cells (column 5 marks a row with
    // values) and its cumulative class values in columns C + 3 on.
    static void writeClassRow(frm7KandS &screen, int row, const QString &label,
                              const QStringList &cumulative) {
        platform::Grid &means = *screen.flxGrid;
        const int classes = basKRBnRui::ClassifiedClassCount;
        means.setTextMatrix(row, 0, label);
        for (int c = 3; c <= classes + 2; ++c)
            means.setTextMatrix(row, c, QStringLiteral("1"));
        for (int l = 0; l < cumulative.size(); ++l)
            means.setTextMatrix(row, classes + 3 + l, cumulative[l]);
    }

    // The level-mark grid's degrees of freedom and the star of the new (1) or old (2) levels.
    static void star(frm7KandS &screen, int row, const char *df, int column) {
        screen.flxGridKomeH->setTextMatrix(row, 0, QString::fromUtf8(df));
        screen.flxGridKomeH->setTextMatrix(row, column, QStringLiteral("*"));
    }

    // "工程平均" as the completion leaves it enabled.
    void processAverage(frm7KandS &screen) {
        screen.Command2->setEnabled(true);
        platform::pressButton(screen.Command2);
    }
};

} // namespace

TEST_F(MultiValueEstimate, SharesAddOnTheOmegaScaleAndShareOfNoneTakesTheBoundaryHalfWidth) {
    // Four ordered classes (three cumulative groups), two samples a run. A1 and B2 starred with
    // 3 df each: n_e = 2 · 8 · 3 / (3 + 6) = 5.33; Ve = 25 (squared percent) with 6 df.
    //   40 ⊕ 60 ⊖ 50 = 50.00, half-width 100 √(F Ve' p(1 − p) / n_e) = 2.65;
    //   70 ⊕ 80 ⊖ 75 = 75.68 → 2.27;
    //   0 ⊕ 30 ⊖ 20 = 0.00: the share 1 / (2 n_e) in place of p → 1.54.
    frm7KandS &screen = openEvaluation({Kind::MeasuredShares, 4, 0, 2, false, false});
    mdlDeclare::ErrorVariance1 = 25;
    mdlDeclare::ErrorDf1 = 6;
    writeClassRow(screen, 1, QStringLiteral("A1"), {});
    writeClassRow(screen, 2, QStringLiteral("B2"), {});
    star(screen, 1, "3", 1);
    star(screen, 2, "3", 1);
    start(screen);
    writeTerms(
        *screen.flxGridS, 2, texts({"A1", "B2", "-1*Heikin"}),
        {texts({"40", "60", "-1*50"}), texts({"70", "80", "-1*75"}), texts({"0", "30", "-1*20"})});
    processAverage(screen);
    EXPECT_EQ(columnOf(*screen.flxGridKs, 0, 1, 3), texts({"50.00", "75.68", "0.00"}));
    EXPECT_EQ(columnOf(*screen.flxGridKs, 1, 1, 3), texts({"2.65", "2.27", "1.54"}));
    EXPECT_TRUE(screen.Command1->isEnabled());
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(MultiValueEstimate, ASharesEstimateComesBackThroughThreeDecimalsBeforeTheTwoShown) {
    // Three ordered classes (two cumulative groups). 30 ⊕ 56.27 ⊖ 50 = 35.54494 %: taken as
    // 35.545, shown 35.55 (rounded once it would read 35.54); 40 ⊕ 60 ⊖ 50 = 50.00.
    frm7KandS &screen = openEvaluation({Kind::MeasuredShares, 3, 0, 2, false, false});
    mdlDeclare::ErrorVariance1 = 25;
    mdlDeclare::ErrorDf1 = 6;
    writeClassRow(screen, 1, QStringLiteral("A1"), {});
    writeClassRow(screen, 2, QStringLiteral("B2"), {});
    star(screen, 1, "2", 1);
    star(screen, 2, "2", 1);
    start(screen);
    writeTerms(*screen.flxGridS, 2, texts({"A1", "B2", "-1*Heikin"}),
               {texts({"30", "56.27", "-1*50"}), texts({"40", "60", "-1*50"})});
    processAverage(screen);
    EXPECT_EQ(columnOf(*screen.flxGridKs, 0, 1, 2), texts({"35.55", "50.00"}));
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(MultiValueEstimate, MultipleKindsMultiplyPowersAndAMeanOfOneIsNoShare) {
    // Two multiple measured values a sample, two samples: n_e = 2 · 8 · 2 / (2 + 2 + 2) = 5.33,
    // Ve = 0.5 with 6 df; the half-width is √(F Ve e / n_e) in the unit of the estimate.
    //   2 · 3 ÷ 1.5 · 1.5² ÷ 2.5² = 1.44 → 0.90; every term 1 gives 1.00 → 0.75 (a mean of 1
    //   is an ordinary value of these kinds, not a share of 100 %).
    frm7KandS &screen = openEvaluation({Kind::MultipleMeasured, 2, 0, 2, false, false});
    mdlDeclare::ErrorVariance1 = 0.5;
    mdlDeclare::ErrorDf1 = 6;
    writeClassRow(screen, 1, QStringLiteral("A1"), {});
    writeClassRow(screen, 2, QStringLiteral("B2"), {});
    star(screen, 1, "2", 1);
    star(screen, 2, "2", 1);
    start(screen);
    writeTerms(
        *screen.flxGridS, 2, texts({"A1", "B2", "-A1B2", "2*C1", "-2*Heikin"}),
        {texts({"2", "3", "-1.5", "2*1.5", "-2*2.5"}), texts({"1", "1", "-1", "2*1", "-2*1"})});
    processAverage(screen);
    EXPECT_EQ(columnOf(*screen.flxGridKs, 0, 1, 2), texts({"1.44", "1.00"}));
    EXPECT_EQ(columnOf(*screen.flxGridKs, 1, 1, 2), texts({"0.90", "0.75"}));

    // A term of 0 with a negative coefficient would divide by 0: refused, naming the row and the
    // term, and no estimate stands.
    screen.flxGridS->setTextMatrix(2, 6, QStringLiteral("-2*0"));
    dialogs.answer(platform::MsgResult::OK);
    clickCell(*screen.flxGridKs, 1, 0);
    const QStringList boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("2組")) &&
                boxes[0].contains(QStringLiteral("-2*Heikin")) &&
                boxes[0].contains(QStringLiteral("計算できません")))
        << boxes[0].toStdString();
    EXPECT_EQ(columnOf(*screen.flxGridKs, 0, 1, 2), texts({"", ""}));
    EXPECT_EQ(columnOf(*screen.flxGridKs, 1, 1, 2), texts({"", ""}));
}

// A product of powers is shown only below 1E+15, where the digits the format writes out are still
// the estimate's; at 1E+15 and beyond the step is refused with a message naming the row, and no
// estimate or half-width stands. A half-width of a huge error variance is refused likewise.
TEST_F(MultiValueEstimate, EstimatesAndHalfWidthsTooLargeToShowAreRefused) {
    frm7KandS &screen = openEvaluation({Kind::MultipleMeasured, 2, 0, 2, false, false});
    mdlDeclare::ErrorVariance1 = 0.5;
    mdlDeclare::ErrorDf1 = 6;
    writeClassRow(screen, 1, QStringLiteral("A1"), {});
    writeClassRow(screen, 2, QStringLiteral("B2"), {});
    star(screen, 1, "2", 1);
    star(screen, 2, "2", 1);
    start(screen);
    const QString tooLarge =
        QStringLiteral("が数値にならないか大きすぎる（絶対値 1E+15 以上）ため、"
                       "表示できません。項の値とデータの単位を確かめて下さい。");

    // 1E+7 · 1E+7 = 1E+14 is shown; its half-width √(F Ve e / n_e) = 7492106.85
    // (evaluation/shown_bounds.py).
    writeTerms(*screen.flxGridS, 2, texts({"A1", "B2"}),
               {texts({"1E+7", "1E+7"}), texts({"2", "3"})});
    processAverage(screen);
    EXPECT_EQ(columnOf(*screen.flxGridKs, 0, 1, 2), texts({"100000000000000.00", "6.00"}));
    EXPECT_EQ(screen.flxGridKs->TextMatrix(1, 1), QStringLiteral("7492106.85"));
    EXPECT_TRUE(takeBoxes().isEmpty());

    const struct {
        const char *a1;
        const char *b2;
        const char *says;
    } cases[] = {
        {"1E+8", "1E+7", "1組の工程平均"},     // exactly 1E+15
        {"1E+100", "1E+100", "1組の工程平均"}, // 1E+200
        {"1E+200", "1E+200", "1組の工程平均"}, // an infinity
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a1);
        writeTerms(*screen.flxGridS, 2, texts({"A1", "B2"}),
                   {texts({c.a1, c.b2}), texts({"2", "3"})});
        dialogs.answer(platform::MsgResult::OK);
        clickCell(*screen.flxGridKs, 1, 0);
        EXPECT_EQ(takeBoxes(), QStringList{QString::fromUtf8(c.says) + tooLarge});
        EXPECT_EQ(columnOf(*screen.flxGridKs, 0, 1, 2), texts({"", ""}));
        EXPECT_EQ(columnOf(*screen.flxGridKs, 1, 1, 2), texts({"", ""}));
    }

    writeTerms(*screen.flxGridS, 2, texts({"A1", "B2"}), {texts({"2", "3"}), texts({"2", "3"})});
    mdlDeclare::ErrorVariance1 = 1e40;
    dialogs.answer(platform::MsgResult::OK);
    clickCell(*screen.flxGridKs, 1, 0);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("信頼限界") + tooLarge});
    EXPECT_EQ(columnOf(*screen.flxGridKs, 1, 1, 2), texts({"", ""}));
}

namespace {

// The road from "始めます" to "計算" of one experiment without an outer factor: A1 and B2 for
// the new levels, A2 and B1 for the old ones, each starred with its degrees of freedom.
struct Road {
    DataSpec spec;
    double variance;
    const char *df;
    QStringList newHeaders;
    std::vector<QStringList> newTerms;
    QStringList oldHeaders;
    std::vector<QStringList> oldTerms;
};

class MultiValueConfirmation : public MultiValueEstimate {
protected:
    frm8Kk &walk(const Road &road) {
        frm7KandS &screen = openEvaluation(road.spec);
        mdlDeclare::ErrorVariance1 = road.variance;
        mdlDeclare::ErrorDf1 = 6;
        const QStringList labels = texts({"A1", "A2", "B1", "B2"});
        for (int r = 0; r < labels.size(); ++r)
            writeClassRow(screen, r + 1, labels[r], {});
        star(screen, 1, road.df, 1);
        star(screen, 4, road.df, 1);
        star(screen, 2, road.df, 2);
        star(screen, 3, road.df, 2);
        basSecond8::SaveEstimateGrid();
        start(screen);
        writeTerms(*screen.flxGridS, 2, road.newHeaders, road.newTerms);
        processAverage(screen);
        EXPECT_TRUE(screen.Check1->isEnabled());
        platform::pressButton(screen.Check1);
        EXPECT_TRUE(screen.Check1->isChecked());
        writeTerms(*screen.flxGridR, 2, road.oldHeaders, road.oldTerms);
        processAverage(screen);
        platform::pressButton(screen.Command1);
        frm8Kk &confirmation = frm8Kk::instance();
        EXPECT_TRUE(confirmation.visible());
        return confirmation;
    }

    void calculate(frm8Kk &screen, const char *runs, const QStringList &actual) {
        screen.Text1->setText(QString::fromUtf8(runs));
        for (int k = 0; k < actual.size(); ++k)
            screen.flxGridHonto->setTextMatrix(1, k + 1, actual[k]);
        platform::pressButton(screen.Command1);
    }
};

} // namespace

TEST_F(MultiValueConfirmation, SharesGetTheirLimitsForNRunsAndTheFieldEstimateOnTheOmegaScale) {
    // New 50.00, 75.68, 0.00 as above; old 30 ⊕ 50 ⊖ 40 = 39.13, 60 ⊕ 70 ⊖ 65 = 65.33,
    // 10 ⊕ 20 ⊖ 15 = 13.60. N = 3 with the stored n_e = 48 / 9:
    //   100 √((1/N + 1/n_e) Ve' F p(1 − p)) = 4.41, 3.79; at 0 % the share 1/(2 n_e) → 2.57.
    // Field: Ω⁻¹(Ω(actual) − (Ω(old) − Ω(new))) for the actual 35, 68, 80 (running totals, as the
    // ordered classes hold them) → 45.58, 77.82, 0.00 (2.5E-8 %).
    frm8Kk &screen = walk(
        {{Kind::MeasuredShares, 4, 0, 2, false, false, true},
         25,
         "3",
         texts({"A1", "B2", "-1*Heikin"}),
         {texts({"40", "60", "-1*50"}), texts({"70", "80", "-1*75"}), texts({"0", "30", "-1*20"})},
         texts({"A2", "B1", "-1*Heikin"}),
         {texts({"30", "50", "-1*40"}), texts({"60", "70", "-1*65"}),
          texts({"10", "20", "-1*15"})}});
    EXPECT_EQ(rowOf(*screen.flxGrid8, 1, 1, 3), texts({"39.13", "65.33", "13.60"}));
    EXPECT_EQ(rowOf(*screen.flxGrid8, 2, 1, 3), texts({"50.00", "75.68", "0.00"}));
    calculate(screen, "3", texts({"35", "68", "80"}));
    EXPECT_EQ(rowOf(*screen.flxGridShinRai, 1, 1, 6),
              texts({"50.00", "±4.41", "75.68", "±3.79", "0.00", "±2.57"}));
    EXPECT_EQ(rowOf(*screen.flxGridSuitei, 1, 1, 3), texts({"45.58", "77.82", "0.00"}));
    EXPECT_TRUE(takeBoxes().isEmpty());

    // An N that gives no count is refused, and the limits of the N before go with it; the field
    // estimate, which has inputs of its own, is computed all the same.
    for (const char *runs : {"0", "-2", "0.4", "2.5", "", "abc"}) {
        SCOPED_TRACE(runs);
        calculate(screen, "3", texts({"35", "68", "80"}));
        ASSERT_EQ(screen.flxGridShinRai->TextMatrix(1, 2), QStringLiteral("±4.41"));
        dialogs.answer(platform::MsgResult::OK);
        calculate(screen, runs, texts({"35", "68", "80"}));
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("計算できません"))) << boxes[0].toStdString();
        EXPECT_EQ(rowOf(*screen.flxGridShinRai, 1, 1, 6),
                  texts({"50.00", "", "75.68", "", "0.00", ""}));
        EXPECT_EQ(rowOf(*screen.flxGridSuitei, 1, 1, 3), texts({"45.58", "77.82", "0.00"}));
    }
    // "3.0" is the whole number 3.
    calculate(screen, "3.0", texts({"35", "68", "80"}));
    EXPECT_EQ(rowOf(*screen.flxGridShinRai, 1, 1, 6),
              texts({"50.00", "±4.41", "75.68", "±3.79", "0.00", "±2.57"}));
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(MultiValueConfirmation, MultipleKindsCarryTheGainAsARatioAndRefuseAnOldEstimateOfNought) {
    // New 1.44 and 1.00 as above, old 3 · 2 ÷ 2 = 3.00 and 1.5 · 2 ÷ 1.2 = 2.50. N = 3:
    // √((1/N + 1/n_e) Ve F e) = 1.50, 1.25. Field: actual ÷ (old ÷ new) = 4.5 ÷ (3 ÷ 1.44) = 2.16
    // and 5 ÷ (2.5 ÷ 1) = 2.00 (the actual values running totals, as the ordered classes hold
    // them).
    const Road road{
        {Kind::MultipleCounted, 2, 0, 2, false, false, true},
        0.5,
        "2",
        texts({"A1", "B2", "-A1B2", "2*C1", "-2*Heikin"}),
        {texts({"2", "3", "-1.5", "2*1.5", "-2*2.5"}), texts({"1", "1", "-1", "2*1", "-2*1"})},
        texts({"A2", "B1", "-1*Heikin"}),
        {texts({"3", "2", "-1*2"}), texts({"1.5", "2", "-1*1.2"})}};
    frm8Kk &screen = walk(road);
    calculate(screen, "3", texts({"4.5", "5"}));
    EXPECT_EQ(rowOf(*screen.flxGridShinRai, 1, 1, 4), texts({"1.44", "±1.50", "1.00", "±1.25"}));
    EXPECT_EQ(rowOf(*screen.flxGridSuitei, 1, 1, 2), texts({"2.16", "2.00"}));
    EXPECT_TRUE(takeBoxes().isEmpty());

    // An old estimate of 0 would divide by 0: said, and the field estimate of the old estimate
    // before goes.
    screen.flxGrid8->setTextMatrix(1, 2, QStringLiteral("0.00"));
    dialogs.answer(platform::MsgResult::OK);
    calculate(screen, "3", texts({"4.5", "5"}));
    const QStringList boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("2組")) &&
                boxes[0].contains(QStringLiteral("計算できません")))
        << boxes[0].toStdString();
    EXPECT_EQ(rowOf(*screen.flxGridSuitei, 1, 1, 2), texts({"", ""}));

    // The ordered classes hold running totals: an actual value below the one before it is
    // refused by both cells' names, and the estimate of the values before goes.
    screen.flxGrid8->setTextMatrix(1, 2, QStringLiteral("2.50"));
    calculate(screen, "3", texts({"4.5", "5"}));
    ASSERT_EQ(rowOf(*screen.flxGridSuitei, 1, 1, 2), texts({"2.16", "2.00"}));
    dialogs.answer(platform::MsgResult::OK);
    calculate(screen, "3", texts({"4.5", "2"}));
    EXPECT_EQ(takeBoxes(),
              texts({"現場工程平均（旧）の実際値「2組 工程平均」の 2 が、その前の「1組 "
                     "工程平均」の 4.5 より小さいため、現場工程平均（新）を計算できま"
                     "せん。分類値は累積表示です。「2組 工程平均」には 1組 から 2組 "
                     "までの累積を入力して下さい。"}));
    EXPECT_EQ(rowOf(*screen.flxGridSuitei, 1, 1, 2), texts({"", ""}));
}

// On the confirmation screen too, a limit or a field estimate that is no figure to show is said
// and left empty: a limit beside a huge error variance, a ratio carried to a huge actual value.
TEST_F(MultiValueConfirmation, LimitsAndFieldEstimatesTooLargeToShowAreRefused) {
    const Road road{
        {Kind::MultipleCounted, 2, 0, 2, false, false, true},
        0.5,
        "2",
        texts({"A1", "B2", "-A1B2", "2*C1", "-2*Heikin"}),
        {texts({"2", "3", "-1.5", "2*1.5", "-2*2.5"}), texts({"1", "1", "-1", "2*1", "-2*1"})},
        texts({"A2", "B1", "-1*Heikin"}),
        {texts({"3", "2", "-1*2"}), texts({"1.5", "2", "-1*1.2"})}};
    frm8Kk &screen = walk(road);
    calculate(screen, "3", texts({"4.5", "5"}));
    ASSERT_EQ(rowOf(*screen.flxGridShinRai, 1, 1, 4), texts({"1.44", "±1.50", "1.00", "±1.25"}));
    ASSERT_TRUE(takeBoxes().isEmpty());

    const QString tooLarge =
        QStringLiteral("が数値にならないか大きすぎる（絶対値 1E+15 以上）ため、"
                       "表示できません。項の値とデータの単位を確かめて下さい。");
    mdlDeclare::ErrorVariance1 = 1e40;
    dialogs.answer(platform::MsgResult::OK);
    dialogs.answer(platform::MsgResult::OK);
    calculate(screen, "3", texts({"4.5", "1E+300"}));
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("確認実験の信頼限界") + tooLarge,
                                        QStringLiteral("2組の現場工程平均（新）") + tooLarge}));
    EXPECT_EQ(rowOf(*screen.flxGridShinRai, 1, 1, 4), texts({"1.44", "", "1.00", ""}));
    EXPECT_EQ(rowOf(*screen.flxGridSuitei, 1, 1, 2), texts({"", ""}));
}

TEST_F(MultiValueEstimate, OuterCellsArePickedAtTheFirstOuterLevelNewAndAtTheChosenOneOld) {
    // Three outer levels, three ordered classes: two class groups per outer level.
    frm7KandS &screen = openEvaluation({Kind::MeasuredShares, 3, 3, 1, false, false, true});
    const QStringList labels = texts({"R1A1", "R2A1", "R3A1"});
    for (int r = 0; r < labels.size(); ++r)
        writeClassRow(screen, r + 1, labels[r],
                      {QString::number(10 + 20 * r), QString::number(20 + 20 * r)});
    basSecond8::SaveEstimateGrid();
    start(screen);

    const auto pick = [&](int row) {
        dialogs.answer(platform::MsgResult::OK);
        clickCell(*screen.flxGrid, row, 3);
        return takeBoxes();
    };
    EXPECT_EQ(pick(3), texts({"R1の付いた因子を選択して下さい。R2・・・の付いた因子は自動表示され"
                              "ます。"}));
    EXPECT_EQ(pick(1), QStringList());
    EXPECT_EQ(screen.flxGridS->TextMatrix(0, 3), QStringLiteral("R1A1"));
    EXPECT_EQ(columnOf(*screen.flxGridS, 3, 1, 6), texts({"10", "20", "30", "40", "50", "60"}));
    EXPECT_EQ(pick(1), texts({"この因子は既にピックアップされています。"}));
    EXPECT_EQ(pick(8), QStringList()); // a row without values is passed over

    // The old levels at R2: only cells of R2 fit them.
    screen.Check1->setEnabled(true);
    platform::pressButton(screen.Check1);
    platform::pressButton(screen.cmdRsentaku);
    platform::pressButton(screen.cmdRsentaku);
    ASSERT_EQ(screen.cmdRsentaku->text(), QStringLiteral("R2"));
    EXPECT_EQ(pick(1), texts({"R　が一致しません。"}));
    EXPECT_EQ(pick(2), QStringList());
    EXPECT_EQ(screen.flxGridR->TextMatrix(0, 3), QStringLiteral("R2A1"));
    EXPECT_EQ(columnOf(*screen.flxGridR, 3, 1, 2), texts({"30", "40"}));
}

TEST_F(MultiValueEstimate, NextWritesTheSteppedLevelsEstimatesIntoTheRowsOfItsLabels) {
    // Three outer levels of a two-level A, laid out level by level (R1A1, R1A2, R2A1, ...): the
    // rows of A1 are two apart, not three. Three ordered classes: two class groups.
    frm7KandS &screen = openEvaluation({Kind::MeasuredShares, 3, 3, 1, false, false, true});
    const QStringList labels = texts({"R1A1", "R1A2", "R2A1", "R2A2", "R3A1", "R3A2"});
    for (int r = 0; r < labels.size(); ++r)
        writeClassRow(screen, r + 1, labels[r], {QStringLiteral("1"), QStringLiteral("2")});
    basSecond8::SaveEstimateGrid();
    const int cumulative = basKRBnRui::ClassifiedClassCount + 3;
    const int limits = bas7IDB::LimitColumnStart + 1;
    const auto next = [&](const char *caption) {
        screen.Command5->setText(QString::fromUtf8(caption));
        screen.Command1->setEnabled(true);
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
        takeBoxes();
    };
    for (int i = 1; i <= 6; ++i) {
        screen.flxGridKs->setTextMatrix(i, 0, QStringLiteral("%1.00").arg(40 + i));
        screen.flxGridKs->setTextMatrix(i, 1, QStringLiteral("0.%1").arg(i));
    }
    next("RA1");
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const int row = 2 * j - 1;
        EXPECT_EQ(rowOf(*screen.flxGrid, row, cumulative, cumulative + 1),
                  (QStringList{QStringLiteral("%1.00").arg(39 + 2 * j),
                               QStringLiteral("%1.00").arg(40 + 2 * j)}));
        EXPECT_EQ(rowOf(*screen.flxGrid, row, limits, limits + 1),
                  (QStringList{QStringLiteral("0.%1").arg(2 * j - 1),
                               QStringLiteral("0.%1").arg(2 * j)}));
        EXPECT_EQ(rowOf(*screen.flxGrid, row + 1, cumulative, cumulative + 1), texts({"1", "2"}));
    }

    // The old levels at R2: their estimate grid has one block, rows 1 and 2, and it goes to R2A2.
    screen.Check1->setEnabled(true);
    platform::pressButton(screen.Check1);
    platform::pressButton(screen.cmdRsentaku);
    platform::pressButton(screen.cmdRsentaku);
    screen.flxGridKr->setTextMatrix(1, 0, QStringLiteral("31.00"));
    screen.flxGridKr->setTextMatrix(2, 0, QStringLiteral("32.00"));
    next("RA2");
    EXPECT_EQ(rowOf(*screen.flxGrid, 4, cumulative, cumulative + 1), texts({"31.00", "32.00"}));
    EXPECT_EQ(rowOf(*screen.flxGrid, 6, cumulative, cumulative + 1), texts({"1", "2"}));
}

namespace {

class MultiValueCompletion : public MultiValueEstimate {
protected:
    // The analysis table's rows, every one marked significant.
    static void markedAnovaRows(const QStringList &symbols) {
        platform::Grid &table = *frm6BS::instance().flxGrid;
        for (int r = 1; r < table.Rows(); ++r)
            for (int c : {1, 6})
                table.setTextMatrix(r, c, QString());
        for (int i = 0; i < symbols.size(); ++i) {
            table.setTextMatrix(i + 2, 1, symbols[i]);
            table.setTextMatrix(i + 2, 6, QStringLiteral("*"));
        }
    }

    void pick(frm7KandS &screen, const char *label) {
        const std::size_t before = dialogs.boxes().size();
        const int row = levelRow(screen, QString::fromUtf8(label));
        if (!screen.flxGrid->RowIsVisible(row))
            screen.flxGrid->setTopRow(row);
        clickCell(*screen.flxGrid, row, 3);
        ASSERT_EQ(dialogs.boxes().size(), before) << dialogs.boxTexts().join('\n').toStdString();
    }

    static QStringList headers(const platform::Grid &grid, int from) {
        QStringList texts;
        for (int c = from; c < grid.Cols() && !grid.TextMatrix(0, c).isEmpty(); ++c)
            texts << grid.TextMatrix(0, c);
        return texts;
    }
};

} // namespace

TEST_F(MultiValueCompletion, AMainEffectInTwoPickedCellsIsTakenOutOnceWithItsClassValues) {
    // A1B2 and A1C2 both hold A1: with A significant it must stay once, so one -1*A1 column
    // follows, each class group's cell the coefficient and A1's cumulative value. The
    // coefficients add up to 1 already: no mean column.
    frm7KandS &screen = openEvaluation({Kind::MeasuredShares, 3, 0, 1, false, false});
    markedAnovaRows(texts({"A", "B", "AB", "C", "AC"}));
    const QStringList labels = texts({"A1", "A2", "B1", "B2", "C1", "C2", "A1B2", "A1C2"});
    for (int r = 0; r < labels.size(); ++r)
        writeClassRow(
            screen, r + 1, labels[r],
            {QStringLiteral("%1.5").arg(10 * r + 1), QStringLiteral("%1.5").arg(10 * r + 2)});
    start(screen);
    pick(screen, "A1B2");
    pick(screen, "A1C2");
    platform::pressButton(screen.Command3);
    EXPECT_EQ(headers(*screen.flxGridS, 2), texts({"A1B2", "A1C2", "-1*A1"}));
    EXPECT_EQ(columnOf(*screen.flxGridS, 4, 1, 2), texts({"-1*1.5", "-1*2.5"}));
    EXPECT_TRUE(screen.Command2->isEnabled());
    EXPECT_FALSE(screen.Command3->isEnabled());
}

TEST_F(MultiValueCompletion, AnOuterCellInTwoPickedCellsCountsTowardsItsMainEffect) {
    // R1A1B2 and R1A1C1 both hold R1A1 (and A1): -1*R1A1 takes the repeat out at every outer
    // level, and it also takes one A1 out, which leaves A1 in once: no column for A1. Counted
    // effect by effect, R1A1B2 + R1A1C1 − R1A1 holds μ, r, a, b, c, ra, rb, rc, ab, ac, rab and
    // rac once each, so no mean column is needed either.
    frm7KandS &screen = openEvaluation({Kind::MeasuredShares, 3, 2, 1, false, false});
    markedAnovaRows(texts({"A", "B", "C", "AB", "AC", "RA", "RB", "RC", "RAB", "RAC"}));
    const QStringList labels =
        texts({"R1A1B2", "R2A1B2", "R1A1C1", "R2A1C1", "R1A1", "R2A1", "A1", "B2", "C1"});
    for (int r = 0; r < labels.size(); ++r)
        writeClassRow(screen, r + 1, labels[r],
                      {QString::number(10 * r + 11), QString::number(10 * r + 12)});
    start(screen);
    pick(screen, "R1A1B2");
    pick(screen, "R1A1C1");
    platform::pressButton(screen.Command3);
    EXPECT_EQ(headers(*screen.flxGridS, 3), texts({"R1A1B2", "R1A1C1", "-1*R1A1"}));
    EXPECT_EQ(columnOf(*screen.flxGridS, 3, 1, 4), texts({"11", "12", "21", "22"}));
    EXPECT_EQ(columnOf(*screen.flxGridS, 5, 1, 4), texts({"-1*51", "-1*52", "-1*61", "-1*62"}));
}

TEST_F(MultiValueConfirmation, CalculationWaitsForAnOuterLevelAndThenTakesThatLevelsEstimate) {
    // Two outer levels, three ordered classes: the new estimates stand per outer level.
    frm7KandS &evaluation = openEvaluation({Kind::MeasuredShares, 3, 2, 1, false, false});
    start(evaluation);
    const QStringList estimates = texts({"41.00", "61.00", "42.00", "62.00"});
    for (int r = 0; r < estimates.size(); ++r)
        evaluation.flxGridKs->setTextMatrix(r + 1, 0, estimates[r]);
    evaluation.Command1->setEnabled(true);
    platform::pressButton(evaluation.Command1);
    frm8Kk &screen = frm8Kk::instance();
    ASSERT_TRUE(screen.visible());
    const QStringList before = rowOf(*screen.flxGridShinRai, 1, 1, 4);

    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen.Command1);
    EXPECT_EQ(takeBoxes(), texts({"Ｒ選択　ボタンをクリックしてＲを選択して下さい。"}));
    EXPECT_EQ(rowOf(*screen.flxGridShinRai, 1, 1, 4), before);

    platform::pressButton(screen.cmdRsentaku);
    platform::pressButton(screen.cmdRsentaku);
    ASSERT_EQ(screen.flxGridShinRai->TextMatrix(1, 0), QStringLiteral("R2"));
    // No N typed yet: the averages are copied, and the limit is refused by name.
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen.Command1);
    EXPECT_EQ(screen.flxGridShinRai->TextMatrix(1, 1), QStringLiteral("42.00"));
    EXPECT_EQ(screen.flxGridShinRai->TextMatrix(1, 3), QStringLiteral("62.00"));
    EXPECT_EQ(takeBoxes(),
              texts({"確認実験の回数Ｎが入力されていないため、信頼限界を計算できません。"}));
}

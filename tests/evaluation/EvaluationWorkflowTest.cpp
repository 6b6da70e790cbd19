#include "leveltables/LevelTablesTestSupport.h"

#include "results/frm8Kk.h"
#include "shell/basCase8.h"
#include "shell/basCmdBack.h"

#include <QTest>

// The evaluation screen's road as the user takes it: data typed, analysed, handed over by the
// analysis screen's next, then "始めます", clicks on the level-mean rows, the completion, the
// process average and, for the old levels, the compare step.
//
// The tile experiment (L8, A..G on columns 1..7, 100 tiles per run, defectives 16 17 12 6 6 68
// 42 26): B (S = 0.551) and C (S = 0.101) pool into the error; Se = 115.4025 with 794 df, Ve =
// 0.14534. Level shares: A1 51/400 = 12.75 %, A2 35.5 %, D1 19 %, E2 17.75 %, F1 13.5 %,
// F2 34.75 %, G2 15.25 %; grand mean 193/800 = 24.125 %, shown 24.13.
// New levels A1 D1 E2 F1 G2 on the omega scale, Ω(p) = -10 log10(1/p - 1):
//   Ω(12.75) + Ω(19) + Ω(17.75) + Ω(13.5) + Ω(15.25) - 4 Ω(24.13) → 1.990 % (1.992 % with the
//   unrounded grand mean), shown 1.99;
// old levels A2 D1 E2 F2 G2: → 20.6946 %, taken as 20.695 (three decimals) and shown 20.70.
// Half-widths: n_e = 800 / (1 + 5) = 133.3, F(0.05; 1, 794) = 3.8532, Ve as the table shows
// it (0.145): 100 √(F Ve / n_e · p(1 - p) / (p̄(1 - p̄))) with p̄ = 0.24125: 2.11 at p = 0.0199,
// 6.13 at p = 0.2070.
namespace {

using Kind = DataSpec::Kind;
using platform::MsgResult;

class EvaluationWorkflow : public LevelTablesFixture {
protected:
    frm7KandS &screen() { return frm7KandS::instance(); }

    void TearDown() override {
        frm8Kk::Unload();
        LevelTablesFixture::TearDown();
    }

    // The tile experiment typed, analysed and handed over.
    void tileExperiment() {
        frm5DBf &data = openDataScreen({Kind::ClassifiedCounts, 2, 0, 100, false, false, true});
        assignColumns({"A", "B", "C", "D", "E", "F", "G"});
        const int defectives[8] = {16, 17, 12, 6, 6, 68, 42, 26};
        for (int run = 1; run <= 8; ++run)
            typeData(data, run, 1, 1, defectives[run - 1]);
        handOver(data);
        // The proposal marks B, C, D and E for pooling; the hint keeps D and E.
        frm6BS &anova = frm6BS::instance();
        anova.optSyokyo->setValue(true);
        for (const char *factor : {"D", "E"}) {
            const int row = anovaRow(factor);
            clickTableCell(row, 8);
            ASSERT_EQ(cell(row, 8), QString()) << factor;
        }
        runSteps();
        pressNext();
    }

    int anovaRow(const char *symbol) {
        for (int r = 1; r < frm6BS::instance().flxGrid->Rows(); ++r)
            if (cell(r, 1) == q(symbol))
                return r;
        return -1;
    }

    // A press that shows one message, answered with OK; its text.
    QString pressAnswering(QAbstractButton *button) {
        dialogs.answer(MsgResult::OK);
        platform::pressButton(button);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore + 1)
            << dialogs.boxTexts().join('\n').toStdString();
        shownBefore = dialogs.boxes().size();
        return dialogs.boxes().back().text;
    }
    void press(QAbstractButton *button) {
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        platform::pressButton(button);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
    }

    int rowOf(const QString &label) {
        for (int r = 1; r < levelGrid().Rows(); ++r)
            if (levelGrid().TextMatrix(r, 0) == label)
                return r;
        return -1;
    }
    // A left click on the value of a level-mean row (or on its label in column 0), scrolled into
    // view first.
    void clickRow(platform::Grid &grid, int row, int col = 1) {
        grid.setTopRow(std::max(row - 2, grid.FixedRows()));
        const QPoint inGrid(grid.ColPos(col) / 15 + grid.ColWidth(col) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
    }
    void pick(const char *label, int col = 1) {
        const int row = rowOf(q(label));
        ASSERT_GT(row, 0) << label;
        clickRow(levelGrid(), row, col);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
    }
    QString pickRefused(const char *label, int col = 1) {
        const int row = rowOf(q(label));
        dialogs.answer(MsgResult::OK);
        clickRow(levelGrid(), row, col);
        EXPECT_EQ(dialogs.boxes().size(), shownBefore + 1);
        shownBefore = dialogs.boxes().size();
        return dialogs.boxes().back().text;
    }

    static QStringList headers(const platform::Grid &grid, int from) {
        QStringList texts;
        for (int c = from; c < grid.Cols() && !grid.TextMatrix(0, c).isEmpty(); ++c)
            texts << grid.TextMatrix(0, c);
        return texts;
    }
    static QStringList cells(const platform::Grid &grid, int row, int from) {
        QStringList texts;
        for (int c = from; c < grid.Cols() && !grid.TextMatrix(0, c).isEmpty(); ++c)
            texts << grid.TextMatrix(row, c);
        return texts;
    }
    static QStringList columnOf(const platform::Grid &grid, int column) {
        return {grid.TextMatrix(1, column), grid.TextMatrix(2, column)};
    }
    QStringList stars(int column) {
        QStringList starred;
        for (int r = 1; r < markGrid().Rows(); ++r)
            if (markGrid().TextMatrix(r, column) == QStringLiteral("*"))
                starred << levelGrid().TextMatrix(r, 0);
        return starred;
    }
};

} // namespace

TEST_F(EvaluationWorkflow, TileExperimentGivesTheProcessAveragesOfTheNewAndOldLevels) {
    tileExperiment();
    ASSERT_EQ(labels(), texts({"A1", "A2", "平均", "D1", "D2", "平均", "E1", "E2", "平均", "F1",
                               "F2", "平均", "G1", "G2", "平均"}));
    frm7KandS &s = screen();

    // Before the start a click on the grid only says so, and takes no undo step.
    EXPECT_EQ(pickRefused("A1"), q("先に　始めます　ボタンをクリックしてください"));
    EXPECT_EQ(basCmdBack::UndoStep, 0);

    // Without nested factors the first press goes straight to the overall estimate.
    EXPECT_EQ(pressAnswering(s.Command5), q("Totalの工程平均を求めます"));
    EXPECT_EQ(s.Command5->text(), q("Total"));
    EXPECT_FALSE(s.Command5->isEnabled());
    EXPECT_TRUE(s.Command3->isEnabled());
    EXPECT_TRUE(s.Label2->isVisible());

    for (const char *level : {"A1", "D1", "E2", "F1", "G2"})
        pick(level);
    EXPECT_EQ(headers(*s.flxGridS, 1), texts({"A1", "D1", "E2", "F1", "G2"}));
    EXPECT_EQ(cells(*s.flxGridS, 1, 1), texts({"12.75", "19.00", "17.75", "13.50", "15.25"}));
    EXPECT_EQ(stars(1), texts({"A1", "D1", "E2", "F1", "G2"}));
    // A level of a factor already picked is refused.
    EXPECT_EQ(pickRefused("A2"), q("この因子は既にピックアップされています。"));

    press(s.Command3);
    EXPECT_EQ(headers(*s.flxGridS, 1), texts({"A1", "D1", "E2", "F1", "G2", "-4*Heikin"}));
    EXPECT_EQ(s.flxGridS->TextMatrix(1, 6), q("-4*24.13"));
    EXPECT_FALSE(s.Command3->isEnabled());
    EXPECT_TRUE(s.Command2->isEnabled());
    EXPECT_FALSE(s.Label2->isVisible());

    press(s.Command2);
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), q("1.99"));
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 1), q("2.11"));
    EXPECT_TRUE(s.Command1->isEnabled());
    EXPECT_TRUE(s.Check1->isEnabled()) << "the specification asks for the old levels";

    // The old levels: the compare step shows their grids and starts a fresh selection.
    press(s.Check1);
    EXPECT_TRUE(s.Check1->isChecked());
    EXPECT_TRUE(s.flxGridR->isVisible());
    EXPECT_TRUE(s.Command4->isEnabled());
    EXPECT_FALSE(s.Command1->isEnabled());
    for (const char *level : {"A2", "D1", "E2", "F2", "G2"})
        pick(level);
    EXPECT_EQ(stars(2), texts({"A2", "D1", "E2", "F2", "G2"}));
    press(s.Command4);
    EXPECT_EQ(headers(*s.flxGridR, 1), texts({"A2", "D1", "E2", "F2", "G2", "-4*Heikin"}));
    press(s.Command2);
    EXPECT_EQ(s.flxGridKr->TextMatrix(1, 0), q("20.70"));
    EXPECT_EQ(s.flxGridKr->TextMatrix(1, 1), q("6.13"));
    // The new estimate stays as it was.
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), q("1.99"));
}

// A click on a level's label picks the level as a click on its value does: the same message
// before the start, the same terms, stars and estimates of the new and the old levels, the same
// refusal of a factor picked twice. A click on the heading over the labels picks nothing.
TEST_F(EvaluationWorkflow, ALevelsLabelPicksAsAClickOnItsValueDoes) {
    tileExperiment();
    frm7KandS &s = screen();
    constexpr int Label = 0;
    EXPECT_EQ(pickRefused("A1", Label), q("先に　始めます　ボタンをクリックしてください"));
    EXPECT_EQ(pressAnswering(s.Command5), q("Totalの工程平均を求めます"));

    const QPoint heading(levelGrid().ColWidth(0) / 30, levelGrid().RowHeight(0) / 30);
    QTest::mouseClick(levelGrid().viewport(), Qt::LeftButton, {},
                      heading - levelGrid().viewport()->pos());
    EXPECT_EQ(dialogs.boxes().size(), shownBefore);
    EXPECT_EQ(headers(*s.flxGridS, 1), QStringList());

    for (const char *level : {"A1", "D1", "E2", "F1", "G2"})
        pick(level, Label);
    EXPECT_EQ(headers(*s.flxGridS, 1), texts({"A1", "D1", "E2", "F1", "G2"}));
    EXPECT_EQ(cells(*s.flxGridS, 1, 1), texts({"12.75", "19.00", "17.75", "13.50", "15.25"}));
    EXPECT_EQ(stars(1), texts({"A1", "D1", "E2", "F1", "G2"}));
    EXPECT_EQ(pickRefused("A2", Label), q("この因子は既にピックアップされています。"));
    press(s.Command3);
    press(s.Command2);
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), q("1.99"));
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 1), q("2.11"));

    press(s.Check1);
    for (const char *level : {"A2", "D1", "E2", "F2", "G2"})
        pick(level, Label);
    EXPECT_EQ(stars(2), texts({"A2", "D1", "E2", "F2", "G2"}));
    press(s.Command4);
    press(s.Command2);
    EXPECT_EQ(s.flxGridKr->TextMatrix(1, 0), q("20.70"));
    EXPECT_EQ(s.flxGridKr->TextMatrix(1, 1), q("6.13"));
}

TEST_F(EvaluationWorkflow, OuterFactorEstimatesEveryOuterLevelAndTheOldLevelsAtTheChosenOne) {
    // Two outer levels, A on column 1, B pooled with RB: (e1) V 4.000 with 6 df, (e2) V 0.333
    // with 6 df, F(0.05; 1, 6) = 5.987378; A, R "**", RA "*". R1A1 14.5, R2A1 11.5, R2A2 6.5.
    // Picking R1A1 brings R2A1 into the second row; it holds R, A and R × A once each, so no
    // compensating or mean column follows. Starred A1 (1 df) and R1, R1A1 (1 df each): N = 16,
    // n_e1 = 16 / 2 = 8, n_e2 = 16 / 2 = 8, half-width √(5.987378 (4 + 0.333) / 8) = 1.8008.
    const double data[8][2] = {{17.0, 13.0}, {15.5, 12.5}, {12.0, 10.0}, {13.5, 10.5},
                               {7.5, 6.5},   {7.0, 5.0},   {7.5, 6.5},   {8.0, 8.0}};
    frm5DBf &input = openDataScreen({Kind::Measured, 0, 2, 1, false, false, true});
    assignColumns({"A", "B", "e", "e", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run)
        for (int outer = 1; outer <= 2; ++outer)
            typeData(input, run, outer, 1, data[run - 1][outer - 1]);
    handOver(input);
    frm6BS &anova = frm6BS::instance();
    anova.optMarutuika->setValue(true);
    clickTableCell(3, 8);
    clickTableCell(13, 8);
    runSteps();
    pressNext();
    frm7KandS &s = screen();
    ASSERT_EQ(labels(), texts({"A1", "A2", "平均", "R1", "R2", "平均", "R1A1", "R1A2", "R2A1",
                               "R2A2", "平均"}));

    EXPECT_EQ(pressAnswering(s.Command5), q("Totalの工程平均を求めます"));
    EXPECT_EQ(pickRefused("R2A1"),
              q("R1の付いた因子を選択して下さい。R2・・・の付いた因子は自動表示されます。"));
    pick("R1A1");
    EXPECT_EQ(pickRefused("A2"), q("この因子は既にピックアップされています。"));
    EXPECT_EQ(headers(*s.flxGridS, 2), texts({"R1A1"}));
    EXPECT_EQ(s.flxGridS->TextMatrix(1, 2), q("14.50"));
    EXPECT_EQ(s.flxGridS->TextMatrix(2, 2), q("11.50"));
    press(s.Command3);
    EXPECT_EQ(headers(*s.flxGridS, 2), texts({"R1A1"}));
    press(s.Command2);
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 0), q("14.50"));
    EXPECT_EQ(s.flxGridKs->TextMatrix(2, 0), q("11.50"));
    EXPECT_EQ(s.flxGridKs->TextMatrix(1, 1), q("1.80"));
    EXPECT_EQ(s.flxGridKs->TextMatrix(2, 1), q("1.80"));

    // The old levels wait for their outer level: only "Ｒ選択" is offered.
    press(s.Check1);
    EXPECT_TRUE(s.cmdRsentaku->isEnabled());
    EXPECT_FALSE(s.Command4->isEnabled());
    press(s.cmdRsentaku);
    press(s.cmdRsentaku);
    EXPECT_EQ(s.cmdRsentaku->text(), q("R2"));
    EXPECT_TRUE(s.Command4->isEnabled());
    EXPECT_EQ(pickRefused("R1A2"), q("R　が一致しません。"));
    pick("R2A2");
    press(s.Command4);
    press(s.Command2);
    EXPECT_EQ(s.flxGridKr->TextMatrix(1, 0), q("6.50"));
    EXPECT_EQ(s.flxGridKr->TextMatrix(1, 1), q("1.80"));

    // Next at "Total" hands both over to the confirmation screen.
    press(s.Command1);
    ASSERT_TRUE(frm8Kk::isLoaded());
    EXPECT_TRUE(frm8Kk::instance().visible());
    EXPECT_FALSE(s.visible());
    EXPECT_FALSE(s.Check1->isChecked());
}

TEST_F(EvaluationWorkflow,
       OrderedClassesEstimateEachCumulativeClassWithTheBackDataOfAnUnmarkedFactor) {
    // Three ordered classes, ten items per run, A on column 1, B on 2, AB on 3 marked by hand;
    // A "**", B not marked; "(e)" V 0.874 with 152 df, F(0.05; 1, 152) = 3.903366.
    // A2B2 (runs 7, 8) cumulative 65, 90 %. It holds B2, whose factor is not significant: the
    // completion takes B2 out with B's back data, B2 (runs 3, 4, 7, 8) cumulative 17/40 =
    // 42.5 %, 29/40 = 72.5 %, and the grand mean (36.25, 67.5 %) comes back once:
    //   Ω⁻¹(Ω(65) − Ω(42.5) + Ω(36.25)) = 58.83 %, Ω⁻¹(Ω(90) − Ω(72.5) + Ω(67.5)) = 87.64 %.
    // Starred A2 and A2B2, 2 df each, base 2: n_e = 10 · 8 · 2 / 6 = 26.67;
    // 100 √(F V / n_e · p(1 − p)): 17.60 and 11.77.
    const int counts[8][3] = {{1, 3, 6}, {2, 3, 5}, {1, 4, 5}, {3, 3, 4},
                              {4, 4, 2}, {5, 3, 2}, {6, 3, 1}, {7, 2, 1}};
    frm5DBf &input = openDataScreen({Kind::ClassifiedCounts, 3, 0, 10, false});
    assignColumns({"A", "B", "AB", "C", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run)
        for (int c = 1; c <= 3; ++c)
            typeData(input, run, 1, c, counts[run - 1][c - 1]);
    analyseAndEvaluate(input, {4});
    ASSERT_EQ(cell(3, 6), QString()) << "B is not significant";
    frm7KandS &s = screen();

    pressAnswering(s.Command5);
    EXPECT_EQ(pickRefused("A1"), q("この因子を含む他の上部因子をピックアップして下さい。"));
    pick("A2B2");
    press(s.Command3);
    EXPECT_EQ(headers(*s.flxGridS, 2), texts({"A2B2", "-1*B2", "1*Heikin"}));
    EXPECT_EQ(cells(*s.flxGridS, 1, 2), texts({"65.00", "-1*42.5", "1*36.25"}));
    EXPECT_EQ(cells(*s.flxGridS, 2, 2), texts({"90.00", "-1*72.5", "1*67.5"}));
    press(s.Command2);
    EXPECT_EQ(columnOf(*s.flxGridKs, 0), texts({"58.83", "87.64"}));
    EXPECT_EQ(columnOf(*s.flxGridKs, 1), texts({"17.60", "11.77"}));
}

// Example 1 followed with comments: each step button, released, says what comes next, the
// process-average button first pointing to the comparison with the old levels and then to next.
TEST_F(EvaluationWorkflow, FollowedWithCommentsTheReleasedButtonsGiveTheNextHint) {
    tileExperiment();
    frm7KandS &s = screen();
    basCase8::CaseStudyNo = 1;
    const auto release = [&](QAbstractButton *button) {
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(1);
    };
    const auto newBoxes = [&] {
        const QStringList shown = dialogs.boxTexts().mid(static_cast<int>(shownBefore));
        shownBefore = dialogs.boxes().size();
        return shown;
    };
    newBoxes();
    // Every hint is answered with OK, as is the start button's own message.
    for (int box = 0; box < 8; ++box)
        dialogs.answer(MsgResult::OK);
    QPoint background;
    for (int y = s.client()->height() - 1; y > 0 && background.isNull(); --y)
        for (int x = 2; x < s.client()->width() && background.isNull(); x += 5)
            if (!s.client()->childAt(QPoint(x, y)))
                background = QPoint(x, y);
    ASSERT_FALSE(background.isNull());

    QTest::mousePress(s.client(), Qt::RightButton, {}, background);
    EXPECT_EQ(newBoxes(), texts({"(始めます)ボタンを押して、選択したいデータの所を直接クリックしま"
                                 "す。下の欄へ転写されます。"}));

    release(s.Command5);
    // The click's own message comes first; the hint follows once the click is done.
    EXPECT_EQ(newBoxes(),
              texts({"Totalの工程平均を求めます",
                     "選択データ,A1,D1,E2,F1,G2, 次に(新水準選択完了)ボタンを押します。"}));
    for (const char *level : {"A1", "D1", "E2", "F1", "G2"})
        pick(level);
    release(s.Command3);
    const QStringList average =
        texts({"(工程平均)ボタンを押します。下の欄右側に工程平均と信頼限界が表示されます。"});
    EXPECT_EQ(newBoxes(), average);
    release(s.Command2);
    EXPECT_EQ(newBoxes(), texts({"(旧水準と比較)ボタンを押します。"}));
    release(s.Check1);
    EXPECT_EQ(newBoxes(), texts({"旧水準　A2,D1,E2,F2,G2 を選択します。全て選択後(旧水準選択完了)"
                                 "ボタンを押して下さい。"}));
    for (const char *level : {"A2", "D1", "E2", "F2", "G2"})
        pick(level);
    release(s.Command4);
    EXPECT_EQ(newBoxes(), average);
    release(s.Command2);
    EXPECT_EQ(newBoxes(), texts({"(NEXT)ボタンを押します。"}));
    EXPECT_EQ(s.flxGridKr->TextMatrix(1, 0), q("20.70")); // the steps did their work

    // Further releases have no more to say; nor has normal use.
    if (s.Command2->isEnabled())
        release(s.Command2);
    basCase8::CaseStudyNo = 0;
    QTest::mousePress(s.client(), Qt::RightButton, {}, background);
    EXPECT_EQ(newBoxes(), QStringList());
}

// Shares of exactly 0 or 100 % take the share 1/(2 n_e) in the place of p, then the rule of
// their data kind; just inside they keep the ordinary rule. A on column 1 alone, A1 (runs 1-4)
// picked alone; the figures come from boundary_limits.py beside this file:
//   percent data, one value per run, runs 5-8 20, 30, 24, 18, n_e = 8 / 2 = 4, "(e1)" V 14
//     with 6 df: A1 at 0 %, p̄ 0.115: ±4.75 (the count rule scaled by 100 gave ±151.39);
//     at 100 %, p̄ 0.615: ±3.11; at 0.02 %: ±0.20;
//   two-class counts, 20 items per run, runs 5-8 with 3, 5, 4, 4, n_e = 160 / 2 = 80, "(e)"
//     V 0.081 with 158 df: A1 at 0, p̄ 0.1: ±1.65 (without the reference share ±0.50); at 100,
//     p̄ 0.6: ±1.01; one defective (1.25 %), V 0.087: ±2.35;
//   three ordered classes, 10 items per run, runs 5-8 (3, 4, 3) (4, 3, 3) (2, 5, 3) (3, 3, 4),
//     n_e = 160 / 4 = 40: A1 all in class 2 gives the cumulative shares 0 and 100 %, both
//     ±3.17 ("(e)" V 0.836 with 156 df as the analysis shows it); one run (1, 8, 1) gives 2.50
//     and 97.50, both ±4.56 (V 0.874).
TEST_F(EvaluationWorkflow, SharesOfNoneOrAllTakeTheBoundaryShareUnderTheirDataKindsRule) {
    struct Case {
        const char *name;
        DataSpec spec;
        std::vector<std::vector<double>> runs; // per run: the values typed in its row
        QStringList estimates;
        QStringList halfWidths;
    };
    const auto percentRuns = [](double a1) {
        return std::vector<std::vector<double>>{{a1}, {a1}, {a1}, {a1}, {20}, {30}, {24}, {18}};
    };
    DataSpec percent{Kind::Measured, 0, 0, 1, false};
    percent.percent = true;
    const DataSpec twoClass{Kind::ClassifiedCounts, 2, 0, 20, false};
    const DataSpec threeClasses{Kind::ClassifiedCounts, 3, 0, 10, false};
    const std::vector<std::vector<double>> threeRest = {{3, 4, 3}, {4, 3, 3}, {2, 5, 3}, {3, 3, 4}};
    const auto threeRuns = [&](std::vector<double> first) {
        std::vector<std::vector<double>> runs = {first, {0, 10, 0}, {0, 10, 0}, {0, 10, 0}};
        runs.insert(runs.end(), threeRest.begin(), threeRest.end());
        return runs;
    };
    const std::vector<Case> cases = {
        {"percent, none", percent, percentRuns(0), texts({"0.00"}), texts({"4.75"})},
        {"percent, all", percent, percentRuns(100), texts({"100.00"}), texts({"3.11"})},
        {"percent, inside", percent, percentRuns(0.02), texts({"0.02"}), texts({"0.20"})},
        {"two classes, none",
         twoClass,
         {{0}, {0}, {0}, {0}, {3}, {5}, {4}, {4}},
         texts({"0.00"}),
         texts({"1.65"})},
        {"two classes, all",
         twoClass,
         {{20}, {20}, {20}, {20}, {3}, {5}, {4}, {4}},
         texts({"100.00"}),
         texts({"1.01"})},
        {"two classes, inside",
         twoClass,
         {{1}, {0}, {0}, {0}, {3}, {5}, {4}, {4}},
         texts({"1.25"}),
         texts({"2.35"})},
        {"three classes, none and all", threeClasses, threeRuns({0, 10, 0}),
         texts({"0.00", "100.00"}), texts({"3.17", "3.17"})},
        {"three classes, inside", threeClasses, threeRuns({1, 8, 1}), texts({"2.50", "97.50"}),
         texts({"4.56", "4.56"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm5DBf &input = openDataScreen(c.spec);
        assignColumns({"A", "e", "e", "e", "e", "e", "e"});
        for (int run = 1; run <= 8; ++run)
            for (int m = 1; m <= static_cast<int>(c.runs[run - 1].size()); ++m)
                typeData(input, run, 1, m, c.runs[run - 1][m - 1]);
        analyseAndEvaluate(input);
        ASSERT_EQ(cell(2, 1), q("A"));
        ASSERT_FALSE(cell(2, 6).isEmpty()) << "A is significant";
        frm7KandS &s = screen();
        pressAnswering(s.Command5);
        pick("A1");
        press(s.Command3);
        press(s.Command2);
        const int rows = static_cast<int>(c.estimates.size());
        QStringList estimates;
        QStringList halfWidths;
        for (int r = 1; r <= rows; ++r) {
            estimates << s.flxGridKs->TextMatrix(r, 0);
            halfWidths << s.flxGridKs->TextMatrix(r, 1);
        }
        EXPECT_EQ(estimates, c.estimates);
        EXPECT_EQ(halfWidths, c.halfWidths)
            << "Ve " << mdlDeclare::ErrorVariance1 << " with " << mdlDeclare::ErrorDf1 << " df";
        platform::pressButton(s.cmdBack);
        frm7KandS::Unload();
        frm6BS::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shownBefore = dialogs.boxes().size();
    }
}

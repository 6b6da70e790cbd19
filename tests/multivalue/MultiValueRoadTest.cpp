#include "anova/AnovaTestSupport.h"

#include "evaluation/frm7KandS.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "results/frm8Kk.h"
#include "shell/basCmdBack.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <vector>

// One multi-value analysis from the analysis-of-variance screen's next to the confirmation
// screen's "計算", every step pressed as the user does. The expected figures are worked by hand
// (python3) from the typed data: level means of the cumulative classes, the error variance of
// the pooled rows, n_e = data count / (class groups + starred degrees of freedom).
namespace {

class MultiValueRoad : public AnovaTableFixture {
protected:
    // A fresh experiment: the array screen and the captions the last hand-over kept start again
    // from the pristine array.
    void SetUp() override {
        AnovaTableFixture::SetUp();
        basCmdBack::ArrayLabelSnapshot = {};
        frm3Ck::Unload();
    }
    void TearDown() override {
        frm8Kk::Unload();
        frm7KandS::Unload();
        AnovaTableFixture::TearDown();
        frm3Ck::Unload();
    }

    void typeGrid(frm5DBf &screen, const std::vector<std::vector<double>> &rows) {
        platform::Grid *grid = screen.grid();
        for (int run = 0; run < 8; ++run)
            for (int i = 0; i < static_cast<int>(rows[run].size()); ++i) {
                if (!grid->ColIsVisible(i + 1))
                    grid->setLeftCol(i + 1);
                typeCell(screen, run + 2, i + 1, QString::number(rows[run][i]));
            }
    }

    QStringList takeNew() {
        QStringList texts = dialogs.boxTexts().mid(seen);
        seen = static_cast<int>(dialogs.boxes().size());
        return texts;
    }

    static int rowLabelled(const platform::Grid &grid, const QString &label) {
        int found = -1;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == label)
                found = r;
        return found;
    }

    static void click(platform::Grid &grid, int row, int col) {
        const QPoint inGrid(grid.ColPos(col) / 15 + grid.ColWidth(col) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
    }

    static QStringList rowTexts(const platform::Grid &grid, int row, int from, int to) {
        QStringList texts;
        for (int c = from; c <= to; ++c)
            texts << grid.TextMatrix(row, c);
        return texts;
    }

    // Three unordered multiple counts from the data to the confirmation screen's "計算".
    void multipleCountsToTheFieldEstimate() {
        // Three unordered multiple counts, one sample a run. The analysis pools A into the error:
        // Ve = (0.402 + 5.728) / 12 = 0.5109, F(0.05; 1, 12) = 4.747225; only C is significant, its
        // level rows starred with 3 × 1 df: n_e = 8 · 3 / (3 + 3) = 4. One term each needs no mean
        // column: new C1 = 14.25, 4.50, 3.00, old C2 = 9.50, 8.50, 4.50, half-widths √(e F Ve /
        // n_e) = 2.94, 1.65, 1.35 and 2.40, 2.27, 1.65. N = 1: √((1/N + 1/n_e) Ve F e)
        // = 6.57, 3.69, 3.02. Field for the actual 10, 8, 4: actual ÷ (old ÷ new)
        // = 15.00, 4.24, 2.67.
        frm5DBf &data =
            openDataScreen({DataSpec::Kind::MultipleCounted, 3, 0, 1, false, true, true});
        assignColumns({"A", "B", "e", "C", "e", "D", "e"});
        typeGrid(data, {{12, 5, 3},
                        {10, 7, 2},
                        {15, 4, 6},
                        {9, 8, 4},
                        {14, 6, 1},
                        {11, 9, 5},
                        {16, 3, 2},
                        {8, 10, 7}});
        dialogs.answer(platform::MsgResult::No);
        platform::pressButton(data.Command1);
        ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
        frm6BS &anova = frm6BS::instance();
        for (QPushButton *step : {anova.cmdGtougou, anova.cmdFhyouka, anova.cmdKiyo})
            platform::pressButton(step);
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(anova.cmdNext);
        ASSERT_TRUE(frm7KandS::isLoaded() && frm7KandS::instance().visible());
        frm7KandS &screen = frm7KandS::instance();
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command5);
        takeNew();
        const auto pick = [&](const char *label) {
            const int row = rowLabelled(*screen.flxGrid, QString::fromUtf8(label));
            ASSERT_GT(row, 0) << label;
            click(*screen.flxGrid, row, 3);
        };
        const auto column = [](const platform::Grid &grid, int col) {
            QStringList texts;
            for (int r = 1; r <= 3; ++r)
                texts << grid.TextMatrix(r, col);
            return texts;
        };
        pick("C1");
        platform::pressButton(screen.Command3);
        platform::pressButton(screen.Command2);
        EXPECT_EQ(column(*screen.flxGridKs, 0), (QStringList{"14.25", "4.50", "3.00"}));
        EXPECT_EQ(column(*screen.flxGridKs, 1), (QStringList{"2.94", "1.65", "1.35"}));
        platform::pressButton(screen.Check1);
        pick("C2");
        platform::pressButton(screen.Command4);
        platform::pressButton(screen.Command2);
        EXPECT_EQ(column(*screen.flxGridKr, 0), (QStringList{"9.50", "8.50", "4.50"}));
        EXPECT_EQ(column(*screen.flxGridKr, 1), (QStringList{"2.40", "2.27", "1.65"}));

        platform::pressButton(screen.Command1);
        frm8Kk &confirmation = frm8Kk::instance();
        ASSERT_TRUE(confirmation.visible());
        confirmation.Text1->setText(QStringLiteral("1"));
        const QStringList actual{"10", "8", "4"};
        for (int k = 1; k <= 3; ++k)
            confirmation.flxGridHonto->setTextMatrix(1, k, actual[k - 1]);
        platform::pressButton(confirmation.Command1);
        EXPECT_EQ(rowTexts(*confirmation.flxGridShinRai, 1, 1, 6),
                  (QStringList{"14.25", "±6.57", "4.50", "±3.69", "3.00", "±3.02"}));
        EXPECT_EQ(rowTexts(*confirmation.flxGridSuitei, 1, 1, 3),
                  (QStringList{"15.00", "4.24", "2.67"}));
        EXPECT_EQ(takeNew(), QStringList());
    }

    int seen = 0;
};

} // namespace

TEST_F(MultiValueRoad, OrderedSharesFromTheAnalysisToTheLimitsForNRuns) {
    // Three ordered classes, one sample a run: A on column 1, B on column 2. The analysis pools
    // C into the error: Ve = (10.733 + 32.200) / 8 = 5.3667 (squared percent), F(0.05; 1, 8) =
    // 5.317655. A and B are significant, each level row starred with 2 × 1 df:
    // n_e = 1 · 8 · 2 / (2 + 2 + 2) = 2.667.
    // Cumulative class means: A2 47.5 and 75, B2 45 and 72.5, A1 28.5 and 58, B1 31 and 60.5,
    // grand 38 and 66.5. New A2 ⊕ B2 ⊖ mean: 54.71 and 79.94, half-widths
    // 100 √(p(1 − p) F Ve' / n_e) = 1.63 and 1.31; old A1 ⊕ B1 ⊖ mean: 22.61 and 51.59, 1.37 and
    // 1.63. N = 2: 100 √((1/N + 1/n_e) Ve' F p(1 − p)) = 2.49 and 2.00. Field, for the actual
    // 30 and 62: Ω⁻¹(Ω(actual) − (Ω(old) − Ω(new))) = 63.93 and 85.92.
    frm5DBf &data = openDataScreen({DataSpec::Kind::MeasuredShares, 3, 0, 1, false, false, true});
    assignColumns({"A", "B", "AB", "C", "e", "e", "e"});
    typeGrid(data, {{20, 30, 50},
                    {22, 30, 48},
                    {35, 30, 35},
                    {37, 28, 35},
                    {40, 30, 30},
                    {42, 28, 30},
                    {55, 25, 20},
                    {53, 27, 20}});
    dialogs.answer(platform::MsgResult::No);
    platform::pressButton(data.Command1);
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
    frm6BS &anova = frm6BS::instance();
    for (QPushButton *step : {anova.cmdGtougou, anova.cmdFhyouka, anova.cmdKiyo})
        platform::pressButton(step);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(anova.cmdNext);
    ASSERT_TRUE(frm7KandS::isLoaded() && frm7KandS::instance().visible());
    frm7KandS &screen = frm7KandS::instance();
    takeNew();

    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen.Command5);
    ASSERT_EQ(screen.Command5->text(), QStringLiteral("Total"));
    takeNew();
    const auto pick = [&](const char *label) {
        const int row = rowLabelled(*screen.flxGrid, QString::fromUtf8(label));
        ASSERT_GT(row, 0) << label;
        if (!screen.flxGrid->RowIsVisible(row))
            screen.flxGrid->setTopRow(row);
        click(*screen.flxGrid, row, 3);
    };
    pick("A2");
    pick("B2");
    platform::pressButton(screen.Command3);
    EXPECT_EQ(
        rowTexts(*screen.flxGridS, 0, 2, 4),
        (QStringList{QStringLiteral("A2"), QStringLiteral("B2"), QStringLiteral("-1*Heikin")}));
    EXPECT_EQ(
        rowTexts(*screen.flxGridS, 1, 2, 4),
        (QStringList{QStringLiteral("47.50"), QStringLiteral("45.00"), QStringLiteral("-1*38")}));
    platform::pressButton(screen.Command2);
    EXPECT_EQ(rowTexts(*screen.flxGridKs, 1, 0, 1),
              (QStringList{QStringLiteral("54.71"), QStringLiteral("1.63")}));
    EXPECT_EQ(rowTexts(*screen.flxGridKs, 2, 0, 1),
              (QStringList{QStringLiteral("79.94"), QStringLiteral("1.31")}));

    platform::pressButton(screen.Check1);
    pick("A1");
    pick("B1");
    platform::pressButton(screen.Command4);
    platform::pressButton(screen.Command2);
    EXPECT_EQ(rowTexts(*screen.flxGridKr, 1, 0, 1),
              (QStringList{QStringLiteral("22.61"), QStringLiteral("1.37")}));
    EXPECT_EQ(rowTexts(*screen.flxGridKr, 2, 0, 1),
              (QStringList{QStringLiteral("51.59"), QStringLiteral("1.63")}));
    EXPECT_EQ(takeNew(), QStringList());

    platform::pressButton(screen.Command1);
    frm8Kk &confirmation = frm8Kk::instance();
    ASSERT_TRUE(confirmation.visible());
    confirmation.Text1->setText(QStringLiteral("2"));
    confirmation.flxGridHonto->setTextMatrix(1, 1, QStringLiteral("30"));
    confirmation.flxGridHonto->setTextMatrix(1, 2, QStringLiteral("62"));
    platform::pressButton(confirmation.Command1);
    EXPECT_EQ(rowTexts(*confirmation.flxGridShinRai, 1, 1, 4),
              (QStringList{QStringLiteral("54.71"), QStringLiteral("±2.49"),
                           QStringLiteral("79.94"), QStringLiteral("±2.00")}));
    EXPECT_EQ(rowTexts(*confirmation.flxGridSuitei, 1, 1, 2),
              (QStringList{QStringLiteral("63.93"), QStringLiteral("85.92")}));
    EXPECT_EQ(takeNew(), QStringList());
}

TEST_F(MultiValueRoad, MultipleCountsFromTheAnalysisToTheFieldEstimate) {
    multipleCountsToTheFieldEstimate();
}

// The confirmation screen's file of that road, reopened on the screen next brings up afresh:
// N and the actual values come back with what follows from them, the limits for one run and the
// field estimate, at once and without a word, as "計算" gave them.
TEST_F(MultiValueRoad, AReopenedConfirmationFileShowsItsLimitsAndFieldEstimateAtOnce) {
    multipleCountsToTheFieldEstimate();
    ASSERT_FALSE(HasFatalFailure());
    frm8Kk &saving = frm8Kk::instance();
    const QStringList limits = rowTexts(*saving.flxGridShinRai, 1, 0, 6);
    const QStringList field = rowTexts(*saving.flxGridSuitei, 1, 0, 3);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("counts.txt"));
    dialogs.answerFile(file);
    saving.mnuFileItem[3]->trigger();

    platform::pressButton(saving.cmdBack);
    platform::pressButton(frm7KandS::instance().Command1);
    frm8Kk &reopened = frm8Kk::instance();
    ASSERT_TRUE(reopened.visible());
    ASSERT_EQ(reopened.Text1->text(), QString());
    ASSERT_EQ(reopened.flxGridShinRai->TextMatrix(1, 2), QString());
    dialogs.answerFile(file);
    reopened.mnuFileItem[1]->trigger();
    EXPECT_EQ(reopened.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(rowTexts(*reopened.flxGridShinRai, 1, 0, 6), limits);
    EXPECT_EQ(rowTexts(*reopened.flxGridSuitei, 1, 0, 3), field);
    EXPECT_EQ(takeNew(), QStringList());
}

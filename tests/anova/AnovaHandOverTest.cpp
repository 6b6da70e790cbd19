#include "datainput/DataInputTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

#include <vector>

// Next on the data input screen builds the analysis-of-variance table from the run data. The
// expected figures are worked out by hand from the data, as an ordinary analysis of variance of
// the same design gives them.
namespace {

using Kind = DataSpec::Kind;

class AnovaHandOver : public DataScreenFixture {
protected:
    void TearDown() override {
        DataScreenFixture::TearDown();
        frm6BS::Unload();
    }

    // The array screen as the linear graph leaves it: the headings, and the columns without a
    // factor of their own (interaction and error columns) emptied.
    void assignColumns(const std::vector<const char *> &headings) {
        basCyk8::CaptureLevelMatrix();
        for (int c = 0; c < 7; ++c) {
            const QString heading = QString::fromUtf8(headings[c]);
            frm3Ck::instance().Text1[c]->setText(heading);
            if (heading == QStringLiteral("e") || heading.size() == 2)
                for (int r = 0; r < 8; ++r)
                    basCyk8::LevelMatrix[r][c] = QString();
        }
        basCyk8::ShowLevelMatrix();
    }

    QString cell(int row, int col) { return frm6BS::instance().flxGrid->TextMatrix(row, col); }

    // Columns 1 to 4 (symbol, df, S, V) and the five-decimal S of column 11.
    void expectRow(int row, const char *symbol, const char *df, const char *squares,
                   const char *variance, const char *precise) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, 1), QString::fromUtf8(symbol));
        EXPECT_EQ(cell(row, 2), QString::fromUtf8(df));
        EXPECT_EQ(cell(row, 3), QString::fromUtf8(squares));
        EXPECT_EQ(cell(row, 4), QString::fromUtf8(variance));
        EXPECT_EQ(cell(row, 11), QString::fromUtf8(precise));
    }
};

} // namespace

TEST_F(AnovaHandOver, MeasuredDataWithAnInteractionGiveTheOrdinaryAnalysisOfVariance) {
    // A (column 1), B (2), their interaction AB (3), C (4), D (6); columns 5 and 7 error.
    // Two repetitions per run:
    //   10.2 10.8 | 11.5 12.1 | 13.0 12.4 | 14.9 15.3 | 15.8 16.4 | 17.1 16.3 | 19.6 20.2 |
    //   20.5 21.3
    // T = 247.4, CT = T²/16 = 3825.4225. Two-level columns S = (T1 − T2)²/16:
    //   A (100.2 − 147.2)² = 2209 → 138.0625      B (110.2 − 137.2)² = 729 → 45.5625
    //   AB: column 3 is empty, the interaction comes from the A × B combinations; for two
    //   two-level factors it equals the sum of column 3: (126.2 − 121.2)² = 25 → 1.5625
    //   C (118.4 − 129.0)² = 112.36 → 7.0225      D (125.2 − 122.2)² = 9 → 0.5625
    //   e1 = columns 5 and 7: (121.6 − 125.8)²/16 + (124.4 − 123.0)²/16 = 1.1025 + 0.1225
    //   = 1.225 with 2 df; within runs e2 = Σ (y1 − y2)²/2 = 1.62 with 8 df;
    //   St = Σ y² − CT = 195.6175 with 15 df.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "AB", "C", "e", "D", "e"});
    const double data[8][2] = {{10.2, 10.8}, {11.5, 12.1}, {13.0, 12.4}, {14.9, 15.3},
                               {15.8, 16.4}, {17.1, 16.3}, {19.6, 20.2}, {20.5, 21.3}};
    for (int run = 0; run < 8; ++run)
        for (int rep = 0; rep < 2; ++rep)
            screen.grid()->setTextMatrix(run + 2, rep + 1, QString::number(data[run][rep]));
    platform::pressButton(screen.Command1);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    ASSERT_TRUE(frm6BS::isLoaded());
    frm6BS &anova = frm6BS::instance();
    EXPECT_TRUE(anova.visible());
    EXPECT_FALSE(screen.visible());

    expectRow(1, "(m)", "1", "3825.423", "3825.42", "3825.42250");
    expectRow(2, "A", "1", "138.063", "138.06", "138.06250");
    expectRow(3, "B", "1", "45.563", "45.56", "45.56250");
    expectRow(4, "AB", "1", "1.563", "1.56", "1.56250");
    expectRow(5, "C", "1", "7.023", "7.02", "7.02250");
    expectRow(6, "", "", "", "", "");
    expectRow(7, "D", "1", "0.563", "0.56", "0.56250");
    expectRow(8, "", "", "", "", "");
    expectRow(9, "e1", "2", "1.225", "0.61", "1.22500");
    expectRow(11, "e2", "8", "1.620", "0.20", "1.62000");
    expectRow(13, "St", "15", "195.618", "", "195.61750");
    // The proposal: bound round(7/2) − 2 = 2 takes D (0.56) and AB (1.56).
    EXPECT_EQ(cell(4, 8), QStringLiteral("○"));
    EXPECT_EQ(cell(7, 8), QStringLiteral("○"));
    EXPECT_EQ(cell(5, 8), QString());
    EXPECT_EQ(anova.flxGrid->RowHeight(6), 0);
    EXPECT_EQ(anova.LabelJmei->text(),
              mdlDeclare::ExperimentName + QStringLiteral(" 　分散分析表"));

    // The steps on the built table: (e1) = 1.225 + 1.563 + 0.563 = 3.351 with 4 df,
    // V 0.838; against e2 (0.838 / 0.20 = 4.19 > F(0.05; 4, 8) = 3.84) it stands alone.
    platform::pressButton(anova.cmdGtougou);
    platform::pressButton(anova.cmdFhyouka);
    EXPECT_EQ(cell(10, 4), QStringLiteral("0.838"));
    EXPECT_EQ(cell(2, 6), QStringLiteral("**"));
    EXPECT_EQ(cell(5, 5), QStringLiteral("8.38"));
    EXPECT_EQ(cell(5, 6), QStringLiteral("*"));

    // Back three times undoes the steps, the fourth returns to the data input screen.
    for (int i = 0; i < 3; ++i)
        platform::pressButton(anova.cmdBack);
    EXPECT_TRUE(frm6BS::instance().cmdGtougou->isEnabled());
    platform::pressButton(frm6BS::instance().cmdBack);
    EXPECT_FALSE(frm6BS::isLoaded());
    EXPECT_TRUE(screen.visible());
}

TEST_F(AnovaHandOver, TwoClassCountsGiveTheAnalysisOfTheirZeroOneData) {
    // Two classes, 20 items per run, the counted class: 2, 3, 5, 6, 8, 9, 12, 13 (T = 58). As 0/1
    // data of 160 items: CT = 58²/160 = 21.025; a two-level column S = (T1 − T2)²/160:
    //   A (16 − 42)² = 676 → 4.225   B (22 − 36)² = 196 → 1.225   C (27 − 31)² = 16 → 0.1
    // between runs Σ c²/20 − CT = 532/20 − 21.025 = 5.575, so e1 = 5.575 − 5.55 = 0.025 with
    // 4 df; St = Σ y² − CT = 58 − 21.025 = 36.975 with 159 df; e2 = 36.975 − 5.575 = 31.4 with
    // 152 df.
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 2, 0, 20, false});
    assignColumns({"A", "B", "e", "C", "e", "e", "e"});
    const int counts[8] = {2, 3, 5, 6, 8, 9, 12, 13};
    for (int run = 0; run < 8; ++run)
        screen.grid()->setTextMatrix(run + 2, 1, QString::number(counts[run]));
    platform::pressButton(screen.Command1);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();

    expectRow(1, "(m)", "1", "21.025", "21.03", "21.02500");
    expectRow(2, "A", "1", "4.225", "4.23", "4.22500");
    expectRow(3, "B", "1", "1.225", "1.23", "1.22500");
    expectRow(5, "C", "1", "0.100", "0.10", "0.10000");
    expectRow(9, "e1", "4", "0.025", "0.01", "0.02500");
    expectRow(11, "e2", "152", "31.400", "0.21", "31.40000");
    expectRow(13, "St", "159", "36.975", "", "36.97500");
    // Bound round(7/2) − 4 = 0: nothing is proposed.
    for (int r = 2; r <= 8; ++r)
        EXPECT_EQ(cell(r, 8), QString()) << r;

    // (e1) = e1 (V 0.006) is far below e2 (0.21): pooled into "(e)" with 156 df,
    // S 0.025 + 31.400 = 31.425, V 0.20144 → 0.201. Ratios: A 4.23 / 0.201 = 21.04 above
    // F(0.01; 1, 156) ≈ 6.80; B 1.23 / 0.201 = 6.12 between F(0.05) ≈ 3.90 and 6.80;
    // C 0.10 / 0.201 = 0.50.
    frm6BS &anova = frm6BS::instance();
    platform::pressButton(anova.cmdGtougou);
    platform::pressButton(anova.cmdFhyouka);
    EXPECT_EQ(cell(12, 1), QStringLiteral("(e)"));
    EXPECT_EQ(cell(12, 2), QStringLiteral("156"));
    EXPECT_EQ(cell(12, 4), QStringLiteral("0.201"));
    const std::vector<std::pair<const char *, const char *>> expected = {
        {"21.04", "**"}, {"6.12", "*"}, {"0.50", ""}};
    const int rows[] = {2, 3, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell(rows[i], 5), QString::fromUtf8(expected[i].first)) << rows[i];
        EXPECT_EQ(cell(rows[i], 6), QString::fromUtf8(expected[i].second)) << rows[i];
    }
}

TEST_F(AnovaHandOver, AnInteractionWhoseFactorsShareNoRunIsRefusedWithAMessage) {
    // B is nested under level 1 of A (column 2 empty on runs 5 to 8) and C under level 2
    // (column 4 empty on runs 1 to 4): no run carries both B and C, so "BC" has no data.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    assignColumns({"A", "B", "e", "C", "e", "BC", "e"});
    basCyk8::CaptureLevelMatrix();
    for (int r = 0; r < 8; ++r)
        basCyk8::LevelMatrix[r][r < 4 ? 3 : 1] = QString();
    basCyk8::ShowLevelMatrix();
    for (int run = 0; run < 8; ++run)
        for (int rep = 1; rep <= 2; ++rep)
            screen.grid()->setTextMatrix(run + 2, rep, QString::number(run + rep));
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen.Command1);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(QStringLiteral("「BC」")));
    EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::instance().visible());
    EXPECT_TRUE(screen.visible());
}

TEST_F(AnovaHandOver, OrderedClassesAreAnalysedByAccumulation) {
    // Three ordered classes, 10 items per run; class counts of runs 1..8:
    //   (1,3,6) (2,3,5) (1,4,5) (3,3,4) (4,4,2) (5,3,2) (6,3,1) (7,2,1)
    // Cumulative classes I (class 1) and II (classes 1-2), each a 0/1 variable over the 80
    // items: totals 29 and 54, weights 80²/((80 − T)·T): W_I = 6400/1479 = 4.32725,
    // W_II = 6400/1404 = 4.55840. Ordinary analyses of the two 0/1 variables:
    //                 CT       A (col 1)  B (col 2)  C (col 4)  between runs  total
    //   I           10.5125    2.8125     0.3125     0.3125     3.5875        18.4875
    //   II          36.45      2.45       0.2        0.05       2.75          17.55
    // Weighted sums W_I·I + W_II·II: (m) 211.64404, A 23.33848, B 2.26395, C 1.58019,
    // between runs 28.05962, total 160.00000; e1 = 28.05962 − 27.18261 = 0.87700;
    // e2 = 160 − 28.05962 = 131.94038. Degrees of freedom, two per effect: (m) 2, each factor
    // 2, e1 8·2 − 8 = 8, St 8·2·10 − 2 = 158, e2 158 − 14 = 144.
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 3, 0, 10, false});
    assignColumns({"A", "B", "e", "C", "e", "e", "e"});
    const int counts[8][3] = {{1, 3, 6}, {2, 3, 5}, {1, 4, 5}, {3, 3, 4},
                              {4, 4, 2}, {5, 3, 2}, {6, 3, 1}, {7, 2, 1}};
    for (int run = 0; run < 8; ++run)
        for (int c = 0; c < 3; ++c)
            screen.grid()->setTextMatrix(run + 2, c + 1, QString::number(counts[run][c]));
    platform::pressButton(screen.Command1);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();

    expectRow(1, "(m)", "2", "211.644", "105.82", "211.64404");
    expectRow(2, "A", "2", "23.338", "11.67", "23.33848");
    expectRow(3, "B", "2", "2.264", "1.13", "2.26395");
    expectRow(5, "C", "2", "1.580", "0.79", "1.58019");
    expectRow(9, "e1", "8", "0.877", "0.11", "0.87700");
    expectRow(11, "e2", "144", "131.940", "0.92", "131.94038");
    expectRow(13, "St", "158", "160.000", "", "160.00000");
}

TEST_F(AnovaHandOver, AClassWeightWithoutDataAboveTheClassIsRefused) {
    // Ordered classes with nothing in class 3: cumulative class II holds every item, so its
    // weight 80²/((80 − 80)·80) has no value and the hand-over stops with a message.
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 3, 0, 10, false});
    assignColumns({"A", "B", "e", "C", "e", "e", "e"});
    for (int run = 0; run < 8; ++run) {
        screen.grid()->setTextMatrix(run + 2, 1, QString::number(run % 4 + 1));
        screen.grid()->setTextMatrix(run + 2, 2, QString::number(9 - run % 4));
    }
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen.Command1);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("分類設定"));
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(QStringLiteral("分類 2")));
    EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::instance().visible());
}

TEST_F(AnovaHandOver, SimpleCountsAreAnalysedAsTheirValues) {
    // One count per run: 3, 5, 2, 8, 4, 6, 7, 9 (T = 44, CT = 44²/8 = 242). Two-level columns
    // S = (T1 − T2)²/8: A (18 − 26)² → 8, B (18 − 26)² → 8, C on column 4 (16 − 28)² → 18;
    // St = Σ y² − CT = 284 − 242 = 42 with 7 df; e1 = columns 3, 5, 6 and 7, each
    // (24 − 20)²/8 = 2, so 8 with 4 df (= St − A − B − C).
    frm5DBf &screen = openDataScreen({Kind::Counted, 0, 0, 1, false});
    assignColumns({"A", "B", "e", "C", "e", "e", "e"});
    const int counts[8] = {3, 5, 2, 8, 4, 6, 7, 9};
    for (int run = 0; run < 8; ++run)
        screen.grid()->setTextMatrix(run + 2, 1, QString::number(counts[run]));
    platform::pressButton(screen.Command1);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    ASSERT_TRUE(frm6BS::isLoaded());

    expectRow(1, "(m)", "1", "242.000", "242.00", "242.00000");
    expectRow(2, "A", "1", "8.000", "8.00", "8.00000");
    expectRow(3, "B", "1", "8.000", "8.00", "8.00000");
    expectRow(5, "C", "1", "18.000", "18.00", "18.00000");
    expectRow(9, "e1", "4", "8.000", "2.00", "8.00000");
    expectRow(13, "St", "7", "42.000", "", "42.00000");
}

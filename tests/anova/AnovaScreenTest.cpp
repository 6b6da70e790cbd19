#include "anova/frm6BS.h"

#include "anova/AnovaPoolingProposal.h"
#include "anova/basBSto7.h"
#include "anova/mdlITensha.h"
#include "anova/mdlKurankankei.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "lineargraph/frm2Stz2L.h"
#include "platform/Controls.h"
#include "platform/EndProgram.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/ScriptedDialogs.h"
#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/basL8Only.h"
#include "shell/mdlDeclare.h"
#include "support/CutTextSupport.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The worked example of these tests: an L8 experiment with two repetitions per run, factors A
// (column 1), B (2), their interaction AB (3), C (4) and D (6), error columns 5 and 7. Run data
// (runs 1..8, two values each):
//   10.2 10.8 | 11.5 12.1 | 13.0 12.4 | 14.9 15.3 | 15.8 16.4 | 17.1 16.3 | 19.6 20.2 | 20.5 21.3
// Grand total T = 247.4, N = 16, CT = T²/N = 3825.4225. Each two-level column: S = (T1 − T2)²/16
// from the totals of its level-1 and level-2 runs:
//   A  col 1: (100.2 − 147.2)²/16 = 138.0625     B  col 2: (110.2 − 137.2)²/16 = 45.5625
//   AB col 3: (126.2 − 121.2)²/16 = 1.5625       C  col 4: (118.4 − 129.0)²/16 = 7.0225
//   e  col 5: (121.6 − 125.8)²/16 = 1.1025       D  col 6: (125.2 − 122.2)²/16 = 0.5625
//   e  col 7: (124.4 − 123.0)²/16 = 0.1225
// e1 = 1.1025 + 0.1225 = 1.225 (df 2); within runs e2 = Σ (y1 − y2)²/2 = 1.62 (df 8);
// St = Σ y² − CT = 195.6175 (df 15). The hand-over shows them with three decimals (half away
// from zero) and the variances, from the shown sums, with two.
namespace {

struct Figures {
    int row;
    const char *symbol;
    const char *df;
    const char *squares;
    const char *variance;
};

const std::vector<Figures> WorkedExample = {
    {1, "(m)", "1", "3825.423", "3825.42"}, {2, "A", "1", "138.063", "138.06"},
    {3, "B", "1", "45.563", "45.56"},       {4, "AB", "1", "1.563", "1.56"},
    {5, "C", "1", "7.023", "7.02"},         {7, "D", "1", "0.563", "0.56"},
    {9, "e1", "2", "1.225", "0.61"},        {11, "e2", "8", "1.620", "0.20"},
    {13, "St", "15", "195.618", ""},
};

class AnovaScreen : public ::testing::Test {
protected:
    void SetUp() override {
        mdlDeclare::OuterFactorDf = 0;
        mdlDeclare::SampleCountVaries = 0;
        mdlDeclare::ExperimentName = QStringLiteral("射出成形");
        mdlDeclare::SetAnovaRowConstants();
        basBnksDeclare::SplitPlotMode = false;
        basL8Only::LinearGraphForm = nullptr;
        setHeadings({"A", "B", "AB", "C", "e", "D", "e"});
    }
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join('\n').toStdString();
        frm6BS::Unload();
    }

    void setHeadings(const std::vector<const char *> &headings) {
        for (int i = 0; i < 7; ++i)
            frm3Ck::instance().Text1[i]->setText(QString::fromUtf8(headings[i]));
    }

    frm6BS &screen() { return frm6BS::instance(); }
    platform::Grid &grid() { return *screen().flxGrid; }
    QString cell(int row, int col) { return grid().TextMatrix(row, col); }

    // The table as the hand-over leaves it: labels, the error columns' rows emptied, the
    // figures, the pooling proposal, blank rows hidden; then the screen is shown.
    void handOver(const std::vector<Figures> &figures) {
        mdlITensha::FillAnovaRowLabels();
        platform::Grid &g = grid();
        for (int r = 2; r <= 8; ++r)
            if (g.TextMatrix(r, 1) == QStringLiteral("e"))
                g.setTextMatrix(r, 1, QString());
        for (const Figures &f : figures) {
            g.setTextMatrix(f.row, 1, QString::fromUtf8(f.symbol));
            g.setTextMatrix(f.row, 2, QString::fromUtf8(f.df));
            g.setTextMatrix(f.row, 3, QString::fromUtf8(f.squares));
            g.setTextMatrix(f.row, 4, QString::fromUtf8(f.variance));
        }
        AnovaPoolingProposal::ProposeInnerPooling();
        AnovaPoolingProposal::seLecttoE2R();
        AnovaPoolingProposal::RestoreRowOrder();
        mdlKurankankei::HideBlankAnovaRows();
        screen().Show();
    }

    void clickCell(int row, int col) {
        platform::Grid &g = grid();
        const QPoint inGrid(g.ColPos(col) / 15 + g.ColWidth(col) / 30,
                            g.RowPos(row) / 15 + g.RowHeight(row) / 30);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, inGrid - g.viewport()->pos());
    }

    // The enabled states of the step controls, in the order gtougou, fhyouka, kiyo, syokyo,
    // marutuika, kometuika, next.
    std::vector<bool> stepStates() {
        frm6BS &s = screen();
        return {s.cmdGtougou->isEnabled(), s.cmdFhyouka->isEnabled(),   s.cmdKiyo->isEnabled(),
                s.optSyokyo->isEnabled(),  s.optMarutuika->isEnabled(), s.optKometuika->isEnabled(),
                s.cmdNext->isEnabled()};
    }
    const std::vector<bool> Proposed = {true, false, false, true, true, false, false};
    const std::vector<bool> Pooled = {false, true, false, false, false, false, false};
    const std::vector<bool> Evaluated = {false, false, true, false, false, false, false};
    const std::vector<bool> Contributed = {false, false, false, true, false, true, true};

    // Columns first..last of the rows, one text per cell.
    std::vector<std::vector<QString>> rows(const std::vector<int> &rowList, int first, int last) {
        std::vector<std::vector<QString>> out;
        for (int r : rowList) {
            std::vector<QString> line;
            for (int c = first; c <= last; ++c)
                line.push_back(cell(r, c));
            out.push_back(line);
        }
        return out;
    }

    platform::ScriptedDialogs dialogs;
};

QString q(const char *text) {
    return QString::fromUtf8(text);
}

} // namespace

TEST_F(AnovaScreen, LoadLaysOutTheTableColumnsAndTheStepControls) {
    frm6BS &s = screen();
    platform::Grid &g = grid();
    EXPECT_EQ(s.caption(), q("分散分析 "));
    EXPECT_EQ(s.LabelJmei->text(), q("射出成形 　分散分析表"));
    EXPECT_EQ(g.Rows(), 200);
    EXPECT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.FixedCols(), 2);
    const char *headers[] = {"因子名", "記号", "自由度", "変動", "分散",
                             "分散比", "評価", "寄与率", "選択", "擬因子"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(cell(0, c), q(headers[c]));
    EXPECT_EQ(g.ColWidth(10), 0);
    EXPECT_EQ(g.ColWidth(11), 0);
    EXPECT_GT(g.ColWidth(9), 0);
    EXPECT_EQ(cell(1, 10), q("1"));
    EXPECT_EQ(cell(49, 10), q("49"));
    EXPECT_EQ(cell(50, 10), QString());
    EXPECT_EQ(stepStates(), Proposed);
    EXPECT_FALSE(s.optSyokyo->value() || s.optMarutuika->value() || s.optKometuika->value());
    EXPECT_FALSE(s.cmdSpc->isVisibleTo(s.window()));
    EXPECT_EQ(platform::backColor(s.cmdGtougou), QColor(230, 230, 255));
}

// Factor names are the user's words, as long as they need to be: the name column shows each
// whole, and the table still shows every one of its columns.
TEST_F(AnovaScreen, LongFactorNamesShowWhole) {
    frm2Stz2L &graph = frm2Stz2L::instance();
    const QStringList names = {q("石灰の配合量"), q("焼成温度"), QString(), q("粘土の粒度と種類"),
                               QString(),         q("乾燥時間"), QString()};
    for (int i = 0; i < 7; ++i)
        graph.fGrid->setTextMatrix(i + 1, 2, names[i]);
    basL8Only::LinearGraphForm = &graph;
    handOver(WorkedExample);
    QCoreApplication::processEvents();

    platform::Grid &g = grid();
    const QFontMetrics metrics(g.font());
    for (int r = 2; r <= 8; ++r) {
        const QString name = cell(r, 0);
        EXPECT_GE(g.ColWidth(0) / 15, metrics.horizontalAdvance(name) + 2 * 3)
            << name.toStdString();
    }
    EXPECT_EQ(cell(2, 0), q("石灰の配合量"));
    int table = 0;
    for (int c = 0; c < 10; ++c)
        table += g.ColWidth(c);
    EXPECT_LE(table / 15, g.viewport()->width()) << "columns out of sight";
    EXPECT_EQ(cutCaptions(screen().window()), QStringList());
    basL8Only::LinearGraphForm = nullptr;
    frm2Stz2L::Unload();
}

TEST_F(AnovaScreen, LabelWriterAndFindersFollowTheLayoutWithAndWithoutAnOuterFactor) {
    // Without an outer factor: factor rows 2..8 take the array headings.
    mdlITensha::FillAnovaRowLabels();
    EXPECT_EQ(cell(1, 1), q("(m)"));
    EXPECT_EQ(cell(4, 1), q("AB"));
    EXPECT_EQ(cell(11, 1), QString());
    EXPECT_EQ(basBSto7::InnerFactorRowEnd(), 9);
    EXPECT_EQ(mdlITensha::FindErrorRow(), 8); // the error column's "e" row, before emptying
    EXPECT_FALSE(mdlKurankankei::FindTotalRow().has_value());

    // With an outer factor: "R" at 11 and "R" + heading for every column that has one; a
    // column without a heading leaves its "R" row blank.
    frm6BS::Unload();
    mdlDeclare::OuterFactorDf = 1;
    mdlDeclare::SetAnovaRowConstants();
    setHeadings({"A", "B", "", "C", "e", "D", "F"});
    mdlITensha::FillAnovaRowLabels();
    const std::vector<std::pair<int, const char *>> expected = {{11, "R"},  {12, "RA"}, {13, "RB"},
                                                                {14, ""},   {15, "RC"}, {16, "Re"},
                                                                {17, "RD"}, {18, "RF"}};
    for (const auto &[row, symbol] : expected)
        EXPECT_EQ(cell(row, 1), q(symbol)) << row;
    EXPECT_EQ(mdlITensha::OuterPartStartRow, 11);

    grid().setTextMatrix(22, 1, q("e3"));
    grid().setTextMatrix(24, 1, q("St"));
    grid().setTextMatrix(30, 1, q("St"));
    EXPECT_EQ(mdlITensha::FindErrorRow(), 22);
    EXPECT_EQ(mdlKurankankei::FindTotalRow(), 30); // the last one
}

TEST_F(AnovaScreen, ProposalMarksTheSmallestVariancesUpToHalfTheDfAndKeepsTheOrder) {
    // Σ df of rows 2..9 = 5 factors + e1's 2 = 7; 7/2 = 3.5 rounds to 4; bound 4 − 2 = 2.
    // In ascending order of variance: D 0.56, AB 1.56 (df 1 each) reach it.
    handOver(WorkedExample);
    for (int r = 1; r <= 13; ++r) {
        const bool marked = r == 4 || r == 7;
        EXPECT_EQ(cell(r, 8), marked ? q("○") : QString()) << r;
        EXPECT_EQ(cell(r, 10), QString::number(r)) << "row order restored at " << r;
    }
    EXPECT_EQ(cell(2, 1), q("A"));
    EXPECT_EQ(cell(7, 1), q("D"));
    // The emptied error-column rows and the blank rows are hidden, the others shown.
    for (int r : {6, 8, 10, 12})
        EXPECT_EQ(grid().RowHeight(r), 0) << r;
    for (int r : {2, 7, 9, 11, 13})
        EXPECT_GT(grid().RowHeight(r), 0) << r;
}

TEST_F(AnovaScreen, ProposalWithoutErrorColumnsMarksFourOfSevenFactors) {
    // Seven factors, e1 with 0 df: bound round(7/2) − 0 = 4; the four smallest variances.
    setHeadings({"A", "B", "C", "D", "F", "G", "H"});
    handOver({{1, "(m)", "1", "100.000", "100.00"},
              {2, "A", "1", "9.000", "9.00"},
              {3, "B", "1", "1.000", "1.00"},
              {4, "C", "1", "8.000", "8.00"},
              {5, "D", "1", "2.000", "2.00"},
              {6, "F", "1", "7.000", "7.00"},
              {7, "G", "1", "3.000", "3.00"},
              {8, "H", "1", "4.000", "4.00"},
              {9, "e1", "0", "0.000", ""},
              {11, "e2", "8", "2.000", "0.25"},
              {13, "St", "15", "36.000", ""}});
    std::vector<QString> marks;
    for (int r = 2; r <= 8; ++r)
        marks.push_back(cell(r, 8));
    const QString o = q("○");
    EXPECT_EQ(marks, (std::vector<QString>{"", o, "", o, "", o, o}));
}

TEST_F(AnovaScreen, StepsOnTheWorkedExampleGiveThePooledErrorRatiosMarksAndContributions) {
    handOver(WorkedExample);
    frm6BS &s = screen();

    // Pooling: (e1) = e1 + AB + D as shown: df 2 + 1 + 1 = 4, S 1.225 + 1.563 + 0.563 = 3.351,
    // V = 3.351 / 4 = 0.83775 → "0.838".
    platform::pressButton(s.cmdGtougou);
    EXPECT_EQ(rows({10}, 1, 4)[0], (std::vector<QString>{"(e1)", "4", "3.351", "0.838"}));
    EXPECT_GT(grid().RowHeight(10), 0);
    EXPECT_EQ(stepStates(), Pooled);

    // Decision: (e1) against e2 as shown: 0.838 / 0.20 = 4.19 > F(0.05; 4, 8) = 3.84, so
    // they differ and (e1) is the error: Ve1 = 0.838 with 4 df; no "(e)" row.
    platform::pressButton(s.cmdFhyouka);
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, 0.838);
    EXPECT_EQ(mdlDeclare::ErrorDf1, 4);
    EXPECT_EQ(cell(12, 1), QString());
    // Ratios V / 0.838: (m) 3825.42 → 4564.94, A 138.06 → 164.75, B 45.56 → 54.37,
    // C 7.02 → 8.38; pooled AB and D and the blank rows get none. F(1, 4): 5 % 7.71,
    // 1 % 21.20, so (m), A, B "**" and C "*".
    const std::vector<std::vector<QString>> evaluated = rows({1, 2, 3, 4, 5, 6, 7, 8}, 5, 6);
    const std::vector<std::vector<QString>> expectedEvaluation = {
        {"4564.94", "**"}, {"164.75", "**"}, {"54.37", "**"}, {"", ""},
        {"8.38", "*"},     {"", ""},         {"", ""},        {"", ""}};
    EXPECT_EQ(evaluated, expectedEvaluation);
    EXPECT_EQ(stepStates(), Evaluated);

    // Contributions (S − df · Ve1) / St · 100 with St = 195.618:
    // A (138.063 − 0.838) / 195.618 = 70.15 %, B (45.563 − 0.838) / 195.618 = 22.86 %,
    // C (7.023 − 0.838) / 195.618 = 3.16 %; (m) takes no part.
    platform::pressButton(s.cmdKiyo);
    EXPECT_EQ(cell(1, 7), QString());
    EXPECT_EQ(cell(2, 7), q("70.15"));
    EXPECT_EQ(cell(3, 7), q("22.86"));
    EXPECT_EQ(cell(5, 7), q("3.16"));
    EXPECT_EQ(cell(4, 7), QString());
    EXPECT_EQ(stepStates(), Contributed);
    EXPECT_EQ(platform::backColor(s.cmdNext), QColor(230, 230, 255));

    // Back undoes one step at a time; the user's mark after the last step goes with it.
    s.optKometuika->setValue(true);
    clickCell(7, 6);
    EXPECT_EQ(cell(7, 6), q("*"));
    platform::pressButton(s.cmdBack);
    EXPECT_EQ(stepStates(), Evaluated);
    EXPECT_EQ(cell(2, 7), QString());
    EXPECT_EQ(cell(7, 6), QString());
    EXPECT_EQ(cell(2, 6), q("**"));
    EXPECT_NE(platform::backColor(s.cmdNext), QColor(230, 230, 255));

    platform::pressButton(s.cmdBack);
    EXPECT_EQ(stepStates(), Pooled);
    EXPECT_EQ(cell(2, 5), QString());
    EXPECT_EQ(cell(2, 6), QString());
    EXPECT_EQ(cell(10, 1), q("(e1)"));

    platform::pressButton(s.cmdBack);
    EXPECT_EQ(stepStates(), Proposed);
    EXPECT_EQ(cell(10, 1), QString());
    EXPECT_EQ(cell(10, 4), QString());
    EXPECT_EQ(grid().RowHeight(10), 0);
    EXPECT_EQ(cell(4, 8), q("○"));

    // Pooling again after the undo pools afresh; undone again.
    platform::pressButton(s.cmdGtougou);
    EXPECT_EQ(cell(10, 2), q("4"));
    platform::pressButton(s.cmdBack);

    // Once more: the screen is left for the data input screen and its table is gone.
    basApi::AutoRunCase = 1;
    platform::pressButton(s.cmdBack);
    EXPECT_FALSE(frm6BS::isLoaded());
    EXPECT_TRUE(frm5DBf::instance().visible());
    EXPECT_EQ(basApi::AutoRunCase, 0);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(AnovaScreen, ErrorsThatDoNotDifferArePooledIntoTheErrorRow) {
    // The worked example with a within-run error of S 8.000 (df 8, V 1.00): (e1) 0.838 / 1.00
    // is below 1, so the errors are pooled: "(e)" df 4 + 8 = 12, S 3.351 + 8.000 = 11.351,
    // V 11.351 / 12 = 0.94592 → "0.946". Ratios V / 0.946: A 145.94, B 48.16, C 7.42;
    // F(1, 12): 5 % 4.75, 1 % 9.33.
    std::vector<Figures> figures = WorkedExample;
    figures[7] = {11, "e2", "8", "8.000", "1.00"};
    figures[8] = {13, "St", "15", "201.998", ""};
    handOver(figures);
    platform::pressButton(screen().cmdGtougou);
    platform::pressButton(screen().cmdFhyouka);
    EXPECT_EQ(rows({12}, 1, 4)[0], (std::vector<QString>{"(e)", "12", "11.351", "0.946"}));
    EXPECT_GT(grid().RowHeight(12), 0);
    EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, 0.946);
    EXPECT_EQ(mdlDeclare::ErrorDf1, 12);
    EXPECT_EQ(rows({2, 3, 5}, 5, 6), (std::vector<std::vector<QString>>{
                                         {"145.94", "**"}, {"48.16", "**"}, {"7.42", "*"}}));

    // Undo removes the "(e)" row again and hides it.
    platform::pressButton(screen().cmdBack);
    EXPECT_EQ(cell(12, 1), QString());
    EXPECT_EQ(grid().RowHeight(12), 0);
}

TEST_F(AnovaScreen, WithAnOuterFactorTheErrorsAreTestedDownTheLevels) {
    mdlDeclare::OuterFactorDf = 1;
    mdlDeclare::SetAnovaRowConstants();
    setHeadings({"A", "B", "", "", "", "", ""});
    struct Case {
        const char *name;
        std::vector<Figures> errors; // e1, e2, e3
        double ve1;
        int df1;
        double ve2;
        int df2;
        int errorRow; // where "(e)" stands, 0 for none
    };
    const std::vector<Case> cases = {
        // (e1) 1.000 against (e2) 1.100: ratio below 1, pooled into the working row, 6 df,
        // S 6.400, V 6.4 / 6 = 1.0667 → 1.067; e3 is zero, so the working row is "(e)".
        {"first and second pooled",
         {{9, "e1", "2", "2.000", "1.00"},
          {19, "e2", "4", "4.400", "1.10"},
          {22, "e3", "0", "0.000", ""}},
         1.067,
         6,
         1.067,
         6,
         21},
        // (e1) 4.000 / (e2) 0.250 = 16 > F(0.05; 2, 4) = 6.94: they differ, Ve1 = 4.000;
        // (e2) 0.250 / e3 0.30 is below 1: pooled below e3, 12 df, S 1.000 + 2.400 = 3.400,
        // V 0.2833 → 0.283.
        {"second and third pooled",
         {{9, "e1", "2", "8.000", "4.00"},
          {19, "e2", "4", "1.000", "0.25"},
          {22, "e3", "8", "2.400", "0.30"}},
         4.0,
         2,
         0.283,
         12,
         23},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm6BS::Unload();
        std::vector<Figures> figures = {
            {1, "(m)", "1", "100.000", "100.00"}, {2, "A", "1", "30.000", "30.00"},
            {3, "B", "1", "0.500", "0.50"},       {11, "R", "1", "10.000", "10.00"},
            {12, "RA", "1", "1.000", "1.00"},     {13, "RB", "1", "0.100", "0.10"},
            {24, "St", "15", "40.000", ""}};
        figures.insert(figures.end(), c.errors.begin(), c.errors.end());
        handOver(figures);
        for (int r : {3, 12, 13})
            grid().setTextMatrix(r, 8, QString()); // nothing pooled but the errors themselves
        platform::pressButton(screen().cmdGtougou);
        EXPECT_EQ(cell(20, 1), q("(e2)"));
        platform::pressButton(screen().cmdFhyouka);
        EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance1, c.ve1);
        EXPECT_EQ(mdlDeclare::ErrorDf1, c.df1);
        EXPECT_DOUBLE_EQ(mdlDeclare::ErrorVariance2, c.ve2);
        EXPECT_EQ(mdlDeclare::ErrorDf2, c.df2);
        for (int r : {21, 23}) {
            EXPECT_EQ(cell(r, 1), r == c.errorRow ? q("(e)") : QString()) << r;
            if (r == c.errorRow) {
                EXPECT_GT(grid().RowHeight(r), 0);
            }
        }
    }
    // The last case's outer rows are tested against Ve2 = 0.283 with 12 df: R 10.00 / 0.283
    // = 35.34 above F(0.01; 1, 12) = 9.33; RA 1.00 / 0.283 = 3.53 below F(0.05) = 4.75.
    EXPECT_EQ(rows({11, 12}, 5, 6),
              (std::vector<std::vector<QString>>{{"35.34", "**"}, {"3.53", ""}}));
    // A, 30.00 / 4.000 = 7.50 against F(0.05; 1, 2) = 18.51, is not marked and gets no
    // contribution; R: (10.000 − 1 · 0.283) / St 40.000 (row 24) = 24.29 %.
    EXPECT_EQ(cell(2, 5), q("7.50"));
    EXPECT_EQ(cell(2, 6), QString());
    platform::pressButton(screen().cmdKiyo);
    EXPECT_EQ(cell(2, 7), QString());
    EXPECT_EQ(cell(11, 7), q("24.29"));
}

TEST_F(AnovaScreen, MarksAreStrictAtTheFivePercentPointAndARatioAtTheOnePercentPointKeepsItsStar) {
    // Error (e1): V 1.000 with 2 df, no repetitions (e2 df 0). Rows of 2 df are tested against
    // F(2, 2), whose upper points are exactly 1/α − 1: 19 at 5 %, 99 at 1 %.
    setHeadings({"A", "B", "C", "D", "", "", ""});
    handOver({{1, "(m)", "1", "0.000", "0.00"},
              {2, "A", "2", "38.000", "19.00"},
              {3, "B", "2", "38.020", "19.01"},
              {4, "C", "2", "198.000", "99.00"},
              {5, "D", "2", "198.020", "99.01"},
              {9, "e1", "2", "2.000", "1.00"},
              {11, "e2", "0", "0.000", ""},
              {13, "St", "9", "474.040", ""}});
    for (int r = 2; r <= 5; ++r)
        grid().setTextMatrix(r, 8, QString()); // the user keeps every factor
    platform::pressButton(screen().cmdGtougou);
    platform::pressButton(screen().cmdFhyouka);
    EXPECT_EQ(mdlDeclare::ErrorDf1, 2);
    const struct {
        int row;
        const char *ratio;
        const char *mark;
    } cases[] = {{2, "19.00", ""}, {3, "19.01", "*"}, {4, "99.00", "*"}, {5, "99.01", "**"}};
    for (const auto &c : cases) {
        EXPECT_EQ(cell(c.row, 5), q(c.ratio)) << c.row;
        EXPECT_EQ(cell(c.row, 6), q(c.mark)) << c.row;
    }
    EXPECT_EQ(cell(1, 6), QString());  // ratio 0: no test
    EXPECT_EQ(cell(12, 1), QString()); // e2 zero: (e1) alone, no "(e)" row
}

TEST_F(AnovaScreen, NoUsableErrorTermStopsTheEvaluationAndOffersPoolingAgain) {
    // Nothing pooled, e1 with 0 df and e2 with 0 df: both errors are zero.
    setHeadings({"A", "B", "C", "D", "F", "G", "H"});
    handOver({{1, "(m)", "1", "10.000", "10.00"},
              {2, "A", "1", "1.000", "1.00"},
              {9, "e1", "0", "0.000", ""},
              {11, "e2", "0", "0.000", ""},
              {13, "St", "7", "1.000", ""}});
    for (int r = 2; r <= 8; ++r)
        grid().setTextMatrix(r, 8, QString());
    platform::pressButton(screen().cmdGtougou);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen().cmdFhyouka);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, q("誤差が不適切な為に計算不可、前に戻ります"));
    EXPECT_EQ(stepStates(), Proposed);
    EXPECT_EQ(cell(10, 1), q("(e1)")); // the pooled table stays
    EXPECT_EQ(cell(2, 5), QString());
}

TEST_F(AnovaScreen, AnErrorRowWithVariationButNoDfStopsPoolingWithoutEndingTheProgram) {
    platform::EndProgramRecorder ending;
    std::vector<Figures> figures = WorkedExample;
    figures[7] = {11, "e2", "0", "0.012", ""};
    handOver(figures);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen().cmdGtougou);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, q("諸元設定確認"));
    EXPECT_FALSE(ending.ended());
    EXPECT_EQ(stepStates(), Proposed);
    EXPECT_EQ(cell(10, 1), QString());

    // df 0 with S 0.000 passes silently.
    grid().setTextMatrix(11, 3, q("0.000"));
    platform::pressButton(screen().cmdGtougou);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(stepStates(), Pooled);
}

TEST_F(AnovaScreen, MarkingClicksChangeOnlyMarksInTheirOwnColumns) {
    handOver(WorkedExample);
    frm6BS &s = screen();
    // Nothing chosen: a click changes nothing.
    clickCell(5, 8);
    EXPECT_EQ(cell(5, 8), QString());

    struct Case {
        platform::OptionButton *option;
        int row, col;
        const char *before, *after;
    };
    const Case cases[] = {
        {s.optMarutuika, 5, 8, "", "○"},           // C may be pooled
        {s.optMarutuika, 5, 8, "○", "○"},          // again: stays
        {s.optMarutuika, 5, 3, "7.023", "7.023"},  // a figure is never replaced
        {s.optMarutuika, 9, 8, "", ""},            // the error row is not a factor row
        {s.optMarutuika, 1, 8, "", ""},            // nor the general mean
        {s.optSyokyo, 4, 8, "○", ""},              // erasing a proposed mark
        {s.optSyokyo, 2, 3, "138.063", "138.063"}, // erasing never touches a figure
        {s.optSyokyo, 2, 1, "A", "A"},
    };
    for (const Case &c : cases) {
        grid().setTextMatrix(c.row, c.col, q(c.before));
        c.option->setValue(true);
        clickCell(c.row, c.col);
        EXPECT_EQ(cell(c.row, c.col), q(c.after)) << c.row << "," << c.col;
    }

    // After pooling no option is chosen and the options are off: clicks change nothing.
    platform::pressButton(s.cmdGtougou);
    EXPECT_TRUE(s.Option1->value());
    clickCell(2, 8);
    EXPECT_EQ(cell(2, 8), QString());
}

TEST_F(AnovaScreen, GoingToTheTopUnloadsTheScreenAndStopsTheDemonstration) {
    handOver(WorkedExample);
    basApi::AutoRunCase = 2;
    screen().mnuFileItem[5]->trigger();
    EXPECT_FALSE(frm6BS::isLoaded());
    EXPECT_EQ(basApi::AutoRunCase, 0);
}

// While a worked example is followed with comments, each step ends with the hint for the next
// one, and a right press on the background or on an enabled step button repeats the hint of
// that step; in normal use the same steps show nothing.
TEST_F(AnovaScreen, FollowedWithCommentsEachStepEndsWithTheHintOfTheNext) {
    handOver(WorkedExample);
    frm6BS &s = screen();
    s.Show();
    basCase8::CaseStudyNo = 2;
    for (int box = 0; box < 7; ++box)
        dialogs.answer(platform::MsgResult::OK);
    QTest::mousePress(s.cmdGtougou, Qt::RightButton);
    QPoint background;
    for (int y = s.client()->height() - 1; y > 0 && background.isNull(); --y)
        if (!s.client()->childAt(QPoint(2, y)))
            background = QPoint(2, y);
    QTest::mousePress(s.client(), Qt::RightButton, {}, background);
    const QString pool = q("そのまま、(〇印の因子を誤差に統合します)ボタンを押してください。");
    EXPECT_EQ(dialogs.boxTexts(), (QStringList{pool, pool}));

    platform::pressButton(s.cmdGtougou);
    const QString evaluate =
        q("誤差候補は実験間誤差（ｅ１）,(ｅ２）に統合されています。(評価)ボタン"
          "を押して下さい。");
    EXPECT_EQ(dialogs.boxTexts().mid(2), QStringList{evaluate});
    QTest::mousePress(s.cmdFhyouka, Qt::RightButton);
    EXPECT_EQ(dialogs.boxTexts().mid(3), QStringList{evaluate});

    platform::pressButton(s.cmdFhyouka);
    ASSERT_EQ(dialogs.boxes().size(), 5u);
    EXPECT_TRUE(dialogs.boxes()[4].text.endsWith(q("(寄与率)ボタンを押して下さい。")));
    EXPECT_EQ(dialogs.boxes()[4].icon, platform::MsgIcon::Information);

    platform::pressButton(s.cmdKiyo);
    ASSERT_EQ(dialogs.boxes().size(), 6u);
    EXPECT_TRUE(dialogs.boxes()[5].text.endsWith(q("(NEXT)ボタンを押して下さい。")));
    QTest::mousePress(s.cmdNext, Qt::RightButton);
    EXPECT_EQ(dialogs.boxes().size(), 7u);

    // Undone and done again in normal use: no box.
    basCase8::CaseStudyNo = 0;
    platform::pressButton(s.cmdBack);
    platform::pressButton(s.cmdKiyo);
    QTest::mousePress(s.client(), Qt::RightButton, {}, background);
    EXPECT_EQ(dialogs.boxes().size(), 7u);
}

#include "leveltables/LevelTablesTestSupport.h"

#include "platform/PictureBox.h"
#include "platform/Placement.h"
#include "results/frm7GlfB.h"

#include <QTest>

#include <vector>

// The band graph of a multi-value analysis, opened from the evaluation screen's view menu after
// the analysis-of-variance screen's next: its mean bar and its level names as the user clicks
// them to pick levels. The expected widths come from graph_figures.py beside this file, the
// class means and term values from class_mean_figures.py.
namespace {

using Kind = DataSpec::Kind;
using Rows = std::vector<std::vector<double>>;

const Rows SharesThreeClasses = {{20, 30, 50}, {25, 35, 40}, {30, 40, 30}, {15, 45, 40},
                                 {40, 35, 25}, {45, 30, 25}, {50, 30, 20}, {35, 40, 25}};
const Rows CountsThreeOuterLevels = {
    {12, 5, 3, 10, 6, 4, 14, 4, 2}, {10, 7, 2, 9, 8, 3, 12, 6, 3},  {15, 4, 6, 13, 5, 5, 16, 3, 4},
    {9, 8, 4, 8, 9, 5, 11, 7, 3},   {14, 6, 1, 12, 7, 2, 15, 5, 1}, {11, 9, 5, 10, 8, 6, 13, 7, 4},
    {16, 3, 2, 15, 4, 3, 18, 2, 2}, {8, 10, 7, 7, 11, 6, 10, 9, 5}};
const Rows SharesTwoOuterLevels = {{20, 30, 50, 30, 30, 40}, {25, 35, 40, 35, 30, 35},
                                   {30, 40, 30, 30, 45, 25}, {15, 45, 40, 20, 40, 40},
                                   {40, 35, 25, 50, 30, 20}, {45, 30, 25, 40, 40, 20},
                                   {50, 30, 20, 55, 25, 20}, {35, 40, 25, 40, 35, 25}};

class MultiValueGraphs : public LevelTablesFixture {
protected:
    void TearDown() override {
        frm7GlfB::Unload();
        LevelTablesFixture::TearDown();
    }

    void evaluate(const DataSpec &spec, const std::vector<const char *> &headings, const Rows &rows,
                  const std::vector<const char *> &handMarks = {}) {
        frm5DBf &screen = openDataScreen(spec);
        assignColumns(headings);
        for (int run = 0; run < 8; ++run)
            for (int i = 0; i < static_cast<int>(rows[run].size()); ++i)
                screen.grid()->setTextMatrix(run + 2, i + 1, QString::number(rows[run][i]));
        handOver(screen);
        runSteps();
        for (const char *symbol : handMarks)
            markByHand(anovaRow(symbol));
        pressNext();
    }
    int anovaRow(const char *symbol) {
        platform::Grid &table = *frm6BS::instance().flxGrid;
        for (int r = 1; r < table.Rows(); ++r)
            if (table.TextMatrix(r, 1) == q(symbol))
                return r;
        return -1;
    }

    // "グラフ表示(&G)" of the evaluation screen's view menu.
    frm7GlfB &openGraph() {
        frm7KandS::instance().formVewItem[4]->trigger();
        EXPECT_TRUE(frm7GlfB::isLoaded() && frm7GlfB::instance().visible());
        return frm7GlfB::instance();
    }

    // The mean bar's class segments: their widths, and where the last one ends.
    std::vector<double> meanBarWidths(frm7GlfB &g, int classes) {
        std::vector<double> widths;
        for (int c = 1; c <= classes; ++c)
            widths.push_back(platform::widthTwips(g.Label2[c]));
        return widths;
    }

    // A click on the level name that carries the caption; the messages it brought.
    QStringList clickName(const char *caption) {
        frm7GlfB &g = frm7GlfB::instance();
        int index = 0;
        for (const auto &[i, name] : g.lblName.items())
            if (i > 0 && name.caption == q(caption))
                index = i;
        EXPECT_GT(index, 0) << caption;
        if (index == 0)
            return {};
        if (!g.lblName[index].visible) {
            g.VScroll1->setValue(100);
        }
        const results::GraphLabel &name = g.lblName[index];
        const QPointF centre =
            g.Picture2->toWidget(name.left + name.width / 2, name.top + name.height / 2);
        const std::size_t before = dialogs.boxes().size();
        for (int i = 0; i < 2; ++i)
            dialogs.answer(platform::MsgResult::OK);
        QTest::mouseClick(g.Picture2, Qt::LeftButton, {}, centre.toPoint());
        const QStringList said = dialogs.boxTexts().mid(static_cast<int>(before));
        shownBefore = dialogs.boxes().size();
        return said;
    }

    static QStringList column(const platform::Grid &grid, int col, int from, int to) {
        QStringList texts;
        for (int r = from; r <= to; ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }
};

} // namespace

// The mean bar shows the grand mean of every cumulative class, each class as the step from
// the one before (ordered classes), to one decimal:
//   shares of three ordered classes: 32.5, 68.1, 100.0 % → 1625, 1780 and 1595 twips;
//   counts of three ordered classes at three outer levels: 12.0, 18.4, 22.0, on the scale of the
//   largest row total 23.00 (A2B2): 2608.7, 1391.3 and 782.6 twips, scale labels 23 and 11.5.
TEST_F(MultiValueGraphs, TheMeanBarShowsTheGrandMeansOfTheCumulativeClasses) {
    struct Case {
        const char *name;
        DataSpec spec;
        const Rows *rows;
        std::vector<const char *> handMarks;
        std::vector<double> widths;
        const char *right;
        const char *middle;
    };
    const std::vector<Case> cases = {
        {"shares",
         {Kind::MeasuredShares, 3, 0, 1, false, false},
         &SharesThreeClasses,
         {},
         {1625, 1780, 1595},
         "100%",
         "50%"},
        {"counts",
         {Kind::MultipleCounted, 3, 3, 1, false, false},
         &CountsThreeOuterLevels,
         {"AB", "RAB"},
         {2608.7, 1391.3, 782.6},
         "23",
         "11.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        evaluate(c.spec, {"A", "B", "AB", "C", "e", "e", "e"}, *c.rows, c.handMarks);
        frm7GlfB &g = openGraph();
        EXPECT_EQ(g.Label2[0]->text(), q("平均"));
        const std::vector<double> widths = meanBarWidths(g, 3);
        double left = 1350;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k + 1);
            // Widths are whole pixels of 15 twips.
            EXPECT_NEAR(widths[k], c.widths[k], 15);
            EXPECT_NEAR(platform::leftTwips(g.Label2[k + 1]), left, 15);
            EXPECT_TRUE(g.Label2[k + 1]->isVisible());
            EXPECT_EQ(g.Label2[k + 1]->text(), QStringLiteral("%1組").arg(k + 1));
            left += c.widths[k];
        }
        EXPECT_EQ(g.Label1[0]->text(), q(c.right));
        EXPECT_EQ(g.Label1[1]->text(), q(c.middle));
        frm7GlfB::Unload();
        frm7KandS::Unload();
        frm6BS::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shownBefore = dialogs.boxes().size();
    }
}

// Level names clicked on the band graph pick their rows as clicks on the level-mean grid do.
// Shares of three ordered classes at two outer levels, RA marked by hand (the design of the
// outer-factor case in ClassMeanTablesTest): R1A1 22.50, 60.00 % and R2A1 28.75, 65.00 %,
// R2A2 46.25, 78.75 %. One outer term alone needs no mean column, so the process averages
// are the term's own shares.
TEST_F(MultiValueGraphs, ClickedLevelNamesPickTheirRowsUnderTheSameRules) {
    evaluate({Kind::MeasuredShares, 3, 2, 1, false, false, true},
             {"A", "B", "e", "C", "e", "e", "e"}, SharesTwoOuterLevels, {"RA"});
    ASSERT_EQ(labels(), texts({"A1", "A2", "平均", "R1", "R2", "平均", "R1A1", "R1A2", "R2A1",
                               "R2A2", "平均"}));
    frm7KandS &s = frm7KandS::instance();
    openGraph();

    // Before "始めます" a name picks nothing.
    EXPECT_EQ(clickName("R1A1"),
              texts({"最初に，工程平均」の画面でボタン(始めます)をクリックしてください"}));
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(s.Command5);
    ASSERT_EQ(s.Command5->text(), q("Total"));
    shownBefore = dialogs.boxes().size();

    EXPECT_EQ(clickName("A1"), texts({"この因子を含む他の上部因子をピックアップして下さい。"}));
    EXPECT_EQ(clickName("R2A1"),
              texts({"R1の付いた因子を選択して下さい。R2・・・の付いた因子は自動表示されます。"}));
    EXPECT_EQ(clickName("R1A1"), QStringList());
    EXPECT_EQ(clickName("R1A1"), texts({"この因子は既にピックアップされています。"}));
    platform::Grid &terms = *s.flxGridS;
    EXPECT_EQ(terms.TextMatrix(0, 3), q("R1A1"));
    EXPECT_EQ(column(terms, 3, 1, 4), texts({"22.50", "60.00", "28.75", "65.00"}));
    EXPECT_TRUE(terms.TextMatrix(0, 4).isEmpty());

    // The old levels take the outer level chosen with "Ｒ選択".
    platform::pressButton(s.Command3);
    platform::pressButton(s.Command2);
    EXPECT_EQ(column(*s.flxGridKs, 0, 1, 4), texts({"22.50", "60.00", "28.75", "65.00"}));
    platform::pressButton(s.Check1);
    platform::pressButton(s.cmdRsentaku);
    platform::pressButton(s.cmdRsentaku);
    ASSERT_EQ(s.cmdRsentaku->text(), q("R2"));
    shownBefore = dialogs.boxes().size();
    EXPECT_EQ(clickName("R1A2"), texts({"R　が一致しません。"}));
    EXPECT_EQ(clickName("R2A2"), QStringList());
    EXPECT_EQ(s.flxGridR->TextMatrix(0, 3), q("R2A2"));
    EXPECT_EQ(column(*s.flxGridR, 3, 1, 2), texts({"46.25", "78.75"}));
    platform::pressButton(s.Command4);
    platform::pressButton(s.Command2);
    EXPECT_EQ(column(*s.flxGridKr, 0, 1, 2), texts({"46.25", "78.75"}));
}

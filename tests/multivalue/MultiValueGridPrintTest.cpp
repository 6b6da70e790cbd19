#include "datainput/DataInputTestSupport.h"
#include "datainput/RecordingTarget.h"

#include "datainput/bas5BfPrt.h"
#include "multivalue/basKR5DBfPrint.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Placement.h"
#include "platform/PreviewTarget.h"
#include "platform/Timer.h"
#include "shell/PrintDialogTestSupport.h"
#include "shell/mdlDeclare.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <vector>

// The printed multi-value data grid: the run numbers on every page, the outer-level and sample
// captions over their columns, the rules that mark the groups, pages cut between whole samples
// or whole outer levels.
namespace {

using Kind = DataSpec::Kind;

class MultiValueGridPrint : public DataScreenFixture {
protected:
    void SetUp() override {
        DataScreenFixture::SetUp();
        basKR5DBfPrint::PrintLeftShiftCm = 0;
    }
    frm5DBf &open(int classes, int samples, int outerLevels) {
        frm5DBf &screen =
            openDataScreen({Kind::MeasuredShares, classes, outerLevels, samples, false, false});
        mdlDeclare::ExperimentName = QStringLiteral("塗装膜厚の分布");
        screen.JyouGe = 0;
        screen.YosiMuki = 1;
        return screen;
    }
    void print(frm5DBf &screen) {
        bas5BfPrt::PrintTarget = bas5BfPrt::ToPrinter;
        bas5BfPrt::PrintFormVia(screen, rec, 1.0);
    }
    double X(int i) const { return basKR5DBfPrint::PrintOriginX + basKR5DBfPrint::PrintColumnX[i]; }
    double Y(int i) const { return basKR5DBfPrint::PrintBandY[i]; }
    // The x of every vertical rule of a page that starts at band `from`, left to right.
    std::vector<double> verticalsFrom(int page, int from) const {
        std::vector<double> xs;
        for (const auto &line : rec.lines(page))
            if (line.a.x() == line.b.x() && std::abs(line.a.y() - Y(from)) < 0.5 &&
                std::abs(line.b.y() - Y(11)) < 0.5)
                xs.push_back(line.a.x());
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // The centre of a printed text, in page twips.
    double centreOf(const RecordingTarget::Op &op) {
        rec.setFontSize(12);
        return op.a.x() + rec.widthTwips(op.text) / 2;
    }
    std::vector<RecordingTarget::Op> textsOf(const QString &content, int page) const {
        std::vector<RecordingTarget::Op> found;
        for (const auto &op : rec.texts(page))
            if (op.text == content)
                found.push_back(op);
        return found;
    }

    PrintedPdfs pdfs;
    RecordingTarget rec;
};

void expectPositions(const std::vector<double> &actual, const std::vector<double> &expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.5) << i;
}

} // namespace

TEST_F(MultiValueGridPrint, ThreeClassesTwoSamplesOnOnePortraitPage) {
    frm5DBf &screen = open(3, 2, 0); // eight columns, the last blank and never printed
    typeCell(screen, 3, 5, QStringLiteral("42.5"));
    print(screen);
    EXPECT_EQ(rec.page, 1);
    EXPECT_EQ(screen.YosiMuki, 1);

    const double w = screen.grid()->ColWidth(1);
    // Columns 0 to 6 centred on the portrait paper.
    EXPECT_NEAR(X(0), (11907 - screen.grid()->ColWidth(0) - 6 * w) / 2, 0.5);
    // Horizontal rules at bands 1 to 11 across the seven columns; nothing in band 0.
    int horizontals = 0;
    for (const auto &line : rec.lines())
        if (line.a.y() == line.b.y()) {
            ++horizontals;
            EXPECT_NEAR(line.a.x(), X(0), 0.5);
            EXPECT_NEAR(line.b.x(), X(7), 0.5);
            EXPECT_GE(line.a.y(), Y(1) - 0.5);
        }
    EXPECT_EQ(horizontals, 11);
    // Rules from the sample band at the run column and the sample edges, the others from the
    // heading row.
    expectPositions(verticalsFrom(1, 1), {X(0), X(1), X(4), X(7)});
    expectPositions(verticalsFrom(1, 2), {X(2), X(3), X(5), X(6)});

    const auto first = rec.text(QStringLiteral("1回"));
    const auto second = rec.text(QStringLiteral("2回"));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(centreOf(*first), X(1) + 1.5 * w, 1);
    EXPECT_NEAR(centreOf(*second), X(4) + 1.5 * w, 1);
    rec.setFontSize(12);
    EXPECT_NEAR(first->a.y() + rec.textHeight(first->text), Y(1) + 360, 1);
    // A value right-aligned 38 twips in from its rule, the class headings centred.
    const auto value = rec.text(QStringLiteral("42.5"));
    ASSERT_TRUE(value);
    EXPECT_NEAR(value->a.x() + rec.widthTwips(value->text), X(6) - 38, 1);
    EXPECT_EQ(textsOf(QStringLiteral("2組"), 1).size(), 2u);
    // The title centred on the paper above the (empty) outer-level band.
    const auto title = rec.text(QStringLiteral("塗装膜厚の分布"));
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->a.x() + platform::screenTextWidth(*screen.window(), title->text) / 2,
                11907 / 2.0, 1);
    // The dots stay on the run column and the heading bands.
    for (const auto &dot : rec.dots()) {
        const bool runColumn = dot.a.x() <= X(1) + 0.5;
        const bool headings = dot.a.y() <= Y(3) + 0.5;
        ASSERT_TRUE(runColumn || headings) << dot.a.x() << "," << dot.a.y();
        ASSERT_GE(dot.a.y(), Y(1));
    }
}

TEST_F(MultiValueGridPrint, ThreeOuterLevelsPrintOneOuterLevelAPage) {
    // Three classes, four samples, three outer levels: 38 columns. Thirteen columns (the run
    // numbers and one outer level) fit a landscape page: 850.5 + 13 × 900 ≤ 15989.4.
    frm5DBf &screen = open(3, 4, 3);
    ASSERT_EQ(screen.grid()->Cols(), 38);
    EXPECT_EQ(basKR5DBfPrint::ColumnsPerPage(), 13);
    EXPECT_EQ(screen.CountColumnsOnFirstPageGrouped(), 13);
    print(screen);
    ASSERT_EQ(rec.page, 3);
    EXPECT_EQ(screen.YosiMuki, 2);
    const double w = screen.grid()->ColWidth(1);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString outer = QStringLiteral("Ｒ%1").arg(page);
        const auto captions = textsOf(outer, page);
        ASSERT_EQ(captions.size(), 1u);
        // Centred over the page's twelve data columns.
        EXPECT_NEAR(centreOf(captions[0]), X(1) + 6 * w, 1);
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(textsOf(QStringLiteral("%1回").arg(j), page).size(), 1u) << j;
        EXPECT_EQ(textsOf(QStringLiteral("8"), page).size(), 1u);
        // Outer-level edges from the top band, sample edges from the sample band.
        expectPositions(verticalsFrom(page, 0), {X(0), X(1), X(13)});
        expectPositions(verticalsFrom(page, 1), {X(4), X(7), X(10)});
    }
    EXPECT_FALSE(rec.text(QStringLiteral("Ｒ2"), 1));
}

TEST_F(MultiValueGridPrint, ASampleWiderThanAPageIsCutWhereTheColumnsRunOut) {
    // Seventeen classes: one sample alone passes the landscape limit, so the first page takes
    // the columns whose right edge stays below it, 850.5 + 16 × 900 < 15989.4.
    frm5DBf &screen = open(17, 1, 0);
    EXPECT_EQ(basKR5DBfPrint::ColumnsPerPage(), 16);
    print(screen);
    ASSERT_EQ(rec.page, 2);
    // The sample caption stands on both pages, over the part of the sample each one holds.
    EXPECT_EQ(textsOf(QStringLiteral("1回"), 1).size(), 1u);
    EXPECT_EQ(textsOf(QStringLiteral("1回"), 2).size(), 1u);
    // Page 1 ends with class 15; classes 16 and 17 follow on page 2.
    EXPECT_TRUE(rec.text(QStringLiteral("15組"), 1));
    EXPECT_FALSE(rec.text(QStringLiteral("16組"), 1));
    EXPECT_TRUE(rec.text(QStringLiteral("16組"), 2));
    EXPECT_TRUE(rec.text(QStringLiteral("17組"), 2));
}

// Outer levels and samples wider than a page: on every page, each cell of the outer-level band
// and of the sample band (cut by the rules that run up to that band) carries the caption of the
// group it shows part of, centred over it; across the pages the captions follow the groups.
TEST_F(MultiValueGridPrint, GroupCaptionsStandOverTheirGroupsOnEveryPageTheGroupsReach) {
    const struct {
        int classes, samples, outerLevels;
    } cases[] = {{3, 6, 2}, {17, 2, 0}, {3, 4, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.classes) + " classes, " + std::to_string(c.samples) +
                     " samples, " + std::to_string(c.outerLevels) + " outer levels");
        frm5DBf &screen = open(c.classes, c.samples, c.outerLevels);
        rec.ops.clear();
        rec.page = 1;
        print(screen);
        const int firstBand = c.outerLevels > 0 ? 0 : 1;
        for (int band = firstBand; band <= 1; ++band) {
            SCOPED_TRACE(band);
            QStringList inOrder;
            for (int page = 1; page <= rec.page; ++page) {
                SCOPED_TRACE(page);
                std::vector<double> edges;
                for (int from = firstBand; from <= band; ++from)
                    for (double x : verticalsFrom(page, from))
                        edges.push_back(x);
                double right = 0;
                for (const auto &line : rec.lines(page))
                    if (line.a.y() == line.b.y())
                        right = std::max({right, line.a.x(), line.b.x()});
                edges.push_back(right);
                std::sort(edges.begin(), edges.end());
                edges.erase(std::unique(edges.begin(), edges.end(),
                                        [](double l, double r) { return std::abs(l - r) < 0.5; }),
                            edges.end());
                std::vector<RecordingTarget::Op> captions;
                for (const auto &op : rec.texts(page))
                    if (op.a.y() >= Y(band) - 0.5 && op.a.y() < Y(band + 1) &&
                        op.a.x() > edges.front())
                        captions.push_back(op);
                std::sort(captions.begin(), captions.end(),
                          [](const auto &l, const auto &r) { return l.a.x() < r.a.x(); });
                ASSERT_GE(edges.size(), 3u);
                ASSERT_EQ(captions.size(), edges.size() - 2);
                for (std::size_t i = 0; i < captions.size(); ++i) {
                    EXPECT_NEAR(centreOf(captions[i]), (edges[i + 1] + edges[i + 2]) / 2, 1)
                        << captions[i].text.toStdString();
                    if (inOrder.isEmpty() || inOrder.back() != captions[i].text)
                        inOrder << captions[i].text;
                }
            }
            QStringList groups;
            for (int k = 1; k <= std::max(c.outerLevels, 1); ++k)
                for (int j = 1; j <= (band == 0 ? 1 : c.samples); ++j)
                    groups << (band == 0 ? QStringLiteral("Ｒ%1").arg(k)
                                         : QStringLiteral("%1回").arg(j));
            EXPECT_EQ(inOrder, groups);
        }
        screen.ChangeCount = 0;
    }
}

TEST_F(MultiValueGridPrint, AChosenLeftEdgeMovesTheTableButNotTheTitle) {
    frm5DBf &screen = open(3, 2, 2);
    screen.menuFileIndex2[1]->trigger();
    const auto choose = [](QComboBox *list, const QString &entry) {
        list->setCurrentText(entry);
        emit list->activated(list->currentIndex());
    };
    choose(screen.Combo1, QStringLiteral("3㎝"));
    EXPECT_NEAR(X(0), 1701, 0.5);
    print(screen);
    EXPECT_NEAR(X(0), 1701, 0.5);
    const auto title = rec.text(QStringLiteral("塗装膜厚の分布"));
    ASSERT_TRUE(title);
    const double paper = screen.YosiMuki == 1 ? 11907 : 16839.9;
    EXPECT_NEAR(title->a.x() + platform::screenTextWidth(*screen.window(), title->text) / 2,
                paper / 2, 1);
}

TEST_F(MultiValueGridPrint, TwoOuterLevelsFillOneLandscapePageInPrintAndPreview) {
    frm5DBf &screen = open(3, 2, 2); // run numbers and twelve class columns
    print(screen);
    EXPECT_EQ(rec.page, 1);
    EXPECT_EQ(screen.YosiMuki, 2);
    EXPECT_EQ(textsOf(QStringLiteral("1回"), 1).size(), 2u);
    EXPECT_TRUE(rec.text(QStringLiteral("Ｒ2")));
    // Outer-level edges from the top band: the run column, and after each outer level.
    expectPositions(verticalsFrom(1, 0), {X(0), X(1), X(7), X(13)});

    screen.menuFileIndex2[1]->trigger();
    const double w = platform::widthTwips(screen.Picture1);
    const double h = platform::heightTwips(screen.Picture1);
    EXPECT_GT(h, 3500);
    EXPECT_NEAR(w / h, 297.0 / 210, 0.02);
}

TEST_F(MultiValueGridPrint, PreviewPagesThroughTheOuterLevelsAndPrintsToAPdf) {
    frm5DBf &screen = open(3, 4, 3);
    screen.PreviewPageNo = 0;
    screen.KeepPreviewPage = false;
    screen.menuFileIndex2[1]->trigger();
    ASSERT_TRUE(screen.Command4->isEnabled());
    for (int page = 1; page <= 3; ++page) {
        screen.Timer2->tick();
        EXPECT_EQ(screen.Command4->text(), QStringLiteral("ページ%1").arg(page));
        // Each page starts the table at the first page's left edge.
        EXPECT_NEAR(X(0), bas5BfPrt::PrintLeftOffset, 0.5);
        QTest::mouseClick(screen.Command4, Qt::LeftButton);
    }
    QTest::mouseClick(screen.Command3, Qt::LeftButton);

    screen.menuFileIndex2[0]->trigger();
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    EXPECT_EQ(printtest::pageShapes(pdfs.file(1)), QStringList({"842x595", "842x595", "842x595"}));
}

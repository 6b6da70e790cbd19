#include "platform/GridReport.h"

#include "datainput/RecordingTarget.h"
#include "platform/Grid.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using platform::Grid;
using platform::GridReport;
using Op = RecordingTarget::Op;

namespace {

// The page's margin all round, as the report keeps it.
constexpr double Margin = 850;

class GridReportTest : public ::testing::Test {
protected:
    // A grid of `rows` rows and `cols` columns with one fixed row and column: headings "h1"...,
    // row labels "r1"..., and in every other cell a figure of the row and column.
    Grid &grid(int rows, int cols) {
        auto *made = new Grid(&host);
        made->setRows(rows);
        made->setCols(cols);
        for (int c = 1; c < cols; ++c)
            made->setTextMatrix(0, c, QStringLiteral("h%1").arg(c));
        for (int r = 1; r < rows; ++r) {
            made->setTextMatrix(r, 0, QStringLiteral("r%1").arg(r));
            for (int c = 1; c < cols; ++c)
                made->setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r * 1000 + c).arg(c % 100));
        }
        return *made;
    }

    static int count(const RecordingTarget &paper, const QString &text) {
        const std::vector<Op> texts = paper.texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                              [&](const Op &op) { return op.text == text; }));
    }

    // Texts that reach past the page's margins.
    static QStringList outsideMargins(const RecordingTarget &paper) {
        QStringList found;
        for (const Op &op : paper.texts())
            if (op.a.x() < Margin - 1 ||
                op.a.x() + op.width > paper.pageWidthTwips() - Margin + 1 ||
                op.a.y() < Margin - 1 || op.a.y() > paper.pageHeightTwips() - Margin)
                found << QStringLiteral("%1 on page %2").arg(op.text).arg(op.page);
        return found;
    }

    QWidget host;
};

} // namespace

// A table longer than the page goes on over the next pages: each page repeats the headings and
// the table's caption (marked as going on), every row is printed once and in its order, and each
// page carries its number among all of them.
TEST_F(GridReportTest, ALongTableGoesOnOverPagesUnderItsHeadings) {
    Grid &long_ = grid(201, 4);
    GridReport report(QStringLiteral("実験名  要因評価"));
    report.addText(QStringLiteral("１．工程平均"), true);
    report.addTable(QStringLiteral("水準別平均"), {&long_});
    RecordingTarget paper;
    ASSERT_TRUE(report.print(paper).done());
    EXPECT_EQ(paper.endDocs, 1);

    const int pages = paper.page;
    ASSERT_GE(pages, 4);
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NE(paper.text(QStringLiteral("実験名  要因評価"), p), nullptr);
        EXPECT_NE(paper.text(QStringLiteral("%1 / %2 ページ").arg(p).arg(pages), p), nullptr);
        for (const char *heading : {"h1", "h2", "h3"})
            EXPECT_NE(paper.text(QString::fromLatin1(heading), p), nullptr);
        EXPECT_NE(
            paper.text(p == 1 ? QStringLiteral("水準別平均") : QStringLiteral("水準別平均（続き）"),
                       p),
            nullptr);
    }
    double lastY = 0;
    int lastPage = 0;
    for (int r = 1; r <= 200; ++r) {
        const QString label = QStringLiteral("r%1").arg(r);
        ASSERT_EQ(count(paper, label), 1) << label.toStdString();
        const Op &op = *paper.text(label);
        EXPECT_TRUE(op.page > lastPage || (op.page == lastPage && op.a.y() > lastY)) << r;
        lastPage = op.page;
        lastY = op.a.y();
        EXPECT_EQ(count(paper, QStringLiteral("%1.3").arg(r * 1000 + 3)), 1) << r;
    }
    EXPECT_EQ(paper.textsAcrossRules(), QStringList());
    EXPECT_EQ(outsideMargins(paper), QStringList());
}

// A table wider than the page is cut into bands of columns, each starting with the row labels;
// every column stands in one band only, and a group caption stands over its part of every band
// it reaches. A landscape page takes more columns a band.
TEST_F(GridReportTest, AWideTableIsCutIntoBandsThatEachStartWithTheRowLabels) {
    Grid &wide = grid(4, 41);
    int portraitBands = 0;
    for (const auto orientation :
         {platform::Orientation::Portrait, platform::Orientation::Landscape}) {
        SCOPED_TRACE(static_cast<int>(orientation));
        GridReport report(QStringLiteral("title"));
        report.addTable(QStringLiteral("means"), {&wide}, {{1, 40, QStringLiteral("データ")}});
        RecordingTarget paper;
        paper.setOrientation(orientation);
        ASSERT_TRUE(report.print(paper).done());
        const int bands = count(paper, QStringLiteral("r1"));
        EXPECT_GE(bands, 3);
        EXPECT_EQ(count(paper, QStringLiteral("データ")), bands);
        for (int c = 1; c <= 40; ++c)
            EXPECT_EQ(count(paper, QStringLiteral("h%1").arg(c)), 1) << c;
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(count(paper, QStringLiteral("r%1").arg(r)), bands) << r;
        EXPECT_EQ(paper.textsAcrossRules(), QStringList());
        EXPECT_EQ(outsideMargins(paper), QStringList());
        if (orientation == platform::Orientation::Portrait)
            portraitBands = bands;
        else
            EXPECT_LT(bands, portraitBands);
    }
}

// Only what the grids hold goes on paper: no hidden row or column, no column without a text, no
// empty row after the last one written. Grids side by side share their rows, and a page that
// goes on inside a block of rows repeats the label the block started with.
TEST_F(GridReportTest, OnlyWhatTheGridsHoldIsPrintedRowForRowAcrossSideBySideGrids) {
    Grid &terms = grid(300, 6);
    terms.setFixedCols(2);
    for (int r = 1; r < 300; ++r)
        terms.setTextMatrix(r, 1,
                            r % 100 == 1 ? QStringLiteral("R%1").arg(r / 100 + 1) : QString());
    for (int r = 241; r < 300; ++r)
        for (int c = 0; c < 6; ++c)
            terms.setTextMatrix(r, c, QString());
    terms.setRowHeight(5, 0);
    terms.setColWidth(3, 0);
    for (int r = 0; r < 300; ++r)
        terms.setTextMatrix(r, 4, QString());
    terms.setTextMatrix(0, 5, QString()); // a column with figures and no heading
    Grid &estimates = grid(300, 2);
    estimates.setFixedCols(0);
    for (int r = 0; r < 300; ++r)
        for (int c = 0; c < 2; ++c)
            estimates.setTextMatrix(
                r, c, r > 240 ? QString() : QStringLiteral("%1%2").arg(c == 0 ? "e" : "±").arg(r));

    GridReport report(QStringLiteral("title"));
    report.addTable(QStringLiteral("terms"), {&terms, &estimates});
    RecordingTarget paper;
    ASSERT_TRUE(report.print(paper).done());

    EXPECT_EQ(count(paper, QStringLiteral("r5")), 0) << "a hidden row";
    EXPECT_EQ(count(paper, QStringLiteral("h3")), 0) << "a hidden column";
    // Columns 0, 1, 2 and 5 of the terms and both estimate columns: seven rules across a page.
    std::vector<double> edges;
    for (const Op &line : paper.lines(1))
        if (line.a.x() == line.b.x())
            edges.push_back(line.a.x());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    EXPECT_EQ(edges.size(), 7u) << "column 4 holds no text at all";
    EXPECT_EQ(count(paper, QStringLiteral("e241")), 0) << "past the last row the grids write";
    EXPECT_EQ(count(paper, QStringLiteral("r240")), 1);
    // Row for row: a row's estimate stands level with its label.
    for (int r : {1, 57, 240}) {
        const Op &label = *paper.text(QStringLiteral("r%1").arg(r));
        const Op &estimate = *paper.text(QStringLiteral("e%1").arg(r));
        EXPECT_EQ(label.page, estimate.page) << r;
        EXPECT_DOUBLE_EQ(label.a.y(), estimate.a.y()) << r;
    }
    // Page 2 starts inside the block of R1: its first row carries "R1" though the grid names
    // it only at row 1; a later first row inside R2 carries "R2".
    ASSERT_GE(paper.page, 3);
    for (int p = 2; p <= paper.page; ++p) {
        const Op *first = nullptr;
        for (const Op &op : paper.texts(p))
            if (op.text.startsWith(QLatin1Char('r')) && (!first || op.a.y() < first->a.y()))
                first = &op;
        ASSERT_NE(first, nullptr) << p;
        const int row = first->text.mid(1).toInt();
        const QString block = QStringLiteral("R%1").arg((row - 1) / 100 + 1);
        bool carried = false;
        for (const Op &op : paper.texts(p))
            carried = carried || (op.text == block && std::abs(op.a.y() - first->a.y()) < 1);
        EXPECT_TRUE(carried) << "page " << p << " starts at row " << row;
    }
}

// The report works in page twips and gives the target back the scale it found.
TEST_F(GridReportTest, TheTargetKeepsItsScale) {
    Grid &small = grid(3, 3);
    GridReport report(QStringLiteral("title"));
    report.addTable(QString(), {&small});
    RecordingTarget paper;
    paper.setUserScale(0, 0, 210, 297);
    ASSERT_TRUE(report.print(paper).done());
    EXPECT_EQ(paper.scaleMode(), platform::ScaleMode::User);
    EXPECT_DOUBLE_EQ(paper.scaleWidth(), 210);
    EXPECT_DOUBLE_EQ(paper.scaleHeight(), 297);
    const Op *label = paper.text(QStringLiteral("r1"));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->a.x(), Margin - 1) << "drawn in twips, not in the user's millimetres";
}

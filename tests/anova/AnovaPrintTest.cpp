/*
 * Checks the printed form of the variance table, first through a recording print target and then
 * through the print dialog into PDFs. The layout tests fill the grid, call PrintAnovaGrid directly
 * and compare the recorded lines, texts and dots with positions worked out again from the grid's
 * own row heights and column widths. The grid is shared with the screen, so expectations must be
 * computed after the hand-over and any steps, since these decide which rows are hidden. The last
 * test goes through the menu and toolbar and checks the files and message boxes instead.
 */
#include "anova/WorkedTableFixture.h"

#include "anova/mdlflxPrtok.h"
#include "datainput/RecordingTarget.h"
#include "platform/Placement.h"
#include "shell/PrintDialogTestSupport.h"

#include <algorithm>

namespace {

class AnovaPrint : public WorkedTableFixture {
protected:
    void TearDown() override {
        if (frmPrint::isLoaded())
            frmPrint::Unload();
        WorkedTableFixture::TearDown();
    }
    // Sums columns 0 to 9, the same ten that print() passes on, so hidden columns beyond them do
    // not shift the centring.
    double tableWidth() {
        double w = 0;
        for (int c = 0; c < 10; ++c)
            w += grid().ColWidth(c);
        return w;
    }
    // The bottom edge of a row as printed: hidden rows above it take no room.
    double rowBottom(int row) {
        // Starts at the grid's own top on the screen, because the printed table is expected at
        // that same height; only the horizontal position is recomputed.
        double y = platform::topTwips(&grid());
        for (int r = 0; r <= row; ++r)
            y += grid().RowHeight(r);
        return y;
    }
    // EXPECT_TRUE does not stop the caller, so after a failed print the test still goes on to
    // examine the target.
    void print(RecordingTarget &target) {
        const platform::PrintResult result =
            mdlflxPrtok::PrintAnovaGrid(grid(), 10, screen(), target);
        EXPECT_TRUE(result.done());
    }
};

} // namespace

TEST_F(AnovaPrint, TheTableIsRuledDownToTheTotalRowAndCentredAcrossThePageWidth) {
    handOver();
    runSteps(3);
    const double top = platform::topTwips(&grid());
    const double bottom = rowBottom(13);
    // Rows 0 to 13 are 14 rows; less the three hidden ones that leaves 11 of 300 twips, 3300 in
    // all.
    EXPECT_EQ(bottom, top + 11 * 300); // rows 6, 8 and 12 are hidden
    const std::vector<std::pair<platform::Orientation, double>> pages = {
        {platform::Orientation::Portrait, 12020.4}, {platform::Orientation::Landscape, 16839.9}};
    for (const auto &[orientation, pageWidth] : pages) {
        SCOPED_TRACE(int(orientation));
        // A fresh target for each orientation keeps the line and endDocs counts from adding up
        // across pages.
        RecordingTarget target;
        target.setOrientation(orientation);
        print(target);
        EXPECT_EQ(target.endDocs, 1);
        const double left = (pageWidth - tableWidth()) / 2;
        const double right = left + tableWidth();

        std::vector<double> rowLines, colLines;
        for (const auto &line : target.lines()) {
            EXPECT_EQ(line.colour, QColor(Qt::black));
            if (line.a.y() == line.b.y()) {
                EXPECT_NEAR(line.a.x(), left, 0.01);
                EXPECT_NEAR(line.b.x(), right, 0.01);
                rowLines.push_back(line.a.y());
            } else {
                EXPECT_NEAR(line.a.y(), top, 0.01);
                EXPECT_NEAR(line.b.y(), bottom, 0.01);
                colLines.push_back(line.a.x());
            }
        }
        // Hidden rows still count: 14 rows give 15 edges, and a row of height 0 puts two of them
        // at the same y.
        EXPECT_EQ(rowLines.size(), 15u); // the edges of rows 0 to 13, "St"
        EXPECT_EQ(colLines.size(), 11u); // the edges of columns 0 to 9
        EXPECT_NEAR(*std::max_element(rowLines.begin(), rowLines.end()), bottom, 0.01);
    }
}

TEST_F(AnovaPrint, TextsStandOnTheirCellsBottomCentredOrRightAlignedAndHiddenRowsStayOff) {
    handOver();
    runSteps(3);
    // Both cells get texts found nowhere else, so their absence from the print shows that the row
    // was skipped and not merely blank.
    grid().setTextMatrix(6, 0, q("隠れ")); // row 6 is hidden
    grid().setTextMatrix(20, 0, q("下"));  // below the "St" row
    RecordingTarget target;
    print(target);
    const double left = (12020.4 - tableWidth()) / 2;
    const double top = platform::topTwips(&grid());
    const auto colX = [&](int c) {
        double x = left;
        for (int i = 0; i < c; ++i)
            x += grid().ColWidth(i);
        return x;
    };

    EXPECT_EQ(target.text(q("隠れ")), nullptr);
    EXPECT_EQ(target.text(q("下")), nullptr);
    // Column 10 holds the row numbers, so "13" would come from the "St" row.
    EXPECT_EQ(target.text(q("13")), nullptr); // column 10 is not printed
    struct Case {
        const char *text;
        int row;
        int col;
        bool centred;
    };
    // Symbols and marks are centred, figures right-aligned. Repeated texts are expected at their
    // topmost row, such as "**" at the general mean.
    const std::vector<Case> cases = {
        {"分散比", 0, 5, true}, {"A", 2, 1, true},         {"138.063", 2, 3, false},
        {"**", 1, 6, true},     {"70.15", 2, 7, false},    {"○", 4, 8, true},
        {"St", 13, 1, true},    {"195.618", 13, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto *op = target.text(q(c.text));
        ASSERT_NE(op, nullptr);
        const double width = target.widthTwips(q(c.text));
        const double cellLeft = colX(c.col);
        const double w = grid().ColWidth(c.col);
        // Right-aligned text ends 38 twips short of the cell's right edge.
        const double x = c.centred ? cellLeft + (w - width) / 2 : cellLeft + w - width - 38;
        EXPECT_NEAR(op->a.x(), x, 1.0);
        // The recorded y is the top of the text, so its height is taken off the row's bottom edge.
        EXPECT_NEAR(op->a.y(), rowBottom(c.row) - target.textHeight(q(c.text)), 1.0);
    }

    // The title above the left edge, the legend above the right edge, both on the top line.
    const auto *title = target.text(q("射出成形 　分散分析表"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->a.x(), left, 1.0);
    EXPECT_NEAR(title->a.y() + target.textHeight(title->text), top, 1.0);
    const QString legend = screen().Label2->text();
    const auto *mark = target.text(legend);
    ASSERT_NE(mark, nullptr);
    // colX(10) adds up all ten printed widths and is therefore the table's right edge.
    EXPECT_NEAR(mark->a.x() + target.widthTwips(legend), colX(10), 1.0);
}

TEST_F(AnovaPrint, DotsShadeTheLabelColumnsAndTheHeaderRowInsideTheirLines) {
    handOver();
    RecordingTarget target;
    // A scale other than twips shows that printing restores the caller's setting; the positions
    // below are still compared in twips.
    target.setScaleMode(platform::ScaleMode::Centimetres);
    print(target);
    EXPECT_EQ(target.scaleMode(), platform::ScaleMode::Centimetres); // given back
    const double left = (12020.4 - tableWidth()) / 2;
    const double labelRight = left + grid().ColWidth(0) + grid().ColWidth(1);
    const double top = platform::topTwips(&grid());
    const double bottom = rowBottom(13);
    const auto dots = target.dots();
    ASSERT_FALSE(dots.empty());
    int inLabels = 0, inHeader = 0;
    for (const auto &dot : dots) {
        EXPECT_EQ(dot.colour, QColor(0, 255, 255));
        EXPECT_GT(dot.a.x(), left);
        EXPECT_GT(dot.a.y(), top);
        EXPECT_LE(dot.a.y(), bottom + 1);
        // The corner where both areas meet counts as label area, so dotting it a second time for
        // the header would break the exact count below.
        if (dot.a.x() <= labelRight + 1)
            ++inLabels;
        else {
            ++inHeader;
            EXPECT_LE(dot.a.y(), top + 300 + 1);
        }
    }
    // Every 28.35 twips across and down each area.
    const int across = int((labelRight - left) / 28.35);
    // Both factors are cut to whole numbers: a height of 3000 twips gives int(105.8) = 105 rows of
    // dots.
    EXPECT_EQ(inLabels, across * int((bottom - top) / 28.35));
    EXPECT_GT(inHeader, 0);
}

TEST_F(AnovaPrint, ThePrintDialogWithTheTableCodePrintsOnePdfAndReportsAFailure) {
    PrintedPdfs pdfs;
    handOver();
    runSteps(3);
    screen().mnuFileItem[4]->trigger();
    EXPECT_EQ(basPrterDiaLog::PrintCaller, basPrterDiaLog::PrintCallerCode::Anova);
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    EXPECT_FALSE(platform::currentPrinterTarget().isPrinting());
    // Setting ANOVA_PRINT_KEEP to a path keeps a copy for viewing; QFile::copy does not overwrite
    // a file already there.
    if (const QByteArray keep = qgetenv("ANOVA_PRINT_KEEP"); !keep.isEmpty())
        QFile::copy(pdfs.file(1), QString::fromLocal8Bit(keep));

    // The toolbar's print button leads to the same dialog; a PDF that cannot be written says so.
    platform::setPdfFileNameProvider({});
    screen().Toolbar2->button(q("PRINT"))->click();
    // The path lies in a subfolder that the test does not create, which makes the writing fail.
    dialogs.answerFile(pdfs.folder.filePath(q("無い/表.pdf")));
    dialogs.answer(platform::MsgResult::OK);
    pressPrint();
    // One box for the whole test: the successful first print showed none, and the file choice is
    // not counted here.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(q("書き込めません")));
    EXPECT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(screen().visible());
}

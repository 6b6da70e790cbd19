/*
 * Checks the printout of the level-values grid by two routes. Layout tests call
 * basSuj::PrintLevelGrid with a recording target and compare the recorded lines, texts and dots
 * with positions worked out from the grid's own sizes. The paper and menu tests go through the
 * screen instead and look at the PDF files that result. Tests that need a table first reshape the
 * screen's grid, and the line-count test is plain arithmetic without any grid.
 */
#include "RecordingTarget.h"
#include "datainput/basSuj_print.h"
#include "datainput/frm2SujHyoki.h"
#include "platform/Grid.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Toolbar.h"
#include "shell/PrintDialogTestSupport.h"

namespace {

class LevelValuesPrint : public ::testing::Test {
protected:
    void SetUp() override {
        // The printer target is shared and a wide table leaves it in landscape, so each test
        // starts from portrait.
        platform::currentPrinterTarget().setOrientation(platform::Orientation::Portrait);
        screen().LabelJmei->setText(QStringLiteral("タイル寸法"));
    }
    // A message box that no test scripted fails the test here. The screen is not unloaded, so its
    // grid carries over to the next test.
    void TearDown() override { EXPECT_TRUE(dialogs.unexpected().isEmpty()); }
    frm2SujHyoki &screen() { return frm2SujHyoki::instance(); }

    // A grid of column 0 of 850 twips and `columns` more of `width`, header and four rows.
    platform::Grid &shape(int columns, double width) {
        platform::Grid &grid = *screen().SujFlxGrid;
        grid.setRows(5);
        grid.setCols(columns + 1);
        grid.setColWidth(0, 850);
        for (int c = 1; c <= columns; ++c)
            grid.setColWidth(c, width);
        // Heights and texts are set again for every cell because the grid may still hold the
        // previous test's remark or its row of height 0.
        for (int r = 0; r < 5; ++r) {
            grid.setRowHeight(r, 360);
            for (int c = 0; c <= columns; ++c)
                grid.setTextMatrix(r, c, QString());
        }
        return grid;
    }
    // Adds up the widths the grid reports, not those asked for, so expected positions follow what
    // the grid really holds.
    double totalWidth(const platform::Grid &grid) {
        double total = 0;
        for (int c = 0; c < grid.Cols(); ++c)
            total += grid.ColWidth(c);
        return total;
    }

    platform::ScriptedDialogs dialogs;
    PrintedPdfs pdfs;
    RecordingTarget rec;
};

} // namespace

TEST_F(LevelValuesPrint, TableIsCentredWithTitleOnItsTopRuleAndShadedNameColumns) {
    platform::Grid &grid = shape(3, 2835);
    grid.setTextMatrix(1, 1, QStringLiteral("A"));
    grid.setTextMatrix(0, 2, QStringLiteral("水準1"));
    basSuj::PrintLevelGrid(grid, screen(), 0, rec);
    EXPECT_EQ(rec.endDocs, 1);

    const double T = totalWidth(grid);
    // The table is centred both ways on a portrait page. With the widths as set, T is 850 + 3 *
    // 2835 = 9355, so left is 1332.7; five rows of 360 put top at 7519.95.
    const double left = (12020.4 - T) / 2, top = (16839.9 - 5 * 360) / 2;
    double minX = 1e9, minY = 1e9;
    for (const auto &line : rec.lines()) {
        minX = std::min(minX, line.a.x());
        minY = std::min(minY, line.a.y());
    }
    EXPECT_NEAR(minX, left, 0.5);
    EXPECT_NEAR(minY, top, 0.5);
    // Five rows need six horizontal rules and four columns need five vertical ones.
    EXPECT_EQ(rec.lines().size(), 6u + 5u);

    const auto *title = rec.text(QStringLiteral("タイル寸法"));
    ASSERT_TRUE(title);
    // Text is measured in the recorder's current font, so the default is put back before the
    // title's height and width are taken.
    rec.setDefaultFont();
    EXPECT_NEAR(title->a.y() + rec.textHeight(title->text), top, 0.5);
    EXPECT_NEAR(title->a.x() + rec.textWidth(title->text) / 2, 12020.4 / 2, 1);
    // A short text is centred in its cell and stands on the row's bottom rule.
    const auto *a = rec.text(QStringLiteral("A"));
    ASSERT_TRUE(a);
    const double cellLeft = left + grid.ColWidth(0);
    EXPECT_NEAR(a->a.x() + rec.textWidth(QStringLiteral("A")) / 2,
                cellLeft + grid.ColWidth(1) / 2.0, 1);
    // "A" is in row 1, below the header, so its bottom rule lies two row heights under the top.
    EXPECT_NEAR(a->a.y() + rec.textHeight(QStringLiteral("A")), top + 2 * 360, 0.5);
    // The dots stay in the two name columns or the header row, after every text.
    const auto dots = rec.dots();
    ASSERT_FALSE(dots.empty());
    for (const auto &dot : dots)
        EXPECT_TRUE(dot.a.x() <= left + grid.ColWidth(0) + grid.ColWidth(1) + 0.5 ||
                    dot.a.y() <= top + 360 + 0.5);
    // Starting firstDot at the end lets the minimum find the earliest dot; every text must have
    // been recorded before it.
    size_t lastText = 0, firstDot = rec.ops.size();
    for (size_t i = 0; i < rec.ops.size(); ++i) {
        if (rec.ops[i].kind == RecordingTarget::Op::Kind::Text)
            lastText = i;
        if (rec.ops[i].kind == RecordingTarget::Op::Kind::Dot)
            firstDot = std::min(firstDot, i);
    }
    EXPECT_LT(lastText, firstDot);
}

TEST_F(LevelValuesPrint, HiddenRowsPrintNothingAndLongTextsWrapFromTheCellsLeftEdge) {
    platform::Grid &grid = shape(3, 1000);
    grid.setTextMatrix(2, 1, QStringLiteral("隠れた行"));
    // Height 0 is what hides the row; its text stays in the grid and must still not be printed.
    grid.setRowHeight(2, 0);
    const QString remark = QStringLiteral("ずっと長い備考の文章がここに入る");
    grid.setTextMatrix(3, 2, remark);
    basSuj::PrintLevelGrid(grid, screen(), 0, rec);
    EXPECT_FALSE(rec.text(QStringLiteral("隠れた行")));

    const double left = (12020.4 - totalWidth(grid)) / 2;
    const double cellLeft = left + grid.ColWidth(0) + grid.ColWidth(1);
    QString printed;
    double lastY = -1;
    for (const auto &op : rec.texts()) {
        // A wrapped piece is recognised by being part of the remark. Each must start at the same x
        // and lower than the one before, and joined they must give the remark with no character
        // lost or repeated.
        if (!remark.contains(op.text) || op.text == QStringLiteral("タイル寸法"))
            continue;
        EXPECT_NEAR(op.a.x(), cellLeft, 0.5);
        EXPECT_GT(op.a.y(), lastY);
        lastY = op.a.y();
        printed += op.text;
    }
    EXPECT_EQ(printed, remark);
}

// With the widths as set, the tables measure 9355, 12190, 15025 and 17860. The second is already
// wider than the 12020.4 portrait page, and only the last exceeds the 15138.9 available in
// landscape, so only its columns shrink.
TEST_F(LevelValuesPrint, WidthChoosesThePaperAndAVeryWideTableIsFitted) {
    struct Case {
        int columns;
        double width;
        platform::Orientation paper;
        bool fitted;
    } cases[] = {
        {3, 2835, platform::Orientation::Portrait, false},
        {4, 2835, platform::Orientation::Landscape, false},
        {5, 2835, platform::Orientation::Landscape, false},
        {6, 2835, platform::Orientation::Landscape, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.columns);
        // The case before may have turned the paper, which would hide a wrong choice in this one.
        platform::currentPrinterTarget().setOrientation(platform::Orientation::Portrait);
        platform::Grid &grid = shape(c.columns, c.width);
        const double before = totalWidth(grid);
        const platform::PrintResult result = screen().Smartprint();
        EXPECT_TRUE(result.done());
        EXPECT_EQ(platform::currentPrinterTarget().orientation(), c.paper);
        if (c.fitted)
            EXPECT_NEAR(totalWidth(grid), 15138.9, 6 * 15);
        else
            EXPECT_EQ(totalWidth(grid), before);
    }
    const QStringList files = pdfs.files();
    // One file for each case, in the order of the table: the first is upright, the last on its
    // side.
    ASSERT_EQ(files.size(), 4);
    EXPECT_EQ(printtest::pageShapes(files[0]), QStringList({"595x842"}));
    EXPECT_EQ(printtest::pageShapes(files[3]), QStringList({"842x595"}));
}

TEST_F(LevelValuesPrint, PrintMenuGoesThroughTheDialog) {
    shape(3, 2835);
    screen().FileMenuIndex[4]->trigger();
    EXPECT_EQ(basPrterDiaLog::PrintCaller, basPrterDiaLog::PrintCallerCode::LevelValues);
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
}

// The first and fifth cases are the ones that rounding halves up would fail, giving 4 and 2 lines.
TEST_F(LevelValuesPrint, LineCountDividesWholeNumbersRoundedHalfToEven) {
    // lines = (text width) \ (column width) + 1, each operand rounded halves to even first.
    const struct {
        double text, column;
        int lines;
    } cases[] = {
        {7154.5, 2385, 3}, // 7154 \ 2385 = 2; rounding the half up would give 7155 \ 2385 = 3
        {7155.5, 2385, 4}, // 7156 \ 2385 = 3
        {2384.4, 2385, 1}, // narrower than the column: one line
        {4770, 2385, 3},   // exactly two widths: the count adds a line after them
        {2001, 1000.5, 3}, // the column rounds to 1000: 2001 \ 1000 = 2, not 2001 \ 1001 = 1
        {2001, 999.5, 3},  // and to 1000 from below as well
    };
    for (const auto &c : cases)
        EXPECT_EQ(basSuj::WrappedLineCount(c.text, c.column), c.lines)
            << c.text << " in " << c.column;
}

/*
 * Drives the data input screen the way a user would, by keys, clicks, menus and the clipboard, and
 * checks the grid, the message boxes, the data file and the numbers handed to the analysis. A test
 * opens the screen for a DataSpec, fills cells, queues the dialog answers and then acts; the
 * answers must be queued first because the boxes come up inside the action. takeBoxes then yields
 * the texts shown. typeCell and the paste count as edits and bring up the save question, while
 * setTextMatrix fills cells without it. Module-level state such as RunData, AnalysisMode and the
 * loaded forms is shared by the tests.
 */
#include "DataInputTestSupport.h"

#include "anova/basMltiR.h"
#include "anova/frm6BS.h"
#include "datainput/basDateInput.h"
#include "lineargraph/mdlProTect.h"
#include "platform/AppInfo.h"
#include "platform/Cp932.h"
#include "platform/EndProgram.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "shell/basApi.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QWindow>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Kind = DataSpec::Kind;

// One pixel in twips, used as the tolerance for sizes and positions. The screen places things in
// whole pixels, so a length asked for in twips can come back rounded: 1000 twips is 66.7 pixels,
// becomes 67 and reads back as 1005.
constexpr double Pixel = 15;

// Gives a saved file as its lines, one for each grid cell, still in their quotes. A file that
// cannot be opened gives an empty list, so a size check on the result fails, and value(11) gives
// an empty string instead of reading past the end.
QStringList fileLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into one character and cannot fail, so Japanese text comes out
    // unreadable here but the line count, the quotes and ASCII figures stay exact. No second byte
    // of a Shift JIS character equals a quote, CR or LF, so the split cannot cut a character in
    // two. Compare only ASCII content with the result.
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    // The file ends with a line break, so the split leaves one empty item behind the last cell. It
    // is dropped to make the size equal rows times columns. An empty cell is stored as two quotes
    // and is therefore not mistaken for it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class DataInputLayout : public DataScreenFixture {};

// Opens the screen once for each design and compares the whole layout. The column count is one for
// the run numbers plus the outer levels times the block width: 3 constant repetitions give 1 + (3
// + 1) = 5, and with an outer factor of 2 they give 1 + 2 * 4 = 9. Two classes need a block of
// just two columns, so three levels give 1 + 3 * 2 = 7.
TEST_F(DataInputLayout, GridFollowsKindOuterFactorAndRepetitions) {
    struct Case {
        const char *name;
        DataSpec spec;
        int cols;
        QStringList captions; // row 1 from column 1
        // Width and height are outer sizes of the grid in twips, compared to within one pixel.
        double width;
        double height;
        // True in the cases with an outer factor. Row 0 then has a height and txtMask is shown;
        // without the factor the row stays in the grid at height 0, so row indices are the same in
        // both layouts.
        bool rowZeroShown;
        QStringList labels; // block labels shown
    };
    // Heads the sample-count column when the count is constant. With varying counts the same
    // column is headed サンプル数 and takes input.
    const QString none = QStringLiteral("***");
    const QString count = QStringLiteral("サンプル数");
    const QString data = QStringLiteral("データ");
    // The expected widths follow the column count up to seven columns: 5 columns of 1000 twips
    // plus 100 give 5100, and 6 columns of 1200 with varying counts give 7300. Beyond seven the
    // grid scrolls and its width stays at seven columns: 9 columns still give 7100, and 11 varying
    // ones 7 * 1200 + 100 = 8500. The height grows by 360 for the outer-level row and by a further
    // 250 when the grid scrolls.
    const std::vector<Case> cases = {
        {"measured, 3 constant",
         {Kind::Measured, 0, 0, 3, false},
         5,
         {"1", "2", "3", none},
         5100,
         3340,
         false,
         {}},
        {"measured, varying, MAX 4",
         {Kind::Measured, 0, 0, 4, true},
         6,
         {"1", "2", "3", "4", count},
         7300,
         3340,
         false,
         {}},
        {"counted, 2 constant",
         {Kind::Counted, 0, 0, 2, false},
         4,
         {"1", "2", none},
         4100,
         3340,
         false,
         {}},
        {"two classes, outer factor of 3",
         {Kind::ClassifiedCounts, 2, 3, 5, false},
         7,
         {data, none, data, none, data, none},
         7100,
         3700,
         true,
         {"R1", "R2", "R3"}},
        {"four classes, no outer factor",
         {Kind::ClassifiedCounts, 4, 0, 5, false},
         6,
         {"1組", "2組", "3組", "4組", none},
         6100,
         3340,
         false,
         {}},
        {"measured, 3 constant, outer factor of 2: scrolls",
         {Kind::Measured, 0, 2, 3, false},
         9,
         {"1", "2", "3", none, "1", "2", "3", none},
         7100,
         3950,
         true,
         {"R1", "R2"}},
        {"four classes, varying, outer factor of 2",
         {Kind::ClassifiedCounts, 4, 2, 1, true},
         11,
         {"1組", "2組", "3組", "4組", count, "1組", "2組", "3組", "4組", count},
         8500,
         3950,
         true,
         {"R1", "R2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm5DBf &screen = openDataScreen(c.spec);
        platform::Grid *grid = screen.grid();
        // Two fixed rows and eight runs. Run n stands in row n + 1, an offset the rest of the
        // tests rely on. These two checks are ASSERTs because the cell reads below depend on the
        // shape.
        ASSERT_EQ(grid->Rows(), 10);
        ASSERT_EQ(grid->Cols(), c.cols);
        EXPECT_EQ(grid->FixedRows(), 2);
        EXPECT_EQ(grid->FixedCols(), 1);
        // The heading of the run numbers is the same in each layout, so it is taken off and
        // checked by itself; what remains starts at column 1 and can be compared with the captions
        // of the case.
        QStringList row1 = rowTexts(screen, 1);
        EXPECT_EQ(row1.takeFirst(), QStringLiteral("実験ＮＯ"));
        EXPECT_EQ(row1, c.captions);
        for (int run = 1; run <= 8; ++run)
            EXPECT_EQ(grid->TextMatrix(run + 1, 0), QString::number(run));
        EXPECT_NEAR(platform::widthTwips(grid), c.width, Pixel);
        EXPECT_NEAR(platform::heightTwips(grid), c.height, Pixel);
        EXPECT_EQ(grid->RowHeight(0) > 0, c.rowZeroShown);
        EXPECT_EQ(screen.txtMask->isVisible(), c.rowZeroShown);
        QStringList labels;
        // Label boxes also exist for levels the design does not use, so the visible ones alone are
        // collected. In the two scrolling designs R2 still counts as visible before any scrolling,
        // because its block starts at column 5 or 6, inside the seven columns in view.
        for (const int i : screen.txtHyoji.indices())
            if (screen.txtHyoji[i]->isVisible())
                labels << screen.txtHyoji[i]->text();
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(screen.caption(), QStringLiteral("データインプット "));
    }
}

// Opens a varying design and then a constant one in the same test. The second opening shows that
// the request for sample counts does not stay in the status bar once the counts are constant.
TEST_F(DataInputLayout, VaryingCountsAskForSampleCountsAndSetTheMaximum) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 4, true});
    EXPECT_TRUE(screen.StatusBar1->simpleMode());
    EXPECT_EQ(screen.StatusBar1->simpleText(), QStringLiteral("サンプリング数も入力して下さい"));
    // Both globals take the spec's repetition number as the maximum of a varying design: 4 here.
    // The column is 1200 twips wide, exactly 80 pixels, so no rounding shows in it.
    EXPECT_EQ(basMltiR::MaxRepeatsPerRun, 4);
    EXPECT_EQ(basDateInput::RepetitionCount, 4);
    EXPECT_EQ(screen.grid()->ColWidth(1), 1200);

    frm5DBf &constant = openDataScreen({Kind::Measured, 0, 0, 3, false});
    EXPECT_FALSE(constant.StatusBar1->simpleMode());
    EXPECT_EQ(constant.grid()->ColWidth(1), 1005); // 1000 twips in whole pixels
}

// Checks the boxes above the blocks, first at rest with blocks of two columns, then while
// scrolling with blocks of four columns.
TEST_F(DataInputLayout, BlockLabelsLieOverTheirBlocksAndFollowTheScroll) {
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 2, 3, 1, false});
    platform::Grid *grid = screen.grid();
    for (int level = 0; level < 3; ++level) {
        QLineEdit *label = screen.txtHyoji[level];
        // Level numbers start at 0 and a block is two columns wide here, so level 2 starts at
        // column 2 * 2 + 1 = 5. The 30 twips are the box's inset from the column's edge, and the
        // box is as wide as both columns of its block.
        EXPECT_NEAR(platform::leftTwips(label), grid->ColPos(2 * level + 1) + 30, Pixel);
        EXPECT_NEAR(platform::widthTwips(label), grid->ColWidth(1) + grid->ColWidth(2), Pixel);
        EXPECT_NEAR(platform::heightTwips(label), 390, Pixel);
    }

    frm5DBf &wide = openDataScreen({Kind::Measured, 0, 3, 3, false});
    platform::Grid *table = wide.grid();
    typeCell(wide, 2, 1, QStringLiteral("4"));
    // The position is taken after the typed figure and before any scrolling, so the later
    // difference is due to setLeftCol alone.
    const double before = platform::leftTwips(wide.txtHyoji[1]);
    // An edit open while the grid scrolls is written back first.
    table->setRow(3);
    table->setCol(2);
    QTest::keyClicks(table, QStringLiteral("9"));
    ASSERT_TRUE(wide.txtForEdit->isOpen());
    // Making column 3 the first one shown moves columns 1 and 2 out of view, so the box of the
    // second level must shift left by two column widths. The same call has to close the open
    // editor and put its 9 into row 3, column 2, the cell the edit began in.
    table->setLeftCol(3);
    EXPECT_FALSE(wide.txtForEdit->isOpen());
    EXPECT_EQ(table->TextMatrix(3, 2), QStringLiteral("9"));
    EXPECT_NEAR(platform::leftTwips(wide.txtHyoji[1]), before - 2 * table->ColWidth(1), Pixel);
}

// Twelve levels of two columns give 1 + 12 * 2 = 25 columns. The box array starts at 0, so the
// twelfth level is index 11 and its block starts at column 2 * 11 + 1 = 23, the column the test
// scrolls to.
TEST_F(DataInputLayout, TwelveOuterLevelsCreateTheLabelsBeyondTheDesignedTen) {
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 2, 12, 1, false});
    EXPECT_EQ(screen.grid()->Cols(), 25);
    ASSERT_TRUE(screen.txtHyoji.exists(11));
    EXPECT_EQ(screen.txtHyoji[11]->text(), QStringLiteral("R12"));
    // Its block lies beyond the seven columns in view: it shows once scrolled to.
    EXPECT_FALSE(screen.txtHyoji[11]->isVisible());
    screen.grid()->setLeftCol(23);
    EXPECT_TRUE(screen.txtHyoji[11]->isVisible());
    EXPECT_FALSE(screen.txtHyoji[0]->isVisible());
}

// Calls the focus handler directly, so window activation plays no part. The hint needs
// AnalysisMode on, PlanLoaded false and a FocusHintCount of 0. One answer is queued for two calls,
// and the single box shows that the second call stays silent.
TEST_F(DataInputLayout, FirstFocusOnTheAnalysisPathHintsAtCallingUpAPlanOnce) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    screen.FocusHintCount = 0;
    screen.PlanLoaded = false;
    dialogs.answer(platform::MsgResult::OK);
    screen.fGrid_GotFocus();
    screen.fGrid_GotFocus();
    ASSERT_EQ(takeBoxes(),
              QStringList{QStringLiteral("計画を呼び出し後データをインップットして下さい。")});
    EXPECT_EQ(dialogs.boxes().back().icon, platform::MsgIcon::Critical);
    EXPECT_EQ(dialogs.boxes().back().title, QString());

    // FocusHintCount is put back to 0 so that the silence is due to AnalysisMode and not to the
    // hint having been shown already.
    basCmdBack::AnalysisMode = false;
    screen.FocusHintCount = 0;
    screen.fGrid_GotFocus();
    EXPECT_TRUE(takeBoxes().isEmpty());
    // AnalysisMode is global and outlives the test, so it is restored here. The checks since it
    // was changed are EXPECTs, which do not return early; an ASSERT between the two lines could
    // leave it off for the tests that follow.
    basCmdBack::AnalysisMode = true;
}

// The hint follows the user's own click on a cell: focus coming back to the grid (here after
// the empty-cell question's "いいえ") shows nothing, so the next click on 戻る goes back.
TEST_F(DataInputLayout, TheCallUpHintFollowsAClickOnACellAndNeverTakesAnotherClick) {
    const QString hint = QStringLiteral("計画を呼び出し後データをインップットして下さい。");
    // Sends a real click to the middle of a cell. Positions and widths are in twips, so dividing
    // by 15 gives pixels and dividing the width by 30 gives half of it in pixels: 1005 / 30 is 33
    // of 67. The point is relative to the grid while the event goes to the viewport, hence the
    // subtraction of the viewport's own position.
    const auto clickCell = [](frm5DBf &screen, int row, int col) {
        platform::Grid &g = *screen.grid();
        const QPoint inGrid(g.ColPos(col) / 15 + g.ColWidth(col) / 30,
                            g.RowPos(row) / 15 + g.RowHeight(row) / 30);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, inGrid - g.viewport()->pos());
    };
    {
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 1, false});
        screen.FocusHintCount = 0;
        screen.PlanLoaded = false;
        // A widget has keyboard focus only in the active window. Without this wait the hasFocus
        // check below could fail, and the focus change the test is about might not take place.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.window()));
        // Nothing was typed, so no save question comes first: the single box from Next is the one
        // about empty cells. Answering No puts the focus back on the grid, which is the moment the
        // hint must not appear.
        dialogs.answer(platform::MsgResult::No);
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        ASSERT_EQ(takeBoxes().size(), 1u); // the empty cells, answered "いいえ"
        EXPECT_TRUE(screen.grid()->hasFocus());
        // A real mouse click instead of a call to the handler: a hint that came up with the focus
        // or the press would take this click, and the screen would still be loaded afterwards.
        QTest::mouseClick(screen.cmdBack, Qt::LeftButton);
        EXPECT_TRUE(takeBoxes().isEmpty());
        EXPECT_FALSE(frm5DBf::isLoaded());
        EXPECT_TRUE(frm0Start::instance().visible());
    }
    // The first half left the screen unloaded, so it is opened again and both hint conditions are
    // set again before the click on a cell.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 1, false});
    screen.FocusHintCount = 0;
    screen.PlanLoaded = false;
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.window()));
    dialogs.answer(platform::MsgResult::OK);
    clickCell(screen, 3, 1);
    EXPECT_EQ(takeBoxes(), QStringList{hint});
    // The click itself went through: its cell is the current one.
    EXPECT_EQ(screen.grid()->Row(), 3);
    EXPECT_EQ(screen.grid()->Col(), 1);
    // No answer is queued for this click: the hint has been shown once, so the click must just
    // move the current cell.
    clickCell(screen, 4, 1);
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(screen.grid()->Row(), 4);
}

// --- Editing and clipboard -----------------------------------------------------------------

class DataInputEditing : public DataScreenFixture {};

TEST_F(DataInputEditing, KeysOpenCommitDiscardAndMove) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    platform::Grid *grid = screen.grid();
    // Gives the cell a value first, so the test can tell replacing from adding: typing 5 over 3
    // must leave 5, not 35 or 53.
    grid->setTextMatrix(2, 1, QStringLiteral("3"));

    typeCell(screen, 2, 1, QStringLiteral("5"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("5"));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_GT(screen.ChangeCount, 0);

    // Enter moved the current cell down to row 3, so row 2 is chosen again; the column is still 1.
    // F2 then opens the editor on the cell, and Escape must drop the typed 77 and leave 5.
    grid->setRow(2);
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(screen.txtForEdit, QStringLiteral("77"));
    QTest::keyClick(screen.txtForEdit, Qt::Key_Escape);
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("5"));

    // Delete does not empty the cell by itself. It opens the editor with no text, and the Return
    // sent to the editor then writes the empty text back.
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClick(screen.txtForEdit, Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(2, 1), QString());

    // Up in the first run row and Right in the last column commit without moving.
    grid->setRow(2);
    // Column 4 is the last of the five columns of this design. The 8 is ended with Up in the first
    // run row, so the current cell must not climb into the captions. The 6 typed next replaces it,
    // which shows the cell did not move, and Right must then commit without leaving the grid.
    grid->setCol(4);
    QTest::keyClicks(grid, QStringLiteral("8"));
    QTest::keyClick(screen.txtForEdit, Qt::Key_Up);
    QTest::keyClicks(grid, QStringLiteral("6"));
    QTest::keyClick(screen.txtForEdit, Qt::Key_Right);
    EXPECT_EQ(grid->TextMatrix(2, 4), QStringLiteral("6"));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 4);

    // Enter in the last run row commits and stays.
    typeCell(screen, 9, 2, QStringLiteral("1.5"));
    EXPECT_EQ(grid->TextMatrix(9, 2), QStringLiteral("1.5"));
    EXPECT_EQ(grid->Row(), 9);
}

TEST_F(DataInputEditing, CopyPasteAndCutWorkOnTheSelectionAndCountAsEdits) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    platform::Grid *grid = screen.grid();

    // Columns are separated by tabs and rows by CR LF, with a break after the last row as
    // spreadsheets write it.
    platform::setClipboardText(QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n"));
    // The current cell has to be set before RowSel and ColSel. Setting Row and Col reduces the
    // selection to that one cell, so doing it last would lose the block; the paste further down
    // uses exactly that to get a single-cell selection.
    grid->setRow(2);
    grid->setCol(1);
    grid->setRowSel(3);
    grid->setColSel(3);
    screen.Toolbar2_ButtonClick(QStringLiteral("PASTE"));
    EXPECT_EQ(rowTexts(screen, 2).mid(1, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(rowTexts(screen, 3).mid(1, 3), (QStringList{"4", "5", "6"}));
    EXPECT_GT(screen.ChangeCount, 0);

    // With one cell selected the block fills from that cell.
    screen.ChangeCount = 0;
    grid->setRow(5);
    grid->setCol(1);
    screen.FlexPast->trigger();
    // Four columns are read although the block has three: the empty fourth shows that the paste
    // stopped at the block's own width.
    EXPECT_EQ(rowTexts(screen, 5).mid(1, 4), (QStringList{"1", "2", "3", ""}));
    EXPECT_EQ(rowTexts(screen, 6).mid(1, 4), (QStringList{"4", "5", "6", ""}));
    EXPECT_GT(screen.ChangeCount, 0);

    grid->setRow(2);
    grid->setCol(2);
    grid->setRowSel(3);
    grid->setColSel(3);
    screen.FlexCopy->trigger();
    // The copied text has a bare CR between rows and no break after the last one, unlike the CR LF
    // text pasted above, so the paste has to accept more than one kind of row separator.
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("2\t3\r5\t6"));

    // Reset so that the count seen afterwards comes from this command alone. The command copies
    // the selection and empties it, so the text must be on the clipboard while the four cells are
    // blank and column 1 keeps its 1 and 4.
    screen.ChangeCount = 0;
    screen.FlexSakujyo->trigger();
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("2\t3\r5\t6"));
    EXPECT_EQ(rowTexts(screen, 2).mid(1, 3), (QStringList{"1", "", ""}));
    EXPECT_EQ(rowTexts(screen, 3).mid(1, 3), (QStringList{"4", "", ""}));
    EXPECT_GT(screen.ChangeCount, 0);

    // Captions and run numbers are out of reach of every clipboard command.
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->TextMatrix(2, 0), QStringLiteral("1"));
}

// The texts are compared with their access keys: the letter behind the ampersand is the key that
// picks the entry in the open menu.
TEST_F(DataInputEditing, ContextMenuHoldsTheThreeClipboardCommands) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    EXPECT_EQ(screen.FlexCopy->text(), QStringLiteral("コピー(&C)"));
    EXPECT_EQ(screen.FlexPast->text(), QStringLiteral("貼付(&H)"));
    EXPECT_EQ(screen.FlexSakujyo->text(), QStringLiteral("削除(&T)"));
}

// --- Data file -----------------------------------------------------------------------------

class DataInputFile : public DataScreenFixture {};

// A cell the code page cannot hold stops the save naming the cell by its place, its text and the
// character; nothing is written, and the edit stays unsaved.
TEST_F(DataInputFile, ACellTheCodePageCannotHoldIsNamedByItsPlace) {
    // The message counts rows and columns from 1 and includes the caption row and the run-number
    // column. The bad text stands in grid row 3, column 2, so it is named as row 4, column 3.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    typeCell(screen, 2, 1, QStringLiteral("12"));
    typeCell(screen, 3, 2, QStringLiteral("5²"));
    // Full-width digits are turned into half-width ones when typed, but the superscript two has to
    // stay as it is. If it became a plain 2 the save would succeed and the test would prove
    // nothing.
    ASSERT_EQ(screen.grid()->TextMatrix(3, 2), QStringLiteral("5²"));
    const QString file = path(QStringLiteral("data.txt"));
    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    // Menu index 3 saves under a name asked for in the file dialog, 2 saves under the known name
    // and 1 opens a file. The name is chosen before the text is encoded, which is why a file
    // answer is queued although nothing gets written.
    screen.menuFileIndex_Click(3);
    EXPECT_EQ(takeBoxes(),
              QStringList{QStringLiteral("データ表の 4行 3列目「5²」の文字 「²」(U+00B2) はシフト "
                                         "JIS で保存できないため、ファイルを書きませんでした。")});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_GT(screen.ChangeCount, 0);
    EXPECT_EQ(screen.grid()->TextMatrix(3, 2), QStringLiteral("5²"));
}

// Round trip for each layout: type, paste, save, open a new screen of the same spec, read, and
// compare all ten rows including captions and run numbers. The first and last data cells and the
// next-to-last column are also checked by value, so that a save and a read that go wrong in the
// same way are still noticed.
TEST_F(DataInputFile, EachKindIsTypedPastedSavedAndLoadedBack) {
    const std::vector<std::pair<const char *, DataSpec>> kinds = {
        {"measured, constant", {Kind::Measured, 0, 0, 3, false}},
        {"measured, varying, outer factor", {Kind::Measured, 0, 2, 3, true}},
        {"counted, outer factor", {Kind::Counted, 0, 3, 2, false}},
        {"two classes", {Kind::ClassifiedCounts, 2, 0, 10, false}},
        {"two classes, varying, outer factor", {Kind::ClassifiedCounts, 2, 2, 10, true}},
        {"four classes", {Kind::ClassifiedCounts, 4, 0, 10, false}},
        {"four classes, outer factor", {Kind::ClassifiedCounts, 4, 2, 10, false}},
    };
    int n = 0;
    for (const auto &[name, spec] : kinds) {
        SCOPED_TRACE(name);
        frm5DBf &screen = openDataScreen(spec);
        platform::Grid *grid = screen.grid();
        const int cols = grid->Cols();
        // A measured value keeps its decimals; a count is whole, as a file's count is taken.
        const QString first =
            spec.kind == Kind::Measured ? QStringLiteral("12.5") : QStringLiteral("12");
        typeCell(screen, 2, 1, first);
        // Text with quotes of its own goes into the last cell of the grid. Cells are stored in
        // quotes, so this shows that inner quotes survive and that the final item of the file is
        // not lost.
        typeCell(screen, 9, cols - 1, QStringLiteral("\"q\""));
        // The column before the last takes data in every layout; the last one is the sample
        // count's, which takes none while the count is constant.
        platform::setClipboardText(QStringLiteral("7\n8"));
        // Selects two rows of one column for the two-line clipboard text, which is separated by a
        // bare LF this time.
        grid->setRow(5);
        grid->setCol(cols - 2);
        grid->setRowSel(6);
        grid->setColSel(cols - 2);
        screen.PasteSelection();

        const QString file = path(QStringLiteral("データ%1.txt").arg(++n));
        dialogs.answerFile(file);
        screen.menuFileIndex_Click(3);
        // A save that worked clears the edit count and sets DataSaved. Leaving the screen asks its
        // question by that count, so a count left above 0 would bring up the save question again.
        EXPECT_EQ(screen.ChangeCount, 0);
        EXPECT_TRUE(screen.DataSaved);
        const QStringList lines = fileLines(file);
        // One line for each cell, row by row, with captions and run numbers included: the design
        // with 5 columns gives 50 lines. Cell (row, col) is therefore line row * cols + col, which
        // the tests below use to find a cell in the file.
        ASSERT_EQ(lines.size(), 10 * cols);
        for (const QString &line : lines)
            EXPECT_TRUE(line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"')))
                << line.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("\"\""));

        // The texts are copied out before openDataScreen is called again, so the comparison does
        // not depend on the first screen still holding them.
        QList<QStringList> saved;
        for (int row = 0; row < 10; ++row)
            saved << rowTexts(screen, row);
        frm5DBf &again = openDataScreen(spec);
        dialogs.answerFile(file);
        again.menuFileIndex_Click(1);
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(rowTexts(again, row), saved[row]) << "row " << row;
        EXPECT_EQ(again.grid()->TextMatrix(2, 1), first);
        EXPECT_EQ(again.grid()->TextMatrix(5, cols - 2), QStringLiteral("7"));
        EXPECT_EQ(again.grid()->TextMatrix(6, cols - 2), QStringLiteral("8"));
        EXPECT_EQ(again.grid()->TextMatrix(9, cols - 1), QStringLiteral("\"q\""));
        EXPECT_EQ(again.DataFileName, file);
        EXPECT_EQ(again.ChangeCount, 0);
    }
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// A figure read from a data file is held to the rule a typed one is: a text that only starts
// with a number is refused at next by its place, whichever layout the file fills.
TEST_F(DataInputFile, ACellReadFromAFileIsJudgedAsATypedOneIs) {
    const struct {
        DataSpec spec;
        int row, col;
        const char *text;
        const char *cell;
    } cases[] = {
        {{Kind::Measured, 0, 0, 2, false}, 3, 2, "49,9", "実験ＮＯ 2 の「2」列"},
        {{Kind::Measured, 0, 3, 2, false}, 8, 8, "12abc", "R3 の実験ＮＯ 7 の「2」列"},
        {{Kind::MultipleMeasured, 2, 0, 2}, 5, 4, "7.5cm", "実験ＮＯ 4 の 2回「2組」列"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        frm5DBf &screen = openDataScreen(c.spec);
        platform::Grid *grid = screen.grid();
        // Each data cell gets a valid number, so the case's own text is the one thing left to
        // object to, and no question about empty cells comes first.
        for (int row = 2; row <= 9; ++row)
            for (int col = 1; col < grid->Cols(); ++col)
                grid->setTextMatrix(row, col, QStringLiteral("5"));
        // Set directly rather than typed, so the text reaches the file without passing through the
        // cell editor.
        grid->setTextMatrix(c.row, c.col, QString::fromUtf8(c.text));
        const QString file = path(QStringLiteral("読む%1.txt").arg(++n));
        dialogs.answerFile(file);
        screen.menuFileIndex_Click(3);

        frm5DBf &again = openDataScreen(c.spec);
        dialogs.answerFile(file);
        again.menuFileIndex_Click(1);
        ASSERT_EQ(again.grid()->TextMatrix(c.row, c.col), QString::fromUtf8(c.text));
        // One answer is enough: reading a file is no edit, so Next does not ask about saving and
        // goes straight to the check of the cells.
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(again.Command1);
        EXPECT_EQ(takeBoxes(),
                  QStringList{QString::fromUtf8(c.cell) + QStringLiteral("のデータ「") +
                              QString::fromUtf8(c.text) +
                              QStringLiteral("」は数値として読めません。数値を入力し"
                                             "直してください。")});
        // isLoaded comes first so that object() is reached on a loaded form alone. The result
        // screen may be loaded or not, as long as it is not shown.
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
        EXPECT_EQ(again.grid()->Row(), c.row);
        EXPECT_EQ(again.grid()->Col(), c.col);
    }
}

TEST_F(DataInputFile, OverwriteAsksForANameOnlyWhenNoneIsKnownOrTheFileIsShipped) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    const QString file = path(QStringLiteral("d.txt"));
    dialogs.answerFile(file);
    // The screen has no file name yet, so the overwrite command has to ask for one in a save
    // dialog. The name is kept, and the toolbar's SAVE below then writes without a second dialog,
    // so the number of dialogs stays at 1.
    screen.menuFileIndex_Click(2);
    ASSERT_EQ(dialogs.files().size(), 1u);
    EXPECT_EQ(dialogs.files()[0].kind, platform::ScriptedDialogs::FileKind::Save);
    EXPECT_EQ(dialogs.files()[0].filter, QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*"));

    typeCell(screen, 2, 1, QStringLiteral("4"));
    screen.Toolbar2_ButtonClick(QStringLiteral("SAVE"));
    EXPECT_EQ(dialogs.files().size(), 1u);
    EXPECT_EQ(fileLines(file).value(11), QStringLiteral("\"4\""));

    // A shipped worked example is never written over.
    screen.DataFileName = platform::programFolder() + QStringLiteral("/データファイル/例.txt");
    const QString copy = path(QStringLiteral("copy.txt"));
    dialogs.answerFile(copy);
    screen.menuFileIndex_Click(2);
    EXPECT_EQ(dialogs.files().size(), 2u);
    EXPECT_EQ(screen.DataFileName, copy);
    EXPECT_EQ(fileLines(copy).size(), 50);
}

TEST_F(DataInputFile, WorkedExampleOpenTakesTheExamplesFileWithoutADialog) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    // With a worked example running, OPEN takes that example's file by itself. AutoRunCase is
    // global, so it is put back to 0 right after the click and before the first ASSERT, which
    // could otherwise return and leave it set for later tests.
    basApi::AutoRunCase = 2;
    dialogs.answer(platform::MsgResult::OK); // the example's file is not shipped in this build
    screen.Toolbar2_ButtonClick(QStringLiteral("OPEN"));
    basApi::AutoRunCase = 0;
    EXPECT_TRUE(dialogs.files().empty());
    ASSERT_EQ(takeBoxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(QStringLiteral("KS8-2_4部品洗浄-データ.txt")))
        << dialogs.boxes()[0].text.toStdString();
}

TEST_F(DataInputFile, AShortOrMissingFileLeavesTheGridAndTheFileNameAsTheyWere) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    const QString good = path(QStringLiteral("good.txt"));
    dialogs.answerFile(good);
    // Saving first gives the screen a known file name, so the test can see that a failed read does
    // not replace it.
    screen.menuFileIndex_Click(3);

    QFile shortFile(path(QStringLiteral("short.txt")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    // Two items where this grid needs 50. The read has to find that out before it writes into the
    // grid: the caption in row 1 and the typed 5 are both checked afterwards.
    shortFile.write("\"a\"\r\n\"b\"\r\n");
    shortFile.close();
    typeCell(screen, 2, 1, QStringLiteral("5"));
    // Clears the edit count after typing. Otherwise opening a file would first ask about saving,
    // and the queued OK would go to that question instead of the error box.
    screen.ChangeCount = 0;

    for (const QString &bad : {shortFile.fileName(), path(QStringLiteral("missing.txt"))}) {
        dialogs.answerFile(bad);
        dialogs.answer(platform::MsgResult::OK);
        screen.menuFileIndex_Click(1);
        EXPECT_EQ(takeBoxes().size(), 1u);
        EXPECT_EQ(screen.grid()->TextMatrix(2, 1), QStringLiteral("5"));
        EXPECT_EQ(screen.grid()->TextMatrix(1, 1), QStringLiteral("1"));
        EXPECT_EQ(screen.DataFileName, good);
    }
}

// The file does not say how wide its grid was: a file from a grid of another shape would put
// its values into other runs and columns (its heading 「実験ＮＯ」 into a data row), so it is
// refused and the grid stays as it was.
TEST_F(DataInputFile, AFileFromAGridOfAnotherShapeIsRefused) {
    const QString wider = path(QStringLiteral("wider.txt"));
    const QString narrower = path(QStringLiteral("narrower.txt"));
    // Five repetitions give 7 columns and 70 items, two give 4 columns and 40, while the screen
    // tested has 5 columns and 50. One file is too long and one too short, so both directions are
    // covered. The message must quote the screen's own shape, 10 rows by 5 columns.
    for (const auto &[repetitions, file] : {std::pair{5, wider}, {2, narrower}}) {
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, repetitions, false});
        typeCell(screen, 2, 1, QStringLiteral("7"));
        dialogs.answerFile(file);
        screen.menuFileIndex_Click(3);
    }
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    const QString good = path(QStringLiteral("good.txt"));
    typeCell(screen, 2, 1, QStringLiteral("5"));
    dialogs.answerFile(good);
    // This save leaves no unsaved edits, so the two opens below reach the file check without a
    // save question.
    screen.menuFileIndex_Click(3);
    const QStringList heading = rowTexts(screen, 1);

    for (const QString &bad : {wider, narrower}) {
        SCOPED_TRACE(bad.toStdString());
        dialogs.answerFile(bad);
        dialogs.answer(platform::MsgResult::OK);
        screen.menuFileIndex_Click(1);
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("10 行 × 5 列"))) << boxes[0].toStdString();
        EXPECT_EQ(rowTexts(screen, 1), heading);
        EXPECT_EQ(screen.grid()->TextMatrix(2, 1), QStringLiteral("5"));
        EXPECT_EQ(screen.DataFileName, good);
    }
}

// A file of another layout can have this grid's shape: its captions and run numbers, which the
// layout writes, tell it. The first that differs is named, and nothing changes.
TEST_F(DataInputFile, AFileOfAnotherLayoutOfTheSameShapeIsRefusedAtItsFirstOtherCaption) {
    // A file is saved from one layout and opened in the other. The layouts are paired so that the
    // item count cannot tell them apart: 3 repetitions with varying or constant counts, 3 classes
    // plus their count, and two outer levels of two columns each come to 5 columns.
    struct Case {
        const char *name;
        DataSpec saved;
        DataSpec opened;
        // Part of the expected message: the place, the screen's text and the file's. Rows and
        // columns count from 1, so grid row 1, column 4 is named as row 2, column 5. The text is
        // the first difference in reading order, even when later captions differ too.
        const char *says;
    };
    const std::vector<Case> cases = {
        {"varying repetitions into constant ones",
         {Kind::Measured, 0, 0, 3, true},
         {Kind::Measured, 0, 0, 3, false},
         "2行 5列目は、画面では「***」、ファイルでは「サンプル数」"},
        {"classes into repetitions",
         {Kind::ClassifiedCounts, 3, 0, 10, false},
         {Kind::Measured, 0, 0, 3, false},
         "2行 2列目は、画面では「1」、ファイルでは「1組」"},
        {"outer factor into repetitions",
         {Kind::ClassifiedCounts, 2, 2, 10, false},
         {Kind::Measured, 0, 0, 3, false},
         "2行 2列目は、画面では「1」、ファイルでは「データ」"},
        {"multiple values into repetitions",
         {Kind::MultipleMeasured, 2, 0, 2, false},
         {Kind::Measured, 0, 0, 4, false},
         "2行 2列目は、画面では「1」、ファイルでは「1組」"},
        {"repetitions into classes",
         {Kind::Measured, 0, 0, 3, false},
         {Kind::ClassifiedCounts, 3, 0, 10, false},
         "2行 2列目は、画面では「1組」、ファイルでは「1」"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm5DBf &from = openDataScreen(c.saved);
        const int cols = from.grid()->Cols();
        typeCell(from, 2, 1, QStringLiteral("7"));
        const QString file = path(QStringLiteral("other%1.txt").arg(++n));
        dialogs.answerFile(file);
        from.menuFileIndex_Click(3);

        frm5DBf &screen = openDataScreen(c.opened);
        // If the widths differed the file would be refused for its item count, and the comparison
        // of captions would not be reached.
        ASSERT_EQ(screen.grid()->Cols(), cols) << "the two layouts must have the same shape";
        typeCell(screen, 2, 1, QStringLiteral("5"));
        screen.ChangeCount = 0;
        // Taken after the 5 was typed, so it holds the captions, the run numbers and an edited
        // cell. Comparing all ten rows shows that the refusal comes before anything is written.
        QList<QStringList> before;
        for (int row = 0; row < 10; ++row)
            before << rowTexts(screen, row);
        dialogs.answerFile(file);
        dialogs.answer(platform::MsgResult::OK);
        screen.menuFileIndex_Click(1);
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("形の違うデータ表")))
            << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("データ表の ") + QString::fromUtf8(c.says)))
            << boxes[0].toStdString();
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(rowTexts(screen, row), before[row]) << "row " << row;
        EXPECT_TRUE(screen.DataFileName.isEmpty());
    }
}

// A file edited by hand: a caption or a run number of its own is refused by its place; a blank
// last line is allowed, as after every screen file's last item, a second one is not.
TEST_F(DataInputFile, HandEditedCaptionsRunNumbersAndTrailingLinesFollowOneRule) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    typeCell(screen, 2, 1, QStringLiteral("5"));
    const QString good = path(QStringLiteral("good.txt"));
    dialogs.answerFile(good);
    screen.menuFileIndex_Click(3);
    // The saved file itself serves as the base for the edits, so the cases differ from a good file
    // in one spot. It is decoded as Shift JIS because the captions have to be encoded again
    // unchanged.
    QFile saved(good);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();
    QStringList lines =
        platform::decodeCp932(bytes).value_or(QString()).split(QStringLiteral("\r\n"));
    // Takes off the empty item behind the last line break and checks that it was there. If the
    // decoding failed, value_or gives an empty text, and the size check on the next line stops the
    // test.
    ASSERT_EQ(lines.takeLast(), QString());
    ASSERT_EQ(lines.size(), 50);

    // The QFile is destroyed on return, which flushes and closes it, so the content is on disk
    // before the screen opens the file.
    const auto write = [this](const QString &name, const QByteArray &content) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    // Changes one item in a copy, so the edits of one case do not reach the next, and puts the
    // final line break back as the screen's own save writes it.
    const auto edited = [&](int line, const QString &text) {
        QStringList changed = lines;
        changed[line] = text;
        return platform::encodeCp932(changed.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
            .bytes;
    };
    // The item number is row * 5 + column: 7 is row 1, column 2 and is named as row 2, column 3; 5
    // * 4 = 20 is the run number in row 4, whose own value is 3. The case that is read
    // successfully has to stay last, because it replaces the file name that the refused cases
    // expect to find unchanged.
    const struct {
        const char *name;
        QByteArray content;
        const char *says; // nullptr: read
    } cases[] = {
        {"caption", edited(7, QStringLiteral("\"別の列\"")),
         "データ表の 2行 3列目は、画面では「2」、ファイルでは「別の列」です。"},
        {"run number", edited(5 * 4, QStringLiteral("\"99\"")),
         "データ表の 5行 1列目は、画面では「3」、ファイルでは「99」です。"},
        {"heading of the run numbers", edited(5, QStringLiteral("\"\"")),
         "データ表の 2行 1列目は、画面では「実験ＮＯ」、ファイルでは「」です。"},
        {"hidden first row", edited(0, QStringLiteral("\"x\"")),
         "データ表の 1行 1列目は、画面では「」、ファイルでは「x」です。"},
        {"two blank lines more", bytes + "\r\n\r\n", "項目数"},
        {"one blank line more", bytes + "\r\n", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The file holds 5 in this cell, so typing 6 makes the outcome visible: 6 after a refusal,
        // 5 after a read. The edit count is then cleared to keep the save question away.
        typeCell(screen, 2, 1, QStringLiteral("6"));
        screen.ChangeCount = 0;
        const QString file = write(QString::fromUtf8(c.name) + QStringLiteral(".txt"), c.content);
        dialogs.answerFile(file);
        if (c.says)
            dialogs.answer(platform::MsgResult::OK);
        screen.menuFileIndex_Click(1);
        const QStringList boxes = takeBoxes();
        if (!c.says) {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
            EXPECT_EQ(screen.grid()->TextMatrix(2, 1), QStringLiteral("5"));
            EXPECT_EQ(screen.DataFileName, file);
            continue;
        }
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QString::fromUtf8(c.says))) << boxes[0].toStdString();
        EXPECT_EQ(screen.grid()->TextMatrix(2, 1), QStringLiteral("6"));
        EXPECT_EQ(screen.grid()->TextMatrix(1, 2), QStringLiteral("2"));
        EXPECT_EQ(screen.grid()->TextMatrix(4, 0), QStringLiteral("3"));
        EXPECT_EQ(screen.DataFileName, good);
    }
}

// The first save creates the old file and gives the screen its name, so the overwrite inside the
// helper needs no dialog. After the failure the edit count must stay above 0, or the user could
// leave without being asked and lose the 12.5.
TEST_F(DataInputFile, ASaveOnAFullDiskKeepsTheOldFileAndTheEditsUnsaved) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    const QString file = path(QStringLiteral("data.txt"));
    dialogs.answerFile(file);
    screen.menuFileIndex_Click(3);
    typeCell(screen, 2, 1, QStringLiteral("12.5"));
    expectFullDiskKeepsOldFile(dialogs, file, [&] { screen.menuFileIndex_Click(2); });
    EXPECT_GT(screen.ChangeCount, 0);
}

// --- Unsaved edits and the ways off the screen -------------------------------------------

class DataInputGuard : public DataScreenFixture {};

namespace {

// One way of leaving the data: its name for the trace and the action that takes it. The function
// gets the screen as an argument because each pass opens a new one.
struct Way {
    const char *name;
    std::function<void(frm5DBf &)> take;
};

// The ways go through the real buttons, menu entries and window, so the wiring is tested along
// with the handlers. Menu index 5 goes to the top screen, 7 ends the program and 1 opens a file. A
// new way off the screen belongs in this list, and both tests that walk it then cover it.
std::vector<Way> waysOff(const QString &otherFile) {
    return {
        {"back", [](frm5DBf &s) { platform::pressButton(s.cmdBack); }},
        {"next", [](frm5DBf &s) { platform::pressButton(s.Command1); }},
        {"to the top", [](frm5DBf &s) { s.menuFileIndex[5]->trigger(); }},
        {"exit", [](frm5DBf &s) { s.menuFileIndex[7]->trigger(); }},
        {"close box", [](frm5DBf &s) { s.window()->close(); }},
        {"open another file", [otherFile](frm5DBf &s) { s.menuFileIndex[1]->trigger(); }},
    };
}

} // namespace

TEST_F(DataInputGuard, CancelKeepsTheUserAndTheEditsOnEveryWayOff) {
    const QString other = path(QStringLiteral("other.txt"));
    for (const Way &way : waysOff(other)) {
        SCOPED_TRACE(way.name);
        // Lives for one pass, so the result of one way does not carry over to the next. ended()
        // tells whether the way got as far as ending the program.
        platform::EndProgramRecorder ending;
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
        // One typed cell is enough to make the edit count positive, which is what brings up the
        // save question.
        typeCell(screen, 2, 1, QStringLiteral("5"));
        dialogs.answer(platform::MsgResult::Cancel);
        way.take(screen);
        EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("データをセーブしますか？")});
        EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("セーブの確認"));
        EXPECT_FALSE(ending.ended());
        ASSERT_TRUE(frm5DBf::isLoaded());
        EXPECT_TRUE(screen.visible());
        EXPECT_EQ(screen.grid()->TextMatrix(2, 1), QStringLiteral("5"));
        EXPECT_GT(screen.ChangeCount, 0);
        // Cancel has to stop before any file dialog, both the one for saving and the one of the
        // way that opens another file.
        EXPECT_TRUE(dialogs.files().empty());
    }
}

TEST_F(DataInputGuard, AFailedSaveIsReportedAndStopsTheAction) {
    // The folder does not exist, so the file cannot be created and the save fails after the name
    // was chosen.
    const QString unwritable = path(QStringLiteral("no-such-folder/d.txt"));
    for (const Way &way : waysOff(QString())) {
        SCOPED_TRACE(way.name);
        platform::EndProgramRecorder ending;
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
        typeCell(screen, 2, 1, QStringLiteral("5"));
        // The answers follow the order of the boxes: Yes to the save question, the file name, then
        // OK to the report of the failure. The way must stop there, so exactly two boxes are
        // expected, and the second must not be the message of a successful save.
        dialogs.answer(platform::MsgResult::Yes);
        dialogs.answerFile(unwritable);
        dialogs.answer(platform::MsgResult::OK);
        way.take(screen);
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 2) << boxes.join(" | ").toStdString();
        EXPECT_EQ(boxes[0], QStringLiteral("データをセーブしますか？"));
        EXPECT_NE(boxes[1], QStringLiteral("データをセーブしました"));
        EXPECT_FALSE(ending.ended());
        ASSERT_TRUE(frm5DBf::isLoaded());
        EXPECT_TRUE(screen.visible());
        EXPECT_GT(screen.ChangeCount, 0);
        EXPECT_FALSE(screen.DataSaved);
    }
}

TEST_F(DataInputGuard, ACancelledSaveDialogStopsSilently) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    typeCell(screen, 2, 1, QStringLiteral("5"));
    const int edits = screen.ChangeCount;
    dialogs.answer(platform::MsgResult::Yes);
    // Yes followed by a cancelled file dialog is the user's own choice, so no second box may
    // follow. The edit count must be the same as before and not merely positive, since nothing was
    // saved and nothing was edited.
    dialogs.cancelFile();
    platform::pressButton(screen.Command1);
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_EQ(screen.ChangeCount, edits);
    EXPECT_TRUE(screen.visible());
}

TEST_F(DataInputGuard, ASavedEditLetsBackGoToTheTop) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    typeCell(screen, 2, 1, QStringLiteral("5"));
    const QString file = path(QStringLiteral("saved.txt"));
    // The full sequence of a successful save on the way out: the question, the file name, and OK
    // for the message that the data were saved. After that the way goes on by itself, unloading
    // this screen and showing the top one.
    dialogs.answer(platform::MsgResult::Yes);
    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen.cmdBack);
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("データをセーブしますか？"),
                                        QStringLiteral("データをセーブしました")}));
    EXPECT_EQ(fileLines(file).value(11), QStringLiteral("\"5\""));
    EXPECT_FALSE(frm5DBf::isLoaded());
    EXPECT_TRUE(frm0Start::instance().visible());
}

// An edit that leaves the cell editor's own text as it was is still an edit: Delete after an
// emptied cell, and the same figure typed again into another cell.
TEST_F(DataInputGuard, AnEditThatLeavesTheEditorsTextAsItWasStillAsksBeforeLeaving) {
    // Two sets of edits with a save between them. The last edit before the save and the edit after
    // it leave the same text in the cell editor, so a count that followed changes of the editor's
    // text would stay at 0 and the edit would be lost without a question.
    struct Case {
        const char *name;
        std::function<void(frm5DBf &)> before; // edits saved with the file
        std::function<void(frm5DBf &)> after;  // the edit made after the save
    };
    const std::vector<Case> cases = {
        {"delete after a delete",
         [](frm5DBf &s) {
             // Row 3 is emptied last, so the editor holds an empty text at the save. Emptying row
             // 2 afterwards leaves the editor's text as it was, although the 7 in the grid is
             // gone.
             typeCell(s, 2, 1, QStringLiteral("7"));
             typeCell(s, 3, 1, QStringLiteral("8"));
             typeCell(s, 3, 1, QString());
         },
         [](frm5DBf &s) { typeCell(s, 2, 1, QString()); }},
        {"the same figure in another cell",
         [](frm5DBf &s) { typeCell(s, 2, 1, QStringLiteral("7")); },
         [](frm5DBf &s) { typeCell(s, 3, 1, QStringLiteral("7")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
        c.before(screen);
        dialogs.answerFile(path(QStringLiteral("edits.txt")));
        screen.menuFileIndex_Click(3);
        ASSERT_EQ(screen.ChangeCount, 0);
        // Clears the record, so the check after the later edit sees the boxes of that edit alone.
        takeBoxes();

        c.after(screen);
        dialogs.answer(platform::MsgResult::Cancel);
        platform::pressButton(screen.cmdBack);
        EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("データをセーブしますか？")});
        EXPECT_TRUE(screen.visible());
    }
}

TEST_F(DataInputGuard, WithoutEditsTheWaysOffAskNothing) {
    {
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
        // A read is not an edit.
        const QString file = path(QStringLiteral("x.txt"));
        // Saves and then reads the same file. Reading writes into the whole grid, yet it must
        // leave the edit count at 0, so Back asks nothing.
        dialogs.answerFile(file);
        screen.menuFileIndex_Click(3);
        dialogs.answerFile(file);
        screen.menuFileIndex_Click(1);
        platform::pressButton(screen.cmdBack);
        EXPECT_TRUE(takeBoxes().isEmpty());
        EXPECT_FALSE(frm5DBf::isLoaded());
    }
    {
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
        screen.menuFileIndex[5]->trigger();
        EXPECT_TRUE(takeBoxes().isEmpty());
        EXPECT_FALSE(frm5DBf::isLoaded());
        EXPECT_TRUE(frm0Start::instance().visible());
    }
    {
        // The recorder takes the place of looking at the screens: on this way the thing to check
        // is that the program's end was reached without a question.
        platform::EndProgramRecorder ending;
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
        screen.menuFileIndex[7]->trigger();
        EXPECT_TRUE(ending.ended());
    }
}

TEST_F(DataInputGuard, BackAfterAPlanCallUpAsksOnceAboutThePlan) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    // Sets up by hand the two flags a plan call-up leaves behind. Back then asks about the plan,
    // even though no data were edited.
    screen.PlanCalledUp = true;
    mdlProTect::LoadingFlag = -1; // as the call-up leaves it
    dialogs.answer(platform::MsgResult::Cancel);
    platform::pressButton(screen.cmdBack);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("計画を確認しますか？")});
    EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("計画の確認"));
    EXPECT_TRUE(screen.visible());
    // Cancel keeps the user on the screen but uses the question up: both flags are cleared, so the
    // next Back goes to the top without asking. If PlanCalledUp stayed set, each Back would bring
    // up the same question.
    EXPECT_FALSE(screen.PlanCalledUp);
    EXPECT_EQ(mdlProTect::LoadingFlag, 0);

    platform::pressButton(screen.cmdBack);
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_TRUE(frm0Start::instance().visible());

    frm5DBf &again = openDataScreen({Kind::Measured, 0, 0, 3, false});
    // The other answer on a fresh screen: No leaves at once, clears LoadingFlag as well and shows
    // the top screen. The plan screen must not have been loaded on the way.
    again.PlanCalledUp = true;
    mdlProTect::LoadingFlag = -1;
    dialogs.answer(platform::MsgResult::No);
    platform::pressButton(again.cmdBack);
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_EQ(mdlProTect::LoadingFlag, 0);
    EXPECT_FALSE(frm5DBf::isLoaded());
    EXPECT_FALSE(frm4RYN::isLoaded());
    EXPECT_TRUE(frm0Start::instance().visible());
}

// --- Next: run data and its checks ---------------------------------------------------------

class DataInputNext : public DataScreenFixture {
protected:
    // Presses next and expects the data to pass: the analysis of variance takes them on, or,
    // for a design it does not analyse yet, says so in a box that names it.
    void nextPasses(frm5DBf &screen) {
        // Answers the box shown for a design that is not analysed. Answers a test queued earlier,
        // such as No to the save question, come first, so a test must queue its own before calling
        // this method.
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
        const QStringList boxes = takeBoxes();
        // Boxes from earlier questions do not matter once the result screen is visible. Without
        // any box the result screen must be there, so a Next that does nothing fails here. If
        // there were boxes and no result screen, the last box has to be the one naming the
        // analysis.
        if (boxes.isEmpty() || (frm6BS::isLoaded() && frm6BS::instance().visible())) {
            EXPECT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
            return;
        }
        EXPECT_TRUE(boxes.last().contains(QStringLiteral("分散分析")))
            << boxes.last().toStdString();
    }
};

// Blocks are 4 columns wide here, 3 repetitions and the count column, so column c of the grid is
// outer level (c - 1) / 4 + 1 and place (c - 1) % 4 + 1: column 7 gives level 2, place 3. The row
// less 1 is the run.
TEST_F(DataInputNext, MeasuredDataLandInRunDataByBlock) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 3, false});
    platform::Grid *grid = screen.grid();
    grid->setTextMatrix(2, 1, QStringLiteral("12.5"));
    grid->setTextMatrix(3, 2, QStringLiteral(" 12 "));
    grid->setTextMatrix(4, 3, QStringLiteral("3"));
    grid->setTextMatrix(5, 1, QStringLiteral("  "));     // blanks alone: an empty cell
    grid->setTextMatrix(6, 5, QStringLiteral("-2.5E1")); // block 2, repetition 1
    typeCell(screen, 9, 7, QStringLiteral("8"));         // block 2, repetition 3, run 8
    // The typed cell makes the save question come first, answered No; the many empty cells bring
    // up the second question, answered Yes. In the other order, No would send the user back to the
    // first empty cell.
    dialogs.answer(platform::MsgResult::No);
    dialogs.answer(platform::MsgResult::Yes); // go on with the empty cells as zeros
    nextPasses(screen);
    // Declining to save also clears the edit count, so the same edits are not asked about again.
    EXPECT_EQ(screen.ChangeCount, 0);

    const auto &data = basDateInput::RunData;
    EXPECT_EQ(data.lastOuter(), 2);
    EXPECT_EQ(data.lastRun(), 8);
    // 3 repetitions and the sample-count column. The column is kept with a constant count too,
    // where its marker text reads as 0.
    EXPECT_EQ(data.lastColumn(), 4);
    EXPECT_DOUBLE_EQ(data.value(1, 1, 1), 12.5);
    EXPECT_DOUBLE_EQ(data.value(1, 2, 2), 12);
    EXPECT_DOUBLE_EQ(data.value(1, 3, 3), 3);
    EXPECT_DOUBLE_EQ(data.value(1, 4, 1), 0);
    EXPECT_DOUBLE_EQ(data.value(1, 1, 4), 0); // the "***" column of a constant count
    EXPECT_DOUBLE_EQ(data.value(2, 5, 1), -25);
    EXPECT_DOUBLE_EQ(data.value(2, 8, 3), 8);
    // Nothing is written back into the grid.
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("***"));
}

// The numbers the check of the cells read serve the one hand-over they were read for: after
// going back, an edited cell is read afresh, and a later reading of the grid without a check
// reads the grid as it is.
TEST_F(DataInputNext, EachHandOverReadsTheGridAsItIsThen) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    platform::Grid *grid = screen.grid();
    // Each cell holds its own place, row * 10 + column, so a value in the run data tells which
    // cell it came from: 22 is run 1, repetition 2, and 93 is run 8, repetition 3.
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col <= 3; ++col)
            grid->setTextMatrix(row, col, QString::number(row * 10 + col));
    screen.ChangeCount = 0;
    platform::pressButton(screen.Command1);
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 1, 2), 22);

    frm6BS::instance().cmdBack_Click();
    // Lets pending window events run before the data screen is checked for being visible again.
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen.visible());
    typeCell(screen, 2, 2, QStringLiteral("7.5"));
    dialogs.answer(platform::MsgResult::No); // not saved
    platform::pressButton(screen.Command1);
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("データをセーブしますか？")});
    // 7.5 instead of 22 shows that the second Next read the grid again. The 93 is a cell that was
    // not edited, so the whole grid was read and not just the change.
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 1, 2), 7.5);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 8, 3), 93);

    // Changes a cell behind the check's back and reads without pressing Next. Numbers kept from
    // the last check would give 31 here instead of -4.
    grid->setTextMatrix(3, 1, QStringLiteral("-4"));
    basDateInput::LoadRunData();
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 2, 1), -4);
}

TEST_F(DataInputNext, ACellThatIsNoNumberIsRefusedByItsRunAndColumnAndNothingIsAnalysed) {
    const struct {
        DataSpec spec;
        // Where the bad text goes, in grid terms. With two outer levels and MAX 4 a block is 5
        // wide, so row 3, column 10 is the sample count of R2 in run 2; with 3 constant
        // repetitions a block is 4 wide, so row 6, column 7 is repetition 3 of R2 in run 5.
        int row, col;
        const char *typed;
        const char *cell;  // as the message names it
        const char *shown; // the cell's text in the message
    } cases[] = {
        {{Kind::Measured, 0, 0, 3, false}, 4, 2, "abc", "実験ＮＯ 3 の「2」列", "abc"},
        // A text that only starts with a number is refused as well, on every layout.
        {{Kind::Measured, 0, 0, 3, false}, 4, 2, "49,9", "実験ＮＯ 3 の「2」列", "49,9"},
        {{Kind::Measured, 0, 2, 3, false}, 6, 7, "12abc", "R2 の実験ＮＯ 5 の「3」列", "12abc"},
        {{Kind::Measured, 0, 2, 4, true},
         3,
         10,
         "2 x",
         "R2 の実験ＮＯ 2 の「サンプル数」列",
         "2 x"},
        {{Kind::Counted, 0, 0, 2, false}, 9, 2, "1 2", "実験ＮＯ 8 の「2」列", "1 2"},
        {{Kind::ClassifiedCounts, 4, 0, 50}, 5, 3, "3個", "実験ＮＯ 4 の「3組」列", "3個"},
        {{Kind::MultipleMeasured, 2, 2, 3},
         2,
         11,
         "5.5cm",
         "R2 の実験ＮＯ 1 の 3回「1組」列",
         "5.5cm"},
        {{Kind::MeasuredShares, 3, 0, 2}, 7, 5, "30%", "実験ＮＯ 6 の 2回「2組」列", "30%"},
        // Full-width forms are taken as half-width ones first: a lone sign is still no number.
        {{Kind::Measured, 0, 2, 3, false}, 6, 6, "－", "R2 の実験ＮＯ 5 の「2」列", "-"},
        {{Kind::Measured, 0, 0, 4, true}, 9, 5, "ｘ", "実験ＮＯ 8 の「サンプル数」列", "ｘ"},
        {{Kind::Counted, 0, 0, 2, false}, 2, 1, "#", "実験ＮＯ 1 の「1」列", "#"},
        {{Kind::ClassifiedCounts, 2, 0, 10}, 3, 1, "x", "実験ＮＯ 2 の「データ」列", "x"},
    };
    for (const auto &c : cases) {
        const QString message =
            QString::fromUtf8(c.cell) + QStringLiteral("のデータ「") + QString::fromUtf8(c.shown) +
            QStringLiteral("」は数値として読めません。数値を入力し直してください。");
        SCOPED_TRACE(message.toStdString());
        frm5DBf &screen = openDataScreen(c.spec);
        platform::Grid *grid = screen.grid();
        // Valid numbers in each data cell leave the case's own text as the one fault. They are set
        // before that text is typed, which would otherwise be overwritten.
        for (int row = 2; row <= 9; ++row)
            for (int col = 1; col < grid->Cols(); ++col)
                grid->setTextMatrix(row, col, QString::number(row + col));
        // The fill put row + col into the count columns as well, 7 in row 2, column 5, which is
        // above MAX 4 and would be refused for a different reason. A count of 2 is valid.
        if (c.spec.varying) // every block's sample-count column, MAX 4
            for (int row = 2; row <= 9; ++row)
                for (int col = 5; col < grid->Cols(); col += 5)
                    grid->setTextMatrix(row, col, QStringLiteral("2"));
        typeCell(screen, c.row, c.col, QString::fromUtf8(c.typed));
        // Moves the current cell away from the bad one, so finding it there afterwards shows that
        // the refusal went to the cell and not that it was left there by the typing.
        grid->setRow(2);
        grid->setCol(1);
        dialogs.answer(platform::MsgResult::No); // not saved
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
        EXPECT_EQ(boxes[1], message);
        EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("データの確認"));
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
        EXPECT_TRUE(screen.visible());
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_EQ(grid->Col(), c.col);

        // Corrected, the data go on.
        typeCell(screen, c.row, c.col, QStringLiteral("2"));
        // Typing the correction is an edit, so the save question comes again, and it must be the
        // only box. The value 2 suits every case: a measured value, a count and a sample count
        // within MAX 4.
        dialogs.answer(platform::MsgResult::No);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("データをセーブしますか？")});
        EXPECT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());
        // The next case expects the result screen not to be shown, so it must not stay open from
        // this one.
        frm6BS::Unload();
    }
}

TEST_F(DataInputNext, DataTooLargeForTheSumsOfSquaresAreRefusedAtTheLargestValue) {
    // 1E+300 squared is beyond any double, so no sum of squares of such data is a number; the
    // hand-over names the largest value instead of showing a table of blank sums.
    const struct {
        // The kinds differ, but the limit is on the square: -3e200 squared is 9E+400, while a
        // double ends near 1.8E+308. 2D+250 shows that an exponent written with D is read as a
        // number. In the varying case the value stands in repetition 3 of a run whose count is 2,
        // so a cell beyond the count is checked for its size as well.
        DataSpec spec;
        int row, col;
        const char *typed;
        const char *cell; // as the message names it
    } cases[] = {
        {{Kind::Measured, 0, 0, 3, false}, 4, 2, "1E+300", "実験ＮＯ 3 の「2」列"},
        {{Kind::Measured, 0, 2, 3, false}, 6, 6, "-3e200", "R2 の実験ＮＯ 5 の「2」列"},
        {{Kind::Measured, 0, 0, 4, true}, 9, 3, "1E+300", "実験ＮＯ 8 の「3」列"},
        {{Kind::Counted, 0, 0, 2, false}, 2, 1, "2D+250", "実験ＮＯ 1 の「1」列"},
        {{Kind::ClassifiedCounts, 3, 0, 10}, 3, 2, "1E+300", "実験ＮＯ 2 の「2組」列"},
        {{Kind::MultipleMeasured, 2, 0, 2}, 5, 1, "1E+300", "実験ＮＯ 4 の 1回「1組」列"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        frm5DBf &screen = openDataScreen(c.spec);
        platform::Grid *grid = screen.grid();
        for (int row = 2; row <= 9; ++row)
            for (int col = 1; col < grid->Cols(); ++col)
                grid->setTextMatrix(row, col, QString::number(row + col));
        // Replaces the fill's row + col, which would exceed MAX 4 and be refused as a sample
        // count.
        if (c.spec.varying)
            for (int row = 2; row <= 9; ++row)
                grid->setTextMatrix(row, 5, QStringLiteral("2"));
        typeCell(screen, c.row, c.col, QString::fromUtf8(c.typed));
        grid->setRow(2);
        grid->setCol(1);
        dialogs.answer(platform::MsgResult::No); // not saved
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
        // The value is quoted as it was typed and not as a formatted number, so the user can find
        // it again in the grid.
        const QString message =
            QString::fromUtf8(c.cell) + QStringLiteral("のデータ「") + QString::fromUtf8(c.typed) +
            QStringLiteral("」が大きすぎるため、平方和が計算できず解析が出来"
                           "ません。データの単位を変えて入力し直してください。");
        EXPECT_EQ(boxes[1].toStdString(), message.toStdString());
        EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("データの確認"));
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
        EXPECT_TRUE(screen.visible());
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_EQ(grid->Col(), c.col);
    }
}

TEST_F(DataInputNext, LargeDataWhoseSumsOfSquaresStillFitAreAnalysed) {
    // Runs 1 to 4 hold 9.99E+9, near the largest datum the screen accepts, runs 5 to 8 nothing:
    // the sums of squares are near 1E+20, large but numbers, and the table shows one in every row
    // it fills.
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 1, false});
    platform::Grid *grid = screen.grid();
    // Rows 2 to 5 are runs 1 to 4. The other runs hold a written 0 rather than an empty cell, so
    // the question about empty cells does not come up.
    for (int row = 2; row <= 9; ++row)
        grid->setTextMatrix(row, 1, row <= 5 ? QStringLiteral("9.99E+9") : QStringLiteral("0"));
    nextPasses(screen);
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());
    const platform::Grid &table = *frm6BS::object().flxGrid;
    int filled = 0;
    for (int r = 1; r < table.Rows(); ++r) {
        // Rows with nothing in column 2 are not filled by the analysis and have no sum in column 3
        // to check. The counter makes sure that a table with no filled row at all does not pass.
        if (table.TextMatrix(r, 2).isEmpty())
            continue;
        ++filled;
        EXPECT_TRUE(platform::tryParseLeadingNumber(table.TextMatrix(r, 3)).has_value())
            << table.TextMatrix(r, 1).toStdString() << " " << table.TextMatrix(r, 3).toStdString();
    }
    EXPECT_GT(filled, 0);
    frm6BS::Unload();
}

// The check of the data's magnitudes bounds the plain sums of squares; a class weight, one over
// a class total that nearly cancels, could still carry a weighted sum past any double, and the
// table would show a blank sum beside a variance of 0. A total cancels only through values below
// 0, which neither counts nor the multiple kinds can hold: such data are refused at the data
// screen by their cell. (With values of 0 or more a weighted sum stays within a few powers of
// the data's own figures; the table's refusal by the row whose sum could not be formed remains
// behind it.)
TEST_F(DataInputNext, WeightedSumsBeyondTheRangeOfADoubleAreRefusedByTheirRow) {
    const struct {
        // The spec sets the kind and the number of classes. The second case also marks the classes
        // as unordered, so each class is taken by itself and not as a running sum.
        const char *name;
        DataSpec spec;
        const char *refusal; // the message that names the value below 0
        const char *least;   // the least positive value the kind's cells take
    } cases[] = {
        {"multiple measured values",
         {Kind::MultipleMeasured, 2, 0, 1},
         "実験ＮＯ 2 の 1回「1組」列のデータ「-1E+7」が負の値です。多計量値は組ごとの平均に比例"
         "するばらつきで重み付けするため、0 以上の値で入力して下さい。",
         "1E-300"},
        // Counts are whole: the least a class can hold besides 0 is 1.
        {"classified counts",
         {Kind::ClassifiedCounts, 3, 0, 10, false, true},
         "実験ＮＯ 2 の「1組」列の個数「-1E+7」が負の値です。個数は 0 以上で入力して下さい。",
         "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frm5DBf &screen = openDataScreen(c.spec);
        platform::Grid *grid = screen.grid();
        // Zeros are written out so that the class totals depend on the few cells set below and no
        // cell counts as empty.
        for (int row = 2; row <= 9; ++row)
            for (int col = 1; col < grid->Cols(); ++col)
                grid->setTextMatrix(row, col, QStringLiteral("0"));
        // Class 1: runs 1 to 3 add up to the least value; the other classes hold a little.
        grid->setTextMatrix(2, 1, QStringLiteral("1E+7"));
        grid->setTextMatrix(3, 1, QStringLiteral("-1E+7"));
        grid->setTextMatrix(4, 1, QString::fromUtf8(c.least));
        // Each remaining class gets one value in run 1, because a class without any data is
        // refused with a message of its own.
        for (int col = 2; col <= c.spec.classes; ++col)
            grid->setTextMatrix(2, col, QStringLiteral("1"));
        // One answer: the cells were set directly, so there is no save question. The refusal goes
        // to row 3, column 1, which is run 2 in class 1, the cell with the value below 0.
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("データの確認"));
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
        EXPECT_TRUE(screen.visible());
        EXPECT_EQ(grid->Row(), 3);
        EXPECT_EQ(grid->Col(), 1);

        // With values of 0 or more the weighted sums fit: every row that has degrees of
        // freedom shows a sum, and a variance above "St".
        grid->setTextMatrix(2, 1, QStringLiteral("1"));
        grid->setTextMatrix(3, 1, QStringLiteral("0"));
        nextPasses(screen);
        ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());
        const platform::Grid &table = *frm6BS::object().flxGrid;
        int rows = 0;
        for (int r = 1; r < table.Rows(); ++r) {
            const QString symbol = table.TextMatrix(r, 1);
            // Rows without degrees of freedom, blank or 0, have no sum or variance to check. The
            // row St is the total: it must show a sum, but no variance is asked of it.
            if (table.TextMatrix(r, 2).isEmpty() || table.TextMatrix(r, 2) == QStringLiteral("0"))
                continue;
            ++rows;
            EXPECT_TRUE(platform::parseCompleteNumber(table.TextMatrix(r, 3)))
                << symbol.toStdString();
            if (symbol != QStringLiteral("St")) {
                EXPECT_TRUE(platform::parseCompleteNumber(table.TextMatrix(r, 4)))
                    << symbol.toStdString();
            }
        }
        EXPECT_GT(rows, 3);
        frm6BS::Unload();
    }
}

// Checks that the text changes on its way into the cell, not first at Next: the grid itself must
// show half-width figures after typing and after pasting. The final part confirms the numbers,
// -1.25E2 becoming -125 in run 2, repetition 2.
TEST_F(DataInputNext, FullWidthNumbersTypedOrPastedAreTakenAsHalfWidth) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 2, false});
    platform::Grid *grid = screen.grid();
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col <= 2; ++col)
            grid->setTextMatrix(row, col, QStringLiteral("100"));
    typeCell(screen, 2, 1, QStringLiteral("１１４"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("114"));
    typeCell(screen, 3, 2, QStringLiteral("－１．２５Ｅ２"));
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("-1.25E2"));
    // A block pasted from another program, with one full-width figure in it.
    platform::setClipboardText(QStringLiteral("９８\t99\r\n97\t９６．５"));
    grid->setRow(4);
    grid->setCol(1);
    grid->setRowSel(5);
    grid->setColSel(2);
    screen.PasteSelection();
    EXPECT_EQ(rowTexts(screen, 4).mid(1, 2), QStringList({"98", "99"}));
    EXPECT_EQ(rowTexts(screen, 5).mid(1, 2), QStringList({"97", "96.5"}));

    // Typing and pasting were edits, so the save question comes before the data are handed over.
    dialogs.answer(platform::MsgResult::No);
    nextPasses(screen);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 1, 1), 114);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 2, 2), -125);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 4, 2), 96.5);
}

// A cell's text is judged by one rule however it came into the grid: typed with a Japanese input
// method, pasted from another program, or read from a data file written elsewhere.
TEST_F(DataInputNext, FullWidthFormsAndBlanksReadAlikeTypedPastedOrFromAFile) {
    // The same spec opens both screens, because a file is accepted only by a grid with the same
    // shape and captions.
    const DataSpec spec{Kind::Measured, 0, 0, 2, false};
    frm5DBf &screen = openDataScreen(spec);
    platform::Grid *grid = screen.grid();
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col <= 2; ++col)
            grid->setTextMatrix(row, col, QStringLiteral("100"));
    // Put in directly, so the texts are not converted and the file really holds full-width digits,
    // a full-width blank in front and one behind. Typing them would already have changed them
    // before the save.
    grid->setTextMatrix(2, 1, QStringLiteral("２６"));
    grid->setTextMatrix(3, 1, QStringLiteral("　7"));
    grid->setTextMatrix(4, 1, QStringLiteral("－１．５　"));
    const QString file = path(QStringLiteral("全角.txt"));
    dialogs.answerFile(file);
    screen.menuFileIndex_Click(3);

    frm5DBf &again = openDataScreen(spec);
    dialogs.answerFile(file);
    again.menuFileIndex_Click(1);
    platform::Grid *read = again.grid();
    EXPECT_EQ(read->TextMatrix(2, 1), QStringLiteral("26")); // in the one form a cell holds
    // Puts the same texts into column 2 of the new screen by typing and by pasting, beside those
    // read from the file in column 1, so both columns of runs 1 and 2 must give equal numbers.
    typeCell(again, 2, 2, QStringLiteral("２６"));
    platform::setClipboardText(QStringLiteral("　7"));
    read->setRow(3);
    read->setCol(2);
    again.PasteSelection();

    dialogs.answer(platform::MsgResult::No); // not saved
    nextPasses(again);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 1, 1), 26);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 1, 2), 26);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 2, 1), 7);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 2, 2), 7);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 3, 1), -1.5);
}

// An empty cell among measured values is analysed as 0, and the user hears of it at every next:
// how many and the first, run by run. "いいえ" goes back to that cell, "はい" goes on with zeros.
// Counts and shares, where an empty class is the zero it reads as, and the cells beyond a run's
// sample count, which hold no observation, are not counted.
TEST_F(DataInputNext, EmptyMeasuredValuesAreToldOnceWithTheWayBackToTheFirst) {
    using Cells = std::vector<std::pair<int, int>>;
    const struct {
        const char *name;
        DataSpec spec;
        // Listed out of order on purpose of the check: the first is found run by run, so of (4,2),
        // (9,3) and (3,3) it is row 3, run 2. In the varying case the count is 2 and a block is 5
        // wide: (4,7) is repetition 2 of R2 and counts, while (9,3), (2,9) and (5,4) are
        // repetitions 3 and 4 and do not.
        Cells emptied;     // (row, col)
        const char *first; // as the message names it; empty: no message
        int count, row, col;
    } cases[] = {
        {"measured",
         {Kind::Measured, 0, 0, 3},
         {{4, 2}, {9, 3}, {3, 3}},
         "実験ＮＯ 2 の「3」列",
         3,
         3,
         3},
        {"outer factor",
         {Kind::Measured, 0, 2, 3},
         {{8, 6}, {6, 7}},
         "R2 の実験ＮＯ 5 の「3」列",
         2,
         6,
         7},
        // MAX 4, two samples a run: repetitions 3 and 4 of each block lie beyond the count.
        {"varying counts",
         {Kind::Measured, 0, 2, 4, true},
         {{4, 7}, {9, 3}, {2, 9}, {5, 4}},
         "R2 の実験ＮＯ 3 の「2」列",
         1,
         4,
         7},
        {"varying counts, beyond the counts only",
         {Kind::Measured, 0, 2, 4, true},
         {{9, 3}, {2, 9}},
         "",
         0,
         0,
         0},
        {"multiple measured values",
         {Kind::MultipleMeasured, 2, 2, 2},
         {{5, 6}},
         "R2 の実験ＮＯ 4 の 1回「2組」列",
         1,
         5,
         6},
        {"counted", {Kind::Counted, 0, 0, 3}, {{4, 2}}, "", 0, 0, 0},
        {"classified counts", {Kind::ClassifiedCounts, 4, 0, 50}, {{4, 2}}, "", 0, 0, 0},
        {"measured shares", {Kind::MeasuredShares, 3, 0, 2}, {{4, 2}}, "", 0, 0, 0},
        {"multiple counted values", {Kind::MultipleCounted, 2, 0, 2}, {{4, 2}}, "", 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A case without a message ends with the result screen open and goes on to the next case,
        // so it is closed here. Otherwise the check that it is not shown would fail for a reason
        // of the case before.
        frm6BS::Unload();
        frm5DBf &screen = openDataScreen(c.spec);
        platform::Grid *grid = screen.grid();
        for (int row = 2; row <= 9; ++row)
            for (int col = 1; col < grid->Cols(); ++col)
                grid->setTextMatrix(row, col, QString::number(row + col));
        // Sets each run's count to 2, replacing the fill's larger numbers. This must come before
        // the cells are emptied, as the count decides which empty cells hold a missing
        // observation.
        if (c.spec.varying)
            for (int row = 2; row <= 9; ++row)
                for (int col = 5; col < grid->Cols(); col += 5)
                    grid->setTextMatrix(row, col, QStringLiteral("2"));
        for (const auto &[row, col] : c.emptied)
            grid->setTextMatrix(row, col, QString());
        // Starts from a cell that is not the expected one in any case, so the position after No
        // shows a real move.
        grid->setRow(9);
        grid->setCol(1);
        const QString first = QString::fromUtf8(c.first);
        if (first.isEmpty()) {
            // No answer is queued, since for counts, shares and cells beyond the sample count Next
            // must go through without any box.
            platform::pressButton(screen.Command1);
            EXPECT_EQ(takeBoxes(), QStringList());
            EXPECT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());
            continue;
        }
        const QString message =
            QStringLiteral("データの空欄が %1 か所あります（最初は%2）。空欄は 0 として解析します"
                           "が、よろしいですか？「いいえ」を選ぶとその欄に戻ります。")
                .arg(c.count)
                .arg(first);
        dialogs.answer(platform::MsgResult::No);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), QStringList{message});
        EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("データの確認"));
        EXPECT_EQ(dialogs.boxes().back().buttons, platform::MsgButtons::YesNo);
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
        EXPECT_TRUE(screen.visible());
        EXPECT_EQ(grid->Row(), c.row);
        EXPECT_EQ(grid->Col(), c.col);

        // Pressing Next again repeats the same question, because No changed nothing in the grid.
        // This time Yes goes on with zeros and the result screen opens.
        dialogs.answer(platform::MsgResult::Yes);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), QStringList{message});
        ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());

        // Back from the table, the next hand-over tells it again, by the same cell.
        frm6BS::instance().cmdBack_Click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(screen.visible());
        dialogs.answer(platform::MsgResult::No);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(takeBoxes(), QStringList{message});
        frm6BS::Unload();
    }
}

// Run 4 holds 2, 5, 3 and 4. Ordered classes are added up from the left to 2, 7, 10, 14; unordered
// ones stay as they are. The fourth class holds the run number, so a value taken from the wrong
// run would show.
TEST_F(DataInputNext, ClassDataAreRunningSumsWhenTheClassesAreOrdered) {
    for (const bool unordered : {false, true}) {
        SCOPED_TRACE(unordered ? "unordered" : "ordered");
        frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 4, 0, 20, false, unordered});
        platform::Grid *grid = screen.grid();
        for (int run = 1; run <= 8; ++run) {
            grid->setTextMatrix(run + 1, 1, QStringLiteral("2"));
            grid->setTextMatrix(run + 1, 2, QStringLiteral("5"));
            grid->setTextMatrix(run + 1, 3, QStringLiteral("3"));
            grid->setTextMatrix(run + 1, 4, QStringLiteral("%1").arg(run));
        }
        nextPasses(screen);
        const auto &classes = basDateInput::ClassData;
        EXPECT_EQ(classes.lastColumn(), 4);
        const std::vector<double> expected =
            unordered ? std::vector<double>{2, 5, 3, 4} : std::vector<double>{2, 7, 10, 14};
        for (int c = 1; c <= 4; ++c)
            EXPECT_DOUBLE_EQ(classes.value(1, 4, c), expected[c - 1]) << "class " << c;
        // Totals over the eight runs: class 1 gives 8 * 2 = 16 either way, since a running sum
        // starts with the class itself. Class 2 gives 8 * 5 = 40, or 8 * (2 + 5) = 56 when
        // ordered.
        EXPECT_DOUBLE_EQ(basDateInput::ClassDataTotal(1), 16);
        EXPECT_DOUBLE_EQ(basDateInput::ClassDataTotal(2), unordered ? 40 : 56);
    }
}

// With two classes a block has two columns, the data and the sample count, so columns 3 and 4
// belong to outer level 2. The run data keep 3 and 10 as entered, the class data add them to 13,
// and the total of class 1 runs over both levels: 8 * 1 + 8 * 3 = 32.
TEST_F(DataInputNext, TwoClassesCarryTheSampleCountAsTheirSecondClass) {
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 2, 2, 10, false});
    platform::Grid *grid = screen.grid();
    for (int run = 1; run <= 8; ++run) {
        grid->setTextMatrix(run + 1, 1, QStringLiteral("1"));
        grid->setTextMatrix(run + 1, 3, QStringLiteral("3"));
        grid->setTextMatrix(run + 1, 4, QStringLiteral("10"));
    }
    nextPasses(screen);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(2, 7, 1), 3);
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(2, 7, 2), 10);
    EXPECT_DOUBLE_EQ(basDateInput::ClassData.value(2, 7, 2), 13); // ordered: data + count
    EXPECT_DOUBLE_EQ(basDateInput::ClassDataTotal(1), 8 + 24);
}

// Two blocks of five columns, so columns 5 and 10 hold the sample counts. Each run has a count of
// 1 and its one value in column 1 or 6; the other repetitions stay empty without a question
// because they lie beyond the count.
TEST_F(DataInputNext, VaryingCountsNeedASampleCountInEveryRun) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 4, true});
    platform::Grid *grid = screen.grid();
    for (int run = 1; run <= 8; ++run) {
        grid->setTextMatrix(run + 1, 1, QStringLiteral("5"));
        grid->setTextMatrix(run + 1, 5, QStringLiteral("1"));
        grid->setTextMatrix(run + 1, 6, QStringLiteral("5"));
        grid->setTextMatrix(run + 1, 10, QStringLiteral("1"));
    }
    grid->setTextMatrix(6, 10, QString()); // outer level 2, run 5
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen.Command1);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral(
                               "繰り返し数は １ 以上が必要です。サンプル数欄に入力して下さい。")});
    EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("注意"));
    EXPECT_EQ(dialogs.boxes().back().icon, platform::MsgIcon::Critical);
    // The count of the run before the refused one is already in the run data: the refusal does not
    // clear them. RunData is therefore complete only after Next has gone through.
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(2, 4, 5), 1);

    grid->setTextMatrix(6, 10, QStringLiteral("2"));
    // A count of 2 makes repetition 2 part of the run. Without this value the question about empty
    // cells would come up, since column 7 would now be a missing observation.
    grid->setTextMatrix(6, 7, QStringLiteral("5")); // the second sample's value
    nextPasses(screen);
}

TEST_F(DataInputNext, SampleCountsMustBeWholeNumbersWithinTheRunsColumns) {
    // Measured data, two outer levels, MAX 4: the count of outer level 2, run 5 is varied.
    const struct {
        const char *count;
        const char *message; // empty: the data pass
    } cases[] = {
        {"2", ""},
        {"2.0", ""}, // the whole number 2
        {"4", ""},
        {"-1", "R2 の実験ＮＯ 5 のサンプル数 -1 は使えません。１ 以上の整数を入力して下さい。"},
        {"2.5", "R2 の実験ＮＯ 5 のサンプル数 2.5 は使えません。１ 以上の整数を入力して下さい。"},
        {"5", "R2 の実験ＮＯ 5 のサンプル数 5 は ＭＡＸ 4 を超えています。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 2, 4, true});
        platform::Grid *grid = screen.grid();
        for (int run = 1; run <= 8; ++run) {
            // Every repetition column is filled, 5 and 10 being the counts, so raising the tested
            // count to 4 meets no empty cell and the count alone decides the outcome.
            for (const int col : {1, 2, 3, 4, 6, 7, 8, 9})
                grid->setTextMatrix(run + 1, col, QStringLiteral("5"));
            grid->setTextMatrix(run + 1, 5, QStringLiteral("1"));
            grid->setTextMatrix(run + 1, 10, QStringLiteral("1"));
        }
        grid->setTextMatrix(6, 10, QString::fromUtf8(c.count));
        if (QString::fromUtf8(c.message).isEmpty()) {
            nextPasses(screen);
        } else {
            dialogs.answer(platform::MsgResult::OK);
            platform::pressButton(screen.Command1);
            EXPECT_EQ(takeBoxes(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(screen.visible());
        }
        // Both screens are closed so that the next count starts from a new one, whether this case
        // passed or was refused.
        frm6BS::Unload();
        frm5DBf::Unload();
    }
}

// A run's class counts add up to at most its sample count, compared exactly: a total above the
// count is named by the total however close the count comes to it, and the count is quoted as
// typed. Counts are whole by the time the totals are compared, so no room is left for rounding.
TEST_F(DataInputNext, ClassCountsAboveARunsSampleCountAreNamedByTheirTotalHoweverClose) {
    const struct {
        const char *samples; // run 1's sample count; the class counts are 1, 1 and 1
        const char *message; // empty: the data pass
    } cases[] = {
        {"3", ""},
        {"2.5", "実験ＮＯ 1 の「1組」列から「3組」列までの個数の合計 3 がサンプル数 2.5 を超えて"
                "います。各組の個数の合計はサンプル数以下で入力して下さい。"},
        {"2.999999999999",
         "実験ＮＯ 1 の「1組」列から「3組」列までの個数の合計 3 がサンプル数 2.999999999999 を"
         "超えています。各組の個数の合計はサンプル数以下で入力して下さい。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.samples);
        frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 3, 0, 10, true});
        platform::Grid *grid = screen.grid();
        // Each run has three classes of 1, a total of 3, and a sample count of 3 in column 4,
        // which is just allowed. Run 1 then gets the count of the case. 2.999999999999 is short by
        // 1E-12 and must still be refused, so the comparison may not have a tolerance.
        for (int run = 1; run <= 8; ++run) {
            for (const int col : {1, 2, 3})
                grid->setTextMatrix(run + 1, col, QStringLiteral("1"));
            grid->setTextMatrix(run + 1, 4, QStringLiteral("3"));
        }
        grid->setTextMatrix(2, 4, QString::fromUtf8(c.samples));
        if (QString::fromUtf8(c.message).isEmpty()) {
            nextPasses(screen);
        } else {
            dialogs.answer(platform::MsgResult::OK);
            platform::pressButton(screen.Command1);
            EXPECT_EQ(takeBoxes(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(screen.visible());
            // The refusal goes to the first class of the run, column 1, and not to the sample
            // count in column 4: the message speaks of the classes' total.
            EXPECT_EQ(grid->Row(), 2);
            EXPECT_EQ(grid->Col(), 1);
        }
        frm6BS::Unload();
        frm5DBf::Unload();
    }
}

TEST_F(DataInputNext, AnEmptyClassStopsWithTheClassMessage) {
    frm5DBf &screen = openDataScreen({Kind::ClassifiedCounts, 4, 0, 10, false, true});
    platform::Grid *grid = screen.grid();
    // Class 3 stays empty in all eight runs while the others have data. Empty cells among counts
    // raise no question, so the single box is the refusal of the empty class.
    for (int run = 1; run <= 8; ++run)
        for (const int col : {1, 2, 4})
            grid->setTextMatrix(run + 1, col, QStringLiteral("1"));
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(screen.Command1);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral(
                               "少なくとも一組目の分類欄にデータが一つも無く解析が出来ません。"
                               "分類をやり直してください。")});
    EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("分類設定"));
}

TEST_F(DataInputNext, APasteAloneIsOfferedForSaving) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    for (int row = 2; row <= 9; ++row)
        for (int col = 1; col <= 3; ++col)
            screen.grid()->setTextMatrix(row, col, QStringLiteral("1"));
    // One row of three figures for a selection of one row and three columns. The cells were filled
    // directly before, so the paste is the only edit and the save question can come from it alone.
    platform::setClipboardText(QStringLiteral("4\t5\t6"));
    screen.grid()->setRow(2);
    screen.grid()->setCol(1);
    screen.grid()->setColSel(3);
    screen.PasteSelection();
    dialogs.answer(platform::MsgResult::No);
    platform::pressButton(screen.Command1);
    const QStringList boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("データをセーブしますか？"));
    // No to the save question does not undo the paste: the 5 is analysed although it was not
    // written to a file.
    EXPECT_DOUBLE_EQ(basDateInput::RunData.value(1, 1, 2), 5);
}

TEST_F(DataInputNext, ResultScreenHeightFitsItsGrid) {
    frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, false});
    // The data screen has no flxGrid: only the centring applies.
    const double height = screen.height();
    screen.f6GamenCyousei(screen, 3);
    EXPECT_EQ(screen.height(), height);
    const QSize display = platform::screenSizeTwips();
    EXPECT_NEAR(screen.top(), (display.height() - height) / 2, Pixel);
}

/*
 * Exercises the Grid widget the way a screen and its user do: cell access, block copy and paste,
 * number reading, sorting, look, scrolling, keys, mouse and column fitting. A fresh host window
 * and a 400 by 300 pixel grid stand ready for each fixture test, and fill, select, row and column
 * set up and read back the cells. Tests of mouse and focus behaviour show the host first, because
 * a press and a focus change need a live, active window. Sizes and positions are in twips, 15 to a
 * pixel, so the helpers and expectations convert before they aim the mouse or compare with Qt's
 * own geometry.
 */
#include "platform/Grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::Grid;

namespace {

// A grid on a shown, active window, as a screen holds it. Any access outside the grid fails
// the test that makes it.
class GridTest : public ::testing::Test {
protected:
    // GoogleTest runs this before each test, so rows, sizes, fit mode and selection left by one
    // test do not reach the next. The window stays hidden here; a test that needs it on screen
    // calls showHost.
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        grid = new Grid(host.get());
        grid->setGeometry(10, 10, 400, 300);
    }

    // Waits until the window system has made the window active, since focus changes are delivered
    // only to an active window. The ASSERT leaves just this helper when it fails, so the calling
    // test still runs on, with a failure recorded.
    void showHost() {
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    // Fills the grid row by row; every row of `table` has the grid's column count.
    void fill(const std::vector<std::vector<QString>> &table) {
        // Sets the size before the texts, because a write outside the grid is refused and
        // reported. The table needs at least one row, for front(), and no fewer rows than the grid
        // has fixed ones. Heights, widths, colours and fixed counts are not reset here, so a test
        // that loops over cases resets those it changed.
        grid->setRows(static_cast<int>(table.size()));
        grid->setCols(static_cast<int>(table.front().size()));
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                grid->setTextMatrix(r, c, table[r][c]);
    }

    // Reads a whole column from row 0, headings included, so a sort or insert that disturbed the
    // fixed rows shows up in the comparison as well.
    QStringList column(int col) const {
        QStringList texts;
        for (int r = 0; r < grid->Rows(); ++r)
            texts << grid->TextMatrix(r, col);
        return texts;
    }

    // Includes column 0, the row label; callers that compare data cells alone drop it with mid(1).
    QStringList row(int r) const {
        QStringList texts;
        for (int c = 0; c < grid->Cols(); ++c)
            texts << grid->TextMatrix(r, c);
        return texts;
    }

    // The far corner is set last, so that it holds whatever moving the current cell does to the
    // selection. It may lie above or left of the current cell, as in (2, 3) to (1, 1).
    void select(int row, int col, int rowSel, int colSel) {
        grid->setRow(row);
        grid->setCol(col);
        grid->setRowSel(rowSel);
        grid->setColSel(colSel);
    }

    // The centre of a cell in viewport pixels, from the grid's own twips geometry.
    QPoint cellCentre(int row, int col) const {
        // Dividing by 15 gives the edge in pixels and dividing by 30 gives half the size in
        // pixels. A column at 615 twips that is 1500 wide has its edge at 41 and its centre at 41
        // + 50 = 91.
        const QPoint inGrid(grid->ColPos(col) / 15 + grid->ColWidth(col) / 30,
                            grid->RowPos(row) / 15 + grid->RowHeight(row) / 30);
        // The grid measures from its own corner, frame included, while mouse events are sent to
        // the viewport, which starts inside the frame. The result holds only until the next scroll
        // or resize, so tests ask again after either.
        return inGrid - grid->viewport()->pos();
    }

    std::unique_ptr<QWidget> host;
    // Not an owner: the host is the grid's parent and deletes it with itself at the end of the
    // test.
    Grid *grid = nullptr;
};

// With two rows and two columns of which one each is fixed, (1, 1) is the sole normal cell.
// Several tests below rely on it being current without setting it.
TEST_F(GridTest, NewGridHasOneFixedRowAndColumnWithTheNormalCellCurrent) {
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
}

// Fixed means kept in view and out of the user's reach, not read-only: code writes such cells by
// index or through the current cell.
TEST_F(GridTest, FixedCellsAreOrdinaryCellsForTextAndCurrentCell) {
    grid->setRows(10);
    grid->setCols(4);
    grid->setFixedRows(2);
    grid->setFixedCols(1);
    grid->setTextMatrix(1, 2, QStringLiteral("サンプル数"));
    grid->setTextMatrix(5, 0, QStringLiteral("4"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("サンプル数"));
    EXPECT_EQ(grid->TextMatrix(5, 0), QStringLiteral("4"));

    // Code may make a header cell current to write it through Text.
    grid->setRow(0);
    // Row 0 and column 3 together make (0, 3) current, so the setText that follows has to land in
    // the heading and nowhere else.
    grid->setCol(3);
    grid->setText(QStringLiteral("R1"));
    EXPECT_EQ(grid->TextMatrix(0, 3), QStringLiteral("R1"));
    EXPECT_EQ(grid->Text(), QStringLiteral("R1"));
}

TEST_F(GridTest, RaisingFixedRowsMovesTheCurrentCellOutOfTheHeader) {
    // Screens set the fixed rows before the row count; the current cell must still end up
    // where the user types.
    grid->setFixedRows(2);
    // After setFixedRows(2) both rows of the new grid are fixed and no normal row is left to move
    // to. Row 2 comes into being only with this call, so the current cell has to be right after
    // the rows grow as well.
    grid->setRows(10);
    grid->setCols(5);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
}

// A bad index must leave no trace but its report: texts, size and current cell stay as they were.
TEST_F(GridTest, AccessOutsideTheGridIsReportedAndChangesNothing) {
    fill({{"h0", "h1", "h2"}, {"a", "b", "c"}, {"d", "e", "f"}});
    QStringList reports;
    // The handler belongs to the class, not to one grid. Collecting the reports in a list lets the
    // test count them, where an unexpected access would otherwise be a failure.
    Grid::setInternalErrorHandler([&](const QString &what) { reports << what; });

    // The grid is 3 by 3, so 3 is the first index outside it and -1 the last one before it. Row 3
    // would be a valid place to insert, right after the last row, which is why the insert uses 5.
    const std::vector<std::pair<const char *, std::function<void()>>> misuses = {
        {"read below the last row", [&] { EXPECT_EQ(grid->TextMatrix(3, 0), QString()); }},
        {"write left of column 0", [&] { grid->setTextMatrix(1, -1, QStringLiteral("x")); }},
        {"write past the last column", [&] { grid->setTextMatrix(0, 3, QStringLiteral("x")); }},
        {"current row past the end", [&] { grid->setRow(3); }},
        {"current column past the end", [&] { grid->setCol(7); }},
        {"height of a missing row", [&] { grid->setRowHeight(-1, 300); }},
        {"width of a missing column", [&] { grid->ColWidth(3); }},
        {"colour of a missing cell", [&] { grid->setCellBackColor(9, 9, Qt::red); }},
        {"fewer rows than fixed rows", [&] { grid->setRows(0); }},
        {"insert past the end", [&] { grid->insertRow(5); }},
    };
    for (const auto &[name, misuse] : misuses) {
        // Cleared for each misuse, so the count belongs to that one alone. Exactly one report is
        // due: none would hide the mistake, and two would mean that one access is reported twice
        // on its way through the grid.
        reports.clear();
        misuse();
        EXPECT_EQ(reports.size(), 1) << name;
    }
    // Checked once after the ten misuses, so a change made by one of them shows here. The refused
    // setRows(0) must have kept the three rows too.
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(row(0), QStringList({"h0", "h1", "h2"}));
    EXPECT_EQ(row(1), QStringList({"a", "b", "c"}));
    EXPECT_EQ(row(2), QStringList({"d", "e", "f"}));
}

TEST_F(GridTest, AccessOutsideTheGridFailsTheTestThatMakesIt) {
    // This macro passes only if the statement raises exactly one non-fatal failure whose message
    // contains the given text. A new grid has rows 0 and 1, so row 2 is the first one outside.
    EXPECT_NONFATAL_FAILURE(grid->TextMatrix(2, 0), "TextMatrix(2, 0) outside a grid");
}

TEST_F(GridTest, SizesReadBackInWholePixels) {
    const struct {
        double set;
        int read;
    } cases[] = {{300, 300}, {360, 360}, {1000, 1005}, {1007.4, 1005}, {0, 0}, {7, 0}, {8, 15}};
    for (const auto &c : cases) {
        grid->setRowHeight(1, c.set);
        grid->setColWidth(1, c.set);
        EXPECT_EQ(grid->RowHeight(1), c.read) << c.set;
        EXPECT_EQ(grid->ColWidth(1), c.read) << c.set;
    }
}

// Hiding is nothing more than a height of 0: the row keeps its index, so code that counts rows or
// reads texts need not know about it.
TEST_F(GridTest, HiddenRowKeepsItsTextAndCountsButTakesNoRoom) {
    fill({{"", "記号"}, {"", "(m)"}, {"A", ""}, {"B", "e1"}});
    for (int r = 0; r < 4; ++r)
        grid->setRowHeight(r, 300);
    grid->setRowHeight(2, 0);

    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->RowHeight(2), 0);
    EXPECT_EQ(row(2), QStringList({"A", ""}));
    EXPECT_FALSE(grid->RowIsVisible(2));
    EXPECT_TRUE(grid->RowIsVisible(3));
    // Row 2 adds nothing to the positions, so rows 2 and 3 start at the same place, one row height
    // of 300 below row 1.
    EXPECT_EQ(grid->RowPos(3), grid->RowPos(2));
    EXPECT_EQ(grid->RowPos(3), grid->RowPos(1) + 300);
}

TEST_F(GridTest, ClipCopiesTheSelectionWithTabsAndCarriageReturns) {
    fill(
        {{"", "c1", "c2", "c3"}, {"1", "a", "b", "c"}, {"2", "d", "e", "f"}, {"3", "g", "h", "i"}});
    select(1, 1, 2, 3);
    // Tabs part the cells and one carriage return parts the two rows; no line end follows the last
    // row.
    EXPECT_EQ(grid->Clip(), QStringLiteral("a\tb\tc\rd\te\tf"));
    // A selection made from the bottom right reads the same rectangle.
    select(2, 3, 1, 1);
    EXPECT_EQ(grid->Clip(), QStringLiteral("a\tb\tc\rd\te\tf"));
}

// A block lands whole from the selection's top-left cell, whichever line ends its rows carry,
// or, when it needs more room than there is, not at all.
TEST_F(GridTest, ClipPastesABlockWholeFromTheSelectionOrNotAtAll) {
    const QStringList before[4] = {
        {"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}, {"j", "k", "l"}};
    // From a single cell the room runs to the grid's last row and column: (2, 2) in rows 1 to 4
    // and columns 1 to 3 leaves 3 rows and 2 columns. With a range selected the room is the range
    // itself, even where the grid goes on beyond it.
    const struct {
        const char *name;
        int row, col, rowSel, colSel;
        const char *clip;
        int blockRows, blockCols, roomRows, roomCols; // as the paste found them
        QStringList rows[4]; // rows 1..4, columns 1..3 afterwards; none given: as before
    } cases[] = {
        {"CR LF into a range of the block's size",
         1,
         1,
         2,
         2,
         "1\t2\r\n3\t4\r\n",
         2,
         2,
         2,
         2,
         {{"1", "2", "c"}, {"3", "4", "f"}, {"g", "h", "i"}, {"j", "k", "l"}}},
        {"LF",
         1,
         1,
         2,
         2,
         "1\t2\n3\t4",
         2,
         2,
         2,
         2,
         {{"1", "2", "c"}, {"3", "4", "f"}, {"g", "h", "i"}, {"j", "k", "l"}}},
        {"CR, a closing line end",
         1,
         1,
         2,
         2,
         "1\t2\r3\t4\r",
         2,
         2,
         2,
         2,
         {{"1", "2", "c"}, {"3", "4", "f"}, {"g", "h", "i"}, {"j", "k", "l"}}},
        {"one cell selected: the block fills from it",
         2,
         2,
         2,
         2,
         "1\t2\n3\t4\n5\t6\n",
         3,
         2,
         3,
         2,
         {{"a", "b", "c"}, {"d", "1", "2"}, {"g", "3", "4"}, {"j", "5", "6"}}},
        {"a column of values from one cell",
         1,
         3,
         1,
         3,
         "7\n8\n9\n10\n",
         4,
         1,
         4,
         1,
         {{"a", "b", "7"}, {"d", "e", "8"}, {"g", "h", "9"}, {"j", "k", "10"}}},
        {"a blank line is a row of empty cells, a short row ends in empty cells",
         1,
         1,
         1,
         1,
         "1\t2\t3\n\n4\n",
         3,
         3,
         4,
         3,
         {{"1", "2", "3"}, {"", "", ""}, {"4", "", ""}, {"j", "k", "l"}}},
        {"the line ends after the last row end the block",
         3,
         1,
         3,
         1,
         "1\n\n",
         1,
         1,
         2,
         3,
         {{"a", "b", "c"}, {"d", "e", "f"}, {"1", "h", "i"}, {"j", "k", "l"}}},
        {"a range larger than the block keeps its other cells",
         1,
         1,
         3,
         3,
         "1\t2\r\n",
         1,
         2,
         3,
         3,
         {{"1", "2", "c"}, {"d", "e", "f"}, {"g", "h", "i"}, {"j", "k", "l"}}},
        {"a single value into a range fills its first cell",
         2,
         1,
         3,
         3,
         "x",
         1,
         1,
         2,
         3,
         {{"a", "b", "c"}, {"x", "e", "f"}, {"g", "h", "i"}, {"j", "k", "l"}}},
        {"beyond the last row from one cell: refused", 3, 1, 3, 1, "1\n2\n3\n", 3, 1, 2, 3, {}},
        {"beyond the last column from one cell: refused", 1, 2, 1, 2, "1\t2\t3", 1, 3, 4, 2, {}},
        {"a range smaller than the block: refused", 1, 1, 2, 2, "1\t2\n3\t4\n5\t6", 3, 2, 2, 2, {}},
        {"an empty text is no block", 1, 1, 1, 1, "", 0, 0, 4, 3, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Filled anew for each case, since an accepted paste overwrites cells that the next case
        // expects to find untouched.
        fill({{"", "c1", "c2", "c3"},
              {"1", "a", "b", "c"},
              {"2", "d", "e", "f"},
              {"3", "g", "h", "i"},
              {"4", "j", "k", "l"}});
        select(c.row, c.col, c.rowSel, c.colSel);
        // The returned fit tells both the block's size and the room, so a screen can say why a
        // paste was refused.
        const Grid::ClipFit fit = grid->setClip(QString::fromUtf8(c.clip));
        EXPECT_EQ(fit.blockRows, c.blockRows);
        EXPECT_EQ(fit.blockCols, c.blockCols);
        EXPECT_EQ(fit.roomRows, c.roomRows);
        EXPECT_EQ(fit.roomCols, c.roomCols);
        // A case without rows stands for an unchanged grid, which covers the refused blocks and
        // the empty text alike.
        const bool unchanged = c.rows[0].isEmpty();
        // An empty text changes nothing and still fits, being a block of 0 rows. A refused block
        // changes nothing and does not fit: "1\n2\n3\n" from row 3 needs 3 rows where 2 are left.
        EXPECT_EQ(fit.fits(), !unchanged || c.blockRows == 0);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(row(r + 1).mid(1), unchanged ? before[r] : c.rows[r]) << "row " << r + 1;
        // The pasted block must not spill into the heading row or the label column.
        EXPECT_EQ(row(0), QStringList({"", "c1", "c2", "c3"}));
        EXPECT_EQ(column(0), QStringList({"", "1", "2", "3", "4"}));
    }
}

// Rows and columns the screen hides, like the header cells, take no pasted value: a block that
// would reach them does not fit, and the room ends before them.
TEST_F(GridTest, ClipRefusesABlockThatReachesAHiddenRowOrColumn) {
    // An index of -1 means that nothing is hidden in that direction. From (2, 1) with row 3 hidden
    // just row 2 is left, so the room is 1 row by 3 columns; from (1, 1) with column 2 hidden it
    // is 4 rows by 1 column.
    const struct {
        const char *name;
        int hiddenRow, hiddenCol;
        int row, col;
        const char *clip;
        int roomRows, roomCols;
    } cases[] = {
        {"hidden row below", 3, -1, 2, 1, "1\n2\n", 1, 3},
        {"hidden column to the right", -1, 2, 1, 1, "1\t2", 4, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fill({{"", "c1", "c2", "c3"},
              {"1", "a", "b", "c"},
              {"2", "d", "e", "f"},
              {"3", "g", "h", "i"},
              {"4", "j", "k", "l"}});
        if (c.hiddenRow >= 0)
            grid->setRowHeight(c.hiddenRow, 0);
        if (c.hiddenCol >= 0)
            grid->setColWidth(c.hiddenCol, 0);
        select(c.row, c.col, c.row, c.col);
        const Grid::ClipFit fit = grid->setClip(QString::fromUtf8(c.clip));
        EXPECT_FALSE(fit.fits());
        EXPECT_EQ(fit.roomRows, c.roomRows);
        EXPECT_EQ(fit.roomCols, c.roomCols);
        // Even the cells before the hidden one keep their texts: a block is not pasted in part.
        EXPECT_EQ(row(1), QStringList({"1", "a", "b", "c"}));
        EXPECT_EQ(row(2), QStringList({"2", "d", "e", "f"}));
        EXPECT_EQ(row(3), QStringList({"3", "g", "h", "i"}));
        // Shown again before the next case, because fill replaces texts and leaves sizes alone. A
        // row still hidden would shorten the room of the case after it.
        grid->setRowHeight(3, 300);
        grid->setColWidth(2, 900);
    }
}

TEST_F(GridTest, ClipRoundTripsThroughTheSameSelection) {
    fill({{"", "c1", "c2"}, {"1", "因子A", "12.5"}, {"2", "", "-3"}});
    select(1, 1, 2, 2);
    const QString copied = grid->Clip();
    // With Repeat the empty text goes into all four selected cells; without it only the current
    // cell would be cleared.
    grid->setFillStyle(Grid::Fill::Repeat);
    grid->setText(QString());
    // Empty cells still keep their separators, so the copy tells how large the block was.
    EXPECT_EQ(grid->Clip(), QStringLiteral("\t\r\t"));
    // The range is still selected and has the block's size, so each text returns to its own cell,
    // the empty one in row 2 included.
    grid->setClip(copied);
    EXPECT_EQ(row(1), QStringList({"1", "因子A", "12.5"}));
    EXPECT_EQ(row(2), QStringList({"2", "", "-3"}));
}

// Clipboard text as spreadsheets and editors write it reads as the block they copied. The
// blocks are those Python's own reader of tab-separated text gives (tests/datainput/
// paste_forms.py), but for the quote never closed, which spreadsheets read as a character.
TEST(GridClip, ReadsTextAsSpreadsheetsAndEditorsWriteIt) {
    // A rightmost column that is empty in every row reaching it is dropped: "1\t" above "2\t3\t"
    // reads as {1, empty} and {2, 3}, because the second column holds a 3 and the third nothing. A
    // block of empty fields alone keeps its width. Blank lines go when they follow the last row
    // and count as a row when they stand between two.
    const struct {
        const char *name;
        const char *text;
        std::vector<QStringList> rows;
    } cases[] = {
        {"a blank line after the block",
         "1\t2\n3\t4\n5\t6\n7\t8\n\n",
         {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}},
        {"the same in CR LF",
         "1\t2\r\n3\t4\r\n5\t6\r\n7\t8\r\n\r\n",
         {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}},
        {"a tab ending every row", "1\t2\t3\t\n4\t5\t6\t\n", {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"a quoted cell holding a line end",
         "1\t2\n\"3\n\"\t4\n5\t6\n",
         {{"1", "2"}, {"3\n", "4"}, {"5", "6"}}},
        {"CR rows, the last without a line end", "1\r2\t3", {{"1"}, {"2", "3"}}},
        {"a blank line inside the block", "1\t2\n\n3\n", {{"1", "2"}, {""}, {"3"}}},
        {"a row of empty fields inside, blank lines after",
         "1\t2\n\t\n3\t4\r\n\r\n\r\n",
         {{"1", "2"}, {"", ""}, {"3", "4"}}},
        {"tabs, doubled quotes and CR LF inside quotes",
         "\"a\tb\"\t\"say \"\"hi\"\"\"\r\n\"x\r\ny\"\t7",
         {{"a\tb", "say \"hi\""}, {"x\r\ny", "7"}}},
        {"a quote inside an unquoted field", "5\"\t6\"7\n", {{"5\"", "6\"7"}}},
        {"a quoted empty field at the right end", "1\t\"\"\n2\t\"\"\n", {{"1"}, {"2"}}},
        {"text after a closing quote", "\"ab\"c\td\n", {{"abc", "d"}}},
        {"empty fields alone keep their width", "\t\r\t", {{"", ""}, {"", ""}}},
        {"the trailing tab of a ragged block", "1\t\n2\t3\t\n", {{"1", ""}, {"2", "3"}}},
        {"a quote never closed", "\"5\t6\n7\t8", {{"\"5", "6"}, {"7", "8"}}},
        {"no text", "", {}},
        {"line ends alone", "\r\n\n\r", {}},
    };
    for (const auto &c : cases) {
        // parseClip is static and needs no grid, hence a plain TEST without the window fixture.
        const Grid::ClipBlock block = Grid::parseClip(QString::fromUtf8(c.text));
        EXPECT_EQ(block.rows, c.rows) << c.name;
        // Text without any field gives no rows at all, not one empty row; the paste of an empty
        // text relies on that to count as a block of 0 rows.
        EXPECT_EQ(block.Rows(), static_cast<int>(c.rows.size())) << c.name;
    }
}

// What the grid copies reads back as the cells it came from, whatever they hold; cells with
// nothing to protect are copied as they are, so other programs read them as before.
TEST_F(GridTest, ClipQuotesTheCellsTheReaderWouldSplit) {
    // The cells hold what would otherwise be read as structure: a tab, a quote at the start, a
    // line feed, a carriage return and both together. The last column has a text in each row, so
    // the reader has no empty right column to drop.
    fill({{"", "c1", "c2", "c3"},
          {"1", "12.5", "a\tb", "\"q\""},
          {"2", "x\ny", "say \"hi\"", "5\r\n6"},
          {"3", "", "7\r", "8"}});
    select(1, 1, 3, 3);
    const QString copied = grid->Clip();
    // A cell is quoted when it holds a tab or line end or begins with a quote, and the quotes
    // inside it are doubled: "q" with its quotes becomes three quotes, q, three quotes. The quotes
    // in say "hi" stand further in, where the reader takes them as characters, so that cell is
    // copied bare.
    EXPECT_EQ(copied, QStringLiteral("12.5\t\"a\tb\"\t\"\"\"q\"\"\"\r"
                                     "\"x\ny\"\tsay \"hi\"\t\"5\r\n6\"\r"
                                     "\t\"7\r\"\t8"));
    const Grid::ClipBlock block = Grid::parseClip(copied);
    ASSERT_EQ(block.Rows(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(block.rows[r], row(r + 1).mid(1)) << "row " << r + 1;
}

// Columns that take no data stop a block like the grid's edge, whether one cell or a range is
// selected; a block laid out as the grid's rows reaches across them where it has nothing for
// them (an empty field, or the text the cell already holds) and never writes them.
TEST_F(GridTest, ClipWritesOnlyTheColumnsThatTakeData) {
    // The caller decides by column number which columns may be written; here 3 and 6, headed ***,
    // may not.
    const auto takesData = [](int col) { return col != 3 && col != 6; };
    // Column 0 is the label. The n in row 2 is the one text standing in a barred column, which
    // lets the cases tell "the same text" from "an empty field".
    const std::vector<QString> before[3] = {{"1", "a", "b", "", "c", "d", ""},
                                            {"2", "e", "f", "", "g", "h", "n"},
                                            {"3", "i", "j", "", "k", "l", ""}};
    // Room ends before the first barred column: 2 columns from column 1, 2 from column 4, and none
    // from column 3 itself. The value 9 for column 3 is refused though the other four would fit,
    // whereas an empty field there lets the block pass over it.
    const struct {
        const char *name;
        int row, col, rowSel, colSel;
        const char *clip;
        int roomRows, roomCols;         // as the paste found them
        std::vector<QStringList> after; // rows 1..3, columns 1..6; none: refused
    } cases[] = {
        {"a block that fits before the column",
         1,
         1,
         1,
         1,
         "1\t2\n3\t4",
         3,
         2,
         {{"1", "2", "", "c", "d", ""},
          {"3", "4", "", "g", "h", "n"},
          {"i", "j", "", "k", "l", ""}}},
        {"a block that would fill the column", 1, 1, 1, 1, "1\t2\t3\n", 3, 2, {}},
        {"a range across the column", 1, 2, 2, 4, "1\t2\n3\t4\n", 2, 1, {}},
        {"a whole row with its empty cells",
         1,
         1,
         1,
         1,
         "1\t2\t\t3\t4\t\n5\t6\t\t7\t8\t\n",
         3,
         5,
         {{"1", "2", "", "3", "4", ""},
          {"5", "6", "", "7", "8", "n"},
          {"i", "j", "", "k", "l", ""}}},
        {"a whole row with the text the cell holds",
         2,
         1,
         3,
         6,
         "1\t2\t\t3\t4\tn\n",
         2,
         6,
         {{"a", "b", "", "c", "d", ""},
          {"1", "2", "", "3", "4", "n"},
          {"i", "j", "", "k", "l", ""}}},
        {"a value for the column", 1, 1, 1, 1, "1\t2\t9\t3\t4\n", 3, 2, {}},
        {"a row whose value would land in it", 1, 4, 1, 4, "5\t6\t7\n", 3, 2, {}},
        {"on the column itself", 1, 3, 1, 3, "5\n", 3, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fill({{"", "c1", "c2", "***", "c1", "c2", "***"}, before[0], before[1], before[2]});
        select(c.row, c.col, c.rowSel, c.colSel);
        const Grid::ClipFit fit = grid->setClip(QString::fromUtf8(c.clip), takesData);
        EXPECT_EQ(fit.roomRows, c.roomRows);
        // The column room is compared for refused blocks alone; where a block lands, the cells
        // below show how far it reached.
        if (c.after.empty()) {
            EXPECT_EQ(fit.roomCols, c.roomCols);
        }
        EXPECT_EQ(fit.fits(), !c.after.empty());
        // The expected rows leave the label out, so the stored row is compared from its second
        // entry on.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(row(r + 1).mid(1), c.after.empty()
                                             ? QStringList(before[r].begin() + 1, before[r].end())
                                             : c.after[r])
                << "row " << r + 1;
        EXPECT_EQ(row(0), QStringList({"", "c1", "c2", "***", "c1", "c2", "***"}));
    }
}

TEST_F(GridTest, FillRepeatAppliesTextAndLookToEverySelectedCell) {
    fill({{"", "c1", "c2"}, {"1", "a", "b"}, {"2", "c", "d"}, {"3", "e", "f"}});
    select(1, 1, 2, 2);

    grid->setText(QStringLiteral("x")); // single: the current cell only
    EXPECT_EQ(row(1), QStringList({"1", "x", "b"}));
    EXPECT_EQ(row(2), QStringList({"2", "c", "d"}));

    // From here on the text and the look set through the current cell reach each cell of the range
    // from (1, 1) to (2, 2).
    grid->setFillStyle(Grid::Fill::Repeat);
    grid->setText(QString());
    grid->setCellBackColor(QColor(255, 0, 0));
    grid->setCellFontBold(true);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(grid->TextMatrix(r, c), QString()) << r << "," << c;
            EXPECT_EQ(grid->CellBackColor(r, c), QColor(255, 0, 0)) << r << "," << c;
            EXPECT_TRUE(grid->CellFontBold(r, c)) << r << "," << c;
        }
    EXPECT_EQ(row(3), QStringList({"3", "e", "f"}));
    // Row 3 lies outside the selection, so its cell has no colour of its own and reads as the
    // grid's background.
    EXPECT_EQ(grid->CellBackColor(3, 1), grid->BackColor());
    // The mode stays on until changed.
    EXPECT_EQ(grid->FillStyle(), Grid::Fill::Repeat);
}

TEST_F(GridTest, NumberMatrixIsTheWholeTextsNumberHoweverTheTextWasSet) {
    // No value means that the text is not a number, which callers must keep apart from zero: an
    // empty cell reads as 0, a mistyped one as nothing.
    const std::optional<double> none;
    const struct {
        const char *text;
        std::optional<double> number;
    } cases[] = {
        // Blanks alone, of either width, are an empty cell's zero.
        {"", 0.0},
        {"   ", 0.0},
        {"\u3000", 0.0},
        {"12.5", 12.5},
        {" -3", -3.0},
        {"2E1", 20.0},
        {"1.5d-1", 0.15},
        // Full-width forms and blanks read as a Japanese input method gives them.
        {"\uff12\uff16", 26.0},
        {"\u30007", 7.0},
        {"\uff0d\uff11\uff0e\uff15", -1.5},
        // A text that only starts with a number is none: a figure typed wrong is not data.
        {"1 2", none},
        {"50,000", none},
        {"49,9", none},
        {"12abc", none},
        {"-1*B2", none},
        {".5cm", none},
        {"abc", none},
        {"&H10", none},
        {"-", none},
        {"1e999", none},
    };
    grid->setRows(3);
    grid->setCols(2);
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        grid->setTextMatrix(1, 1, text);
        // The whole text has to be the number. "1.5d-1" is read with d as the exponent's letter
        // and gives 0.15, "1 2" fails on what follows the 1, and 1e999 is too large for a double
        // and gives no value instead of infinity.
        EXPECT_EQ(grid->NumberMatrix(1, 1), c.number) << c.text;
    }

    // Every other way a text reaches a cell carries its number along: a repeated fill, a paste,
    // a sort and an inserted row.
    grid->setTextMatrix(1, 1, QStringLiteral("7"));
    grid->setTextMatrix(2, 1, QStringLiteral("x"));
    select(1, 1, 2, 1);
    grid->setFillStyle(Grid::Fill::Repeat);
    grid->setText(QStringLiteral("4.25"));
    EXPECT_EQ(grid->NumberMatrix(1, 1), 4.25);
    EXPECT_EQ(grid->NumberMatrix(2, 1), 4.25);
    // Two rows of one column fit the range still selected: 9 replaces the first 4.25 and z the
    // second, so one number is renewed and the other has to vanish.
    grid->setClip(QStringLiteral("9\rz"));
    EXPECT_EQ(grid->NumberMatrix(1, 1), 9.0);
    EXPECT_EQ(grid->NumberMatrix(2, 1), none);
    grid->setCol(1);
    grid->setRow(1);
    grid->setRowSel(2);
    grid->Sort(); // numbers before texts
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("9"));
    EXPECT_EQ(grid->NumberMatrix(1, 1), 9.0);
    // The first sort found its rows already in order. With z above 9 the rows now have to change
    // places, which shows that each number travels with its text.
    grid->setTextMatrix(1, 1, QStringLiteral("z"));
    grid->setTextMatrix(2, 1, QStringLiteral("9"));
    grid->Sort();
    EXPECT_EQ(grid->NumberMatrix(1, 1), 9.0);
    EXPECT_EQ(grid->NumberMatrix(2, 1), none);
    // The new row comes in at the top with empty cells, so it reads as 0, and the two rows below
    // move to 2 and 3 with their numbers.
    grid->insertRow(1);
    EXPECT_EQ(grid->NumberMatrix(1, 1), 0.0);
    EXPECT_EQ(grid->NumberMatrix(2, 1), 9.0);
    EXPECT_EQ(grid->NumberMatrix(3, 1), none);
}

TEST_F(GridTest, SortOrdersARowRangeEmptyFirstThenNumbersByValueThenTextStably) {
    fill({{"id", "key", "other"},
          {"r1", "5", "stays"},
          {"r2", "10", "x"},
          {"r3", "abc", "x"},
          {"r4", "9", "x"},
          {"r5", "", "x"},
          {"r6", "-1.5", "x"},
          {"r7", "9", "x"},
          {"r8", "2E1", "x"},
          {"r9", "Abc", "x"},
          {"r10", "0.00", "stays"}});
    // Marks on r6, r3 and r5 that should be found again at the rows' new places.
    grid->setCellBackColor(6, 2, QColor(0, 255, 255));
    grid->setCellForeColor(3, 1, QColor(255, 0, 0));
    grid->setRowHeight(5, 0);

    // The current column is the key, and the rows from Row to RowSel are the range: here rows 2 to
    // 9, so r1 and r10 stay where they are although their keys, 5 and 0.00, would sort elsewhere.
    grid->setCol(1);
    grid->setRow(2);
    grid->setRowSel(9);
    grid->Sort();

    // Empty r5 comes first, then -1.5, 9, 9, 10 and 2E1 by value, then the texts, capital A before
    // small a. As text, 10 would stand before 9. The two nines keep their order, r4 before r7.
    EXPECT_EQ(column(0),
              QStringList({"id", "r1", "r5", "r6", "r4", "r7", "r2", "r8", "r9", "r3", "r10"}));
    EXPECT_EQ(row(0), QStringList({"id", "key", "other"}));
    // Whole rows move: their cells' colours and their height go with them.
    EXPECT_EQ(grid->CellBackColor(3, 2), QColor(0, 255, 255)); // r6
    EXPECT_EQ(grid->CellForeColor(9, 1), QColor(255, 0, 0));   // r3
    EXPECT_EQ(grid->CellBackColor(2, 2), grid->BackColor());
    // The hidden row moves as a hidden row; were heights kept by index, r7, which now stands in
    // row 5, would vanish instead.
    EXPECT_EQ(grid->RowHeight(2), 0); // r5
    EXPECT_GT(grid->RowHeight(5), 0);

    // Sorting on the original positions puts every row back.
    for (int r = 1; r <= 10; ++r)
        grid->setTextMatrix(r, 2, QString::number(grid->TextMatrix(r, 0).mid(1).toInt()));
    // Column 2 now holds the number taken from each row's id, so r10 sorts as 10 and comes after
    // r9.
    grid->setCol(2);
    grid->setRow(1);
    grid->setRowSel(10);
    grid->Sort();
    EXPECT_EQ(column(0),
              QStringList({"id", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}));
    EXPECT_EQ(grid->RowHeight(5), 0);
}

TEST_F(GridTest, SortKeepsTheTableOrderAmongEqualKeysInALongRange) {
    // Variances that print alike tie; the rows must stay in their table order.
    const QStringList keys = {"0.00", "", "1.25", "x", "0", "1.250"};
    // Row 0 is the heading, which leaves 60 rows to sort. A long range matters, as a sort that is
    // not stable can keep a short one in order by chance. Column 1 is the key because it is
    // current in a new grid.
    grid->setRows(61);
    for (int r = 1; r <= 60; ++r) {
        grid->setTextMatrix(r, 0, QString::number(r));
        // Seven leaves a remainder of 1 when divided by 6, so the keys go round in turn and each
        // comes up ten times. "0.00" and "0" tie with each other, as do "1.25" and "1.250".
        grid->setTextMatrix(r, 1, keys[(r * 7) % keys.size()]);
    }
    grid->setRow(1);
    grid->setRowSel(60);
    grid->Sort();
    for (int r = 2; r <= 60; ++r) {
        const QString before = grid->TextMatrix(r - 1, 1);
        const QString after = grid->TextMatrix(r, 1);
        const bool tie = (before.isEmpty() && after.isEmpty()) ||
                         (!before.isEmpty() && !after.isEmpty() && before != "x" && after != "x" &&
                          before.toDouble() == after.toDouble()) ||
                         (before == "x" && after == "x");
        if (tie) {
            // Column 0 holds each row's place before the sort, so within a tie it has to rise.
            EXPECT_LT(grid->TextMatrix(r - 1, 0).toInt(), grid->TextMatrix(r, 0).toInt())
                << "rows " << r - 1 << " and " << r;
        }
    }
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
    EXPECT_EQ(grid->TextMatrix(60, 1), QStringLiteral("x"));
}

TEST_F(GridTest, SortNeverMovesFixedRows) {
    fill({{"z", "9"}, {"y", "8"}, {"x", "7"}, {"w", "6"}});
    grid->setFixedRows(2);
    // The range asked for begins in the header, but only rows 2 and 3 take part: their keys 7 and
    // 6 change places. If the fixed rows were sorted too, column 0 would read w, x, y, z.
    grid->setRow(0);
    grid->setCol(1);
    grid->setRowSel(3);
    grid->Sort();
    EXPECT_EQ(column(0), QStringList({"z", "y", "w", "x"}));
}

TEST_F(GridTest, FewerColumnsKeepTheSurvivingColumnsAsTheyWere) {
    fill({{"h0", "h1", "h2", "h3", "h4"}, {"0", "a", "b", "c", "d"}});
    grid->setColWidth(1, 1500);
    grid->setColWidth(2, 0);
    grid->setColAlignment(1, Grid::Align::Center);
    grid->setFixedAlignment(2, Grid::Align::Right);
    grid->setCellBackColor(1, 2, QColor(1, 2, 3));

    // Two of five columns go. Row 1 is the telling one: its texts and its colour must still stand
    // under the right columns after each row has lost its last two cells.
    grid->setCols(3);
    EXPECT_EQ(row(0), QStringList({"h0", "h1", "h2"}));
    EXPECT_EQ(row(1), QStringList({"0", "a", "b"}));
    EXPECT_EQ(grid->ColWidth(1), 1500);
    EXPECT_EQ(grid->ColWidth(2), 0);
    EXPECT_EQ(grid->ColAlignment(1), Grid::Align::Center);
    EXPECT_EQ(grid->FixedAlignment(2), Grid::Align::Right);
    EXPECT_EQ(grid->CellBackColor(1, 2), QColor(1, 2, 3));

    grid->setCols(4); // a column added again starts empty
    EXPECT_EQ(grid->TextMatrix(1, 3), QString());
    EXPECT_EQ(grid->CellBackColor(1, 3), grid->BackColor());
}

TEST_F(GridTest, InsertedRowPushesTheRowsBelowDown) {
    fill({{"", "記号"}, {"", "(m)"}, {"A", "A"}, {"B", "B"}});
    for (int r = 0; r < 4; ++r)
        grid->setRowHeight(r, 300);
    // The new row takes index 3 and pushes B to 4; the insert at 4 then comes between e1 and B.
    grid->insertRow(3);
    grid->setTextMatrix(3, 1, QStringLiteral("e1"));
    grid->insertRow(4);

    EXPECT_EQ(grid->Rows(), 6);
    EXPECT_EQ(column(1), QStringList({"記号", "(m)", "A", "e1", "", "B"}));
    EXPECT_EQ(grid->RowHeight(3), 300);
    // An index equal to the row count appends a row; anything beyond it is reported as an error.
    grid->insertRow(6); // at the end
    EXPECT_EQ(grid->Rows(), 7);
    EXPECT_EQ(grid->TextMatrix(6, 1), QString());
}

// The nearest setting wins: a cell's own alignment, then, in the fixed rows, the fixed alignment
// of the column, then the column's alignment, and General when none is set.
TEST_F(GridTest, AlignmentOfFixedCellsFollowsTheColumnUntilSetAndCellsMayOverride) {
    grid->setRows(3);
    grid->setCols(3);
    grid->setColAlignment(1, Grid::Align::Right);
    EXPECT_EQ(grid->CellAlignment(0, 1), Grid::Align::Right);
    grid->setFixedAlignment(1, Grid::Align::Center);
    // The fixed alignment touches the heading only; the data cell of the same column stays
    // right-aligned.
    EXPECT_EQ(grid->CellAlignment(0, 1), Grid::Align::Center);
    EXPECT_EQ(grid->CellAlignment(1, 1), Grid::Align::Right);
    // Cells of a fixed column outside the fixed rows follow the column's alignment.
    grid->setColAlignment(0, Grid::Align::Center);
    EXPECT_EQ(grid->CellAlignment(2, 0), Grid::Align::Center);
    grid->setCellAlignment(2, 1, Grid::Align::Left);
    EXPECT_EQ(grid->CellAlignment(2, 1), Grid::Align::Left);
    EXPECT_EQ(grid->CellAlignment(1, 1), Grid::Align::Right);
    EXPECT_EQ(grid->CellAlignment(1, 2), Grid::Align::General);
}

TEST_F(GridTest, CellColoursReadAsShownFixedCellsInTheFixedColour) {
    grid->setRows(3);
    grid->setCols(3);
    EXPECT_EQ(grid->CellBackColor(0, 0), grid->BackColorFixed());
    EXPECT_EQ(grid->CellBackColor(2, 0), grid->BackColorFixed());
    EXPECT_EQ(grid->CellBackColor(2, 2), grid->BackColor());
    // Cells without a colour of their own follow the grid's colour when it changes later, so
    // nothing needs to be painted over cell by cell.
    grid->setBackColorFixed(QColor(230, 230, 255));
    EXPECT_EQ(grid->CellBackColor(0, 0), QColor(230, 230, 255));

    grid->setRow(2);
    grid->setCol(2);
    grid->setCellBackColor(QColor(255, 255, 0));
    grid->setCellForeColor(QColor(0, 0, 255));
    grid->setCellFontBold(true);
    // The getters without arguments read the current cell, the one with row and column any cell;
    // both must see the same stored look.
    EXPECT_EQ(grid->CellBackColor(), QColor(255, 255, 0));
    EXPECT_EQ(grid->CellForeColor(), QColor(0, 0, 255));
    EXPECT_TRUE(grid->CellFontBold());
    EXPECT_FALSE(grid->CellFontBold(1, 2));
}

TEST_F(GridTest, FontSizeReadsBackAsSet) {
    grid->setFontSize(12);
    EXPECT_DOUBLE_EQ(grid->FontSize(), 12.0);
    // A fractional size must come back exactly, not rounded to a whole point.
    grid->setFontSize(9.75);
    EXPECT_DOUBLE_EQ(grid->FontSize(), 9.75);
}

TEST_F(GridTest, UserClickOnANormalCellMakesItCurrentThenRaisesClick) {
    grid->setRows(6);
    grid->setCols(4);
    showHost();
    int rowAtClick = -1;
    int colAtClick = -1;
    // Reads the current cell from inside the handler: a screen's click handler uses Row and Col,
    // so they have to be moved before the signal goes out.
    QObject::connect(grid, &Grid::Click, [&] {
        rowAtClick = grid->Row();
        colAtClick = grid->Col();
    });
    QSignalSpy clicks(grid, &Grid::Click);
    QSignalSpy moves(grid, &Grid::RowColChange);

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(3, 2));
    EXPECT_EQ(clicks.count(), 1);
    // The click moves from (1, 1) to (3, 2) and so changes row and column, yet raises one change.
    // Code that sets the two one after the other raises two.
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(rowAtClick, 3);
    EXPECT_EQ(colAtClick, 2);
    EXPECT_EQ(grid->RowSel(), 3);
    EXPECT_EQ(grid->ColSel(), 2);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridTest, UserClickOnAFixedCellNeitherMovesTheCurrentCellNorClicks) {
    grid->setRows(6);
    grid->setCols(4);
    showHost();
    grid->setRow(2);
    grid->setCol(2);
    QSignalSpy clicks(grid, &Grid::Click);
    QSignalSpy ups(grid, &Grid::MouseUp);

    // The corner, a column heading and a row label: the three kinds of fixed cell.
    for (const auto &[r, c] : {std::pair{0, 0}, {0, 3}, {4, 0}}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(r, c));
        EXPECT_EQ(grid->Row(), 2) << r << "," << c;
        EXPECT_EQ(grid->Col(), 2) << r << "," << c;
    }
    EXPECT_EQ(clicks.count(), 0);
    // MouseUp tells of each release, wherever it happens, so it comes for fixed cells as well.
    EXPECT_EQ(ups.count(), 3);
}

TEST_F(GridTest, RightButtonKeepsTheSelectionAndReportsItsPositionInTwips) {
    grid->setRows(6);
    grid->setCols(4);
    showHost();
    // The press at (2, 2) falls inside this range; a left press there would make that one cell the
    // selection.
    select(1, 1, 3, 3);
    QSignalSpy clicks(grid, &Grid::Click);
    QSignalSpy ups(grid, &Grid::MouseUp);

    const QPoint at = cellCentre(2, 2);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
    ASSERT_EQ(ups.count(), 1);
    EXPECT_EQ(ups[0][0].toInt(), 2);
    // Adding the viewport's offset undoes what cellCentre took away, since the signal gives its
    // position from the grid's corner.
    const QPoint inGrid = at + grid->viewport()->pos();
    EXPECT_DOUBLE_EQ(ups[0][2].toDouble(), inGrid.x() * 15.0);
    EXPECT_DOUBLE_EQ(ups[0][3].toDouble(), inGrid.y() * 15.0);
    EXPECT_EQ(clicks.count(), 0);
    // The nine cells are empty, so the copy is separators alone: two tabs in each of three rows.
    // One cell would have given an empty text.
    EXPECT_EQ(grid->Clip(), QStringLiteral("\t\t\r\t\t\r\t\t"));
}

TEST_F(GridTest, RowAndColSetByCodeRaiseNoClick) {
    grid->setRows(6);
    grid->setCols(4);
    QSignalSpy clicks(grid, &Grid::Click);
    QSignalSpy moves(grid, &Grid::RowColChange);
    grid->setRow(4);
    grid->setCol(3);
    grid->setRow(4); // no change
    EXPECT_EQ(clicks.count(), 0);
    // One change for the row and one for the column; setting the row it already has raises none.
    EXPECT_EQ(moves.count(), 2);
}

TEST_F(GridTest, FixedRowsAndColumnsStayInViewWhenScrolled) {
    // Thirty rows of 20 pixels and twelve columns of 80 are larger than the 400 by 300 grid, so it
    // can scroll both ways.
    grid->setRows(30);
    grid->setCols(12);
    for (int r = 0; r < 30; ++r)
        grid->setRowHeight(r, 300);
    for (int c = 0; c < 12; ++c)
        grid->setColWidth(c, 1200);
    showHost();
    QSignalSpy scrolls(grid, &Grid::Scroll);
    const int top = grid->RowPos(0);
    const int left = grid->ColPos(0);

    grid->setTopRow(10);
    grid->setLeftCol(4);
    EXPECT_EQ(grid->TopRow(), 10);
    EXPECT_EQ(grid->LeftCol(), 4);
    // Each of the two calls moves the view in one direction and raises one Scroll.
    EXPECT_EQ(scrolls.count(), 2);
    EXPECT_EQ(grid->RowPos(0), top);
    EXPECT_EQ(grid->ColPos(0), left);
    EXPECT_TRUE(grid->RowIsVisible(0));
    EXPECT_TRUE(grid->ColIsVisible(0));
    // The first scrolled row and column stand right after the fixed ones …
    EXPECT_EQ(grid->RowPos(10), top + 300);
    EXPECT_EQ(grid->ColPos(4), left + 1200);
    // … and those scrolled past lie behind them, where scrolling put them.
    EXPECT_EQ(grid->RowPos(9), top);
    // Row 10 stands right below the heading at top + 300, and row 1 lies nine rows of 300 above
    // it, which is a position outside the grid.
    EXPECT_EQ(grid->RowPos(1), top + 300 - 9 * 300);
    // Row 9 has the same position as the heading, which covers it, so visibility cannot be judged
    // from the position alone.
    EXPECT_FALSE(grid->RowIsVisible(9));
    EXPECT_FALSE(grid->ColIsVisible(3));
    EXPECT_TRUE(grid->RowIsVisible(10));

    // What the grid calls fully visible is what its viewport shows.
    const int viewportBottom = (grid->viewport()->geometry().bottom() + 1) * 15;
    // Starts at the top row and stops before row 29, because 20 rows of 20 pixels do not fit below
    // the heading.
    int lastVisible = 10;
    while (grid->RowIsVisible(lastVisible + 1))
        ++lastVisible;
    EXPECT_LE(grid->RowPos(lastVisible) + 300, viewportBottom);
    // The next row would end below the viewport, so the last visible row is really the last that
    // fits whole.
    EXPECT_GT(grid->RowPos(lastVisible + 1) + 300, viewportBottom);

    // Scrolling stops when the last row is in view.
    grid->setTopRow(1000);
    // A top row out of range is brought back to the nearest possible one, where setRow with a bad
    // index reports an error.
    EXPECT_TRUE(grid->RowIsVisible(29));
    EXPECT_FALSE(grid->RowIsVisible(grid->TopRow() - 1));
    grid->setTopRow(0);
    // Row 0 is fixed, so 1 is the first row that can stand on top.
    EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(GridTest, GeometryOfAHiddenGridMatchesItsShownGeometry) {
    // Screens lay grids out and ask what is visible before the window is shown.
    grid->setRows(30);
    grid->setCols(3);
    for (int r = 0; r < 30; ++r)
        grid->setRowHeight(r, 300);
    // Holds whether each row was visible to the grid while the window was still hidden; true means
    // in view.
    std::vector<bool> hidden;
    for (int r = 0; r < 30; ++r)
        hidden.push_back(grid->RowIsVisible(r));
    const int cellLeft = grid->CellLeft();
    showHost();
    for (int r = 0; r < 30; ++r)
        EXPECT_EQ(grid->RowIsVisible(r), hidden[r]) << r;
    EXPECT_EQ(grid->CellLeft(), cellLeft);
}

TEST_F(GridTest, ScrollBarMovesTheTopRowAndRaisesScroll) {
    grid->setRows(40);
    showHost();
    QSignalSpy scrolls(grid, &Grid::Scroll);
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    grid->verticalScrollBar()->setValue(5);
    // The bar counts from 0 at the first row that scrolls, so its value 5 and the one fixed row
    // make row 6 the top row.
    EXPECT_EQ(grid->TopRow(), 6);
    EXPECT_EQ(scrolls.count(), 1);
}

TEST_F(GridTest, CellGeometryIsTheCurrentCellsInTwipsFromTheGridsCorner) {
    grid->setRows(5);
    grid->setCols(4);
    grid->setColWidth(0, 600);
    grid->setColWidth(1, 900);
    grid->setRowHeight(0, 300);
    grid->setRowHeight(1, 360);
    grid->setRow(2);
    grid->setCol(2);
    // Cell positions start at the grid's outer corner, so the frame comes before column 0. A
    // screen can thus place an editor over the cell by adding the grid's own position.
    const int frame = grid->frameWidth() * 15;
    // The widths are whole pixels, 40 and 60, so rounding does not enter into the sum.
    EXPECT_EQ(grid->CellLeft(), frame + 600 + 900);
    EXPECT_EQ(grid->CellTop(), frame + 300 + 360);
    EXPECT_EQ(grid->CellWidth(), grid->ColWidth(2));
    EXPECT_EQ(grid->CellHeight(), grid->RowHeight(2));
}

TEST_F(GridTest, ArrowKeysMoveAmongNormalCellsPassingHiddenRows) {
    grid->setRows(6);
    grid->setCols(3);
    grid->setFixedRows(2);
    grid->setRowHeight(3, 0);
    // Rows 2, 4 and 5 and columns 1 and 2 can be reached. Down from 2 passes the hidden row 3 and
    // ends at 4, and a key at the edge leaves the cell where it is. With Shift the current cell
    // stays and only the end of the selection moves.
    const struct {
        int row, col;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int toRow, toCol, toRowSel;
    } cases[] = {
        {2, 1, Qt::Key_Up, {}, 2, 1, 2},
        {2, 1, Qt::Key_Down, {}, 4, 1, 4},
        {4, 1, Qt::Key_Up, {}, 2, 1, 2},
        {5, 1, Qt::Key_Down, {}, 5, 1, 5},
        {2, 1, Qt::Key_Left, {}, 2, 1, 2},
        {2, 2, Qt::Key_Right, {}, 2, 2, 2},
        {2, 1, Qt::Key_Down, Qt::ShiftModifier, 2, 1, 4},
    };
    for (const auto &c : cases) {
        grid->setRow(c.row);
        grid->setCol(c.col);
        QTest::keyClick(grid, c.key, c.modifiers);
        EXPECT_EQ(grid->Row(), c.toRow) << c.row << "," << c.col << " key " << c.key;
        EXPECT_EQ(grid->Col(), c.toCol) << c.row << "," << c.col << " key " << c.key;
        EXPECT_EQ(grid->RowSel(), c.toRowSel) << c.row << "," << c.col << " key " << c.key;
    }
}

TEST_F(GridTest, KeysReachHandlersAsKeyCodesAndCharacters) {
    // KeyDown carries the key's code, the same 65 for a and A, with 1 for Shift and 2 for Control.
    // KeyPress carries the character. Delete and the arrows raise no KeyPress, even though
    // Delete's event comes with a text, and a character from an input method has no key code and
    // raises KeyPress alone.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int keyCode, shift, keyAscii; // keyAscii -1: no KeyPress
    } cases[] = {
        {Qt::Key_A, {}, "a", 65, 0, 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, 1, 'A'},
        {Qt::Key_5, {}, "5", 53, 0, '5'},
        {Qt::Key_Return, {}, "\r", 13, 0, 13},
        {Qt::Key_Backspace, {}, "\b", 8, 0, 8},
        {Qt::Key_Space, {}, " ", 32, 0, 32},
        {Qt::Key_Escape, {}, "\x1b", 27, 0, 27},
        {Qt::Key_Delete, {}, "\x7f", 46, 0, -1},
        {Qt::Key_F2, {}, "", 113, 0, -1},
        {Qt::Key_Down, {}, "", 40, 0, -1},
        {Qt::Key_C, Qt::ControlModifier, "\x03", 67, 2, 3},
        {Qt::Key_Period, {}, ".", 190, 0, '.'},
        {Qt::Key_unknown, {}, "因", 0, 0, 0x56e0},
    };
    for (const auto &c : cases) {
        QList<int> downs, shifts, presses;
        // The code comes by reference so that a handler can change it; this one just notes it.
        const auto down = QObject::connect(grid, &Grid::KeyDown, [&](int &code, int shift) {
            downs << code;
            shifts << shift;
        });
        const auto press =
            QObject::connect(grid, &Grid::KeyPress, [&](int &ascii) { presses << ascii; });
        // Built by hand, so that each case fixes both the key and the text that the platform would
        // send with it. sendEvent returns once the event is handled, so the lists are complete by
        // then.
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(grid, &event);
        // The handlers hold references to this round's lists, so they are cut off before the lists
        // go out of scope.
        QObject::disconnect(down);
        QObject::disconnect(press);

        if (c.keyCode == 0) {
            EXPECT_TRUE(downs.isEmpty()) << c.text.toStdString();
        } else {
            EXPECT_EQ(downs, QList<int>{c.keyCode}) << c.key;
            EXPECT_EQ(shifts, QList<int>{c.shift}) << c.key;
        }
        EXPECT_EQ(presses, c.keyAscii < 0 ? QList<int>{} : QList<int>{c.keyAscii}) << c.key;
    }
}

TEST_F(GridTest, KeyDownHandlerCanKeepTheGridFromMoving) {
    grid->setRows(5);
    // 40 is the code of the Down key. A handler that sets it to 0 has used the key up, and the
    // grid must not move on it as well.
    QObject::connect(grid, &Grid::KeyDown, [](int &code, int) {
        if (code == 40)
            code = 0;
    });
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridTest, UserDragsAColumnEdgeInTheHeaderToResizeIt) {
    grid->setRows(5);
    grid->setCols(4);
    grid->setColWidth(1, 900);
    grid->setColWidth(2, 0); // hidden columns keep their width
    showHost();
    QSignalSpy clicks(grid, &Grid::Click);
    // The right edge of column 1 in viewport pixels. Hidden column 2 has no width and ends at the
    // same pixel, so the drag has to pick the visible column.
    const int edge = (grid->ColPos(1) + grid->ColWidth(1)) / 15 - grid->viewport()->x();
    const int y = grid->RowHeight(0) / 30;

    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    // A move event names no button as its cause and the left one as held down, which is how Qt
    // delivers a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + 20, y),
                     grid->viewport()->mapToGlobal(QPointF(edge + 20, y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, QPoint(edge + 20, y));

    // Twenty pixels are 300 twips, so the column grows from 900 to 1200.
    EXPECT_EQ(grid->ColWidth(1), 900 + 20 * 15);
    EXPECT_EQ(grid->ColWidth(2), 0);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(GridTest, FocusComingAndGoingRaisesGotAndLostFocus) {
    auto *other = new QWidget(host.get());
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(500, 10, 50, 20);
    showHost();
    // The other widget takes the focus before the counting starts, so the grid then gains it once
    // and loses it once.
    other->setFocus();
    QSignalSpy got(grid, &Grid::GotFocus);
    QSignalSpy lost(grid, &Grid::LostFocus);
    grid->setFocus();
    other->setFocus();
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(lost.count(), 1);
}

} // namespace

TEST_F(GridTest, ColumnsFitTextWidenAColumnToItsWidestTextAndNeverNarrowIt) {
    const QString figure = QStringLiteral("13520000.000");
    // The width the grid is expected to choose: the text's advance in the grid's own font plus 7
    // pixels, in twips. Measuring here keeps the test free of the fonts installed.
    const auto needed = [&](bool bold) {
        QFont face = grid->font();
        face.setBold(bold);
        return (QFontMetrics(face).horizontalAdvance(figure) + 7) * 15; // padding, rule
    };
    fill({{"a", "b", "c"}, {"1", "2", "3"}});
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    for (int c = 0; c < 3; ++c)
        grid->setColWidth(c, 300);
    grid->setColWidth(2, 0);

    grid->setTextMatrix(1, 0, figure);
    EXPECT_EQ(grid->ColWidth(0), 300) << "off: the layout's width stays";

    grid->setColumnsFitText(Grid::FitText::EachColumn);
    EXPECT_EQ(grid->ColWidth(0), needed(false)) << "on: the text already there counts";
    QSignalSpy widened(grid, &Grid::ColumnsWidened);
    grid->setTextMatrix(1, 1, figure);
    EXPECT_EQ(grid->ColWidth(1), needed(false));
    EXPECT_EQ(widened.count(), 1) << "the screen hears of it";
    grid->setTextMatrix(1, 0, figure);
    // Text as wide as the column raises no signal, so a screen that lays itself out on
    // ColumnsWidened is not called for nothing.
    EXPECT_EQ(widened.count(), 1) << "a column wide enough already does not widen again";
    grid->setTextMatrix(1, 2, figure);
    EXPECT_EQ(grid->ColWidth(2), 0) << "a hidden column stays hidden";
    // While fitting is on, a width set by code is a least width: the text's need wins when it is
    // larger.
    grid->setColWidth(1, 300);
    EXPECT_EQ(grid->ColWidth(1), needed(false)) << "a width too narrow for the text";
    grid->setColWidth(1, 6000);
    grid->setTextMatrix(1, 1, QStringLiteral("1"));
    EXPECT_EQ(grid->ColWidth(1), 6000) << "never narrows by itself";
    grid->setCellFontBold(1, 0, true);
    EXPECT_EQ(grid->ColWidth(0), needed(true));

    // A caption of the fixed rows keeps the layout's width: it is no figure.
    grid->setColWidth(1, 300);
    grid->setTextMatrix(1, 1, QStringLiteral("1"));
    // With EachColumn the fixed rows are not measured, so the wide caption leaves the column at
    // 300.
    grid->setTextMatrix(0, 1, figure);
    EXPECT_EQ(grid->ColWidth(1), 300);

    // Pasted texts count as well.
    select(1, 1, 1, 1);
    grid->setClip(figure);
    EXPECT_EQ(grid->ColWidth(1), needed(false));
    // The pasted figure is still there and is measured again in the new font without being written
    // again.
    grid->setFontSize(grid->FontSize() * 2);
    EXPECT_GE(grid->ColWidth(1), needed(false)) << "a larger font widens again";
}

TEST_F(GridTest, ScrollableColumnsAlikeGrowTogetherAndTheFixedOnesAlone) {
    const QString figure = QStringLiteral("123456.789");
    const int needed = (QFontMetrics(grid->font()).horizontalAdvance(figure) + 7) * 15;
    fill({{"", "1", "2", "3", "4"}, {"1", "", "", "", ""}});
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    for (int c = 0; c < 5; ++c)
        grid->setColWidth(c, 300);
    grid->setColWidth(4, 0);
    grid->setColumnsFitText(Grid::FitText::ScrollableAlike);
    // One wide text in column 2 sets the width of columns 1 to 3. Column 4 is hidden and stays so,
    // and column 0 is fixed and takes no part.
    grid->setTextMatrix(1, 2, figure);
    EXPECT_EQ(grid->ColWidth(0), 300);
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(grid->ColWidth(c), needed) << c;
    EXPECT_EQ(grid->ColWidth(4), 0);
    // A column laid out again takes the shared width back.
    grid->setColWidth(1, 300);
    // Column 1 holds no text itself, so this width can come only from its neighbour's figure.
    EXPECT_EQ(grid->ColWidth(1), needed);
    grid->setTextMatrix(1, 0, figure + figure);
    EXPECT_EQ(grid->ColWidth(0), 300) << "the run numbers' column keeps its width";
    EXPECT_EQ(grid->ColWidth(3), needed);
}

TEST_F(GridTest, ScrollableColumnsAlikeFollowTheTextsThereNowAfterEveryKindOfChange) {
    // After each change the widest text left among the data cells is the single "1": a column
    // laid out again keeps its narrow width however wide the texts once were.
    const QString figure = QStringLiteral("123456.789");
    const struct {
        const char *change;
        std::function<void(Grid &)> apply;
    } cases[] = {
        {"typed over", [&](Grid &g) { g.setTextMatrix(2, 2, QStringLiteral("1")); }},
        {"emptied", [&](Grid &g) { g.setTextMatrix(2, 2, QString()); }},
        {"cut",
         [&](Grid &g) {
             g.setRow(2);
             g.setCol(2);
             g.setText(QString());
         }},
        {"pasted over",
         [&](Grid &g) {
             g.setRow(2);
             g.setCol(2);
             g.setClip(QStringLiteral("1"));
         }},
        {"rows dropped", [&](Grid &g) { g.setRows(2); }},
        {"columns dropped", [&](Grid &g) { g.setCols(2); }},
    };
    const int narrow = 300;
    // The single "1" has to fit into the narrow width; otherwise the column would be wider than
    // 300 for a reason other than the figure.
    const int one = (QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("1")) + 7) * 15;
    ASSERT_LT(one, narrow);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        // Fitting goes off before the grid is filled again, so the narrow widths are taken as set.
        // The fill also brings back the rows and columns that an earlier case dropped.
        grid->setColumnsFitText(Grid::FitText::Off);
        fill({{"", "", "", ""}, {"1", "1", "", ""}, {"1", "", "", ""}});
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        for (int col = 0; col < grid->Cols(); ++col)
            grid->setColWidth(col, narrow);
        grid->setColumnsFitText(Grid::FitText::ScrollableAlike);
        grid->setTextMatrix(2, 2, figure);
        // A shorter text comes and goes in the next column, which must not make the grid forget
        // that the figure is still the widest.
        grid->setTextMatrix(2, 3, figure.left(3));
        grid->setTextMatrix(2, 3, QString());
        ASSERT_GT(grid->ColWidth(1), narrow);
        c.apply(*grid);
        // Columns do not narrow by themselves, so the width is asked for again: it stays at 300
        // only if the figure no longer counts.
        grid->setColWidth(1, narrow);
        EXPECT_EQ(grid->ColWidth(1), narrow);
    }
    // A text made bold and back again counts as it is now.
    grid->setColumnsFitText(Grid::FitText::Off);
    fill({{"", ""}, {"1", "1"}});
    grid->setColWidth(1, narrow);
    grid->setColumnsFitText(Grid::FitText::ScrollableAlike);
    grid->setCellFontBold(1, 1, true);
    grid->setTextMatrix(1, 1, figure);
    const int boldWidth = grid->ColWidth(1);
    grid->setCellFontBold(1, 1, false);
    grid->setColWidth(1, narrow);
    // The figure is still there, now in normal weight, so the width lies between the narrow one
    // and the bold one.
    EXPECT_LT(grid->ColWidth(1), boldWidth);
    EXPECT_GT(grid->ColWidth(1), narrow);
}

TEST_F(GridTest, ColSpanShownIsThePartOfABlockBetweenTheFixedColumnsAndTheRightEdge) {
    // Viewport 398 pixels wide (a one-pixel border, no vertical bar); the run column 40
    // pixels, the others 100: columns 1 to 3 show whole, column 4 its first 58 pixels.
    grid->setRows(2);
    grid->setCols(10);
    grid->setColWidth(0, 600);
    for (int c = 1; c < 10; ++c)
        grid->setColWidth(c, 1500);
    // Gives left edge and width in pixels, or the pair -1, -1 when no part of the block is in
    // view. Column 1 starts at 41, the one-pixel border plus the 40 of the run column.
    const auto span = [&](int first, int last) -> std::pair<int, int> {
        const auto shown = grid->ColSpanShown(first, last);
        return shown ? std::pair{shown->left / 15, shown->width / 15} : std::pair{-1, -1};
    };
    EXPECT_EQ(span(1, 2), std::pair(41, 200));
    // Column 3 starts at 241 and the viewport ends at 1 + 398 = 399, which leaves 158 of the
    // block's 300 pixels.
    EXPECT_EQ(span(3, 5), std::pair(241, 158)) << "cut at the right edge";
    EXPECT_EQ(span(5, 6), std::pair(-1, -1)) << "beyond the right edge";
    grid->setLeftCol(3);
    EXPECT_EQ(span(1, 4), std::pair(41, 200)) << "its start scrolled under the run column";
    EXPECT_EQ(span(1, 2), std::pair(-1, -1)) << "scrolled out to the left";
    // With column 3 moved to 41, column 6 starts at 341 and 58 pixels are left up to the edge.
    EXPECT_EQ(span(6, 9), std::pair(341, 58));
}

TEST_F(GridTest, APressWhoseFocusChangeWidensTheColumnsTakesTheCellShownUnderThePointer) {
    // An editor beside the grid writes its figure back when it loses the focus, as the cell
    // editor does; the press on the grid that takes the focus from it widens every column.
    fill({{"", "", "", "", ""}, {"1", "", "", "", ""}, {"2", "", "", "", ""}});
    for (int c = 0; c < 5; ++c)
        grid->setColWidth(c, 300);
    grid->setColumnsFitText(Grid::FitText::ScrollableAlike);
    auto *editor = new QLineEdit(host.get());
    editor->setGeometry(10, 400, 100, 20);
    // Stands in for a cell editor: the write happens during the focus change, in the middle of the
    // press and before the grid has settled which cell was hit. It returns false, so the line edit
    // still handles its own event.
    struct WriteBack : QObject {
        Grid *grid;
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::FocusOut)
                grid->setTextMatrix(1, 1, QStringLiteral("1284.375"));
            return false;
        }
    } writeBack;
    writeBack.grid = grid;
    editor->installEventFilter(&writeBack);
    showHost();
    editor->setFocus();
    QCoreApplication::processEvents();
    // Taken before the press, from the 20-pixel columns the user sees. Once the columns have
    // widened, the same pixel belongs to a column further left, so the cell must be found by the
    // layout last shown.
    const QPoint shown = cellCentre(2, 3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, shown);
    ASSERT_GT(grid->ColWidth(3), 300) << "the press widened the columns";
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 3);
    // Once the new layout is shown, a press goes by it.
    QCoreApplication::processEvents();
    // Painting makes the wide layout the one shown, and cellCentre then gives the cell's new
    // place.
    grid->viewport()->repaint();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, 2));
    EXPECT_EQ(grid->Col(), 2);
}

// Result grids fit every column to all of its texts: the captions of the fixed rows and the
// labels of the fixed columns widen their columns as the figures do, where the other fit modes
// leave them at the layout's width.
TEST_F(GridTest, EveryCellFitsTheColumnsToTheirCaptionsAndLabelsToo) {
    const QString caption = QStringLiteral("-2*Heikin 信頼限界(±)");
    const int needed = (QFontMetrics(grid->font()).horizontalAdvance(caption) + 7) * 15;
    fill({{"", "a", "b"}, {"x", "1", "2"}});
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    for (int c = 0; c < 3; ++c)
        grid->setColWidth(c, 300);
    grid->setColWidth(2, 0);

    // In this mode neither the heading in row 0 nor the label in column 0 is measured, so both
    // columns keep 300.
    grid->setColumnsFitText(Grid::FitText::EachColumn);
    grid->setTextMatrix(0, 1, caption);
    grid->setTextMatrix(1, 0, caption);
    EXPECT_EQ(grid->ColWidth(0), 300);
    EXPECT_EQ(grid->ColWidth(1), 300);

    QSignalSpy widened(grid, &Grid::ColumnsWidened);
    // Changing the mode measures the texts already there. Two columns widen, yet the screen hears
    // of it once.
    grid->setColumnsFitText(Grid::FitText::EveryCell);
    EXPECT_EQ(grid->ColWidth(0), needed) << "a row label";
    EXPECT_EQ(grid->ColWidth(1), needed) << "a heading";
    EXPECT_EQ(widened.count(), 1);
    grid->setTextMatrix(0, 2, caption);
    EXPECT_EQ(grid->ColWidth(2), 0) << "a hidden column stays hidden";
    grid->setColWidth(1, 300);
    EXPECT_EQ(grid->ColWidth(1), needed) << "a width too narrow for its heading";
}

// With whole cells only, a column or row that the grid's right or bottom edge would cut is left
// blank there and takes no click: no text stands cut at the frame. Scrolling brings it in whole.
TEST_F(GridTest, WholeCellsOnlyLeavesACellCutByTheEdgeBlankAndUnclickable) {
    // Viewport 381 x 281 pixels inside the frame and both scroll bars; the run column 40 pixels,
    // the others 100: column 4 would show its first 41 pixels. Rows of 25 pixels: row 11 would
    // show its first 6.
    grid->setRows(30);
    grid->setCols(10);
    grid->setColWidth(0, 600);
    for (int c = 1; c < 10; ++c)
        grid->setColWidth(c, 1500);
    for (int r = 0; r < 30; ++r)
        grid->setRowHeight(r, 375);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 10; ++c)
            grid->setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    showHost();
    QSignalSpy clicks(grid, &Grid::Click);
    // The grey of the area beyond the cells; a cell left blank shows this colour instead of its
    // own background.
    const QColor beyond(128, 128, 128);
    // Looks 5 pixels inside the cell's left edge, clear of the rule and within the strip in view.
    // The centre would not do: column 4 starts at 340 and its centre at 390 is outside the 381
    // pixels of the viewport.
    const auto shownAt = [&](int row, int col) {
        const QPoint inside = cellCentre(row, col) - QPoint(grid->ColWidth(col) / 30 - 5, 0);
        return grid->viewport()->grab().toImage().pixelColor(inside);
    };
    const QPoint cutColumn = cellCentre(2, 4) - QPoint(40, 0); // within the part in view
    // Row 11 starts at 11 times 25, that is 275, and this point at 279 lies in its first pixels.
    const QPoint cutRow(cellCentre(2, 2).x(), grid->viewport()->height() - 2);
    ASSERT_LT(grid->RowPos(11) / 15 - grid->viewport()->pos().y(), cutRow.y());

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cutColumn);
    EXPECT_EQ(clicks.count(), 1) << "by default a cut cell is a cell";
    // Puts the current cell and the view back after the click, so that the pixels worked out above
    // still point at the cut column and row.
    grid->setRow(1);
    grid->setCol(1);
    grid->setLeftCol(1);
    grid->setTopRow(1);

    grid->setWholeCellsOnly(true);
    EXPECT_EQ(shownAt(2, 4), beyond);
    EXPECT_EQ(grid->viewport()->grab().toImage().pixelColor(cutRow), beyond);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cutColumn);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cutRow);
    // Still the one click from before the mode was set: the two presses on blank strips raised
    // none and moved nothing.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    const auto shown = grid->ColSpanShown(3, 5);
    ASSERT_TRUE(shown.has_value());
    // Of columns 3 to 5 just column 3 is whole. Counting the strip of column 4 would give 141.
    EXPECT_EQ(shown->width / 15, 100) << "the span ends with the last whole column";

    // Scrolls far enough for the cell to be whole in both directions, not just to begin in view.
    grid->ShowCell(11, 4);
    EXPECT_TRUE(grid->ColIsVisible(4));
    EXPECT_TRUE(grid->RowIsVisible(11));
    EXPECT_NE(shownAt(11, 4), beyond);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(11, 4));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(grid->Row(), 11);
    EXPECT_EQ(grid->Col(), 4);
}

// A press and a release on the same fixed cell are a click on it: the screen hears which cell,
// and the current cell stays. A release elsewhere, or a click on a normal cell, is none.
TEST_F(GridTest, AClickOnAFixedCellTellsWhichCellWithoutMovingTheCurrentOne) {
    grid->setRows(6);
    grid->setCols(4);
    grid->setFixedCols(2);
    showHost();
    grid->setRow(3);
    grid->setCol(3);
    QSignalSpy fixed(grid, &Grid::FixedClick);
    QSignalSpy clicks(grid, &Grid::Click);

    for (const auto &[r, c] : {std::pair{0, 0}, {4, 1}, {0, 3}}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(r, c));
        ASSERT_FALSE(fixed.isEmpty()) << r << "," << c;
        // The signal carries row and column. Taking it off the list leaves the spy empty, so the
        // next round's check speaks for its own click.
        EXPECT_EQ(fixed.takeLast(), (QList<QVariant>{r, c}));
    }
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(clicks.count(), 0);

    // Pressed on a label and let go on a normal cell: neither a FixedClick nor a Click comes of
    // it. The right button raises none either, so the one Click counted below is that of the last
    // line.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(2, 0));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cellCentre(2, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    EXPECT_TRUE(fixed.isEmpty());
    EXPECT_EQ(clicks.count(), 1);
}

// Two quick clicks on a cell are two clicks, as two slow ones are.
TEST_F(GridTest, ADoubleClickOnACellIsTwoClicks) {
    grid->setRows(6);
    grid->setCols(4);
    showHost();
    QSignalSpy clicks(grid, &Grid::Click);
    // What the window system sends for a double click: a press and a release, then a double
    // click in place of the second press, and its release.
    const QPoint at = cellCentre(2, 2);
    const QPointF global = grid->viewport()->mapToGlobal(QPointF(at));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // Qt sends this event instead of a second press, so a grid that listened for presses alone
    // would miss the second click.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &second);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(grid->Row(), 2);
}

// HeightForRows gives the height at which the grid shows its fixed rows and that many rows
// whole: above its horizontal scroll bar where its columns are wider than it, with a vertical
// bar where more rows follow, and every row where it holds fewer.
TEST_F(GridTest, HeightForRowsShowsThatManyWholeRows) {
    // columnTwips decides about the horizontal bar: six columns of 600 take 240 pixels and fit
    // into 400, six of 3000 take 1200 and do not. In the last case 4 rows less the fixed one leave
    // 3 to show.
    struct Case {
        const char *name;
        int rows;
        int columnTwips;
        int asked;
        int whole;
    } cases[] = {
        {"narrow columns, more rows", 20, 600, 5, 5},
        {"wide columns, more rows", 20, 3000, 5, 5},
        {"wide columns, fewer rows", 4, 3000, 5, 3},
    };
    showHost();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grid->setRows(c.rows);
        grid->setCols(6);
        for (int r = 0; r < c.rows; ++r)
            grid->setRowHeight(r, 300);
        for (int col = 0; col < 6; ++col)
            grid->setColWidth(col, c.columnTwips);
        grid->resize(grid->width(), grid->HeightForRows(c.asked) / 15);
        // Lets the resize and the coming or going of scroll bars take effect before the viewport
        // is measured.
        QCoreApplication::processEvents();
        const int header = grid->RowHeight(0) / 15;
        // A row of 300 twips is 20 pixels, and the viewport leaves out the scroll bar. The height
        // has to match exactly, so no strip of a further row shows and no row is cut.
        EXPECT_EQ(grid->viewport()->height() - header, 20 * c.whole);
    }
}

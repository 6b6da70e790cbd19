/*
 * Drives a floating cell editor with simulated keys, clicks and input method events, and checks
 * what ends up in the grid below it. Each test starts from a freshly shown window with row 3,
 * column 2 current and holding "3". An edit starts with a key or event sent to the grid; the
 * editor then has the focus and gets the later keys. It ends with the text written to the cell
 * under edit, or dropped on Esc or cancel(). The tests read the result from the cell text, the
 * current cell, the focus and the Committed signal.
 */
#include "platform/GridCellEditor.h"

#include "platform/Grid.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using platform::Grid;
using platform::GridCellEditor;

namespace {

// A data grid as the data input screen lays it out: two header rows, run numbers in the fixed
// column, runs in rows 2 to 9, with the floating editor attached and another control beside
// it to take the focus.
class GridCellEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        grid = new Grid(host.get());
        grid->setGeometry(10, 10, 500, 3340 / 15);
        grid->setFixedRows(2);
        grid->setRows(10);
        grid->setCols(5);
        // 360 units are 24 pixels at 15 units per pixel, so ten rows need 240 pixels, more than
        // the 222 the grid gets here. The scrolling tests count in the same 24 pixels.
        for (int r = 0; r < 10; ++r)
            grid->setRowHeight(r, 360);
        for (int c = 0; c < 5; ++c)
            grid->setColWidth(c, 1000);
        for (int r = 2; r < 10; ++r) {
            grid->setTextMatrix(r, 0, QString::number(r - 1));
            // Each cell names its own place, such as "6.3" for row 6, column 3, so a write to the
            // wrong cell shows up.
            for (int c = 1; c < 5; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        }
        editor = new GridCellEditor(grid);
        other = new QLineEdit(host.get());
        other->setGeometry(600, 10, 100, 20);

        host->show();
        host->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and type() would have no
        // widget to send its keys to.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        grid->setFocus();
        grid->setRow(3);
        grid->setCol(2);
        // Replaces the "3.2" from the fill with a single character, so a caret at the end is at 1
        // and one at the start is at 0.
        grid->setTextMatrix(3, 2, QStringLiteral("3"));
    }

    // Keys go where the user's keys would: to the widget that has the focus.
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The focus is looked up on each call, so the same helper reaches the editor while it is
        // open and the grid once the edit is over.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void type(const char *text) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
    }

    // The one owning pointer in the fixture; the raw pointers below are never deleted here.
    std::unique_ptr<QWidget> host;
    Grid *grid = nullptr;
    GridCellEditor *editor = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(GridCellEditorTest, KeysOnTheGridOpenTheEditorOverTheCurrentCell) {
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
        const char *text;
        int caret;
    } cases[] = {
        {"a digit replaces the text", Qt::Key_5, {}, true, "5", 1},
        {"a letter replaces the text", Qt::Key_X, {}, true, "x", 1},
        {"Enter opens on the text, caret at the end", Qt::Key_Return, {}, true, "3", 1},
        {"F2 opens on the text, caret at the end", Qt::Key_F2, {}, true, "3", 1},
        {"Backspace opens empty", Qt::Key_Backspace, {}, true, "", 0},
        {"Delete opens empty", Qt::Key_Delete, {}, true, "", 0},
        {"Space opens on the text, caret at the start", Qt::Key_Space, {}, true, "3", 0},
        {"Ctrl+C opens nothing", Qt::Key_C, Qt::ControlModifier, false, "", 0},
        {"Esc opens nothing", Qt::Key_Escape, {}, false, "", 0},
        {"an arrow moves instead", Qt::Key_Right, {}, false, "", 0},
    };
    for (const auto &c : cases) {
        // Focus and current cell are set again for each case, so no case depends on where the one
        // before it left the grid.
        grid->setFocus();
        grid->setRow(3);
        grid->setCol(2);
        QTest::keyClick(grid, c.key, c.modifiers);
        EXPECT_EQ(editor->isOpen(), c.opens) << c.name;
        // For keys that open nothing, the text and caret in the table are only fillers.
        if (!c.opens)
            continue;
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(editor->cursorPosition(), c.caret) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), editor) << c.name;
        // The grid reports the cell in units of 15 per pixel, while the widget's geometry is in
        // pixels.
        EXPECT_EQ(editor->geometry(), QRect(grid->CellLeft() / 15, grid->CellTop() / 15,
                                            grid->CellWidth() / 15, grid->CellHeight() / 15))
            << c.name;
        EXPECT_EQ(editor->EditRow(), 3) << c.name;
        EXPECT_EQ(editor->EditCol(), 2) << c.name;
        // Leaves "3" in the cell, which the later cases that open on the text rely on.
        editor->cancel();
    }
}

TEST_F(GridCellEditorTest, TypingThenEnterWritesTheCellAndMovesDown) {
    QSignalSpy changes(editor, &QLineEdit::textChanged);
    QSignalSpy commits(editor, &GridCellEditor::Committed);
    // This key goes to the grid and opens the editor with "5"; the "0" then goes to the editor,
    // which makes "50".
    QTest::keyClick(grid, Qt::Key_5);
    type("0");
    type(Qt::Key_Return);

    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("50"));
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_GT(changes.count(), 0);
    ASSERT_EQ(commits.count(), 1);
    // The signal carries the cell that was written, 3 and 2, not row 4 where the grid moves to.
    EXPECT_EQ(commits[0][0].toInt(), 3);
    EXPECT_EQ(commits[0][1].toInt(), 2);
}

TEST_F(GridCellEditorTest, EscDropsTheEditAndReturnsToTheGrid) {
    QSignalSpy commits(editor, &GridCellEditor::Committed);
    // The three openers start from the old text, from nothing and from a typed character, so the
    // dropped texts are "39", "9" and "79".
    for (const Qt::Key opener : {Qt::Key_F2, Qt::Key_Delete, Qt::Key_7}) {
        QTest::keyClick(grid, opener);
        type("9");
        type(Qt::Key_Escape);
        EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("3")) << opener;
        EXPECT_FALSE(editor->isOpen()) << opener;
        EXPECT_EQ(QApplication::focusWidget(), grid) << opener;
    }
    EXPECT_EQ(commits.count(), 0);
}

TEST_F(GridCellEditorTest, DeleteThenEnterEmptiesTheCell) {
    QTest::keyClick(grid, Qt::Key_Delete);
    type(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(3, 2), QString());
}

// Moves stop at rows 2 and 9 and at columns 1 and 4. A key that has nowhere to go, such as Enter
// in row 9, still writes the text and closes the editor.
TEST_F(GridCellEditorTest, MovingKeysCommitAndStayInsideTheNormalCells) {
    const struct {
        int row, col;
        Qt::Key key;
        int toRow, toCol;
    } cases[] = {
        {3, 2, Qt::Key_Down, 4, 2},  {3, 2, Qt::Key_Up, 2, 2},     {3, 2, Qt::Key_Left, 3, 1},
        {3, 2, Qt::Key_Right, 3, 3}, {9, 2, Qt::Key_Return, 9, 2}, {9, 2, Qt::Key_Down, 9, 2},
        {2, 2, Qt::Key_Up, 2, 2},    {3, 1, Qt::Key_Left, 3, 1},   {3, 4, Qt::Key_Right, 3, 4},
    };
    for (const auto &c : cases) {
        grid->setFocus();
        grid->setRow(c.row);
        grid->setCol(c.col);
        QTest::keyClick(grid, Qt::Key_Z);
        type(c.key);
        EXPECT_EQ(grid->TextMatrix(c.row, c.col), QStringLiteral("z"))
            << c.row << "," << c.col << " key " << c.key;
        EXPECT_EQ(grid->Row(), c.toRow) << c.row << "," << c.col << " key " << c.key;
        EXPECT_EQ(grid->Col(), c.toCol) << c.row << "," << c.col << " key " << c.key;
        EXPECT_FALSE(editor->isOpen());
    }
}

TEST_F(GridCellEditorTest, MovingPastTheLastShownRowScrollsByOne) {
    grid->setGeometry(10, 10, 500, 5 * 24 + 2); // headers and three runs
    grid->setRow(4);
    // The 122 pixels hold the two header rows and rows 2 to 4. Both checks make sure that row 5 is
    // just out of sight before the move.
    ASSERT_TRUE(grid->RowIsVisible(4));
    ASSERT_FALSE(grid->RowIsVisible(5));
    QTest::keyClick(grid, Qt::Key_Return);
    type(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 5);
    // The top row goes from 2 to 3, just enough to show rows 3 to 5.
    EXPECT_EQ(grid->TopRow(), 3);
    EXPECT_TRUE(grid->RowIsVisible(5));

    // Row 3 is now the top row, so Up has to scroll back by one to reach row 2.
    grid->setRow(3);
    QTest::keyClick(grid, Qt::Key_Return);
    type(Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->TopRow(), 2);
}

TEST_F(GridCellEditorTest, LeavingTheEditorAnyWayButEscKeepsTheText) {
    // A click on another control.
    QTest::keyClick(grid, Qt::Key_A);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("a"));
    EXPECT_FALSE(editor->isOpen());

    // A click into the grid: the text lands in the cell under edit, then the clicked cell
    // becomes current.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_B);
    // The middle of row 6, column 3: half the 1000 width and half the 360 height are added, the
    // sum is turned into pixels, and the viewport's offset is taken off because the click is given
    // in viewport coordinates. Row 6 holds run number 5.
    const QPoint run5((grid->ColPos(3) + 500) / 15 - grid->viewport()->x(),
                      (grid->RowPos(6) + 180) / 15 - grid->viewport()->y());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, run5);
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("b"));
    EXPECT_EQ(grid->TextMatrix(6, 3), QStringLiteral("6.3"));
    EXPECT_EQ(grid->Row(), 6);

    // The grid scrolled under it.
    grid->setRow(3);
    grid->setCol(2);
    QTest::keyClick(grid, Qt::Key_C);
    grid->setGeometry(10, 10, 500, 5 * 24 + 2);
    // With three runs shown, rows 4 to 6 are now in view and the edited row 3 is scrolled out.
    // Unlike after the click on the other control, the focus has to come back to the grid.
    grid->setTopRow(4);
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("c"));
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // Tab.
    QTest::keyClick(grid, Qt::Key_D);
    type(Qt::Key_Tab);
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("d"));
    EXPECT_FALSE(editor->isOpen());
}

TEST_F(GridCellEditorTest, AnotherWindowComingForwardDoesNotEndTheEdit) {
    QTest::keyClick(grid, Qt::Key_A);
    QWidget popupWindow;
    popupWindow.show();
    popupWindow.activateWindow();
    // The checks below mean something only once the other window is active and the editor's window
    // no longer is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popupWindow));
    EXPECT_TRUE(editor->isOpen());
    // The typed "a" is still only in the editor; the cell keeps its old text until the edit ends.
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("3"));
}

TEST_F(GridCellEditorTest, ScreensChooseWhichCellsOpenAndWhereKeysMove) {
    // As on the confirmation screen: only column 2 takes input, and Enter moves right.
    editor->setEditable([](int, int col) { return col == 2; });
    editor->setMove(13, GridCellEditor::Move::Right);
    grid->setCol(3);
    QTest::keyClick(grid, Qt::Key_A);
    EXPECT_FALSE(editor->isOpen());

    grid->setCol(2);
    QTest::keyClick(grid, Qt::Key_A);
    ASSERT_TRUE(editor->isOpen());
    type(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("a"));
    EXPECT_EQ(grid->Row(), 3);
    // Enter lands in column 3 although the rule refuses it: the rule decides where the editor
    // opens, not where a move may end.
    EXPECT_EQ(grid->Col(), 3);
}

TEST_F(GridCellEditorTest, KeyPressHandlerCanRefuseOrReplaceTypedCharacters) {
    // The handler gets the character by reference and changes it before it reaches the text: 0
    // drops it, another value takes its place. After the opening "1", "x,5" therefore adds only
    // ".5".
    QObject::connect(editor, &GridCellEditor::KeyPress, [](int &keyAscii) {
        if (keyAscii == 'x')
            keyAscii = 0;
        else if (keyAscii == ',')
            keyAscii = '.';
    });
    QTest::keyClick(grid, Qt::Key_1);
    type("x,5");
    EXPECT_EQ(editor->text(), QStringLiteral("1.5"));
    type(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("1.5"));
}

TEST_F(GridCellEditorTest, EnterAndEscNeverReachTheEditorsText) {
    QList<int> typed;
    QObject::connect(editor, &GridCellEditor::KeyPress, [&](int &keyAscii) { typed << keyAscii; });
    editor->setMove(13, GridCellEditor::Move::None); // Enter stays in the editor
    QTest::keyClick(grid, Qt::Key_Return);
    type(Qt::Key_Return);
    EXPECT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->text(), QStringLiteral("3"));
    // Neither the Enter that opened the editor nor the one typed into it was passed to KeyPress.
    EXPECT_TRUE(typed.isEmpty());
}

TEST_F(GridCellEditorTest, TextFromAnInputMethodOpensTheEditorWithAllOfIt) {
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("因子Ａ"));
    // The composed text arrives at the grid as one event and not as key presses, so all three
    // characters must be carried into the editor at once, not just the first.
    QApplication::sendEvent(grid, &composed);
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->text(), QStringLiteral("因子Ａ"));
    type(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("因子Ａ"));
}

} // namespace

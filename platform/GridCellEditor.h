#pragma once

#include <QLineEdit>

#include <functional>
#include <map>

namespace platform {

class Grid;

// The floating text box in which the user types into a grid's cells. Grids take no typing of
// their own: a key typed on the grid opens this box laid exactly over the current cell, and the
// box writes its text back into that cell whenever it loses the focus (a click elsewhere, Tab,
// a scroll of the grid, Enter and the arrow keys). Only Esc drops what was typed.
//
// The editor attaches itself to its grid when constructed: a character typed on the grid opens
// it (see begin()), Delete opens it empty, F2 with the cell's text, and a scroll of the grid
// commits it. Screens react through its signals and tune it with the setters below.
class GridCellEditor : public QLineEdit {
    Q_OBJECT

public:
    enum class Move { None, Up, Down, Left, Right };

    // Placed on the grid (which must exist and owns it), hidden; light yellow, borderless, in
    // the grid's font.
    explicit GridCellEditor(Grid *grid);
    ~GridCellEditor() override;

    // Opens the editor over the grid's current cell by a typed character code:
    //   13 (Enter): the cell's text, caret at the end;   8 (Backspace): empty;
    //   32 (Space): the cell's text, caret at the start;
    //   any other code from 0 to 31: nothing, the editor stays closed;
    //   any other character (its Unicode code): that character alone, caret after it, so it
    //   replaces the text.
    // Returns whether the editor opened. Cells the editable predicate refuses never open.
    bool begin(int keyAscii);
    // Writes the text into the cell under edit and closes the editor; nothing when closed.
    void commit();
    // Closes the editor and gives the grid the focus without writing anything.
    void cancel();
    bool isOpen() const { return !isHidden(); }
    // The cell the editor lies over, taken when it opened.
    int EditRow() const { return m_editRow; }
    int EditCol() const { return m_editCol; }

    // Which keys pressed in the editor commit and move the grid's current cell, and where
    // (by key code). Enter and Down move down, Up up, Left left, Right right; the move stays
    // inside the grid's normal cells and scrolls by one when the new cell is not fully shown.
    void setMove(int keyCode, Move move);
    // Which cells may be edited; by default every cell outside the fixed rows and columns.
    void setEditable(std::function<bool(int row, int col)> editable);

signals:
    // A key went down in the editor (before it acts on it); setting the code to 0 keeps the
    // editor from closing or moving for it.
    void KeyDown(int &KeyCode, int Shift);
    // A character is about to be typed into the editor (Enter and Esc never are). Set it to 0
    // to refuse it, or to another code to type that instead (8 erases the character before the
    // caret).
    void KeyPress(int &KeyAscii);
    // The editor wrote its text into cell (row, col); raised on every commit, whether or not
    // the text changed.
    void Committed(int row, int col);
    // The commit gave cell (row, col) another text than it held: raised before Committed. The
    // editor's own change signal misses an edit that leaves the editor's text as it was (Delete
    // after an empty edit, the same character typed over another cell).
    void CellChanged(int row, int col);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void navigate(Move move);
    void placeOverCurrentCell();

    Grid *const m_grid;
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_dropping = false;
    std::map<int, Move> m_moves;
    std::function<bool(int row, int col)> m_editable;
};

} // namespace platform

#include "platform/GridCellEditor.h"

#include "platform/AppInfo.h"
#include "platform/Grid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>

namespace platform {

namespace {

const QColor kEditorBack(255, 255, 192);

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDelete = 46;
constexpr int kKeyF2 = 113;
// Key codes from 128 up come from keys outside the letters and digits, among them the key an
// input method reports while it composes; they open the editor on the cell's text.
constexpr int kFirstWideKeyCode = 128;

QString textOfCode(int code) {
    const char32_t ch = static_cast<char32_t>(code);
    return QString::fromUcs4(&ch, 1);
}

} // namespace

GridCellEditor::GridCellEditor(Grid *grid)
    : QLineEdit(grid), m_grid(grid), m_moves{{kKeyEnter, Move::Down},
                                             {kKeyDown, Move::Down},
                                             {kKeyUp, Move::Up},
                                             {kKeyLeft, Move::Left},
                                             {kKeyRight, Move::Right}} {
    hide();
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kEditorBack);
    setPalette(colours);

    connect(grid, &Grid::KeyPress, this, [this](int &keyAscii) { begin(keyAscii); });
    connect(grid, &Grid::KeyDown, this, [this](int &keyCode, int) {
        if (keyCode == kKeyDelete)
            begin(8);
        else if (keyCode == kKeyF2)
            begin(kKeyEnter);
        else if (keyCode >= kFirstWideKeyCode)
            begin(' ');
    });
    // A scrolled grid moves the cell away from under the editor: keep what was typed.
    connect(grid, &Grid::Scroll, this, [this] {
        if (isOpen()) {
            m_grid->setFocus(Qt::OtherFocusReason);
            commit();
        }
    });
}

GridCellEditor::~GridCellEditor() = default;

void GridCellEditor::setMove(int keyCode, Move move) {
    m_moves[keyCode] = move;
}

void GridCellEditor::setEditable(std::function<bool(int row, int col)> editable) {
    m_editable = std::move(editable);
}

bool GridCellEditor::begin(int keyAscii) {
    if (keyAscii < 0)
        return false;
    if (keyAscii < 32 && keyAscii != kKeyEnter && keyAscii != 8)
        return false;
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    if (row >= m_grid->Rows() || col >= m_grid->Cols())
        return false;
    const bool editable = m_editable ? m_editable(row, col)
                                     : row >= m_grid->FixedRows() && col >= m_grid->FixedCols();
    if (!editable)
        return false;

    m_editRow = row;
    m_editCol = col;
    switch (keyAscii) {
    case kKeyEnter:
        setText(m_grid->TextMatrix(row, col));
        setCursorPosition(static_cast<int>(text().size()));
        break;
    case 8:
        setText(QString());
        break;
    case ' ':
        setText(m_grid->TextMatrix(row, col));
        setCursorPosition(0);
        break;
    default:
        setText(textOfCode(keyAscii));
        setCursorPosition(static_cast<int>(text().size()));
        break;
    }
    placeOverCurrentCell();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    return true;
}

void GridCellEditor::placeOverCurrentCell() {
    QRect cell(twipsToPixels(m_grid->CellLeft()), twipsToPixels(m_grid->CellTop()),
               twipsToPixels(m_grid->CellWidth()), twipsToPixels(m_grid->CellHeight()));
    // A cell that runs on under a scroll bar or the border gives the editor only the part of it
    // that shows, so the editor stays inside the grid.
    const QRect shown = m_grid->viewport()->geometry();
    if (shown.isValid() && cell.intersects(shown))
        cell = cell.intersected(shown);
    setGeometry(cell);
}

void GridCellEditor::commit() {
    if (!isOpen())
        return;
    hide();
    // The grid may have been reshaped while the editor was open; a cell that no longer
    // exists takes nothing.
    if (m_editRow >= m_grid->Rows() || m_editCol >= m_grid->Cols())
        return;
    const bool shown = m_grid->RowIsVisible(m_editRow) && m_grid->ColIsVisible(m_editCol);
    const bool changed = m_grid->TextMatrix(m_editRow, m_editCol) != text();
    m_grid->setTextMatrix(m_editRow, m_editCol, text());
    // A figure that widened the columns pushed the ones right of the first shown along: the
    // cell just typed stays in view, where the user is looking (a cell scrolled away first
    // stays away).
    if (shown && !(m_grid->RowIsVisible(m_editRow) && m_grid->ColIsVisible(m_editCol)))
        m_grid->ShowCell(m_editRow, m_editCol);
    if (changed)
        emit CellChanged(m_editRow, m_editCol);
    emit Committed(m_editRow, m_editCol);
}

void GridCellEditor::cancel() {
    if (!isOpen())
        return;
    // Leaving the editor would commit it: mark the edit as dropped while the focus goes back.
    m_dropping = true;
    m_grid->setFocus(Qt::OtherFocusReason);
    hide();
    m_dropping = false;
}

void GridCellEditor::navigate(Move move) {
    m_grid->setFocus(Qt::OtherFocusReason); // leaving the editor commits it
    commit();
    Grid &grid = *m_grid;
    const int row = grid.Row();
    const int col = grid.Col();
    switch (move) {
    case Move::Down:
        if (row < grid.Rows() - 1) {
            grid.setRow(row + 1);
            if (!grid.RowIsVisible(row + 1))
                grid.setTopRow(grid.TopRow() + 1);
        }
        break;
    case Move::Up:
        if (row > grid.FixedRows()) {
            grid.setRow(row - 1);
            if (!grid.RowIsVisible(row - 1))
                grid.setTopRow(grid.TopRow() - 1);
        }
        break;
    case Move::Left:
        if (col > grid.FixedCols()) {
            grid.setCol(col - 1);
            if (!grid.ColIsVisible(col - 1))
                grid.setLeftCol(grid.LeftCol() - 1);
        }
        break;
    case Move::Right:
        if (col < grid.Cols() - 1) {
            grid.setCol(col + 1);
            if (!grid.ColIsVisible(col + 1))
                grid.setLeftCol(grid.LeftCol() + 1);
        }
        break;
    case Move::None:
        break;
    }
}

void GridCellEditor::keyPressEvent(QKeyEvent *event) {
    // The editor takes every key it is given, so none reaches the grid underneath.
    event->accept();
    int keyCode = Grid::keyCodeOf(*event);
    if (keyCode != 0)
        emit KeyDown(keyCode, Grid::shiftOf(event->modifiers()));
    if (keyCode == kKeyEscape) {
        cancel();
        return;
    }
    if (const auto found = m_moves.find(keyCode);
        found != m_moves.end() && found->second != Move::None) {
        navigate(found->second);
        return;
    }

    const int typed = Grid::keyAsciiOf(*event);
    if (typed == kKeyEnter || typed == kKeyEscape)
        return; // no line break and no beep
    if (typed != 0) {
        int keyAscii = typed;
        emit KeyPress(keyAscii);
        if (keyAscii == 0)
            return;
        if (keyAscii != typed) {
            if (keyAscii == 8)
                backspace();
            else if (keyAscii >= 32)
                insert(textOfCode(keyAscii));
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
    event->accept();
}

void GridCellEditor::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    // Another window or a popup menu coming to the front does not end the edit.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (!m_dropping)
        commit();
}

} // namespace platform

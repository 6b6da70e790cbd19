#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;

// The table control of every screen. Its cells are the data: screens and modules read and write
// them by row and column, header rows and columns included, and files and prints take them from
// here. Rows and columns count from 0; the first FixedRows rows and FixedCols columns are the
// grey header cells that stay in view while the rest scrolls by whole rows and columns.
//
// Sizes and positions are in twips. The grid lays its cells out in whole pixels, so a size reads
// back as the grid uses it: the given twips rounded to a whole pixel (15 twips each).
namespace platform {

class Grid : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Horizontal placement of a cell's text; text is always centred vertically. General puts
    // text that reads as a number on the right and any other text on the left.
    enum class Align { General, Left, Center, Right };
    // Repeat makes Text and the current-cell look properties apply to every selected cell.
    enum class Fill { Single, Repeat };

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    // --- Shape. Growing adds empty rows/columns (rows as high as the font needs, columns of a
    // standard width); shrinking keeps what survives as it was.
    int Rows() const { return static_cast<int>(m_cells.size()); }
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);
    // Inserts an empty row at position `row` (0..Rows); the rows from there on move down one.
    // The new row is as high as the row it pushes down (as the font needs, if that one is
    // hidden).
    void insertRow(int row);

    // --- Text.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // The number a cell's text stands for as data (parseDataCellNumber: the whole text is one
    // number), kept with the text whenever it is set, so a grid of typed data is read without
    // parsing it again: 0 for an empty cell (blanks alone included), no value for a text that
    // is not wholly a number ("12abc").
    std::optional<double> NumberMatrix(int row, int col) const;
    // The current cell's text; with FillStyle Repeat a set fills every selected cell.
    QString Text() const;
    void setText(const QString &text);
    Fill FillStyle() const { return m_fill; }
    void setFillStyle(Fill fill) { m_fill = fill; }
    // The selection as text: TAB between the cells of a row, CR between rows; a cell holding a
    // TAB or a line end, or starting with a double quote, stands in double quotes with its own
    // quotes doubled, so that parseClip gives every cell back as it was.
    QString Clip() const;
    // A block of cells as clipboard text holds it, written by a spreadsheet, an editor or Clip:
    // TAB parts the fields of a row; rows end at CR LF, LF or CR; a field in double quotes may
    // hold TABs, line ends and doubled quotes. The line ends after the last row end the block,
    // however many; a blank line inside it is a row of empty fields. The block is as wide as its
    // widest row without the fields empty in every row at the right end (a TAB ending every
    // row); a block of empty fields alone keeps its widest row.
    struct ClipBlock {
        std::vector<QStringList> rows;
        int Rows() const { return static_cast<int>(rows.size()); }
        int Cols() const;
    };
    static ClipBlock parseClip(const QString &text);
    // What a paste met: the block, and the room for it from the selection's top-left cell
    // (Row, Col): with more than one cell selected the selection, with one cell the grid up to
    // its last row and column; in either case it ends before the first cell the user cannot
    // type in (a fixed or hidden row or column) and before the first column that takes no data.
    // A block that reaches across such a column as a whole row copied from the grid does (see
    // setClip) finds the room it needs.
    struct ClipFit {
        int row = 0;
        int col = 0;
        int blockRows = 0;
        int blockCols = 0;
        int roomRows = 0;
        int roomCols = 0;
        bool rangeSelected = false;
        bool fits() const { return blockRows <= roomRows && blockCols <= roomCols; }
    };
    // Pastes clipboard text as a block from the selection's top-left cell when the block fits
    // its room; a block that does not fit changes no cell. The block lands whole: an empty
    // field, or a row shorter than the block, empties its cells; cells of the selection beyond
    // the block keep their text. `takesData` tells the columns that take data (all, when not
    // given); the others are never written, and a block reaches across one only where its
    // fields there are empty or the text the cell holds, as in a whole row copied from the grid.
    // An empty text is no block and changes nothing.
    ClipFit setClip(const QString &text, const std::function<bool(int col)> &takesData = {});

    // --- Current cell and selection. Setting Row (Col) by code collapses RowSel (ColSel) onto
    // it, raises RowColChange when the cell changes, never Click, and does not scroll.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    // Sorts the rows from Row to RowSel (fixed rows excepted) in ascending order of their text
    // in column Col: empty cells first, then numbers by value, then other text; rows that
    // compare equal keep their order. Whole rows move: every cell's text and look, and the
    // row's height.
    void Sort();

    // --- Geometry in twips. Row and column positions are offsets from the grid's own top-left
    // corner at the current scroll; a row scrolled out above the first visible row lies above
    // the fixed rows (behind them), at the position scrolling would put it.
    int RowHeight(int row) const;
    void setRowHeight(int row, double twips); // 0 hides the row; it keeps its text and counts
    int ColWidth(int col) const;
    void setColWidth(int col, double twips);
    int RowPos(int row) const;
    int ColPos(int col) const;
    int CellLeft() const { return ColPos(m_col); }
    int CellTop() const { return RowPos(m_row); }
    int CellWidth() const { return ColWidth(m_col); }
    int CellHeight() const { return RowHeight(m_row); }
    // First scrollable row/column shown; sets are kept within the scroll range.
    int TopRow() const { return m_topRow; }
    void setTopRow(int row);
    int LeftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    // Whether the row/column lies wholly inside the grid's visible area.
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;
    // The height at which the grid shows its fixed rows and the first `rows` rows after them
    // (hidden rows not counted) whole inside its frame, above the horizontal scroll bar where its
    // columns at its present width need one; the rows after those scroll.
    int HeightForRows(int rows) const;
    // Scrolls by the fewest whole rows and columns that bring the cell wholly into view, as a
    // click on a cell cut by the grid's edge does.
    void ShowCell(int row, int col);
    // The part of the scrollable columns first..last that shows between the fixed columns and
    // the right edge of the visible area, as a left offset from the grid's top-left corner and
    // a width, in twips; nothing when none of it shows. Captions laid over a block of columns
    // stand there, so they stay readable whichever part of their block is in view.
    struct ShownSpan {
        int left;
        int width;
    };
    std::optional<ShownSpan> ColSpanShown(int first, int last) const;

    // --- Look. Colours are plain RGB.
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    QColor BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(const QColor &color);
    QColor ForeColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(const QColor &color);
    // Alignment of the column's cells outside the fixed rows (fixed columns included).
    Align ColAlignment(int col) const;
    void setColAlignment(int col, Align align);
    // Alignment of the column's cells in the fixed rows; until set it follows ColAlignment.
    Align FixedAlignment(int col) const;
    void setFixedAlignment(int col, Align align);
    double FontSize() const;
    void setFontSize(double points);
    // Columns that fit their figures: no shown column is narrower than the widest text of its
    // cells outside the fixed rows and columns (bold cells in bold); a text, a font or a width
    // that would cut one widens the column instead. The captions of the fixed cells keep the
    // layout's widths. Columns never narrow by themselves, and hidden columns (width 0) stay
    // hidden. EachColumn fits every column by its own cells; ScrollableAlike gives all the
    // scrollable columns the width the widest text among them needs, so that columns laid out
    // alike stay alike (prints that page them by one width rely on it); EveryCell fits every
    // column by all of its cells, the captions of the fixed rows and columns included, for grids
    // that show results whose headings grow with them (a term and its coefficient). Off by
    // default: grids whose widths are part of their layout keep them.
    enum class FitText { Off, EachColumn, ScrollableAlike, EveryCell };
    FitText ColumnsFitText() const { return m_fitText; }
    void setColumnsFitText(FitText fit);

    // Whole cells only: a scrollable row or column cut by the bottom or right edge of the
    // visible area is not shown there (the area stays blank and takes no click), so no text
    // stands cut at the grid's frame; scrolling brings it in whole. The first scrollable row and
    // column show even when they are larger than the area. Off by default.
    bool WholeCellsOnly() const { return m_wholeCellsOnly; }
    void setWholeCellsOnly(bool whole);

    // The current cell's own look (with FillStyle Repeat a set applies to every selected cell).
    // A colour reads back as the cell shows it: its own, else the grid's colour for its kind.
    QColor CellBackColor() const { return CellBackColor(m_row, m_col); }
    void setCellBackColor(const QColor &color);
    QColor CellForeColor() const { return CellForeColor(m_row, m_col); }
    void setCellForeColor(const QColor &color);
    bool CellFontBold() const { return CellFontBold(m_row, m_col); }
    void setCellFontBold(bool bold);
    Align CellAlignment() const { return CellAlignment(m_row, m_col); }
    void setCellAlignment(Align align);
    // The same for any cell, by position.
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &color);
    bool CellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    Align CellAlignment(int row, int col) const; // the alignment in effect for the cell
    void setCellAlignment(int row, int col, Align align);

    // --- Keys as the screens' handlers receive them: the key codes they test (Enter 13, Esc 27,
    // arrows 37-40, Delete 46, F2 113, letters 65-90, punctuation keys from 186 up, …; 0 for a
    // key without one), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the typed character
    // (Enter 13, Backspace 8, Ctrl+letter 1-26, otherwise the character's Unicode code, also for
    // Japanese characters; 0 when the key types nothing).
    static int keyCodeOf(const QKeyEvent &event);
    static int shiftOf(Qt::KeyboardModifiers modifiers);
    static int keyAsciiOf(const QKeyEvent &event);

    // --- Misuse. An access outside the grid (a row or column that does not exist) is a fault
    // of the calling code: nothing is written, a read gives an empty value, and the handler is
    // told what happened. By default it logs a critical message; tests install one that fails
    // the test.
    using InternalErrorHandler = std::function<void(const QString &what)>;
    static void setInternalErrorHandler(InternalErrorHandler handler);

signals:
    // A left click by the user on a cell outside the fixed rows and columns, after that cell
    // has become current. Clicks on fixed cells never move the current cell and raise no Click.
    void Click();
    // A left click by the user on a fixed cell (a heading or a row label): pressed and released
    // on the same cell. The current cell stays where it was.
    void FixedClick(int row, int col);
    // The current cell changed (by the user or by code).
    void RowColChange();
    // TopRow or LeftCol changed.
    void Scroll();
    // Columns grew to fit their figures (ColumnsFitText); the screen may make room for them.
    void ColumnsWidened();
    // A key went down on the grid; a handler may set the code to 0 to keep the grid from
    // moving the current cell for it.
    void KeyDown(int &KeyCode, int Shift);
    // A character was typed on the grid (it arrives after KeyDown).
    void KeyPress(int &KeyAscii);
    void GotFocus();
    void LostFocus();
    // Button 1 left, 2 right, 4 middle; X and Y in twips from the grid's top-left corner.
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void changeEvent(QEvent *event) override;

private:
    struct Cell {
        QString text;
        double number = 0; // of the text, NaN where it reads as no number
        std::optional<QColor> back;
        std::optional<QColor> fore;
        bool bold = false;
        std::optional<Align> align;
    };
    // Every text goes into a cell through here, so its number always goes with it.
    static void setCellText(Cell &cell, const QString &text);
    struct ViewportPlan {
        int width;
        int height;
        bool verticalBar;
        bool horizontalBar;
    };
    struct Span {
        int index;
        int start; // pixels from the viewport's top/left
        int size;
    };

    // Fitting columns to their texts, in pixels; each returns whether a column widened (the
    // caller lays the grid out again).
    int textPixels(const Cell &cell) const;
    bool sharesWidth(int col) const;
    bool widenTo(int col, int pixels);
    // Whether the cell's text counts for its column's width in the fit mode in force.
    bool fitsCell(int row, int col) const;
    bool widenToCell(int row, int col);
    bool widenToTexts(int col);
    void fitAllColumns();
    // The widest text among the scrollable cells (ScrollableAlike), kept between changes so
    // that laying out thousands of columns does not rescan every cell for each one.
    int alikeWidestText() const;
    void noteTextChange(int row, int col, int oldPixels, int newPixels);
    void forgetTextWidths() { m_alikeWidest.reset(); }
    void widenedBy(std::vector<Span> before);

    // Every change of a width or height goes through these, which keep the totals and the
    // running column offsets.
    void putColWidth(int col, int pixels);
    void putRowHeight(int row, int pixels);
    void resetSizes();

    bool checkCell(int row, int col, const char *operation) const;
    bool checkRow(int row, const char *operation) const;
    bool checkCol(int col, const char *operation) const;
    static void reportMisuse(const QString &what);

    template <typename Apply> void applyToTarget(Apply apply);
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    bool isSelected(int row, int col) const;
    void setCurrent(int row, int col, bool collapseSelection);
    void keepCurrentOutOfHeader();

    // Pixel layout.
    int fixedHeight() const;
    int fixedWidth() const;
    int rowY(int row) const;
    int colX(int col) const;
    int colStart(int col) const;
    ViewportPlan planViewport() const;
    int maxTopRow(int viewportHeight) const;
    int maxLeftCol(int viewportWidth) const;
    std::vector<Span> visibleRows(int viewportHeight) const;
    std::vector<Span> visibleCols(int viewportWidth) const;
    void relayout();
    void setTopRowInternal(int row, bool notify);
    void setLeftColInternal(int col, bool notify);
    void scrollIntoView(int row, int col);
    std::optional<std::pair<int, int>> cellAt(QPoint viewportPos) const;
    int resizeHandleAt(QPoint viewportPos) const;
    QPointF toTwips(QPoint viewportPos) const;

    // User moves.
    void moveByKey(int keyCode, int shift);
    void dragSelectionTo(QPoint viewportPos);

    std::vector<std::vector<Cell>> m_cells; // [row][col]
    int m_cols = 0;
    std::vector<int> m_rowHeight; // pixels
    std::vector<int> m_colWidth;  // pixels
    std::int64_t m_totalHeight = 0;
    std::int64_t m_totalWidth = 0;
    // m_colStart[c]: the widths of columns 0..c-1; rebuilt when a width has changed.
    mutable std::vector<int> m_colStart;
    mutable bool m_colStartValid = false;
    mutable std::optional<int> m_alikeWidest;
    mutable std::optional<QFontMetrics> m_plainMetrics;
    mutable std::optional<QFontMetrics> m_boldMetrics;
    // The columns as shown before a widening moved them, kept until the new layout is painted:
    // a press arriving in between (the press whose focus change wrote the figure that widened
    // them) means the cell the user saw under the pointer.
    std::optional<std::vector<Span>> m_colsBeforeWidening;
    std::vector<Align> m_colAlign;
    std::vector<std::optional<Align>> m_fixedAlign;
    int m_fixedRows = 0;
    int m_fixedCols = 0;

    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    int m_topRow = 0;
    int m_leftCol = 0;
    Fill m_fill = Fill::Single;

    QColor m_backColor;
    QColor m_foreColor;
    QColor m_backColorFixed;
    QColor m_foreColorFixed;

    FitText m_fitText = FitText::Off;
    bool m_wholeCellsOnly = false;
    bool m_relayingOut = false;
    bool m_hasFocus = false; // focus as the screens see it: not lost to another window
    bool m_selectingByMouse = false;
    bool m_clickPending = false; // left press on a cell that may become a Click on release
    // The fixed cell a left press went down on, which a release on it makes a FixedClick.
    std::optional<std::pair<int, int>> m_fixedPress;
    int m_resizingCol = -1;
    int m_resizeStartX = 0;
    int m_resizeStartWidth = 0;
};

} // namespace platform

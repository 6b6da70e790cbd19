/*
 * Keeps a table of cells with its own row heights and column widths, and paints it directly on a
 * scroll area's viewport, with leading fixed rows and columns that do not scroll. Sizes are held
 * in pixels, while the geometry calls for screens work in twips. Changes of shape, size or font
 * end in relayout(), which settles the scroll bars and the first scrolled row and column;
 * painting, hit testing and visibility all start from those two. Size totals, column offsets and
 * text widths are cached and must be adjusted or dropped when their source changes. Mouse, key and
 * input method events update the selection and go out as signals.
 */
#include "platform/Grid.h"

#include "platform/Controls.h"
#include "platform/NumberText.h"

#include "platform/AppInfo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace platform {

namespace {

// The look of the classic table control the screens were drawn for.
const QColor kFixedBack(212, 208, 200);
const QColor kGridLine(192, 192, 192);
const QColor kFixedShadow(128, 128, 128);
const QColor kFixedLight(255, 255, 255);
const QColor kSelectionBack(10, 36, 106);
const QColor kSelectionFore(255, 255, 255);
const QColor kBeyondCells(128, 128, 128);
constexpr int kDefaultColWidth = 64; // pixels
constexpr int kTextPadding = 3;      // pixels between a cell's edge and its text
constexpr int kResizeGrip = 2;       // pixels either side of a column boundary

// The handler lives in a function-local static, so it is constructed on first use whatever the
// order of static initialisation. It is returned by reference because setInternalErrorHandler()
// assigns through it.
Grid::InternalErrorHandler &internalErrorHandler() {
    static Grid::InternalErrorHandler handler;
    return handler;
}

// A cell counts as a number only when its whole text (blanks around it aside) is one, as a bare
// item of a screen file must be. Sorting and the general alignment both go by this.
std::optional<double> wholeTextNumber(const QString &text) {
    return parseCompleteNumber(text);
}

// Only the field that goes with kind is filled and the other keeps its default, so a comparison
// has to look at kind before it reads number or text.
struct SortKey {
    int kind; // 0 empty, 1 number, 2 other text
    double number;
    QString text;
};

// Blank text is tested first, so a cell holding only spaces ranks with the empty ones. The number
// is worked out once here and not at every comparison of the sort.
SortKey sortKeyOf(const QString &text) {
    if (text.trimmed().isEmpty())
        return {0, 0.0, {}};
    if (const auto number = wholeTextNumber(text))
        return {1, *number, {}};
    return {2, 0.0, text};
}

// Orders by kind first, then by value within the kind. The cells "abc", "10", "" and "9" come out
// as "", "9", "10", "abc": the numbers compare as 9 < 10, where a text comparison would put "10"
// first.
bool sortsBefore(const SortKey &a, const SortKey &b) {
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.kind == 1)
        return a.number < b.number;
    if (a.kind == 2)
        return QString::compare(a.text, b.text, Qt::CaseSensitive) < 0;
    // Two empty cells are equal, and the answer must be false both ways round for std::stable_sort
    // to have a valid ordering and leave them in their present order.
    return false;
}

// The codes are those of MouseButton in Form.h, so a handler can treat a press on the grid like
// one on the screen itself. Any other button is reported as 0.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

bool keepsScreenFocus(Qt::FocusReason reason) {
    // Switching to another window or opening a popup does not take the focus away from the
    // control as the screens see it.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

Grid::Grid(QWidget *parent)
    : QAbstractScrollArea(parent), m_backColor(Qt::white), m_foreColor(Qt::black),
      m_backColorFixed(kFixedBack), m_foreColorFixed(Qt::black) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    // Without tracking, moves would arrive only while a button is down, and mouseMoveEvent() could
    // not show the resize cursor when the pointer merely passes over a column boundary.
    viewport()->setMouseTracking(true);
    // paintEvent() fills the whole area to be painted itself, so a background fill beforehand
    // would be wasted.
    viewport()->setAutoFillBackground(false);

    // A scroll bar's value counts from the first row or column that scrolls: with 2 fixed rows,
    // value 0 means top row 2 and value 3 means top row 5. Code that sets the bars subtracts the
    // fixed count again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { setTopRowInternal(m_fixedRows + value, true); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { setLeftColInternal(m_fixedCols + value, true); });

    // A new grid has two rows and two columns, the first of each fixed, and the one normal cell
    // current.
    setCols(2);
    setRows(2);
    // These members are assigned directly, so no RowColChange goes out for the starting position.
    // The relayout() that follows brings the scroll bars in line with them.
    m_fixedRows = 1;
    m_fixedCols = 1;
    m_row = m_rowSel = m_topRow = 1;
    m_col = m_colSel = m_leftCol = 1;
    relayout();
}

Grid::~Grid() = default;

// --- Misuse ---------------------------------------------------------------------------------

void Grid::setInternalErrorHandler(InternalErrorHandler handler) {
    // Replaces the handler for every grid in the program. An empty function brings back the
    // qCritical() output of reportMisuse().
    internalErrorHandler() = std::move(handler);
}

void Grid::reportMisuse(const QString &what) {
    if (const auto &handler = internalErrorHandler())
        handler(what);
    else
        qCritical("Internal error in a grid: %s", qUtf8Printable(what));
}

// Valid rows run from 0 to Rows() - 1. A failed check is reported under the name given in
// operation, and the caller then returns a neutral value or leaves the grid as it is; the indexing
// after a check relies on that early return.
bool Grid::checkRow(int row, const char *operation) const {
    if (row >= 0 && row < Rows())
        return true;
    reportMisuse(QStringLiteral("%1: row %2 outside a grid of %3 rows")
                     .arg(QLatin1String(operation))
                     .arg(row)
                     .arg(Rows()));
    return false;
}

bool Grid::checkCol(int col, const char *operation) const {
    if (col >= 0 && col < m_cols)
        return true;
    reportMisuse(QStringLiteral("%1: column %2 outside a grid of %3 columns")
                     .arg(QLatin1String(operation))
                     .arg(col)
                     .arg(m_cols));
    return false;
}

// Checks both indices at once so that a bad cell gives one message with the full position instead
// of one for the row and another for the column.
bool Grid::checkCell(int row, int col, const char *operation) const {
    if (row >= 0 && row < Rows() && col >= 0 && col < m_cols)
        return true;
    reportMisuse(QStringLiteral("%1(%2, %3) outside a grid of %4 rows and %5 columns")
                     .arg(QLatin1String(operation))
                     .arg(row)
                     .arg(col)
                     .arg(Rows())
                     .arg(m_cols));
    return false;
}

// --- Shape ----------------------------------------------------------------------------------

void Grid::setRows(int rows) {
    // The fixed rows must exist, so a caller that wants fewer rows than that has to lower the
    // fixed count first. A refused call changes nothing.
    if (rows < m_fixedRows) {
        reportMisuse(QStringLiteral("Rows = %1 with %2 fixed rows").arg(rows).arg(m_fixedRows));
        return;
    }
    const int defaultHeight = QFontMetrics(font()).height() + 4;
    // resize() fills in only the rows it adds. Rows that stay keep their texts, colours and
    // heights, so shrinking and growing again brings back empty rows only at the end.
    m_cells.resize(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(m_cols)));
    m_rowHeight.resize(static_cast<size_t>(rows), defaultHeight);
    resetSizes();
    forgetTextWidths();
    // The last index is held at 0 even for a grid without rows, so m_row does not become negative;
    // the range checks then reject it. With row 7 current, cutting the grid to 5 rows makes last 4
    // and moves the current row to 4.
    const int last = std::max(0, rows - 1);
    const bool moved = m_row > last;
    m_row = std::min(m_row, last);
    m_rowSel = std::min(m_rowSel, last);
    relayout();
    // The signal waits until relayout() is done, so a handler that asks for positions gets those
    // of the new shape.
    if (moved)
        emit RowColChange();
    keepCurrentOutOfHeader();
}

void Grid::setCols(int cols) {
    if (cols < m_fixedCols) {
        reportMisuse(QStringLiteral("Cols = %1 with %2 fixed columns").arg(cols).arg(m_fixedCols));
        return;
    }
    // The cells of each row, the widths and both alignment lists are all indexed by column, so
    // they have to be resized together here before relayout() or a signal handler reads any of
    // them.
    m_cols = cols;
    for (auto &row : m_cells)
        row.resize(static_cast<size_t>(cols));
    m_colWidth.resize(static_cast<size_t>(cols), kDefaultColWidth);
    resetSizes();
    forgetTextWidths();
    m_colAlign.resize(static_cast<size_t>(cols), Align::General);
    // Added entries are empty optionals, which FixedAlignment() reads as "same as the column".
    m_fixedAlign.resize(static_cast<size_t>(cols));
    const int last = std::max(0, cols - 1);
    const bool moved = m_col > last;
    m_col = std::min(m_col, last);
    m_colSel = std::min(m_colSel, last);
    relayout();
    if (moved)
        emit RowColChange();
    keepCurrentOutOfHeader();
}

void Grid::setFixedRows(int rows) {
    // A fixed count equal to the number of rows is allowed and leaves no normal row at all; the
    // code that moves the current cell has to allow for that.
    if (rows < 0 || rows > Rows()) {
        reportMisuse(QStringLiteral("FixedRows = %1 on a grid of %2 rows").arg(rows).arg(Rows()));
        return;
    }
    m_fixedRows = rows;
    // The scrolled part must not begin inside the fixed rows, or a row would be shown twice. Going
    // from 1 to 3 fixed rows with top row 1 moves the top row to 3; a top row already at 8 stays
    // there unless relayout() lowers it.
    m_topRow = std::max(m_topRow, rows);
    // The cached widest text covers the scrollable cells only, and this call has just changed
    // which cells those are.
    forgetTextWidths();
    relayout();
    keepCurrentOutOfHeader();
}

void Grid::setFixedCols(int cols) {
    if (cols < 0 || cols > m_cols) {
        reportMisuse(
            QStringLiteral("FixedCols = %1 on a grid of %2 columns").arg(cols).arg(m_cols));
        return;
    }
    m_fixedCols = cols;
    m_leftCol = std::max(m_leftCol, cols);
    forgetTextWidths();
    relayout();
    keepCurrentOutOfHeader();
}

// A change of shape that leaves the current cell in the header rows or columns moves it to the
// first normal cell, where the user's current cell always is.
void Grid::keepCurrentOutOfHeader() {
    // The move is made only where a normal row or column exists to go to; in a grid of nothing but
    // fixed rows the row index stays.
    const int row = m_row < m_fixedRows && m_fixedRows < Rows() ? m_fixedRows : m_row;
    const int col = m_col < m_fixedCols && m_fixedCols < m_cols ? m_fixedCols : m_col;
    // setCurrent() collapses the selection, so it is called only when the position really has to
    // change; otherwise every change of shape would drop what the user had selected.
    if (row != m_row || col != m_col)
        setCurrent(row, col, true);
}

void Grid::insertRow(int row) {
    // An index equal to Rows() is valid here, unlike in checkRow(), and appends the row at the
    // end.
    if (row < 0 || row > Rows()) {
        reportMisuse(QStringLiteral("insertRow(%1) on a grid of %2 rows").arg(row).arg(Rows()));
        return;
    }
    // The new row takes the height of the row it pushes down, so it looks like its
    // neighbours; a hidden neighbour would hide it, so then the font's height is used.
    int height = QFontMetrics(font()).height() + 4;
    // An appended row has no row to push down, so the last row serves as its neighbour. In a grid
    // without rows the index is -1 and the font's height stands.
    const int neighbour = row < Rows() ? row : Rows() - 1;
    if (neighbour >= 0 && m_rowHeight[static_cast<size_t>(neighbour)] > 0)
        height = m_rowHeight[static_cast<size_t>(neighbour)];
    m_cells.insert(m_cells.begin() + row, std::vector<Cell>(static_cast<size_t>(m_cols)));
    m_rowHeight.insert(m_rowHeight.begin() + row, height);
    resetSizes();
    relayout();
}

// --- Text -----------------------------------------------------------------------------------

namespace {

// NaN stands for "not a number" so that a cell can hold a plain double; NumberMatrix() turns it
// back into an empty optional. This uses a different parser from the one that decides sorting and
// alignment.
double numberOfText(const QString &text) {
    return parseDataCellNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace

// Text and number have to change together, so every write of a cell's text goes through here. The
// text is parsed once on writing, which makes repeated reads through NumberMatrix() cheap.
void Grid::setCellText(Cell &cell, const QString &text) {
    cell.text = text;
    cell.number = numberOfText(text);
}

std::optional<double> Grid::NumberMatrix(int row, int col) const {
    // A position outside the grid yields 0.0, whereas a real cell whose text is no number yields
    // an empty optional, so the two outcomes differ for the caller.
    if (!checkCell(row, col, "NumberMatrix"))
        return 0.0;
    const double number = m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].number;
    if (std::isnan(number))
        return std::nullopt;
    return number;
}

QString Grid::TextMatrix(int row, int col) const {
    if (!checkCell(row, col, "TextMatrix"))
        return {};
    return m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].text;
}

void Grid::setTextMatrix(int row, int col, const QString &text) {
    if (!checkCell(row, col, "TextMatrix"))
        return;
    Cell &cell = m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
    // Writing the same text again costs neither a measurement nor a layout, which matters to
    // screens that refresh whole tables.
    if (cell.text == text)
        return;
    // The old width has to be measured before the text is replaced, because noteTextChange() needs
    // it to tell whether the widest text has just gone. When no widest text is cached there is
    // nothing to keep up to date and both measurements are skipped.
    const bool tracked = m_alikeWidest && !isFixed(row, col);
    const int oldPixels = tracked ? textPixels(cell) : 0;
    setCellText(cell, text);
    if (tracked)
        noteTextChange(row, col, oldPixels, textPixels(cell));
    // The columns as now shown must be recorded before widenToCell() changes them. They are
    // gathered only when the text is wider than its column; a hidden column also meets that test,
    // but it is not widened and the list is then simply dropped.
    std::vector<Span> before;
    if (m_fitText != FitText::Off && fitsCell(row, col) &&
        textPixels(cell) > m_colWidth[static_cast<size_t>(col)])
        before = visibleCols(planViewport().width);
    if (widenToCell(row, col)) {
        widenedBy(std::move(before));
        relayout();
        // Sent after the layout, so a handler that places something beside the grid reads the new
        // positions.
        emit ColumnsWidened();
    }
    viewport()->update();
}

QString Grid::Text() const {
    return TextMatrix(m_row, m_col);
}

// Applies a change to the current cell or, with Fill::Repeat, to every cell of the selection. It
// does not measure anything: a caller whose change can alter a text's width must call
// forgetTextWidths() and fitAllColumns() afterwards, as setText() and setCellFontBold() do.
template <typename Apply> void Grid::applyToTarget(Apply apply) {
    if (m_fill == Fill::Repeat) {
        // The selection may run either way from the current cell: with row 5 current and 2 as its
        // other end, the loop has to go from 2 to 5.
        const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
        const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if (checkCell(r, c, "Text"))
                    apply(m_cells[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    } else if (checkCell(m_row, m_col, "Text")) {
        apply(m_cells[static_cast<size_t>(m_row)][static_cast<size_t>(m_col)]);
    }
    viewport()->update();
}

void Grid::setText(const QString &text) {
    applyToTarget([&](Cell &cell) { setCellText(cell, text); });
    // Many cells may have changed at once, so the cached width is dropped whole instead of being
    // followed cell by cell as in setTextMatrix().
    forgetTextWidths();
    fitAllColumns();
}

namespace {

// A cell's text as a field of clipboard text: in double quotes, its own quotes doubled, when it
// holds what parts fields or rows or starts with a quote, so that the reader gives it back whole.
QString clipField(const QString &text) {
    // A quote inside the text needs no quoting unless it comes first: a"b goes out unchanged,
    // while "x" becomes """x""", its own quotes doubled and a pair put round it. parseClip()
    // undoes exactly this.
    const bool quoted = text.startsWith(QLatin1Char('"')) || text.contains(QLatin1Char('\t')) ||
                        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

bool endsField(QChar c) {
    return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

QString Grid::Clip() const {
    const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    // These are the smallest and largest corners of the selection, so checking the two covers
    // every cell between them.
    if (!checkCell(r0, c0, "Clip") || !checkCell(r1, c1, "Clip"))
        return {};
    QStringList lines;
    for (int r = r0; r <= r1; ++r) {
        QStringList values;
        for (int c = c0; c <= c1; ++c)
            values << clipField(m_cells[static_cast<size_t>(r)][static_cast<size_t>(c)].text);
        lines << values.join(QLatin1Char('\t'));
    }
    // A carriage return stands between rows and none follows the last one, so a single cell gives
    // just its own text.
    return lines.join(QLatin1Char('\r'));
}

// Rows of a block may differ in length, and the longest one gives the width. setClip() treats the
// missing fields of a shorter row as empty.
int Grid::ClipBlock::Cols() const {
    int cols = 0;
    for (const QStringList &values : rows)
        cols = std::max(cols, static_cast<int>(values.size()));
    return cols;
}

// Splits clipboard text into rows of fields in one pass from left to right, then trims what other
// programs add at the end. The text a, tab, b, CR LF, c, CR LF gives the rows {a, b} and {c}: each
// line end is consumed with its row, so the last one starts no further row.
Grid::ClipBlock Grid::parseClip(const QString &text) {
    ClipBlock block;
    // Whether each row was a line with nothing on it: only such lines after the block are line
    // ends that end it.
    std::vector<bool> bare;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lineStart = i;
        QStringList fields;
        // Each turn reads one field and goes round again only after a tab. A line that ends in a
        // tab therefore gets a last, empty field.
        for (;;) {
            QString field;
            qsizetype j = i;
            bool closed = false;
            if (j < n && text[j] == QLatin1Char('"')) {
                // A quoted field runs to the quote that is not doubled; a quote never closed
                // was only a character, and the field reads as it stands.
                for (++j; j < n && !closed; ++j) {
                    // Two quotes in a row stand for one, so "a""b" reads as a"b. On the closing
                    // quote the loop still advances j before it stops, which leaves j on the
                    // character after the quote.
                    if (text[j] != QLatin1Char('"'))
                        field += text[j];
                    else if (j + 1 < n && text[j + 1] == QLatin1Char('"'))
                        field += text[++j];
                    else
                        closed = true;
                }
                // Going back to the start of the field makes the loop below read it again as plain
                // text, this time with its opening quote and only up to the next separator.
                if (!closed) {
                    field.clear();
                    j = i;
                }
            }
            // Whatever stands after a closing quote up to the field's end is part of the field,
            // as spreadsheets read it.
            while (j < n && !endsField(text[j]))
                field += text[j++];
            fields << field;
            i = j;
            if (i < n && text[i] == QLatin1Char('\t')) {
                ++i;
                continue;
            }
            break;
        }
        // The test is that no character was consumed. A line with a single tab or with an empty
        // pair of quotes did consume some, so it stays a row even at the end of the block.
        bare.push_back(i == lineStart);
        block.rows.push_back(fields);
        // One line end closes the row, whichever form the program that wrote it uses.
        if (i < n && text[i] == QLatin1Char('\r')) {
            ++i;
            if (i < n && text[i] == QLatin1Char('\n'))
                ++i;
        } else if (i < n && text[i] == QLatin1Char('\n')) {
            ++i;
        }
    }
    // An editor copies the empty lines below the last one it was asked for, and every line
    // ends with a line end: none of them is a row of the block.
    while (!bare.empty() && bare.back()) {
        bare.pop_back();
        block.rows.pop_back();
    }
    // A spreadsheet may end every row with a tab: the columns empty in every row at the right
    // end are no part of the block. A block of nothing but empty cells keeps its width, as the
    // cells it was copied from had it.
    int width = 0;
    // Looks in each row only at columns beyond the width found so far. For {a, b, ""} and {c, "",
    // ""} the first row gives 2, the second has nothing further right, and both rows are cut to
    // two fields.
    for (const QStringList &fields : block.rows)
        for (int j = static_cast<int>(fields.size()); j > width; --j)
            if (!fields[j - 1].isEmpty()) {
                width = j;
                break;
            }
    if (width > 0)
        for (QStringList &fields : block.rows)
            if (fields.size() > width)
                fields.resize(width);
    return block;
}

// Pastes a block at the top left of the selection, either whole or not at all. The result carries
// the block's size and the room found even when nothing is written, so the caller can tell why.
Grid::ClipFit Grid::setClip(const QString &text, const std::function<bool(int col)> &takesData) {
    const int r0 = std::min(m_row, m_rowSel), r1 = std::max(m_row, m_rowSel);
    const int c0 = std::min(m_col, m_colSel), c1 = std::max(m_col, m_colSel);
    ClipFit fit;
    fit.row = r0;
    fit.col = c0;
    if (!checkCell(r0, c0, "Clip") || !checkCell(r1, c1, "Clip"))
        return fit;
    const ClipBlock block = parseClip(text);
    fit.blockRows = block.Rows();
    fit.blockCols = block.Cols();
    fit.rangeSelected = r0 != r1 || c0 != c1;
    // A selection of several cells bounds the paste, while a single cell lets it run to the end of
    // the grid.
    const int lastRow = fit.rangeSelected ? r1 : Rows() - 1;
    const int lastCol = fit.rangeSelected ? c1 : m_cols - 1;
    // An empty function accepts every column. It must be tested before the call, since calling an
    // empty std::function throws.
    const auto takes = [&takesData](int col) { return !takesData || takesData(col); };
    const auto shown = [this](int col) { return m_colWidth[static_cast<size_t>(col)] > 0; };
    // A row shorter than the block gives empty text for the fields it lacks, so pasting clears
    // those cells instead of leaving their old values.
    const auto field = [&block](int i, int j) {
        const QStringList &values = block.rows[static_cast<size_t>(i)];
        return j < values.size() ? values[j] : QString();
    };
    // Cells the user cannot type in take no pasted value either: the block stops short of the
    // header cells, of rows and columns the screen hides and of columns that take no data.
    if (r0 >= m_fixedRows)
        while (r0 + fit.roomRows <= lastRow &&
               m_rowHeight[static_cast<size_t>(r0 + fit.roomRows)] > 0)
            ++fit.roomRows;
    if (c0 >= m_fixedCols)
        while (c0 + fit.roomCols <= lastCol && shown(c0 + fit.roomCols) && takes(c0 + fit.roomCols))
            ++fit.roomCols;
    if (fit.blockRows == 0)
        return fit;
    // A block laid out as the grid's rows are (a whole row copied from it) reaches across a
    // column that takes no data where it has nothing for it: its field there is empty, or the
    // text the cell already holds, in every row. Any other value would be lost there.
    if (!fit.fits() && fit.blockRows <= fit.roomRows && c0 >= m_fixedCols) {
        // Walks on from the counted room over the remaining columns of the block. With room for 2
        // columns and a block of 4, an empty field over a column that takes no data at offset 2
        // and an open column at offset 3 bring span to 4.
        int span = fit.roomCols;
        const auto passes = [&](int j) {
            const int col = c0 + j;
            if (col > lastCol || !shown(col))
                return false;
            if (takes(col))
                return true;
            for (int i = 0; i < fit.blockRows; ++i) {
                const QString value = field(i, j);
                if (!value.isEmpty() &&
                    value != m_cells[static_cast<size_t>(r0 + i)][static_cast<size_t>(col)].text)
                    return false;
            }
            return true;
        };
        while (span < fit.blockCols && passes(span))
            ++span;
        // The wider room counts only if it reaches the full width of the block; otherwise the
        // result keeps the room counted first.
        if (span == fit.blockCols)
            fit.roomCols = span;
    }
    if (!fit.fits())
        return fit;
    // Writing starts only after every check has passed. Columns that take no data are left out
    // here too, as the block may reach across them.
    for (int i = 0; i < fit.blockRows; ++i)
        for (int j = 0; j < fit.blockCols; ++j)
            if (takes(c0 + j))
                setCellText(m_cells[static_cast<size_t>(r0 + i)][static_cast<size_t>(c0 + j)],
                            field(i, j));
    forgetTextWidths();
    fitAllColumns();
    viewport()->update();
    return fit;
}
// --- Current cell and selection -------------------------------------------------------------

void Grid::setCurrent(int row, int col, bool collapseSelection) {
    // Neither index is checked, so callers must pass a cell of the grid. The signal comes last,
    // when the position and the selection agree, since a handler is likely to read both.
    const bool changed = row != m_row || col != m_col;
    m_row = row;
    m_col = col;
    if (collapseSelection) {
        m_rowSel = row;
        m_colSel = col;
    }
    viewport()->update();
    if (changed)
        emit RowColChange();
}

void Grid::setRow(int row) {
    if (!checkRow(row, "Row"))
        return;
    // Only the row part of the selection collapses. A selection over several columns keeps them
    // until setCol() is called too, so both calls are needed to be left with a single cell. The
    // grid does not scroll; ShowCell() does that.
    const bool changed = row != m_row;
    m_row = m_rowSel = row;
    viewport()->update();
    if (changed)
        emit RowColChange();
}

void Grid::setCol(int col) {
    if (!checkCol(col, "Col"))
        return;
    const bool changed = col != m_col;
    m_col = m_colSel = col;
    viewport()->update();
    if (changed)
        emit RowColChange();
}

// The selection runs between the current cell and this row, in either direction. The current cell
// does not move, so no RowColChange is sent.
void Grid::setRowSel(int row) {
    if (!checkRow(row, "RowSel"))
        return;
    m_rowSel = row;
    viewport()->update();
}

void Grid::setColSel(int col) {
    if (!checkCol(col, "ColSel"))
        return;
    m_colSel = col;
    viewport()->update();
}

// Both ends are included, so a lone current cell counts as selected as well. paintEvent() tests
// separately whether more than one cell is selected before it highlights any.
bool Grid::isSelected(int row, int col) const {
    return row >= std::min(m_row, m_rowSel) && row <= std::max(m_row, m_rowSel) &&
           col >= std::min(m_col, m_colSel) && col <= std::max(m_col, m_colSel);
}

void Grid::Sort() {
    if (!checkCell(m_row, m_col, "Sort") || !checkRow(m_rowSel, "Sort"))
        return;
    // Sorts whole rows in ascending order by the text of the current column; the other columns of
    // the selection play no part. Fixed rows are cut off the range, and with fewer than two rows
    // left there is nothing to do.
    const int first = std::max(std::min(m_row, m_rowSel), m_fixedRows);
    const int last = std::max(m_row, m_rowSel);
    if (first >= last)
        return;
    std::vector<int> order(static_cast<size_t>(last - first + 1));
    std::iota(order.begin(), order.end(), first);
    std::vector<SortKey> keys;
    keys.reserve(order.size());
    for (int r : order)
        keys.push_back(sortKeyOf(m_cells[static_cast<size_t>(r)][static_cast<size_t>(m_col)].text));
    // order holds row numbers, while keys starts at 0, hence the subtraction of first. The sort is
    // stable, so rows with equal keys keep their present order and sorting by a second column
    // preserves that of the first among equals.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return sortsBefore(keys[static_cast<size_t>(a - first)],
                           keys[static_cast<size_t>(b - first)]);
    });
    // The rows are taken out in their new order before any is put back, as writing in place would
    // overwrite rows still to be moved. With first = 1 and order {3, 1, 2}, row 1 receives the old
    // row 3. Heights travel with their rows, so hidden rows stay hidden.
    std::vector<std::vector<Cell>> rows;
    std::vector<int> heights;
    for (int r : order) {
        rows.push_back(std::move(m_cells[static_cast<size_t>(r)]));
        heights.push_back(m_rowHeight[static_cast<size_t>(r)]);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        m_cells[static_cast<size_t>(first) + i] = std::move(rows[i]);
        m_rowHeight[static_cast<size_t>(first) + i] = heights[i];
    }
    // The total height is unchanged, but different heights may now stand at the end, and those
    // decide how far the grid can scroll.
    relayout();
}

// --- Geometry -------------------------------------------------------------------------------

int Grid::RowHeight(int row) const {
    if (!checkRow(row, "RowHeight"))
        return 0;
    return m_rowHeight[static_cast<size_t>(row)] * TwipsPerPixel;
}

void Grid::setRowHeight(int row, double twips) {
    if (!checkRow(row, "RowHeight"))
        return;
    // Zero is allowed and hides the row; only negative heights are refused.
    if (twips < 0) {
        reportMisuse(QStringLiteral("RowHeight(%1) = %2").arg(row).arg(twips));
        return;
    }
    putRowHeight(row, twipsToPixels(twips));
    relayout();
}

int Grid::ColWidth(int col) const {
    if (!checkCol(col, "ColWidth"))
        return 0;
    return m_colWidth[static_cast<size_t>(col)] * TwipsPerPixel;
}

void Grid::setColWidth(int col, double twips) {
    if (!checkCol(col, "ColWidth"))
        return;
    if (twips < 0) {
        reportMisuse(QStringLiteral("ColWidth(%1) = %2").arg(col).arg(twips));
        return;
    }
    putColWidth(col, twipsToPixels(twips));
    // A width below that of the texts is raised again at once when column fitting is on. A width
    // of 0 stays, because widenTo() leaves hidden columns alone.
    const bool widened = widenToTexts(col);
    relayout();
    if (widened)
        emit ColumnsWidened();
}

void Grid::setColumnsFitText(FitText fit) {
    // Fitting only ever widens, so turning it off or choosing another mode does not bring back the
    // earlier widths.
    m_fitText = fit;
    fitAllColumns();
}

// An empty cell measures 0 and not just its padding, so it asks for no width. Metrics are kept for
// each weight and created on first need; changeEvent() drops them when the font changes. A text 40
// pixels long needs 40 + 2 * 3 + 1 = 47.
int Grid::textPixels(const Cell &cell) const {
    if (cell.text.isEmpty())
        return 0;
    std::optional<QFontMetrics> &metrics = cell.bold ? m_boldMetrics : m_plainMetrics;
    if (!metrics) {
        QFont face = font();
        face.setBold(cell.bold);
        metrics.emplace(face);
    }
    // The padding on both sides and the grid line at the cell's right edge.
    return metrics->horizontalAdvance(cell.text) + 2 * kTextPadding + 1;
}

// Walks through all the scrollable cells, hidden ones included, but only when the cached result
// has been dropped. In a large table that keeps single changes of text from measuring every cell
// again.
int Grid::alikeWidestText() const {
    if (!m_alikeWidest) {
        int widest = 0;
        for (int r = m_fixedRows; r < Rows(); ++r)
            for (int c = m_fixedCols; c < m_cols; ++c)
                widest = std::max(
                    widest, textPixels(m_cells[static_cast<size_t>(r)][static_cast<size_t>(c)]));
        m_alikeWidest = widest;
    }
    return *m_alikeWidest;
}

// A scrollable cell's text (or weight) changed from oldPixels to newPixels wide.
void Grid::noteTextChange(int row, int col, int oldPixels, int newPixels) {
    if (!m_alikeWidest || isFixed(row, col))
        return;
    // With 80 as the widest, a change from 30 to 90 makes it 90 and one from 30 to 50 leaves it. A
    // change from 80 to 50 drops it, since another cell may or may not also be 80 wide.
    if (newPixels >= *m_alikeWidest)
        m_alikeWidest = newPixels;
    else if (oldPixels >= *m_alikeWidest)
        m_alikeWidest.reset(); // the widest text may have gone: count again when asked
}

// The columns were widened; until the user has seen them, a press means the columns as they
// were shown before.
void Grid::widenedBy(std::vector<Span> before) {
    // When several widenings come before the next paint, the first record is the one that still
    // matches the screen, so later ones do not replace it. A grid that is not visible has shown
    // the user nothing to aim at.
    if (m_colsBeforeWidening || !isVisible())
        return;
    m_colsBeforeWidening = std::move(before);
    // The press in question arrives before the event loop turns again; after that the user
    // has the new layout before them.
    QMetaObject::invokeMethod(
        this, [this] { m_colsBeforeWidening.reset(); }, Qt::QueuedConnection);
}

// Single width changes go through here so that the running total and the column offsets stay true.
// It lays nothing out: the caller calls relayout() once all its widths are set.
void Grid::putColWidth(int col, int pixels) {
    int &width = m_colWidth[static_cast<size_t>(col)];
    if (width == pixels)
        return;
    m_totalWidth += pixels - width;
    width = pixels;
    m_colStartValid = false;
}

// Keeps the height total in step. Unlike the columns, rows have no cached offsets to invalidate,
// as rowY() adds heights up when asked.
void Grid::putRowHeight(int row, int pixels) {
    int &height = m_rowHeight[static_cast<size_t>(row)];
    m_totalHeight += pixels - height;
    height = pixels;
}

void Grid::resetSizes() {
    // Needed after the size lists themselves grew or shrank, where there is no single difference
    // to add. The 64-bit start value makes accumulate() add in 64 bits, so very long tables do not
    // overflow the sum.
    m_totalWidth = std::accumulate(m_colWidth.begin(), m_colWidth.end(), std::int64_t{0});
    m_totalHeight = std::accumulate(m_rowHeight.begin(), m_rowHeight.end(), std::int64_t{0});
    m_colStartValid = false;
}

bool Grid::sharesWidth(int col) const {
    return m_fitText == FitText::ScrollableAlike && col >= m_fixedCols;
}

// Widens the column (and with ScrollableAlike the scrollable columns with it) to `pixels`.
bool Grid::widenTo(int col, int pixels) {
    // A hidden column stays hidden whatever its texts, and no column is made narrower. The return
    // value tells the caller whether a layout and a ColumnsWidened signal are due.
    if (m_fitText == FitText::Off || m_colWidth[static_cast<size_t>(col)] == 0 ||
        pixels <= m_colWidth[static_cast<size_t>(col)])
        return false;
    if (!sharesWidth(col)) {
        putColWidth(col, pixels);
        return true;
    }
    // Raises the columns below the new width and leaves wider and hidden ones: widths of 64, 0 and
    // 90 widened to 80 become 80, 0 and 90.
    for (int c = m_fixedCols; c < m_cols; ++c) {
        const int width = m_colWidth[static_cast<size_t>(c)];
        if (width != 0 && width < pixels)
            putColWidth(c, pixels);
    }
    return true;
}

// Header cells count only with FitText::EveryCell. FitText::Off is not handled here, so callers
// test for it themselves.
bool Grid::fitsCell(int row, int col) const {
    return m_fitText == FitText::EveryCell || !isFixed(row, col);
}

bool Grid::widenToCell(int row, int col) {
    if (m_fitText == FitText::Off || !fitsCell(row, col))
        return false;
    return widenTo(col, textPixels(m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)]));
}

bool Grid::widenToTexts(int col) {
    if (m_fitText == FitText::Off)
        return false;
    if (sharesWidth(col))
        return widenTo(col, alikeWidestText());
    // With EveryCell the whole column is measured, header included; otherwise only its scrollable
    // cells. A fixed column outside EveryCell keeps widest at 0, which widenTo() turns down.
    int widest = 0;
    if (m_fitText == FitText::EveryCell)
        for (int r = 0; r < Rows(); ++r)
            widest = std::max(
                widest, textPixels(m_cells[static_cast<size_t>(r)][static_cast<size_t>(col)]));
    else if (col >= m_fixedCols)
        for (int r = m_fixedRows; r < Rows(); ++r)
            widest = std::max(
                widest, textPixels(m_cells[static_cast<size_t>(r)][static_cast<size_t>(col)]));
    return widenTo(col, widest);
}

void Grid::fitAllColumns() {
    if (m_fitText == FitText::Off)
        return;
    bool widened = false;
    bool alikeDone = false;
    for (int c = 0; c < m_cols; ++c) {
        // The scrollable columns of ScrollableAlike are fitted together, once.
        if (sharesWidth(c)) {
            // A hidden column is passed over without marking the group as done. widenTo() refuses
            // a hidden column, so using one as the group's representative would leave the visible
            // columns unfitted.
            if (alikeDone || m_colWidth[static_cast<size_t>(c)] == 0)
                continue;
            alikeDone = true;
        }
        // The call stands before the || on purpose: the other way round, the first widened column
        // would stop all later ones from being fitted.
        widened = widenToTexts(c) || widened;
    }
    if (widened) {
        relayout();
        emit ColumnsWidened();
    }
}

int Grid::fixedHeight() const {
    return std::accumulate(m_rowHeight.begin(), m_rowHeight.begin() + m_fixedRows, 0);
}

int Grid::fixedWidth() const {
    // Summed here rather than taken from the running offsets, which every width change
    // invalidates: laying a grid out sets a width and asks for this once per column.
    return std::accumulate(m_colWidth.begin(), m_colWidth.begin() + m_fixedCols, 0);
}

// Gives the distance of a column from the left edge as if nothing were scrolled. There is one
// entry more than columns, the last being the full width: widths 50, 64, 0 and 30 give 0, 50, 114,
// 114 and 144. The list is rebuilt on the first request after a width change.
int Grid::colStart(int col) const {
    if (!m_colStartValid) {
        m_colStart.resize(static_cast<size_t>(m_cols) + 1);
        m_colStart[0] = 0;
        for (int c = 0; c < m_cols; ++c)
            m_colStart[static_cast<size_t>(c) + 1] =
                m_colStart[static_cast<size_t>(c)] + m_colWidth[static_cast<size_t>(c)];
        m_colStartValid = true;
    }
    return m_colStart[static_cast<size_t>(col)];
}

// Gives the top of a row in viewport pixels at the present scroll position. With one header row,
// all rows 20 high and top row 5, row 7 lies at 20 + 40 = 60. Row 3, scrolled away, lies at 20 -
// 40 = -20, so the result alone does not say that a row is visible.
int Grid::rowY(int row) const {
    const auto h = [&](int r) { return m_rowHeight[static_cast<size_t>(r)]; };
    int y = 0;
    if (row < m_fixedRows) {
        for (int r = 0; r < row; ++r)
            y += h(r);
        return y;
    }
    y = fixedHeight();
    if (row >= m_topRow) {
        for (int r = m_topRow; r < row; ++r)
            y += h(r);
    } else {
        for (int r = row; r < m_topRow; ++r)
            y -= h(r);
    }
    return y;
}

int Grid::colX(int col) const {
    if (col < m_fixedCols)
        return std::accumulate(m_colWidth.begin(), m_colWidth.begin() + col, 0);
    // The difference of the two offsets is the distance from the first scrolled column. With one
    // fixed column, all columns 64 wide and left column 3, column 5 lies at 64 + 320 - 192 = 192.
    return fixedWidth() + colStart(col) - colStart(m_leftCol);
}

int Grid::RowPos(int row) const {
    if (!checkRow(row, "RowPos"))
        return 0;
    // The frame is added because callers place other controls relative to the grid and not to its
    // viewport. A row scrolled out of view still gets a position, which may be negative.
    return (contentsRect().top() + rowY(row)) * TwipsPerPixel;
}

int Grid::ColPos(int col) const {
    if (!checkCol(col, "ColPos"))
        return 0;
    return (contentsRect().left() + colX(col)) * TwipsPerPixel;
}

int Grid::HeightForRows(int rows) const {
    // Counts from the first normal row, whatever the scroll position, and leaves hidden rows out
    // of the count. If the grid has fewer rows than asked for, the height covers just those.
    int height = fixedHeight();
    int shown = 0;
    bool more = false;
    for (int r = m_fixedRows; r < Rows(); ++r) {
        const int h = m_rowHeight[static_cast<size_t>(r)];
        if (h <= 0)
            continue;
        if (shown < rows) {
            height += h;
            ++shown;
        } else {
            more = true;
            break;
        }
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Rows left over mean a vertical bar, which takes width and may in turn call for a horizontal
    // one. With 300 pixels inside, a bar of 16 and columns totalling 290, leftover rows give 290 >
    // 284, so the horizontal bar's height is added.
    const bool horizontal = m_totalWidth > contentsRect().width() - (more ? bar : 0);
    return (height + 2 * frameWidth() + (horizontal ? bar : 0)) * TwipsPerPixel;
}

// The viewport the grid will have at its present size. Computed from the grid's own geometry
// rather than read from the viewport, so that screens laying out a hidden grid (before the
// window system has sized anything) get the same answers as on a shown one.
Grid::ViewportPlan Grid::planViewport() const {
    const QRect area = contentsRect();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const std::int64_t totalHeight = m_totalHeight;
    const std::int64_t totalWidth = m_totalWidth;
    bool vertical = false;
    bool horizontal = false;
    // Each bar takes room from the other direction, so one pass may decide too early. In an area
    // of 200 by 100 with bars of 16, cells 210 wide and 90 high first need only the horizontal
    // bar; the second pass finds 90 > 84 and adds the vertical one.
    for (int pass = 0; pass < 2; ++pass) {
        vertical = totalHeight > area.height() - (horizontal ? bar : 0);
        horizontal = totalWidth > area.width() - (vertical ? bar : 0);
    }
    return {std::max(0, area.width() - (vertical ? bar : 0)),
            std::max(0, area.height() - (horizontal ? bar : 0)), vertical, horizontal};
}

// The last row that can be the top row: from it on, every row down to the last fits below the
// fixed rows.
int Grid::maxTopRow(int viewportHeight) const {
    // Walks up from the last row while rows still fit. With 10 rows of 20, one of them fixed, and
    // 70 pixels of room, three rows fit and the result is 7.
    const int room = viewportHeight - fixedHeight();
    int top = Rows();
    int used = 0;
    while (top > m_fixedRows && used + m_rowHeight[static_cast<size_t>(top - 1)] <= room) {
        used += m_rowHeight[static_cast<size_t>(top - 1)];
        --top;
    }
    // If even the last row is taller than the room, the walk does not start and top is still
    // Rows(), which is no row; the limit brings it back to the last one. The result is never below
    // m_fixedRows, which the clamps in relayout() depend on.
    return std::clamp(top, m_fixedRows, std::max(m_fixedRows, Rows() - 1));
}

int Grid::maxLeftCol(int viewportWidth) const {
    const int room = viewportWidth - fixedWidth();
    int left = m_cols;
    int used = 0;
    while (left > m_fixedCols && used + m_colWidth[static_cast<size_t>(left - 1)] <= room) {
        used += m_colWidth[static_cast<size_t>(left - 1)];
        --left;
    }
    return std::clamp(left, m_fixedCols, std::max(m_fixedCols, m_cols - 1));
}

// Lists the fixed rows and then those from the top row on, with their places in the viewport.
// Hidden rows are listed with size 0, so users of the list must skip them.
std::vector<Grid::Span> Grid::visibleRows(int viewportHeight) const {
    std::vector<Span> spans;
    int y = 0;
    for (int r = 0; r < m_fixedRows && y < viewportHeight; ++r) {
        spans.push_back({r, y, m_rowHeight[static_cast<size_t>(r)]});
        y += m_rowHeight[static_cast<size_t>(r)];
    }
    for (int r = m_topRow; r < Rows() && y < viewportHeight; ++r) {
        const int height = m_rowHeight[static_cast<size_t>(r)];
        // A last row that would be cut off is left out in this mode, but the top row is kept even
        // when it does not fit, so a low grid still shows something.
        if (m_wholeCellsOnly && r > m_topRow && y + height > viewportHeight)
            break;
        spans.push_back({r, y, height});
        y += height;
    }
    return spans;
}

std::vector<Grid::Span> Grid::visibleCols(int viewportWidth) const {
    std::vector<Span> spans;
    int x = 0;
    for (int c = 0; c < m_fixedCols && x < viewportWidth; ++c) {
        spans.push_back({c, x, m_colWidth[static_cast<size_t>(c)]});
        x += m_colWidth[static_cast<size_t>(c)];
    }
    for (int c = m_leftCol; c < m_cols && x < viewportWidth; ++c) {
        const int width = m_colWidth[static_cast<size_t>(c)];
        if (m_wholeCellsOnly && c > m_leftCol && x + width > viewportWidth)
            break;
        spans.push_back({c, x, width});
        x += width;
    }
    return spans;
}

void Grid::setWholeCellsOnly(bool whole) {
    m_wholeCellsOnly = whole;
    viewport()->update();
}

void Grid::relayout() {
    // Switching a scroll bar on or off resizes the viewport, and the resize event calls this
    // method again. The flag makes that inner call return, and the outer one finishes with the
    // plan it has made.
    if (m_relayingOut)
        return;
    m_relayingOut = true;
    const ViewportPlan plan = planViewport();
    // Setting a policy lays the scroll area out again even when it stays: only changes count.
    const Qt::ScrollBarPolicy vertical =
        plan.verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    const Qt::ScrollBarPolicy horizontal =
        plan.horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != vertical)
        setVerticalScrollBarPolicy(vertical);
    if (horizontalScrollBarPolicy() != horizontal)
        setHorizontalScrollBarPolicy(horizontal);
    const int maxTop = maxTopRow(plan.height);
    const int maxLeft = maxLeftCol(plan.width);
    {
        // A new range can push a bar's value and make it emit valueChanged, which would be taken
        // for scrolling by the user. The bars stay silent until the top row and left column have
        // been settled below.
        const QSignalBlocker blockVertical(verticalScrollBar());
        const QSignalBlocker blockHorizontal(horizontalScrollBar());
        // With 10 rows, 1 fixed and a last top row of 7, the bar runs from 0 to 6. Its page is the
        // 3 rows seen at the very end, and at least 1 where a single tall row fills the view.
        verticalScrollBar()->setRange(0, maxTop - m_fixedRows);
        horizontalScrollBar()->setRange(0, maxLeft - m_fixedCols);
        verticalScrollBar()->setPageStep(std::max(1, Rows() - maxTop));
        horizontalScrollBar()->setPageStep(std::max(1, m_cols - maxLeft));
    }
    // The old position may lie beyond the new end when rows have gone or the grid has grown.
    // Scroll is sent only if the position really changes.
    setTopRowInternal(std::clamp(m_topRow, m_fixedRows, maxTop), true);
    setLeftColInternal(std::clamp(m_leftCol, m_fixedCols, maxLeft), true);
    {
        // The bars follow the scroll position even when it did not change (their range may).
        const QSignalBlocker blockVertical(verticalScrollBar());
        const QSignalBlocker blockHorizontal(horizontalScrollBar());
        verticalScrollBar()->setValue(m_topRow - m_fixedRows);
        horizontalScrollBar()->setValue(m_leftCol - m_fixedCols);
    }
    viewport()->update();
    m_relayingOut = false;
}

void Grid::setTopRowInternal(int row, bool notify) {
    // Returning on an unchanged row keeps Scroll from being sent for nothing. The row is not
    // checked, so callers limit it first.
    if (row == m_topRow)
        return;
    m_topRow = row;
    {
        // The bar is moved silently, as its signal would call this method again.
        const QSignalBlocker block(verticalScrollBar());
        verticalScrollBar()->setValue(row - m_fixedRows);
    }
    viewport()->update();
    if (notify)
        emit Scroll();
}

void Grid::setLeftColInternal(int col, bool notify) {
    if (col == m_leftCol)
        return;
    m_leftCol = col;
    {
        const QSignalBlocker block(horizontalScrollBar());
        horizontalScrollBar()->setValue(col - m_fixedCols);
    }
    viewport()->update();
    if (notify)
        emit Scroll();
}

void Grid::setTopRow(int row) {
    // A row out of range is brought to the nearest possible one and not reported as misuse.
    // dragSelectionTo() relies on this when it asks for one row more at the end.
    const int maxTop = maxTopRow(planViewport().height);
    setTopRowInternal(std::clamp(row, m_fixedRows, maxTop), true);
}

void Grid::setLeftCol(int col) {
    const int maxLeft = maxLeftCol(planViewport().width);
    setLeftColInternal(std::clamp(col, m_fixedCols, maxLeft), true);
}

bool Grid::RowIsVisible(int row) const {
    if (!checkRow(row, "RowIsVisible"))
        return false;
    const int height = m_rowHeight[static_cast<size_t>(row)];
    // A row counts as visible only when it is shown whole. Rows above the top row are excluded
    // here, because their lower edge lies within the viewport's height and would pass the test
    // below.
    if (height == 0 || (row >= m_fixedRows && row < m_topRow))
        return false;
    return rowY(row) + height <= planViewport().height;
}

bool Grid::ColIsVisible(int col) const {
    if (!checkCol(col, "ColIsVisible"))
        return false;
    const int width = m_colWidth[static_cast<size_t>(col)];
    if (width == 0 || (col >= m_fixedCols && col < m_leftCol))
        return false;
    return colX(col) + width <= planViewport().width;
}

std::optional<Grid::ShownSpan> Grid::ColSpanShown(int first, int last) const {
    if (!checkCol(first, "ColSpanShown") || !checkCol(last, "ColSpanShown"))
        return std::nullopt;
    // Only scrollable columns are measured: with one fixed column and left column 3, the span 1 to
    // 5 starts at 3. If all the columns asked for are scrolled away to the left or fixed, nothing
    // is shown of them.
    first = std::max({first, m_leftCol, m_fixedCols});
    if (last < first)
        return std::nullopt;
    const int from = fixedWidth();
    int to = planViewport().width;
    // In this mode a column cut off at the right is not painted, so the shown part ends with the
    // last whole column and not at the viewport's edge.
    if (m_wholeCellsOnly) {
        const std::vector<Span> cols = visibleCols(to);
        to = cols.empty() ? from : std::min(to, cols.back().start + cols.back().size);
    }
    const int left = std::max(colX(first), from);
    const int right = std::min(colX(last) + m_colWidth[static_cast<size_t>(last)], to);
    if (right <= left)
        return std::nullopt;
    return ShownSpan{(contentsRect().left() + left) * TwipsPerPixel,
                     (right - left) * TwipsPerPixel};
}

void Grid::ShowCell(int row, int col) {
    if (checkCell(row, col, "ShowCell"))
        scrollIntoView(row, col);
}

// Scrolls no further than needed. A row above the view becomes the top row; for one below, rows
// are dropped from the top until it fits. With a 20-pixel header, rows of 20, a height of 100 and
// top row 1, showing row 7 starts with a bottom of 160, drops three rows and ends with top row 4.
void Grid::scrollIntoView(int row, int col) {
    const ViewportPlan plan = planViewport();
    if (row >= m_fixedRows) {
        int top = std::min(m_topRow, row);
        int bottom = fixedHeight();
        for (int r = top; r <= row; ++r)
            bottom += m_rowHeight[static_cast<size_t>(r)];
        // The loop stops at the row itself, so a row taller than the view is shown from its top. A
        // fixed row or column needs no scrolling and leaves that direction alone.
        while (top < row && bottom > plan.height) {
            bottom -= m_rowHeight[static_cast<size_t>(top)];
            ++top;
        }
        setTopRowInternal(std::clamp(top, m_fixedRows, maxTopRow(plan.height)), true);
    }
    if (col >= m_fixedCols) {
        int left = std::min(m_leftCol, col);
        int right = fixedWidth();
        for (int c = left; c <= col; ++c)
            right += m_colWidth[static_cast<size_t>(c)];
        while (left < col && right > plan.width) {
            right -= m_colWidth[static_cast<size_t>(left)];
            ++left;
        }
        setLeftColInternal(std::clamp(left, m_fixedCols, maxLeftCol(plan.width)), true);
    }
}

std::optional<std::pair<int, int>> Grid::cellAt(QPoint pos) const {
    // The viewport's real size is used, not the planned one, since a mouse position refers to what
    // is on the screen.
    const QSize size = viewport()->size();
    std::optional<int> row;
    std::optional<int> col;
    for (const Span &span : visibleRows(size.height()))
        if (span.size > 0 && pos.y() >= span.start && pos.y() < span.start + span.size)
            row = span.index;
    for (const Span &span :
         m_colsBeforeWidening ? *m_colsBeforeWidening : visibleCols(size.width()))
        if (span.size > 0 && pos.x() >= span.start && pos.x() < span.start + span.size)
            col = span.index;
    if (!row || !col)
        return std::nullopt;
    return std::make_pair(*row, *col);
}

// The column whose right edge is under the pointer in the header rows, or -1. Hidden columns
// have no edge to grab, so a width of 0 given by a screen stays 0.
int Grid::resizeHandleAt(QPoint pos) const {
    // Columns are resized by the header rows only, so a grid without them offers no handle. With
    // an edge at 64 the pointer may be from 62 to 66; where two edges are that close, the left one
    // wins.
    if (m_fixedRows == 0 || pos.y() >= fixedHeight())
        return -1;
    for (const Span &span : visibleCols(viewport()->width())) {
        if (span.size == 0)
            continue;
        const int edge = span.start + span.size;
        if (std::abs(pos.x() - edge) <= kResizeGrip)
            return span.index;
    }
    return -1;
}

QPointF Grid::toTwips(QPoint pos) const {
    // Mouse positions come relative to the viewport, so its offset within the grid is added; the
    // screens' handlers then get coordinates that agree with RowPos() and ColPos().
    const QPoint inGrid = pos + viewport()->geometry().topLeft();
    return {pixelsToTwips(inGrid.x()), pixelsToTwips(inGrid.y())};
}

// --- Look -----------------------------------------------------------------------------------

void Grid::setBackColor(const QColor &color) {
    m_backColor = color;
    viewport()->update();
}

void Grid::setForeColor(const QColor &color) {
    m_foreColor = color;
    viewport()->update();
}

void Grid::setBackColorFixed(const QColor &color) {
    m_backColorFixed = color;
    viewport()->update();
}

void Grid::setForeColorFixed(const QColor &color) {
    m_foreColorFixed = color;
    viewport()->update();
}

Grid::Align Grid::ColAlignment(int col) const {
    if (!checkCol(col, "ColAlignment"))
        return Align::General;
    return m_colAlign[static_cast<size_t>(col)];
}

void Grid::setColAlignment(int col, Align align) {
    if (!checkCol(col, "ColAlignment"))
        return;
    m_colAlign[static_cast<size_t>(col)] = align;
    viewport()->update();
}

Grid::Align Grid::FixedAlignment(int col) const {
    if (!checkCol(col, "FixedAlignment"))
        return Align::General;
    // Without an alignment of its own, the header follows the column, including later changes of
    // the column's alignment.
    return m_fixedAlign[static_cast<size_t>(col)].value_or(m_colAlign[static_cast<size_t>(col)]);
}

void Grid::setFixedAlignment(int col, Align align) {
    if (!checkCol(col, "FixedAlignment"))
        return;
    m_fixedAlign[static_cast<size_t>(col)] = align;
    viewport()->update();
}

double Grid::FontSize() const {
    return font().pointSizeF();
}

void Grid::setFontSize(double points) {
    QFont f = font();
    f.setPointSizeF(points);
    // Nothing is measured here: setFont() leads to changeEvent(), which drops the old metrics,
    // fits the columns and lays the grid out.
    setFont(f);
}

void Grid::setCellBackColor(const QColor &color) {
    applyToTarget([&](Cell &cell) { cell.back = color; });
}

void Grid::setCellForeColor(const QColor &color) {
    applyToTarget([&](Cell &cell) { cell.fore = color; });
}

void Grid::setCellFontBold(bool bold) {
    applyToTarget([&](Cell &cell) { cell.bold = bold; });
    // Bold text is wider, so a change of weight affects the column widths just as a new text does.
    forgetTextWidths();
    fitAllColumns();
}

void Grid::setCellAlignment(Align align) {
    applyToTarget([&](Cell &cell) { cell.align = align; });
}

QColor Grid::CellBackColor(int row, int col) const {
    if (!checkCell(row, col, "CellBackColor"))
        return {};
    const Cell &cell = m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
    // The grid's colours are looked up on reading and not stored in the cells, so a later change
    // of them reaches each cell that has no colour of its own.
    return cell.back.value_or(isFixed(row, col) ? m_backColorFixed : m_backColor);
}

void Grid::setCellBackColor(int row, int col, const QColor &color) {
    if (!checkCell(row, col, "CellBackColor"))
        return;
    m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].back = color;
    viewport()->update();
}

QColor Grid::CellForeColor(int row, int col) const {
    if (!checkCell(row, col, "CellForeColor"))
        return {};
    const Cell &cell = m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
    return cell.fore.value_or(isFixed(row, col) ? m_foreColorFixed : m_foreColor);
}

void Grid::setCellForeColor(int row, int col, const QColor &color) {
    if (!checkCell(row, col, "CellForeColor"))
        return;
    m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].fore = color;
    viewport()->update();
}

bool Grid::CellFontBold(int row, int col) const {
    if (!checkCell(row, col, "CellFontBold"))
        return false;
    return m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].bold;
}

void Grid::setCellFontBold(int row, int col, bool bold) {
    if (!checkCell(row, col, "CellFontBold"))
        return;
    Cell &cell = m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
    // The weight decides which metrics textPixels() uses, so the text is measured on both sides of
    // the change to keep the cached widest width right.
    if (m_alikeWidest && !isFixed(row, col)) {
        const int oldPixels = textPixels(cell);
        cell.bold = bold;
        noteTextChange(row, col, oldPixels, textPixels(cell));
    }
    cell.bold = bold;
    if (widenToCell(row, col)) {
        relayout();
        emit ColumnsWidened();
    }
    viewport()->update();
}

Grid::Align Grid::CellAlignment(int row, int col) const {
    if (!checkCell(row, col, "CellAlignment"))
        return Align::General;
    const Cell &cell = m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
    // The cell's own alignment comes first, then that of the header for cells in the fixed rows,
    // then the column's. Cells of a fixed column below the header use the column's alignment. The
    // result may still be General, which paintEvent() settles by the text.
    if (cell.align)
        return *cell.align;
    return row < m_fixedRows ? FixedAlignment(col) : m_colAlign[static_cast<size_t>(col)];
}

void Grid::setCellAlignment(int row, int col, Align align) {
    if (!checkCell(row, col, "CellAlignment"))
        return;
    m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)].align = align;
    viewport()->update();
}

// --- Keys -----------------------------------------------------------------------------------

int Grid::keyCodeOf(const QKeyEvent &event) {
    return virtualKeyCode(event.key(), event.modifiers());
}

int Grid::shiftOf(Qt::KeyboardModifiers modifiers) {
    return shiftState(modifiers);
}

// Turns a key into the character code that KeyPress reports, or 0 if it types nothing. The named
// keys come before the event's text, so they give the same code whatever text the platform
// attaches to them.
int Grid::keyAsciiOf(const QKeyEvent &event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::AltModifier))
        return 0; // menu accelerators type nothing
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    // Control with a letter gives its place in the alphabet, as in ASCII: Ctrl+A is 1 and Ctrl+C
    // is 3. This has to come before the text is read, because codes below 32 are turned down
    // there.
    if (modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    // UCS-4 keeps a character outside the basic plane as one code, where UTF-16 would split it in
    // two.
    const QList<uint> codes = event.text().toUcs4();
    if (codes.isEmpty())
        return 0;
    const uint code = codes.first();
    if (code < 32 || code == 127)
        return 0; // Delete and other control keys type no character
    return static_cast<int>(code);
}

// --- Events ---------------------------------------------------------------------------------

namespace {

// The cell borders of one colour, gathered while the cells are painted and drawn at the end. A
// border that goes on in the next row (or column) of cells is lengthened instead of started
// again, so a table of thousands of cells draws a few hundred borders, and each is filled as a
// rectangle one pixel wide: the same pixels as a pen line, laid down far faster than the
// painter's line drawing does.
class BorderLines {
public:
    void vertical(QPoint from, QPoint to) { add(m_lastAtX, from.x(), from, to, true); }
    void horizontal(QPoint from, QPoint to) { add(m_lastAtY, from.y(), from, to, false); }

    void draw(QPainter &painter, const QColor &colour) const {
        for (const QLine &line : m_lines)
            painter.fillRect(QRect(line.p1(), line.p2()), colour);
    }

private:
    // Keeps the last line for each x (or y) and extends it when the new piece starts on the very
    // next pixel: at x = 63, pieces from 0 to 19 and 20 to 39 become one line from 0 to 39. This
    // works because cells arrive from top to bottom and left to right. An index is stored, not a
    // pointer, since the vector moves its lines as it grows.
    void add(QHash<int, qsizetype> &last, int key, QPoint from, QPoint to, bool down) {
        const auto found = last.constFind(key);
        if (found != last.constEnd()) {
            QLine &line = m_lines[static_cast<size_t>(*found)];
            if (down ? from.y() == line.y2() + 1 : from.x() == line.x2() + 1) {
                line.setP2(to);
                return;
            }
        }
        // After a gap the new line takes over as the one to extend; the earlier line stays in the
        // list as it is.
        last.insert(key, static_cast<qsizetype>(m_lines.size()));
        m_lines.emplace_back(from, to);
    }

    std::vector<QLine> m_lines;
    QHash<int, qsizetype> m_lastAtX;
    QHash<int, qsizetype> m_lastAtY;
};

} // namespace

void Grid::paintEvent(QPaintEvent *event) {
    m_colsBeforeWidening.reset(); // the user sees the columns as they are now
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    // Only the cells under the part to be painted are drawn; the painter clips the rest.
    const QRect dirty = event->rect() & area;
    painter.fillRect(dirty, kBeyondCells);

    const bool multiSelection = m_row != m_rowSel || m_col != m_colSel;
    const std::vector<Span> rows = visibleRows(area.height());
    const std::vector<Span> cols = visibleCols(area.width());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(font());

    // Every cell paints inside its own rectangle (its text is clipped to it), so the borders of
    // all cells can follow their fills and texts: the light edges of the fixed cells first, then
    // their shadows, which overdraw the light ones where the two meet in a corner.
    BorderLines light, shadow, gridLines;
    for (const Span &rs : rows) {
        // Hidden rows and those wholly outside the part to be painted are skipped before any of
        // their cells is looked at, so repainting a small strip stays cheap.
        if (rs.size == 0 || rs.start + rs.size <= dirty.top() || rs.start > dirty.bottom())
            continue;
        for (const Span &cs : cols) {
            if (cs.size == 0 || cs.start + cs.size <= dirty.left() || cs.start > dirty.right())
                continue;
            const int r = rs.index;
            const int c = cs.index;
            const Cell &cell = m_cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const bool fixed = isFixed(r, c);
            // The current cell keeps its normal colours within a selection, which shows where the
            // selection started. Fixed cells are not highlighted.
            const bool highlighted =
                !fixed && multiSelection && isSelected(r, c) && !(r == m_row && c == m_col);
            const QRect rect(cs.start, rs.start, cs.size, rs.size);
            const QColor back = highlighted
                                    ? kSelectionBack
                                    : cell.back.value_or(fixed ? m_backColorFixed : m_backColor);
            const QColor fore = highlighted
                                    ? kSelectionFore
                                    : cell.fore.value_or(fixed ? m_foreColorFixed : m_foreColor);
            painter.fillRect(rect, back);

            if (!cell.text.isEmpty()) {
                Align align = CellAlignment(r, c);
                // General alignment puts numbers to the right and all other text to the left. It
                // is decided at every paint, so it follows the text without anything being stored.
                if (align == Align::General)
                    align = wholeTextNumber(cell.text) ? Align::Right : Align::Left;
                const Qt::Alignment horizontal = align == Align::Right    ? Qt::AlignRight
                                                 : align == Align::Center ? Qt::AlignHCenter
                                                                          : Qt::AlignLeft;
                painter.setFont(cell.bold ? bold : font());
                painter.setPen(fore);
                painter.drawText(rect.adjusted(kTextPadding, 0, -kTextPadding, 0),
                                 horizontal | Qt::AlignVCenter | Qt::TextSingleLine, cell.text);
            }

            BorderLines &edges = fixed ? shadow : gridLines;
            if (fixed) {
                light.horizontal(rect.topLeft(), rect.topRight());
                light.vertical(rect.topLeft(), rect.bottomLeft());
            }
            edges.vertical(rect.topRight(), rect.bottomRight());
            edges.horizontal(rect.bottomLeft(), rect.bottomRight());
        }
    }
    light.draw(painter, kFixedLight);
    shadow.draw(painter, kFixedShadow);
    gridLines.draw(painter, kGridLine);

    // Drawn last so that no fill or border covers it. The range test matters for a grid without
    // rows or columns, where the current indices point at no cell.
    if (hasFocus() && m_row < Rows() && m_col < m_cols) {
        for (const Span &rs : rows) {
            if (rs.index != m_row || rs.size == 0)
                continue;
            for (const Span &cs : cols) {
                if (cs.index != m_col || cs.size == 0)
                    continue;
                QPen pen(m_foreColor);
                pen.setStyle(Qt::DotLine);
                painter.setPen(pen);
                // An outline drawn with a pen ends one pixel beyond the rectangle's size, hence 2
                // off the right and bottom but only 1 at the left and top. In a cell 64 wide at 0
                // it covers pixels 1 to 62 and leaves the grid line at 63 free.
                painter.drawRect(
                    QRect(cs.start, rs.start, cs.size, rs.size).adjusted(1, 1, -2, -2));
            }
        }
    }
}

void Grid::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void Grid::changeEvent(QEvent *event) {
    QAbstractScrollArea::changeEvent(event);
    // The metrics belong to the old font, so they are dropped before anything is measured.
    // relayout() is called here as well because fitAllColumns() lays out only when it widened a
    // column, while a new style may change the thickness of the scroll bars.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_plainMetrics.reset();
        m_boldMetrics.reset();
        forgetTextWidths();
        fitAllColumns();
        relayout();
    } else if (event->type() == QEvent::EnabledChange)
        viewport()->update();
}

void Grid::mousePressEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    const int shift = shiftOf(event->modifiers());
    if (event->button() == Qt::LeftButton) {
        // The grip lies over header cells, so it is tested first; otherwise a press on a boundary
        // would count as a click on the header.
        const int edge = resizeHandleAt(pos);
        if (edge >= 0) {
            m_resizingCol = edge;
            m_resizeStartX = pos.x();
            m_resizeStartWidth = m_colWidth[static_cast<size_t>(edge)];
        } else if (const auto cell = cellAt(pos); cell && isFixed(cell->first, cell->second)) {
            // Only noted for now: mouseReleaseEvent() sends FixedClick if the button comes up over
            // the same cell. The current cell stays where it is.
            m_fixedPress = cell;
        } else if (cell) {
            // Bit 1 is Shift. The press then moves only the far end of the selection and leaves
            // the current cell as the fixed end.
            if (shift & 1) {
                m_rowSel = cell->first;
                m_colSel = cell->second;
                viewport()->update();
            } else {
                setCurrent(cell->first, cell->second, true);
            }
            // The cell pressed may be partly cut off at the right or bottom edge.
            scrollIntoView(cell->first, cell->second);
            m_selectingByMouse = true;
            m_clickPending = true;
        }
    }
    // The record of the old columns serves this one press and is dropped after cellAt() has used
    // it. MouseDown follows last, so its handler already finds the new current cell.
    m_colsBeforeWidening.reset();
    const QPointF twips = toTwips(pos);
    emit MouseDown(buttonCode(event->button()), shift, twips.x(), twips.y());
}

// A second press that comes quickly on the same place is a press of its own: two clicks on a
// cell are two clicks, as they are on the screens themselves.
void Grid::mouseDoubleClickEvent(QMouseEvent *event) {
    mousePressEvent(event);
}

void Grid::mouseMoveEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    if (m_resizingCol >= 0) {
        // The width is worked out from where the drag began, so rounding or missed moves do not
        // add up: a column of 64 pressed at x = 100 is 84 wide with the pointer at 120. Dragging
        // far to the left stops at 0, which hides the column.
        putColWidth(m_resizingCol, std::max(0, m_resizeStartWidth + pos.x() - m_resizeStartX));
        relayout();
        return;
    }
    if (m_selectingByMouse && event->buttons().testFlag(Qt::LeftButton)) {
        dragSelectionTo(pos);
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        if (resizeHandleAt(pos) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }
}

void Grid::mouseReleaseEvent(QMouseEvent *event) {
    const QPointF twips = toTwips(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && m_clickPending;
    std::optional<std::pair<int, int>> fixedClick;
    if (event->button() == Qt::LeftButton) {
        // Comparing against the cell under the pointer now means that a press which slides off its
        // header cell before release is no click.
        if (m_fixedPress && cellAt(event->position().toPoint()) == m_fixedPress)
            fixedClick = m_fixedPress;
        // All mouse state is cleared before the signals go out, so a handler that opens another
        // window or changes the grid does not find a drag still under way.
        m_resizingCol = -1;
        m_selectingByMouse = false;
        m_clickPending = false;
        m_fixedPress.reset();
    }
    // MouseUp comes before Click and FixedClick, so handlers can count on that order.
    emit MouseUp(buttonCode(event->button()), shiftOf(event->modifiers()), twips.x(), twips.y());
    if (click)
        emit Click();
    if (fixedClick)
        emit FixedClick(fixedClick->first, fixedClick->second);
}

void Grid::dragSelectionTo(QPoint pos) {
    const QSize size = viewport()->size();
    // Dragging past an edge scrolls one row or column per move.
    if (pos.y() >= size.height())
        setTopRow(m_topRow + 1);
    else if (pos.y() < fixedHeight() && m_topRow > m_fixedRows)
        setTopRow(m_topRow - 1);
    if (pos.x() >= size.width())
        setLeftCol(m_leftCol + 1);
    else if (pos.x() < fixedWidth() && m_leftCol > m_fixedCols)
        setLeftCol(m_leftCol - 1);

    // The pointer is pulled back into the scrollable area, so a drag beyond an edge selects the
    // cell nearest to it. The inner max() keeps the upper limit from falling below the lower one,
    // which std::clamp() does not allow, when the headers fill the view.
    const QPoint inside(
        std::clamp(pos.x(), fixedWidth(), std::max(fixedWidth(), size.width() - 1)),
        std::clamp(pos.y(), fixedHeight(), std::max(fixedHeight(), size.height() - 1)));
    const auto cell = cellAt(inside);
    if (!cell)
        return;
    m_rowSel = std::max(cell->first, m_fixedRows);
    m_colSel = std::max(cell->second, m_fixedCols);
    viewport()->update();
}

// KeyDown goes out first, then KeyPress, and only then does the grid move, so both handlers still
// see the cell the key was pressed on. The event is accepted in the end and does not go on to the
// parent widget.
void Grid::keyPressEvent(QKeyEvent *event) {
    int keyCode = keyCodeOf(*event);
    const int shift = shiftOf(event->modifiers());
    if (keyCode != 0)
        emit KeyDown(keyCode, shift);
    int keyAscii = keyAsciiOf(*event);
    if (keyAscii != 0)
        emit KeyPress(keyAscii);
    if (keyCode != 0)
        moveByKey(keyCode, shift);
    event->accept();
}

// The grid's own moves of the current cell. They stay among the normal cells and pass over
// hidden rows and columns; Shift extends the selection instead.
void Grid::moveByKey(int keyCode, int shift) {
    // With no normal row or column there is no cell to move to.
    if (Rows() <= m_fixedRows || m_cols <= m_fixedCols)
        return;
    const bool extend = shift & 1;
    const bool control = shift & 2;
    // Shift moves the far end of the selection, so that end and not the current cell is the
    // starting point. A start inside the headers is first raised to the first normal row or
    // column.
    int row = std::max(extend ? m_rowSel : m_row, m_fixedRows);
    int col = std::max(extend ? m_colSel : m_col, m_fixedCols);
    const auto shownRow = [&](int r) { return m_rowHeight[static_cast<size_t>(r)] > 0; };
    const auto shownCol = [&](int c) { return m_colWidth[static_cast<size_t>(c)] > 0; };
    // Goes in the given direction to the next index that is shown, or stays put if there is none
    // up to the limit. With row 4 hidden, Down from row 3 leads to row 5.
    const auto step = [](int from, int delta, int lo, int hi, auto shown) {
        for (int i = from + delta; i >= lo && i <= hi; i += delta)
            if (shown(i))
                return i;
        return from;
    };
    // One row less than the scrollable rows in view, so a row of the old page stays visible for
    // orientation: 11 listed rows with 1 fixed give a step of 9. The minimum of 1 keeps the keys
    // working in a very low grid.
    const int page =
        std::max(1, static_cast<int>(visibleRows(planViewport().height).size()) - m_fixedRows - 1);
    switch (keyCode) {
    case 38: // Up
        row = step(row, -1, m_fixedRows, Rows() - 1, shownRow);
        break;
    case 40: // Down
        row = step(row, +1, m_fixedRows, Rows() - 1, shownRow);
        break;
    case 37: // Left
        col = step(col, -1, m_fixedCols, m_cols - 1, shownCol);
        break;
    case 39: // Right
        col = step(col, +1, m_fixedCols, m_cols - 1, shownCol);
        break;
    case 33: // Page Up
        row = std::max(m_fixedRows, row - page);
        break;
    case 34: // Page Down
        row = std::min(Rows() - 1, row + page);
        break;
    case 36: // Home
        col = m_fixedCols;
        if (control)
            row = m_fixedRows;
        break;
    case 35: // End
        col = m_cols - 1;
        if (control)
            row = Rows() - 1;
        break;
    default:
        // Other keys leave before the selection is touched, so typing a character does not
        // collapse it.
        return;
    }
    if (extend) {
        m_rowSel = row;
        m_colSel = col;
        viewport()->update();
    } else {
        setCurrent(row, col, true);
    }
    scrollIntoView(row, col);
}

void Grid::focusInEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // m_hasFocus is the focus as the screens see it and can differ from hasFocus(). When the
    // window becomes active again it is still set, and no second GotFocus is sent.
    if (!m_hasFocus) {
        m_hasFocus = true;
        emit GotFocus();
    }
}

void Grid::focusOutEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    // The flag stays set when only the window changes or a popup opens, which keeps GotFocus and
    // LostFocus strictly in turn.
    if (m_hasFocus && !keepsScreenFocus(event->reason())) {
        m_hasFocus = false;
        emit LostFocus();
    }
}

// Text composed with an input method arrives here as one string. Its first character is typed
// on the grid like any other (a screen's editor opens with it); the rest follows the focus, so
// it lands in that editor after the first.
void Grid::inputMethodEvent(QInputMethodEvent *event) {
    const QList<uint> codes = event->commitString().toUcs4();
    event->accept();
    // While text is still being composed the event carries nothing to commit, and no key is
    // reported.
    if (codes.isEmpty())
        return;
    int keyAscii = static_cast<int>(codes.first());
    emit KeyPress(keyAscii);
    if (codes.size() == 1)
        return;
    const QList<uint> rest(codes.begin() + 1, codes.end());
    const QString restText =
        QString::fromUcs4(reinterpret_cast<const char32_t *>(rest.constData()), rest.size());
    // The focus is looked up only now because the handler of the KeyPress above may have moved it.
    // For "abc", the a goes out as a key and "bc" is sent to the editor that opened.
    QWidget *target = QApplication::focusWidget();
    if (target && target != this) {
        QInputMethodEvent forward;
        forward.setCommitString(restText);
        QCoreApplication::sendEvent(target, &forward);
    } else {
        // With the focus still on the grid, or on no widget, the remaining characters are reported
        // one by one as if typed.
        for (const uint code : rest) {
            keyAscii = static_cast<int>(code);
            emit KeyPress(keyAscii);
        }
    }
}

QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // The rectangle of the current cell, in the grid's own coordinates, tells the input method
        // where to put its window. The range is tested because a grid without rows or columns has
        // no such cell.
        if (m_row < Rows() && m_col < m_cols)
            return QRect(contentsRect().left() + colX(m_col), contentsRect().top() + rowY(m_row),
                         m_colWidth[static_cast<size_t>(m_col)],
                         m_rowHeight[static_cast<size_t>(m_row)]);
        return QRect();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace platform

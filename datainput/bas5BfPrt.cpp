/*
 * Draws the data grid as a ruled, shaded table on a print target, one page per call, working in
 * twips. A first-page call turns row heights and column widths into edge positions held in shared
 * arrays, then shades, writes cell texts and title, and rules the lines last. A column-range call
 * recomputes just the rows and reuses the column edges and offset already there, so a first page
 * has to come before it. Grouped variants replace the top row's cells with one caption per
 * outer-level block and leave that row undivided inside a block.
 */
#include "datainput/bas5BfPrt.h"

#include "datainput/basDateInput.h"
#include "datainput/frm5DBf.h"
#include "multivalue/basKR5DBfPrint.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/PreviewTarget.h"
#include "platform/Printers.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

#include <algorithm>

namespace bas5BfPrt {

// Decides whether computeColumns also sets the current printer's orientation; with another value
// the printer is left as it is.
std::int16_t PrintTarget = ToPrinter;
// Left edges of the page's columns in the grid's on-screen coordinates, with the right edge of the
// last column after them. Add GridOffsetX to get the place on paper.
std::array<double, 101> GridColumnX{};
float GridOffsetX = 0;
std::array<double, 11> GridRowY{};
// Left margin that centres the table, without the PrintLeftShiftCm shift that GridOffsetX
// includes.
double PrintLeftOffset = 0;

namespace {

constexpr int LastRowEdge = 10; // two header rows and eight runs
// Last index of GridColumnX, so a page holds at most 100 columns and every slot is clamped to
// this.
constexpr int MaxColumnEdge = 100;
// Dots every half millimetre, the step kept in single precision as the shading always had it.
constexpr float DotStep = 28.35f;
const QColor LightCyan(0, 255, 255);
// Numbers stand a third of 2 mm in from the right rule, rounded to whole twips.
constexpr double RightInset = 38;
// The title stands 2 mm above the grid.
constexpr double TitleGap = 113.4;

frm5DBf &screen() {
    return frm5DBf::instance();
}

platform::Grid &dataGrid() {
    return *screen().grid();
}

// Width of an A4 sheet, upright for 1 and on its side for 2. Another value gives 0, which makes
// the centring margins negative.
double paperWidth() {
    switch (screen().YosiMuki) {
    case 1:
        return 210 * platform::TwipsPerMillimetre;
    case 2:
        return 297 * platform::TwipsPerMillimetre;
    default:
        return 0;
    }
}

double offset() {
    return GridOffsetX;
}

// Fills edges 0 to n and leaves later entries as they were. With the grid at 300, a table 9000
// wide and paper 11900 wide, the margin is 1450 and the offset 1150 before the shift, so edge 0
// prints at 1450.
void computeColumns(int n) {
    platform::Grid &grid = dataGrid();
    n = std::clamp(n, 0, std::min(grid.Cols(), MaxColumnEdge));
    GridColumnX[0] = platform::leftTwips(&grid);
    for (int i = 1; i <= n; ++i)
        GridColumnX[i] = GridColumnX[i - 1] + grid.ColWidth(i - 1);
    const float left = static_cast<float>((paperWidth() - (GridColumnX[n] - GridColumnX[0])) / 2);
    if (PrintTarget == ToPrinter)
        platform::currentPrinterTarget().setOrientation(
            static_cast<platform::Orientation>(screen().YosiMuki));
    PrintLeftOffset = left;
    GridOffsetX = static_cast<float>(
        left - GridColumnX[0] + basKR5DBfPrint::PrintLeftShiftCm * platform::TwipsPerCentimetre);
}

void computeRows() {
    platform::Grid &grid = dataGrid();
    // Whole centimetres from the top; a far-off value only moves the table off the paper.
    GridRowY[0] = (std::clamp(screen().JyouGe, -1000.0, 1000.0) + 1) * platform::TwipsPerCentimetre;
    // A row the grid lacks gets height 0, so its two edges coincide and the later edges stay
    // defined.
    for (int r = 1; r <= LastRowEdge; ++r)
        GridRowY[r] = GridRowY[r - 1] + (r - 1 < grid.Rows() ? grid.RowHeight(r - 1) : 0);
}

double X(int slot) {
    return GridColumnX[std::clamp(slot, 0, MaxColumnEdge)];
}

// Covers column 0 down to the last row and the two header rows across slots 1 to k - 1. The dots
// go down before texts and rules, which would otherwise be dotted over.
void ShadeDataGridHeaders(platform::PrintTarget &target, int k) {
    const double off = offset();
    const double *Y = GridRowY.data();
    for (double x = DotStep; x <= X(1) - X(0); x += DotStep)
        for (double y = DotStep; y <= Y[10] - Y[0]; y += DotStep)
            target.pset(X(0) + off + x, Y[0] + y, LightCyan);
    for (double x = DotStep; x <= X(k) - X(1); x += DotStep)
        for (double y = DotStep; y <= Y[2] - Y[0]; y += DotStep)
            target.pset(X(1) + off + x, Y[0] + y, LightCyan);
}

// One cell's text in page slot `slot`: run numbers and captions centred, values right-aligned,
// every text standing on the cell's bottom rule. A hidden row prints nothing.
void drawCell(platform::PrintTarget &target, int row, int col, int slot) {
    platform::Grid &grid = dataGrid();
    const QString text = grid.TextMatrix(row, col);
    const double height = grid.RowHeight(row);
    if (text.isEmpty() || height <= 0)
        return;
    const double width = grid.ColWidth(col);
    // A figure wider than its cell is set smaller, never across the rules.
    const platform::FittedFont fitted(target, text, width - 2 * RightInset);
    // Measured after the fitting above, so that centring and right alignment use the size really
    // printed.
    const double tw = target.textWidth(text);
    const double th = target.textHeight(text);
    const bool centred = row == 1 || col == 0;
    target.setCurrentX(centred ? X(slot) + (width - tw) / 2 + offset()
                               : X(slot) + (width - tw) + offset() - RightInset);
    target.setCurrentY(GridRowY[row] + height - th);
    target.print(text);
}

// The ratio scales the font alone; edges and offsets stay in paper twips. A 12-point grid at ratio
// 0.5 prints in 6 points.
void useGridFont(platform::PrintTarget &target, double ratio) {
    target.setFontSize(dataGrid().FontSize() * ratio);
}

// The cells of rows firstRow..9: column 0 in slot 0, then columns a..b - 1 from slot 1.
void drawTexts(platform::PrintTarget &target, double ratio, int firstRow, int a, int b) {
    useGridFont(target, ratio);
    const int cols = std::min(b, dataGrid().Cols());
    for (int row = firstRow; row <= 9 && row < dataGrid().Rows(); ++row) {
        drawCell(target, row, 0, 0);
        // With a = 12 and b = 20, columns 12 to 19 land in slots 1 to 8, beside the run numbers
        // repeated in slot 0.
        for (int col = std::max(a, 1); col < cols; ++col)
            drawCell(target, row, col, col - a + 1);
    }
}

void printAt(platform::PrintTarget &target, double x, double y, const QString &text) {
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.print(text);
}

QString blockCaption(int level) {
    frm5DBf &s = screen();
    return s.txtHyoji.exists(level) ? s.txtHyoji[level]->text() : QString();
}

// The outer-level captions of a page showing columns a to b - 1 from slot 1 (the first page:
// a = 1), each over the part of its block on the page.
void drawBlockCaptions(platform::PrintTarget &target, int a, int b) {
    platform::Grid &grid = dataGrid();
    const int B = basDateInput::BlockWidth();
    if (B <= 0 || grid.Cols() < 2)
        return;
    // Block i owns columns i * B + 1 to (i + 1) * B. With B = 4, block 2 is columns 9 to 12; on a
    // page from column 11 only 11 and 12 show, and the caption is centred between edges 1 and 3.
    for (int i = 0; i <= mdlDeclare::OuterFactorDf; ++i) {
        const QString caption = blockCaption(i);
        const int first = i * B + 1;
        const auto shown = GroupColumnsOnPage(first, first + B - 1, a, b - 1);
        if (caption.isEmpty() || !shown)
            continue;
        const double left = X(shown->first - a + 1);
        const double right = X(shown->second - a + 2);
        printAt(target, left + (right - left - target.textWidth(caption)) / 2 + offset(),
                GridRowY[0] + grid.RowHeight(0) - target.textHeight(caption), caption);
    }
}

void DrawDataGridTitle(platform::PrintTarget &target, double ratio) {
    useGridFont(target, ratio);
    const QString name = mdlDeclare::ExperimentName;
    // Measured with the screen's font, so the title keeps its place whatever the target's font.
    QWidget &window = *screen().window();
    const double tw = platform::screenTextWidth(window, name);
    const double th = platform::screenTextHeight(window, name);
    printAt(target,
            (paperWidth() - tw) / 2 +
                basKR5DBfPrint::PrintLeftShiftCm * platform::TwipsPerCentimetre,
            GridRowY[0] - (th + TitleGap), name);
}

void drawHorizontalLines(platform::PrintTarget &target, int k) {
    for (int r = 0; r <= LastRowEdge; ++r)
        target.line(X(0) + offset(), GridRowY[r], X(k) + offset(), GridRowY[r]);
}

// A rule not drawn from the top starts below row 0, so a block's caption is not cut by the rules
// between its columns.
void vertical(platform::PrintTarget &target, int slot, bool fromTop) {
    target.line(X(slot) + offset(), fromTop ? GridRowY[0] : GridRowY[1], X(slot) + offset(),
                GridRowY[10]);
}

void DrawDataGridLines(platform::PrintTarget &target, int k) {
    drawHorizontalLines(target, k);
    for (int s = 0; s <= k; ++s)
        vertical(target, s, true);
}

void DrawDataGridLinesGrouped(platform::PrintTarget &target, int n) {
    drawHorizontalLines(target, n);
    // At least 1, because the block width is a divisor below.
    const int B = std::max(basDateInput::BlockWidth(), 1);
    for (int s = 0; s <= n; ++s) {
        // With B = 4 and OuterFactorDf = 1, edges 5 and 9 close the two blocks and run full
        // height, as do edges 0 and 1.
        const bool blockEdge =
            (s - 1) % B == 0 && (s - 1) / B >= 1 && (s - 1) / B <= mdlDeclare::OuterFactorDf + 1;
        vertical(target, s, s <= 1 || blockEdge);
    }
}

void DrawDataGridLinesRangeGrouped(platform::PrintTarget &target, int a, int b) {
    const int k = b - a + 1;
    drawHorizontalLines(target, k);
    const int B = std::max(basDateInput::BlockWidth(), 1);
    // Two-column blocks end at odd edges, counted from the page's own left side; this agrees with
    // the grid when a is odd, the first column of a block.
    if (B == 2) {
        const int lastOdd = 2 * (mdlDeclare::OuterFactorDf + 1) + 1;
        for (int s = 0; s <= k; ++s)
            vertical(target, s, s <= 1 || (s % 2 == 1 && s <= lastOdd));
        return;
    }
    vertical(target, 0, true);
    vertical(target, 1, true);
    // Here c is a grid column and c - a + 2 its right edge on the page. With B = 4 and a = 11,
    // column 12 ends a block, so edge 3 runs full height.
    for (int c = std::max(2, a - 1); c <= b - 1; ++c)
        vertical(target, c - a + 2, c % B == 0);
}

// The run-number column plus columns a to b - 1, which is also the index of the page's right edge.
int slotsOf(int a, int b) {
    return std::clamp(b - a + 1, 1, MaxColumnEdge);
}

} // namespace

// Overlap of two inclusive column ranges: 9 to 12 against 11 to 19 gives 11 to 12, while 1 to 4
// against 5 to 8 gives nothing.
std::optional<std::pair<int, int>> GroupColumnsOnPage(int first, int last, int from, int to) {
    const int shownFirst = std::max(first, from);
    const int shownLast = std::min(last, to);
    if (shownFirst > shownLast)
        return std::nullopt;
    return std::make_pair(shownFirst, shownLast);
}

// Computes the margin from the current widths without touching the shared edges or including the
// left shift, so it can be called before a page is laid out.
double DataGridCentredLeft(int n) {
    platform::Grid &grid = dataGrid();
    double width = 0;
    for (int i = 0; i < std::min(n, grid.Cols()); ++i)
        width += grid.ColWidth(i);
    return static_cast<float>((paperWidth() - width) / 2);
}

void PrintDataGridFirstPage(int n, platform::PrintTarget &target, double ratio) {
    n = std::clamp(n, 1, std::min(dataGrid().Cols(), MaxColumnEdge));
    computeRows();
    computeColumns(n);
    ShadeDataGridHeaders(target, n);
    drawTexts(target, ratio, 0, 1, n);
    DrawDataGridTitle(target, ratio);
    DrawDataGridLines(target, n);
}

// Does not call computeColumns: slot positions and offset are those of the last first page, so its
// column widths carry over to this one.
void PrintDataGridColumnRange(int a, int b, platform::PrintTarget &target, double ratio) {
    const int k = slotsOf(a, b);
    computeRows();
    ShadeDataGridHeaders(target, k);
    drawTexts(target, ratio, 0, a, b);
    DrawDataGridTitle(target, ratio);
    DrawDataGridLines(target, k);
}

void PrintDataGridFirstPageGrouped(int n, platform::PrintTarget &target, double ratio) {
    n = std::clamp(n, 1, std::min(dataGrid().Cols(), MaxColumnEdge));
    computeRows();
    computeColumns(n);
    ShadeDataGridHeaders(target, n);
    // Starts at row 1 because drawBlockCaptions writes row 0, one caption per block instead of one
    // per cell.
    drawTexts(target, ratio, 1, 1, n);
    drawBlockCaptions(target, 1, n);
    DrawDataGridTitle(target, ratio);
    DrawDataGridLinesGrouped(target, n);
}

void PrintDataGridColumnRangeGrouped(int a, int b, platform::PrintTarget &target, double ratio) {
    const int k = slotsOf(a, b);
    computeRows();
    ShadeDataGridHeaders(target, k);
    drawTexts(target, ratio, 1, a, b);
    drawBlockCaptions(target, a, b);
    DrawDataGridTitle(target, ratio);
    DrawDataGridLinesRangeGrouped(target, a, b);
}

double SetupPreviewTwips(platform::PreviewTarget &picture, frm5DBf &screen) {
    // The page is shown whole on the screen, above its status bar: where the designed picture
    // runs on below them, the page keeps its proportions in the room there is.
    if (const QWidget *container = picture.parentWidget()) {
        double room = platform::heightTwips(container) - platform::topTwips(&picture);
        // isHidden is true only for a bar hidden explicitly, so one whose window is not yet on
        // screen still takes its room.
        if (const QWidget *status = screen.controlByName(QStringLiteral("StatusBar1")))
            if (!status->isHidden())
                room -= platform::heightTwips(status);
        // Shrinks but never enlarges: with 8000 twips of room a picture 10000 high becomes 8000,
        // and one 6000 high stays.
        if (room > 0 && platform::heightTwips(&picture) > room)
            platform::setHeightTwips(&picture, room);
    }
    return platform::setUpPreview(picture, platform::currentPrinterTarget(),
                                  static_cast<platform::Orientation>(screen.YosiMuki),
                                  platform::ScaleMode::Twips);
}

platform::PrintResult PrintFormVia(frm5DBf &screen, platform::PrintTarget &target, double ratio) {
    return screen.Smartprint(target, ratio);
}

} // namespace bas5BfPrt

/*
 * Draws the multi-value data grid onto a print target as ruled pages, reading texts and column
 * widths from the live grid and captions from the boxes of its screen. A first page sets the
 * column edges and the page offset in shared variables; a continuation page renews only the bands,
 * so it must follow a first page. The drawing helpers go through X and Y, which turn a page slot
 * or band number into twips. ColumnsPerPage works apart from this state.
 */
#include "multivalue/basKR5DBfPrint.h"

#include "datainput/bas5BfPrt.h"
#include "datainput/frm5DBf.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/Printers.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace basKR5DBfPrint {

double PrintLeftShiftCm = 0;
std::array<double, 101> PrintColumnX{};
std::array<double, 201> PrintBandY{};
float PrintOriginX = 0;

namespace {

constexpr int LastColumnEdge = 100;
constexpr int LastBand = 11; // outer-level band, sample band, heading row and eight runs
// Column edges counted from 1.5 cm must stay within 28.2 cm of the 29.7 cm landscape width.
constexpr float PageColumnsFrom = 850.5f;
constexpr float PageColumnsUpTo = 15989.4f;
constexpr double PortraitWidth = 11907;
constexpr double LandscapeWidth = static_cast<float>(16839.9);
// Numbers stand a third of 2 mm in from the right rule, rounded to whole twips.
constexpr double RightInset = 38;
constexpr double TitleGap = 113.4;
// Dots every half millimetre.
constexpr double DotStep = 56.7 / 2;
const QColor LightCyan(0, 255, 255);

frm5DBf &screen() {
    return frm5DBf::instance();
}

platform::Grid &dataGrid() {
    return *screen().grid();
}

// At least 1, because the line drawing takes remainders by C() and by C() * S(), which must not be
// zero.
int C() {
    return std::max(1, basKRBnRui::ClassifiedClassCount);
}

int S() {
    return std::max(1, basKRBnRui::SampleCount);
}

bool hasOuterFactor() {
    return mdlDeclare::OuterFactorDf >= 1;
}

// The first band of the table: the outer-level band is left out without an outer factor.
int a0() {
    return hasOuterFactor() ? 0 : 1;
}

double X(int i) {
    return PrintOriginX + PrintColumnX[std::clamp(i, 0, LastColumnEdge)];
}

double Y(int i) {
    return PrintBandY[std::clamp(i, 0, LastBand)];
}

double paperWidth() {
    switch (screen().YosiMuki) {
    case 1:
        return PortraitWidth;
    case 2:
        return LandscapeWidth;
    default:
        return 0;
    }
}

// Also sets the paper orientation when the target is the printer, passing YosiMuki's value on
// directly. PrintColumnX must already be filled up to count. With one column of 1100 twips and
// eight of 900 the table is 8300 wide, so on portrait paper the offset is (11907 - 8300) / 2 =
// 1803.5.
float CentringOffset(int count) {
    if (bas5BfPrt::PrintTarget == bas5BfPrt::ToPrinter)
        platform::currentPrinterTarget().setOrientation(
            static_cast<platform::Orientation>(screen().YosiMuki));
    const int n = std::clamp(count, 0, LastColumnEdge);
    return static_cast<float>((paperWidth() - (PrintColumnX[n] - PrintColumnX[0])) / 2);
}

// Band 0 keeps its place even without an outer factor, so such a table starts one row height
// lower, at Y(1).
void computeBands() {
    platform::Grid &grid = dataGrid();
    // Whole centimetres from the top; a far-off value only moves the table off the paper.
    PrintBandY[0] =
        (std::clamp(screen().JyouGe, -1000.0, 1000.0) + 1) * platform::TwipsPerCentimetre;
    for (int i = 1; i <= LastBand; ++i)
        PrintBandY[i] = PrintBandY[i - 1] + grid.RowHeight(0);
}

// Column 0 is dotted over its full height, the columns right of it only down to Y(3), the bottom
// of the heading row. Both page drawers call this first, so that rules and texts go over the dots.
void ShadeHeaderCells(platform::PrintTarget &target, int k) {
    k = std::clamp(k, 1, LastColumnEdge);
    const int top = a0();
    for (double x = DotStep; x <= PrintColumnX[1] - PrintColumnX[0]; x += DotStep)
        for (double y = DotStep; y <= Y(LastBand) - Y(top); y += DotStep)
            target.pset(X(0) + x, Y(top) + y, LightCyan);
    for (double x = DotStep; x <= PrintColumnX[k] - PrintColumnX[1]; x += DotStep)
        for (double y = DotStep; y <= Y(3) - Y(top); y += DotStep)
            target.pset(X(1) + x, Y(top) + y, LightCyan);
}

void vertical(platform::PrintTarget &target, double x, int fromBand) {
    target.line(x, Y(fromBand), x, Y(LastBand));
}

// Edge i is the left side of column i and data columns start at 1, so a group begins where i - 1
// is a multiple of its width. With 3 classes and 2 samples, edges 0, 1, 7 and 13 start in the
// outer band, 4 and 10 in the sample band, and the others at the heading row.
void DrawFirstPageLines(platform::PrintTarget &target, int count) {
    const int outerWidth = C() * S();
    if (hasOuterFactor()) {
        for (int i = 0; i <= LastBand; ++i)
            // Column 0 keeps the outer-level and sample bands as one cell.
            target.line(i == 1 ? X(1) : X(0), Y(i), X(count), Y(i));
        for (int i = 0; i <= count; ++i) {
            const bool outerEdge = i <= 1 || (i - 1) % outerWidth == 0;
            const bool sampleEdge = (i - 1) % C() == 0;
            vertical(target, X(i), outerEdge ? 0 : sampleEdge ? 1 : 2);
        }
    } else {
        for (int i = 1; i <= LastBand; ++i)
            target.line(X(0), Y(i), X(count), Y(i));
        for (int i = 0; i <= count; ++i)
            vertical(target, X(i), i <= 1 || (i - 1) % C() == 0 ? 1 : 2);
    }
}

void DrawNextPageLines(platform::PrintTarget &target, int from, int to) {
    const int lastSlot = std::clamp(to - from + 1, 1, LastColumnEdge);
    for (int i = a0(); i <= LastBand; ++i)
        target.line(X(0), Y(i), X(lastSlot), Y(i));
    vertical(target, X(0), a0());
    vertical(target, X(1), a0());
    // The edge drawn here is the right side of column c, so the test is on c itself: with 3
    // classes and 2 samples, column 6 closes an outer group, column 9 a sample and column 8
    // neither.
    for (int c = from; c <= to - 1; ++c) {
        const int band = c % (C() * S()) == 0 ? a0() : c % C() == 0 ? 1 : 2;
        vertical(target, X(c - from + 2), band);
    }
}

// One cell of grid row r in page slot `slot`: captions and run numbers centred, values
// right-aligned, every text standing on its band's bottom rule.
void printCell(platform::PrintTarget &target, int r, int c, int slot) {
    platform::Grid &grid = dataGrid();
    const QString text = grid.TextMatrix(r, c);
    if (text.isEmpty())
        return;
    const double tw = target.textWidth(text);
    const double th = target.textHeight(text);
    const double width = grid.ColWidth(c);
    target.setCurrentX(c != 0 && r != 1 ? X(slot) + width - tw - RightInset
                                        : X(slot) + (width - tw) / 2);
    // Two caption bands stand above the heading, so grid row r lies in band r + 1: the heading,
    // row 1, in band 2 and run 8, row 9, in band 10.
    target.setCurrentY(Y(r + 1) + grid.RowHeight(r) - th);
    target.print(text);
}

void printAt(platform::PrintTarget &target, double x, double y, const QString &text) {
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.print(text);
}

QString outerCaption(int k) {
    frm5DBf &s = screen();
    return s.txtHyoji.exists(k) ? s.txtHyoji[k]->text() : QString();
}

QString sampleCaption(int j) {
    frm5DBf &s = screen();
    return s.txtKuRi.exists(j) ? s.txtKuRi[j]->text() : QString();
}

// A caption centred over `width` from x, on the bottom rule of its band.
void printCaption(platform::PrintTarget &target, double x, double width, int band,
                  const QString &caption) {
    if (caption.isEmpty())
        return;
    const double h = dataGrid().RowHeight(0);
    printAt(target, x + (width - target.textWidth(caption)) / 2,
            Y(band) + h - target.textHeight(caption), caption);
}

// Must run before texts are measured, because cells and captions are placed by their size in the
// target's current font.
void useGridFont(platform::PrintTarget &target, double ratio) {
    target.setFontSize(dataGrid().FontSize() * ratio);
}

// The outer-level and sample captions of a page showing columns from to to - 1 from slot 1 (the
// first page: from = 1), each centred over the part of its group on the page.
void PrintGroupCaptions(platform::PrintTarget &target, int from, int to) {
    const auto over = [&](int first, int columns, int band, const QString &caption) {
        const auto shown = bas5BfPrt::GroupColumnsOnPage(first, first + columns - 1, from, to - 1);
        if (!shown)
            return;
        // Column c stands in slot c - from + 1, and a slot's right edge is the next slot's left
        // edge. On a page starting at column 7, a group shown in columns 7 to 12 spans X(1) to
        // X(7).
        const double left = X(shown->first - from + 1);
        printCaption(target, left, X(shown->second - from + 2) - left, band, caption);
    };
    const int D = mdlDeclare::OuterFactorDf;
    for (int k = 0; k <= std::max(D, 0); ++k) {
        if (hasOuterFactor())
            over(S() * C() * k + 1, S() * C(), 0, outerCaption(k));
        for (int j = 1; j <= S(); ++j)
            over(C() * (j + S() * k - 1) + 1, C(), 1, sampleCaption(j));
    }
}

void PrintFirstPageTexts(platform::PrintTarget &target, int count, double ratio) {
    useGridFont(target, ratio);
    for (int r = 1; r <= 9; ++r)
        for (int c = 0; c < count; ++c)
            printCell(target, r, c, c);
    PrintGroupCaptions(target, 1, count);
}

void PrintNextPageTexts(platform::PrintTarget &target, int from, int to, double ratio) {
    platform::Grid &grid = dataGrid();
    useGridFont(target, ratio);
    const int end = std::min(to, grid.Cols());
    for (int r = 1; r <= 9; ++r) {
        printCell(target, r, 0, 0);
        for (int c = std::max(from, 1); c < end; ++c)
            printCell(target, r, c, c - from + 1);
    }
    PrintGroupCaptions(target, from, end);
}

void PrintTitle(platform::PrintTarget &target, double ratio) {
    useGridFont(target, ratio);
    const QString name = mdlDeclare::ExperimentName;
    // Measured with the screen's font, so the title keeps its place whatever the target's font;
    // centred on the paper, not on the table.
    QWidget &window = *screen().window();
    const double tw = platform::screenTextWidth(window, name);
    const double th = platform::screenTextHeight(window, name);
    printAt(target, (paperWidth() - tw) / 2, Y(0) - th - TitleGap, name);
}

} // namespace

// x[i] is the right side of column i - 1, so counting the fitting edges from x[1] on gives a
// column count that includes column 0. With a first column of 1100, others of 900, 3 classes and 6
// samples, sample 5 ends at x[16] = 15450.5 and sample 6 at 18150.5, past the limit, so the result
// is 16.
int ColumnsPerPage() {
    platform::Grid &grid = dataGrid();
    const int cols = grid.Cols();
    std::vector<float> x(static_cast<std::size_t>(cols) + 1);
    x[0] = PageColumnsFrom;
    for (int i = 1; i <= cols; ++i)
        x[i] = x[i - 1] + static_cast<float>(grid.ColWidth(i - 1));
    const auto edge = [&](int sample) { return x[std::min(sample * C() + 1, cols)]; };
    if (edge(1) > PageColumnsUpTo)
        return static_cast<int>(
            std::count_if(x.begin() + 1, x.end(), [](float e) { return e < PageColumnsUpTo; }));
    int m = 0;
    for (int j = 1; j <= S(); ++j)
        if (edge(j) <= PageColumnsUpTo)
            ++m;
    // m is at least 1 here, since the branch above has returned when even the first sample does
    // not fit.
    const float last = edge(m);
    return static_cast<int>(
        std::count_if(x.begin() + 1, x.end(), [last](float e) { return e <= last; }));
}

// The order matters: the column edges must be known before the offset, and the offset and bands
// before anything is drawn.
void PrintClassifiedDataFirstPage(int count, platform::PrintTarget &target, double ratio) {
    platform::Grid &grid = dataGrid();
    count = std::clamp(count, 1, std::min(grid.Cols(), LastColumnEdge));
    PrintColumnX[0] = platform::leftTwips(&grid);
    for (int i = 1; i <= count; ++i)
        PrintColumnX[i] = PrintColumnX[i - 1] + grid.ColWidth(i - 1);
    const float centred = CentringOffset(count);
    bas5BfPrt::PrintLeftOffset = centred;
    // Taking off the grid's own left makes X(0) the centred offset plus the shift: a grid at 500
    // with an offset of 1803.5 and no shift gets the origin 1303.5.
    PrintOriginX = static_cast<float>(centred - PrintColumnX[0] +
                                      PrintLeftShiftCm * platform::TwipsPerCentimetre);
    computeBands();
    ShadeHeaderCells(target, count);
    DrawFirstPageLines(target, count);
    PrintFirstPageTexts(target, count, ratio);
    PrintTitle(target, ratio);
}

// The page should take no more slots than the first page had columns, because that page sets no
// edges beyond its own count.
void PrintClassifiedDataNextPage(int from, int to, int page, platform::PrintTarget &target,
                                 double ratio) {
    (void)page;
    computeBands();
    ShadeHeaderCells(target, to - from + 1);
    PrintNextPageTexts(target, from, to, ratio);
    PrintTitle(target, ratio);
    DrawNextPageLines(target, from, to);
}

} // namespace basKR5DBfPrint

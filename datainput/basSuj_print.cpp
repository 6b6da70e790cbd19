/*
 * Prints the level grid as a ruled table in the middle of one sheet. PrintLevelGrid first adds up
 * the column widths and row heights into ColumnEdges and RowEdges, then works out the two offsets
 * that centre the table, and then draws rules, texts, title and shading before ending the
 * document. The other functions read those shared edges, so they give valid positions only after
 * the edges have been filled for the same grid. The edges stay in grid coordinates; every drawing
 * step adds the offsets itself.
 */
#include "datainput/basSuj_print.h"

#include "datainput/frm2SujHyoki.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace basSuj {

// A table of n columns has n + 1 edges, so these sizes allow 50 columns and 200 rows, the limits
// that lastCol and lastRow enforce. Raising one means raising the other.
std::array<double, 51> ColumnEdges{};
std::array<double, 201> RowEdges{};

namespace {

// The level table is laid on a 21.2 cm wide sheet.
constexpr double PortraitPageWidth = 12020.4;
constexpr double PageLength = 16839.9;
// Half a millimetre, at 56.7 twips to the millimetre.
constexpr double DotStep = 56.7 / 2;
const QColor LightCyan(0, 255, 255);

double pageWidth(const platform::PrintTarget &target) {
    return target.orientation() == platform::Orientation::Landscape ? PageLength
                                                                    : PortraitPageWidth;
}

double pageHeight(const platform::PrintTarget &target) {
    return target.orientation() == platform::Orientation::Landscape ? PortraitPageWidth
                                                                    : PageLength;
}

int lastCol(const platform::Grid &grid) {
    return std::min(grid.Cols(), 50);
}

int lastRow(const platform::Grid &grid) {
    return std::min(grid.Rows(), 200);
}

void printAt(platform::PrintTarget &target, double x, double y, const QString &text) {
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.print(text);
}

} // namespace

// Half of the paper left over: a table 6000 twips wide on the portrait page starts at (12020.4 -
// 6000) / 2 = 3010.2. A table wider than the page gives a negative offset and runs over both sides
// equally.
double PageLeftOffset(const platform::Grid &grid, const platform::PrintTarget &target) {
    return (pageWidth(target) - (ColumnEdges[lastCol(grid)] - ColumnEdges[0])) / 2;
}

double PageTopOffset(const platform::Grid &grid, const platform::PrintTarget &target) {
    return (pageHeight(target) - (RowEdges[lastRow(grid)] - RowEdges[0])) / 2;
}

// A text of 2500 in a column of 1134 gives 2 + 1 = 3 lines. An exact multiple also gets the extra
// line, which the caller drops when no characters are left for it. A division without a result
// counts as one line.
int WrappedLineCount(double textWidth, double columnWidth) {
    return static_cast<int>(platform::integerDivide(textWidth, columnWidth).value_or(0)) + 1;
}

// Measures against the grid on the screen, not one passed in, so the grid being printed must be
// that same grid.
int FittingCharCount(int row, int col, platform::PrintTarget &target) {
    const platform::Grid &grid = *frm2SujHyoki::instance().SujFlxGrid;
    const QString text = grid.TextMatrix(row, col);
    const double width = grid.ColWidth(col);
    int count = 0;
    for (int i = 1; i <= text.size(); ++i)
        if (target.textWidth(text.left(i)) < width)
            ++count;
    return count;
}

void PrintLevelGridCells(platform::Grid &grid, double xOffset, double yOffset,
                         platform::PrintTarget &target) {
    const double h0 = grid.RowHeight(0);
    for (int r = 0; r < lastRow(grid); ++r) {
        const double hr = grid.RowHeight(r);
        // A hidden row keeps its texts, but they must not print over the row above.
        if (hr <= 0)
            continue;
        for (int c = 0; c < lastCol(grid); ++c) {
            const QString text = grid.TextMatrix(r, c);
            if (text.isEmpty())
                continue;
            const double w = grid.ColWidth(c);
            const double tw = target.textWidth(text);
            const double th = target.textHeight(text);
            // Text that fits is centred across the column and stands on the row's lower edge.
            if (tw <= w) {
                printAt(target, ColumnEdges[c] + (w - tw) / 2 + xOffset,
                        RowEdges[r] + hr - th + yOffset, text);
                continue;
            }
            const int n = FittingCharCount(r, c, target);
            if (n <= 0)
                continue; // not even the first character fits
            // Wide characters make the width estimate short of the text: every character
            // still gets printed, n to a line.
            const int lines =
                std::max(WrappedLineCount(tw, w), (static_cast<int>(text.size()) + n - 1) / n);
            // Ten characters with n = 4 need at least (10 + 3) / 4 = 3 lines, holding 4, 4 and 2.
            // The width estimate may ask for more lines than that, and the empty part ends the
            // loop.
            for (int k = 1; k <= lines; ++k) {
                const QString part = text.mid((k - 1) * n, n);
                if (part.isEmpty())
                    break;
                // Wrapped text is set flush left, and each further line moves down by the heading
                // row's height, whatever the height of its own row.
                printAt(target, ColumnEdges[c] + xOffset,
                        RowEdges[r] + (h0 - th) + (k - 1) * h0 + yOffset, part);
            }
        }
    }
}

void PrintLevelGridTitle(platform::Form &screen, double yOffset, platform::PrintTarget &target) {
    // The name is looked up on the form passed in; without such a label the table is printed
    // untitled.
    auto *label = qobject_cast<QLabel *>(screen.controlByName(QStringLiteral("LabelJmei")));
    if (!label)
        return;
    const QString name = label->text();
    const double width = static_cast<double>(platform::roundHalfEven(target.textWidth(name)));
    const double x =
        static_cast<double>(platform::integerDivide(pageWidth(target) - width, 2).value_or(0));
    // Raising the text by its own height puts its lower edge on the table's top rule.
    printAt(target, x, RowEdges[0] + yOffset - target.textHeight(name), name);
}

void ShadeLevelGridHeaders(double xOffset, platform::Grid &grid, double yOffset,
                           platform::PrintTarget &target) {
    const int cols = lastCol(grid);
    const int rows = lastRow(grid);
    const double *X = ColumnEdges.data();
    const double *Y = RowEdges.data();
    const int nameCols = std::min(2, cols);
    // Dots start one step inside the left and top edges. Name columns of 850 and 2835 make 3685
    // twips, which takes 129 dots across at 28.35 each. This band runs the full height of the
    // table.
    for (int k = 1; k * DotStep <= X[nameCols] - X[0]; ++k)
        for (int m = 1; m * DotStep <= Y[rows] - Y[0]; ++m)
            target.pset(X[0] + k * DotStep + xOffset, Y[0] + m * DotStep + yOffset, LightCyan);
    if (cols <= 2 || rows < 1)
        return;
    // The second band covers only the heading row from column 2 on, so the corner shaded above is
    // not dotted twice.
    for (int k = 1; k * DotStep <= X[cols] - X[2]; ++k)
        for (int m = 1; m * DotStep <= Y[1] - Y[0]; ++m)
            target.pset(X[2] + k * DotStep + xOffset, Y[0] + m * DotStep + yOffset, LightCyan);
}

platform::PrintResult PrintLevelGrid(platform::Grid &grid, platform::Form &screen, double topOffset,
                                     platform::PrintTarget &target) {
    const int cols = lastCol(grid);
    const int rows = lastRow(grid);
    ColumnEdges[0] = platform::leftTwips(&grid);
    for (int i = 1; i <= cols; ++i)
        ColumnEdges[i] = ColumnEdges[i - 1] + grid.ColWidth(i - 1);
    // Subtracting the first edge cancels the grid's place on the screen: with a left of 50 and a
    // page offset of 3010.2, xOffset is 2960.2 and the first rule falls on 3010.2. The edges must
    // be complete before this call, as it reads the last one.
    const double xOffset = PageLeftOffset(grid, target) - ColumnEdges[0];
    RowEdges[0] = platform::topTwips(&grid) + topOffset;
    // A hidden row adds nothing, so its two edges coincide and it takes no space on paper.
    for (int i = 1; i <= rows; ++i)
        RowEdges[i] = RowEdges[i - 1] + grid.RowHeight(i - 1);
    const double yOffset = PageTopOffset(grid, target) - RowEdges[0];

    const double left = ColumnEdges[0] + xOffset, right = ColumnEdges[cols] + xOffset;
    const double top = RowEdges[0] + yOffset, bottom = RowEdges[rows] + yOffset;
    for (int i = 0; i <= rows; ++i)
        target.line(left, RowEdges[i] + yOffset, right, RowEdges[i] + yOffset);
    for (int i = 0; i <= cols; ++i)
        target.line(ColumnEdges[i] + xOffset, top, ColumnEdges[i] + xOffset, bottom);

    PrintLevelGridCells(grid, xOffset, yOffset, target);
    PrintLevelGridTitle(screen, yOffset, target);
    ShadeLevelGridHeaders(xOffset, grid, yOffset, target);
    // Ending the document comes last, after everything is drawn, and its result is what the caller
    // learns about the print.
    return target.endDoc();
}

} // namespace basSuj

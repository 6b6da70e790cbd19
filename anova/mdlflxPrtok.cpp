/*
 * Draws the analysis-of-variance grid on a print target. PrintAnovaGrid settles how many columns
 * and rows to draw, then adds up widths and heights into the two edge arrays. Rules, texts,
 * heading and shading all take their positions from these arrays, so the arrays must be filled
 * before drawing starts. The shift that centres the table is not part of the stored edges; it is
 * added to each x when drawing.
 */
#include "anova/mdlflxPrtok.h"

#include "anova/frm6BS.h"
#include "anova/mdlKurankankei.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/Placement.h"

#include <algorithm>

namespace mdlflxPrtok {

std::array<double, 51> PrintColX{};
std::array<double, 201> PrintRowY{};

namespace {

// Numbers stand this far inside their cell's right edge.
constexpr double TextInset = 38;
// Half a millimetre between the dots of the shading.
constexpr double DotSpacing = 28.35;
const QColor LightCyan(0, 255, 255);

double AnovaGridPageLeft(platform::Orientation orientation, int n) {
    // Half of the width left over goes to each side, so the column edges up to n must be filled
    // first. A table wider than the page gives a negative margin.
    return (PageWidthTwips(orientation) - (PrintColX[n] - PrintColX[0])) / 2;
}

void printAt(platform::PrintTarget &target, double x, double y, const QString &text) {
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.print(text);
}

void PrintAnovaGridTexts(platform::PrintTarget &target, const platform::Grid &grid, double shift,
                         int n, int lastRow) {
    for (int r = 0; r <= lastRow; ++r) {
        const double h = grid.RowHeight(r);
        // A hidden row has no room of its own: its text would stand over the row above.
        if (h <= 0)
            continue;
        for (int c = 0; c < n; ++c) {
            const QString t = grid.TextMatrix(r, c);
            if (t.isEmpty())
                continue;
            const double w = grid.ColWidth(c);
            // A figure wider than its cell is set smaller, never across the rules.
            const platform::FittedFont fitted(target, t, w - 2 * TextInset);
            // Measured only now, because the text's size depends on the font fitted above. The
            // text rests on the bottom of its cell: 200 high in a row of 300, it starts 100 below
            // the upper edge.
            const double y = PrintRowY[r] + h - target.textHeight(t);
            const bool centred = r == 0 || c == 0 || c == 1 || c == 6 || c == 8;
            // Other columns are set to the right: in a cell 1000 wide, a text of 400 starts at
            // 1000 - 400 - 38 = 562.
            const double x = centred ? shift + PrintColX[c] + (w - target.textWidth(t)) / 2
                                     : shift + PrintColX[c] + w - target.textWidth(t) - TextInset;
            printAt(target, x, y, t);
        }
    }
}

void PrintAnovaGridHeading(platform::PrintTarget &target, frm6BS &screen, double shift, int n) {
    const QString title = screen.LabelJmei->text();
    // Title and legend both stand on the top edge of the table, the title from its left edge, the
    // legend ending at its right edge.
    printAt(target, shift + PrintColX[0], PrintRowY[0] - target.textHeight(title), title);
    const QString legend = screen.Label2->text();
    printAt(target, shift + PrintColX[n] - target.textWidth(legend),
            PrintRowY[0] - target.textHeight(legend), legend);
}

void ShadeAnovaGridLabels(platform::PrintTarget &target, double shift, int n, int lastRow) {
    const double labelWidth = PrintColX[2] - PrintColX[0];
    const double tableHeight = PrintRowY[lastRow + 1] - PrintRowY[0];
    for (double x = DotSpacing; x <= labelWidth; x += DotSpacing)
        for (double y = DotSpacing; y <= tableHeight; y += DotSpacing)
            target.pset(shift + PrintColX[0] + x, PrintRowY[0] + y, LightCyan);

    // Starts at column 2, since the label block above has already dotted the header cells of
    // columns 0 and 1.
    const double headerWidth = PrintColX[n] - PrintColX[2];
    const double headerHeight = PrintRowY[1] - PrintRowY[0];
    for (double x = DotSpacing; x <= headerWidth; x += DotSpacing)
        for (double y = DotSpacing; y <= headerHeight; y += DotSpacing)
            target.pset(shift + PrintColX[2] + x, PrintRowY[0] + y, LightCyan);
}

} // namespace

double PageWidthTwips(platform::Orientation orientation) {
    switch (orientation) {
    case platform::Orientation::Portrait:
        return 212 * platform::TwipsPerMillimetre;
    case platform::Orientation::Landscape:
        return 297 * platform::TwipsPerMillimetre;
    }
    return 0;
}

platform::PrintResult PrintAnovaGrid(platform::Grid &grid, int n, frm6BS &screen,
                                     platform::PrintTarget &target) {
    // n columns need n + 1 edges, so 51 edges allow at most 50 columns. A larger or negative n is
    // pulled into range, not refused.
    n = std::clamp(n, 0, std::min(grid.Cols(), static_cast<int>(PrintColX.size()) - 1));
    // Without a total row the last row is 0 and only the header row is drawn.
    const int lastRow = std::clamp(mdlKurankankei::FindTotalRow().value_or(0), 0,
                                   std::min(grid.Rows(), static_cast<int>(PrintRowY.size())) - 1);
    // Held until the function returns, since every coordinate below is in twips.
    const platform::TwipsScale twips(target);

    PrintColX[0] = platform::leftTwips(&grid);
    // From a left edge of 100, widths of 500 and 300 give the edges 100, 600 and 900.
    for (int i = 1; i <= n; ++i)
        PrintColX[i] = PrintColX[i - 1] + grid.ColWidth(i - 1);
    // The left edge is taken off here because each drawing step adds it again: for a margin of
    // 1000 and a left edge of 100 the shift is 900, and the first rule falls on 1000.
    const float shift =
        static_cast<float>(AnovaGridPageLeft(target.orientation(), n) - PrintColX[0]);
    PrintRowY[0] = platform::topTwips(&grid);
    // A hidden row adds 0, so its two edges coincide and its rules fall on one another.
    for (int i = 1; i <= lastRow + 1; ++i)
        PrintRowY[i] = PrintRowY[i - 1] + grid.RowHeight(i - 1);

    for (int i = 0; i <= lastRow + 1; ++i)
        target.line(shift + PrintColX[0], PrintRowY[i], shift + PrintColX[n], PrintRowY[i],
                    Qt::black);
    for (int i = 0; i <= n; ++i)
        target.line(shift + PrintColX[i], PrintRowY[0], shift + PrintColX[i],
                    PrintRowY[lastRow + 1], Qt::black);
    PrintAnovaGridTexts(target, grid, shift, n, lastRow);
    PrintAnovaGridHeading(target, screen, shift, n);
    ShadeAnovaGridLabels(target, shift, n, lastRow);
    return target.endDoc();
}

} // namespace mdlflxPrtok

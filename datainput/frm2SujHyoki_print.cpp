// The level-values screen's print: the orientation chosen from the table's width and a table too
// wide for a landscape sheet narrowed on the screen itself before it is printed.

#include "datainput/frm2SujHyoki.h"

#include "datainput/basSuj_print.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/Printers.h"

namespace {

constexpr double PortraitWidthLimit = 10376.1;  // 18.3 cm
constexpr double LandscapeWidthLimit = 15138.9; // 26.7 cm

} // namespace

platform::PrintResult frm2SujHyoki::Smartprint() {
    platform::PrinterTarget &printer = platform::currentPrinterTarget();
    platform::Grid &grid = *SujFlxGrid;
    double total = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        total += grid.ColWidth(c);
    const double firstWidth = grid.Cols() > 0 ? grid.ColWidth(0) : 0;

    if (total > PortraitWidthLimit)
        printer.setOrientation(platform::Orientation::Landscape);
    if (total > LandscapeWidthLimit && total > firstWidth) {
        // The other columns share what the landscape sheet leaves beside column 0.
        for (int f = 1; f < grid.Cols(); ++f)
            grid.setColWidth(f, static_cast<double>(platform::roundHalfEven(
                                    (LandscapeWidthLimit - firstWidth) * grid.ColWidth(f) /
                                    (total - firstWidth))));
        // A row that wraps becomes as tall as its tallest wrapped cell needs.
        const double baseHeight = grid.RowHeight(0);
        for (int o = 1; o < grid.Rows(); ++o) {
            int mostLines = 0;
            for (int f = 1; f < grid.Cols(); ++f) {
                const double tw = printer.textWidth(grid.TextMatrix(o, f));
                const double m = grid.ColWidth(f);
                if (m <= 0 || tw < m)
                    continue;
                mostLines = std::max(mostLines, basSuj::WrappedLineCount(tw, m));
            }
            if (mostLines > 0 && grid.RowHeight(o) > 0)
                grid.setRowHeight(o, baseHeight * mostLines);
        }
    }
    return basSuj::PrintLevelGrid(grid, *this, 0, printer);
}

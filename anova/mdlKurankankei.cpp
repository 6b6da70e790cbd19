/*
 * Works on the symbol column of the analysis-of-variance grid and reads it afresh at each call, so
 * it follows rows that were inserted or relabelled. Hiding and clearing stop at the total row,
 * while restoring runs to the end of the grid.
 */
#include "anova/mdlKurankankei.h"

#include "anova/frm6BS.h"
#include "platform/Grid.h"

namespace mdlKurankankei {

namespace {

platform::Grid &table() {
    return *frm6BS::instance().flxGrid;
}

} // namespace

std::optional<int> LastRowWithSymbol(const QString &symbol, int firstRow) {
    platform::Grid &grid = table();
    std::optional<int> found;
    for (int r = firstRow; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 1) == symbol)
            found = r;
    return found;
}

std::optional<int> FindTotalRow() {
    return LastRowWithSymbol(QStringLiteral("St"), 2);
}

void HideBlankAnovaRows() {
    const std::optional<int> total = FindTotalRow();
    if (!total)
        return;
    platform::Grid &grid = table();
    for (int r = 2; r <= *total; ++r)
        if (grid.TextMatrix(r, 1).isEmpty())
            grid.setRowHeight(r, 0);
}

void RestoreAnovaRowHeights() {
    platform::Grid &grid = table();
    // Row 1 can serve as the measure because hiding starts at row 2.
    const int height = grid.RowHeight(1);
    for (int r = 2; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, 1).isEmpty())
            grid.setRowHeight(r, height);
}

void ClearBlankAnovaRows() {
    const std::optional<int> total = FindTotalRow();
    if (!total)
        return;
    platform::Grid &grid = table();
    for (int r = 2; r <= *total; ++r) {
        if (!grid.TextMatrix(r, 1).isEmpty())
            continue;
        for (int c = 0; c <= 11 && c < grid.Cols(); ++c)
            grid.setTextMatrix(r, c, QString());
    }
}

} // namespace mdlKurankankei

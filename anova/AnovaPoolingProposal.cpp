#include "anova/AnovaPoolingProposal.h"

#include "anova/basBSto7.h"
#include "anova/frm6BS.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <cstdint>

namespace AnovaPoolingProposal {

namespace {

platform::Grid &table() {
    return *frm6BS::instance().flxGrid;
}

std::int64_t dfOf(platform::Grid &grid, int row) {
    return platform::roundHalfEven(platform::parseLeadingNumber(grid.TextMatrix(row, 2)));
}

// Sorts rows first..last ascending on `column` with the grid's stable sort.
void sortRows(int first, int last, int column) {
    if (first > last)
        return;
    platform::Grid &grid = table();
    grid.setRow(first);
    grid.setRowSel(last);
    grid.setCol(column);
    grid.Sort();
}

// One proposal: the rows first..last are walked in ascending order of their variance as
// shown, each adding its degrees of freedom, until the running sum reaches half the degrees
// of freedom of the part (sumFirst..sumLast, halves to even) less those of the error row
// `boundRow`, whose degrees of freedom the error brings in by itself. The row that reaches
// the bound is marked too; blank rows add nothing and are not marked.
void propose(int first, int last, int sumFirst, int sumLast, int boundRow,
             bool skipErrorRows = false) {
    if (first > last)
        return;
    sortRows(first, last, 4);
    platform::Grid &grid = table();
    std::int64_t sum = 0;
    for (int r = sumFirst; r <= sumLast; ++r)
        sum += dfOf(grid, r);
    const std::int64_t bound = platform::roundHalfEven(sum / 2.0) - dfOf(grid, boundRow);

    std::int64_t running = 0;
    for (int r = first; r <= last; ++r) {
        if (running >= bound)
            break;
        running += dfOf(grid, r);
        const QString symbol = grid.TextMatrix(r, 1);
        if (!symbol.isEmpty() && !(skipErrorRows && symbol.startsWith(QLatin1Char('e'))))
            grid.setTextMatrix(r, 8, QStringLiteral("○"));
    }
}

} // namespace

void ProposeInnerPooling() {
    const int e1 = mdlDeclare::FirstErrorRow;
    propose(2, basBSto7::InnerFactorRowEnd() - 1, 2, e1, e1);
}

void seLecttoE2R() {
    if (mdlDeclare::OuterFactorDf == 0)
        return;
    const int e1 = mdlDeclare::FirstErrorRow;
    const int e2 = mdlDeclare::SecondErrorRow;
    propose(e1 + 2, e2 - 1, e1 + 2, e2, e2);
}

void RestoreRowOrder() {
    sortRows(2, basBSto7::InnerFactorRowEnd() - 1, 10);
    if (mdlDeclare::OuterFactorDf != 0)
        sortRows(mdlDeclare::FirstErrorRow + 2, mdlDeclare::SecondErrorRow - 1, 10);
}

// In split plot the series error rows are sorted and counted with the factor rows of their
// part but never marked; the bound row is the last sorted row, so its degrees of freedom are
// those of the row with the largest variance.
void ProposeSplitInnerPooling() {
    platform::Grid &grid = table();
    for (int r = 1; r <= 49 && r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 10, QString::number(r));
    const int last = basBnksDeclare::InnerPartBound - 3;
    propose(2, last, 2, last, last, true);
}

void seLecttoE2RBnks() {
    if (!basBnksDeclare::SplitPlotMode || mdlDeclare::OuterFactorDf == 0)
        return;
    const int first = mdlITensha::OuterPartStartRow;
    const int last = basBnksDeclare::OuterPartBound - 3;
    propose(first, last, first, last, last, true);
}

void RestoreSplitRowOrder() {
    if (!basBnksDeclare::SplitPlotMode)
        return;
    sortRows(2, basBnksDeclare::InnerPartBound - 1, 10);
    if (mdlDeclare::OuterFactorDf != 0)
        sortRows(mdlITensha::OuterPartStartRow, basBnksDeclare::OuterPartBound - 1, 10);
}

} // namespace AnovaPoolingProposal

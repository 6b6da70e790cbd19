// The evaluation screen's grids in the class layout of the multi-value path: the level-mean grid
// (also the back-data window's) with one column per class, per cumulative class and per
// half-width, and the term and estimate grids with one row per class group (per outer level for
// the new levels). The screens' own class layouts do the work, for the path's class count.

#include "multivalue/basKRBnRui.h"

#include "anova/basBSto7.h"
#include "evaluation/frm7KandS.h"
#include "platform/Grid.h"

namespace basKRBnRui {

void LayoutEvaluationGrids(frm7KandS &form) {
    if (!MultiValueMode)
        return;
    LayoutClassMeanGrid(*form.flxGrid, form.lblNamae);
    form.SizeNewTermGrids();
    form.SizeOldTermGrids();
    form.LayoutTermAndEstimateGrids();
}

void LayoutClassMeanGrid(platform::Grid &grid, platform::ControlArray<platform::Label> &labels) {
    if (!MultiValueMode)
        return;
    const int k = std::max(0, ClassifiedClassCount);
    // Every half-width belongs to a cumulative class, whatever the class order.
    frm7KandS::LayoutClassColumns(grid, labels, {k, ClassOffset(), 4 * k + 3, true});
}

void PlaceClassMeanCaptions(platform::Grid &grid, platform::ControlArray<platform::Label> &labels) {
    frm7KandS::PlaceClassCaptions(grid, labels, std::max(0, ClassifiedClassCount), ClassOffset());
}

int NextFreeRow() {
    return basBSto7::NextEvaluationRow();
}

// The single-value level tables write the same column for a main effect: one routine for both.
void WriteLevelDfColumn(int row, platform::Grid &grid, int start) {
    basBSto7::AddPickRowsMainEffect(row, grid, start);
}

} // namespace basKRBnRui

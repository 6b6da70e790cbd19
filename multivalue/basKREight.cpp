/*
 * Picks the one row of flxGrid8 that belongs to the limit grid and spreads its class columns over
 * the odd columns of row 1 there.
 */
#include "multivalue/basKREight.h"

#include "datainput/basDateInput.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "results/frm8Kk.h"
#include "shell/mdlDeclare.h"

namespace basKREight {

void CopyProcessAverageToLimitGrid() {
    if (!basKRBnRui::MultiValueMode)
        return;
    frm8Kk &screen = frm8Kk::instance();
    platform::Grid &averages = *screen.flxGrid8;
    platform::Grid &limits = *screen.flxGridShinRai;
    int source = 2;
    // With an outer factor the label decides: no match leaves source at 0 and nothing is copied,
    // and of several matches the last wins.
    if (mdlDeclare::OuterFactorDf > 0) {
        source = 0;
        for (int r = 2; r < averages.Rows(); ++r)
            if (averages.TextMatrix(r, 0) == limits.TextMatrix(1, 0))
                source = r;
    }
    if (source < 2)
        return;
    const int offset = basKRBnRui::MeasuredClassMode ? basDateInput::AccumulationOffset : 0;
    // Class 3, for example, goes to column 5.
    for (int d = 1; d <= basKRBnRui::ClassifiedClassCount - offset; ++d)
        if (d < averages.Cols() && 2 * d - 1 < limits.Cols())
            limits.setTextMatrix(1, 2 * d - 1, averages.TextMatrix(source, d));
}

} // namespace basKREight

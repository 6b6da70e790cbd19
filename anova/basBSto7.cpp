#include "anova/basBSto7.h"

#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "shell/mdlDeclare.h"

namespace basBSto7 {

int InnerFactorRowEnd() {
    if (!basBnksDeclare::SplitPlotMode)
        return mdlDeclare::FirstErrorRow;
    // The last series error row, three rows above the part that follows the series.
    return mdlDeclare::OuterFactorDf != 0 ? mdlITensha::OuterPartStartRow - 3
                                          : basBnksDeclare::InnerPartBound - 3;
}

} // namespace basBSto7

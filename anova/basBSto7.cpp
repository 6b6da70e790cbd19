#include "anova/basBSto7.h"

#include "datainput/basBnksDeclare.h"
#include "shell/mdlDeclare.h"

namespace basBSto7 {

int InnerFactorRowEnd() {
    return basBnksDeclare::SplitPlotMode ? 0 : mdlDeclare::FirstErrorRow;
}

} // namespace basBSto7

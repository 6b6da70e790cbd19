// The class means of the multi-value path, from the cumulative classes of the data.

#include "multivalue/basKRKoteiHei.h"

#include "evaluation/mdlKoteiHei.h"
#include "multivalue/basKRBnRui.h"

#include <cstdint>

namespace basKRKoteiHei {

double ClassMean(int r, int k, int mode) {
    const std::int64_t perOuterLevel = static_cast<std::int64_t>(basKRBnRui::SampleCount) * 8;
    if (perOuterLevel <= 0)
        return 0;
    if (mode == 0)
        return basKRBnRui::ClassTotal(k) /
               static_cast<double>(perOuterLevel * basKRBnRui::OuterLevels());
    if (mode == 1)
        return basKRBnRui::OuterLevelClassTotal(r, k) / static_cast<double>(perOuterLevel);
    return 0;
}

void WriteNewMeanColumns() {
    mdlKoteiHei::AppendMeanColumnsNew();
}

void WriteOldMeanColumns() {
    mdlKoteiHei::AppendMeanColumnsOld();
}

} // namespace basKRKoteiHei

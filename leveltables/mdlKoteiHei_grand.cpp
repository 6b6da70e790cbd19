// The grand mean and the outer-level means by data kind.

#include "evaluation/mdlKoteiHei.h"

#include "datainput/basDateInput.h"
#include "datainput/frm5DBf.h"
#include "multivalue/basKRBnRui.h"
#include "multivalue/basKRKoteiHei.h"
#include "shell/mdlDeclare.h"

#include <cstdint>

namespace mdlKoteiHei {

double OuterLevelTotal(int outerLevel, int classNumber) {
    const int classes = mdlDeclare::SimpleClassCount;
    double total = 0;
    for (int run = 1; run <= 8; ++run) {
        if (classes == 1) {
            for (int c = 1; c <= basDateInput::RepetitionCount; ++c)
                total += basDateInput::RunData.value(outerLevel, run, c);
        } else if (classes == 2) {
            total += basDateInput::RunData.value(outerLevel, run, 1);
        } else if (classes >= 3) {
            total += basDateInput::ClassData.value(outerLevel, run, classNumber);
        }
    }
    return total;
}

double GrandOrOuterLevelMean(int outerLevel, int classNumber, int kind) {
    // Several values per sample: the mean of the cumulative class, in the data's own unit.
    if (basKRBnRui::MultiValueMode)
        return basKRKoteiHei::ClassMean(outerLevel, classNumber, kind);
    const int classes = mdlDeclare::SimpleClassCount;
    if (classes < 1)
        return 0;
    // All data of the experiment, and those of one outer level.
    const std::int64_t all = static_cast<std::int64_t>(mdlDeclare::DataPerRun) * 8;
    const double perOuterLevel = static_cast<double>(all) / basDateInput::OuterLevelCount();
    if (kind == 1)
        return perOuterLevel > 0 ? OuterLevelTotal(outerLevel, classNumber) / perOuterLevel : 0;
    if (kind != 0)
        return 0;
    frm5DBf &data = frm5DBf::object();
    if (classes >= 3) {
        const double counts = data.AllGokei().value_or(0);
        return counts > 0 ? basDateInput::ClassDataTotal(classNumber) / counts : 0;
    }
    const double total = classes == 1 ? data.AllGokeiT().value_or(0) : data.SGokei(1);
    return all > 0 ? total / static_cast<double>(all) : 0;
}

} // namespace mdlKoteiHei

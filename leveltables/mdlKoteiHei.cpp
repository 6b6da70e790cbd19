/*
 * Divides a total of the data by the number of data behind it, either for the whole experiment or
 * for one outer level. The outer-level mean goes through OuterLevelTotal, which adds up eight
 * runs, while the grand mean takes ready totals from the data forms.
 */
#include "leveltables/mdlKoteiHei.h"

#include "datainput/basDateInput.h"
#include "datainput/frm5DBf.h"
#include "shell/mdlDeclare.h"

#include <cstdint>

namespace mdlKoteiHei {

double OuterLevelTotal(int outerLevel, int classNumber) {
    const int classes = mdlDeclare::SimpleClassCount;
    double total = 0;
    for (int run = 1; run <= 8; ++run) {
        if (classes == 1) {
            for (int column = 1; column <= basDateInput::RepetitionCount; ++column)
                total += basDateInput::RunData.value(outerLevel, run, column);
        } else if (classes == 2) {
            total += basDateInput::RunData.value(outerLevel, run, 1);
        } else if (classes >= 3) {
            total += basDateInput::ClassData.value(outerLevel, run, classNumber);
        }
    }
    return total;
}

double GrandOrOuterLevelMean(int outerLevel, int classNumber, int kind) {
    const int classes = mdlDeclare::SimpleClassCount;
    if (classes < 1 || (kind != 0 && kind != 1))
        return 0;
    // Widened to 64 bits before the multiplication, so that a large DataPerRun cannot overflow an
    // int.
    const auto all = static_cast<std::int64_t>(mdlDeclare::DataPerRun) * 8;
    if (kind == 1) {
        // With 6 data per run and two outer levels, 48 / 2 = 24 data stand behind each level.
        const double perLevel = static_cast<double>(all) / basDateInput::OuterLevelCount();
        return perLevel > 0 ? OuterLevelTotal(outerLevel, classNumber) / perLevel : 0;
    }
    frm5DBf &data = frm5DBf::object();
    if (classes >= 3) {
        // Class data are divided by their own total count, not by the product above.
        const double counts = data.AllGokei().value_or(0);
        return counts > 0 ? basDateInput::ClassDataTotal(classNumber) / counts : 0;
    }
    const double total = classes == 1 ? data.AllGokeiT().value_or(0) : data.SGokei(1);
    return all > 0 ? total / static_cast<double>(all) : 0;
}

} // namespace mdlKoteiHei

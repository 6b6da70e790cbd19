#include "datainput/mdlProTect_data.h"

#include "datainput/basDateInput.h"
#include "platform/Dialogs.h"
#include "shell/mdlDeclare.h"

namespace mdlProTect {

int RepetitionError = 0;

void CheckRepetitionCounts() {
    // The sample count stands in the last column of each outer level's block.
    const int countColumn = basDateInput::BlockWidth();
    int missing = 0;
    if (mdlDeclare::SampleCountVaries == 1 && countColumn > 0)
        for (int outer = 1; outer <= basDateInput::OuterLevelCount(); ++outer)
            for (int run = 1; run <= 8; ++run)
                if (basDateInput::RunData.value(outer, run, countColumn) == 0)
                    ++missing;
    if (missing > 0) {
        platform::MsgBox(
            QStringLiteral("繰り返し数は １ 以上が必要です。サンプル数欄に入力して下さい。"),
            platform::MsgButtons::OK, platform::MsgIcon::Critical, QStringLiteral("注意"));
        RepetitionError = 1;
    } else {
        RepetitionError = 0;
    }
}

} // namespace mdlProTect

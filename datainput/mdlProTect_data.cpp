#include "datainput/mdlProTect_data.h"

#include "datainput/basDateInput.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

namespace mdlProTect {

int RepetitionError = 0;

namespace {

void refuse(const QString &text) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                     QStringLiteral("注意"));
    RepetitionError = 1;
}

// "実験ＮＯ ３" or, with an outer factor, "R2 の実験ＮＯ ３": where the user finds the cell.
QString runName(int outer, int run) {
    const QString number = QStringLiteral("実験ＮＯ %1").arg(run);
    return basDateInput::OuterLevelCount() > 1 ? QStringLiteral("R%1 の").arg(outer) + number
                                               : number;
}

} // namespace

void CheckRepetitionCounts() {
    RepetitionError = 0;
    // The sample count stands in the last column of each outer level's block.
    const int countColumn = basDateInput::BlockWidth();
    if (mdlDeclare::SampleCountVaries != 1 || countColumn <= 0)
        return;

    int missing = 0;
    for (int outer = 1; outer <= basDateInput::OuterLevelCount(); ++outer)
        for (int run = 1; run <= 8; ++run)
            if (basDateInput::RunData.value(outer, run, countColumn) == 0)
                ++missing;
    if (missing > 0) {
        refuse(QStringLiteral("繰り返し数は １ 以上が必要です。サンプル数欄に入力して下さい。"));
        return;
    }

    // A count is a number of samples: a positive whole number, and for measured values no
    // more than the repetition columns the grid has for one run. Anything else would divide
    // the run's total by a count that does not describe its values.
    const bool measured = mdlDeclare::SimpleClassCount == 1;
    const int maximum = basDateInput::RepetitionCount;
    for (int outer = 1; outer <= basDateInput::OuterLevelCount(); ++outer) {
        for (int run = 1; run <= 8; ++run) {
            const double count = basDateInput::RunData.value(outer, run, countColumn);
            if (count < 1 || !platform::isWholeNumber(count)) {
                refuse(QStringLiteral(
                           "%1 のサンプル数 %2 は使えません。１ 以上の整数を入力して下さい。")
                           .arg(runName(outer, run), platform::generalNumberText(count)));
                return;
            }
            if (measured && count > maximum) {
                refuse(QStringLiteral("%1 のサンプル数 %2 は ＭＡＸ %3 を超えています。")
                           .arg(runName(outer, run), platform::generalNumberText(count))
                           .arg(maximum));
                return;
            }
        }
    }
}

} // namespace mdlProTect

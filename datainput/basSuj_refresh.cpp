// The step before the data go to the analysis: the split of the linear graph's secondary
// factors on the array screen.

#include "datainput/basSuj.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/SelectLinearGraph.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "shell/basAll.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"

namespace basSuj {

namespace {

// The array's captions as they were confirmed (or as a plan brought them); all empty before
// any confirmation.
bool confirmedArrayKept() {
    for (const auto &run : basCmdBack::ArrayLabelSnapshot)
        for (const QString &caption : run)
            if (!caption.isEmpty())
                return true;
    return false;
}

} // namespace

void RefreshSecondaryAssignment() {
    basL8Only::SelectLinearGraphForm();
    // Going back from the analysis to the data input restores nothing, so the array screen may
    // still show the split of the last hand-over. The split always starts from the confirmed
    // array instead, and the snapshots below keep holding the unsplit array for the ways back.
    if (confirmedArrayKept()) {
        basCmdBack::RestoreArrayLabelSnapshot();
        basAll::RestoreArrayTexts();
    }
    basCmdBack::SaveArrayLabelSnapshot();
    basAll::SnapshotArrayTexts();
    basCyk8::CaptureLevelMatrix();
    if (LinearGraphForm *graph = basL8Only::LinearGraphForm) {
        basGandS2::ApplyAllSecondaryEntriesToArray(*graph);
        basGandS2::MarkOneEntriesOnArray(*graph);
    }
    // The analysis reads the level table: it must be the split one.
    basCyk8::CaptureLevelMatrix();
}

} // namespace basSuj

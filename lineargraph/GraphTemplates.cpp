/*
 * Writes a template's entries into the node boxes, shows its notice if there is one, and records
 * the result for undo.
 */
#include "lineargraph/GraphTemplates.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basStzLandSave.h"
#include "platform/Dialogs.h"

namespace GraphTemplates {

void Apply(LinearGraphForm &screen, bool startEmpty, const std::vector<Entry> &entries,
           const std::optional<Notice> &notice) {
    if (startEmpty)
        basStzLandSave::ResetLinearGraph();
    for (const Entry &entry : entries)
        NodeBoxes::setText(screen, entry.box, entry.text);
    if (notice)
        platform::MsgBox(notice->text, platform::MsgButtons::OK, platform::MsgIcon::None,
                         notice->title);
    // The index moves on before the snapshot is saved, so the earlier step is kept and can be
    // restored.
    basStzLandSave::AdvanceSnapshotIndex();
    basStzLandSave::SaveNodeSnapshot();
}

} // namespace GraphTemplates

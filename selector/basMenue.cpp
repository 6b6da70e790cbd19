/*
 * Leaves the exit signal in the settings before ending the program; deleting the sections
 * afterwards would wipe the value just written.
 */
#include "selector/basMenue.h"

#include "platform/EndProgram.h"
#include "platform/SettingsStore.h"

namespace basMenue {

void ExitSelectionTool() {
    DeleteExitSections();
    platform::SaveSetting(QString::fromLatin1(platform::SharedSettingsApp), QStringLiteral("Kend"),
                          QStringLiteral("Koff"), QStringLiteral("True"));
    platform::endProgram();
}

} // namespace basMenue

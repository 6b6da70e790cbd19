/*
 * Clears three sections of the shared settings, alone or as the first step of an exit that leaves
 * one value behind.
 */
#include "shell/basMenue_signals.h"

#include "platform/EndProgram.h"
#include "platform/SettingsStore.h"

namespace basMenue {

void DeleteExitSections() {
    const QString shared = QString::fromLatin1(platform::SharedSettingsApp);
    platform::DeleteSetting(shared, QStringLiteral("KeikakuSave"));
    platform::DeleteSetting(shared, QStringLiteral("Kstudy"));
    platform::DeleteSetting(shared, QStringLiteral("Kend"));
}

void ExitWithTopSignal() {
    DeleteExitSections();
    // Written after the deletes, which clear the whole "Kend" section and would take this value
    // with it.
    platform::SaveSetting(QString::fromLatin1(platform::SharedSettingsApp), QStringLiteral("Kend"),
                          QStringLiteral("Ktop"), QStringLiteral("True"));
    platform::endProgram();
}

} // namespace basMenue

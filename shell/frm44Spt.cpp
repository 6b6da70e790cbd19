/*
 * Starts the array selection tool as a separate program and reports a failed start in a message
 * box.
 */
#include "shell/frm44Spt.h"

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Process.h"

QString frm44Spt::dialogCaption() const {
    return QStringLiteral("繰り返し数の設定について");
}

QString frm44Spt::explanation() const {
    return QStringLiteral("トップページから直交表選定ボタンをクリックして下さい。");
}

void frm44Spt::Rsenteigo() {
    Load();
    // A folder given through setProgramFolder() wins; otherwise the start uses the folder of the
    // running program.
    const QString folder = m_programFolder.isEmpty() ? platform::programFolder() : m_programFolder;
    const platform::StartResult result = platform::startProgramIn(folder, QStringLiteral("Kavlow"));
    if (!result)
        platform::MsgBox(QStringLiteral("直交表選定ツールを起動できません。\n") + result.error,
                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
}

#include "platform/Process.h"

#include "platform/AppInfo.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

StartResult startProgram(const QString &name) {
    return startProgramIn(programFolder(), name);
}

StartResult startProgramIn(const QString &folder, const QString &name) {
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += name;

    // Checked first so that the user learns which of the two went wrong; startDetached alone
    // only says that the start failed.
    const QFileInfo file(path);
    if (!file.exists())
        return {false, QStringLiteral("プログラム %1 が見つかりません。").arg(path)};
    if (!file.isFile() || !file.isExecutable())
        return {false, QStringLiteral("プログラム %1 は実行できません。").arg(path)};

    QProcess process;
    process.setProgram(path);
    process.setArguments({});
    if (!process.startDetached())
        return {false, QStringLiteral("プログラム %1 を起動できません。").arg(path)};
    return {true, {}};
}

} // namespace platform

#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

namespace testsupport {

// Runs the Qt application made after this call on the offscreen platform with one fixed virtual
// screen (1280 x 1024 at 96 dpi), described in a file in `scratch`, so that layouts which follow
// the display size come out the same on every machine.
inline void useFixedVirtualDisplay(const QTemporaryDir &scratch) {
    const QString screenConfig = scratch.filePath(QStringLiteral("screen.json"));
    QFile config(screenConfig);
    if (config.open(QIODevice::WriteOnly)) {
        config.write(R"({"screens":[{"name":"virtual","x":0,"y":0,"width":1280,"height":1024,)"
                     R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        config.close();
    }
    const QByteArray platformSpec = "offscreen:configfile=" + QFile::encodeName(screenConfig);
    setenv("QT_QPA_PLATFORM", platformSpec.constData(), 1);
}

// Keeps the per-user settings store in `scratch`, so nothing of the user's is read or touched.
inline void useThrowAwaySettings(const QTemporaryDir &scratch) {
    const QString settingsDir = scratch.filePath(QStringLiteral("settings"));
    QDir().mkpath(settingsDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

// Empties the store kept in `scratch`, as a first start of the programs finds it: what a test
// stored (a tip window switched off, a last folder) is not the next test's setting.
inline void clearThrowAwaySettings(const QTemporaryDir &scratch) {
    QDirIterator files(scratch.filePath(QStringLiteral("settings")), {QStringLiteral("*.ini")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QSettings store(files.next(), QSettings::IniFormat);
        store.clear();
        store.sync();
    }
}

} // namespace testsupport

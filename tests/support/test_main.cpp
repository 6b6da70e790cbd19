#include "platform/Grid.h"
#include "platform/ScreenStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test runs against a fixed virtual display (1280 x 1024 pixels at 96 dpi) so layouts that
// follow the display size are repeatable, and against a settings store in a temporary folder.
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir scratch;
    const QString screenConfig = scratch.filePath(QStringLiteral("screen.json"));
    QFile config(screenConfig);
    if (config.open(QIODevice::WriteOnly)) {
        config.write(R"({"screens":[{"name":"virtual","x":0,"y":0,"width":1280,"height":1024,)"
                     R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        config.close();
    }
    const QByteArray platformSpec = "offscreen:configfile=" + QFile::encodeName(screenConfig);
    setenv("QT_QPA_PLATFORM", platformSpec.constData(), 1);

    const QString settingsDir = scratch.filePath(QStringLiteral("settings"));
    QDir().mkpath(settingsDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setDefaultFormat(QSettings::IniFormat);

    QApplication app(argc, argv);
    platform::installScreenStyle(); // the screens' look, as the programs have it
    // A grid cell outside the grid is a programming error: it fails the test that touches it.
    platform::Grid::setInternalErrorHandler(
        [](const QString &what) { ADD_FAILURE() << "grid: " << what.toStdString(); });
    return RUN_ALL_TESTS();
}

#include "platform/Grid.h"
#include "platform/ScreenStyle.h"
#include "support/VirtualDisplay.h"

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
    testsupport::useFixedVirtualDisplay(scratch);

    testsupport::useThrowAwaySettings(scratch);

    QApplication app(argc, argv);
    platform::installScreenStyle(); // the screens' look, as the programs have it
    // A grid cell outside the grid is a programming error: it fails the test that touches it.
    platform::Grid::setInternalErrorHandler(
        [](const QString &what) { ADD_FAILURE() << "grid: " << what.toStdString(); });
    return RUN_ALL_TESTS();
}

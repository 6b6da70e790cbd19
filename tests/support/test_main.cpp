#include "platform/Grid.h"
#include "platform/ScreenStyle.h"
#include "support/FastTempDir.h"
#include "support/FreshStart.h"
#include "support/VirtualDisplay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Before every test: the program as a new experiment finds it in a first start's settings, and a
// grid cell outside the grid failing the test that touches it (it is a programming error; a test
// may have put a handler of its own in its place).
class StartEveryTestAfresh : public ::testing::EmptyTestEventListener {
public:
    explicit StartEveryTestAfresh(const QTemporaryDir &scratch) : m_scratch(scratch) {}

private:
    const QTemporaryDir &m_scratch;

    void OnTestStart(const ::testing::TestInfo &) override {
        testsupport::clearThrowAwaySettings(m_scratch);
        platform::Grid::setInternalErrorHandler(
            [](const QString &what) { ADD_FAILURE() << "grid: " << what.toStdString(); });
        testsupport::startAfresh();
    }
};

} // namespace

// Every test runs against a fixed virtual display (1280 x 1024 pixels at 96 dpi) so layouts that
// follow the display size are repeatable, and against a settings store in a temporary folder,
// in memory where the machine has it: the store commits every write through fsync, and the
// encoding tests remember thousands of files in it.
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir scratch(testsupport::fastTempTemplate());
    testsupport::useFixedVirtualDisplay(scratch);

    testsupport::useThrowAwaySettings(scratch);

    QApplication app(argc, argv);
    platform::installScreenStyle(); // the screens' look, as the programs have it
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartEveryTestAfresh(scratch));
    return RUN_ALL_TESTS();
}

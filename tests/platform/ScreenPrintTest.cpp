/*
 * Prints a 1500 × 1200 widget through platform::printScreen and printScreenFittedToPage and
 * inspects the PDF files that come out. The fixture directs output into a temporary folder, and
 * the tests read each finished document back under its running number. The widget must have its
 * own size again after every print checked for it, failed ones included.
 */
#include "platform/ScreenPrint.h"

#include "platform/Printers.h"

#include "PrintTestSupport.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::currentPrinterTarget;
using platform::Orientation;

namespace {

class ScreenPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        platform::printToPdfFolder(folder.path());
        screen.resize(1500, 1200); // larger than the 1280 × 1024 display
        // The screen is the label's parent and deletes it.
        auto *label = new QLabel(QStringLiteral("分散分析表"), &screen);
        label->move(20, 20);
    }

    // The number is padded with zeros to three digits: 1 gives print-001.pdf.
    QString printed(int number) const {
        return folder.filePath(QStringLiteral("print-%1.pdf").arg(number, 3, 10, QLatin1Char('0')));
    }

    QTemporaryDir folder;
    QWidget screen;
};

} // namespace

TEST_F(ScreenPrint, ScreenLargerThanTheDisplayPrintsOnOnePageAndEndsTheDocument) {
    const auto result = platform::printScreen(&screen);
    EXPECT_TRUE(result.done()) << result.message.toStdString();
    EXPECT_FALSE(currentPrinterTarget().isPrinting());
    EXPECT_TRUE(printtest::isPdf(printed(1)));
    EXPECT_EQ(printtest::pageCount(printed(1)), 1);
    EXPECT_EQ(screen.size(), QSize(1500, 1200));
}

TEST_F(ScreenPrint, PendingDrawingsKeepTheirPageAndTheScreenTakesItsOwn) {
    // This text leaves a page open, so the screen becomes page 2 of the same document.
    currentPrinterTarget().print(QStringLiteral("表の続き"));
    EXPECT_TRUE(platform::printScreen(&screen).done());
    EXPECT_EQ(printtest::pageCount(printed(1)), 2);
}

TEST_F(ScreenPrint, FittedPrintGivesTheScreenThePageSizeByOrientationAndBackItsOwn) {
    struct Case {
        Orientation orientation;
        // Sides round to the nearest pixel: 12077.1 / 15 = 805.14 gives 805, 16839.9 / 15 =
        // 1122.66 gives 1123.
        QSize duringPrint; // 12077.1 × 16839.9 twips at 15 twips a pixel
        QString paper;
    } cases[] = {
        {Orientation::Portrait, QSize(805, 1123), QStringLiteral("595x842")},
        {Orientation::Landscape, QSize(1123, 805), QStringLiteral("842x595")},
    };
    int number = 0;
    for (const Case &c : cases) {
        currentPrinterTarget().setOrientation(c.orientation);
        // Filled by the callback, which runs while the screen has its page size; after the call
        // that size is gone.
        QSize arranged;
        const auto result =
            platform::printScreenFittedToPage(&screen, [&] { arranged = screen.size(); });
        EXPECT_TRUE(result.done());
        EXPECT_EQ(arranged, c.duringPrint);
        EXPECT_EQ(screen.size(), QSize(1500, 1200));
        EXPECT_EQ(printtest::pageShapes(printed(++number)), QStringList{c.paper});
    }
}

TEST_F(ScreenPrint, FailureIsReportedAndTheScreenGetsItsSizeBack) {
    // The folder "missing" is never created, so the file cannot be opened for writing.
    platform::setPdfFileNameProvider([this] {
        return std::optional<QString>(folder.filePath(QStringLiteral("missing/x.pdf")));
    });
    const auto result = platform::printScreenFittedToPage(&screen);
    EXPECT_TRUE(result.failed());
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(screen.size(), QSize(1500, 1200));
    EXPECT_TRUE(platform::printScreen(nullptr).failed());
}

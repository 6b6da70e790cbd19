/*
 * Checks that the demonstration helpers turn a place given in twips into the right pointer
 * position, and that a press and a release sent there click a button. A small form supplies
 * controls at known twips, and the tests compare the pointer with pixel positions worked out
 * separately. All tests use the same form instance and the same pointer, so a test that needs a
 * starting position sets it first.
 */
#include "shell/basApi.h"

#include "platform/Form.h"
#include "platform/Placement.h"
#include "platform/PointerMover.h"
#include "platform/Toolbar.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

// The constructor is private and FormOf is a friend, so the form is obtained through instance()
// and not built directly.
class frmDemo : public FormOf<frmDemo> {
    friend class FormOf<frmDemo>;
    frmDemo() = default;

public:
    QPointer<QPushButton> Command1;
    QPointer<Toolbar> Toolbar1;
    QPointer<QPushButton> cmdBack;
    // Nothing resets this count, so the press test's check for 0 relies on no other test clicking
    // the button.
    int command1Clicks = 0;

protected:
    void build() override {
        menuBar()->addMenu(QStringLiteral("ファイル(&F)")); // the client area starts below it
        Toolbar1 = new Toolbar(client());
        setAlign(Toolbar1, Align::Top);
        Toolbar1->addButton(QStringLiteral("OPEN"));
        cmdBack = new QPushButton(Toolbar1);
        // Measured from the toolbar, its parent: 600 / 15 = 40 and 30 / 15 = 2 pixels, the point
        // the container test expects.
        setGeometryTwips(cmdBack, 600, 30, 1400, 330);
        Command1 = new QPushButton(QStringLiteral("次へ"), client());
        // 101 by 31 pixels: its middle falls on half pixels.
        setGeometryTwips(Command1, 1500, 750, 1515, 465);
        connect(Command1, &QPushButton::clicked, this, [this] { ++command1Clicks; });
    }
    void Form_Load() override {
        move(1500, 1500, 9000, 6000);
        Show();
    }
};

// Takes pixels, not twips, so the expected values do not pass through the conversion being tested.
QPoint clientPoint(int x, int y) {
    return frmDemo::instance().client()->mapToGlobal(QPoint(x, y));
}

} // namespace

TEST(basApi, PointsAreTwipsFromTheClientOriginRoundedToWholePixels) {
    frmDemo &f = frmDemo::instance();
    // Without an offset between window and client area, measuring from the wrong origin would go
    // unnoticed.
    ASSERT_GT(f.client()->mapTo(f.window(), QPoint(0, 0)).y(), 0);

    basApi::MoveCursorToPoint(f, 1500, 750);
    EXPECT_EQ(pointerPosition(), clientPoint(100, 50));

    basApi::MoveCursorToPoint(f, 37.5, 22.5); // 2.5 and 1.5 pixels: halves to even
    EXPECT_EQ(pointerPosition(), clientPoint(2, 2));
}

TEST(basApi, ControlPartAndOffsetArePlacesOnTheControl) {
    frmDemo &f = frmDemo::instance();

    // Middle: 1500 + 1515 / 2 = 2257.5 twips = 150.5 px -> 150; 750 + 465 / 2 = 982.5 = 65.5 -> 66.
    basApi::MoveCursorToControlPart(f, f.Command1, 0, 0, 2, 2);
    EXPECT_EQ(pointerPosition(), clientPoint(150, 66));

    // Across: 1500 + 378.75 + 150 = 2028.75 twips = 135.25 px, so 135. Down: 750 + 155 - 75 = 830
    // twips = 55.33 px, so 55.
    basApi::MoveCursorToControlPart(f, f.Command1, 150, -75, 4, 3);
    EXPECT_EQ(pointerPosition(), clientPoint(std::lrint((1500 + 1515 / 4.0 + 150) / 15),
                                             std::lrint((750 + 465 / 3.0 - 75) / 15)));

    basApi::MoveCursorToControlOffset(f, f.Command1, 300, 150);
    EXPECT_EQ(pointerPosition(), clientPoint(120, 60));
}

TEST(basApi, AContainerAsTheWindowTakesPointsInItsOwnClientArea) {
    frmDemo &f = frmDemo::instance();
    basApi::MoveCursorToControlOffset(f.Toolbar1, f.cmdBack, 0, 0);
    EXPECT_EQ(pointerPosition(), f.Toolbar1->mapToGlobal(QPoint(40, 2)));

    // Passing the screen instead leaves the toolbar's offset out, as the callers expect.
    basApi::MoveCursorToControlOffset(f, f.cmdBack, 0, 0);
    EXPECT_EQ(pointerPosition(), clientPoint(40, 2));
}

TEST(basApi, AnImpossiblePointLeavesThePointerWhereItWas) {
    frmDemo &f = frmDemo::instance();
    basApi::MoveCursorToPoint(f, 1500, 750);
    const QPoint before = pointerPosition();

    basApi::MoveCursorToControlPart(f, f.Command1, 0, 0, 0, 2); // divisor 0
    basApi::MoveCursorToPoint(f, std::numeric_limits<double>::quiet_NaN(), 0);
    // About 6.7e10 pixels, far beyond what an int coordinate can hold.
    basApi::MoveCursorToPoint(f, 1e12, 0);
    EXPECT_EQ(pointerPosition(), before);
}

TEST(basApi, TheDemonstrationPressesAButtonWithTwoSteps) {
    frmDemo &f = frmDemo::instance();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    EXPECT_EQ(basApi::AutoRunCase, 0);

    basApi::MoveCursorToControlPart(f, f.Command1, 0, 0, 2, 2);
    basApi::LeftButtonDown();
    // Lets the press be handled before the count is read; a button emits clicked on release, so it
    // must still be 0.
    QTest::qWait(20);
    EXPECT_EQ(f.command1Clicks, 0);
    basApi::LeftButtonUp();
    // The release arrives through the event loop, so this keeps it running until the click is
    // counted or a second has passed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.command1Clicks == 1; }, 1000));
}

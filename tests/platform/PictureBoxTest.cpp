#include "platform/PictureBox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::PictureBox;

namespace {

// The bounding box of the pixels that differ from the background, in image pixels.
QRect inkBounds(const QImage &image, QColor background) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(PictureBox, OriginAtTheBottomEdgePutsNegativeYAboveIt) {
    PictureBox box;
    box.setBorder(false);
    box.resize(200, 100); // 3000 x 1500 twips
    box.setScaleOrigin(0, -1500);

    EXPECT_DOUBLE_EQ(box.scaleTop(), -1500);
    EXPECT_DOUBLE_EQ(box.scaleHeight(), 1500);
    // A horizontal line 300 twips (20 pixels) above the bottom edge, from x = 150 to x = 1500.
    box.line(150, -300, 1500, -300, Qt::black);
    const QRect ink = inkBounds(box.image(), Qt::white);
    EXPECT_EQ(ink.top(), 80);
    EXPECT_EQ(ink.bottom(), 80);
    EXPECT_EQ(ink.left(), 10);
    EXPECT_NEAR(ink.right(), 100, 1);

    // Half the size with the origin halved: the same drawing at half scale, unit unchanged.
    box.resize(100, 50);
    box.setScaleOrigin(0, -750);
    EXPECT_DOUBLE_EQ(box.scaleWidth(), 1500);
    box.cls();
    EXPECT_EQ(box.drawingCount(), 0);
    box.line(75, -150, 750, -150, Qt::black);
    const QRect half = inkBounds(box.image(), Qt::white);
    EXPECT_EQ(half.top(), 40);
    EXPECT_EQ(half.left(), 5);
}

TEST(PictureBox, DrawingsReplayAtAHigherResolutionFromTheCallsThemselves) {
    PictureBox box;
    box.setBorder(false);
    box.resize(300, 60);
    box.setScaleOrigin(0, 0);
    box.setFontSize(12);
    box.setCurrentX(150);
    box.setCurrentY(150);
    box.print(QStringLiteral("水準 A1"));
    box.box(1500, 150, 3000, 600, QColor(190, 230, 255), true);
    EXPECT_EQ(box.drawingCount(), 2);

    const QRect single = inkBounds(box.image(1.0), Qt::white);
    const QRect twice = inkBounds(box.image(2.0), Qt::white);
    ASSERT_FALSE(single.isEmpty());
    // Twice the pixels along each side, not a blown-up copy of the one-to-one picture.
    EXPECT_NEAR(twice.width(), 2 * single.width(), 3);
    EXPECT_NEAR(twice.height(), 2 * single.height(), 3);
    EXPECT_EQ(box.image(2.0).pixelColor(2 * 150, 2 * 20), QColor(190, 230, 255));
}

TEST(PictureBox, TextIsCentredInItsBandAndThePointMovesDownALine) {
    PictureBox box;
    box.resize(400, 100);
    box.setScaleOrigin(0, -1500);
    const QString text = QStringLiteral("因子記号");
    box.printCentred(text, 600, 3000, -1200);
    const double width = box.textWidth(text);
    EXPECT_GT(width, 0);
    EXPECT_DOUBLE_EQ(box.currentX(), 0);
    EXPECT_NEAR(box.currentY(), -1200 + box.textHeight(text), 1e-9);
    const QRect ink = inkBounds(box.image(), Qt::white);
    const double centre = (ink.left() + ink.right() + 1) / 2.0 * 15;
    EXPECT_NEAR(centre, 600 + 1500, 45);
}

TEST(PictureBox, ClicksArriveInTheUnitsOfTheScale) {
    PictureBox box;
    box.setBorder(false);
    box.resize(200, 100);
    box.setScaleOrigin(0, -1500);
    QSignalSpy down(&box, &PictureBox::MouseDown);
    QSignalSpy up(&box, &PictureBox::MouseUp);
    QSignalSpy click(&box, &PictureBox::Click);

    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(40, 90));
    ASSERT_EQ(click.count(), 1);
    EXPECT_DOUBLE_EQ(click[0][0].toDouble(), 600);
    EXPECT_DOUBLE_EQ(click[0][1].toDouble(), -150);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), 1);
    EXPECT_EQ(up.count(), 1);

    // A right click is a press and a release, never a click.
    QTest::mouseClick(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 10));
    EXPECT_EQ(click.count(), 1);
    ASSERT_EQ(down.count(), 2);
    EXPECT_EQ(down[1][0].toInt(), 2);
    EXPECT_EQ(down[1][1].toInt(), 1);

    // toWidget is the inverse of the mapping.
    const QPointF back = box.toWidget(600, -150);
    EXPECT_DOUBLE_EQ(back.x(), 40);
    EXPECT_DOUBLE_EQ(back.y(), 90);
}

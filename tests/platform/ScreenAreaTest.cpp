#include "platform/ScreenArea.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <optional>

using platform::placeClearOf;

// A window kept clear of another: the first side with room, in the order right, left, below,
// above, slid along that side into the display; nothing where no side has room.
TEST(PlaceClearOf, TakesTheFirstSideWithRoomAndStaysInsideTheArea) {
    const QRect area(0, 0, 1280, 1024);
    const QSize tips(361, 219);
    const struct {
        const char *what;
        QRect avoid;
        std::optional<QPoint> place;
    } cases[] = {
        {"room on the right", QRect(100, 200, 700, 500), QPoint(804, 200)},
        {"right edge exactly at the area's", QRect(100, 200, 815, 500), QPoint(919, 200)},
        {"one pixel short on the right: left", QRect(100 + 366, 200, 815, 500), QPoint(101, 200)},
        {"no room beside: below, in line with its left", QRect(300, 100, 700, 600),
         QPoint(300, 704)},
        {"left of a window at the right edge", QRect(1000, 100, 280, 600), QPoint(635, 100)},
        {"below, slid right into the area", QRect(-50, 100, 1000, 600), QPoint(0, 704)},
        {"no room beside or below: above", QRect(300, 300, 700, 700), QPoint(300, 77)},
        {"level with a top above the area", QRect(10, -50, 600, 400), QPoint(614, 0)},
        {"level with a top too low for the window", QRect(10, 900, 600, 124), QPoint(614, 805)},
        {"the whole area taken", QRect(0, 0, 1280, 1024), std::nullopt},
        {"room on no side", QRect(200, 150, 900, 800), std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(placeClearOf(tips, c.avoid, area, 4), c.place) << c.what;
        if (const auto place = placeClearOf(tips, c.avoid, area, 4)) {
            const QRect placed(*place, tips);
            EXPECT_TRUE(area.contains(placed)) << c.what;
            EXPECT_FALSE(placed.intersects(c.avoid.adjusted(-3, -3, 3, 3))) << c.what;
        }
    }
    // A window larger than the area fits nowhere.
    EXPECT_EQ(placeClearOf(QSize(1300, 100), QRect(0, 0, 10, 10), area, 4), std::nullopt);
    // An area not at the origin (a panel on the left).
    EXPECT_EQ(placeClearOf(tips, QRect(400, 100, 880, 500), QRect(30, 0, 1250, 1024), 4),
              QPoint(35, 100));
}

/*
 * Checks that a preview picture behaves like a scaled sheet of the printer's page. setUpPreview
 * comes first in each test: it fits the picture to the page proportions, gives it page coordinates
 * and returns the ratio of shown size to paper size. The tests then draw in page units and examine
 * the pixels of the rendered image. The ratio links the two sides, scaling font sizes and
 * predicting how many pixels a shape should cover.
 */
#include "platform/PreviewTarget.h"
#include "platform/PrinterTarget.h"

#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Orientation;
using platform::PreviewTarget;
using platform::PrinterTarget;
using platform::ScaleMode;

namespace {

int countPixels(const QImage &image, const std::function<bool(QColor)> &match) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += match(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Exact equality, alpha included: a faint grey or a transparent pixel does not count as white.
bool isWhite(QColor c) {
    return c == QColor(Qt::white);
}

} // namespace

TEST(PreviewSetUp, PictureTakesThePageProportionsAndCoordinates) {
    // The side that limits the fit keeps its length and the other shrinks. A portrait A4 page in a
    // 5500 by 4000 box keeps the height of 4000 and needs only about 2828 of width; a landscape
    // page in 5650 by 8000 keeps the width and needs about 3995 of height. Borders and rounding
    // shift these slightly.
    struct Case {
        const char *name;
        int width, height; // the picture before, in twips
        Orientation orientation;
        ScaleMode unit;
        bool widthLimits; // which side keeps its length
    } cases[] = {
        {"array preview, portrait, cm", 3500, 4950, Orientation::Portrait, ScaleMode::Centimetres,
         true},
        {"array preview, landscape, cm", 4950, 3500, Orientation::Landscape, ScaleMode::Centimetres,
         false},
        {"data grid preview, portrait, twips", 4000, 5657, Orientation::Portrait, ScaleMode::Twips,
         true},
        {"position change, 5500 wide, twips", 5500, 4000, Orientation::Portrait, ScaleMode::Twips,
         false},
        {"landscape page in a tall box", 5650, 8000, Orientation::Landscape, ScaleMode::Twips,
         true},
    };
    for (const Case &c : cases) {
        PrinterTarget printer;
        printer.setFontSize(12);
        printer.setForeColor(QColor(0, 0, 128));
        PreviewTarget picture;
        // At 15 twips to a pixel the division drops the remainder: 3500 twips become 233 pixels.
        // The later comparisons therefore use the widget's own size, not the figures in the table.
        picture.resize(c.width / 15, c.height / 15);
        const QSize before = picture.size();

        const double ratio = platform::setUpPreview(picture, printer, c.orientation, c.unit);

        SCOPED_TRACE(c.name);
        EXPECT_EQ(printer.orientation(), c.orientation) << "the printer takes the orientation";
        const double pageW = printer.pageWidthTwips(), pageH = printer.pageHeightTwips();
        EXPECT_EQ(pageW > pageH, c.orientation == Orientation::Landscape);
        // The page is shown inside the border, so proportions and ratio are checked on the inner
        // area, while the fit is checked on the outer size.
        const QSize inner = picture.contentsRect().size();
        if (c.widthLimits)
            EXPECT_EQ(picture.width(), before.width());
        else
            EXPECT_EQ(picture.height(), before.height());
        EXPECT_LE(picture.width(), before.width());
        EXPECT_LE(picture.height(), before.height());
        EXPECT_NEAR(double(inner.width()) / inner.height(), pageW / pageH, 0.01);
        // Shown width over paper width, both in twips. An inner width of 231 pixels on a page of
        // about 11906 twips gives 3465 / 11906, or 0.29.
        EXPECT_NEAR(ratio, inner.width() * 15.0 / pageW, 0.01);

        // Twips per scale unit: a page 11906 twips wide measures about 21 in centimetres and 11906
        // in twips.
        const double unit = c.unit == ScaleMode::Centimetres ? 567.0 : 1.0;
        EXPECT_EQ(picture.scaleMode(), ScaleMode::User);
        EXPECT_DOUBLE_EQ(picture.scaleLeft(), 0);
        EXPECT_DOUBLE_EQ(picture.scaleTop(), 0);
        EXPECT_NEAR(picture.scaleWidth(), pageW / unit, 1e-9);
        EXPECT_NEAR(picture.scaleHeight(), pageH / unit, 1e-9);

        EXPECT_EQ(picture.fontName(), printer.fontName());
        // The font shrinks with the page, so text takes the same share of the picture as of the
        // paper: 12 points at a ratio of 0.29 become about 3.5.
        EXPECT_NEAR(picture.fontSize(), 12 * ratio, 1e-9);
        EXPECT_EQ(picture.foreColor(), QColor(0, 0, 128));
        // The image covers just the inner area, and setting up leaves it blank.
        EXPECT_EQ(countPixels(picture.image(), isWhite), inner.width() * inner.height());
    }
}

TEST(PreviewDrawing, PageCoordinatesLandOnTheMatchingPixels) {
    // A line and a dot given in page centimetres appear where that place of the page is shown.
    PrinterTarget printer;
    PreviewTarget picture;
    picture.resize(4950 / 15, 3500 / 15);
    platform::setUpPreview(picture, printer, Orientation::Landscape, ScaleMode::Centimetres);
    const QSize inner = picture.contentsRect().size();

    picture.line(29.7 / 2, 0, 29.7 / 2, 21.0); // down the middle of the sheet
    picture.pset(29.7 * 3 / 4, 21.0 * 3 / 4, QColor(0, 255, 255));
    const QImage image = picture.image();

    const int middle = int(std::lround(inner.width() / 2.0));
    // Rounding may put the line one pixel to either side of the middle, so three columns are
    // tried; -1 means none of them is black.
    const int nearMiddle = [&] {
        for (int x = middle - 1; x <= middle + 1; ++x)
            if (image.pixelColor(x, inner.height() / 3) == QColor(Qt::black))
                return x;
        return -1;
    }();
    EXPECT_NE(nearMiddle, -1) << "the line stands in the middle of the picture";
    const QPoint dot(int(inner.width() * 3 / 4.0), int(inner.height() * 3 / 4.0));
    int cyan = 0;
    // The nine pixels around the expected place allow for rounding of the position, while a count
    // of exactly one still rules out a larger or missing dot.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            cyan += image.pixelColor(dot + QPoint(dx, dy)) == QColor(0, 255, 255);
    EXPECT_EQ(cyan, 1) << "one dot of one pixel";
}

TEST(PreviewDrawing, TableDrawingShowsOnThePictureAndPersists) {
    PrinterTarget printer;
    PreviewTarget picture;
    picture.resize(4000 / 15, 5657 / 15);
    const double ratio = platform::setUpPreview(picture, printer, Orientation::Portrait);

    printtest::drawSampleTable(picture, ratio);
    picture.newPage(); // harmless on a picture
    EXPECT_TRUE(picture.endDoc().done());

    const QImage image = picture.image();
    const int cyan = countPixels(image, [](QColor c) { return c == QColor(0, 255, 255); });
    const int dark = countPixels(image, [](QColor c) { return c.lightness() < 128; });
    // The header row: 8000 × 400 page twips, less the rules and texts over it.
    const double headerPixels = 8000 * 400 * ratio * ratio / 225;
    // At a ratio near 0.33 the dots, 28.35 twips apart, lie about 0.63 pixels apart, so they merge
    // into a solid band of roughly 1570 pixels. The lower bound leaves room for texts and rules
    // drawn over it, the upper for rounding at the edges.
    EXPECT_GT(cyan, headerPixels * 0.5);
    EXPECT_LT(cyan, headerPixels * 1.2);
    EXPECT_GT(dark, 100) << "rules and texts";

    // What was drawn survives repaints of the screen until the picture is cleared.
    const QImage shown = picture.grab().toImage();
    // The grabbed picture includes the border, hence the offset by the inner corner. Three pixels
    // further in, the point is past the black rules and left of the centred text, where only the
    // shading shows.
    EXPECT_EQ(shown.pixelColor(picture.contentsRect().topLeft() +
                               QPoint(2000 * ratio / 15 + 3, 2000 * ratio / 15 + 3)),
              QColor(0, 255, 255));
    picture.cls();
    EXPECT_EQ(countPixels(picture.image(), isWhite), image.width() * image.height());
}

/*
 * Holds the printer and the preview picture to the same drawing behaviour by running each
 * parameterized test once on either kind. The fixture prepares the target, and the tests reach it
 * through the PrintTarget interface, so a difference between the two implementations shows up as a
 * failure of one variant. Measurements depend on the current font and scale mode, so tests set
 * these before measuring. The last test stands apart and checks the defaults of a fresh printer.
 */
#include "platform/PreviewTarget.h"
#include "platform/PrinterTarget.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Orientation;
using platform::PreviewTarget;
using platform::PrinterTarget;
using platform::PrintTarget;
using platform::ScaleMode;

namespace {

// The behaviours of the drawing interface hold on both kinds of target.
enum class Kind { Printer, Preview };

// The preview variant needs the printer as well, since setUpPreview takes the page from it. Google
// Test builds a new fixture for each test, so fonts and scales do not carry over.
class AnyTarget : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Printer) {
            target = &printer;
        } else {
            picture = std::make_unique<PreviewTarget>();
            // In pixels: 6000 by 8490 twips, close to the proportions of a portrait A4 page.
            picture->resize(400, 566);
            platform::setUpPreview(*picture, printer, Orientation::Portrait);
            target = picture.get();
        }
    }

    PrinterTarget printer; // never prints here: nothing is ever ended
    std::unique_ptr<PreviewTarget> picture;
    // Points at one of the two members above and owns nothing; it is null until SetUp has run.
    PrintTarget *target = nullptr;
};

// Google Test appends this to the test name, so it must be unique for each value and contain no
// spaces or punctuation.
std::string kindName(const ::testing::TestParamInfo<Kind> &info) {
    return info.param == Kind::Printer ? "Printer" : "Preview";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Targets, AnyTarget, ::testing::Values(Kind::Printer, Kind::Preview),
                         kindName);

TEST_P(AnyTarget, PrintMovesToTheStartOfTheNextLine) {
    target->setFontSize(12);
    target->setCurrentX(1234);
    target->setCurrentY(500);
    // Measured with the same font and scale that print will use, because the line advance is
    // expected to equal this height.
    const double height = target->textHeight(QStringLiteral("実験データ"));
    target->print(QStringLiteral("実験データ"));
    EXPECT_DOUBLE_EQ(target->currentX(), target->scaleLeft());
    EXPECT_DOUBLE_EQ(target->currentY(), 500 + height);

    target->print(QString()); // an empty line still moves down one line
    EXPECT_DOUBLE_EQ(target->currentY(), 500 + 2 * height);
}

TEST_P(AnyTarget, LengthsInCentimetresAre567Twips) {
    // The same text and the same page, measured in the two units the prints use.
    target->setFontSize(15.75);
    const QString text = QStringLiteral("Ｌ８　直交表");
    target->setScaleMode(ScaleMode::Twips);
    const double widthTwips = target->textWidth(text);
    const double heightTwips = target->textHeight(text);
    const double scaleWidthTwips = target->scaleWidth();
    // Changing the unit alters the numbers, not the sizes: a text 1134 twips wide now measures 2.
    target->setScaleMode(ScaleMode::Centimetres);
    EXPECT_NEAR(target->textWidth(text) * 567, widthTwips, 1e-6);
    EXPECT_NEAR(target->textHeight(text) * 567, heightTwips, 1e-6);
    EXPECT_NEAR(target->scaleWidth() * 567, scaleWidthTwips, 1e-6);
    EXPECT_DOUBLE_EQ(target->scaleLeft(), 0);
}

TEST_P(AnyTarget, UserScaleMapsTheGivenRectangleAndPrintReturnsToItsLeft) {
    target->setScaleMode(ScaleMode::Twips);
    const double fullWidth = target->scaleWidth();
    const double fullHeight = target->scaleHeight();
    // Taken while the scale is still in twips, as the expected height below converts it to user
    // units.
    const double lineTwips = target->textHeight();
    // Left, top, width and height. The 400 units span the full height whatever their sign, so on a
    // page 16838 twips high a line of 300 twips measures 300 * 400 / 16838, about 7.1 units.
    target->setUserScale(-100, 50, 200, -400); // y grows upwards, as on the graph pictures
    EXPECT_EQ(target->scaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(target->scaleWidth(), 200);
    EXPECT_NEAR(target->textHeight(), lineTwips * 400 / fullHeight, 1e-9)
        << "heights stay positive";
    target->setCurrentX(25);
    target->print(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(target->currentX(), -100);

    // Going back to twips must bring back the full page width, with nothing left of the user
    // scale.
    target->setScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(target->scaleWidth(), fullWidth);
}

TEST_P(AnyTarget, TextOfTwelvePointsIsAboutTwelvePointsHighOnThePage) {
    // 12 pt is 240 twips of paper; a line is a little more than that. On the preview the font is
    // scaled by the ratio and measured back in page twips, so it comes out the same.
    target->setScaleMode(GetParam() == Kind::Printer ? ScaleMode::Twips : ScaleMode::User);
    // Recomputed from the picture because the fixture drops the value setUpPreview returns.
    // 16839.9 is 29.7 cm at 567 twips each; a height of 566 pixels gives 8490 / 16839.9, about
    // 0.50, and so a font of about 6 points.
    const double ratio = GetParam() == Kind::Printer ? 1.0 : picture->height() * 15.0 / 16839.9;
    target->setFontSize(12 * ratio);
    const double height = target->textHeight();
    EXPECT_GT(height, 240 * 0.9);
    EXPECT_LT(height, 240 * 1.8);
}

TEST_P(AnyTarget, AFittedFontSetsOneTextNoWiderThanItsCellAndGivesTheSizeBack) {
    const QString figure = QStringLiteral("89780000.000");
    target->setFontSize(10);
    const double natural = target->textWidth(figure);
    {
        // The fitted size lasts as long as this object, so each case has its own block and the
        // original size is checked after the block closes.
        const platform::FittedFont fitted(*target, figure, natural + 1);
        EXPECT_EQ(target->fontSize(), 10) << "a text that fits keeps the size";
    }
    {
        // Width grows roughly in step with size, so 0.6 of the natural width calls for about 6
        // points; a result of 5 or less would be shrinking too far.
        const platform::FittedFont fitted(*target, figure, natural * 0.6);
        EXPECT_LE(target->textWidth(figure), natural * 0.6);
        EXPECT_GT(target->fontSize(), 5) << "no smaller than needed";
    }
    EXPECT_EQ(target->fontSize(), 10);
    {
        // No readable size fits a width of 1, so the shrinking stops at the minimum and the text
        // stays wider than its cell.
        const platform::FittedFont fitted(*target, figure, 1);
        EXPECT_EQ(target->fontSize(), platform::FittedFont::MinimumSize);
    }
    EXPECT_EQ(target->fontSize(), 10);
}

TEST(DrawingDefaults, TargetsStartWithTheDefinedFontInBlack) {
    PrinterTarget printer;
    EXPECT_EQ(printer.fontName(), platform::DefaultPrintFontName);
    EXPECT_DOUBLE_EQ(printer.fontSize(), platform::DefaultPrintFontSize);
    EXPECT_FALSE(printer.fontBold());
    EXPECT_EQ(printer.foreColor(), QColor(Qt::black));
    EXPECT_EQ(printer.scaleMode(), ScaleMode::Twips);

    // Name, size and weight are all moved off their defaults, so that setDefaultFont has each of
    // them to restore.
    printer.setFontName(QStringLiteral("ＭＳ Ｐ明朝"));
    printer.setFontSize(20);
    printer.setFontBold(true);
    // The QFont carries a substitute family, not the name that was set.
    EXPECT_EQ(printer.font().family(), QStringLiteral("IPAPMincho"));
    printer.setDefaultFont();
    EXPECT_EQ(printer.fontName(), platform::DefaultPrintFontName);
    EXPECT_DOUBLE_EQ(printer.fontSize(), platform::DefaultPrintFontSize);
    EXPECT_FALSE(printer.fontBold());
}

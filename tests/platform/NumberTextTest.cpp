/*
 * Fixes how numbers become text and how text is read as a number, mostly through tables of input
 * and expected result. The readers differ in strictness: the leading-number functions take what
 * stands at the start and ignore the rest, parseCompleteNumber wants the whole text to be one
 * number, and parseBoxNumber wants the same but also accepts full-width characters. Rounding
 * differs by purpose as well: formatNumber rounds halves away from zero, while the conversions to
 * whole numbers round them to even. The tests share no state and can run in any order.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace platform;

namespace {

struct FormatCase {
    double value;
    const char *format;
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const FormatCase &c, std::ostream *os) {
    *os << c.value << " with \"" << c.format << "\"";
}

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, ShowsTheValueAsTheFormatAsks) {
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected));
}

// Rounding follows the decimal digits, not the stored binary value: 1.005 is held as slightly less
// than that, yet "#0.00" must give "1.01". A "0" forces a digit, so 5.3 with "#00.0" gives "05.3",
// while "#" shows one only when needed, so 0.000001 with "#.#####" leaves just the point. NaN and
// infinity give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatNumber,
    ::testing::Values(
        // integer formats
        FormatCase{1234.5, "###0", "1235"}, FormatCase{2.5, "###0", "3"},
        FormatCase{-2.5, "###0", "-3"}, FormatCase{0, "###0", "0"},
        FormatCase{123456789, "###0", "123456789"}, // no grouping, more digits than "#"
        // fixed decimals, halves away from zero on the decimal value
        FormatCase{24.125, "###0.00", "24.13"}, FormatCase{-24.125, "###0.00", "-24.13"},
        FormatCase{12.3456, "###0.00", "12.35"}, FormatCase{1.005, "#0.00", "1.01"},
        FormatCase{2.675, "#0.00", "2.68"}, FormatCase{0.4935, "#0.000", "0.494"},
        FormatCase{0.1 + 0.2, "###0.00000", "0.30000"}, FormatCase{9.96, "###0.0", "10.0"},
        FormatCase{99.995, "##0.00", "100.00"}, FormatCase{0.05, "###0.0", "0.1"},
        FormatCase{1.23456, "###0.0000", "1.2346"}, FormatCase{3, "###0.000", "3.000"},
        FormatCase{-0.5, "0.00", "-0.50"}, FormatCase{1234.567, "####0.00", "1234.57"},
        // a value that shows as zero carries no sign
        FormatCase{-0.004, "#0.00", "0.00"}, FormatCase{-0.0, "###0", "0"},
        FormatCase{-0.4, "###0", "0"},
        // minimum integer digits and literal suffix
        FormatCase{5.3, "#00.0", "05.3"}, FormatCase{123.45, "#00.0", "123.5"},
        FormatCase{3.25, "#0.0cm", "3.3cm"}, FormatCase{-1.5, "#0.0cm", "-1.5cm"},
        // optional decimals
        FormatCase{0.00123, "#.#####", ".00123"}, FormatCase{2, "#.#####", "2."},
        FormatCase{0, "#.#####", "."}, FormatCase{-0.5, "#.#####", "-.5"},
        FormatCase{1.234567, "#.#####", "1.23457"}, FormatCase{0.000001, "#.#####", "."},
        // large magnitudes stay in fixed form
        FormatCase{1e20, "###0", "100000000000000000000"}, FormatCase{NAN, "###0.00", ""},
        FormatCase{INFINITY, "###0.00", ""}));

struct ParseCase {
    const char *text;
    // Empty when the text yields no number, which keeps "abc" apart from a text that reads as 0.
    std::optional<double> expected;
};

void PrintTo(const ParseCase &c, std::ostream *os) {
    *os << '"' << c.text << '"';
}

class LeadingNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStart) {
    const ParseCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const std::optional<double> got = tryParseLeadingNumber(text);
    // This has to stop the test on a mismatch, because the value is dereferenced below.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_DOUBLE_EQ(*got, *c.expected);
    }
    // The plain variant gives 0 where the optional one is empty.
    EXPECT_DOUBLE_EQ(parseLeadingNumber(text), c.expected.value_or(0.0));
}

// Blanks are passed over even inside a number: "1 2" reads as 12 and "1 e 2" as 100. D serves as
// an exponent letter like E, so "2d-2" is 0.02, and an exponent without digits is dropped, so "3E"
// is 3. Reading ends at the first character that does not fit, which makes "50,000" read as 50.
// Too large a number gives no value, too small a one gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumber,
    ::testing::Values(ParseCase{"12.5", 12.5}, ParseCase{"1 2", 12}, ParseCase{"  \t-3", -3},
                      ParseCase{"- 1\n.5", -1.5}, ParseCase{"50,000", 50}, ParseCase{"-1*B2", -1},
                      ParseCase{"&H10", std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"abc", std::nullopt}, ParseCase{"-", std::nullopt},
                      ParseCase{".", std::nullopt}, ParseCase{".5", 0.5}, ParseCase{"+7", 7},
                      ParseCase{"1.2.3", 1.2}, ParseCase{"1.5E3", 1500}, ParseCase{"2d-2", 0.02},
                      ParseCase{"1 e 2", 100}, ParseCase{"3E", 3}, ParseCase{"3E+x", 3},
                      ParseCase{"12kg", 12}, ParseCase{"1E+15", 1e15},
                      ParseCase{"1\r2", 1},            // a carriage return is not skipped
                      ParseCase{"１２", std::nullopt}, // full-width digits are not digits
                      ParseCase{"1E400", std::nullopt}, ParseCase{"1E-400", 0}));

// Only a number too large for a double overflows; a text without a number, or one whose number
// is merely tiny, reads as 0 and does not.
TEST(LeadingNumberOverflow, TellsAnOverflowingNumberFromNoNumber) {
    // The overflow test reads as leniently as the parser: blanks are passed over and "yen" is
    // ignored.
    for (const char *text : {"1e999", "-1E400", " 2 e 500yen", "99999e99999999"})
        EXPECT_TRUE(leadingNumberOverflows(QString::fromUtf8(text))) << text;
    // "0e999" is zero whatever its exponent, and in "1,e999" the comma ends the number before the
    // exponent is reached.
    for (const char *text : {"", "abc", "-", ".", "1E-400", "1e308", "1.", "3E", "0e999", "1,e999"})
        EXPECT_FALSE(leadingNumberOverflows(QString::fromUtf8(text))) << text;
}

// Blanks may surround the number but not split it: "1 2" is refused here, though the
// leading-number reader makes 12 of it. A dangling exponent such as "1E" is refused too.
TEST(CompleteNumber, AcceptsOnlyATextThatIsOneNumber) {
    EXPECT_EQ(parseCompleteNumber(" 12.5 "), 12.5);
    EXPECT_EQ(parseCompleteNumber("-.25"), -0.25);
    EXPECT_EQ(parseCompleteNumber("1E+15"), 1e15);
    for (const char *text : {"", " ", "1 2", "12kg", "-", ".", "1E", "&H10", "#TRUE#"})
        EXPECT_FALSE(parseCompleteNumber(QString::fromUtf8(text))) << text;
}

// A box is empty, one number in either width, or a text that is no number; a number too large
// for a double is told apart from other texts that are no number.
TEST(BoxNumber, IsTheWholeTextInEitherWidthOrNothing) {
    // The second text has full-width blanks around the digit, and these are dropped like ordinary
    // ones.
    const std::pair<const char *, double> numbers[] = {
        {"６", 6},   {"　6　", 6},       {" ６\t", 6},     {"－３", -3},
        {"＋６", 6}, {"１２．５", 12.5}, {"１Ｅ３", 1000}, {"-.25", -0.25},
    };
    for (const auto &[text, value] : numbers)
        EXPECT_EQ(parseBoxNumber(QString::fromUtf8(text)), value) << text;
    // A blank box gives no number either, so callers need isBlankBoxText to tell it from a wrong
    // entry.
    for (const char *text : {"", " ", "　", " 　\t"}) {
        EXPECT_FALSE(parseBoxNumber(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(isBlankBoxText(QString::fromUtf8(text))) << text;
    }
    // Unlike the leading-number reader, a box refuses text after the number and grouping commas,
    // in either width.
    for (const char *text :
         {"6x", "６ｘ", "1 2", "１　２", "50,000", "１，０００", "1e999", "－"}) {
        EXPECT_FALSE(parseBoxNumber(QString::fromUtf8(text))) << text;
        EXPECT_FALSE(isBlankBoxText(QString::fromUtf8(text))) << text;
    }
    for (const char *text : {"1e999", "１ｅ９９９", "－１Ｅ４００"})
        EXPECT_TRUE(boxNumberOverflows(QString::fromUtf8(text))) << text;
    for (const char *text : {"6x", "１２", ""})
        EXPECT_FALSE(boxNumberOverflows(QString::fromUtf8(text))) << text;
    EXPECT_EQ(notNumberMessage(QStringLiteral("分類数"), QStringLiteral("6x")),
              QStringLiteral("分類数「6x」は数値ではありません。"));
}

// A count box holds one whole number: "2.0" is the 2 it means, a fraction is refused by the
// box's name with the number as read, and a blank box is left to the box's own words.
TEST(CountBox, IsOneWholeNumberOrRefusedByName) {
    for (const double whole : {2.0, 0.0, -3.0, 1e15})
        EXPECT_TRUE(isWholeNumber(whole)) << whole;
    // There is no tolerance: 2.0000001 is a fraction. Infinity and NaN are not whole either.
    for (const double fraction :
         {2.5, 0.4, -1.5, 2.0000001, std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(isWholeNumber(fraction)) << fraction;

    const QString box = QStringLiteral("分類の数");
    // An empty message stands for no refusal. A fraction is quoted as the number read, so "２．５"
    // and "2.50" both show 2.5, while a text that is no number is quoted as typed. An overflowing
    // number falls in the second group.
    const std::pair<const char *, const char *> cases[] = {
        {"2", ""},
        {"2.0", ""},
        {"２．０", ""},
        {"　2E0 ", ""},
        {"-3", ""}, // whole: the box's own range refuses it
        {"", ""},
        {"　", ""},
        {"2.5", "分類の数「2.5」は整数ではありません。"},
        {"２．５", "分類の数「2.5」は整数ではありません。"},
        {"2.50", "分類の数「2.5」は整数ではありません。"},
        {"-0.5", "分類の数「-0.5」は整数ではありません。"},
        {"2x", "分類の数「2x」は数値ではありません。"},
        {"1e999", "分類の数「1e999」は数値ではありません。"},
    };
    for (const auto &[typed, message] : cases)
        EXPECT_EQ(countBoxRefusal(box, QString::fromUtf8(typed)).value_or(QString()),
                  QString::fromUtf8(message))
            << typed;
}

TEST(HalfWidthNumberText, TakesFullWidthDigitsSignsPointAndExponentAsTheirHalfWidthForms) {
    // Characters are replaced one for one and nothing is parsed, so the leading zero of "０９"
    // stays. Of the letters shown only E and D change, as they can introduce an exponent.
    const std::pair<const char *, const char *> cases[] = {
        {"１１４", "114"},
        {"－１２．５", "-12.5"},
        {"−３", "-3"}, // the minus sign some input methods give
        {"＋１．５Ｅ－３", "+1.5E-3"},
        {"２ｅ３", "2e3"},
        {"１Ｄ２", "1D2"},
        {"１ｄ２", "1d2"},
        {"０９", "09"},
        {"１２ｃｍ", "12ｃｍ"}, // other full-width letters stay
        {"ａｂｃ", "ａｂｃ"},
        {"１，０００", "1，000"}, // so does the comma: it ends a number, as "," does
        {"12.5", "12.5"},
        {"", ""},
    };
    for (const auto &[typed, taken] : cases)
        EXPECT_EQ(halfWidthNumberText(QString::fromUtf8(typed)), QString::fromUtf8(taken)) << typed;
}

TEST(GeneralNumberText, ShortestTextOfFifteenDigitsReadsBack) {
    // Fifteen significant digits are kept, so 0.1 + 0.2 shows as 0.3. A fifteen-digit whole number
    // is still written out, but 1e15 needs sixteen and takes the exponent form, as does 0.000015
    // at the small end.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {12.3, "12.3"},        {30, "30"},
        {0.5, "0.5"},          {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"},    {1.0 / 3, "0.333333333333333"},
        {-0.0, "0"},           {123456789012345, "123456789012345"},
        {1e15, "1E+15"},       {0.0001, "0.0001"},
        {0.000015, "1.5E-05"}, {-1e-20, "-1E-20"},
    };
    for (const auto &c : cases) {
        const QString text = generalNumberText(c.value);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.value;
        // Compared with the expected text rather than the original value, since digits past the
        // fifteenth are lost: 1/3 does not come back exactly.
        EXPECT_DOUBLE_EQ(parseLeadingNumber(text), std::stod(c.text)) << c.text;
    }
    // The single form keeps seven significant digits, so 1e7, which has eight, already takes an
    // exponent.
    EXPECT_EQ(generalSingleText(7.0 / 3), "2.333333");
    EXPECT_EQ(generalSingleText(3), "3");
    EXPECT_EQ(generalSingleText(1e7), "1E+07");
}

TEST(WholeNumbers, HalvesRoundToEven) {
    // The last double below 0.5 and 4503599627370497 catch rounding done by adding 0.5: in double
    // arithmetic the first sum becomes 1 and the second moves up to 4503599627370498. Values
    // beyond 64 bits stop at the nearest limit, and NaN gives 0.
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {{2.5, 2},
                 {3.5, 4},
                 {-2.5, -2},
                 {-3.5, -4},
                 {0.5, 0},
                 {-0.5, 0},
                 {1.5, 2},
                 {2.4, 2},
                 {2.6, 3},
                 {-2.6, -3},
                 {0.49999999999999994, 0},
                 {4503599627370497.0, 4503599627370497},
                 {1e300, INT64_MAX},
                 {-1e300, INT64_MIN},
                 {NAN, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;

    // Values beyond 32 bits stop at the limit instead of wrapping.
    EXPECT_EQ(roundToInt32(3e9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(roundToInt32(-3e9), std::numeric_limits<std::int32_t>::min());
    // The once 16-bit conversion keeps values past 32767 rather than overflowing.
    EXPECT_EQ(roundToInt16(40000.5), 40000);
    // A tie between -32769 and -32768, which goes to the even one.
    EXPECT_EQ(roundToInt16(-32768.5), -32768);
}

TEST(WholeNumbers, IntegerDivisionRoundsOperandsThenTruncates) {
    EXPECT_EQ(integerDivide(7, 2), 3);
    EXPECT_EQ(integerDivide(7.5, 2), 4);            // 8 \ 2
    EXPECT_EQ(integerDivide(6.5, 2), 3);            // 6 \ 2
    EXPECT_EQ(integerDivide(-7, 2), -3);            // toward zero
    EXPECT_EQ(integerDivide(11, 2.5), 5);           // 11 \ 2
    EXPECT_EQ(integerDivide(5, 0.4), std::nullopt); // divisor rounds to 0
    // The dividend is first held at INT64_MIN. Dividing that by -1 would give 2^63, one more than
    // 64 bits can hold, so the result must stop at INT64_MAX.
    EXPECT_EQ(integerDivide(-1e300, -1), INT64_MAX);
}

TEST(SinglePrecision, HoldsTheValueAsASingleWould) {
    EXPECT_EQ(toSingle(0.1), static_cast<double>(0.1f));
    // The nearest float to 0.1 is about 0.1000000015, and widening it back to double keeps that
    // error.
    EXPECT_NE(toSingle(0.1), 0.1);
    EXPECT_EQ(toSingle(28.35), static_cast<double>(28.35f));
    // Values beyond the float range become the largest float of the same sign, not infinity.
    EXPECT_EQ(toSingle(1e300), static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_EQ(toSingle(-1e300), -static_cast<double>(std::numeric_limits<float>::max()));
}

} // namespace

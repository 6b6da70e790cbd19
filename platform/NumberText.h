#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Numbers as the screens show them and read them back: the display formats of the grids and
// labels, the general text of a double, the lenient parse of typed numbers, and the conversions
// to whole numbers and to single precision that the analysis relies on.
namespace platform {

// Formats a value with a display format of digit placeholders: "0" is a digit always shown, "#"
// a digit shown only when needed, one "." the decimal point, and any other characters after the
// placeholders a literal suffix ("#0.0cm"). Examples: "###0.00", "#0.000", "#00.0" (5.3 → "05.3"),
// "#.#####" (0.00123 → ".00123", 2 → "2.", 0 → ".").
// The last shown digit is rounded half away from zero on the value's decimal text of 15
// significant digits, so 24.125 → "24.13" and a sum that lands a hair under a half in binary
// rounds as its decimal value does. No digit grouping; "-" before negatives; a value that
// rounds to zero is shown without a sign ("0.00", never "-0.00"). Infinity and NaN give an empty
// text, so they never reach a grid as "inf" or "nan".
QString formatNumber(double value, const QString &format);

// The general text of a double: at most 15 significant digits, trailing zeros dropped, a leading
// zero before the point ("12.3", "30", "0.5", "-2.25"), and the exponent form "1E+15" or
// "1.5E-05" for magnitudes from 1E15 up or below 1E-4. Reads back through parseLeadingNumber.
QString generalNumberText(double value);

// The general text of a single-precision value: the value is first held in single precision,
// then shown with at most 7 significant digits ("2.333333", "3", "1E+07").
QString generalSingleText(double value);

// The number at the start of a text, as typed numbers are read back from cells and boxes.
// Blanks, tabs and line feeds are skipped wherever they stand; then an optional sign, digits with
// at most one ".", and an optional exponent ("E" or "D", either case, an optional sign and
// digits). Reading stops at the first character that does not fit: "1 2" → 12, "50,000" → 50,
// "-1*B2" → -1, "&H10" → no number. A number too large for a double counts as no number, so an
// infinity never comes out of a typed text.
std::optional<double> tryParseLeadingNumber(const QString &text);
// The same with "no number" read as 0, the rule the screens apply to cells and boxes.
double parseLeadingNumber(const QString &text);
// Whether the text starts with a number too large for a double ("1e999"), which the two above
// read as no number; a screen that divides by typed values refuses such a text.
bool leadingNumberOverflows(const QString &text);

// A number typed with a Japanese input method in its full-width forms, taken as the half-width
// text it stands for: the digits "０"-"９", the signs "＋" and "－" (and the minus sign "−"), the
// point "．" and the exponent letters "Ｅ", "ｅ", "Ｄ", "ｄ" become "0"-"9", "+", "-", ".", "E",
// "e", "D", "d"; every other character stays as it is ("１２．５" → "12.5", "１２ｃｍ" → "12ｃｍ").
QString halfWidthNumberText(const QString &text);

// A text that is one number and nothing else (blanks around it allowed, none inside), as a bare
// item of a screen file must be to count as a number.
std::optional<double> parseCompleteNumber(const QString &text);

// The number a data cell holds, whether its text was typed, pasted or read from a file: the
// whole text, blanks of either width around it aside, is one number in half-width or full-width
// forms ("12.5", "１２．５", "　7"); a text of blanks alone is the empty cell's 0; anything else
// ("49,9", "12abc", "1 2", "1e999") is no number.
std::optional<double> parseDataCellNumber(const QString &text);

// The number in a box the user types a number into (the counts of the specification, N and the
// field values of the confirmation, the costs and counts of the array selection tool), or read
// for one from a file, by the data cells' rule: the whole text, blanks of either width around it
// aside, is one number in half-width or full-width forms ("６", "　6", "－３", "１２．５").
// Nothing for a box of blanks alone, nor for a text that is no number ("6x", "1 2", "1e999"):
// the box tells the two apart with isBlankBoxText, asks for the first and refuses the second by
// its name (notNumberMessage). Each box keeps its own range checks on the number read.
std::optional<double> parseBoxNumber(const QString &text);
// Whether a box holds nothing but blanks of either width.
bool isBlankBoxText(const QString &text);
// Whether a box's text, its full-width forms read as their half-width twins, starts with a
// number too large for a double: where a box says so in its own words, it says so before it
// calls the text no number.
bool boxNumberOverflows(const QString &text);
// The refusal of a box's text that is no number, naming the box:
// "<box>「<text>」は数値ではありません。"
QString notNumberMessage(const QString &box, const QString &text);

// Whether a figure read from a file stands for a value the program shows: within half a unit of
// the last decimal of `shown`, which is the display format ("###0.00") or the figure as the
// program wrote it ("138.064"), whatever form the file gives the figure in ("1.38064E+2").
bool agreesToShownDecimals(double read, double value, const QString &shown);

// Whether a number is whole, as every count a box or cell holds must be (repetitions, levels,
// classes, N, counted data): "2" and "2.0" are, the point of "2.0" adding nothing to the 2 it
// means; "2.5" is not, and neither is an infinity or NaN. A count is never rounded to a whole
// number behind the user's back: the box or cell refuses a fraction by its name.
bool isWholeNumber(double value);
// The refusal of a count that is not whole, naming the box or cell and quoting the number as read,
// so that "１２．５" and "12.5" are refused alike: "<box>「<number>」は整数ではありません。"
QString notWholeMessage(const QString &box, double value);
// The refusal of a count box's text by the rules every count box shares: no number at all
// (notNumberMessage), or a number that is not whole (notWholeMessage). Nothing for a blank box,
// which each box asks for in its own words, nor for a whole number, whose range each box checks
// with its own.
std::optional<QString> countBoxRefusal(const QString &box, const QString &text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4,
// -2.5 → -2). Values past the 64-bit range saturate at its limits; NaN gives 0.
std::int64_t roundHalfEven(double value);
// The 32-bit conversion: halves to even, saturating at the 32-bit limits.
std::int32_t roundToInt32(double value);
// The conversion that once produced a 16-bit integer. It rounds the same way, but its limits are
// widened to 32 bits: counts and positions past 32767 are kept instead of overflowing, and only
// values past the 32-bit range saturate.
std::int32_t roundToInt16(double value);

// Whole-number division: both operands rounded halves to even, the quotient truncated toward
// zero (7.5 \ 2 → 4, -7 \ 2 → -3). No value for a divisor that rounds to 0.
std::optional<std::int64_t> integerDivide(double dividend, double divisor);

// The value after a trip through single precision, as where a result is held in a
// single-precision variable. Magnitudes beyond the single range saturate at its largest value.
double toSingle(double value);

} // namespace platform

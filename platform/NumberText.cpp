#include "platform/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform {

namespace {

// The decimal digits of |value| rounded to 15 significant digits: value = 0.digits × 10^intDigits,
// i.e. intDigits digits stand before the point (none or negative for values below 1).
struct DecimalDigits {
    std::string digits;
    int intDigits = 0;
};

DecimalDigits fifteenDigits(double value) {
    // to_chars, unlike printf, does not follow the process locale's decimal point.
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                                   std::chars_format::scientific, 14)
                         .ptr;
    *end = '\0';
    // buf is "d.dddddddddddddde±xx"
    DecimalDigits d;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    }
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    d.intDigits = exponent + 1;
    return d;
}

// Adds one unit in the last place of a string of decimal digits; a carry out of the first digit
// puts a "1" in front.
void incrementDigits(std::string &digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

struct FormatPattern {
    QString prefix;
    QString suffix;
    int minIntDigits = 0; // "0" placeholders before the point
    bool hasPoint = false;
    int minFracDigits = 0; // "0" placeholders after the point
    int maxFracDigits = 0; // all placeholders after the point
};

FormatPattern parsePattern(const QString &format) {
    FormatPattern p;
    qsizetype i = 0;
    const qsizetype n = format.size();
    auto isPlaceholder = [](QChar c) { return c == u'#' || c == u'0' || c == u'.'; };
    while (i < n && !isPlaceholder(format[i]))
        p.prefix.append(format[i++]);
    for (; i < n && (format[i] == u'#' || format[i] == u'0'); ++i) {
        if (format[i] == u'0')
            ++p.minIntDigits;
    }
    if (i < n && format[i] == u'.') {
        p.hasPoint = true;
        for (++i; i < n && (format[i] == u'#' || format[i] == u'0'); ++i) {
            ++p.maxFracDigits;
            if (format[i] == u'0')
                p.minFracDigits = p.maxFracDigits;
        }
    }
    p.suffix = format.mid(i);
    return p;
}

// The mantissa of a number in plain ASCII, with the blanks taken out, ready for from_chars.
struct ScannedNumber {
    std::string text;       // sign, digits, point, "e" and exponent
    bool hasDigits = false; // at least one mantissa digit
    qsizetype end = 0;      // index in the source just after the last character used
};

bool isSkippedBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Reads the longest number at the start of text. With skipBlanks, blanks, tabs and line feeds
// are passed over anywhere; without, the number must be contiguous.
ScannedNumber scanNumber(const QString &text, bool skipBlanks) {
    ScannedNumber s;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skip = [&] {
        if (skipBlanks) {
            while (i < n && isSkippedBlank(text[i]))
                ++i;
        }
    };
    skip();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            s.text.push_back('-');
        ++i;
        s.end = i;
    }
    bool seenPoint = false;
    for (;;) {
        skip();
        if (i >= n)
            break;
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            s.text.push_back(static_cast<char>(c.unicode()));
            s.hasDigits = true;
        } else if (c == u'.' && !seenPoint) {
            s.text.push_back('.');
            seenPoint = true;
        } else {
            break;
        }
        ++i;
        s.end = i;
    }
    if (!s.hasDigits)
        return s;
    // An exponent counts only when digits follow its letter (and sign).
    const qsizetype beforeExponent = i;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        ++i;
        std::string exponent = "e";
        skip();
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            if (text[i] == u'-')
                exponent.push_back('-');
            ++i;
        }
        bool expDigits = false;
        qsizetype expEnd = i;
        for (;;) {
            skip();
            if (i >= n || text[i] < u'0' || text[i] > u'9')
                break;
            // Long runs of exponent digits add nothing but overflow; a few hundred thousand
            // already lies far outside the double range.
            if (exponent.size() < 8)
                exponent.push_back(static_cast<char>(text[i].unicode()));
            expDigits = true;
            ++i;
            expEnd = i;
        }
        if (expDigits) {
            s.text += exponent;
            s.end = expEnd;
        } else {
            i = beforeExponent;
        }
    }
    return s;
}

// Converts scanned text; a value beyond the double range is no number, one below it is 0.
std::optional<double> convertScanned(const ScannedNumber &s) {
    if (!s.hasDigits)
        return std::nullopt;
    double value = 0;
    const char *first = s.text.data();
    const char *last = first + s.text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both overflow and underflow this way. Tell them apart by the decimal
        // position of the first significant digit.
        const auto ePos = s.text.find('e');
        const std::string mantissa = s.text.substr(0, ePos);
        const int exponent = ePos == std::string::npos ? 0 : std::atoi(s.text.c_str() + ePos + 1);
        const auto pointPos = mantissa.find('.');
        const auto firstNonZero = mantissa.find_first_of("123456789");
        if (firstNonZero == std::string::npos)
            return 0.0;
        const long intEnd =
            static_cast<long>(pointPos == std::string::npos ? mantissa.size() : pointPos);
        const long magnitude = intEnd - static_cast<long>(firstNonZero) + exponent;
        if (magnitude > 0)
            return std::nullopt;
        return 0.0;
    }
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

// printf's "%.<digits>G" in the C locale, whatever the process locale: trailing zeros dropped,
// exponent form from 10^digits up or below 1E-4, "E+15" / "E-05".
QString generalText(double value, int digits) {
    char buf[48];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits).ptr;
    QString out = QString::fromLatin1(buf, end - buf);
    out.replace(u'e', u'E');
    return out;
}

} // namespace

QString formatNumber(double value, const QString &format) {
    if (!std::isfinite(value))
        return {};
    const FormatPattern pattern = parsePattern(format);
    const DecimalDigits d = fifteenDigits(value);

    // Split the 15 digits into an integer part and a fraction part at the decimal point.
    std::string intPart;
    std::string fracPart;
    const int count = static_cast<int>(d.digits.size());
    if (d.intDigits <= 0) {
        fracPart = std::string(static_cast<size_t>(-d.intDigits), '0') + d.digits;
    } else if (d.intDigits >= count) {
        intPart = d.digits + std::string(static_cast<size_t>(d.intDigits - count), '0');
    } else {
        intPart = d.digits.substr(0, static_cast<size_t>(d.intDigits));
        fracPart = d.digits.substr(static_cast<size_t>(d.intDigits));
    }

    // Round the last shown digit half away from zero: the digits are of the magnitude, so a
    // dropped first digit of 5 or more always rounds the magnitude up.
    const auto keep = static_cast<size_t>(pattern.maxFracDigits);
    if (fracPart.size() > keep) {
        const bool up = fracPart[keep] >= '5';
        fracPart.resize(keep);
        if (up) {
            std::string all = intPart + fracPart;
            const size_t before = all.size();
            incrementDigits(all);
            const size_t intLen = intPart.size() + (all.size() - before);
            intPart = all.substr(0, intLen);
            fracPart = all.substr(intLen);
        }
    }
    while (fracPart.size() > static_cast<size_t>(pattern.minFracDigits) && fracPart.back() == '0')
        fracPart.pop_back();
    if (fracPart.size() < static_cast<size_t>(pattern.minFracDigits))
        fracPart.append(static_cast<size_t>(pattern.minFracDigits) - fracPart.size(), '0');

    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    if (intPart.size() < static_cast<size_t>(pattern.minIntDigits))
        intPart.insert(0, static_cast<size_t>(pattern.minIntDigits) - intPart.size(), '0');

    // A value that shows as zero carries no sign: "-0.00" would read as a different number.
    const bool shownZero = intPart.find_first_not_of('0') == std::string::npos &&
                           fracPart.find_first_not_of('0') == std::string::npos;
    QString out = pattern.prefix;
    if (value < 0 && !shownZero)
        out.append(u'-');
    out.append(QString::fromLatin1(intPart.data(), static_cast<qsizetype>(intPart.size())));
    if (pattern.hasPoint) {
        out.append(u'.');
        out.append(QString::fromLatin1(fracPart.data(), static_cast<qsizetype>(fracPart.size())));
    }
    out.append(pattern.suffix);
    return out;
}

QString generalNumberText(double value) {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    return generalText(value, 15);
}

QString generalSingleText(double value) {
    const double single = toSingle(value);
    if (!std::isfinite(single))
        return {};
    if (single == 0)
        return QStringLiteral("0");
    return generalText(single, 7);
}

std::optional<double> tryParseLeadingNumber(const QString &text) {
    return convertScanned(scanNumber(text, true));
}

double parseLeadingNumber(const QString &text) {
    return tryParseLeadingNumber(text).value_or(0.0);
}

QString halfWidthNumberText(const QString &text) {
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            c = QChar(u'0' + (u - u'０'));
        else if (u == u'＋')
            c = u'+';
        else if (u == u'－' || u == u'−')
            c = u'-';
        else if (u == u'．')
            c = u'.';
        else if (u == u'Ｅ' || u == u'ｅ' || u == u'Ｄ' || u == u'ｄ')
            c = QChar(u - 0xFEE0); // the full-width Latin letters lie 0xFEE0 above ASCII
    }
    return out;
}

bool leadingNumberOverflows(const QString &text) {
    const ScannedNumber s = scanNumber(text, true);
    return s.hasDigits && !convertScanned(s);
}

std::optional<double> parseCompleteNumber(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const ScannedNumber s = scanNumber(trimmed, false);
    if (s.end != trimmed.size())
        return std::nullopt;
    return convertScanned(s);
}

std::optional<double> parseDataCellNumber(const QString &text) {
    // QString::trimmed takes the ideographic blank too, so a blank typed with a Japanese input
    // method reads as the half-width one does.
    if (text.trimmed().isEmpty())
        return 0.0;
    // Every cell of a grid passes here as it is set, so a text in plain ASCII is not copied.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    return parseCompleteNumber(ascii ? text : halfWidthNumberText(text));
}

std::optional<double> parseBoxNumber(const QString &text) {
    if (isBlankBoxText(text))
        return std::nullopt;
    return parseDataCellNumber(text);
}

bool isBlankBoxText(const QString &text) {
    return text.trimmed().isEmpty();
}

bool boxNumberOverflows(const QString &text) {
    return leadingNumberOverflows(halfWidthNumberText(text));
}

QString notNumberMessage(const QString &box, const QString &text) {
    return QStringLiteral("%1「%2」は数値ではありません。").arg(box, text);
}

bool agreesToShownDecimals(double read, double value, const QString &shown) {
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : shown.size() - point - 1;
    const double halfDigit = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    return std::fabs(read - value) <= halfDigit * (1 + 1e-9) + 1e-12 * std::fabs(value);
}

bool isWholeNumber(double value) {
    return std::isfinite(value) && std::floor(value) == value;
}

QString notWholeMessage(const QString &box, double value) {
    return QStringLiteral("%1「%2」は整数ではありません。").arg(box, generalNumberText(value));
}

std::optional<QString> countBoxRefusal(const QString &box, const QString &text) {
    if (isBlankBoxText(text))
        return std::nullopt;
    const std::optional<double> value = parseBoxNumber(text);
    if (!value)
        return notNumberMessage(box, text);
    if (!isWholeNumber(*value))
        return notWholeMessage(box, *value);
    return std::nullopt;
}

std::int64_t roundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; everything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    const double floor = std::floor(value);
    const double fraction = value - floor; // exact for doubles
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0))
        rounded = floor + 1;
    if (rounded >= limit)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(rounded);
}

std::int32_t roundToInt32(double value) {
    const std::int64_t r = roundHalfEven(value);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        r, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t roundToInt16(double value) {
    return roundToInt32(value);
}

std::optional<std::int64_t> integerDivide(double dividend, double divisor) {
    const std::int64_t a = roundHalfEven(dividend);
    const std::int64_t b = roundHalfEven(divisor);
    if (b == 0)
        return std::nullopt;
    if (a == std::numeric_limits<std::int64_t>::min() && b == -1)
        return std::numeric_limits<std::int64_t>::max();
    return a / b;
}

double toSingle(double value) {
    if (std::isnan(value))
        return value;
    const double clamped =
        std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
    return static_cast<double>(static_cast<float>(clamped));
}

} // namespace platform

#include "platform/Cp932.h"

#include <QList>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

const char *utf16Name() {
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

// One conversion descriptor for one call; closed on every path.
class Converter {
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input. Returns false at the first input it cannot convert, with
    // *stoppedAt the input offset (in bytes) where it stopped.
    bool convert(const char *in, size_t inSize, QByteArray &out, size_t *stoppedAt) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr); // a fresh start for a reused one
        char *inPtr = const_cast<char *>(in);
        size_t inLeft = inSize;
        out.clear();
        QByteArray chunk(static_cast<qsizetype>(inSize * 2 + 16), Qt::Uninitialized);
        for (;;) {
            char *outPtr = chunk.data();
            size_t outLeft = static_cast<size_t>(chunk.size());
            const size_t rc = iconv(m_cd, inLeft ? &inPtr : nullptr, &inLeft, &outPtr, &outLeft);
            out.append(chunk.constData(), chunk.size() - static_cast<qsizetype>(outLeft));
            if (rc != static_cast<size_t>(-1)) {
                if (inLeft == 0) {
                    // Flush any shift state; code page 932 has none, but the call is cheap.
                    outPtr = chunk.data();
                    outLeft = static_cast<size_t>(chunk.size());
                    iconv(m_cd, nullptr, nullptr, &outPtr, &outLeft);
                    out.append(chunk.constData(), chunk.size() - static_cast<qsizetype>(outLeft));
                    return true;
                }
                continue;
            }
            if (errno == E2BIG)
                continue;
            // EILSEQ: a character or byte that cannot be converted; EINVAL: input cut off in the
            // middle of a character.
            *stoppedAt = inSize - inLeft;
            return false;
        }
    }

private:
    iconv_t m_cd;
};

// One descriptor for each direction, opened once: a file read tries several encodings, and
// opening a converter costs far more than converting a file of the program.
Converter &converterFor(const char *to, const char *from) {
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<Converter>> open;
    std::unique_ptr<Converter> &converter = open[{to, from}];
    if (!converter)
        converter = std::make_unique<Converter>(to, from);
    return *converter;
}

// Index of the character at a UTF-16 index, widened to include both halves of a surrogate pair.
QString characterAt(const QString &text, qsizetype index) {
    if (index + 1 < text.size() && text[index].isHighSurrogate() &&
        text[index + 1].isLowSurrogate())
        return text.mid(index, 2);
    return text.mid(index, 1);
}

} // namespace

char16_t cp932WrittenForm(char16_t c) {
    switch (c) {
    case u'\u00B5': // MICRO SIGN
        return u'\u03BC';
    case u'\u2126': // OHM SIGN
        return u'\u03A9';
    case u'\u212A': // KELVIN SIGN
        return u'K';
    case u'\u00C5': // LATIN CAPITAL LETTER A WITH RING ABOVE
        return u'\u212B';
    // Signs of the Japanese character set that the code page reads back as their twins: the code
    // that holds the wave dash an input method types reads as the full-width tilde, and so on.
    case u'\u301C': // WAVE DASH
        return u'\uFF5E';
    case u'\u2212': // MINUS SIGN
        return u'\uFF0D';
    case u'\u2016': // DOUBLE VERTICAL LINE
        return u'\u2225';
    case u'\u2014': // EM DASH
        return u'\u2015';
    case u'\u00A2': // CENT SIGN
        return u'\uFFE0';
    case u'\u00A3': // POUND SIGN
        return u'\uFFE1';
    case u'\u00AC': // NOT SIGN
        return u'\uFFE2';
    default:
        return c;
    }
}

Cp932Encoding encodeCp932(const QString &original) {
    Cp932Encoding result;
    // Every mapped character is one UTF-16 unit, as is its form, so indexes stay those of the
    // original text.
    QString text = original;
    for (QChar &c : text)
        c = QChar(cp932WrittenForm(c.unicode()));
    Converter &converter = converterFor("CP932", utf16Name());
    if (!converter.valid()) {
        // Without the converter nothing can be stored; name the first character, if any.
        result.badIndex = 0;
        result.badCharacter = characterAt(original, 0);
        return result;
    }
    QByteArray bytes;
    size_t stoppedAt = 0;
    const auto *data = reinterpret_cast<const char *>(text.utf16());
    const size_t size = static_cast<size_t>(text.size()) * sizeof(char16_t);
    if (!converter.convert(data, size, bytes, &stoppedAt)) {
        result.badIndex = static_cast<qsizetype>(stoppedAt / sizeof(char16_t));
        result.badCharacter = characterAt(original, result.badIndex);
        return result;
    }
    // Some characters are stored as another one and would come back changed; such a character
    // cannot be held either. The first difference after a round trip names it.
    const std::optional<QString> back = decodeCp932(bytes);
    if (!back || *back != text) {
        qsizetype i = 0;
        if (back) {
            const qsizetype common = std::min(back->size(), text.size());
            while (i < common && (*back)[i] == text[i])
                ++i;
        }
        result.badIndex = i;
        result.badCharacter = characterAt(original, i);
        return result;
    }
    result.bytes = bytes;
    return result;
}

namespace {

std::optional<QString> decodeWith(const char *encoding, const QByteArray &bytes,
                                  qsizetype *badOffset) {
    Converter &converter = converterFor(utf16Name(), encoding);
    if (!converter.valid()) {
        if (badOffset)
            *badOffset = 0;
        return std::nullopt;
    }
    QByteArray utf16;
    size_t stoppedAt = 0;
    if (!converter.convert(bytes.constData(), static_cast<size_t>(bytes.size()), utf16,
                           &stoppedAt)) {
        if (badOffset)
            *badOffset = static_cast<qsizetype>(stoppedAt);
        return std::nullopt;
    }
    return QString(reinterpret_cast<const QChar *>(utf16.constData()),
                   utf16.size() / static_cast<qsizetype>(sizeof(char16_t)));
}

// The code page 932 code of every character of the basic plane the code page holds: a byte for
// the half-width katakana, lead and trail for the double-byte characters, 0 for none. Where two
// codes give one character (the code page's duplicated extensions), the first is kept.
std::vector<std::uint16_t> buildCodeTable() {
    std::vector<std::uint16_t> table(0x10000, 0);
    const auto put = [&table](const QString &text, std::uint16_t code) {
        if (text.size() == 1 && table[text[0].unicode()] == 0)
            table[text[0].unicode()] = code;
    };
    for (int b = 0x20; b <= 0x7E; ++b)
        table[size_t(b)] = std::uint16_t(b);
    Converter &converter = converterFor(utf16Name(), "CP932");
    if (!converter.valid())
        return table;
    QByteArray out;
    size_t stoppedAt = 0;
    for (int b = 0xA1; b <= 0xDF; ++b) {
        const char single = char(b);
        if (converter.convert(&single, 1, out, &stoppedAt))
            put(QString(reinterpret_cast<const QChar *>(out.constData()), out.size() / 2),
                std::uint16_t(b));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const char pair[] = {char(lead), char(trail)};
            if (converter.convert(pair, 2, out, &stoppedAt))
                put(QString(reinterpret_cast<const QChar *>(out.constData()), out.size() / 2),
                    std::uint16_t(lead << 8 | trail));
        }
    }
    return table;
}

} // namespace

std::optional<QString> decodeCp932(const QByteArray &bytes, qsizetype *badOffset) {
    return decodeWith("CP932", bytes, badOffset);
}

std::optional<QString> decodeEucJp(const QByteArray &bytes, qsizetype *badOffset) {
    return decodeWith("EUC-JP", bytes, badOffset);
}

std::uint16_t cp932Code(char32_t character) {
    static const std::vector<std::uint16_t> table = buildCodeTable();
    return character < table.size() ? table[character] : 0;
}

QString describeCharacter(const QString &character) {
    const QList<uint> codes = character.toUcs4();
    const uint code = codes.isEmpty() ? 0 : codes.first();
    const QString hex = QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    // Control characters are named by code alone; drawn, they would be invisible.
    if (code < 0x20 || code == 0x7F)
        return QStringLiteral("U+%1").arg(hex);
    return QStringLiteral("「%1」(U+%2)").arg(character, hex);
}

} // namespace platform

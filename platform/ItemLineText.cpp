#include "platform/ItemLineText.h"

#include "platform/Cp932.h"
#include "platform/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace platform {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString TrueText = QStringLiteral("#TRUE#");
const QString FalseText = QStringLiteral("#FALSE#");

QString doubleText(double value) {
    QString text = generalNumberText(value);
    // Files from the original platform carry no zero before the point.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// A text that names a Boolean, as a Boolean item may also be given as text.
std::optional<bool> booleanFromText(const QString &text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        t.compare(TrueText, Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
        t.compare(FalseText, Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = parseCompleteNumber(t))
        return *number != 0;
    return std::nullopt;
}

// The characters of the bytes read as UTF-8, or nothing when they are not UTF-8. Overlong
// forms, surrogates and code points past the last one are no UTF-8.
std::optional<std::u32string> utf8Characters(const QByteArray &bytes) {
    std::u32string characters;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            characters += char32_t(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + length > n)
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
            (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return std::nullopt;
        characters += code;
        i += length;
    }
    return characters;
}

// Whether every character beyond ASCII is one a text typed for the program and saved in UTF-8
// may well hold: a letter or sign of the Latin, Greek or Cyrillic scripts (°, ±, µ, é, Ω), a
// general symbol or dash, or one of the characters code page 932 holds (Japanese). Controls,
// private-use characters and the ideographs and scripts the code page lacks are not.
bool isOrdinaryInUtf8(const std::u32string &text) {
    std::u32string japanese; // checked against the code page in one go
    for (const char32_t c : text) {
        if (c < 0x80)
            continue;
        if (c < 0xA0 || (c >= 0xE000 && c <= 0xF8FF) || c == 0xFEFF)
            return false;
        if (c <= 0x17F || (c >= 0x300 && c <= 0x4FF) || (c >= 0x2000 && c <= 0x27BF))
            continue;
        japanese += c;
    }
    return japanese.empty() ||
           encodeCp932(QString::fromUcs4(japanese.data(), japanese.size())).ok();
}

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// The characters that a text typed in UTF-8 for this program plainly shows: the signs and
// accented letters of Latin-1 (°, ±, µ, ×, ², é), the Greek letters (σ, Ω) and the general
// symbols. The rarer Latin, Greek and Cyrillic forms are allowed in UTF-8 but tell nothing:
// pairs of half-width katakana give them by chance (ﾅｶ reads Ŷ), so they count for neither side.
bool isTellingInUtf8(char32_t c) {
    return (c >= 0xA0 && c <= 0xFF) || (c >= 0x391 && c <= 0x3C9) || (c >= 0x2000 && c <= 0x27BF);
}

// Whether a telling character of the UTF-8 reading stands right beside an ASCII letter or
// digit, blanks between aside: a sign or letter written into a word or figure ("260°C", "café",
// "± 0.5"). The neighbour must be a character of its own in the code page 932 reading as well,
// not the second byte of a double-byte character (ﾃ、 reads Á beside the 'A' that 、 ends with).
bool hasTellingCharacterInAsciiWord(const QByteArray &bytes) {
    const qsizetype n = bytes.size();
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    std::vector<bool> asciiInCodePage(size_t(n), false);
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = byte(i);
        if (((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && i + 1 < n) {
            i += 2;
            continue;
        }
        asciiInCodePage[size_t(i)] = b < 0x80;
        ++i;
    }
    const auto isAscii = [&](qsizetype i, bool (*test)(char32_t)) {
        return asciiInCodePage[size_t(i)] && test(byte(i));
    };
    const auto isBlank32 = [](char32_t c) { return c == U' ' || c == U'\t'; };
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = byte(i);
        const int length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        char32_t code = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (byte(i + k) & 0x3F);
        if (length > 1 && isTellingInUtf8(code)) {
            qsizetype left = i - 1;
            while (left >= 0 && isAscii(left, isBlank32))
                --left;
            qsizetype right = i + length;
            while (right < n && isAscii(right, isBlank32))
                ++right;
            if ((left >= 0 && isAscii(left, isAsciiLetterOrDigit)) ||
                (right < n && isAscii(right, isAsciiLetterOrDigit)))
                return true;
        }
        i += length;
    }
    return false;
}

// Whether a telling character of the UTF-8 reading stands inside a word of ASCII letters and
// digits there: one on each side, or two on one side. This sees the words whose letter after
// the sign the code page 932 reading swallows into a double-byte character (Élan: É's second
// byte starts one and takes the l).
bool hasTellingCharacterInsideAsciiWord(const std::u32string &text) {
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        if (!isTellingInUtf8(text[i]))
            continue;
        int left = 0;
        while (left < 2 && i >= size_t(left) + 1 && isAsciiLetterOrDigit(text[i - left - 1]))
            ++left;
        int right = 0;
        while (right < 2 && i + right + 1 < n && isAsciiLetterOrDigit(text[i + right + 1]))
            ++right;
        if ((left >= 1 && right >= 1) || left >= 2 || right >= 2)
            return true;
    }
    return false;
}

// Whether the bytes are a text saved in UTF-8 rather than in code page 932, given what they
// read as in code page 932 (nothing when they do not decode).
//
// Code page 932 text forms valid UTF-8 now and then: a kanji whose second byte lies in
// 0x80-0xBF followed by a character that starts in that range (閾値), or a pair of half-width
// katakana (ﾂｰ). Such a chance gives a character or two, beside Japanese, blanks or
// punctuation, and often one no text typed in UTF-8 holds (臒, Ŷ). So the bytes count as UTF-8
// only when they cannot be code page 932 at all, or when the UTF-8 reading is ordinary text
// and shows more than a chance: three or more telling characters (°, ±, é, σ, …, or Japanese), or
// one written into a word or figure of ASCII letters and digits. Everything else reads as code page
// 932.
bool isUtf8Text(const QByteArray &bytes, const std::optional<QString> &cp932) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; }))
        return false; // ASCII reads the same both ways
    const std::optional<std::u32string> utf8 = utf8Characters(bytes);
    if (!utf8)
        return false;
    if (bytes.startsWith("\xEF\xBB\xBF")) // a byte-order mark, which the program never writes
        return true;
    if (!cp932)
        return true;
    if (!isOrdinaryInUtf8(*utf8))
        return false;
    // Japanese characters the code page holds tell as much when there are several of them.
    const auto telling = std::count_if(
        utf8->begin(), utf8->end(), [](char32_t c) { return isTellingInUtf8(c) || c >= 0x3000; });
    return telling >= 3 || hasTellingCharacterInAsciiWord(bytes) ||
           hasTellingCharacterInsideAsciiWord(*utf8);
}

} // namespace

namespace {

// Appends the item's line text to `out`; a file of tens of thousands of items is written
// without a string of its own for each.
void appendItemText(QString &out, const ItemValue &value) {
    struct Visitor {
        QString &out;
        void operator()(std::monostate) const {}
        void operator()(const QString &text) const {
            out += u'"';
            if (text.contains(u'"')) {
                QString quoted = text;
                quoted.replace(u'"', QLatin1String("\"\""));
                out += quoted;
            } else {
                out += text;
            }
            out += u'"';
        }
        void operator()(bool flag) const { out += flag ? TrueText : FalseText; }
        void operator()(std::int16_t n) const { out += QString::number(n); }
        void operator()(std::int32_t n) const { out += QString::number(n); }
        void operator()(double d) const { out += doubleText(d); }
    };
    std::visit(Visitor{out}, value);
}

} // namespace

QString itemText(const ItemValue &value) {
    QString text;
    appendItemText(text, value);
    return text;
}

FileResult ItemWriter::encode(QByteArray *bytes) const {
    bytes->clear();
    QString text;
    std::vector<qsizetype> itemStarts;
    itemStarts.reserve(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i) {
        const ItemValue &item = m_items[i];
        if (const double *d = std::get_if<double>(&item); d && !std::isfinite(*d)) {
            return {false, QStringLiteral("項目 %1 の数値は有限の値でないため、ファイルを書き"
                                          "ませんでした。")
                               .arg(i + 1)};
        }
        itemStarts.push_back(text.size());
        appendItemText(text, item);
        text += LineEnd;
    }
    const Cp932Encoding encoded = encodeCp932(text);
    if (!encoded.ok()) {
        const auto after = std::upper_bound(itemStarts.begin(), itemStarts.end(), encoded.badIndex);
        const auto itemNumber = after - itemStarts.begin();
        return {false, QStringLiteral("項目 %1 の文字 %2 はシフト JIS で保存できないため、"
                                      "ファイルを書きませんでした。")
                           .arg(itemNumber)
                           .arg(describeCharacter(encoded.badCharacter))};
    }
    *bytes = encoded.bytes;
    return {};
}

FileResult ItemWriter::writeTo(const QString &path) const {
    if (path.isEmpty())
        return {false, QStringLiteral("ファイル名が指定されていません。")};
    QByteArray bytes;
    if (FileResult encoded = encode(&bytes); !encoded)
        return encoded;
    return writeFileAtomically(path, bytes);
}

ItemReader ItemReader::fromFile(const QString &path) {
    ItemReader reader;
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        reader.fail(QStringLiteral("ファイル「%1」が見つかりません。").arg(shown));
        return reader;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reader.fail(
            QStringLiteral("ファイル「%1」を開けません。%2").arg(shown, file.errorString()));
        return reader;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reader.fail(
            QStringLiteral("ファイル「%1」を読めません。%2").arg(shown, file.errorString()));
        return reader;
    }
    reader = fromBytes(bytes);
    if (!reader.ok())
        reader.m_error = QStringLiteral("ファイル「%1」: %2").arg(shown, reader.m_error);
    return reader;
}

ItemReader ItemReader::fromBytes(const QByteArray &bytes) {
    ItemReader reader;
    qsizetype badOffset = 0;
    const std::optional<QString> text = decodeCp932(bytes, &badOffset);
    // A UTF-8 file mostly decodes as code page 932 all the same, into other characters: its
    // texts would come in changed without a word.
    if (isUtf8Text(bytes, text)) {
        reader.fail(QStringLiteral("このファイルは UTF-8 で保存されていて、このプログラムの"
                                   "ファイルの文字コード（シフト JIS）ではないため、読めません。"));
        return reader;
    }
    if (text)
        reader.m_text = *text;
    else
        reader.fail(
            QStringLiteral("%1 バイト目はシフト JIS の文字として読めません。").arg(badOffset + 1));
    return reader;
}

bool ItemReader::atEnd() const {
    const qsizetype left = m_text.size() - m_pos;
    if (left <= 0)
        return true;
    if (left == 1)
        return isLineEnd(m_text[m_pos]);
    return left == 2 && m_text[m_pos] == u'\r' && m_text[m_pos + 1] == u'\n';
}

bool ItemReader::finish() {
    if (ok() && !atEnd())
        fail(QStringLiteral("ファイルの項目が多すぎます。項目は %1 までのはずですが、その後にも"
                            "続きがあります。")
                 .arg(m_itemsRead));
    return ok();
}

void ItemReader::fail(const QString &message) {
    if (m_error.isEmpty())
        m_error = message;
}

void ItemReader::failConversion(const RawItem &item, const QString &kindName) {
    fail(QStringLiteral("項目 %1 の値「%2」は%3として読めません。")
             .arg(m_itemsRead)
             .arg(item.text, kindName));
}

void ItemReader::skipLineEnd() {
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
        ++m_pos;
}

// Takes the next item off the text. Every item starts on a line of its own: whatever follows a
// quoted text or a comma on its line is passed over, so the one-item-a-line layout holds even
// for a hand-edited file.
bool ItemReader::takeRaw(RawItem *item) {
    if (!ok())
        return false;
    ++m_itemsRead;
    const qsizetype n = m_text.size();
    if (m_pos >= n) {
        fail(QStringLiteral("項目 %1 を読む前にファイルの終わりに達しました。").arg(m_itemsRead));
        return false;
    }
    while (m_pos < n && isBlank(m_text[m_pos]))
        ++m_pos;

    if (m_pos >= n || isLineEnd(m_text[m_pos])) {
        item->kind = RawKind::Empty;
        skipLineEnd();
        return true;
    }

    if (m_text[m_pos] == u'"') {
        // To the next lone quote, line ends included; a doubled quote stands for one. A text
        // left open at the end of the file runs to the end.
        item->kind = RawKind::Quoted;
        ++m_pos;
        while (m_pos < n) {
            const QChar c = m_text[m_pos++];
            if (c != u'"') {
                item->text.append(c);
                continue;
            }
            if (m_pos < n && m_text[m_pos] == u'"') {
                item->text.append(u'"');
                ++m_pos;
                continue;
            }
            break;
        }
        while (m_pos < n && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        skipLineEnd();
        return true;
    }

    const qsizetype start = m_pos;
    while (m_pos < n && !isLineEnd(m_text[m_pos]) && m_text[m_pos] != u',')
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isBlank(m_text[end - 1]))
        --end;
    item->text = m_text.mid(start, end - start);
    while (m_pos < n && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    skipLineEnd();
    if (item->text.compare(TrueText, Qt::CaseInsensitive) == 0) {
        item->kind = RawKind::Boolean;
        item->flag = true;
    } else if (item->text.compare(FalseText, Qt::CaseInsensitive) == 0) {
        item->kind = RawKind::Boolean;
        item->flag = false;
    } else {
        item->kind = RawKind::Bare;
    }
    return true;
}

ItemValue ItemReader::read(ItemKind kind) {
    switch (kind) {
    case ItemKind::Text:
        return readText();
    case ItemKind::Boolean:
        return readBool();
    case ItemKind::Int16:
        return readInt16();
    case ItemKind::Int32:
        return readInt32();
    case ItemKind::Double:
        return readDouble();
    case ItemKind::Any:
        break;
    }
    RawItem item;
    if (!takeRaw(&item))
        return std::monostate{};
    switch (item.kind) {
    case RawKind::Empty:
        return std::monostate{};
    case RawKind::Quoted:
        return item.text;
    case RawKind::Boolean:
        return item.flag;
    case RawKind::Bare:
        // Numbers carry no type in the file; every number comes back as a double.
        if (const auto number = parseCompleteNumber(item.text))
            return *number;
        return item.text;
    }
    return std::monostate{};
}

QString ItemReader::readText() {
    RawItem item;
    if (!takeRaw(&item))
        return {};
    switch (item.kind) {
    case RawKind::Empty:
        return QString(""); // an empty line reads as an empty text, like ""
    case RawKind::Boolean:
        return item.flag ? QStringLiteral("True") : QStringLiteral("False");
    case RawKind::Quoted:
    case RawKind::Bare:
        return item.text;
    }
    return {};
}

bool ItemReader::readBool() {
    RawItem item;
    if (!takeRaw(&item))
        return false;
    if (item.kind == RawKind::Empty || (item.kind == RawKind::Quoted && item.text.isEmpty()))
        return false;
    if (item.kind == RawKind::Boolean)
        return item.flag;
    if (const auto flag = booleanFromText(item.text))
        return *flag;
    failConversion(item, QStringLiteral("真偽値"));
    return false;
}

bool ItemReader::takeNumber(double *value, const QString &kindName, RawItem *item) {
    if (!takeRaw(item))
        return false;
    if (item->kind == RawKind::Empty || (item->kind == RawKind::Quoted && item->text.isEmpty())) {
        *value = 0;
        return true;
    }
    if (item->kind == RawKind::Boolean) {
        *value = item->flag ? -1 : 0; // a true flag counts -1 as a number
        return true;
    }
    if (const auto number = parseCompleteNumber(item->text)) {
        *value = *number;
        return true;
    }
    failConversion(*item, kindName);
    return false;
}

std::int64_t ItemReader::takeWhole(std::int64_t min, std::int64_t max, bool range) {
    RawItem item;
    double value = 0;
    if (!takeNumber(&value, QStringLiteral("整数"), &item))
        return 0;
    const std::int64_t whole = roundHalfEven(value);
    if (whole < min || whole > max) {
        fail((range ? QStringLiteral("項目 %1 の値「%2」は %3～%4 の範囲にありません。")
                    : QStringLiteral("項目 %1 の値「%2」は整数の範囲 (%3～%4) を超えています。"))
                 .arg(m_itemsRead)
                 .arg(item.text)
                 .arg(min)
                 .arg(max));
        return 0;
    }
    return whole;
}

std::int32_t ItemReader::readWholeIn(std::int32_t min, std::int32_t max) {
    return static_cast<std::int32_t>(takeWhole(min, max, true));
}

QStringList ItemReader::readTextsToEnd(int maxItems) {
    QStringList items;
    while (ok() && !atEnd()) {
        if (items.size() >= maxItems) {
            fail(QStringLiteral("項目が多すぎます。項目 %1 から後は読めません。")
                     .arg(m_itemsRead + 1));
            break;
        }
        const ItemValue value = readAny();
        if (!ok())
            break;
        const auto *text = std::get_if<QString>(&value);
        items << (text ? *text : itemText(value));
    }
    return items;
}

double ItemReader::readDouble() {
    RawItem item;
    double value = 0;
    return takeNumber(&value, QStringLiteral("数値"), &item) ? value : 0;
}

std::int32_t ItemReader::readInt32() {
    return static_cast<std::int32_t>(takeWhole(std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

std::int16_t ItemReader::readInt16() {
    return static_cast<std::int16_t>(takeWhole(std::numeric_limits<std::int16_t>::min(),
                                               std::numeric_limits<std::int16_t>::max()));
}

} // namespace platform

/*
 * Writes a list of typed items as Shift JIS text, one item after another with a line end behind
 * each, and reads such text back item by item. The writer builds and encodes the whole text before
 * a file is touched, and names the item at fault when one cannot be saved. The reader first
 * settles which encoding the bytes are in, asking the user if several fit, and then each read
 * method takes one item through takeRaw and converts it. The first error is kept and stops further
 * reading, so callers may read a whole series and check for failure afterwards.
 */
#include "platform/ItemLineText.h"

#include "platform/Cp932.h"
#include "platform/FileEncoding.h"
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

// 0.5 is written as ".5" and -0.25 as "-.25"; a plain "0" and a number such as 10.5 do not begin
// with "0." and stay as they are.
QString doubleText(double value) {
    QString text = generalNumberText(value);
    // Files from the original platform carry no zero before the point.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

// Only the space and the tab count as blank; other white space, such as the full-width space,
// belongs to the item.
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
    // Any number other than zero is true, so "-1" and "2" both are. A text that is neither a word
    // above nor a number gives no value, and the caller reports it.
    if (const auto number = parseCompleteNumber(t))
        return *number != 0;
    return std::nullopt;
}

} // namespace

namespace {

// Appends the item's line text to `out`; a file of tens of thousands of items is written
// without a string of its own for each.
void appendItemText(QString &out, const ItemValue &value) {
    struct Visitor {
        QString &out;
        // An item without a value writes nothing, which leaves an empty line once encode adds the
        // line end.
        void operator()(std::monostate) const {}
        void operator()(const QString &text) const {
            out += u'"';
            // Quotes inside the text are doubled so that the reader can tell them from the closing
            // one: say "hi" is written as "say ""hi""". Line ends inside a text go out unchanged,
            // since the reader runs on to the closing quote. The copy is made only when there is a
            // quote to double.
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

// Items count from 0 here but from 1 for the user, so item 4 without a box name is shown as 項目 5.
// The function of names may itself be empty.
QString boxOfItem(const ItemNames &names, int item) {
    QString box = names ? names(item).box : QString();
    return box.isEmpty() ? QStringLiteral("項目 %1").arg(item + 1) : box;
}

QString itemText(const ItemValue &value) {
    QString text;
    appendItemText(text, value);
    return text;
}

FileResult ItemWriter::encode(QByteArray *bytes) const {
    // Cleared first and filled only on success, so after a failure the caller holds no bytes.
    bytes->clear();
    QString text;
    // The position in the text where each item begins; it leads from a character that cannot be
    // encoded back to its item.
    std::vector<qsizetype> itemStarts;
    itemStarts.reserve(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i) {
        const ItemValue &item = m_items[i];
        // An infinite value or NaN stops the save before any encoding is done.
        if (const double *d = std::get_if<double>(&item); d && !std::isfinite(*d)) {
            return {false, QStringLiteral("%1 の数値は有限の値でないため、ファイルを書き"
                                          "ませんでした。")
                               .arg(boxOfItem(m_names, int(i)))};
        }
        itemStarts.push_back(text.size());
        appendItemText(text, item);
        text += LineEnd;
    }
    const Cp932Encoding encoded = encodeCp932(text);
    if (!encoded.ok()) {
        // The box and its text as the user sees them: the item's text without its quotes and
        // without the label the file puts before it, shown around the character, whose first
        // appearance in it is the one that stopped the save.
        const auto after = std::upper_bound(itemStarts.begin(), itemStarts.end(), encoded.badIndex);
        // The search gives the first item that starts after the bad character, so the one before
        // it holds the character. With starts at 0, 5 and 9 and a bad index of 6 it gives item 2,
        // hence item 1. The first start is 0, so the result does not fall below 0.
        const int index = int(after - itemStarts.begin()) - 1;
        const ItemValue &item = m_items[size_t(index)];
        const QString *itemString = std::get_if<QString>(&item);
        QString shown = itemString ? *itemString : itemText(item);
        const ItemName name = m_names ? m_names(index) : ItemName{};
        if (!name.label.isEmpty() && shown.startsWith(name.label))
            shown.remove(0, name.label.size());
        // The character is not found in the shown text if it stood only in the label just removed;
        // position 0 is used then, as indexOf returns -1.
        const qsizetype bad = std::max<qsizetype>(0, shown.indexOf(encoded.badCharacter));
        return {false, QStringLiteral("%1「%2」の文字 %3 はシフト JIS で保存できないため、"
                                      "ファイルを書きませんでした。")
                           .arg(boxOfItem(m_names, index), textAround(shown, bad),
                                describeCharacter(encoded.badCharacter))};
    }
    *bytes = encoded.bytes;
    return {};
}

FileResult ItemWriter::writeTo(const QString &path) const {
    if (path.isEmpty())
        return {false, QStringLiteral("ファイル名が指定されていません。")};
    QByteArray bytes;
    // Encoding comes before the write, so an item that cannot be saved leaves an existing file as
    // it was.
    if (FileResult encoded = encode(&bytes); !encoded)
        return encoded;
    FileResult written = writeFileAtomically(path, bytes);
    // The program's own bytes open again as it wrote them, wherever they are copied; only the
    // bytes that would be asked about need remembering.
    if (written && judgeEncoding(bytes).readings.size() > 1)
        rememberEncoding(bytes, TextEncoding::Cp932);
    return written;
}

ItemReader ItemReader::fromFile(const QString &path, const ItemNames &names) {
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
    // readAll returns what it got even when reading breaks off, so only the error state tells a
    // short read from a complete one.
    if (file.error() != QFileDevice::NoError) {
        reader.fail(
            QStringLiteral("ファイル「%1」を読めません。%2").arg(shown, file.errorString()));
        return reader;
    }
    reader = fromBytes(bytes, shown, names, true);
    // The message is replaced directly because fail keeps the first one and would ignore the
    // version with the file name.
    if (!reader.ok())
        reader.m_error = QStringLiteral("ファイル「%1」: %2").arg(shown, reader.m_error);
    return reader;
}

// Bytes that do not come from a file have no name to show, and an answer about their encoding is
// neither looked up nor remembered.
ItemReader ItemReader::fromBytes(const QByteArray &bytes, const ItemNames &names) {
    return fromBytes(bytes, QString(), names, false);
}

// Returns the number, counted from 0, of the item that covers the position, by taking items until
// one ends beyond it. In "12\n34?" item 0 ends at 3 and item 1 at 6, so position 5 lies in item 1.
// A position past the end falls to the last item.
int ItemReader::itemAt(const QString &text, qsizetype position) {
    ItemReader reader;
    reader.m_text = text;
    int index = 0;
    for (;; ++index) {
        RawItem item;
        if (!reader.takeRaw(&item) || position < reader.m_pos || reader.m_pos >= text.size())
            return index;
    }
}

ItemReader ItemReader::fromBytes(const QByteArray &bytes, const QString &shownName,
                                 const ItemNames &names, bool ofFile) {
    ItemReader reader;
    const EncodingJudgement judgement = judgeEncoding(bytes);
    if (judgement.readings.empty()) {
        // The bytes before the bad one read; a stand-in for it finds the item it lies in.
        const QString before = decodeCp932(bytes.left(judgement.badOffset)).value_or(QString());
        // The added character matters when the readable part stops at a line end: for "12\r\n" the
        // bad byte starts item 1, but without a character there the search would end at item 0.
        const int item = itemAt(before + u'?', before.size());
        reader.fail(QStringLiteral("%1 バイト目（%2）はシフト JIS の文字として読めません。")
                        .arg(judgement.badOffset + 1)
                        .arg(boxOfItem(names, item)));
        return reader;
    }
    if (judgement.readings.size() == 1) {
        reader.m_text = judgement.readings.front().text;
        return reader;
    }
    // A file the program wrote, or whose question was answered, reads as it did then.
    if (const std::optional<TextEncoding> known =
            ofFile ? rememberedEncoding(bytes) : std::nullopt) {
        // If the remembered encoding is not among those that fit, the loop finds nothing and the
        // user is asked after all.
        for (const EncodingReading &reading : judgement.readings)
            if (reading.encoding == *known) {
                reader.m_text = reading.text;
                return reader;
            }
    }
    // The same bytes are honest text in more than one encoding: the user says which.
    std::vector<ItemsReading> readings;
    // Each candidate text is split into items by a reader of its own, without a limit on their
    // number, so that the question can show what the items would be in that encoding.
    for (const EncodingReading &reading : judgement.readings) {
        ItemReader items;
        items.m_text = reading.text;
        readings.push_back({reading.encoding, items.readTextsToEnd(std::numeric_limits<int>::max()),
                            reading.likeliness});
    }
    const std::optional<TextEncoding> chosen = askEncoding(
        readings, [&names](int item) { return boxOfItem(names, item); }, shownName);
    if (!chosen) {
        reader.fail(QStringLiteral("文字コードが選ばれなかったため、ファイルを読みませんでした。"));
        return reader;
    }
    // Remembered for files only, so the same bytes open the next time without the question.
    if (ofFile)
        rememberEncoding(bytes, *chosen);
    for (const EncodingReading &reading : judgement.readings)
        if (reading.encoding == *chosen)
            reader.m_text = reading.text;
    return reader;
}

// One line end left over still counts as the end, so a single blank line after the last item is
// not taken for a surplus item. Two blank lines are more than that and do count as further items.
bool ItemReader::atEnd() const {
    const qsizetype left = m_text.size() - m_pos;
    if (left <= 0)
        return true;
    if (left == 1)
        return isLineEnd(m_text[m_pos]);
    return left == 2 && m_text[m_pos] == u'\r' && m_text[m_pos + 1] == u'\n';
}

// Meant to be called after the last expected item. An earlier error stays as it is; otherwise text
// that is left over becomes the error.
bool ItemReader::finish() {
    if (ok() && !atEnd())
        fail(QStringLiteral("ファイルの項目が多すぎます。項目は %1 までのはずですが、その後にも"
                            "続きがあります。")
                 .arg(m_itemsRead));
    return ok();
}

// The first message wins, because later failures are often only its consequences.
void ItemReader::fail(const QString &message) {
    if (m_error.isEmpty())
        m_error = message;
}

void ItemReader::failConversion(const RawItem &item, const QString &kindName) {
    // The item's text and the kind are filled in by one call, so a "%3" inside the text is not
    // replaced in its turn. m_itemsRead already includes this item and therefore is its number
    // counted from 1.
    fail(QStringLiteral("項目 %1 の値「%2」は%3として読めません。")
             .arg(m_itemsRead)
             .arg(item.text, kindName));
}

// Takes one line end at most, whether "\r\n", "\r" or "\n", so the next line end remains as an
// empty item.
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
    // After an error nothing more is taken, and the position and the count stay where they were.
    if (!ok())
        return false;
    // Counted before the check for the end, so that the message names the item that was missing.
    ++m_itemsRead;
    const qsizetype n = m_text.size();
    if (m_pos >= n) {
        fail(QStringLiteral("項目 %1 を読む前にファイルの終わりに達しました。").arg(m_itemsRead));
        return false;
    }
    while (m_pos < n && isBlank(m_text[m_pos]))
        ++m_pos;

    // A line with nothing but blanks is an empty item, just like an empty line; each read method
    // decides what that means for its type.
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
            // In "a""b",x the doubled quote gives one quote and reading goes on; the quote after b
            // has a comma behind it and closes the text as a"b.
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

    // An unquoted item ends at a comma or the line end and loses its trailing blanks, so "12 ,abc"
    // reads as "12".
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
    // Only an unquoted #TRUE# or #FALSE# is a flag; in quotes it has been returned above as a
    // text.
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
    // For an item of any kind the form in the file decides the type. A failed read and an empty
    // line both give no value, so only ok() tells them apart.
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

// A flag turns into the word True or False, while an unquoted number comes back exactly as it
// stands in the file, not reformatted.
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
    // An empty line and an empty quoted text both mean false. A failure returns false as well, so
    // the caller has to look at ok().
    if (item.kind == RawKind::Empty || (item.kind == RawKind::Quoted && item.text.isEmpty()))
        return false;
    if (item.kind == RawKind::Boolean)
        return item.flag;
    if (const auto flag = booleanFromText(item.text))
        return *flag;
    failConversion(item, QStringLiteral("真偽値"));
    return false;
}

// The common part of all numeric reads: an empty item counts as 0, and a number in quotes is
// accepted like a bare one. The raw item is handed back so that takeWhole can quote its text in a
// message of its own.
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
    // Rounding comes before the range check, so 32767.4 still passes as 32767 where that is the
    // upper limit. The parameter `range` changes only the wording of the error.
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

// The result fits the type because both limits do. A failure gives 0 even when 0 lies outside the
// limits, so the caller must check ok() before using it.
std::int32_t ItemReader::readWholeIn(std::int32_t min, std::int32_t max) {
    return static_cast<std::int32_t>(takeWhole(min, max, true));
}

QStringList ItemReader::readTextsToEnd(int maxItems) {
    QStringList items;
    while (ok() && !atEnd()) {
        // Checked before the next item is taken: with a limit of 3, three items are fine and a
        // fourth gives an error naming item 4. The items read so far are returned all the same.
        if (items.size() >= maxItems) {
            fail(QStringLiteral("項目が多すぎます。項目 %1 から後は読めません。")
                     .arg(m_itemsRead + 1));
            break;
        }
        const ItemValue value = readAny();
        if (!ok())
            break;
        const auto *text = std::get_if<QString>(&value);
        // Items that are not texts appear as the file would write them: a flag as #TRUE# or
        // #FALSE#, an empty item as an empty string.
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
    // The limits passed here are what makes the narrowing cast lossless: a value outside them is
    // reported by takeWhole and comes back as 0.
    return static_cast<std::int32_t>(takeWhole(std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

std::int16_t ItemReader::readInt16() {
    return static_cast<std::int16_t>(takeWhole(std::numeric_limits<std::int16_t>::min(),
                                               std::numeric_limits<std::int16_t>::max()));
}

} // namespace platform

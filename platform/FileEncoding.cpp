/*
 * Works out whether a file's bytes are code page 932, UTF-8 or EUC-JP text, and asks the user when
 * more than one fits. judgeEncoding gathers the readings that hold up and scores them with
 * textLikeliness only when there are several. askEncoding takes readings already split into items,
 * shows the first place where they differ and turns the button pressed into an encoding. An answer
 * can be kept in the settings under a digest of the file's bytes, so a file whose content changes
 * counts as a new one. Judging and asking neither look up nor store such an answer; the caller
 * does that.
 */
#include "platform/FileEncoding.h"

#include "platform/AppInfo.h"
#include "platform/Cp932.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QChar>
#include <QCryptographicHash>

#include <algorithm>
#include <string>

namespace platform {

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

// The bytes read as UTF-8, or nothing when they are not UTF-8. Overlong forms, surrogates and
// code points past the last one are no UTF-8.
std::optional<QString> utf8Text(const QByteArray &bytes) {
    std::u32string characters;
    characters.reserve(size_t(bytes.size()));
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
        // The lead bytes 0xC0 and 0xC1 could only begin overlong forms, and those from 0xF5 on
        // would pass U+10FFFF, so they are refused below together with stray continuation bytes.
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
        // Must come before the loop, which reads up to p[i + length - 1]. A character cut off by
        // the end of the bytes makes the whole reading fail.
        if (i + length > n)
            return std::nullopt;
        // Each continuation byte adds six bits: E3 81 82 goes from 0x03 to 0xC1 to 0x3042, which
        // is あ.
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // The lead byte does not rule out every bad form: E0 80 80 gives 0, far below the 0x800
        // where three bytes begin, ED A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives
        // 0x110000.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
            (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return std::nullopt;
        characters += code;
        i += length;
    }
    return QString::fromUcs4(characters.data(), qsizetype(characters.size()));
}

bool isIdeograph(char32_t c) {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Whether a reading is text at all: no control character but tab and line ends (EUC-JP passes
// the bytes 0x80 to 0xA0 through as controls).
bool isText(const QString &reading) {
    for (const QChar c : reading) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u < 0xA0))
            return false;
    }
    return true;
}

// Whether a reading is another text than the code page 932 one: every character ordinary, and
// one at least that tells its encoding.
bool isAnotherText(const QString &reading) {
    // Stays false for an empty reading, which is therefore no other text.
    bool telling = false;
    for (const char32_t c : reading.toUcs4()) {
        if (!isOrdinaryCharacter(c))
            return false;
        telling = telling || isTellingCharacter(c);
    }
    return telling;
}

// When one text begins with the other, the result is the shorter length, so it may lie one past
// the end.
qsizetype firstDifference(const QString &a, const QString &b) {
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && a[i] == b[i])
        ++i;
    return i;
}

// The long mark ー lies outside both ranges; textLikeliness scores it by what stands before it.
bool isKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA);
}

// The half-width katakana as the marks that follow them need to know them.
constexpr char32_t HalfWidthWo = 0xFF66;   // ｦ
constexpr char32_t HalfWidthLong = 0xFF70; // ｰ
constexpr char32_t HalfWidthN = 0xFF9D;    // ﾝ
constexpr char32_t Dakuten = 0xFF9E;       // ﾞ
constexpr char32_t Handakuten = 0xFF9F;    // ﾟ

bool isHalfWidthLetter(char32_t c) { // ｦ and ｱ to ﾝ
    return c == HalfWidthWo || (c >= 0xFF71 && c <= HalfWidthN);
}
bool isHalfWidthSmall(char32_t c) { // ｧ to ｯ
    return c >= 0xFF67 && c <= 0xFF6F;
}
bool takesDakuten(char32_t c) { // ｳ, ｶ to ﾄ, ﾊ to ﾎ
    return c == 0xFF73 || (c >= 0xFF76 && c <= 0xFF84) || (c >= 0xFF8A && c <= 0xFF8E);
}
bool takesHandakuten(char32_t c) { // ﾊ to ﾎ
    return c >= 0xFF8A && c <= 0xFF8E;
}

// Whether a half-width mark stands where the writing puts it, after `before`.
bool followsItsWriting(char32_t mark, char32_t before) {
    // A voicing mark closes a syllable as its letter would, so ﾝ, ｰ and small kana may follow it:
    // in ｶﾞｰ both marks are in place.
    const bool voiced = before == Dakuten || before == Handakuten;
    switch (mark) {
    case Dakuten:
        return takesDakuten(before);
    case Handakuten:
        return takesHandakuten(before);
    case HalfWidthLong:
        return isHalfWidthLetter(before) || isHalfWidthSmall(before) || voiced;
    case HalfWidthN:
        return (isHalfWidthLetter(before) && before != HalfWidthN) || isHalfWidthSmall(before) ||
               voiced || before == HalfWidthLong;
    default: // a small kana
        // ｯ may follow ｶ, but not ﾝ, ｦ, ｰ or another small kana. Only small kana get here, because
        // textLikeliness asks isHalfWidthMark first.
        return (isHalfWidthLetter(before) && before != HalfWidthN && before != HalfWidthWo) ||
               voiced;
    }
}

// ﾝ is also a letter to isHalfWidthLetter. Listed here it is judged by its place, while the other
// full-size half-width letters score nothing.
bool isHalfWidthMark(char32_t c) {
    return c == Dakuten || c == Handakuten || c == HalfWidthLong || c == HalfWidthN ||
           isHalfWidthSmall(c);
}

// The one-character weights of textLikeliness.
constexpr int KanaWeight = 3;
constexpr int CommonKanjiWeight = 1;
// One rare kanji cancels five common ones, so a few unlikely characters sink a reading.
constexpr int RareKanjiWeight = -5;
constexpr int MarkWeight = 3;
constexpr int PunctuationBesideKanjiWeight = -2;

const QString EncodingsSection = QStringLiteral("Encodings");
const QString RememberedKey = QStringLiteral("Files");

// A file's bytes as the store keeps them: 128 bits of their SHA-256, in hexadecimal.
QString digestOf(const QByteArray &bytes) {
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
}

// The letters are written to the settings: with one changed, entries stored earlier would be lost
// or taken for another encoding.
QChar encodingCode(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Cp932:
        return u'S';
    case TextEncoding::Utf8:
        return u'U';
    case TextEncoding::EucJp:
        return u'E';
    }
    return u'S';
}

// Searches through encodingCode so that the two directions cannot disagree. A new encoding has to
// be added to this list too, or its stored entries are not recognised.
std::optional<TextEncoding> encodingOfCode(QChar code) {
    for (const TextEncoding encoding :
         {TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::EucJp})
        if (encodingCode(encoding) == code)
            return encoding;
    return std::nullopt;
}

// The remembered files, newest first, each "digest:code".
QStringList rememberedEntries() {
    // Neither digests nor code letters contain a space, so it can separate the entries. Skipping
    // empty parts makes an empty setting an empty list.
    return GetSetting(exeName(), EncodingsSection, RememberedKey).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

QString textAround(const QString &text, qsizetype index) {
    constexpr qsizetype Before = 10;
    constexpr qsizetype Shown = 30;
    // Index 25 shows characters 15 to 44, with "…" in front, and one behind if the text is longer
    // than 45.
    const qsizetype start = std::max<qsizetype>(0, index - Before);
    QString part = text.mid(start, Shown);
    // The pair is replaced first, or each such line end would show as two spaces.
    part.replace(QLatin1String("\r\n"), QStringLiteral(" "));
    part.replace(u'\r', u' ');
    part.replace(u'\n', u' ');
    if (start > 0)
        part.prepend(QStringLiteral("…"));
    // Measured on the whole text, since the replacements may have shortened the part.
    if (start + Shown < text.size())
        part.append(QStringLiteral("…"));
    return part;
}

QString encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Cp932:
        return QStringLiteral("シフト JIS");
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::EucJp:
        return QStringLiteral("EUC-JP");
    }
    return {};
}

bool isOrdinaryCharacter(char32_t c) {
    if (c == U'\t' || c == U'\r' || c == U'\n')
        return true;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return false;
    // Latin up to U+017F, combining marks, Greek, Cyrillic and the general punctuation and symbols
    // pass without a look at code page 932, so a UTF-8 text with é is not turned down for it.
    if (c < 0x80 || c <= 0x17F || (c >= 0x300 && c <= 0x4FF) || (c >= 0x2000 && c <= 0x27BF))
        return true;
    // Private use characters and the byte order mark are refused before the lookup, whatever code
    // it would give them.
    if ((c >= 0xE000 && c <= 0xF8FF) || c == 0xFEFF)
        return false;
    return cp932Code(c) != 0;
}

bool isTellingCharacter(char32_t c) {
    if (c < 0x80 || !isOrdinaryCharacter(c) || (c >= 0x300 && c <= 0x36F))
        return false;
    // A kanji tells only when its code lies below 0x989F, where the second level of JIS kanji
    // begins; wrong readings easily produce the rarer ones. Ideographs of code 0 were already
    // refused as not ordinary.
    return !isIdeograph(c) || cp932Code(c) < 0x989F;
}

// Adds up points for characters that fit their surroundings and takes points off for those that do
// not; only a comparison between readings of the same bytes means anything. データ scores 3 + 3 + 3 =
// 9, the long mark counting because a kana precedes it, and 漢字 scores 1 + 1 = 2. Characters of no
// listed kind, ASCII among them, leave the sum alone.
int textLikeliness(const QString &text) {
    const QList<uint> characters = text.toUcs4();
    int likeliness = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        // 0 stands for no neighbour. It is neither kana nor letter, so a long mark or a combining
        // mark at the very start loses points.
        const char32_t before = i > 0 ? characters[i - 1] : 0;
        const char32_t after = i + 1 < characters.size() ? characters[i + 1] : 0;
        if (isKana(c)) {
            likeliness += KanaWeight;
        } else if (c == U'ー') {
            likeliness += isKana(before) ? KanaWeight : -MarkWeight;
        } else if (isIdeograph(c)) {
            const std::uint16_t code = cp932Code(c);
            // These codes lie inside the common range below and would earn a point each, favouring
            // code page 932 for a file that is really EUC-JP.
            if (code >= 0x8EA1 && code <= 0x8EDF)
                continue; // EUC-JP's half-width katakana read as code page 932
            // An ideograph that code page 932 lacks has code 0 and so counts as rare.
            likeliness += code >= 0x889F && code <= 0x9872 ? CommonKanjiWeight : RareKanjiWeight;
        } else if (isHalfWidthMark(c)) {
            likeliness += followsItsWriting(c, before) ? MarkWeight : -MarkWeight;
        } else if (c >= 0xFF61 && c <= 0xFF65) { // ｡｢｣､･
            // Taken off once, even between two kanji.
            if (isIdeograph(before) || isIdeograph(after))
                likeliness += PunctuationBesideKanjiWeight;
        } else if (c >= 0x300 && c <= 0x36F) {
            if (!QChar::isLetter(before))
                likeliness -= MarkWeight;
        }
    }
    return likeliness;
}

// An entry has 32 digits, a colon and one letter, 34 characters in all; other shapes are passed
// over. The first match decides, and an unknown letter in it gives nothing.
std::optional<TextEncoding> rememberedEncoding(const QByteArray &bytes) {
    const QString digest = digestOf(bytes);
    for (const QString &entry : rememberedEntries())
        if (entry.size() == digest.size() + 2 && entry.startsWith(digest) &&
            entry[digest.size()] == u':')
            return encodingOfCode(entry.back());
    return std::nullopt;
}

void rememberEncoding(const QByteArray &bytes, TextEncoding encoding) {
    const QString digest = digestOf(bytes);
    QStringList entries = rememberedEntries();
    // Removing the file's earlier entry keeps one entry a file and moves it to the front, so the
    // file remembered longest ago is the one dropped below.
    entries.removeIf([&digest](const QString &entry) { return entry.startsWith(digest); });
    entries.prepend(digest + u':' + encodingCode(encoding));
    // A fixed depth: the oldest file goes.
    while (entries.size() > RememberedEncodings)
        entries.removeLast();
    SaveSetting(exeName(), EncodingsSection, RememberedKey, entries.join(u' '));
}

void forgetRememberedEncodings() {
    DeleteSetting(exeName(), EncodingsSection);
}

EncodingJudgement judgeEncoding(const QByteArray &bytes) {
    EncodingJudgement judgement;
    // Empty input passes as well and gets a single empty reading.
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; })) {
        // ASCII reads the same in every one of them.
        judgement.readings.push_back({TextEncoding::Cp932, QString::fromLatin1(bytes)});
        return judgement;
    }
    if (bytes.startsWith(ByteOrderMark)) { // which the program never writes
        // The mark itself is left out of the text. If the bytes after it are not UTF-8, the mark
        // decides nothing and the ordinary comparison follows.
        if (const std::optional<QString> text = utf8Text(bytes.mid(ByteOrderMark.size()))) {
            judgement.readings.push_back({TextEncoding::Utf8, *text});
            return judgement;
        }
    }
    const std::optional<QString> cp932 = decodeCp932(bytes, &judgement.badOffset);
    const std::optional<QString> utf8 = utf8Text(bytes);
    const std::optional<QString> eucJp = decodeEucJp(bytes);
    // Without a code page 932 reading at most one other is taken, UTF-8 before EUC-JP, so there is
    // nothing to ask. The looser isText is enough, as no reading competes. When neither holds up,
    // readings stays empty.
    if (!cp932) {
        if (utf8 && isText(*utf8))
            judgement.readings.push_back({TextEncoding::Utf8, *utf8});
        else if (eucJp && isText(*eucJp))
            judgement.readings.push_back({TextEncoding::EucJp, *eucJp});
        return judgement;
    }
    // Has to go in first: askEncoding presents its first reading as Shift JIS, and the tie below
    // depends on the order.
    judgement.readings.push_back({TextEncoding::Cp932, *cp932});
    // A reading equal to the code page's would pose a question without a difference, and one
    // without a telling character gives too little reason to ask.
    if (utf8 && *utf8 != *cp932 && isAnotherText(*utf8))
        judgement.readings.push_back({TextEncoding::Utf8, *utf8});
    if (eucJp && *eucJp != *cp932 && isAnotherText(*eucJp))
        judgement.readings.push_back({TextEncoding::EucJp, *eucJp});
    if (judgement.readings.size() > 1) {
        for (EncodingReading &reading : judgement.readings)
            reading.likeliness = textLikeliness(reading.text);
        // The strict comparison leaves a tie with the earlier reading.
        for (std::size_t r = 1; r < judgement.readings.size(); ++r)
            if (judgement.readings[r].likeliness >
                judgement.readings[judgement.likeliest].likeliness)
                judgement.likeliest = r;
    }
    return judgement;
}

// Expects the code page 932 reading first and at most three readings, since the boxes offer only
// the first three. Nothing is returned when there are no readings or the user cancels; a single
// reading is returned without a question.
std::optional<TextEncoding> askEncoding(const std::vector<ItemsReading> &readings,
                                        const std::function<QString(int item)> &itemName,
                                        const QString &shownName) {
    if (readings.empty())
        return std::nullopt;
    if (readings.size() == 1)
        return readings.front().encoding;

    // The first item that reads differently in any of them.
    const QStringList &first = readings.front().items;
    qsizetype item = 0;
    // A list that has run out counts as different, so the search stops at the end of the shortest
    // list at the latest and indexes no list beyond its end. For {a, b, c} and {a, x, c} it stops
    // at item 1.
    for (;; ++item) {
        bool differs = false;
        bool beyondAll = true;
        for (const ItemsReading &reading : readings) {
            beyondAll = beyondAll && item >= reading.items.size();
            if (item >= reading.items.size() || item >= first.size() ||
                reading.items[item] != first[item])
                differs = true;
        }
        if (differs || beyondAll)
            break;
    }
    const auto itemOf = [item](const ItemsReading &reading) {
        return item < reading.items.size() ? reading.items[item] : QString();
    };
    // The earliest place where any other reading departs from the first. With differences at 3 and
    // 1 the excerpts are all cut around 1, so they can be compared side by side.
    qsizetype difference = itemOf(readings.front()).size();
    for (size_t r = 1; r < readings.size(); ++r)
        difference =
            std::min(difference, firstDifference(itemOf(readings.front()), itemOf(readings[r])));
    QString box = itemName ? itemName(int(item)) : QString();
    // Items count from 0 inside and from 1 for the user: item 1 is shown as "項目 2".
    if (box.isEmpty())
        box = QStringLiteral("項目 %1").arg(item + 1);
    // Starts at `from` so that the second box can leave out the code page reading, which the user
    // has turned down by then.
    const auto lines = [&](size_t from) {
        QString text = box + u':';
        for (size_t r = from; r < readings.size(); ++r)
            text += QStringLiteral("\n　%1 「%2」")
                        .arg(encodingName(readings[r].encoding),
                             textAround(itemOf(readings[r]), difference));
        return text;
    };
    // The likeliest reading from `from` on: the first of the highest.
    const auto likeliest = [&readings](size_t from) {
        size_t best = from;
        for (size_t r = from + 1; r < readings.size(); ++r)
            if (readings[r].likeliness > readings[best].likeliness)
                best = r;
        return best;
    };
    const auto guess = [](TextEncoding encoding) {
        return QStringLiteral("文字の並びからは、%1 と思われます。").arg(encodingName(encoding));
    };
    const QString file = shownName.isEmpty() ? QStringLiteral("このファイル")
                                             : QStringLiteral("ファイル「%1」").arg(shownName);
    const QString cancel = QStringLiteral("「キャンセル」で、ファイルを読むのをやめます。");

    QStringList others;
    for (size_t r = 1; r < readings.size(); ++r)
        others << encodingName(readings[r].encoding);
    const size_t best = likeliest(0);
    const QString question =
        QStringLiteral("%1は、このプログラムのファイルの文字コード（シフト JIS）としても、%2 と"
                       "しても読めますが、読み方によって文字が変わります。\n\n%3\n\n%4\n")
            .arg(file, others.join(QStringLiteral(" や ")), lines(0),
                 guess(readings[best].encoding));
    // Enter presses "はい" for the code page and "いいえ" for another encoding.
    const int firstDefault = best == 0 ? 0 : 1;
    if (readings.size() == 2) {
        // With two readings "いいえ" already names the other encoding, so one box settles it.
        const MsgResult answer = dialogs().messageBox(
            question +
                QStringLiteral("「はい」でシフト JIS として、「いいえ」で %1 として読みます。")
                    .arg(others.front()) +
                cancel,
            MsgButtons::YesNoCancel, MsgIcon::Question, std::nullopt, firstDefault);
        if (answer == MsgResult::Yes)
            return readings[0].encoding;
        if (answer == MsgResult::No)
            return readings[1].encoding;
        return std::nullopt;
    }
    const MsgResult answer = dialogs().messageBox(
        question +
            QStringLiteral("「はい」でシフト JIS として読みます。「いいえ」で、ほかの文字コードを"
                           "選びます。") +
            cancel,
        MsgButtons::YesNoCancel, MsgIcon::Question, std::nullopt, firstDefault);
    if (answer == MsgResult::Yes)
        return readings[0].encoding;
    // Only "いいえ" leads on to the second box; cancelling gives up the file.
    if (answer != MsgResult::No)
        return std::nullopt;
    // At least 1, so the guess and the default button concern only the two encodings still open: 1
    // puts Enter on "はい", 2 on "いいえ".
    const size_t other = likeliest(1);
    const MsgResult chosen = dialogs().messageBox(
        QStringLiteral("%1を、%2 と %3 のどちらとして読みますか？\n\n%4\n\n%5\n"
                       "「はい」で %2 として、「いいえ」で %3 として読みます。")
                .arg(file, encodingName(readings[1].encoding), encodingName(readings[2].encoding),
                     lines(1), guess(readings[other].encoding)) +
            cancel,
        MsgButtons::YesNoCancel, MsgIcon::Question, std::nullopt, other == 1 ? 0 : 1);
    if (chosen == MsgResult::Yes)
        return readings[1].encoding;
    if (chosen == MsgResult::No)
        return readings[2].encoding;
    // Cancelling here abandons the whole question and does not lead back to the first box.
    return std::nullopt;
}

} // namespace platform

#include "platform/FileEncoding.h"

#include "platform/Cp932.h"
#include "platform/Dialogs.h"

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
    bool telling = false;
    for (const char32_t c : reading.toUcs4()) {
        if (!isOrdinaryCharacter(c))
            return false;
        telling = telling || isTellingCharacter(c);
    }
    return telling;
}

// The item's text for the question: the part around the first character that differs, so a
// long note shows where it changes.
QString shownPart(const QString &item, qsizetype firstDifference) {
    constexpr qsizetype Before = 10;
    constexpr qsizetype Shown = 30;
    const qsizetype start = std::max<qsizetype>(0, firstDifference - Before);
    QString part = item.mid(start, Shown);
    part.replace(QLatin1String("\r\n"), QStringLiteral(" "));
    part.replace(u'\r', u' ');
    part.replace(u'\n', u' ');
    if (start > 0)
        part.prepend(QStringLiteral("…"));
    if (start + Shown < item.size())
        part.append(QStringLiteral("…"));
    return part;
}

qsizetype firstDifference(const QString &a, const QString &b) {
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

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
    if (c < 0x80 || c <= 0x17F || (c >= 0x300 && c <= 0x4FF) || (c >= 0x2000 && c <= 0x27BF))
        return true;
    if ((c >= 0xE000 && c <= 0xF8FF) || c == 0xFEFF)
        return false;
    return cp932Code(c) != 0;
}

bool isTellingCharacter(char32_t c) {
    if (c < 0x80 || !isOrdinaryCharacter(c) || (c >= 0x300 && c <= 0x36F))
        return false;
    return !isIdeograph(c) || cp932Code(c) < 0x989F;
}

EncodingJudgement judgeEncoding(const QByteArray &bytes) {
    EncodingJudgement judgement;
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; })) {
        // ASCII reads the same in every one of them.
        judgement.readings.push_back({TextEncoding::Cp932, QString::fromLatin1(bytes)});
        return judgement;
    }
    if (bytes.startsWith(ByteOrderMark)) { // which the program never writes
        if (const std::optional<QString> text = utf8Text(bytes.mid(ByteOrderMark.size()))) {
            judgement.readings.push_back({TextEncoding::Utf8, *text});
            return judgement;
        }
    }
    const std::optional<QString> cp932 = decodeCp932(bytes, &judgement.badOffset);
    const std::optional<QString> utf8 = utf8Text(bytes);
    const std::optional<QString> eucJp = decodeEucJp(bytes);
    if (!cp932) {
        if (utf8 && isText(*utf8))
            judgement.readings.push_back({TextEncoding::Utf8, *utf8});
        else if (eucJp && isText(*eucJp))
            judgement.readings.push_back({TextEncoding::EucJp, *eucJp});
        return judgement;
    }
    judgement.readings.push_back({TextEncoding::Cp932, *cp932});
    if (utf8 && *utf8 != *cp932 && isAnotherText(*utf8))
        judgement.readings.push_back({TextEncoding::Utf8, *utf8});
    if (eucJp && *eucJp != *cp932 && isAnotherText(*eucJp))
        judgement.readings.push_back({TextEncoding::EucJp, *eucJp});
    return judgement;
}

std::optional<TextEncoding> askEncoding(const std::vector<ItemsReading> &readings,
                                        const QString &shownName) {
    if (readings.empty())
        return std::nullopt;
    if (readings.size() == 1)
        return readings.front().encoding;

    // The first item that reads differently in any of them.
    const QStringList &first = readings.front().items;
    qsizetype item = 0;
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
    qsizetype difference = itemOf(readings.front()).size();
    for (size_t r = 1; r < readings.size(); ++r)
        difference =
            std::min(difference, firstDifference(itemOf(readings.front()), itemOf(readings[r])));
    const auto lines = [&](size_t from) {
        QString text = QStringLiteral("項目 %1:").arg(item + 1);
        for (size_t r = from; r < readings.size(); ++r)
            text += QStringLiteral("\n　%1 「%2」")
                        .arg(encodingName(readings[r].encoding),
                             shownPart(itemOf(readings[r]), difference));
        return text;
    };
    const QString file = shownName.isEmpty() ? QStringLiteral("このファイル")
                                             : QStringLiteral("ファイル「%1」").arg(shownName);
    const QString cancel = QStringLiteral("「キャンセル」で、ファイルを読むのをやめます。");

    QStringList others;
    for (size_t r = 1; r < readings.size(); ++r)
        others << encodingName(readings[r].encoding);
    const QString question =
        QStringLiteral("%1は、このプログラムのファイルの文字コード（シフト JIS）としても、%2 と"
                       "しても読めますが、読み方によって文字が変わります。\n\n%3\n\n")
            .arg(file, others.join(QStringLiteral(" や ")), lines(0));
    if (readings.size() == 2) {
        const MsgResult answer = MsgBox(
            question +
                QStringLiteral("「はい」でシフト JIS として、「いいえ」で %1 として読みます。")
                    .arg(others.front()) +
                cancel,
            MsgButtons::YesNoCancel, MsgIcon::Question);
        if (answer == MsgResult::Yes)
            return readings[0].encoding;
        if (answer == MsgResult::No)
            return readings[1].encoding;
        return std::nullopt;
    }
    const MsgResult answer = MsgBox(
        question +
            QStringLiteral("「はい」でシフト JIS として読みます。「いいえ」で、ほかの文字コードを"
                           "選びます。") +
            cancel,
        MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer == MsgResult::Yes)
        return readings[0].encoding;
    if (answer != MsgResult::No)
        return std::nullopt;
    const MsgResult other =
        MsgBox(QStringLiteral("%1を、%2 と %3 のどちらとして読みますか？\n\n%4\n\n「はい」で %2 "
                              "として、「いいえ」で %3 として読みます。")
                       .arg(file, encodingName(readings[1].encoding),
                            encodingName(readings[2].encoding), lines(1)) +
                   cancel,
               MsgButtons::YesNoCancel, MsgIcon::Question);
    if (other == MsgResult::Yes)
        return readings[1].encoding;
    if (other == MsgResult::No)
        return readings[2].encoding;
    return std::nullopt;
}

} // namespace platform

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Which encoding a screen file is read in. The program writes code page 932, but a file may
// have been saved again by an editor in UTF-8 or EUC-JP, and the same bytes are often text in
// two of them. The reading never guesses between two honest texts: it asks.
//
// The bytes are read in each of the three encodings. The code page 932 reading counts whenever
// the bytes decode, so that every file the program wrote reads again. A UTF-8 or EUC-JP reading
// counts as another text only when it differs from that one and
//  - every byte decodes, and no control character stands in it but tab and line ends;
//  - every character is one a text typed for this program may hold: one the code page holds
//    (Japanese, Greek, Cyrillic, the JIS signs), the Latin letters and signs up to Latin
//    Extended-A (°, ±, µ, é, ř), the combining marks, Greek and Cyrillic of Unicode, and the
//    general punctuation and symbols;
//  - at least one character tells the encoding: any such character but a combining mark or a
//    kanji of JIS's second level or beyond. Rare kanji alone tell nothing, because the bytes
//    of the other encoding give them by chance as often as a text holds them.
// Then:
//  - a byte-order mark means UTF-8;
//  - bytes that are not code page 932 read as the UTF-8 or, failing that, the EUC-JP text they
//    are; bytes that are none of the three are refused, naming the first bad byte;
//  - code page 932 bytes with no other text read as code page 932, without a question: hiragana,
//    full-width katakana and most kanji of the code page are no UTF-8 and no EUC-JP;
//  - code page 932 bytes that are another text as well are the user's choice, shown the first
//    item that reads differently.
namespace platform {

enum class TextEncoding { Cp932, Utf8, EucJp };

// "シフト JIS", "UTF-8", "EUC-JP": how messages name the encodings.
QString encodingName(TextEncoding encoding);

struct EncodingReading {
    TextEncoding encoding;
    QString text;
};

// One reading of a file as its items' texts, for the question.
struct ItemsReading {
    TextEncoding encoding;
    QStringList items;
};

struct EncodingJudgement {
    // The readings to choose from, code page 932 first; one alone is read without a question.
    // Empty when the bytes are text in none of the encodings.
    std::vector<EncodingReading> readings;
    // With no reading: the offset of the first byte code page 932 cannot read.
    qsizetype badOffset = 0;
};

EncodingJudgement judgeEncoding(const QByteArray &bytes);

// Whether a character may stand in a text typed for this program, and whether it tells the
// encoding of a reading that holds it (see above).
bool isOrdinaryCharacter(char32_t c);
bool isTellingCharacter(char32_t c);

// Asks the user which of two or more readings a file is, code page 932 first, showing the first
// item of the file that reads differently in each; nothing when the user cancels. `shownName`
// names the file (empty: "このファイル").
std::optional<TextEncoding> askEncoding(const std::vector<ItemsReading> &readings,
                                        const QString &shownName);

} // namespace platform

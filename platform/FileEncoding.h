#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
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
//    item that reads differently, by the name of its box. Enter takes the likelier reading,
//    judged from the texts themselves (textLikeliness), but the user is still asked.
//
// Bytes the program itself wrote, and bytes whose question the user has answered, are remembered
// (rememberEncoding): the same bytes, wherever they lie, open again in that encoding without a
// question. A file changed by a single byte is other bytes and is judged afresh.
namespace platform {

enum class TextEncoding { Cp932, Utf8, EucJp };

// "シフト JIS", "UTF-8", "EUC-JP": how messages name the encodings.
QString encodingName(TextEncoding encoding);

struct EncodingReading {
    TextEncoding encoding;
    QString text;
    int likeliness = 0; // textLikeliness of the text
};

// One reading of a file as its items' texts, for the question.
struct ItemsReading {
    TextEncoding encoding;
    QStringList items;
    int likeliness = 0; // of the whole text, as the judgement gave it
};

struct EncodingJudgement {
    // The readings to choose from, code page 932 first; one alone is read without a question.
    // Empty when the bytes are text in none of the encodings.
    std::vector<EncodingReading> readings;
    // The index in `readings` of the likelier reading: the highest textLikeliness, the earlier
    // one of a tie (code page 932 before UTF-8 before EUC-JP).
    std::size_t likeliest = 0;
    // With no reading: the offset of the first byte code page 932 cannot read.
    qsizetype badOffset = 0;
};

EncodingJudgement judgeEncoding(const QByteArray &bytes);

// Whether a character may stand in a text typed for this program, and whether it tells the
// encoding of a reading that holds it (see above).
bool isOrdinaryCharacter(char32_t c);
bool isTellingCharacter(char32_t c);

// How much a reading looks like Japanese as it is written, the sum over its characters of:
//  - a hiragana or full-width katakana: +3; ー after one: +3, after anything else: -3;
//  - a kanji of JIS's first level, the common ones: +1, except the 63 that EUC-JP's half-width
//    katakana give as code page 932 (実 is ﾀ there): 0; any other kanji: -5 (the other
//    encodings give rare kanji by chance far more often than a text holds them);
//  - a half-width katakana mark that follows its own writing: ﾞ after a kana that takes it
//    (ｳ, ｶ-ﾄ, ﾊ-ﾎ), ﾟ after ﾊ-ﾎ, ｰ after a kana, ﾝ after a kana, a small kana (ｧ-ｯ) after a kana
//    letter: +3; the same mark after anything else, which follows nothing: -3;
//  - half-width punctuation ｡｢｣､･ beside a kanji: -2;
//  - a combining mark that follows no letter: -3;
//  - anything else (ASCII, the other half-width katakana, Latin, Greek, signs): 0.
// Marks are weighed above a first-level kanji: by chance the other encodings give such a kanji
// for two half-width katakana more often than not, and a mark in its place rarely.
int textLikeliness(const QString &text);

// Asks the user which of two or more readings a file is, code page 932 first, showing the first
// item of the file that reads differently in each, named by `itemName` (its index from 0; an
// empty name, or no function, names it by its number). Enter takes the likeliest reading (the
// highest likeliness, the earlier one of a tie). Nothing when the user cancels. `shownName`
// names the file (empty: "このファイル").
std::optional<TextEncoding> askEncoding(const std::vector<ItemsReading> &readings,
                                        const std::function<QString(int item)> &itemName,
                                        const QString &shownName);

// The part of a text around its character at `index` that a message shows, so that a long note
// shows where it matters: up to 10 characters before it and 30 in all, line ends as blanks, "…"
// where the text goes on.
QString textAround(const QString &text, qsizetype index);

// The encoding remembered for these very bytes, or nothing. The program remembers the bytes of
// every file it writes that would be asked about, and every answer given to the question, in
// the settings store: the newest RememberedEncodings of them, the oldest dropped.
inline constexpr int RememberedEncodings = 200;
std::optional<TextEncoding> rememberedEncoding(const QByteArray &bytes);
void rememberEncoding(const QByteArray &bytes, TextEncoding encoding);
// Forgets every remembered file, as a machine finds them that never wrote or opened them.
void forgetRememberedEncodings();

} // namespace platform

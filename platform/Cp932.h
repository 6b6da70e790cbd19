#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Code page 932 (Shift_JIS as written on the original platform), the character set of every
// screen file and of the tips files, so files stay exchangeable with files written there.
namespace platform {

struct Cp932Encoding {
    QByteArray bytes;        // the encoded text; empty when a character could not be stored
    qsizetype badIndex = -1; // index in the text of the first character that cannot be stored
    QString badCharacter;    // that character (one or two UTF-16 units)

    bool ok() const { return badIndex < 0; }
};

// Encodes text. A character the code page holds only as another one that reads the same to a
// user is written as that one (see cp932WrittenForm). Any other character that code page 932
// cannot hold, or holds only as another character that reads differently (the yen sign comes
// back as a backslash), is refused and named, and no bytes are given.
Cp932Encoding encodeCp932(const QString &text);

// The character code page 932 writes for `c`: `c` itself, or, for the few characters the code
// page holds only in another form that reads the same, that form. They are the characters that
// share their compatibility form (NFKC) with a character the code page holds, being the same
// letter or sign with nothing of its look changed: the micro sign µ as the Greek μ, the ohm sign
// as Ω, the Kelvin sign as K, and the letter Å as the code page's angstrom sign. And the signs of
// the Japanese character set whose code the code page reads as a twin of theirs: the wave dash an
// input method types (〜) is the code of the full-width tilde (～), and likewise the minus sign, the
// double vertical line, the em dash and the cent, pound and not signs. Nothing else is mapped: a
// superscript (²), a letter with another accent (š) or the yen sign (whose code reads as a
// backslash) reads differently once changed, and is refused instead.
char16_t cp932WrittenForm(char16_t c);

// Decodes bytes; std::nullopt when they are not valid code page 932, with the byte offset of the
// first bad byte in *badOffset when asked.
std::optional<QString> decodeCp932(const QByteArray &bytes, qsizetype *badOffset = nullptr);

// Decodes bytes as EUC-JP, the encoding Japanese text is often saved in on Unix-like systems;
// std::nullopt when they are not valid EUC-JP (a code JIS does not assign included).
std::optional<QString> decodeEucJp(const QByteArray &bytes, qsizetype *badOffset = nullptr);

// The code page 932 code of a character: the byte of a half-width katakana or ASCII
// character, lead byte × 256 + trail byte of a double-byte one; 0 when the code page does not
// hold it. Kanji from 0x889F to 0x9872 are the first level of JIS, the common ones.
std::uint16_t cp932Code(char32_t character);

// A character as a user can recognise it in a message: 「€」(U+20AC).
QString describeCharacter(const QString &character);

} // namespace platform

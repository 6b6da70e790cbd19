#pragma once

#include <QByteArray>
#include <QString>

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

// Encodes text. A character that code page 932 cannot hold, or holds only as another character
// (the yen sign comes back as a backslash), is refused and named, and no bytes are given.
Cp932Encoding encodeCp932(const QString &text);

// Decodes bytes; std::nullopt when they are not valid code page 932, with the byte offset of the
// first bad byte in *badOffset when asked.
std::optional<QString> decodeCp932(const QByteArray &bytes, qsizetype *badOffset = nullptr);

// A character as a user can recognise it in a message: 「€」(U+20AC).
QString describeCharacter(const QString &character);

} // namespace platform

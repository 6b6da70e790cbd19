/*
 * Swaps the face names that screens ask for with substitutes, then builds fonts from the result
 * with a gothic face as second choice.
 */
#include "platform/Fonts.h"

#include <QStringList>

namespace platform {

QString mapFontFamily(const QString &name) {
    const QString key = name.trimmed();
    // Matching is exact and case-sensitive once outer blanks are trimmed, so "ms pgothic" matches
    // nothing here and comes back as it is.
    if (key == QStringLiteral("ＭＳ Ｐゴシック") || key == QStringLiteral("MS PGothic"))
        return QStringLiteral("IPAPGothic");
    if (key == QStringLiteral("ＭＳ ゴシック") || key == QStringLiteral("MS Gothic"))
        return QStringLiteral("IPAGothic");
    if (key == QStringLiteral("ＭＳ Ｐ明朝") || key == QStringLiteral("MS PMincho"))
        return QStringLiteral("IPAPMincho");
    if (key == QStringLiteral("ＭＳ 明朝") || key == QStringLiteral("MS Mincho"))
        return QStringLiteral("IPAMincho");
    if (key == QStringLiteral("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    // The trimmed key goes back, so " Arial " gives "Arial".
    return key;
}

QFont makeFont(const QString &name, double pointSize, bool bold) {
    QFont font(mapFontFamily(name));
    // Japanese text that the chosen face lacks falls back to the gothic face, never to boxes.
    QStringList families;
    families << mapFontFamily(name) << QStringLiteral("IPAPGothic");
    font.setFamilies(families);
    // Qt accepts only sizes above zero; for 0 or less the font keeps its default size.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace platform

#pragma once

#include <QFont>
#include <QString>

// The screens name the faces of the platform they were designed on; these map them to the faces
// installed here, so Japanese text renders with the intended look.
namespace platform {

// "ＭＳ Ｐゴシック" → IPA P Gothic, "ＭＳ Ｐ明朝" → IPA P Mincho, "Times New Roman" → Liberation
// Serif; any other name is returned unchanged.
QString mapFontFamily(const QString &name);

// A font of the named face at a size in points (fractional sizes such as 9.75 are kept).
QFont makeFont(const QString &name, double pointSize, bool bold = false);

} // namespace platform

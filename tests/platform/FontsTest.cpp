/*
 * Checks that design faces lead to installed fonts at an unchanged size, and that a name without a
 * mapping passes through as it is.
 */
#include "platform/Fonts.h"

#include <QFontInfo>

#include <gtest/gtest.h>

TEST(Fonts, DesignFacesMapToInstalledFaces) {
    const struct {
        const char *design;
        const char *installed;
    } cases[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto &c : cases) {
        const QFont font = platform::makeFont(QString::fromUtf8(c.design), 9.75);
        // QFontInfo reports the face Qt really found, so these fonts must be installed.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.installed)) << c.design;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    }
}

TEST(Fonts, UnknownFaceIsKept) {
    EXPECT_EQ(platform::mapFontFamily(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

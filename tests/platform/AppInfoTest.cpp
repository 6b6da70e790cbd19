/*
 * Checks the conversion at 15 twips to the pixel, the size of the 1280 by 1024 test display and
 * the form of the program folder's path.
 */
#include "platform/AppInfo.h"

#include <gtest/gtest.h>

TEST(AppInfo, TwipsToPixelsRoundsHalvesToEven) {
    EXPECT_EQ(platform::twipsToPixels(1500), 100);
    EXPECT_EQ(platform::twipsToPixels(750), 50);
    EXPECT_EQ(platform::twipsToPixels(22.5), 2); // 1.5 px
    // Rounding halves upwards would give 3 here.
    EXPECT_EQ(platform::twipsToPixels(37.5), 2); // 2.5 px
    EXPECT_EQ(platform::twipsToPixels(52.5), 4); // 3.5 px
}

TEST(AppInfo, ScreenSizeFollowsTheVirtualDisplay) {
    EXPECT_EQ(platform::screenSizeTwips(), QSize(1280 * 15, 1024 * 15));
}

TEST(AppInfo, ProgramFolderHasNoTrailingSeparator) {
    const QString folder = platform::programFolder();
    EXPECT_FALSE(folder.endsWith('/'));
    EXPECT_FALSE(folder.contains('\\'));
}

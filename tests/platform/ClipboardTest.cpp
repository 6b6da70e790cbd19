/*
 * Sends tab- and return-separated Japanese text through the clipboard and back, then clears it
 * with a null string.
 */
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

TEST(Clipboard, GridTextRoundTrips) {
    const QString grid = QStringLiteral("記号\t自由度\r12.5\t1\r");
    platform::setClipboardText(grid);
    EXPECT_EQ(platform::clipboardText(), grid);
    platform::setClipboardText(QString());
    EXPECT_EQ(platform::clipboardText(), QString());
}

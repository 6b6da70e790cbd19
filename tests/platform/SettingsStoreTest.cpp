/*
 * Checks that SaveSetting, GetSetting and DeleteSetting agree on values addressed by application,
 * section and key. A read of a missing key gives the caller's default, or an empty text without
 * one, while deletion takes a whole section of one application. The tests write under the same two
 * application names, so values one leaves behind can be met by another.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const QString Shared = QString::fromLatin1(SharedSettingsApp);
const QString Own = QStringLiteral("Orvista");
} // namespace

TEST(SettingsStore, WrittenValueReadsBackAndMissingKeyGivesDefault) {
    // Holds with the key absent, through the default, and also with the "1" that tests here leave
    // in it.
    EXPECT_EQ(GetSetting(Own, "Options", "Show Tips at Startup", "1"), "1");
    SaveSetting(Own, "Options", "Show Tips at Startup", "0");
    EXPECT_EQ(GetSetting(Own, "Options", "Show Tips at Startup", "1"), "0");
    SaveSetting(Own, "Options", "Show Tips at Startup", "1");
    EXPECT_EQ(GetSetting(Own, "Options", "Show Tips at Startup"), "1");
    EXPECT_EQ(GetSetting(Own, "Options", "Show Tips3c at Startup"), "");
}

TEST(SettingsStore, DeleteRemovesTheWholeSectionAndNothingElse) {
    SaveSetting(Shared, "Kstudy", "Auto", "1");
    SaveSetting(Shared, "Kstudy", "Case", "2");
    SaveSetting(Shared, "Kend", "Ktop", "True");

    DeleteSetting(Shared, "Kstudy");

    // The defaults differ from the deleted "1" and "2", so getting them back shows that the keys
    // are gone.
    EXPECT_EQ(GetSetting(Shared, "Kstudy", "Auto", "0"), "0");
    EXPECT_EQ(GetSetting(Shared, "Kstudy", "Case", "none"), "none");
    EXPECT_EQ(GetSetting(Shared, "Kend", "Ktop"), "True");
}

TEST(SettingsStore, DeletingMissingSectionsIsSilent) {
    // The exit deletes sections that usually do not exist, in an app that may not exist yet.
    DeleteSetting("NeverWritten", "KeikakuSave");
    DeleteSetting(Shared, "Kend2");
    // After the first call the section is certainly absent, so this one covers the missing case.
    DeleteSetting(Shared, "Kend2");
    EXPECT_EQ(GetSetting(Shared, "Kend2", "Koff", "absent"), "absent");
}

TEST(SettingsStore, SharedAndOwnApplicationsAreKeptApart) {
    SaveSetting(Shared, "Options", "Show Tips at Startup", "0");
    SaveSetting(Own, "Options", "Show Tips at Startup", "1");
    EXPECT_EQ(GetSetting(Shared, "Options", "Show Tips at Startup"), "0");
    EXPECT_EQ(GetSetting(Own, "Options", "Show Tips at Startup"), "1");

    DeleteSetting(Shared, "Options");
    EXPECT_EQ(GetSetting(Own, "Options", "Show Tips at Startup"), "1");
}

TEST(SettingsStore, JapaneseAndSpecialTextsRoundTrip) {
    // Texts that a settings file could alter: QSettings marks byte arrays with @ByteArray, INI
    // text gives semicolons and commas a meaning, and outer spaces are easily trimmed.
    const QString values[] = {"データファイル/KS8-1_1タイル-サンプリング諸元.txt", "@ByteArray(x)",
                              "a;b, c=d", " leading and trailing "};
    for (const QString &value : values) {
        SaveSetting(Own, "Files", "Last", value);
        EXPECT_EQ(GetSetting(Own, "Files", "Last"), value) << value.toStdString();
    }
}

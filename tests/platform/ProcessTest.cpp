/*
 * Starts programs by folder and name and checks the StartResult: a flag for success and a message
 * that names the full path on failure. The fixture supplies a folder with one runnable file and
 * one plain text file, so success and both kinds of failure can be told apart without the real
 * program.
 */
#include "platform/Process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A program folder holding a tiny real program under the name the caller starts.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // QFile::copy carries the permissions over, so the copy can be executed, while notes.txt
        // below is created without that right.
        ASSERT_TRUE(QFile::copy("/bin/true", folder.filePath("Kavlow")));
        QFile text(folder.filePath("notes.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a program\n");
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(ProgramFolder, StartsTheProgramWithOrWithoutTrailingSeparator) {
    for (const QString &path : {folder.path(), folder.path() + "/"}) {
        const StartResult result = startProgramIn(path, "Kavlow");
        EXPECT_TRUE(result.started) << result.error.toStdString();
        EXPECT_TRUE(result.error.isEmpty());
    }
}

TEST_F(ProgramFolder, FailuresAreReportedWithTheProgramPath) {
    const struct {
        const char *name;
        const char *words;
    } cases[] = {
        {"Missing", "見つかりません"},
        {"notes.txt", "実行できません"}, // exists but is not executable
    };
    for (const auto &c : cases) {
        const StartResult result = startProgramIn(folder.path(), c.name);
        EXPECT_FALSE(result.started) << c.name;
        EXPECT_TRUE(result.error.contains(folder.filePath(c.name))) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.words)))
            << result.error.toStdString();
    }
}

TEST(Process, ProgramIsLookedForInTheProgramFolder) {
    // The test binary's folder holds no program of this name.
    const StartResult result = startProgram("NoSuchProgram");
    // The result itself converts to bool, false when nothing was started.
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.contains("/NoSuchProgram"));
}

/*
 * Checks that saving and loading never leave half a result behind. Writes run under a
 * FileSizeLimit that plays the full disk, and afterwards the old bytes and the folder listing must
 * be unchanged. Reads go through ItemReader, which hands back a harmless value, turns ok() false
 * and names the item by its number, counted from 1.
 */
#include "platform/ScreenFile.h"
#include "platform/ItemLineText.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class ScreenFile : public ::testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QStringList filesInFolder() const { return QDir(m_dir.path()).entryList(QDir::Files); }
    QTemporaryDir m_dir;
};

// A newline at every hundredth byte from byte 0 breaks the data into lines, and equal sizes give
// equal bytes, so a saved file can be compared with a second call.
QByteArray bytesOfSize(int size) {
    QByteArray bytes(size, 'x');
    for (int i = 0; i < size; i += 100)
        bytes[i] = '\n';
    return bytes;
}

} // namespace

// Small files sit in a write buffer until the very end; large ones reach the disk on the way.
// Either way a disk that fills up fails the save and costs nothing.
TEST_F(ScreenFile, FullDiskFailsTheSaveAndLeavesTheOldFileAndNoTemporaryFile) {
    const QString file = path("plan.txt");
    ASSERT_TRUE(writeFileAtomically(file, "old contents of the plan\r\n"));
    for (const int size : {20, 4000, 40000}) {
        SCOPED_TRACE(size);
        FileResult result;
        {
            // The limit lasts as long as this object. The inner block lifts it again before the
            // checks and the next pass; all three sizes are above 10 bytes.
            FileSizeLimit full(10);
            ASSERT_TRUE(full.active());
            result = writeFileAtomically(file, bytesOfSize(size));
        }
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.contains(QStringLiteral("plan.txt")));
        EXPECT_TRUE(result.message.contains(QStringLiteral("書き込めませんでした")))
            << result.message.toStdString();
        EXPECT_EQ(fileBytesOf(file), QByteArray("old contents of the plan\r\n"));
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("plan.txt")});
    }

    // A new file that does not fit is not left behind cut.
    {
        FileSizeLimit full(10);
        EXPECT_FALSE(writeFileAtomically(path("new.txt"), bytesOfSize(500)));
    }
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("plan.txt")});

    // With room again the same save goes through whole.
    ASSERT_TRUE(writeFileAtomically(file, bytesOfSize(40000)));
    EXPECT_EQ(fileBytesOf(file), bytesOfSize(40000));
}

TEST_F(ScreenFile, ItemWriterSavesThroughTheSameCheckedWrite) {
    const QString file = path("items.txt");
    ItemWriter writer;
    writer.addText(QStringLiteral("水準"));
    writer.addInteger(12);
    ASSERT_TRUE(writer.writeTo(file));
    const QByteArray old = fileBytesOf(file);
    // The writer keeps its items after writeTo(), so this one is added to the first two and the
    // second save differs from the file on disk.
    writer.addText(QStringLiteral("もう一つの項目"));
    FileSizeLimit full(4);
    const FileResult result = writer.writeTo(file);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(fileBytesOf(file), old);
}

// The new name is already in place while the read runs, so the reading code can use it; a read
// returning false brings the old name back.
TEST(ReadUnderName, TheNameChangesOnlyWithAReadThatSucceeded) {
    QString name = QStringLiteral("old.txt");
    QString seenWhileReading;
    EXPECT_FALSE(readUnderName(name, QStringLiteral("bad.txt"), [&] {
        seenWhileReading = name;
        return false;
    }));
    EXPECT_EQ(seenWhileReading, QStringLiteral("bad.txt"));
    EXPECT_EQ(name, QStringLiteral("old.txt"));
    EXPECT_TRUE(readUnderName(name, QStringLiteral("good.txt"), [] { return true; }));
    EXPECT_EQ(name, QStringLiteral("good.txt"));
}

TEST(ItemReaderBounds, WholeNumbersOutsideTheScreensRangeNameTheItem) {
    struct Case {
        const char *item;
        bool ok;
        int value;
    };
    // The range is 0 to 4 and applies to the rounded number: 4.5 rounds to 4 and is accepted, 5 is
    // not. A refused item reads as 0.
    const Case cases[] = {
        {"3", true, 3},       {"0", true, 0},        {"3.5", true, 4}, // halves to even
        {"4.5", true, 4},     {"2.5", true, 2},      {"5", false, 0},  {"-1", false, 0},
        {"1E+300", false, 0}, {"\"abc\"", false, 0}, {"", true, 0}, // an empty item reads 0
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // The quoted x is item 1 and is read first, so the item under test is number 2 in the
        // error.
        ItemReader reader = ItemReader::fromBytes(QByteArray("\"x\"\r\n") + c.item + "\r\n");
        reader.readText();
        EXPECT_EQ(reader.readWholeIn(0, 4), c.value);
        EXPECT_EQ(reader.ok(), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(reader.error().startsWith(QStringLiteral("項目 2 ")))
                << reader.error().toStdString();
        }
    }
}

TEST(ItemReaderBounds, ItemsToTheEndStopAtTheLargestCountAScreenWrites) {
    // After readAny() takes the 1, exactly three items remain, the permitted count. The blank line
    // counts as an empty text and #TRUE# is taken as it stands.
    ItemReader fits = ItemReader::fromBytes("1\r\n\"a\"\r\n\r\n#TRUE#\r\n");
    fits.readAny();
    EXPECT_EQ(fits.readTextsToEnd(3),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("#TRUE#")}));
    EXPECT_TRUE(fits.ok());

    QByteArray huge;
    for (int i = 0; i < 200000; ++i)
        huge += "\"\"\r\n";
    ItemReader tooMany = ItemReader::fromBytes(huge);
    // Reading ends after 50 texts, and item 51 is reported instead of the other 199950 being
    // collected.
    const QStringList taken = tooMany.readTextsToEnd(50);
    EXPECT_EQ(taken.size(), 50);
    EXPECT_FALSE(tooMany.ok());
    EXPECT_TRUE(tooMany.error().contains(QStringLiteral("項目 51 ")))
        << tooMany.error().toStdString();
}

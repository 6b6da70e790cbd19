#include "platform/ItemLineText.h"
#include "platform/Cp932.h"
#include "platform/ScriptedDialogs.h"
#include "support/CodePageRepertoire.h"
#include "support/OtherEncodings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// A readable form of a value for failure messages: its kind and its text form.
std::string describe(const ItemValue &value) {
    static const char *const kinds[] = {"empty", "text", "bool", "int16", "int32", "double"};
    return std::string(kinds[value.index()]) + " " + itemText(value).toStdString();
}

QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ItemFile : public ::testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_dir;
};

TEST_F(ItemFile, WrittenItemsReadBackAsTheyWere) {
    const std::vector<ItemValue> items = {
        QStringLiteral("実験名"),
        true,
        false,
        std::int16_t{-32768},
        std::int32_t{16777215},
        0.5,
        -0.25,
        1234.5678,
        1e20,
        std::monostate{},
        QString(""),
        QStringLiteral("一行目\r\n二行目\r\n\r\n"), // notes of several lines
        QStringLiteral("彼は \"はい\" と言った"),
        QStringLiteral("\""),
        QStringLiteral("a, b"),
    };
    ItemWriter writer;
    for (const ItemValue &item : items)
        writer.add(item);
    const QString file = path("mixed.txt");
    const FileResult written = writer.writeTo(file);
    ASSERT_TRUE(written) << written.message.toStdString();

    ItemReader reader = ItemReader::fromFile(file);
    EXPECT_EQ(reader.next<QString>(), QStringLiteral("実験名"));
    EXPECT_TRUE(reader.next<bool>());
    EXPECT_FALSE(reader.next<bool>());
    EXPECT_EQ(reader.next<std::int16_t>(), -32768);
    EXPECT_EQ(reader.next<std::int32_t>(), 16777215);
    EXPECT_EQ(reader.next<double>(), 0.5);
    EXPECT_EQ(reader.next<double>(), -0.25);
    EXPECT_EQ(reader.next<double>(), 1234.5678);
    EXPECT_EQ(reader.next<double>(), 1e20);
    EXPECT_EQ(reader.next<ItemValue>(), ItemValue{});
    EXPECT_EQ(reader.next<ItemValue>(), ItemValue{QString("")});
    for (size_t i = 11; i < items.size(); ++i)
        EXPECT_EQ(reader.next<QString>(), std::get<QString>(items[i])) << i;
    EXPECT_TRUE(reader.ok()) << reader.error().toStdString();
    EXPECT_EQ(reader.itemsRead(), static_cast<int>(items.size()));
}

TEST_F(ItemFile, BytesAreThoseOfTheOriginalFormat) {
    ItemWriter writer;
    writer.addText(QStringLiteral("計画"));
    writer.addBool(true);
    writer.addInteger(0);
    writer.addDouble(0.5);
    writer.addEmpty();
    writer.addText(QString());
    writer.addDouble(-12.75);
    const QString file = path("known.txt");
    ASSERT_TRUE(writer.writeTo(file));
    // CR LF after every item, the last one included, nothing before or after.
    EXPECT_EQ(readBytes(file), QByteArray("\"\x8c\x76\x89\xe6\"\r\n#TRUE#\r\n0\r\n.5\r\n\r\n"
                                          "\"\"\r\n-12.75\r\n"));
}

TEST(ItemText, NumbersAreWrittenBareInTheOriginalForm) {
    const std::pair<ItemValue, const char *> cases[] = {
        {0.5, ".5"},
        {-0.25, "-.25"},
        {3.0, "3"},
        {-3.0, "-3"},
        {0.0, "0"},
        {-0.0, "0"},
        {1234.5, "1234.5"},
        {1.0 / 3, ".333333333333333"},
        {1e15, "1E+15"},
        {0.000015, "1.5E-05"},
        {std::int16_t{-7}, "-7"},
        {std::int32_t{-2147483647 - 1}, "-2147483648"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(itemText(value), QString::fromLatin1(text)) << describe(value);
}

struct ReadCase {
    const char *name;
    QByteArray file;
    std::vector<std::pair<ItemKind, ItemValue>> reads;
};

void PrintTo(const ReadCase &c, std::ostream *os) {
    *os << c.name;
}

class ReadingRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRules, ItemsReadAsTheRulesSay) {
    const ReadCase &c = GetParam();
    ItemReader reader = ItemReader::fromBytes(c.file);
    for (size_t i = 0; i < c.reads.size(); ++i) {
        const auto &[kind, expected] = c.reads[i];
        const ItemValue got = reader.read(kind);
        EXPECT_EQ(got, expected) << "read " << i + 1 << ": got " << describe(got) << ", expected "
                                 << describe(expected);
    }
    EXPECT_TRUE(reader.ok()) << reader.error().toStdString();
}

using K = ItemKind;

INSTANTIATE_TEST_SUITE_P(
    Files, ReadingRules,
    ::testing::Values(
        ReadCase{"LeadingBlanksSkipped",
                 "  12\r\n\t\"x\"\r\n   #TRUE#\r\n",
                 {{K::Int32, std::int32_t{12}}, {K::Text, QString("x")}, {K::Boolean, true}}},
        ReadCase{"EmptyLineConvertsToEmptyOfEachKind",
                 "\r\n\r\n\r\n\r\n\r\n",
                 {{K::Text, QString("")},
                  {K::Int16, std::int16_t{0}},
                  {K::Double, 0.0},
                  {K::Boolean, false},
                  {K::Any, ItemValue{}}}},
        ReadCase{"EmptyQuotesConvertLikeAnEmptyLine",
                 "\"\"\r\n\"\"\r\n\"\"\r\n",
                 {{K::Text, QString("")}, {K::Int32, std::int32_t{0}}, {K::Boolean, false}}},
        ReadCase{"QuotedTextSpansLinesAndRestOfLineIsPassedOver",
                 "\"one\r\ntwo\" and more\r\n5\r\n",
                 {{K::Text, QString("one\r\ntwo")}, {K::Int32, std::int32_t{5}}}},
        ReadCase{"DoubledQuoteReadsAsOne",
                 "\"say \"\"hi\"\"\"\r\n\"\"\"\"\r\n",
                 {{K::Text, QString("say \"hi\"")}, {K::Text, QString("\"")}}},
        ReadCase{"CommaEndsABareItem",
                 "50,000\r\n7 , 8\r\n9\r\n",
                 {{K::Double, 50.0}, {K::Any, 7.0}, {K::Int32, std::int32_t{9}}}},
        ReadCase{"BooleansInAnyCase",
                 "#TRUE#\r\n#false#\r\n#TRUE#\r\n#FALSE#\r\n",
                 {{K::Boolean, true},
                  {K::Any, false},
                  {K::Int32, std::int32_t{-1}},
                  {K::Text, QString("False")}}},
        ReadCase{"WholeNumbersRoundHalvesToEven",
                 "2.5\r\n3.5\r\n-2.5\r\n\"4\"\r\n",
                 {{K::Int16, std::int16_t{2}},
                  {K::Int32, std::int32_t{4}},
                  {K::Int32, std::int32_t{-2}},
                  {K::Int32, std::int32_t{4}}}},
        ReadCase{"BareItemIsANumberOnlyWhenItReadsAsOne",
                 "1.5\r\n.5\r\n-1E+15\r\n12kg\r\n3 4\r\n",
                 {{K::Any, 1.5},
                  {K::Any, 0.5},
                  {K::Any, -1e15},
                  {K::Any, QString("12kg")},
                  {K::Any, QString("3 4")}}},
        ReadCase{"LoneLineFeedsAndAMissingLastLineEnd",
                 "1\n\"a\"\n2",
                 {{K::Int32, std::int32_t{1}}, {K::Text, QString("a")}, {K::Double, 2.0}}},
        ReadCase{"ExtraItemsAfterTheLastOneAskedAreIgnored",
                 "1\r\n2\r\nnot read\r\n",
                 {{K::Int32, std::int32_t{1}}, {K::Int32, std::int32_t{2}}}},
        ReadCase{"JapaneseTextFromCodePage932",
                 "\"\x8c\x76\x89\xe6\"\r\n",
                 {{K::Text, QStringLiteral("計画")}}}));

struct FailureCase {
    const char *name;
    QByteArray file;
    std::vector<ItemKind> reads;
    int failingItem;
    const char *quoted; // text the message must show, if any
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class ReadFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReadFailures, NameTheItemAndStayFailed) {
    const FailureCase &c = GetParam();
    ItemReader reader = ItemReader::fromBytes(c.file);
    for (size_t i = 0; i < c.reads.size(); ++i) {
        reader.read(c.reads[i]);
        EXPECT_EQ(reader.ok(), static_cast<int>(i) + 1 < c.failingItem) << "after read " << i + 1;
    }
    const QString message = reader.error();
    EXPECT_TRUE(message.contains(QStringLiteral("項目 %1 ").arg(c.failingItem)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.quoted))) << message.toStdString();
    // Later reads give empty values and keep the first message.
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_EQ(reader.readText(), QString());
    EXPECT_EQ(reader.error(), message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadFailures,
    ::testing::Values(
        FailureCase{"EndOfFileBeforeTheLastItem",
                    "1\r\n2\r\n",
                    {K::Int32, K::Int32, K::Int32, K::Int32},
                    3,
                    ""},
        FailureCase{
            "TextThatIsNotANumber", "1\r\nabc\r\n3\r\n", {K::Int32, K::Int32, K::Int32}, 2, "abc"},
        FailureCase{
            "QuotedTextThatIsNotANumber", "\"x\"\r\n\"1O\"\r\n", {K::Text, K::Double}, 2, "1O"},
        FailureCase{"TextThatIsNotABoolean", "\"yes\"\r\n", {K::Boolean}, 1, "yes"},
        FailureCase{"NumberBeyondSixteenBits", "40000\r\n", {K::Int16}, 1, "40000"},
        FailureCase{"HalfThatRoundsBeyondSixteenBits", "32767.5\r\n", {K::Int16}, 1, "32767.5"}));

TEST_F(ItemFile, SpecificationSizedFileMissingItsLastLinesFails) {
    // 23 items written, 31 asked for: the reader stops at item 24.
    ItemWriter writer;
    for (int i = 0; i < 23; ++i)
        writer.addBool(i % 2 == 0);
    const QString file = path("short.txt");
    ASSERT_TRUE(writer.writeTo(file));
    ItemReader reader = ItemReader::fromFile(file);
    for (int i = 0; i < 31; ++i)
        reader.readAny();
    EXPECT_FALSE(reader.ok());
    EXPECT_TRUE(reader.error().contains(QStringLiteral("項目 24 ")))
        << reader.error().toStdString();
}

TEST_F(ItemFile, MissingOrUndecodableFileFailsBeforeTheFirstItem) {
    ItemReader missing = ItemReader::fromFile(path("nowhere.txt"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(QStringLiteral("見つかりません")));

    const QString bad = path("bad.txt");
    writeBytes(bad, QByteArray("\"ok\"\r\n\x80\r\n"));
    ItemReader undecodable = ItemReader::fromFile(bad);
    EXPECT_FALSE(undecodable.ok());
    EXPECT_TRUE(undecodable.error().contains(QStringLiteral("7 バイト目")))
        << undecodable.error().toStdString();
}

// A screen takes a file only with its own item count: after the last item one more line end
// may stand (the blank last line an editor leaves), anything more is refused and counted.
TEST(ItemReaderEnd, OneTrailingLineEndIsAllowedAndAnythingMoreIsRefused) {
    const struct {
        const char *name;
        QByteArray file;
        bool taken;
    } cases[] = {
        {"exact", "1\r\n\"a\"\r\n", true},
        {"last line end missing", "1\r\n\"a\"", true},
        {"one blank line more", "1\r\n\"a\"\r\n\r\n", true},
        {"one lone line feed more", "1\n\"a\"\n\n", true},
        {"two blank lines more", "1\r\n\"a\"\r\n\r\n\r\n", false},
        {"a blank after the line end", "1\r\n\"a\"\r\n \r\n", false},
        {"an item more", "1\r\n\"a\"\r\n\"b\"\r\n", false},
        {"an item more without its line end", "1\r\n\"a\"\r\n2", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ItemReader reader = ItemReader::fromBytes(c.file);
        EXPECT_EQ(reader.readInt32(), 1);
        EXPECT_EQ(reader.readText(), QStringLiteral("a"));
        EXPECT_TRUE(reader.ok());
        EXPECT_EQ(reader.finish(), c.taken);
        EXPECT_EQ(reader.ok(), c.taken);
        if (!c.taken) {
            EXPECT_TRUE(reader.error().contains(QStringLiteral("項目は 2 までのはず")))
                << reader.error().toStdString();
        }
    }
    // An empty item is still an item: the last of a file may be an empty line of its own.
    ItemReader empties = ItemReader::fromBytes("1\r\n\r\n\r\n");
    empties.readInt32();
    EXPECT_EQ(empties.readAny(), ItemValue{});
    EXPECT_EQ(empties.readAny(), ItemValue{});
    EXPECT_TRUE(empties.finish()) << empties.error().toStdString();
}

// The files whose length follows a table's shape read their items to the end: a blank last line
// is no item of the table, a second one is.
TEST(ItemReaderEnd, ItemsToTheEndLeaveOutOneTrailingLineEnd) {
    const std::pair<QByteArray, int> cases[] = {
        {"\"a\"\r\n\"b\"\r\n", 2},
        {"\"a\"\r\n\"b\"\r\n\r\n", 2},
        {"\"a\"\r\n\"b\"\r\n\r\n\r\n", 3},
    };
    for (const auto &[file, count] : cases) {
        ItemReader reader = ItemReader::fromBytes(file);
        EXPECT_EQ(reader.readTextsToEnd(10).size(), count) << file.toStdString();
        EXPECT_TRUE(reader.ok());
    }
}

// A screen file saved again by an editor in UTF-8 or EUC-JP reads as the text it holds. Where its
// bytes are no code page 932 it reads without a word; where they are code page 932 as well, the
// user is asked, and answering for the other encoding reads what the editor saved.
TEST_F(ItemFile, FileSavedInUtf8OrEucJpReadsAsWhatItSays) {
    const auto eucJp = [](const char *utf8) {
        return testsupport::encodeIn("EUC-JP", QString::fromUtf8(utf8));
    };
    struct Case {
        QByteArray bytes;
        QString text;
        int questions;
    };
    const Case cases[] = {
        // No code page 932 at all.
        {QByteArray("\"") + "焼成の実験" + "\"\r\n#TRUE#\r\n", QStringLiteral("焼成の実験"), 0},
        {QByteArray("\xEF\xBB\xBF\"x\"\r\n#TRUE#\r\n"), QStringLiteral("x"), 0},
        {QByteArray("\"") + "１２" + "\"\r\n#TRUE#\r\n", QStringLiteral("１２"), 0},
        {"\"" + eucJp("温度と時間") + "\"\r\n#TRUE#\r\n", QStringLiteral("温度と時間"), 0},
        // Code page 932 as well, into other characters: メモ as 繝｡繝｢, 実験 as ｼﾂｸｳ.
        {QByteArray("\"") + "メモ" + "\"\r\n#TRUE#\r\n", QStringLiteral("メモ"), 1},
        {"\"" + eucJp("実験") + "\"\r\n#TRUE#\r\n", QStringLiteral("実験"), 1},
        {"\"" + eucJp("ﾃｽﾄ") + "\"\r\n#TRUE#\r\n", QStringLiteral("ﾃｽﾄ"), 1},
    };
    const QString file = path("other.txt");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        writeBytes(file, c.bytes);
        ScriptedDialogs dialogs;
        // The other encoding: "いいえ", and where both others are offered, the one it is.
        dialogs.answer(MsgResult::No);
        dialogs.answer(c.bytes.contains("\x8E") || c.text == QStringLiteral("実験")
                           ? MsgResult::No
                           : MsgResult::Yes);
        ItemReader reader = ItemReader::fromFile(file);
        EXPECT_EQ(reader.readText(), c.text);
        EXPECT_TRUE(reader.readBool());
        EXPECT_TRUE(reader.finish()) << reader.error().toStdString();
        EXPECT_EQ(int(dialogs.boxes().size()) > 0 ? 1 : 0, c.questions);
        if (!dialogs.boxes().empty()) {
            EXPECT_TRUE(dialogs.boxes()[0].text.contains(QStringLiteral("other.txt")));
            EXPECT_TRUE(dialogs.boxes().back().text.contains(u'「' + c.text + u'」'))
                << dialogs.boxes().back().text.toStdString();
        }
    }

    // Cancelled, the question reads nothing and says why.
    writeBytes(file, QByteArray("\"") + "メモ" + "\"\r\n");
    ScriptedDialogs dialogs;
    dialogs.answer(MsgResult::Cancel);
    ItemReader cancelled = ItemReader::fromFile(file);
    EXPECT_FALSE(cancelled.ok());
    EXPECT_EQ(cancelled.readText(), QString());
    EXPECT_TRUE(cancelled.error().contains(QStringLiteral("文字コードが選ばれなかった")));
    // Bytes of none of the encodings name the first bad one.
    ItemReader bad = ItemReader::fromBytes("\"ab\x80\"\r\n");
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.error().contains(QStringLiteral("4 バイト目"))) << bad.error().toStdString();
    // Text without anything beyond ASCII is the same in all of them.
    EXPECT_TRUE(ItemReader::fromBytes("\"abc\"\r\n").ok());
    EXPECT_TRUE(dialogs.unexpected().isEmpty()) << dialogs.unexpected().join('\n').toStdString();
}

// Every text the program can write reads back as itself: every character of the code page's
// Japanese repertoire and every text of one to three of them that forms UTF-8 sequences, as a
// whole item and at the start, middle and end of one, between blanks and punctuation. Where the
// bytes are another text as well the user is asked, and "はい" reads the code page; that is
// rare for the repertoire's own characters and the common words.
TEST(ItemFileEncoding, EveryTextOfTheCodePageReadsBackAsWritten) {
    const testsupport::CodePageRepertoire repertoire;
    ASSERT_EQ(repertoire.all().size(), 6879u + 63u);
    std::vector<QString> texts;
    for (const testsupport::CodePageCharacter &c : repertoire.all())
        texts.push_back(c.text);
    const size_t singles = texts.size();
    for (const QString &text : repertoire.utf8FormingTexts())
        texts.push_back(text);
    for (const char *name : {"閾値", "隘路", "罐詰", "篩Ａ", "閾値 隘路 罐詰 篩Ａ"})
        texts.push_back(QString::fromUtf8(name));

    const QString before = QStringLiteral("No.1 - ");
    const QString after = QStringLiteral(" (2)");
    ScriptedDialogs dialogs;
    int formingUtf8 = 0;
    int failures = 0;
    int singleQuestions = 0;
    int singleReads = 0;
    for (size_t t = 0; t < texts.size(); ++t) {
        const QString &text = texts[t];
        for (const QString &item : {text, text + after, before + text + after, before + text}) {
            ItemWriter writer;
            writer.addText(item);
            writer.addBool(true);
            writer.addInteger(12);
            QByteArray bytes;
            ASSERT_TRUE(writer.encode(&bytes)) << item.toStdString();
            if (QString::fromUtf8(bytes).toUtf8() == bytes &&
                !QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter))
                ++formingUtf8;
            dialogs.answer(MsgResult::Yes);
            ItemReader reader = ItemReader::fromBytes(bytes);
            if (t < singles) {
                ++singleReads;
                singleQuestions += dialogs.unusedAnswers() == 0 ? 1 : 0;
            }
            dialogs.dropUnusedAnswers();
            const QString back = reader.readText();
            const bool flag = reader.readBool();
            const int number = reader.readInt32();
            if (!reader.finish() || back != item || !flag || number != 12) {
                if (++failures <= 20)
                    ADD_FAILURE() << "\"" << item.toStdString() << "\" "
                                  << bytes.toHex(' ').toStdString() << ": "
                                  << reader.error().toStdString();
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
    // The texts do reach the judgement: most of them are valid UTF-8.
    EXPECT_GT(formingUtf8, 300000);
    // A character of the code page alone, beside figures and punctuation, is rarely asked about:
    // only the kanji whose bytes are EUC-JP's half-width katakana (実 reads ﾀ there).
    RecordProperty("single_character_questions", singleQuestions);
    EXPECT_LT(singleQuestions * 100, singleReads * 2) << singleQuestions << " of " << singleReads;
}

// Text saved in UTF-8 whose characters beyond ASCII take two bytes each (Latin letters and signs,
// Greek) often decodes as code page 932 too, into half-width katakana ("260ﾂｰC"). It is never
// read so without a word: either it is no code page 932 and reads as itself, or the user is
// shown both readings, and "いいえ" reads it as UTF-8.
TEST(ItemFileEncoding, TextInUtf8OfLatinAndGreekSignsIsNeverReadAsOtherCharacters) {
    const char *const texts[] = {
        "Reflow 260°C",
        "25 ± 0.5 mm",
        "±0.5",
        "Grain 5µm",
        "3×4 mesh",
        "R = 10Ω",
        "Area in m²",
        "café",
        "Élan 2",
        "Ångström",
        "naïve",
        "Dvořák",
        "σ2 = 0.5",
        "α = 0.05",
        "Reflow 260°C\r\nPeak ±5°C, 5µm, 3×4, 10Ω, m², café",
        "焼成の実験",
        "温度と時間の条件",
        "Ｌ８実験",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const QByteArray utf8 = "\"" + QByteArray(text) + "\"\r\n#TRUE#\r\n12\r\n";
        ScriptedDialogs dialogs;
        dialogs.answer(MsgResult::No);
        dialogs.answer(MsgResult::Yes);
        ItemReader reader = ItemReader::fromBytes(utf8);
        EXPECT_EQ(reader.readText(), QString::fromUtf8(text));
        reader.readBool();
        reader.readInt32();
        EXPECT_TRUE(reader.finish()) << reader.error().toStdString();
        if (!decodeCp932(utf8))
            EXPECT_TRUE(dialogs.boxes().empty());
        else
            EXPECT_FALSE(dialogs.boxes().empty());
    }
}

TEST_F(ItemFile, CharacterOutsideCodePage932IsNamedAndNothingIsWritten) {
    const std::pair<QString, const char *> cases[] = {
        {QStringLiteral("😀"), "U+1F600"},
        {QStringLiteral("€"), "U+20AC"},
        {QStringLiteral("¥"), "U+00A5"}, // would come back as a backslash
    };
    const QString file = path("kept.txt");
    const QByteArray old("\"old\"\r\n");
    for (const auto &[character, code] : cases) {
        writeBytes(file, old);
        ItemWriter writer;
        writer.addText(QStringLiteral("計画"));
        writer.addText(QStringLiteral("価格 ") + character + QStringLiteral(" 円"));
        const FileResult result = writer.writeTo(file);
        EXPECT_FALSE(result) << code;
        EXPECT_TRUE(result.message.contains(QLatin1String(code))) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(character)) << result.message.toStdString();
        EXPECT_TRUE(result.message.startsWith(QStringLiteral("項目 2「価格 ")))
            << result.message.toStdString();
        EXPECT_EQ(readBytes(file), old) << code;
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"kept.txt"});
}

TEST_F(ItemFile, NonFiniteNumberIsRefused) {
    ItemWriter writer;
    writer.addDouble(1);
    writer.addDouble(NAN);
    const FileResult result = writer.writeTo(path("nan.txt"));
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("項目 2 "))) << result.message.toStdString();
    EXPECT_FALSE(QFile::exists(path("nan.txt")));
}

TEST_F(ItemFile, WriteReplacesTheOldFileWhole) {
    const QString file = path("plan.txt");
    writeBytes(file, QByteArray(100, 'x'));
    ItemWriter writer;
    writer.addInteger(1);
    ASSERT_TRUE(writer.writeTo(file));
    EXPECT_EQ(readBytes(file), QByteArray("1\r\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"plan.txt"});
}

TEST_F(ItemFile, FailedWriteIsReportedAndLeavesTheTargetAsItWas) {
    ItemWriter writer;
    writer.addText(QStringLiteral("new"));

    // A target that is a folder.
    const QString folder = path("folder.txt");
    ASSERT_TRUE(QDir().mkdir(folder));
    FileResult result = writer.writeTo(folder);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("folder.txt")));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A folder that does not exist.
    result = writer.writeTo(path("missing/plan.txt"));
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.message.isEmpty());

    // No file name at all.
    EXPECT_FALSE(writer.writeTo(QString()));
}

TEST_F(ItemFile, FailedWriteInAReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/plan.txt");
    writeBytes(file, QByteArray("\"old\"\r\n"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    ItemWriter writer;
    writer.addText(QStringLiteral("new"));
    const FileResult result = writer.writeTo(file);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(readBytes(file), QByteArray("\"old\"\r\n"));
}

} // namespace

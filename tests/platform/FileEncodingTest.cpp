// The encoding question as a user meets it: which button Enter presses, which box the question
// names, which files it is never asked about again, and which characters a save writes in the
// code page's own form or refuses. The figures asserted here are counted apart by
// encoding_questions.py.

#include "platform/FileEncoding.h"
#include "platform/Cp932.h"
#include "platform/ItemLineText.h"
#include "platform/ScriptedDialogs.h"
#include "support/FastTempDir.h"
#include "support/OtherEncodings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file of two items: a text and a flag, as the screens' files begin.
QByteArray twoItems(const QString &text, const char *encoding) {
    return testsupport::encodeIn(encoding, QLatin1Char('"') + text + QStringLiteral("\"\r\n")) +
           "#TRUE#\r\n";
}

ItemName namesOfTwo(int item) {
    if (item == 0)
        return {QStringLiteral("実験名"), {}};
    if (item == 1)
        return {QStringLiteral("比較する"), {}};
    return {};
}

class EncodingQuestion : public ::testing::Test {
protected:
    QTemporaryDir folder{testsupport::fastTempTemplate()};
    QString path(const QString &name) const { return folder.filePath(name); }

    // Writes a file of the name and a flag through the program's own writer.
    QString writeOwn(const QString &fileName, const QString &name) {
        ItemWriter writer(namesOfTwo);
        writer.addText(name);
        writer.addBool(true);
        const QString file = path(fileName);
        EXPECT_TRUE(writer.writeTo(file)) << name.toStdString();
        return file;
    }

    // Opens a file answering any question with Enter; the name it read and whether it asked.
    std::pair<QString, bool> openWithEnter(const QString &file) {
        ScriptedDialogs dialogs;
        dialogs.pressEnter();
        dialogs.pressEnter();
        ItemReader reader = ItemReader::fromFile(file, namesOfTwo);
        const QString name = reader.readText();
        reader.readBool();
        EXPECT_TRUE(reader.finish()) << reader.error().toStdString();
        return {name, !dialogs.boxes().empty()};
    }
};

} // namespace

// Where the bytes are text in two encodings, Enter takes the reading that looks like Japanese as
// it is written, and the question still comes: an editor's UTF-8 and EUC-JP files read as saved,
// the program's own half-width names as written, and where nothing tells (ﾃｽﾄ in EUC-JP gives
// kanji of the first level in the code page), the program's own encoding.
TEST_F(EncodingQuestion, EnterTakesTheLikelierReading) {
    const struct {
        const char *text;
        const char *encoding;
        std::vector<TextEncoding> readings;
        TextEncoding enter;
        const char *enterReads;
    } cases[] = {
        {"メモ", "UTF-8", {TextEncoding::Cp932, TextEncoding::Utf8}, TextEncoding::Utf8, "メモ"},
        {"温度", "UTF-8", {TextEncoding::Cp932, TextEncoding::Utf8}, TextEncoding::Utf8, "温度"},
        {"ﾃﾞｰﾀ1 ｻﾝﾌﾟﾙ1",
         "EUC-JP",
         {TextEncoding::Cp932, TextEncoding::EucJp},
         TextEncoding::EucJp,
         "ﾃﾞｰﾀ1 ｻﾝﾌﾟﾙ1"},
        {"温度実験A",
         "EUC-JP",
         {TextEncoding::Cp932, TextEncoding::EucJp},
         TextEncoding::EucJp,
         "温度実験A"},
        {"実験", "EUC-JP", {TextEncoding::Cp932, TextEncoding::EucJp}, TextEncoding::EucJp, "実験"},
        // Nothing tells ﾃｽﾄ from the first-level kanji its EUC-JP bytes are in the code page.
        {"ﾃｽﾄ",
         "EUC-JP",
         {TextEncoding::Cp932, TextEncoding::EucJp},
         TextEncoding::Cp932,
         "偲漆柴"},
        {"ﾃﾞｰﾀ1",
         "CP932",
         {TextEncoding::Cp932, TextEncoding::EucJp},
         TextEncoding::Cp932,
         "ﾃﾞｰﾀ1"},
        {"ｸﾘｰﾝ", "CP932", {TextEncoding::Cp932, TextEncoding::EucJp}, TextEncoding::Cp932, "ｸﾘｰﾝ"},
        // A pair of no word: its EUC-JP kanji is the likelier.
        {"ﾎｿ1",
         "CP932",
         {TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::EucJp},
         TextEncoding::EucJp,
         "凌1"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(std::string(c.text) + " in " + c.encoding);
        const QByteArray bytes = twoItems(text, c.encoding);
        const EncodingJudgement judgement = judgeEncoding(bytes);
        std::vector<TextEncoding> found;
        for (const EncodingReading &reading : judgement.readings)
            found.push_back(reading.encoding);
        ASSERT_EQ(found, c.readings);
        EXPECT_EQ(judgement.readings[judgement.likeliest].encoding, c.enter);

        const QString file = path(QStringLiteral("question.txt"));
        writeBytes(file, bytes);
        EXPECT_EQ(openWithEnter(file), std::make_pair(QString::fromUtf8(c.enterReads), true));
    }
}

// The default button of each box is the likelier reading's: "いいえ" for another encoding, and
// where two others are offered, the one it is in the box that chooses between them. The question
// names the box the item fills, and says what Enter will read.
TEST_F(EncodingQuestion, TheQuestionNamesTheBoxAndItsDefaultIsTheLikelierReading) {
    const QString file = path(QStringLiteral("boxes.txt"));
    writeBytes(file, twoItems(QStringLiteral("メモ"), "UTF-8"));
    {
        ScriptedDialogs dialogs;
        dialogs.pressEnter();
        ItemReader reader = ItemReader::fromFile(file, namesOfTwo);
        EXPECT_EQ(reader.readText(), QStringLiteral("メモ"));
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        const ScriptedDialogs::Box &box = dialogs.boxes()[0];
        EXPECT_EQ(box.defaultButton, 1);
        EXPECT_EQ(box.answer, MsgResult::No);
        EXPECT_TRUE(box.text.contains(
            QStringLiteral("\n\n実験名:\n　シフト JIS 「繝｡繝｢」\n　UTF-8 「メモ」")))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("文字の並びからは、UTF-8 と思われます。")));
        EXPECT_FALSE(box.text.contains(QStringLiteral("項目")));
    }

    // Three readings: いいえ in the first box, then EUC-JP's button in the second.
    writeBytes(file, twoItems(QStringLiteral("ﾎｿ1"), "CP932"));
    ScriptedDialogs dialogs;
    dialogs.pressEnter();
    dialogs.pressEnter();
    ItemReader reader = ItemReader::fromFile(file, namesOfTwo);
    EXPECT_EQ(reader.readText(), QStringLiteral("凌1"));
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[0].defaultButton, 1);
    EXPECT_EQ(dialogs.boxes()[1].defaultButton, 1);
    EXPECT_EQ(dialogs.boxes()[1].answer, MsgResult::No);
    EXPECT_TRUE(dialogs.boxes()[1].text.contains(
        QStringLiteral("実験名:\n　UTF-8 「ο1」\n　EUC-JP 「凌1」")))
        << dialogs.boxes()[1].text.toStdString();

    // The program's own half-width name, asked on a machine that does not know the file: はい.
    forgetRememberedEncodings();
    writeBytes(file, twoItems(QStringLiteral("ﾃﾞｰﾀ1"), "CP932"));
    ScriptedDialogs own;
    own.pressEnter();
    ItemReader ownReader = ItemReader::fromFile(file, namesOfTwo);
    EXPECT_EQ(ownReader.readText(), QStringLiteral("ﾃﾞｰﾀ1"));
    ASSERT_EQ(own.boxes().size(), 1u);
    EXPECT_EQ(own.boxes()[0].defaultButton, 0);
    EXPECT_TRUE(own.boxes()[0].text.contains(
        QStringLiteral("文字の並びからは、シフト JIS と思われます。")));
}

// A file the program wrote opens without a question, here and copied to another folder; changed
// by one byte it is other bytes, judged as any file is. An answer given is remembered for the
// same bytes; a cancelled question is not an answer.
TEST_F(EncodingQuestion, OwnAndAnsweredFilesOpenWithoutAQuestion) {
    const QString own = writeOwn(QStringLiteral("own.txt"), QStringLiteral("ﾃﾞｰﾀ1"));
    ASSERT_EQ(judgeEncoding(fileBytes(own)).readings.size(), 2u) << "the bytes are EUC-JP too";
    EXPECT_EQ(openWithEnter(own), std::make_pair(QStringLiteral("ﾃﾞｰﾀ1"), false));

    QDir().mkpath(path(QStringLiteral("elsewhere")));
    const QString copy = path(QStringLiteral("elsewhere/copy.txt"));
    ASSERT_TRUE(QFile::copy(own, copy));
    EXPECT_EQ(openWithEnter(copy), std::make_pair(QStringLiteral("ﾃﾞｰﾀ1"), false));

    // One byte changed: the figure 1 becomes 2.
    QByteArray changed = fileBytes(own);
    changed.replace('1', '2');
    writeBytes(copy, changed);
    EXPECT_EQ(openWithEnter(copy), std::make_pair(QStringLiteral("ﾃﾞｰﾀ2"), true));
    // Answered once, the same bytes are not asked about again, wherever they lie.
    EXPECT_EQ(openWithEnter(copy), std::make_pair(QStringLiteral("ﾃﾞｰﾀ2"), false));

    // An answer for the other encoding holds as well: UTF-8 メモ answered "はい" reads as the
    // code page the next time too, without a question.
    const QString memo = path(QStringLiteral("memo.txt"));
    writeBytes(memo, twoItems(QStringLiteral("メモ"), "UTF-8"));
    {
        ScriptedDialogs dialogs;
        dialogs.answer(MsgResult::Cancel);
        EXPECT_FALSE(ItemReader::fromFile(memo).ok());
    }
    {
        ScriptedDialogs dialogs;
        dialogs.answer(MsgResult::Yes);
        EXPECT_EQ(ItemReader::fromFile(memo).readText(), QStringLiteral("繝｡繝｢"));
        EXPECT_EQ(dialogs.boxes().size(), 1u) << "a cancelled question is asked again";
    }
    EXPECT_EQ(openWithEnter(memo), std::make_pair(QStringLiteral("繝｡繝｢"), false));

    // Bytes from no file are neither looked up nor remembered.
    ScriptedDialogs dialogs;
    dialogs.pressEnter();
    ItemReader::fromBytes(fileBytes(own));
    EXPECT_EQ(dialogs.boxes().size(), 1u);
}

// The store keeps the newest files to its depth: one file more and the oldest is asked about
// again, the next oldest still not.
TEST_F(EncodingQuestion, TheRememberedFilesKeepTheirDepthAndDropTheOldest) {
    std::vector<QString> files;
    for (int i = 0; i <= RememberedEncodings; ++i)
        files.push_back(writeOwn(QStringLiteral("own%1.txt").arg(i),
                                 QStringLiteral("ﾃﾞｰﾀ%1").arg(i, 3, 10, QLatin1Char('0'))));
    EXPECT_EQ(openWithEnter(files[1]).second, false);
    EXPECT_EQ(openWithEnter(files.back()).second, false);
    EXPECT_EQ(openWithEnter(files[0]), std::make_pair(QStringLiteral("ﾃﾞｰﾀ000"), true));
}

// A file with a byte-order mark is UTF-8, whatever else its bytes could be: it reads without a
// question, the mark no part of its first item, and a control character an editor left in it
// (a form feed) does not make it any other encoding.
TEST_F(EncodingQuestion, AByteOrderMarkMeansUtf8) {
    const QByteArray mark("\xEF\xBB\xBF");
    for (const char *text : {"メモ", "温度", "ﾃﾞｰﾀ1", "x", "一頁目\f二頁目"}) {
        SCOPED_TRACE(text);
        const QString file = path(QStringLiteral("marked.txt"));
        writeBytes(file, mark + twoItems(QString::fromUtf8(text), "UTF-8"));
        EXPECT_EQ(openWithEnter(file), std::make_pair(QString::fromUtf8(text), false));
    }
    // Bytes after a mark that are no UTF-8 are refused: the mark is no code page 932 either.
    const QString file = path(QStringLiteral("marked.txt"));
    writeBytes(file, mark + twoItems(QStringLiteral("ﾃﾞｰﾀ1"), "CP932"));
    ItemReader reader = ItemReader::fromFile(file);
    EXPECT_FALSE(reader.ok());
    EXPECT_TRUE(reader.error().contains(QStringLiteral("1 バイト目")))
        << reader.error().toStdString();
}

// Bytes that no encoding reads are refused naming the byte and the box of the item it lies in.
TEST_F(EncodingQuestion, AByteNoEncodingReadsIsNamedByItsBox) {
    const std::pair<QByteArray, QString> cases[] = {
        {"\"a\x80"
         "b\"\r\n#TRUE#\r\n",
         QStringLiteral("3 バイト目（実験名）")},
        {"\"ab\"\r\n\x80\r\n", QStringLiteral("7 バイト目（比較する）")},
        {"\"ab\r\ncd\x80\"\r\n#TRUE#\r\n", QStringLiteral("8 バイト目（実験名）")},
        {"\"ab\"\r\n#TRUE#\r\n\x80", QStringLiteral("15 バイト目（項目 3）")},
    };
    const QString file = path(QStringLiteral("bad.txt"));
    for (const auto &[bytes, named] : cases) {
        writeBytes(file, bytes);
        const ItemReader reader = ItemReader::fromFile(file, namesOfTwo);
        EXPECT_TRUE(
            reader.error().contains(named + QStringLiteral("はシフト JIS の文字として読めません")))
            << reader.error().toStdString();
    }
}

// Every character of the basic plane is written as itself, written in the form the code page
// holds of it that reads the same (µ, the ohm, Kelvin and Å signs, the wave dash…), or refused by
// name; never written as another character silently.
TEST(CodePageWriter, EveryCharacterIsKeptWrittenInItsSameFormOrRefused) {
    int kept = 0;
    int sameForm = 0;
    int refused = 0;
    int failures = 0;
    for (char32_t c = 0x20; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString text{QChar(char16_t(c))};
        const Cp932Encoding encoded = encodeCp932(text);
        const char16_t form = cp932WrittenForm(char16_t(c));
        bool sound = true;
        if (!encoded.ok()) {
            ++refused;
            sound = encoded.badCharacter == text && form == c;
        } else if (decodeCp932(encoded.bytes) == text) {
            ++kept;
            sound = form == c;
        } else {
            ++sameForm;
            // The same letter by its compatibility form, or a sign of the Japanese character
            // set whose code the code page reads as its twin.
            static const QString jisTwins = QString::fromUtf8("〜−‖—¢£¬");
            sound = form != c && decodeCp932(encoded.bytes) == QString(QChar(form)) &&
                    (text.normalized(QString::NormalizationForm_KC) ==
                         QString(QChar(form)).normalized(QString::NormalizationForm_KC) ||
                     jisTwins.contains(text));
        }
        if (!sound && ++failures <= 10)
            ADD_FAILURE() << "U+" << std::hex << unsigned(c);
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(kept, 9365);
    EXPECT_EQ(sameForm, 11);
    EXPECT_EQ(refused, 54080);

    const struct {
        const char *typed;
        const char *written; // nullptr: refused
    } units[] = {
        {"5µm", "5μm"},       {"10Ω", "10Ω"},    {"300K", "300K"}, {"2Å", "2Å"},
        {"10〜20", "10～20"}, {"−5℃", "－5℃"},   {"¢", "￠"},      {"N/mm²", nullptr},
        {"Zkouška", nullptr}, {"¥100", nullptr},
    };
    for (const auto &unit : units) {
        const Cp932Encoding encoded = encodeCp932(QString::fromUtf8(unit.typed));
        if (unit.written)
            EXPECT_EQ(encoded.bytes, encodeCp932(QString::fromUtf8(unit.written)).bytes)
                << unit.typed;
        else
            EXPECT_FALSE(encoded.ok()) << unit.typed;
    }
}

// A save that meets a character the code page cannot hold names the box, its text around the
// character, and the character, and writes nothing; a box the file kind does not name is named
// by its item's number, and a label the file puts before the box's text is no part of it.
TEST(CodePageWriter, ARefusedCharacterIsNamedByItsBoxAndText) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.txt"));
    const auto names = [](int item) -> ItemName {
        switch (item) {
        case 0:
            return {QStringLiteral("メモ"), {}};
        case 1:
            return {QStringLiteral("単位"), QStringLiteral("単位：")};
        default:
            return {};
        }
    };
    const QString longNote =
        QStringLiteral("一行目の説明です。\r\n二行目に Dvořák の名と続きの長い文章が"
                       "まだまだ続きます");
    const struct {
        QString notes;
        QString unit;
        QString extra;
        QString message;
    } cases[] = {
        {QStringLiteral("試験"), QStringLiteral("単位：N/mm²"), QString(),
         QStringLiteral("単位「N/mm²」の文字 「²」(U+00B2) はシフト JIS で保存できないため、"
                        "ファイルを書きませんでした。")},
        {longNote, QStringLiteral("単位：mm"), QString(),
         QStringLiteral(
             "メモ「… 二行目に Dvořák の名と続きの長い文章がまだまだ続…」の文字 "
             "「ř」(U+0159) はシフト JIS で保存できないため、ファイルを書きませんでした。")},
        {QStringLiteral("試験"), QStringLiteral("単位：µm"), QStringLiteral("価格 € 円"),
         QStringLiteral("項目 3「価格 € 円」の文字 「€」(U+20AC) はシフト JIS で保存できないため、"
                        "ファイルを書きませんでした。")},
    };
    for (const auto &c : cases) {
        writeBytes(file, "\"old\"\r\n");
        ItemWriter writer(names);
        writer.addText(c.notes);
        writer.addText(c.unit);
        if (!c.extra.isEmpty())
            writer.addText(c.extra);
        const FileResult result = writer.writeTo(file);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.message.toStdString(), c.message.toStdString());
        EXPECT_EQ(fileBytes(file), QByteArray("\"old\"\r\n"));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.txt"});
}

// The converters are opened once and reused: a file that stops one of them in the middle of a
// character or at a byte it cannot take, and a save stopped by a character, leave nothing behind
// for the next file, which reads and writes as it would have alone.
TEST_F(EncodingQuestion, AFileThatStopsTheConvertersLeavesTheNextOneAsItIs) {
    const QString good = path(QStringLiteral("good.txt"));
    const QString bad = path(QStringLiteral("bad.txt"));
    const std::pair<QByteArray, QString> goods[] = {
        {twoItems(QStringLiteral("温度と時間"), "EUC-JP"), QStringLiteral("温度と時間")},
        {twoItems(QStringLiteral("焼成の記録"), "CP932"), QStringLiteral("焼成の記録")},
        {twoItems(QStringLiteral("焼成の実験"), "UTF-8"), QStringLiteral("焼成の実験")},
    };
    const auto outcome = [&bad] {
        ScriptedDialogs dialogs;
        dialogs.pressEnter();
        dialogs.pressEnter();
        ItemReader reader = ItemReader::fromFile(bad);
        const QString text = reader.readText();
        return reader.ok() ? text : reader.error();
    };
    const QByteArray stops[] = {
        "\"ab\x80\"\r\n",        // a byte of no encoding
        "\"\xA4\xA2\xA4",        // EUC-JP cut off in a character
        "\"\xB0\xA1\x82",        // code page 932 and EUC-JP cut off in a character
        "\"\xE7\x84",            // UTF-8 and code page 932 cut off in a character
        "\"\x82\xA0\x82\"\r\n",  // a code page 932 lead byte before the quote
        "\"\xA4\xA2\xA4\x22\r\n" // an EUC-JP lead byte before the quote
    };
    for (const QByteArray &stop : stops) {
        SCOPED_TRACE(stop.toHex(' ').toStdString());
        writeBytes(bad, stop);
        const QString first = outcome();
        for (const auto &[bytes, text] : goods) {
            writeBytes(good, bytes);
            EXPECT_EQ(openWithEnter(good), std::make_pair(text, false));
            writeBytes(bad, stop);
            EXPECT_EQ(outcome(), first);
        }
        ItemWriter refused;
        refused.addText(QStringLiteral("温度²"));
        EXPECT_FALSE(refused.writeTo(good));
        EXPECT_EQ(encodeCp932(QStringLiteral("焼成の記録")).bytes,
                  QByteArray("\x8F\xC4\x90\xAC\x82\xCC\x8B\x4C\x98\x5E"));
    }
}

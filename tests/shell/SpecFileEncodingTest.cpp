// The specification screen's file read back in the encoding it was saved in: every name the
// screen writes opens as written, and a file an editor saved again in UTF-8 or EUC-JP is never
// read as other characters without the user's word.

#include "SpecScreenTestSupport.h"
#include "platform/Cp932.h"
#include "platform/FileEncoding.h"
#include "support/CodePageRepertoire.h"
#include "support/FastTempDir.h"
#include "support/OtherEncodings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <iostream>
#include <random>

namespace {

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool formsUtf8(const QByteArray &bytes) {
    const QString text = QString::fromUtf8(bytes);
    return !text.contains(QChar::ReplacementCharacter) && text.toUtf8() == bytes;
}

} // namespace

class SpecFileEncoding : public SpecScreenFixture {
protected:
    QTemporaryDir folder{testsupport::fastTempTemplate()};
    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    void saveAs(frm4RYN &spec, const QString &file) {
        dialogs.answerFile(file);
        spec.FileMenuItem[3]->trigger();
    }
    void open(frm4RYN &spec, const QString &file) {
        dialogs.answerFile(file);
        spec.FileMenuItem[1]->trigger();
    }

    // Opens a file answering any question with Enter; whether it asked.
    bool openWithEnter(frm4RYN &spec, const QString &file) {
        spec.Text1->setText(QStringLiteral("x"));
        const std::size_t before = dialogs.boxes().size();
        dialogs.pressEnter();
        dialogs.pressEnter();
        open(spec, file);
        dialogs.dropUnusedAnswers();
        return dialogs.boxes().size() > before;
    }

    struct Tally {
        int files = 0;
        int ownQuestions = 0;  // opened where they were saved
        int copyQuestions = 0; // copied to another folder
        int questions = 0;     // on a machine that does not remember them
        int enterAsWritten = 0;
        int failures = 0;
    };

    void fail(Tally &tally, const QString &name, const char *where, const QString &read) {
        if (++tally.failures <= 10)
            ADD_FAILURE() << "\"" << name.toStdString() << "\" " << where << " came back as \""
                          << read.toStdString() << "\"";
    }

    // Saves every name through the screen, each into a file of its own, and opens it again at
    // once: the program's own file reads as written without a question, and so does a copy in
    // another folder when `copies`. Then, as on a machine that has never seen the files, opens
    // each again answering any question with Enter, counting the questions and the names Enter
    // reads as written.
    Tally saveAndOpen(frm4RYN &spec, const std::vector<QString> &names, bool copies = false) {
        Tally tally;
        QDir().mkpath(path("copies"));
        std::vector<QString> files;
        for (const QString &name : names) {
            const QString file = path("spec-") + QString::number(files.size()) + ".txt";
            files.push_back(file);
            typeInto(spec.Text1, name);
            saveAs(spec, file);
            ++tally.files;
            tally.ownQuestions += openWithEnter(spec, file) ? 1 : 0;
            if (spec.Text1->text() != name)
                fail(tally, name, "where it was saved", spec.Text1->text());
            if (!copies)
                continue;
            const QString copy = path("copies/") + QFileInfo(file).fileName();
            EXPECT_TRUE(QFile::copy(file, copy));
            tally.copyQuestions += openWithEnter(spec, copy) ? 1 : 0;
            if (spec.Text1->text() != name)
                fail(tally, name, "copied", spec.Text1->text());
        }
        platform::forgetRememberedEncodings();
        for (size_t i = 0; i < names.size(); ++i) {
            const bool asked = openWithEnter(spec, files[i]);
            tally.questions += asked ? 1 : 0;
            if (spec.Text1->text() == names[i])
                ++tally.enterAsWritten;
            else if (!asked)
                fail(tally, names[i], "without a question", spec.Text1->text());
        }
        takeBoxes();
        return tally;
    }

    static void report(const char *what, const Tally &tally) {
        std::cout << what << ": " << tally.files << " files; asked where saved "
                  << tally.ownQuestions << ", copied " << tally.copyQuestions
                  << "; on another machine " << tally.questions << " questions, Enter reads "
                  << tally.enterAsWritten << " names as written\n";
    }
};

// Every character the code page holds for Japanese, alone as the name. Asked about only on a
// machine that does not know the file, and only for the kanji whose bytes are EUC-JP's
// half-width katakana (実 reads ﾀ there); Enter reads the kanji.
TEST_F(SpecFileEncoding, EveryCharacterOfTheCodePageOpensAsWritten) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    const testsupport::CodePageRepertoire repertoire;
    std::vector<QString> names;
    for (const testsupport::CodePageCharacter &c : repertoire.all())
        names.push_back(c.text);
    const Tally tally = saveAndOpen(spec, names);
    report("characters", tally);
    EXPECT_EQ(tally.failures, 0);
    EXPECT_EQ(tally.files, 6942);
    EXPECT_EQ(tally.ownQuestions, 0);
    EXPECT_EQ(tally.questions, 63);
    EXPECT_EQ(tally.enterAsWritten, 6942);
}

// Pairs of half-width katakana whose bytes form a UTF-8 sequence (ﾎｿ is ο there) and EUC-JP
// kanji, beside ASCII as names are typed: the program's own files and their copies open without
// a question. Elsewhere most pairs, being no word, are likelier the other encoding's letters or
// kanji: Enter reads fewer than half of them as written.
TEST_F(SpecFileEncoding, HalfWidthKatakanaPairsBesideFiguresOpenAsWritten) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    const testsupport::CodePageRepertoire repertoire;
    std::vector<QString> names;
    for (const testsupport::CodePageCharacter &lead : repertoire.twoByteLeads())
        for (const testsupport::CodePageCharacter &follow : repertoire.continuing()) {
            if (follow.bytes.size() != 1)
                continue;
            const QString pair = lead.text + follow.text;
            for (const QString &name :
                 {pair + "1", "1" + pair, "A" + pair, pair + "A", pair + " 2", "No." + pair})
                names.push_back(name);
        }
    ASSERT_EQ(names.size(), 30u * 31u * 6u);
    const Tally tally = saveAndOpen(spec, names, true);
    report("half-width pairs", tally);
    EXPECT_EQ(tally.failures, 0);
    EXPECT_EQ(tally.ownQuestions, 0);
    EXPECT_EQ(tally.copyQuestions, 0);
    EXPECT_EQ(tally.questions, 3348);
    EXPECT_EQ(tally.enterAsWritten, 5580 - 3348 + 1584);
}

// A kanji whose bytes start a three-byte UTF-8 sequence followed by a half-width katakana that
// completes it (繝｡ is メ in UTF-8): the program's own files open without a question; elsewhere
// the name is the very bytes of an editor's UTF-8 text, and Enter reads that.
TEST_F(SpecFileEncoding, KanjiBeforeAHalfWidthKatakanaFormingUtf8OpenAsWritten) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    const testsupport::CodePageRepertoire repertoire;
    std::vector<QString> names;
    for (const testsupport::CodePageCharacter &kanji : repertoire.threeByteLeads())
        for (const testsupport::CodePageCharacter &follow : repertoire.continuing())
            if (follow.bytes.size() == 1 && formsUtf8(kanji.bytes + follow.bytes))
                names.push_back(kanji.text + follow.text);
    ASSERT_EQ(names.size(), 19995u);
    const Tally tally = saveAndOpen(spec, names);
    report("kanji before half-width", tally);
    EXPECT_EQ(tally.failures, 0);
    EXPECT_EQ(tally.ownQuestions, 0);
    EXPECT_EQ(tally.questions, 2510);
    EXPECT_EQ(tally.enterAsWritten, 19995 - 2510);
}

// Katakana words common in a lab, written half-width as a name alone, with a figure after it or
// a blank and a figure, after "No." and before ﾃｽﾄ. The program's own files and their copies open
// without a question; changed by one byte (the count 4 made 5) a file is judged as any other,
// as it is on a machine that has never seen it, where Enter reads almost every name as written.
TEST_F(SpecFileEncoding, LabWordsInHalfWidthOpenAsWrittenAndEnterKeepsThemElsewhere) {
    const char *const words =
        "ﾃﾞｰﾀ ﾌﾟﾚｽ ｸﾘｰﾝ ｴｯﾁﾝｸﾞ ﾋｰﾀｰ ｾﾝｻｰ ﾊﾝﾀﾞ ﾉｽﾞﾙ ｻﾝﾌﾟﾙ ﾛｯﾄ ﾒｯｷ ｺｰﾃｨﾝｸﾞ ﾎﾟﾝﾌﾟ ﾊﾞﾙﾌﾞ ﾓｰﾀｰ ｷﾞｱ "
        "ﾍﾞｱﾘﾝｸﾞ ｼｰﾙ ｶﾞｽｹｯﾄ ﾌｨﾙﾀｰ ﾁｬﾝﾊﾞｰ ｳｪﾊｰ ﾚｼﾞｽﾄ ﾏｽｸ ﾍﾟｰｽﾄ ｲﾝｸ ﾌｨﾙﾑ ｼｰﾄ ﾊﾟﾈﾙ ﾎﾞﾙﾄ ﾅｯﾄ "
        "ｽﾌﾟﾘﾝｸﾞ ﾜｲﾔｰ ｹｰﾌﾞﾙ ｺﾈｸﾀ ｽｲｯﾁ ﾘﾚｰ ｺﾝﾃﾞﾝｻ ﾄﾗﾝｽ ﾚｰｻﾞｰ ﾗﾝﾌﾟ ﾚﾝｽﾞ ﾐﾗｰ ｶﾒﾗ ﾛﾎﾞｯﾄ ｱｰﾑ ﾁｬｯｸ "
        "ﾄﾞﾘﾙ ｶｯﾀｰ ﾌﾞﾚｰﾄﾞ ﾐｷｻｰ ﾀﾝｸ ﾊﾟｲﾌﾟ ﾎｰｽ ﾊﾞｰﾅｰ ｵｰﾌﾞﾝ ｽﾗﾘｰ ﾊﾟｳﾀﾞｰ ﾍﾟﾚｯﾄ ﾌﾞﾛｯｸ ﾌﾟﾚｰﾄ ﾛｰﾙ "
        "ﾍﾞﾙﾄ ﾌｧﾝ ﾀﾞｸﾄ ｸｰﾗｰ ｶﾞｽ ｺﾞﾑ ｶﾞﾗｽ ｾﾗﾐｯｸ ｱﾙﾐ";
    const QStringList list = QString::fromUtf8(words).split(u' ');
    ASSERT_EQ(list.size(), 71);
    std::vector<QString> names;
    for (const QString &word : list)
        for (const QString &name : {word, word + "1", word + " 2", "No." + word, word + "ﾃｽﾄ"})
            names.push_back(name);
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    const Tally tally = saveAndOpen(spec, names, true);
    report("lab words", tally);
    EXPECT_EQ(tally.failures, 0);
    EXPECT_EQ(tally.files, 355);
    EXPECT_EQ(tally.ownQuestions, 0);
    EXPECT_EQ(tally.copyQuestions, 0);
    EXPECT_EQ(tally.questions, 154);
    EXPECT_EQ(tally.enterAsWritten, 355 - 154 + 149);
    EXPECT_GE((tally.enterAsWritten - (355 - 154)) * 100, 95 * 154);

    // One byte changed since the program wrote it: judged as any file, each asked as on a machine
    // that has never seen it.
    int changedQuestions = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const QString file = path("spec-") + QString::number(i) + ".txt";
        QByteArray bytes = fileBytes(file);
        ASSERT_EQ(bytes.count("\r\n\"4\"\r\n"), 1) << names[i].toStdString();
        bytes.replace("\r\n\"4\"\r\n", "\r\n\"5\"\r\n");
        const QString changed = path("copies/changed.txt");
        writeBytes(changed, bytes);
        changedQuestions += openWithEnter(spec, changed) ? 1 : 0;
        EXPECT_EQ(spec.Text4->text(), QStringLiteral("5"));
    }
    EXPECT_EQ(changedQuestions, 154);
}

// The question and the save name the boxes of the screen. A notes text an editor saved in UTF-8
// asks under 「メモ」; a name read so that the code page cannot hold stops the save naming
// 「実験名」, its text and the character, keeps the old file and the screen as they were; and a
// micro sign in the notes is saved as the μ the code page holds, which reads the same.
TEST_F(SpecFileEncoding, TheQuestionAndTheSaveNameTheBoxesOfTheScreen) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    const QString placeholder = QStringLiteral("@@name@@");
    typeInto(spec.Text1, placeholder);
    spec.RichTextBox1->setPlainText(QStringLiteral("@@notes@@"));
    const QString own = path("own.txt");
    saveAs(spec, own);
    const std::optional<QString> layout = platform::decodeCp932(fileBytes(own));
    ASSERT_TRUE(layout && layout->contains(placeholder));
    const auto editorsFile = [&](const QString &name, const QString &notes) {
        QString text = *layout;
        text.replace(placeholder, name);
        text.replace(QStringLiteral("@@notes@@"), notes);
        const QString file = path("utf8.txt");
        writeBytes(file, testsupport::encodeIn("UTF-8", text));
        return file;
    };

    ASSERT_TRUE(openWithEnter(spec, editorsFile(QStringLiteral("温度"), QStringLiteral("メモ"))));
    EXPECT_EQ(dialogs.boxes().back().text.count(QStringLiteral("\nメモ:\n")), 1)
        << dialogs.boxes().back().text.toStdString();
    EXPECT_EQ(spec.RichTextBox1->toPlainText(), QStringLiteral("メモ"));
    EXPECT_EQ(spec.Text1->text(), QStringLiteral("温度"));

    const QString name = QStringLiteral("Zkouška ř");
    openWithEnter(spec, editorsFile(name, QStringLiteral("5 µm")));
    ASSERT_EQ(spec.Text1->text(), name);
    ASSERT_EQ(spec.RichTextBox1->toPlainText(), QStringLiteral("5 µm"));
    const QByteArray before = fileBytes(own);
    dialogs.answer(platform::MsgResult::OK);
    saveAs(spec, own);
    EXPECT_EQ(
        dialogs.boxes().back().text,
        QStringLiteral("実験名「Zkouška ř」の文字 「š」(U+0161) はシフト JIS で保存できないため、"
                       "ファイルを書きませんでした。"));
    EXPECT_EQ(fileBytes(own), before);
    EXPECT_EQ(spec.Text1->text(), name);

    typeInto(spec.Text1, QStringLiteral("Zkouska"));
    saveAs(spec, own);
    spec.RichTextBox1->clear();
    EXPECT_FALSE(openWithEnter(spec, own));
    EXPECT_EQ(spec.RichTextBox1->toPlainText(), QStringLiteral("5 μm"));
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
}

// Names typed in Japanese, saved by an editor in UTF-8 and in EUC-JP: every kana, every kanji of
// JIS's first level, ten thousand two-character words of them and short names with figures.
// Each reads as what it holds, with or without a question, and never as other characters
// without one: where the user is asked, the question shows the name as saved, and answering
// for the encoding the editor used reads it. Enter reads every UTF-8 name as written, and every
// EUC-JP name that holds a kana; an EUC-JP name of kanji alone is often honest code page 932
// half-width katakana too (実験 is ｼﾂｸｳ), and Enter then reads what is likelier.
class SpecFileInAnotherEncoding : public SpecFileEncoding {
protected:
    struct Expected {
        int questions;
        int enterAsWritten;
        int kanaNames;
        int kanaQuestions;
        int kanaEnterAsWritten;
    };

    void openEveryName(const char *encoding, const Expected &expected) {
        frm4RYN &spec = openSpecScreen();
        answerSimpleSpec(spec);
        const QString placeholder = QStringLiteral("@@name@@");
        typeInto(spec.Text1, placeholder);
        const QString own = path("own.txt");
        saveAs(spec, own);
        const std::optional<QString> layout = platform::decodeCp932(fileBytes(own));
        ASSERT_TRUE(layout && layout->contains(placeholder));

        const testsupport::CodePageRepertoire repertoire;
        std::vector<QString> kana, kanji;
        for (const testsupport::CodePageCharacter &c : repertoire.all()) {
            const char16_t u = c.text[0].unicode();
            if ((u >= 0x3041 && u <= 0x3093) || (u >= 0x30A1 && u <= 0x30F6))
                kana.push_back(c.text);
            else if (c.bytes.size() == 2 && platform::cp932Code(u) >= 0x889F &&
                     platform::cp932Code(u) <= 0x9872)
                kanji.push_back(c.text);
        }
        ASSERT_EQ(kana.size(), 83u + 86u);
        ASSERT_EQ(kanji.size(), 2965u);
        std::vector<QString> names = kana;
        names.insert(names.end(), kanji.begin(), kanji.end());
        std::vector<QString> both = kana;
        both.insert(both.end(), kanji.begin(), kanji.end());
        std::mt19937 random(20261218);
        std::uniform_int_distribution<size_t> pick(0, both.size() - 1);
        for (int i = 0; i < 10000; ++i) {
            // The words of this set are drawn last character first.
            const size_t second = pick(random);
            const size_t first = pick(random);
            names.push_back(both[first] + both[second]);
        }
        for (size_t i = 0; i < both.size(); i += 3) {
            names.push_back(both[i] + QStringLiteral("1"));
            names.push_back(QStringLiteral("No.") + both[i]);
            names.push_back(QStringLiteral("A") + both[i] + both[(i + 7) % both.size()] +
                            QStringLiteral(" 2"));
        }
        ASSERT_EQ(names.size(), 16269u);

        const QString file = path("other.txt");
        const bool utf8 = QByteArray(encoding) == "UTF-8";
        Tally tally;
        int kanaNames = 0;
        int kanaQuestions = 0;
        int kanaEnterAsWritten = 0;
        for (const QString &name : names) {
            QString text = *layout;
            text.replace(placeholder, name);
            const QByteArray bytes = testsupport::encodeIn(encoding, text);
            ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
            writeBytes(file, bytes);
            ++tally.files;
            const bool asked = openWithEnter(spec, file);
            const bool asWritten = spec.Text1->text() == name;
            const bool holdsKana = std::any_of(name.begin(), name.end(), [](QChar c) {
                return (c >= u'\u3041' && c <= u'\u3096') || (c >= u'\u30A1' && c <= u'\u30FA');
            });
            tally.questions += asked ? 1 : 0;
            tally.enterAsWritten += asked && asWritten ? 1 : 0;
            kanaNames += holdsKana ? 1 : 0;
            kanaQuestions += holdsKana && asked ? 1 : 0;
            kanaEnterAsWritten += holdsKana && asked && asWritten ? 1 : 0;
            if (!asked) {
                if (!asWritten)
                    fail(tally, name, "without a question", spec.Text1->text());
                continue;
            }
            const QString &question = dialogs.boxes().back().text;
            if (!question.contains(u'「' + name + u'」') ||
                !question.contains(QStringLiteral("\n実験名:\n")))
                fail(tally, name, "in a question that does not show it", question);
            if (asWritten)
                continue;
            // Answered for the editor's encoding, the file reads as saved: "いいえ", and where
            // both others are offered, the one it is.
            platform::forgetRememberedEncodings();
            spec.Text1->setText(QStringLiteral("x"));
            dialogs.answer(platform::MsgResult::No);
            dialogs.answer(utf8 ? platform::MsgResult::Yes : platform::MsgResult::No);
            open(spec, file);
            dialogs.dropUnusedAnswers();
            if (spec.Text1->text() != name)
                fail(tally, name, "answered for its encoding", spec.Text1->text());
        }
        takeBoxes();
        std::cout << encoding << ": " << tally.files << " files, " << tally.questions
                  << " questions, Enter reads " << tally.enterAsWritten
                  << " as written; holding a kana: " << kanaQuestions << " of " << kanaNames
                  << " asked, Enter reads " << kanaEnterAsWritten << " as written\n";
        EXPECT_EQ(tally.failures, 0);
        EXPECT_EQ(tally.questions, expected.questions);
        EXPECT_EQ(tally.enterAsWritten, expected.enterAsWritten);
        EXPECT_EQ(kanaNames, expected.kanaNames);
        EXPECT_EQ(kanaQuestions, expected.kanaQuestions);
        EXPECT_EQ(kanaEnterAsWritten, expected.kanaEnterAsWritten);
    }
};

TEST_F(SpecFileInAnotherEncoding, NamesSavedInUtf8AreNeverReadAsOtherCharacters) {
    openEveryName("UTF-8", {8078, 8078, 1377, 756, 756});
}

TEST_F(SpecFileInAnotherEncoding, NamesSavedInEucJpAreNeverReadAsOtherCharacters) {
    openEveryName("EUC-JP", {10576, 8267, 1377, 940, 940});
}

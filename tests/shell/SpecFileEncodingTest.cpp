// The specification screen's file read back in the encoding it was saved in: every name the
// screen writes opens as written, and a file an editor saved again in UTF-8 or EUC-JP is never
// read as other characters without the user's word.

#include "SpecScreenTestSupport.h"
#include "platform/Cp932.h"
#include "support/CodePageRepertoire.h"
#include "support/FastTempDir.h"
#include "support/OtherEncodings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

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

    struct Tally {
        int files = 0;
        int questions = 0;
        int failures = 0;
    };

    // Saves every name through the screen, opens the file again answering "はい" (the code page)
    // to any question, and counts the questions; a name that does not come back is a failure.
    Tally saveAndOpen(frm4RYN &spec, const std::vector<QString> &names) {
        Tally tally;
        const QString file = path("spec.txt");
        for (const QString &name : names) {
            typeInto(spec.Text1, name);
            saveAs(spec, file);
            spec.Text1->setText(QStringLiteral("x"));
            dialogs.answer(platform::MsgResult::Yes);
            open(spec, file);
            ++tally.files;
            if (dialogs.unusedAnswers() == 0)
                ++tally.questions;
            dialogs.dropUnusedAnswers();
            if (spec.Text1->text() != name && ++tally.failures <= 10)
                ADD_FAILURE() << "\"" << name.toStdString() << "\" came back as \""
                              << spec.Text1->text().toStdString() << "\"";
        }
        takeBoxes();
        return tally;
    }

    static void report(const char *what, const Tally &tally) {
        std::cout << what << ": " << tally.questions << " questions in " << tally.files
                  << " files\n";
    }
};

// Every character the code page holds for Japanese, alone as the name: a question only for the
// kanji whose bytes are EUC-JP's half-width katakana (実 reads ﾀ there).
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
    EXPECT_LE(tally.questions, 63);
}

// Pairs of half-width katakana whose bytes form a UTF-8 sequence (ﾎｿ is ο there) and EUC-JP
// kanji, beside ASCII as names are typed, and a kanji whose bytes start a three-byte UTF-8
// sequence followed by a half-width katakana that completes it (繝｡ is メ in UTF-8). The user
// who answers the question with the code page gets every one of them back.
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
    const Tally tally = saveAndOpen(spec, names);
    report("half-width pairs", tally);
    EXPECT_EQ(tally.failures, 0);
}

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
}

// Names typed in Japanese, saved by an editor in UTF-8 and in EUC-JP: every kana, every kanji of
// JIS's first level, ten thousand two-character words of them and short names with figures.
// Each reads as what it holds, with or without a question, and never as other characters
// without one: where the user is asked, the question shows the name as saved.
class SpecFileInAnotherEncoding : public SpecFileEncoding {
protected:
    void openEveryName(const char *encoding) {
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
        for (int i = 0; i < 10000; ++i)
            names.push_back(both[pick(random)] + both[pick(random)]);
        for (size_t i = 0; i < both.size(); i += 3) {
            names.push_back(both[i] + QStringLiteral("1"));
            names.push_back(QStringLiteral("No.") + both[i]);
            names.push_back(QStringLiteral("A") + both[i] + both[(i + 7) % both.size()] +
                            QStringLiteral(" 2"));
        }

        const QString file = path("other.txt");
        const bool utf8 = QByteArray(encoding) == "UTF-8";
        Tally tally;
        int readAsItself = 0;
        for (const QString &name : names) {
            QString text = *layout;
            text.replace(placeholder, name);
            const QByteArray bytes = testsupport::encodeIn(encoding, text);
            ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
            writeBytes(file, bytes);
            spec.Text1->setText(QStringLiteral("x"));
            const std::size_t boxesBefore = dialogs.boxes().size();
            // "いいえ": the other encoding; where both others are offered, the one it is.
            dialogs.answer(platform::MsgResult::No);
            dialogs.answer(utf8 ? platform::MsgResult::Yes : platform::MsgResult::No);
            open(spec, file);
            dialogs.dropUnusedAnswers();
            ++tally.files;
            const bool asked = dialogs.boxes().size() > boxesBefore;
            if (asked) {
                ++tally.questions;
                const QString &question = dialogs.boxes().back().text;
                if (!question.contains(u'「' + name + u'」') && ++tally.failures <= 10)
                    ADD_FAILURE() << encoding << " \"" << name.toStdString()
                                  << "\": the question does not show it: "
                                  << question.toStdString();
            } else {
                ++readAsItself;
            }
            if (spec.Text1->text() != name && ++tally.failures <= 10)
                ADD_FAILURE() << encoding << " \"" << name.toStdString() << "\" read as \""
                              << spec.Text1->text().toStdString() << "\""
                              << (asked ? " after the question" : " without a question");
        }
        takeBoxes();
        report(encoding, tally);
        EXPECT_EQ(tally.failures, 0);
        EXPECT_EQ(tally.files, readAsItself + tally.questions);
    }
};

TEST_F(SpecFileInAnotherEncoding, NamesSavedInUtf8AreNeverReadAsOtherCharacters) {
    openEveryName("UTF-8");
}

TEST_F(SpecFileInAnotherEncoding, NamesSavedInEucJpAreNeverReadAsOtherCharacters) {
    openEveryName("EUC-JP");
}

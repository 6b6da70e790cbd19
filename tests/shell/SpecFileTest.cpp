#include "SpecScreenTestSupport.h"
#include "platform/Cp932.h"
#include "shell/mdlDeclare.h"
#include "support/CodePageRepertoire.h"
#include "support/FullDisk.h"
#include "support/TakenCountForms.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>
#include <string>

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

// What the user sees of the answers, to tell whether a read changed anything.
QStringList answersShown(frm4RYN &spec) {
    QStringList shown;
    for (platform::OptionButton *o :
         {spec.optTanRyou.data(), spec.optTanKSuu.data(), spec.optBunRyou.data(),
          spec.optBunKSuu.data(), spec.optTARyou.data(), spec.optTAKSuu.data(), spec.Option2[0],
          spec.Option2[1], spec.Option3[0], spec.Option3[1], spec.Option4[0], spec.Option4[1],
          spec.Option5[0], spec.Option5[1]})
        shown << QString::number(o->value());
    for (QLineEdit *box : {spec.Text1.data(), spec.TxtBurTi.data(), spec.Text3.data(),
                           spec.Text4.data(), spec.Text5.data()})
        shown << box->text() + (box->isHidden() ? "(hidden)" : "");
    shown << spec.RichTextBox1->toPlainText() << QString::number(spec.Check2->isChecked());
    return shown;
}

} // namespace

class SpecFile : public SpecScreenFixture {
protected:
    QTemporaryDir folder;
    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    void saveAs(frm4RYN &spec, const QString &file) {
        dialogs.answerFile(file);
        spec.FileMenuItem[3]->trigger();
    }
    void open(frm4RYN &spec, const QString &file) {
        dialogs.answerFile(file);
        spec.FileMenuItem[1]->trigger();
    }
};

TEST_F(SpecFile, SavedAnswersReadBackIntoTheScreenAndSaveToTheSameBytes) {
    frm4RYN &spec = openSpecScreen();
    typeInto(spec.Text1, QStringLiteral("タイル焼成"));
    clickOption(spec.optBunKSuu);
    typeInto(spec.TxtBurTi, QStringLiteral("3"));
    clickOption(spec.Option2[0]);
    typeInto(spec.Text3, QStringLiteral("2"));
    clickOption(spec.Option4[1]);
    clickOption(spec.Option3[0]);
    typeInto(spec.Text4, QStringLiteral("5"));
    clickOption(spec.Option5[0]);
    spec.RichTextBox1->setFocus();
    QTest::keyClicks(spec.RichTextBox1, "line one");
    QTest::keyClick(spec.RichTextBox1, Qt::Key_Return);
    QTest::keyClicks(spec.RichTextBox1, "say \"two\"");
    spec.RichTextBox1->selectAll();
    QTest::mouseClick(spec.Toolbar2->button(QStringLiteral("太字")), Qt::LeftButton);
    const QStringList written = answersShown(spec);

    saveAs(spec, path("spec.txt"));
    const QByteArray bytes = fileBytes(path("spec.txt"));
    ASSERT_FALSE(bytes.isEmpty());
    // The notes as plain text, their lines ending in CR LF, the quote doubled.
    EXPECT_TRUE(bytes.startsWith("\"line one\r\nsay \"\"two\"\"\"\r\n#FALSE#\r\n"));
    // One item a line, CRLF; the notes item spans lines, so count from the end.
    EXPECT_TRUE(bytes.endsWith("#TRUE#\r\n#FALSE#\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    // Items 7 to 13: no "多計数値", outer factor, constant count, no percent mark, the name.
    EXPECT_TRUE(bytes.contains("#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n0\r\n\""));
    EXPECT_TRUE(bytes.contains("\"5\"\r\n\"\"\r\n"));

    frm4RYN &fresh = reopenSpecScreen();
    mdlDeclare::ExperimentName.clear();
    open(fresh, path("spec.txt"));
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(answersShown(fresh), written);
    EXPECT_TRUE(fresh.Text1->font().bold());
    EXPECT_EQ(mdlDeclare::ExperimentName, QStringLiteral("タイル焼成"));
    EXPECT_EQ(mdlDeclare::DataPerRun, 5); // outer levels count only once confirmed
    EXPECT_TRUE(confirmArmed(fresh));

    saveAs(fresh, path("again.txt"));
    EXPECT_EQ(fileBytes(path("again.txt")), bytes);

    // "上書き" now writes to the file opened.
    typeInto(fresh.Text4, QStringLiteral("6"));
    fresh.FileMenuItem[2]->trigger();
    EXPECT_TRUE(fileBytes(path("again.txt")).contains("\"6\"\r\n"));
    EXPECT_EQ(dialogs.files().size(), 3u);
}

TEST_F(SpecFile, VaryingRepetitionsReadBackWithCountOneHiddenAndTheMaximumShown) {
    frm4RYN &spec = openSpecScreen();
    clickOption(spec.optTanKSuu);
    clickOption(spec.Option2[1]);
    clickOption(spec.Option4[0]);
    clickOption(spec.Option3[1]);
    typeInto(spec.Text5, QStringLiteral("7"));
    clickOption(spec.Option5[1]);
    saveAs(spec, path("varying.txt"));

    frm4RYN &fresh = reopenSpecScreen();
    open(fresh, path("varying.txt"));
    EXPECT_EQ(fresh.Text4->text(), QStringLiteral("1"));
    EXPECT_TRUE(fresh.Text4->isHidden());
    EXPECT_EQ(fresh.Text5->text(), QStringLiteral("7"));
    EXPECT_TRUE(fresh.Text5->isVisible());
    EXPECT_EQ(mdlDeclare::SampleCountVaries, 1);
}

TEST_F(SpecFile, NoKindChosenWritesSixFalseItemsAndReadsBackWithNoKind) {
    frm4RYN &spec = openSpecScreen();
    saveAs(spec, path("empty.txt"));
    EXPECT_TRUE(fileBytes(path("empty.txt"))
                    .startsWith("\"\"\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"
                                "#FALSE#\r\n"));

    clickOption(spec.optTARyou);
    open(spec, path("empty.txt"));
    EXPECT_FALSE(spec.optTARyou->value());
    EXPECT_EQ(spec.Text1->text(), QStringLiteral("実験名"));
    EXPECT_FALSE(spec.Text1->font().bold()); // still the placeholder
}

TEST_F(SpecFile, AFileThatFailsToReadChangesNothingAndSaysWhy) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    saveAs(spec, path("good.txt"));
    const QByteArray good = fileBytes(path("good.txt"));
    platform::pressButton(spec.cmdKakutei);
    ASSERT_TRUE(confirmDone(spec));

    // Broken files of another experiment ("単純計数値").
    QList<QByteArray> lines = good.split('\n');
    lines.removeLast(); // after the last line end
    ASSERT_EQ(lines.size(), 31);
    lines[2] = "#TRUE#\r"; // optTanKSuu instead of optTanRyou
    lines[1] = "#FALSE#\r";

    QByteArray shortFile = lines.mid(0, 23).join('\n') + '\n';
    QList<QByteArray> badLines = lines;
    badLines[11] = "\"x\"\r";
    const QByteArray badItem12 = badLines.join('\n') + '\n';
    writeBytes(path("short.txt"), shortFile);
    writeBytes(path("item12.txt"), badItem12);
    // Items after the last: one blank line may follow it, nothing more.
    writeBytes(path("item32.txt"), lines.join('\n') + "\n\"x\"\r\n");
    writeBytes(path("blank-lines.txt"), lines.join('\n') + "\n\r\n\r\n");

    struct Case {
        const char *file;
        QString mentions;
    };
    for (const Case &c : {Case{"short.txt", QStringLiteral("項目 24")},
                          Case{"item12.txt", QStringLiteral("項目 12")},
                          Case{"missing.txt", QStringLiteral("missing.txt")},
                          Case{"item32.txt", QStringLiteral("項目は 31 までのはず")},
                          Case{"blank-lines.txt", QStringLiteral("項目は 31 までのはず")}}) {
        SCOPED_TRACE(c.file);
        const QStringList before = answersShown(spec);
        dialogs.answer(platform::MsgResult::OK);
        open(spec, path(c.file));
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(c.mentions)) << boxes[0].toStdString();
        EXPECT_EQ(answersShown(spec), before);
        EXPECT_TRUE(confirmDone(spec));
    }

    // The file that could not be read is not the one "上書き" writes to.
    spec.FileMenuItem[2]->trigger();
    EXPECT_EQ(fileBytes(path("item12.txt")), badItem12);
    EXPECT_EQ(fileBytes(path("short.txt")), shortFile);

    // One blank line after the last item is what an editor may leave: the file reads.
    writeBytes(path("blank-line.txt"), lines.join('\n') + "\n\r\n");
    open(spec, path("blank-line.txt"));
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_TRUE(spec.optTanKSuu->value());
}

// Every name and note the screen writes opens as it was written, also where the code page 932
// bytes happen to form UTF-8: the names of the kind (閾値, 罐詰), pairs of half-width katakana
// that form a UTF-8 sequence (every first and every second one of them) and kanji that start
// one, followed by a katakana (one in 8 of them, from every lead byte); each as the whole name
// and inside the notes, and without a question, since the program wrote them. The shared
// reader's own test takes the whole code page.
TEST_F(SpecFile, NamesWhoseBytesFormUtf8OpenAsWritten) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    const testsupport::CodePageRepertoire repertoire;
    QStringList names = {QStringLiteral("閾値"), QStringLiteral("隘路"), QStringLiteral("罐詰"),
                         QStringLiteral("篩Ａ")};
    std::vector<testsupport::CodePageCharacter> kana;
    for (const testsupport::CodePageCharacter &c : repertoire.continuing())
        if (c.bytes.size() == 1)
            kana.push_back(c);
    const auto twos = repertoire.twoByteLeads();
    for (size_t i = 0; i < std::max(twos.size(), kana.size()); ++i)
        names << twos[i % twos.size()].text + kana[i % kana.size()].text;
    const auto threes = repertoire.threeByteLeads();
    for (size_t i = 0; i < threes.size(); i += 8)
        names << threes[i].text + kana[i % kana.size()].text;

    const QString file = path("names.txt");
    for (const QString &name : names) {
        typeInto(spec.Text1, name);
        spec.RichTextBox1->setPlainText(QStringLiteral("(") + name + QStringLiteral(")"));
        saveAs(spec, file);
        typeInto(spec.Text1, QStringLiteral("x"));
        spec.RichTextBox1->clear();
        // The bytes are often another text as well, but the program wrote them: no question.
        open(spec, file);
        ASSERT_EQ(spec.Text1->text(), name) << name.toStdString();
        ASSERT_EQ(spec.RichTextBox1->toPlainText(),
                  QStringLiteral("(") + name + QStringLiteral(")"));
    }
    EXPECT_EQ(takeBoxes(), QStringList());
}

TEST_F(SpecFile, OverwriteWithoutAFileAsksForOneAndAFailedWriteIsReported) {
    frm4RYN &spec = openSpecScreen();
    dialogs.cancelFile();
    spec.FileMenuItem[2]->trigger();
    ASSERT_EQ(dialogs.files().size(), 1u);
    EXPECT_EQ(dialogs.files()[0].kind, platform::ScriptedDialogs::FileKind::Save);
    EXPECT_EQ(dialogs.files()[0].filter, QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*"));
    EXPECT_TRUE(takeBoxes().isEmpty());

    writeBytes(path("plain"), "not a folder");
    dialogs.answer(platform::MsgResult::OK);
    saveAs(spec, path("plain") + QStringLiteral("/spec.txt"));
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_EQ(fileBytes(path("plain")), QByteArray("not a folder"));
}

TEST_F(SpecFile, PlainNotesFromAnotherWriterReadBackLineForLine) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    saveAs(spec, path("plain.txt"));
    QByteArray bytes = fileBytes(path("plain.txt"));
    ASSERT_TRUE(bytes.startsWith("\"\"\r\n")); // empty notes
    bytes.replace(
        0, 2,
        platform::encodeCp932(QStringLiteral("\"焼成の記録\r\n<A>は温度\r\n\r\n以上\"")).bytes);
    writeBytes(path("plain.txt"), bytes);

    frm4RYN &fresh = reopenSpecScreen();
    open(fresh, path("plain.txt"));
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(fresh.RichTextBox1->toPlainText(), QStringLiteral("焼成の記録\n<A>は温度\n\n以上"));
}

// A file whose notes were written with their formatting (an HTML document, line feeds alone)
// reads as the notes' text, and is saved again as plain text.
TEST_F(SpecFile, FormattedNotesOfAnEarlierFileReadAsTheirText) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    spec.RichTextBox1->setFocus();
    spec.RichTextBox1->insertPlainText(QStringLiteral("焼成の\"記録\"\n温度 <A>"));
    spec.RichTextBox1->selectAll();
    QTest::mouseClick(spec.Toolbar2->button(QStringLiteral("太字")), Qt::LeftButton);
    const QString html = spec.notesValue();
    ASSERT_TRUE(html.contains(QStringLiteral("<meta")));
    saveAs(spec, path("old.txt"));
    QByteArray bytes = fileBytes(path("old.txt"));
    const QByteArray plainItem =
        platform::encodeCp932(QStringLiteral("\"焼成の\"\"記録\"\"\r\n温度 <A>\"\r\n")).bytes;
    ASSERT_TRUE(bytes.startsWith(plainItem));
    QString oldItem = html;
    oldItem.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    bytes.replace(
        0, plainItem.size(),
        platform::encodeCp932(QLatin1Char('"') + oldItem + QStringLiteral("\"\r\n")).bytes);
    writeBytes(path("old.txt"), bytes);

    frm4RYN &fresh = reopenSpecScreen();
    open(fresh, path("old.txt"));
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(fresh.RichTextBox1->toPlainText(), QStringLiteral("焼成の\"記録\"\n温度 <A>"));
    saveAs(fresh, path("new.txt"));
    EXPECT_TRUE(fileBytes(path("new.txt")).startsWith(plainItem));
}

// A count beyond what the screen accepts when typed would lay out grids no screen can show.
TEST_F(SpecFile, ACountBeyondWhatTheScreenAcceptsRefusesTheFile) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    saveAs(spec, path("good.txt"));
    QList<QByteArray> lines = fileBytes(path("good.txt")).split('\n');
    lines.removeLast();
    ASSERT_EQ(lines.size(), 31);

    struct Case {
        int item;
        QByteArray value;
    };
    for (const Case &c : {Case{14, "\"21\""}, Case{15, "\"37\""}, Case{16, "\"1E+300\""},
                          Case{16, "\"-4\""}, Case{17, "\"101\""}}) {
        SCOPED_TRACE(c.item);
        QList<QByteArray> changed = lines;
        changed[c.item - 1] = c.value + '\r';
        writeBytes(path("big.txt"), changed.join('\n') + '\n');
        const QStringList before = answersShown(spec);
        dialogs.answer(platform::MsgResult::OK);
        open(spec, path("big.txt"));
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("項目 %1（").arg(c.item)))
            << boxes[0].toStdString();
        EXPECT_EQ(answersShown(spec), before);
    }
    // The last good count of a simple kind still loads.
    lines[15] = "\"100\"\r";
    writeBytes(path("hundred.txt"), lines.join('\n') + '\n');
    open(spec, path("hundred.txt"));
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(spec.Text4->text(), QStringLiteral("100"));
}

// A count the answers use is held to the range the screen's confirmation accepts when typed; an
// empty one still loads, for the user to answer before confirming.
TEST_F(SpecFile, ACountTheConfirmationWouldRefuseRefusesTheFileByItem) {
    frm4RYN &spec = openSpecScreen();
    clickOption(spec.optBunKSuu);
    typeInto(spec.TxtBurTi, QStringLiteral("3"));
    clickOption(spec.Option2[0]);
    typeInto(spec.Text3, QStringLiteral("2"));
    clickOption(spec.Option3[0]);
    typeInto(spec.Text4, QStringLiteral("10"));
    saveAs(spec, path("good.txt"));
    QList<QByteArray> lines = fileBytes(path("good.txt")).split('\n');
    lines.removeLast();
    ASSERT_EQ(lines[13], QByteArray("\"3\"\r"));

    struct Case {
        int item;
        QByteArray value;
        const char *message;
    };
    for (const Case &c :
         {Case{14, "\"1\"", "項目 14（分類の数）の値「1」は 2～20 の範囲にありません。"},
          Case{15, "\"1\"", "項目 15（外側因子の水準数）の値「1」は 2～36 の範囲にありません。"},
          Case{16, "\"0\"", "項目 16（繰り返し数）の値「0」は 1～32767 の範囲にありません。"},
          // A count is its whole text, as typed into its box.
          Case{16, "\"10x\"", "項目 16（繰り返し数）の値「10x」は数値ではありません。"},
          Case{14, "\"3 4\"", "項目 14（分類の数）の値「3 4」は数値ではありません。"},
          Case{15, "\"\x82\x51\x82\x98\"",
               "項目 15（外側因子の水準数）の値「２ｘ」は数値ではありません。"},
          // A fraction stands for the count it is taken for, which must lie in the box's range;
          // the message quotes the text as the file holds it.
          Case{16, "\"0.5\"", "項目 16（繰り返し数）の値「0.5」は 1～32767 の範囲にありません。"},
          Case{14, "\"20.6\"", "項目 14（分類の数）の値「20.6」は 2～20 の範囲にありません。"}}) {
        SCOPED_TRACE(c.item);
        QList<QByteArray> changed = lines;
        changed[c.item - 1] = c.value + '\r';
        writeBytes(path("refused.txt"), changed.join('\n') + '\n');
        const QStringList before = answersShown(spec);
        dialogs.answer(platform::MsgResult::OK);
        open(spec, path("refused.txt"));
        EXPECT_EQ(takeBoxes(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(answersShown(spec), before);
    }
    // Counts in full-width forms read as their half-width twins: the file loads and confirms
    // as the same counts typed do.
    struct Read {
        int item;
        QByteArray value;
        const char *shown;
    };
    for (const Read &r : {Read{14, "\"\x82\x52\"", "３"}, Read{15, "\"\x81\x40\x82\x51\"", "　２"},
                          Read{16, "\"\x82\x50\x82\x4f\x81\x40\"", "１０　"},
                          Read{14, "\"3.0\"", "3.0"}, Read{16, "\"10.0\"", "10.0"}}) {
        SCOPED_TRACE(r.item);
        QList<QByteArray> changed = lines;
        changed[r.item - 1] = r.value + '\r';
        writeBytes(path("wide.txt"), changed.join('\n') + '\n');
        open(spec, path("wide.txt"));
        EXPECT_EQ(takeBoxes(), QStringList());
        QLineEdit *boxes[] = {spec.TxtBurTi, spec.Text3, spec.Text4};
        EXPECT_EQ(boxes[r.item - 14]->text(), QString::fromUtf8(r.shown));
        // The file of this test leaves the last two questions open.
        clickOption(spec.Option4[0]);
        clickOption(spec.Option5[1]);
        platform::pressButton(spec.cmdKakutei);
        EXPECT_EQ(takeBoxes(), QStringList());
        EXPECT_TRUE(confirmDone(spec));
    }
    lines[13] = "\"\"\r";
    writeBytes(path("unanswered.txt"), lines.join('\n') + '\n');
    open(spec, path("unanswered.txt"));
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(spec.TxtBurTi->text(), QString());
}

// Earlier versions saved the count boxes as typed, fractions included, and took a fraction as
// the nearest whole number, halves to even: such a file opens, each count the answers use goes
// into its box as the count taken, and the user is told which item held what. The confirmation
// then lays the experiment out by that count. A whole number stands as the file holds it.
TEST_F(SpecFile, ACountAnEarlierVersionSavedAsAFractionIsTakenAsItTookItAndSaid) {
    struct Item {
        int item;
        const char *name;
        std::function<void(frm4RYN &)> answer; // the answers that put the item's box in use
        std::function<QLineEdit *(frm4RYN &)> box;
        std::function<int()> takenBy; // what the confirmation derived from the count
    };
    // Classified counts of 3 classes, an outer factor of 2 levels, 4 samples a run.
    const auto classified = [](frm4RYN &spec) {
        clickOption(spec.optBunKSuu);
        typeInto(spec.TxtBurTi, QStringLiteral("3"));
        clickOption(spec.Option2[0]);
        typeInto(spec.Text3, QStringLiteral("2"));
        clickOption(spec.Option3[0]);
        typeInto(spec.Text4, QStringLiteral("4"));
    };
    // Simple measured values whose repetitions vary, up to 5.
    const auto varying = [](frm4RYN &spec) {
        clickOption(spec.optTanRyou);
        clickOption(spec.Option2[1]);
        clickOption(spec.Option3[1]);
        typeInto(spec.Text5, QStringLiteral("5"));
    };
    const Item items[] = {
        {14, "分類の数", classified, [](frm4RYN &s) { return s.TxtBurTi.data(); },
         [] { return mdlDeclare::SimpleClassCount; }},
        {15, "外側因子の水準数", classified, [](frm4RYN &s) { return s.Text3.data(); },
         [] { return mdlDeclare::OuterFactorDf + 1; }},
        {16, "繰り返し数", classified, [](frm4RYN &s) { return s.Text4.data(); },
         [] { return mdlDeclare::DataPerRun / (mdlDeclare::OuterFactorDf + 1); }},
        {17, "繰り返し数のＭＡＸ", varying, [](frm4RYN &s) { return s.Text5.data(); },
         [] { return mdlDeclare::TextBoxValue(frm4RYN::instance().Text5->text()); }},
    };
    int checked = 0;
    for (const Item &item : items) {
        frm4RYN &spec = reopenSpecScreen();
        item.answer(spec);
        clickOption(spec.Option4[0]);
        clickOption(spec.Option5[1]);
        saveAs(spec, path("earlier.txt"));
        QList<QByteArray> lines = fileBytes(path("earlier.txt")).split('\n');
        for (const CountForm &form : EarlierCountForms) {
            SCOPED_TRACE(std::to_string(item.item) + " " + form.text);
            QList<QByteArray> changed = lines;
            changed[item.item - 1] = '"' + QByteArray(form.text) + "\"\r";
            writeBytes(path("form.txt"), changed.join('\n'));
            frm4RYN &fresh = reopenSpecScreen();
            dialogs.answer(platform::MsgResult::OK);
            open(fresh, path("form.txt"));
            const QStringList told = takeBoxes();
            if (form.taken) {
                EXPECT_EQ(told,
                          QStringList{takenCountMessage(QStringLiteral("項目 %1（%2）の値")
                                                            .arg(item.item)
                                                            .arg(QString::fromUtf8(item.name)),
                                                        form)});
                EXPECT_EQ(dialogs.boxes().back().icon, platform::MsgIcon::Information);
            } else {
                EXPECT_EQ(told, QStringList());
            }
            EXPECT_EQ(item.box(fresh)->text(), QString::fromUtf8(form.shown));
            EXPECT_TRUE(confirmArmed(fresh));
            platform::pressButton(fresh.cmdKakutei);
            EXPECT_EQ(takeBoxes(), QStringList());
            EXPECT_TRUE(confirmDone(fresh));
            EXPECT_EQ(item.takenBy(), form.count);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4 * 7);
}

TEST_F(SpecFile, ASaveOnAFullDiskKeepsTheOldFileAndSaysSo) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    saveAs(spec, path("spec.txt"));
    typeInto(spec.Text1, QStringLiteral("次の実験"));
    expectFullDiskKeepsOldFile(dialogs, path("spec.txt"), [&] { spec.FileMenuItem[2]->trigger(); });
}

// A megabyte of notes without a blank must not stall the screen.
TEST_F(SpecFile, NotesOfOneLongWordOpenWholeAtOnce) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    spec.Show();
    saveAs(spec, path("good.txt"));
    QList<QByteArray> lines = fileBytes(path("good.txt")).split('\n');
    const QByteArray word(1 << 20, 'w');
    lines[0] = '"' + word + "\"\r";
    writeBytes(path("long.txt"), lines.join('\n'));

    QElapsedTimer clock;
    clock.start();
    open(spec, path("long.txt"));
    QCoreApplication::processEvents();
    // Under a second on a quiet machine, most of it the text's own layout; breaking the word
    // anywhere took a minute and a half. The margin keeps the test steady on a busy machine.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(spec.RichTextBox1->toPlainText(), QString::fromLatin1(word));
}

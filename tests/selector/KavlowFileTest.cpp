#include "KavlowTestSupport.h"

#include "platform/Cp932.h"
#include "support/TakenCountForms.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using platform::MsgResult;

namespace {

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QString &text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(platform::encodeCp932(text).bytes);
}

QString fileText(const QString &path) {
    return platform::decodeCp932(fileBytes(path)).value_or(QString());
}

class KavlowFiles : public KavlowFixture {
protected:
    void saveAs(SelectionScreen &screen, const QString &path) {
        dialogs.answerFile(path);
        screen.FileMenuItem[3]->trigger();
    }
    void open(SelectionScreen &screen, const QString &path) {
        dialogs.answerFile(path);
        screen.FileMenuItem[1]->trigger();
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(KavlowFiles, CharacteristicFile_KeepsWhatTheScreenShows) {
    frm0Syogen_3 &kind = startTool();
    clickOption(kind.optBunKSuu);
    typeInto(kind.TxtBurTi, "3");
    const QString path = folder.filePath("kind.txt");
    saveAs(kind, path);
    EXPECT_EQ(kind.CurrentFile, path);
    EXPECT_EQ(fileText(path), "#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n"
                              "\"3\"\r\n0\r\n\r\n\r\n\r\n\r\n\r\n");

    // Simple measured percent data, saved to a second file.
    clickOption(kind.optTanRyou);
    kind.Check2->setChecked(true);
    const QString percent = folder.filePath("percent.txt");
    saveAs(kind, percent);
    EXPECT_EQ(fileText(percent), "#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"
                                 "\"\"\r\n1\r\n\r\n\r\n\r\n\r\n\r\n");

    open(kind, path);
    EXPECT_TRUE(kind.optBunKSuu->value());
    EXPECT_FALSE(kind.optTanRyou->value());
    EXPECT_EQ(kind.TxtBurTi->text(), "3");
    EXPECT_TRUE(kind.TxtBurTi->isEnabled());
    EXPECT_FALSE(kind.Check2->isVisible());
    EXPECT_TRUE(kind.lblSetuMei->text().startsWith("良品、か　不良品"));
    EXPECT_EQ(newBoxes(), QStringList{}) << "a successful open says nothing";

    // What was opened goes on as if the user had chosen it.
    click(kind.Command1);
    EXPECT_EQ(dataKindFlags(), QStringList{"KindCountManyClasses"});
    click(frm1CKSelect_0::instance().cmdBack);

    open(kind, percent);
    EXPECT_TRUE(kind.optTanRyou->value());
    EXPECT_TRUE(kind.Check2->isVisible());
    EXPECT_TRUE(kind.Check2->isChecked());
    EXPECT_EQ(kind.TxtBurTi->text(), "");
    EXPECT_EQ(kind.CurrentFile, percent);

    // A file of the earlier design, thirteen empty lines, opens as a screen with nothing chosen.
    const QString empty = folder.filePath("empty.txt");
    writeFile(empty, QString("\r\n").repeated(13));
    open(kind, empty);
    for (platform::OptionButton *option : kindOptions(kind))
        EXPECT_FALSE(option->value()) << option->objectName().toStdString();
    EXPECT_EQ(kind.lblSetuMei->text(), "説明");
    EXPECT_FALSE(kind.TxtBurTi->isEnabled());
    EXPECT_FALSE(kind.Check2->isVisible());
}

TEST_F(KavlowFiles, RepetitionFile_KeepsTheItemsOfNoControlAndTheLayout) {
    frm0Syogen_3 &kind = startTool();
    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optTanRyou, QString());
    typeInto(repetition.txtInpC1, "10000");
    typeInto(repetition.txtInpC2, "");
    typeInto(repetition.txtInpR, "4");
    const QString path = folder.filePath("rep.txt");
    saveAs(repetition, path);
    EXPECT_EQ(fileText(path), "\"10000\"\r\n\"\"\r\n\r\n\r\n\"4\"\r\n\r\n\r\n\r\n");

    // A file whose free lines hold values: they come back on the next save, and the advice does
    // not run on opening.
    const QString other = folder.filePath("other.txt");
    writeFile(other, "\"500\"\r\n\"20\"\r\n7\r\n\"メモ\"\r\n\"6\"\r\n#TRUE#\r\n\r\n1.5\r\n");
    open(repetition, other);
    EXPECT_EQ(repetition.txtInpC1->text(), "500");
    EXPECT_EQ(repetition.txtInpC2->text(), "20");
    EXPECT_EQ(repetition.txtInpR->text(), "6");
    EXPECT_EQ(repetition.CurrentFile, other);
    typeInto(repetition.txtInpR, "8");
    repetition.FileMenuItem[2]->trigger(); // overwrite, without a dialog
    EXPECT_EQ(fileText(other),
              "\"500\"\r\n\"20\"\r\n7\r\n\"メモ\"\r\n\"8\"\r\n#TRUE#\r\n\r\n1.5\r\n");
    EXPECT_EQ(newBoxes(), QStringList{});
    EXPECT_EQ(dialogs.files().size(), 2u);
}

// A count of a file an earlier version saved may be a fraction, which its box refuses at next
// when typed. The file opens: the count stands in its box as the count taken for it (the nearest
// whole number, halves to even), the user is told, and next goes on with that count. A whole
// number stands as the file holds it.
TEST_F(KavlowFiles, ACountAnEarlierVersionSavedAsAFractionIsTakenAndSaid) {
    frm0Syogen_3 &kind = startTool();
    int checked = 0;
    for (const CountForm &form : EarlierCountForms) {
        SCOPED_TRACE(form.text);
        const QString classes = folder.filePath("classes.txt");
        writeFile(classes, QStringLiteral("#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n"
                                          "#FALSE#\r\n\"%1\"\r\n0\r\n\r\n\r\n\r\n\r\n\r\n")
                               .arg(QString::fromUtf8(form.text)));
        if (form.taken)
            dialogs.answer(MsgResult::OK);
        open(kind, classes);
        EXPECT_EQ(newBoxes(),
                  form.taken
                      ? QStringList{takenCountMessage(QStringLiteral("項目 7（分類数）の値"), form)}
                      : QStringList{});
        EXPECT_EQ(kind.TxtBurTi->text(), QString::fromUtf8(form.shown));
        // Two classes and more than two are told apart by the count taken.
        click(kind.Command1);
        EXPECT_EQ(newBoxes(), QStringList{});
        EXPECT_EQ(dataKindFlags(),
                  QStringList{form.count == 2 ? "KindCountTwoClasses" : "KindCountManyClasses"});
        frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
        ASSERT_TRUE(repetition.visible());

        const QString repetitions = folder.filePath("repetitions.txt");
        writeFile(repetitions, QStringLiteral("\"500\"\r\n\"20\"\r\n\r\n\r\n\"%1\"\r\n\r\n\r\n\r\n")
                                   .arg(QString::fromUtf8(form.text)));
        if (form.taken)
            dialogs.answer(MsgResult::OK);
        open(repetition, repetitions);
        EXPECT_EQ(newBoxes(), form.taken ? QStringList{takenCountMessage(
                                               QStringLiteral("項目 5（繰り返し数）の値"), form)}
                                         : QStringList{});
        EXPECT_EQ(repetition.txtInpR->text(), QString::fromUtf8(form.shown));
        click(repetition.Command1);
        EXPECT_EQ(newBoxes(), QStringList{});
        ASSERT_TRUE(frm1CKSelect_3::isLoaded() && frm1CKSelect_3::instance().visible());
        click(frm1CKSelect_3::instance().cmdBack);
        click(repetition.cmdBack);
        ASSERT_TRUE(kind.visible());
        ++checked;
    }
    EXPECT_EQ(checked, 7);

    // A fraction typed now is refused by its box, as before.
    typeInto(kind.TxtBurTi, "2.5");
    dialogs.answer(MsgResult::OK);
    click(kind.Command1);
    EXPECT_EQ(newBoxes(), QStringList{"分類数「2.5」は整数ではありません。"});
    EXPECT_TRUE(kind.visible());
}

TEST_F(KavlowFiles, ArrayFile_KeepsTheShownLambdaWithoutAdvising) {
    frm1CKSelect_3 &array = toArrayScreen();
    typeInto(array.txtInpA, "3");
    typeInto(array.txtinpB, "1000");
    dialogs.answer(MsgResult::OK);
    click(array.cmdRmd);
    const QString path = folder.filePath("array.txt");
    // "上書き保存" without a file asks for one.
    dialogs.answerFile(path);
    array.Toolbar1->button("SAVE")->click();
    EXPECT_EQ(fileText(path), "\"3\"\r\n\"1000\"\r\n\".003\"\r\n\r\n");
    EXPECT_EQ(array.CurrentFile, path);

    typeInto(array.txtInpA, "");
    typeInto(array.txtinpB, "");
    array.lblAnsRmd->clear();
    newBoxes();
    dialogs.answerFile(path);
    array.Toolbar1->button("OPEN")->click();
    EXPECT_EQ(array.txtInpA->text(), "3");
    EXPECT_EQ(array.txtinpB->text(), "1000");
    EXPECT_EQ(array.lblAnsRmd->text(), ".003");
    EXPECT_EQ(newBoxes(), QStringList{});
}

// λ reads when it is the one its costs give as the λ button shows it, in whatever form the number
// is written, or when none has been computed yet. It goes as soon as a cost is edited, so the
// screen never saves a λ beside costs it was not computed from.
TEST_F(KavlowFiles, ArrayFile_LambdaReadsOnlyBesideTheCostsItCameFrom) {
    frm1CKSelect_3 &array = toArrayScreen();
    const struct {
        const char *content;
        const char *a, *b, *lambda;
    } cases[] = {
        {"\"3\"\r\n\"1001\"\r\n\"0.003\"\r\n\r\n", "3", "1001", "0.003"},
        {"\"1\"\r\n\"1000000\"\r\n\".\"\r\n\r\n", "1", "1000000", "."},
        {"\"\"\r\n\"5\"\r\n\".\"\r\n\r\n", "", "5", "."},
        {"\"1E+300\"\r\n\"0\"\r\n\"\"\r\n\r\n", "1E+300", "0", ""},
        {"\"3\"\r\n\"1000\"\r\n\".003\"\r\n\r\n\r\n", "3", "1000", ".003"},
        // Costs in full-width forms are the costs their half-width twins are.
        {"\"３\"\r\n\"　１０００\"\r\n\".003\"\r\n\r\n", "３", "　１０００", ".003"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content);
        const QString path = folder.filePath(QString("read%1.txt").arg(++n));
        writeFile(path, QString::fromUtf8(c.content));
        open(array, path);
        EXPECT_EQ(newBoxes(), QStringList{});
        EXPECT_EQ(array.txtInpA->text(), QString::fromUtf8(c.a));
        EXPECT_EQ(array.txtinpB->text(), QString::fromUtf8(c.b));
        EXPECT_EQ(array.lblAnsRmd->text(), QString::fromUtf8(c.lambda));
        EXPECT_EQ(array.CurrentFile, path);
    }

    typeInto(array.txtInpA, "3");
    typeInto(array.txtinpB, "1000");
    dialogs.answer(MsgResult::OK);
    click(array.cmdRmd);
    ASSERT_EQ(array.lblAnsRmd->text(), ".003");
    typeInto(array.txtInpA, "4");
    EXPECT_EQ(array.lblAnsRmd->text(), QString());
    const QString saved = folder.filePath("edited.txt");
    saveAs(array, saved);
    EXPECT_EQ(fileText(saved), "\"4\"\r\n\"1000\"\r\n\"\"\r\n\r\n");
    newBoxes();
}

// A file that cannot be read whole changes nothing: not the screen, not its kept items and not
// the name that "上書き保存" uses.
TEST_F(KavlowFiles, UnreadableFiles_ChangeNothing) {
    frm1CKSelect_3 &array = toArrayScreen();
    frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
    frm0Syogen_3 &kind = frm0Syogen_3::instance();

    const QString kindFile = folder.filePath("kind.txt");
    const QString repFile = folder.filePath("rep.txt");
    const QString arrayFile = folder.filePath("array.txt");
    saveAs(kind, kindFile);
    saveAs(repetition, repFile);
    saveAs(array, arrayFile);
    const QString kindBefore = fileText(kindFile);
    const QString repBefore = fileText(repFile);
    const QString arrayBefore = fileText(arrayFile);

    const struct {
        SelectionScreen *screen;
        const char *content; // nullptr: the file does not exist
        const char *message;
    } cases[] = {
        {&kind, "#TRUE#\r\n#FALSE#\r\n", "項目 3 を読む前にファイルの終わりに達しました。"},
        {&kind,
         "#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n\"3\"\r\n0\r\n\r\n"
         "\r\n\r\n\r\n\r\n",
         "項目 1～6 で選ばれている特性値が二つ以上あります。"},
        {&kind,
         "#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n\"3\"\r\n2\r\n"
         "\r\n\r\n\r\n\r\n\r\n",
         "項目 8 の値「2」はチェックの状態 (0 または 1) として読めません。"},
        {&kind,
         "ja\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n\"3\"\r\n0\r\n"
         "\r\n\r\n\r\n\r\n\r\n",
         "項目 1 の値「ja」は真偽値として読めません。"},
        {&repetition, "\"1\"\r\n\"2\"\r\n\r\n\r\n\"3\"\r\n\r\n\r\n",
         "項目 8 を読む前にファイルの終わりに達しました。"},
        {&array, "\"1\"\r\n\"2\"\r\n", "項目 3 を読む前にファイルの終わりに達しました。"},
        // λ is shown as read, so it must be a number the λ button could show.
        {&array, "\"3\"\r\n\"1000\"\r\n\"NaN\"\r\n\r\n",
         "項目 3 の値「NaN」は指標λの値として読めません。"},
        {&array, "\"3\"\r\n\"1000\"\r\n\"inf\"\r\n\r\n",
         "項目 3 の値「inf」は指標λの値として読めません。"},
        {&array, "\"3\"\r\n\"1000\"\r\n\"1e999\"\r\n\r\n",
         "項目 3 の値「1e999」は指標λの値として読めません。"},
        {&array, "\"3\"\r\n\"1000\"\r\n\".003x\"\r\n\r\n",
         "項目 3 の値「.003x」は指標λの値として読めません。"},
        // λ must be the one the λ button shows for the file's costs.
        {&array, "\"100\"\r\n\"10000\"\r\n\"5\"\r\n\r\n",
         "項目 3 の指標λ「5」は、ａ「100」とｂ「10000」から求めた λ「.01」と合いません。"},
        {&array, "\"3\"\r\n\"1000\"\r\n\"0.0031\"\r\n\r\n",
         "項目 3 の指標λ「0.0031」は、ａ「3」とｂ「1000」から求めた λ「.003」と合いません。"},
        {&array, "\"1E+300\"\r\n\"0\"\r\n\".5\"\r\n\r\n",
         "項目 1 のａ「1E+300」は大きすぎて、指標λを計算できません。"},
        {&array, "\"3\"\r\n\"1e39\"\r\n\"0\"\r\n\r\n",
         "項目 2 のｂ「1e39」は大きすぎて、指標λを計算できません。"},
        {&array, "\"3\"\r\n\"\"\r\n\".003\"\r\n\r\n",
         "項目 2 のｂが空欄のため、項目 3 の指標λ「.003」は求められません。"},
        {&array, "\"3\"\r\n\"0\"\r\n\"1\"\r\n\r\n",
         "項目 3 の指標λ「1」は、ａ「3」とｂ「0」からは求められません。"},
        // A cost is its whole text, as typed into its box.
        {&array, "\"3x\"\r\n\"1000\"\r\n\".003\"\r\n\r\n",
         "項目 1 のａ「3x」は数値ではありません。"},
        {&array, "\"3\"\r\n\"1,000\"\r\n\"3.\"\r\n\r\n",
         "項目 2 のｂ「1,000」は数値ではありません。"},
        // One blank line may follow the last item, no more; every screen file alike.
        {&array, "\"3\"\r\n\"1000\"\r\n\".003\"\r\n\r\n\r\n\r\n", "項目は 4 までのはず"},
        {&array, "\"3\"\r\n\"1000\"\r\n\".003\"\r\n\r\n\"extra\"\r\n", "項目は 4 までのはず"},
        {&repetition, "\"1\"\r\n\"2\"\r\n\r\n\r\n\"3\"\r\n\r\n\r\n\r\n9\r\n",
         "項目は 8 までのはず"},
        {&kind,
         "#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n\"3\"\r\n0\r\n"
         "\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
         "項目は 13 までのはず"},
        {&array, nullptr, "見つかりません"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const QString path = folder.filePath(QString("bad%1.txt").arg(++n));
        if (c.content)
            writeFile(path, QString::fromUtf8(c.content));
        c.screen->Show();
        const QString current = c.screen->CurrentFile;
        dialogs.answer(MsgResult::OK);
        open(*c.screen, path);
        const QStringList shown = newBoxes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.message))) << shown[0].toStdString();
        EXPECT_EQ(c.screen->CurrentFile, current);
        // Saving again writes the screen as it was, with its kept items as they were.
        c.screen->FileMenuItem[2]->trigger();
    }
    EXPECT_EQ(fileText(kindFile), kindBefore);
    EXPECT_EQ(fileText(repFile), repBefore);
    EXPECT_EQ(fileText(arrayFile), arrayBefore);
}

TEST_F(KavlowFiles, FailedSave_LeavesTheOldFileAndTheNameAsTheyWere) {
    frm0Syogen_3 &kind = startTool();
    clickOption(kind.optTARyou);
    typeInto(kind.TxtBurTi, "5");
    const QString path = folder.filePath("kind.txt");
    saveAs(kind, path);
    const QByteArray before = fileBytes(path);

    // A folder where the file should go, and a character the file's code page cannot hold.
    QDir(folder.path()).mkdir("taken.txt");
    dialogs.answer(MsgResult::OK);
    saveAs(kind, folder.filePath("taken.txt"));
    EXPECT_EQ(newBoxes().size(), 1);
    EXPECT_EQ(kind.CurrentFile, path);

    typeInto(kind.TxtBurTi, QString::fromUtf8("5😀"));
    dialogs.answer(MsgResult::OK);
    kind.FileMenuItem[2]->trigger();
    EXPECT_EQ(newBoxes(), QStringList{QString::fromUtf8("分類数「5😀」の文字 「😀」(U+1F600) は"
                                                        "シフト JIS で保存できないため、ファイルを"
                                                        "書きませんでした。")});
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(dialogs.boxes().back().title, "Kavlow");
    EXPECT_EQ(kind.TxtBurTi->text(), QString::fromUtf8("5😀"));

    // The costs' boxes are named as the screen labels them.
    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optTARyou, "5");
    typeInto(repetition.txtInpC1, QString::fromUtf8("1000€"));
    dialogs.answer(MsgResult::OK);
    saveAs(repetition, folder.filePath("rep.txt"));
    EXPECT_EQ(newBoxes(),
              QStringList{QString::fromUtf8("実験自体をもう一回行った時のコスト「1000€」の文字 "
                                            "「€」(U+20AC) はシフト JIS で保存できないため、"
                                            "ファイルを書きませんでした。")});
    EXPECT_FALSE(QFile::exists(folder.filePath("rep.txt")));
}

TEST_F(KavlowFiles, CancelledDialogs_AreSilentAndKeepTheName) {
    frm0Syogen_3 &kind = startTool();
    const QString path = folder.filePath("kind.txt");
    saveAs(kind, path);
    dialogs.cancelFile();
    kind.FileMenuItem[1]->trigger();
    dialogs.cancelFile();
    kind.FileMenuItem[3]->trigger();
    EXPECT_EQ(kind.CurrentFile, path);
    EXPECT_EQ(newBoxes(), QStringList{});
    ASSERT_EQ(dialogs.files().size(), 3u);
    EXPECT_EQ(dialogs.files()[0].filter, "テキスト(*.txt)|*.txt|すべて(*.*)|*.*");
    EXPECT_EQ(dialogs.files()[1].kind, platform::ScriptedDialogs::FileKind::Open);
    EXPECT_EQ(dialogs.files()[1].initialPath, path);
}

#include "anova/ReadTableSteps.h"
#include "anova/WorkedTableFixture.h"

#include "platform/Cp932.h"
#include "platform/Toolbar.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class AnovaFile : public WorkedTableFixture {
protected:
    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    void saveAs(const QString &file) {
        dialogs.answerFile(file);
        screen().mnuFileItem[3]->trigger();
    }
    void open(const QString &file) {
        dialogs.answerFile(file);
        screen().mnuFileItem[1]->trigger();
    }
    // The file's lines, decoded, without their CR LF.
    QStringList lines(const QString &file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList out = platform::decodeCp932(bytes).value_or(QString()).split(q("\r\n"));
        out.removeLast();
        return out;
    }
    void writeLines(const QString &file, const QStringList &content) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::encodeCp932(content.join(q("\r\n")) + q("\r\n")).bytes);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(AnovaFile, ATableSavedAtEveryStepReadsBackIntoTheSameTable) {
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        handOver();
        runSteps(steps);
        const QString file = path("table.txt");
        saveAs(file);
        const Shown saved = shown();
        EXPECT_TRUE(std::count(saved.heights.begin(), saved.heights.end(), 0) > 0);

        // A fresh screen, just handed over, takes the saved table and the step it was saved at.
        frm6BS::Unload();
        mdlDeclare::ExperimentName = q("別の実験");
        handOver();
        ASSERT_NE(shown(), saved);
        open(file);
        EXPECT_EQ(shown(), saved);
        const std::vector<bool> states[] = {Proposed, Pooled, Evaluated, Contributed};
        EXPECT_EQ(stepStates(), states[steps]);
        EXPECT_TRUE(dialogs.boxes().empty());
        frm6BS::Unload();
        mdlDeclare::ExperimentName = q("射出成形");
    }
}

TEST_F(AnovaFile, TheFileListsTheCellsColumnByColumnThenTheTitleAndTheHeights) {
    handOver();
    grid().setTextMatrix(3, 0, q("温度"));
    const QString file = path("layout.txt");
    saveAs(file);
    const QStringList content = lines(file);
    ASSERT_EQ(content.size(), 601);
    EXPECT_EQ(content[0], q("\"因子名\""));
    EXPECT_EQ(content[1], q("\"\""));        // cell (1, 0)
    EXPECT_EQ(content[3], q("\"温度\""));    // cell (3, 0)
    EXPECT_EQ(content[50], q("\"記号\""));   // cell (0, 1)
    EXPECT_EQ(content[52], q("\"A\""));      // cell (2, 1)
    EXPECT_EQ(content[500 + 7], q("\"7\"")); // column 10 keeps the initial row order
    EXPECT_EQ(content[550], q("\"射出成形 　分散分析表\""));
    EXPECT_EQ(content[551], q("300"));
    EXPECT_EQ(content[551 + 6], q("0")); // row 6, the emptied error column, is hidden
    EXPECT_EQ(content[551 + 49], q("300"));
}

TEST_F(AnovaFile, SaveWritesToTheLastChosenFileAndAsksForANameOnlyAtFirst) {
    handOver();
    frm6BS &s = screen();
    // Entry 2 with no file chosen yet asks; a cancel writes nothing and says nothing.
    dialogs.cancelFile();
    s.mnuFileItem[2]->trigger();
    ASSERT_EQ(dialogs.files().size(), 1u);
    EXPECT_EQ(dialogs.files()[0].kind, platform::ScriptedDialogs::FileKind::Save);
    EXPECT_EQ(dialogs.files()[0].filter, q("テキスト(*.txt)|*.txt|すべて(*.*)|*.*"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    const QString file = path("plain"); // used as typed, no extension added
    dialogs.answerFile(file);
    s.Toolbar2->button(q("SAVE"))->click();
    ASSERT_TRUE(QFile::exists(file));

    // From now on entry 2 and the toolbar button write straight to it.
    runSteps(1);
    s.mnuFileItem[2]->trigger();
    EXPECT_EQ(lines(file)[50 * 1 + 10], q("\"(e1)\""));
    platform::pressButton(s.cmdFhyouka);
    platform::pressButton(s.cmdKiyo);
    s.Toolbar2->button(q("SAVE"))->click();
    EXPECT_EQ(lines(file)[50 * 7 + 2], q("\"70.15\""));
    EXPECT_EQ(dialogs.files().size(), 2u);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(AnovaFile, ABadFileIsRefusedWithItsReasonAndLeavesTheTableAsItWas) {
    handOver();
    runSteps(1);
    const QString good = path("good.txt");
    saveAs(good);
    const QStringList content = lines(good);
    frm6BS::Unload();
    handOver();
    const Shown before = shown();

    struct Case {
        const char *name;
        QStringList content;
        const char *reason;
    };
    QStringList badHeight = content;
    badHeight[551 + 20] = q("高い");
    QStringList negative = content;
    negative[551 + 3] = q("-300");
    const std::vector<Case> cases = {
        {"missing.txt", {}, "見つかりません"},  {"short.txt", content.mid(0, 600), "項目 601"},
        {"empty.txt", {q("")}, "項目 2"},       {"height.txt", badHeight, "項目 572"},
        {"negative.txt", negative, "項目 555"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name);
        if (!c.content.isEmpty())
            writeLines(file, c.content);
        dialogs.answer(platform::MsgResult::OK);
        open(file);
        ASSERT_FALSE(dialogs.boxes().empty());
        EXPECT_TRUE(dialogs.boxes().back().text.contains(q(c.reason)))
            << dialogs.boxes().back().text.toStdString();
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(stepStates(), Proposed);
    }

    // Items past the last are refused, as in every screen file; one blank line after the last
    // item, as an editor may leave, is no item and the file reads.
    QStringList longer = content;
    longer << q("\"余分\"") << q("12");
    QStringList blankLines = content;
    blankLines << QString() << QString();
    for (const auto &[name, lines] :
         {std::pair{"longer.txt", longer}, {"blanks.txt", blankLines}}) {
        SCOPED_TRACE(name);
        writeLines(path(name), lines);
        dialogs.answer(platform::MsgResult::OK);
        open(path(name));
        ASSERT_FALSE(dialogs.boxes().empty());
        EXPECT_TRUE(dialogs.boxes().back().text.contains(q("項目は 601 までのはず")))
            << dialogs.boxes().back().text.toStdString();
        EXPECT_EQ(shown(), before);
    }
    QStringList blankLine = content;
    blankLine << QString();
    writeLines(path("blank.txt"), blankLine);
    const std::size_t boxesBefore = dialogs.boxes().size();
    open(path("blank.txt"));
    EXPECT_EQ(dialogs.boxes().size(), boxesBefore);
    EXPECT_EQ(cell(10, 1), q("(e1)"));
}

TEST_F(AnovaFile, ACancelledOpenChangesNothingAndSaysNothing) {
    handOver();
    const Shown before = shown();
    dialogs.cancelFile();
    screen().Toolbar2->button(q("OPEN"))->click();
    ASSERT_EQ(dialogs.files().size(), 1u);
    EXPECT_EQ(dialogs.files()[0].kind, platform::ScriptedDialogs::FileKind::Open);
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(AnovaFile, MarksAndRatiosReadFromAFileGiveWayToTheNewEvaluation) {
    // The worked table after all three steps: C (row 5) carries "*" and the ratio 3.16. Read
    // back into a fresh hand-over and taken back to pooling, the user pools C as well:
    //   (e1) = e1 + AB + C + D = 5 df, 1.225 + 1.563 + 7.023 + 0.563 = 10.374, V 2.075;
    //   against e2 (V 0.20): 10.375 > F5%(5, 8) = 3.69, so (e1) is the error with 5 df.
    //   A 138.06 / 2.075 = 66.53 and B 45.56 / 2.075 = 21.96, both above F1%(1, 5) = 16.26.
    //   Contributions: A (138.063 − 2.075) / 195.618 = 69.52 %, B 22.23 %; C none.
    handOver();
    runSteps(3);
    ASSERT_EQ(cell(5, 6), q("*"));
    ASSERT_EQ(cell(5, 7), q("3.16"));
    const QString file = path("table.txt");
    saveAs(file);
    frm6BS::Unload();
    handOver();
    open(file);
    ASSERT_EQ(stepStates(), Contributed);
    for (int back = 0; back < 3; ++back)
        platform::pressButton(screen().cmdBack);
    ASSERT_EQ(stepStates(), Proposed);
    screen().optMarutuika->setValue(true);
    clickCell(5, 8);
    ASSERT_EQ(cell(5, 8), q("○"));

    runSteps(2);
    EXPECT_EQ(cell(10, 4), q("2.075"));
    EXPECT_EQ(cell(2, 5), q("66.53"));
    EXPECT_EQ(cell(3, 5), q("21.96"));
    for (int col : {5, 6, 7})
        EXPECT_EQ(cell(5, col), QString()) << col;
    platform::pressButton(screen().cmdKiyo);
    EXPECT_EQ(cell(2, 7), q("69.52"));
    EXPECT_EQ(cell(3, 7), q("22.23"));
    EXPECT_EQ(cell(5, 7), QString());
    EXPECT_TRUE(dialogs.boxes().empty());
}

// A refused file does not become the file "上書き" writes to; and a save that the disk cannot
// hold leaves the old file whole and says so.
TEST_F(AnovaFile, ARefusedFileIsNotOverwrittenAndAFullDiskKeepsTheOldFile) {
    handOver();
    const QString good = path("good.txt");
    saveAs(good);
    QStringList tall = lines(good);
    tall[551 + 4] = q("1E+300"); // a row height beyond any the table lays out
    const QString bad = path("tall.txt");
    writeLines(bad, tall);
    const QByteArray badBytes = fileBytesOf(bad);
    const Shown before = shown();

    dialogs.answer(platform::MsgResult::OK);
    open(bad);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes().back().text.contains(q("項目 556 ")))
        << dialogs.boxes().back().text.toStdString();
    EXPECT_EQ(shown(), before);
    runSteps(1);
    screen().mnuFileItem[2]->trigger();
    EXPECT_EQ(fileBytesOf(bad), badBytes);
    EXPECT_EQ(lines(good)[50 * 1 + 10], q("\"(e1)\""));

    platform::pressButton(screen().cmdFhyouka);
    expectFullDiskKeepsOldFile(dialogs, good, [&] { screen().mnuFileItem[2]->trigger(); });
}

TEST_F(AnovaFile, AReadTableResumesTheStepItWasSavedAt) {
    readtablesteps::expectReadTablesResumeTheirSteps(dialogs, QDir(folder.path()),
                                                     [this] { handOver(); });
}

// A table the steps do not lead to (a figure changed in the file, or a pooling mark taken off
// after the contributions) is shown as read, and the screen says to start again at pooling.
TEST_F(AnovaFile, ATableTheStepsDoNotLeadToIsShownAndPoolingIsAskedFor) {
    handOver();
    runSteps(3);
    const QString saved = path("saved.txt");
    saveAs(saved);
    const QStringList content = lines(saved);
    ASSERT_EQ(content[50 * 1 + 10], q("\"(e1)\""));
    QStringList changed = content;
    changed[50 * 4 + 10] = q("\"9.999\""); // the variance of (e1)
    QStringList unmarked = content;
    ASSERT_EQ(unmarked[50 * 8 + 4], q("\"○\""));
    unmarked[50 * 8 + 4] = q("\"\""); // AB's pooling mark
    for (const auto &[name, text] :
         {std::pair{"changed.txt", changed}, {"unmarked.txt", unmarked}}) {
        SCOPED_TRACE(name);
        writeLines(path(name), text);
        frm6BS::Unload();
        handOver();
        const std::size_t before = dialogs.boxes().size();
        dialogs.answer(platform::MsgResult::OK);
        open(path(name));
        ASSERT_EQ(dialogs.boxes().size(), before + 1);
        EXPECT_EQ(dialogs.boxes().back().text,
                  q("読み込んだ表は、その○印から誤差統合・Ｆ検定・寄与率をたどり直した表と合い"
                    "ません。誤差統合から順にクリックしてやり直して下さい。"));
        EXPECT_EQ(stepStates(), Proposed);
        EXPECT_EQ(cell(2, 7), q("70.15"));
        runSteps(3);
        EXPECT_EQ(stepStates(), Contributed);
    }
}

// Once the data have been handed over, a table is read only when its hand-over figures stand for
// this experiment's to the digits the grid shows them with: the same figure in another form is
// read (and shown as the grid writes it), a figure off by a unit of the last shown digit, one
// written in fewer digits, an emptied one, a hidden row or a row this experiment lacks are
// refused at that row, and the screen stays as it was.
TEST_F(AnovaFile, AnEditedTableIsReadOnlyWhileItsHandOverFiguresAreThisExperiments) {
    handOver();
    runSteps(1);
    const QString saved = path("saved.txt");
    saveAs(saved);
    const QStringList content = lines(saved);
    // Row 2 is A: its sum of squares on line 50 * 3 + 2, its variance on 50 * 4 + 2, its height
    // on 551 + 2; row 6 is blank and hidden.
    ASSERT_EQ(content[152], q("\"138.063\""));
    ASSERT_EQ(content[202], q("\"138.06\""));
    frm6BS::Unload();
    handOver();
    const Shown before = shown();

    const QString intro = q("このファイルは、この画面の実験のものではありません。\n");
    struct Case {
        const char *name;
        std::vector<std::pair<int, const char *>> lines;
        const char *says; // empty: the file is read
    };
    const std::vector<Case> cases = {
        {"more digits", {{152, "\"138.0630\""}}, ""},
        {"exponent", {{152, "\"1.38063E+2\""}, {202, "\"1.3806E2\""}}, ""},
        {"within half a digit", {{152, "\"138.0634\""}}, ""},
        {"a unit off",
         {{152, "\"138.064\""}},
         "分散分析表の 3行 4列目（「A」の変動）は、ファイルでは「138.064」、この実験のデータでは"
         "「138.063」です。"},
        {"fewer digits",
         {{152, "\"1E+2\""}},
         "分散分析表の 3行 4列目（「A」の変動）は、ファイルでは「1E+2」、この実験のデータでは"
         "「138.063」です。"},
        {"emptied",
         {{202, "\"\""}},
         "分散分析表の 3行 5列目（「A」の分散）は、ファイルでは空欄、この実験のデータでは"
         "「138.06」です。"},
        {"hidden", {{553, "0"}}, "分散分析表の 3行目（「A」）は、ファイルでは隠れています。"},
        {"a row this experiment lacks",
         {{56, "\"F\""}, {106, "\"1\""}},
         "分散分析表の 7行 2列目（「F」の記号）は、ファイルでは「F」、この実験のデータでは空欄"
         "です。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList edited = content;
        for (const auto &[line, text] : c.lines)
            edited[line] = q(text);
        const QString file = path("edited.txt");
        writeLines(file, edited);
        frm6BS::Unload();
        handOver();
        const std::size_t boxes = dialogs.boxes().size();
        if (*c.says == '\0') {
            open(file);
            EXPECT_EQ(dialogs.boxes().size(), boxes) << dialogs.boxTexts().join('\n').toStdString();
            EXPECT_EQ(stepStates(), Pooled);
            EXPECT_EQ(cell(2, 3), q("138.063"));
            EXPECT_EQ(cell(2, 4), q("138.06"));
            continue;
        }
        dialogs.answer(platform::MsgResult::OK);
        open(file);
        ASSERT_EQ(dialogs.boxes().size(), boxes + 1);
        EXPECT_EQ(dialogs.boxes().back().text, intro + q(c.says));
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(stepStates(), Proposed);
    }
}

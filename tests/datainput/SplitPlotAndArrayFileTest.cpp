/*
 * These tests drive the array screen through its buttons, menu and toolbar, then compare what it
 * shows with the split-plot state in basBnksDeclare and with the bytes of saved files. The
 * split-plot mode and series widths live outside the screen, so the fixture resets them along with
 * it. Dialogs are scripted: an answer is queued before the action that opens the box or file
 * dialog. The file tests build on the same fixture and make damaged files by altering a good one
 * that the screen saved itself.
 */
#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "platform/Controls.h"
#include "platform/ItemLineText.h"
#include "platform/Placement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Toolbar.h"
#include "shell/basAll.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using platform::MsgResult;

namespace {

class SplitPlot : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen is a shared instance, so it is dropped first and shown again only after the
        // global split-plot state is back to its start values.
        frm3Ck::Unload();
        basBnksDeclare::SplitPlotMode = false;
        basBnksDeclare::SplitSeriesWidths = {};
        screen().Show();
    }
    // A box that no test had queued an answer for fails the test here, even if nothing else
    // noticed it.
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(u'|').toStdString();
    }

    frm3Ck &screen() { return frm3Ck::instance(); }

    // The three bars as "caption:width" from left to right, each starting where the one before
    // it ends.
    QStringList bars() {
        QStringList out;
        double left = 0;
        for (int i = 1; i <= 3; ++i) {
            QLabel *bar = screen().LblBnks[i];
            // Each bar must start at the sum of the widths before it. In pattern 1 that is 0, 600
            // and 1800; in pattern 2 the third bar has no width but still starts at 4200.
            EXPECT_DOUBLE_EQ(platform::leftTwips(bar), left) << i;
            left += platform::widthTwips(bar);
            out << QStringLiteral("%1:%2").arg(bar->text()).arg(platform::widthTwips(bar));
        }
        return out;
    }

    platform::ScriptedDialogs dialogs;
};

// Joins the eight captions from the first run to the last, with "-" for an empty cell. Captions
// may be longer than one character, so the result can be too: "B1B2B1B2----".
QString arrayColumn(int column) {
    QString levels;
    for (int run = 0; run < 8; ++run) {
        const QString caption = frm3Ck::instance().levelCell(run, column)->text();
        levels += caption.isEmpty() ? QStringLiteral("-") : caption;
    }
    return levels;
}

} // namespace

TEST_F(SplitPlot, PatternButtonCyclesPatternOnePatternTwoAndOff) {
    frm3Ck &s = screen();
    // Switching on shows the frame but chooses no pattern; the bars are created by the first
    // press.
    basBnksDeclare::SplitPlotOn();
    EXPECT_TRUE(s.Frame2->isVisible());
    EXPECT_FALSE(s.LblBnks.exists(1)); // no bars before the first press

    struct Step {
        int pattern;
        bool on;
        QString caption;
        QStringList bars;
        QString note;
        // Indexed 1 to 3 like the bars, with entry 0 unused. One unit is 600 twips of bar: widths
        // 1, 2, 4 give bars of 600, 1200 and 2400.
        std::array<int, 4> widths;
    };
    const QString basic = QStringLiteral("上の分割は基本パターンです");
    // The third press switches the mode off but leaves the widths of pattern 2 in place. The
    // fourth starts again at pattern 1, which shows that the cycle has no separate off number
    // after 3.
    const std::vector<Step> steps = {
        {1, true, "分割パターン1", {"1群:600", "2群:1200", "3群:2400"}, basic, {0, 1, 2, 4}},
        {2, true, "分割パターン2", {"1群:1800", "2群:2400", "3群:0"}, "", {0, 3, 4, 0}},
        {3, false, "分割パターン", {}, "", {0, 3, 4, 0}},
        {1, true, "分割パターン1", {"1群:600", "2群:1200", "3群:2400"}, basic, {0, 1, 2, 4}},
    };
    for (const Step &step : steps) {
        platform::pressButton(s.Command3);
        EXPECT_EQ(s.BuN, step.pattern);
        EXPECT_EQ(basBnksDeclare::SplitPlotMode, step.on) << step.pattern;
        EXPECT_EQ(s.Command3->text(), step.caption);
        // The button must stay usable after the press that switches off, since the next press is
        // what switches on again. SplitPlotOff() differs in that it disables the button.
        EXPECT_TRUE(s.Command3->isEnabled());
        EXPECT_EQ(s.Frame2->isVisible(), step.on);
        EXPECT_EQ(s.LblBunkatu->isVisible(), step.on);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(basBnksDeclare::SplitSeriesWidths[k], step.widths[k]) << step.pattern;
        if (step.on) {
            EXPECT_EQ(bars(), step.bars);
            EXPECT_EQ(s.LblBunkatu->text(), step.note);
            EXPECT_EQ(platform::backColor(s.LblBnks[1]), QColor(255, 255, 200));
        }
    }
    // The bars lie under the seven columns, 2 mm below the last run.
    EXPECT_EQ(platform::leftTwips(s.Frame2), platform::leftTwips(s.lblSjnA[7]));
    // The bars take 4200 twips of this width; the tolerance of 15 twips is one pixel at 96 dpi.
    EXPECT_NEAR(platform::widthTwips(s.Frame2), 4215, 15);
}

TEST_F(SplitPlot, SwitchedOnAgainAfterTheButtonTookItOffCountsAsNoPatternAtConfirm) {
    frm3Ck &s = screen();
    basBnksDeclare::SplitPlotOn();
    // Three presses end in the off state, with the pattern number left at 3.
    for (int i = 0; i < 3; ++i)
        platform::pressButton(s.Command3);
    ASSERT_EQ(s.BuN, 3);
    // This turns the mode on without touching the number, giving the one combination the confirm
    // button has to question: mode on, pattern 3.
    basBnksDeclare::SplitPlotOn(); // the specification says "使う" again

    // Yes keeps split-plot, but there is still no pattern to confirm with, so a second box follows
    // and the confirmation does not go through.
    dialogs.answer(MsgResult::Yes);
    dialogs.answer(MsgResult::OK);
    platform::pressButton(s.cmdKakutei);
    ASSERT_EQ(dialogs.boxTexts().size(), 2);
    EXPECT_EQ(dialogs.boxTexts()[0], QStringLiteral("分割法を続けますか？"));
    EXPECT_TRUE(s.cmdKakutei->isEnabled()); // not confirmed

    // With split-plot off, pattern 3 is the ordinary switched-off state: no question.
    basBnksDeclare::SplitPlotOff();
    platform::pressButton(s.cmdKakutei);
    // Still the two boxes from before: this press asked nothing, and the disabled button shows
    // that it confirmed.
    EXPECT_EQ(dialogs.boxTexts().size(), 2);
    EXPECT_FALSE(s.cmdKakutei->isEnabled());
}

TEST_F(SplitPlot, SpecificationSwitchKeepsThePatternForWhenItComesBack) {
    frm3Ck &s = screen();
    basBnksDeclare::SplitPlotOn();
    platform::pressButton(s.Command3);
    platform::pressButton(s.Command3);
    // Unlike a third press of the button, which would move on to pattern 3, this leaves the number
    // at 2, so switching on can bring back the same caption and bars.
    basBnksDeclare::SplitPlotOff();
    EXPECT_FALSE(s.Command3->isEnabled());
    EXPECT_EQ(s.BuN, 2);
    basBnksDeclare::SplitPlotOn();
    EXPECT_EQ(s.Command3->text(), QStringLiteral("分割パターン2"));
    EXPECT_EQ(bars(), (QStringList{"1群:1800", "2群:2400", "3群:0"}));
}

// --- Array screen file ----------------------------------------------------------------------

class ArrayFile : public SplitPlot {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // The file name is queued first because the dialog opens while the menu action runs. Entry 3
    // asks for a name; entry 2, used further down, overwrites the current file.
    void saveAs(const QString &file) {
        dialogs.answerFile(file);
        screen().FileMenuIndex[3]->trigger();
    }
    void open(const QString &file) {
        dialogs.answerFile(file);
        QTest::mouseClick(screen().Toolbar2->button(QStringLiteral("OPEN")), Qt::LeftButton);
    }

    // Removed with its files when the fixture is destroyed, so each test starts with an empty
    // folder.
    QTemporaryDir dir;
};

TEST_F(ArrayFile, RoundTripRestoresCellsHeadingsAndPattern) {
    frm3Ck &s = screen();
    s.Text1[0]->setText(QStringLiteral("温度"));
    // Quotes inside a heading check that the text survives the quoting used in the file.
    s.Text1[2]->setText(QStringLiteral("B\"C\""));
    // The first four runs get B1, B2, B1, B2 and the others are emptied, so both long captions and
    // blanks have to survive.
    for (int r = 0; r < 8; ++r)
        s.lblSjnC[r]->setText(r < 4 ? QStringLiteral("B%1").arg(r % 2 + 1) : QString());
    basBnksDeclare::SplitPlotOn();
    platform::pressButton(s.Command3);
    platform::pressButton(s.Command3);
    const QString file = path(QStringLiteral("array.txt"));
    saveAs(file);

    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = raw.readAll().split('\n');
    ASSERT_EQ(lines.size(), 70); // 69 items, each ending in CR LF
    // Cells are stored column by column, eight runs each, so the index is 8 x column + run: 16 is
    // the first run of the third column and 20 its fifth, which is blank. The seven headings
    // follow at 56 to 62 and the pattern number at 63.
    EXPECT_EQ(lines[16], QByteArray("\"B1\"\r"));
    EXPECT_EQ(lines[20], QByteArray("\"\"\r"));
    EXPECT_EQ(lines[63], QByteArray("2\r"));
    EXPECT_EQ(lines[65], QByteArray("13171450\r")); // 250 + 256 * 250 + 65536 * 200
    EXPECT_EQ(lines[68], QByteArray("#TRUE#\r"));

    // Everything changes, then the file brings it back.
    s.Text1[0]->setText(QStringLiteral("X"));
    s.lblSjnC[0]->setText(QStringLiteral("9"));
    s.lblSjnA[7]->setText(QString());
    // Mode and button are off before the file is opened, so finding them on afterwards proves that
    // the load did it.
    basBnksDeclare::SplitPlotOff();
    open(file);
    EXPECT_EQ(s.Text1[0]->text(), QStringLiteral("温度"));
    EXPECT_EQ(s.Text1[2]->text(), QStringLiteral("B\"C\""));
    EXPECT_EQ(arrayColumn(2), QStringLiteral("B1B2B1B2----"));
    EXPECT_EQ(arrayColumn(0), QStringLiteral("11112222"));
    EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
    EXPECT_EQ(s.BuN, 2);
    EXPECT_TRUE(s.Command3->isEnabled());
    EXPECT_EQ(s.Command3->text(), QStringLiteral("分割パターン2"));
    EXPECT_TRUE(s.Frame2->isVisible());
    EXPECT_EQ(bars(), (QStringList{"1群:1800", "2群:2400", "3群:0"}));

    // Overwrite goes back to the opened file without asking.
    s.Text1[6]->setText(QStringLiteral("G2"));
    QTest::mouseClick(s.Toolbar2->button(QStringLiteral("SAVE")), Qt::LeftButton);
    // One dialog for saving and one for opening; the overwrite added none.
    EXPECT_EQ(dialogs.files().size(), 2u);
    platform::ItemReader reader = platform::ItemReader::fromFile(file);
    // Skips 56 cells and six headings, which leaves the seventh heading next.
    for (int i = 0; i < 62; ++i)
        reader.readAny();
    EXPECT_EQ(reader.readText(), QStringLiteral("G2"));
}

TEST_F(ArrayFile, FailedReadsChangeNothingAndSayWhy) {
    frm3Ck &s = screen();
    const QString good = path(QStringLiteral("good.txt"));
    saveAs(good);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = in.readAll().split('\n');
    in.close();

    // The lines keep their CR from the split, so joining them with LF gives back the saved bytes.
    // The file is closed when the lambda returns, before the screen reads it.
    const auto writeFile = [&](const QString &name, const QList<QByteArray> &content) {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content.join('\n'));
        return path(name);
    };
    QList<QByteArray> badPattern = lines;
    // The pattern item becomes a quoted text where a number belongs.
    badPattern[63] = "\"二\"\r";
    const struct {
        QString file;
        QString says;
    } cases[] = {
        {path(QStringLiteral("missing.txt")), QStringLiteral("missing.txt")},
        {writeFile(QStringLiteral("short.txt"), lines.mid(0, 60)), QString()},
        {writeFile(QStringLiteral("badpattern.txt"), badPattern), QString()},
    };
    // Heading, cell and mode now differ from what the good file holds, so anything taken over from
    // a refused file is noticed.
    s.Text1[1]->setText(QStringLiteral("今の見出し"));
    s.lblSjnD[3]->setText(QStringLiteral("4"));
    basBnksDeclare::SplitPlotOn();
    for (const auto &c : cases) {
        dialogs.answer(MsgResult::OK);
        open(c.file);
        ASSERT_FALSE(dialogs.boxes().empty());
        EXPECT_FALSE(dialogs.boxes().back().text.isEmpty());
        // Without an expected text, it is enough that the box says something.
        if (!c.says.isEmpty()) {
            EXPECT_TRUE(dialogs.boxes().back().text.contains(c.says)) << c.file.toStdString();
        }
        EXPECT_EQ(s.Text1[1]->text(), QStringLiteral("今の見出し"));
        EXPECT_EQ(s.lblSjnD[3]->text(), QStringLiteral("4"));
        EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
        EXPECT_EQ(s.BuN, 0);
    }
}

// The array file holds its 69 items and nothing after them: anything but one blank line after
// the last refuses the file, and the screen stays as it was.
TEST_F(ArrayFile, ItemsAfterTheLastRefuseTheFile) {
    frm3Ck &s = screen();
    s.Text1[1]->setText(QStringLiteral("保存した見出し"));
    const QString good = path(QStringLiteral("good.txt"));
    saveAs(good);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray saved = in.readAll();
    in.close();

    const struct {
        const char *name;
        QByteArray after;
        bool reads;
    } cases[] = {
        {"a text", "\"x\"\r\n", false},
        {"a flag", "#TRUE#\r\n", false},
        {"two blank lines", "\r\n\r\n", false},
        {"one blank line", "\r\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("after.txt"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(saved + c.after);
        // Closed before opening, so that the screen finds all the bytes on disk.
        out.close();
        // Set anew for each case: the saved heading coming back means the file was read, this one
        // staying means it was refused.
        s.Text1[1]->setText(QStringLiteral("今の見出し"));
        const size_t boxesBefore = dialogs.boxes().size();
        if (!c.reads)
            dialogs.answer(MsgResult::OK);
        open(file);
        if (c.reads) {
            EXPECT_EQ(dialogs.boxes().size(), boxesBefore);
            EXPECT_EQ(s.Text1[1]->text(), QStringLiteral("保存した見出し"));
            continue;
        }
        ASSERT_EQ(dialogs.boxes().size(), boxesBefore + 1);
        EXPECT_TRUE(dialogs.boxes().back().text.contains(QStringLiteral("項目は 69 までのはず")))
            << dialogs.boxes().back().text.toStdString();
        EXPECT_EQ(s.Text1[1]->text(), QStringLiteral("今の見出し"));
    }
}

TEST_F(ArrayFile, PatternThreeWithSplitPlotOnLoadsAsNoPatternChosen) {
    frm3Ck &s = screen();
    basBnksDeclare::SplitPlotOn();
    // Three presses and switching on again give mode on with pattern 3, and that pair is what gets
    // saved.
    for (int i = 0; i < 3; ++i)
        platform::pressButton(s.Command3);
    basBnksDeclare::SplitPlotOn();
    const QString file = path(QStringLiteral("three.txt"));
    saveAs(file);

    frm3Ck::Unload();
    screen().Show();
    open(file);
    EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
    // The 3 from the file is taken as 0, no pattern, while the mode stays on.
    EXPECT_EQ(screen().BuN, 0);
    EXPECT_EQ(screen().Command3->text(), QStringLiteral("分割パターン"));
    EXPECT_EQ(screen().LblBunkatu->text(), QString());

    // No gives up split-plot, so after the second box the mode is off. Answering Yes leaves it on
    // with nothing confirmed.
    dialogs.answer(MsgResult::No);
    dialogs.answer(MsgResult::OK);
    platform::pressButton(screen().cmdKakutei);
    EXPECT_EQ(dialogs.boxTexts().value(0), QStringLiteral("分割法を続けますか？"));
    EXPECT_FALSE(basBnksDeclare::SplitPlotMode);
}

TEST_F(ArrayFile, OverwriteBeforeAnyFileAsksForAName) {
    // With no file opened or saved yet, the overwrite entry falls back to the save dialog;
    // cancelling that must leave the file name empty.
    dialogs.cancelFile();
    screen().FileMenuIndex[2]->trigger();
    ASSERT_EQ(dialogs.files().size(), 1u);
    EXPECT_EQ(dialogs.files()[0].kind, platform::ScriptedDialogs::FileKind::Save);
    EXPECT_EQ(dialogs.files()[0].filter, QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*"));
    EXPECT_TRUE(screen().fileName().isEmpty());
}

// The split pattern picks the series widths and a level code lays out a column of the level
// values grid per level: out of their range, the file is refused, and "上書き" keeps writing to
// the file read before.
TEST_F(ArrayFile, APatternOrLevelCodeOutOfRangeRefusesTheFile) {
    frm3Ck &s = screen();
    const QString good = path(QStringLiteral("good.txt"));
    saveAs(good);
    QList<QByteArray> lines = fileBytesOf(good).split('\n');
    s.Text1[1]->setText(QStringLiteral("今の見出し"));

    struct Case {
        // Counted from 1, as in the messages, so item 64 is line index 63.
        int item;
        QByteArray value;
    };
    int n = 0;
    // The pattern is tried above its range, below it and far beyond an int. 16777216 is 256 x 256
    // x 256, one more than three colour bytes can hold. Items 5 and 12 are level cells, in the
    // first and second column, and so are quoted.
    for (const Case &c : {Case{64, "7"}, Case{64, "-1"}, Case{64, "1E+300"}, Case{66, "16777216"},
                          Case{5, "\"9\""}, Case{12, "\"1E+300\""}}) {
        SCOPED_TRACE(c.item);
        QList<QByteArray> changed = lines;
        changed[c.item - 1] = c.value + '\r';
        const QString bad = path(QStringLiteral("bad%1.txt").arg(++n));
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(changed.join('\n'));
        out.close();
        dialogs.answer(MsgResult::OK);
        open(bad);
        ASSERT_FALSE(dialogs.boxes().empty());
        // The space after the number keeps item 5 from matching a message about item 57.
        EXPECT_TRUE(dialogs.boxes().back().text.contains(QStringLiteral("項目 %1 ").arg(c.item)))
            << dialogs.boxes().back().text.toStdString();
        // Item 5 is the fifth run of this column, so a "9" taken over from the file would show
        // here.
        EXPECT_EQ(arrayColumn(0), QStringLiteral("11112222"));
        EXPECT_EQ(s.BuN, 0);

        // The refused file must not become the current one: the overwrite goes to the good file,
        // and the bad one keeps its bytes.
        screen().FileMenuIndex[2]->trigger();
        EXPECT_EQ(s.fileName(), good);
        EXPECT_EQ(fileBytesOf(bad), changed.join('\n'));
    }
    // The overwrites went to the file read before, with the heading typed since.
    platform::ItemReader reader = platform::ItemReader::fromFile(good);
    // Skips 56 cells and the first heading, which leaves the second one, typed after the first
    // save.
    for (int i = 0; i < 57; ++i)
        reader.readAny();
    EXPECT_EQ(reader.readText(), QStringLiteral("今の見出し"));
}

TEST_F(ArrayFile, ASaveOnAFullDiskKeepsTheOldFileAndSaysSo) {
    const QString file = path(QStringLiteral("array.txt"));
    saveAs(file);
    // Makes the new content differ from the saved file, so a partial or completed overwrite could
    // be told from the old one.
    screen().Text1[0]->setText(QStringLiteral("温度"));
    // The save is passed as a function so that the helper can run it once its conditions are set
    // up.
    expectFullDiskKeepsOldFile(dialogs, file, [&] { screen().FileMenuIndex[2]->trigger(); });
}

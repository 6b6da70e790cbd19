/*
 * Drives the linear-graph screens as a user does, from choosing a graph through typing factors,
 * confirming, undoing and clearing to saving and loading files. The fixture's open() walks from
 * the selection screen to a graph ready for input, and the tests then read the effects in four
 * places: the node boxes, the factor table, the array screen and the recorded dialogs. Forms, the
 * current-graph pointer, the loading flags and the undo history are global, so loops reset the
 * graph between cases and count messages from a baseline. Dialog answers must be queued before the
 * action that asks for them.
 */
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basNyuRyokuAsist.h"
#include "lineargraph/basStz.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "lineargraph/mdlProTect.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/ItemLineText.h"
#include "platform/Placement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shapes.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using platform::MsgResult;
using platform::ScriptedDialogs;

namespace {

// These texts are compared whole with the messages shown, or searched for inside a file's refusal,
// so a change of wording on the screen has to be made here too.
const QString Message8 = QStringLiteral("Ｒは外側因子用なので使用を控えます");
const QString Message9 = QStringLiteral("既に使用されています");
const QString Message18 =
    QStringLiteral("交互作用の場合は二文字表現ですが両端の因子のみで形成されます");
const QString Message20 = QStringLiteral("交互作用を作るには両端の因子を先に入力してください");
const QString Message23 = QStringLiteral("遊び列は一個に限定しています");

// The level column of the array screen, runs 1 to 8, as one text ("11112222", "" cells as "-").
QString arrayColumn(int column) {
    QString levels;
    for (int run = 0; run < 8; ++run) {
        const QString caption = frm3Ck::instance().levelCell(run, column)->text();
        // The dash for a blank cell keeps one character for each run, so a position in the text
        // still names its run as long as the levels are single digits.
        levels += caption.isEmpty() ? QStringLiteral("-") : caption;
    }
    return levels;
}

QStringList arrayHeadings() {
    QStringList headings;
    for (int i = 0; i < 7; ++i)
        headings << frm3Ck::instance().Text1[i]->text();
    return headings;
}

QStringList symbolColumn(LinearGraphForm &screen) {
    QStringList symbols;
    // Row 0 of the factor table is its heading, so box i stands in row i + 1; column 1 holds the
    // symbols.
    for (int row = 1; row <= 7; ++row)
        symbols << screen.fGrid->TextMatrix(row, 1);
    return symbols;
}

QStringList nodeTexts(LinearGraphForm &screen) {
    QStringList texts;
    for (int i = 0; i < 7; ++i)
        texts << screen.Text1[i]->text();
    return texts;
}

// Gives the hidden boxes as digits in rising order, such as "03", and an empty text when none is
// hidden. FourLevelFactorOnAnEdgeTakesItsEndColumns reads such digits back as column numbers.
QString hiddenBoxes(LinearGraphForm &screen) {
    QString hidden;
    for (int i = 0; i < 7; ++i)
        if (screen.Text1[i]->isHidden())
            hidden += QString::number(i);
    return hidden;
}

// Holds the scripted dialogs for the length of one test, so messages from one test are not counted
// in the next. boxesBefore marks where newMessages() starts, and a test may move it forward to
// leave out messages from its own preparation.
class LinearGraphScreens : public ::testing::Test {
protected:
    void SetUp() override {
        basApi::AutoRunCase = 0;
        // The array screen is created before its captions are backed up, as that backup is what
        // the clear and restore steps return to.
        frm3Ck::instance();
        basCyk8::BackupArrayLabels();
    }

    // Chooses the graph on the selection screen, confirms, goes next and switches input on
    // (and the assistant when asked), as the user does.
    LinearGraphForm &open(int graph, bool assistant) {
        frm1SseLect &selection = frm1SseLect::instance();
        selection.Show();
        selection.Option1[graph - 1]->setValue(true);
        platform::pressButton(selection.cmdKakutei);
        platform::pressButton(selection.Command1);
        // The pointer is read only after the press of Command1, because confirming and going on is
        // what puts the chosen graph there.
        LinearGraphForm &screen = *basL8Only::LinearGraphForm;
        EXPECT_EQ(screen.graphNumber(), graph);
        // The answers are used in this order, and both are needed because the first press of
        // Command4 on a loaded screen asks two questions. Later presses after a return to the same
        // screen ask none, as InputStartSwitchesInputOnAtEveryVisit shows.
        dialogs.answer(MsgResult::No); // not now to the one-point tips
        dialogs.answer(MsgResult::OK);
        platform::pressButton(screen.Command4);
        if (assistant)
            platform::pressButton(screen.Command3);
        // Taken last, so that the messages from opening and from switching the assistant on do not
        // count as new.
        boxesBefore = static_cast<int>(dialogs.boxes().size());
        return screen;
    }

    // Sends one key event for each character, so the box's checks run on the partial entry too:
    // "AB" is seen first as "A" and then as "AB". Setting the text in one go would skip that. An
    // empty text sends nothing.
    void type(LinearGraphForm &screen, int box, const QString &keys) {
        QTest::keyClicks(screen.Text1[box], keys);
    }

    // The texts of the messages shown since open().
    QStringList newMessages() const { return dialogs.boxTexts().mid(boxesBefore); }

    ScriptedDialogs dialogs;
    int boxesBefore = 0;
};

TEST_F(LinearGraphScreens, GraphScreenLaysOutAsDesigned) {
    for (int graph : {1, 2}) {
        LinearGraphForm &screen = open(graph, false);
        // Sizes read back in whole pixels of 15 twips.
        EXPECT_NEAR(screen.width(), 10000, 15);
        EXPECT_NEAR(screen.height(), 6250, 15);
        EXPECT_EQ(screen.caption(), QStringLiteral("線点図 ") + QString::number(graph));
        EXPECT_EQ(platform::widthTwips(screen.fGrid), 3645);
        EXPECT_NEAR(screen.fGrid->ColWidth(0), 700, 15);
        EXPECT_NEAR(screen.fGrid->ColWidth(1), 850, 15);
        // The names take the rest of the width inside the grid's border.
        EXPECT_NEAR(screen.fGrid->ColWidth(2),
                    platform::pixelsToTwips(screen.fGrid->contentsRect().width()) - 1550, 15);
        EXPECT_GE(screen.fGrid->Rows(), 9);
        EXPECT_LT(screen.fGrid->Rows(), 30);
        EXPECT_EQ(screen.fGrid->TextMatrix(0, 2), QStringLiteral("因子名"));
        EXPECT_EQ(platform::widthTwips(screen.Text1[0]), 900);
        // As designed, or wider where a caption needs the room.
        EXPECT_GE(platform::widthTwips(screen.Command4), 1215);
        screen.Hide();
    }
    // The node boxes sit where each graph's design puts them.
    EXPECT_EQ(platform::leftTwips(frm2Stz2L::instance().Text1[0]), 2400);
    EXPECT_EQ(platform::leftTwips(frm2Stz2L_2::instance().Text1[0]), 420);
    EXPECT_EQ(platform::topTwips(frm2Stz2L_2::instance().Text1[6]), 3990);
}

TEST_F(LinearGraphScreens, EveryCaptionShowsWholeAndNumbersStayOffTheLines) {
    for (int graph : {1, 2}) {
        SCOPED_TRACE(graph);
        LinearGraphForm &screen = open(graph, false);
        // Each inner button, with each caption it can show, keeps room for its bevel.
        for (QPushButton *button :
             {screen.Command5.data(), screen.Command4.data(), screen.Command3.data()}) {
            // Only Command3 switches to the other caption, so the loop tries "アシストＯＦＦ" on that
            // button and skips it for the two others.
            for (const QString &caption : {button->text(), QStringLiteral("アシストＯＦＦ")}) {
                if (button != screen.Command3 && caption != button->text())
                    continue;
                EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + 8, button->width())
                    << caption.toStdString();
            }
            // A button's geometry is relative to the toolbar; adding the toolbar's position turns
            // it into coordinates of the frame, where the comparison is made.
            EXPECT_TRUE(screen.Frame2->rect().contains(
                button->geometry().translated(screen.Toolbar1->pos())));
        }
        // The buttons lie side by side, the inner toolbar inside the graph's frame.
        EXPECT_LE(screen.Command5->geometry().right(), screen.Command4->geometry().left());
        EXPECT_LE(screen.Command4->geometry().right(), screen.Command3->geometry().left());
        EXPECT_GE(screen.Toolbar1->x(), 0);

        // Every column number stands beside its box, its digit clear of the graph's lines (a line
        // may graze the edge of the label, as it runs along the top of a box).
        for (int i = 0; i < 7; ++i) {
            const QRect number = screen.Label1[i]->geometry();
            const QRect box = screen.Text1[i]->geometry();
            EXPECT_EQ(number.top(), box.top()) << i;
            // QRect::right() is the last pixel inside the rectangle, so right() + 1 equal to the
            // neighbour's left() means the two touch without gap or overlap.
            EXPECT_TRUE(number.right() + 1 == box.left() || number.left() == box.right() + 1) << i;
            for (int l = 0; l < 3; ++l) {
                const platform::Line *line = screen.Line1[l];
                // Line ends are kept in twips, and dividing by 15 brings them to the pixels in
                // which the label geometry is given.
                const QLineF segment(line->x1() / 15, line->y1() / 15, line->x2() / 15,
                                     line->y2() / 15);
                // Walks the line at 101 points from end to end. The label is shrunk by two pixels
                // on each side, which allows the line to graze its edge but not to cross the
                // digit.
                for (int step = 0; step <= 100; ++step)
                    ASSERT_FALSE(number.adjusted(2, 2, -2, -2)
                                     .contains(segment.pointAt(step / 100.0).toPoint()))
                        << "number " << i + 1 << " on line " << l;
            }
        }
        screen.Hide();
    }
}

TEST_F(LinearGraphScreens, TypingAFactorNameKeepsTheSymbolsInViewAndTheEditorInTheGrid) {
    LinearGraphForm &screen = open(1, false);
    type(screen, 0, QStringLiteral("A"));
    platform::Grid &grid = *screen.fGrid;
    // Row 1 belongs to box 0, where "A" was just typed, and column 2 holds the factor names.
    grid.setRow(1);
    grid.setCol(2);
    grid.setFocus();
    // The first key goes to the grid, which opens the editor with it; the remaining keys go to the
    // editor itself. The finished name therefore proves that the "t" was not lost on the way.
    QTest::keyClicks(&grid, QStringLiteral("t"));
    QTest::keyClicks(screen.txtForEdit, QStringLiteral("emperature"));
    EXPECT_TRUE(screen.txtForEdit->isVisible());
    EXPECT_TRUE(grid.viewport()->geometry().contains(screen.txtForEdit->geometry()));
    // Column 1 staying leftmost means that editing the name has not scrolled the symbols out of
    // view.
    EXPECT_EQ(grid.LeftCol(), 1);
    EXPECT_TRUE(grid.ColIsVisible(1));
    EXPECT_TRUE(grid.ColIsVisible(2));
    QTest::keyClick(screen.txtForEdit, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("temperature"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("A"));
    EXPECT_EQ(grid.LeftCol(), 1);
}

TEST_F(LinearGraphScreens, FactorsOnColumns124WithInteractionsFollowOnTheArrayScreen) {
    LinearGraphForm &screen = open(1, true);
    // Both ends come before their interaction, because the assistant refuses "AB" in box 2 while
    // box 0 or box 1 is empty. "AC" in box 4 likewise needs boxes 0 and 3.
    type(screen, 0, QStringLiteral("A"));
    type(screen, 1, QStringLiteral("B"));
    type(screen, 2, QStringLiteral("AB"));
    type(screen, 3, QStringLiteral("C"));
    type(screen, 4, QStringLiteral("AC"));
    type(screen, 5, QStringLiteral("e"));
    type(screen, 6, QStringLiteral("D"));
    EXPECT_TRUE(newMessages().isEmpty()) << newMessages().join(u'|').toStdString();

    const QStringList expected = {"A", "B", "AB", "C", "AC", "e", "D"};
    EXPECT_EQ(symbolColumn(screen), expected);
    EXPECT_EQ(arrayHeadings(), expected);
    // Going on to the array screen is barred until the graph is confirmed; the headings already
    // follow the typing before that.
    EXPECT_FALSE(screen.Command1->isEnabled());

    platform::pressButton(screen.cmdKakutei);
    EXPECT_TRUE(screen.Command1->isEnabled());
    EXPECT_EQ(mdlProTect::BlankSymbolError, 0);
    // Interaction and error columns carry no levels of their own.
    EXPECT_EQ(arrayColumn(0), QStringLiteral("11112222"));
    EXPECT_EQ(arrayColumn(2), QStringLiteral("--------"));
    EXPECT_EQ(arrayColumn(4), QStringLiteral("--------"));
    EXPECT_EQ(arrayColumn(5), QStringLiteral("--------"));
    EXPECT_EQ(arrayColumn(6), QStringLiteral("12212112"));
    // Graph 1 stops checking after confirm.
    EXPECT_EQ(screen.NyuRyokuAsist, 0);

    // Going on shows the array screen and hides the graph, so only one of the two remains in front
    // of the user.
    platform::pressButton(screen.Command1);
    EXPECT_TRUE(frm3Ck::instance().visible());
    EXPECT_FALSE(screen.visible());
}

TEST_F(LinearGraphScreens, FourLevelFactorOnAnEdgeTakesItsEndColumns) {
    struct Case {
        int graph;
        int edge;
        QString hidden;
        int column;
        QString levels;
    };
    // The levels come from the two end columns as 2 * (first - 1) + second. For graph 2, edge 5,
    // run 5 has 2 in column 0 and 2 in column 6, which gives 4, and run 6 has 2 and 1, which gives
    // 3; the full column is 12214334.
    const std::vector<Case> cases = {
        {1, 2, "01", 2, "11223344"},
        {1, 4, "03", 4, "12123434"},
        {1, 5, "13", 5, "12341234"},
        {2, 5, "06", 5, "12214334"},
    };
    // The empty first place lets the graph number serve as the index.
    LinearGraphForm *screens[] = {nullptr, &open(1, true), nullptr};
    platform::pressButton(screens[1]->cmdBack);
    screens[2] = &open(2, true);
    for (const Case &c : cases) {
        LinearGraphForm &screen = *screens[c.graph];
        // Opening graph 2 left the global pointer on that screen, so a case for graph 1 has to set
        // it back before anything is typed or confirmed.
        basL8Only::LinearGraphForm = &screen;
        basStzLandSave::ResetLinearGraph();
        type(screen, c.edge, QStringLiteral("4A"));
        EXPECT_EQ(hiddenBoxes(screen), c.hidden) << c.graph << "/" << c.edge;
        EXPECT_EQ(screen.fGrid->TextMatrix(c.edge + 1, 1), QStringLiteral("A"));
        // Only one box was typed; the remaining boxes get symbols here, so that the confirm below
        // finds no blank and leaves BlankSymbolError at 0.
        basStz::AssignFactorSymbols(screen, 0);
        platform::pressButton(screen.cmdKakutei);
        EXPECT_EQ(arrayColumn(c.column), c.levels) << c.graph << "/" << c.edge;
        // The columns of the hidden end boxes must be blank, as their levels now live in the
        // edge's column.
        for (QChar end : c.hidden)
            EXPECT_EQ(arrayColumn(end.digitValue()), QStringLiteral("--------"));
        EXPECT_EQ(mdlProTect::BlankSymbolError, 0);
    }
}

TEST_F(LinearGraphScreens, IdleColumnIsAcceptedOnceOnAVertex) {
    LinearGraphForm &screen = open(1, true);
    type(screen, 0, QStringLiteral("0"));
    EXPECT_EQ(screen.Text1[0]->text(), QStringLiteral("0"));
    // The second idle entry is taken out again with a message, while the first one keeps its box
    // and its heading.
    type(screen, 3, QStringLiteral("0"));
    EXPECT_EQ(screen.Text1[3]->text(), QString());
    EXPECT_EQ(newMessages(), QStringList{Message23});
    EXPECT_EQ(frm3Ck::instance().Text1[0]->text(), QStringLiteral("0"));
}

TEST_F(LinearGraphScreens, RefusedEntriesShowTheirMessageAndAreCorrected) {
    struct Case {
        QStringList before; // entries typed first, box by box from 0 ("" skips a box)
        int box;
        QString keys;
        QString message;
        QString left;
    };
    // The last case is refused in mid-entry: "A" is accepted, the "C" is already in box 6, and the
    // box falls back to "A". In the other cases the box ends empty. "AB" is refused there because
    // box 1, one of its ends, has no factor.
    const std::vector<Case> cases = {
        {{}, 0, "R", Message8, ""},
        {{"A", "B"}, 2, "AD", Message18, ""},
        {{"A"}, 2, "AB", Message20, ""},
        {{"A", "B", "", "", "", "", "C"}, 2, "AC", Message9, "A"},
    };
    LinearGraphForm &screen = open(1, true);
    for (const Case &c : cases) {
        basStzLandSave::ResetLinearGraph();
        for (int i = 0; i < c.before.size(); ++i)
            if (!c.before[i].isEmpty())
                type(screen, i, c.before[i]);
        // Moved past the preparation, so that the comparison expects exactly one message, the one
        // that c.keys causes.
        boxesBefore = static_cast<int>(dialogs.boxes().size());
        type(screen, c.box, c.keys);
        EXPECT_EQ(newMessages(), QStringList{c.message}) << c.keys.toStdString();
        EXPECT_EQ(screen.Text1[c.box]->text(), c.left) << c.keys.toStdString();
        EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("注意"));
    }
}

// Many users end each node's entry with Enter (or the keypad's Enter, or Tab): the entry stands
// as typed, nothing is refused, and the graph ends as it does typed without them. A key the node
// box refuses is told and types nothing: it never takes a letter already typed with it.
TEST_F(LinearGraphScreens, AKeyAfterANodesEntryNeverTakesWhatWasTyped) {
    struct Entry {
        int box;
        const char *text;
    };
    // The nodes in the order a user fills them: the ends of an interaction before it.
    const std::vector<Entry> graphs[3] = {
        {},
        {{0, "A"}, {1, "B"}, {2, "AB"}, {3, "C"}, {4, "AC"}, {5, "e"}, {6, "D"}},
        {{0, "A"}, {1, "B"}, {3, "C"}, {6, "D"}, {2, "AB"}, {4, "AC"}, {5, "AD"}},
    };
    struct Key {
        const char *name;
        std::function<void(QLineEdit *)> press;
        const char *message; // the refusal each press shows, or none
    };
    // A null message means that the key must be accepted silently. The two refused keys also check
    // that the letters typed just before them stay in the box.
    const Key keys[] = {
        {"Enter", [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_Return); }, nullptr},
        {"keypad Enter",
         [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier); }, nullptr},
        {"Tab", [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_Tab); }, nullptr},
        {"a refused sign", [](QLineEdit *box) { QTest::keyClicks(box, QStringLiteral("!")); },
         "原則として英字半角以外不可"},
        {"a refused letter", [](QLineEdit *box) { QTest::keyClicks(box, QStringLiteral("E")); },
         "e は誤差として使う関係で　E は使いません "},
    };
    int checked = 0;
    for (const int graph : {1, 2}) {
        LinearGraphForm &screen = open(graph, false);
        screen.Show();
        // The graph as typed without any key after the entries.
        basStzLandSave::ResetLinearGraph();
        for (const Entry &e : graphs[graph])
            type(screen, e.box, QString::fromUtf8(e.text));
        ASSERT_EQ(newMessages(), QStringList());
        // The reference run: symbols and headings after the plain typing, against which the run
        // with each extra key is compared at its end.
        const QStringList nodes = nodeTexts(screen);
        const QStringList symbols = symbolColumn(screen);
        const QStringList headings = arrayHeadings();

        for (const Key &k : keys) {
            SCOPED_TRACE(std::to_string(graph) + " " + k.name);
            basStzLandSave::ResetLinearGraph();
            boxesBefore = static_cast<int>(dialogs.boxes().size());
            QStringList expected(7, QString());
            for (const Entry &e : graphs[graph]) {
                SCOPED_TRACE(e.box);
                QLineEdit *box = screen.Text1[e.box];
                // Focus is set for each entry, because a key such as Tab may have moved it away
                // from the box.
                box->setFocus();
                type(screen, e.box, QString::fromUtf8(e.text));
                if (k.message)
                    dialogs.answer(MsgResult::OK);
                // Counted for each key press, so that a message is tied to the press that caused
                // it and not to the typing before.
                const int before = static_cast<int>(dialogs.boxes().size());
                k.press(box);
                expected[e.box] = QString::fromUtf8(e.text);
                EXPECT_EQ(dialogs.boxTexts().mid(before),
                          k.message ? QStringList{QString::fromUtf8(k.message)} : QStringList());
                // Compares the whole graph after each press and not just the box in use, so a key
                // that changed a neighbouring box would show at once.
                EXPECT_EQ(nodeTexts(screen), expected);
                ++checked;
            }
            EXPECT_EQ(nodeTexts(screen), nodes);
            EXPECT_EQ(symbolColumn(screen), symbols);
            EXPECT_EQ(arrayHeadings(), headings);
        }
    }
    // Two graphs, five keys and seven entries make 70 checks. The count fails if a shortened list
    // let the loops pass without testing anything.
    EXPECT_EQ(checked, 2 * 5 * 7);
}

TEST_F(LinearGraphScreens, EditingKeysInANodeBoxAreCommandsNotRefusedCharacters) {
    LinearGraphForm &screen = open(1, false);
    QLineEdit *box = screen.Text1[0];
    type(screen, 0, QStringLiteral("AB"));
    box->setFocus();
    // Select all, copy, cut and paste arrive as key events like any letter, but they must not be
    // judged as entries: the text goes and comes back, and no message appears.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("AB"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString());
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("AB"));
    EXPECT_EQ(newMessages(), QStringList());
}

TEST_F(LinearGraphScreens, NodeBoxesLockedWhileInputIsOffStayFullyLegible) {
    LinearGraphForm &screen = open(1, false);
    type(screen, 0, QStringLiteral("A"));
    basNyuRyokuAsist::SetNodesEnabled(screen, 0);
    QLineEdit *box = screen.Text1[0];
    ASSERT_FALSE(box->isEnabled());
    const QPalette &palette = box->palette();
    // A style usually greys disabled text by way of the palette; equal colours in the disabled and
    // active groups keep the locked box as readable as an open one.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
        EXPECT_EQ(palette.color(QPalette::Disabled, role), palette.color(QPalette::Active, role))
            << role;
    // As the screen print takes it: the letter in full black, not greyed.
    const QImage image = box->grab().toImage();
    // Searches the drawn box for its darkest pixel, starting from white at 255 and leaving out two
    // pixels on the left and right. A value under 60 shows that the letter is drawn nearly black
    // and not in grey.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    EXPECT_LT(darkest, 60);
}

TEST_F(LinearGraphScreens, WithoutTheAssistantNothingIsCheckedOnChange) {
    LinearGraphForm &screen = open(2, false);
    // With the assistant on, graph 1 refuses "R" outright and "AB" while an end is empty. With it
    // off both stay as typed, and nothing is said.
    type(screen, 0, QStringLiteral("R"));
    type(screen, 2, QStringLiteral("AB"));
    EXPECT_TRUE(newMessages().isEmpty());
    EXPECT_EQ(nodeTexts(screen).mid(0, 3), (QStringList{"R", "", "AB"}));
}

TEST_F(LinearGraphScreens, ConfirmWithBlankBoxesNamesTheirColumnsAndStillConfirms) {
    LinearGraphForm &screen = open(1, false);
    const QStringList entries = {"A", "B", "", "C", "D", "F", ""};
    for (int box = 0; box < 7; ++box)
        type(screen, box, entries[box]);
    platform::pressButton(screen.cmdKakutei);
    // The message counts columns from 1, so the blank boxes 2 and 6 are named as 3 and 7.
    EXPECT_EQ(newMessages(),
              QStringList{QStringLiteral("3,7 が空欄です。因子記号を入力してください。")});
    EXPECT_EQ(dialogs.boxes().back().icon, platform::MsgIcon::Critical);
    // The blank is recorded in the flag but does not stop the confirm: Command1 is enabled all the
    // same.
    EXPECT_EQ(mdlProTect::BlankSymbolError, 1);
    EXPECT_TRUE(screen.Command1->isEnabled());
}

TEST_F(LinearGraphScreens, FillBlanksGivesUnusedLettersSkippingEAndR) {
    LinearGraphForm &screen = open(1, true);
    screen.Hojyo->trigger();
    // The letters run on from D to F, since E is kept free for the error symbol. The assistant was
    // on before the fill and must still be on after it.
    EXPECT_EQ(nodeTexts(screen), (QStringList{"A", "B", "C", "D", "F", "G", "H"}));
    EXPECT_EQ(screen.NyuRyokuAsist, -1);

    basStzLandSave::ResetLinearGraph();
    type(screen, 0, QStringLiteral("A"));
    type(screen, 1, QStringLiteral("B"));
    type(screen, 2, QStringLiteral("AB"));
    screen.Hojyo->trigger();
    // Box 2 keeps its interaction, and the letters A and B count as used, so the blanks are filled
    // from C onwards.
    EXPECT_EQ(nodeTexts(screen), (QStringList{"A", "B", "AB", "C", "D", "F", "G"}));
}

TEST_F(LinearGraphScreens, UndoStepsBackKeyByKeyAndStaysWithinItsHistory) {
    LinearGraphForm &screen = open(1, false);
    type(screen, 0, QStringLiteral("A"));
    type(screen, 1, QStringLiteral("B"));
    type(screen, 6, QStringLiteral("C"));
    // One step takes back one key, here the "C" in box 6, and leaves the two earlier entries.
    screen.Toolbar1->button(QStringLiteral("BS"))->click();
    EXPECT_EQ(nodeTexts(screen), (QStringList{"A", "B", "", "", "", "", ""}));

    // Far more keys than the history holds, then more undos than keys: nothing leaves the
    // history, the latest edits come back in order and the graph ends empty.
    for (int i = 0; i < 120; ++i)
        type(screen, 3, i % 2 ? QStringLiteral("D") : QStringLiteral("\b"));
    const QString last = screen.Text1[3]->text();
    screen.Toolbar1->button(QStringLiteral("BS"))->click();
    EXPECT_NE(screen.Text1[3]->text(), last);
    // Many more steps back than there are keys: the index must stop at 0 and not run below the
    // first snapshot.
    for (int i = 0; i < 200; ++i)
        screen.Toolbar1->button(QStringLiteral("BS"))->click();
    EXPECT_EQ(nodeTexts(screen), (QStringList{"", "", "", "", "", "", ""}));
    EXPECT_EQ(basStzLandSave::SnapshotIndex, 0);
    // Fills the history once more from its start. No value is compared afterwards; the saves only
    // have to complete.
    for (int i = 0; i < 80; ++i)
        basStzLandSave::SaveNodeSnapshot();
}

TEST_F(LinearGraphScreens, ClearRestoresTheStandardArray) {
    LinearGraphForm &screen = open(1, true);
    // The four-level factor blanks column 0 and hides its ends, so the clear has both the levels
    // and the boxes to bring back.
    type(screen, 2, QStringLiteral("4A"));
    basStz::AssignFactorSymbols(screen, 0);
    platform::pressButton(screen.cmdKakutei);
    EXPECT_EQ(arrayColumn(0), QStringLiteral("--------"));
    screen.Toolbar1->button(QStringLiteral("AC"))->click();
    EXPECT_EQ(hiddenBoxes(screen), QString());
    EXPECT_EQ(arrayColumn(0), QStringLiteral("11112222"));
    EXPECT_EQ(arrayColumn(2), QStringLiteral("11222211"));
}

// A process that visits the linear-graph screens again and again (back to the selection, the
// other graph, back again): every arrival shows the input switch as "入力開始" with the boxes
// closed, and its press opens them; only the first press on a screen asks its questions.
TEST_F(LinearGraphScreens, InputStartSwitchesInputOnAtEveryVisit) {
    // Both screens are unloaded so that the first visit to each is really its first, even if an
    // earlier test in the same process had pressed its input switch.
    frm2Stz2L::Unload();
    frm2Stz2L_2::Unload();
    struct Visit {
        int graph;
        bool questions;
    };
    // Questions are expected at the first visit to each graph only. The later visits return to
    // screens that are still loaded and remember having asked.
    const Visit visits[] = {{1, true}, {2, true}, {1, false}, {2, false}, {1, false}};
    for (const Visit &visit : visits) {
        SCOPED_TRACE(testing::Message() << "graph " << visit.graph);
        frm1SseLect &selection = frm1SseLect::instance();
        selection.Show();
        selection.Option1[visit.graph - 1]->setValue(true);
        platform::pressButton(selection.cmdKakutei);
        platform::pressButton(selection.Command1);
        LinearGraphForm &screen = *basL8Only::LinearGraphForm;
        ASSERT_EQ(screen.graphNumber(), visit.graph);
        EXPECT_EQ(screen.Command4->text(), QStringLiteral("入力開始"));
        EXPECT_FALSE(screen.Text1[0]->isEnabled());

        const std::size_t before = dialogs.boxes().size();
        // Answers are queued only where questions are due, and the count below checks that a later
        // visit shows no box at all.
        if (visit.questions) {
            dialogs.answer(MsgResult::No); // not now to the one-point tips
            dialogs.answer(MsgResult::OK);
        }
        platform::pressButton(screen.Command4);
        EXPECT_EQ(dialogs.boxes().size() - before, visit.questions ? 2u : 0u);
        EXPECT_EQ(screen.Command4->text(), QStringLiteral("入力ＯＮ"));
        for (int box = 0; box < 7; ++box)
            EXPECT_TRUE(screen.Text1[box]->isEnabled()) << box;
        // Going back is what makes the next arrival a fresh visit; the selection screen must be on
        // show again before the loop chooses from it.
        platform::pressButton(screen.cmdBack);
        ASSERT_TRUE(selection.visible());
    }
}

// Adds a temporary folder that exists for one test and is deleted with the fixture, so the same
// file names can be used in several tests.
class LinearGraphFiles : public LinearGraphScreens {
protected:
    QTemporaryDir folder;
};

TEST_F(LinearGraphFiles, BothGraphsRoundTripEveryEntryKind) {
    const QStringList graphEntries[] = {
        {"", "", "4A", "C", "e", "0", "D"},    // four-level, hidden ends, error, idle
        {"A", "B", "AB", "C", "AC", "e", "0"}, // interactions
    };
    for (int graph : {1, 2}) {
        LinearGraphForm &screen = open(graph, false);
        const QStringList &entries = graphEntries[graph - 1];
        // Blank entries are skipped, as on graph 1 the boxes 0 and 1 are hidden once "4A" stands
        // in box 2.
        for (int i = 0; i < 7; ++i)
            if (!entries[i].isEmpty())
                type(screen, i, entries[i]);
        // The quotation marks inside the name check that the file's text form can carry them and
        // give them back unchanged.
        screen.fGrid->setTextMatrix(3, 2, QStringLiteral("温度\"高\""));
        const QStringList saved = nodeTexts(screen);
        const QString hidden = hiddenBoxes(screen);
        const QString path = folder.filePath(QStringLiteral("graph%1.txt").arg(graph));
        dialogs.answerFile(path);
        // Item 3 saves under a name asked for in the dialog, item 1 opens a file the same way, and
        // item 2 writes to the path in stzMyfile without asking.
        screen.FileMenu_Click(3);

        basStzLandSave::ResetLinearGraph();
        // The factor name is blanked as well, so that finding it again later proves it came from
        // the file.
        screen.fGrid->setTextMatrix(3, 2, QString());
        dialogs.answerFile(path);
        screen.FileMenu_Click(1);
        EXPECT_EQ(nodeTexts(screen), saved) << graph;
        EXPECT_EQ(hiddenBoxes(screen), hidden) << graph;
        EXPECT_EQ(screen.fGrid->TextMatrix(3, 2), QStringLiteral("温度\"高\""));
        EXPECT_EQ(screen.stzMyfile, path);
        platform::pressButton(screen.cmdBack);
    }
    EXPECT_TRUE(dialogs.unexpected().isEmpty()) << dialogs.unexpected().join(u'|').toStdString();
}

// A factor name the code page cannot hold stops the save naming its row and column of the factor
// table, on both graphs; nothing is written.
TEST_F(LinearGraphFiles, AFactorNameTheCodePageCannotHoldIsNamedByItsPlace) {
    for (int graph : {1, 2}) {
        LinearGraphForm &screen = open(graph, false);
        // The superscript two cannot be written in Shift JIS. It stands in table row 3, which is
        // the column number that the message gives.
        screen.fGrid->setTextMatrix(3, 2, QStringLiteral("温度²"));
        const QString path = folder.filePath(QStringLiteral("named%1.txt").arg(graph));
        // The size before the save is kept, so that the check after it can demand exactly one new
        // message.
        const auto shown = dialogs.boxes().size();
        dialogs.answerFile(path);
        dialogs.answer(platform::MsgResult::OK);
        screen.FileMenu_Click(3);
        ASSERT_EQ(dialogs.boxes().size(), shown + 1);
        EXPECT_EQ(dialogs.boxes().back().text,
                  QStringLiteral("因子表の列 3 の因子名「温度²」の文字 「²」(U+00B2) はシフト JIS "
                                 "で保存できないため、ファイルを書きませんでした。"));
        EXPECT_FALSE(QFile::exists(path));
        screen.fGrid->setTextMatrix(3, 2, QString());
        platform::pressButton(screen.cmdBack);
    }
    EXPECT_TRUE(dialogs.unexpected().isEmpty()) << dialogs.unexpected().join(u'|').toStdString();
}

TEST_F(LinearGraphFiles, EmptyGraphFileStartsWithTextAndTrueLines) {
    LinearGraphForm &screen = open(1, false);
    screen.stzMyfile = folder.filePath(QStringLiteral("empty.txt"));
    screen.FileMenu_Click(2);
    platform::ItemReader reader = platform::ItemReader::fromFile(screen.stzMyfile);
    // The file begins with seven pairs of box text and visibility. The factor table follows cell
    // by cell, and its first cell is the heading "列番号".
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(reader.readText(), QString());
        EXPECT_TRUE(reader.readBool());
    }
    EXPECT_EQ(reader.readText(), QStringLiteral("列番号"));
}

TEST_F(LinearGraphFiles, FileFromAnotherTableSizeLoadsAndBadFilesChangeNothing) {
    LinearGraphForm &screen = open(1, false);
    // A file whose writer showed 20 table rows.
    platform::ItemWriter writer;
    const QStringList entries = {"A", "B", "AB", "C", "", "", ""};
    for (const QString &entry : entries) {
        writer.addText(entry);
        writer.addBool(true);
    }
    // The cells go out row by row, three to a row. A word in the very last one shows that the load
    // read all 20 rows and enlarged or cut the table to fit.
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 3; ++c)
            writer.addText(r == 19 && c == 2 ? QStringLiteral("last") : QString());
    const QString big = folder.filePath(QStringLiteral("big.txt"));
    ASSERT_TRUE(writer.writeTo(big));
    screen.stzMyfile = big;
    basStzLandSave::LoadLinearGraphFile();
    EXPECT_EQ(nodeTexts(screen), entries);
    EXPECT_EQ(screen.fGrid->Rows(), 20);
    EXPECT_EQ(screen.fGrid->TextMatrix(19, 2), QStringLiteral("last"));

    // Missing, cut short, or a visibility that is not a Boolean: a message, and the graph stays.
    platform::ItemWriter shortFile;
    // One complete pair and then the end of the file, so the load runs out of items at box 1.
    shortFile.addText(QStringLiteral("X"));
    shortFile.addBool(true);
    const QString cut = folder.filePath(QStringLiteral("cut.txt"));
    ASSERT_TRUE(shortFile.writeTo(cut));
    platform::ItemWriter badFile;
    badFile.addText(QStringLiteral("X"));
    // A text where the visibility should stand: the first item reads well, so the refusal must
    // also undo or hold back the "X".
    badFile.addText(QStringLiteral("yes"));
    const QString bad = folder.filePath(QStringLiteral("bad.txt"));
    ASSERT_TRUE(badFile.writeTo(bad));
    // The load is over after a refused file too: the loading flags a plan call-up or a worked
    // example left set are cleared, so the user's own typing is checked again.
    for (const QString &path : {folder.filePath(QStringLiteral("none.txt")), cut, bad}) {
        const auto shown = dialogs.boxes().size();
        screen.stzMyfile = path;
        // Both flags are set by hand to the state of a load in progress, since a refused file must
        // clear them just as a good one does.
        mdlProTect::LoadingFlag = -1;
        basStzLandSave::FileLoadingFlag = -1;
        basStzLandSave::LoadLinearGraphFile();
        EXPECT_EQ(dialogs.boxes().size(), shown + 1) << path.toStdString();
        EXPECT_EQ(nodeTexts(screen), entries) << path.toStdString();
        EXPECT_EQ(mdlProTect::LoadingFlag, 0) << path.toStdString();
        EXPECT_EQ(basStzLandSave::FileLoadingFlag, 0) << path.toStdString();
    }
}

TEST_F(LinearGraphFiles, ChoiceFileSelectsTheGraph) {
    struct Case {
        QString first;
        QString second;
        bool graph1;
        bool graph2;
    };
    // A value other than 0 selects, so "1" works as "-1" does. When both lines select, the second
    // wins. When neither does, no option is set and the current graph stays the one it was.
    const std::vector<Case> cases = {
        {"0", "-1", false, true},
        {"-1", "-1", false, true}, // the second line is applied last
        {"1", "0", true, false},
        {"0", "0", false, false},
    };
    frm1SseLect &selection = frm1SseLect::instance();
    platform::pressButton(selection.cmdKakutei);
    for (const Case &c : cases) {
        const QString path = folder.filePath(QStringLiteral("choice.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((c.first + "\r\n" + c.second + "\r\n").toLatin1());
        file.close();
        // Remembered before the load, for the case in which the file selects nothing.
        LinearGraphForm *before = basL8Only::LinearGraphForm;
        dialogs.answerFile(path);
        selection.menuFileIndex_Click(1);
        EXPECT_EQ(selection.Option1[0]->value(), c.graph1);
        EXPECT_EQ(selection.Option1[1]->value(), c.graph2);
        if (!c.graph1 && !c.graph2) {
            EXPECT_EQ(basL8Only::LinearGraphForm, before);
        }
    }
    // Saving writes the two states as -1 and 0.
    selection.Option1[0]->setValue(true);
    selection.menuFileIndex_Click(2); // overwrites the file opened last, without a dialog
    QFile saved(folder.filePath(QStringLiteral("choice.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("-1\r\n0\r\n"));
    // Setting the first option has already moved the global pointer to graph 1, without a press of
    // the confirm button.
    EXPECT_EQ(basL8Only::LinearGraphForm, &frm2Stz2L::object());
}

// The choice file holds its two items and nothing after them: anything but one blank line after
// the second refuses the file, and the choice stays as it was.
TEST_F(LinearGraphFiles, ItemsAfterTheLastRefuseTheChoiceFile) {
    frm1SseLect &selection = frm1SseLect::instance();
    platform::pressButton(selection.cmdKakutei);
    const struct {
        const char *name;
        QByteArray after;
        bool reads;
    } cases[] = {
        {"a number", "-1\r\n", false},
        {"a text", "\"x\"\r\n", false},
        {"two blank lines", "\r\n\r\n", false},
        {"one blank line", "\r\n", true},
    };
    const QString path = folder.filePath(QStringLiteral("choice.txt"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from graph 1 while the file asks for graph 2, so an accepted file is seen by the
        // change and a refused one by its absence.
        selection.Option1[0]->setValue(true);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("0\r\n-1\r\n" + c.after);
        file.close();
        const size_t boxesBefore = dialogs.boxes().size();
        if (!c.reads)
            dialogs.answer(platform::MsgResult::OK);
        dialogs.answerFile(path);
        selection.menuFileIndex_Click(1);
        if (c.reads) {
            EXPECT_EQ(dialogs.boxes().size(), boxesBefore);
            EXPECT_TRUE(selection.Option1[1]->value());
            continue;
        }
        ASSERT_EQ(dialogs.boxes().size(), boxesBefore + 1);
        EXPECT_TRUE(dialogs.boxes().back().text.contains(QStringLiteral("項目は 2 までのはず")))
            << dialogs.boxes().back().text.toStdString();
        EXPECT_TRUE(selection.Option1[0]->value());
        EXPECT_FALSE(selection.Option1[1]->value());
    }
}

// The assistant judges typed entries one by one; a file's entries are all judged, in the order
// a user types them, before any box changes, and a file it refuses leaves the graph, the array
// headings and the file name that "上書き" writes to as they were.
TEST_F(LinearGraphFiles, EntriesTheChecksRefuseRefuseTheFileAndChangeNothing) {
    LinearGraphForm &screen = open(1, true);
    for (const auto &[box, text] : {std::pair{0, "A"}, {1, "B"}, {2, "AB"}, {3, "C"}})
        type(screen, box, QString::fromUtf8(text));
    // A good save comes first, so that stzMyfile has a name which the refused files must not
    // replace.
    const QString good = folder.filePath(QStringLiteral("good.txt"));
    dialogs.answerFile(good);
    screen.FileMenu_Click(3);
    const QStringList graph = nodeTexts(screen);
    const QStringList headings = arrayHeadings();
    const QString firstName = screen.fGrid->TextMatrix(1, 2);

    struct Case {
        std::array<const char *, 7> entries;
        int item;        // the item the message names
        QString because; // the assistant's own message for it
    };
    // The item number counts texts and visibilities together, so box i is item 2 * i + 1: box 0 is
    // item 1, box 2 item 5 and box 3 item 7. In the second case the "A" in box 3 repeats box 0.
    const Case cases[] = {
        {{"R", "B", "", "C", "", "", ""}, 1, Message8},
        {{"A", "B", "AB", "A", "", "", ""}, 7, Message9},
        {{"A", "B", "AD", "C", "", "", ""}, 5, Message18},
        {{"A", "B", "9", "C", "", "", ""}, 5, QStringLiteral("入力された文字は因子記号として不可")},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        platform::ItemWriter writer;
        for (const char *entry : c.entries) {
            writer.addText(QString::fromUtf8(entry));
            writer.addBool(true);
        }
        // An "x" in the table cells makes even a partial load visible, because the first factor
        // name would change.
        for (int r = 0; r < screen.fGrid->Rows(); ++r)
            for (int col = 0; col < screen.fGrid->Cols(); ++col)
                writer.addText(QStringLiteral("x"));
        const QString bad = folder.filePath(QStringLiteral("bad%1.txt").arg(++n));
        ASSERT_TRUE(writer.writeTo(bad));
        // The bytes are kept so that the overwrite at the end of the loop can be shown to have
        // gone elsewhere.
        const QByteArray badBytes = fileBytesOf(bad);
        const auto shown = dialogs.boxes().size();
        dialogs.answerFile(bad);
        dialogs.answer(MsgResult::OK);
        screen.FileMenu_Click(1);
        ASSERT_EQ(dialogs.boxes().size(), shown + 1);
        const QString message = dialogs.boxes().back().text;
        EXPECT_TRUE(message.contains(QStringLiteral("項目 %1（").arg(c.item)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.because)) << message.toStdString();
        EXPECT_EQ(nodeTexts(screen), graph);
        EXPECT_EQ(arrayHeadings(), headings);
        EXPECT_EQ(screen.fGrid->TextMatrix(1, 2), firstName);
        EXPECT_EQ(screen.stzMyfile, good);

        // "上書き" still writes to the file last read well, not over the refused one.
        screen.FileMenu_Click(2);
        EXPECT_EQ(fileBytesOf(bad), badBytes);
    }
}

// The rules an entry meets as it goes in hold with the assistant on or off, as for typing: a
// four-level factor on an edge whose ends hold factors, or a three-level factor without an idle
// column, refuses the whole file instead of loading it with a warning and an emptied box.
TEST_F(LinearGraphFiles, EntriesTheRulesRefuseWhenTypedRefuseTheFileWithOrWithoutTheAssistant) {
    struct Case {
        std::array<const char *, 7> entries;
        int item;
        const char *because;
    };
    // The named item is again 2 * box + 1. In the second case "4A" takes boxes 0 and 1 and "4B" in
    // box 4 needs boxes 0 and 3, so they collide on box 0 and item 9 is refused.
    const Case cases[] = {
        {{"A", "B", "4C", "D", "", "", ""},
         5,
         "因子が既に使用されています。ここでは４水準にできません。"},
        {{"", "", "4A", "", "4B", "", ""}, 9, "因子が既に使用されています。"}, // a shared end
        {{"A", "B", "AB", "3C", "", "", ""}, 7, "遊び列がセットされていません。"},
    };
    LinearGraphForm &screen = open(1, false);
    // The order matters: the screen opens with the assistant off, and a single press of Command3
    // turns it on for the second round.
    for (bool assistant : {false, true}) {
        SCOPED_TRACE(assistant ? "assistant on" : "assistant off");
        if (assistant) {
            dialogs.answer(MsgResult::OK); // the assistant's first word
            platform::pressButton(screen.Command3);
            ASSERT_EQ(screen.NyuRyokuAsist, -1);
        }
        // The first round ends with a four-level graph loaded, whose hidden end boxes have to be
        // cleared before "A" and "B" are typed again.
        basStzLandSave::ResetLinearGraph();
        type(screen, 0, QStringLiteral("A"));
        type(screen, 1, QStringLiteral("B"));
        const QString good = folder.filePath(QStringLiteral("good.txt"));
        dialogs.answerFile(good);
        screen.FileMenu_Click(3);
        const QStringList graph = nodeTexts(screen);
        int n = 0;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.item);
            platform::ItemWriter writer;
            for (const char *entry : c.entries) {
                writer.addText(QString::fromUtf8(entry));
                writer.addBool(true);
            }
            for (int r = 0; r < screen.fGrid->Rows(); ++r)
                for (int col = 0; col < screen.fGrid->Cols(); ++col)
                    writer.addText(QString());
            const QString bad = folder.filePath(QStringLiteral("rule%1.txt").arg(++n));
            ASSERT_TRUE(writer.writeTo(bad));
            const auto shown = dialogs.boxes().size();
            dialogs.answerFile(bad);
            dialogs.answer(MsgResult::OK);
            screen.FileMenu_Click(1);
            ASSERT_EQ(dialogs.boxes().size(), shown + 1)
                << dialogs.boxTexts().mid(static_cast<int>(shown)).join(u'|').toStdString();
            const QString message = dialogs.boxes().back().text;
            EXPECT_TRUE(message.contains(QStringLiteral("項目 %1（").arg(c.item)))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.because))) << message.toStdString();
            EXPECT_EQ(nodeTexts(screen), graph);
            // No box may stay hidden: a refused "4C" or "4A" must not have taken its ends even for
            // a moment that lasts.
            EXPECT_EQ(hiddenBoxes(screen), QString());
            EXPECT_EQ(screen.stzMyfile, good);
        }

        // A four-level factor whose ends are free loads as typed, over a graph whose ends held
        // factors, and hides its ends without a word.
        platform::ItemWriter writer;
        const std::array<const char *, 7> entries = {"", "", "4A", "C", "", "", ""};
        for (int i = 0; i < 7; ++i) {
            writer.addText(QString::fromUtf8(entries[static_cast<std::size_t>(i)]));
            // Writes false for boxes 0 and 1 only, the visibility that a saved graph has when "4A"
            // hides its ends.
            writer.addBool(i > 1);
        }
        for (int r = 0; r < screen.fGrid->Rows(); ++r)
            for (int col = 0; col < screen.fGrid->Cols(); ++col)
                writer.addText(QString());
        const QString four = folder.filePath(QStringLiteral("four.txt"));
        ASSERT_TRUE(writer.writeTo(four));
        const auto shown = dialogs.boxes().size();
        dialogs.answerFile(four);
        screen.FileMenu_Click(1);
        EXPECT_EQ(dialogs.boxes().size(), shown)
            << dialogs.boxTexts().mid(static_cast<int>(shown)).join(u'|').toStdString();
        EXPECT_EQ(nodeTexts(screen), (QStringList{"", "", "4A", "C", "", "", ""}));
        EXPECT_EQ(hiddenBoxes(screen), QStringLiteral("01"));
    }
}

// Set box by box, the interaction in box 5 would meet its second end (box 6) still empty; judged
// after the factors it joins, it is valid, and it loads exactly as written, without a word.
TEST_F(LinearGraphFiles, AnInteractionBeforeItsEndLoadsWithTheAssistantOn) {
    LinearGraphForm &screen = open(2, true);
    for (const auto &[box, text] : {std::pair{0, "A"}, {1, "B"}, {3, "C"}, {6, "D"}, {5, "AD"}})
        type(screen, box, QString::fromUtf8(text));
    const QString path = folder.filePath(QStringLiteral("graph2.txt"));
    dialogs.answerFile(path);
    screen.FileMenu_Click(3);
    const QStringList saved = nodeTexts(screen);
    // Makes sure the interaction was saved; without it the load below would have nothing difficult
    // in it.
    ASSERT_EQ(saved[5], QStringLiteral("AD"));
    const QStringList headings = arrayHeadings();

    basStzLandSave::ResetLinearGraph();
    const auto shown = dialogs.boxes().size();
    dialogs.answerFile(path);
    screen.FileMenu_Click(1);
    EXPECT_EQ(dialogs.boxes().size(), shown) << dialogs.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(nodeTexts(screen), saved);
    EXPECT_EQ(arrayHeadings(), headings);
}

TEST_F(LinearGraphFiles, AFactorTableCutInARowIsRefused) {
    LinearGraphForm &screen = open(1, false);
    type(screen, 0, QStringLiteral("A"));
    // A text in the last table row lets the test see later that this row was neither blanked nor
    // removed.
    screen.fGrid->setTextMatrix(screen.fGrid->Rows() - 1, 2, QStringLiteral("最後の行"));
    const QString path = folder.filePath(QStringLiteral("graph.txt"));
    dialogs.answerFile(path);
    screen.FileMenu_Click(3);
    const int rows = screen.fGrid->Rows();

    QByteArray cut = fileBytesOf(path);
    // Drops the final line end, so that the search finds the one before the last cell; cutting
    // just after it leaves a file one whole item short, with its line ends intact.
    cut.chop(2);
    cut.truncate(cut.lastIndexOf("\r\n") + 2); // the last cell goes
    const QString cutPath = folder.filePath(QStringLiteral("cut.txt"));
    QFile file(cutPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cut);
    file.close();
    // Typed after the save, so that a load that went through even partly would lose it.
    type(screen, 1, QStringLiteral("B"));
    dialogs.answerFile(cutPath);
    dialogs.answer(MsgResult::OK);
    screen.FileMenu_Click(1);
    ASSERT_EQ(newMessages().size(), 1);
    // A whole file has 14 items for the boxes and three for each table row. With the last one gone
    // the message gives 14 + 3 * rows - 1, the last item present.
    EXPECT_TRUE(newMessages()[0].contains(QStringLiteral("項目 %1 ").arg(14 + 3 * rows - 1)))
        << newMessages()[0].toStdString();
    EXPECT_EQ(screen.fGrid->Rows(), rows);
    EXPECT_EQ(screen.fGrid->TextMatrix(rows - 1, 2), QStringLiteral("最後の行"));
    EXPECT_EQ(screen.Text1[1]->text(), QStringLiteral("B"));
}

TEST_F(LinearGraphFiles, SavesOnAFullDiskKeepTheOldFilesAndSaySo) {
    LinearGraphForm &screen = open(1, false);
    type(screen, 0, QStringLiteral("A"));
    const QString graph = folder.filePath(QStringLiteral("graph.txt"));
    dialogs.answerFile(graph);
    screen.FileMenu_Click(3);
    // Changes the graph after the first save, so that the old file and the one that cannot be
    // written would differ.
    type(screen, 1, QStringLiteral("B"));
    expectFullDiskKeepsOldFile(dialogs, graph, [&] { screen.FileMenu_Click(2); });

    frm1SseLect &selection = frm1SseLect::instance();
    const QString choice = folder.filePath(QStringLiteral("choice.txt"));
    dialogs.answerFile(choice);
    selection.menuFileIndex_Click(3);
    // Likewise makes the new choice differ from the saved one before the disk is taken as full.
    selection.Option1[1]->setValue(true);
    expectFullDiskKeepsOldFile(dialogs, choice, [&] { selection.menuFileIndex_Click(2); });
}

TEST_F(LinearGraphFiles, ARefusedChoiceFileIsNotTheOneOverwritten) {
    frm1SseLect &selection = frm1SseLect::instance();
    platform::pressButton(selection.cmdKakutei);
    const QString good = folder.filePath(QStringLiteral("good.txt"));
    dialogs.answerFile(good);
    // Saving under a new name sets ChoiceFilePath, which item 2 later overwrites without asking.
    selection.menuFileIndex_Click(3);
    const QString bad = folder.filePath(QStringLiteral("bad.txt"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"not a choice\"\r\n");
    file.close();
    dialogs.answerFile(bad);
    dialogs.answer(MsgResult::OK);
    selection.menuFileIndex_Click(1);
    EXPECT_EQ(selection.ChoiceFilePath, good);
    // If the refused file had become the current one, this would replace its text with the two
    // states.
    selection.menuFileIndex_Click(2);
    EXPECT_EQ(fileBytesOf(bad), QByteArray("\"not a choice\"\r\n"));
}

} // namespace

// A graph left for the other one stays loaded behind the choice; "トップへ" from the graph in use
// takes both away, so the next experiment's graph is laid out afresh whichever it chooses.
TEST(LinearGraphChoice, ToTheTopAfterAChangedChoiceLeavesNeitherGraphLoaded) {
    platform::ScriptedDialogs dialogs;
    basCmdBack::AnalysisMode = false;
    basApi::AutoRunCase = 0;
    frm1SseLect &selection = frm1SseLect::instance();
    // Takes the same route as the fixture's open(), but without pressing the input switch, so no
    // questions need answers here.
    const auto choose = [&selection](int graph) {
        selection.Show();
        selection.Option1[graph - 1]->setValue(true);
        platform::pressButton(selection.cmdKakutei);
        platform::pressButton(selection.Command1);
    };
    choose(1);
    ASSERT_EQ(basL8Only::LinearGraphForm, &frm2Stz2L::object());
    platform::pressButton(frm2Stz2L::instance().cmdBack);
    choose(2);
    ASSERT_EQ(basL8Only::LinearGraphForm, &frm2Stz2L_2::object());
    // Graph 1 must still be loaded behind graph 2 at this point, or its absence after the return
    // to the top would prove nothing.
    ASSERT_TRUE(frm2Stz2L::isLoaded());

    // The item at index 5 is "トップへ". It is triggered on graph 2, yet it has to unload graph 1 and
    // the selection screen along with its own.
    frm2Stz2L_2::instance().fileMenu()[5]->trigger();
    EXPECT_FALSE(frm2Stz2L::isLoaded());
    EXPECT_FALSE(frm2Stz2L_2::isLoaded());
    EXPECT_FALSE(frm1SseLect::isLoaded());
}

/*
 * Drives the linear-graph screen's input aids by typing entries into its seven node boxes,
 * numbered 0 to 6, and calling the functions behind the aids directly. The three fixture aliases
 * share one base, so their tests work alike: take a screen with graph(), fill boxes with enter(),
 * then compare return values, recorded message boxes or the cells of a column. An entry's form
 * decides most results: a capital, a lower-case start, a leading digit, "e" and "0" are each
 * treated differently. Entries stay in their boxes between enter() calls, so later expectations in
 * a test build on earlier ones.
 */
#include "GraphScreenFixture.h"

#include "lineargraph/basJKD2.h"
#include "lineargraph/basKogo4suijyun.h"
#include "lineargraph/basf2MouseMove.h"
#include "platform/Controls.h"

#include <QPushButton>

using namespace basNyuRyokuAsist;
using namespace basf2MouseMove;

namespace {

using Assistant = GraphScreenFixture;
using Hints = GraphScreenFixture;
using DecideCleanUps = GraphScreenFixture;

} // namespace

TEST_F(Assistant, MessagesShowTheirTextUnderTheWarningTitleAndIgnoreOtherCodes) {
    ShowInputMessage(0, 1);
    ShowInputMessage(0, 26);
    ShowInputMessage(0, -1);
    ShowInputMessage(0, 25);
    // Four codes were sent, so two of them must have shown nothing. The count is asserted because
    // the checks below index both boxes.
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[0].text,
              "因子記号は英字半角大一文字。但し，入力補助として小文字を使う事"
              "あり，テンプレート又はワンポイント参照");
    EXPECT_EQ(dialogs.boxes()[0].title, "注意");
    EXPECT_EQ(dialogs.boxes()[0].buttons, platform::MsgButtons::CancelTryContinue);
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.boxes()[1].text, "ｅを誤差として取り扱う為Ｅの使用を控えます");
}

// The lower-case start of "aB2C2" in box 1 sends the search after a node holding "A". Boxes 0 and
// 3 both qualify at one point and 3 wins. Once box 3 reads "AB" and box 0 is empty, nothing
// matches, since a pair is not the single factor.
TEST_F(Assistant, ParentNodeIsTheLastNodeHoldingTheCapital) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{3, "A"}, {1, "aB2C2"}});
    EXPECT_EQ(FindParentNode(screen, 1), 3);
    enter(screen, {{0, "A"}});
    EXPECT_EQ(FindParentNode(screen, 1), 3);
    enter(screen, {{3, "AB"}, {0, ""}});
    EXPECT_EQ(FindParentNode(screen, 1), NoParentNode);
    EXPECT_EQ(FindParentNode(screen, 3), NoParentNode);
}

TEST_F(Assistant, SymbolCountsAsUsedAtPlacesOneTwoAndFourOfAnotherNode) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "B"}, {2, "AB"}});
    EXPECT_EQ(SymbolUsedElsewhere(screen, 0, 1), 1);
    // Here B stands at place three, which does not count. The result 0 also shows that the B in
    // box 0 itself is left out.
    enter(screen, {{2, "aCB"}});
    EXPECT_EQ(SymbolUsedElsewhere(screen, 0, 1), 0);
    enter(screen, {{2, "aCxB"}});
    EXPECT_EQ(SymbolUsedElsewhere(screen, 0, 1), 1);
}

TEST_F(Assistant, NodeSwitchTakesOnlyModesZeroAndOne) {
    LinearGraphForm &screen = graph(1);
    SetNodesEnabled(screen, 1);
    // Sent while the boxes are enabled, so a mode 2 that switched them off would fail the loop
    // below.
    SetNodesEnabled(screen, 2);
    for (int box = 0; box < 7; ++box)
        EXPECT_TRUE(screen.Text1[box]->isEnabled());
    SetNodesEnabled(screen, 0);
    for (int box = 0; box < 7; ++box)
        EXPECT_FALSE(screen.Text1[box]->isEnabled());
}

TEST_F(Assistant, OfferSwitchesTheAssistantOnOnlyWhenItIsOff) {
    LinearGraphForm &screen = graph(1);
    const QString explanation =
        QStringLiteral("入力の時，入力枠の所でマウスを動かしてください候補の因子が現れます");
    dialogs.answer(platform::MsgResult::Yes);
    OfferInputAssistant(screen);
    EXPECT_EQ(screen.NyuRyokuAsist, -1);
    EXPECT_EQ(dialogs.boxes().front().title, "入力アシスト");
    EXPECT_EQ(dialogs.boxes().front().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.boxes().front().icon, platform::MsgIcon::Question);
    EXPECT_EQ(dialogs.boxTexts().back(), explanation);

    // A second recorder holds the boxes of the second offer alone, which lets the whole list be
    // compared: the question and the explanation come again, though the assistant is already on
    // (-1).
    platform::ScriptedDialogs again;
    again.answer(platform::MsgResult::Yes);
    OfferInputAssistant(screen);
    EXPECT_EQ(screen.NyuRyokuAsist, -1) << "pressing again would have switched it off";
    EXPECT_EQ(again.boxTexts(),
              (QStringList{"入力アシストを使いますか？入力エラーを防ぎます", explanation}));
}

// The assistant button of either graph, first switched on, points to the templates under a
// title that names the orthogonal array the graph forms.
TEST_F(Assistant, FirstSwitchOnNamesTheOrthogonalArrayInItsTitle) {
    for (const int which : {1, 2}) {
        platform::ScriptedDialogs own;
        LinearGraphForm &screen = graph(which);
        // The title checked below belongs to a first press, so both counters must be back at their
        // start before the button is pressed.
        screen.AssistToggleCount = 0; // as the screen is loaded
        screen.FirstPressCounts = {};
        own.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command3);
        ASSERT_EQ(own.boxes().size(), 1u) << which;
        EXPECT_EQ(own.boxes()[0].text, "テンプレートの使用と併せてお使いください");
        EXPECT_EQ(own.boxes()[0].title, "線点図の入力で次の直交表が形成されます");
        EXPECT_TRUE(own.unexpected().isEmpty());
    }
}

TEST_F(Hints, NextFreeLetterSkipsTheLettersInUse) {
    struct Case {
        std::vector<std::pair<int, const char *>> entries;
        const char *letter;
    };
    // Digits and the letter "e" use up no factor letter: "4A" takes A and gives "B", and A with
    // "aB2C2" takes A, B and C and gives "D". A lone "AB" does not reserve A, so "A" is still
    // offered.
    const std::vector<Case> cases = {
        {{}, "A"},
        {{{0, "0"}}, "A"},
        {{{2, "e"}}, "A"},
        {{{0, "A"}, {1, "B"}, {2, "AB"}}, "C"},
        {{{0, "A"}, {1, "aB2C2"}}, "D"},
        {{{2, "4A"}}, "B"},
        {{{0, "A"}, {1, "B"}, {3, "C"}, {6, "D"}}, "E"},
        {{{2, "AB"}}, "A"},
        {{{0, "0"}, {1, "A"}}, "B"},
    };
    for (const Case &c : cases) {
        LinearGraphForm &screen = graph(2);
        // Letters left over from the preceding case would count as in use and shift the expected
        // one.
        for (int box = 0; box < 7; ++box)
            screen.Text1[box]->setText(QString());
        for (const auto &[box, entry] : c.entries)
            screen.Text1[box]->setText(QString::fromUtf8(entry));
        EXPECT_EQ(NextFreeFactorLetter(screen, 0), c.letter) << "case ending " << c.letter;
    }
}

TEST_F(Hints, NeighbourTestsReadTheOtherNodes) {
    LinearGraphForm &screen = graph(2);
    EXPECT_TRUE(OthersEmpty(screen, 0));
    enter(screen, {{0, "A"}});
    // The box asked about is ignored: with "A" in box 0 alone, box 0 sees empty neighbours but box
    // 1 does not.
    EXPECT_TRUE(OthersEmpty(screen, 0));
    EXPECT_FALSE(OthersEmpty(screen, 1));
    EXPECT_EQ(LowerLetterOf(screen, 1, 0), "a");
    EXPECT_TRUE(StartsLowerCase(screen, 0) == false);

    enter(screen, {{1, "aB"}, {3, "3A"}});
    EXPECT_TRUE(StartsLowerCase(screen, 1));
    // "3A" starts with a digit, so there is no letter to lower and a space comes back.
    EXPECT_EQ(LowerLetterOf(screen, 0, 3), " ");
    EXPECT_EQ(FindIdleVertex(screen, 0), NoIdleVertex);

    enter(screen, {{6, "0"}});
    EXPECT_EQ(FindIdleVertex(screen, 1), NoIdleVertex) << "box 6 is never the idle vertex";
    // This replaces "aB", and box 1 becomes idle. It is found from box 0, but a box is never
    // reported to itself.
    enter(screen, {{1, "ア"}});
    EXPECT_EQ(FindIdleVertex(screen, 0), 1);
    EXPECT_EQ(FindIdleVertex(screen, 1), NoIdleVertex);
    // Boxes 0 and 1 now both qualify when asked from box 3, and the lower number is returned.
    enter(screen, {{0, "0"}});
    EXPECT_EQ(FindIdleVertex(screen, 3), 0) << "two idle vertices";
}

// A refused key types nothing (0), never a Backspace that would take the character before the
// caret with it; Enter ends an entry without a word.
TEST_F(Hints, KeyFilterLetsThroughDigitsLettersSpaceAndBackspaceOnly) {
    struct Case {
        int key;
        int after;
        const char *message;
    };
    // 'z' and '{' are neighbouring codes and mark the upper edge of what passes. 'E' is refused
    // with its own message while 'e' passes, and Enter becomes 0 with no message.
    const Case cases[] = {
        {'5', '5', nullptr},
        {'e', 'e', nullptr},
        {'[', '[', nullptr},
        {'z', 'z', nullptr},
        {' ', ' ', nullptr},
        {8, 8, nullptr},
        {'E', 0, "e は誤差として使う関係で　E は使いません "},
        {13, 0, nullptr},
        {'{', 0, "原則として英字半角以外不可"},
        {-32095, 0, "原則として英字半角以外不可"},
        // Select all, copy, paste, cut and undo are editing commands, not characters.
        {1, 1, nullptr},
        {3, 3, nullptr},
        {22, 22, nullptr},
        {24, 24, nullptr},
        {26, 26, nullptr},
        {2, 0, "原則として英字半角以外不可"}, // Ctrl+B types nothing the box could take
    };
    for (const Case &c : cases) {
        platform::ScriptedDialogs shown;
        // The filter rewrites its argument in place, so it gets a copy and the case keeps the
        // original key for the failure text.
        int key = c.key;
        FilterNodeKey(0, key);
        EXPECT_EQ(key, c.after) << c.key;
        EXPECT_EQ(shown.boxTexts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.key;
    }
}

TEST_F(DecideCleanUps, MultiLevelColumnsFollowTheDecidedEntries) {
    LinearGraphForm &screen = graph(2);
    // The levels are shared outside the screen, so they are zeroed first. Otherwise a value left
    // by earlier work could pass for a result, or spoil the zeros expected for "e" and "AB".
    basJKD2::ColumnLevels.fill(0);
    enter(screen, {{2, "4A"}, {5, "8B"}, {1, "e"}, {4, "AB"}});
    basJKD2::ClassifyMultiLevelColumns(screen);
    EXPECT_EQ(basJKD2::ColumnLevels[2], 4);
    EXPECT_EQ(basJKD2::ColumnLevels[5], 8);
    EXPECT_EQ(basJKD2::ColumnLevels[1], 0);
    EXPECT_EQ(basJKD2::ColumnLevels[4], 0);
}

TEST_F(DecideCleanUps, ColumnsWithoutAFactorOfTheirOwnAreEmptied) {
    LinearGraphForm &screen = graph(1);
    // One kind of entry per box, so that each clean-up has a column to empty and a near miss to
    // leave alone: "AB" against "Ab", "e" against "E".
    enter(screen, {{0, "A"}, {1, "B"}, {2, "AB"}, {3, "e"}, {4, "Ab"}, {5, "E"}, {6, "ABC"}});
    screen.Text1[6]->setVisible(false);
    const QStringList empty = {"", "", "", "", "", "", "", ""};
    // Taken before any clean-up runs, to prove that the column of box 4 comes through unchanged
    // and not merely filled.
    const QStringList column5 = column(4);

    basKogo4suijyun::ClearInteractionColumns(screen);
    EXPECT_EQ(column(2), empty);
    EXPECT_EQ(column(4), column5) << "\"Ab\" is no interaction";
    basKogo4suijyun::ClearErrorColumns(screen);
    EXPECT_EQ(column(3), empty);
    EXPECT_NE(column(5), empty) << "\"E\" is no error column";
    // Visibility decides here: box 6 was hidden above and loses its column, while box 0 is still
    // shown and keeps its own.
    basKogo4suijyun::ClearHiddenNodeColumns(screen);
    EXPECT_EQ(column(6), empty);
    EXPECT_NE(column(0), empty);
}

/*
 * Feeds entries into the boxes of a graph screen and compares the text left in the box, and the
 * message codes raised, with what is expected. One parameterised body serves the whole table: it
 * sets up the starting entries, switches the assistant on, makes the entry under test, then reads
 * back the box and the codes. Two plain tests follow for what the table does not reach: entries
 * made with the assistant off, and the character classes asked for directly.
 */
#include "GraphScreenFixture.h"

#include "lineargraph/basStzInputCyui.h"

#include <ostream>
#include <vector>

namespace {

struct CheckCase {
    const char *name;
    int graphNumber;
    std::vector<std::pair<int, const char *>> before; // entered with the assistant off
    // Index into the form's Text1, the same numbering that the pairs in before use.
    int box;
    const char *entry;
    bool typed; // character by character, else the whole entry at once
    // An empty string means the entry was thrown out whole. A correction may also replace rather
    // than cut: "30" ends as "0", while "3AB" ends as "3A".
    const char *expected;
    // Compared as a whole list, so a missing, extra, repeated or reordered code fails the row, and
    // an empty list demands that no message appears.
    std::vector<int> codes;
};

// Each row: what stands on the graph, what the user enters with the assistant on, the entry left
// in the box and the assistant's messages in the order shown.
const std::vector<CheckCase> Cases = {
    {"FirstIdleVertexAccepted", 1, {}, 0, "0", false, "0", {}},
    {"SecondIdleVertexRefused", 1, {{0, "0"}}, 3, "0", false, "", {23}},
    {"IdleOnEdgeRefused", 1, {}, 2, "0", false, "", {2}},
    {"ThreeLevelBesideIdleAccepted", 1, {{0, "0"}}, 1, "3A", false, "3A", {}},
    {"ThreeLevelSmallLetterCutToThree", 1, {{0, "0"}}, 1, "3a", false, "3", {21}},
    {"ThreeLevelThirdCharacterCut", 1, {{0, "0"}}, 1, "3AB", false, "3A", {2}},
    {"ThreeLevelWithOuterFactorLetterEmptied", 1, {}, 1, "3R", false, "", {8}},
    {"ThreeZeroBecomesIdle", 1, {}, 1, "30", false, "0", {2}},
    {"ZeroThreeBecomesIdle", 1, {}, 1, "03", false, "0", {2}},
    {"OuterFactorLetterRefused", 1, {}, 0, "R", false, "", {8}},
    {"DigitOnVertexRefused", 1, {}, 3, "5", false, "", {2}},
    {"LetterUsedOnAnotherVertexRefused", 1, {{0, "A"}}, 3, "A", false, "", {9}},
    {"LetterUsedAsFirstOfAnInteractionRefused", 1, {{2, "AB"}}, 3, "A", false, "", {9}},
    {"ThreeLevelOfAUsedLetterCutToThree", 1, {{0, "0"}, {1, "A"}}, 3, "3A", false, "3", {9}},
    {"InteractionOfTheEndsAccepted", 1, {{0, "A"}, {1, "B"}}, 2, "AB", false, "AB", {}},
    {"InteractionInEitherOrderAccepted", 1, {{0, "A"}, {1, "B"}}, 2, "BA", false, "BA", {}},
    {"InteractionWithAForeignLetterEmptied", 1, {{0, "A"}, {1, "B"}}, 2, "AD", false, "", {18}},
    {"InteractionWithAnEmptyEndEmptied", 1, {{0, "A"}}, 2, "AB", false, "", {20}},
    {"InteractionWithALetterUsedElsewhereCut",
     1,
     {{0, "A"}, {1, "B"}, {6, "C"}},
     2,
     "AC",
     false,
     "A",
     {9}},
    {"SmallLetterBeforeEOnEdgeRefused", 1, {}, 2, "a", false, "", {1}},
    {"SmallLetterAfterEOnEdgePasses", 1, {}, 2, "f", false, "f", {}},
    {"SmallLetterAfterEOnIsolatedPointPasses", 1, {}, 6, "f", false, "f", {}},
    {"ErrorSymbolInSeveralBoxes", 1, {{0, "e"}, {2, "e"}}, 6, "e", false, "e", {}},
    {"SingleSpacePasses", 1, {}, 4, " ", false, " ", {}},
    {"TwoLettersOnIsolatedPointCut", 1, {}, 6, "AB", false, "A", {2}},
    {"TwoLettersOnIsolatedPointWithLetterInUseCut", 1, {{1, "B"}}, 6, "AB", false, "A", {9}},
    {"IdleOnIsolatedPointRefused", 1, {}, 6, "0", false, "", {2}},
    {"NestedEntryTypedUnderAVertexParent", 1, {{0, "A"}}, 1, "aB2C2", true, "aB2C2", {}},
    {"NestedThirdPlaceLetterBecomesTwo", 1, {{0, "A"}}, 1, "aBx", true, "aB2", {22}},
    {"NestedFourthPlaceSmallLetterCut", 1, {{0, "A"}}, 1, "aB2c", true, "aB2", {21}},
    {"NestedFifthPlaceDigitBecomesTwo", 1, {{0, "A"}}, 1, "aB2C5", true, "aB2C2", {22}},
    {"NestedUnderTheIsolatedPointRefused", 1, {{6, "A"}}, 1, "a", true, "", {6}},
    {"NestedWithoutParentRefused", 1, {}, 1, "a", true, "", {24}},
    {"NestedUnderTheOuterVertexOfGraphTwo", 2, {{6, "A"}}, 1, "aB2C2", false, "aB2C2", {}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase; without it a failing row would be printed as raw bytes.
void PrintTo(const CheckCase &c, std::ostream *os) {
    *os << c.name;
}

class NodeChecks : public GraphScreenFixture, public ::testing::WithParamInterface<CheckCase> {};

} // namespace

TEST_P(NodeChecks, EntryIsCorrectedWithTheAssistantsMessages) {
    const CheckCase &c = GetParam();
    LinearGraphForm &screen = graph(c.graphNumber);
    enter(screen, {});
    for (const auto &[box, entry] : c.before)
        screen.Text1[box]->setText(QString::fromUtf8(entry));
    // ASSERT ends the row here, so a message raised by the starting entries is not mistaken for
    // one caused by the entry under test.
    ASSERT_TRUE(dialogs.boxes().empty()) << "the graph before the entry raised a message";
    // Switched on only now because some starting graphs would not survive the checks: one row puts
    // "AB" on box 2 with both ends blank, and an assisted "AB" there is emptied with code 20 when
    // even one end is blank.
    assistantOn(screen);

    // Typing runs the checks on each intermediate text: "aBx" passes as "a" and "aB", and only the
    // third character is turned into 2, with code 22. Setting the text whole presents the finished
    // entry in one change.
    if (c.typed)
        type(screen, c.box, QString::fromUtf8(c.entry));
    else
        screen.Text1[c.box]->setText(QString::fromUtf8(c.entry));

    EXPECT_EQ(text(screen, c.box), QString::fromUtf8(c.expected));
    EXPECT_EQ(codesShown(), c.codes);
}

// The generator makes the row's name part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, NodeChecks, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

using NodeChecksOff = GraphScreenFixture;

// The entries are ones the checks would alter: with the assistant on, "R" in box 0 is emptied with
// code 8 and "AB" in box 6 is cut to "A".
TEST_F(NodeChecksOff, WithTheAssistantOffChangesRaiseNoCheck) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "R"}, {1, "0A"}, {2, "AB"}, {6, "AB"}});
    EXPECT_EQ(text(screen, 0), "R");
    EXPECT_EQ(text(screen, 1), "0A");
    EXPECT_EQ(text(screen, 2), "AB");
    EXPECT_EQ(text(screen, 6), "AB");
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(NodeChecksOff, CharacterClassesOfTheEntry) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "aZ9ア"}});
    // Positions count from 1. For "aZ9ア" the small letter gives 2, the capital 1 and the digit 3;
    // the kana gives 0, and so does position 5, which lies past the end.
    EXPECT_EQ(basStzInputCyui::CharClassAt(screen, 0, 1), 2);
    EXPECT_EQ(basStzInputCyui::CharClassAt(screen, 0, 2), 1);
    EXPECT_EQ(basStzInputCyui::CharClassAt(screen, 0, 3), 3);
    EXPECT_EQ(basStzInputCyui::CharClassAt(screen, 0, 4), 0);
    EXPECT_EQ(basStzInputCyui::CharClassAt(screen, 0, 5), 0);
}

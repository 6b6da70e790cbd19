/*
 * Drives a linear-graph screen by typing entries into its nodes and checks how the level table,
 * node visibility, factor grid and dialogs respond. Two kinds of entry are covered: three-level
 * factors, which need an idle column, and factors nested under a parent named by a small letter.
 * Entries are listed in working order, with the idle column or parent before the entry that relies
 * on it. The later tests cover loading flags, parent lookups and the interaction table behind the
 * choice of the column given up.
 */
#include "GraphScreenFixture.h"

#include "lineargraph/basGandS2.h"

namespace {

QStringList runs(std::initializer_list<const char *> levels) {
    QStringList list;
    for (const char *level : levels)
        list << QString::fromUtf8(level);
    return list;
}

// An emptied column still has eight runs, so it is compared with eight blank strings and not with
// an empty list.
const QStringList Empty = runs({"", "", "", "", "", "", "", ""});
// Node and column indexes start at 0, the names here at 1: StandardColumn2 is what column(1) holds
// before any entry changes it.
const QStringList StandardColumn2 = runs({"1", "1", "2", "2", "1", "1", "2", "2"});
const QStringList StandardColumn3 = runs({"1", "1", "2", "2", "2", "2", "1", "1"});

using SecondaryFactors = GraphScreenFixture;

} // namespace

// The idle column 1 is at level 1 in runs 1 to 4 and level 2 in runs 5 to 8. Where it is at level
// 2, a 2 in column 2 becomes 3, so only runs 7 and 8 change. Column 3, the interaction of columns
// 1 and 2, is used up by the third level.
TEST_F(SecondaryFactors, ThreeLevelEntryTakesTheIdleColumnAndAbsorbsTheirInteraction) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "0"}, {1, "3A"}});

    EXPECT_EQ(text(screen, 0), "ア");
    EXPECT_TRUE(hidden(screen, 2));
    EXPECT_EQ(column(2), Empty);
    EXPECT_EQ(column(1), runs({"1", "1", "2", "2", "1", "1", "3", "3"}));
    EXPECT_EQ(heading(1), "A");
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The levels do not depend on the factor letter, but hiding the interaction's node does: column 3
// is emptied here while its node stays visible.
TEST_F(SecondaryFactors, ThreeAloneAssignsTheLevelsButHidesNoNode) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "0"}, {1, "3"}});

    EXPECT_EQ(text(screen, 0), "ア");
    EXPECT_FALSE(hidden(screen, 2));
    EXPECT_EQ(column(2), Empty);
    EXPECT_EQ(column(1), runs({"1", "1", "2", "2", "1", "1", "3", "3"}));
}

// The entry is shortened to two characters after a message, and the shortened text is then
// processed like a typed "3A".
TEST_F(SecondaryFactors, LongerThreeLevelEntryIsCutAndGivesTheSameLevels) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "0"}, {1, "3AB"}});

    EXPECT_EQ(dialogs.boxTexts(), QStringList{"ＮＯ"});
    EXPECT_EQ(text(screen, 1), "3A");
    EXPECT_TRUE(hidden(screen, 2));
    EXPECT_EQ(column(1), runs({"1", "1", "2", "2", "1", "1", "3", "3"}));
    EXPECT_EQ(column(2), Empty);
}

TEST_F(SecondaryFactors, TheLaterIdleColumnWinsAndAConvertedOneStillServes) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "0"}, {3, "0"}, {1, "3A"}});
    // Column 4 (1, 2, 1, 2, …) is the idle column; their interaction is column 6.
    EXPECT_EQ(text(screen, 3), "ア");
    EXPECT_EQ(text(screen, 0), "0");
    EXPECT_TRUE(hidden(screen, 5));
    EXPECT_EQ(column(1), runs({"1", "1", "2", "3", "1", "1", "2", "3"}));
    // Node 0 still holds "0" and is answered although the later node 3 holds "ア": a column not yet
    // converted goes first.
    EXPECT_EQ(basGandS2::FindIdleColumn(screen), 0);

    LinearGraphForm &other = graph(2);
    enter(other, {{3, "ア"}});
    EXPECT_EQ(basGandS2::FindIdleColumn(other), 3);
    enter(other, {{3, ""}});
    // Index 0 is a real node, so the absence of an idle column needs its own value, NoIdleColumn.
    EXPECT_EQ(basGandS2::FindIdleColumn(other), basGandS2::NoIdleColumn);
}

TEST_F(SecondaryFactors, ThreeLevelEntryWithoutIdleColumnIsCleared) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{1, "3A"}});

    EXPECT_EQ(dialogs.boxTexts(),
              QStringList{"遊び列がセットされていません。先に遊び列をセットして下さい。遊び列作成に"
                          "は因子記号入力欄の一つに ０（ゼロ）を入力，次の入力ステップで　ア　に変"
                          "換されれば成功"});
    EXPECT_EQ(text(screen, 1), "");
    EXPECT_EQ(column(1), StandardColumn2);
    EXPECT_FALSE(hidden(screen, 2));
}

// The parent A splits the runs: B takes its two levels in runs 1 to 4, where A is at 1, and C in
// runs 5 to 8, where A is at 2. Column 3 carries the rest of both factors, so the X typed there is
// removed and C gets its row in the factor grid.
TEST_F(SecondaryFactors, NestedTwoLevelFactorsShareTheColumnUnderTheirParent) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "A"}, {2, "X"}, {1, "aB2C2"}});

    EXPECT_EQ(text(screen, 2), "");
    EXPECT_TRUE(hidden(screen, 2));
    EXPECT_EQ(column(2), Empty);
    EXPECT_EQ(column(1), runs({"B1", "B1", "B2", "B2", "C1", "C1", "C2", "C2"}));
    EXPECT_EQ(heading(1), "BC");
    EXPECT_EQ(screen.fGrid->TextMatrix(2, 1), "B");
    EXPECT_EQ(screen.fGrid->TextMatrix(3, 1), "C");
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(SecondaryFactors, NestedFactorOnOneLevelOnlyLeavesTheOtherLevelEmpty) {
    struct Case {
        const char *entry;
        QStringList levels;
    };
    // "X0" leaves its half of the runs blank. Unlike the entry with two real factors, this one
    // keeps the text on the hidden node 2.
    const Case cases[] = {
        {"aB2X0", runs({"B1", "B1", "B2", "B2", "", "", "", ""})},
        {"aX0C2", runs({"", "", "", "", "C1", "C1", "C2", "C2"})},
    };
    LinearGraphForm &screen = graph(1);
    for (const Case &c : cases) {
        enter(screen, {{0, "A"}, {2, "Y"}, {1, c.entry}});
        EXPECT_EQ(column(1), c.levels) << c.entry;
        EXPECT_EQ(text(screen, 2), "Y") << c.entry;
        EXPECT_TRUE(hidden(screen, 2)) << c.entry;
        EXPECT_EQ(column(2), Empty) << c.entry;
        // Both cases share one screen. Clearing the entries and showing node 2 again keeps the
        // second case from passing on what the first left behind.
        enter(screen, {{1, ""}, {2, ""}});
        screen.Text1[2]->setVisible(true);
    }
}

// The factor marked 3 splits its level 2 by the idle column 4. For "aB2C3", runs 7 and 8 both had
// C2; run 8 has idle level 2 and becomes C3. Columns 3 and 6 are given up, the interactions of
// column 2 with the parent and with the idle column. The hint offers column 7 for the half holding
// the two-level factor.
TEST_F(SecondaryFactors, NestedThreeLevelFactorTakesTheIdleColumnAndNamesTheFreeHalf) {
    struct Case {
        const char *entry;
        QStringList levels;
        const char *hintStart;
    };
    const Case cases[] = {
        {"aB2C3", runs({"B1", "B1", "B2", "B2", "C1", "C1", "C2", "C3"}), "7列にaＺ2Ｘ0"},
        {"aB3C2", runs({"B1", "B1", "B2", "B3", "C1", "C1", "C2", "C2"}), "7列にaＸ0Ｚ2"},
    };
    for (const Case &c : cases) {
        // Each case has its own recorder, so the check for exactly one box counts that case alone.
        platform::ScriptedDialogs shown;
        LinearGraphForm &screen = graph(1);
        enter(screen, {{0, "A"}, {3, "0"}, {1, c.entry}});

        EXPECT_EQ(text(screen, 3), "ア") << c.entry;
        EXPECT_TRUE(hidden(screen, 2)) << c.entry;
        EXPECT_TRUE(hidden(screen, 5)) << c.entry;
        EXPECT_EQ(column(2), Empty) << c.entry;
        EXPECT_EQ(column(5), Empty) << c.entry;
        EXPECT_EQ(column(1), c.levels) << c.entry;
        ASSERT_EQ(shown.boxes().size(), 1u) << c.entry;
        const QString hint = shown.boxes().back().text;
        EXPECT_TRUE(hint.startsWith(QString::fromUtf8(c.hintStart))) << hint.toStdString();
        EXPECT_TRUE(hint.endsWith(u"Ｘはブランクです。"));
        // The next pass opens graph 1 again, so the form and the array labels are reset first.
        frm2Stz2L::Unload();
        basCyk8::RestoreArrayLabels();
    }
}

// The parent alone is not enough: a nested factor with three levels also needs an idle column, and
// the refusal leaves the standard levels in place.
TEST_F(SecondaryFactors, NestedThreeLevelEntryWithoutIdleColumnIsCleared) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "A"}, {1, "aB2C3"}});
    EXPECT_EQ(dialogs.boxTexts(), QStringList{"遊び列がセットされていません。"});
    EXPECT_EQ(text(screen, 1), "");
    EXPECT_EQ(column(1), StandardColumn2);
}

// The idle column is present, so the refusal comes only from asking for three levels in both
// halves of one column.
TEST_F(SecondaryFactors, TwoThreeLevelNestedFactorsAreRefused) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "A"}, {3, "0"}, {1, "aB3C3"}});
    EXPECT_EQ(dialogs.boxTexts(), QStringList{"同一列で２次因子の３水準化は１ケのみ可能です"});
    EXPECT_EQ(text(screen, 1), "");
    EXPECT_EQ(column(1), StandardColumn2);
    EXPECT_FALSE(hidden(screen, 2));
}

// The parent A is in place, so it is the form of the entry that keeps the engine from acting: a
// level count of 1, letters for counts, a missing count or a trailing character. No message
// appears either.
TEST_F(SecondaryFactors, OtherLongEntriesChangeNoCell) {
    LinearGraphForm &screen = graph(1);
    for (const char *entry : {"aB2C1", "aBxCy", "aB2C", "aB2C2D"}) {
        enter(screen, {{0, "A"}, {1, entry}});
        EXPECT_EQ(column(1), StandardColumn2) << entry;
        EXPECT_EQ(column(2), StandardColumn3) << entry;
        EXPECT_FALSE(hidden(screen, 2)) << entry;
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(SecondaryFactors, WhileAGraphFileIsAppliedTheEngineChangesNothing) {
    LinearGraphForm &screen = graph(1);
    // With this flag set even the "0" stays unconverted, so neither the idle column nor the
    // three-level entry takes effect.
    basStzLandSave::FileLoadingFlag = -1;
    enter(screen, {{0, "0"}, {1, "3A"}});
    EXPECT_EQ(text(screen, 0), "0");
    EXPECT_FALSE(hidden(screen, 2));
    EXPECT_EQ(column(1), StandardColumn2);
}

TEST_F(SecondaryFactors, WhileARestoreRunsNodesChangeButTheLevelTableIsLeftAlone) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "A"}, {2, "X"}});
    // Set only after A and X are entered, so that the flag governs the nested entry alone. Node 2
    // is still cleared and hidden, but the levels stay standard.
    mdlProTect::LoadingFlag = -1;
    enter(screen, {{1, "aB2C2"}});
    EXPECT_EQ(text(screen, 2), "");
    EXPECT_TRUE(hidden(screen, 2));
    EXPECT_EQ(column(1), StandardColumn2);
    EXPECT_EQ(column(2), StandardColumn3);
}

// A nested entry without its parent on any node has no column to nest in: it is refused
// instead of nesting under column 1.
TEST_F(SecondaryFactors, NestedEntryWithoutParentIsRefusedWhetherTheAssistantIsOnOrOff) {
    for (bool assistant : {false, true}) {
        platform::ScriptedDialogs shown;
        LinearGraphForm &screen = graph(1);
        if (assistant)
            assistantOn(screen);
        enter(screen, {{1, "aB2C2"}});

        // Exactly one message is expected in either mode; a second one from the assistant would
        // fail the comparison.
        EXPECT_EQ(codesShown(shown), std::vector<int>{24}) << "assistant " << assistant;
        EXPECT_EQ(text(screen, 1), "");
        EXPECT_FALSE(hidden(screen, 2));
        EXPECT_EQ(column(1), StandardColumn2);
        EXPECT_EQ(column(2), StandardColumn3);
        frm2Stz2L::Unload();
    }
}

TEST_F(SecondaryFactors, ParentLookupsThatFindNothingAnswerNone) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "A"}, {1, "aB"}});
    // The small "a" of "aB" on node 1 leads to the "A" on node 0, so 0 here is a found column and
    // not a failure.
    EXPECT_EQ(basGandS2::FindParentFactorColumn(screen, 1), 0);
    EXPECT_EQ(basGandS2::ParentSmallLetter(0), "a");

    // Node 0 no longer holds a plain "A", so "aB" loses its parent. The column lookup then answers
    // nullopt and the letter lookup an empty string.
    enter(screen, {{0, "3A"}});
    EXPECT_EQ(basGandS2::FindParentFactorColumn(screen, 1), std::nullopt);
    EXPECT_EQ(basGandS2::FindParentFactorColumn(screen, 0), std::nullopt);
    EXPECT_EQ(basGandS2::ParentSmallLetter(0), "");
}

// While the restore flag is set, a missing parent is tolerated: the entry stays and no message
// appears, since the parent may still follow. Only the entry's own row, for B, is written.
TEST_F(SecondaryFactors, NestedEntryRestoredBeforeItsParentWritesNoPartnerRow) {
    LinearGraphForm &screen = graph(1);
    mdlProTect::LoadingFlag = -1;
    enter(screen, {{1, "aB2C2"}});
    // Column 1's partner would be column 3; without a parent nothing may land there.
    EXPECT_EQ(text(screen, 1), "aB2C2");
    EXPECT_EQ(screen.fGrid->TextMatrix(2, 1), "B");
    EXPECT_EQ(screen.fGrid->TextMatrix(3, 1), "");
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST(InteractionTable, HoldsTheColumnOfEveryInteraction) {
    basGandS2::LoadInteractionTable();
    const auto &t = basGandS2::InteractionTable;
    // For two different columns the result is the exclusive or of their numbers: 3 is 011 and 5 is
    // 101, which gives 110, or 6.
    EXPECT_EQ(t[3][5], 6);
    EXPECT_EQ(t[5][3], 6);
    EXPECT_EQ(t[7][7], 0);
    // Index 0 is no column, so its cells hold 0 and do not follow the exclusive or, which would
    // give 4.
    EXPECT_EQ(t[0][4], 0);
    EXPECT_EQ(t[1][2], 3);
    EXPECT_EQ(t[1][6], 7);
    EXPECT_EQ(t[15][14], 1);
    // The order of the two columns must not matter, so every pair from 1 to 15 is compared with
    // its mirror.
    for (int a = 1; a < 16; ++a)
        for (int b = 1; b < 16; ++b)
            EXPECT_EQ(t[a][b], t[b][a]);
}

/*
 * Checks how three-level, nested and second idle entries on the graph are spread over the columns
 * of the array screen. Each test enters a plan, takes a snapshot of the array, runs the split and
 * compares a second snapshot with the first. Forms, the level matrix and the flags for composite
 * plans and file loading are reached through shared objects, so they carry over from one plan to
 * the next unless put back. The later tests use the file loading flag to build plans that cannot
 * be split and expect the levels to stay as they were.
 */
#include "GraphScreenFixture.h"

#include "lineargraph/basGandS2.h"

#include <map>
#include <vector>

namespace {

// The array screen as seven columns of eight captions ("-" for an empty one) and the seven
// headings.
struct ArrayView {
    std::array<QString, 7> levels;
    std::array<QString, 7> headings;
};

// Copies the captions as text, so a view taken before the split stays unchanged while the screen
// moves on. The "-" for a blank cell keeps each character's position equal to its row: "----1133"
// means rows 0 to 3 are blank and rows 4 to 7 hold levels.
ArrayView arrayView() {
    ArrayView view;
    frm3Ck &array = frm3Ck::instance();
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 8; ++r) {
            const QString caption = array.levelCell(r, c)->text();
            view.levels[c] += caption.isEmpty() ? QStringLiteral("-") : caption;
        }
        view.headings[c] = array.Text1[c]->text();
    }
    return view;
}

// What one column shows after the split: its heading and its eight level codes.
struct SplitColumn {
    const char *heading;
    const char *levels;
};

struct SplitCase {
    const char *name;
    // Order matters to the rows: a parent or idle column comes before the entry that relies on it,
    // as "A" and "0" come before "aB2C3".
    std::vector<std::pair<int, const char *>> entries; // in the order the user makes them
    // An empty map therefore claims that the split moves nothing at all.
    std::map<int, SplitColumn> changed;                // array column index; the rest stay
    // Expected CompositeFactorFlag after the split. It is independent of changed: "aBxCy" sets the
    // flag although no column moves.
    bool composite;
};

class SecondaryFactorSplit : public GraphScreenFixture {
protected:
    void SetUp() override {
        GraphScreenFixture::SetUp();
        // The flag outlives a test, so it is cleared here; a true value seen later then comes from
        // the plan of the test itself.
        basGandS2::CompositeFactorFlag = false;
    }
    void TearDown() override {
        GraphScreenFixture::TearDown();
        frm2Stz2L::Unload();
        basCyk8::RestoreArrayLabels();
    }

    LinearGraphForm &enterPlan(const std::vector<std::pair<int, const char *>> &entries) {
        LinearGraphForm &screen = graph(1);
        for (const auto &[box, text] : entries)
            screen.Text1[box]->setText(QString::fromUtf8(text));
        return screen;
    }

    // The split as the hand-over runs it over the whole graph.
    static void split(LinearGraphForm &screen) {
        basCyk8::CaptureLevelMatrix();
        basGandS2::ApplyAllSecondaryEntriesToArray(screen);
        basGandS2::MarkOneEntriesOnArray(screen);
    }
};

} // namespace

TEST_F(SecondaryFactorSplit, EachEntryMovesItsEffectsIntoColumnsOfTheirOwn) {
    // In the first row "3A" on box 1 fills two columns: A12 holds levels 1 and 2 in rows 0 to 3,
    // and A13 holds levels 1 and 3 in rows 4 to 7. With "aB2C3", B takes rows 0 to 3 of column 1,
    // while C is shared out over rows 4 and 6 in column 2 and rows 5 and 7 in column 5.
    const SplitCase cases[] = {
        {"three-level A",
         {{0, "0"}, {1, "3A"}},
         {{1, {"A12", "1122----"}}, {2, {"A13", "----1133"}}},
         false},
        {"three-level without a symbol",
         {{0, "0"}, {1, "3"}},
         {{1, {"312", "1122----"}}, {2, {"313", "----1133"}}},
         false},
        {"nested B and C",
         {{0, "A"}, {2, "X"}, {1, "aB2C2"}},
         {{1, {"B", "1122----"}}, {2, {"C", "----1122"}}},
         true},
        {"nested B and three-level C",
         {{0, "A"}, {3, "0"}, {1, "aB2C3"}},
         {{1, {"B", "1122----"}}, {2, {"C12", "----1-2-"}}, {5, {"C13", "-----1-3"}}},
         true},
        {"nested three-level B and C",
         {{0, "A"}, {3, "0"}, {1, "aB3C2"}},
         {{1, {"B12", "1-2-----"}}, {2, {"B13", "-1-3----"}}, {5, {"C", "----1122"}}},
         true},
        {"nested B under level 1 only",
         {{0, "A"}, {2, "Y"}, {1, "aB2X0"}},
         {{1, {"B", "1122----"}}},
         true},
        {"nested C under level 2 only",
         {{0, "A"}, {2, "Y"}, {1, "aX0C2"}},
         {{1, {"C", "----1122"}}},
         true},
        {"second idle column", {{0, "A"}, {1, "B"}, {2, "1"}}, {{2, {"ア1", "11222211"}}}, false},
        {"two characters beginning with 1", {{0, "A"}, {1, "B"}, {2, "1C"}}, {}, false},
        {"plain factors", {{0, "A"}, {1, "B"}, {2, "AB"}, {3, "C"}, {6, "D"}}, {}, false},
        {"letters where the level counts go", {{0, "A"}, {1, "aBxCy"}}, {}, true},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedDialogs shown;
        basGandS2::CompositeFactorFlag = false;
        LinearGraphForm &screen = enterPlan(c.entries);
        // Taken after the entries and before the split, so whatever the entries themselves did to
        // the array counts as the starting point. Only the columns listed in the row are then
        // overwritten with their expected result.
        ArrayView expected = arrayView();
        for (const auto &[column, after] : c.changed) {
            expected.levels[column] = QString::fromUtf8(after.levels);
            expected.headings[column] = QString::fromUtf8(after.heading);
        }
        // Counted after the entries are made, so a box raised while entering the plan is not
        // charged to the split.
        const auto boxesBefore = shown.boxes().size();

        split(screen);

        const ArrayView actual = arrayView();
        EXPECT_EQ(actual.levels, expected.levels);
        EXPECT_EQ(actual.headings, expected.headings);
        EXPECT_EQ(basGandS2::CompositeFactorFlag, c.composite);
        EXPECT_EQ(shown.boxes().size(), boxesBefore); // the split itself asks nothing
        // The level table the analysis reads is the split array.
        for (int col = 0; col < 7; ++col)
            for (int r = 0; r < 8; ++r)
                EXPECT_EQ(basCyk8::CellText(basCyk8::LevelMatrix[r][col]),
                          frm3Ck::instance().levelCell(r, col)->text());

        // TearDown runs only once, after the last row, so the same two calls are repeated here to
        // let the next row start from an unsplit array.
        frm2Stz2L::Unload();
        basCyk8::RestoreArrayLabels();
    }
}

// A (3, 3) entry is refused when typed; a graph file can still bring it. It tells that the
// plan nests factors, but there is no split for it.
TEST_F(SecondaryFactorSplit, RefusedLevelPairStillMarksTheCompositePlanButMovesNothing) {
    LinearGraphForm &screen = graph(1);
    // The flag is -1 only while the entries go in, which lets the (3, 3) pair through, and is back
    // to 0 before the split runs.
    basStzLandSave::FileLoadingFlag = -1;
    enter(screen, {{0, "A"}, {3, "ア"}, {1, "aB3C3"}});
    basStzLandSave::FileLoadingFlag = 0;
    const ArrayView before = arrayView();

    split(screen);

    EXPECT_TRUE(basGandS2::CompositeFactorFlag);
    EXPECT_EQ(arrayView().levels, before.levels);
    EXPECT_EQ(arrayView().headings, before.headings);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(SecondaryFactorSplit, ThreeLevelEntryWhoseIdleColumnWasRemovedIsClearedAndLeftUnsplit) {
    LinearGraphForm &screen = graph(1);
    // The plan is built in two steps: "3A" goes in while the idle column still stands on box 0,
    // and "D" then replaces that column under the loading flag, leaving the three-level entry
    // without it.
    enter(screen, {{0, "0"}, {1, "3A"}});
    // A graph file puts a factor where the idle column was.
    basStzLandSave::FileLoadingFlag = -1;
    enter(screen, {{0, "D"}});
    basStzLandSave::FileLoadingFlag = 0;
    const ArrayView before = arrayView();

    split(screen);

    // The list covers the whole test, so a single text also shows that neither of the two enter
    // calls raised a message.
    EXPECT_EQ(dialogs.boxTexts(), QStringList{"遊び列がセットされていません。"});
    EXPECT_EQ(text(screen, 1), "");
    EXPECT_EQ(arrayView().levels, before.levels);
    // Headings are only checked against the split names, not against the snapshot, since box 1 has
    // been emptied in the meantime.
    EXPECT_NE(arrayView().headings[1], "A12");
    EXPECT_NE(arrayView().headings[2], "A13");
}

TEST_F(SecondaryFactorSplit, NestedThreeLevelEntryWithoutIdleColumnIsClearedAndLeftUnsplit) {
    // The two entries put the three-level factor in either place, C in the first and B in the
    // second; both need the idle column on box 3 that "D" replaces.
    for (const char *entry : {"aB2C3", "aB3C2"}) {
        SCOPED_TRACE(entry);
        platform::ScriptedDialogs shown;
        LinearGraphForm &screen = graph(1);
        enter(screen, {{0, "A"}, {3, "0"}, {1, entry}});
        basStzLandSave::FileLoadingFlag = -1;
        enter(screen, {{3, "D"}});
        basStzLandSave::FileLoadingFlag = 0;
        const ArrayView before = arrayView();
        const auto boxesBefore = shown.boxes().size();

        split(screen);

        // ASSERT rather than EXPECT, because back() on the next line must not be called on an
        // empty list. If it stops the test, TearDown still does the clean-up at the end of the
        // loop.
        ASSERT_EQ(shown.boxes().size(), boxesBefore + 1);
        EXPECT_EQ(shown.boxes().back().text, "遊び列がセットされていません。");
        EXPECT_EQ(text(screen, 1), "");
        EXPECT_EQ(arrayView().levels, before.levels);
        EXPECT_TRUE(basGandS2::CompositeFactorFlag);
        frm2Stz2L::Unload();
        basCyk8::RestoreArrayLabels();
    }
}

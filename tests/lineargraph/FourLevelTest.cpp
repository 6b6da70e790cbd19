/*
 * Checks what a four-level entry such as 4A does to the graph screen and to the array columns
 * behind it. On an edge with free ends, the entry hides both end boxes and raises
 * FourLevelPending; FinishFourLevelEntry then rewrites the columns and drops the flag. An end that
 * is already in use gets the entry refused, unless LoadingFlag marks it as restored. Box numbers
 * double as array column numbers throughout.
 */
#include "GraphScreenFixture.h"

#include "lineargraph/basStz4and8S.h"

#include <ostream>

namespace {

QStringList runs(std::initializer_list<int> levels) {
    QStringList list;
    for (int level : levels)
        list << QString::number(level);
    return list;
}

const QStringList Empty = {"", "", "", "", "", "", "", ""};
const QString Refusal = QStringLiteral("因子が既に使用されています。ここでは４水準にできません。");

// The expected levels, listed in run order, follow 2 * (level at endA - 1) + level at endB. On
// graph 2, edge 5, run 5 has level 2 in both end columns 0 and 6, so the edge column gets 2 * 1 +
// 2 = 4.
struct FourLevelCase {
    int graphNumber;
    int edge;
    int endA;
    int endB;
    QStringList levels;
};

// GoogleTest finds this by argument-dependent lookup when it names a failing case, so it has to
// stay in the namespace of FourLevelCase.
void PrintTo(const FourLevelCase &c, std::ostream *os) {
    *os << "graph " << c.graphNumber << ", edge box " << c.edge;
}

class FourLevelColumns : public GraphScreenFixture,
                         public ::testing::WithParamInterface<FourLevelCase> {};

using FourLevel = GraphScreenFixture;

} // namespace

TEST_P(FourLevelColumns, DecideCombinesTheEndColumnsIntoTheEdgeColumn) {
    const FourLevelCase &c = GetParam();
    LinearGraphForm &screen = graph(c.graphNumber);
    enter(screen, {{c.edge, "4A"}});
    EXPECT_TRUE(basStz4and8S::FourLevelPending);
    EXPECT_TRUE(hidden(screen, c.endA));
    EXPECT_TRUE(hidden(screen, c.endB));

    basStz4and8S::FinishFourLevelEntry();

    EXPECT_FALSE(basStz4and8S::FourLevelPending);
    EXPECT_EQ(column(c.edge), c.levels);
    EXPECT_EQ(column(c.endA), Empty);
    EXPECT_EQ(column(c.endB), Empty);
    EXPECT_TRUE(hidden(screen, c.endA));
    EXPECT_TRUE(hidden(screen, c.endB));
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Edges, FourLevelColumns,
    ::testing::Values(FourLevelCase{1, 2, 0, 1, runs({1, 1, 2, 2, 3, 3, 4, 4})},
                      FourLevelCase{1, 4, 0, 3, runs({1, 2, 1, 2, 3, 4, 3, 4})},
                      FourLevelCase{1, 5, 1, 3, runs({1, 2, 3, 4, 1, 2, 3, 4})},
                      FourLevelCase{2, 5, 0, 6, runs({1, 2, 2, 1, 4, 3, 3, 4})}));

TEST_F(FourLevel, SmallLetterAfterFourBecomesItsCapital) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{2, "4a"}});
    EXPECT_EQ(text(screen, 2), "4A");
    EXPECT_TRUE(hidden(screen, 0));
    EXPECT_TRUE(hidden(screen, 1));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(FourLevel, EdgeWhoseEndHoldsAFactorIsRefused) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{1, "B"}, {2, "4A"}});
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, Refusal);
    EXPECT_EQ(dialogs.boxes()[0].title, "注意");
    EXPECT_EQ(dialogs.boxes()[0].buttons, platform::MsgButtons::OK);
    EXPECT_EQ(text(screen, 2), "");
    EXPECT_EQ(text(screen, 1), "B");
    EXPECT_FALSE(hidden(screen, 0));
    EXPECT_FALSE(hidden(screen, 1));
}

// Edges 2 (ends 0 and 1) and 4 (ends 0 and 3) meet at box 0. The refused second entry must not
// leave its other end, box 3, hidden.
TEST_F(FourLevel, SecondFactorSharingAnEndIsRefused) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{2, "4A"}, {4, "4B"}});
    EXPECT_EQ(dialogs.boxTexts(), QStringList{Refusal});
    EXPECT_EQ(text(screen, 2), "4A");
    EXPECT_EQ(text(screen, 4), "");
    EXPECT_FALSE(hidden(screen, 3));
}

TEST_F(FourLevel, RestoredEntryHidesItsEndsWithoutTheTestAndEndsTheLoadingState) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "B"}});
    // Raised only once B is in, so that just the 4A runs as a restored entry. With box 0 occupied,
    // the same entry typed normally would be refused.
    mdlProTect::LoadingFlag = -1;
    enter(screen, {{2, "4A"}});
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_TRUE(hidden(screen, 0));
    EXPECT_TRUE(hidden(screen, 1));
    EXPECT_EQ(mdlProTect::LoadingFlag, 0);
}

TEST_F(FourLevel, FourOnAVertexOnlyMarksThePendingBuild) {
    LinearGraphForm &screen = graph(1);
    // The flag is static and the fixture does not reset it, so a value left by an earlier test
    // could satisfy the check after the entry.
    basStz4and8S::FourLevelPending = false;
    enter(screen, {{3, "4A"}});
    EXPECT_TRUE(basStz4and8S::FourLevelPending);
    for (int box = 0; box < 7; ++box)
        EXPECT_FALSE(hidden(screen, box)) << box;
    // A vertex has no two ends to combine, so finishing must leave column 3 with its standard
    // alternation of levels 1 and 2.
    basStz4and8S::FinishFourLevelEntry();
    EXPECT_EQ(column(3), runs({1, 2, 1, 2, 1, 2, 1, 2}));
}

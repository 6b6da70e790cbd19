#include "GraphScreenFixture.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <optional>
#include <vector>

namespace {

// What a box held before the pointer passed, so that a rule that leaves it is seen to.
const QString Earlier = QStringLiteral("earlier hint");

struct HintCase {
    std::vector<std::pair<int, const char *>> entries;
    int box;
    std::optional<QString> hint; // nothing: the box keeps its earlier tooltip
};

std::optional<QString> hint(const char *text) {
    return QString::fromUtf8(text);
}
constexpr std::nullopt_t Unchanged = std::nullopt;

class NodeHints : public GraphScreenFixture {
protected:
    // Each case on a fresh graph, its entries typed with the assistant off; then the pointer
    // moves over the case's box.
    void check(int number, const std::vector<HintCase> &cases) {
        LinearGraphForm &screen = graph(number);
        for (const HintCase &c : cases) {
            basStzLandSave::ResetLinearGraph();
            for (const auto &[box, text] : c.entries)
                screen.Text1[box]->setText(QString::fromUtf8(text));
            screen.Text1[c.box]->setToolTip(Earlier);
            move(screen, c.box);
            QString state;
            for (const auto &[box, text] : c.entries)
                state += QStringLiteral("%1:%2 ").arg(box).arg(QString::fromUtf8(text));
            EXPECT_EQ(screen.Text1[c.box]->toolTip(), c.hint.value_or(Earlier))
                << "graph " << number << ", box " << c.box << ", " << state.toStdString();
        }
        EXPECT_TRUE(dialogs.boxes().empty());
    }
    static void move(LinearGraphForm &screen, int box) {
        if (screen.graphNumber() == 1)
            static_cast<frm2Stz2L &>(screen).Text1_MouseMove(box, 0, 0, 100, 100);
        else
            static_cast<frm2Stz2L_2 &>(screen).Text1_MouseMove(box, 0, 0, 100, 100);
    }
};

} // namespace

TEST_F(NodeHints, GraphOneEdgesOfferFourLevelsOrTheInteractionOfTheirEnds) {
    check(1, {
                 {{}, 2, hint("A or 4A")},
                 {{}, 4, hint("A or 4A")},
                 {{}, 5, hint("A or 4A")},
                 {{{0, "A"}, {1, "B"}, {3, "C"}}, 2, hint("D or BA")},
                 {{{0, "A"}, {1, "B"}, {3, "C"}}, 4, hint("D or AC")},
                 {{{0, "A"}, {1, "B"}, {3, "C"}}, 5, hint("D or BC")},
                 // An end taken by a four-level factor is hidden: no four levels here.
                 {{{2, "4A"}}, 4, hint("B")},
                 // Ends not both capitals: the letter while another edge is free...
                 {{{0, "A"}, {1, "e"}, {4, "F"}}, 2, hint("B")},
                 {{{0, "0"}, {3, "C"}}, 4, hint("A")},
                 // ...and nothing new once both other edges are filled.
                 {{{0, "A"}, {1, "e"}, {4, "F"}, {5, "G"}}, 2, Unchanged},
             });
}

TEST_F(NodeHints, GraphOneIsolatedPointOffersTheNextLetter) {
    check(1, {
                 {{}, 6, hint("A")},
                 {{{0, "A"}, {1, "B"}, {3, "C"}}, 6, hint("D")},
                 {{{0, "A"}, {1, "B"}, {3, "C"}, {4, "D"}}, 6, hint("E")},
                 // Nested entries use their second and fourth letters, an interaction its last.
                 {{{0, "A"}, {1, "aB2C2"}}, 6, hint("D")},
                 {{{2, "AB"}}, 6, hint("A")},
             });
}

TEST_F(NodeHints, GraphOneVerticesBesideTheIdleVertexOfferThreeLevels) {
    check(1, {
                 {{}, 0, hint("A or  0 ")},
                 {{{0, "0"}}, 1, hint("A or 3A")},
                 {{{0, "0"}}, 3, hint("A or 3A")},
                 {{{0, "0"}, {3, "B"}}, 1, hint("3A")},
                 {{{0, "0"}, {3, "B"}}, 3, hint("A or 3A")},
                 {{{0, "ア"}, {1, "3A"}}, 3, hint("B or 3B")},
                 {{{1, "0"}, {0, "B"}}, 3, hint("3A")},
                 {{{3, "0"}, {1, "B"}}, 0, hint("3A")},
                 // The edge to the idle vertex is taken: the letter alone.
                 {{{0, "0"}, {2, "C"}}, 1, hint("A")},
                 // The third vertex's edge is taken: three levels or a letter.
                 {{{0, "0"}, {3, "B"}, {5, "e"}}, 1, hint("A or 3A")},
                 // Both other vertices idle: box 0 has no single idle partner.
                 {{{1, "0"}, {3, "0"}}, 0, Unchanged},
             });
}

TEST_F(NodeHints, GraphOneVerticesOfferNestingUnderTheirNeighbours) {
    check(1, {
                 {{{6, "e"}}, 0, hint("A or  0 ")},
                 {{{1, "A"}}, 0, hint("B or  0  or a")},
                 {{{1, "A"}, {3, "e"}}, 0, hint("B or a")},
                 {{{3, "C"}}, 0, hint("A or  0  or c")},
                 {{{1, "e"}, {3, "C"}}, 0, hint("A or c")},
                 {{{1, "A"}, {3, "C"}}, 0, hint("B or a or c")},
                 {{{0, "A"}, {3, "C"}}, 1, hint("B or c or a")},
                 {{{0, "A"}, {1, "B"}}, 3, hint("C or a or b")},
                 {{{1, "e"}, {3, "e"}}, 0, Unchanged},
                 {{{1, "A"}, {4, "e"}}, 0, Unchanged},
             });
}

TEST_F(NodeHints, NestedEntryIsContinuedPlaceByPlaceOnBothGraphs) {
    for (int number : {1, 2})
        check(number, {
                          {{{1, "A"}, {0, "a"}}, 0, hint("aB2")},
                          {{{1, "A"}, {0, "aB2"}}, 0, hint("aB2C2")},
                          {{{1, "A"}, {0, "aB2C2"}}, 0, hint("")},
                          {{{1, "A"}, {0, "ab"}}, 0, Unchanged},
                      });
}

TEST_F(NodeHints, GraphTwoEdgesOfferFourLevelsOrTheInteractionOfTheirEnds) {
    check(2, {
                 {{}, 2, hint("A or 4A")},
                 {{{0, "A"}, {1, "B"}}, 2, hint("C or BA")},
                 {{{0, "A"}, {6, "D"}}, 5, hint("B or AD")},
                 {{{0, "A"}}, 5, hint("B")},
                 {{{2, "4A"}}, 4, hint("B")},
                 {{{2, "4A"}}, 5, hint("B")},
                 {{{0, "A"}, {1, "e"}, {4, "F"}, {5, "G"}}, 2, hint("B")},
                 {{{2, "AB"}}, 4, hint("A or 4A")},
             });
}

TEST_F(NodeHints, GraphTwoVerticesFollowTheCentre) {
    check(2, {
                 {{}, 0, hint("A or  0 ")},
                 {{}, 1, hint("A")},
                 {{}, 3, hint("A")},
                 {{}, 6, hint("A")},
                 // The idle centre: three levels through each free spoke.
                 {{{0, "0"}, {3, "B"}, {6, "C"}}, 1, hint(" 3 A")},
                 {{{0, "0"}, {3, "B"}}, 1, hint("A or  3 A")},
                 {{{0, "0"}, {3, "B"}, {6, "C"}, {2, "e"}}, 1, hint("A")},
                 {{{0, "0"}, {1, "B"}}, 6, hint("A or  3 A")},
                 // An idle outer vertex leaves the other vertices as they were.
                 {{{1, "0"}}, 3, Unchanged},
                 {{{1, "0"}}, 0, Unchanged},
                 {{{3, "0"}}, 6, Unchanged},
                 // Box 6 is never taken for the idle vertex.
                 {{{6, "0"}}, 1, hint("A")},
                 {{{6, "0"}}, 0, hint("A or  0 ")},
                 // No idle vertex: the centre offers the idle column while a leaf is free.
                 {{{1, "B"}, {3, "C"}}, 0, hint("A or  0 ")},
                 {{{0, "A"}, {1, "B"}, {3, "C"}, {6, "D"}}, 0, hint("E")},
                 // A leaf may nest under the centre through its free spoke.
                 {{{0, "A"}}, 1, hint("B or a")},
                 {{{0, "A"}, {2, "e"}}, 1, hint("B")},
                 {{{0, "AB"}}, 3, hint("A or  ")},
                 {{{0, "e"}}, 6, hint("A")},
             });
}

// The boxes hear the pointer itself: a move over a box of either graph, and on graph 1 a press.
TEST_F(NodeHints, PointerOverABoxSetsItsHintAndAPressDoesSoOnGraphOneOnly) {
    for (int number : {1, 2}) {
        LinearGraphForm &screen = graph(number);
        basNyuRyokuAsist::SetNodesEnabled(screen, 1);
        basStzLandSave::ResetLinearGraph();
        QLineEdit *box = screen.Text1[6];
        const QPointF at(5, 5);
        QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        EXPECT_EQ(box->toolTip(), "A") << number;

        screen.Text1[0]->setText(QStringLiteral("A"));
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &release);
        EXPECT_EQ(box->toolTip(), number == 1 ? "B" : "A") << number;
        basNyuRyokuAsist::SetNodesEnabled(screen, 0);
    }
}

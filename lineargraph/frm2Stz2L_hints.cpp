// The mouse-over hints of linear graph 1's node boxes: the triangle of vertices 0, 1 and 3, the
// edges 2, 4 and 5 on its sides and the isolated point 6.

#include "lineargraph/EntryHints.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basf2MouseMove.h"
#include "lineargraph/frm2Stz2L.h"
#include "platform/Controls.h"

#include <QLineEdit>

using namespace EntryHints;

namespace {

QString text(LinearGraphForm &screen, int box) {
    return NodeBoxes::text(screen, box);
}

bool empty(LinearGraphForm &screen, int box) {
    return text(screen, box).isEmpty();
}

// A vertex beside the idle vertex: {edge to the idle vertex, third vertex, edge to the third},
// or nothing for a pair that is not two distinct vertices.
struct BesideIdle {
    // The edge between the asking vertex and the idle one; a three-level entry needs it empty.
    int idleEdge;
    int thirdVertex;
    int thirdEdge;
};
// Looks up the triangle as seen from one vertex. For box 1 with idle vertex 0 the row gives {2, 3,
// 5}: edge 2 leads to the idle vertex, 3 is the remaining vertex and edge 5 leads there. A pair
// such as (0, 0) has no row.
std::optional<BesideIdle> besideIdle(int box, int idle) {
    static constexpr struct {
        int box, idle;
        BesideIdle boxes;
    } Table[] = {
        {1, 0, {2, 3, 5}}, {3, 0, {4, 1, 5}}, {0, 1, {2, 3, 4}},
        {3, 1, {5, 0, 4}}, {0, 3, {4, 1, 2}}, {1, 3, {5, 0, 2}},
    };
    for (const auto &row : Table)
        if (row.box == box && row.idle == idle)
            return row.boxes;
    return std::nullopt;
}

} // namespace

void frm2Stz2L::connectEntryHints() {
    for (int i = 0; i < NodeBoxes::NodeCount; ++i) {
        QLineEdit *box = Text1[i];
        // Moves without a button pressed reach the box only while it tracks the pointer.
        box->setMouseTracking(true);
        platform::ControlEvents *events = platform::ControlEvents::of(box);
        // The index is captured by value, so each box keeps its own number after the loop has
        // ended.
        events->MouseMove = [this, i](int button, int shift, double x, double y) {
            Text1_MouseMove(i, button, shift, x, y);
        };
        events->MouseDown = [this, i](int button, int shift, double x, double y) {
            Text1_MouseDown(i, button, shift, x, y);
        };
    }
}

void frm2Stz2L::Text1_MouseMove(int index, int, int, double, double) {
    ShowEntryHint(*this, index);
}

void frm2Stz2L::Text1_MouseDown(int index, int, int, double, double) {
    ShowEntryHint(*this, index);
}

// Picks the hint from the box's role and from what its neighbours hold now, so it is worked out
// afresh on each mouse event. A branch that finds nothing to suggest leaves the hint without a
// value, and that is still handed to SetHint.
void frm2Stz2L::ShowEntryHint(LinearGraphForm &screen, int box) {
    const QString N = basf2MouseMove::NextFreeFactorLetter(screen, box);
    Hint hint;
    switch (box) {
    case 2:
    case 4:
    case 5:
        // Has to precede the tests below, which read EdgeEndA and EdgeEndB rather than taking the
        // ends as arguments.
        SetEdgeEnds(screen, box);
        // The order matters: two empty ends leave room for a four-level factor, two capitals allow
        // their interaction, and a mixed pair gets a plain letter only if another edge is empty.
        if (EdgeEndsFree(screen))
            hint = FourLevel(N);
        else if (EdgeEndsCapital(screen))
            hint = Interaction(N, text(screen, EdgeEndA), text(screen, EdgeEndB));
        else if (OtherEdgeEmpty(screen, box))
            hint = Letter(N);
        break;
    case 6:
        hint = Letter(N);
        break;
    case 0:
    case 1:
    case 3: {
        if (basf2MouseMove::OthersEmpty(screen, box)) {
            hint = Idle(N);
            break;
        }
        // An idle vertex is looked for before the box's own text, so it takes precedence over a
        // lower-case entry already typed here.
        const int idle = basf2MouseMove::FindIdleVertex(screen, box);
        if (idle != basf2MouseMove::NoIdleVertex) {
            // With box 0 itself under the pointer, 0 means both other vertices are idle: no
            // entry of this vertex can use two idle columns, so its hint is left as it was.
            if (const auto beside = besideIdle(box, idle))
                hint = HintBesideIdleVertex(screen, beside->idleEdge, beside->thirdVertex,
                                            beside->thirdEdge, N);
        } else if (basf2MouseMove::StartsLowerCase(screen, box)) {
            hint = NestedEntryHint(text(screen, box), N);
        } else if (box == 0) {
            // The arguments run in pairs, a neighbour and then the edge to it: from box 0, vertex
            // 1 over edge 2 and vertex 3 over edge 4.
            hint = HintFromNeighbours(screen, 1, 2, 3, 4, N);
        } else if (box == 1) {
            hint = HintFromNeighbours(screen, 3, 5, 0, 2, N);
        } else {
            hint = HintFromNeighbours(screen, 0, 4, 1, 5, N);
        }
        break;
    }
    // Returning here skips SetHint for a number that is not a node box.
    default:
        return;
    }
    SetHint(screen, box, hint);
}

// Stores the ends in members shared by the edge tests. Their order is also the order of the
// letters passed to Interaction: for box 2 the text of box 1 comes before that of box 0.
void frm2Stz2L::SetEdgeEnds(LinearGraphForm &, int box) {
    switch (box) {
    case 2:
        EdgeEndA = 1;
        EdgeEndB = 0;
        break;
    case 4:
        EdgeEndA = 0;
        EdgeEndB = 3;
        break;
    case 5:
        EdgeEndA = 1;
        EdgeEndB = 3;
        break;
    default:
        break;
    }
}

bool frm2Stz2L::EdgeEndsFree(LinearGraphForm &screen) {
    return NodeBoxes::visible(screen, EdgeEndA) && NodeBoxes::visible(screen, EdgeEndB) &&
           empty(screen, EdgeEndA) && empty(screen, EdgeEndB);
}

bool frm2Stz2L::EdgeEndsCapital(LinearGraphForm &screen) {
    return BeginsWithCapital(screen, EdgeEndA) && BeginsWithCapital(screen, EdgeEndB);
}

bool frm2Stz2L::OtherEdgeEmpty(LinearGraphForm &screen, int box) {
    for (int edge : {2, 4, 5})
        if (edge != box && empty(screen, edge))
            return true;
    return false;
}

std::optional<QString> frm2Stz2L::HintBesideIdleVertex(LinearGraphForm &screen, int idleEdge,
                                                       int thirdVertex, int thirdEdge,
                                                       const QString &N) {
    // A filled edge to the idle column rules out three levels, leaving a plain letter.
    if (!empty(screen, idleEdge))
        return Letter(N);
    // Example: box 1 with idle vertex 0, a capital in box 3 and edge 5 empty is offered three
    // levels only; otherwise a letter is offered as well.
    if (BeginsWithCapital(screen, thirdVertex) && empty(screen, thirdEdge))
        return ThreeLevel(1, N);
    return ThreeLevelOrLetter(1, N);
}

// Works from two neighbours, x and y, and the edges to them; the opposite edge and box 6 play no
// part. Swapping the pairs changes nothing but the order of the two letters in NestedTwice.
std::optional<QString> frm2Stz2L::HintFromNeighbours(LinearGraphForm &screen, int x, int edgeX,
                                                     int y, int edgeY, const QString &N) {
    if (empty(screen, x) && empty(screen, edgeX) && empty(screen, y) && empty(screen, edgeY))
        return Idle(N);
    // One filled edge is enough to give no hint, whatever the vertices hold.
    if (!empty(screen, edgeX) || !empty(screen, edgeY))
        return std::nullopt;
    const bool capitalX = BeginsWithCapital(screen, x);
    const bool capitalY = BeginsWithCapital(screen, y);
    const auto small = [&](int box) { return basf2MouseMove::LowerLetterOf(screen, 0, box); };
    if (capitalX && capitalY)
        return NestedTwice(N, small(x), small(y));
    // With x a capital, an empty y still leaves the idle-column choice open; a y filled with
    // something else removes it.
    if (capitalX)
        return empty(screen, y) ? NestedOrIdle(N, small(x)) : Nested(N, small(x));
    if (capitalY)
        return empty(screen, x) ? NestedOrIdle(N, small(y)) : Nested(N, small(y));
    // Reached when something is filled but neither neighbour begins with a capital.
    return std::nullopt;
}

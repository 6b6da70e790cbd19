// The mouse-over hints of linear graph 2's node boxes: the star whose centre is box 0, with the
// outer vertices 1, 3 and 6 joined to it by the edges 2, 4 and 5.

#include "lineargraph/EntryHints.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basf2MouseMove.h"
#include "lineargraph/frm2Stz2L_2.h"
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

// The edge joining outer vertex `box` to the centre, and the two other outer vertices.
struct Spoke {
    int edge;
    int otherA;
    int otherB;
};
Spoke spokeOf(int box) {
    switch (box) {
    case 1:
        return {2, 3, 6};
    case 3:
        return {4, 1, 6};
    default:
        return {5, 1, 3};
    }
}

} // namespace

void frm2Stz2L_2::connectEntryHints() {
    for (int i = 0; i < NodeBoxes::NodeCount; ++i) {
        QLineEdit *box = Text1[i];
        // Moves without a button pressed reach the box only while it tracks the pointer.
        box->setMouseTracking(true);
        platform::ControlEvents::of(box)->MouseMove = [this, i](int button, int shift, double x,
                                                                double y) {
            Text1_MouseMove(i, button, shift, x, y);
        };
    }
}

void frm2Stz2L_2::Text1_MouseMove(int index, int, int, double, double) {
    ShowEntryHint(*this, index);
}

void frm2Stz2L_2::ShowEntryHint(LinearGraphForm &screen, int box) {
    const QString N = basf2MouseMove::NextFreeFactorLetter(screen, box);
    Hint hint;
    switch (box) {
    case 2:
    case 4:
    case 5: {
        SetEdgeEnds(screen, box);
        const bool endsEmpty = empty(screen, EdgeEndA) && empty(screen, EdgeEndB);
        const bool endsVisible =
            NodeBoxes::visible(screen, EdgeEndA) && NodeBoxes::visible(screen, EdgeEndB);
        if (endsEmpty && endsVisible)
            hint = FourLevel(N);
        else if (!endsEmpty && BeginsWithCapital(screen, EdgeEndA) &&
                 BeginsWithCapital(screen, EdgeEndB))
            hint = Interaction(N, text(screen, EdgeEndA), text(screen, EdgeEndB));
        else
            hint = Letter(N);
        break;
    }
    case 0:
    case 1:
    case 3:
    case 6: {
        if (basf2MouseMove::OthersEmpty(screen, box)) {
            hint = box == 0 ? Idle(N) : Letter(N);
            break;
        }
        const int idle = basf2MouseMove::FindIdleVertex(screen, box);
        if (idle == 1 || idle == 3) {
            // An idle column on an outer vertex has no three-level partner on this graph.
        } else if (idle == 0) {
            // The idle centre (or, seen from box 0, two idle outer vertices): each outer vertex
            // may become three-level through its spoke; box 0 keeps its hint.
            if (box != 0) {
                const Spoke spoke = spokeOf(box);
                if (!empty(screen, spoke.edge))
                    hint = Letter(N);
                else if (BeginsWithCapital(screen, spoke.otherA) &&
                         BeginsWithCapital(screen, spoke.otherB))
                    hint = ThreeLevel(2, N);
                else
                    hint = ThreeLevelOrLetter(2, N);
            }
        } else if (basf2MouseMove::StartsLowerCase(screen, box)) {
            hint = NestedEntryHint(text(screen, box), N);
        } else if (box == 0) {
            hint = empty(screen, 1) || empty(screen, 3) || empty(screen, 6) ? Idle(N) : Letter(N);
        } else {
            hint = HintBesideCentre(screen, spokeOf(box).edge, N);
        }
        break;
    }
    default:
        return;
    }
    SetHint(screen, box, hint);
}

void frm2Stz2L_2::SetEdgeEnds(LinearGraphForm &, int box) {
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
        EdgeEndA = 0;
        EdgeEndB = 6;
        break;
    default:
        break;
    }
}

std::optional<QString> frm2Stz2L_2::HintBesideCentre(LinearGraphForm &screen, int centreEdge,
                                                     const QString &N) {
    if (BeginsWithCapital(screen, 0) && empty(screen, centreEdge) &&
        NodeBoxes::visible(screen, centreEdge))
        return Nested(N, basf2MouseMove::LowerLetterOf(screen, 0, 0));
    return Letter(N);
}

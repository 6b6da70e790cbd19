/*
 * Gives the shared LinearGraphForm the layout and reactions of the triangle graph. Boxes count
 * from 0 while the drawing comments use columns counted from 1, so box 2 is column 3 and lies
 * between boxes 0 and 1. Places, lines, roles and edge ends all describe the same triangle and
 * have to be changed together.
 */
#include "lineargraph/frm2Stz2L.h"

#include "lineargraph/basKoment.h"
#include "lineargraph/basStz.h"
#include "lineargraph/frmTip.h"
#include "platform/Controls.h"

#include <QPushButton>

void frm2Stz2L::build() {
    // The base goes first: the two calls at the end use mnuTemplate and the Text1 boxes.
    LinearGraphForm::build();
    setHelpContextID(2020);
    buildTemplateMenu();
    connectEntryHints();
}

// Designed places inside the graph frame, in twips.
std::array<LinearGraphForm::Point, 7> frm2Stz2L::nodePlaces() const {
    return {{{2400, 540},
             {330, 3870},
             {1080, 2040},
             {4410, 3870},
             {3690, 2040},
             {2370, 3870},
             {4950, 3000}}};
}

std::array<LinearGraphForm::Segment, 3> frm2Stz2L::lines() const {
    return {{{{2820, 1080}, {1020, 3720}},   // 1 to 2
             {{2820, 1080}, {4620, 3720}},   // 1 to 4
             {{1020, 3720}, {4620, 3720}}}}; // 2 to 4
}

// Three circles sit at the line ends; the fourth, near box 6, has no line.
std::array<LinearGraphForm::Point, 4> frm2Stz2L::circles() const {
    return {{{2700, 960}, {850, 3600}, {4420, 3600}, {5100, 2760}}};
}

LinearGraphForm::NodeRole frm2Stz2L::designedRole(int box) const {
    switch (box) {
    case 2:
    case 4:
    case 5:
        return NodeRole::Edge;
    case 6:
        return NodeRole::Isolated;
    default:
        return NodeRole::Vertex;
    }
}

std::array<int, 2> frm2Stz2L::edgeEnds(int box) const {
    switch (box) {
    case 2:
        return {0, 1};
    case 4:
        return {0, 3};
    case 5:
        return {1, 3};
    default:
        // Equal ends mark a box that is no edge.
        return {0, 0};
    }
}

void frm2Stz2L::InputCyuiBetaB(LinearGraphForm &screen, int box) {
    CheckBoxByRole(screen, box);
}

void frm2Stz2L::afterConfirm() {
    // Graph 1 stops checking once confirmed; the button shows its off state so that its next
    // press switches the assistant on again.
    NyuRyokuAsist = 0;
    // Only an odd count moves, so 3 becomes 4 and 4 stays: the count is even whenever the off
    // caption is shown.
    if (AssistToggleCount % 2 == 1)
        ++AssistToggleCount;
    Command3->setText(QStringLiteral("アシストＯＦＦ"));
    platform::setBackColor(Command3, backColor());
}

void frm2Stz2L::beforeNext() {
    frmTip::Unload();
    basKoment::ShowTips3cIfEnabled();
}

void frm2Stz2L::keyUpPartners(int box) {
    basStz::ShowFourLevelPartners(*this, box);
}

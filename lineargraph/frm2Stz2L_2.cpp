/*
 * Gives the shared LinearGraphForm the layout of the star graph, where every line starts at box 0.
 * Edge boxes 2, 4 and 5 join that centre to boxes 1, 3 and 6, and the places, lines, roles and
 * edge ends must agree on this. Confirming and moving on keep the base behaviour, since neither
 * hook is overridden here.
 */
#include "lineargraph/frm2Stz2L_2.h"

#include "lineargraph/basStz.h"

void frm2Stz2L_2::build() {
    LinearGraphForm::build();
    setHelpContextID(2021);
    buildTemplateMenu();
    connectEntryHints();
}

// Designed places inside the graph frame, in twips.
std::array<LinearGraphForm::Point, 7> frm2Stz2L_2::nodePlaces() const {
    return {{{420, 2670},
             {4850, 600},
             {2820, 1320},
             {4850, 2340},
             {2820, 2490},
             {2820, 3570},
             {4850, 3990}}};
}

std::array<LinearGraphForm::Segment, 3> frm2Stz2L_2::lines() const {
    return {{{{900, 2490}, {4560, 810}},    // 1 to 2
             {{900, 2490}, {4560, 2490}},   // 1 to 4
             {{900, 2490}, {4560, 4070}}}}; // 1 to 7
}

std::array<LinearGraphForm::Point, 4> frm2Stz2L_2::circles() const {
    return {{{780, 2370}, {4380, 690}, {4380, 2370}, {4380, 3950}}};
}

LinearGraphForm::NodeRole frm2Stz2L_2::designedRole(int box) const {
    switch (box) {
    case 2:
    case 4:
    case 5:
        return NodeRole::Edge;
    default:
        // Box 6 falls in here with 0, 1 and 3: on the star it ends a line and is a full vertex.
        return NodeRole::Vertex;
    }
}

std::array<int, 2> frm2Stz2L_2::edgeEnds(int box) const {
    switch (box) {
    case 2:
        return {0, 1};
    case 4:
        return {0, 3};
    case 5:
        return {0, 6};
    default:
        // Both ends 0 means the box is a vertex and joins nothing.
        return {0, 0};
    }
}

void frm2Stz2L_2::InputCyuiBeta(LinearGraphForm &screen, int box) {
    CheckBoxByRole(screen, box);
}

void frm2Stz2L_2::keyUpPartners(int box) {
    basStz::HideFourLevelPartners(*this, box);
}

// The templates menu of linear graph 1: each item starts from an empty graph.

#include "lineargraph/GraphTemplates.h"
#include "lineargraph/frm2Stz2L.h"

#include <QMenu>

using GraphTemplates::Entry;
using GraphTemplates::Notice;

// Builds the menu under mnuTemplate, which has to exist by now. The actions and submenus are kept
// in members, and each leaf item leads to one handler that passes a list of box entries to
// GraphTemplates::Apply.
void frm2Stz2L::buildTemplateMenu() {
    TenPlate = mnuTemplate;
    // Adds one item and connects it to a member function of this form; the action is returned so
    // that the caller can store it.
    auto item = [this](QMenu *menu, const QString &caption, void (frm2Stz2L::*handler)()) {
        QAction *action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    RokuInshi = item(TenPlate, QStringLiteral("６因子＋１誤差(&R)"), &frm2Stz2L::RokuInshi_Click);

    TenPlateKogo = TenPlate->addMenu(QStringLiteral("交互作用(&K)"));
    KogoItemFandT = item(TenPlateKogo, QStringLiteral("４水準と２水準との交互作用(&F)"),
                         &frm2Stz2L::KogoItemFandT_Click);
    KogoItemF = item(TenPlateKogo, QStringLiteral("1列の交互作用＋１列の誤差列(&G)"),
                     &frm2Stz2L::KogoItemF_Click);
    KogoItemS =
        item(TenPlateKogo, QStringLiteral("２列の交互作用(&M)"), &frm2Stz2L::KogoItemS_Click);
    KogoItemT =
        item(TenPlateKogo, QStringLiteral("３列の交互作用(&L)"), &frm2Stz2L::KogoItemT_Click);

    SuiHenkan = TenPlate->addMenu(QStringLiteral("水準変換(&C)"));
    fourSuijyun = item(SuiHenkan, QStringLiteral("４水準(&F)"), &frm2Stz2L::fourSuijyun_Click);

    GiInshi = TenPlate->addMenu(QStringLiteral("擬因子法による水準変換(&G)"));
    ThreeSuijyun = item(GiInshi, QStringLiteral("1X３水準(&C)"), &frm2Stz2L::ThreeSuijyun_Click);
    DoubleThree = item(GiInshi, QStringLiteral("２X３水準(&D)"), &frm2Stz2L::DoubleThree_Click);

    Kaisouka = TenPlate->addMenu(QStringLiteral("擬因子法による階層化（&M)"));
    IchiInshiKaisouka =
        item(Kaisouka, QStringLiteral("１X因子の階層化(&K)"), &frm2Stz2L::IchiInshiKaisouka_Click);
    TwoInshiKaisouka =
        item(Kaisouka, QStringLiteral("２X因子の階層化(&L)"), &frm2Stz2L::TwoInshiKaisouka_Click);
}

// Six factors on their own columns; the seventh is first given a letter and then made the
// error column, so the factor letters stay in their usual places.
void frm2Stz2L::RokuInshi_Click() {
    // Entries count in list order, so box 6 ends as "e" although "H" is written there first. The
    // true argument asks for the empty graph to start from.
    GraphTemplates::Apply(
        *this, true,
        {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "F"}, {5, "G"}, {6, "H"}, {6, "e"}},
        Notice{QStringLiteral("誤差"), QStringLiteral("ｅ は誤差として取り扱われます。")});
}

// The four-level factor on the edge of columns 1 and 2 and its interaction with B on the edge
// of columns 1 and 4.
void frm2Stz2L::KogoItemFandT_Click() {
    // Boxes 0 and 1 are left out because the four-level factor on edge 2 takes up both its ends.
    GraphTemplates::Apply(*this, true, {{2, "4A"}, {3, "B"}, {4, "AB"}});
}

// All seven letters go in first, then two are replaced: box 2 turns from C to AB, the edge between
// A and B, and box 6 from H to e. The factors left are A, B, D, F and G.
void frm2Stz2L::KogoItemF_Click() {
    GraphTemplates::Apply(*this, true,
                          {{0, "A"},
                           {1, "B"},
                           {2, "C"},
                           {3, "D"},
                           {4, "F"},
                           {5, "G"},
                           {6, "H"},
                           {2, "AB"},
                           {6, "e"}});
}

// Box 2 changes from C to AB and box 4 from F to AD, each lying between the two factors it names.
// A, B, D, G and H remain as factors.
void frm2Stz2L::KogoItemS_Click() {
    GraphTemplates::Apply(*this, true,
                          {{0, "A"},
                           {1, "B"},
                           {2, "C"},
                           {3, "D"},
                           {4, "F"},
                           {5, "G"},
                           {6, "H"},
                           {2, "AB"},
                           {4, "AD"}});
}

// All three edges end as interactions: C, F and G give way to AB, AD and BD, leaving A, B and D on
// the corners and H on the separate point.
void frm2Stz2L::KogoItemT_Click() {
    GraphTemplates::Apply(*this, true,
                          {{0, "A"},
                           {1, "B"},
                           {2, "C"},
                           {3, "D"},
                           {4, "F"},
                           {5, "G"},
                           {6, "H"},
                           {2, "AB"},
                           {4, "AD"},
                           {5, "BD"}});
}

// The ends of edge 2 stay empty, as a four-level factor has three degrees of freedom and so fills
// three two-level columns. The other four boxes each take a two-level factor.
void frm2Stz2L::fourSuijyun_Click() {
    GraphTemplates::Apply(*this, true, {{2, "4A"}, {3, "B"}, {4, "C"}, {5, "D"}, {6, "F"}},
                          Notice{QStringLiteral("お知らせ"),
                                 QStringLiteral("直交表で更に ４から３水準 へ変換できます。")});
}

// Box 2 is not named: it is the edge between the idle column in box 0 and the three-level factor
// in box 1, and has to stay empty for that factor.
void frm2Stz2L::ThreeSuijyun_Click() {
    GraphTemplates::Apply(
        *this, true, {{0, "0"}, {1, "3A"}, {3, "B"}, {4, "C"}, {5, "D"}, {6, "F"}},
        Notice{QStringLiteral("遊び列と水準変換"),
               QStringLiteral(
                   "１　は遊び列です。２，列が３水準となります。直交表にて確認ください。")});
}

// Both edges at the idle box 0, boxes 2 and 4, stay empty for the two three-level factors. Edge 5
// does not touch box 0, so it can still carry C.
void frm2Stz2L::DoubleThree_Click() {
    GraphTemplates::Apply(
        *this, true, {{0, "0"}, {1, "3A"}, {3, "3B"}, {5, "C"}, {6, "D"}},
        Notice{QStringLiteral("遊び列と水準変換"),
               QStringLiteral(
                   "１　は遊び列です。２，４、列が３水準となります。直交表にて確認ください。")});
}

// In "aB2C2" the small a refers to factor A in box 0, under which B and C are nested. Edge 2
// between the two boxes is left empty, while edge 4 is free for F.
void frm2Stz2L::IchiInshiKaisouka_Click() {
    GraphTemplates::Apply(
        *this, true, {{0, "A"}, {1, "aB2C2"}, {3, "D"}, {4, "F"}, {5, "G"}, {6, "H"}},
        Notice{QStringLiteral("擬因子"),
               QStringLiteral(
                   "Ａの水準１にＢ、水準２にＣが割り付けられました。直交表を確認してください。")});
}

// Two nested entries hang on A, so edges 2 and 4 both stay empty; edge 5, between the nested
// boxes, takes G.
void frm2Stz2L::TwoInshiKaisouka_Click() {
    GraphTemplates::Apply(*this, true, {{0, "A"}, {1, "aB2C2"}, {3, "aD2F2"}, {5, "G"}, {6, "H"}},
                          Notice{QStringLiteral("擬因子"),
                                 QStringLiteral("Ａの水準１にＢとＤ、水準２にＣとＦが割り付けられ"
                                                "ました。直交表を確認してください。")});
}

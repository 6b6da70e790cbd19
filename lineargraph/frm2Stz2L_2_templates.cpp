// The templates menu of linear graph 2: each item writes over the graph as it stands, so the
// boxes it does not name keep their entries.

#include "lineargraph/GraphTemplates.h"
#include "lineargraph/frm2Stz2L_2.h"

#include <QMenu>

void frm2Stz2L_2::buildTemplateMenu() {
    Tenplate = mnuTemplate;
    Kougo = Tenplate->addAction(QStringLiteral("３，５，６ 列交互作用(&K)"));
    Threesuijyun = Tenplate->addAction(QStringLiteral("２，４，７ 列　３水準に変換(&G)"));
    kaisouka = Tenplate->addAction(QStringLiteral("２，４，列　因子階層化(&M)"));
    connect(Kougo, &QAction::triggered, this, &frm2Stz2L_2::Kougo_Click);
    connect(Threesuijyun, &QAction::triggered, this, &frm2Stz2L_2::Threesuijyun_Click);
    connect(kaisouka, &QAction::triggered, this, &frm2Stz2L_2::kaisouka_Click);
}

// The three factors on the outer vertices and their interactions with A at the centre.
void frm2Stz2L_2::Kougo_Click() {
    GraphTemplates::Apply(
        *this, false, {{0, "A"}, {1, "B"}, {3, "C"}, {6, "D"}, {2, "AB"}, {4, "AC"}, {5, "AD"}});
}

// The centre as the idle column, three three-level factors on the outer vertices.
void frm2Stz2L_2::Threesuijyun_Click() {
    GraphTemplates::Apply(*this, false, {{0, "0"}, {1, "3A"}, {3, "3B"}, {6, "3C"}});
}

void frm2Stz2L_2::kaisouka_Click() {
    GraphTemplates::Apply(*this, false, {{0, "A"}, {1, "aB2C2"}, {3, "aD2F2"}, {5, "G"}, {6, "H"}});
}

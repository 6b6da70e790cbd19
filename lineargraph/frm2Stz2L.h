#pragma once

#include "lineargraph/LinearGraphForm.h"

#include <optional>

// Linear graph 1: the triangle of columns 1, 2 and 4 with columns 3, 5 and 6 on its sides, and
// column 7 as a point of its own.
class frm2Stz2L : public platform::FormOf<frm2Stz2L, LinearGraphForm> {
    friend class platform::FormOf<frm2Stz2L, LinearGraphForm>;
    frm2Stz2L() = default;

public:
    platform::ControlArray<QAction> FileMnuIndex{this};

    // The templates menu: the same menu as mnuTemplate, after its fill-blanks item Hojyo.
    QPointer<QMenu> TenPlate;
    QPointer<QAction> RokuInshi;
    QPointer<QMenu> TenPlateKogo;
    QPointer<QAction> KogoItemFandT;
    QPointer<QAction> KogoItemF;
    QPointer<QAction> KogoItemS;
    QPointer<QAction> KogoItemT;
    QPointer<QMenu> SuiHenkan;
    QPointer<QAction> fourSuijyun;
    QPointer<QMenu> GiInshi;
    QPointer<QAction> ThreeSuijyun;
    QPointer<QAction> DoubleThree;
    QPointer<QMenu> Kaisouka;
    QPointer<QAction> IchiInshiKaisouka;
    QPointer<QAction> TwoInshiKaisouka;

    // The ends (end A, end B) of the edge box last under the pointer, for its hint.
    int EdgeEndA = 0;
    int EdgeEndB = 0;

    void RokuInshi_Click();
    void KogoItemFandT_Click();
    void KogoItemF_Click();
    void KogoItemS_Click();
    void KogoItemT_Click();
    void fourSuijyun_Click();
    void ThreeSuijyun_Click();
    void DoubleThree_Click();
    void IchiInshiKaisouka_Click();
    void TwoInshiKaisouka_Click();
    // Moving over a node box, or pressing a button on it, shows what may be typed there.
    void Text1_MouseMove(int index, int Button, int Shift, double X, double Y);
    void Text1_MouseDown(int index, int Button, int Shift, double X, double Y);

    // The entry checks of a changed box, chosen by where the box stands on this graph.
    void InputCyuiBetaB(LinearGraphForm &screen, int box);
    void RunEntryChecks(LinearGraphForm &screen, int box) override { InputCyuiBetaB(screen, box); }

    int graphNumber() const override { return 1; }
    platform::ControlArray<QAction> &fileMenu() override { return FileMnuIndex; }

protected:
    void build() override;
    std::array<Point, 7> nodePlaces() const override;
    std::array<Segment, 3> lines() const override;
    std::array<Point, 4> circles() const override;
    NodeRole designedRole(int box) const override;
    std::array<int, 2> edgeEnds(int box) const override;
    void afterConfirm() override;
    void beforeNext() override;
    void keyUpPartners(int box) override;
    int lastWorkedExample() const override { return 4; }
    QString fourLevelHelpCaption() const override { return QStringLiteral("３，４水準にする"); }
    bool hasUnusedFactorPanel() const override { return true; }
    QString menuCaptionInteraction() const override { return QStringLiteral("交互作用(&K)"); }
    QString menuCaptionLevels() const override { return QStringLiteral("水準変換(&C)"); }

private:
    void buildTemplateMenu();
    void connectEntryHints();

    // The hint of node box `box`, from the seven boxes as they stand.
    void ShowEntryHint(LinearGraphForm &screen, int box);
    void SetEdgeEnds(LinearGraphForm &screen, int box);
    bool EdgeEndsFree(LinearGraphForm &screen);
    bool EdgeEndsCapital(LinearGraphForm &screen);
    bool OtherEdgeEmpty(LinearGraphForm &screen, int box);
    // Vertex box `box` beside the idle vertex: its edge to the idle vertex, the third vertex and
    // its edge to the third vertex.
    std::optional<QString> HintBesideIdleVertex(LinearGraphForm &screen, int idleEdge,
                                                int thirdVertex, int thirdEdge, const QString &N);
    // Vertex box with no idle vertex beside it: the other two vertices and the edges to them.
    std::optional<QString> HintFromNeighbours(LinearGraphForm &screen, int x, int edgeX, int y,
                                              int edgeY, const QString &N);
};

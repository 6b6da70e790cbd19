#pragma once

#include "lineargraph/LinearGraphForm.h"

// Linear graph 1: the triangle of columns 1, 2 and 4 with columns 3, 5 and 6 on its sides, and
// column 7 as a point of its own.
class frm2Stz2L : public platform::FormOf<frm2Stz2L, LinearGraphForm> {
    friend class platform::FormOf<frm2Stz2L, LinearGraphForm>;
    frm2Stz2L() = default;

public:
    platform::ControlArray<QAction> FileMnuIndex{this};

    // The entry checks of a changed box, chosen by where the box stands on this graph.
    void InputCyuiBetaB(LinearGraphForm &screen, int box);
    void RunEntryChecks(LinearGraphForm &screen, int box) override { InputCyuiBetaB(screen, box); }

    int graphNumber() const override { return 1; }
    platform::ControlArray<QAction> &fileMenu() override { return FileMnuIndex; }

protected:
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
};

#pragma once

#include "lineargraph/LinearGraphForm.h"

// Linear graph 2: a star on column 1, whose lines to columns 2, 4 and 7 carry columns 3, 5
// and 6.
class frm2Stz2L_2 : public platform::FormOf<frm2Stz2L_2, LinearGraphForm> {
    friend class platform::FormOf<frm2Stz2L_2, LinearGraphForm>;
    frm2Stz2L_2() = default;

public:
    platform::ControlArray<QAction> FileMenuIndex{this};

    // The entry checks of a changed box, chosen by where the box stands on this graph.
    void InputCyuiBeta(LinearGraphForm &screen, int box);
    void RunEntryChecks(LinearGraphForm &screen, int box) override { InputCyuiBeta(screen, box); }

    int graphNumber() const override { return 2; }
    platform::ControlArray<QAction> &fileMenu() override { return FileMenuIndex; }

protected:
    std::array<Point, 7> nodePlaces() const override;
    std::array<Segment, 3> lines() const override;
    std::array<Point, 4> circles() const override;
    NodeRole designedRole(int box) const override;
    std::array<int, 2> edgeEnds(int box) const override;
    void keyUpPartners(int box) override;
    int lastWorkedExample() const override { return 3; }
    QString fourLevelHelpCaption() const override { return QStringLiteral("４水準にする"); }
    bool hasUnusedFactorPanel() const override { return false; }
    QString menuCaptionInteraction() const override { return QStringLiteral("交互作用(&k)"); }
    QString menuCaptionLevels() const override { return QStringLiteral("水準変換(&G)"); }
};

#pragma once

#include "lineargraph/LinearGraphForm.h"

#include <QAction>

// A linear-graph screen with no graph of its own, for tests of the code that only moves to,
// hides or unloads the linear-graph screen in use. A test derives its screen from it:
//     class GraphScreen : public platform::FormOf<GraphScreen, StandInGraphScreen> { ... };
class StandInGraphScreen : public LinearGraphForm {
public:
    void RunEntryChecks(LinearGraphForm &, int) override {}
    int graphNumber() const override { return 1; }
    platform::ControlArray<QAction> &fileMenu() override { return m_fileMenu; }

protected:
    StandInGraphScreen() = default;

    void build() override {}
    void Form_Load() override {}
    std::array<Point, 7> nodePlaces() const override { return {}; }
    std::array<Segment, 3> lines() const override { return {}; }
    std::array<Point, 4> circles() const override { return {}; }
    NodeRole designedRole(int) const override { return NodeRole::Vertex; }
    std::array<int, 2> edgeEnds(int) const override { return {0, 0}; }
    void keyUpPartners(int) override {}
    int lastWorkedExample() const override { return 0; }
    QString fourLevelHelpCaption() const override { return {}; }
    bool hasUnusedFactorPanel() const override { return false; }
    QString menuCaptionInteraction() const override { return {}; }
    QString menuCaptionLevels() const override { return {}; }

private:
    platform::ControlArray<QAction> m_fileMenu{this};
};

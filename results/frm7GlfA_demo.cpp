// The line graph's part of the tiles' and the castings' demonstrations: the evaluation screen's
// graph key opens the window and starts this timer, which clicks the names of the new levels one
// by one (each click picks its level as the user's does) and then hides the window and restarts
// the evaluation screen's own script.

#include "results/frm7GlfA.h"

#include "evaluation/frm7KandS.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/basApi.h"

#include <utility>
#include <vector>

namespace {

// The level names clicked, by the step that points at them, and the step after which the window
// hands back. The tiles: A1, D1, E2, F1 and G2 of their level-mean grid. The castings are measured
// data, so their graph key opens this line graph too: A2 and B1, the levels of the higher strength.
struct Script {
    std::vector<std::pair<int, int>> names; // (step, grid row of the level name)
    int lastStep;
};

const Script *scriptOf(int example) {
    static const Script tiles{{{1, 1}, {4, 4}, {7, 8}, {11, 10}, {14, 14}}, 18};
    static const Script castings{{{1, 2}, {4, 5}}, 8};
    return example == 1 ? &tiles : example == 4 ? &castings : nullptr;
}

} // namespace

void frm7GlfA::Timer1_Timer() {
    const Script *script = scriptOf(basApi::AutoRunCase);
    if (!script)
        return;
    // Each pointing step is followed by the button going down and, a tick later, up.
    for (const auto &[step, name] : script->names) {
        if (DemoStep == step) {
            if (const results::GraphLabel *label = Label1.find(name))
                basApi::MoveCursorToElementPart(Picture2, label->rect(), 0, 0, 2, 2);
        } else if (DemoStep == step + 1) {
            basApi::LeftButtonDown();
        } else if (DemoStep == step + 2) {
            basApi::LeftButtonUp();
        }
    }

    ++DemoStep;
    if (DemoStep > script->lastStep) {
        Timer1->setEnabled(false);
        DemoStep = 0;
        Hide();
        if (frm7KandS::isLoaded())
            frm7KandS::instance().Timer1->setEnabled(true);
    }
}

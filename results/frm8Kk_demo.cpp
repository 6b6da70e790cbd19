// The confirmation screen's part of the guided demonstration: the evaluation screen's hand-over
// starts this timer, which types the number of confirmation runs (and, for the tiles, the old
// conditions' field value), chooses the outer level where the example has an outer factor and
// presses "計算", one action a tick, through the screen's own controls.

#include "results/frm8Kk.h"

#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/Timer.h"
#include "shell/basApi.h"

#include <map>

namespace {

enum class Act {
    PointAtN,       // the middle of the N box
    PointAtActual,  // the middle of the first actual-value cell
    PointAtOuter,   // the middle of "Ｒ選択"
    PointAtCompute, // the middle of "計算"
    Down,
    Up,
    TypeN,      // N as the example's hint has it
    TypeActual, // the old conditions' field value of the tiles' hint, 6 %
    FocusExit,  // the focus rests on "終了"
};

struct DemoScript {
    std::map<int, Act> actions;
    int last;
    const char *runs;
};

const DemoScript &demoScript(int example) {
    using enum Act;
    // Tiles: N = 1000 and the field value 6 %. Parts cleaning and casting: N, then one click on
    // "Ｒ選択" chooses R1. Pseudo-factors: N = 1 and "計算" at once.
    static const DemoScript scripts[4] = {
        {{{0, PointAtN},
          {1, Down},
          {2, Up},
          {3, TypeN},
          {4, PointAtActual},
          {5, Down},
          {6, Up},
          {7, TypeActual},
          {8, PointAtCompute},
          {9, Down},
          {10, Up},
          {11, FocusExit}},
         15,
         "1000"},
        {{{0, PointAtN},
          {1, Down},
          {2, Up},
          {3, TypeN},
          {4, PointAtOuter},
          {5, Down},
          {6, Up},
          {7, PointAtCompute},
          {8, Down},
          {9, Up},
          {10, FocusExit}},
         15,
         "1"},
        {{{0, PointAtN},
          {1, Down},
          {2, Up},
          {3, TypeN},
          {4, PointAtCompute},
          {5, Down},
          {6, Up},
          {7, FocusExit}},
         10,
         "1"},
        {{{0, PointAtN},
          {1, Down},
          {2, Up},
          {3, TypeN},
          {4, PointAtOuter},
          {5, Down},
          {6, Up},
          {7, PointAtCompute},
          {8, Down},
          {9, Up},
          {10, FocusExit}},
         15,
         "200"},
    };
    return scripts[example - 1];
}

// The pointer on the middle of a control, in the control's own container (the frame or the
// toolbar).
void pointAt(const QWidget *control) {
    if (control)
        basApi::MoveCursorToControlPart(control->parentWidget(), control, 0, 0, 2, 2);
}

} // namespace

void frm8Kk::Timer1_Timer() {
    const int example = basApi::AutoRunCase;
    if (example < 1 || example > 4)
        return;
    const DemoScript &script = demoScript(example);
    const auto found = script.actions.find(DemoStep);
    if (found != script.actions.end()) {
        switch (found->second) {
        case Act::PointAtN:
            pointAt(Text1);
            break;
        case Act::PointAtActual: {
            const platform::Grid &grid = *flxGridHonto;
            basApi::MoveCursorToPoint(
                flxGridHonto->parentWidget(),
                platform::leftTwips(flxGridHonto) + grid.ColPos(1) + grid.ColWidth(1) / 2.0,
                platform::topTwips(flxGridHonto) + grid.RowPos(1) + grid.RowHeight(1) / 2.0);
            break;
        }
        case Act::PointAtOuter:
            pointAt(cmdRsentaku);
            break;
        case Act::PointAtCompute:
            pointAt(Command1);
            break;
        case Act::Down:
            basApi::LeftButtonDown();
            break;
        case Act::Up:
            basApi::LeftButtonUp();
            break;
        case Act::TypeN:
            Text1->setText(QString::fromLatin1(script.runs));
            break;
        case Act::TypeActual:
            if (flxGridHonto->Cols() > 1)
                flxGridHonto->setTextMatrix(1, 1, QStringLiteral("6"));
            break;
        case Act::FocusExit:
            Command3->setFocus();
            break;
        }
    }
    ++DemoStep;
    if (DemoStep > script.last) {
        Timer1->setEnabled(false);
        DemoStep = 0;
    }
}

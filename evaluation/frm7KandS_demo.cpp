// The guided demonstration of the evaluation screen. While a worked example plays by itself the
// screen's timer moves the pointer onto a button, a cell of the level-mean grid or the toolbar's
// graph key and presses and releases the left button there, one action a tick, so that every
// step runs through the screen's own handlers exactly as the user's clicks do. Where the example
// picks its levels on a graph, the script stops and the graph window's own script starts it
// again when it has picked them.

#include "evaluation/frm7KandS.h"

#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"

#include <array>
#include <map>

namespace {

using Button = QPointer<QPushButton> frm7KandS::*;

struct DemoAction {
    enum class Kind {
        PointAtButton, // the middle of a button of the screen
        PointAtCell,   // the middle of cell (row, col) of the level-mean grid
        PointAtGraphKey,
        Down,
        Up,
        ShowRow, // scroll to `col` as the top row when row `row` lies below the grid's bottom
        TopRow,  // scroll to `row` as the top row
        Stop,    // the graph window's script takes over and restarts this timer
    };
    Kind kind;
    Button button = nullptr;
    int row = 0;
    int col = 0;
};

// One worked example's script: the action of each step that has one, and the last step.
struct DemoScript {
    std::map<int, DemoAction> actions;
    int last = 0;

    // A click is three ticks: the pointer goes there, the button goes down, then up.
    DemoScript &click(int step, DemoAction where) {
        actions[step] = where;
        actions[step + 1] = {DemoAction::Kind::Down};
        actions[step + 2] = {DemoAction::Kind::Up};
        return *this;
    }
    DemoScript &press(int step, Button button) {
        return click(step, {DemoAction::Kind::PointAtButton, button});
    }
    DemoScript &cell(int step, int row, int col) {
        return click(step, {DemoAction::Kind::PointAtCell, nullptr, row, col});
    }
    DemoScript &graphKey(int step) { return click(step, {DemoAction::Kind::PointAtGraphKey}); }
    DemoScript &showRow(int step, int row, int top) {
        actions[step] = {DemoAction::Kind::ShowRow, nullptr, row, top};
        return *this;
    }
    DemoScript &topRow(int step, int top) {
        actions[step] = {DemoAction::Kind::TopRow, nullptr, top};
        return *this;
    }
    DemoScript &stop(int step) {
        actions[step] = {DemoAction::Kind::Stop};
        return *this;
    }
};

const std::array<DemoScript, 4> &demoScripts() {
    static const std::array<DemoScript, 4> scripts = [] {
        std::array<DemoScript, 4> made;
        // Tiles: the new levels are picked on the line graph, the old ones on the grid.
        made[0]
            .press(0, &frm7KandS::Command5)
            .graphKey(3)
            .stop(6)
            .press(7, &frm7KandS::Command3)
            .press(10, &frm7KandS::Command2)
            .press(13, &frm7KandS::Check1)
            .cell(16, 2, 1)
            .showRow(19, 6, 2)
            .cell(20, 4, 1)
            .showRow(23, 10, 6)
            .cell(24, 8, 1)
            .showRow(28, 13, 9)
            .cell(29, 11, 1)
            .showRow(33, 16, 12)
            .cell(34, 14, 1)
            .press(37, &frm7KandS::Command4)
            .press(40, &frm7KandS::Command2)
            .press(43, &frm7KandS::Command1)
            .last = 47;
        // Parts cleaning: two class cells of the outer-factor tables.
        made[1]
            .press(0, &frm7KandS::Command5)
            .showRow(3, 12, 9)
            .cell(4, 11, 7)
            .topRow(7, 1)
            .showRow(8, 7, 3)
            .cell(9, 5, 7)
            .press(12, &frm7KandS::Command3)
            .press(15, &frm7KandS::Command2)
            .press(18, &frm7KandS::Command1)
            .last = 23;
        // Pseudo-factors: the estimates at C1 and C2 are written back, then the total.
        made[2]
            .press(0, &frm7KandS::Command5)
            .cell(3, 4, 1)
            .showRow(6, 13, 9)
            .cell(7, 11, 1)
            .topRow(10, 1)
            .press(11, &frm7KandS::Command3)
            .press(14, &frm7KandS::Command2)
            .press(17, &frm7KandS::Command1)
            .showRow(20, 9, 5)
            .cell(21, 7, 1)
            .topRow(24, 1)
            .press(25, &frm7KandS::Command3)
            .press(28, &frm7KandS::Command2)
            .press(31, &frm7KandS::Command1)
            .cell(34, 1, 1)
            .showRow(37, 15, 11)
            .cell(38, 13, 1)
            .press(41, &frm7KandS::Command3)
            .press(44, &frm7KandS::Command2)
            .press(47, &frm7KandS::Command1)
            .last = 55;
        // Casting: the levels are picked on the band graph.
        made[3]
            .press(0, &frm7KandS::Command5)
            .graphKey(3)
            .stop(6)
            .press(7, &frm7KandS::Command3)
            .press(10, &frm7KandS::Command2)
            .press(13, &frm7KandS::Command1)
            .last = 20;
        return made;
    }();
    return scripts;
}

} // namespace

void frm7KandS::Timer1_Timer() {
    const int example = basApi::AutoRunCase;
    if (example < 1 || example > 4)
        return;
    const DemoScript &script = demoScripts()[example - 1];
    const auto found = script.actions.find(DemoStep);
    if (found != script.actions.end()) {
        const DemoAction &action = found->second;
        using Kind = DemoAction::Kind;
        switch (action.kind) {
        case Kind::PointAtButton: {
            const QPushButton *button = this->*action.button;
            if (button)
                basApi::MoveCursorToControlPart(button->parentWidget(), button, 0, 0, 2, 2);
            break;
        }
        case Kind::PointAtCell: {
            const platform::Grid &grid = *flxGrid;
            const int row = action.row;
            const int col = action.col;
            if (row < grid.Rows() && col < grid.Cols()) {
                // The tiles' script leaves the grid's left edge out, so its pointer lands that
                // far left of the cell's middle, still inside the value column.
                const double left = example == 1 ? 0 : platform::leftTwips(flxGrid);
                basApi::MoveCursorToPoint(
                    flxGrid->parentWidget(), left + grid.ColPos(col) + grid.ColWidth(col) / 2.0,
                    platform::topTwips(flxGrid) + grid.RowPos(row) + grid.RowHeight(row) / 2.0);
            }
            break;
        }
        case Kind::PointAtGraphKey:
            // The middle of the toolbar's graph key, wherever the keys before it have put it.
            if (platform::ToolbarButton *key = Toolbar2->button(QStringLiteral("GLF")))
                basApi::MoveCursorToControlPart(Toolbar2, key, 0, 0, 2, 2);
            break;
        case Kind::Down:
            basApi::LeftButtonDown();
            break;
        case Kind::Up:
            basApi::LeftButtonUp();
            break;
        case Kind::ShowRow:
            if (action.row < flxGrid->Rows() &&
                platform::heightTwips(flxGrid) < flxGrid->RowPos(action.row))
                flxGrid->setTopRow(action.col);
            break;
        case Kind::TopRow:
            flxGrid->setTopRow(action.row);
            break;
        case Kind::Stop:
            Timer1->setEnabled(false);
            break;
        }
    }
    ++DemoStep;
    if (DemoStep > script.last) {
        Timer1->setEnabled(false);
        DemoStep = 0;
    }
}

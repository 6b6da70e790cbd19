// The guided demonstration of a worked example on the analysis-of-variance screen: every tick
// of Timer1 moves the pointer onto a control or a cell, or presses or releases the left button
// there, so the screen's own handlers do the work as they would for the user's clicks.

#include "anova/frm6BS.h"

#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"

#include <span>

namespace {

enum class DemoAction {
    Nothing,
    PointErase,      // the erase option
    PointFirstCell,  // the pooling mark of the first row to take out of the error
    PointSecondCell, // and of the second
    PointPooling,
    PointEvaluation,
    PointContribution,
    PointNext,
    Press,
    Release,
};

using enum DemoAction;

// Examples 1 and 3 take two proposed rows out of the error before pooling; the others accept
// the proposal. The ticks after next fall while the screen is hidden and do nothing.
constexpr DemoAction ScriptWithChangedMarks[] = {
    PointErase,      Press,   Release, PointFirstCell,    Press,   Release,
    PointSecondCell, Press,   Release, PointPooling,      Press,   Release,
    PointEvaluation, Press,   Release, PointContribution, Press,   Release,
    PointNext,       Press,   Release, Nothing,           Nothing, Nothing,
    Nothing,         Nothing,
};
static_assert(std::size(ScriptWithChangedMarks) == 26);

constexpr DemoAction ScriptWithProposedMarks[] = {
    PointPooling, Press,   Release,   PointEvaluation, Press,   Release, PointContribution,
    Press,        Release, PointNext, Press,           Release, Nothing, Nothing,
    Nothing,      Nothing, Nothing,   Nothing,         Nothing, Nothing, Nothing,
};
static_assert(std::size(ScriptWithProposedMarks) == 21);

std::span<const DemoAction> scriptOf(int example) {
    switch (example) {
    case 1:
    case 3:
        return ScriptWithChangedMarks;
    case 2:
        return std::span(ScriptWithProposedMarks).first(16);
    default:
        return ScriptWithProposedMarks;
    }
}

} // namespace

void frm6BS::Timer1_Timer() {
    const int example = basApi::AutoRunCase;
    if (example < 1 || example > 4)
        return;
    const std::span<const DemoAction> script = scriptOf(example);

    // The rows whose proposed pooling marks examples 1 and 3 take back before pooling.
    const int firstRow = example == 1 ? 6 : 5;
    const int secondRow = example == 1 ? 5 : 4;
    const auto pointAtCell = [this](int row, int col) {
        const platform::Grid &g = *flxGrid;
        basApi::MoveCursorToPoint(
            *this, platform::leftTwips(flxGrid) + g.ColPos(col) + g.ColWidth(col) / 2.0,
            platform::topTwips(flxGrid) + g.RowPos(row) + g.RowHeight(row) / 2.0);
    };
    const auto pointAtStepControl = [this](const QWidget *control) {
        basApi::MoveCursorToControlPart(Toolbar1.data(), control, 0, 0, 2, 2);
    };

    const DemoAction action =
        DemoStep >= 0 && DemoStep < static_cast<int>(script.size()) ? script[DemoStep] : Nothing;
    switch (action) {
    case Nothing:
        break;
    case PointErase:
        pointAtStepControl(optSyokyo);
        break;
    case PointFirstCell:
        pointAtCell(firstRow, 8);
        break;
    case PointSecondCell:
        pointAtCell(secondRow, 8);
        break;
    case PointPooling:
        pointAtStepControl(cmdGtougou);
        break;
    case PointEvaluation:
        pointAtStepControl(cmdFhyouka);
        break;
    case PointContribution:
        pointAtStepControl(cmdKiyo);
        break;
    case PointNext:
        basApi::MoveCursorToControlPart(*this, cmdNext, 0, 0, 2, 2);
        break;
    case Press:
        basApi::LeftButtonDown();
        break;
    case Release:
        basApi::LeftButtonUp();
        break;
    }

    if (++DemoStep >= static_cast<int>(script.size())) {
        Timer1->setEnabled(false);
        DemoStep = 0;
    }
}

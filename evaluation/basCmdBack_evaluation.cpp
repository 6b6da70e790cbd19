// The undo history of the evaluation screen, kept by the back module beside the other screens'
// undo steps.

#include "evaluation/frm7KandS.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "shell/basCmdBack.h"
#include "shell/mdlDeclare.h"

#include <array>
#include <deque>
#include <vector>

namespace basCmdBack {

int UndoStep = 0;

namespace {

using CellTable = std::vector<std::vector<QString>>;
constexpr int StepControls = 7;

// One snapshot of the screen.
struct EvaluationSlot {
    std::array<CellTable, 6> grids; // level means, new terms, old terms, new and old estimates,
                                    // level marks
    std::array<bool, StepControls> enabled{};
    bool ticked = false;
    std::array<QColor, StepControls> colours;
    QString nextCaption;
    QString startCaption;
    QString outerCaption;
    std::array<int, 4> stepping{}; // cmd5N, cmd5NSui, cmd5N_Kyu, cmd5NSui_kyu
    bool taken = false;
};

// Snapshot n (1 to the depth) is History[n - 1].
std::deque<EvaluationSlot> History;

std::array<platform::Grid *, 6> evaluationGrids(frm7KandS &screen) {
    return {screen.flxGrid,   screen.flxGridS,  screen.flxGridR,
            screen.flxGridKs, screen.flxGridKr, screen.flxGridKomeH};
}

// Command1 to Command5, "Ｒ選択" and "旧水準と比較", in the order of the snapshot.
std::array<QAbstractButton *, StepControls> stepControls(frm7KandS &screen) {
    return {screen.Command1, screen.Command2,    screen.Command3, screen.Command4,
            screen.Command5, screen.cmdRsentaku, screen.Check1};
}

CellTable cellsOf(const platform::Grid &grid) {
    CellTable cells(grid.Rows(), std::vector<QString>(grid.Cols()));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            cells[r][c] = grid.TextMatrix(r, c);
    return cells;
}

void writeCells(platform::Grid &grid, const CellTable &cells) {
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            const bool held =
                r < static_cast<int>(cells.size()) && c < static_cast<int>(cells[r].size());
            grid.setTextMatrix(r, c, held ? cells[r][c] : QString());
        }
}

EvaluationSlot *slotInUse() {
    if (UndoStep < 1 || UndoStep > static_cast<int>(History.size()))
        return nullptr;
    EvaluationSlot &slot = History[UndoStep - 1];
    return slot.taken ? &slot : nullptr;
}

} // namespace

void TakeEvaluationUndoStep() {
    ++UndoStep;
    SaveEvaluationUndoStep();
}

void UndoEvaluationStep() {
    if (UndoStep < 1)
        return;
    RestoreEvaluationUndoStep();
    --UndoStep;
}

void SaveEvaluationUndoStep() {
    if (UndoStep < 1)
        UndoStep = 1;
    // Past the depth the oldest snapshots give way; the counter stays within the store.
    while (UndoStep > EvaluationUndoDepth) {
        if (!History.empty())
            History.pop_front();
        --UndoStep;
    }
    // Snapshots above the counter were undone; the new one takes their place.
    History.resize(UndoStep - 1);
    History.emplace_back();
    frm7KandS &screen = frm7KandS::instance();
    const auto grids = evaluationGrids(screen);
    for (std::size_t g = 0; g < grids.size(); ++g)
        History.back().grids[g] = cellsOf(*grids[g]);
    SaveEvaluationControlStates();
    History.back().taken = true;
}

void SaveEvaluationControlStates() {
    if (UndoStep < 1 || UndoStep > static_cast<int>(History.size()))
        return;
    EvaluationSlot &slot = History[UndoStep - 1];
    frm7KandS &screen = frm7KandS::instance();
    const auto controls = stepControls(screen);
    for (int i = 0; i < StepControls; ++i)
        slot.enabled[i] = controls[i]->isEnabled();
    slot.ticked = screen.Check1->isChecked();
    for (int i = 0; i < StepControls; ++i)
        slot.colours[i] = platform::backColor(controls[i]);
    slot.nextCaption = screen.Command1->text();
    slot.startCaption = screen.Command5->text();
    slot.outerCaption = screen.cmdRsentaku->text();
    slot.stepping = {screen.cmd5N, screen.cmd5NSui, screen.cmd5N_Kyu, screen.cmd5NSui_kyu};
}

void RestoreEvaluationUndoStep() {
    const EvaluationSlot *slot = slotInUse();
    if (!slot)
        return;
    frm7KandS &screen = frm7KandS::instance();
    const auto grids = evaluationGrids(screen);
    for (std::size_t g = 0; g < grids.size(); ++g)
        writeCells(*grids[g], slot->grids[g]);
    RestoreEvaluationControlStates();
}

void RestoreEvaluationControlStates() {
    const EvaluationSlot *slot = slotInUse();
    if (!slot)
        return;
    frm7KandS &screen = frm7KandS::instance();
    const auto controls = stepControls(screen);
    for (int i = 0; i < StepControls; ++i)
        controls[i]->setEnabled(slot->enabled[i]);
    // The tick is put back as it was, not clicked: the compare step must not run again for it.
    const int loading = mdlProTect::LoadingFlag;
    mdlProTect::LoadingFlag = -1;
    screen.Check1->setChecked(slot->ticked);
    mdlProTect::LoadingFlag = loading;
    for (int i = 0; i < StepControls; ++i)
        platform::setBackColor(controls[i], slot->colours[i]);
    screen.Command1->setText(slot->nextCaption);
    screen.Command1->setIcon(slot->nextCaption.isEmpty() ? QIcon(screen.Image1->pixmap())
                                                         : QIcon());
    screen.Command5->setText(slot->startCaption);
    screen.cmdRsentaku->setText(slot->outerCaption);
    screen.cmd5N = slot->stepping[0];
    screen.cmd5NSui = slot->stepping[1];
    screen.cmd5N_Kyu = slot->stepping[2];
    screen.cmd5NSui_kyu = slot->stepping[3];
    // The old levels are estimated at the outer level the button shows.
    const QString outer = slot->outerCaption;
    bool isLevel = false;
    const int level = outer.startsWith(QLatin1Char('R')) ? outer.mid(1).toInt(&isLevel) : 0;
    mdlDeclare::SelectedOuterLevel = isLevel ? level : 0;
}

void ClearEvaluationUndoHistory() {
    History.clear();
}

} // namespace basCmdBack

/*
 * Moves the levels of the L8 array between the captions of the array screen and LevelMatrix, and
 * answers how many levels a column holds. Code that changes the table captures the captions, edits
 * the copy and shows it again; edits not shown are lost at the next capture. The level queries
 * capture too, so asking one replaces whatever LevelMatrix held, numbers included. The last two
 * functions are the array screen's confirm and next steps, which take the snapshots and build the
 * level grid before the user moves on.
 */
#include "lineargraph/basCyk8.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basKogo4suijyun.h"
#include "lineargraph/frmTip3c.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Timer.h"
#include "shell/basAll.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basHyoudai.h"
#include "shell/bascmdKakutei.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace basCyk8 {

L8Table LevelMatrix;
L8Table LevelMatrixBackup;

namespace {

constexpr int Runs = 8;
constexpr int Columns = 7;

// A cell without a label reads as empty text here, and setCaption passes over it, so the loops
// below need no check of their own.
QString caption(int run, int column) {
    QLabel *cell = frm3Ck::instance().levelCell(run, column);
    return cell ? cell->text() : QString();
}

void setCaption(int run, int column, const QString &text) {
    if (QLabel *cell = frm3Ck::instance().levelCell(run, column))
        cell->setText(text);
}

} // namespace

QString CellText(const LevelCell &cell) {
    if (const double *number = std::get_if<double>(&cell))
        return platform::generalNumberText(*number);
    return std::get<QString>(cell);
}

bool CellEqualsLevel(const LevelCell &cell, double level) {
    if (const double *number = std::get_if<double>(&cell))
        return *number == level;
    const std::optional<double> value = platform::parseCompleteNumber(std::get<QString>(cell));
    return value && *value == level;
}

void BackupArrayLabels() {
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Runs; ++r)
            LevelMatrixBackup[r][c] = caption(r, c);
}

void RestoreArrayLabels() {
    for (int c = 0; c < Columns; ++c)
        RestoreArrayColumn(c);
}

// RestoreArrayLabels runs this for each column. It writes captions only, so LevelMatrix keeps its
// old cells until the next capture.
void RestoreArrayColumn(int column) {
    if (column < 0 || column >= Columns)
        return;
    for (int r = 0; r < Runs; ++r)
        setCaption(r, column, CellText(LevelMatrixBackup[r][column]));
}

void CaptureLevelMatrix() {
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Runs; ++r)
            LevelMatrix[r][c] = caption(r, c);
}

void ShowLevelMatrix() {
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Runs; ++r)
            setCaption(r, c, CellText(LevelMatrix[r][c]));
}

// Reads through CellText, so it accepts cells in either form. The numbers last until the next
// CaptureLevelMatrix, which puts texts back in every used cell.
void LevelMatrixToNumbers() {
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Runs; ++r)
            LevelMatrix[r][c] = platform::parseLeadingNumber(CellText(LevelMatrix[r][c]));
}

// The running maximum starts at 0, so texts without a leading number never raise it. A column
// reading 1, 1, 2, 2, 1, 1, 3, 3 gives 3.
int MaxLevelOfColumn(int column) {
    if (column < 0 || column >= Columns)
        column = 0;
    CaptureLevelMatrix();
    std::int64_t highest = 0;
    for (int r = 0; r < Runs; ++r) {
        const double level = platform::parseLeadingNumber(CellText(LevelMatrix[r][column]));
        if (level > static_cast<double>(highest))
            highest = platform::roundHalfEven(level);
    }
    // The result is kept within 1 to HighestLevelCode because callers size and loop over level
    // tallies with it.
    return highest > 0 ? static_cast<int>(std::min<std::int64_t>(highest, HighestLevelCode)) : 1;
}

bool IsLevelCodeText(const QString &text) {
    return platform::roundHalfEven(platform::parseLeadingNumber(text)) <= HighestLevelCode;
}

// Levels need not be consecutive: a column of 1 and 3 has highest level 3, but only tally[1] and
// tally[3] are filled, so the count is 2. The tally has one element more than the highest level so
// that a level indexes it directly.
int LevelCountOfColumn(int column) {
    if (column < 0 || column >= Columns)
        column = 0;
    const int highest = MaxLevelOfColumn(column);
    std::vector<int> tally(static_cast<std::size_t>(highest) + 1, 0);
    for (int r = 0; r < Runs; ++r)
        for (int level = 1; level <= highest; ++level)
            if (CellEqualsLevel(LevelMatrix[r][column], level))
                ++tally[static_cast<std::size_t>(level)];
    int present = 0;
    for (int level = 1; level <= highest; ++level)
        if (tally[static_cast<std::size_t>(level)] != 0)
            ++present;
    return present > 0 ? present : 1;
}

std::optional<int> MaxLevelOfAnovaRow(int row) {
    if (row < 2)
        return std::nullopt;
    return MaxLevelOfColumn(basKogo4suijyun::ArrayColumnOfAnovaRow(row));
}

int LevelCountOfAnovaRow(int row) {
    if (row < 2)
        return 1;
    return LevelCountOfColumn(basKogo4suijyun::ArrayColumnOfAnovaRow(row));
}

// Yes to the question leaves the function before anything is saved or confirmed, so the screen
// stays as it was and the user can pick a pattern. No turns the split-plot method off and goes on
// with the confirm.
void DecideArrayScreen(frm3Ck &screen) {
    // Pattern 3 with the method on (switched on again in the specification after the button had
    // switched it off) shows no pattern: it counts as none chosen, so the analysis never runs on
    // widths the user cannot see.
    const bool noPattern = screen.BuN == 0 || screen.BuN == 3;
    if (noPattern && basBnksDeclare::SplitPlotMode) {
        const platform::MsgResult answer =
            platform::MsgBox(QStringLiteral("分割法を続けますか？"), platform::MsgButtons::YesNo,
                             platform::MsgIcon::None, QStringLiteral("分割法の確認"));
        if (answer == platform::MsgResult::Yes) {
            platform::MsgBox(QStringLiteral("分割パターンのボタンを押して選択してください"),
                             platform::MsgButtons::OK);
            if (screen.Command3)
                screen.Command3->setFocus();
            return;
        }
        platform::MsgBox(QStringLiteral("分割法を中止します"), platform::MsgButtons::OK);
        basBnksDeclare::SplitPlotOff();
    }
    basCmdBack::AnalysisMode = false;
    basCmdBack::SaveArrayLabelSnapshot();
    basAll::SnapshotArrayTexts();
    basSuj::BuildLevelGrid();
    frmTip3c::Unload();
    bascmdKakutei::ConfirmDone(screen);
}

void GoNextFromArrayScreen() {
    bascmdKakutei::GoNextStep(frm3Ck::instance(), frm2SujHyoki::instance());
    // In an automatic run the timer of the level-values screen is started here, once the step to
    // that screen has been made.
    if (basApi::AutoRunCase != 0)
        frm2SujHyoki::instance().Timer1->setEnabled(true);
}

} // namespace basCyk8

// Typing into the data grid and exchanging blocks of cells through the clipboard. Every change
// counts as an unsaved edit, pasting and cutting included, so leaving the screen offers to save.

#include "datainput/frm5DBf.h"

#include "datainput/basDateInput.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Clipboard.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "shell/mdlDeclare.h"

#include <QFrame>
#include <QGroupBox>
#include <QMenu>

#include <algorithm>

namespace {

// What the grid needs beside its cells, and the room its horizontal scroll bar takes, as its
// layout gives them.
constexpr double GridAllowance = 100;
constexpr double ScrollBarAllowance = 250;

// Whether the grid's column takes data. The sample-count column of a block whose count is
// constant is captioned "***" for the user to leave: the analysis never reads it, so a value
// pasted there would be lost. The multi-value grid reads its class columns only; the spare
// column after them is never read either.
bool columnTakesData(int col) {
    if (basKRBnRui::MultiValueMode)
        return col >= 1 && col <= basKRBnRui::DataColumnCount();
    const int width = basDateInput::BlockWidth();
    if (col < 1 || width <= 0)
        return false;
    return mdlDeclare::SampleCountVaries == 1 || col % width != 0;
}

} // namespace

void frm5DBf::txtForEdit_Change() {
    ++ChangeCount;
}

void frm5DBf::takeHalfWidthNumber(int row, int col) {
    platform::Grid *table = grid();
    const QString typed = table->TextMatrix(row, col);
    // A text the data rule reads as a number stands as that number's half-width text, the
    // blanks around it gone, so the cell shows what the file saves and the analysis reads; a
    // text of blanks alone is the empty cell. A text that is no number keeps its blanks, so the
    // refusal at next quotes it as typed.
    QString taken = platform::halfWidthNumberText(typed);
    if (platform::parseDataCellNumber(typed))
        taken = taken.trimmed();
    if (taken != typed)
        table->setTextMatrix(row, col, taken);
}

// Data columns that grew to a figure take the grid's room: the grid widens with them, showing
// up to seven columns whole as its layout does (never fewer than it showed) as far as its frame
// leaves room on its right, and makes room for the scroll bar once the columns no longer fit.
// It stays where it is, under the pointer and clear of the experiment name (only a grid of a
// few columns moves left to show them all), and its captions follow the columns.
void frm5DBf::fGrid_ColumnsWidened() {
    platform::Grid &table = *grid();
    double full = GridAllowance, seven = GridAllowance, rows = GridAllowance;
    for (int c = 0; c < table.Cols(); ++c) {
        full += table.ColWidth(c);
        if (c < 7)
            seven += table.ColWidth(c);
    }
    for (int r = 0; r < table.Rows(); ++r)
        rows += table.RowHeight(r);
    const double shown = platform::widthTwips(&table);
    const double frameRight = platform::widthTwips(Frame2) - GridAllowance;
    const double room = frameRight - platform::leftTwips(Frame1);
    double width = std::min({full, std::max(seven, shown), std::max(room, shown)});
    // A grid of a few columns shows them all while they fit in the frame, moving left as far
    // as it must; a wider one scrolls in the room it has.
    if (table.Cols() <= 7 && full <= frameRight - GridAllowance)
        width = full;
    if (platform::leftTwips(Frame1) + width > frameRight)
        platform::setLeftTwips(Frame1, frameRight - width);
    if (full > width)
        rows += ScrollBarAllowance;
    platform::setWidthTwips(&table, width);
    platform::setHeightTwips(&table, std::max<double>(platform::heightTwips(&table), rows));
    platform::setWidthTwips(Frame1, width);
    platform::setHeightTwips(Frame1, platform::topTwips(&table) + platform::heightTwips(&table));
    KeepGridFrameInside(basKRBnRui::MultiValueMode ? TitleClearance() : 0);
    PlaceGridCaptions();
    if (txtMask->isVisible()) {
        if (basKRBnRui::MultiValueMode && mdlDeclare::OuterFactorDf >= 1)
            PlaceClassifiedHeaderMask();
        else
            PlaceHeaderMask();
    }
}

void frm5DBf::fGrid_MouseUp(int Button) {
    if (Button == platform::RightButton)
        platform::popupMenu(mnuFlex);
}

void frm5DBf::CopySelection() {
    platform::Grid *table = grid();
    txtForEdit->commit();
    platform::setClipboardText(table->Clip());
}

void frm5DBf::PasteSelection() {
    platform::Grid *table = grid();
    txtForEdit->commit();
    // What the cells under the block held, to tell a paste that changes them from one that
    // only repeats their texts.
    const int top = std::min(table->Row(), table->RowSel());
    const int left = std::min(table->Col(), table->ColSel());
    const QString text = platform::clipboardText();
    const platform::Grid::ClipBlock block = platform::Grid::parseClip(text);
    const int bottom = std::min(top + block.Rows(), table->Rows());
    const int right = std::min(left + block.Cols(), table->Cols());
    QStringList before;
    for (int r = top; r < bottom; ++r)
        for (int c = left; c < right; ++c)
            before.append(table->TextMatrix(r, c));
    // A block lands whole from the selection's top-left cell into the cells that take data, or
    // not at all.
    const platform::Grid::ClipFit fit = platform::pasteBlock(*table, text, columnTakesData);
    if (!fit.fits() || fit.blockRows == 0)
        return;
    bool changed = false;
    for (int r = top, i = 0; r < bottom; ++r)
        for (int c = left; c < right; ++c, ++i)
            if (table->TextMatrix(r, c) != before[i]) {
                // Numbers pasted in full-width forms are taken as typed ones are.
                takeHalfWidthNumber(r, c);
                changed = true;
            }
    if (changed)
        ++ChangeCount;
}

void frm5DBf::CutSelection() {
    txtForEdit->commit();
    platform::setClipboardText(grid()->Clip());
    DeleteSelection();
}

void frm5DBf::DeleteSelection() {
    platform::Grid *table = grid();
    txtForEdit->commit();
    const QString taken = table->Clip();
    table->setFillStyle(platform::Grid::Fill::Repeat);
    table->setText(QString());
    // Emptying cells that were empty already changes nothing worth saving.
    if (!taken.trimmed().isEmpty())
        ++ChangeCount;
}

// The keys every grid a user knows takes for its clipboard commands (Ctrl+C, Ctrl+X, Ctrl+V and
// their older twins Ctrl+Insert, Shift+Delete, Shift+Insert) do what the toolbar and the context
// menu do. They act on the grid itself; in the open cell editor the same keys work on the text
// being typed. Delete empties the whole selection at once and, unlike cut, leaves the clipboard
// as it was, so a block copied before can still be pasted over the emptied cells.
void frm5DBf::fGrid_KeyDown(int &KeyCode, int Shift) {
    constexpr int DeleteKey = 46;
    switch (platform::clipboardKeyOf(KeyCode, Shift)) {
    case platform::ClipboardKey::Copy:
        CopySelection();
        break;
    case platform::ClipboardKey::Cut:
        CutSelection();
        break;
    case platform::ClipboardKey::Paste:
        PasteSelection();
        break;
    case platform::ClipboardKey::None:
        if (Shift != 0 || KeyCode != DeleteKey)
            return;
        DeleteSelection();
        break;
    }
    // Handled here: the cell editor does not open for it and the grid does not move.
    KeyCode = 0;
}

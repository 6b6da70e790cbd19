// Typing into the data grid and exchanging blocks of cells through the clipboard. Every change
// counts as an unsaved edit, pasting and cutting included, so leaving the screen offers to save.

#include "datainput/frm5DBf.h"

#include "platform/Clipboard.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/NumberText.h"

#include <QMenu>

void frm5DBf::txtForEdit_Change() {
    ++ChangeCount;
}

void frm5DBf::takeHalfWidthNumber(int row, int col) {
    platform::Grid *table = grid();
    const QString typed = table->TextMatrix(row, col);
    const QString taken = platform::halfWidthNumberText(typed);
    if (taken != typed)
        table->setTextMatrix(row, col, taken);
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
    const QString text = platform::clipboardText();
    if (text.isEmpty())
        return;
    const int rows = table->Rows();
    const int cols = table->Cols();
    QStringList before;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            before.append(table->TextMatrix(r, c));
    // Clipboards of other programs end rows with CR LF; the grid splits rows at CR and drops
    // the LF. Numbers pasted in full-width forms are taken as typed ones are.
    table->setClip(text);
    bool changed = false;
    for (int r = 0, i = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c, ++i)
            if (table->TextMatrix(r, c) != before[i]) {
                takeHalfWidthNumber(r, c);
                changed = true;
            }
    if (changed)
        ++ChangeCount;
}

void frm5DBf::CutSelection() {
    platform::Grid *table = grid();
    txtForEdit->commit();
    const QString taken = table->Clip();
    platform::setClipboardText(taken);
    table->setFillStyle(platform::Grid::Fill::Repeat);
    table->setText(QString());
    // Emptying cells that were empty already changes nothing worth saving.
    if (!taken.trimmed().isEmpty())
        ++ChangeCount;
}

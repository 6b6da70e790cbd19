#include "anova/frm6BS.h"

#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"

#include <array>
#include <cmath>

// The table file holds what the grid shows of its first 50 rows: the cells of columns 0 to 10
// column by column, the title label, then the row heights in twips. Column 11 and the rows
// below 50 are not kept, nor anything of the steps: a file read changes the table and the title
// only.

namespace {

constexpr int FileRows = 50;
constexpr int FileCols = 11;
// A row is hidden (0) or at most this high, in twips: well above any row the table lays out.
constexpr int TallestRow = 10000;

void reportFileError(const QString &message) {
    platform::MsgBox(message, platform::MsgButtons::OK);
}

} // namespace

void frm6BS::mnuHozon() {
    const std::optional<QString> chosen = CommonDialog1.showSave(window());
    if (!chosen || chosen->isEmpty())
        return;
    TablePath = *chosen;
    FileWrite();
}

void frm6BS::mnuOpen() {
    const std::optional<QString> chosen = CommonDialog1.showOpen(window());
    if (!chosen || chosen->isEmpty())
        return;
    // A refused file does not become the file that "上書き" writes over.
    platform::readUnderName(TablePath, *chosen, [this] { return FileRead(); });
}

void frm6BS::FileWrite() {
    const platform::Grid &grid = *flxGrid;
    platform::ItemWriter writer;
    for (int c = 0; c < FileCols; ++c)
        for (int r = 0; r < FileRows; ++r)
            writer.addText(grid.TextMatrix(r, c));
    writer.addText(LabelJmei->text());
    for (int r = 0; r < FileRows; ++r)
        writer.addInteger(grid.RowHeight(r));
    if (const platform::FileResult written = writer.writeTo(TablePath); !written)
        reportFileError(written.message);
}

bool frm6BS::FileRead() {
    platform::ItemReader reader = platform::ItemReader::fromFile(TablePath);
    std::array<std::array<QString, FileRows>, FileCols> cells;
    for (int c = 0; c < FileCols; ++c)
        for (int r = 0; r < FileRows; ++r)
            cells[c][r] = reader.readText();
    const QString caption = reader.readText();
    std::array<int, FileRows> heights{};
    for (int r = 0; r < FileRows; ++r)
        heights[r] = reader.readWholeIn(0, TallestRow);
    if (!reader.finish()) {
        reportFileError(reader.error());
        return false;
    }

    platform::Grid &grid = *flxGrid;
    for (int c = 0; c < FileCols; ++c)
        for (int r = 0; r < FileRows; ++r)
            grid.setTextMatrix(r, c, cells[c][r]);
    LabelJmei->setText(caption);
    for (int r = 0; r < FileRows; ++r)
        grid.setRowHeight(r, heights[r]);
    FitFactorNameColumn();

    // The marks read are not this screen's evaluation: next waits for the F evaluation.
    ReadTableAwaitsEvaluation = true;
    cmdNext->setEnabled(false);
    StyleIfEnabled(cmdNext);
    return true;
}

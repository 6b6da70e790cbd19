// The evaluation screen's file: the picks of the user, that is the two term grids and the
// level-mark grid (effective degrees of freedom and stars), cell by cell. Each grid is preceded
// by its row and column count, so a file is read back only into a screen of the same shape
// (data kind, classes, their order and the outer factor); the level means and estimates are not
// stored, a click on an estimate grid computes them again from the terms read.

#include "evaluation/frm7KandS.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"

#include <vector>

namespace {

const QString FileFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");

using CellTable = std::vector<std::vector<QString>>;

struct StoredGrid {
    platform::Grid *grid;
    QString name; // how the message names it
};

} // namespace

void frm7KandS::mnuOpen() {
    const std::optional<QString> chosen =
        platform::dialogs().openFileName(window(), FileFilter, CurrentFileName);
    if (!chosen || chosen->isEmpty())
        return;
    // The name is the screen's only once the file has been read.
    const QString previous = CurrentFileName;
    CurrentFileName = *chosen;
    if (!FileRead())
        CurrentFileName = previous;
}

void frm7KandS::mnuHozon() {
    const std::optional<QString> chosen =
        platform::dialogs().saveFileName(window(), FileFilter, CurrentFileName);
    if (!chosen || chosen->isEmpty())
        return;
    const QString previous = CurrentFileName;
    CurrentFileName = *chosen;
    if (!FileWrite())
        CurrentFileName = previous;
}

bool frm7KandS::FileWrite() {
    platform::ItemWriter writer;
    for (platform::Grid *grid : {flxGridS.data(), flxGridR.data(), flxGridKomeH.data()}) {
        writer.addInteger(grid->Rows());
        writer.addInteger(grid->Cols());
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                writer.addText(grid->TextMatrix(r, c));
    }
    const platform::FileResult result = writer.writeTo(CurrentFileName);
    if (!result)
        platform::MsgBox(result.message, platform::MsgButtons::OK);
    return result.ok;
}

bool frm7KandS::FileRead() {
    const StoredGrid stored[] = {{flxGridS, QStringLiteral("新水準の項の表")},
                                 {flxGridR, QStringLiteral("旧水準の項の表")},
                                 {flxGridKomeH, QStringLiteral("実効自由度と＊印の表")}};
    platform::ItemReader reader = platform::ItemReader::fromFile(CurrentFileName);
    std::vector<CellTable> tables;
    for (const StoredGrid &entry : stored) {
        const int rows = reader.readInt32();
        const int cols = reader.readInt32();
        if (!reader.ok())
            break;
        if (rows != entry.grid->Rows() || cols != entry.grid->Cols()) {
            // Cells of another layout would land in other places than they came from.
            platform::MsgBox(
                QStringLiteral("このファイルは、この画面と形の違う評価画面のものです。\n"
                               "%1: 画面 %2行×%3列、ファイル %4行×%5列")
                    .arg(entry.name)
                    .arg(entry.grid->Rows())
                    .arg(entry.grid->Cols())
                    .arg(rows)
                    .arg(cols),
                platform::MsgButtons::OK);
            return false;
        }
        CellTable table(rows, std::vector<QString>(cols));
        for (auto &row : table)
            for (QString &cell : row)
                cell = reader.readText();
        tables.push_back(std::move(table));
    }
    if (!reader.ok()) {
        // Nothing has been written into the grids yet.
        platform::MsgBox(reader.error(), platform::MsgButtons::OK);
        return false;
    }

    for (std::size_t g = 0; g < tables.size(); ++g) {
        platform::Grid &grid = *stored[g].grid;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                grid.setTextMatrix(r, c, tables[g][r][c]);
    }
    return true;
}

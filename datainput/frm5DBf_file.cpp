// The data file: every cell of the data grid, header rows and run numbers included, one quoted
// text a line, row by row. The File menu, the save prompt that guards the ways off the screen,
// and the worked examples' data files shipped beside the program.

#include "datainput/frm5DBf.h"

#include "platform/AppInfo.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/ItemLineText.h"
#include "platform/TakenCounts.h"
#include "platform/Timer.h"
#include "shell/basApi.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace {

QString exampleFolder() {
    return platform::programFolder() + QStringLiteral("/データファイル");
}

// The data file of each worked example, by its number.
QString exampleDataFile(int example) {
    static const char *const names[4] = {
        "KS8-1_4タイル-データ.txt",
        "KS8-2_4部品洗浄-データ.txt",
        "KS8-3_4擬因子-データ.txt",
        "KS8-4_4鋳造-データ.txt",
    };
    if (example < 1 || example > 4)
        return QString();
    return exampleFolder() + QLatin1Char('/') + QString::fromUtf8(names[example - 1]);
}

} // namespace

bool frm5DBf::isWorkedExampleFile(const QString &path) const {
    return !path.isEmpty() && QFileInfo(path).absoluteDir() == QDir(exampleFolder());
}

namespace {

// The data file holds the grid's cells row by row, named by their places as the screen's
// messages name them.
platform::ItemNames dataItemNames(const platform::Grid &table) {
    const int cols = table.Cols();
    return [cols](int item) -> platform::ItemName {
        if (cols <= 0 || item < 0)
            return {};
        return {QStringLiteral("データ表の %1行 %2列目").arg(item / cols + 1).arg(item % cols + 1),
                {}};
    };
}

} // namespace

bool frm5DBf::FileWrite() {
    platform::Grid *table = grid();
    txtForEdit->commit();
    platform::ItemWriter writer(dataItemNames(*table));
    for (int row = 0; row < table->Rows(); ++row)
        for (int col = 0; col < table->Cols(); ++col)
            writer.addText(table->TextMatrix(row, col));
    const platform::FileResult written = writer.writeTo(DataFileName);
    if (!written) {
        // The edits stay unsaved, so the next way off the screen offers to save again.
        platform::MsgBox(written.message, platform::MsgButtons::OK);
        return false;
    }
    DataSaved = true;
    ChangeCount = 0;
    return true;
}

bool frm5DBf::ReadDataGridFile(const QString &path) {
    platform::Grid *table = grid();
    platform::ItemReader reader = platform::ItemReader::fromFile(path, dataItemNames(*table));
    // The whole grid is read first, and only a file of this grid's shape goes into it: the file
    // does not say how wide its grid was, so a file from another layout would put its values
    // into other runs and columns.
    const int expected = table->Rows() * table->Cols();
    const QStringList cells = reader.readTextsToEnd(expected);
    QString error;
    if (!reader.ok() && cells.size() < expected)
        error = reader.error();
    else if (!reader.ok() || cells.size() != expected)
        error = QStringLiteral("ファイル「%1」の項目数（%2）がデータ表の大きさ（%3 行 × %4 列、"
                               "%5 項目）に合いません。形の違うデータ表のファイルです。")
                    .arg(path, reader.ok() ? QString::number(cells.size())
                                           : QStringLiteral("%1 以上").arg(expected + 1))
                    .arg(table->Rows())
                    .arg(table->Cols())
                    .arg(expected);
    // A file of another layout can have the same shape: its captions and run numbers, which the
    // layout writes and the user cannot edit, tell it, and the first that differs is named.
    for (qsizetype i = 0; error.isEmpty() && i < cells.size(); ++i) {
        const int row = static_cast<int>(i / table->Cols());
        const int col = static_cast<int>(i % table->Cols());
        if (row >= table->FixedRows() && col >= table->FixedCols())
            continue;
        if (cells[i] != table->TextMatrix(row, col))
            error = QStringLiteral("ファイル「%1」は、このデータ表と形の違うデータ表のものです。\n"
                                   "データ表の %2行 %3列目は、画面では「%4」、ファイルでは「%5」"
                                   "です。")
                        .arg(path)
                        .arg(row + 1)
                        .arg(col + 1)
                        .arg(table->TextMatrix(row, col), cells[i]);
    }
    if (error.isEmpty()) {
        txtForEdit->cancel();
        std::vector<platform::TakenCount> taken;
        qsizetype i = 0;
        for (int row = 0; row < table->Rows(); ++row)
            for (int col = 0; col < table->Cols(); ++col) {
                table->setTextMatrix(row, col, cells[i++]);
                if (row < table->FixedRows() || col < table->FixedCols())
                    continue;
                // A file written elsewhere holds a cell as it was typed there; here it stands
                // in the one form a typed or pasted cell takes.
                takeHalfWidthNumber(row, col);
                // A count an earlier version saved as a fraction stands as the count taken for
                // it; the same cell typed is refused at next.
                const bool count = HoldsCount(col);
                if (!count && !HoldsSampleCount(col))
                    continue;
                QString text = table->TextMatrix(row, col);
                if (platform::takeFileCountInPlace(
                        DataCellPlace(row, col) +
                            (count ? QStringLiteral("の個数") : QStringLiteral("の値")),
                        text, taken))
                    table->setTextMatrix(row, col, text);
            }
        // Opening asked about unsaved edits first, so the grid now holds the file as saved (the
        // counts taken are told, not counted as edits).
        ChangeCount = 0;
        platform::tellTakenCounts(taken);
    } else {
        platform::MsgBox(error, platform::MsgButtons::OK);
    }
    if (basApi::AutoRunCase != 0)
        Timer1->setEnabled(true);
    return error.isEmpty();
}

void frm5DBf::mnuHozon() {
    SaveAs();
}

bool frm5DBf::SaveAs() {
    const std::optional<QString> name = CommonDialog1.showSave(window());
    if (!name || name->isEmpty())
        return false;
    DataFileName = *name;
    return FileWrite();
}

void frm5DBf::mnuOpen() {
    const std::optional<QString> name = CommonDialog1.showOpen(window());
    if (!name || name->isEmpty())
        return;
    // A file that could not be read does not become the file that "上書き保存" writes over.
    platform::readUnderName(DataFileName, *name, [this] { return ReadDataGridFile(DataFileName); });
}

void frm5DBf::OpenWorkedExampleData() {
    platform::readUnderName(DataFileName, exampleDataFile(basApi::AutoRunCase),
                            [this] { return ReadDataGridFile(DataFileName); });
}

bool frm5DBf::SaveOrSaveAs() {
    // The shipped worked examples stay as shipped: their data are saved under a new name.
    if (DataFileName.isEmpty() || isWorkedExampleFile(DataFileName))
        return SaveAs();
    return FileWrite();
}

bool frm5DBf::OfferSave() {
    if (ChangeCount <= 0)
        return true;
    const platform::MsgResult answer = platform::MsgBox(
        QStringLiteral("データをセーブしますか？"), platform::MsgButtons::YesNoCancel,
        platform::MsgIcon::None, QStringLiteral("セーブの確認"));
    if (answer == platform::MsgResult::Cancel) {
        grid()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (answer == platform::MsgResult::No)
        return true;
    // A cancelled save-as says nothing; a failed write has told the user already.
    if (!SaveOrSaveAs())
        return false;
    ChangeCount = 0;
    platform::MsgBox(QStringLiteral("データをセーブしました"), platform::MsgButtons::OK);
    return true;
}

void frm5DBf::menuFileIndex_Click(int Index) {
    switch (Index) {
    case 1:
        // Opening a file replaces the whole grid: unsaved edits are offered for saving first.
        if (!OfferSave())
            return;
        if (basApi::AutoRunCase != 0)
            OpenWorkedExampleData();
        else
            mnuOpen();
        break;
    case 2:
        SaveOrSaveAs();
        break;
    case 3:
        SaveAs();
        break;
    case 5:
        goToTop();
        break;
    case 7:
        exitProgram();
        break;
    default:
        break;
    }
}

// The data input screen's guard against data too large for the analysis: every sum of squares
// the hand-over forms must be a number the tables can show.
#include "datainput/frm5DBf.h"

#include "datainput/basDateInput.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <cmath>

QString frm5DBf::DataCellPlace(int row, int col) {
    platform::Grid *table = grid();
    QString cell = QStringLiteral("実験ＮＯ %1 の「%2」列")
                       .arg(table->TextMatrix(row, 0), table->TextMatrix(1, col));
    const int width = basDateInput::BlockWidth();
    if (mdlDeclare::OuterFactorDf >= 1 && width > 0)
        cell = QStringLiteral("R%1 の").arg((col - 1) / width + 1) + cell;
    return cell;
}

bool frm5DBf::CheckDataMagnitudes() {
    platform::Grid *table = grid();
    // Reads the numbers the grid keeps with its texts, so the hand-over parses no cell.
    double magnitudes = 0;
    double largest = -1;
    int largestRow = 0;
    int largestCol = 0;
    for (int row = table->FixedRows(); row < table->Rows(); ++row)
        for (int col = table->FixedCols(); col < table->Cols(); ++col) {
            const double value = std::fabs(basDateInput::CellNumber(*table, row, col));
            magnitudes += value;
            if (value > largest) {
                largest = value;
                largestRow = row;
                largestCol = col;
            }
        }
    if (basDateInput::MagnitudesFitAnalysis(magnitudes))
        return true;
    platform::MsgBox(QStringLiteral("%1のデータ「%2」が大きすぎるため、平方和が計算できず解析が"
                                    "出来ません。データの単位を変えて入力し直してください。")
                         .arg(DataCellPlace(largestRow, largestCol),
                              table->TextMatrix(largestRow, largestCol).trimmed()),
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                     QStringLiteral("データの確認"));
    table->setRow(largestRow);
    table->setCol(largestCol);
    table->setFocus(Qt::OtherFocusReason);
    return false;
}

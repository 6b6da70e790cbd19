// The data input screen's guard against data too large for the analysis: every sum of squares
// the hand-over forms must be a number the tables can show, and every datum small enough that
// every estimate and limit grown from it is a figure the later screens can show
// (mdlKoteiHei::DataMagnitudeBound).
#include "datainput/frm5DBf.h"

#include "datainput/basDateInput.h"
#include "evaluation/mdlKoteiHei.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <algorithm>
#include <cmath>

QString frm5DBf::DataCellPlace(int row, int col) {
    platform::Grid *table = grid();
    const QString run = table->TextMatrix(row, 0);
    const QString caption = table->TextMatrix(1, col);
    QString cell;
    int width = 0;
    if (basKRBnRui::MultiValueMode) {
        // The class captions repeat for every sample, whose caption stands above the grid.
        const int classes = std::max(1, basKRBnRui::ClassifiedClassCount);
        const int samples = std::max(1, basKRBnRui::SampleCount);
        width = classes * samples;
        cell = QStringLiteral("実験ＮＯ %1 の %2回「%3」列")
                   .arg(run, QString::number((col - 1) / classes % samples + 1), caption);
    } else {
        width = basDateInput::BlockWidth();
        cell = QStringLiteral("実験ＮＯ %1 の「%2」列").arg(run, caption);
    }
    if (mdlDeclare::OuterFactorDf >= 1 && width > 0)
        cell = QStringLiteral("R%1 の").arg((col - 1) / width + 1) + cell;
    return cell;
}

namespace {

// Percentages lie within 0 to 100: beyond them the decibels of an estimate and the binomial
// spread of its limits have no value, and the evaluation screen would refuse what this screen
// took. The last column of every block holds the run's sample count, no percentage.
bool checkPercentRange(frm5DBf &screen) {
    if (basKRBnRui::MultiValueMode || mdlDeclare::PercentData != 1 ||
        mdlDeclare::SimpleClassCount != 1)
        return true;
    platform::Grid *table = screen.grid();
    const int width = std::max(1, basDateInput::BlockWidth());
    for (int row = table->FixedRows(); row < table->Rows(); ++row)
        for (int col = table->FixedCols(); col < table->Cols(); ++col) {
            if ((col - 1) % width == width - 1)
                continue;
            const double value = basDateInput::CellNumber(*table, row, col);
            if (value >= 0 && value <= 100)
                continue;
            platform::MsgBox(
                QStringLiteral("%1のデータ「%2」は 0 から 100 の範囲にありません。"
                               "パーセントのデータを直して下さい。")
                    .arg(screen.DataCellPlace(row, col), table->TextMatrix(row, col).trimmed()),
                platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                QStringLiteral("データの確認"));
            table->setRow(row);
            table->setCol(col);
            table->setFocus(Qt::OtherFocusReason);
            return false;
        }
    return true;
}

} // namespace

bool frm5DBf::CheckDataMagnitudes() {
    if (!checkPercentRange(*this))
        return false;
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
    const QString why =
        !basDateInput::MagnitudesFitAnalysis(magnitudes)
            ? QStringLiteral("、平方和が計算できず解析が出来ません")
        : largest >= mdlKoteiHei::DataMagnitudeBound()
            ? QStringLiteral("（絶対値 1E+%1 以上）、水準表や工程平均に表示できず解析が出来ません")
                  .arg(mdlKoteiHei::DataMagnitudeExponent())
            : QString();
    if (why.isEmpty())
        return true;
    platform::MsgBox(QStringLiteral("%1のデータ「%2」が大きすぎるため%3。"
                                    "データの単位を変えて入力し直してください。")
                         .arg(DataCellPlace(largestRow, largestCol),
                              table->TextMatrix(largestRow, largestCol).trimmed(), why),
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                     QStringLiteral("データの確認"));
    table->setRow(largestRow);
    table->setCol(largestCol);
    table->setFocus(Qt::OtherFocusReason);
    return false;
}

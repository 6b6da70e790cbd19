// The data input screen's guard against data too large for the analysis: every sum of squares
// the hand-over forms must be a number the tables can show, and every datum small enough that
// every estimate and limit grown from it is a figure the later screens can show
// (mdlKoteiHei::DataMagnitudeBound); and against counts no sample can give, which the later
// screens would refuse or show wrong.
#include "datainput/frm5DBf.h"

#include "datainput/basDateInput.h"
#include "evaluation/mdlKoteiHei.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/frm4RYN.h"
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

bool frm5DBf::HoldsCount(int col) {
    if (basKRBnRui::MultiValueMode)
        return basKRBnRui::MultiCountedMode && col >= 1 && col <= basKRBnRui::DataColumnCount();
    const bool counted = mdlDeclare::SimpleClassCount >= 2 ||
                         (frm4RYN::instance().optTanKSuu->value() && mdlDeclare::PercentData != 1);
    if (!counted)
        return false;
    const int width = std::max(1, basDateInput::BlockWidth());
    return col >= 1 && col < grid()->Cols() && (col - 1) % width != width - 1;
}

bool frm5DBf::HoldsSampleCount(int col) {
    if (basKRBnRui::MultiValueMode || mdlDeclare::SampleCountVaries != 1)
        return false;
    const int width = basDateInput::BlockWidth();
    return width > 0 && col >= 1 && col < grid()->Cols() && (col - 1) % width == width - 1;
}

bool frm5DBf::RefuseDataCell(int row, int col, const QString &message) {
    platform::MsgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                     QStringLiteral("データの確認"));
    GoToDataCell(row, col);
    return false;
}

void frm5DBf::GoToDataCell(int row, int col) {
    platform::Grid *table = grid();
    table->setRow(row);
    table->setCol(col);
    table->setFocus(Qt::OtherFocusReason);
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
            return screen.RefuseDataCell(
                row, col,
                QStringLiteral("%1のデータ「%2」は 0 から 100 の範囲にありません。"
                               "パーセントのデータを直して下さい。")
                    .arg(screen.DataCellPlace(row, col), table->TextMatrix(row, col).trimmed()));
        }
    return true;
}

// Counts, and every value of the multiple kinds, are 0 or more. The multiple kinds weigh a
// class by 1 / its mean, the spread of a value growing with the value itself: a negative value
// can leave a level mean below 0, which has no limits, or let a class total cancel, where the
// bound of the data holds only for values of 0 or more. A typed sample count has its own check
// when the data are handed over.
bool checkNegativeCounts(frm5DBf &screen) {
    platform::Grid *table = screen.grid();
    int lastColumn = table->Cols() - 1;
    int width = 0; // the sample-count column closes every block of width columns
    if (basKRBnRui::MultiValueMode) {
        if (!basKRBnRui::MultiMeasuredMode && !basKRBnRui::MultiCountedMode)
            return true;
        lastColumn =
            static_cast<int>(std::min<std::int64_t>(lastColumn, basKRBnRui::DataColumnCount()));
    } else {
        if (mdlDeclare::SimpleClassCount < 2 && !frm4RYN::instance().optTanKSuu->value())
            return true;
        width = std::max(1, basDateInput::BlockWidth());
    }
    for (int row = table->FixedRows(); row < table->Rows(); ++row)
        for (int col = table->FixedCols(); col <= lastColumn; ++col) {
            if (width > 0 && (col - 1) % width == width - 1)
                continue;
            if (!(basDateInput::CellNumber(*table, row, col) < 0))
                continue;
            const QString place = screen.DataCellPlace(row, col);
            const QString value = table->TextMatrix(row, col).trimmed();
            return screen.RefuseDataCell(
                row, col,
                basKRBnRui::MultiMeasuredMode
                    ? QStringLiteral("%1のデータ「%2」が負の値です。多計量値は組ごとの平均に比例"
                                     "するばらつきで重み付けするため、0 以上の値で入力して下さい。")
                          .arg(place, value)
                    : QStringLiteral("%1の個数「%2」が負の値です。個数は 0 以上で入力して下さい。")
                          .arg(place, value));
        }
    return true;
}

// A count is a whole number: 2.5 pieces would be analysed as typed, and no sample gives them.
bool checkWholeCounts(frm5DBf &screen) {
    platform::Grid *table = screen.grid();
    for (int row = table->FixedRows(); row < table->Rows(); ++row)
        for (int col = table->FixedCols(); col < table->Cols(); ++col) {
            // The sample-count column has its own check when the data are handed over.
            if (!screen.HoldsCount(col) ||
                platform::isWholeNumber(basDateInput::CellNumber(*table, row, col)))
                continue;
            return screen.RefuseDataCell(
                row, col,
                QStringLiteral("%1の個数「%2」は整数ではありません。個数は整数で入力して下さい。")
                    .arg(screen.DataCellPlace(row, col), table->TextMatrix(row, col).trimmed()));
        }
    return true;
}

// The class counts of a run split its samples among the classes: they add up to at most the
// run's sample count, the count of the specification, or the run's own when counts vary.
// Beyond it a class share exceeds 100 % and its binomial spread turns negative.
bool checkClassCountTotals(frm5DBf &screen) {
    if (basKRBnRui::MultiValueMode || mdlDeclare::SimpleClassCount < 2)
        return true;
    platform::Grid *table = screen.grid();
    const int width = std::max(1, basDateInput::BlockWidth());
    const int classes = width - 1;
    const bool varying = mdlDeclare::SampleCountVaries == 1;
    const double specified = mdlDeclare::TextBoxValue(frm4RYN::instance().Text4->text());
    for (int row = table->FixedRows(); row < table->Rows(); ++row)
        for (int first = table->FixedCols(); first + width - 1 < table->Cols(); first += width) {
            const int countColumn = first + width - 1;
            const double samples =
                varying ? basDateInput::CellNumber(*table, row, countColumn) : specified;
            // A sample count of 0 has its own message when the data are handed over.
            if (!(samples > 0))
                continue;
            double total = 0;
            for (int col = first; col < countColumn; ++col)
                total += basDateInput::CellNumber(*table, row, col);
            // Whole counts add up exactly.
            if (total <= samples)
                continue;
            // Figures as typed, to 15 digits: a count just short of a whole number is not shown
            // as that number.
            const QString count = platform::generalNumberText(samples);
            const QString text =
                classes == 1
                    ? QStringLiteral("%1の個数「%2」がサンプル数 %3 を超えています。個数はサンプル"
                                     "数以下で入力して下さい。")
                          .arg(screen.DataCellPlace(row, first),
                               table->TextMatrix(row, first).trimmed(), count)
                    : QStringLiteral("%1から「%2」列までの個数の合計 %3 がサンプル数 %4 を超えて"
                                     "います。各組の個数の合計はサンプル数以下で入力して下さい。")
                          .arg(screen.DataCellPlace(row, first),
                               table->TextMatrix(1, countColumn - 1),
                               platform::generalNumberText(total), count);
            return screen.RefuseDataCell(row, first, text);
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
        return checkNegativeCounts(*this) && checkWholeCounts(*this) &&
               checkClassCountTotals(*this);
    return RefuseDataCell(largestRow, largestCol,
                          QStringLiteral("%1のデータ「%2」が大きすぎるため%3。"
                                         "データの単位を変えて入力し直してください。")
                              .arg(DataCellPlace(largestRow, largestCol),
                                   table->TextMatrix(largestRow, largestCol).trimmed(), why));
}

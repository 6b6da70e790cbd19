/*
 * Numbers travel through a table as cell text: setNumber stores them unrounded, accumulateRow
 * reads class shares back to derive cumulative ones, and formatCells finally replaces them with
 * rounded text. A missing value is an empty cell throughout, so it stays distinct from zero. Row
 * accumulation, column layout and display scale depend on the shared EvaluationClassPair, which
 * must be set before a table is built.
 */
#include "leveltables/LevelTableCells.h"

#include "anova/basBSto7.h"
#include "anova/frm6BS.h"
#include "datainput/frm3Ck.h"
#include "evaluation/frm7KandS.h"
#include "leveltables/bas7IDB.h"
#include "lineargraph/basKogo4suijyun.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"

namespace LevelTableCells {

QString fullText(std::optional<double> value) {
    // 17 significant digits carry every double exactly through the text.
    return value ? QString::number(*value, 'g', 17) : QString();
}

// Only rows are added on demand; the column must already exist in the grid.
void setCell(platform::Grid &grid, int row, int col, const QString &text) {
    if (row >= grid.Rows())
        grid.setRows(row + 1);
    grid.setTextMatrix(row, col, text);
}

void setNumber(platform::Grid &grid, int row, int col, std::optional<double> value) {
    setCell(grid, row, col, fullText(value));
}

std::optional<double> number(const platform::Grid &grid, int row, int col) {
    if (row >= grid.Rows() || col >= grid.Cols())
        return std::nullopt;
    const QString text = grid.TextMatrix(row, col);
    if (text.isEmpty())
        return std::nullopt;
    return platform::parseLeadingNumber(text);
}

// Must run last and once per block: later steps would read rounded text, and a second pass would
// scale again (0.256 with scale 100 gives 25.60, then 2560.00).
void formatCells(platform::Grid &grid, int firstRow, int lastRow, int firstCol, int lastCol,
                 double scale) {
    for (int col = firstCol; col <= lastCol && col < grid.Cols(); ++col)
        for (int row = firstRow; row <= lastRow && row < grid.Rows(); ++row) {
            const std::optional<double> value = number(grid, row, col);
            if (value)
                grid.setTextMatrix(
                    row, col, platform::formatNumber(*value * scale, QStringLiteral("###0.00")));
        }
}

// With k = 3 and offset 1, shares stand in columns 3 to 5 and cumulative values go to 6 and 7.
// Ordered shares 0.2, 0.3, 0.5 give 0.2 and 0.5.
void accumulateRow(platform::Grid &grid, int row) {
    const basBSto7::ClassPair &pair = basBSto7::EvaluationClassPair;
    const int k = pair.classes;
    for (int t = 1; t <= k - pair.offset; ++t) {
        std::optional<double> cumulative;
        if (pair.ordered) {
            double sum = 0;
            bool complete = true;
            for (int j = 1; j <= t; ++j) {
                const std::optional<double> share = number(grid, row, j + 2);
                complete = complete && share.has_value();
                sum += share.value_or(0);
            }
            if (complete)
                cumulative = sum;
        } else {
            cumulative = number(grid, row, t + 2);
        }
        // Written even without a value, so a cumulative figure left from an earlier fill is
        // cleared.
        setNumber(grid, row, k + t + 2, cumulative);
    }
}

QString anovaSymbol(int row) {
    platform::Grid &table = *frm6BS::instance().flxGrid;
    return row >= 0 && row < table.Rows() ? table.TextMatrix(row, 1) : QString();
}

QString columnSymbol(int row) {
    const std::optional<int> column = basKogo4suijyun::FindArrayColumnOfAnovaRow(row);
    return column ? frm3Ck::instance().Text1[*column]->text() : QString();
}

platform::Grid &levelMeanGrid() {
    return *frm7KandS::instance().flxGrid;
}

platform::Grid &levelMarkGrid() {
    return *frm7KandS::instance().flxGridKomeH;
}

bool classColumns() {
    return basKRBnRui::MultiValueMode || basBSto7::EvaluationClassPair.classes >= 3;
}

// Outside the multi-value path the result follows EvaluationClassPair, so it is valid only after
// SetEvaluationClassPair has run for the current data.
double displayScale() {
    // The multi-value path keeps its shares in percent and its means as typed.
    if (basKRBnRui::MultiValueMode)
        return 1.0;
    return basBSto7::EvaluationClassPair.classes == 1 ? 1.0 : 100.0;
}

int limitColumnStart() {
    return bas7IDB::LimitColumnStart;
}

} // namespace LevelTableCells

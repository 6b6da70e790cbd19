/*
 * Tints the label cells of the level-mean grid step by step and reverses the picture at "Total".
 * The caption of Command5 decides which of the two highlighters acts; the other returns at once.
 * They share HighlightRows, which gathers row numbers over the steps and is read at "Total", so it
 * has to be cleared before a pass and the grid's rows must not move during one.
 */
#include "evaluation/basGandS3.h"

#include "anova/frm6BS.h"
#include "anova/mdlKurankankei.h"
#include "evaluation/frm7KandS.h"
#include "lineargraph/basGandS2.h"
#include "platform/Grid.h"

#include <QList>
#include <QPushButton>

namespace basGandS3 {

namespace {

const QColor Tint(230, 230, 255);

// The rows tinted while the levels were stepped, each once.
QList<int> HighlightRows;

QString caption() {
    return frm7KandS::instance().Command5->text();
}

bool levelRow(const QString &label) {
    return !label.isEmpty() && label != QStringLiteral("平均");
}

} // namespace

// Gaps do not end the filled part: labels in rows 1, 2 and 5 give 6, no labels give 1. The result
// can equal the row count, so callers limit it before using it as a row.
int FilledRowEnd() {
    const platform::Grid &grid = *frm7KandS::instance().flxGrid;
    int last = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, 0).isEmpty())
            last = r;
    return last + 1;
}

void ClearHighlightRows() {
    HighlightRows.clear();
}

void HighlightMarkedFactorRows() {
    if (!basGandS2::CompositeFactorFlag || caption() == QStringLiteral("Total"))
        return;
    const QString current = caption();
    const platform::Grid &table = *frm6BS::instance().flxGrid;
    const int totalRow = std::min(mdlKurankankei::FindTotalRow().value_or(table.Rows() - 1),
                                  table.Rows() - 1);
    QStringList names;
    for (int j = 2; j <= totalRow; ++j) {
        // Dropping the first character turns "旧A1" into "A1", so one mark serves both passes.
        const QString mark = table.TextMatrix(j, 9);
        // The old-level pass names its level after "旧".
        if (!mark.isEmpty() && (mark == current || mark == current.mid(1, 2)))
            names << table.TextMatrix(j, 1);
    }
    platform::Grid &grid = *frm7KandS::instance().flxGrid;
    const int end = std::min(FilledRowEnd(), grid.Rows() - 1);
    QList<int> tinted;
    for (int k = 1; k <= end; ++k) {
        const QString label = grid.TextMatrix(k, 0);
        const QString single = label.left(1);
        // "A1B2" gives the single name "A" and the pair "AB", and either one tints the row; for
        // "A1" both come out as "A".
        const QString pair = label.left(1) + label.mid(2, 1);
        for (const QString &name : names)
            if (!label.isEmpty() && (name == single || name == pair) && !tinted.contains(k))
                tinted << k;
    }
    // The heading cell supplies the untinted colour. All labels are reset before tinting, so the
    // previous step's tint goes while its rows stay remembered.
    const QColor plain = grid.CellBackColor(0, 0);
    for (int k = 1; k <= end; ++k)
        grid.setCellBackColor(k, 0, plain);
    for (const int k : tinted) {
        grid.setCellBackColor(k, 0, Tint);
        if (!HighlightRows.contains(k))
            HighlightRows << k;
    }
}

void InvertRowHighlightAtTotal() {
    if (!basGandS2::CompositeFactorFlag || caption() != QStringLiteral("Total"))
        return;
    platform::Grid &grid = *frm7KandS::instance().flxGrid;
    const int end = std::min(FilledRowEnd(), grid.Rows() - 1);
    const QColor plain = grid.CellBackColor(0, 0);
    // Blank rows and the "平均" row are not levels and keep their colour.
    for (int k = 1; k <= end; ++k)
        if (levelRow(grid.TextMatrix(k, 0)))
            grid.setCellBackColor(k, 0, HighlightRows.contains(k) ? plain : Tint);
}

} // namespace basGandS3

// Writers of level labels and outer-level means into a level grid of the evaluation step, laid
// out like the level-mean grid.

#include "anova/basBSto7.h"
#include "anova/frm6BS.h"
#include "datainput/frm3Ck.h"
#include "evaluation/frm7KandS.h"
#include "leveltables/frm5DatIptB.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basKogo4suijyun.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

namespace {

// The array screen's heading of the column of a table row: the factor's symbol in labels.
QString columnSymbol(int row) {
    const int column = basKogo4suijyun::ArrayColumnOfAnovaRow(row);
    QLineEdit *heading = frm3Ck::instance().Text1[column];
    // A column without a heading widget yields an empty symbol, so its labels keep only the level
    // numbers.
    return heading ? heading->text() : QString();
}

// Rows outside 1 to Rows - 1 are dropped silently, which protects the heading row and lets the
// label writers below compute positions without checking the grid size.
void writeLabel(platform::Grid &grid, int row, const QString &label) {
    if (row >= 1 && row < grid.Rows())
        grid.setTextMatrix(row, 0, label);
}

} // namespace

void frm6BS::InshiNameHaritukeRA(int first, int row, platform::Grid &target) {
    // Rows of the outer part begin at FirstErrorRow + 2, so this maps the first of them to table
    // row 1, whose symbol and level count serve the label.
    const int inner = row - (mdlDeclare::FirstErrorRow + 1);
    // The clamp covers only this text lookup; the level count below still receives the unclamped
    // row.
    const QString symbol = flxGrid->TextMatrix(std::max(inner, 0), 1);
    const int levels = basCyk8::LevelCountOfAnovaRow(inner);
    int at = first;
    for (int j = 1; j <= mdlDeclare::OuterFactorDf + 1; ++j)
        for (int k = 1; k <= levels; ++k)
            writeLabel(target, at++, QStringLiteral("R%1").arg(j) + symbol + QString::number(k));
    writeLabel(target, at, QStringLiteral("平均"));
}

void frm6BS::InshiNameHaritukeRAB_All(int first, platform::Grid &target, int rowA, int rowB) {
    const int nA = basCyk8::LevelCountOfAnovaRow(rowA);
    const int nB = basCyk8::LevelCountOfAnovaRow(rowB);
    const QString a = columnSymbol(rowA);
    const QString b = columnSymbol(rowB);
    const int outerLevels = mdlDeclare::OuterFactorDf + 1;
    // The last factor varies fastest. With first = 10, nA = 2 and nB = 3, R2, level 1, level 3
    // lands on 10 + 6 + 0 + 2 = 18.
    for (int i = 1; i <= outerLevels; ++i)
        for (int j = 1; j <= nA; ++j)
            for (int k = 1; k <= nB; ++k)
                writeLabel(target, first + nA * nB * (i - 1) + nB * (j - 1) + (k - 1),
                           QStringLiteral("R%1").arg(i) + a + QString::number(j) + b +
                               QString::number(k));
    writeLabel(target, first + nA * nB * outerLevels, QStringLiteral("平均"));
}

void frm6BS::InshiNameHaritukeAB(int first, platform::Grid &target, int rowA, int rowB) {
    const int nA = basCyk8::LevelCountOfAnovaRow(rowA);
    const int nB = basCyk8::LevelCountOfAnovaRow(rowB);
    const QString a = columnSymbol(rowA);
    const QString b = columnSymbol(rowB);
    for (int i = 1; i <= nA; ++i)
        for (int j = 1; j <= nB; ++j)
            writeLabel(target, first + nB * (i - 1) + (j - 1),
                       a + QString::number(i) + b + QString::number(j));
    // The mean row follows the last combination directly: first = 1 with 2 and 3 levels puts it on
    // row 7.
    writeLabel(target, first + nA * nB, QStringLiteral("平均"));
}

void frm6BS::LoadKRA(int first, platform::Grid &target, int outerRow) {
    const int inner = basBSto7::FindInnerRowOfOuterRow(outerRow);
    const int levels = basCyk8::LevelCountOfAnovaRow(outerRow);
    int at = first;
    for (int s = 1; s <= levels; ++s)
        for (int r = 1; r <= mdlDeclare::OuterFactorDf + 1; ++r, ++at) {
            // The loop header advances the row even when this skips, so means beyond the grid are
            // lost without shifting the others.
            if (at < 1 || at >= target.Rows())
                continue;
            // Class c goes to column c + 2, leaving columns 0 to 2 untouched; a grid of 5 columns
            // takes classes 1 and 2 only.
            for (int c = 1; c <= mdlDeclare::SimpleClassCount && c + 2 < target.Cols(); ++c) {
                const std::optional<double> mean = frm5DatIptB::KxRxSx(inner, s, r, c);
                // An absent mean empties the cell, so no earlier text remains and it stays
                // distinct from a mean of 0.
                target.setTextMatrix(at, c + 2,
                                     mean ? platform::generalNumberText(*mean) : QString());
            }
        }
}

// Counts labels instead of searching for a gap, so the result is the first free row only while
// labels run unbroken from row 1. A full grid gives Rows(), which writeLabel ignores.
int frm6BS::SerchBLank() {
    const platform::Grid &grid = *frm7KandS::instance().flxGrid;
    int labelled = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, 0).isEmpty())
            ++labelled;
    return 1 + labelled;
}

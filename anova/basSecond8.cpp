/*
 * Turns the nesting entries of the linear-graph screen into marks in column 9 of the
 * analysis-of-variance table, so the symbols in column 1 must be there first. The entries are read
 * once, then matched against the inner rows and, with an outer factor, the outer rows. Rows that
 * match no entry keep their column 9.
 */
#include "anova/basSecond8.h"

#include "anova/basBSto7.h"
#include "anova/frm6BS.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "lineargraph/LinearGraphForm.h"
#include "platform/Grid.h"
#include "shell/basL8Only.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

#include <vector>

namespace basSecond8 {

namespace {

struct Nesting {
    QString parent; // upper case
    QString first;  // nested under level 1
    QString second; // nested under level 2; empty when the entry names none
};

// The entries longer than two characters that begin with a lower-case letter, column by column.
std::vector<Nesting> nestingEntries() {
    std::vector<Nesting> entries;
    ::LinearGraphForm *graph = basL8Only::LinearGraphForm;
    if (!graph)
        return entries;
    for (int i = 0; i <= 6; ++i) {
        if (!graph->Text1.exists(i)) // the screen is not loaded: nothing is nested
            continue;
        const QString entry = graph->Text1[i]->text();
        if (entry.size() <= 2 || entry[0] < QLatin1Char('a') || entry[0] > QLatin1Char('z'))
            continue;
        // "aB2C2" gives A, B and C; in "aB2" position 3 lies past the end, so second stays empty.
        entries.push_back({entry.left(1).toUpper(), entry.mid(1, 1), entry.mid(3, 1)});
    }
    return entries;
}

} // namespace

void MarkSecondaryRowsInAnova() {
    const std::vector<Nesting> entries = nestingEntries();
    platform::Grid &grid = *frm6BS::instance().flxGrid;
    const QString r = QStringLiteral("R");
    // A parent must match the whole symbol, a nested factor only its first letter: with "aB2C2", A
    // gets "#" while B and BC both get "A1". An empty second is skipped because it would equal the
    // start of a blank symbol.
    for (const Nesting &n : entries)
        for (int row = 2; row < basBSto7::InnerFactorRowEnd(); ++row) {
            const QString symbol = grid.TextMatrix(row, 1);
            if (symbol == n.parent)
                grid.setTextMatrix(row, 9, QStringLiteral("#"));
            else if (symbol.left(1) == n.first)
                grid.setTextMatrix(row, 9, n.parent + QLatin1Char('1'));
            else if (!n.second.isEmpty() && symbol.left(1) == n.second)
                grid.setTextMatrix(row, 9, n.parent + QLatin1Char('2'));
        }
    if (mdlDeclare::OuterFactorDf == 0)
        return;
    // The same matching behind an R: RA gets "#" and RB gets "RA1". Here an empty second would
    // match the plain R row.
    for (const Nesting &n : entries)
        for (int row = mdlITensha::OuterPartStartRow; row <= basBnksDeclare::OuterPartBound - 4;
             ++row) {
            const QString symbol = grid.TextMatrix(row, 1);
            if (symbol == r + n.parent)
                grid.setTextMatrix(row, 9, QStringLiteral("#"));
            else if (symbol.left(2) == r + n.first)
                grid.setTextMatrix(row, 9, r + n.parent + QLatin1Char('1'));
            else if (!n.second.isEmpty() && symbol.left(2) == r + n.second)
                grid.setTextMatrix(row, 9, r + n.parent + QLatin1Char('2'));
        }
}

} // namespace basSecond8

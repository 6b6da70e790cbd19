// Level tables of main effects and of the factors that stand on two contrast rows of the
// analysis-of-variance table (a three-level factor on its letter with "12" and "13", a
// seven-level factor with "14" and "17"), and the mean row of a nested factor's table.

#include "anova/basBSto7.h"

#include "anova/frm6BS.h"
#include "anova/mdlFnctn.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "evaluation/mdlKoteiHei.h"
#include "leveltables/LevelTableCells.h"
#include "leveltables/frm5DatIptB.h"
#include "lineargraph/basCyk8.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace basBSto7 {

using LevelTableCells::accumulateRow;
using LevelTableCells::anovaSymbol;
using LevelTableCells::number;
using LevelTableCells::setCell;
using LevelTableCells::setNumber;

namespace {

// Closing label of these tables; its row lies one below the last level row.
const QString MeanLabel = QStringLiteral("平均");

// Fewer than 3 classes means the value layout, with the mean in column 1 and the half-width in
// column 3. From 3 classes on, the shares begin in column 3.
int classes() {
    return EvaluationClassPair.classes;
}

int cumulativeClasses() {
    return EvaluationClassPair.classes - EvaluationClassPair.offset;
}

// The two contrast rows of a composite factor: the digits after the letter, and the level
// codes each row's column carries (level 1 in both).
struct ContrastPair {
    QString first;
    QString second;
    std::vector<int> firstLevels;
    std::vector<int> secondLevels;
    // Level 1 is listed in both columns and must count once: 2 + 2 - 1 = 3 levels, or 4 + 4 - 1 =
    // 7.
    int levels() const { return static_cast<int>(firstLevels.size() + secondLevels.size()) - 1; }
};

// The order of the codes matters: level 1, then the rest of the first list, then the rest of the
// second must give 1, 2, 3, because ContrastLevelValues appends the values in that order and the
// labels are simply numbered.
const ContrastPair ThreeLevels{QStringLiteral("12"), QStringLiteral("13"), {1, 2}, {1, 3}};
const ContrastPair SevenLevels{
    QStringLiteral("14"), QStringLiteral("17"), {1, 2, 3, 4}, {1, 5, 6, 7}};

// Decides by the last character only, so "A14" and "A17" give seven levels, and a symbol with
// another ending falls back to three.
const ContrastPair &pairOfSymbol(const QString &symbol) {
    return symbol.endsWith(u'4') || symbol.endsWith(u'7') ? SevenLevels : ThreeLevels;
}

int lastRowWithSymbol(int first, int last, const QString &symbol) {
    return LastRowWithSymbol(first, last, symbol);
}

// Whether the level-mean grid already has a table whose labels match the pattern.
bool tableWritten(const QRegularExpression &label) {
    // Starts below row 0 and compares column 0, where the table writers put their labels.
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    for (int r = 1; r < grid.Rows(); ++r)
        if (label.match(grid.TextMatrix(r, 0)).hasMatch())
            return true;
    return false;
}

// The level values of every class (index class - 1) at one outer level (0: all of them), or
// nothing when one is missing.
std::optional<std::vector<std::vector<double>>> valuesOfClasses(int firstRow, int secondRow,
                                                                int outer) {
    std::vector<std::vector<double>> values;
    // The value layout shows class 1 alone, so the further classes are not fetched and cannot make
    // the table fail.
    const int last = classes() < 3 ? 1 : classes();
    for (int c = 1; c <= last; ++c) {
        std::optional<std::vector<double>> levels =
            ContrastLevelValues(firstRow, secondRow, c, outer);
        if (!levels)
            return std::nullopt;
        values.push_back(std::move(*levels));
    }
    return values;
}

// The mean of a contrast factor's levels: level 1, which both columns carry, weighs twice.
double weightedMean(const std::vector<double> &levels) {
    // The sum starts with level 1 and the loop adds it again, hence the divisor size + 1: levels
    // 4, 6 and 8 give (4 + 4 + 6 + 8) / 4 = 5.5. The list must not be empty.
    double sum = levels.front();
    for (double v : levels)
        sum += v;
    return sum / static_cast<double>(levels.size() + 1);
}

// Writes a contrast factor's values (per outer level group) and its mean row, then the
// cumulative shares, the effective df and the half-widths.
struct ContrastTable {
    // Everything the two writers below need, gathered before the grid is touched. The level rows
    // run from start through levels * groups rows, group by group, with the closing row after
    // them.
    int start;
    int levels;
    int groups;                                           // outer levels, 1 for the inner table
    std::vector<std::vector<std::vector<double>>> values; // [group][class][level]
    int limitRow;                                         // the row whose error the limits use
    int runs;                                             // runs behind each level's limit
};

// Needs at least one group, since the class count is taken from the first.
void writeContrastValues(platform::Grid &grid, const ContrastTable &t) {
    const int meanRow = t.start + t.levels * t.groups;
    const int classCount = static_cast<int>(t.values.front().size());
    for (int c = 0; c < classCount; ++c) {
        // Each outer level contributes its own weighted mean with equal weight: group means of 5
        // and 7 give 6 on the closing row.
        double meanSum = 0;
        for (int g = 0; g < t.groups; ++g)
            meanSum += weightedMean(t.values[g][c]);
        const int col = classes() < 3 ? 1 : c + 3;
        setNumber(grid, meanRow, col, meanSum / t.groups);
    }
    // The closing row comes from the contrast levels themselves and not from the grand mean, so
    // its cumulative columns are summed from the class cells just written.
    if (classes() >= 3)
        accumulateRow(grid, meanRow);
    for (int g = 0; g < t.groups; ++g)
        for (int i = 0; i < t.levels; ++i) {
            const int row = t.start + t.levels * g + i;
            for (int c = 0; c < classCount; ++c)
                setNumber(grid, row, classes() < 3 ? 1 : c + 3, t.values[g][c][i]);
            if (classes() >= 3)
                accumulateRow(grid, row);
        }
}

// Must run after writeContrastValues, whose cumulative shares it reads back. It stops before the
// closing row, which gets no half-width.
void writeContrastLimits(platform::Grid &grid, const ContrastTable &t) {
    const int u = LevelTableCells::limitColumnStart();
    for (int row = t.start; row < t.start + t.levels * t.groups; ++row) {
        if (classes() < 3) {
            // Neither the row nor the run count changes within a table, so the level rows share
            // one half-width.
            setNumber(grid, row, 3, LevelMeanLimitInner(t.limitRow, t.runs));
            continue;
        }
        for (int k = 1; k <= cumulativeClasses(); ++k) {
            const std::optional<double> p = number(grid, row, classes() + 2 + k);
            if (p)
                setNumber(grid, row, u + k, ClassShareLimitInner(t.limitRow, t.runs, *p));
        }
    }
}

// The class layout is formatted out to the last grid column, so that the half-widths right of the
// cumulative shares are included.
int lastFormattedColumn(platform::Grid &grid) {
    return classes() < 3 ? 3 : grid.Cols() - 1;
}

// Serves either row of a pair: whichever comes first writes the whole table, and both rows are
// then looked up by letter and suffix. Each return comes before the first grid write, so a refused
// table leaves no partial rows.
void writeInnerContrastTable(int anovaRow) {
    SetEvaluationClassPair();
    const QString symbol = anovaSymbol(anovaRow);
    const ContrastPair &pair = pairOfSymbol(symbol);
    const QString letter = symbol.left(1);
    // The partner row of a pair finds its factor's table there already.
    if (tableWritten(
            QRegularExpression(QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(letter)))))
        return;
    const int end = InnerFactorRowEnd() - 1;
    const int firstRow = lastRowWithSymbol(2, end, letter + pair.first);
    const int secondRow = lastRowWithSymbol(2, end, letter + pair.second);
    if (firstRow == 0 || secondRow == 0)
        return;
    // Outer level 0 asks for means over all outer levels, so this table has a single group.
    const auto values = valuesOfClasses(firstRow, secondRow, 0);
    if (!values)
        return;

    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const int lastColumn = lastFormattedColumn(grid);
    // The run count at level 1 stands for all levels of the table.
    const ContrastTable table{
        NextEvaluationRow(), pair.levels(), 1,
        {*values},           anovaRow,      mdlFnctn::RunsAtLevel(anovaRow, 1)};
    for (int i = 0; i < table.levels; ++i)
        setCell(grid, table.start + i, 0, letter + QString::number(i + 1));
    setCell(grid, table.start + table.levels, 0, MeanLabel);
    writeContrastValues(grid, table);
    // The pick rows get the same start as the table, and the level count tells which contrast pair
    // they belong to.
    if (pair.levels() == 3)
        AddPickRowsContrast12(anovaRow, LevelTableCells::levelMarkGrid(), table.start);
    else
        AddPickRowsContrast14(anovaRow, LevelTableCells::levelMarkGrid(), table.start);
    writeContrastLimits(grid, table);
    LevelTableCells::formatCells(grid, table.start, table.start + table.levels, 1, lastColumn,
                                 LevelTableCells::displayScale());
}

// Counterpart of writeInnerContrastTable with one block of levels per outer level. It needs an
// outer factor with at least one degree of freedom.
void writeOuterContrastTable(int outerRow) {
    if (mdlDeclare::OuterFactorDf < 1)
        return;
    SetEvaluationClassPair();
    const int innerRow = FindInnerRowOfOuterRow(outerRow);
    if (innerRow == 0)
        return;
    const QString symbol = anovaSymbol(outerRow);
    const ContrastPair &pair = pairOfSymbol(symbol);
    // For "RA12" the head is "RA", used to find the partner rows, and the letter is "A", used in
    // the labels, which read "R1A1", "R1A2" and so on.
    const QString head = symbol.left(2);
    const QString letter = symbol.mid(1, 1);
    if (tableWritten(QRegularExpression(
            QStringLiteral("^R\\d+%1\\d+$").arg(QRegularExpression::escape(letter)))))
        return;
    const int first = mdlITensha::OuterPartStartRow;
    const int last = basBnksDeclare::OuterPartBound - 4;
    // Both contrast rows are located in the outer part and then traced to their inner rows,
    // because the level means are looked up by inner row.
    const int firstInner =
        FindInnerRowOfOuterRow(lastRowWithSymbol(first, last, head + pair.first));
    const int secondInner =
        FindInnerRowOfOuterRow(lastRowWithSymbol(first, last, head + pair.second));
    if (firstInner == 0 || secondInner == 0)
        return;
    const int groups = mdlDeclare::OuterFactorDf + 1;
    std::vector<std::vector<std::vector<double>>> values;
    // The values of all outer levels are collected first, so one missing level abandons the table
    // before a row is written.
    for (int r = 1; r <= groups; ++r) {
        auto atLevel = valuesOfClasses(firstInner, secondInner, r);
        if (!atLevel)
            return;
        values.push_back(std::move(*atLevel));
    }

    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const int lastColumn = lastFormattedColumn(grid);
    // The limits take their error from the outer row, but the run count from its inner row.
    const ContrastTable table{
        NextEvaluationRow(), pair.levels(), groups,
        std::move(values),   outerRow,      mdlFnctn::RunsAtLevel(innerRow, 1)};
    for (int r = 1; r <= groups; ++r)
        for (int i = 1; i <= table.levels; ++i)
            setCell(grid, table.start + table.levels * (r - 1) + i - 1, 0,
                    QStringLiteral("R") + QString::number(r) + letter + QString::number(i));
    setCell(grid, table.start + table.levels * groups, 0, MeanLabel);
    writeContrastValues(grid, table);
    if (pair.levels() == 3)
        AddOuterPickRowsContrast12(innerRow, LevelTableCells::levelMarkGrid(), table.start);
    else
        AddOuterPickRowsContrast14(innerRow, LevelTableCells::levelMarkGrid(), table.start);
    writeContrastLimits(grid, table);
    LevelTableCells::formatCells(grid, table.start, table.start + table.levels * groups, 1,
                                 lastColumn, LevelTableCells::displayScale());
}

} // namespace

// The last match wins and 0 stands for none. A negative first is raised to 0 and the end is held
// to the table size, so the bounds may lie outside the table.
int LastRowWithSymbol(int first, int last, const QString &symbol) {
    platform::Grid &table = *frm6BS::instance().flxGrid;
    int found = 0;
    for (int r = std::max(first, 0); r <= last && r < table.Rows(); ++r)
        if (table.TextMatrix(r, 1) == symbol)
            found = r;
    return found;
}

// Joins two columns into one list of levels. Both measure level 1, so its value is the average of
// the two, and the other levels are shifted by as much as their own column's level 1 moved. The
// first list entry is always level 1.
std::optional<std::vector<double>> ContrastLevelValues(int firstRow, int secondRow, int cls,
                                                       int outer) {
    const ContrastPair &pair = pairOfSymbol(anovaSymbol(firstRow));
    // The two lookups order their arguments differently: class before level in KxSx, but level,
    // outer level, class in KxRxSx.
    const auto mean = [&](int row, int level) {
        return outer == 0 ? frm5DatIptB::KxSx(row, cls, level)
                          : frm5DatIptB::KxRxSx(row, level, outer, cls);
    };
    const std::optional<double> a1 = mean(firstRow, 1);
    const std::optional<double> b1 = mean(secondRow, 1);
    if (!a1 || !b1)
        return std::nullopt;
    const double level1 = (*a1 + *b1) / 2;
    std::vector<double> levels{level1};
    for (const auto &[row, codes, own1] : {std::tuple{firstRow, pair.firstLevels, *a1},
                                           std::tuple{secondRow, pair.secondLevels, *b1}})
        for (int code : codes) {
            // Level 1 already heads the list as the joint average.
            if (code == 1)
                continue;
            const std::optional<double> m = mean(row, code);
            if (!m)
                return std::nullopt;
            // With level 1 at 10 and 12 the joint value is 11. A level 2 of 14 in the first column
            // becomes 15, and a level 3 of 9 in the second becomes 8.
            levels.push_back(*m + (level1 - own1));
        }
    return levels;
}

// The four entry points below differ only in inner or outer table. Three or seven levels follow
// from the symbol in the row, not from the function called.
void WriteThreeLevelContrastTable(int anovaRow) {
    writeInnerContrastTable(anovaRow);
}

void WriteContrast14Table(int anovaRow) {
    writeInnerContrastTable(anovaRow);
}

void WriteOuterThreeLevelContrastTable(int anovaRow) {
    writeOuterContrastTable(anovaRow);
}

void WriteOuterContrast14Table(int outerRow) {
    writeOuterContrastTable(outerRow);
}

// A single factor on its own column: labels, values, pick rows, limits and closing row, with
// formatting last. A row without a column symbol gets no table.
void WriteMainEffectTable(int row) {
    SetEvaluationClassPair();
    const QString symbol = anovaSymbol(row);
    if (LevelTableCells::columnSymbol(row).isEmpty())
        return;
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const int n = basCyk8::MaxLevelOfAnovaRow(row).value_or(1);
    const int s = NextEvaluationRow();
    const int lastColumn = lastFormattedColumn(grid);
    for (int k = 1; k <= n; ++k)
        setCell(grid, s + k - 1, 0, symbol + QString::number(k));
    setCell(grid, s + n, 0, MeanLabel);
    if (classes() < 3)
        for (int k = 1; k <= n; ++k)
            setNumber(grid, s + k - 1, 1, frm5DatIptB::KxSx(row, 1, k));
    // Uses the same s as the labels above, so the pick rows refer to the rows of this table.
    AddPickRowsMainEffect(row, LevelTableCells::levelMarkGrid(), s);
    if (classes() >= 3) {
        const int u = LevelTableCells::limitColumnStart();
        for (int k = 1; k <= n; ++k)
            for (int c = 1; c <= classes(); ++c)
                setNumber(grid, s + k - 1, c + 2, frm5DatIptB::KxSx(row, c, k));
        WriteClassMeanRow(s, grid, n);
        for (int k = 1; k <= n; ++k) {
            // Summing comes before the inner loop, which reads the cumulative shares back from the
            // grid.
            accumulateRow(grid, s + k - 1);
            const int runs = mdlFnctn::RunsAtLevel(row, k);
            for (int t = 1; t <= cumulativeClasses(); ++t) {
                const std::optional<double> p = number(grid, s + k - 1, classes() + t + 2);
                if (p)
                    setNumber(grid, s + k - 1, u + t, ClassShareLimitInner(row, runs, *p));
            }
        }
    } else {
        for (int k = 1; k <= n; ++k)
            setNumber(grid, s + k - 1, 3, LevelMeanLimitInner(row, mdlFnctn::RunsAtLevel(row, k)));
        setNumber(grid, s + n, 1, mdlKoteiHei::GrandOrOuterLevelMean(0, 1, 0));
    }
    // May replace the grand mean just written, and so has to come after it and before the
    // formatting.
    WriteNestedFactorMeanRow(row, s, n);
    LevelTableCells::formatCells(grid, s, s + n, 1, lastColumn, LevelTableCells::displayScale());
}

// Column 9 of the analysis table tells whether the factor is nested. A mark such as "A1" names
// parent letter and level; with three characters the first is skipped, so "RA1" gives the same
// pair. With a mark of another length the closing row stays as it was.
void WriteNestedFactorMeanRow(int anovaRow, int base, int offset) {
    SetEvaluationClassPair();
    platform::Grid &table = *frm6BS::instance().flxGrid;
    const QString mark =
        anovaRow >= 0 && anovaRow < table.Rows() ? table.TextMatrix(anovaRow, 9) : QString();
    QString letter;
    QString level;
    if (mark.size() == 2) {
        letter = mark.left(1);
        level = mark.mid(1, 1);
    } else if (mark.size() == 3) {
        letter = mark.mid(1, 1);
        level = mark.mid(2, 1);
    } else {
        return;
    }
    const int parentRow = lastRowWithSymbol(2, table.Rows() - 1, letter);
    if (parentRow == 0)
        return;
    const int parentLevel = static_cast<int>(platform::parseLeadingNumber(level));
    platform::Grid &grid = LevelTableCells::levelMeanGrid();
    const int row = base + offset;
    // For a factor nested under A1 the closing row thus shows the mean at A1 in place of the grand
    // mean.
    setNumber(grid, row, 1, frm5DatIptB::KxSx(parentRow, 1, parentLevel));
    if (classes() > 2 || basKRBnRui::MultiValueMode) {
        for (int c = 1; c <= classes(); ++c)
            setNumber(grid, row, c + 2, frm5DatIptB::KxSx(parentRow, c, parentLevel));
        // The cumulative columns still hold sums of the old row, so they are rebuilt from the
        // parent's class shares.
        accumulateRow(grid, row);
    }
}

} // namespace basBSto7

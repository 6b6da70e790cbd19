// The lookups of the level being stepped on the evaluation screen, and the clearing of its term
// and estimate grids at every step.

#include "anova/basSecond8.h"

#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <QPushButton>

#include <vector>

namespace basSecond8 {

namespace {

QString currentCaption() {
    return frm7KandS::instance().Command5->text();
}

platform::Grid &levelGrid() {
    return *frm7KandS::instance().flxGrid;
}

int classCount() {
    return basKRBnRui::MultiValueMode ? basKRBnRui::ClassifiedClassCount
                                      : mdlDeclare::SimpleClassCount;
}

bool multipleKind() {
    return basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode;
}

// A column beyond the grid reads as 0 and is never asked of the grid.
double cellNumber(int row, int col) {
    const platform::Grid &grid = levelGrid();
    if (col >= grid.Cols())
        return 0;
    return platform::parseLeadingNumber(grid.TextMatrix(row, col));
}

// The value of a row as the lookup reads it: one value per row or the cumulative share of the
// class; shares as fractions. Percent data stay in percent here (the caller decides).
double rowValue(int row, int classNumber) {
    const int h = classCount();
    if (h < 1)
        return 0;
    if (h == 1)
        return cellNumber(row, 1);
    if (h == 2 && !multipleKind())
        return cellNumber(row, 1) / 100;
    // The cumulative shares stand after the first h + 2 columns: with three classes, class 2 is
    // read from column 7, and a cell of 45 comes back as 0.45.
    return cellNumber(row, h + 2 + classNumber) / 100;
}

// starColumn picks the marks of one pass, so clearing the new levels leaves the old levels' marks
// alone, and the reverse.
void clearEstimateGrids(platform::Grid &terms, platform::Grid &estimates, int starColumn) {
    frm7KandS &screen = frm7KandS::instance();
    platform::Grid &marks = *screen.flxGridKomeH;
    for (int r = 1; r < marks.Rows(); ++r)
        marks.setTextMatrix(r, starColumn, QString());
    // The term grids lose their headings too, since row 0 is included, but keep the columns before
    // the first term; the estimate grids keep their heading row.
    const int first = mdlF7GtoGsGr_Add::FirstTermColumn();
    for (int r = 0; r < terms.Rows(); ++r)
        for (int c = first; c < terms.Cols(); ++c)
            terms.setTextMatrix(r, c, QString());
    for (int r = 1; r < estimates.Rows(); ++r)
        for (int c = 0; c < estimates.Cols(); ++c)
            estimates.setTextMatrix(r, c, QString());
}

} // namespace

// Returns 0 when nothing matches, which cannot be mistaken for a hit because the heading row is
// not searched. Of several equal labels the last one wins.
int FindLevelRow(const QString &label) {
    const platform::Grid &grid = levelGrid();
    int found = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 0) == label)
            found = r;
    return found;
}

double LookupLevelEstimate(int outerLevel, int classNumber, int mode) {
    return LookupLevelEstimateAt(currentCaption(), outerLevel, classNumber, mode);
}

// Mode 0 reads the level's own row, mode 1 the row of one outer level; any other mode, like a
// level not found, gives 0.
double LookupLevelEstimateAt(const QString &caption, int outerLevel, int classNumber, int mode) {
    if (classCount() < 1)
        return 0;
    if (mode == 0) {
        // "RA2" and "A2" both look for the row "A2".
        const QString label = caption.startsWith(QLatin1Char('R')) ? caption.right(2) : caption;
        const int row = FindLevelRow(label);
        if (row == 0)
            return 0;
        const double value = rowValue(row, classNumber);
        // Only the single-value case is still in percent at this point; rowValue has already
        // divided the others, and a second division would make them a hundred times too small.
        return classCount() == 1 && mdlDeclare::PercentData == 1 ? value / 100 : value;
    }
    if (mode == 1) {
        // The outer levels of the level come in the order R1, R2, ...: each one found raises
        // the level the next must carry.
        const platform::Grid &grid = levelGrid();
        int level = 0;
        double value = 0;
        // For the caption "RA2" and outer level 2 the scan first has to meet "R1A2" and then takes
        // "R2A2". An "R2A2" standing above "R1A2" would be passed over. Unlike mode 0, percent
        // data are returned undivided.
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.TextMatrix(r, 0) != QStringLiteral("R%1").arg(level + 1) + caption.right(2))
                continue;
            ++level;
            if (level == outerLevel)
                value = rowValue(r, classNumber);
        }
        return value;
    }
    return 0;
}

int FindEstimateRow() {
    return FindLevelRow(currentCaption().left(2));
}

// The caption "RA2" leads to the row "R1A2", the first outer level's. Without an outer factor, or
// for a caption without R, the answer is 0, the same as for a missing row.
int FindOuterEstimateRow() {
    const QString caption = currentCaption();
    if (mdlDeclare::OuterFactorDf <= 0 || !caption.startsWith(QLatin1Char('R')))
        return 0;
    return FindLevelRow(QStringLiteral("R1") + caption.mid(1, 2));
}

int FindInnerEstimateRow() {
    const QString caption = currentCaption();
    if (mdlDeclare::OuterFactorDf <= 0 || !caption.startsWith(QLatin1Char('R')))
        return 0;
    return FindLevelRow(caption.mid(1, 2));
}

QString SteppedLevelOf(const QString &caption) {
    return caption.startsWith(QLatin1Char('R')) ? caption.mid(1, 2) : caption.left(2);
}

// An R caption gives two labels, the first outer level's row before the level's own: "RA2" gives
// "R1A2" and "A2". A plain caption gives its level only if the item has no rows per outer level;
// otherwise the list is empty.
QStringList OwnLevelLabels(int index, const QString &caption) {
    if (caption.startsWith(QLatin1Char('R'))) {
        if (mdlDeclare::OuterFactorDf <= 0)
            return {};
        return {QStringLiteral("R1") + caption.mid(1, 2), caption.mid(1, 2)};
    }
    if (CountOuterRowsForItem(index) != 0)
        return {};
    return {caption.left(2)};
}

std::vector<WriteBackRow> WriteBackRows(const QString &caption, bool oldLevels,
                                        int chosenOuterLevel) {
    // Without an outer factor there is one target row, and outer level 0 says that none applies.
    if (mdlDeclare::OuterFactorDf <= 0)
        return {{caption.left(2), 0}};
    const QString level = SteppedLevelOf(caption);
    if (oldLevels) {
        // Old levels go to the chosen outer level alone; until one is chosen there is no row to
        // write to.
        if (chosenOuterLevel < 1)
            return {};
        return {{QStringLiteral("R%1").arg(chosenOuterLevel) + level, chosenOuterLevel}};
    }
    std::vector<WriteBackRow> rows;
    // An outer factor has one level more than its degrees of freedom: with 1, "RA2" gives "R1A2"
    // for level 1 and "R2A2" for level 2.
    for (int j = 1; j <= mdlDeclare::OuterFactorDf + 1; ++j)
        rows.push_back({QStringLiteral("R%1").arg(j) + level, j});
    return rows;
}

// Counts labels of exactly four characters such as "R1A2", whose third character is the item's
// name. Index 0, an index past the names and an empty name count 0.
int CountOuterRowsForItem(int n) {
    if (n < 1 || n >= static_cast<int>(CompositeRowNames.size()))
        return 0;
    const QString name = CompositeRowNames[static_cast<std::size_t>(n)];
    const platform::Grid &grid = levelGrid();
    int count = 0;
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString label = grid.TextMatrix(r, 0);
        if (label.size() == 4 && label.startsWith(QLatin1Char('R')) && !name.isEmpty() &&
            label.mid(2, 1) == name)
            ++count;
    }
    return count;
}

// Column 1 of the mark grid holds the marks of the new levels, column 2, used by
// ClearEstimateGridsR, those of the old.
void ClearEstimateGridsS() {
    frm7KandS &screen = frm7KandS::instance();
    clearEstimateGrids(*screen.flxGridS, *screen.flxGridKs, 1);
}

void ClearEstimateGridsR() {
    frm7KandS &screen = frm7KandS::instance();
    clearEstimateGrids(*screen.flxGridR, *screen.flxGridKr, 2);
}

} // namespace basSecond8

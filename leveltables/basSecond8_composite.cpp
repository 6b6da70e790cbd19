// The parents of nested factors for the evaluation screen's stepping, and the copy of the level
// tables that the compare step starts again from.

#include "anova/basSecond8.h"

#include "anova/basBSto7.h"
#include "anova/frm6BS.h"
#include "datainput/basBnksDeclare.h"
#include "evaluation/frm7KandS.h"
#include "lineargraph/basGandS2.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

#include <algorithm>
#include <vector>

namespace basSecond8 {

// Entries run from 1 to CompositeRowCount, and slot 0 of both arrays stays unused. Readers must
// stop at the count.
int CompositeRowCount = 0;
std::array<QString, 8> CompositeRowNames{};
std::array<int, 8> CompositeRowLevels{};

namespace {

// Seven entries plus the unused slot 0 just fill the eight-element arrays. A larger limit needs
// larger arrays, or addCompositeRow writes past their end.
constexpr int MaxCompositeRows = 7;

// Indexed by grid row, with row 0 left empty. The inner vector starts at grid column 1, so column
// c is found at c - 1.
std::vector<std::vector<QString>> SavedLevelMeans;
std::vector<QString> SavedDegreesOfFreedom;

void addCompositeRow(const QString &symbol, int levels) {
    // One entry per parent, and a linear graph has seven nodes.
    if (CompositeRowCount >= MaxCompositeRows)
        return;
    ++CompositeRowCount;
    CompositeRowNames[static_cast<std::size_t>(CompositeRowCount)] = symbol;
    CompositeRowLevels[static_cast<std::size_t>(CompositeRowCount)] = levels;
}

bool isContrastPair(const QString &digits) {
    return digits == QStringLiteral("12") || digits == QStringLiteral("13");
}

} // namespace

// An inner symbol counts as marked when the row named "R" plus that symbol has text in column 6:
// for "A" the row "RA" is looked up. The search ends before the second error row.
bool IsOuterVersionMarked(const QString &symbol) {
    platform::Grid &table = *frm6BS::instance().flxGrid;
    const QString outer = QStringLiteral("R") + symbol;
    for (int r = 2; r < mdlDeclare::SecondErrorRow && r < table.Rows(); ++r)
        if (table.TextMatrix(r, 1) == outer && !table.TextMatrix(r, 6).isEmpty())
            return true;
    return false;
}

void CollectCompositeRows() {
    // Each hand-over lists the parents of the table it hands over, and only those.
    CompositeRowCount = 0;
    CompositeRowNames.fill(QString());
    CompositeRowLevels.fill(0);
    // A design without nested factors has no parents, whatever an earlier table listed.
    if (!basGandS2::CompositeFactorFlag)
        return;
    platform::Grid &table = *frm6BS::instance().flxGrid;
    // A parent row is one with text in column 6 and "#" in column 9.
    const auto parent = [&](int r) {
        return !table.TextMatrix(r, 6).isEmpty() && table.TextMatrix(r, 9) == QStringLiteral("#");
    };
    if (mdlDeclare::OuterFactorDf > 0) {
        // The scan runs upwards, so the lowest parent in the table becomes entry 1. It takes in
        // inner and outer rows alike, and an inner parent whose "R" row is marked is passed over.
        // For "RA12" the two characters from position 2 are "12", which gives 3 levels.
        for (int r = std::min(basBnksDeclare::OuterPartBound - 4, table.Rows() - 1); r >= 2; --r) {
            const QString symbol = table.TextMatrix(r, 1);
            if (parent(r) && !IsOuterVersionMarked(symbol))
                addCompositeRow(symbol, isContrastPair(symbol.mid(2, 2)) ? 3 : 2);
        }
        return;
    }
    // Without an outer factor only the inner rows are scanned, and the digits start one place
    // earlier: "A13" gives "13" and so 3 levels, while "A" gives 2.
    for (int r = std::min(basBSto7::InnerFactorRowEnd() - 1, table.Rows() - 1); r >= 2; --r) {
        const QString symbol = table.TextMatrix(r, 1);
        if (parent(r))
            addCompositeRow(symbol, isContrastPair(symbol.mid(1, 2)) ? 3 : 2);
    }
}

void SaveEstimateGrid() {
    frm7KandS &screen = frm7KandS::instance();
    platform::Grid &grid = *screen.flxGrid;
    platform::Grid &marks = *screen.flxGridKomeH;
    // Every row starts again empty, since the loop below appends and would otherwise add to the
    // previous copy.
    SavedLevelMeans.assign(static_cast<std::size_t>(grid.Rows()), {});
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            SavedLevelMeans[static_cast<std::size_t>(r)].push_back(grid.TextMatrix(r, c));
    SavedDegreesOfFreedom.assign(static_cast<std::size_t>(marks.Rows()), QString());
    for (int r = 1; r < marks.Rows(); ++r)
        SavedDegreesOfFreedom[static_cast<std::size_t>(r)] = marks.TextMatrix(r, 0);
}

// Writes back only cells that exist both in the copy and in the present grids, so a changed grid
// size does no harm and rows beyond the copy keep their text. Before the first save the copy is
// empty and nothing is written.
void RestoreEstimateGrid() {
    frm7KandS &screen = frm7KandS::instance();
    platform::Grid &grid = *screen.flxGrid;
    platform::Grid &marks = *screen.flxGridKomeH;
    for (int r = 1; r < grid.Rows() && r < static_cast<int>(SavedLevelMeans.size()); ++r) {
        const std::vector<QString> &row = SavedLevelMeans[static_cast<std::size_t>(r)];
        for (int c = 1; c < grid.Cols() && c <= static_cast<int>(row.size()); ++c)
            grid.setTextMatrix(r, c, row[static_cast<std::size_t>(c - 1)]);
    }
    for (int r = 1; r < marks.Rows() && r < static_cast<int>(SavedDegreesOfFreedom.size()); ++r)
        marks.setTextMatrix(r, 0, SavedDegreesOfFreedom[static_cast<std::size_t>(r)]);
}

} // namespace basSecond8

#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Nesting marks of pseudo-factors in the analysis-of-variance table: a linear-graph entry such
// as "aB2C2" nests B under level 1 and C under level 2 of A. Column 9 of the table then shows
// "#" on the parent's row and "A1" / "A2" on the rows of the nested factors (with an outer
// factor "#", "RA1" and "RA2" on their R rows).
namespace basSecond8 {

void MarkSecondaryRowsInAnova();

// The significant parents of nested factors, whose levels the evaluation screen steps through
// one estimate each: entries 1 to CompositeRowCount (at most 7) hold the parent's symbol in the
// table and its level count (2 or 3).
extern int CompositeRowCount;
extern std::array<QString, 8> CompositeRowNames;
extern std::array<int, 8> CompositeRowLevels;
// Lists the marked rows with the parent mark "#", afresh at every call: with an outer factor a
// parent significant at the outer levels once, as its outer row, otherwise as its inner row.
void CollectCompositeRows();
// Whether a row above the second error row has the symbol "R" + symbol and a significance mark.
bool IsOuterVersionMarked(const QString &symbol);

// A copy of the level-mean grid (rows and columns from 1) and of the effective degrees of
// freedom beside it, as the hand-over wrote them; the compare step of the evaluation screen
// writes it back so that the old levels start from the first level means.
void SaveEstimateGrid();
void RestoreEstimateGrid();

// --- The stepping of the evaluation screen through the levels of nested parents. The current
// level is the caption of the screen's "始めます" (A1, RA1, "Total", "旧A1", "旧水準").

// The current level's value in the level-mean grid. mode 0: over the whole experiment (the row
// labelled as the caption, or as its last two characters when it begins with "R"); mode 1: at
// outer level r (the row "R" + r + the caption's last two characters). Measured values come as
// shown (mode 0 turns percent data into a fraction); shares come as fractions, for three or more
// classes the cumulative share of class k. 0 when no row matches, for another mode or no class.
double LookupLevelEstimate(int outerLevel, int classNumber, int mode);
// The same at the level a caption names rather than the one being stepped.
double LookupLevelEstimateAt(const QString &caption, int outerLevel, int classNumber, int mode);
// The last level-mean row labelled as the caption's first two characters; 0 when none.
int FindEstimateRow();
// With an outer factor and a caption beginning with "R": the last row labelled "R1" + the
// caption's characters 2 and 3 (RA1 → R1A1), or those two characters alone; 0 otherwise.
int FindOuterEstimateRow();
int FindInnerEstimateRow();
// The level a caption steps to, as it stands in outer-level labels: the caption's letter and
// level (A1 for A1, and for RA1, a parent at the outer levels).
QString SteppedLevelOf(const QString &caption);
// The labels of the rows a step to entry `index` at `caption` stars as terms of the level's own
// estimate: for a parent at the outer levels (RA1) R1A1 and A1; for another parent its level's
// row (A1), unless the level-mean grid lists outer rows of it.
QStringList OwnLevelLabels(int index, const QString &caption);
// The rows the estimate of the level at `caption` is written back into by its "データ変更": the
// row of the level without an outer factor (outer level 0); with one, the level at every outer
// level for the new levels, at `chosenOuterLevel` (none before a choice) for the old ones.
struct WriteBackRow {
    QString label;
    int outerLevel;
};
std::vector<WriteBackRow> WriteBackRows(const QString &caption, bool oldLevels,
                                        int chosenOuterLevel);
// The last row labelled `label`; 0 when none.
int FindLevelRow(const QString &label);
// The number of four-character outer rows (R1A1) of entry n of CompositeRowNames.
int CountOuterRowsForItem(int n);
// Empties the new-level (old-level) terms from the first term column on, their estimates and
// the star column 1 (2) of the level-mark grid; the label columns stay.
void ClearEstimateGridsS();
void ClearEstimateGridsR();

} // namespace basSecond8

#pragma once

#include <QString>

namespace platform {
class Grid;
}

// Picking a row of the evaluation screen's level-mean grid into a term grid: the new-level terms
// flxGridS while "旧水準と比較" is unticked, the old-level terms flxGridR while it is ticked. A
// click on the grid and a click on a level name of a result graph both end here, so a term picked
// on a graph cannot be told from one picked on the grid.
//
// Rows are rows of the level-mean grid; columns are columns of a term grid. A row's label is a
// run of factor symbols (an upper-case letter, optionally lower-case ones) each with its level:
// A1, A1B2, R2A1, R1A1B2; the outer factor is always R.
namespace mdlF7GtoGsGr_Add {

// The class count K and the accumulation offset of the term grids; set at the start of every add.
extern int TermClassCount;
extern int TermAccumulationOffset;
void UpdateTermClassCounts();

// The grid click on the level-mean grid's current row: one value per row (one or two classes)
// or class values (three or more classes), new or old levels.
void PickNewLevelFactor();
void PickOldLevelFactor();
void PickNewLevelFactorManyClasses();
void PickOldLevelFactorManyClasses();

// The rules every pick of a row runs through. `valueColumn` is the column whose emptiness marks
// a row without a value (1 for one value per row, 5 for class values). A refused pick says why
// in a message box and changes nothing.
void PickNewLevelRow(int row, int valueColumn);
void PickOldLevelRow(int row, int valueColumn);

// Greater than 0 when the row's factor is already part of a term of flxGridS (flxGridR): alone,
// inside an interaction cell, or as R with the second factor of an outer-factor cell.
int TermPickedInS(int row);
int TermPickedInR(int row);
// Appends the row as the next term column of flxGridS, with its values for every outer level,
// and stars its components in column 1 of the level-mark grid. Returns false (and says so) when
// the term grid has no free column left.
bool AddTermToS(int row);
// The same for flxGridR, at the chosen old outer level only; stars in column 2.
bool AddTermToR(int row);

// The factor letters of a label: the letters A-Z and a-z among its first 12 characters, in
// order (R1A1B2 → RAB, "平均" → empty). Of a level-mean row's label (empty for an empty label),
// and of a term header of flxGridS or flxGridR.
QString FactorLetters(const QString &label);
QString RowFactorLetters(int row);
QString HeaderLettersS(int column);
QString HeaderLettersR(int column);
// The letters of a term header that begins with R with the two factors after R exchanged
// (R1A1B2 gives RBA), so an R × B run is found inside an R × A × B term.
QString ReorderedOuterHeaderLetters(const platform::Grid &termGrid, int column);
// Whether the factor run `run` stands at position `at` (1 to 8) of `letters` as whole factors:
// the characters from there equal it and the next is not a lower-case letter. The empty run
// stands everywhere.
bool OccursAt(const QString &run, const QString &letters, int at);

// The first term column of a term grid of the current layout (after its label columns).
int FirstTermColumn();

} // namespace mdlF7GtoGsGr_Add

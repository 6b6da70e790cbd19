#pragma once

#include <QString>

// Picking rows of the evaluation screen's level-mean grid into the term grids.
namespace mdlF7GtoGsGr_Add {

// The factor letters of a label: the letters A-Z and a-z among its first 12 characters, in
// order (R1A1B2 → RAB, "平均" → empty).
QString FactorLetters(const QString &label);
// The factor letters of the label of level-mean row `row`; empty for an empty label.
QString RowFactorLetters(int row);

} // namespace mdlF7GtoGsGr_Add

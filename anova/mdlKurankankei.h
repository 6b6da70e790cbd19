#pragma once

#include <QString>

#include <optional>

// Finding the total row of the analysis-of-variance table and hiding, showing again and
// clearing its rows without a symbol.
namespace mdlKurankankei {

// The last row from `firstRow` on whose symbol (column 1) is exactly `symbol`; no value when
// there is none.
std::optional<int> LastRowWithSymbol(const QString &symbol, int firstRow);
// The last "St" row, searching from row 2.
std::optional<int> FindTotalRow();

// Rows 2 to the "St" row with an empty symbol get height 0; without a "St" row nothing changes.
void HideBlankAnovaRows();
// Every row from 2 on with a symbol gets the height of row 1 again; blank rows keep theirs.
void RestoreAnovaRowHeights();
// Rows 2 to the "St" row with an empty symbol lose every cell of columns 0 to 11.
void ClearBlankAnovaRows();

} // namespace mdlKurankankei

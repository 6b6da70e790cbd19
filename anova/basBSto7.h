#pragma once

// Where the factor rows of the analysis-of-variance table end, for every step that walks them.
namespace basBSto7 {

// The row after the last inner factor row: the inner factor rows are rows 2 to this row - 1.
// Without split plot it is the "e1" row; in split plot the last series error row, so that the
// earlier series error rows lie among the factor rows.
int InnerFactorRowEnd();

} // namespace basBSto7

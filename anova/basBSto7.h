#pragma once

// Where the factor rows of the analysis-of-variance table end, for every step that walks them.
namespace basBSto7 {

// The row after the last inner factor row: the inner factor rows are rows 2 to this row - 1.
// Without split plot it is the "e1" row. Split-plot tables are not laid out by this program,
// so for them it is 0 and walks over the factor rows do not run.
int InnerFactorRowEnd();

} // namespace basBSto7

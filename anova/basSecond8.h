#pragma once

// Nesting marks of pseudo-factors in the analysis-of-variance table: a linear-graph entry such
// as "aB2C2" nests B under level 1 and C under level 2 of A. Column 9 of the table then shows
// "#" on the parent's row and "A1" / "A2" on the rows of the nested factors (with an outer
// factor "#", "RA1" and "RA2" on their R rows).
namespace basSecond8 {

void MarkSecondaryRowsInAnova();

} // namespace basSecond8

#pragma once

// The two array columns whose factors form an interaction row of the analysis-of-variance
// table, and the degrees of freedom of that interaction.
namespace mdlKogo {

// No column: the lookup found no heading for the letter.
constexpr int NoColumn = -1;

// Array columns (0 to 6) of the interaction's first and second factor, NoColumn when the last
// lookup found none.
extern int InteractionColA;
extern int InteractionColB;

// From the last two characters of the row's symbol ("AB" of "AB" and of "RAB"): each letter's
// column is the last array column whose heading is that letter. A letter that is no heading,
// or a symbol shorter than two characters, leaves NoColumn, so that no earlier lookup's column
// is taken for this row.
void FindInteractionColumns(int row);

// (levels of A - 1)(levels of B - 1), times the same class multiplier as the main effects
// (k - 1 for k classes, ordered or not); 0 when either column is NoColumn.
int InteractionDegreesOfFreedom();

} // namespace mdlKogo

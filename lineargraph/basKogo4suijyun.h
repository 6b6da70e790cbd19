#pragma once

class LinearGraphForm;

// The clean-up of the level table when the linear graph is decided: the columns that carry no
// factor of their own (absorbed, interaction and error columns) are emptied, and the array
// screen shows the result.
namespace basKogo4suijyun {

// Columns whose node box is hidden (taken by a four-level, three-level or nested entry).
void ClearHiddenNodeColumns(LinearGraphForm &screen);
// Columns whose node holds exactly two half-width capitals (an interaction).
void ClearInteractionColumns(LinearGraphForm &screen);
// Columns whose node holds exactly "e" (an error column).
void ClearErrorColumns(LinearGraphForm &screen);

} // namespace basKogo4suijyun

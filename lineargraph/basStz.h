#pragma once

class LinearGraphForm;

// The procedures both linear-graph screens share: each takes the screen and reaches its
// controls by name, so one procedure serves graph 1 and graph 2.
namespace basStz {

// --- Layout and synchronisation with the array screen.
void LayoutLinearGraphForm(LinearGraphForm &screen);
// The number of rows the factor table shows within its height (at least 9, below 30).
int VisibleGridRows(LinearGraphForm &screen);
// Row 8 of the factor table as the experiment on the screen has it: "外側因子" and "R" with an
// outer factor (its name as it stands), an empty row without one.
void MarkOuterFactorRow(LinearGraphForm &screen);
void NodesToGrid(LinearGraphForm &screen);
void NodesToArrayHeadings(LinearGraphForm &screen);
// Every change of a node box ends here, after the entry checks.
void OnNodeTextChange(LinearGraphForm &screen, int box);
// Confirm: the graph becomes the columns of the L8 table.
void DecideLinearGraph(LinearGraphForm &screen);
void ApplyDecidedGraph(LinearGraphForm &screen);

// --- Automatic symbols and the keys of the node boxes.
void AssignFactorSymbols(LinearGraphForm &screen, int caseNumber);
void HandleNodeKeyDown(LinearGraphForm &screen, int box);
void ShowFourLevelPartners(LinearGraphForm &screen, int box);
void HideFourLevelPartners(LinearGraphForm &screen, int box);
void ReleaseNestedInteraction(LinearGraphForm &screen, int box);
void ShowThreeLevelPartner(LinearGraphForm &screen, int box);

// --- The specification view and the start of input.
// Presses of the specification-view button on both screens together; odd while it is open.
extern int SpecViewCount;
void ToggleSpecView(LinearGraphForm &screen);
void AnnounceInputStart(LinearGraphForm &screen, int count);

} // namespace basStz

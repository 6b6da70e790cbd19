#pragma once

class LinearGraphForm;

// The checks that run on every change of a node box while the input assistant is on. Each
// check reads the box afresh, shows one numbered message of the assistant and corrects the box
// by writing its text; that write runs the box's change handling (and with it the whole
// cascade) again before the interrupted cascade goes on.
namespace basStzInputCyui {

// The class of the character at place `position` (from 1) of the box's text: 1 for A to Z,
// 2 for a to z, 3 for 0 to 9, 0 for any other character and beyond the end.
int CharClassAt(LinearGraphForm &screen, int box, int position);

// The cascades, by the node's place on the graph.
void CheckVertexNode(LinearGraphForm &screen, int box);
void CheckEdgeNode(LinearGraphForm &screen, int box);
// An edge's interaction entry against its two end nodes; run after CheckEdgeNode.
void CheckEdgeInteraction(LinearGraphForm &screen, int box, int endA, int endB);
void CheckIsolatedNode(LinearGraphForm &screen, int box);
// A factor letter at the last place of a one-, two- or four-character entry that another node
// uses too. Also run when an edge box is left with a one-character entry.
void CheckDuplicateSymbol(LinearGraphForm &screen, int box);

// The single checks of the cascades.
void CheckVertexDigit(LinearGraphForm &screen, int box);
void CheckVertexCharacter(LinearGraphForm &screen, int box);
void CheckLevelPrefix(LinearGraphForm &screen, int box);
void CheckNestedForm(LinearGraphForm &screen, int box);
void CheckEdgeDigit(LinearGraphForm &screen, int box);
void CheckSingleSmallLetter(LinearGraphForm &screen, int box);
void CheckEdgeCharacter(LinearGraphForm &screen, int box);
void CheckIsolatedCharacter(LinearGraphForm &screen, int box);
void TrimIsolatedNode(LinearGraphForm &screen, int box);

} // namespace basStzInputCyui

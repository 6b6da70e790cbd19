#pragma once

#include <QString>

class LinearGraphForm;

// The pieces of the candidate-factor hints of the node boxes, shared by both linear-graph
// screens, and the key filter of the node boxes. The pieces only read the seven node texts.
namespace basf2MouseMove {

// The first capital A to Z that no node uses: single capitals, the last letter of two-character
// entries, the second and fourth letters of longer entries. "A" on an empty graph and when the
// idle "0" is the only entry.
QString NextFreeFactorLetter(LinearGraphForm &screen, int box);
// True when every node other than `box` is empty.
bool OthersEmpty(LinearGraphForm &screen, int box);
// Among the vertex boxes 0, 1 and 3 other than `box`, the one whose whole text is "0" or "ア";
// NoIdleVertex when none is, 0 when two or more are.
constexpr int NoIdleVertex = 99;
int FindIdleVertex(LinearGraphForm &screen, int box);
// True when the node's text begins with a small letter a to z.
bool StartsLowerCase(LinearGraphForm &screen, int box);
// The small letter of the capital that forms the whole text of node `box`; a space when the text
// is not one capital letter. The caller's box is not used.
QString LowerLetterOf(LinearGraphForm &screen, int callerBox, int box);

// The key filter of every node box: digits, letters (but E), the six signs between Z and a,
// space and Backspace pass; Enter ends the entry and types nothing; E and every other key show a
// message and type nothing, leaving what the box already holds as it was.
void FilterNodeKey(int box, int &KeyAscii);

} // namespace basf2MouseMove

#pragma once

#include <QString>

#include <optional>

class LinearGraphForm;

// The texts of the mouse-over hints of the node boxes, shared by the two linear-graph screens.
// A hint lists what may be typed into the box under the pointer, joined by " or ": N is the
// next free factor letter. The screens hold the rules that choose a hint; a rule that yields no
// hint (std::nullopt) leaves the box's tooltip as it was.
namespace EntryHints {

using Hint = std::optional<QString>;

// The pieces exactly as the boxes show them; " 0 " and, on graph 2, " 3 " keep their spaces.
QString Letter(const QString &N);
QString FourLevel(const QString &N);
// The interaction of the edge's two end factors, end A's text first.
QString Interaction(const QString &N, const QString &endA, const QString &endB);
QString Idle(const QString &N);
// Graph 1 writes "3" bare, graph 2 as " 3 ".
QString ThreeLevel(int graphNumber, const QString &N);
QString ThreeLevelOrLetter(int graphNumber, const QString &N);
QString NestedContinuation(const QString &entry, const QString &N);
// `small` is the small letter of the parent's capital (a space when there is none).
QString Nested(const QString &N, const QString &small);
QString NestedOrIdle(const QString &N, const QString &small);
QString NestedTwice(const QString &N, const QString &smallX, const QString &smallY);

// A vertex box whose entry began a nested factor: the next place of "aB2C2" while the entry is
// one or three characters long, no hint once it is complete (five), otherwise unchanged.
Hint NestedEntryHint(const QString &entry, const QString &N);

// True when the box's text begins with a capital A to Z.
bool BeginsWithCapital(LinearGraphForm &screen, int box);

// The tooltip of node box `box` becomes `hint`, or stays as it was when there is none.
void SetHint(LinearGraphForm &screen, int box, const Hint &hint);

} // namespace EntryHints

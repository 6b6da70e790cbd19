#pragma once

#include <QString>

class LinearGraphForm;

// Reading and writing the seven node boxes Text1(0..6) of a linear-graph screen. Every write
// goes through the box's text, so the screen's change handling runs for it at once, as it does
// for typing.
namespace NodeBoxes {

constexpr int NodeCount = 7;

QString text(LinearGraphForm &screen, int box);
void setText(LinearGraphForm &screen, int box, const QString &text);
// The box's own Visible flag: a node the graph hides stays hidden while the screen itself is
// hidden, and a shown node counts as visible even before the screen is shown.
bool visible(LinearGraphForm &screen, int box);
void setVisible(LinearGraphForm &screen, int box, bool on);

// The character at place `place` (from 1) of `text`, or nothing beyond its end.
QString placeOf(const QString &text, int place);
// True for the half-width capitals A to Z, the small letters a to z, the digits 0 to 9.
bool isCapital(QChar c);
bool isSmall(QChar c);
bool isDigit(QChar c);

} // namespace NodeBoxes

#pragma once

#include <QString>

class LinearGraphForm;

// The input assistant of the linear-graph screens: its numbered messages, the two helpers the
// node checks use to find a parent factor and a repeated symbol, the switch of the node boxes,
// and the offer to switch the assistant on.
namespace basNyuRyokuAsist {

// The texts of the message codes 0 to 25; an empty text for any other code.
QString InputMessageText(int code);
// Shows the message of code 0 to 25 (title "注意", Cancel/Try Again/Continue with the
// exclamation icon); the answer is not used. Any other code shows nothing. During a
// NodeBoxes::Trial nothing is shown: the refusal of the box is recorded there.
void ShowInputMessage(int box, int code);

// The node that holds, as its whole text, the capital of the small letter the box's text
// begins with (the last such node 0..6); NoParentNode when none does or the text does not begin
// with a small letter.
constexpr int NoParentNode = 100;
int FindParentNode(LinearGraphForm &screen, int box);
// 1 when the character at place `place` (1, 2 or 4) of the box's text also stands at place 1,
// 2 or 4 of another node's text, else 0. The box itself always counts once.
int SymbolUsedElsewhere(LinearGraphForm &screen, int box, int place);
// Mode 0 disables the seven node boxes, mode 1 enables them; other modes change nothing.
void SetNodesEnabled(LinearGraphForm &screen, int mode);
// Asks whether to switch the assistant on, presses the screen's Command3 on Yes while the
// assistant is off, then explains the candidate hints.
void OfferInputAssistant(LinearGraphForm &screen);

} // namespace basNyuRyokuAsist

/*
 * Checks the text of a node box by the kind of node: vertex, edge or isolated point. Each kind
 * runs a fixed chain of small checks, and a check that objects shows a numbered message and puts a
 * corrected text, often an empty one, into the box. The checks read the box afresh, so a later one
 * judges what an earlier one left, and an emptied box passes the rest. The order of a chain
 * therefore decides which message the user sees.
 */
#include "lineargraph/basStzInputCyui.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basNyuRyokuAsist.h"

#include <initializer_list>
#include <utility>

using NodeBoxes::placeOf;

namespace basStzInputCyui {

namespace {

// The code of an entry that is exactly one 7-bit character; 0 for anything else, which every
// single-character check lets pass.
int singleCode(const QString &text) {
    if (text.size() != 1)
        return 0;
    const int code = text[0].unicode();
    return code >= 1 && code <= 127 ? code : 0;
}

// Both bounds belong to the range. As the lists used here start at 1, the code 0 of singleCode
// matches none of them.
bool inRanges(int code, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto &[low, high] : ranges)
        if (code >= low && code <= high)
            return true;
    return false;
}

// The message comes first, while the refused entry still stands in the box; only then is it
// replaced.
void refuse(LinearGraphForm &screen, int box, int code, const QString &corrected) {
    basNyuRyokuAsist::ShowInputMessage(box, code);
    NodeBoxes::setText(screen, box, corrected);
}

QString textOf(LinearGraphForm &screen, int box) {
    return NodeBoxes::text(screen, box);
}

} // namespace

// Returns 1 for a capital, 2 for a small letter, 3 for a digit, and 0 for anything else or when
// there is no character at that place.
int CharClassAt(LinearGraphForm &screen, int box, int position) {
    const QString c = placeOf(textOf(screen, box), position);
    if (c.isEmpty())
        return 0;
    if (NodeBoxes::isCapital(c[0]))
        return 1;
    if (NodeBoxes::isSmall(c[0]))
        return 2;
    if (NodeBoxes::isDigit(c[0]))
        return 3;
    return 0;
}

void CheckVertexDigit(LinearGraphForm &screen, int box) {
    const QString t = textOf(screen, box);
    if (t.size() != 1 || !NodeBoxes::isDigit(t[0]))
        return;
    if (t != u"0" && t != u"3") {
        refuse(screen, box, 2, QString());
        return;
    }
    if (t == u"0") {
        int idle = 0;
        // The count includes the box itself, so 2 means that another node already holds "0" or
        // "ア".
        for (int i = 0; i < NodeBoxes::NodeCount; ++i) {
            const QString other = textOf(screen, i);
            if (other == u"0" || other == u"ア")
                ++idle;
        }
        if (idle >= 2)
            refuse(screen, box, 23, QString());
    }
}

void CheckVertexCharacter(LinearGraphForm &screen, int box) {
    const int c = singleCode(textOf(screen, box));
    // The gaps in the ranges are what may stand alone: the space, "0", "3" and the letters. R gets
    // its own message.
    if (inRanges(c, {{1, 31}, {33, 47}, {49, 50}, {52, 64}, {91, 96}, {123, 127}}))
        refuse(screen, box, 2, QString());
    else if (c == 'R')
        refuse(screen, box, 8, QString());
}

void CheckLevelPrefix(LinearGraphForm &screen, int box) {
    // All three rules judge the entry as it stood when the check began.
    const QString t = textOf(screen, box);
    const QString p1 = placeOf(t, 1);
    const QString p2 = placeOf(t, 2);
    const auto length = t.size();
    if (p1 != u"0" && p2 != u"0") {
        // With three characters, only the "3" and the one after it are kept: "3AB" becomes "3A"
        // and "A3B" becomes "3B".
        if ((p1 == u"3" || p2 == u"3") && length == 3)
            refuse(screen, box, 2, p1 == u"3" ? t.left(2) : t.mid(1, 2));
    } else if (length == 2) {
        // A zero stands alone: both "0A" and "A0" are cut back to "0".
        refuse(screen, box, 2, QStringLiteral("0"));
    }
    if (p1 == u"3" && length == 2) {
        const int c = singleCode(p2);
        // After "3" a capital is wanted, so "3b" falls back to "3", while "3R" is emptied. The gap
        // at "0" leaves out "30", which the rule above has already turned into "0".
        if (inRanges(c, {{1, 31}, {33, 47}, {49, 50}, {52, 64}, {91, 127}}))
            refuse(screen, box, 21, QStringLiteral("3"));
        else if (c == 'R')
            refuse(screen, box, 8, QString());
    }
}

void CheckDuplicateSymbol(LinearGraphForm &screen, int box) {
    const QString t = textOf(screen, box);
    const auto length = t.size();
    if (length != 1 && length != 2 && length != 4)
        return;
    // The length doubles as the place of the last character, the only one compared: a repeated A
    // turns "3A" back into "3" and a lone "A" into an empty box.
    const int place = static_cast<int>(length);
    const int used = basNyuRyokuAsist::SymbolUsedElsewhere(screen, box, place);
    const int kind = CharClassAt(screen, box, place);
    // Small letters and digits may be repeated, so only the other kinds of character are refused.
    if (t.isEmpty() || used != 1 || kind == 2 || kind == 3)
        return;
    refuse(screen, box, 9, t.left(place - 1));
}

void CheckNestedForm(LinearGraphForm &screen, int box) {
    const QString t = textOf(screen, box);
    const auto length = t.size();
    if (length < 2 || length > 5)
        return;
    // Only the newest character is judged; those before it were judged when the text was shorter.
    const QChar last = t[length - 1];
    const bool letter = NodeBoxes::isCapital(last) || NodeBoxes::isSmall(last);
    const bool digitOtherThan2 = NodeBoxes::isDigit(last) && last != u'2';
    switch (length) {
    case 2:
        if (NodeBoxes::isSmall(last) || NodeBoxes::isDigit(last))
            refuse(screen, box, 21, t.left(1));
        break;
    case 3:
        // Places 3 and 5 take the digit 2, so a wrong letter or digit there is replaced by it:
        // "aB3" becomes "aB2".
        if (letter || digitOtherThan2)
            refuse(screen, box, 22, t.left(2) + u'2');
        break;
    case 4:
        // A factor letter must stand here; a digit is left for the later places to judge.
        if (NodeBoxes::isSmall(last))
            refuse(screen, box, 21, t.left(3));
        break;
    case 5:
        if (letter || digitOtherThan2)
            refuse(screen, box, 22, t.left(4) + u'2');
        break;
    default:
        break;
    }
}

// The digit check precedes the character check: "5" is emptied by the first, so the second, whose
// ranges also cover it, does not repeat the message.
void CheckVertexNode(LinearGraphForm &screen, int box) {
    CheckVertexDigit(screen, box);
    CheckVertexCharacter(screen, box);
    CheckLevelPrefix(screen, box);
    CheckDuplicateSymbol(screen, box);
    screen.CyuiCyoutenKomoji(screen, box);
    CheckNestedForm(screen, box);
}

void CheckEdgeDigit(LinearGraphForm &screen, int box) {
    const QString t = textOf(screen, box);
    // A lone "4" passes because it begins a four-level entry.
    if (t.size() == 1 && NodeBoxes::isDigit(t[0]) && t != u"4")
        refuse(screen, box, 2, QString());
}

void CheckSingleSmallLetter(LinearGraphForm &screen, int box) {
    // Only a to d: "e" is the error symbol, and the letters after it pass as well.
    const QString t = textOf(screen, box);
    if (t.size() == 1 && t[0] >= u'a' && t[0] <= u'd')
        refuse(screen, box, 1, QString());
}

void CheckEdgeCharacter(LinearGraphForm &screen, int box) {
    const int c = singleCode(textOf(screen, box));
    // Unlike the vertex list, the gap here is at "4" instead of "0" and "3". Small letters pass
    // too, a to d having been removed by the check before it.
    if (inRanges(c, {{1, 31}, {33, 51}, {53, 64}, {91, 96}, {123, 127}}))
        refuse(screen, box, 2, QString());
    else if (c == 'R')
        refuse(screen, box, 8, QString());
}

void CheckEdgeNode(LinearGraphForm &screen, int box) {
    CheckEdgeDigit(screen, box);
    CheckSingleSmallLetter(screen, box);
    CheckEdgeCharacter(screen, box);
    screen.CyuiSenbunSenKyakuAri(screen, box);
}

void CheckEdgeInteraction(LinearGraphForm &screen, int box, int endA, int endB) {
    const QString t = textOf(screen, box);
    // Single characters, four-level entries and empty boxes are not interactions and are left to
    // the other checks.
    if (t.size() == 1 || t.startsWith(u'4') || t.isEmpty())
        return;
    const QString a = textOf(screen, endA);
    const QString b = textOf(screen, endB);
    int code = 0;
    if (!a.isEmpty() && !b.isEmpty()) {
        const QString first = placeOf(t, 1);
        const QString second = placeOf(t, 2);
        // With ends A and B, "AB" and "BA" pass in either order, while "AC" gets code 18. An empty
        // end gives code 20, as there is nothing to compare with.
        if ((first != a && first != b) || (second != a && second != b))
            code = 18;
    } else {
        code = 20;
    }
    if (code != 0)
        refuse(screen, box, code, QString());
}

void CheckIsolatedCharacter(LinearGraphForm &screen, int box) {
    const int c = singleCode(textOf(screen, box));
    // No digit passes here, since the range 33 to 64 has no gap.
    if (inRanges(c, {{1, 31}, {33, 64}, {91, 96}, {123, 127}}))
        refuse(screen, box, 2, QString());
    else if (c == 'R')
        refuse(screen, box, 8, QString());
}

void TrimIsolatedNode(LinearGraphForm &screen, int box) {
    const QString t = textOf(screen, box);
    if (t.size() == 2)
        refuse(screen, box, 2, t.left(1));
}

// Trimming comes last: if the B of "AB" is already in use, the duplicate check cuts the text to
// "A" and the trim finds nothing more to report.
void CheckIsolatedNode(LinearGraphForm &screen, int box) {
    CheckIsolatedCharacter(screen, box);
    CheckSingleSmallLetter(screen, box);
    CheckDuplicateSymbol(screen, box);
    TrimIsolatedNode(screen, box);
}

} // namespace basStzInputCyui

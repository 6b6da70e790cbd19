/*
 * Puts together the hint texts of the node boxes from the next free letter and fixed pieces. The
 * text functions only build strings; SetHint is the one place that changes a box.
 */
#include "lineargraph/EntryHints.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basStzInputCyui.h"

#include <QLineEdit>

namespace EntryHints {

namespace {
const QString Or = QStringLiteral(" or ");
const QString IdleMark = QStringLiteral(" 0 ");
} // namespace

QString Letter(const QString &N) {
    return N;
}

QString FourLevel(const QString &N) {
    return N + Or + QStringLiteral("4") + N;
}

QString Interaction(const QString &N, const QString &endA, const QString &endB) {
    return N + Or + endA + endB;
}

QString Idle(const QString &N) {
    return N + Or + IdleMark;
}

QString ThreeLevel(int graphNumber, const QString &N) {
    return (graphNumber == 1 ? QStringLiteral("3") : QStringLiteral(" 3 ")) + N;
}

QString ThreeLevelOrLetter(int graphNumber, const QString &N) {
    return N + Or + ThreeLevel(graphNumber, N);
}

// Entry "a" with next letter B gives "aB2", and "aB2" with C gives "aB2C2".
QString NestedContinuation(const QString &entry, const QString &N) {
    return entry + N + QStringLiteral("2");
}

QString Nested(const QString &N, const QString &small) {
    return N + Or + small;
}

QString NestedOrIdle(const QString &N, const QString &small) {
    return N + Or + IdleMark + Or + small;
}

QString NestedTwice(const QString &N, const QString &smallX, const QString &smallY) {
    return N + Or + smallX + Or + smallY;
}

Hint NestedEntryHint(const QString &entry, const QString &N) {
    switch (entry.size()) {
    case 1:
    case 3:
        return NestedContinuation(entry, N);
    case 5:
        // An empty text is still a hint: SetHint then clears the tooltip, while the std::nullopt
        // below leaves the old one standing.
        return QString();
    default:
        return std::nullopt;
    }
}

bool BeginsWithCapital(LinearGraphForm &screen, int box) {
    return basStzInputCyui::CharClassAt(screen, box, 1) == 1;
}

void SetHint(LinearGraphForm &screen, int box, const Hint &hint) {
    // The box number is checked first, so a hint for a box the screen does not have is dropped
    // quietly.
    if (hint && screen.Text1.exists(box))
        screen.Text1[box]->setToolTip(*hint);
}

} // namespace EntryHints

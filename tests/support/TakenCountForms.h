#pragma once

#include <QString>

// The forms a count item of a file an earlier version wrote may hold, each with what the reader
// takes for it, as tests/support/taken_counts.py works them out apart from the program: a number
// that is not whole is taken as the nearest whole number, a half going to the even neighbour, and
// said; a whole number stands as the file holds it, and nothing is said.
struct CountForm {
    const char *text;  // as the file holds it
    const char *shown; // the box's text after the read
    bool taken;        // whether the read tells of it
    int count;         // the count the screen goes on with
};

inline const CountForm EarlierCountForms[] = {
    {"9.5", "10", true, 10},   {"9.50", "10", true, 10}, {"2.0", "2.0", false, 2},
    {"1e1", "1e1", false, 10}, {" 3 ", " 3 ", false, 3}, {"2.5", "2", true, 2},
    {"3.5", "4", true, 4},
};

// The message that tells of the counts taken, one line for each (item as the message names it,
// with its form), then the rule.
inline QString takenCountLine(const QString &item, const CountForm &form) {
    return item + QStringLiteral("「") + QString::fromUtf8(form.text).trimmed() +
           QStringLiteral("」は整数ではないため、") + QString::number(form.count) +
           QStringLiteral(" として読みました。");
}
inline const QString TakenCountsRule =
    QStringLiteral("整数でない個数や回数は、一番近い整数（ちょうど半分のときは偶数の側）として"
                   "読んでいます。値を確かめて下さい。");
inline QString takenCountMessage(const QString &item, const CountForm &form) {
    return takenCountLine(item, form) + QStringLiteral("\n\n") + TakenCountsRule;
}

#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Counts in the files of earlier versions. A count box or count cell refuses a number that is not
// whole when the user types it, but earlier versions saved what their boxes and cells held,
// fractions included ("9.5" repetitions), and took such a count as their conversion of a number to
// a whole one gave it: the nearest whole number, a half going to the even neighbour (9.5 → 10,
// 2.5 → 2, 3.5 → 4). A file read today takes its counts the same way, so the user's own file
// still opens, but never silently: the reader collects every count it took and tells the user
// which item held which text and what was taken for it.
//
// Only counts the user typed are kept in the files as typed (the specification's count boxes, N
// of the confirmation, the selection tool's counts, the data grid's count cells); the counts the
// program writes itself (rows, columns, pattern numbers) are whole numbers in every version.
namespace platform {

struct TakenCount {
    // The item as the user knows it, ready to stand before the quoted text:
    // "計画ファイルの項目 20（繰り返し数）の値", "実験ＮＯ 2 の「2組」列の個数".
    QString item;
    // The text the file holds, blanks around it aside.
    QString text;
    // The whole number taken for it.
    std::int64_t count = 0;
};

// The count taken for a count item's text when the text is one number that is not whole ("9.5",
// "9.50", "２．５"). Nothing for a whole number ("2", "2.0", "1e1", " 3 "), a blank text or a text
// that is no number: those stand as they are, and the reader's own checks judge them as the box
// judges them when typed.
std::optional<TakenCount> takeFileCount(const QString &item, const QString &text);

// Takes the count of `text` in place: a text takeFileCount takes becomes the count taken ("10"),
// and the count joins `taken`. Returns whether the text changed.
bool takeFileCountInPlace(const QString &item, QString &text, std::vector<TakenCount> &taken);

// What the user is told of the counts taken: a line for each of the first ten, naming the item,
// the text and the count, how many more there were, then how such a count is taken. Empty when
// none was taken.
QString takenCountsMessage(const std::vector<TakenCount> &taken);

// Shows takenCountsMessage in a message box with an OK button, when any count was taken.
void tellTakenCounts(const std::vector<TakenCount> &taken);

} // namespace platform

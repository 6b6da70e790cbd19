#pragma once

#include "platform/TakenCounts.h"

#include <QString>

#include <array>
#include <vector>

// The ranges the specification screen accepts in its count boxes, held once for every way an
// answer arrives: typed and confirmed, read from a specification file, or restored from a plan.
// Every grid laid out from the answers stays within them: the data grid has a block per outer
// level, and in a block a column per sample (the simple kinds and the multi-value kinds) or
// per class, so its width is bounded before anything is laid out.
namespace SpecLimits {

struct CountRange {
    int min;
    int max;
};

// "分類の数" (TxtBurTi): classes, or values per sample of the multiple kinds.
inline constexpr CountRange ClassCount{2, 20};
// "水準数" of the outer factor (Text3).
inline constexpr CountRange OuterLevels{2, 36};
// The repetition count (Text4) where the data grid has a column per sample.
inline constexpr CountRange Repetitions{1, 100};
// The sample count (Text4) of classified counts: the samples behind each run's class counts,
// which take no column of their own.
inline constexpr CountRange ClassifiedSamples{1, 32767};
// "ＭＡＸ" of varying repetitions (Text5).
inline constexpr CountRange MaximumRepetitions{2, 100};

// The range of the count box: classified counts ("計数分類値") count samples, every other kind
// lays a column out per repetition.
CountRange RepetitionRange(bool classifiedCounts);

// The four count boxes as a file gives them, with the kind that decides the count's range.
struct CountTexts {
    QString classes;     // TxtBurTi
    QString outerLevels; // Text3
    QString count;       // Text4
    QString maximum;     // Text5
    bool classifiedCounts = false;
    // The boxes the answers use (classes, outer levels, count, maximum), as CountsInUse gives
    // them; a box in use holds a value within its whole range, a box not in use at most its
    // maximum. With `answered` a box in use must not be empty either: the answers were confirmed.
    std::array<bool, 4> inUse{};
    bool answered = false;
};

// Which count boxes the specification screen's confirmation reads for these answers: the classes
// for every kind but the two simple ones (the kinds in the screen's order: simple measured,
// simple counted, classified measured, classified counts, multiple measured, multiple counted),
// the outer levels with an outer factor, the count when it is constant and the maximum when the
// repetitions of a simple kind vary.
std::array<bool, 4> CountsInUse(const std::array<bool, 6> &kinds, bool outerFactor, bool varying);

// The message for the first box the confirmation would refuse, naming its item number in the
// file (items: the positions of classes, outer levels, count and maximum); empty when all four
// pass. A box's number is checked as the count a file's is taken for (TakeCountItems), so a
// fraction is refused only when that count lies outside the box's range, quoting the text as the
// file holds it. An empty box passes unless the answers were confirmed: the screen's
// confirmation asks for it.
QString CountItemsProblem(const CountTexts &texts, const std::array<int, 4> &items);

// Takes the count of every box in use whose number is not whole as earlier versions took it
// (platform::takeFileCount): the box's text becomes the count taken. Each is named by its item,
// after `file` ("計画ファイルの", or nothing for the specification's own file):
// "計画ファイルの項目 20（繰り返し数）の値". Boxes not in use keep their texts: nothing reads
// them until the user answers for them, and then they are judged as typed.
std::vector<platform::TakenCount> TakeCountItems(CountTexts &texts, const std::array<int, 4> &items,
                                                 const QString &file);

} // namespace SpecLimits

/*
 * Decides which of the four count boxes an answer uses, checks their texts against the ranges, and
 * turns the numbers of used boxes into the counts taken. The flags, texts, item numbers and names
 * are matched by position alone: classes, outer levels, count, maximum. Checking changes nothing,
 * while taking rewrites the texts, so a check made afterwards quotes the taken count.
 */
#include "shell/SpecLimits.h"

#include "platform/NumberText.h"

#include <cstdint>
#include <optional>

namespace SpecLimits {

namespace {

// The four boxes in the order of CountTexts, with the names their messages give them.
const char *const BoxNames[4] = {"分類の数", "外側因子の水準数", "繰り返し数",
                                 "繰り返し数のＭＡＸ"};

} // namespace

// A count of 500 passes for classified counts but exceeds the 100 of the other kinds.
CountRange RepetitionRange(bool classifiedCounts) {
    return classifiedCounts ? ClassifiedSamples : Repetitions;
}

// With a simple kind, varying repetitions and no outer factor this gives {false, false, false,
// true}. Another kind with varying set uses neither count nor maximum, and with no kind chosen the
// classes are unused too.
std::array<bool, 4> CountsInUse(const std::array<bool, 6> &kinds, bool outerFactor, bool varying) {
    const bool simple = kinds[0] || kinds[1];
    const bool anyKind = simple || kinds[2] || kinds[3] || kinds[4] || kinds[5];
    return {anyKind && !simple, outerFactor, !varying, simple && varying};
}

QString CountItemsProblem(const CountTexts &texts, const std::array<int, 4> &items) {
    struct Box {
        const QString *text;
        CountRange range;
        const char *name;
    };
    const Box boxes[4] = {
        {&texts.classes, ClassCount, BoxNames[0]},
        {&texts.outerLevels, OuterLevels, BoxNames[1]},
        {&texts.count, RepetitionRange(texts.classifiedCounts), BoxNames[2]},
        {&texts.maximum, MaximumRepetitions, BoxNames[3]},
    };
    for (int i = 0; i < 4; ++i) {
        const Box &box = boxes[i];
        const bool inUse = texts.inUse[static_cast<std::size_t>(i)];
        if (box.text->trimmed().isEmpty()) {
            if (inUse && texts.answered)
                return QStringLiteral("項目 %1（%2）が入力されていません。")
                    .arg(items[i])
                    .arg(QString::fromUtf8(box.name));
            continue;
        }
        // As the screen reads the box: its whole text one number. A fraction an earlier version
        // saved stands for the count it is taken for.
        const std::optional<double> number = platform::parseBoxNumber(*box.text);
        // Name and text go in through one last call, so a "%1" typed in the box is not filled in
        // as a placeholder.
        if (!number)
            return QStringLiteral("項目 %1（%2）の値「%3」は数値ではありません。")
                .arg(items[i])
                .arg(QString::fromUtf8(box.name), *box.text);
        const std::int64_t value = platform::roundHalfEven(*number);
        // An unused box may hold 0: classes then accept 0 to 20 instead of 2 to 20.
        const int min = inUse ? box.range.min : 0;
        if (value >= min && value <= box.range.max)
            continue;
        return QStringLiteral("項目 %1（%2）の値「%3」は %4～%5 の範囲にありません。")
            .arg(items[i])
            .arg(QString::fromUtf8(box.name), *box.text)
            .arg(min)
            .arg(box.range.max);
    }
    return QString();
}

std::vector<platform::TakenCount> TakeCountItems(CountTexts &texts, const std::array<int, 4> &items,
                                                 const QString &file) {
    // Pointers into the caller's texts, so a count taken below replaces the text there.
    QString *const boxes[4] = {&texts.classes, &texts.outerLevels, &texts.count, &texts.maximum};
    std::vector<platform::TakenCount> taken;
    for (int i = 0; i < 4; ++i) {
        if (!texts.inUse[static_cast<std::size_t>(i)])
            continue;
        const QString item = QStringLiteral("%1項目 %2（%3）の値")
                                 .arg(file)
                                 .arg(items[static_cast<std::size_t>(i)])
                                 .arg(QString::fromUtf8(BoxNames[i]));
        platform::takeFileCountInPlace(item, *boxes[i], taken);
    }
    return taken;
}

} // namespace SpecLimits

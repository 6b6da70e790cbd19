#include "shell/SpecLimits.h"

#include "platform/NumberText.h"

#include <cstdint>
#include <optional>

namespace SpecLimits {

CountRange RepetitionRange(bool classifiedCounts) {
    return classifiedCounts ? ClassifiedSamples : Repetitions;
}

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
        {&texts.classes, ClassCount, "分類の数"},
        {&texts.outerLevels, OuterLevels, "外側因子の水準数"},
        {&texts.count, RepetitionRange(texts.classifiedCounts), "繰り返し数"},
        {&texts.maximum, MaximumRepetitions, "繰り返し数のＭＡＸ"},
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
        // As the screen reads the box: its whole text one number, and a count the answers use a
        // whole one, as the confirmation takes it.
        const std::optional<double> number = platform::parseBoxNumber(*box.text);
        if (!number)
            return QStringLiteral("項目 %1（%2）の値「%3」は数値ではありません。")
                .arg(items[i])
                .arg(QString::fromUtf8(box.name), *box.text);
        if (inUse && !platform::isWholeNumber(*number))
            return QStringLiteral("項目 %1（%2）の値「%3」は整数ではありません。")
                .arg(items[i])
                .arg(QString::fromUtf8(box.name), *box.text);
        const std::int64_t value = platform::roundHalfEven(*number);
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

} // namespace SpecLimits

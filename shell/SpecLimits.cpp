#include "shell/SpecLimits.h"

#include "platform/NumberText.h"

#include <cstdint>

namespace SpecLimits {

CountRange RepetitionRange(bool classifiedCounts) {
    return classifiedCounts ? ClassifiedSamples : Repetitions;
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
        // As the screen reads the box: its leading number, halves to even.
        const std::int64_t value = platform::roundHalfEven(platform::parseLeadingNumber(*box.text));
        if (value >= 0 && value <= box.range.max)
            continue;
        return QStringLiteral("項目 %1（%2）の値「%3」は 0～%4 の範囲にありません。")
            .arg(items[i])
            .arg(QString::fromUtf8(box.name), *box.text)
            .arg(box.range.max);
    }
    return QString();
}

} // namespace SpecLimits

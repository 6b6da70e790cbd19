/*
 * Composes window captions from a step title and a suffix: step 4 with the suffix "L8" gives "直交表
 * L8". The shared titles are rewritten at each call, so a change made to slots 0 to 9 elsewhere
 * does not last.
 */
#include "shell/basHyoudai.h"

#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace basHyoudai {

std::array<QString, 16> StepTitles;

namespace {

void fillStepTitles() {
    static const char *const titles[10] = {
        "計画 or 解析",   "スペック検討",     "線点図選択", "線点図",   "直交表",
        "スペックまとめ", "データインプット", "分散分析",   "工程平均", "まとめ",
    };
    for (int i = 0; i < 10; ++i)
        StepTitles[i] = QString::fromUtf8(titles[i]);
}

// A number outside the table gives an empty title, and the caption is then a blank followed by the
// suffix.
QString titleOf(int n) {
    return n >= 0 && n < static_cast<int>(StepTitles.size()) ? StepTitles[n] : QString();
}

} // namespace

void SetStepCaption(platform::Form &screen, int n, const QString &suffix) {
    fillStepTitles();
    screen.setCaption(titleOf(n) + QLatin1Char(' ') + suffix);
}

} // namespace basHyoudai

#include "platform/TakenCounts.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"

#include <QStringList>

namespace platform {

std::optional<TakenCount> takeFileCount(const QString &item, const QString &text) {
    const std::optional<double> number = parseBoxNumber(text);
    if (!number || isWholeNumber(*number))
        return std::nullopt;
    return TakenCount{item, text.trimmed(), roundHalfEven(*number)};
}

bool takeFileCountInPlace(const QString &item, QString &text, std::vector<TakenCount> &taken) {
    const std::optional<TakenCount> count = takeFileCount(item, text);
    if (!count)
        return false;
    text = QString::number(count->count);
    taken.push_back(*count);
    return true;
}

QString takenCountsMessage(const std::vector<TakenCount> &taken) {
    if (taken.empty())
        return QString();
    // A data file may hold hundreds of such cells: the box names the first ones, and says how
    // many more were taken, so that it stays within the screen.
    constexpr std::size_t Named = 10;
    QStringList lines;
    for (std::size_t i = 0; i < taken.size() && i < Named; ++i)
        lines << QStringLiteral("%1「%2」は整数ではないため、%3 として読みました。")
                     .arg(taken[i].item, taken[i].text)
                     .arg(taken[i].count);
    if (taken.size() > Named)
        lines
            << QStringLiteral("ほかに %1 個の値を同じように読みました。").arg(taken.size() - Named);
    // The rule stands apart from the items, however many there are.
    return lines.join(QLatin1Char('\n')) +
           QStringLiteral("\n\n整数でない個数や回数は、一番近い整数（ちょうど半分のときは偶数の側）"
                          "として読んでいます。値を確かめて下さい。");
}

void tellTakenCounts(const std::vector<TakenCount> &taken) {
    if (!taken.empty())
        MsgBox(takenCountsMessage(taken), MsgButtons::OK, MsgIcon::Information);
}

} // namespace platform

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
    QStringList lines;
    for (const TakenCount &count : taken)
        lines << QStringLiteral("%1「%2」は整数ではないため、%3 として読みました。")
                     .arg(count.item, count.text)
                     .arg(count.count);
    lines << QStringLiteral("整数でない個数や回数は、一番近い整数（ちょうど半分のときは偶数の側）"
                            "として読んでいます。値を確かめて下さい。");
    return lines.join(QLatin1Char('\n'));
}

void tellTakenCounts(const std::vector<TakenCount> &taken) {
    if (!taken.empty())
        MsgBox(takenCountsMessage(taken), MsgButtons::OK, MsgIcon::Information);
}

} // namespace platform

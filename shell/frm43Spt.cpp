/*
 * Supplies the caption and the text that explain split-plot experiments. The text is joined from
 * pieces without line breaks, so spacing between sentences has to be inside the strings.
 */
#include "shell/frm43Spt.h"

QString frm43Spt::dialogCaption() const {
    return QStringLiteral("分割法の設定について");
}

QString frm43Spt::explanation() const {
    return QStringLiteral(
               "分割法とは　実験の精度を下げずに実験に掛かる費用や時間を削減する方法です。") +
           QStringLiteral("実験計画法では実験の順序をランダムに実施します。 一例として、") +
           QStringLiteral(
               "温度に依存する因子が有る場合、実験毎に温度を上下させる必要があり、多くの時間と") +
           QStringLiteral("労力が必要です。これらの不都合をカバーする為にこの実験法があります。") +
           QStringLiteral(
               "具体的には実験誤差の取り扱い方をそれに合わせることで実験順序のランダム化を") +
           QStringLiteral("不要としています。　分割法の選択で直交表に分割が表示されます。");
}

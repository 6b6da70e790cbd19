/*
 * Supplies the caption and text that explain why the current level is included among the tested
 * ones.
 */
#include "shell/frm45Spt.h"

QString frm45Spt::dialogCaption() const {
    return QStringLiteral("旧水準との比較設定について");
}

QString frm45Spt::explanation() const {
    return QStringLiteral("ベンチテストの結果で実際の生産現場のシミュレートができます。") +
           QStringLiteral(
               "その手段として、比較の為に現行の水準値を試験時の水準値の一つに設定するのです。") +
           QStringLiteral("自動ケーススタケィ（Ｃ１）を参照下さい。");
}

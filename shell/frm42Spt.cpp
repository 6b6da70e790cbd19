/*
 * Supplies the caption and the text of the outer-factor explanation; the strings are joined
 * without line breaks, as one running paragraph.
 */
#include "shell/frm42Spt.h"

QString frm42Spt::dialogCaption() const {
    return QStringLiteral("外側因子設定に関するサポート");
}

QString frm42Spt::explanation() const {
    return QStringLiteral("普通の実験ブロックの外側に因子を配置する場合") +
           QStringLiteral("これが外側因子となります。このプログラムでは外側") +
           QStringLiteral("因子記号をＲとしています。") +
           QStringLiteral("自動ケーススタディ（Ｃ２）を参照下さい");
}

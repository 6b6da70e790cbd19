#include "lineargraph/mdlProTect.h"

#include "lineargraph/LinearGraphForm.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QStringList>

namespace mdlProTect {

int LoadingFlag = 0;
int BlankSymbolError = 0;

void CheckBlankFactorSymbols(LinearGraphForm &screen) {
    QStringList blank;
    for (int box = 0; box < 7; ++box) {
        // A hidden box belongs to a column that another entry absorbed: it needs no symbol.
        QLineEdit *node = screen.Text1[box];
        if (!node->isHidden() && node->text().isEmpty())
            blank << QString::number(box + 1);
    }
    if (blank.isEmpty()) {
        BlankSymbolError = 0;
        return;
    }
    platform::MsgBox(blank.join(QLatin1Char(',')) +
                         QStringLiteral(" が空欄です。因子記号を入力してください。"),
                     platform::MsgButtons::OK, platform::MsgIcon::Critical, QStringLiteral("注意"));
    BlankSymbolError = 1;
}

} // namespace mdlProTect

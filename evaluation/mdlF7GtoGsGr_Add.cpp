#include "evaluation/mdlF7GtoGsGr_Add.h"

#include "evaluation/frm7KandS.h"
#include "platform/Grid.h"

namespace mdlF7GtoGsGr_Add {

QString FactorLetters(const QString &label) {
    QString letters;
    for (const QChar c : label.left(12))
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            letters += c;
    return letters;
}

QString RowFactorLetters(int row) {
    const platform::Grid &levels = *frm7KandS::instance().flxGrid;
    if (row < 0 || row >= levels.Rows())
        return {};
    return FactorLetters(levels.TextMatrix(row, 0));
}

} // namespace mdlF7GtoGsGr_Add

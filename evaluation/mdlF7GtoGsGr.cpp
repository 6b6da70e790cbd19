/*
 * Locates the next free term column from a grid's header row, and rewrites outer-factor labels so
 * that either order of the inner factors can be matched.
 */
#include "evaluation/mdlF7GtoGsGr.h"

#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "platform/Grid.h"

#include <algorithm>

namespace mdlF7GtoGsGr {

int CountFilledHeaders(int start, const platform::Grid &grid) {
    int count = start;
    for (int c = std::max(start, 0); c < grid.Cols(); ++c)
        if (!grid.TextMatrix(0, c).isEmpty())
            ++count;
    return count;
}

int CountFilledHeadersS(int start) {
    return CountFilledHeaders(start, *frm7KandS::instance().flxGridS);
}

int CountFilledHeadersR(int start) {
    return CountFilledHeaders(start, *frm7KandS::instance().flxGridR);
}

// Empty text sorts below "a", so the end of a label counts as not lower-case.
bool IsLowerCaseLetter(const QString &text) {
    return text >= QStringLiteral("a") && text <= QStringLiteral("z");
}

QString ReorderedOuterLetters(const QString &label) {
    if (label.isEmpty() || !label.startsWith(QLatin1Char('R')))
        return {};
    const QString f = mdlF7GtoGsGr_Add::FactorLetters(label);
    // A lower-case third letter makes the first inner factor two letters long.
    if (IsLowerCaseLetter(f.mid(2, 1)))
        return f.left(1) + f.mid(3, 2) + f.mid(1, 2);
    // RAB becomes RBA and RABc becomes RBcA. With a single inner factor the middle part is empty,
    // so RA comes back as RA.
    return f.left(1) + f.mid(2, 2) + f.mid(1, 1);
}

QString ReorderedOuterRowLetters(int row) {
    const platform::Grid &levels = *frm7KandS::instance().flxGrid;
    if (row < 0 || row >= levels.Rows())
        return {};
    return ReorderedOuterLetters(levels.TextMatrix(row, 0));
}

} // namespace mdlF7GtoGsGr

/*
 * Empties the level-table columns that carry no factor of their own, and translates between array
 * columns and analysis-of-variance rows. The three clearing functions differ only in the test they
 * hand to one shared helper, and that test looks at the node boxes, not at the cells. The lookups
 * match grid symbols against the array screen's headings, so they depend on the headings as they
 * stand at the call.
 */
#include "lineargraph/basKogo4suijyun.h"

#include "anova/frm6BS.h"
#include "datainput/frm3Ck.h"
#include "platform/Grid.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basCyk8.h"

#include <functional>

namespace basKogo4suijyun {

namespace {

// The captions are the authoritative table: capture, empty, and show again even when no column
// qualified.
void clearColumnsWhere(const std::function<bool(int)> &qualifies) {
    basCyk8::CaptureLevelMatrix();
    for (int box = 0; box < NodeBoxes::NodeCount; ++box)
        if (qualifies(box))
            for (int r = 0; r < 8; ++r)
                basCyk8::LevelMatrix[r][box] = QString();
    basCyk8::ShowLevelMatrix();
}

} // namespace

void ClearHiddenNodeColumns(LinearGraphForm &screen) {
    clearColumnsWhere([&](int box) { return !NodeBoxes::visible(screen, box); });
}

void ClearInteractionColumns(LinearGraphForm &screen) {
    // "AB" qualifies; "A", "3A" and a five-character nested entry do not.
    clearColumnsWhere([&](int box) {
        const QString t = NodeBoxes::text(screen, box);
        return t.size() == 2 && NodeBoxes::isCapital(t[0]) && NodeBoxes::isCapital(t[1]);
    });
}

void ClearErrorColumns(LinearGraphForm &screen) {
    clearColumnsWhere([&](int box) { return NodeBoxes::text(screen, box) == u"e"; });
}

// Column 0 is also a real result, so a caller that must tell a miss from the first column needs
// the optional form.
int ArrayColumnOfAnovaRow(int row) {
    return FindArrayColumnOfAnovaRow(row).value_or(0);
}

std::optional<int> FindArrayColumnOfAnovaRow(int row) {
    platform::Grid &table = *frm6BS::instance().flxGrid;
    if (row < 0 || row >= table.Rows())
        return std::nullopt;
    QString symbol = table.TextMatrix(row, 1);
    if (symbol.startsWith(QLatin1Char('R')))
        symbol.remove(0, 1);
    // Without this an empty symbol, or a bare "R", would match a column with a blank heading.
    if (symbol.isEmpty())
        return std::nullopt;
    std::optional<int> found;
    frm3Ck &array = frm3Ck::instance();
    for (int i = 0; i <= 6; ++i)
        if (array.Text1[i]->text() == symbol)
            found = i;
    return found;
}

// The heading is compared whole and no "R" is stripped from the row's symbol, so a row "RA" is
// found from its column only if the heading is "RA" too.
int AnovaRowOfArrayColumn(int column) {
    if (column < 0 || column > 6)
        return 0;
    const QString heading = frm3Ck::instance().Text1[column]->text();
    if (heading.isEmpty())
        return 0;
    platform::Grid &table = *frm6BS::instance().flxGrid;
    int found = 0;
    for (int r = 0; r < table.Rows(); ++r)
        if (table.TextMatrix(r, 1) == heading)
            found = r;
    return found;
}

} // namespace basKogo4suijyun

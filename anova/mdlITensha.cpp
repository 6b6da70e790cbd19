/*
 * Writes the symbols in column 1 of the analysis-of-variance grid, by which its rows are found
 * again. FillAnovaRowLabels writes the (m) row and the seven array columns first, then inserts the
 * error rows of a split plot and last adds the outer-factor part. The split-plot steps place their
 * rows relative to the last error row, which FindErrorRow reads from the symbols already in the
 * grid, so their order matters. Row positions found on the way stay in the shared variables.
 */
#include "anova/mdlITensha.h"

#include "anova/frm6BS.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "platform/Grid.h"
#include "shell/basL8Only.h"
#include "shell/mdlDeclare.h"

namespace mdlITensha {

int OuterPartStartRow = 0;
std::array<int, 11> StageErrorRows{};
std::array<int, 7> SeriesColumnEnds{};

namespace {

platform::Grid &table() {
    return *frm6BS::instance().flxGrid;
}

// Error rows are numbered by the last character of their symbol ("e3" is error 3).
int errorNumberOf(int row) {
    // Only the last character counts: "e3" gives 3, and a last character that is no digit gives 0.
    const QString symbol = table().TextMatrix(row, 1);
    return symbol.isEmpty() ? 0 : symbol.right(1).toInt();
}

QString errorSymbol(int number) {
    return QStringLiteral("e") + QString::number(number);
}

// The error row of series i right after the series' last factor row, with two blank rows below
// it; the factor rows of the later series move down by three.
void InsertSeriesErrorRow(int i) {
    platform::Grid &grid = table();
    // Array column k stands in row k + 1, and every earlier series has already added three rows.
    // With series ends 3 and 5, series 1 gets row 3 + 2 = 5 and series 2 gets row 5 + 2 + 3 = 10.
    const int row = SeriesColumnEnds[i] + 2 + 3 * (i - 1);
    grid.insertRow(row);
    grid.insertRow(row);
    grid.insertRow(row);
    grid.setTextMatrix(row, 0, QString());
    grid.setTextMatrix(row, 1, errorSymbol(i));
    StageErrorRows[i] = row;
}

void LabelSplitSeriesRows(int count) {
    if (!basBnksDeclare::SplitPlotMode)
        return;
    const auto &widths = basBnksDeclare::SplitSeriesWidths;
    SeriesColumnEnds[1] = widths[1];
    // Running sums: widths 3, 2 and 2 become ends 3, 5 and 7.
    for (int i = 2; i <= count; ++i)
        SeriesColumnEnds[i] = widths[i] + SeriesColumnEnds[i - 1];
    // The series must go in ascending order, since each row number counts on the rows inserted
    // before it. The first width of 0 ends the list.
    for (int i = 1; i < static_cast<int>(widths.size()) && widths[i] != 0; ++i)
        InsertSeriesErrorRow(i);
    basBnksDeclare::InnerPartBound = FindErrorRow() + 3;
    if (mdlDeclare::OuterFactorDf == 0)
        table().setTextMatrix(basBnksDeclare::InnerPartBound, 1,
                              errorSymbol(errorNumberOf(FindErrorRow()) + 1));
}

void LabelOuterSplitErrorRow() {
    const int last = FindErrorRow();
    basBnksDeclare::OuterPartBound = last + 3;
    if (mdlDeclare::OuterFactorDf != 0)
        table().setTextMatrix(basBnksDeclare::OuterPartBound, 1,
                              errorSymbol(errorNumberOf(last) + 1));
}

} // namespace

void FillAnovaRowLabels() {
    platform::Grid &grid = table();
    frm3Ck &array = frm3Ck::instance();
    ::LinearGraphForm *graph = basL8Only::LinearGraphForm;

    grid.setTextMatrix(1, 1, QStringLiteral("(m)"));
    for (int i = 0; i <= 6; ++i) {
        QString name;
        if (graph && graph->fGrid)
            name = graph->fGrid->TextMatrix(i + 1, 2);
        // Without a graph the name is empty, which also wipes a name left from an earlier fill.
        grid.setTextMatrix(i + 2, 0, name);
        grid.setTextMatrix(i + 2, 1, array.Text1[i]->text());
    }
    frm6BS::instance().FitFactorNameColumn();
    LabelSplitSeriesRows(4);

    if (mdlDeclare::OuterFactorDf == 0)
        return;
    if (!basBnksDeclare::SplitPlotMode) {
        OuterPartStartRow = mdlDeclare::FirstErrorRow + 2;
        grid.setTextMatrix(OuterPartStartRow, 1, QStringLiteral("R"));
        for (int i = 0; i <= 6; ++i) {
            const QString heading = array.Text1[i]->text();
            // A column without a heading is skipped but keeps its place, so the later rows stay at
            // their fixed offsets.
            if (!heading.isEmpty())
                grid.setTextMatrix(mdlDeclare::FirstErrorRow + 3 + i, 1,
                                   QStringLiteral("R") + heading);
        }
        return;
    }
    // Read before the outer part is written, because that part adds an error row of its own
    // further down.
    const int lastSeriesError = FindErrorRow();
    OuterPartStartRow = lastSeriesError + 3;
    grid.setTextMatrix(OuterPartStartRow, 1, QStringLiteral("R"));
    for (int i = 0; i <= 6; ++i) {
        const QString heading = array.Text1[i]->text();
        if (!heading.isEmpty())
            grid.setTextMatrix(OuterPartStartRow + 1 + i, 1, QStringLiteral("R") + heading);
    }
    // "R" and the seven column rows take offsets 0 to 7, so the error row follows at 8. It must
    // stand before the next call, which numbers on from it: after a last series error "e2" this is
    // "e3" and the next one "e4".
    grid.setTextMatrix(OuterPartStartRow + 8, 1, errorSymbol(errorNumberOf(lastSeriesError) + 1));
    LabelOuterSplitErrorRow();
}

int FindErrorRow() {
    platform::Grid &grid = table();
    int found = 0;
    // The search starts below the heading row, which leaves 0 free to mean that nothing was found.
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 1).startsWith(QLatin1Char('e')))
            found = r;
    return found;
}

} // namespace mdlITensha

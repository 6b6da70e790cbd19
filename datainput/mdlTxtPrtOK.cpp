/*
 * Redraws the array screen's table on a print target by first turning the controls' twip geometry
 * into two shared lists of column and row edges, and then drawing everything against those edges.
 * PrintArrayTable is the entry and fills the lists; PrintArrayCell and the split-plot band only
 * read the column edges and the row edges it left, so they need a completed edge computation
 * before them. Shading goes down first, then the rules, then the text, so that later layers stay
 * readable. Controls the screen lacks are skipped and leave their place blank.
 */
#include "datainput/mdlTxtPrtOK.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "platform/Placement.h"
#include "platform/Printers.h"

#include <QLineEdit>

namespace mdlTxtPrtOK {

// The clamps in PrintArrayTable, to 20 and 29, are the last indices of these two arrays; change a
// size and its clamp has to follow.
std::array<double, 21> ColumnEdgesCm{};
std::array<double, 30> RowEdgesCm{};

namespace {

constexpr double Cm = platform::TwipsPerCentimetre;
// Half a millimetre, in centimetres.
constexpr double DotPitch = 56.7 / 2 / Cm;
const QColor LightCyan(0, 255, 255);

double cm(double twips) {
    return twips / Cm;
}

// A control that is neither a line edit nor a label yields an empty text, which printCentred takes
// as nothing to print.
QString controlText(const QWidget &control) {
    if (const auto *box = qobject_cast<const QLineEdit *>(&control))
        return box->text();
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    return {};
}

// Qt gives a point size of -1 for a font set in pixels, so the printed controls need fonts set in
// points.
void useFontOf(platform::PrintTarget &target, const QWidget &control, double scale) {
    target.setFontSize(control.font().pointSizeF() * scale);
}

void printAt(platform::PrintTarget &target, double x, double y, const QString &text) {
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.print(text);
}

// A control's text centred in the cell whose top-left corner is (left, top), at the control's
// own size.
void printCentred(platform::PrintTarget &target, const QWidget &control, double left, double top,
                  double scale) {
    const QString text = controlText(control);
    if (text.isEmpty())
        return;
    // The font goes first because textWidth and textHeight below measure with the target's current
    // font. A cell 2 cm wide at left 3 with a text 0.8 cm wide starts printing at 3.6; a text
    // wider than its cell overhangs both sides equally.
    useFontOf(target, control, scale);
    printAt(target, left + (cm(platform::widthTwips(&control)) - target.textWidth(text)) / 2,
            top + (cm(platform::heightTwips(&control)) - target.textHeight(text)) / 2, text);
}

void shade(platform::PrintTarget &target, double left, double top, double width, double height) {
    // Counting from 1 keeps the dots off the left and top edges. An area of 0.52 by 0.32 cm gets
    // 10 by 6 dots, and one narrower or lower than the pitch gets none.
    for (int a = 1; DotPitch * a <= width; ++a)
        for (int b = 1; DotPitch * b <= height; ++b)
            target.pset(left + DotPitch * a, top + DotPitch * b, LightCyan);
}

void printTitleLine(platform::PrintTarget &target, const QWidget &label, double hidari,
                    double jyouGe, double scale) {
    const QString text = controlText(label);
    useFontOf(target, label, scale);
    // The title is centred on the target's own scale width, not on the table, so only the print
    // offset `hidari` moves it sideways.
    printAt(target, (target.scaleWidth() - target.textWidth(text)) / 2 + hidari,
            jyouGe + cm(platform::topTwips(&label)), text);
}

// The split-plot groups under the table. A group the screen does not carry is passed over.
void printSplitGroups(frm3Ck &form, platform::PrintTarget &target, double scale) {
    if (!basBnksDeclare::SplitPlotMode || form.BuN == 0 || !form.LblBnks.exists(1))
        return;
    const double *X = ColumnEdgesCm.data();
    double *Y = RowEdgesCm.data();
    const QLabel &firstBar = *form.LblBnks[1];
    // The band hangs half a centimetre below row edge 10, the bottom of the eighth run, and takes
    // entries 11 and 12 of the shared row edges for its own top and bottom.
    Y[11] = Y[10] + 0.5;
    Y[12] = Y[11] + cm(platform::heightTwips(&firstBar));
    target.line(X[1], Y[11], X[8], Y[11]);
    target.line(X[1], Y[12], X[8], Y[12]);
    target.line(X[1], Y[11], X[1], Y[12]);
    target.line(X[8], Y[11], X[8], Y[12]);
    useFontOf(target, firstBar, scale);
    // Measured once in the first bar's font and used for every group, so that the captions start
    // at one height even if their fonts differ.
    const double firstTextHeight = target.textHeight(controlText(firstBar));
    int c = 0;
    // c counts the columns already covered, and a width of 0 ends the list. Widths 1, 2, 4 put the
    // captions at X[1], X[2] and X[4] and the dividers at X[2], X[4] and X[8].
    for (int g = 1; g <= 6 && basBnksDeclare::SplitSeriesWidths[g] != 0; ++g) {
        if (form.LblBnks.exists(g)) {
            const QLabel &bar = *form.LblBnks[g];
            const QString caption = controlText(bar);
            useFontOf(target, bar, scale);
            printAt(target,
                    X[c + 1] + (cm(platform::widthTwips(&bar)) - target.textWidth(caption)) / 2,
                    Y[11] + 0.05 + (cm(platform::heightTwips(&firstBar)) - firstTextHeight) / 2,
                    caption);
        }
        // The width counts even when the group has no label, so the groups after it keep their
        // columns.
        c += basBnksDeclare::SplitSeriesWidths[g];
        if (c + 1 > 8)
            break;
        target.line(X[c + 1], Y[11], X[c + 1], Y[12]);
    }
}

} // namespace

void PrintArrayCell(platform::ControlArray<QLabel> &labels, int run, int column,
                    platform::PrintTarget &target, double scale) {
    if (!labels.exists(run) || column < 1 || column > 7)
        return;
    // Row edges 0 and 1 belong to the two header rows, so run 0 starts at edge 2 and run 7 at edge
    // 9.
    printCentred(target, *labels[run], ColumnEdgesCm[column], RowEdgesCm[run + 2], scale);
}

void PrintArrayCorner(frm3Ck &form, platform::PrintTarget &target, const QLabel &stackedCaption,
                      double xShift, double scale) {
    // xShift has to be the shift PrintArrayTable gave the column edges; with it the captions and
    // leader lines keep their screen position relative to the corner cell.
    const double jyouGe = form.JyouGe;
    const auto at = [&](const QWidget &label) {
        target.setCurrentX(xShift + cm(platform::leftTwips(&label)));
        target.setCurrentY(jyouGe + cm(platform::topTwips(&label)));
    };
    // "実験" stands in a narrow label, one character above the other.
    const QString stacked = stackedCaption.text();
    if (!stacked.isEmpty()) {
        useFontOf(target, stackedCaption, scale);
        at(stackedCaption);
        target.print(stacked.left(1));
        // Only x is set back; y stays where the first print left it, and the second character's
        // height depends on that.
        target.setCurrentX(xShift + cm(platform::leftTwips(&stackedCaption)));
        target.print(stacked.right(1));
    }
    // Index 2 is left out because PrintArrayTable passes that label as the stacked caption.
    for (const int i : {0, 1, 3}) {
        if (!form.Label6.exists(i))
            continue;
        const QLabel &caption = *form.Label6[i];
        useFontOf(target, caption, scale);
        at(caption);
        target.print(caption.text());
    }
    // The leader lines, in their order, as the screen draws them.
    for (int n = 1; n <= 8; ++n) {
        const platform::Line *line = form.CornerLines[static_cast<std::size_t>(n)];
        if (!line)
            continue;
        target.line(xShift + cm(line->x1()), jyouGe + cm(line->y1()), xShift + cm(line->x2()),
                    jyouGe + cm(line->y2()), QColor(0, 0, 0));
    }
}

void PrintArrayTable(frm3Ck &form, const QWidget &cornerCell, const QWidget &headingCell,
                     int lastColumnEdge, int lastRowEdge, platform::PrintTarget &target,
                     double scale) {
    // The lower limits keep X[1] and Y[2] valid, the upper ones keep the loops inside the arrays.
    const int lastX = std::clamp(lastColumnEdge, 1, 20);
    const int lastY = std::clamp(lastRowEdge, 2, 29);
    double *X = ColumnEdgesCm.data();
    double *Y = RowEdgesCm.data();

    // The paper follows the printer's orientation, also when the target is the preview.
    const double pageWidth =
        (platform::currentPrinterTarget().orientation() == platform::Orientation::Landscape ? 297
                                                                                            : 210) *
        platform::TwipsPerMillimetre / Cm;

    // The heading cell sets the size of every column after the corner and of every row, whatever
    // the other controls measure; only the corner keeps its own width.
    const double cellWidth = cm(platform::widthTwips(&headingCell));
    const double cellHeight = cm(platform::heightTwips(&headingCell));
    X[0] = cm(platform::leftTwips(&cornerCell));
    X[1] = X[0] + cm(platform::widthTwips(&cornerCell));
    for (int i = 2; i <= lastX; ++i)
        X[i] = X[1] + (i - 1) * cellWidth;
    // The shift that centres the table. With a page of 21 cm and edges from 1 to 15, (21 - 14) / 2
    // - 1 gives 2.5: the table then runs from 3.5 to 17.5, and Hidari moves it from there. All
    // edges move together, so the widths stay.
    const double d = (pageWidth - (X[lastX] - X[0])) / 2 - X[0] + form.Hidari;
    for (int i = 0; i <= lastX; ++i)
        X[i] += d;

    // Vertically nothing is centred: the table keeps its screen height on the page plus JyouGe.
    Y[0] = form.JyouGe + cm(platform::topTwips(&cornerCell));
    Y[1] = Y[0] + cellHeight;
    for (int i = 2; i <= lastY; ++i)
        Y[i] = Y[1] + (i - 1) * cellHeight;

    shade(target, X[1], Y[0], X[lastX] - X[1], Y[1] - Y[0]);
    // Runs 1, 3, 5 and 7 are shaded across the table, as their rows are on the screen.
    for (int run = 0; run < 8 && run + 2 < lastY; run += 2)
        shade(target, X[0], Y[run + 2], X[lastX] - X[0], Y[1] - Y[0]);

    target.line(X[0], Y[0], X[lastX], Y[0]);
    target.line(X[1], Y[1], X[lastX], Y[1]); // the corner cell spans both header rows
    for (int i = 2; i <= lastY; ++i)
        target.line(X[0], Y[i], X[lastX], Y[i]);
    for (int i = 0; i <= lastX; ++i)
        target.line(X[i], Y[0], X[i], Y[lastY]);

    if (form.Label5)
        printTitleLine(target, *form.Label5, form.Hidari, form.JyouGe, scale);
    if (form.LabelJmei)
        printTitleLine(target, *form.LabelJmei, form.Hidari, form.JyouGe, scale);

    // A column needs its right edge too, hence i + 1 < lastX: with lastX 8 all seven are printed,
    // with 5 only the first four.
    for (int i = 0; i < 7 && i + 1 < lastX; ++i) {
        if (form.Text1.exists(i))
            printCentred(target, *form.Text1[i], X[i + 1], Y[0], scale);
        if (form.Label1.exists(i))
            printCentred(target, *form.Label1[i], X[i + 1], Y[1], scale);
    }
    // Run `run` lies between edges run + 2 and run + 3. With lastY 10 all eight labels are
    // printed, with 5 only those of runs 0 to 2.
    for (int run = 0; run < 8 && run + 2 < lastY; ++run)
        if (form.Label2.exists(run))
            printCentred(target, *form.Label2[run], X[0], Y[run + 2], scale);
    // The order is the column order: entry k - 1 fills array column k.
    platform::ControlArray<QLabel> *const columns[7] = {&form.lblSjnA, &form.lblSjnB, &form.lblSjnC,
                                                        &form.lblSjnD, &form.lblSjnE, &form.lblSjnF,
                                                        &form.lblSjnG};
    for (int run = 0; run < 8; ++run)
        for (int k = 1; k <= 7; ++k)
            PrintArrayCell(*columns[k - 1], run, k, target, scale);

    if (form.Label6.exists(2))
        PrintArrayCorner(form, target, *form.Label6[2], d, scale);

    printSplitGroups(form, target, scale);
}

} // namespace mdlTxtPrtOK

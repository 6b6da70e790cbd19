#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace platform {
class Grid;
}

// Process averages of the evaluation screen: the term columns of a term grid added up, row by
// row, into column 0 of its estimate grid (on the omega scale for fractions); and the grand and
// outer-level means the level tables close with and the grand-mean terms take.
namespace mdlKoteiHei {

// The grand mean of the experiment's data and the mean at one level of the outer factor, in the
// form of the data kind: a mean of measured values, the share of the first class of two-class
// data, the share of one class (with ordered classes the cumulative share up to it) of data of
// three or more classes; unrounded. kind 0: the grand value (the outer level is not used); kind
// 1: the value at the outer level (1 to L). The class matters for three or more classes only.
// Any other kind, a class count below 1, or no data behind the value gives 0.
double GrandOrOuterLevelMean(int outerLevel, int classNumber, int kind);
// The total that the outer-level mean divides: the data of runs 1 to 8 at the outer level.
double OuterLevelTotal(int outerLevel, int classNumber);

// A term header of a term grid read as one rule everywhere: a level label (coefficient 1), "-"
// and a label (-1), or a whole signed integer of any number of digits, "*" and a label (that
// integer; blanks after the asterisk are not part of the label). The mean columns carry the
// labels "Heikin" (grand mean) and "RHeikin" (mean at the row's outer level). A term belongs to
// the outer part when its label begins with "R".
struct TermHeader {
    int coefficient = 0; // 0 for an empty header
    QString label;
    bool weighted = false; // an integer and "*": the cells carry the integer and "*" too
    bool outer() const { return label.startsWith(QLatin1Char('R')); }
    bool meanColumn() const {
        return label == QStringLiteral("Heikin") || label == QStringLiteral("RHeikin");
    }
};
TermHeader ReadTermHeader(const QString &header);

// The class values of the evaluation screen's grids: the class count C whose cumulative columns
// C + 2 + l the level-mean and back-data grids carry, and the class groups l = 1 .. groups that
// a term or estimate grid holds per outer level. A single-value analysis of one or two classes
// keeps one value per row, in column 1; the multi-value path counts its own classes and drops
// the last cumulative class only for ordered classified shares.
struct ClassShape {
    int classes = 1;
    int groups = 1;
    bool oneValuePerRow = true;
    int levelColumn(int group) const { return oneValuePerRow ? 1 : classes + 2 + group; }
};
ClassShape CurrentClassShape();

// The value rows of a term grid with the outer level and class group each holds: the new levels
// at every outer level, the old levels at the outer level chosen with "Ｒ選択" (1 without an
// outer factor); one row per level for one or two classes, one per class group for more.
struct EstimateRow {
    int row;
    int outerLevel;
    int classGroup;
};
std::vector<EstimateRow> EstimateRows(bool newLevels);

// Sums of the coefficients of the inner (outer) headers of a term grid from `firstColumn` on.
int CountInnerTerms(const platform::Grid &grid, int firstColumn);
int CountOuterTerms(const platform::Grid &grid, int firstColumn);

// The mean columns that close a completed selection, so that each row's coefficients add up to
// 1: without an outer factor one grand-mean column; with one an outer-level mean column and a
// grand-mean column. New levels on flxGridS for every outer level, old levels on flxGridR at
// the outer level chosen with "Ｒ選択". The completion of a selection calls them by the names
// AppendMeanColumnsNew and AppendMeanColumnsOld; both pairs are one routine.
void AppendMeanColumnsNew();
void AppendMeanColumnsOld();
// The mean a mean column carries at an estimate row before the column's format rounds it:
// "RHeikin" (outerColumn) or "Heikin", in the unit of the term values.
double MeanColumnValue(bool outerColumn, int outerLevel, int classGroup);
// The same at the step a caption of "始めます" names ("Total", or a level being stepped).
double MeanColumnValueAt(const QString &caption, bool outerColumn, int outerLevel, int classGroup);
// The display format the mean columns of the new or the old levels are rounded to.
QString MeanColumnFormat(bool newLevels);
void AppendNewGrandMeanColumns();
void AppendOldGrandMeanColumns();

// A row of a term grid added up from `firstColumn` on: plainly, and on the omega scale.
double SumTermRow(const platform::Grid &grid, int firstColumn, int row);
double SumTermRowOmega(const platform::Grid &grid, int firstColumn, int row);

// The terms of one row of a term grid from `firstColumn` on, in column order: each column's
// header, its coefficient and the mean it stands for (the cell of a "-" column carries the mean
// negated; a weighted cell carries it after its asterisk).
struct TermValue {
    QString header;
    int coefficient;
    double value;
};
std::vector<TermValue> TermValuesOfRow(const platform::Grid &grid, int firstColumn, int row);

// New levels: flxGridS into flxGridKs.
// An estimate that is no figure to show (ShownFigure) stops the step with a message: the
// estimates and limits of the grid are emptied and false is returned.
bool ComputeNewLevelProcessAverage();
// Old levels: flxGridR into flxGridKr, at the outer level chosen with "Ｒ選択".
bool ComputeOldLevelProcessAverage();

// --- What an estimate or a limit may show, on the evaluation and the confirmation screen alike:
// the text of the value in its display format, when the value is a finite number below 1E+15 in
// magnitude; from there on a double no longer carries the digits a fixed format writes out, and
// the program's own number texts turn to the exponent form. Nothing otherwise: the step that
// computed it then stops with NotShownMessage, naming the figure ("新水準の工程平均"), and no
// grid shows a blank, an infinity or a text of hundreds of digits beside its inputs.
std::optional<QString> ShownFigure(double value, const QString &format);
// The magnitude from which no figure is shown.
constexpr double ShownMagnitudeBound = 1e15;
// The power of ten from which the data input screen refuses a datum, and the evaluation file a
// term value, on the road in use. A later figure grows from the largest datum M by a bounded
// factor: an estimate of measured values adds at most 29 level means, and its half-width,
// sqrt(F · Ve / n_e) over at most eight error terms with F at most F(1, 1), stays within
// sqrt(161.45 · N · 8) · M for N values (N at most 8 · 36 · 100), about 6100 M. The product form
// of the multiple kinds (values of 0 or more) multiplies the class mean by at most fourteen ratios
// of 2 at most, and its error variance, weighted by one over the class mean, by up to 20 classes
// times N times M, so a half-width stays within about 3.5E+6 M. With 1E+10 and 1E+8 every later
// figure stays below ShownMagnitudeBound (shown_bounds.py works the growth out).
int DataMagnitudeExponent();
double DataMagnitudeBound();
QString NotShownMessage(const QString &figure);
// Stops a process-average step that cannot show every estimate: the estimates and limits of the
// rows are emptied, so none stays beside terms it was not computed from, and the message says
// why. Returns false, for the step to return.
bool RefuseEstimates(platform::Grid &estimates, const std::vector<EstimateRow> &rows,
                     const QString &message);

// --- The field estimate of the confirmation screen: the actual old field value minus (old
// estimate - new estimate), on the omega scale for percentages and shares, written into row 1 of
// flxGridSuitei ("####0.00" for measured values, "##0.00" for fractions). The multiple kinds of
// the multi-value path carry the gain as a ratio: the actual value ÷ (old ÷ new), "##0.00". With
// an outer factor the new estimate is the row of flxGrid8 named by the first two characters of
// flxGridSuitei's row header.
// Whatever the result, an estimate cell not written by the call is emptied.
enum class FieldEstimateResult {
    Written,
    Incomplete,   // an estimate is empty, or the field grids are not in use: nothing said
    NoOuterLevel, // no row of flxGrid8 carries the outer level named
    BadValue,     // a typed actual value is empty, no number or no percentage, a ratio would
                  // divide by 0, or the estimate is no figure to show (ShownFigure): said
};
FieldEstimateResult ComputeFieldEstimate();
// With ordered classes the class groups of the confirmation screen hold running totals, so the
// actual old field values typed for them must too: each at least the one before it. The refusal
// of the first pair out of order, naming both cells by their column headers and ending in what
// cannot be done (`consequence`); nothing when they are in order, or when a value is no number
// (refused on its own).
std::optional<QString> FieldValuesOutOfOrder(const QString &consequence);
// The flxGrid8 row of the outer level the field estimate uses; 0 when none.
int FindFieldEstimateRow();

} // namespace mdlKoteiHei

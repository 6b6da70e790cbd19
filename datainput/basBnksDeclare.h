#pragma once

#include <array>

class frm3Ck;

// The split-plot method of the experiment and its display on the array screen: the series into
// which the seven columns are divided, the group bars that show them under the table, and the
// split-pattern button that cycles through the patterns and off.
namespace basBnksDeclare {

// True while the experiment is analysed by the split-plot method.
extern bool SplitPlotMode;
// Element k (from 1) is the number of array columns in series k; the series follow one another
// from column 1 and the first 0 ends the list. Element 0 is not used. All 0 until a pattern is
// first chosen; kept when the method is switched off (read only while it is on).
extern std::array<int, 7> SplitSeriesWidths;
// Rows of the analysis-of-variance table that bound its parts: InnerPartBound is three rows below
// the last series error row of a split-plot table; OuterPartBound is the row after the outer
// part's error rows (SecondErrorRow + 4 without split plot).
extern int InnerPartBound;
extern int OuterPartBound;
// Split plot: element k (from 1) is the error variance and the degrees of freedom by which the
// rows of error stage k are judged after the F evaluation's pooling of stages; the element after
// the last stage holds the final pool with the residual error when that was the reference.
extern std::array<double, 11> SplitSeriesVariance;
extern std::array<double, 11> SplitSeriesDf;

// Method on: the array screen shows the group frame and its note, and the split-pattern button
// becomes usable (pale yellow). The chosen pattern and the widths are kept.
void SplitPlotOn();
// Method off: frame and note hidden, the split-pattern button disabled in the screen's colour.
// The chosen pattern and the widths are kept, so switching on again shows them.
void SplitPlotOff();

// Places the frame and the note and creates the three bars with the widths of pattern 1; the
// split-pattern button's way. ShowSplitGroupsOnLoad is the same for the file and plan readers.
void ShowSplitGroups(frm3Ck &screen);
void ShowSplitGroupsOnLoad(frm3Ck &screen);
// Pattern 1 = series (1, 2, 4) with the note of the basic pattern, pattern 2 = (3, 4) with an
// empty note; any other number (none chosen) keeps the widths and empties the note. Colours and
// captions the bars.
void SelectSplitPattern(int n);
// Each bar as wide as the columns of its series (600 twips a column), one after the other.
void SizeSplitGroups(frm3Ck &screen);

void PlaceSplitFrame(frm3Ck &screen);
void PlaceSplitNote(frm3Ck &screen);
void CaptionSplitGroups();

} // namespace basBnksDeclare

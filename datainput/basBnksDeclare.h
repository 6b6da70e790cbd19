#pragma once

// The split-plot method of the experiment and its display on the array screen.
namespace basBnksDeclare {

// True while the experiment is analysed by the split-plot method.
extern bool SplitPlotMode;

// Method on: the array screen shows the group frame and its note, and the split-pattern button
// becomes usable (pale yellow). The chosen pattern is kept.
void SplitPlotOn();
// Method off: frame and note hidden, the split-pattern button disabled in the screen's colour.
// The chosen pattern is kept, so switching on again shows it.
void SplitPlotOff();

} // namespace basBnksDeclare

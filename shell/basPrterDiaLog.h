#pragma once

#include "platform/PrintTarget.h"

#include <cstdint>

// Which screen the print-settings dialog prints for, and the print it runs.
namespace basPrterDiaLog {

// The screen and command that asked for the print-settings dialog. A value outside the list
// (1 among them) is a code no screen uses: "印刷" then prints nothing.
enum class PrintCallerCode : std::int16_t {
    LevelValues = 0,             // the level-values screen's print
    LinearGraph = 2,             // the linear-graph screens' page print
    Array = 3,                   // the array screen's print
    Specification = 4,           // the specification screen as one page
    SpecificationNotes = 41,     // the notes of the specification screen
    DataInput = 5,               // the data grid's print
    Anova = 6,                   // the analysis-of-variance table
    Evaluation = 7,              // the evaluation screen as one page
    Confirmation = 8,            // the confirmation screen as one page
    FactorEffectGraph = 71,      // the factor-effect graph screen as one page
    BandGraph = 72,              // the band graph screen as one page
    ProcessAverageBandGraph = 81 // the process-average band graph screen as shown
};

// Written by a screen right before it opens the dialog; the dialog only reads it, so it stays
// in force until another screen writes its own. 0 at the start of the run.
extern PrintCallerCode PrintCaller;

// What a screen's print command does: writes its code and shows the dialog, not modal (a dialog
// already open comes to the front and prints for this screen from now on).
void ShowPrintDialog(PrintCallerCode code);

// "印刷" of the dialog: prepares the current printer's scale for the code, runs the print of the
// screen that wrote it and, for the prints that leave their document open, ends the document.
void PrintByCaller();

// Tells the user that a print did not reach the printer. A print the user cancelled (no PDF file
// name given) and a print that went out show nothing.
void ReportPrintFailure(const platform::PrintResult &result);

} // namespace basPrterDiaLog

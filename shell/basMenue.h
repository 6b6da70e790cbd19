#pragma once

#include "shell/basMenue_signals.h"
#include "shell/basPrterDiaLog.h"

#include <QString>

#include <functional>

class QAction;
namespace platform {
class Toolbar;
}

// The moves to the top screen and out of the program.
namespace basMenue {

// Shows the top screen, unloads the step screens from the given step back to the
// specification screen (each screen's unload handler runs) and stops a running demonstration.
void GoToTop(int stepCode);
// GoToTop without showing the top screen: the step screens from stepCode back are unloaded and a
// running demonstration or a called-up plan ends.
void UnloadStepScreens(int stepCode);
// Deletes the shared settings sections "KeikakuSave", "Kstudy" and "Kend" and ends the program
// at once, without running any screen's unload handler.
void ExitProgram();
// Deletes "Kstudy" and "Kend2" before the selection tool is started.
void ClearSelectionToolSignals();
// Forgets the file of every step screen, loaded or not. A file belongs to the experiment it was
// read or written for: a new specification, another plan or a worked example starts another
// experiment, whose first "上書き保存" on any screen asks for a name, and whose file dialogs
// offer no file of the experiment before.
void ForgetFileNames();

// The file menu of the result screens, by item: 1 open, 2 overwrite (save as while the screen has
// no file yet), 3 save as, 4 the print dialog for `print`, 5 to the top from `topStep`, 7 exit.
struct FileMenuCommands {
    std::function<void()> open;
    std::function<void()> saveAs;
    std::function<void()> overwrite;
    basPrterDiaLog::PrintCallerCode print;
    int topStep;
};
void RunFileMenuItem(int index, const QString &currentFile, const FileMenuCommands &commands);
// A result screen shown for reading from a later screen opens no file of its own: its "開く"
// and the open button of its toolbar are offered only while it is a working screen.
void OfferOpen(QAction *open, platform::Toolbar *toolbar, bool offered);

} // namespace basMenue

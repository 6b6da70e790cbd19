#include "support/FreshStart.h"

#include "datainput/frm5DBf.h"
#include "platform/ScriptedDialogs.h"
#include "shell/basMenue.h"
#include "shell/mdlDeclare.h"

#include <QCoreApplication>

namespace testsupport {

void startAfresh() {
    // Edits the test before left unsaved are not offered for saving to this one.
    frm5DBf::object().ChangeCount = 0;
    platform::ScriptedDialogs unasked;
    // The step screens unloaded as "トップへ" leaves them, then the design and the file names
    // forgotten as every way into an experiment forgets them.
    basMenue::UnloadStepScreens(8);
    // The unloaded windows go at once, as the event loop takes them between a user's commands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdlDeclare::ForgetSpecSettings();
    basMenue::ForgetFileNames();
}

} // namespace testsupport

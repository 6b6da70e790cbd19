/*
 * Maps the index of a support button to its dialog and opens it, placed against the specification
 * screen. The control name given in each case tells the dialog which question it belongs under.
 */
#include "shell/basSupport.h"

#include "shell/frm41Spt.h"
#include "shell/frm42Spt.h"
#include "shell/frm43Spt.h"
#include "shell/frm44Spt.h"
#include "shell/frm45Spt.h"
#include "shell/frm4RYN.h"

namespace basSupport {

namespace {

// Each dialog opens below the question it supports on the specification screen.
template <class Dialog> Dialog &placedOnSpecScreen(const QString &placeUnder) {
    // The target is set before the dialog is taken through instance() and shown, so its place is
    // known by then.
    Dialog::object().setTarget(frm4RYN::instance(), placeUnder);
    return Dialog::instance();
}

} // namespace

void OpenSupport(int index) {
    switch (index) {
    case 0:
        placedOnSpecScreen<frm41Spt>(QStringLiteral("Frame2")).Show();
        break;
    case 1:
        placedOnSpecScreen<frm42Spt>(QStringLiteral("Frame4")).Show();
        break;
    case 2:
        placedOnSpecScreen<frm43Spt>(QStringLiteral("Frame3")).Show();
        break;
    case 3:
        placedOnSpecScreen<frm44Spt>(QStringLiteral("Frame8")).Rsenteigo();
        break;
    case 4:
        placedOnSpecScreen<frm45Spt>(QStringLiteral("RichTextBox1")).Show();
        break;
    default:
        break;
    }
}

} // namespace basSupport

/*
 * Carries out the numbered file commands of a linear-graph screen and prints that screen as one
 * page. A command leads to a method of the screen, a save routine or a jump in the shell; the page
 * print is a separate entry that returns its result. The print rearranges the live widgets and
 * undoes this afterwards, so whatever it changes must also be put back.
 */
#include "lineargraph/mdlStzHMPMenu.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basStzLandSave.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Placement.h"
#include "platform/ScreenPrint.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/basMenue.h"

#include <QGroupBox>
#include <QPushButton>

namespace mdlStzHMPMenu {

void DispatchGraphFileMenu(int command, LinearGraphForm &screen) {
    switch (command) {
    case 1:
        if (basApi::AutoRunCase != 0)
            screen.Case1Path();
        else
            screen.mnuOpen();
        break;
    case 2:
        // Overwriting needs a file name; while stzMyfile is empty the command takes the same path
        // as command 3.
        if (!basL8Only::LinearGraphForm->stzMyfile.isEmpty())
            basStzLandSave::SaveLinearGraphFile();
        else
            screen.mnuHozon();
        break;
    case 3:
        screen.mnuHozon();
        break;
    case 4:
        // The print-settings dialog that chooses the printer and runs the page print is not
        // part of this program yet; say so rather than print without asking.
        platform::MsgBox(QStringLiteral("印刷の設定画面はまだ用意されていません。"
                                        "線点図の印刷は現在ご利用になれません。"),
                         platform::MsgButtons::OK, platform::MsgIcon::Information);
        break;
    case 5:
        basMenue::GoToTop(2);
        break;
    case 7:
        basMenue::ExitProgram();
        break;
    default:
        break;
    }
}

platform::PrintResult PrintFormFittedToPage(LinearGraphForm &screen) {
    // Position and colour are read before the print call, because the lambda below overwrites
    // them.
    const double frameLeft = platform::leftTwips(screen.Frame1);
    const double frameTop = platform::topTwips(screen.Frame1);
    const QColor screenColor = screen.backColor();
    QWidget *bars[] = {screen.Command1, screen.Toolbar1, screen.Toolbar2, screen.StatusBar1};

    const platform::PrintResult result = platform::printScreenFittedToPage(screen.window(), [&] {
        platform::moveTwips(screen.Frame1,
                            (screen.width() - platform::widthTwips(screen.Frame1)) / 2,
                            (screen.height() - platform::heightTwips(screen.Frame1)) / 2);
        screen.setBackColor(Qt::white);
        platform::setBackColor(screen.Frame1, screenColor);
        for (QWidget *bar : bars)
            bar->hide();
    });

    // This runs whatever result the print returned, so a print that did not succeed still gives
    // the screen its layout back.
    platform::moveTwips(screen.Frame1, frameLeft, frameTop);
    screen.setBackColor(screenColor);
    for (QWidget *bar : bars)
        bar->show();
    return result;
}

} // namespace mdlStzHMPMenu

// Orvista as far as its title screen: what the program does before the user sees anything, the
// same steps as its own main, ending once the title screen has been shown and its first events
// have run.
#include "platform/AppInfo.h"
#include "platform/ScreenStyle.h"
#include "platform/Translations.h"
#include "shell/frm0Bgr.h"

#include <QApplication>
#include <QTimer>

#include "PeakMemory.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setVersionText(QStringLiteral("8.14.1"));
    platform::setApplicationTitle(QStringLiteral("Orvista"));

    platform::installScreenStyle();
    platform::installJapaneseQtTexts();

    frm0Bgr::instance().Show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    const int result = QApplication::exec();
    bench::printPeakMemory();
    return result;
}

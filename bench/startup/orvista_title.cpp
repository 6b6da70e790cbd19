// Orvista up to its title screen painted: the same steps as its own main, ended once the title
// screen's first paint has been flushed.
#include "platform/AppInfo.h"
#include "platform/ScreenStyle.h"
#include "platform/Translations.h"
#include "shell/frm0Bgr.h"

#include <QApplication>

#include "FirstPaint.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    bench::EndAfterFirstPaint end;
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setVersionText(QStringLiteral("8.14.1"));
    platform::setApplicationTitle(QStringLiteral("Orvista"));

    platform::installScreenStyle();
    platform::installJapaneseQtTexts();

    frm0Bgr::instance().Show();
    return QApplication::exec();
}

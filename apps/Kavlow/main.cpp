#include "platform/AppInfo.h"
#include "platform/ScreenStyle.h"
#include "platform/Translations.h"
#include "selector/basMain.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // The tool ends only through its exits, which leave their signal in the settings store; a
    // window that goes away never ends it on Qt's own account.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setVersionText(QStringLiteral("8.9.7"));
    platform::setApplicationTitle(QStringLiteral("Kavlow"));
    platform::installScreenStyle();
    platform::useJapaneseLocale();
    platform::installJapaneseQtTexts();

    basMain::Main();
    return QApplication::exec();
}

#include "platform/AppInfo.h"
#include "selector/basMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // The tool ends only through its exits, which leave their signal in the settings store; a
    // window that goes away never ends it on Qt's own account.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setVersionText(QStringLiteral("8.9.7"));
    platform::setApplicationTitle(QStringLiteral("Kavlow"));

    // Qt's own texts (standard buttons, file dialogs) in Japanese, when the translations are
    // installed.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                            QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);

    basMain::Main();
    return QApplication::exec();
}

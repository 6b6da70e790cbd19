// Orvista as far as its title screen: what the program does before the user sees anything,
// ending once the title screen has been shown and its first events have run.
#include "platform/AppInfo.h"
#include "shell/frm0Bgr.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "PeakMemory.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setVersionText(QStringLiteral("8.14.1"));
    platform::setApplicationTitle(QStringLiteral("Orvista"));
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                            QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);
    frm0Bgr::instance().Show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    const int result = QApplication::exec();
    bench::printPeakMemory();
    return result;
}

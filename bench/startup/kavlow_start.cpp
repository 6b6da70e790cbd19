// Kavlow up to its top page painted: the same steps as its own main, ended once the page's first
// paint has been flushed.
#include "platform/AppInfo.h"
#include "platform/ScreenStyle.h"
#include "platform/Translations.h"
#include "selector/basMain.h"

#include <QApplication>

#include "FirstPaint.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    bench::EndAfterFirstPaint end;
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setVersionText(QStringLiteral("8.9.7"));
    platform::setApplicationTitle(QStringLiteral("Kavlow"));
    platform::installScreenStyle();
    platform::installJapaneseQtTexts();

    basMain::Main();
    return QApplication::exec();
}

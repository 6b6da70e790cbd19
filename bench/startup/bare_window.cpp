// The least a Qt Widgets program does to show one window: the baseline of the start-up figure.
// The window covers the display, as the title screen does, so both lay out, allocate and fill
// the same number of pixels. With the argument "text" it also shows one line of Japanese text,
// which is what loading the font database and a Japanese font costs any program.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "PeakMemory.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    if (QApplication::arguments().contains(QStringLiteral("text")))
        new QLabel(QStringLiteral("L8 直交表による実験の計画と解析"), &window);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    const int result = QApplication::exec();
    bench::printPeakMemory();
    return result;
}

// The least a Qt Widgets program does to show one window: the baseline of the start-up figure.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "PeakMemory.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    const int result = QApplication::exec();
    bench::printPeakMemory();
    return result;
}

// The baselines of the start-up figures: the least a Qt Widgets program does to show one window
// with one line of Japanese text, which loads Qt's font database and a Japanese font as any
// window with Japanese text must. The argument says which window:
//  - "orvista": the size of Orvista's title screen (the whole screen), its line of text in the
//    title's face (Liberation Serif, 12 points, bold italic, Japanese from IPA P Gothic);
//  - "kavlow": the size of Kavlow's top page (the screen less a task-bar strip), its line in the
//    page title's face (IPA P Mincho, bold, as large as the page scales it);
//  - "small": a small window with the same line as "orvista";
//  - "bare" (or nothing): the whole screen, no text at all.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    bench::EndAfterFirstPaint end;
    const QString kind = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("bare");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    QWidget window;
    QFont font;
    QString text = QStringLiteral("L8 直交表による実験の計画と解析");
    if (kind == QLatin1String("kavlow")) {
        // 450 twips (30 pixels at 96 dpi) left free at the bottom; the title at 24 points
        // scaled by the screen height against 11520 twips.
        window.setGeometry(0, 0, screen.width(), screen.height() - 30);
        font.setFamilies({QStringLiteral("IPAPMincho"), QStringLiteral("IPAPGothic")});
        font.setPointSizeF(24 * screen.height() * 15 / 11520.0);
        font.setBold(true);
        text = QStringLiteral(" 直交表の選定 ");
    } else {
        if (kind == QLatin1String("small"))
            window.setGeometry(100, 100, 400, 80);
        else
            window.setGeometry(screen);
        font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("IPAPGothic")});
        font.setPointSizeF(12);
        font.setBold(true);
        font.setItalic(true);
    }
    if (kind != QLatin1String("bare")) {
        auto *label = new QLabel(text, &window);
        label->setFont(font);
        label->adjustSize();
    }
    window.show();
    return QApplication::exec();
}

#include "platform/ScreenStyle.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::installScreenStyle();
    platform::installJapaneseQtTexts();
    QLabel label(QStringLiteral("Kavlow"));
    label.show();
    return app.exec();
}

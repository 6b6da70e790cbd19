#include "platform/ScreenPrint.h"

#include "platform/AppInfo.h"
#include "platform/Printers.h"

#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

constexpr double ScreenPageShortTwips = 213 * TwipsPerMillimetre;
constexpr double ScreenPageLongTwips = 297 * TwipsPerMillimetre;

// The client area: a main window's menu bar is part of its frame, not of what the screen shows.
QRect clientArea(QWidget *screen) {
    QRect area = screen->rect();
    if (auto *window = qobject_cast<QMainWindow *>(screen)) {
        if (QWidget *menu = window->menuWidget(); menu && menu->isVisible())
            area.setTop(menu->geometry().bottom() + 1);
    }
    return area;
}

} // namespace

PrintResult printScreen(QWidget *screen) {
    return printScreen(screen, currentPrinterTarget());
}

PrintResult printScreen(QWidget *screen, PrinterTarget &printer) {
    if (!screen)
        return PrintResult::failure(QStringLiteral("印刷する画面がありません。"));
    QPainter *painter = printer.freshPagePainter();
    if (painter) {
        // A screen that has never been shown has not laid out its children yet.
        if (screen->layout())
            screen->layout()->activate();
        const QRect area = clientArea(screen);
        const double scale = TwipsPerPixel * printer.devicePixelsPerTwip();
        painter->save();
        painter->scale(scale, scale);
        screen->render(painter, QPoint(0, 0), QRegion(area),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter->restore();
    }
    return printer.endDoc();
}

QSizeF screenPageSizeTwips() {
    const QSizeF portrait(ScreenPageShortTwips, ScreenPageLongTwips);
    return currentPrinterTarget().orientation() == Orientation::Landscape ? portrait.transposed()
                                                                          : portrait;
}

PrintResult printScreenFittedToPage(QWidget *screen, const std::function<void()> &arrange) {
    if (!screen)
        return PrintResult::failure(QStringLiteral("印刷する画面がありません。"));
    const QSize ownSize = screen->size();
    const QSizeF page = screenPageSizeTwips();
    screen->resize(twipsToPixels(page.width()), twipsToPixels(page.height()));
    if (arrange)
        arrange();
    const PrintResult result = printScreen(screen);
    screen->resize(ownSize);
    return result;
}

} // namespace platform

#include "platform/ScreenPrint.h"

#include "platform/AppInfo.h"
#include "platform/Printers.h"

#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

constexpr int ImageScale = 2;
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

static PrintResult printScreenScaled(QWidget *screen, PrinterTarget &printer, bool withinPage) {
    if (!screen)
        return PrintResult::failure(QStringLiteral("印刷する画面がありません。"));
    QPainter *painter = printer.freshPagePainter();
    if (painter) {
        // A screen that has never been shown has not laid out its children yet.
        if (screen->layout())
            screen->layout()->activate();
        // The screen is taken as an opaque image at twice its resolution: sharp enough on paper,
        // and small and quick in the document (a widget rendered straight onto a printer goes
        // through a transparent image of its own, which is slow to compress).
        const QRect area = clientArea(screen);
        QImage image(area.size() * ImageScale, QImage::Format_RGB32);
        image.setDevicePixelRatio(ImageScale);
        image.fill(Qt::white);
        screen->render(&image, QPoint(0, 0), QRegion(area),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        double scale = TwipsPerPixel * printer.devicePixelsPerTwip();
        if (withinPage) {
            const double widthTwips = area.width() * TwipsPerPixel;
            const double heightTwips = area.height() * TwipsPerPixel;
            const double fit = std::min({1.0, printer.pageWidthTwips() / widthTwips,
                                         printer.pageHeightTwips() / heightTwips});
            scale *= fit;
        }
        painter->drawImage(QRectF(0, 0, area.width() * scale, area.height() * scale), image);
    }
    return printer.endDoc();
}

PrintResult printScreen(QWidget *screen) {
    return printScreen(screen, currentPrinterTarget());
}

PrintResult printScreen(QWidget *screen, PrinterTarget &printer) {
    return printScreenScaled(screen, printer, false);
}

PrintResult printScreenWithinPage(QWidget *screen) {
    return printScreenWithinPage(screen, currentPrinterTarget());
}

PrintResult printScreenWithinPage(QWidget *screen, PrinterTarget &printer) {
    return printScreenScaled(screen, printer, true);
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
    const QSize pageSize(twipsToPixels(page.width()), twipsToPixels(page.height()));
    screen->resize(pageSize);
    if (arrange)
        arrange();
    const bool enlarged =
        screen->width() > pageSize.width() || screen->height() > pageSize.height();
    const PrintResult result = enlarged ? printScreenWithinPage(screen) : printScreen(screen);
    screen->resize(ownSize);
    return result;
}

} // namespace platform

/*
 * Keeps a preview's drawing in an off-screen image of the frame's inner area. The base class draws
 * through painterForDrawing(), and drawingDone() then closes the painter and asks for a repaint,
 * which copies the image to the widget. Whatever uses the image calls syncCanvas() first, so a
 * resize takes effect at the next use. The page size never sizes the image by itself;
 * setUpPreview() uses the printer's page to give the picture its proportions and scale.
 */
#include "platform/PreviewTarget.h"

#include "platform/AppInfo.h"

#include <QPaintEvent>

#include <cmath>

namespace platform {

namespace {

// The picture's image is measured as the screen is: 96 dots per inch, so its pixel is 15 twips.
constexpr int DotsPerMetre = 3780;

// A4, as every printer is assumed to be until told otherwise.
const QSizeF A4Twips(210 * TwipsPerMillimetre, 297 * TwipsPerMillimetre);

} // namespace

PreviewTarget::PreviewTarget(QWidget *parent) : QFrame(parent), m_pagePortraitTwips(A4Twips) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

PreviewTarget::~PreviewTarget() = default;

void PreviewTarget::setOrientation(Orientation orientation) {
    m_orientation = orientation;
}

double PreviewTarget::pageWidthTwips() const {
    return m_orientation == Orientation::Landscape ? m_pagePortraitTwips.height()
                                                   : m_pagePortraitTwips.width();
}

double PreviewTarget::pageHeightTwips() const {
    return m_orientation == Orientation::Landscape ? m_pagePortraitTwips.width()
                                                   : m_pagePortraitTwips.height();
}

void PreviewTarget::setPageSizeTwips(const QSizeF &portrait) {
    if (portrait.width() > 0 && portrait.height() > 0)
        m_pagePortraitTwips = portrait;
}

// A changed size gives a new blank image with the old one copied to its top-left corner: a larger
// area gains background, and a smaller one loses what lay outside for good.
void PreviewTarget::syncCanvas() const {
    const QSize inner = contentsRect().size().expandedTo(QSize(0, 0));
    // toDevice() and the font metrics come through here while m_painter is open on the image, so
    // an unchanged size must leave the image in place.
    if (m_canvas.size() == inner)
        return;
    QImage canvas(inner, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(DotsPerMetre);
    canvas.setDotsPerMeterY(DotsPerMetre);
    if (!canvas.isNull()) {
        canvas.fill(m_backColor);
        if (!m_canvas.isNull()) {
            QPainter copy(&canvas);
            copy.drawImage(0, 0, m_canvas);
        }
    }
    m_canvas = canvas;
}

QSizeF PreviewTarget::surfaceTwips() const {
    syncCanvas();
    return QSizeF(m_canvas.width() * TwipsPerPixel, m_canvas.height() * TwipsPerPixel);
}

double PreviewTarget::devicePerTwip() const {
    return 1.0 / TwipsPerPixel;
}

QPaintDevice *PreviewTarget::metricsDevice() const {
    syncCanvas();
    return &m_canvas;
}

double PreviewTarget::dotTwips() const {
    return TwipsPerPixel;
}

QPainter *PreviewTarget::painterForDrawing() {
    syncCanvas();
    if (m_canvas.isNull())
        return nullptr;
    if (!m_painter.isActive() && !m_painter.begin(&m_canvas))
        return nullptr;
    return &m_painter;
}

void PreviewTarget::drawingDone() {
    // The painter is closed after every drawing so the image can be shown and copied at any time.
    m_painter.end();
    update();
}

void PreviewTarget::cls() {
    discardDots();
    syncCanvas();
    if (!m_canvas.isNull())
        m_canvas.fill(m_backColor);
    resetPosition();
    update();
}

void PreviewTarget::newPage() {
    flushDots();
    resetPosition();
}

PrintResult PreviewTarget::endDoc() {
    flushDots();
    return {};
}

void PreviewTarget::refresh() {
    flushDots();
    update();
}

QImage PreviewTarget::image() const {
    // pset() only gathers dots; without this the copy would lack the latest ones.
    const_cast<PreviewTarget *>(this)->flushDots();
    syncCanvas();
    return m_canvas;
}

void PreviewTarget::paintEvent(QPaintEvent *event) {
    // Flushing may ask for one more repaint through drawingDone(); that one finds no dots left, so
    // the repaints do not go on.
    flushDots();
    QFrame::paintEvent(event);
    syncCanvas();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_canvas);
}

double setUpPreview(PreviewTarget &picture, PrintTarget &printer, Orientation orientation,
                    ScaleMode unit) {
    printer.setOrientation(orientation);
    const double pageWidth = printer.pageWidthTwips();
    const double pageHeight = printer.pageHeightTwips();
    // The printer reports its page already turned, while the picture stores it in portrait and
    // turns it itself. Landscape A4 arrives as 16839.9 by 11907 and is stored as 11907 by 16839.9.
    picture.setPageSizeTwips(orientation == Orientation::Landscape ? QSizeF(pageHeight, pageWidth)
                                                                   : QSizeF(pageWidth, pageHeight));
    picture.setOrientation(orientation);

    // Fit the page into the space the picture has: the limiting side keeps its length.
    const QSize inner = picture.contentsRect().size();
    const QSize frame = picture.size() - inner;
    const double heightRatio = inner.height() * TwipsPerPixel / pageHeight;
    const double widthRatio = inner.width() * TwipsPerPixel / pageWidth;
    double ratio;
    // The smaller ratio limits. An inner area of 6000 by 9000 twips for portrait A4 gives 0.504 by
    // width and 0.534 by height, so the width stays and the height shrinks to about 8486 twips.
    // The frame is added back because resize() takes the outer size.
    if (heightRatio < widthRatio) {
        ratio = heightRatio;
        picture.resize(twipsToPixels(pageWidth * ratio) + frame.width(), picture.height());
    } else {
        ratio = widthRatio;
        picture.resize(picture.width(), twipsToPixels(pageHeight * ratio) + frame.height());
    }

    // The whole page is mapped onto the reduced picture, so drawings keep using page coordinates;
    // portrait A4 in centimetres becomes 21 by 29.7.
    const double perUnit = unit == ScaleMode::Centimetres ? TwipsPerCentimetre : 1.0;
    picture.setUserScale(0, 0, pageWidth / perUnit, pageHeight / perUnit);
    picture.setFontName(printer.fontName());
    picture.setFontSize(printer.fontSize() * ratio);
    picture.setForeColor(printer.foreColor());
    picture.cls();
    return ratio;
}

} // namespace platform

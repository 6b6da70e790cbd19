/*
 * Keeps each drawing as a QPicture of its own and replays the list whenever the box is painted or
 * rendered to an image. A drawing opens with painterForDrawing() and closes with drawingDone(),
 * which schedules the repaint. Recordings hold pixels counted from the inner area's corner, so a
 * later change of scale, clip or size affects only what is drawn afterwards. Mouse positions go
 * the other way, from widget pixels to scale units through toScale().
 */
#include "platform/PictureBox.h"

#include "platform/AppInfo.h"
#include "platform/Controls.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent) {
    setBorder(true);
    setAutoFillBackground(false);
}

PictureBox::~PictureBox() {
    if (m_recorder.isActive())
        m_recorder.end();
}

void PictureBox::setBorder(bool on) {
    if (on) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // Switching the frame changes contentsRect() without a resize, so the extent of the scale is
    // worked out again here.
    applyOrigin();
    update();
}

bool PictureBox::border() const {
    return frameStyle() != QFrame::NoFrame;
}

// The frame is added outside the requested area: with a 1-pixel border, a left of 150 twips and a
// width of 1500 give a widget at pixel 9 that is 102 pixels wide.
void PictureBox::setInnerGeometryTwips(double left, double top, double width, double height) {
    const int frame = frameWidth();
    setGeometry(twipsToPixels(left) - frame, twipsToPixels(top) - frame,
                twipsToPixels(width) + 2 * frame, twipsToPixels(height) + 2 * frame);
    // A widget that is not shown gets no resize event yet, so the scale is brought up to date
    // directly.
    applyOrigin();
}

void PictureBox::setBackColor(const QColor &colour) {
    m_backColor = colour;
    update();
}

// A width below 1 is ignored and the former one stays in force.
void PictureBox::setDrawWidth(int pixels) {
    if (pixels >= 1)
        m_drawWidth = pixels;
}

void PictureBox::setScaleOrigin(double left, double top) {
    m_originSet = true;
    m_originLeft = left;
    m_originTop = top;
    applyOrigin();
}

// Passing the inner size in twips as the extent is what makes one unit one twip. Once an origin
// has been set, each resize comes through here and replaces a scale given by setUserScale().
void PictureBox::applyOrigin() {
    if (!m_originSet)
        return;
    const double width = innerWidthTwips();
    const double height = innerHeightTwips();
    // A box that has no size yet keeps the origin and takes it on when it gets one.
    if (width > 0 && height > 0)
        setUserScale(m_originLeft, m_originTop, width, height);
}

double PictureBox::innerWidthTwips() const {
    return contentsRect().width() * TwipsPerPixel;
}

double PictureBox::innerHeightTwips() const {
    return contentsRect().height() * TwipsPerPixel;
}

// Pixels become twips, then scale units. With an inner width of 100 pixels (1500 twips) and a
// scale width of 50, a point 20 pixels inside is 300 twips in, which is 10 units right of
// scaleLeft(). An empty surface uses a factor of 1 to avoid dividing by zero.
QPointF PictureBox::toScale(const QPointF &widgetPixels) const {
    const QSizeF surface = surfaceTwips();
    const double perTwipX = surface.width() > 0 ? scaleWidth() / surface.width() : 1.0;
    const double perTwipY = surface.height() > 0 ? scaleHeight() / surface.height() : 1.0;
    const QPointF inner = widgetPixels - QPointF(contentsRect().topLeft());
    return {scaleLeft() + inner.x() * TwipsPerPixel * perTwipX,
            scaleTop() + inner.y() * TwipsPerPixel * perTwipY};
}

QPointF PictureBox::toWidget(double x, double y) const {
    const QSizeF surface = surfaceTwips();
    const double perTwipX = surface.width() > 0 ? scaleWidth() / surface.width() : 1.0;
    const double perTwipY = surface.height() > 0 ? scaleHeight() / surface.height() : 1.0;
    return QPointF(contentsRect().topLeft()) + QPointF((x - scaleLeft()) / perTwipX / TwipsPerPixel,
                                                       (y - scaleTop()) / perTwipY / TwipsPerPixel);
}

// A text wider than the band gets a negative offset and sticks out equally on both sides.
void PictureBox::printCentred(const QString &text, double left, double width, double y) {
    setCurrentX(left + (width - textWidth(text)) / 2);
    setCurrentY(y);
    print(text);
}

void PictureBox::setClip(double x1, double y1, double x2, double y2) {
    const QPointF corner(contentsRect().topLeft());
    // The rectangle is turned into pixels now, so a later change of scale does not move it.
    // Normalizing lets the corners come in either order.
    m_clip = QRectF(toWidget(x1, y1) - corner, toWidget(x2, y2) - corner).normalized();
    m_clipped = true;
}

void PictureBox::clearClip() {
    m_clipped = false;
}

// The recorder must end first, because it may still be painting into a picture about to be
// destroyed. Scale, clip and draw width survive the clearing.
void PictureBox::cls() {
    if (m_recorder.isActive())
        m_recorder.end();
    discardDots();
    m_drawings.clear();
    setCurrentX(scaleLeft());
    setCurrentY(scaleTop());
    update();
}

// Nothing is erased: the box has a single surface, so what follows is drawn over what is already
// there.
void PictureBox::newPage() {
    flushDots();
}

PrintResult PictureBox::endDoc() {
    flushDots();
    return {};
}

void PictureBox::refresh() {
    flushDots();
    update();
}

QSizeF PictureBox::surfaceTwips() const {
    return {innerWidthTwips(), innerHeightTwips()};
}

double PictureBox::devicePerTwip() const {
    // The drawings are recorded in the widget's own pixels and replayed at whatever resolution
    // the box is painted.
    return 1.0 / TwipsPerPixel;
}

QPaintDevice *PictureBox::metricsDevice() const {
    return const_cast<PictureBox *>(this);
}

// Gives a painter on a fresh picture at the end of the list, or null when recording cannot start;
// the empty picture is then removed so that drawingCount() stays right. The painter belongs to the
// box and serves until drawingDone().
QPainter *PictureBox::painterForDrawing() {
    // Adding to the vector may move its pictures, which must not happen while the recorder is
    // active on one of them.
    if (m_recorder.isActive())
        m_recorder.end();
    m_drawings.emplace_back();
    if (!m_recorder.begin(&m_drawings.back())) {
        m_drawings.pop_back();
        return nullptr;
    }
    m_recorder.setRenderHint(QPainter::Antialiasing, false);
    if (m_clipped)
        m_recorder.setClipRect(m_clip);
    return &m_recorder;
}

void PictureBox::drawingDone() {
    m_recorder.end();
    update();
}

// A draw width of 2 pixels gives 30 twips.
double PictureBox::dotTwips() const {
    return m_drawWidth * TwipsPerPixel;
}

// Replays in the order of drawing, so later drawings cover earlier ones.
void PictureBox::drawRecorded(QPainter &painter) const {
    for (const QPicture &drawing : m_drawings)
        painter.drawPicture(QPointF(0, 0), drawing);
}

void PictureBox::paintEvent(QPaintEvent *event) {
    const_cast<PictureBox *>(this)->flushDots();
    {
        // This painter lives in its own block because QFrame::paintEvent() opens another on the
        // same widget, and only one may be active at a time.
        QPainter painter(this);
        const QRect inner = contentsRect();
        painter.fillRect(inner, m_backColor);
        painter.setClipRect(inner);
        painter.translate(inner.topLeft());
        drawRecorded(painter);
    }
    QFrame::paintEvent(event);
}

// The frame is left out. At scale 2 an inner area of 100 by 80 pixels gives an image of 200 by
// 160; the device pixel ratio lets the recordings keep their own coordinates. An empty inner area
// gives a null image.
QImage PictureBox::image(double scale) const {
    const_cast<PictureBox *>(this)->flushDots();
    const QSize inner = contentsRect().size();
    QImage picture(inner * scale, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(scale);
    picture.fill(m_backColor);
    QPainter painter(&picture);
    drawRecorded(painter);
    return picture;
}

void PictureBox::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    applyOrigin();
}

void PictureBox::mousePressEvent(QMouseEvent *event) {
    const QPointF at = toScale(event->position());
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    emit MouseDown(mouseButtonCode(event->button()), shiftState(event->modifiers()), at.x(),
                   at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
    // Taken before MouseUp is emitted, so Click reports the same point even if a handler changes
    // the scale.
    const QPointF at = toScale(event->position());
    emit MouseUp(mouseButtonCode(event->button()), shiftState(event->modifiers()), at.x(), at.y());
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        // A release outside the inner area, on the border included, still ends the press but gives
        // no Click.
        if (contentsRect().contains(event->position().toPoint()))
            emit Click(at.x(), at.y());
    }
}

} // namespace platform

/*
 * Turns drawing calls in the current scale into painter calls in device units. Points pass through
 * toDevice(), from scale units to twips of the drawing area and then to device units, while the
 * text measures go the opposite way; the derived target supplies the area, the resolution and the
 * painter. Dots from pset() wait in m_dots until a colour change, a full batch or another drawing
 * call flushes them. The two guard classes at the end change the scale or the font size for a
 * scope and then put it back.
 */
#include "platform/PrintTarget.h"

#include "platform/AppInfo.h"
#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Dots are drawn in batches; a page of shading is tens of thousands of them, and one batch of
// this size keeps the memory small without costing speed.
constexpr qsizetype DotBatch = 20000;

} // namespace

PrintTarget::PrintTarget() {
    setDefaultFont();
}

PrintTarget::~PrintTarget() = default;

void PrintTarget::setScaleMode(ScaleMode mode) {
    // The scale getters depend on m_scaleMode, so the mode changes only after they are read.
    // Coming from another mode overwrites any earlier user rectangle: from centimetres on an A4
    // sheet it becomes (0, 0, 21, 29.7).
    if (mode == ScaleMode::User && m_scaleMode != ScaleMode::User) {
        // A user scale starts from the scale in force, as if the caller had set it.
        m_userLeft = scaleLeft();
        m_userTop = scaleTop();
        m_userWidth = scaleWidth();
        m_userHeight = scaleHeight();
    }
    m_scaleMode = mode;
}

void PrintTarget::setUserScale(double left, double top, double width, double height) {
    // A zero side would make the units per twip zero, and toDevice() divides by them. Negative
    // sides are accepted and reverse the axis.
    if (width == 0 || height == 0)
        return;
    m_userLeft = left;
    m_userTop = top;
    m_userWidth = width;
    m_userHeight = height;
    m_scaleMode = ScaleMode::User;
}

double PrintTarget::scaleLeft() const {
    return m_scaleMode == ScaleMode::User ? m_userLeft : 0.0;
}

double PrintTarget::scaleTop() const {
    return m_scaleMode == ScaleMode::User ? m_userTop : 0.0;
}

double PrintTarget::scaleWidth() const {
    switch (m_scaleMode) {
    case ScaleMode::User:
        return m_userWidth;
    case ScaleMode::Centimetres:
        return surfaceTwips().width() / TwipsPerCentimetre;
    case ScaleMode::Twips:
        break;
    }
    return surfaceTwips().width();
}

double PrintTarget::scaleHeight() const {
    switch (m_scaleMode) {
    case ScaleMode::User:
        return m_userHeight;
    case ScaleMode::Centimetres:
        return surfaceTwips().height() / TwipsPerCentimetre;
    case ScaleMode::Twips:
        break;
    }
    return surfaceTwips().height();
}

// A user scale 11907 wide on an area of 6000 twips gives 1.9845 units per twip. An area without
// width gives 1, which keeps the division in toDevice() defined.
double PrintTarget::unitsPerTwipX() const {
    const double w = surfaceTwips().width();
    return w > 0 ? scaleWidth() / w : 1.0;
}

double PrintTarget::unitsPerTwipY() const {
    const double h = surfaceTwips().height();
    return h > 0 ? scaleHeight() / h : 1.0;
}

// With that scale and a left edge of 0, x = 5953.5 is 3000 twips into the area, which is pixel 200
// at 15 twips per pixel.
QPointF PrintTarget::toDevice(double x, double y) const {
    const double perTwip = devicePerTwip();
    return {(x - scaleLeft()) / unitsPerTwipX() * perTwip,
            (y - scaleTop()) / unitsPerTwipY() * perTwip};
}

void PrintTarget::setFontName(const QString &name) {
    m_fontName = name;
}

void PrintTarget::setFontSize(double points) {
    if (points > 0)
        m_fontSize = points;
}

void PrintTarget::setFontBold(bool bold) {
    m_fontBold = bold;
}

void PrintTarget::setForeColor(const QColor &colour) {
    m_foreColor = colour;
}

void PrintTarget::setDefaultFont() {
    m_fontName = DefaultPrintFontName;
    m_fontSize = DefaultPrintFontSize;
    m_fontBold = false;
}

QFont PrintTarget::font() const {
    return makeFont(m_fontName, m_fontSize, m_fontBold);
}

void PrintTarget::print(const QString &text) {
    if (!text.isEmpty()) {
        // Flushing takes the painter itself and ends with drawingDone(), which may close it, so it
        // must come before this call asks for the painter.
        flushDots();
        if (QPainter *painter = painterForDrawing()) {
            const QFont f = font();
            painter->setFont(f);
            painter->setPen(m_foreColor);
            const QPointF at = toDevice(m_currentX, m_currentY);
            const QFontMetricsF metrics(f, metricsDevice());
            // drawText() places the baseline, so the ascent is added to put the top of the text at
            // the current point.
            painter->drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
            drawingDone();
        }
    }
    // The point moves on even for an empty text or when no painter is available, so an empty text
    // works as a blank line and the layout does not depend on the output.
    m_currentY += textHeight(text);
    m_currentX = scaleLeft();
}

// The absolute value keeps the width positive under a user scale with a reversed axis. At 15 twips
// per pixel and 1.9845 units per twip, 100 pixels measure 2976.75 units.
double PrintTarget::textWidth(const QString &text) const {
    const QFontMetricsF metrics(font(), metricsDevice());
    return metrics.horizontalAdvance(text) / devicePerTwip() * std::abs(unitsPerTwipX());
}

double PrintTarget::textHeight(const QString &) const {
    const QFontMetricsF metrics(font(), metricsDevice());
    return metrics.height() / devicePerTwip() * std::abs(unitsPerTwipY());
}

void PrintTarget::line(double x1, double y1, double x2, double y2, const QColor &colour) {
    flushDots();
    if (QPainter *painter = painterForDrawing()) {
        QPen pen(colour, dotTwips() * devicePerTwip());
        pen.setCapStyle(Qt::SquareCap); // so the corners of a ruled table meet
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(toDevice(x1, y1), toDevice(x2, y2));
        drawingDone();
    }
    m_currentX = x2;
    m_currentY = y2;
}

void PrintTarget::box(double x1, double y1, double x2, double y2, const QColor &colour,
                      bool filled) {
    flushDots();
    if (QPainter *painter = painterForDrawing()) {
        // Corners may come in any order, and a reversed axis swaps them too; normalizing gives a
        // rectangle with positive sides.
        const QRectF rect = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
        if (filled) {
            painter->fillRect(rect, colour);
        } else {
            QPen pen(colour, dotTwips() * devicePerTwip());
            pen.setJoinStyle(Qt::MiterJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect);
        }
        drawingDone();
    }
    m_currentX = x2;
    m_currentY = y2;
}

void PrintTarget::pset(double x, double y, const QColor &colour) {
    // A batch has one colour, so the gathered dots must be drawn before m_dotColour is
    // overwritten.
    if (!m_dots.isEmpty() && (colour != m_dotColour || m_dots.size() >= DotBatch))
        flushDots();
    m_dotColour = colour;
    const double side = dotTwips() * devicePerTwip();
    const QPointF at = toDevice(x, y);
    // Dots are stored in device units, centred on their point, so a later change of scale does not
    // move those already gathered.
    m_dots.append(QRectF(at.x() - side / 2, at.y() - side / 2, side, side));
    m_currentX = x;
    m_currentY = y;
}

void PrintTarget::flushDots() {
    if (m_dots.isEmpty())
        return;
    QVector<QRectF> dots;
    // The list is emptied before drawing, so dots are dropped when there is no painter instead of
    // piling up.
    dots.swap(m_dots);
    if (QPainter *painter = painterForDrawing()) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_dotColour);
        fillDots(*painter, dots);
        painter->restore();
        drawingDone();
    }
}

void PrintTarget::fillDots(QPainter &painter, const QVector<QRectF> &dots) {
    // pset() flushes at DotBatch, so a batch never exceeds 20000 dots and its size fits an int.
    painter.drawRects(dots.constData(), int(dots.size()));
}

void PrintTarget::resetPosition() {
    m_currentX = 0;
    m_currentY = 0;
}

double screenTextWidth(const QWidget &screen, const QString &text) {
    const QFontMetricsF metrics(screen.font(), &screen);
    return metrics.horizontalAdvance(text) * TwipsPerPixel;
}

double screenTextHeight(const QWidget &screen, const QString &) {
    const QFontMetricsF metrics(screen.font(), &screen);
    return metrics.height() * TwipsPerPixel;
}

TwipsScale::TwipsScale(PrintTarget &target)
    : m_target(target), m_mode(target.scaleMode()), m_left(target.scaleLeft()),
      m_top(target.scaleTop()), m_width(target.scaleWidth()), m_height(target.scaleHeight()) {
    m_target.setScaleMode(ScaleMode::Twips);
}

TwipsScale::~TwipsScale() {
    // Going back with setScaleMode(ScaleMode::User) would adopt the twips scale as the user
    // rectangle, so the saved rectangle is set explicitly.
    if (m_mode == ScaleMode::User)
        m_target.setUserScale(m_left, m_top, m_width, m_height);
    else
        m_target.setScaleMode(m_mode);
}

// The first guess scales the size by width over natural width, rounded down to a tenth: 10 points,
// a text 3000 wide and room for 2000 give 6.6. A width of zero or less leaves the size alone.
FittedFont::FittedFont(PrintTarget &target, const QString &text, double width)
    : m_target(target), m_size(target.fontSize()) {
    const double natural = target.textWidth(text);
    if (natural <= width || width <= 0)
        return;
    // Text widths follow the size closely; the loop takes up what hinting leaves over.
    double size = std::max(MinimumSize, std::floor(m_size * width / natural * 10) / 10);
    target.setFontSize(size);
    // Each step takes off 0.1 point and stops at MinimumSize, so the loop ends even for a text
    // that cannot fit, which then stays wider than asked.
    while (size > MinimumSize && target.textWidth(text) > width) {
        size = std::max(MinimumSize, size - 0.1);
        target.setFontSize(size);
    }
}

FittedFont::~FittedFont() {
    m_target.setFontSize(m_size);
}

} // namespace platform

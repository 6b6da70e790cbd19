/*
 * Draws lines and simple figures as widgets of their own. A line keeps its end points in twips of
 * its container and derives its widget rectangle from them, so changes to points or width pass
 * through place(). A shape works the other way round: it is given its rectangle from outside and
 * fits the figure into it when painting, so its setters only ask for a repaint.
 */
#include "platform/Shapes.h"

#include "platform/AppInfo.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

Line::Line(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setX1(double twips) {
    setPoints(twips, m_y1, m_x2, m_y2);
}

void Line::setY1(double twips) {
    setPoints(m_x1, twips, m_x2, m_y2);
}

void Line::setX2(double twips) {
    setPoints(m_x1, m_y1, twips, m_y2);
}

void Line::setY2(double twips) {
    setPoints(m_x1, m_y1, m_x2, twips);
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
    // One bad value rejects all four, so the line keeps its former position. At 15 twips to the
    // pixel the limit is a million pixels, which keeps the conversion to int in range.
    for (double v : {x1, y1, x2, y2})
        if (!std::isfinite(v) || std::fabs(v) > 1.5e7)
            return;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::setBorderColor(const QColor &color) {
    m_color = color;
    update();
}

void Line::setBorderWidth(int pixels) {
    m_width = std::max(1, pixels);
    // The width is part of the widget's rectangle, so a repaint alone would leave a thicker line
    // cut off.
    place();
}

void Line::copyLookFrom(const Line &other) {
    m_color = other.m_color;
    m_width = other.m_width;
    // The end points are copied too, so the line lands on the other's coordinates in its own
    // container; place() then applies the copied width.
    setPoints(other.m_x1, other.m_y1, other.m_x2, other.m_y2);
}

// The widget covers the line's bounding box and the pen around it.
void Line::place() {
    // The end points may come in either order. From (150, 300) to (1500, 300) with width 1, the
    // pixels run from (10, 20) to (100, 20) and the widget is 93 by 3 at (9, 19); without the
    // margin a thick pen would be cut off.
    const int left = std::min(twipsToPixels(m_x1), twipsToPixels(m_x2)) - m_width;
    const int top = std::min(twipsToPixels(m_y1), twipsToPixels(m_y2)) - m_width;
    const int right = std::max(twipsToPixels(m_x1), twipsToPixels(m_x2)) + m_width;
    const int bottom = std::max(twipsToPixels(m_y1), twipsToPixels(m_y2)) + m_width;
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    update();
}

void Line::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(m_color, m_width));
    // The points are relative to the container, the painter to this widget; in the example above
    // the line is drawn from (1, 1) to (91, 1).
    const QPoint origin = pos();
    painter.drawLine(QPoint(twipsToPixels(m_x1), twipsToPixels(m_y1)) - origin,
                     QPoint(twipsToPixels(m_x2), twipsToPixels(m_y2)) - origin);
}

Shape::Shape(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(ShapeKind shape) {
    m_shape = shape;
    update();
}

void Shape::setFillColor(const QColor &color) {
    m_fill = color;
    update();
}

void Shape::setBorderColor(const QColor &color) {
    m_border = color;
    update();
}

void Shape::setBorderWidth(int pixels) {
    m_width = std::max(0, pixels);
    update();
}

// Unlike a line, a shape does not take over the other's position or size.
void Shape::copyLookFrom(const Shape &other) {
    m_shape = other.m_shape;
    m_fill = other.m_fill;
    m_border = other.m_border;
    m_width = other.m_width;
    update();
}

void Shape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Width 0 needs NoPen, because Qt draws a pen of width 0 as a one-pixel line.
    painter.setPen(m_width > 0 ? QPen(m_border, m_width) : QPen(Qt::NoPen));
    painter.setBrush(m_fill.isValid() ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    // The pen is centred on the outline, so half of it would fall outside the widget without this
    // inset.
    const double inset = m_width / 2.0;
    QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const bool square = m_shape == ShapeKind::Square || m_shape == ShapeKind::Circle ||
                        m_shape == ShapeKind::RoundedSquare;
    if (square) {
        // In a 100 by 60 control with border 2 the area is 98 by 58, so the side is 58 and the
        // figure starts at (21, 1).
        const double side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    switch (m_shape) {
    case ShapeKind::Oval:
    case ShapeKind::Circle:
        painter.drawEllipse(area);
        break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
        const double radius = std::min(area.width(), area.height()) / 6;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    // Rectangle and Square end here; the square was already cut to equal sides above.
    default:
        painter.drawRect(area);
        break;
    }
}

} // namespace platform

#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A line drawn as a control: its end points X1, Y1, X2, Y2 are in twips in its container, like
// any control's position. It takes no mouse input; a click on it reaches what lies beneath.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);

    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setX1(double twips);
    void setY1(double twips);
    void setX2(double twips);
    void setY2(double twips);
    void setPoints(double x1, double y1, double x2, double y2);

    QColor borderColor() const { return m_color; }
    void setBorderColor(const QColor &color);
    int borderWidth() const { return m_width; } // pixels
    void setBorderWidth(int pixels);

    void copyLookFrom(const Line &other);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_color = Qt::black;
    int m_width = 1;
};

enum class ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5,
};

// A filled or outlined figure drawn as a control, placed with the twips helpers. A square or
// circle takes the shorter side of the control, centred. It takes no mouse input.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    ShapeKind shape() const { return m_shape; }
    void setShape(ShapeKind shape);
    // A shape is filled only when it has a fill colour; an invalid colour leaves it outlined.
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    QColor borderColor() const { return m_border; }
    void setBorderColor(const QColor &color);
    int borderWidth() const { return m_width; }
    void setBorderWidth(int pixels);

    void copyLookFrom(const Shape &other);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShapeKind m_shape = ShapeKind::Rectangle;
    QColor m_fill;
    QColor m_border = Qt::black;
    int m_width = 1;
};

} // namespace platform

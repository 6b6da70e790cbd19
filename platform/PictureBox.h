#pragma once

#include "platform/PrintTarget.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QString>

#include <vector>

namespace platform {

// A picture box for the result graphs: a surface with a scale of the caller's choosing on which
// the graphs draw their lines, boxes and texts at the current point. It is a print target, so a
// drawing routine written for it draws in the same calls on the printer, and screen and paper
// agree.
//
// Scale. Units are twips of the box's inner area unless the caller moves the origin: with
// setScaleOrigin(left, top) the inner area's top-left corner has the coordinates (left, top), and
// x and y grow right and down in twips from there. The graphs put the origin so that y = 0 is the
// bottom edge (a top of minus the inner height) and draw values at negative y. Resizing the box
// keeps the origin and the unit, so a box drawn at half size with its origin halved shows the
// half-size drawing. setUserScale() of the print target maps any rectangle onto the inner area.
//
// What is drawn is kept, call by call, until cls(): the box repaints it whenever it is shown,
// covered, printed as part of its screen, or rendered at a higher resolution, always from the
// drawing calls themselves (lines and text stay sharp at any resolution).
//
// The mouse arrives in the units of the scale, so that the graph under the pointer can be found:
// MouseDown and MouseUp with the button (1 left, 2 right, 4 middle) and the shift state, and Click
// for a left press and release on the box.
class PictureBox : public QFrame, public PrintTarget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // --- Look ---
    // A single-line border round the inner area, or none. The border lies outside the inner
    // area: setInnerGeometryTwips() places the inner area itself.
    void setBorder(bool on);
    bool border() const;
    // Places and sizes the box so that its inner area has this place and size in its container.
    void setInnerGeometryTwips(double left, double top, double width, double height);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);
    // Width in pixels of the lines that line() and the outline of box() draw (1 by default).
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels);

    // --- Scale ---
    // Puts the inner area's top-left corner at (left, top); one unit is one twip.
    void setScaleOrigin(double left, double top);
    // The inner area in twips.
    double innerWidthTwips() const;
    double innerHeightTwips() const;
    // A point of the inner area given in pixels from the widget's top-left corner, in the units
    // of the scale; and the reverse.
    QPointF toScale(const QPointF &widgetPixels) const;
    QPointF toWidget(double x, double y) const;

    // --- Drawing, besides the print target's line(), box() and print() ---
    // A text centred horizontally in the band [left, left + width] with its top at y, in the
    // current font and colour; the current point moves as print() moves it.
    void printCentred(const QString &text, double left, double width, double y);
    // Limits the drawing calls that follow to a rectangle of the scale (x1, y1, x2, y2), as a
    // label keeps its caption inside its own edges; clearClip() lifts the limit.
    void setClip(double x1, double y1, double x2, double y2);
    void clearClip();
    // Forgets everything drawn and puts the current point at the origin.
    void cls() override;
    // Number of drawing calls kept (a line, a box, a text each count one).
    int drawingCount() const { return static_cast<int>(m_drawings.size()); }
    // The box's inner area as drawn, at `scale` times its pixel size.
    QImage image(double scale = 1.0) const;

    // --- The page imitated: the inner area itself ---
    Orientation orientation() const override { return Orientation::Portrait; }
    void setOrientation(Orientation) override {}
    double pageWidthTwips() const override { return innerWidthTwips(); }
    double pageHeightTwips() const override { return innerHeightTwips(); }
    void newPage() override;
    PrintResult endDoc() override;
    void refresh() override;

signals:
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    void Click(double X, double Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    QSizeF surfaceTwips() const override;
    double devicePerTwip() const override;
    QPaintDevice *metricsDevice() const override;
    QPainter *painterForDrawing() override;
    void drawingDone() override;
    double dotTwips() const override;

private:
    void applyOrigin();
    void drawRecorded(QPainter &painter) const;

    std::vector<QPicture> m_drawings;
    QPainter m_recorder;
    QColor m_backColor = Qt::white;
    int m_drawWidth = 1;
    bool m_originSet = false;
    double m_originLeft = 0;
    double m_originTop = 0;
    bool m_leftPressed = false;
    bool m_clipped = false;
    QRectF m_clip; // in the widget's pixels from the inner area's corner
};

} // namespace platform

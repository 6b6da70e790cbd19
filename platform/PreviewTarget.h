#pragma once

#include "platform/PrintTarget.h"

#include <QFrame>
#include <QImage>
#include <QPainter>

namespace platform {

// A picture on a screen that page drawings can be made on: the print previews. It keeps what was
// drawn in an image of its inner area (the image persists until cleared and survives repaints),
// and it imitates a printer page, whose size and orientation setUpPreview() takes from the
// printer. Dots and lines are one pixel; text is drawn in the picture's own font.
class PreviewTarget : public QFrame, public PrintTarget {
    Q_OBJECT
public:
    explicit PreviewTarget(QWidget *parent = nullptr);
    ~PreviewTarget() override;

    // The page imitated; setting the orientation swaps its width and height.
    Orientation orientation() const override { return m_orientation; }
    void setOrientation(Orientation orientation) override;
    double pageWidthTwips() const override;
    double pageHeightTwips() const override;
    // The page in portrait, in twips.
    void setPageSizeTwips(const QSizeF &portrait);

    void cls() override;
    // A preview shows one page at a time: its callers clear it and draw the next page themselves.
    void newPage() override;
    // Nothing is sent from a preview.
    PrintResult endDoc() override;
    void refresh() override;

    // What the picture shows (its inner area).
    QImage image() const;
    QColor backColor() const { return m_backColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

    QSizeF surfaceTwips() const override;
    double devicePerTwip() const override;
    QPaintDevice *metricsDevice() const override;
    QPainter *painterForDrawing() override;
    void drawingDone() override;
    double dotTwips() const override;

private:
    // Keeps the image the size of the inner area; what was drawn stays in place.
    void syncCanvas() const;

    mutable QImage m_canvas;
    QPainter m_painter;
    QColor m_backColor = Qt::white;
    QSizeF m_pagePortraitTwips;
    Orientation m_orientation = Orientation::Portrait;
};

// Prepares a picture as the image of one page of the printer, the way the previews need it:
// the printer takes the orientation given; the picture keeps its size along the side that limits
// it and takes the page's proportions along the other; its coordinates become the page, (0, 0) to
// (page width, page height), in twips or in centimetres; its font takes the printer's face and
// colour at the printer's size times the ratio; it is cleared. Returns the ratio of the picture
// to the page, by which the drawings scale their font sizes.
double setUpPreview(PreviewTarget &picture, PrintTarget &printer, Orientation orientation,
                    ScaleMode unit = ScaleMode::Twips);

} // namespace platform

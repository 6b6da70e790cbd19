/*
 * Paints a graph's labels and lines onto a picture box and gives numbers their captions. drawLabel
 * works from back to front, ground, border, then caption, and leaves the box with the label's font
 * and colour. drawLine puts the draw width back to 1.
 */
#include "results/GraphElements.h"

#include "platform/NumberText.h"
#include "platform/PictureBox.h"

namespace results {

bool GraphLabel::contains(double x, double y) const {
    // The right and bottom edges lie outside, so two labels that only touch never both claim a
    // point.
    return visible && x >= left && x < left + width && y >= top && y < top + height;
}

void drawLabel(platform::PictureBox &box, const GraphLabel &label) {
    if (!label.visible)
        return;
    const double right = label.left + label.width;
    const double bottom = label.top + label.height;
    if (label.back.isValid() && label.width > 0 && label.height > 0)
        box.box(label.left, label.top, right, bottom, label.back, true);
    if (label.border && label.width > 0 && label.height > 0)
        box.box(label.left, label.top, right, bottom, Qt::black, false);
    if (label.caption.isEmpty())
        return;
    box.setFontSize(label.fontSize);
    box.setFontBold(label.bold);
    box.setForeColor(label.fore);
    double textWidth = box.textWidth(label.caption);
    if (label.shrinkToFit && textWidth > label.width - 15 && textWidth > 0) {
        // A caption 600 twips wide at 10 points in a 495-twip label gets 10 * 480 / 600 = 8
        // points. It is measured again because the alignment below needs the new width.
        box.setFontSize(label.fontSize * (label.width - 15) / textWidth);
        textWidth = box.textWidth(label.caption);
    }
    double x = label.left;
    switch (label.align) {
    case GraphLabel::Align::Left:
        x = label.left + 15;
        break;
    case GraphLabel::Align::Centre:
        x = label.left + (label.width - textWidth) / 2;
        break;
    case GraphLabel::Align::Right:
        x = right - textWidth - 15;
        break;
    }
    // A caption stays inside its label, as on a label control; one that cannot be read whole
    // there is left out rather than shown cut.
    if (label.captionOnlyWhole && textWidth > label.width)
        return;
    box.setClip(label.left, label.top, right, bottom);
    box.setCurrentX(x);
    box.setCurrentY(label.top);
    box.print(label.caption);
    box.clearClip();
}

void drawLine(platform::PictureBox &box, const GraphLine &line) {
    if (!line.visible)
        return;
    box.setDrawWidth(line.width);
    box.line(line.x1, line.y1, line.x2, line.y2, line.colour);
    box.setDrawWidth(1);
}

QString plainNumber(double value) {
    return platform::generalNumberText(value);
}

} // namespace results

/*
 * Adapts the application's style so that a captioned group box has its border running through the
 * middle of the caption. subControlRect() moves the geometry, and drawComplexControl() paints the
 * box in two passes, the frame with a gap cut out for the caption and then the rest. The base
 * style comes back through the proxy for both the rectangles and the frame primitive, which is how
 * drawPrimitive() gets to paint the border. Boxes without a caption and other controls keep the
 * base style's look.
 */
#include "platform/ScreenStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace platform {

namespace {

class ScreenStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box || box->text.isEmpty())
            return rect;
        // Asked of the base style, so without the indent; only its vertical middle is used.
        const QRect label = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        switch (part) {
        case SC_GroupBoxLabel:
        case SC_GroupBoxCheckBox:
            return rect.translated(CaptionIndent, 0);
        case SC_GroupBoxFrame:
            // Moves the top edge alone, the bottom stays: a caption in rows 0 to 15 has its centre
            // at 7, so the frame starts at row 7.
            rect.setTop(label.center().y());
            return rect;
        default:
            return rect;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box || box->text.isEmpty() ||
            !(box->subControls & SC_GroupBoxFrame)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The border stops either side of the caption.
        QRect gap = subControlRect(control, option, SC_GroupBoxLabel, widget);
        // A checkable box has its check box beside the caption, so the gap has to span both.
        if (box->subControls & SC_GroupBoxCheckBox)
            gap = gap.united(subControlRect(control, option, SC_GroupBoxCheckBox, widget));
        QStyleOptionGroupBox frameOnly(*box);
        frameOnly.subControls = SC_GroupBoxFrame;
        painter->save();
        // Two pixels of air on each side: a gap over columns 6 to 65 leaves 4 to 67 undrawn.
        painter->setClipRegion(QRegion(box->rect).subtracted(gap.adjusted(-2, 0, 2, 0)));
        QProxyStyle::drawComplexControl(control, &frameOnly, painter, widget);
        painter->restore();

        // Drawn after restore(), since the clip would cut the caption away, and without the frame,
        // which would otherwise cross it.
        QStyleOptionGroupBox rest(*box);
        rest.subControls &= ~SC_GroupBoxFrame;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        // The frame fills the rectangle it is given: its top is already the caption's middle.
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (element == PE_FrameGroupBox && box && !box->title().isEmpty() && !box->isFlat()) {
            static const QPixmap panel(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
            if (!panel.isNull()) {
                // The 6-pixel corners keep their size while the edges between them stretch to the
                // box.
                qDrawBorderPixmap(painter, option->rect, QMargins(6, 6, 6, 6), panel);
                return;
            }
            // Without the image a plain sunken line, one pixel wide, stands in for it.
            qDrawShadeRect(painter, option->rect, option->palette, true, 1);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static constexpr int CaptionIndent = 6;
};

} // namespace

void installScreenStyle() {
    if (!qApp || dynamic_cast<ScreenStyle *>(QApplication::style()))
        return;
    // QApplication takes ownership of the style.
    QApplication::setStyle(new ScreenStyle);
}

} // namespace platform

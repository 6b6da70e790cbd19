/*
 * Turns twips into checked pixel values for moving and sizing widgets, and keeps children stacked
 * along the top and bottom edges of their container. A container with aligned children owns one
 * AlignedChildren helper, which setAlign() creates on first use. The helper stacks them anew when
 * its event filter sees a size or visibility change, and the size setters also ask for it
 * directly. Which edge a child belongs to is stored on the child itself, as a dynamic property.
 */
#include "platform/Placement.h"

#include "platform/AppInfo.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <optional>

namespace platform {

namespace {

const char *const AlignProperty = "platformAlign";

// Widgets larger than this are a layout that went wrong, not a screen.
constexpr double MaxPixels = 1'000'000;

// The finite test is needed because NaN would pass the comparison after it. At 15 twips per pixel,
// 15,000,000 twips is the largest magnitude accepted.
std::optional<int> pixels(double twips) {
    if (!std::isfinite(twips) || std::fabs(twips / TwipsPerPixel) > MaxPixels)
        return std::nullopt;
    return twipsToPixels(twips);
}

// NaN is not less than 0, so it passes this test and is refused by pixels().
std::optional<int> sizePixels(double twips) {
    if (twips < 0)
        return std::nullopt;
    return pixels(twips);
}

// Keeps the aligned children of one container in the order they were aligned and re-places
// them when the container or one of them changes size or visibility.
class AlignedChildren : public QObject {
public:
    // Being a child of the container, the helper is destroyed with it, so m_container needs no
    // guarding.
    explicit AlignedChildren(QWidget *container) : QObject(container), m_container(container) {
        setObjectName(QStringLiteral("platformAlignedChildren"));
        container->installEventFilter(this);
    }

    // Gives null when the container has no helper and create is false. Only direct children are
    // searched, or the helper of a nested container could be taken for this one's.
    static AlignedChildren *of(QWidget *container, bool create) {
        // Found by its unique name: the class has no meta-object of its own.
        auto *found = static_cast<AlignedChildren *>(container->findChild<QObject *>(
            QStringLiteral("platformAlignedChildren"), Qt::FindDirectChildrenOnly));
        if (!found && create)
            found = new AlignedChildren(container);
        return found;
    }

    // A widget already listed keeps its place in the order, even when it is aligned to another
    // edge.
    void add(QWidget *w) {
        if (!m_children.contains(w)) {
            m_children.append(w);
            w->installEventFilter(this);
        }
    }

    void remove(QWidget *w) {
        m_children.removeAll(w);
        w->removeEventFilter(this);
    }

    // In a container 300 pixels high, two top children of 30 and 20 and a bottom child of 25 land
    // at y = 0, 30 and 275. Each keeps its own height and takes the full width.
    void place() {
        // Setting a child's geometry can send a resize event back through the filter, which would
        // start a second pass inside this one.
        if (m_placing)
            return;
        m_placing = true;
        // A QPointer turns null when its widget is destroyed; such entries must go before the loop
        // dereferences them.
        m_children.removeAll(nullptr);
        const int width = m_container->width();
        int top = 0;
        int bottom = m_container->height();
        for (const QPointer<QWidget> &child : std::as_const(m_children)) {
            // isHidden() is true only for a child hidden in its own right, so children of a
            // container not yet shown are still placed. A child moved to another parent is passed
            // over.
            if (child->isHidden() || child->parentWidget() != m_container)
                continue;
            const int h = child->height();
            if (align(child) == Align::Top) {
                child->setGeometry(0, top, width, h);
                top += h;
            } else {
                bottom -= h;
                child->setGeometry(0, bottom, width, h);
            }
            // The child may be a container with aligned children of its own, and while unshown it
            // gets no resize event to place them.
            placeAlignedChildren(child);
        }
        m_placing = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Resize:
        // These two arrive when a child's own hidden state changes, even while its container is
        // not visible.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched == m_container || m_children.contains(watched))
                place();
            break;
        default:
            break;
        }
        // The event is only observed, so the widget still handles it.
        return false;
    }

private:
    QWidget *m_container;
    QList<QPointer<QWidget>> m_children;
    bool m_placing = false;
};

// A widget that is not shown gets no resize event when its geometry changes, so whatever it
// aligns is re-placed here, and so is the container that aligns it.
void afterGeometryChange(QWidget *w) {
    placeAlignedChildren(w);
    // An aligned widget that grows also shifts the neighbours stacked after it.
    if (align(w) != Align::None && w->parentWidget())
        placeAlignedChildren(w->parentWidget());
}

} // namespace

// Gives the rounded position: a left set to 100 twips becomes 7 pixels and reads back as 105.
double leftTwips(const QWidget *w) {
    return pixelsToTwips(w->x());
}

double topTwips(const QWidget *w) {
    return pixelsToTwips(w->y());
}

double widthTwips(const QWidget *w) {
    return pixelsToTwips(w->width());
}

double heightTwips(const QWidget *w) {
    return pixelsToTwips(w->height());
}

// A move changes no size, so nothing is stacked again; an aligned widget stays where it was put
// until the next placing.
bool setLeftTwips(QWidget *w, double left) {
    const auto x = pixels(left);
    if (!x)
        return false;
    w->move(*x, w->y());
    return true;
}

bool setTopTwips(QWidget *w, double top) {
    const auto y = pixels(top);
    if (!y)
        return false;
    w->move(w->x(), *y);
    return true;
}

bool setWidthTwips(QWidget *w, double width) {
    const auto px = sizePixels(width);
    if (!px)
        return false;
    w->resize(*px, w->height());
    // An aligned widget that is not hidden gets its container's full width back here, whatever
    // width was asked for.
    afterGeometryChange(w);
    return true;
}

bool setHeightTwips(QWidget *w, double height) {
    const auto px = sizePixels(height);
    if (!px)
        return false;
    w->resize(w->width(), *px);
    afterGeometryChange(w);
    return true;
}

bool moveTwips(QWidget *w, double left, double top) {
    const auto x = pixels(left);
    const auto y = pixels(top);
    if (!x || !y)
        return false;
    w->move(*x, *y);
    return true;
}

bool setGeometryTwips(QWidget *w, double left, double top, double width, double height) {
    const auto x = pixels(left);
    const auto y = pixels(top);
    const auto cx = sizePixels(width);
    const auto cy = sizePixels(height);
    // All four values are checked before the widget is touched, so a refused one never leaves it
    // half changed.
    if (!x || !y || !cx || !cy)
        return false;
    w->setGeometry(*x, *y, *cx, *cy);
    afterGeometryChange(w);
    return true;
}

// The alignment is stored even without a parent, but nothing is registered then; the call must be
// repeated once the widget has a container.
void setAlign(QWidget *w, Align alignment) {
    QWidget *container = w->parentWidget();
    w->setProperty(AlignProperty, static_cast<int>(alignment));
    if (!container)
        return;
    if (alignment == Align::None) {
        if (auto *aligned = AlignedChildren::of(container, false))
            aligned->remove(w);
        return;
    }
    AlignedChildren *aligned = AlignedChildren::of(container, true);
    aligned->add(w);
    // Placing at once also covers a widget that was already listed and has only changed edge.
    aligned->place();
}

Align align(const QWidget *w) {
    const QVariant value = w->property(AlignProperty);
    // A widget never given an alignment has no such property and counts as None.
    return value.isValid() ? static_cast<Align>(value.toInt()) : Align::None;
}

void placeAlignedChildren(QWidget *container) {
    if (auto *aligned = AlignedChildren::of(container, false))
        aligned->place();
}

} // namespace platform

#include "platform/AfterPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// Watches the window and every widget in it, since the window itself may paint nothing: a
// window's widgets are painted into its backing store in one pass and the store is flushed
// right after, so a zero timer started by the first paint runs once the flush is done.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *window, std::function<void()> work)
        : QObject(window), m_work(std::move(work)) {
        window->installEventFilter(this);
        for (QWidget *child : window->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::Paint || m_painted)
            return false;
        m_painted = true;
        QTimer::singleShot(0, this, [this] {
            const std::function<void()> work = std::move(m_work);
            deleteLater();
            work();
        });
        return false;
    }

private:
    std::function<void()> m_work;
    bool m_painted = false;
};

} // namespace

void runAfterFirstPaint(QWidget *window, std::function<void()> work) {
    if (window && work)
        new FirstPaintWatch(window, std::move(work));
}

} // namespace platform

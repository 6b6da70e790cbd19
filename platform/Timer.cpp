/*
 * Wraps a QTimer: both setters go through restart(), and each timeout goes through tick(), which
 * decides whether ticked() is raised.
 */
#include "platform/Timer.h"

#include <QPointer>
#include <QTimer>

namespace platform {

Timer::Timer(QObject *parent) : QObject(parent), m_timer(new QTimer(this)) {
    connect(m_timer, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int milliseconds) {
    m_interval = milliseconds;
    restart();
}

void Timer::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    restart();
}

bool Timer::isRunning() const {
    return m_timer->isActive();
}

void Timer::restart() {
    if (m_enabled && m_interval > 0)
        m_timer->start(m_interval);
    else
        m_timer->stop();
}

void Timer::tick() {
    if (!m_enabled || m_interval <= 0 || m_inHandler || signalsBlocked())
        return;
    // A handler may delete this timer; the guarded pointer is then null and the flag is left
    // unwritten.
    QPointer<Timer> alive(this);
    m_inHandler = true;
    emit ticked();
    if (alive)
        m_inHandler = false;
}

} // namespace platform

#pragma once

#include <QObject>

class QTimer;

namespace platform {

// A screen's timer. It runs while Enabled is true and Interval (milliseconds) is above 0, and
// raises ticked() on the user-interface thread between other events, also while a message box
// or a modal screen is open. A tick never starts inside the handler of the previous one: a
// tick due while the handler still runs (it shows a modal screen, say) is skipped, so a
// one-shot that switches itself off at the end of its handler fires once.
//
// Connect the screen's Timer handler to ticked(). A timer that is a child of a screen's window
// stops when the screen unloads.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    // Setting the interval of a running timer starts its count again.
    void setInterval(int milliseconds);
    bool enabled() const { return m_enabled; }
    // Switching a stopped timer on starts its count; switching on a running one changes nothing.
    void setEnabled(bool on);
    bool isRunning() const;
    bool inHandler() const { return m_inHandler; }

    // Fires one tick now, as the clock would: only while the timer runs, never inside its own
    // handler. Tests step timers with it.
    void tick();

signals:
    void ticked();

private:
    void restart();

    QTimer *m_timer;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_inHandler = false;
};

} // namespace platform

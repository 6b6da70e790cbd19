/*
 * Builds a status bar from two stacked widgets, a row of panels and a single label, of which one
 * shows at a time. Both exist from the start, so switching modes loses neither the panels nor the
 * simple text. Date and time panels are kept current by one timer for the whole bar, created with
 * the first panel that needs it.
 */
#include "platform/StatusBar.h"

#include "platform/AppInfo.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QTimer>

namespace platform {

StatusPanel::StatusPanel(PanelStyle style, QWidget *parent) : QLabel(parent), m_style(style) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setContentsMargins(2, 0, 2, 0);
    // Fills a date or time panel at once instead of leaving it blank until the first tick.
    refresh();
}

void StatusPanel::refresh() {
    const QDateTime now = QDateTime::currentDateTime();
    if (m_style == PanelStyle::Date)
        setText(now.toString(QStringLiteral("yyyy/MM/dd")));
    else if (m_style == PanelStyle::Time)
        setText(now.toString(QStringLiteral("H:mm")));
}

StatusBar::StatusBar(QWidget *parent) : QWidget(parent) {
    auto *stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    m_panelRow = new QWidget(this);
    m_panelLayout = new QHBoxLayout(m_panelRow);
    m_panelLayout->setContentsMargins(2, 2, 2, 2);
    m_panelLayout->setSpacing(2);
    // Pushes the panels to the left. It stays the last item of the row, and addPanel() relies on
    // that for its insert position.
    m_panelLayout->addStretch(1);
    m_simple = new QLabel(this);
    m_simple->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The first widget added becomes the current one, which matches simple mode being off at the
    // start.
    stack->addWidget(m_panelRow);
    stack->addWidget(m_simple);
    resize(width(), fontMetrics().height() + 10);
}

StatusPanel *StatusBar::addPanel(PanelStyle style, const QString &text, double widthTwips,
                                 bool spring) {
    auto *panel = new StatusPanel(style, m_panelRow);
    // The text given for a date or time panel is ignored, since refresh() supplies it.
    if (style == PanelStyle::Text)
        panel->setText(text);
    // A minimum only, so a spring panel can grow: the default 1440 twips are 96 pixels.
    panel->setMinimumWidth(twipsToPixels(widthTwips));
    // Before the closing stretch, which a spring panel makes unnecessary.
    m_panelLayout->insertWidget(m_panelLayout->count() - 1, panel, spring ? 1 : 0);
    if (spring)
        m_panelLayout->setStretch(m_panelLayout->count() - 1, 0);
    panel->show(); // at once, also in a bar already on screen
    m_panels.append(panel);
    if (style != PanelStyle::Text && !m_clock) {
        m_clock = new QTimer(this);
        connect(m_clock, &QTimer::timeout, this, [this] {
            // Text panels are called as well, but refresh() leaves their text alone.
            for (StatusPanel *p : std::as_const(m_panels))
                p->refresh();
        });
        m_clock->start(1000);
    }
    return panel;
}

StatusPanel *StatusBar::panel(int index) const {
    return index >= 1 && index <= m_panels.size() ? m_panels.at(index - 1) : nullptr;
}

void StatusBar::setSimpleMode(bool on) {
    m_simpleMode = on;
    // The cast holds because the constructor installs a QStackedLayout on this widget. The row is
    // hidden as a whole, so a panel hidden on its own is still hidden when the row returns.
    static_cast<QStackedLayout *>(layout())->setCurrentWidget(on ? static_cast<QWidget *>(m_simple)
                                                                 : m_panelRow);
}

QString StatusBar::simpleText() const {
    return m_simple->text();
}

void StatusBar::setSimpleText(const QString &text) {
    m_simple->setText(text);
}

} // namespace platform

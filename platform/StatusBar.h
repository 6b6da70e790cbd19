#pragma once

#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QTimer;

namespace platform {

enum class PanelStyle {
    Text,
    Date, // today's date, kept current
    Time, // the time of day, kept current
};

// A panel of a status bar: its text and tool tip are the label's; setVisible(false) hides it
// and the panels after it close up.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(PanelStyle style, QWidget *parent);
    PanelStyle panelStyle() const { return m_style; }
    void refresh(); // a date or time panel shows the current date or time

private:
    PanelStyle m_style;
};

// The status bar of a screen: panels counted from 1, or a single text across the whole bar
// (simple mode) that gives way to the panels again, each as it was, when simple mode ends.
// Align it to the bottom of the screen (setAlign) to keep it along the foot of the window.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // A panel `widthTwips` wide; a spring panel takes the room the others leave.
    StatusPanel *addPanel(PanelStyle style = PanelStyle::Text, const QString &text = {},
                          double widthTwips = 1440, bool spring = false);
    StatusPanel *panel(int index) const; // from 1; nullptr outside
    int count() const { return static_cast<int>(m_panels.size()); }

    bool simpleMode() const { return m_simpleMode; }
    void setSimpleMode(bool on);
    QString simpleText() const;
    void setSimpleText(const QString &text);

private:
    QWidget *m_panelRow;
    QHBoxLayout *m_panelLayout;
    QLabel *m_simple;
    QTimer *m_clock = nullptr;
    QList<StatusPanel *> m_panels;
    bool m_simpleMode = false;
};

} // namespace platform

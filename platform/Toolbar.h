#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace platform {

class Toolbar;

enum class ToolbarButtonStyle {
    Default,     // pressed and released
    Check,       // stays pressed until pressed again
    Separator,   // a gap
    Placeholder, // a gap of settable width that other controls are laid over
};

// A button of a toolbar, found by its key. Left, Top, Width and Height (read with the twips
// helpers) are relative to the toolbar, also for separators and placeholders, so a command
// button that is a child of the toolbar can be laid exactly over a placeholder.
class ToolbarButton : public QToolButton {
    Q_OBJECT
public:
    ToolbarButton(const QString &key, ToolbarButtonStyle style, Toolbar *toolbar);

    QString key() const { return m_key; }
    ToolbarButtonStyle buttonStyle() const { return m_style; }

    // Pressed look (Value); a check button also changes it when clicked.
    bool value() const { return isChecked(); }
    void setValue(bool pressed) { setChecked(pressed); }

    // Visible within the toolbar; a hidden button takes no room.
    bool buttonVisible() const { return m_visible; }
    void setButtonVisible(bool on);

    // Width of a placeholder or separator in twips; the buttons after it move along.
    bool setPlaceholderWidth(double twips);
    int placeholderWidthPixels() const { return m_gapWidth; }

protected:
    void nextCheckState() override;

private:
    Toolbar *m_toolbar;
    QString m_key;
    ToolbarButtonStyle m_style;
    bool m_visible = true;
    int m_gapWidth;
};

// A row of buttons found by key; ButtonClick carries the key of the button pressed. Buttons are
// placed left to right in the order added, all of one size. The toolbar's own height fits its
// buttons when they are added and can then be set freely.
class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget *parent = nullptr);

    // A button without an image of its own shows the picture of its key when the key is one the
    // screens share ("OPEN", "SAVE", "PRINT", "CUT", "COPY", "PASTE"; see ToolbarLook.h).
    ToolbarButton *addButton(const QString &key, const QString &toolTip = {},
                             const QIcon &image = {},
                             ToolbarButtonStyle style = ToolbarButtonStyle::Default);
    ToolbarButton *addSeparator();
    ToolbarButton *addPlaceholder(const QString &key, double widthTwips = 0);

    // The button with this key (keys compare without regard to case), or nullptr.
    ToolbarButton *button(const QString &key) const;
    // Button `index`, counting from 1 in the order added, or nullptr.
    ToolbarButton *button(int index) const;
    int count() const { return static_cast<int>(m_buttons.size()); }

    // Places the buttons again (after a width or visibility change).
    void placeButtons();

signals:
    void buttonClick(const QString &key);

private:
    ToolbarButton *add(ToolbarButton *button);
    QSize buttonSize() const;

    QList<ToolbarButton *> m_buttons;
};

} // namespace platform

#include "platform/Toolbar.h"

#include "platform/AppInfo.h"
#include "platform/ToolbarLook.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Buttons hold a 16-pixel image with a 3-pixel bevel; a caption, when a button has one, goes
// under it. Gaps between groups are 8 pixels.
constexpr int ImageSize = 16;
constexpr int ButtonWidth = ImageSize + 7;
constexpr int ButtonHeight = ImageSize + 6;
constexpr int GapWidth = 8;
constexpr int Margin = 2;

bool isGap(ToolbarButtonStyle style) {
    return style == ToolbarButtonStyle::Separator || style == ToolbarButtonStyle::Placeholder;
}

} // namespace

ToolbarButton::ToolbarButton(const QString &key, ToolbarButtonStyle style, Toolbar *toolbar)
    : QToolButton(toolbar), m_toolbar(toolbar), m_key(key), m_style(style), m_gapWidth(GapWidth) {
    // Found by its key through the toolbar, never by name: a step button laid over a placeholder
    // often has the placeholder's key as its own name ("cmdKakutei").
    setObjectName(QStringLiteral("toolbarButton_") + key);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(ImageSize, ImageSize));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Every button can show the pressed look; only a check button toggles it when clicked.
    setCheckable(!isGap(style));
    if (isGap(style)) {
        setEnabled(false);
        QToolButton::setVisible(false);
    }
}

void ToolbarButton::nextCheckState() {
    if (m_style == ToolbarButtonStyle::Check)
        QToolButton::nextCheckState();
}

void ToolbarButton::setButtonVisible(bool on) {
    m_visible = on;
    if (!isGap(m_style))
        QToolButton::setVisible(on);
    m_toolbar->placeButtons();
}

bool ToolbarButton::setPlaceholderWidth(double twips) {
    if (!isGap(m_style) || !std::isfinite(twips) || twips < 0 || twips > 1.5e7)
        return false;
    m_gapWidth = twipsToPixels(twips);
    m_toolbar->placeButtons();
    return true;
}

Toolbar::Toolbar(QWidget *parent) : QWidget(parent) {
    resize(width(), buttonSize().height() + 2 * Margin + 2);
}

ToolbarButton *Toolbar::addButton(const QString &key, const QString &toolTip, const QIcon &image,
                                  ToolbarButtonStyle style) {
    auto *button = new ToolbarButton(key, style, this);
    button->setToolTip(toolTip);
    // The buttons the screens share (open, save, print, cut, copy, paste) bring their picture.
    button->setIcon(image.isNull() ? standardToolIcon(key) : image);
    connect(button, &QToolButton::clicked, this,
            [this, button] { emit buttonClick(button->key()); });
    return add(button);
}

ToolbarButton *Toolbar::addSeparator() {
    return add(new ToolbarButton(QString(), ToolbarButtonStyle::Separator, this));
}

ToolbarButton *Toolbar::addPlaceholder(const QString &key, double widthTwips) {
    auto *placeholder = add(new ToolbarButton(key, ToolbarButtonStyle::Placeholder, this));
    if (widthTwips > 0)
        placeholder->setPlaceholderWidth(widthTwips);
    return placeholder;
}

ToolbarButton *Toolbar::add(ToolbarButton *button) {
    m_buttons.append(button);
    if (!isGap(button->buttonStyle()))
        button->show();
    resize(width(), buttonSize().height() + 2 * Margin + 2);
    placeButtons();
    return button;
}

ToolbarButton *Toolbar::button(const QString &key) const {
    const auto found =
        std::find_if(m_buttons.begin(), m_buttons.end(), [&](const ToolbarButton *b) {
            return !b->key().isEmpty() && b->key().compare(key, Qt::CaseInsensitive) == 0;
        });
    return found == m_buttons.end() ? nullptr : *found;
}

ToolbarButton *Toolbar::button(int index) const {
    return index >= 1 && index <= m_buttons.size() ? m_buttons.at(index - 1) : nullptr;
}

QSize Toolbar::buttonSize() const {
    int width = ButtonWidth;
    int height = ButtonHeight;
    const QFontMetrics metrics(font());
    for (const ToolbarButton *b : m_buttons) {
        if (b->text().isEmpty() || isGap(b->buttonStyle()))
            continue;
        width = std::max(width, metrics.horizontalAdvance(b->text()) + 8);
        height = std::max(height, ButtonHeight + metrics.height());
    }
    return {width, height};
}

void Toolbar::placeButtons() {
    const QSize size = buttonSize();
    int x = Margin;
    for (ToolbarButton *b : std::as_const(m_buttons)) {
        if (!b->buttonVisible())
            continue;
        const int w = isGap(b->buttonStyle()) ? b->placeholderWidthPixels() : size.width();
        b->setGeometry(x, Margin, w, size.height());
        x += w;
    }
}

} // namespace platform

/*
 * Translates Qt's events into the handlers the screens use, with numeric key codes, shift masks
 * and positions in twips, and adds option buttons, self-sizing labels, colours and menus.
 * ControlEvents filters a control's events: a key goes to KeyDown, then KeyPress, and a character
 * changed by the handler is sent again as a new event. Such replacements pass the same filter, so
 * the member pointing at the current one lets it through without running the handlers twice. Text
 * from an input method takes a parallel path, character by character.
 */
#include "platform/Controls.h"

#include "platform/Cp932.h"

#include "platform/AppInfo.h"
#include "platform/Form.h"
#include "platform/PointerMover.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Set only for the duration of the click that pressButton makes, which is how a handler reading
// buttonValue can tell that click from the user's.
const char *const ButtonValueProperty = "platformButtonValue";

// The KeyPress code of a key event, 0 when the key types no character handlers see.
int keyAsciiOf(const QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    // These keys yield no character code even when Qt attaches text to them; they can still reach
    // KeyDown.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || text.at(0) == QChar(0x7f))
        return 0;
    return keyPressCode(text.at(0));
}

// Controls made of inner widgets: a press on an inner widget is a press on the control.
bool isComposite(const QWidget *w) {
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w);
}

} // namespace

int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= AltMask;
    return shift;
}

// Serves both the single button of a press or release and the set of buttons held during a move,
// where the codes combine.
int mouseButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= LeftButton;
    if (buttons & Qt::RightButton)
        code |= RightButton;
    if (buttons & Qt::MiddleButton)
        code |= MiddleButton;
    return code;
}

int virtualKeyCode(int key, Qt::KeyboardModifiers modifiers) {
    // Qt's codes for digits and capital letters equal their ASCII values, so they pass unchanged;
    // keypad digits start at 96, which makes keypad 5 give 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (modifiers & Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    // The function keys run on without gaps, so F5 is 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    // The keypad has to be asked before the general table, because both keys share one Qt key:
    // plus is 107 here and 187 there.
    if (modifiers & Qt::KeypadModifier) {
        switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    // Characters typed with and without Shift on one physical key share a code, so each
    // punctuation case lists several Qt keys. A key outside the table gives 0, on which the
    // callers run neither KeyDown nor KeyUp.
    switch (key) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_At:
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
    case Qt::Key_yen:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

// Gives ASCII its own value and other characters their CP932 code. A two-byte code has its lead
// byte on top and is read as a signed 16-bit number: あ is 0x82A0, 33440 unsigned, and comes out as
// -32096. Half-width ア is the single byte 0xB1 and stays 177.
int keyPressCode(QChar c) {
    if (c.unicode() < 0x80)
        return c.unicode();
    const QByteArray bytes = encodeCp932(QString(c)).bytes;
    if (bytes.size() == 1)
        return static_cast<unsigned char>(bytes.at(0));
    if (bytes.size() == 2) {
        const auto word = static_cast<uint16_t>((static_cast<unsigned char>(bytes.at(0)) << 8) |
                                                static_cast<unsigned char>(bytes.at(1)));
        return static_cast<int16_t>(word);
    }
    return '?';
}

// The inverse of keyPressCode. Codes from 128 to 255 are one byte; the rest, negative ones
// included, are cut to 16 bits and split, so -32096 becomes 0x82 0xA0 and decodes to あ again.
// Bytes that do not decode to exactly one QChar give '?'.
QChar keyPressChar(int code) {
    if (code >= 0 && code < 0x80)
        return QChar(code);
    QByteArray bytes;
    if (code > 0 && code < 0x100) {
        bytes.append(static_cast<char>(code));
    } else {
        const auto word = static_cast<uint16_t>(code);
        bytes.append(static_cast<char>(word >> 8));
        bytes.append(static_cast<char>(word & 0xff));
    }
    const std::optional<QString> text = decodeCp932(bytes);
    if (!text || text->size() != 1)
        return QChar('?');
    return text->at(0);
}

// --- ControlEvents -----------------------------------------------------------------------

ControlEvents::ControlEvents(QWidget *control) : QObject(control), m_control(control) {
    // The name is the key by which of() finds this object again, so the two strings must stay
    // equal.
    setObjectName(QStringLiteral("platformControlEvents"));
    control->installEventFilter(this);
    // A scrolling control receives the mouse on its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        area->viewport()->installEventFilter(this);
}

// Gives each control one event object, made on first use and owned by the control. The search
// stays with direct children; a deeper one could return the object of a control nested inside this
// one.
ControlEvents *ControlEvents::of(QWidget *control) {
    auto *found = control->findChild<ControlEvents *>(QStringLiteral("platformControlEvents"),
                                                      Qt::FindDirectChildrenOnly);
    return found ? found : new ControlEvents(control);
}

// Returning true swallows the event before the control sees it. Only key presses and input method
// events can end that way; mouse, focus and key release events go on to the control whatever the
// handlers do.
bool ControlEvents::eventFilter(QObject *watched, QEvent *event) {
    // A control of an unloaded screen runs no handlers, even before it is destroyed.
    if (signalsBlocked() || m_control->signalsBlocked())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return watched == m_control && keyPressed(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        int code = virtualKeyCode(key->key(), key->modifiers());
        // A held key produces repeated releases in Qt; skipping them leaves one KeyUp, when the
        // key really comes up.
        if (watched == m_control && KeyUp && code != 0 && !key->isAutoRepeat() &&
            key != m_replacement)
            KeyUp(code, shiftState(key->modifiers()));
        return false;
    }
    case QEvent::InputMethod:
        return watched == m_control && inputMethod(static_cast<QInputMethodEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        mouse(watched, static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Switching to another program or opening a menu moves no focus between controls.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched != m_control || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason)
            return false;
        const auto &handler = event->type() == QEvent::FocusIn ? GotFocus : LostFocus;
        if (handler)
            handler();
        return false;
    }
    default:
        return false;
    }
}

// Runs KeyDown and then KeyPress for one key and decides whether the original event survives. Both
// handlers take the code by reference and may change it. If KeyPress turns 97 ("a") into 65, the
// original is swallowed and "A" is sent instead; 0 swallows the key and sends nothing.
bool ControlEvents::keyPressed(QKeyEvent *event) {
    if (event == m_replacement)
        return false;
    const int ascii = keyAsciiOf(event);
    const int keyCode = virtualKeyCode(event->key(), event->modifiers());
    if (KeyDown && keyCode != 0) {
        int code = keyCode;
        KeyDown(code, shiftState(event->modifiers()));
        // A code cleared by KeyDown stops only keys without a character, such as the arrows. A key
        // with one still goes to KeyPress, which has the say over it.
        if (code == 0 && ascii == 0)
            return true;
    }
    if (!KeyPress || ascii == 0)
        return false;
    int keyAscii = ascii;
    KeyPress(keyAscii);
    if (keyAscii == ascii)
        return false;
    if (keyAscii != 0)
        sendKey(keyAscii);
    return true;
}

// Sends the control a key press for a character code. Only ASCII letters, digits, space and the
// three control keys get a real Qt key; other characters travel in the event's text.
void ControlEvents::sendKey(int keyAscii) {
    int key = Qt::Key_unknown;
    QString text;
    switch (keyAscii) {
    case 8:
        key = Qt::Key_Backspace;
        text = QStringLiteral("\b");
        break;
    case 13:
        key = Qt::Key_Return;
        text = QStringLiteral("\r");
        break;
    case 27:
        key = Qt::Key_Escape;
        text = QStringLiteral("\x1b");
        break;
    default: {
        const QChar c = keyPressChar(keyAscii);
        text = QString(c);
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            key = c.toUpper().unicode();
        else if (c == QChar(' '))
            key = Qt::Key_Space;
        break;
    }
    }
    QKeyEvent replacement(QEvent::KeyPress, key, Qt::NoModifier, text);
    // The previous pointer is kept and put back because handling this event can lead to another
    // sendKey. sendEvent returns only after delivery, so the event may live on the stack.
    QKeyEvent *previous = m_replacement;
    m_replacement = &replacement;
    QCoreApplication::sendEvent(m_control, &replacement);
    m_replacement = previous;
}

// Puts each committed character through KeyPress and swallows the original event only if a handler
// changed something. Text still being composed triggers KeyDown but no KeyPress.
bool ControlEvents::inputMethod(QInputMethodEvent *event) {
    if (event == m_replacementIme)
        return false;
    if (KeyDown && (!event->commitString().isEmpty() || !event->preeditString().isEmpty())) {
        // Every input method event reports this same code without a shift state, and a change the
        // handler makes to it is ignored.
        int code = 229;
        KeyDown(code, 0);
    }
    if (!KeyPress || event->commitString().isEmpty())
        return false;

    QString kept;
    bool changed = false;
    bool first = true;
    // Sends the characters kept so far as one commit. Only the first commit carries the original's
    // composition text, attributes and replacement range; repeating the range would replace text
    // in the box a second time.
    const auto commit = [&] {
        QInputMethodEvent replacement(first ? event->preeditString() : QString(),
                                      first ? event->attributes()
                                            : QList<QInputMethodEvent::Attribute>());
        if (first)
            replacement.setCommitString(kept, event->replacementStart(),
                                        event->replacementLength());
        else
            replacement.setCommitString(kept);
        QInputMethodEvent *previous = m_replacementIme;
        m_replacementIme = &replacement;
        QCoreApplication::sendEvent(m_control, &replacement);
        m_replacementIme = previous;
        kept.clear();
        first = false;
    };
    for (const QChar c : event->commitString()) {
        const int code = keyPressCode(c);
        int keyAscii = code;
        KeyPress(keyAscii);
        if (keyAscii == code) {
            kept += c;
            continue;
        }
        changed = true;
        // A backspace must act on the text before it, so the kept characters are committed first.
        // With "abc" and b changed to 8, "a" is committed, the backspace removes it, and "c"
        // follows in the last commit.
        if (keyAscii == 8) {
            commit();
            sendKey(8);
        } else if (keyAscii != 0) {
            kept += keyPressChar(keyAscii);
        }
    }
    if (!changed)
        return false;
    // Even when every character was dropped one commit goes out, because the swallowed original
    // also carried the composition state and the replacement range.
    if (!kept.isEmpty() || first)
        commit();
    return true;
}

// A container also receives mouse events that its children leave unhandled; a position over a
// child tells these apart from the container's own.
bool ControlEvents::fromInnerControl(const QPoint &pos) const {
    return !isComposite(m_control) && m_control->childAt(pos) != nullptr;
}

void ControlEvents::mouse(QObject *watched, QMouseEvent *event) {
    QPoint pos = event->position().toPoint();
    if (watched != m_control) {
        if (!isComposite(m_control))
            return;
        // Viewport positions start inside the frame, so they are mapped to the control before any
        // test or conversion.
        pos = static_cast<QWidget *>(watched)->mapTo(m_control, pos);
    }
    if (fromInnerControl(pos))
        return;
    const double x = pixelsToTwips(pos.x());
    const double y = pixelsToTwips(pos.y());
    const int shift = shiftState(event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Click needs a left press followed by a left release inside the control; pressing another
        // button in between clears the flag.
        m_leftPressed = event->button() == Qt::LeftButton;
        if (MouseDown)
            MouseDown(mouseButtonCode(event->button()), shift, x, y);
        break;
    case QEvent::MouseButtonDblClick:
        // Clearing the flag keeps the release that ends a double-click from counting as another
        // Click.
        m_leftPressed = false;
        if (DblClick && event->button() == Qt::LeftButton)
            DblClick();
        break;
    case QEvent::MouseButtonRelease: {
        const bool click =
            m_leftPressed && event->button() == Qt::LeftButton && m_control->rect().contains(pos);
        m_leftPressed = false;
        if (MouseUp)
            MouseUp(mouseButtonCode(event->button()), shift, x, y);
        // MouseUp runs before Click and may have unloaded the control, which blocks its signals,
        // so that is tested again here.
        if (click && Click && !m_control->signalsBlocked())
            Click();
        break;
    }
    case QEvent::MouseMove:
        // Moves have no button of their own, so the held buttons are reported.
        if (MouseMove)
            MouseMove(mouseButtonCode(event->buttons()), shift, x, y);
        break;
    default:
        break;
    }
}

void setImeEnabled(QWidget *box, bool on) {
    box->setAttribute(Qt::WA_InputMethodEnabled, on);
}

// --- OptionButton ------------------------------------------------------------------------

OptionButton::OptionButton(QWidget *parent) : OptionButton(QString(), parent) {}

OptionButton::OptionButton(const QString &text, QWidget *parent) : QRadioButton(text, parent) {
    // Qt's own exclusivity would not let code clear the chosen button and leave the group without
    // a choice; onToggled keeps the group to one choice instead.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, &OptionButton::onToggled);
}

void OptionButton::nextCheckState() {
    // A click chooses; only code clears a choice.
    setChecked(true);
}

// Clears the other option buttons directly inside the same parent, so the parent defines the
// group. Each cleared button comes back here with false and returns at once.
void OptionButton::onToggled(bool on) {
    if (!on)
        return;
    if (QWidget *container = parentWidget()) {
        const QList<OptionButton *> group =
            container->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly);
        for (OptionButton *other : group)
            if (other != this && other->isChecked())
                other->setChecked(false);
    }
    // Handlers of the cleared buttons have run by now and may have changed the choice, so chosen
    // is emitted only if this button still holds it.
    if (isChecked())
        emit chosen();
}

// --- Command buttons ---------------------------------------------------------------------

void pressButton(QAbstractButton *button) {
    if (!button || !button->isEnabled())
        return;
    // The click handler may destroy the button, so the property is reset only if it still exists.
    QPointer<QAbstractButton> alive(button);
    button->setProperty(ButtonValueProperty, true);
    button->click();
    if (alive)
        button->setProperty(ButtonValueProperty, false);
}

bool buttonValue(const QAbstractButton *button) {
    return button && button->property(ButtonValueProperty).toBool();
}

// --- Label -------------------------------------------------------------------------------

Label::Label(QWidget *parent) : QLabel(parent) {}

Label::Label(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void Label::setText(const QString &text) {
    QLabel::setText(text);
    fit();
}

void Label::setAutoSize(bool on) {
    m_autoSize = on;
    fit();
}

// The base class goes first so that the size is measured with the new font or style.
void Label::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}

// A wrapping label keeps its width and takes the height its text needs; otherwise both dimensions
// follow the text.
void Label::fit() {
    if (!m_autoSize)
        return;
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}

// --- Colours -----------------------------------------------------------------------------

namespace {

enum class Face { Button, Field, Ground };

Face faceOf(const QWidget *w) {
    // Radio buttons and check boxes derive from QAbstractButton but show their text on the window
    // background, so they fall through to Ground.
    if (qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QRadioButton *>(w) &&
        !w->inherits("QCheckBox"))
        return Face::Button;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
        qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return Face::Field;
    return Face::Ground;
}

QPalette::ColorRole backRole(Face face) {
    switch (face) {
    case Face::Button:
        return QPalette::Button;
    case Face::Field:
        return QPalette::Base;
    default:
        return QPalette::Window;
    }
}

QPalette::ColorRole foreRole(Face face) {
    switch (face) {
    case Face::Button:
        return QPalette::ButtonText;
    case Face::Field:
        return QPalette::Text;
    default:
        return QPalette::WindowText;
    }
}

} // namespace

void setBackColor(QWidget *control, const QColor &color) {
    const Face face = faceOf(control);
    QPalette palette = control->palette();
    palette.setColor(backRole(face), color);
    control->setPalette(palette);
    // Widgets of this kind normally let the parent show through, and the colour would stay
    // invisible without the fill.
    if (face == Face::Ground)
        control->setAutoFillBackground(true);
}

QColor backColor(const QWidget *control) {
    return control->palette().color(backRole(faceOf(control)));
}

void setForeColor(QWidget *control, const QColor &color) {
    QPalette palette = control->palette();
    palette.setColor(foreRole(faceOf(control)), color);
    control->setPalette(palette);
}

QColor foreColor(const QWidget *control) {
    return control->palette().color(foreRole(faceOf(control)));
}

// --- Menus -------------------------------------------------------------------------------

QAction *addMenuItem(QMenu *menu, const QString &caption) {
    if (caption == QStringLiteral("-"))
        return menu->addSeparator();
    return menu->addAction(caption);
}

void popupMenu(QMenu *menu) {
    // exec() returns only once the menu has closed, so code after the call runs with the choice
    // already made.
    menu->exec(pointerPosition());
}

} // namespace platform

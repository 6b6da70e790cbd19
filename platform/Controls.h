#pragma once

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QRadioButton>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;

// What the screens rely on from their controls, over the Qt widgets they use directly.
//
// Values set by code raise the same handlers as the user's change would, synchronously inside
// the setter and re-entrantly (a handler that sets another value runs that value's handler to
// its end first). The screens connect:
//  - a text box's Change handler to QLineEdit::textChanged: it runs for typing and for
//    setText() alike, and only when the text differs;
//  - a check box's Click handler to QCheckBox::toggled: it runs on every change of value, by the
//    user or by code (a restore that must not re-run handlers sets its own guard flag);
//  - an option's Click handler to OptionButton::chosen (below);
//  - a command button's Click handler to QAbstractButton::clicked; pressButton() presses it by
//    code;
//  - a combo box's Click handler to QComboBox::activated: it runs only when an entry is chosen.
// Handlers are never silenced with blockSignals(); a screen that must not re-run them sets a
// flag of its own.
namespace platform {

// Shift state as handlers receive it: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);
// Mouse buttons as handlers receive them: 1 left, 2 right, 4 middle, added up for several.
int mouseButtonCode(Qt::MouseButtons buttons);
// The key code a KeyDown or KeyUp handler receives for a Qt key: 8 Backspace, 9 Tab, 13 Enter,
// 16 Shift, 17 Ctrl, 18 Alt, 27 Esc, 32 Space, 33–40 page and arrow keys, 45 Insert, 46 Delete,
// 48–57 digits, 65–90 letters, 96–111 keypad digits and operators, 112–123 F1–F12, 186–192 the
// punctuation keys; 0 for other keys, which raise no KeyDown or KeyUp.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The code a KeyPress handler receives for a character: ASCII as is, a half-width katakana its
// one byte of code page 932 (161–223), any other Japanese character its two bytes of code page
// 932 read as a signed 16-bit number (so negative); 63 ("?") for a character that code page 932
// cannot hold.
int keyPressCode(QChar c);
// The character a KeyPress code stands for (the inverse of keyPressCode).
QChar keyPressChar(int code);

// The key, mouse and focus handlers of one control, attached on demand:
//
//     platform::ControlEvents::of(Text1)->KeyPress = [this](int &k) { Text1_KeyPress(k); };
//
// Keys arrive in this order: KeyDown (the text is still the old one), KeyPress (KeyAscii by
// reference: 0 swallows the key, 8 turns it into Backspace, another code types that character
// instead), then the control's own change, then KeyUp (the text is the new one). A KeyDown that
// sets the code to 0 swallows a key that types no character (arrows, Delete). Enter and Esc
// pass KeyPress as 13 and 27 and can be swallowed there. Japanese input from an input method
// raises KeyDown with 229 and a KeyPress per character it commits.
//
// Mouse handlers get the button (1 left, 2 right, 4 middle; for MouseMove the buttons held),
// the shift state and the position in twips from the control's top left. Click is a left press
// and release on the control; a press on a control inside this one belongs to the inner one.
// LostFocus runs when the focus goes to another control of the program, before that control
// handles the click or key that moved it.
class ControlEvents : public QObject {
    Q_OBJECT
public:
    static ControlEvents *of(QWidget *control);

    std::function<void(int &KeyCode, int Shift)> KeyDown;
    std::function<void(int &KeyAscii)> KeyPress;
    std::function<void(int &KeyCode, int Shift)> KeyUp;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlEvents(QWidget *control);
    bool keyPressed(QKeyEvent *event);
    void sendKey(int keyAscii);
    bool inputMethod(QInputMethodEvent *event);
    void mouse(QObject *watched, QMouseEvent *event);
    bool fromInnerControl(const QPoint &pos) const;

    QWidget *m_control;
    // The key or input event this object sends in place of one a handler replaced; it passes
    // through unhandled.
    QKeyEvent *m_replacement = nullptr;
    QInputMethodEvent *m_replacementIme = nullptr;
    bool m_leftPressed = false;
};

// Japanese input on or off for one box (boxes that take numbers turn it off).
void setImeEnabled(QWidget *box, bool on);

// An option button of a group that can show no option chosen: at load, after Value = false,
// after reading a file whose options are all false. The options of one container exclude one
// another; the group is kept by hand, not by Qt's auto-exclusivity, which cannot clear the
// last choice.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);
    explicit OptionButton(const QString &text, QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    // true chooses this option (the others of its container are cleared first, then chosen()
    // runs); false clears it and leaves the group with no choice, raising nothing.
    void setValue(bool on) { setChecked(on); }

signals:
    // The option has just been chosen, by the user or by code. Choosing the chosen option
    // again raises nothing.
    void chosen();

protected:
    void nextCheckState() override;

private:
    void onToggled(bool on);
};

// Presses a command button by code: its Click handler runs at once and, while it runs,
// buttonValue() reads true. A disabled button is not pressed.
void pressButton(QAbstractButton *button);
bool buttonValue(const QAbstractButton *button);

// A label whose size can follow its caption and font (AutoSize): it keeps its left and top and
// takes the size of its text; with word wrap it keeps its width and takes the height the text
// needs. Captions set through this class's setText() resize it at once.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fit();
    bool m_autoSize = false;
};

// Back and fore colour of any control, on the colour role that control paints with (the face
// of a button, the field of a text box, the ground of a label or frame).
void setBackColor(QWidget *control, const QColor &color);
QColor backColor(const QWidget *control);
void setForeColor(QWidget *control, const QColor &color);
QColor foreColor(const QWidget *control);

// Menus. Items of a menu array are QActions kept in a ControlArray<QAction>; a caption "-"
// makes the item a separator that keeps its index. A menu title hidden with
// menu->menuAction()->setVisible(false) can still be shown as a popup.
QAction *addMenuItem(QMenu *menu, const QString &caption);
// Shows `menu` at the pointer and returns once it has closed, after the chosen item's handler.
void popupMenu(QMenu *menu);

} // namespace platform

#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QEventLoop;
class QMenuBar;
class QWidget;

namespace platform {

class ClientArea;
class FormMenuBar;
class ControlArrayBase;
class FormWindow;

// How a screen's window is framed. A sizable frame lets the user resize it; the tool-window
// frames have a small caption and keep the screen out of the task bar.
enum class BorderStyle {
    None = 0,
    FixedSingle = 1,
    Sizable = 2,
    FixedDialog = 3,
    FixedToolWindow = 4,
    SizableToolWindow = 5,
};

// What a close request does: the window's close box, Alt+F4 or the window manager's close
// command. Whatever a screen chooses, a screen without a close box ignores close requests, since
// a window manager may draw a close box on any window.
enum class CloseRequest {
    Unload,  // the screen is unloaded; its Form_Unload runs and may cancel (the default)
    Ignore,  // nothing happens; the screen is left through its own commands only
    Handler, // the screen's close handler runs (a step screen's "to the top", for instance)
};

// Mouse buttons and shift keys as the screens' mouse handlers receive them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftKey { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// A screen of the program. The object lives for the whole run; its window and controls exist
// only while it is loaded:
//  - the first access through the screen's accessor loads it: Form_Initialize (once per
//    object), then build() creates the window and the controls as designed, hidden, then
//    Form_Load runs;
//  - Unload() runs Form_Unload, which may cancel; otherwise the window and every control are
//    destroyed. The screen's own variables survive; the next access builds the controls afresh
//    and runs Form_Load again, which resets what it resets.
//
// Controls are members of the screen held as QPointer, created by build() with client() (or a
// container inside it) as parent and with their given name as object name, so that code that
// reaches a control by name finds it. Their destruction is deferred to the event loop, so a handler
// of a control may unload its own screen; from the unload on the old controls run no handler.
//
// Left, Top, Width and Height are the window's outer geometry in twips. Width and Height include
// a nominal frame (caption bar and borders, by border style) so that layouts computed from them
// leave the room the screens were designed with; ScaleWidth and ScaleHeight are the client area
// below the menu bar, where the controls are placed.
class Form : public QObject {
public:
    ~Form() override;

    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // Lifetime. Every member below except loaded() and Unload() loads an unloaded screen first,
    // as touching it would.
    void Load();
    bool loaded() const { return m_state != State::Unloaded; }
    // Returns false when Form_Unload cancelled. Unloading an unloaded screen, or a screen whose
    // unload is already under way (an unload chain that comes back to it), does nothing.
    bool Unload();
    // Placement when shown: a screen whose load and callers gave it no position opens centred on
    // the screen area the first time it is shown after a load, and every showing keeps the whole
    // window, frame included, inside the available screen area.
    void Show(); // modeless; a screen already shown comes to the front
    // Modeless and owned: the window manager keeps it in front of its owner's window (a tip
    // window over the screen it helps with).
    void Show(Form &owner);
    void ShowModal(); // returns once the screen is hidden or unloaded
    void Hide();
    bool visible();
    bool isShownModal() const { return m_modalLoop != nullptr; }

    // The window, its client area (the parent of the controls) and its menu bar (created on
    // first use).
    QWidget *window();
    QWidget *client();
    QMenuBar *menuBar();
    // A control found by its object name, for code that reaches controls by name.
    QWidget *controlByName(const QString &name, Qt::CaseSensitivity cs = Qt::CaseSensitive);

    QString caption();
    void setCaption(const QString &caption);
    QColor backColor();
    void setBackColor(const QColor &color);
    void setPicture(const QPixmap &picture); // an empty pixmap removes the picture

    double left();
    double top();
    double width();
    double height();
    bool setLeft(double twips);
    bool setTop(double twips);
    bool setWidth(double twips);
    bool setHeight(double twips);
    bool move(double left, double top, double width, double height);
    double scaleWidth();
    double scaleHeight();

    BorderStyle borderStyle();
    void setBorderStyle(BorderStyle style);
    void setControlBox(bool on); // the close box
    void setMinButton(bool on);
    void setMaxButton(bool on);
    void setShowInTaskbar(bool on);

    // Set per load, like the frame: the next load starts with CloseRequest::Unload again.
    void setCloseRequest(CloseRequest request, std::function<void()> handler = {});
    CloseRequest closeRequest(); // as it acts now: Ignore while the screen has no close box
    // Does what the close box does now.
    void requestClose();

    // The help topic of the screen: F1 anywhere in its window opens the program's help at this
    // topic, or at its contents page while the screen has none (0). Set by the screen when it
    // builds its controls; it is kept across loads.
    int helpContextID() const { return m_helpContextID; }
    void setHelpContextID(int topic) { m_helpContextID = topic; }
    // Does what F1 does in the screen's window.
    void showHelp();

    void sendToBack(); // behind every other window of the program
    // Brings back every screen of the program that the window manager minimised: a desktop
    // without a task bar offers no other way back to them.
    static void restoreMinimised();
    void bringToFront(); // in front, without showing a hidden screen

    // Tests: run `action` once the next modal showing of any screen has started its loop. The
    // action is expected to hide or unload that screen (or to answer what it shows).
    static void whenNextModal(std::function<void(Form &)> action);
    // Number of screens loaded now.
    static int loadedCount();

protected:
    Form();

    // Creates the window's controls with their designed properties; runs at every load, before
    // Form_Load, with the window hidden.
    virtual void build() = 0;

    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Unload(int &Cancel) { (void)Cancel; }
    virtual void Form_Resize() {}
    virtual void Form_Click() {}
    virtual void Form_MouseDown(int Button, int Shift, double X, double Y);
    virtual void Form_MouseUp(int Button, int Shift, double X, double Y);
    virtual void Form_MouseMove(int Button, int Shift, double X, double Y);

private:
    friend class ClientArea;
    friend class FormMenuBar;
    friend class FormWindow;
    friend class ControlArrayBase;
    enum class State { Unloaded, Loading, Loaded, Unloading };

    void createWindow();
    void destroyWindow();
    void applyWindowFlags();
    void placeClient();
    bool place(double left, double top, double width, double height);
    void placeForShowing();
    QMargins nominalFrame() const;
    void quitModalLoop();
    int frameWidthPixels() const;
    int frameHeightPixels() const;

    State m_state = State::Unloaded;
    bool m_initialized = false;
    QPointer<FormWindow> m_window;
    QEventLoop *m_modalLoop = nullptr;
    std::vector<ControlArrayBase *> m_arrays;

    QColor m_backColor;
    BorderStyle m_borderStyle = BorderStyle::Sizable;
    bool m_controlBox = true;
    bool m_minButton = true;
    bool m_maxButton = true;
    bool m_showInTaskbar = true;
    CloseRequest m_closeRequest = CloseRequest::Unload;
    std::function<void()> m_closeHandler;
    bool m_owned = false; // shown over an owner screen (Show(Form &))
    bool m_positionGiven = false;
    bool m_shownSinceLoad = false;
    int m_helpContextID = 0;
};

// The accessor pattern of every screen:
//
//     class frm6BS : public platform::FormOf<frm6BS> {
//         friend class platform::FormOf<frm6BS>;
//         frm6BS() = default;
//         ...
//     };
//
// frm6BS::instance() loads the screen when needed and returns it; frm6BS::isLoaded() asks
// without loading; frm6BS::Unload() unloads it when loaded and never loads it first.
//
// Screens that share an abstract base of their own (derived from Form) name it as the second
// argument: class frm2Stz2L : public platform::FormOf<frm2Stz2L, LinearGraphForm>.
template <class Screen, class Base = Form> class FormOf : public Base {
public:
    static Screen &instance() {
        Screen &screen = object();
        screen.Load();
        return screen;
    }
    static bool isLoaded() { return object().loaded(); }
    static bool Unload() { return object().Form::Unload(); }
    // The screen object without loading it.
    static Screen &object() {
        static Screen screen;
        return screen;
    }

protected:
    FormOf() = default;
};

} // namespace platform

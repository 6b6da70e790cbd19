#include "platform/Form.h"

#include "platform/AppInfo.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Placement.h"
#include "platform/ScreenArea.h"

#include <QActionEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

std::function<void(Form &)> g_modalHook;
int g_loadedCount = 0;

bool isToolWindow(BorderStyle style) {
    return style == BorderStyle::FixedToolWindow || style == BorderStyle::SizableToolWindow;
}

bool isSizable(BorderStyle style) {
    return style == BorderStyle::Sizable || style == BorderStyle::SizableToolWindow;
}

} // namespace

// The client area: the controls' parent, the screen's back colour and picture, and the mouse
// events of the screen's own background (not those a control passes on).
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }

    Form *form = nullptr;
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent *) override {
        if (picture.isNull())
            return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture);
    }

    void mousePressEvent(QMouseEvent *event) override {
        if (!onBackground(event))
            return;
        m_pressed = event->button() == Qt::LeftButton;
        form->Form_MouseDown(mouseButtonCode(event->button()), shiftState(event->modifiers()),
                             pixelsToTwips(event->position().toPoint().x()),
                             pixelsToTwips(event->position().toPoint().y()));
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override { mousePressEvent(event); }

    void mouseReleaseEvent(QMouseEvent *event) override {
        if (!onBackground(event))
            return;
        const bool click = m_pressed && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        m_pressed = false;
        QPointer<ClientArea> alive(this);
        form->Form_MouseUp(mouseButtonCode(event->button()), shiftState(event->modifiers()),
                           pixelsToTwips(event->position().toPoint().x()),
                           pixelsToTwips(event->position().toPoint().y()));
        if (click && alive && form)
            form->Form_Click();
    }

    void mouseMoveEvent(QMouseEvent *event) override {
        if (!onBackground(event))
            return;
        form->Form_MouseMove(mouseButtonCode(event->buttons()), shiftState(event->modifiers()),
                             pixelsToTwips(event->position().toPoint().x()),
                             pixelsToTwips(event->position().toPoint().y()));
    }

private:
    // A press on a label or a frame that does not take it is passed on to the client area;
    // it is still a press on that control, not on the background.
    bool onBackground(QMouseEvent *event) {
        if (!form || signalsBlocked() || childAt(event->position().toPoint())) {
            event->ignore();
            return false;
        }
        return true;
    }

    bool m_pressed = false;
};

// Menus added, shown or hidden change the height of the menu bar and so the client area, at
// once, as a load handler that lays out the controls expects.
class FormMenuBar : public QMenuBar {
public:
    FormMenuBar(Form *form, QWidget *parent) : QMenuBar(parent), m_form(form) {}

protected:
    void actionEvent(QActionEvent *event) override {
        QMenuBar::actionEvent(event);
        if (m_form && !signalsBlocked())
            m_form->placeClient();
    }

private:
    Form *m_form;
};

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form *form) : m_form(form) {
        client = new ClientArea(this);
        client->form = form;
    }

    Form *form() const { return m_form; }
    void detach() {
        m_form = nullptr;
        client->form = nullptr;
    }

    ClientArea *client = nullptr;
    QPointer<QMenuBar> menuBar;
    bool reflagging = false;

protected:
    void closeEvent(QCloseEvent *event) override {
        // The window never closes by itself: the screen's close request decides what happens.
        event->ignore();
        if (m_form)
            m_form->requestClose();
    }

    void resizeEvent(QResizeEvent *) override {
        if (!m_form)
            return;
        m_form->placeClient();
        m_form->Form_Resize();
    }

    void hideEvent(QHideEvent *event) override {
        if (m_form && !event->spontaneous() && !reflagging)
            m_form->quitModalLoop();
    }

    // A window manager may minimise or maximise a window through buttons of its own that the
    // screen does not have (some draw every button whatever the window asks for). Such a
    // change is undone, so a screen without a minimise box cannot vanish out of reach.
    void changeEvent(QEvent *event) override {
        QWidget::changeEvent(event);
        if (!m_form || event->type() != QEvent::WindowStateChange)
            return;
        Qt::WindowStates undone = {};
        if (!windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
            undone |= Qt::WindowMinimized;
        if (!windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
            undone |= Qt::WindowMaximized | Qt::WindowFullScreen;
        if (windowState() & undone)
            QTimer::singleShot(0, this, [this, undone] {
                if (windowState() & undone)
                    setWindowState(windowState() & ~undone);
            });
    }

    friend class Form;

private:
    Form *m_form;
};

// Brings a window forward once another window has first been drawn on the screen, then goes.
class ForwardWhenExposed : public QObject {
public:
    ForwardWhenExposed(QWindow *watched, QWidget *window) : QObject(window), m_window(window) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (m_window && m_window->isVisible()) {
                m_window->raise();
                m_window->activateWindow();
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

Form::Form() = default;

Form::~Form() {
    // At the end of the run the application object may be gone already; its windows then go
    // with the process.
    if (m_window && QCoreApplication::instance()) {
        m_window->detach();
        delete m_window.data();
    }
}

void Form::Load() {
    if (m_state != State::Unloaded)
        return;
    if (!m_initialized) {
        m_initialized = true;
        Form_Initialize();
    }
    m_state = State::Loading;
    ++g_loadedCount;
    createWindow();
    build();
    placeClient();
    Form_Load();
    if (m_state == State::Loading)
        m_state = State::Loaded;
}

bool Form::Unload() {
    if (m_state != State::Loaded && m_state != State::Loading)
        return true;
    const State before = m_state;
    m_state = State::Unloading;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) {
        m_state = before;
        return false;
    }
    destroyWindow();
    m_state = State::Unloaded;
    --g_loadedCount;
    return true;
}

void Form::createWindow() {
    m_backColor = QColor();
    m_borderStyle = BorderStyle::Sizable;
    m_controlBox = m_minButton = m_maxButton = m_showInTaskbar = true;
    m_closeRequest = CloseRequest::Unload;
    m_closeHandler = nullptr;
    m_owned = false;
    m_positionGiven = false;
    m_shownSinceLoad = false;

    m_window = new FormWindow(this);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    // F1 reaches the screen from whichever of its controls has the focus; the help window is a
    // window of its own, so F1 there does not reopen it.
    auto *help =
        new QShortcut(QKeySequence(Qt::Key_F1), m_window, nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, this, [this] { showHelp(); });
    applyWindowFlags();
}

void Form::destroyWindow() {
    quitModalLoop();
    FormWindow *window = m_window.data();
    m_window = nullptr;
    for (ControlArrayBase *array : m_arrays)
        array->clear();
    if (!window)
        return;
    window->detach();
    // From here on the old controls are dead: no timer ticks, no handler runs, even while a
    // handler further up the stack still holds one of them.
    const QList<QTimer *> timers = window->findChildren<QTimer *>();
    for (QTimer *timer : timers)
        timer->stop();
    const QList<QObject *> objects = window->findChildren<QObject *>();
    for (QObject *object : objects)
        object->blockSignals(true);
    window->blockSignals(true);
    window->hide();
    window->deleteLater();
}

void Form::quitModalLoop() {
    if (m_modalLoop)
        m_modalLoop->quit();
}

QMargins Form::nominalFrame() const {
    const int border = frameWidthPixels() / 2;
    return {border, frameHeightPixels() - border, border, border};
}

void Form::placeForShowing() {
    if (!m_window || m_window->isVisible())
        return;
    // The nominal frame stands in for the window manager's until the window has been shown.
    if (!m_positionGiven && !m_shownSinceLoad)
        centreOnScreen(m_window, nominalFrame());
    else
        keepInsideScreen(m_window, nominalFrame());
    m_shownSinceLoad = true;
}

void Form::Show() {
    Load();
    if (!m_window)
        return;
    placeForShowing();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Form::Show(Form &owner) {
    Load();
    QWidget *ownerWindow = owner.window();
    if (!m_window || !ownerWindow || ownerWindow == m_window) {
        Show();
        return;
    }
    // The owner is named before the window is mapped: the window manager reads it then, and
    // keeps an owned window (a dialog of the owner) in front of it.
    if (!m_window->isVisible()) {
        m_owned = true;
        applyWindowFlags();
        // Making the native window early reads the position given so far as the client's;
        // it is given again as the frame's, as everywhere else.
        for (QWidget *window : {static_cast<QWidget *>(m_window), ownerWindow}) {
            const QPoint framePosition = window->pos();
            window->winId();
            window->move(framePosition);
        }
        if (QWindow *handle = m_window->windowHandle())
            handle->setTransientParent(ownerWindow->windowHandle());
    }
    Show();
    // An owner that is not on the screen yet (it is shown after this, by the same command)
    // would come up over its window: the window comes forward again once the owner is drawn.
    if (QWindow *ownerHandle = ownerWindow->windowHandle();
        ownerHandle && !ownerHandle->isExposed())
        new ForwardWhenExposed(ownerHandle, m_window);
}

void Form::ShowModal() {
    Load();
    if (!m_window)
        return;
    if (m_modalLoop) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    // A window takes its modality when it is shown.
    if (m_window->isVisible())
        m_window->hide();
    m_window->setWindowModality(Qt::ApplicationModal);
    placeForShowing();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();

    QEventLoop loop;
    m_modalLoop = &loop;
    if (g_modalHook) {
        QTimer::singleShot(0, &loop,
                           [this, hook = std::exchange(g_modalHook, nullptr)] { hook(*this); });
    }
    if (m_window && m_window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    if (m_window && !m_window->isVisible())
        m_window->setWindowModality(Qt::NonModal);
}

void Form::Hide() {
    Load();
    if (m_window)
        m_window->hide();
    quitModalLoop();
}

bool Form::visible() {
    Load();
    return m_window && m_window->isVisible();
}

QWidget *Form::window() {
    Load();
    return m_window;
}

QWidget *Form::client() {
    Load();
    return m_window ? m_window->client : nullptr;
}

QMenuBar *Form::menuBar() {
    Load();
    if (!m_window)
        return nullptr;
    if (!m_window->menuBar) {
        m_window->menuBar = new FormMenuBar(this, m_window);
        placeClient();
    }
    return m_window->menuBar;
}

QWidget *Form::controlByName(const QString &name, Qt::CaseSensitivity cs) {
    Load();
    if (!m_window)
        return nullptr;
    const QList<QWidget *> widgets = m_window->client->findChildren<QWidget *>();
    const auto found = std::find_if(widgets.begin(), widgets.end(), [&](const QWidget *w) {
        return w->objectName().compare(name, cs) == 0;
    });
    return found == widgets.end() ? nullptr : *found;
}

QString Form::caption() {
    Load();
    return m_window ? m_window->windowTitle() : QString();
}

void Form::setCaption(const QString &caption) {
    Load();
    if (m_window)
        m_window->setWindowTitle(caption);
}

QColor Form::backColor() {
    Load();
    if (!m_window)
        return {};
    return m_backColor.isValid() ? m_backColor
                                 : m_window->client->palette().color(QPalette::Window);
}

void Form::setBackColor(const QColor &color) {
    Load();
    if (!m_window)
        return;
    m_backColor = color;
    QPalette palette = m_window->client->palette();
    palette.setColor(QPalette::Window, color);
    m_window->client->setPalette(palette);
    m_window->client->setAutoFillBackground(true);
}

void Form::setPicture(const QPixmap &picture) {
    Load();
    if (!m_window)
        return;
    m_window->client->picture = picture;
    m_window->client->update();
}

int Form::frameWidthPixels() const {
    switch (m_borderStyle) {
    case BorderStyle::None:
        return 0;
    case BorderStyle::Sizable:
    case BorderStyle::SizableToolWindow:
        return 2 * 4;
    default:
        return 2 * 3;
    }
}

int Form::frameHeightPixels() const {
    if (m_borderStyle == BorderStyle::None)
        return 0;
    const int caption = isToolWindow(m_borderStyle) ? 16 : 19;
    return caption + frameWidthPixels();
}

double Form::left() {
    Load();
    return m_window ? pixelsToTwips(m_window->x()) : 0;
}

double Form::top() {
    Load();
    return m_window ? pixelsToTwips(m_window->y()) : 0;
}

double Form::width() {
    Load();
    return m_window ? pixelsToTwips(m_window->width() + frameWidthPixels()) : 0;
}

double Form::height() {
    Load();
    return m_window ? pixelsToTwips(m_window->height() + frameHeightPixels()) : 0;
}

bool Form::setLeft(double twips) {
    return move(twips, top(), width(), height());
}

bool Form::setTop(double twips) {
    return move(left(), twips, width(), height());
}

bool Form::setWidth(double twips) {
    return place(left(), top(), twips, height());
}

bool Form::setHeight(double twips) {
    return place(left(), top(), width(), twips);
}

bool Form::move(double left, double top, double width, double height) {
    if (!place(left, top, width, height))
        return false;
    m_positionGiven = true;
    return true;
}

bool Form::place(double left, double top, double width, double height) {
    Load();
    if (!m_window)
        return false;
    const auto usable = [](double twips) {
        return std::isfinite(twips) && std::fabs(twips) < 1.5e7;
    };
    if (!usable(left) || !usable(top) || !usable(width) || !usable(height) || width < 0 ||
        height < 0)
        return false;
    const QRect r(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                  twipsToPixels(height));
    const int w = std::max(0, r.width() - frameWidthPixels());
    const int h = std::max(0, r.height() - frameHeightPixels());
    if (isSizable(m_borderStyle)) {
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(w, h);
    } else {
        m_window->setFixedSize(w, h);
    }
    m_window->move(r.topLeft());
    // A screen on show is kept inside the screen area at every move, as it is when shown: no
    // place a screen computes puts its caption bar out of reach.
    if (m_window->isVisible())
        keepInsideScreen(m_window, nominalFrame());
    placeClient();
    return true;
}

double Form::scaleWidth() {
    Load();
    return m_window ? widthTwips(m_window->client) : 0;
}

double Form::scaleHeight() {
    Load();
    return m_window ? heightTwips(m_window->client) : 0;
}

void Form::placeClient() {
    if (!m_window)
        return;
    const int w = m_window->width();
    int menuHeight = 0;
    if (QMenuBar *bar = m_window->menuBar) {
        const QList<QAction *> actions = bar->actions();
        const bool anyShown = std::any_of(actions.begin(), actions.end(),
                                          [](const QAction *a) { return a->isVisible(); });
        bar->setVisible(anyShown);
        if (anyShown) {
            menuHeight = bar->heightForWidth(w);
            if (menuHeight <= 0)
                menuHeight = bar->sizeHint().height();
            bar->setGeometry(0, 0, w, menuHeight);
        }
    }
    m_window->client->setGeometry(0, menuHeight, w, std::max(0, m_window->height() - menuHeight));
    placeAlignedChildren(m_window->client);
}

BorderStyle Form::borderStyle() {
    Load();
    return m_borderStyle;
}

void Form::setBorderStyle(BorderStyle style) {
    Load();
    if (!m_window)
        return;
    // The outer size stays; the client area gives or takes the difference of the frames.
    const double l = left(), t = top(), w = width(), h = height();
    m_borderStyle = style;
    applyWindowFlags();
    place(l, t, w, h);
}

void Form::setControlBox(bool on) {
    Load();
    m_controlBox = on;
    applyWindowFlags();
}

void Form::setMinButton(bool on) {
    Load();
    m_minButton = on;
    applyWindowFlags();
}

void Form::setMaxButton(bool on) {
    Load();
    m_maxButton = on;
    applyWindowFlags();
}

void Form::setShowInTaskbar(bool on) {
    Load();
    m_showInTaskbar = on;
    applyWindowFlags();
}

void Form::applyWindowFlags() {
    if (!m_window)
        return;
    const bool tool = isToolWindow(m_borderStyle) || !m_showInTaskbar;
    Qt::WindowFlags flags = tool ? Qt::Tool : m_owned ? Qt::Dialog : Qt::Window;
    if (m_borderStyle == BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_controlBox) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (m_minButton && !isToolWindow(m_borderStyle))
                flags |= Qt::WindowMinimizeButtonHint;
            // A window of fixed size cannot be maximised: it offers no button for it.
            if (m_maxButton && !isToolWindow(m_borderStyle) && isSizable(m_borderStyle))
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (m_window->windowFlags() == flags)
        return;
    // New flags make a new native window, hidden; a shown screen is shown again at once and
    // stays in its modal showing.
    const bool wasVisible = m_window->isVisible();
    m_window->reflagging = true;
    m_window->setWindowFlags(flags);
    if (wasVisible)
        m_window->show();
    m_window->reflagging = false;
}

void Form::setCloseRequest(CloseRequest request, std::function<void()> handler) {
    Load();
    m_closeRequest = request;
    m_closeHandler = std::move(handler);
}

CloseRequest Form::closeRequest() {
    Load();
    if (!m_controlBox)
        return CloseRequest::Ignore;
    if (m_closeRequest == CloseRequest::Handler && !m_closeHandler)
        return CloseRequest::Unload;
    return m_closeRequest;
}

void Form::showHelp() {
    if (!hasHelp()) {
        MsgBox(noHelpText(), MsgButtons::OK, MsgIcon::Information, caption());
        return;
    }
    const HelpOpened opened = m_helpContextID != 0 ? openHelpTopic(window(), m_helpContextID)
                                                   : openHelpContents(window());
    if (!opened)
        MsgBox(opened.error, MsgButtons::OK);
}

void Form::requestClose() {
    switch (closeRequest()) {
    case CloseRequest::Ignore:
        break;
    case CloseRequest::Handler: {
        // The handler may unload this screen and with it the stored handler.
        const std::function<void()> handler = m_closeHandler;
        handler();
        break;
    }
    case CloseRequest::Unload:
        Unload();
        break;
    }
}

void Form::sendToBack() {
    Load();
    if (m_window)
        m_window->lower();
}

void Form::restoreMinimised() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *screen = dynamic_cast<FormWindow *>(window);
        if (screen && screen->form() && screen->isVisible() && screen->isMinimized())
            screen->setWindowState(screen->windowState() & ~Qt::WindowMinimized);
    }
}

void Form::bringToFront() {
    Load();
    if (m_window)
        m_window->raise();
}

void Form::whenNextModal(std::function<void(Form &)> action) {
    g_modalHook = std::move(action);
}

int Form::loadedCount() {
    return g_loadedCount;
}

void Form::Form_MouseDown(int, int, double, double) {}
void Form::Form_MouseUp(int, int, double, double) {}
void Form::Form_MouseMove(int, int, double, double) {}

ControlArrayBase::ControlArrayBase(Form *owner) : m_owner(owner) {
    if (m_owner)
        m_owner->m_arrays.push_back(this);
}

ControlArrayBase::~ControlArrayBase() {
    if (m_owner)
        std::erase(m_owner->m_arrays, this);
}

} // namespace platform

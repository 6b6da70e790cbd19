#include "lineargraph/TipWindow.h"

#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Cp932.h"
#include "platform/Placement.h"
#include "platform/ScreenArea.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {

const QString OptionsSection = QStringLiteral("Options");

} // namespace

void TipWindow::build() {
    using namespace platform;
    const TipWindowDesign &d = design();
    setCaption(d.caption);
    setHelpContextID(d.helpTopic);
    setMinButton(false);
    setMaxButton(false);
    setBorderStyle(BorderStyle::FixedSingle); // its layout is fixed: it keeps its size
    // A window without a place of its own opens centred on the screen.
    if (d.place) {
        move(d.place->x(), d.place->y(), d.width, d.height);
    } else {
        setWidth(d.width);
        setHeight(d.height);
    }

    // The buttons keep a column of their own at the right; the tip takes the rest.
    const double pictureWidth = scaleWidth() - 1450;
    const double pictureHeight = scaleHeight() - 485;
    const double buttonsLeft = scaleWidth() - 1250;

    Picture1 = new QFrame(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    setGeometryTwips(Picture1, 120, 120, pictureWidth, pictureHeight);
    Label1 = new QLabel(QStringLiteral("便利な使い方..."), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    setGeometryTwips(Label1, 120, 120, pictureWidth - 300, 300);
    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometryTwips(lblTipText, 120, 500, pictureWidth - 250, pictureHeight - 600);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("起動時にﾜﾝﾎﾟｲﾝﾄを表示する(&S)"), client());
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    setGeometryTwips(chkLoadTipsAtStartup, 120, 120 + pictureHeight + 80, pictureWidth, 270);
    cmdNextTip = new QPushButton(QStringLiteral("次を表示(&N)"), client());
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    setGeometryTwips(cmdNextTip, buttonsLeft, 600, 1200, 375);
    cmdOK = new QPushButton(d.okCaption, client());
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    setGeometryTwips(cmdOK, buttonsLeft, 120, 1200, 375);
    connect(cmdNextTip, &QPushButton::clicked, this, &TipWindow::cmdNextTip_Click);
    connect(cmdOK, &QPushButton::clicked, this, &TipWindow::cmdOK_Click);

    // OK is the default and the cancel button: Esc presses it, and so does Enter unless the
    // focus is on the other button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window());
    connect(escape, &QShortcut::activated, this, [this] { platform::pressButton(cmdOK); });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), window());
        connect(enter, &QShortcut::activated, this, [this] {
            platform::pressButton(QApplication::focusWidget() == cmdNextTip.data()
                                      ? cmdNextTip.data()
                                      : cmdOK.data());
        });
    }
}

void TipWindow::Form_Load() {
    // A user who asked for no tips gets none, from the menu either: the window goes again as
    // soon as it is loaded, before anything shows it.
    if (startupSetting() == QStringLiteral("0")) {
        Hide();
        Unload();
        return;
    }
    chkLoadTipsAtStartup->setChecked(true);
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this,
            &TipWindow::chkLoadTipsAtStartup_Click);
    if (!LoadTips(tipsPath()))
        showMissingFile();
}

void TipWindow::Form_Unload(int &Cancel) {
    (void)Cancel;
    chkLoadTipsAtStartup_Click();
    forgetScreen();
}

void TipWindow::ShowFor(platform::Form &screen, bool behind) {
    Load();
    if (!loaded())
        return; // the user asked for no tips
    followScreen(screen);
    if (behind) {
        Show();
        sendToBack();
    } else {
        Show(screen);
    }
    keepClearOfScreen();
}

void TipWindow::followScreen(platform::Form &screen) {
    QWidget *screenWindow = screen.window();
    if (m_screen == &screen && m_screenWindow == screenWindow)
        return;
    forgetScreen();
    m_screen = &screen;
    m_screenWindow = screenWindow;
    // A screen not yet on show (it is shown after this, by the same command) has not been left.
    m_screenShown = screenWindow && screenWindow->isVisible();
    if (screenWindow)
        screenWindow->installEventFilter(this);
}

void TipWindow::forgetScreen() {
    if (m_screenWindow)
        m_screenWindow->removeEventFilter(this);
    m_screen = nullptr;
    m_screenWindow = nullptr;
    m_screenShown = false;
}

bool TipWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_screenWindow || !loaded())
        return platform::Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        m_screenShown = true;
        // The screen takes its place as it is shown; the window keeps clear of it.
        QTimer::singleShot(0, this, [this] { keepClearOfScreen(); });
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager frames a screen after showing it, which moves or grows it, and
        // the user may move it: the window stays clear of it as it now stands.
        if (m_screenShown && m_screenWindow->isVisible())
            QTimer::singleShot(0, this, [this] { keepClearOfScreen(); });
        break;
    case QEvent::Hide:
        if (!m_screenShown || event->spontaneous())
            break;
        // Looked at once the command that hid the screen is done: a screen hidden only to be
        // shown again at once (to take a modal showing) has not been left.
        QTimer::singleShot(0, this, [this] {
            if (loaded() && (!m_screenWindow || !m_screenWindow->isVisible()))
                Unload();
        });
        break;
    default:
        break;
    }
    return platform::Form::eventFilter(watched, event);
}

void TipWindow::keepClearOfScreen() {
    if (!loaded() || !m_screen || !m_screenWindow || !m_screen->loaded())
        return;
    constexpr int Gap = 4; // pixels between the screen and the window
    // Clear of the whole screen where the display has room: the screen comes in front as soon
    // as the user works in it, and would hide the window's buttons.
    QWidget *tips = window();
    const QRect screenFrame(m_screenWindow->pos(),
                            m_screenWindow->size().grownBy(platform::windowFrame(m_screenWindow)));
    const QSize outer = tips->size().grownBy(platform::windowFrame(tips));
    if (const std::optional<QPoint> place = platform::placeClearOf(
            outer, screenFrame, platform::availableScreenArea(m_screenWindow), Gap)) {
        move(platform::pixelsToTwips(place->x()), platform::pixelsToTwips(place->y()), width(),
             height());
        return;
    }
    // The screen's commands: its menu bar and the toolbars along the top of its client area.
    QWidget *client = m_screen->client();
    int commandsBottom = 0;
    const QList<QWidget *> children = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children)
        if (platform::align(child) == platform::Align::Top && child->isVisibleTo(client))
            commandsBottom = std::max(commandsBottom, child->geometry().bottom() + 1);
    const int bandBottom = client->mapToGlobal(QPoint(0, commandsBottom)).y();
    const QRect band(m_screenWindow->frameGeometry().topLeft(),
                     QPoint(m_screenWindow->frameGeometry().right(), bandBottom - 1));
    if (!window()->frameGeometry().intersects(band))
        return;
    setTop(platform::pixelsToTwips(bandBottom + Gap));
}

QString TipWindow::startupSetting() const {
    return platform::GetSetting(platform::exeName(), OptionsSection, design().settingKey,
                                QStringLiteral("1"));
}

QString TipWindow::tipsPath() const {
    return platform::programFolder() + QLatin1Char('/') + design().tipsFileName;
}

bool TipWindow::LoadTips(const QString &path) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QString> text = platform::decodeCp932(file.readAll());
    if (!text)
        return false;
    QStringList lines = text->split(QStringLiteral("\r\n"));
    // The line end of the last line closes it; it does not start another tip.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    Tips += lines;
    AdvanceTip();
    return true;
}

void TipWindow::AdvanceTip() {
    ++CurrentTip;
    if (CurrentTip > Tips.size())
        CurrentTip = 1;
    DisplayCurrentTip();
}

void TipWindow::DisplayCurrentTip() {
    if (!Tips.isEmpty())
        lblTipText->setText(Tips[CurrentTip - 1]);
}

void TipWindow::showMissingFile() {
    const QString &name = design().tipsFileName;
    lblTipText->setText(
        QStringLiteral("ﾌｧｲﾙ ") + name + QStringLiteral(" が見つかりませんでした。 ") +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral(
            "「メモ帳」を使用して、1 行に 1 つのﾜﾝﾎﾟｲﾝﾄという形式でﾃｷｽﾄ ﾌｧｲﾙを作成し、") +
        name + QStringLiteral(" という名前で保存してください。 ") +
        QStringLiteral("その後、そのﾌｧｲﾙをｱﾌﾟﾘｹｰｼｮﾝと同じﾌｫﾙﾀﾞに保存してください。"));
}

void TipWindow::cmdNextTip_Click() {
    if (!Tips.isEmpty())
        AdvanceTip();
    else if (!LoadTips(tipsPath()))
        showMissingFile();
}

void TipWindow::cmdOK_Click() {
    Unload();
}

void TipWindow::chkLoadTipsAtStartup_Click() {
    platform::SaveSetting(platform::exeName(), OptionsSection, design().settingKey,
                          chkLoadTipsAtStartup->isChecked() ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
}

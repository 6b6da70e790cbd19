#include "shell/frm0Bgr.h"

#include "datainput/frm2SujHyoki.h"
#include "lineargraph/frm1SseLect.h"

#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "platform/AfterPaint.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"
#include "shell/basHyoudai.h"
#include "shell/basL8Only.h"
#include "shell/frm0Start.h"
#include "shell/frm4RYN.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor Teal(83, 165, 165);
const QColor NearWhite(250, 250, 250);

QFont titleFont(double pointSize, bool bold = false) {
    QFont font = platform::makeFont(QStringLiteral("Times New Roman"), pointSize, bold);
    font.setItalic(true);
    return font;
}

// A title label is as high as its font's size in points (1440.18 / 72 twips each) plus 2 mm.
void fitTitleHeight(QLabel *label) {
    platform::setHeightTwips(label, 1440.18 / 72 * label->font().pointSizeF() + 113.4);
}

// The pristine level table is copied from the array screen as designed, which brings that screen
// into being, hidden, for the rest of the run. The title shows nothing of it, so the copy is
// taken once the title has been painted; the top screen, the first way to the array, opens only
// after it is taken. Every load of the title takes it afresh.
bool arrayBackupDue = false;

void takeArrayBackup() {
    if (!arrayBackupDue)
        return;
    arrayBackupDue = false;
    basCyk8::BackupArrayLabels();
}

} // namespace

void frm0Bgr::build() {
    setHelpContextID(1001);
    setCaption(QStringLiteral("Quentix"));
    setBorderStyle(platform::BorderStyle::FixedToolWindow);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);

    // The title labels take their faces before they first size themselves, so no text of the
    // title is ever measured in a face it is not shown in.
    Label1 = new platform::Label(client());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(titleFont(50));
    Label1->setAutoSize(true);
    Label1->setAlignment(Qt::AlignCenter);

    Label3 = new platform::Label(client());
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(titleFont(30));
    Label3->setAutoSize(true);

    Label2 = new QLabel(client());
    Label2->setObjectName(QStringLiteral("Label2"));
    platform::setGeometryTwips(Label2, 0, 0, 5700, 375);

    static const char *const captions[5] = {"スペック検討", "線点図選択", "線点図", "直交表",
                                            "スペックまとめ"};
    for (int i = 0; i < 5; ++i) {
        auto *button = new QPushButton(QString::fromUtf8(captions[i]), client());
        button->setObjectName(QStringLiteral("Command1"));
        Command1.set(i, button);
    }
    Command1.connectEach(&QPushButton::clicked, this, [this](int index) { Command1_Click(index); });

    Timer1 = new platform::Timer(client());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    connect(Timer1, &platform::Timer::ticked, this, &frm0Bgr::Timer1_Timer);
}

void frm0Bgr::Form_Load() {
    const QSize display = platform::screenSizeTwips();
    setHeight(display.height());
    setWidth(display.width());
    setTop(0);
    setLeft(0);
    setBackColor(Teal);

    arrayBackupDue = true;
    platform::runAfterFirstPaint(window(), takeArrayBackup);

    Label1->setText(QStringLiteral("Quentix"));
    // The suffix takes its caption before the layout: a caption set on an auto-sized label
    // sizes it afresh and would undo the height that puts its bottom on the title's bottom.
    Label3->setText(QStringLiteral("-L8"));

    fitTitleHeight(Label1);
    platform::setTopTwips(Label1, (height() - platform::heightTwips(Label1)) / 2 - 850.5);
    platform::setLeftTwips(Label1, (width() - platform::widthTwips(Label1)) / 2);
    Label1->setAlignment(Qt::AlignCenter);
    fitTitleHeight(Label3);
    platform::setLeftTwips(Label3, platform::leftTwips(Label1) + platform::widthTwips(Label1));
    platform::setTopTwips(Label3, platform::topTwips(Label1) + platform::heightTwips(Label1) -
                                      platform::heightTwips(Label3));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    platform::setForeColor(Label1, NearWhite);
    platform::setBackColor(Label3, Teal);
    platform::setForeColor(Label3, NearWhite);
    platform::setBackColor(Label2, Teal);

    Label2->setFont(titleFont(12, true));
    Label2->setText(QStringLiteral("L8 直交表による実験の計画と解析"));
    platform::setTopTwips(Label2, height() - platform::heightTwips(Label2) - 850.5);
    platform::setWidthTwips(Label2, 5700);
    platform::setLeftTwips(Label2, 0);
    Label2->setAlignment(Qt::AlignCenter);
    platform::setForeColor(Label2, QColor(0, 0, 0));

    // A column of five touching buttons at the right edge, centred a little above the middle.
    const double buttonWidth = 800;
    const double buttonHeight = 585;
    cmd1Visi(2);
    const double first =
        static_cast<double>(platform::roundToInt16((display.height() - 2925) / 2.0 - 585));
    for (int i = 0; i < 5; ++i) {
        platform::setGeometryTwips(Command1[i], display.width() - 1.5 * buttonWidth,
                                   first + i * buttonHeight, buttonWidth, buttonHeight);
    }

    Show();
    Timer1->setInterval(2500);
    // The F quantiles of the analysis are computed on demand (platform/FQuantile.h), so nothing
    // has to be started here, and they stay available after this screen is closed.
}

void frm0Bgr::Timer1_Timer() {
    // A one-shot: the top screen opens once in the whole run, and a tick that falls due while
    // it is up must find the timer off.
    Timer1->setEnabled(false);
    takeArrayBackup();

    Label1->setText(QStringLiteral("L8"));
    Label1->setFont(titleFont(36));
    fitTitleHeight(Label1);
    platform::moveTwips(Label1, 0, 0);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    platform::setBackColor(Label1, Teal);
    Label3->hide();
    Label2->hide();

    frm0Start::instance().ShowModal();
}

void frm0Bgr::Form_MouseDown(int, int, double, double) {
    // The title stays behind; a step screen the window manager minimised comes back.
    restoreMinimised();
    sendToBack();
}

void frm0Bgr::Form_Unload(int &) {
    platform::DeleteSetting(QString::fromLatin1(platform::SharedSettingsApp),
                            QStringLiteral("Kstudy"));
}

void frm0Bgr::cmd1Visi(int mode) {
    if (mode != 1 && mode != 2)
        return;
    for (int i = 0; i < 5; ++i)
        Command1[i]->setVisible(mode == 1);
}

void frm0Bgr::Command1_Click(int Index) {
    takeArrayBackup();
    switch (Index) {
    case 0:
        frm4RYN::instance().Show();
        break;
    case 2:
        if (basL8Only::LinearGraphForm)
            basL8Only::LinearGraphForm->Show();
        break;
    case 3:
        frm3Ck::instance().Show();
        break;
    case 1:
        frm1SseLect::instance().Show();
        break;
    case 4:
        frm2SujHyoki::instance().Show();
        break;
    default:
        break;
    }
}

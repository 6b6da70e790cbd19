#include "selector/F0BackG.h"

#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "platform/Timer.h"
#include "selector/basMenue.h"
#include "selector/frm0Syogen_3.h"

namespace {

const QColor PageBlue(0, 0, 255);

// The page's faces. The title's size follows the screen: 24 points on a screen 11520 twips high.
QFont titleFont() {
    QFont title = platform::makeFont(QStringLiteral("ＭＳ Ｐ明朝"),
                                     24 * platform::screenSizeTwips().height() / 11520.0, true);
    title.setItalic(false);
    return title;
}

QFont stepFont() {
    return platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 15);
}

} // namespace

void F0BackG::build() {
    setHelpContextID(100);
    setCaption(QString());
    // The page is laid out once, at load, for the whole screen: it keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);

    // The labels take their faces before they first size themselves, so no text of the page is
    // ever measured in a face it is not shown in.
    LblMeishou = new platform::Label(client());
    LblMeishou->setObjectName(QStringLiteral("LblMeishou"));
    LblMeishou->setAlignment(Qt::AlignCenter);
    LblMeishou->setFont(titleFont());
    LblMeishou->setAutoSize(true);

    LblSentaku = new platform::Label(client());
    LblSentaku->setObjectName(QStringLiteral("LblSentaku"));
    LblSentaku->setAlignment(Qt::AlignCenter);
    LblSentaku->setFont(stepFont());
    LblSentaku->setAutoSize(true);
    LblSentaku->hide();

    Timer1 = new platform::Timer(client());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    Timer1->setEnabled(true);
    connect(Timer1, &platform::Timer::ticked, this, &F0BackG::Timer1_Timer);
}

void F0BackG::Form_Load() {
    const QSize screen = platform::screenSizeTwips();
    ScreenScale = screen.height() / 11520.0;
    const double s = ScreenScale;
    move(0, 0, screen.width(), screen.height() - 450);
    setBackColor(PageBlue);

    // The designed sizes give way to the size each label takes from its text in its face (the
    // faces were set when the labels were made), so the captions come last.
    platform::setHeightTwips(LblMeishou, 1500 * s);
    platform::setWidthTwips(LblMeishou, 9345 * s * 1.3);
    platform::setForeColor(LblMeishou, QColor(235, 175, 25));
    platform::setBackColor(LblMeishou, PageBlue);
    LblMeishou->setFont(titleFont());
    LblMeishou->setText(QStringLiteral(" 直交表の選定 "));
    // Title and step caption stand above the working screens, which are centred on the screen.
    // The labels have sized themselves to their text; they are centred after.
    platform::setTopTwips(LblMeishou, 300);
    centreOnPage(LblMeishou);

    platform::setWidthTwips(LblSentaku, 3600);
    platform::setHeightTwips(LblSentaku, 500);
    platform::setForeColor(LblSentaku, QColor(255, 255, 255));
    platform::setBackColor(LblSentaku, PageBlue);
    LblSentaku->setFont(stepFont());
    LblSentaku->setText(QStringLiteral("繰り返し数と直交表を算出していきます"));
    platform::setTopTwips(LblSentaku,
                          platform::topTwips(LblMeishou) + platform::heightTwips(LblMeishou) + 567);
    centreOnPage(LblSentaku);
    LblSentaku->show();
}

void F0BackG::centreOnPage(QWidget *label) {
    platform::setLeftTwips(label, (scaleWidth() - platform::widthTwips(label)) / 2);
}

void F0BackG::setStepCaption(const QString &caption) {
    LblSentaku->setText(caption);
    centreOnPage(LblSentaku);
}

void F0BackG::Timer1_Timer() {
    frm0Syogen_3::instance().Show();
    Timer1->setEnabled(false);
}

void F0BackG::Form_MouseDown(int Button, int Shift, double X, double Y) {
    (void)Button;
    (void)Shift;
    (void)X;
    (void)Y;
    // The page stays behind: a working screen it covered, or one the window manager
    // minimised, comes back in front.
    restoreMinimised();
    sendToBack();
}

void F0BackG::Form_Unload(int &Cancel) {
    // The page lives as long as the program; closing it leaves the tool as "終了" does.
    Cancel = 1;
    basMenue::ExitSelectionTool();
}

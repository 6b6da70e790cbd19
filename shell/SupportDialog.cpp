/*
 * Keeps a dialog tied to a target screen: it is placed under one of that screen's controls and
 * hides when the screen hides. The information dialog builds an explanation, a framed pair of
 * options and a button, then lays them out at load. The target has to be set before the load,
 * since placement happens there and is skipped without one.
 */
#include "shell/SupportDialog.h"

#include "platform/Fonts.h"
#include "platform/Placement.h"

#include <QEvent>
#include <QWidget>

namespace {

const QString DialogFace = QStringLiteral("ＭＳ Ｐゴシック");

} // namespace

void SupportDialog::setTarget(platform::Form &screen, const QString &placeUnder) {
    m_target = &screen;
    m_placeUnder = placeUnder;
    // The screen's window is made afresh at every load, so the watch goes on the one it has now.
    if (m_targetWindow)
        m_targetWindow->removeEventFilter(this);
    m_targetWindow = screen.window();
    m_targetWindow->installEventFilter(this);
}

// Hides the dialog along with its target when the program itself hides the target's window.
// Returning false lets the window still receive the event.
bool SupportDialog::eventFilter(QObject *watched, QEvent *event) {
    // A hide the window manager makes (the screen minimised) leaves the dialog where it is.
    if (watched == m_targetWindow && event->type() == QEvent::Hide && !event->spontaneous() &&
        loaded() && visible())
        Hide();
    return false;
}

// The dialog takes the target's left edge and width but keeps its own height. With the target at
// 2000 and the control at 500, its top comes to 3500 twips.
void SupportDialog::placeUnderTarget() {
    if (!m_target)
        return;
    // A target that lacks the control still gets the dialog, at the target's own top.
    const QWidget *reference = m_target->controlByName(m_placeUnder);
    const double referenceTop = reference ? platform::topTwips(reference) : 0;
    move(m_target->left(), m_target->top() + referenceTop + 1000, m_target->width(), height());
}

void SupportDialog::centreHorizontally(QWidget *control) {
    platform::setLeftTwips(control, (width() - platform::widthTwips(control)) / 2);
}

void SupportInfoDialog::build() {
    setCaption(dialogCaption());
    setHelpContextID(helpTopic());
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    window()->setFont(platform::makeFont(DialogFace, 9));
    move(left(), top(), 9300, 3150);

    lblDaimei = new platform::Label(client());
    lblDaimei->setObjectName(QStringLiteral("lblDaimei"));
    lblDaimei->setFont(platform::makeFont(DialogFace, 9, true));
    lblDaimei->setWordWrap(true);
    platform::setGeometryTwips(lblDaimei, 300, 200, 8400, 255);
    lblDaimei->setAutoSize(true);

    Frame1 = new QGroupBox(client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    platform::setGeometryTwips(Frame1, 1200, 1000, 6000, 615);
    // The options start at 240 and 3120 twips, each 2640 wide, so the second ends at 5760, inside
    // the frame's 6000.
    for (int i = 0; i < 2; ++i) {
        auto *option = Option1.set(i, new platform::OptionButton(Frame1));
        option->setObjectName(QStringLiteral("Option1"));
        platform::setGeometryTwips(option, 240 + i * 2880, 240, 2640, 255);
    }

    Command1 = new QPushButton(QStringLiteral("完了"), client());
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::setGeometryTwips(Command1, 3900, 2000, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &SupportInfoDialog::Command1_Click);
}

// Placement comes first because it can change the width that centring divides. The text is set
// before the label's height is read, as the label sizes itself to it.
void SupportInfoDialog::Form_Load() {
    placeUnderTarget();

    platform::setTopTwips(lblDaimei, 200);
    centreHorizontally(lblDaimei);
    lblDaimei->setText(explanation());

    const double labelBottom = platform::topTwips(lblDaimei) + platform::heightTwips(lblDaimei);
    double buttonTop = labelBottom + 400;
    // The frame is hidden either way; here it only reserves room. With a label 255 high the
    // button's top is about 1670 twips instead of 855.
    if (buttonBelowHiddenFrame()) {
        platform::setTopTwips(Frame1, labelBottom + 200);
        centreHorizontally(Frame1);
        buttonTop = platform::topTwips(Frame1) + platform::heightTwips(Frame1) + 400;
    }
    Frame1->hide();
    platform::setTopTwips(Command1, buttonTop);
    centreHorizontally(Command1);
}

// Hides without unloading, and leaves the target and the watch on its window in place.
void SupportInfoDialog::Command1_Click() {
    Hide();
}

/*
 * Lays out the plan step screens and carries out the specification's confirm. SetUpStepToolbar
 * looks up each step button by name, dresses it and lays it over its toolbar placeholder.
 * LayoutSpecScreen works from top to bottom in twips: positions are computed from controls placed
 * earlier, so its calls and lines cannot be freely reordered. ConfirmSpec checks the answers
 * before it touches the settings derived from them, and reports the step as confirmed last.
 */
#include "shell/basF4Load.h"

#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"
#include "platform/ToolbarLook.h"
#include "results/basFrmEGlf.h"
#include "shell/basCmdBack.h"
#include "shell/basMenue.h"
#include "shell/bascmdKakutei.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace basF4Load {

namespace {

const QColor PaleBlue(230, 230, 255);
const QColor Pink(255, 141, 241);

// Gives null when the screen has no control of that name or the control is no button; the callers
// then leave that button out.
QAbstractButton *stepButton(platform::Form &screen, const char *name) {
    return qobject_cast<QAbstractButton *>(screen.controlByName(QString::fromLatin1(name)));
}

// Gives the placeholder its width and puts the button exactly over it.
void layOver(platform::Toolbar &toolbar, const char *key, double width, QWidget *control) {
    platform::ToolbarButton *place = toolbar.button(QString::fromLatin1(key));
    if (!place || !control)
        return;
    place->setPlaceholderWidth(width);
    // The toolbar has to lay itself out with the new width before the placeholder's position and
    // size are read below, or the button would land on the old place.
    toolbar.placeButtons();
    platform::setGeometryTwips(control, platform::leftTwips(place), platform::topTwips(place),
                               platform::widthTwips(place), platform::heightTwips(place));
    // Brings the button to the front of its siblings, so that the toolbar it lies over does not
    // cover it.
    control->raise();
}

} // namespace

void SetUpStepToolbar(platform::Form &screen, platform::Toolbar &toolbar,
                      const QString &patternFlag) {
    if (QAbstractButton *back = stepButton(screen, "cmdBack")) {
        platform::styleStepButton(back, platform::StepButton::Back);
        layOver(toolbar, "cmdback", 1400, back);
        platform::setBackColor(back, PaleBlue);
    }
    if (patternFlag == QStringLiteral("1")) {
        if (QAbstractButton *pattern = stepButton(screen, "Command3")) {
            platform::styleStepButton(pattern, platform::StepButton::Pattern);
            layOver(toolbar, "command3", 1400, pattern);
            pattern->setToolTip(QStringLiteral("このボタンを押す毎にパターンが変化します。"));
        }
    }
    if (QAbstractButton *confirm = stepButton(screen, "cmdKakutei")) {
        platform::styleStepButton(confirm, platform::StepButton::Confirm);
        layOver(toolbar, "cmdKakutei", 750, confirm);
        platform::setBackColor(confirm, Pink);
    }
    if (QAbstractButton *next = stepButton(screen, "Command1")) {
        platform::styleStepButton(next, platform::StepButton::Next);
        layOver(toolbar, "command1", 1400, next);
        next->setEnabled(false);
        // The disabled next takes the screen's own background, so it does not stand out beside the
        // pink confirm.
        platform::setBackColor(next, screen.backColor());
    }
}

} // namespace basF4Load

namespace basF4Load {

namespace {

double bottomTwips(const QWidget *w) {
    return platform::topTwips(w) + platform::heightTwips(w);
}

} // namespace

void LayoutSpecScreen(frm4RYN &screen) {
    const QSize display = platform::screenSizeTwips();
    // Centres a 10000 x 6250 screen: on a display of 20000 x 12000 twips its left is 10000 - 5000
    // = 5000 and its top 6000 - 3125 = 2875.
    screen.move(display.width() / 2.0 - 10000 / 2.0, display.height() / 2.0 - 6250 / 2.0, 10000,
                6250);

    platform::setHeightTwips(screen.Toolbar1, 420);
    platform::setTopTwips(screen.Frame5, 350);
    platform::setWidthTwips(screen.Frame5, screen.scaleWidth());
    platform::setTopTwips(screen.Text1, 200);
    platform::setLeftTwips(screen.Text1, (10000 - platform::widthTwips(screen.Text1)) / 2);

    platform::setTopTwips(screen.Label2, platform::topTwips(screen.Text1) + 60);
    platform::setWidthTwips(screen.Label2, 645);
    // The offset equals the label's width, so the label ends exactly where Text1 begins; change
    // both 645s together.
    platform::setLeftTwips(screen.Label2, platform::leftTwips(screen.Text1) - 645);

    // The frames must be stacked before Toolbar2 is placed, because its top is taken from the
    // bottom of Frame8.
    StackSpecFrames(screen);
    PlaceSpecOptions(screen);
    PlaceSpecNumberBoxes(screen);

    platform::setTopTwips(screen.Toolbar2, bottomTwips(screen.Frame8) + 50);
    platform::setLeftTwips(screen.Toolbar2, platform::widthTwips(screen.RichTextBox1) -
                                                platform::widthTwips(screen.Toolbar2) + 80);
    platform::setTopTwips(screen.RichTextBox1, bottomTwips(screen.Toolbar2) - 50);

    const double statusHeight = platform::heightTwips(screen.StatusBar1);
    // With a height of 6250 and a status bar of 300, Frame5 becomes 6250 - 1400 = 4850 high. This
    // must be set before the notes' height, which is computed from it.
    platform::setHeightTwips(screen.Frame5, screen.height() - (1100 + statusHeight));
    // The notes start 50 above the toolbar's bottom and are 20 shorter than the room below that
    // bottom, so they end 70 above the lower edge of Frame5: at 4780 for a frame of 4850.
    platform::setHeightTwips(screen.RichTextBox1, platform::heightTwips(screen.Frame5) -
                                                      (bottomTwips(screen.Toolbar2) + 20));

    // A taller display gives the notes more room, half a centimetre at a time.
    while (platform::heightTwips(screen.RichTextBox1) <= 5000 &&
           screen.height() < display.height() - 2000) {
        // Screen, frame and notes grow by the same 500, which keeps the margins set above. The
        // limits are tested before each round, so the last one may pass them: on a display 12000
        // high a screen of 9750 is still below 10000 and grows to 10250.
        const double grownHeight = screen.height() + 500;
        screen.move(screen.left(), display.height() / 2.0 - grownHeight / 2.0, screen.width(),
                    grownHeight);
        platform::setHeightTwips(screen.Frame5, platform::heightTwips(screen.Frame5) + 500);
        platform::setHeightTwips(screen.RichTextBox1,
                                 platform::heightTwips(screen.RichTextBox1) + 500);
    }

    if (screen.Option3[0]->value())
        screen.Text4->setVisible(true);
    screen.setPicture(QPixmap());
}

// The order of the list is the order on the screen. Frame6 keeps its own top and each later frame
// goes 75 below the one before: a frame at 600 that is 700 high puts the next at 1375. Frame8 has
// to stay last, since the toolbar and the notes are placed below it.
void StackSpecFrames(frm4RYN &screen) {
    QWidget *previous = nullptr;
    for (QWidget *frame :
         {static_cast<QWidget *>(screen.Frame6), static_cast<QWidget *>(screen.Frame2),
          static_cast<QWidget *>(screen.Frame4), static_cast<QWidget *>(screen.Frame3),
          static_cast<QWidget *>(screen.Frame8)}) {
        platform::setLeftTwips(frame, 90);
        platform::setWidthTwips(frame, 9705);
        if (previous)
            platform::setTopTwips(frame, bottomTwips(previous) + 75);
        previous = frame;
    }
}

void PlaceSpecOptions(frm4RYN &screen) {
    const auto place = [](QWidget *option, double left) {
        platform::setGeometryTwips(option, left, 240, platform::widthTwips(option), 255);
    };
    for (auto *pair : {&screen.Option2, &screen.Option4, &screen.Option3, &screen.Option5}) {
        // The "no" answer (and "一定") stands left, the "yes" answer right.
        const bool yesIsZero = pair == &screen.Option2 || pair == &screen.Option5;
        // Option2 and Option5 hold the "yes" answer at index 0, so their index 1 goes left to 570;
        // Option4 and Option3 hold it at index 1, so their index 0 goes there.
        place((*pair)[yesIsZero ? 1 : 0], 570);
        place((*pair)[yesIsZero ? 0 : 1], 3780);
    }
}

void PlaceSpecNumberBoxes(frm4RYN &screen) {
    platform::moveTwips(screen.TxtBurTi, 7740, 450);
    platform::moveTwips(screen.Text3, 7740, 180);
    platform::moveTwips(screen.Text5, 7740, 180);
}

void ConfirmSpec(frm4RYN &screen) {
    basCmdBack::AnalysisMode = false;
    mdlDeclare::ExperimentName = screen.Text1->text();
    // The check leaves its verdict in NonGo, and -1 ends the confirm before any derived setting is
    // written.
    screen.BooSotOptNonSelect();
    if (screen.NonGo == -1)
        return;
    screen.frm4ValueSituation();
    // The shared settings are refilled only behind the check, so a refused specification leaves
    // the previous ones standing.
    mdlDeclare::ReadSpecOptions();
    mdlDeclare::SetAnovaRowConstants();
    screen.R_settei();
    screen.Opt3Situation();
    screen.Opt4Situation();
    screen.Opt5Situation();
    basFrmEGlf::ForgetOldLevelComparison();
    // The specification's own file is the one just confirmed; every later step's is another
    // experiment's.
    const QString specFile = screen.SpecFilePath;
    // This clears SpecFilePath along with the other names, so the copy taken above is put back
    // right after it.
    basMenue::ForgetFileNames();
    screen.SpecFilePath = specFile;
    bascmdKakutei::ConfirmDone(screen);
}

} // namespace basF4Load

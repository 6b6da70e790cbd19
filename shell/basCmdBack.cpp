/*
 * Moves from one step screen back to the previous one and puts back what a later step had changed.
 * The array screen's captions pass through the shared ArrayLabelSnapshot, so a restore writes
 * whatever was last stored there. Each analysis-of-variance undo first has its screen reload the
 * table and then sets six controls from one row of flags. The styling functions find the button by
 * the name cmdBack, so they work on whichever screen is passed in.
 */
#include "shell/basCmdBack.h"

#include "anova/frm6BS.h"
#include "datainput/frm3Ck.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/ToolbarLook.h"
#include "shell/basApi.h"

#include <QAbstractButton>
#include <QLabel>

namespace basCmdBack {

bool AnalysisMode = false;
ArrayLabelTable ArrayLabelSnapshot;

namespace {

const QColor PaleBlue(230, 230, 255);

// A screen without cmdBack stops a debug build here; with assertions off the result is null, which
// is why the callers test it.
QWidget *backButton(platform::Form &screen) {
    QWidget *button = screen.controlByName(QStringLiteral("cmdBack"));
    Q_ASSERT(button);
    return button;
}

} // namespace

void GoBackUnloading(platform::Form &current, platform::Form &previous) {
    // Cleared before the screens change, so whatever Unload and Show set off already finds it at
    // 0.
    basApi::AutoRunCase = 0;
    current.Unload();
    previous.Show();
}

void GoBackHiding(platform::Form &current, platform::Form &previous) {
    basApi::AutoRunCase = 0;
    current.Hide();
    // A previous screen that fails to come up (its load handler, say) must not leave the user
    // half way: the move back has already happened.
    try {
        previous.Show();
    } catch (...) {
    }
}

void SaveArrayLabelSnapshot() {
    frm3Ck &array = frm3Ck::instance();
    // A cell for which levelCell gives null is skipped, and its entry keeps the text it had.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 7; ++c)
            if (QLabel *cell = array.levelCell(r, c))
                ArrayLabelSnapshot[r][c] = cell->text();
}

// Until something has filled the snapshot its entries are empty strings, and a restore then blanks
// the captions.
void RestoreArrayLabelSnapshot() {
    frm3Ck &array = frm3Ck::instance();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 7; ++c)
            if (QLabel *cell = array.levelCell(r, c))
                cell->setText(ArrayLabelSnapshot[r][c]);
}

namespace {

struct StepControlStates {
    bool gtougou, fhyouka, kiyo, syokyo, marutuika, kometuika;
};

void setStepControls(frm6BS &screen, const StepControlStates &states) {
    screen.cmdGtougou->setEnabled(states.gtougou);
    screen.cmdFhyouka->setEnabled(states.fhyouka);
    screen.cmdKiyo->setEnabled(states.kiyo);
    screen.optSyokyo->setEnabled(states.syokyo);
    screen.optMarutuika->setEnabled(states.marutuika);
    screen.optKometuika->setEnabled(states.kometuika);
}

} // namespace

void UndoBeforePooling() {
    frm6BS &screen = frm6BS::instance();
    screen.LoadFlxGrid_G();
    // The flags go by position in StepControlStates: this row enables cmdGtougou, optSyokyo and
    // optMarutuika and disables the other three.
    setStepControls(screen, {true, false, false, true, true, false});
}

void UndoBeforeFEvaluation() {
    frm6BS &screen = frm6BS::instance();
    screen.LoadFlxGrid();
    setStepControls(screen, {false, true, false, false, false, false});
}

void UndoBeforeContributions() {
    frm6BS &screen = frm6BS::instance();
    screen.LoadFlxGrid_K();
    setStepControls(screen, {false, false, true, false, false, false});
    // Of the three undo steps this one alone touches cmdNext; the other two leave it as they find
    // it.
    screen.cmdNext->setEnabled(false);
}

void StyleBackButton(platform::Form &screen) {
    QWidget *button = backButton(screen);
    if (!button)
        return;
    // The back buttons' one look: their picture and caption in the bold 11-point face.
    if (auto *pushButton = qobject_cast<QAbstractButton *>(button)) {
        platform::styleStepButton(pushButton, platform::StepButton::Back);
    } else {
        // A cmdBack that is no QAbstractButton cannot take the step button look and gets the font
        // size alone.
        QFont font = button->font();
        font.setPointSizeF(11);
        button->setFont(font);
    }
    platform::setBackColor(button, PaleBlue);
}

void StyleBackButtonEvaluation(platform::Form &screen) {
    StyleBackButton(screen);
}

void StyleBackButtonConfirmation(platform::Form &screen) {
    StyleBackButton(screen);
}

void ColorBackButton(platform::Form &screen) {
    if (QWidget *button = backButton(screen))
        platform::setBackColor(button, PaleBlue);
}

} // namespace basCmdBack

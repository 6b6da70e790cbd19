#pragma once

#include <QString>

class QWidget;

// The worked examples followed with comments: each step screen calls the hint routine of its
// step, and while an example 1 to 3 is followed the routine tells the user, in a box, what to
// do next on that screen. While no example is followed (and while one plays as a
// demonstration) every routine does nothing.
namespace basCase8 {

// The worked example followed with comments, 1 to 3; 0 when none is (also while a
// demonstration plays).
extern int CaseStudyNo;
// The text of the last hint shown.
extern QString CaseHintText;
// The title of every hint box: empty until the selection screen's hint names the example, and
// kept from one example to the next.
extern QString CaseHintTitle;
// The style of every hint box: the OK button and the information icon.
extern int CaseHintButtons;

// Specification screen, after an example is chosen from the worked-example menu.
void CaseHintOpenSpec();
// Linear-graph selection screen: right button on the background.
void CaseHintSelectGraph();
// Linear-graph input screens: right button on the screen or on its graph area.
void CaseHintOpenLinearGraph();
// Level-values screen: right button on the background.
void CaseHintOpenLevels();
// Array screen: right button on the background.
void CaseHintArrayScreen();
// Data input screens: right button on the background.
void CaseHintOpenData();
// Analysis-of-variance screen: the pooling, F evaluation, contribution and next steps.
void CaseHintPoolFactors();
void CaseHintEvaluate();
void CaseHintContribution();
void CaseHintMarkFactors();
// Evaluation screen.
void CaseHintStartSelection();
void CaseHintSelectedLevels();
void CaseHintProcessAverage();
void CaseHintOldLevels();
void CaseHintProcessAverageOld();
void CaseHintCompareOld();
void CaseHintNext();
void CaseHintChangeData();
void CaseHintShowC2();
// Confirmation screen.
void CaseHintConfirmRuns();
void CaseHintAnswer();

// Runs `hint` after a mouse button is released on `control` (any button when anyButton,
// otherwise the left one only). The hint comes once the release has been handled, so a click
// has already done its work and the hint reads the screen as the click left it.
void showAfterRelease(QWidget *control, void (*hint)(), bool anyButton = false);
// Runs `hint` when the right button is pressed on `control`.
void showOnRightPress(QWidget *control, void (*hint)());

} // namespace basCase8

// The evaluation screen on paper: the picture of the screen, fitted to one A4 page in the
// printer's orientation, with the buttons and bars left off and the level-mean grid centred.

#include "evaluation/frm7KandS.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/ScreenPrint.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"

#include <QSizeF>

platform::PrintResult frm7KandS::Smartprint() {
    HideControlsForPrint();
    const platform::PrintResult result = platform::printScreenFittedToPage(client(), [this] {
        FitFormToPage();
        ShiftGridsForPrint();
    });
    ShiftGridsBack();
    RestoreFormSize();
    ShowControlsAfterPrint();
    return result;
}

void frm7KandS::HideControlsForPrint() {
    ShownBeforePrint.clear();
    QWidget *const controls[] = {Toolbar2, Label2, Command1,    Command2,     Command3,  Command4,
                                 Command5, Check1, cmdRsentaku, flxGridKomeH, StatusBar1};
    for (QWidget *control : controls) {
        ShownBeforePrint.emplace_back(control, !control->isHidden());
        control->hide();
    }
}

// The screen takes the page's size (the client area is resized for the print): the level-mean
// grid stretches to the page's height with the term and estimate grids below it, and the
// distance that centres it across the page is kept in PrintShift.
void frm7KandS::FitFormToPage() {
    const QSizeF page = platform::screenPageSizeTwips();
    frm7Height = height();
    const double oldLeft = platform::leftTwips(flxGrid);
    ArrangeGridsFor(page.height());
    PrintShift = (page.width() - platform::widthTwips(flxGrid)) / 2 - oldLeft;
    setBackColor(Qt::white);
}

void frm7KandS::ShiftGridsForPrint() {
    QWidget *const shifted[] = {FramelblNamae, flxGrid, flxGridS, flxGridR, flxGridKs, flxGridKr};
    for (QWidget *control : shifted)
        platform::setLeftTwips(control, platform::leftTwips(control) + PrintShift);
    platform::setLeftTwips(LabelJmei, platform::leftTwips(flxGrid));
}

void frm7KandS::ShiftGridsBack() {
    QWidget *const shifted[] = {FramelblNamae, flxGrid, flxGridS, flxGridR, flxGridKs, flxGridKr};
    for (QWidget *control : shifted)
        platform::setLeftTwips(control, platform::leftTwips(control) - PrintShift);
    platform::setLeftTwips(LabelJmei, platform::leftTwips(flxGrid));
}

void frm7KandS::RestoreFormSize() {
    setWidth(10000);
    setBackColor(ScreenColor);
    setHeight(frm7Height);
    ArrangeGrids();
}

// The controls come back as they were: the hint label stays hidden when it was hidden.
void frm7KandS::ShowControlsAfterPrint() {
    for (const auto &[control, wasShown] : ShownBeforePrint)
        if (control)
            control->setVisible(wasShown);
    ShownBeforePrint.clear();
}

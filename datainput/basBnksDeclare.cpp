#include "datainput/basBnksDeclare.h"

#include "datainput/frm3Ck.h"
#include "platform/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace basBnksDeclare {

bool SplitPlotMode = false;

void SplitPlotOn() {
    SplitPlotMode = true;
    frm3Ck &screen = frm3Ck::instance();
    screen.Frame2->show();
    screen.LblBunkatu->show();
    platform::setBackColor(screen.LblBunkatu, screen.backColor());
    screen.Command3->setEnabled(true);
    platform::setBackColor(screen.Command3, QColor(250, 250, 200));
}

void SplitPlotOff() {
    SplitPlotMode = false;
    frm3Ck &screen = frm3Ck::instance();
    screen.Frame2->hide();
    screen.LblBunkatu->hide();
    screen.Command3->setEnabled(false);
    platform::setBackColor(screen.Command3, screen.backColor());
}

} // namespace basBnksDeclare

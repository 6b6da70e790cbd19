#include "datainput/frm3Ck.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basCmdBack.h"
#include "shell/basF4Load.h"
#include "shell/basFrameAll.h"
#include "shell/basHyoudai.h"
#include "shell/basL8Only.h"
#include "shell/bascmdKakutei.h"
#include "shell/mdlDeclare.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor LightGrey(224, 224, 224);

// The level of run `run` (0 to 7) in array column `arrayColumn` (1 to 7) of the standard
// L8(2^7) array: columns 1, 2 and 4 are the basic columns (level 2 in the second half, the
// second and fourth quarter, every second run), every other column is the interaction of the
// basic columns its number is made of, level 2 where an odd number of them is at level 2.
int standardLevel(int run, int arrayColumn) {
    const int basicLevels = ((run & 4) ? 1 : 0) | ((run & 2) ? 2 : 0) | ((run & 1) ? 4 : 0);
    int odd = 0;
    for (int bits = arrayColumn & basicLevels; bits != 0; bits &= bits - 1)
        odd ^= 1;
    return 1 + odd;
}

// Cells, headings and their neighbours share one place along the table: the left edge of
// array column c + 1.
double columnLeft(int column) {
    return 3210 + 600.0 * column;
}

double runTop(int run) {
    return 1470 + 360.0 * run;
}

} // namespace

QLabel *frm3Ck::levelCell(int run, int column) {
    static platform::ControlArray<QLabel> frm3Ck::*const columns[7] = {
        &frm3Ck::lblSjnA, &frm3Ck::lblSjnB, &frm3Ck::lblSjnC, &frm3Ck::lblSjnD,
        &frm3Ck::lblSjnE, &frm3Ck::lblSjnF, &frm3Ck::lblSjnG,
    };
    if (run < 0 || run > 7 || column < 0 || column > 6)
        return nullptr;
    Load();
    return (this->*columns[column])[run];
}

void frm3Ck::build() {
    setBorderStyle(platform::BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);

    Toolbar2 = new platform::Toolbar(client());
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    platform::setAlign(Toolbar2, platform::Align::Top);
    const auto stepButton = [this](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, Toolbar2);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    cmdBack = stepButton("cmdBack", QStringLiteral("戻る"));
    Command3 = stepButton("Command3", QStringLiteral("分割パターン"));
    Command3->setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    Command3->setEnabled(false);
    cmdKakutei = stepButton("cmdKakutei", QStringLiteral("確定"));
    Command1 = stepButton("Command1", QStringLiteral("次へ"));
    connect(cmdBack, &QPushButton::clicked, this, &frm3Ck::cmdBack_Click);
    connect(cmdKakutei, &QPushButton::clicked, this, &frm3Ck::cmdKakutei_Click);
    connect(Command1, &QPushButton::clicked, this, &frm3Ck::Command1_Click);
    // The placeholders come after the buttons: a placeholder is named after its key, and the
    // confirm button, found by its name, must be found before the placeholder "cmdKakutei".
    Toolbar2->addPlaceholder(QStringLiteral("cmdback"));
    Toolbar2->addPlaceholder(QStringLiteral("command3"));
    Toolbar2->addPlaceholder(QStringLiteral("cmdKakutei"));
    Toolbar2->addPlaceholder(QStringLiteral("command1"));

    Frame1 = new QGroupBox(client());
    Frame1->setObjectName(QStringLiteral("Frame1"));

    LabelJmei = new platform::Label(QStringLiteral("実験名"), Frame1);
    LabelJmei->setObjectName(QStringLiteral("LabelJmei"));
    LabelJmei->setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, true));
    LabelJmei->setAutoSize(true);
    platform::moveTwips(LabelJmei, 300, 150);

    const QFont tableFont = platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 15.75, true);
    for (int c = 0; c < 7; ++c) {
        auto *heading = new QLineEdit(QString(QChar(u'A' + c)), Frame1);
        heading->setObjectName(QStringLiteral("Text1"));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(tableFont);
        platform::setBackColor(heading, LightGrey);
        platform::setGeometryTwips(heading, columnLeft(c), 750, 615, 375);
        Text1.set(c, heading);
    }

    static const char *const cellNames[7] = {"lblSjnA", "lblSjnB", "lblSjnC", "lblSjnD",
                                             "lblSjnE", "lblSjnF", "lblSjnG"};
    platform::ControlArray<QLabel> *const columns[7] = {&lblSjnA, &lblSjnB, &lblSjnC, &lblSjnD,
                                                        &lblSjnE, &lblSjnF, &lblSjnG};
    const QColor windowColour = QApplication::palette().color(QPalette::Base);
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 8; ++r) {
            auto *cell = new QLabel(QString::number(standardLevel(r, c + 1)), Frame1);
            cell->setObjectName(QString::fromLatin1(cellNames[c]));
            cell->setFrameShape(QFrame::Box);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(tableFont);
            // Odd runs (1, 3, 5, 7 on the screen) are shaded so a run reads across the table.
            platform::setBackColor(cell, r % 2 == 0 ? LightGrey : windowColour);
            platform::setGeometryTwips(cell, columnLeft(c), runTop(r), 615, 375);
            columns[c]->set(r, cell);
        }
    }

    // The split-plot group bars and their note sit under the run-8 row; they are shown only
    // while the split-plot method is on.
    Frame2 = new QFrame(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::NoFrame);
    platform::setGeometryTwips(Frame2, columnLeft(0), runTop(7) + 375 + 113.4, 4215, 325);
    Frame2->hide();
    LblBunkatu = new QLabel(QStringLiteral("上の分割は基本パターンです"), Frame1);
    LblBunkatu->setObjectName(QStringLiteral("LblBunkatu"));
    LblBunkatu->setAlignment(Qt::AlignCenter);
    platform::setBackColor(LblBunkatu, LightGrey);
    platform::setGeometryTwips(LblBunkatu, columnLeft(0) + (4215 - 3000) / 2.0,
                               runTop(7) + 375 + 113.4 + 325 + 28.35, 3000, 180);
    LblBunkatu->hide();

    Timer1 = new platform::Timer(client());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);

    StatusBar1 = new platform::StatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(platform::PanelStyle::Text, QString(), 1440, true);
    platform::setAlign(StatusBar1, platform::Align::Bottom);
}

void frm3Ck::Form_Load() {
    BuN = 0;
    basHyoudai::SetStepCaption(*this, 4, QString());
    LayoutArrayScreen();
    basF4Load::SetUpStepToolbar(*this, *Toolbar2, QStringLiteral("1"));
    Command1->setToolTip(QStringLiteral("水準値入力画面へ"));
}

void frm3Ck::LayoutArrayScreen() {
    // The array screen shares the step screens' frame between toolbar and status bar; its title
    // label is placed by hand, a little right of the frame's centre, over the table.
    basFrameAll::LayoutStepFrame(*this, *Frame1, *LabelJmei, *Toolbar2, 150, 0, 0);
    platform::setLeftTwips(LabelJmei,
                           (platform::widthTwips(Frame1) - platform::widthTwips(LabelJmei)) / 2 +
                               300);
    // The position was taken from the design caption; the name does not move it again.
    LabelJmei->setText(mdlDeclare::ExperimentName);
}

void frm3Ck::cmdKakutei_Click() {
    basCyk8::DecideArrayScreen(*this);
}

void frm3Ck::Command1_Click() {
    basCyk8::GoNextFromArrayScreen();
}

void frm3Ck::cmdBack_Click() {
    basCmdBack::AnalysisMode = false;
    if (basL8Only::LinearGraphForm)
        basCmdBack::GoBackHiding(*this, *basL8Only::LinearGraphForm);
    else
        basHyoudai::ReportStepNotInThisBuild(3);
    bascmdKakutei::ArmConfirm(*this);
}

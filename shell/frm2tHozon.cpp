/*
 * Asks, when the plan is finished, whether to save it and whether to end the program or go on to
 * data input. The two option groups are independent, and once both are answered showChoice()
 * spells out the combination on the button that carries it out. Command1_Click() saves first and
 * ends or moves on afterwards, so a save that fails leaves the dialog open with its choices. The
 * saving itself is done by the data input screen's own save command.
 */
#include "shell/frm2tHozon.h"

#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm5DBf.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "shell/basMenue.h"

#include <QGroupBox>

namespace {

const QString ScreenFace = QStringLiteral("ＭＳ Ｐゴシック");

} // namespace

void frm2tHozon::build() {
    setHelpContextID(1030);
    setCaption(QStringLiteral("計画の保存"));
    setBorderStyle(platform::BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setWidth(6030);
    setHeight(3000);

    const QFont bold = platform::makeFont(ScreenFace, 9, true);
    const auto group = [this, &bold](const char *name, const QString &caption, double left) {
        auto *frame = new QGroupBox(caption, client());
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFont(bold);
        platform::setGeometryTwips(frame, left, 120, 2760, 1080);
        return frame;
    };
    // The frame is the button's parent, so left and top count from the frame's corner and the same
    // two heights, 330 and 660, serve both groups.
    const auto option = [](QGroupBox *frame, const QString &caption, double top) {
        auto *button = new platform::OptionButton(caption, frame);
        button->setFont(platform::makeFont(ScreenFace, 9));
        platform::setGeometryTwips(button, 180, top, 2500, 300);
        return button;
    };
    Frame1 = group("Frame1", QStringLiteral("ここまでの計画を"), 120);
    Option1.set(0, option(Frame1, QStringLiteral("保存する"), 330))->setObjectName("Option1");
    Option1.set(1, option(Frame1, QStringLiteral("保存しない"), 660))->setObjectName("Option1");
    Frame2 = group("Frame2", QStringLiteral("次のステップは？"), 3030);
    Option2.set(0, option(Frame2, QStringLiteral("プログラムを終了する"), 330))
        ->setObjectName("Option2");
    Option2.set(1, option(Frame2, QStringLiteral("次のデータ入力画面へ進む"), 660))
        ->setObjectName("Option2");
    // Both buttons of a group share one object name, so the captured index is what tells the
    // handler which was chosen.
    Option1.wire([this](int index, platform::OptionButton *button) {
        connect(button, &platform::OptionButton::chosen, this,
                [this, index] { Option1_Click(index); });
    });
    Option2.wire([this](int index, platform::OptionButton *button) {
        connect(button, &platform::OptionButton::chosen, this,
                [this, index] { Option2_Click(index); });
    });

    Label1 = new QLabel(QStringLiteral("宜しければ 下 のボタンを押してください"), client());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    platform::setGeometryTwips(Label1, 120, 1320, 5700, 255);
    // Stays hidden until both questions are answered, when showChoice() reveals it together with
    // the button's caption.
    Label1->hide();

    Command1 = new QPushButton(client());
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::setGeometryTwips(Command1, 120, 1740, 4215, 375);
    Command2 = new QPushButton(QStringLiteral("キャンセル"), client());
    Command2->setObjectName(QStringLiteral("Command2"));
    platform::setGeometryTwips(Command2, 4500, 1740, 1290, 375);
    connect(Command1, &QPushButton::clicked, this, &frm2tHozon::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm2tHozon::Command2_Click);
}

void frm2tHozon::Option1_Click(int) {
    showChoice();
}

void frm2tHozon::Option2_Click(int) {
    showChoice();
}

// Runs after a choice in either group, so the questions can be answered in any order and a later
// change of mind rewrites the caption.
void frm2tHozon::showChoice() {
    const bool saveChosen = Option1[0]->value() || Option1[1]->value();
    const bool nextChosen = Option2[0]->value() || Option2[1]->value();
    if (!saveChosen || !nextChosen)
        return;
    static const char *const captions[2][2] = {
        {"計画を保存してデータインプット画面へ進みます", "計画を保存して終了します"},
        {"計画を保存せずデータインプット画面へ進みます", "計画を保存せず終了します"},
    };
    // The row is 0 for saving and 1 for not saving. The column runs against the order of Option2:
    // its first button, ending the program, picks column 1. Not saving and ending thus gives
    // captions[1][1].
    Command1->setText(
        QString::fromUtf8(captions[Option1[0]->value() ? 0 : 1][Option2[0]->value() ? 1 : 0]));
    Label1->show();
}

void frm2tHozon::Command1_Click() {
    const bool save = Option1[0]->value();
    const bool end = Option2[0]->value();
    if (save) {
        // Reset before the save, so that a 1 left by an earlier save cannot pass the check below
        // when this one writes nothing.
        PP = 0;
        frm5DBf::instance().cmdKeikakusave_Click();
        // Without a plan file written the user stays here to try again or choose otherwise.
        if (PP != 1)
            return;
    }
    // Comes after the save because ExitProgram() ends the program at once, and a plan not yet
    // written would be lost.
    if (end) {
        basMenue::ExitProgram();
        return;
    }
    // The dialog goes before the data input screen comes up. Both choices were copied into locals
    // at the start, and nothing after this call reads the dialog's controls.
    Unload();
    basSuj::AdvanceToDataInput(frm2SujHyoki::instance(), frm5DBf::instance());
}

void frm2tHozon::Command2_Click() {
    Unload();
}

/*
 * Advises how many repetitions an experiment needs and takes the number the user settles on.
 * cmdKeisan_Click has RepetitionAdvice divide the cost of one more repetition by the cost of one
 * more experiment, and the ratio together with the basDeclare flags picks a text from AdviceRows.
 * The advice is only shown; the user types the count, which Command1_Click checks before the next
 * screen opens. build creates the controls, several of them without a position, and Form_Load
 * places them. FileWrite and FileRead exchange the two costs and the count with an 8-item file.
 */
#include "selector/frm1CKSelect_0.h"

#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/TakenCounts.h"
#include "selector/F0BackG.h"
#include "selector/F0lblMei.h"
#include "selector/basDeclare.h"
#include "selector/basEcmdBack.h"
#include "selector/frm0Syogen_3.h"
#include "selector/frm1CKSelect_3.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString Face = QStringLiteral("ＭＳ Ｐゴシック");
const QColor EntryPink(255, 180, 240);

// The advice rows, one per data kind, each with its texts for the bands A (r > 0.3),
// B (0.03 <= r <= 0.3) and C (r < 0.03) of r = C2 / C1.
struct AdviceRow {
    // A function and not a stored value, so that the flags are read when advice is asked for and
    // not when the table is built.
    bool (*applies)();
    const char *band[3];
};

// The first row that applies wins. The characteristic-value screen sets one flag at a time, so the
// order of the rows does not decide the outcome.
const AdviceRow AdviceRows[] = {
    {[] { return basDeclare::KindSimple; },
     {"γ＝１　～　２　の範囲から選択インプットして下さい",
      "γ＝２　～　５　の範囲から選択インプットして下さい",
      "γ＝６　～　２０　の範囲から選択インプットして下さい"}},
    // Two classes of counts are advised by the defectives the whole experiment should yield.
    {[] { return basDeclare::KindCountTwoClasses; },
     {"γ＝実験全体の中の総不良数が　５　～　２０　になるように繰り返し数をインプットして下さい",
      "γ＝実験全体の中の総不良数が　２０　～　２００　になるように繰り返し数をインプットして下さい",
      "γ＝実験全体の中の総不良数が　２００　～　２０００　になるように繰り返し数をインプットして"
      "下さい"}},
    {[] { return basDeclare::KindCountManyClasses; },
     {"γ＝１　～　５　の範囲から選択インプットして下さい",
      "γ＝５　～　２０　の範囲から選択インプットして下さい",
      "γ＝２０　～　１００　の範囲から選択インプットして下さい"}},
    {[] { return basDeclare::KindMeasuredTwoClasses || basDeclare::KindMeasuredManyClasses; },
     {"γ＝１　をインプットして下さい", "γ＝２　～　３　の範囲から選択インプットして下さい",
      "γ＝４　～　１０　の範囲から選択インプットして下さい"}},
    {[] { return basDeclare::KindMultiMeasured || basDeclare::KindMultiCount; },
     {"γ＝１　をインプットして下さい", "γ＝２　～　３　の範囲から選択インプットして下さい",
      "γ＝４　～　１０　の範囲から選択インプットして下さい"}},
};

// Slots of FileItems, counted from 1. Slots 3, 4 and 6 to 8 have no box on this screen.
constexpr int FileItemCount = 8;
constexpr int C1Item = 1;
constexpr int C2Item = 2;
constexpr int CountItem = 5;

// The boxes of the file's items; the items the screen does not show are named by their numbers.
platform::ItemName repetitionItemName(int item) {
    // `item` counts from 0 and the constants from 1, so item 4 is slot 5, the repetition count.
    switch (item + 1) {
    case C1Item:
        return {QStringLiteral("実験自体をもう一回行った時のコスト"), {}};
    case C2Item:
        return {QStringLiteral("繰り返しをもう一回増した時のコスト"), {}};
    case CountItem:
        return {QStringLiteral("繰返し数γ"), {}};
    default:
        return {};
    }
}

QLabel *label(const QString &name, const QString &text, QWidget *parent, double left, double top) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    // Takes the size from the text before the label is placed; Form_Load later centres some labels
    // by this width.
    l->adjustSize();
    platform::moveTwips(l, left, top);
    return l;
}

QLineEdit *entry(const QString &name, QWidget *parent, double left, double top, double width,
                 double height) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    platform::setGeometryTwips(box, left, top, width, height);
    return box;
}

// Enter or the right arrow key passes the focus on, as the entry boxes of the tool do.
void passFocusOn(QWidget *from, QWidget *to) {
    // The handler keeps `to` as a plain pointer, so the target has to live as long as `from` can
    // receive keys. Here both belong to the same screen. 13 is Enter and 39 the right arrow; other
    // keys are left to the box.
    platform::ControlEvents::of(from)->KeyDown = [to](int &KeyCode, int) {
        if (KeyCode == 13 || KeyCode == 39)
            to->setFocus();
    };
}

} // namespace

void frm1CKSelect_0::build() {
    setHelpContextID(102);
    using namespace platform;
    setCaption(QStringLiteral("繰り返し数の算出"));
    setBorderStyle(BorderStyle::FixedSingle);
    setControlBox(false);
    window()->setFont(makeFont(Face, 9));

    buildCommon(true, true);

    Frame1 = new QGroupBox(QStringLiteral("繰返し数γ"), client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setGeometryTwips(Frame1, 150, 450, 9645, 4485);
    markHelpTopic(Frame1, 116);

    Frame9 = new QGroupBox(QStringLiteral("計算入力してください（概略ＯＫ）"), Frame1);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    setGeometryTwips(Frame9, 0, 0, 6285, 1095);
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("実験自体をもう一回行った時のコスト"),
                   Frame9, 400, 300);
    Label8 = label(QStringLiteral("Label8"), QStringLiteral("＝"), Frame9, 3650, 270);
    txtInpC1 = entry(QStringLiteral("txtInpC1"), Frame9, 4460, 210, 930, 345);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("円"), Frame9, 5540, 330);
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("繰り返しをもう一回増した時のコスト"),
                   Frame9, 400, 720);
    Label18 = label(QStringLiteral("Label18"), QStringLiteral("＝"), Frame9, 3650, 690);
    txtInpC2 = entry(QStringLiteral("txtInpC2"), Frame9, 4460, 630, 930, 345);
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("円"), Frame9, 5540, 720);

    cmdKeisan = new QPushButton(QStringLiteral("γ　出力"), Frame1);
    cmdKeisan->setObjectName(QStringLiteral("cmdKeisan"));
    // Only the size counts here, as for framNO and the labels and box of its row: the zero
    // positions are replaced in Form_Load.
    setGeometryTwips(cmdKeisan, 0, 0, 1635, 405);
    connect(cmdKeisan, &QPushButton::clicked, this, &frm1CKSelect_0::cmdKeisan_Click);

    framNO = new QGroupBox(QStringLiteral("メッセージを参考に入力してください "), Frame1);
    framNO->setObjectName(QStringLiteral("framNO"));
    setGeometryTwips(framNO, 0, 0, 6315, 1305);
    // Kept hidden until Form_Load has given it its place.
    framNO->hide();
    Label11 = label(QStringLiteral("Label11"), QStringLiteral("γ"), framNO, 0, 0);
    Label13 = label(QStringLiteral("Label13"), QStringLiteral("＝"), framNO, 0, 0);
    txtInpR = entry(QStringLiteral("txtInpR"), framNO, 0, 0, 930, 360);
    Label7 =
        label(QStringLiteral("Label7"),
              QStringLiteral("繰り返し数は実験時，解析時に必要となります"), framNO, 1320, 1020);

    // Together these lead the keyboard from the first cost to the second, on to the advice button,
    // and from the count to next.
    passFocusOn(txtInpC1, txtInpC2);
    passFocusOn(txtInpC2, cmdKeisan);
    // The count is the last entry of the screen: next is where the user goes from it.
    passFocusOn(txtInpR, Command1);

    connect(cmdBack, &QPushButton::clicked, this, &frm1CKSelect_0::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frm1CKSelect_0::Command1_Click);

    StatusBar1 = new StatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel *hint = StatusBar1->addPanel(
        PanelStyle::Text,
        QStringLiteral("繰り返し数とは？ヘルプで確認下さい。又は繰り返し数を右クリック。"), 1440,
        true);
    hint->setToolTip(hint->text());
    StatusBar1->addPanel(PanelStyle::Text, QStringLiteral("その他のヘルプはメニュより"), 2400);
    StatusBar1->addPanel(PanelStyle::Date, QString(), 1200);
    StatusBar1->addPanel(PanelStyle::Time, QString(), 900);
    setAlign(StatusBar1, Align::Bottom);
}

void frm1CKSelect_0::Form_Load() {
    using namespace platform;
    const QSize screen = screenSizeTwips();
    move((screen.width() - 10000) / 2, (screen.height() - 6255) / 2, 10000, 6255);

    const double w = widthTwips(Frame1);
    const double h = heightTwips(Frame1);
    // Each block is centred across the frame; the costs sit in the middle of its upper half, the
    // button in the middle of the whole and the count in the middle of the lower half. With a
    // frame of 9645 x 4485 the costs go to 1680, 573.75, the button to 4005, 2040 and the count to
    // 1665, 2711.25.
    moveTwips(Frame9, (w - widthTwips(Frame9)) / 2, (h / 2 - heightTwips(Frame9)) / 2);
    moveTwips(cmdKeisan, (w - widthTwips(cmdKeisan)) / 2, (h - heightTwips(cmdKeisan)) / 2);
    moveTwips(framNO, (w - widthTwips(framNO)) / 2, h / 2 + (h / 2 - heightTwips(framNO)) / 2);
    framNO->show();

    // The count's row: "γ ＝" left of the middle of the frame, the box right of it.
    const double frameWidth = widthTwips(framNO);
    const double middle = heightTwips(framNO) / 2;
    for (QWidget *control :
         {static_cast<QWidget *>(Label13.data()), static_cast<QWidget *>(Label11.data()),
          static_cast<QWidget *>(txtInpR.data())})
        setTopTwips(control, middle - heightTwips(control) / 2);
    // "＝" is centred, "γ" goes one of its own widths left of centre, and the box goes right by its
    // width less 125. In a frame 6315 wide the 930 wide box lands at 2692.5 + 930 - 125 = 3497.5.
    setLeftTwips(Label13, (frameWidth - widthTwips(Label13)) / 2);
    setLeftTwips(Label11, (frameWidth - widthTwips(Label11)) / 2 - widthTwips(Label11));
    setLeftTwips(txtInpR, (frameWidth - widthTwips(txtInpR)) / 2 + widthTwips(txtInpR) - 125);

    for (QWidget *control :
         {static_cast<QWidget *>(txtInpC1.data()), static_cast<QWidget *>(txtInpC2.data()),
          static_cast<QWidget *>(txtInpR.data()), static_cast<QWidget *>(cmdKeisan.data())})
        platform::setBackColor(control, EntryPink);
    cmdKeisan->setToolTip(
        QStringLiteral("ここでは　Ｃ１，Ｃ２　により望ましい繰り返し数を表示する"));
    Label3->setToolTip(
        QStringLiteral("サンプリング数を一回増やすのも歩留りを求める実験を一回増やすのも") +
        QStringLiteral("繰り返しを一回増やす事に変わりは無いがコストには大きな開きがある。"));
    for (QWidget *box :
         {static_cast<QWidget *>(txtInpC1.data()), static_cast<QWidget *>(txtInpC2.data()),
          static_cast<QWidget *>(txtInpR.data())})
        setImeEnabled(box, false);

    layStepButtons();
    Command1->setToolTip(QStringLiteral("直交表選択へ"));
    setTopTwips(F0BackG::instance().LblMeishou, 300);
}

// The focus moves to the count whether advice was given or an entry was refused.
void frm1CKSelect_0::cmdKeisan_Click() {
    RepetitionAdvice();
    txtInpR->setFocus();
}

// Turns the two costs into one message and changes nothing on the screen. The entries are tested
// for blanks, then for text that is no number, then for a usable ratio, and the first problem ends
// the method.
void frm1CKSelect_0::RepetitionAdvice() {
    const QString c1Text = txtInpC1->text();
    const QString c2Text = txtInpC2->text();
    // The costs are named by the labels beside their boxes, the only names the screen shows.
    const std::pair<const QLabel *, const QLineEdit *> costs[] = {{Label1, txtInpC1},
                                                                  {Label3, txtInpC2}};
    // Gathers the names of all blank boxes first, so that two missing costs are asked for in one
    // message, joined by "及び".
    QStringList empty;
    for (const auto &[name, box] : costs)
        if (platform::isBlankBoxText(box->text()))
            empty << QStringLiteral("「%1」").arg(name->text());
    if (!empty.isEmpty()) {
        platform::MsgBox(empty.join(QStringLiteral("及び")) +
                             QStringLiteral("にインプットして下さい"),
                         platform::MsgButtons::OK);
        return;
    }
    // Found out before the test for numbers, because an entry that is too large should be answered
    // with "計算できません" and not be called no number. When either cost overflows, the loop below
    // passes over both.
    const bool overflows =
        platform::boxNumberOverflows(c1Text) || platform::boxNumberOverflows(c2Text);
    for (const auto &[name, box] : costs) {
        if (overflows || platform::parseBoxNumber(box->text()))
            continue;
        platform::MsgBox(platform::notNumberMessage(name->text(), box->text()),
                         platform::MsgButtons::OK);
        return;
    }
    // No ratio without a divisor, and none from a cost beyond the range of numbers or whose
    // quotient leaves it: such a ratio would fall into a band by accident.
    const double c1 = platform::parseBoxNumber(c1Text).value_or(0);
    const double c2 = platform::parseBoxNumber(c2Text).value_or(0);
    // The 0 for a zero divisor only avoids the division; the next test refuses that case before
    // the ratio is used.
    const double r = c1 == 0 ? 0 : c2 / c1;
    if (c1 == 0 || overflows || !std::isfinite(r)) {
        platform::MsgBox(QStringLiteral("計算できません"), platform::MsgButtons::OK);
        return;
    }

    // Index into `band`: 0 is A, 1 is B, 2 is C, and both 0.3 and 0.03 belong to B. Costs of 10000
    // and 500 give r = 0.05 and so B, which for a simple kind advises 2 to 5 repetitions. With
    // 5000 as the second cost r is 0.5, band A; with 100 it is 0.01, band C.
    const int band = r > 0.3 ? 0 : (r >= 0.03 ? 1 : 2);
    // With every flag clear no row applies and the method ends without a message.
    for (const AdviceRow &row : AdviceRows) {
        if (row.applies()) {
            platform::MsgBox(QString::fromUtf8(row.band[band]), platform::MsgButtons::OK);
            return;
        }
    }
}

// Lets the user go on only with a usable count. The count is not handed over here: it stays in
// txtInpR, and this screen is hidden, not unloaded.
void frm1CKSelect_0::Command1_Click() {
    if (platform::isBlankBoxText(txtInpR->text())) {
        platform::MsgBox(QStringLiteral("繰り返し数を設定してください。"),
                         platform::MsgButtons::OK);
        return;
    }
    // The repetitions the experiment will take: one whole number, at least one.
    std::optional<QString> refused =
        platform::countBoxRefusal(QStringLiteral("繰り返し数"), txtInpR->text());
    // Asked only when the text passed as a count, so an entry gets one message at most. A 0 is a
    // whole number and is stopped here.
    if (!refused && platform::parseBoxNumber(txtInpR->text()).value_or(0) < 1)
        refused = QStringLiteral("繰り返し数は１以上を入力してください。");
    if (refused) {
        platform::MsgBox(*refused, platform::MsgButtons::OK);
        txtInpR->setFocus();
        return;
    }
    F0lblMei::SetTopCaption(3);
    Hide();
    frm1CKSelect_3::instance().Show();
}

void frm1CKSelect_0::cmdBack_Click() {
    // The flags are left as they are; the screen returned to clears them at a kind click and sets
    // them anew at its next.
    basEcmdBack::GoBack(*this, frm0Syogen_3::instance());
    F0lblMei::SetTopCaption(1);
}

// Refreshes the three slots that have boxes and writes all eight in order. The others go out as
// they were last read.
bool frm1CKSelect_0::FileWrite(const QString &path) {
    FileItems[C1Item] = txtInpC1->text();
    FileItems[C2Item] = txtInpC2->text();
    FileItems[CountItem] = txtInpR->text();
    platform::ItemWriter writer(repetitionItemName);
    for (int i = 1; i <= FileItemCount; ++i)
        writer.add(FileItems[i]);
    return reportWritten(writer.writeTo(path));
}

// Reads into a copy and takes it over only when the whole file could be read, so a failure leaves
// both the boxes and FileItems untouched. The costs are not checked as numbers here; that happens
// when advice is asked for.
bool frm1CKSelect_0::FileRead(const QString &path) {
    platform::ItemReader reader = platform::ItemReader::fromFile(path, repetitionItemName);
    std::array<platform::ItemValue, 9> items = FileItems;
    for (int i = 1; i <= FileItemCount; ++i) {
        // Read as text because the std::get<QString> calls below need a string in these three
        // slots. The rest may be of whatever type the file holds.
        if (i == C1Item || i == C2Item || i == CountItem)
            items[i] = reader.readText();
        else
            items[i] = reader.readAny();
    }
    if (!reader.finish()) {
        reportUnreadable(reader.error());
        return false;
    }
    // The repetitions of an earlier version's file that are not whole go into the box as the
    // count they are taken for.
    QString count = std::get<QString>(items[CountItem]);
    std::vector<platform::TakenCount> taken;
    if (platform::takeFileCountInPlace(QStringLiteral("項目 %1（繰り返し数）の値").arg(CountItem),
                                       count, taken))
        items[CountItem] = count;
    // Taken over after the count was adjusted, so the stored item and the box agree.
    FileItems = items;
    txtInpC1->setText(std::get<QString>(items[C1Item]));
    txtInpC2->setText(std::get<QString>(items[C2Item]));
    txtInpR->setText(count);
    // The message about an adjusted count comes after the boxes are filled, so the user can see
    // the value it refers to.
    platform::tellTakenCounts(taken);
    return true;
}

/*
 * Asks which of six data kinds an experiment yields and, for four of them, the class count, and
 * passes the answer on through the basDeclare flags. build creates the controls from the Kinds
 * table and Form_Load places them. A kind click clears the flags and refreshes the dependent
 * controls; the flags are set again only at next, once kind and count have passed their checks.
 * FileWrite and FileRead carry the same answers through a 13-item file. The table, kindOptions,
 * the click indices and the file items all share one order of kinds.
 */
#include "selector/frm0Syogen_3.h"

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/TakenCounts.h"
#include "selector/F0BackG.h"
#include "selector/F0lblMei.h"
#include "selector/basDeclare.h"
#include "selector/basMenue.h"
#include "selector/frm1CKSelect_0.h"
#include "shell/frm41Spt.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString Face = QStringLiteral("ＭＳ Ｐゴシック");
const QColor CountPink(255, 180, 240);
const QColor White(255, 255, 255);

// One option button and how it behaves when clicked. `takesCount` decides whether a click keeps
// the class count and moves the focus to its box; classCountTaken names the same four kinds on its
// own, so the two must change together.
struct KindDesign {
    const char *name;
    const char *caption;
    double left, top, width, height;
    int helpTopic;
    bool takesCount;
    const char *description;
};

// In the order of the options' members: simple measured and counted, classified measured and
// counted, multiple measured and counted.
const KindDesign Kinds[6] = {
    {"optTanRyou", "単純計量値", 350, 300, 1605, 315, 440, false,
     "長さ、重さ、時間　等普通の計量データ。"},
    {"optTanKSuu", "単純計数値", 2460, 300, 1605, 315, 440, false,
     "一ヶ、ニケと数えられるデータ。"},
    {"optBunRyou", "計量分類値", 350, 690, 1605, 315, 415, true,
     "上、中、下　等に分類し、全体を　100％　として　データを　％　で取り扱う。"},
    {"optBunKSuu", "計数分類値", 2460, 690, 1575, 375, 410, true,
     "良品、か　不良品（２分類）　あるいは　上、中、下（３分類）　等に分類して　データを　個数　"
     "で取り扱う。２分類値の場合はどちらか片方をカウントします。"},
    {"optTARyou", "多計量値", 350, 1080, 1515, 405, 425, true,
     "幾つかのグレードに分けて、グレード毎にデータを量（計量値）で取り扱う。このデータの取りうる"
     "最大量は不明である。"},
    {"optTAKSuu", "多計数値", 2460, 1050, 1245, 495, 425, true,
     "幾つかのグレードに分けて、グレード毎にデータを個数で取り扱う。このデータの取りうる最大個数"
     "は不明である。"},
};

// These are slots of FileItems and count from 1; slot 0 is never written to the file.
constexpr int FileItemCount = 13;
constexpr int ClassCountItem = 7;
constexpr int PercentItem = 8;

// The file's items 1 to 6 are the kinds' options; the items after the percent check the screen
// does not show are named by their numbers.
platform::ItemName specItemName(int item) {
    // `item` counts from 0 while the constants count from 1, hence the + 1 below: item 6 is slot
    // 7, the class count.
    if (item >= 0 && item < 6)
        return {QStringLiteral("特性値「%1」").arg(QString::fromUtf8(Kinds[item].caption)), {}};
    if (item + 1 == ClassCountItem)
        return {QStringLiteral("分類数"), {}};
    if (item + 1 == PercentItem)
        return {QStringLiteral("0-100% のデータのチェック"), {}};
    return {};
}

// The object name matters beyond debugging: the style sheet selector in build matches Frame1 by
// it, and controlByName looks controls up by name.
QGroupBox *frame(const QString &name, const QString &caption, QWidget *parent) {
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

void frm0Syogen_3::build() {
    setHelpContextID(101);
    using namespace platform;
    setCaption(QStringLiteral("特性値の選択"));
    setBorderStyle(BorderStyle::FixedSingle);
    setControlBox(false);
    window()->setFont(makeFont(Face, 9));

    buildCommon(true, true);

    Frame1 = frame(QStringLiteral("Frame1"), QString(), client());
    Frame1->setFlat(true);
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { border: none; }"));
    setGeometryTwips(Frame1, 90, 510, 9705, 4545);

    Frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("特性値（サンプリングデータの性質）"),
                   Frame1);
    Frame2->setFont(makeFont(Face, 9, true));
    setGeometryTwips(Frame2, 390, 180, 4245, 3945);
    const QFont plain = makeFont(Face, 9);

    // Addresses of the members, so that the loop can fill each one from the Kinds row with the
    // same index. A different order here would tie a caption to the wrong handler.
    const std::array<QPointer<OptionButton> *, 6> members = {&optTanRyou, &optTanKSuu, &optBunRyou,
                                                             &optBunKSuu, &optTARyou,  &optTAKSuu};
    for (int i = 0; i < 6; ++i) {
        const KindDesign &d = Kinds[i];
        auto *option = new OptionButton(QString::fromUtf8(d.caption), Frame2);
        option->setObjectName(QString::fromLatin1(d.name));
        option->setFont(plain);
        setGeometryTwips(option, d.left, d.top, d.width, d.height);
        *members[i] = option;
        markHelpTopic(option, d.helpTopic);
    }
    // Connected after the loop, because the members are null until it has filled them.
    connect(optTanRyou, &OptionButton::chosen, this, &frm0Syogen_3::optTanRyou_Click);
    connect(optTanKSuu, &OptionButton::chosen, this, &frm0Syogen_3::optTanKSuu_Click);
    connect(optBunRyou, &OptionButton::chosen, this, &frm0Syogen_3::optBunRyou_Click);
    connect(optBunKSuu, &OptionButton::chosen, this, &frm0Syogen_3::optBunKSuu_Click);
    connect(optTARyou, &OptionButton::chosen, this, &frm0Syogen_3::optTARyou_Click);
    connect(optTAKSuu, &OptionButton::chosen, this, &frm0Syogen_3::optTAKSuu_Click);
    markHelpTopic(Frame2, 400);

    // Lies over the right end of optTanRyou, which spans 350 to 1955, and is made after it so that
    // it stays on top. At 225 twips wide it has room for the box but not for its text.
    Check2 = new QCheckBox(QStringLiteral("Check1"), Frame2);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setFont(plain);
    setGeometryTwips(Check2, 1620, 330, 225, 225);

    framBun = frame(QStringLiteral("framBun"), QString(), Frame2);
    framBun->setFont(plain);
    setGeometryTwips(framBun, 630, 1500, 2895, 1065);
    // The faces here run wider than the designed ones: the caption takes the width it needs.
    lblBurKoment = new Label(QStringLiteral("分類数を入力してください"), framBun);
    lblBurKoment->setObjectName(QStringLiteral("lblBurKoment"));
    setGeometryTwips(lblBurKoment, 480, 240, 1965, 255);
    lblBurKoment->setAutoSize(true);
    TxtBurTi = new QLineEdit(framBun);
    TxtBurTi->setObjectName(QStringLiteral("TxtBurTi"));
    TxtBurTi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setImeEnabled(TxtBurTi, false);
    setGeometryTwips(TxtBurTi, 1020, 540, 735, 345);
    // Matches the state with no kind chosen; EnableClassCount opens the box once a kind needs a
    // count.
    TxtBurTi->setEnabled(false);

    lblSetuMei = new Label(QStringLiteral("説明"), Frame2);
    lblSetuMei->setObjectName(QStringLiteral("lblSetuMei"));
    lblSetuMei->setFont(plain);
    lblSetuMei->setWordWrap(true);
    lblSetuMei->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSetuMei->setAutoFillBackground(true);
    platform::setBackColor(lblSetuMei, QApplication::palette().color(QPalette::HighlightedText));
    setGeometryTwips(lblSetuMei, 120, 2670, 4005, 1215);

    // On the frame's caption line, so it is made after the frame and lies over its border.
    cmdSupport = new QPushButton(QStringLiteral("サポート １"), Frame1);
    cmdSupport->setObjectName(QStringLiteral("cmdSupport"));
    setGeometryTwips(cmdSupport, 3570, 150, 1035, 255);
    connect(cmdSupport, &QPushButton::clicked, this, &frm0Syogen_3::cmdSupport_Click);

    connect(cmdBack, &QPushButton::clicked, this, &frm0Syogen_3::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frm0Syogen_3::Command1_Click);

    StatusBar1 = new StatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel *hint = StatusBar1->addPanel(
        PanelStyle::Text, QStringLiteral("項目を右クリックでヘルプ"), 1440, true);
    hint->setToolTip(hint->text());
    setAlign(StatusBar1, Align::Bottom);
}

void frm0Syogen_3::Form_Load() {
    using namespace platform;
    const QSize screen = screenSizeTwips();
    // Centres a 10000 x 6255 window. A screen of 28800 x 16200 twips gives left 9400 and top 4972,
    // the half twip being dropped by the integer division.
    move((screen.width() - 10000) / 2, (screen.height() - 6255) / 2, 10000, 6255);
    Check2->setToolTip(QStringLiteral("0-100%のデータの場合はチェック"));
    setTopTwips(F0BackG::instance().LblMeishou, 300);
    // Brings the count box, the percent check and the status bar in line with the options before
    // the screen is seen.
    RefreshKindControls();
    for (OptionButton *option : kindOptions())
        option->setEnabled(true);
    layStepButtons();
    Command1->setToolTip(QStringLiteral("直交表選択へ"));
    CentreKindFrame();
}

// Centres the kind frame in Frame1 and moves the support button by the same distance, so that it
// keeps its place on the frame's caption line. With the sizes from build the new left is (9705 -
// 4245) / 2 = 2730, a shift of 2340 from 390, which takes the button from 3570 to 5910. A repeated
// call finds the frame already centred and shifts nothing.
void frm0Syogen_3::CentreKindFrame() {
    const double oldLeft = platform::leftTwips(Frame2);
    const double newLeft =
        (std::trunc(platform::widthTwips(Frame1)) - std::trunc(platform::widthTwips(Frame2))) / 2;
    platform::setLeftTwips(Frame2, newLeft);
    platform::setLeftTwips(cmdSupport, platform::leftTwips(cmdSupport) + newLeft - oldLeft);
}

// The order is a contract: index i is row i of Kinds, the argument of kindClicked and file slot i
// + 1.
std::array<platform::OptionButton *, 6> frm0Syogen_3::kindOptions() const {
    return {optTanRyou, optTanKSuu, optBunRyou, optBunKSuu, optTARyou, optTAKSuu};
}

// --- Kind options ---------------------------------------------------------------------------

void frm0Syogen_3::optTanRyou_Click() {
    kindClicked(0);
}
void frm0Syogen_3::optTanKSuu_Click() {
    kindClicked(1);
}
void frm0Syogen_3::optBunRyou_Click() {
    kindClicked(2);
}
void frm0Syogen_3::optBunKSuu_Click() {
    kindClicked(3);
}
void frm0Syogen_3::optTARyou_Click() {
    kindClicked(4);
}
void frm0Syogen_3::optTAKSuu_Click() {
    kindClicked(5);
}

// Clears the flags first, so the old kind's answer does not outlive the click; the new one is set
// only at next. The refresh reads the options themselves and not `kind`, so the clicked option
// must already report itself as chosen when this runs.
void frm0Syogen_3::kindClicked(int kind) {
    const KindDesign &d = Kinds[kind];
    ClearDataKindFlags();
    // A simple kind drops the count, while switching among the other four keeps what was typed.
    if (!d.takesCount)
        TxtBurTi->clear();
    lblSetuMei->setText(QString::fromUtf8(d.description));
    RefreshKindControls();
    if (d.takesCount)
        TxtBurTi->setFocus();
}

// True for the kinds whose Kinds row has `takesCount` set.
bool frm0Syogen_3::classCountTaken() const {
    return optBunRyou->value() || optBunKSuu->value() || optTARyou->value() || optTAKSuu->value();
}

void frm0Syogen_3::RefreshKindControls() {
    EnableClassCount();
    ShowPercentCheck();
}

void frm0Syogen_3::EnableClassCount() {
    const bool on = classCountTaken();
    lblBurKoment->setEnabled(on);
    // More than appearance: CheckClassCount and FileRead take the enabled state of this box as the
    // sign that a count belongs to the chosen kind.
    TxtBurTi->setEnabled(on);
    platform::setBackColor(TxtBurTi, on ? CountPink : White);
    // A hidden screen (the questionnaire chose the kind) takes the focus when it is shown.
    if (on)
        TxtBurTi->setFocus();
}

void frm0Syogen_3::ShowPercentCheck() {
    const bool on = optTanRyou->value();
    // Only the visibility changes. A tick set earlier survives while the check is hidden, and
    // FileWrite stores it all the same.
    Check2->setVisible(on);
    if (on)
        StatusBar1->setSimpleText(QStringLiteral("チェックボックスにヒントがあります"));
    StatusBar1->setSimpleMode(on);
}

// --- Next, BACK and support -----------------------------------------------------------------

void frm0Syogen_3::CheckKindChosen() {
    // Reset before the loop, since the member still holds the answer of the previous next. The
    // result stays in KindChosen for Command1_Click to read.
    KindChosen = false;
    for (const platform::OptionButton *option : kindOptions())
        KindChosen = KindChosen || option->value();
}

// Leaves its verdict in ClassCountOk and tells the user about the first problem it finds, in the
// order blank, not a whole number, below two. An entry of 3 passes every test, while 1 gets as far
// as the last one.
void frm0Syogen_3::CheckClassCount() {
    // A lone 0 is emptied first, so it is answered with the request for a count and not with the
    // message about two or more.
    if (platform::halfWidthNumberText(TxtBurTi->text()) == QStringLiteral("0"))
        TxtBurTi->clear();
    // A disabled box needs no count and passes at once. For an enabled one this stores false,
    // which each early return below leaves standing.
    ClassCountOk = !TxtBurTi->isEnabled();
    if (ClassCountOk)
        return;
    if (platform::isBlankBoxText(TxtBurTi->text())) {
        platform::MsgBox(QStringLiteral("分類数を入力してください。"), platform::MsgButtons::OK);
        TxtBurTi->setFocus();
        return;
    }
    // A count of classes is one whole number: 2.5 classes would pass for many.
    if (const std::optional<QString> refused =
            platform::countBoxRefusal(QStringLiteral("分類数"), TxtBurTi->text())) {
        platform::MsgBox(*refused, platform::MsgButtons::OK);
        TxtBurTi->setFocus();
        return;
    }
    // Fewer than two classes is no classification: no advice row fits it.
    if (platform::parseBoxNumber(TxtBurTi->text()).value_or(0) < 2) {
        platform::MsgBox(QStringLiteral("分類数は２以上を入力してください。"),
                         platform::MsgButtons::OK);
        TxtBurTi->setFocus();
        return;
    }
    ClassCountOk = true;
}

// Also called for a kind click and for a file without a chosen kind, so that no flag stays set
// while the answer is open.
void frm0Syogen_3::ClearDataKindFlags() {
    using namespace basDeclare;
    KindSimple = KindMeasuredTwoClasses = KindMeasuredManyClasses = KindMultiMeasured = false;
    KindCountTwoClasses = KindCountManyClasses = KindMultiCount = false;
}

void frm0Syogen_3::SetDataKindFlags() {
    // Rebuilt from what the screen shows at every next, so a class count changed after coming
    // back leaves no flag of the earlier pass behind.
    ClearDataKindFlags();
    // Text that is no number counts as 0 and so matches neither the test for two classes nor the
    // one for more; Command1_Click has already turned such entries away. For "計量分類値", 2 sets
    // KindMeasuredTwoClasses and 3 sets KindMeasuredManyClasses. The multiple kinds set their flag
    // whatever the count is.
    const double c = platform::parseBoxNumber(TxtBurTi->text()).value_or(0);
    using namespace basDeclare;
    if (optTanRyou->value() || optTanKSuu->value())
        KindSimple = true;
    if (optBunRyou->value() && c == 2)
        KindMeasuredTwoClasses = true;
    if (optBunRyou->value() && c > 2)
        KindMeasuredManyClasses = true;
    if (optTARyou->value())
        KindMultiMeasured = true;
    if (optBunKSuu->value() && c == 2)
        KindCountTwoClasses = true;
    if (optBunKSuu->value() && c > 2)
        KindCountManyClasses = true;
    if (optTAKSuu->value())
        KindMultiCount = true;
}

// The checks run from kind to count, because whether a count is needed depends on the kind. The
// flags are set only after both have passed and before the repetition-count screen is shown, which
// picks its advice by them.
void frm0Syogen_3::Command1_Click() {
    CheckKindChosen();
    if (!KindChosen) {
        platform::MsgBox(QStringLiteral("特性値ボタンを選択して下さい"), platform::MsgButtons::OK);
        optTanRyou->setFocus();
        return;
    }
    CheckClassCount();
    if (!ClassCountOk)
        return;
    SetDataKindFlags();
    F0lblMei::SetTopCaption(2);
    // Hiding the screen also hides its questionnaire, whose answer could otherwise change the
    // kind behind the user's back.
    Hide();
    frm1CKSelect_0::instance().Show();
}

void frm0Syogen_3::cmdBack_Click() {
    basMenue::ExitWithTopSignal();
}

void frm0Syogen_3::cmdSupport_Click() {
    // The target is set before the form is shown, so the questionnaire already knows which screen
    // it works for.
    frm41Spt::object().setTarget(*this, QStringLiteral("framBun"));
    frm41Spt::instance().Show();
}

// --- The screen file ------------------------------------------------------------------------

bool frm0Syogen_3::FileWrite(const QString &path) {
    // Brings slots 1 to 8 up to date from the controls. Slots 9 to 13 are left alone and go out as
    // the last successful read stored them.
    const auto options = kindOptions();
    for (int i = 0; i < 6; ++i)
        FileItems[1 + i] = options[i]->value();
    FileItems[ClassCountItem] = TxtBurTi->text();
    // Written as a 16-bit 0 or 1, the type FileRead asks for in this slot, and not as a Boolean
    // like the kinds.
    FileItems[PercentItem] = std::int16_t(Check2->isChecked() ? 1 : 0);

    platform::ItemWriter writer(specItemName);
    for (int i = 1; i <= FileItemCount; ++i)
        writer.add(FileItems[i]);
    return reportWritten(writer.writeTo(path));
}

// Works in two phases: all items are read into local copies and checked, and only then are
// FileItems and the controls changed. A refused file therefore leaves the screen as it was.
bool frm0Syogen_3::FileRead(const QString &path) {
    platform::ItemReader reader = platform::ItemReader::fromFile(path, specItemName);
    std::array<platform::ItemValue, 16> items = FileItems;
    std::array<bool, 6> kinds{};
    for (int i = 0; i < 6; ++i) {
        kinds[i] = reader.readBool();
        items[1 + i] = kinds[i];
    }
    const QString classes = reader.readText();
    items[ClassCountItem] = classes;
    const std::int16_t percent = reader.readInt16();
    items[PercentItem] = percent;
    // Taken in whatever type they have, since no control shows them and they only need to survive
    // the next FileWrite.
    for (int i = PercentItem + 1; i <= FileItemCount; ++i)
        items[i] = reader.readAny();
    // Errors are asked for once, after the last item; the values read above are not acted on
    // before this test.
    if (!reader.finish()) {
        reportUnreadable(reader.error());
        return false;
    }
    if (percent != 0 && percent != 1) {
        reportUnreadable(QStringLiteral("項目 %1 の値「%2」はチェックの状態 (0 または 1) として"
                                        "読めません。")
                             .arg(PercentItem)
                             .arg(percent));
        return false;
    }
    // Only one option can be chosen, so two true items describe no state the screen could show. No
    // true item at all is accepted and handled below.
    if (std::count(kinds.begin(), kinds.end(), true) > 1) {
        reportUnreadable(QStringLiteral("項目 1～6 で選ばれている特性値が二つ以上あります。"));
        return false;
    }

    // From here on the file is accepted. The kind is restored before the count, because the click
    // handling may empty the count box and decides whether it is enabled, which the count further
    // down depends on.
    FileItems = items;
    const auto options = kindOptions();
    const auto chosen = std::find(kinds.begin(), kinds.end(), true);
    if (chosen == kinds.end()) {
        // With no option to choose, no click handling runs, so its effects are brought about by
        // hand: flags cleared, count emptied, description back to its starting text.
        for (platform::OptionButton *option : options)
            option->setValue(false);
        ClearDataKindFlags();
        TxtBurTi->clear();
        lblSetuMei->setText(QStringLiteral("説明"));
        RefreshKindControls();
    } else {
        // Chosen as the user would, so the screen reacts as to a click.
        options[chosen - kinds.begin()]->setValue(true);
    }
    // A class count of an earlier version's file that is not whole goes into the box as the
    // count it is taken for.
    QString shown = TxtBurTi->isEnabled() ? classes : QString();
    std::vector<platform::TakenCount> taken;
    if (platform::takeFileCountInPlace(QStringLiteral("項目 %1（分類数）の値").arg(ClassCountItem),
                                       shown, taken))
        FileItems[ClassCountItem] = shown;
    TxtBurTi->setText(shown);
    Check2->setChecked(percent == 1);
    // Told last, when the controls already show the counts the message speaks of.
    platform::tellTakenCounts(taken);
    return true;
}

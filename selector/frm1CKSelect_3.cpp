#include "selector/frm1CKSelect_3.h"

#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "selector/F0lblMei.h"
#include "selector/basEcmdBack.h"
#include "selector/frm1CKSelect_0.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

namespace {

const QString Face = QStringLiteral("ＭＳ Ｐゴシック");
const QColor EntryPink(255, 180, 240);
const QColor MissingRed(250, 0, 0);

// The advice on λ as shown, the first row whose bound λ exceeds; at or below the last bound no
// advice is given.
struct LambdaRow {
    double above;
    const char *message;
};

const LambdaRow LambdaRows[] = {
    {0.03, "実験をしない方が良いか一反復の実験"},
    {0.003, "Ｌ８，Ｌ９、Ｌ１６　から選んで下さい"},
    {0.0003, "Ｌ１６，Ｌ２７，Ｌ３２　から選んで下さい"},
    {0.00003, "Ｌ３２　を選択して下さい"},
};

constexpr int FileItemCount = 4;
constexpr int AItem = 1;
constexpr int BItem = 2;
constexpr int LambdaItem = 3;

// The boxes of the file's items; the last item, which the screen does not show, is named by its
// number.
platform::ItemName costItemName(int item) {
    switch (item + 1) {
    case AItem:
        return {QStringLiteral("ａ（実験一反復あたりのコスト）"), {}};
    case BItem:
        return {QStringLiteral("ｂ（仮に誤って悪い方の水準を採用した時の損失）"), {}};
    case LambdaItem:
        return {QStringLiteral("λ"), {}};
    default:
        return {};
    }
}

QLabel *label(const QString &name, const QString &text, QWidget *parent, double left, double top) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->adjustSize();
    platform::moveTwips(l, left, top);
    return l;
}

QLineEdit *entry(const QString &name, QWidget *parent, double left, double top) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    platform::setGeometryTwips(box, left, top, 930, 345);
    return box;
}

// A cost as the division takes it, in single precision (an empty box counts 0); nothing when the
// typed number lies beyond the single range, where it would silently become another number.
// A text that is no number is refused by costNotNumber before.
std::optional<float> singleCost(const QString &text) {
    if (platform::boxNumberOverflows(text))
        return std::nullopt;
    const double value = platform::parseBoxNumber(text).value_or(0);
    if (std::fabs(value) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(value);
}

// Whether a cost box holds a text that is no number at all (a number too large has its own
// message).
bool costNotNumber(const QString &text) {
    return !platform::isBlankBoxText(text) && !platform::boxNumberOverflows(text) &&
           !platform::parseBoxNumber(text);
}

const QString LambdaFormat = QStringLiteral("#.#####");

// The λ a file may show beside its costs: the one the λ button shows for them. A file's λ is
// compared as the button would show it, so one typed with another number of places reads too.
// The message names the first item that keeps the file's λ from being that one.
std::optional<QString> lambdaProblem(const QString &a, const QString &b, const QString &lambda) {
    if (costNotNumber(a))
        return QStringLiteral("項目 %1 の").arg(AItem) +
               platform::notNumberMessage(QStringLiteral("ａ"), a);
    const std::optional<float> costA = singleCost(a);
    if (!costA)
        return QStringLiteral("項目 %1 のａ「%2」は大きすぎて、指標λを計算できません。")
            .arg(AItem)
            .arg(a);
    if (platform::isBlankBoxText(b))
        return QStringLiteral("項目 %1 のｂが空欄のため、項目 %2 の指標λ「%3」は求められません。")
            .arg(BItem)
            .arg(LambdaItem)
            .arg(lambda);
    if (costNotNumber(b))
        return QStringLiteral("項目 %1 の").arg(BItem) +
               platform::notNumberMessage(QStringLiteral("ｂ"), b);
    const std::optional<float> costB = singleCost(b);
    if (!costB)
        return QStringLiteral("項目 %1 のｂ「%2」は大きすぎて、指標λを計算できません。")
            .arg(BItem)
            .arg(b);
    const float quotient = *costB != 0 ? *costA / *costB : NAN;
    if (!std::isfinite(quotient))
        return QStringLiteral("項目 %1 の指標λ「%2」は、ａ「%3」とｂ「%4」からは求められません。")
            .arg(LambdaItem)
            .arg(lambda, a, b);
    const QString shown = platform::formatNumber(quotient, LambdaFormat);
    if (lambda.trimmed() == shown)
        return std::nullopt;
    const std::optional<double> value = platform::parseCompleteNumber(lambda);
    if (!value || !std::isfinite(*value))
        return QStringLiteral("項目 %1 の値「%2」は指標λの値として読めません。")
            .arg(LambdaItem)
            .arg(lambda);
    if (platform::formatNumber(*value, LambdaFormat) != shown)
        return QStringLiteral("項目 %1 の指標λ「%2」は、ａ「%3」とｂ「%4」から求めた λ「%5」と"
                              "合いません。")
            .arg(LambdaItem)
            .arg(lambda, a, b, shown);
    return std::nullopt;
}

} // namespace

void frm1CKSelect_3::build() {
    setHelpContextID(103);
    using namespace platform;
    setCaption(QStringLiteral("直交表の選択"));
    setBorderStyle(BorderStyle::FixedSingle);
    setControlBox(false);
    window()->setFont(makeFont(Face, 9));

    buildCommon(false, false);

    Frame1 = new QGroupBox(QStringLiteral("指標λ計算→"), client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setGeometryTwips(Frame1, 180, 450, 9555, 4575);
    markHelpTopic(Frame1, 117);
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("反復数→直交表"), Frame1, 1320, 0);

    Frame2_3 = new QGroupBox(QStringLiteral("指標　λ　"), Frame1);
    Frame2_3->setObjectName(QStringLiteral("Frame2"));
    setGeometryTwips(Frame2_3, 3660, 240, 1695, 1035);
    Picture1 = new QWidget(Frame2_3);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setGeometryTwips(Picture1, 30, 270, 1605, 615);
    Label9 = new QLabel(QStringLiteral("λ＝ａ／ｂ"), Picture1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(makeFont(Face, 12, true));
    Label9->setAlignment(Qt::AlignCenter);
    setGeometryTwips(Label9, 0, 0, 1605, 615);

    Frame2_1 = new QGroupBox(Frame1);
    Frame2_1->setObjectName(QStringLiteral("Frame2"));
    setGeometryTwips(Frame2_1, 150, 1380, 9360, 3105);

    framRmd = new QGroupBox(QStringLiteral("ａ， ｂ 入力→ボタン λを押す"), Frame2_1);
    framRmd->setObjectName(QStringLiteral("framRmd"));
    setGeometryTwips(framRmd, 0, 660, 9105, 1065);
    Label14 = label(QStringLiteral("Label14"), QStringLiteral("ａ"), framRmd, 360, 210);
    Label10 = label(QStringLiteral("Label10"), QStringLiteral("実験一反復あたりのコスト"), framRmd,
                    660, 300);
    Label27 = label(QStringLiteral("Label27"), QStringLiteral("＝"), framRmd, 4320, 270);
    txtInpA = entry(QStringLiteral("txtInpA"), framRmd, 4860, 270);
    Label28 = label(QStringLiteral("Label28"), QStringLiteral("円"), framRmd, 5850, 300);
    Label15 = label(QStringLiteral("Label15"), QStringLiteral("ｂ"), framRmd, 360, 570);
    Label12 = label(QStringLiteral("Label12"),
                    QStringLiteral("仮に誤って悪い方の水準を採用した時の損失"), framRmd, 660, 660);
    Label24 = label(QStringLiteral("Label24"), QStringLiteral("＝"), framRmd, 4320, 630);
    txtinpB = entry(QStringLiteral("txtinpB"), framRmd, 4860, 600);
    Label29 = label(QStringLiteral("Label29"), QStringLiteral("円"), framRmd, 5850, 630);
    cmdRmd = new QPushButton(QStringLiteral("λ"), framRmd);
    cmdRmd->setObjectName(QStringLiteral("cmdRmd"));
    setGeometryTwips(cmdRmd, 6540, 360, 465, 435);
    connect(cmdRmd, &QPushButton::clicked, this, &frm1CKSelect_3::cmdRmd_Click);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("＝"), framRmd, 7050, 420);
    lblAnsRmd = new QLabel(framRmd);
    lblAnsRmd->setObjectName(QStringLiteral("lblAnsRmd"));
    lblAnsRmd->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblAnsRmd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setGeometryTwips(lblAnsRmd, 7410, 390, 930, 330);

    Label3 = new QLabel(
        QStringLiteral(
            "計算を無視して無条件で Ｌ１６ か Ｌ２７ を選択しても殆ど間違いはありません"),
        Frame2_1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->adjustSize();

    // λ stands only beside the costs it was computed from: an edit of either takes it away, so
    // neither the screen nor its file pairs λ with other costs.
    for (QLineEdit *cost : {txtInpA.data(), txtinpB.data()})
        connect(cost, &QLineEdit::textChanged, lblAnsRmd, &QLabel::clear);

    platform::ControlEvents::of(txtInpA)->KeyDown = [this](int &KeyCode, int) {
        if (KeyCode == 13 || KeyCode == 39)
            txtinpB->setFocus();
    };
    platform::ControlEvents::of(txtinpB)->KeyDown = [this](int &KeyCode, int) {
        if (KeyCode == 13 || KeyCode == 39)
            cmdRmd->setFocus();
    };

    connect(cmdBack, &QPushButton::clicked, this, &frm1CKSelect_3::Cmdback_Click);

    StatusBar1 = new StatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel *hint = StatusBar1->addPanel(
        PanelStyle::Text,
        QStringLiteral("指標λ計算　を右クリックでヘルプ　項目 ａ，ｂ に ヒント（マウスをおく）"),
        1440, true);
    hint->setToolTip(hint->text());
    StatusBar1->addPanel(PanelStyle::Date, QString(), 1200);
    StatusBar1->addPanel(PanelStyle::Time, QString(), 900);
    setAlign(StatusBar1, Align::Bottom);
}

void frm1CKSelect_3::Form_Load() {
    using namespace platform;
    const QSize screen = screenSizeTwips();
    move((screen.width() - 10000) / 2, (screen.height() - 6255) / 2, 10000, 6255);

    const double inner = widthTwips(Frame2_1);
    setLeftTwips(framRmd, (inner - widthTwips(framRmd)) / 2 + 50);
    const double lowerHalf = heightTwips(Frame2_1) / 2;
    moveTwips(Label3, (inner - widthTwips(Label3)) / 2,
              lowerHalf + (lowerHalf - heightTwips(Label3)) / 2);

    for (QWidget *control :
         {static_cast<QWidget *>(cmdRmd.data()), static_cast<QWidget *>(txtInpA.data()),
          static_cast<QWidget *>(txtinpB.data())})
        platform::setBackColor(control, EntryPink);
    setImeEnabled(txtInpA, false);
    setImeEnabled(txtinpB, false);

    cmdRmd->setToolTip(QStringLiteral("この数値から直交表を選択表示します"));
    Label10->setToolTip(QStringLiteral("仮にＡ１，Ａ２の２水準の場合を考えるとします。") +
                        QStringLiteral("このＡ１、Ａ２での実験が一反復となります。"));
    Label12->setToolTip(QStringLiteral("製品寿命間（３年位か？）に失うと予想される利益。"));

    cmdBack->setIcon(QIcon());
    basEcmdBack::LayoutBackButton(*this);
    layStepButtons();
    cmdBack->setToolTip(QStringLiteral("戻る"));
}

void frm1CKSelect_3::cmdRmd_Click() {
    const QColor before = platform::backColor(txtinpB);
    // λ is computed afresh from a and b as they stand: one refused here leaves no λ of earlier
    // costs beside them.
    lblAnsRmd->clear();
    if (platform::isBlankBoxText(txtinpB->text())) {
        platform::setBackColor(txtinpB, MissingRed);
        platform::MsgBox(QStringLiteral("赤色の所が未入力です"), platform::MsgButtons::OK);
        platform::setBackColor(txtinpB, before);
        txtinpB->setFocus();
        return;
    }

    const std::pair<const char *, QLineEdit *> costs[] = {{"ａ", txtInpA}, {"ｂ", txtinpB}};
    for (const auto &[name, box] : costs) {
        if (!costNotNumber(box->text()))
            continue;
        platform::MsgBox(platform::notNumberMessage(QString::fromUtf8(name), box->text()),
                         platform::MsgButtons::OK);
        box->setFocus();
        return;
    }

    // λ has no value for a loss of 0 (also one too small for single precision), nor for costs
    // or a quotient beyond the single range.
    const std::optional<float> a = singleCost(txtInpA->text());
    const std::optional<float> b = singleCost(txtinpB->text());
    const float lambda = a && b && *b != 0 ? *a / *b : NAN;
    if (!std::isfinite(lambda)) {
        platform::MsgBox(QStringLiteral("計算できません"), platform::MsgButtons::OK);
        (a ? static_cast<QWidget *>(txtinpB) : static_cast<QWidget *>(txtInpA))->setFocus();
        return;
    }

    lblAnsRmd->setText(platform::formatNumber(lambda, LambdaFormat));
    LambdaAdvice();
}

void frm1CKSelect_3::LambdaAdvice() {
    // λ as shown, so rounded to five places, decides.
    const double x = platform::parseLeadingNumber(lblAnsRmd->text());
    for (const LambdaRow &row : LambdaRows) {
        if (x > row.above) {
            platform::MsgBox(QString::fromUtf8(row.message), platform::MsgButtons::OK);
            return;
        }
    }
}

void frm1CKSelect_3::Cmdback_Click() {
    basEcmdBack::GoBack(*this, frm1CKSelect_0::instance());
    F0lblMei::SetTopCaption(2);
}

bool frm1CKSelect_3::FileWrite(const QString &path) {
    FileItems[AItem] = txtInpA->text();
    FileItems[BItem] = txtinpB->text();
    FileItems[LambdaItem] = lblAnsRmd->text();
    platform::ItemWriter writer(costItemName);
    for (int i = 1; i <= FileItemCount; ++i)
        writer.add(FileItems[i]);
    return reportWritten(writer.writeTo(path));
}

bool frm1CKSelect_3::FileRead(const QString &path) {
    platform::ItemReader reader = platform::ItemReader::fromFile(path, costItemName);
    std::array<platform::ItemValue, 5> items = FileItems;
    items[AItem] = reader.readText();
    items[BItem] = reader.readText();
    items[LambdaItem] = reader.readText();
    items[4] = reader.readAny();
    if (!reader.finish()) {
        reportUnreadable(reader.error());
        return false;
    }
    // λ is shown as the file gives it, so it must be the λ the button shows for the file's
    // costs, or nothing yet.
    const QString lambda = std::get<QString>(items[LambdaItem]);
    if (!lambda.trimmed().isEmpty()) {
        if (const std::optional<QString> problem = lambdaProblem(
                std::get<QString>(items[AItem]), std::get<QString>(items[BItem]), lambda)) {
            reportUnreadable(*problem);
            return false;
        }
    }
    FileItems = items;
    txtInpA->setText(std::get<QString>(items[AItem]));
    txtinpB->setText(std::get<QString>(items[BItem]));
    lblAnsRmd->setText(std::get<QString>(items[LambdaItem]));
    return true;
}

#include "lineargraph/frmTip.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basNyuRyokuAsist.h"
#include "platform/AppInfo.h"
#include "platform/Cp932.h"
#include "platform/Placement.h"
#include "platform/SettingsStore.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

const QString TipsFileName = QStringLiteral("TIPOFDAY_stz.TXT");
const QString SettingKey = QStringLiteral("Show Tips at Startup");

QString showSetting() {
    return platform::GetSetting(platform::exeName(), QStringLiteral("Options"), SettingKey,
                                QStringLiteral("1"));
}

} // namespace

void frmTip::build() {
    using namespace platform;
    setCaption(QStringLiteral("ワンポイント"));
    setMinButton(false);
    setMaxButton(false);
    setWidth(5340);
    setHeight(3360);

    Picture1 = new QFrame(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    setGeometryTwips(Picture1, 120, 120, 3800, 2500);
    Label1 = new QLabel(QStringLiteral("便利な使い方..."), Picture1);
    setGeometryTwips(Label1, 120, 120, 3500, 300);
    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometryTwips(lblTipText, 120, 500, 3550, 1900);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("起動時にﾜﾝﾎﾟｲﾝﾄを表示する(&S)"), client());
    setGeometryTwips(chkLoadTipsAtStartup, 120, 2700, 3800, 300);
    cmdNextTip = new QPushButton(QStringLiteral("次を表示(&N)"), client());
    setGeometryTwips(cmdNextTip, 4000, 600, 1200, 375);
    cmdOK = new QPushButton(QStringLiteral("OK(&P)"), client());
    cmdOK->setDefault(true);
    setGeometryTwips(cmdOK, 4000, 120, 1200, 375);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::cmdNextTip_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTip::cmdOK_Click);
}

void frmTip::Form_Load() {
    chkLoadTipsAtStartup->setChecked(showSetting() != QStringLiteral("0"));
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, &frmTip::chkLoadTipsAtStartup_Click);
    if (!LoadTips(tipsPath()))
        showMissingFile();
}

void frmTip::Form_Unload(int &Cancel) {
    (void)Cancel;
    chkLoadTipsAtStartup_Click();
}

QString frmTip::tipsPath() const {
    return platform::programFolder() + QLatin1Char('/') + TipsFileName;
}

bool frmTip::LoadTips(const QString &path) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QString> text = platform::decodeCp932(file.readAll());
    if (!text)
        return false;
    QStringList lines = text->split(QStringLiteral("\r\n"));
    // The line end of the last line closes it; it does not start another tip.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    Tips += lines;
    AdvanceTip();
    return true;
}

void frmTip::AdvanceTip() {
    ++CurrentTip;
    if (CurrentTip > Tips.size())
        CurrentTip = 1;
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip() {
    if (!Tips.isEmpty())
        lblTipText->setText(Tips[CurrentTip - 1]);
}

void frmTip::showMissingFile() {
    lblTipText->setText(
        QStringLiteral("ﾌｧｲﾙ ") + TipsFileName + QStringLiteral(" が見つかりませんでした。 ") +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral(
            "「メモ帳」を使用して、1 行に 1 つのﾜﾝﾎﾟｲﾝﾄという形式でﾃｷｽﾄ ﾌｧｲﾙを作成し、") +
        TipsFileName + QStringLiteral(" という名前で保存してください。 ") +
        QStringLiteral("その後、そのﾌｧｲﾙをｱﾌﾟﾘｹｰｼｮﾝと同じﾌｫﾙﾀﾞに保存してください。"));
}

void frmTip::cmdNextTip_Click() {
    if (!Tips.isEmpty())
        AdvanceTip();
    else if (!LoadTips(tipsPath()))
        showMissingFile();
}

void frmTip::cmdOK_Click() {
    Unload();
    LinearGraphForm *graph = basL8Only::LinearGraphForm;
    if (graph && graph->Yondahe == -1)
        basNyuRyokuAsist::OfferInputAssistant(*graph);
}

void frmTip::chkLoadTipsAtStartup_Click() {
    platform::SaveSetting(platform::exeName(), QStringLiteral("Options"), SettingKey,
                          chkLoadTipsAtStartup->isChecked() ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
}

namespace basKoment {

void ShowTipsIfEnabled() {
    if (showSetting() == QStringLiteral("1") && !basCmdBack::AnalysisMode)
        frmTip::instance().Show();
}

} // namespace basKoment

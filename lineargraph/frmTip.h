#pragma once

#include "platform/Form.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The one-point tips of the linear-graph step, one line of TIPOFDAY_stz.TXT at a time.
class frmTip : public platform::FormOf<frmTip> {
    friend class platform::FormOf<frmTip>;
    frmTip() = default;

public:
    QPointer<QFrame> Picture1;
    QPointer<QLabel> Label1;
    QPointer<QLabel> lblTipText;
    QPointer<QCheckBox> chkLoadTipsAtStartup;
    QPointer<QPushButton> cmdNextTip;
    QPointer<QPushButton> cmdOK;

    // Appends the file's lines to the tips and shows the next one; false when there is no file.
    bool LoadTips(const QString &path);
    void DisplayCurrentTip();
    void AdvanceTip();

    void cmdNextTip_Click();
    void cmdOK_Click();
    void chkLoadTipsAtStartup_Click();

    // The tips and the one on show outlive the window, for the whole run.
    QStringList Tips;
    int CurrentTip = 0;

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

private:
    QString tipsPath() const;
    void showMissingFile();
};

// Shows the tip windows when their setting allows it.
namespace basKoment {
// frmTip, not modal, on the plan path while "Show Tips at Startup" is on (missing: on).
void ShowTipsIfEnabled();
} // namespace basKoment

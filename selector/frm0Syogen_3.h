#pragma once

#include "platform/Controls.h"
#include "platform/ItemLineText.h"
#include "selector/SelectionScreen.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The characteristic-value screen, the first working screen of the selection tool: the user says
// what kind of data the experiment yields and, for the classified and multiple kinds, how many
// classes. Next turns the answer into the data-kind flags of basDeclare, which the repetition-count
// screen reads for its advice.
class frm0Syogen_3 : public platform::FormOf<frm0Syogen_3, SelectionScreen> {
    friend class platform::FormOf<frm0Syogen_3, SelectionScreen>;
    frm0Syogen_3() = default;

public:
    QPointer<QGroupBox> Frame1; // borderless container of the rest
    QPointer<QPushButton> cmdSupport;
    QPointer<QGroupBox> Frame2; // the six kinds
    QPointer<platform::OptionButton> optTanRyou;
    QPointer<platform::OptionButton> optTanKSuu;
    QPointer<platform::OptionButton> optBunRyou;
    QPointer<platform::OptionButton> optBunKSuu;
    QPointer<platform::OptionButton> optTARyou;
    QPointer<platform::OptionButton> optTAKSuu;
    QPointer<QCheckBox> Check2; // percent data; shown with "単純計量値" only
    QPointer<QGroupBox> framBun;
    QPointer<platform::Label> lblBurKoment;
    QPointer<QLineEdit> TxtBurTi;         // class count
    QPointer<platform::Label> lblSetuMei; // description of the chosen kind

    bool KindChosen = false;
    bool ClassCountOk = false;
    // The items of the screen file, slots 1 to 13: the six kinds, the class count, the percent
    // check, then five items that belong to no control and go back out as they were read.
    std::array<platform::ItemValue, 16> FileItems{};

    void optTanRyou_Click();
    void optTanKSuu_Click();
    void optBunRyou_Click();
    void optBunKSuu_Click();
    void optTARyou_Click();
    void optTAKSuu_Click();
    void Command1_Click(); // next
    void cmdBack_Click();  // leaves the tool with the top signal: there is no screen before this
    void cmdSupport_Click();

    void RefreshKindControls();
    void EnableClassCount();
    void ShowPercentCheck();

    bool FileWrite(const QString &path) override;
    bool FileRead(const QString &path) override;

protected:
    void build() override;
    void Form_Load() override;

private:
    void CheckKindChosen();
    void CheckClassCount();
    void SetDataKindFlags();
    void ClearDataKindFlags();
    void CentreKindFrame();

    // The click handling every kind option shares; `kind` counts the options from 0 in the order
    // of the members above.
    void kindClicked(int kind);
    std::array<platform::OptionButton *, 6> kindOptions() const;
    bool classCountTaken() const;
};

#pragma once

#include "platform/ItemLineText.h"
#include "selector/SelectionScreen.h"

#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

// The array-selection screen, the end of the tool's road: from a, the cost of one repetition of
// the experiment, and b, the loss to be expected when the worse level is adopted in error, "λ"
// computes the index λ = a / b and advises which orthogonal arrays to choose from, or not to
// experiment at all.
class frm1CKSelect_3 : public platform::FormOf<frm1CKSelect_3, SelectionScreen> {
    friend class platform::FormOf<frm1CKSelect_3, SelectionScreen>;
    frm1CKSelect_3() = default;

public:
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label1;
    QPointer<QGroupBox> Frame2_3; // Frame2(3): the formula of λ
    QPointer<QWidget> Picture1;
    QPointer<QLabel> Label9;
    QPointer<QGroupBox> Frame2_1; // Frame2(1): the inputs and the remark
    QPointer<QGroupBox> framRmd;
    QPointer<QLabel> Label14;
    QPointer<QLabel> Label10;
    QPointer<QLabel> Label27;
    QPointer<QLineEdit> txtInpA;
    QPointer<QLabel> Label28;
    QPointer<QLabel> Label15;
    QPointer<QLabel> Label12;
    QPointer<QLabel> Label24;
    QPointer<QLineEdit> txtinpB;
    QPointer<QLabel> Label29;
    QPointer<QPushButton> cmdRmd; // "λ"
    QPointer<QLabel> Label2;
    QPointer<QLabel> lblAnsRmd; // λ as last shown
    QPointer<QLabel> Label3;    // the remark on L16 and L27

    // The items of the screen file, slots 1 to 4: a, b and λ as shown, then an item that belongs
    // to no control and goes back out as it was read.
    std::array<platform::ItemValue, 5> FileItems{};

    void cmdRmd_Click();
    void Cmdback_Click();
    void LambdaAdvice();

    bool FileWrite(const QString &path) override;
    bool FileRead(const QString &path) override;

protected:
    void build() override;
    void Form_Load() override;
};

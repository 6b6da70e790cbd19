#pragma once

#include "platform/ItemLineText.h"
#include "selector/SelectionScreen.h"

#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

// The repetition-count screen: from C1, the cost of carrying out the whole experiment once more,
// and C2, the cost of one more repetition, and from the data kind of the characteristic-value
// screen, "γ　出力" advises a range for the repetition count γ. The user types the count to use
// and goes on to the array-selection screen; nothing reads the count but this screen's file.
class frm1CKSelect_0 : public platform::FormOf<frm1CKSelect_0, SelectionScreen> {
    friend class platform::FormOf<frm1CKSelect_0, SelectionScreen>;
    frm1CKSelect_0() = default;

public:
    QPointer<QGroupBox> Frame1;
    QPointer<QGroupBox> Frame9; // the two costs
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label8;
    QPointer<QLineEdit> txtInpC1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label18;
    QPointer<QLineEdit> txtInpC2;
    QPointer<QLabel> Label4;
    QPointer<QPushButton> cmdKeisan; // "γ　出力"
    QPointer<QGroupBox> framNO;      // the count the user adopts
    QPointer<QLabel> Label11;
    QPointer<QLabel> Label13;
    QPointer<QLineEdit> txtInpR;
    QPointer<QLabel> Label7;

    // The items of the screen file, slots 1 to 8: C1, C2 and γ in slots 1, 2 and 5; the others
    // belong to no control and go back out as they were read.
    std::array<platform::ItemValue, 9> FileItems{};

    void cmdKeisan_Click();
    void Command1_Click(); // next
    void cmdBack_Click();
    void RepetitionAdvice();

    bool FileWrite(const QString &path) override;
    bool FileRead(const QString &path) override;

protected:
    void build() override;
    void Form_Load() override;
};

#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

class QFrame;
class QGroupBox;

namespace platform {
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The orthogonal-array screen, the step between the linear graph and the level values. Its 56
// cell captions are the L8 level table that every later step reads (basCyk8), and its headings
// name the factor of each column. It is loaded hidden at start-up so that the pristine captions
// can be copied before anything rewrites them.
class frm3Ck : public platform::FormOf<frm3Ck> {
    friend class platform::FormOf<frm3Ck>;
    frm3Ck() = default;

public:
    QPointer<platform::Toolbar> Toolbar2;
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> Command3;
    QPointer<QPushButton> cmdKakutei;
    QPointer<QPushButton> Command1;
    QPointer<QGroupBox> Frame1;
    QPointer<platform::Label> LabelJmei;
    platform::ControlArray<QLineEdit> Text1{this};
    platform::ControlArray<QLabel> lblSjnA{this};
    platform::ControlArray<QLabel> lblSjnB{this};
    platform::ControlArray<QLabel> lblSjnC{this};
    platform::ControlArray<QLabel> lblSjnD{this};
    platform::ControlArray<QLabel> lblSjnE{this};
    platform::ControlArray<QLabel> lblSjnF{this};
    platform::ControlArray<QLabel> lblSjnG{this};
    QPointer<QFrame> Frame2;
    QPointer<QLabel> LblBunkatu;
    QPointer<platform::Timer> Timer1;
    QPointer<platform::StatusBar> StatusBar1;

    // The chosen split pattern: 0 none yet, 1 or 2 the pattern shown, 3 switched off here.
    int BuN = 0;

    // The cell of run `run` (0 to 7) in table column `column` (0 to 6: lblSjnA to lblSjnG);
    // nullptr outside the table.
    QLabel *levelCell(int run, int column);

    void cmdKakutei_Click();
    void Command1_Click();
    void cmdBack_Click();

protected:
    void build() override;
    void Form_Load() override;

private:
    void LayoutArrayScreen();
};

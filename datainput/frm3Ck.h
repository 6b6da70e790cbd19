#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Shapes.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>

class QFrame;
class QGroupBox;
class QMenu;

namespace platform {
struct ItemName;
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The orthogonal-array screen, the step between the linear graph and the level values. Its 56
// cell captions are the L8 level table that every later step reads (basCyk8), and its headings
// name the factor of each column. It is loaded hidden once the title screen has been painted,
// so that the pristine captions can be copied before anything rewrites them.
class frm3Ck : public platform::FormOf<frm3Ck> {
    friend class platform::FormOf<frm3Ck>;
    frm3Ck() = default;

public:
    QPointer<platform::Toolbar> Toolbar2; // "OPEN", "SAVE", "PRINT" and the step placeholders
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> Command3; // the split-pattern button
    QPointer<QPushButton> cmdKakutei;
    QPointer<QPushButton> Command1;
    QPointer<QGroupBox> Frame1;
    QPointer<platform::Label> LabelJmei;
    QPointer<QLabel> Label5;                     // the array name "Ｌ８"
    QPointer<QLabel> Label3;                     // the corner cell
    platform::ControlArray<QLabel> Label6{this}; // the corner captions 0..3
    // The leader lines Line1 to Line8 from the corner captions into the corner cell (index =
    // line number; 0 unused).
    std::array<QPointer<platform::Line>, 9> CornerLines;
    platform::ControlArray<QLineEdit> Text1{this}; // headings of array columns 1..7
    platform::ControlArray<QLabel> Label1{this};   // column numbers "1".."7"
    platform::ControlArray<QLabel> Label2{this};   // run numbers "1".."8"
    platform::ControlArray<QLabel> lblSjnA{this};
    platform::ControlArray<QLabel> lblSjnB{this};
    platform::ControlArray<QLabel> lblSjnC{this};
    platform::ControlArray<QLabel> lblSjnD{this};
    platform::ControlArray<QLabel> lblSjnE{this};
    platform::ControlArray<QLabel> lblSjnF{this};
    platform::ControlArray<QLabel> lblSjnG{this};
    QPointer<QFrame> Frame2;                      // the split-plot group bars
    platform::ControlArray<QLabel> LblBnks{this}; // 0 the hidden design bar, 1..3 loaded
    QPointer<QLabel> LblBunkatu;                  // the note under the bars
    QPointer<platform::Timer> Timer1;
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<QLabel> lblHelp; // never shown

    QPointer<QMenu> FileMenu;
    platform::ControlArray<QAction> FileMenuIndex{this}; // 1..7, 6 the separator
    QPointer<QMenu> PrintMenu;
    platform::ControlArray<QAction> FileMenuIndex2{this}; // 0 print, 1 print position
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;
    QPointer<QMenu> koment;
    QPointer<QAction> komentHyouji;

    // The chosen split pattern: 0 none yet, 1 or 2 the pattern shown, 3 switched off here.
    int BuN = 0;
    // Print orientation (1 portrait, 2 landscape) and offsets in centimetres.
    int YosiMuki = 1;
    double Hidari = 0;
    double JyouGe = 0;

    // The cell of run `run` (0 to 7) in table column `column` (0 to 6: lblSjnA to lblSjnG);
    // nullptr outside the table.
    QLabel *levelCell(int run, int column);

    // What the user calls the parts of the array that its file and the plan hold: the cell of
    // run `run` in column `column` (both from 0), a column's heading, the split-pattern button.
    static platform::ItemName CellName(int run, int column);
    static platform::ItemName HeadingName(int column);
    static platform::ItemName SplitButtonName();

    // Records which runs hold levels 2, 3 and 4 in every four-level column, so that clicks can
    // relabel those groups later.
    void SerchLnumBer();
    void FileWrite();
    bool FileRead();
    void mnuHozon();
    void mnuOpen();

    void cmdKakutei_Click();
    void Command1_Click();
    void cmdBack_Click();
    void Command3_Click();
    void FileMenuIndex_Click(int index);
    void FileMenuIndex2_Click(int index);
    void Toolbar2_ButtonClick(const QString &key);
    void komentHyouji_Click();
    void lblSjn_Click(int column, int index); // lblSjnA_Click .. lblSjnG_Click
    // One step of the guided demonstration of a worked example.
    void Timer1_Timer();
    // The demonstration step the next tick carries out; 0 when idle.
    int demoTick() const { return DemoTick; }

    // The file path last opened or saved; empty at load.
    const QString &fileName() const { return Myfile; }
    void forgetFileName() { Myfile.clear(); }

protected:
    void build() override;
    void Form_Load() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

private:
    void buildMenus();
    void LayoutArrayScreen();
    void RenumberLevels(int column, int run);

    QString Myfile;
    int LevelCounter = 0;
    // [k][column]: the runs that held level 2, 3 and 4 when the groups were recorded, from k 1.
    using RunLists = std::array<std::array<int, 8>, 5>;
    RunLists Level2Runs{};
    RunLists Level3Runs{};
    RunLists Level4Runs{};
    int DemoTick = 0;
};

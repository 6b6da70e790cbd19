#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/ItemLineText.h"
#include "platform/PrintTarget.h"

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>

namespace platform {
class Grid;
class GridCellEditor;
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The confirmation screen, the last step of the analysis road. The evaluation screen copies its
// process-average estimates into flxGrid8 when it passes "Total"; here the user types the number
// N of runs of a confirmation experiment and, when old levels were compared, the process
// average the old conditions reach in the field, and "計算" fills in the limit for N runs
// (flxGridShinRai) and the field average to be expected with the new levels (flxGridSuitei).
//
// The four grids (flxGrid8, flxGridShinRai, flxGridHonto, flxGridSuitei) are the confirmation
// summary: the limit and field-estimate routines of the evaluation and the process-average band
// graph read and write their cells. Each has one header row and one header column; the value
// columns are one per class group in the class layout (three or more classes, or the multiple
// kinds), else a single one.
class frm8Kk : public platform::FormOf<frm8Kk> {
    friend class platform::FormOf<frm8Kk>;
    frm8Kk() = default;

public:
    // --- Controls, in the order of the screen.
    QPointer<platform::Toolbar> Toolbar2; // OPEN SAVE PRINT GLF, then back, "計算" and "終了"
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> Command1; // "計算"
    QPointer<QPushButton> Command3; // "終了"
    QPointer<QFrame> Frame1;
    QPointer<platform::Label> LabelJmei;
    QPointer<platform::Label> Label6; // "１．工程平均"
    QPointer<QLineEdit> Text2;        // "分類値は累積表示"
    QPointer<QLineEdit> Text3;        // the unit of the averages, "％"
    // 3 "Ｎ＝", 4 section 2, 5 section 3, 6 the actual-value caption, 8 the estimate caption,
    // 16 "単位："
    platform::ControlArray<platform::Label> Label7{this};
    QPointer<platform::Grid> flxGrid8;
    QPointer<QLineEdit> Text1; // N
    QPointer<platform::Grid> flxGridShinRai;
    QPointer<QPushButton> cmdRsentaku;
    QPointer<QPushButton> cmdGlf; // "グラフ", hidden: the toolbar's GLF opens the graph
    QPointer<platform::Grid> flxGridHonto;
    QPointer<platform::Grid> flxGridSuitei;
    QPointer<QPushButton> cmdRsentakuShin;
    QPointer<platform::GridCellEditor> txtForEdit; // the cell editor of flxGridHonto
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<platform::Timer> Timer1; // the guided demonstration, 1000 ms, off

    QPointer<QMenu> mnuFile;
    platform::ControlArray<QAction> mnuFileItem{this}; // 1 to 7; 6 is the separator
    QPointer<QMenu> formVew;
    platform::ControlArray<QAction> formVewItem{this}; // 0, 1, and 3 (hidden, disabled)
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;

    // --- Handlers.
    void cmdBack_Click();
    void Command1_Click();
    void Command3_Click();
    void cmdRsentaku_Click();
    void cmdRsentakuShin_Click();
    void mnuFileItem_Click(int index);
    void Toolbar2_ButtonClick(const QString &key);
    void formVewItem_Click(int index);
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();
    void Label7_Click(int index);
    // The guided demonstration: types N (and the old field value), chooses the outer level and
    // presses "計算", one action a tick.
    void Timer1_Timer();

    // --- The hand-over from the evaluation screen at "Total": the old-level estimates into row 1
    // of flxGrid8 (only when old levels were compared), the new-level estimates of every outer
    // level into rows 2 onward. Texts are copied as they stand.
    void DateTenshaKyu7to8();
    void DateTenshaShin7to8();

    // --- The screen file: the outer level of the limits, N, the actual old field values and
    // the unit of the averages.
    void mnuHozon();
    void mnuOpen();
    // Write to / read from Myfile. A failure is reported and changes nothing; they return
    // whether they succeeded.
    bool FileWrite();
    bool FileRead();

    // The summary on as many pages of the current printer as its grids take: each grid as a
    // ruled table, every row and column it holds, under its section heading. The second form
    // draws the same pages on any target and ends its document.
    platform::PrintResult Smartprint();
    platform::PrintResult Smartprint(platform::PrintTarget &target);

    // The class count and the accumulation offset that shape the grids.
    int ClassCount = 0;
    int ClassOffset = 0;
    // The outer level last chosen for the limits with "Ｒ選択" (0: none yet).
    int RSentakuNo = 0;
    // The screen file last opened or saved.
    QString Myfile;
    // The next tick of the demonstration; 0 at load and after the script ends.
    int DemoStep = 0;

    // Value columns of the grids (one per class group, or one) and the outer levels.
    int ValueColumns();
    int OuterLevels() const;
    bool ClassLayout();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildFrame();

    void StoreClassSettings();
    void LayoutGrid8();
    void LayoutGridShinRai();
    void LayoutGridHonto();
    void LayoutGridSuitei();
    void LayoutFieldGrid(platform::Grid &grid);
    void ShowFieldLabels();
    void ShowUnitMark();
    // The grids' heights for the rows they hold, and the controls below them moved to match.
    void ArrangeSections();
    void PlaceToolbarCommands();
    int FindRLevelRow();
    void CopyAverageToGridShinRai();
    // Whether "計算" may run: with an outer factor the limits need the outer level chosen with
    // "Ｒ選択", and the field estimate the level named by the field grid's header.
    bool OuterLevelChosen();
    // The figures "計算" gives from what the screen holds: the limits for N runs and the field
    // estimate, each section from its own inputs (a refusal says why and empties its figures).
    // True when both stood.
    bool ComputeFigures(bool limits, bool field);
    // The way back to the evaluation screen that every unload takes.
    void ReturnToEvaluation();

    platform::FileDialog CommonDialog1{QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*")};
    bool ReturningToEvaluation = false;
};

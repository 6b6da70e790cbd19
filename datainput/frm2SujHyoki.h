#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PrintTarget.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

class QGroupBox;
class QMenu;

namespace platform {
class Grid;
class GridCellEditor;
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The level-values screen, the plan step between the array and data input: for every factor
// of the array the user writes what its levels stand for and a remark. The texts are only
// descriptive; they travel in the level-values file and in the plan.
class frm2SujHyoki : public platform::FormOf<frm2SujHyoki> {
    friend class platform::FormOf<frm2SujHyoki>;
    frm2SujHyoki() = default;

public:
    QPointer<platform::Toolbar> Toolbar2; // "OPEN", "SAVE", "PRINT", "CUT", "COPY", "PASTE"
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> cmdKakutei;
    QPointer<QPushButton> Command1;
    QPointer<QGroupBox> Frame1;
    QPointer<platform::Label> LabelJmei;
    QPointer<platform::Grid> SujFlxGrid;
    QPointer<platform::GridCellEditor> txtForEdit;
    QPointer<platform::Timer> Timer1;
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<QLabel> lblHelp; // placed by the layout, never shown

    QPointer<QMenu> FileMenu;
    platform::ControlArray<QAction> FileMenuIndex{this}; // 1..7, 6 the separator
    QPointer<QMenu> MenuKei;
    QPointer<QAction> MenuKeiHozon;
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;

    void mnuHozon();
    void mnuOpen();
    void FileWrite();
    bool FileRead();
    void OpenWorkedExampleLevels();
    void PasteSelection();
    void CopySelection();
    void CutSelection();

    void cmdKakutei_Click();
    void Command1_Click();
    void cmdBack_Click();
    void FileMenuIndex_Click(int index);
    void MenuKeiHozon_Click();
    void Toolbar2_ButtonClick(const QString &key);
    // The clipboard keys (Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+Insert, Shift+Delete, Shift+Insert) do
    // what the toolbar's buttons do; any key but a paste or a modifier alone re-arms confirm.
    void SujFlxGrid_KeyDown(int &KeyCode, int Shift);
    // One step of the guided demonstration of a worked example.
    void Timer1_Timer();
    // The demonstration step the next tick carries out; 0 when idle.
    int demoTick() const { return DemoTick; }
    // Prints the level-value grid on the current printer and ends the document.
    platform::PrintResult Smartprint();

    // The level-values file last opened or saved; empty at load.
    const QString &fileName() const { return Myfile; }
    void forgetFileName() { Myfile.clear(); }

protected:
    void build() override;
    void Form_Load() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

private:
    void buildMenus();
    bool isWorkedExampleFile(const QString &path) const;

    QString Myfile;
    int DemoTick = 0;
};

#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QPointer>
#include <QString>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace platform {
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The linear-graph selection step: the user picks graph 1 or graph 2 of L8, and that graph's
// input screen becomes the one in use.
class frm1SseLect : public platform::FormOf<frm1SseLect> {
    friend class platform::FormOf<frm1SseLect>;
    frm1SseLect() = default;

public:
    QPointer<platform::Toolbar> Toolbar1; // "OPEN", "SAVE" and the step placeholders
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> cmdKakutei;
    QPointer<QPushButton> Command1;
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> LabelJmei;
    QPointer<QLabel> Label2;
    QPointer<QGroupBox> Frame1; // the pictures of both graphs, with their options
    platform::ControlArray<platform::OptionButton> Option1{this}; // 0 graph 1, 1 graph 2
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<platform::Timer> Timer1; // demonstration, off at load

    QPointer<QMenu> mnuFile;
    platform::ControlArray<QAction> menuFileIndex{this}; // 1, 2, 3, 5, 6, 7
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;

    // The choice file last saved or opened here; empty until then.
    QString ChoiceFilePath;
    int DemoStep = 0;

    void mnuHozon(); // save-as dialog, then FileWrite
    void mnuOpen();  // open dialog, then the choice file is read
    void FileWrite();

    void Option1_Click(int index);
    void cmdKakutei_Click();
    void Command1_Click();
    void cmdBack_Click();
    void menuFileIndex_Click(int index);
    void Toolbar1_ButtonClick(const QString &key);
    void Timer1_Timer();

protected:
    void build() override;
    void Form_Load() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

private:
    bool ReadChoiceFile();
    void drawGraphs();
};

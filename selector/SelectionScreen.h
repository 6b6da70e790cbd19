#pragma once

#include "platform/ControlArray.h"
#include "platform/Form.h"

#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QPushButton;

namespace platform {
class StatusBar;
class Toolbar;
struct FileResult;
} // namespace platform

// What the three working screens of the selection tool have in common: the File and Help menus,
// the toolbar with "OPEN" and "SAVE" and the BACK and next buttons laid over its placeholders,
// the screen file kept under a current file name, the version box, the help keyword search and
// the right-click pop-up help of marked controls.
//
// The screens are shown and hidden, never unloaded, while the program runs. A close request from
// the window manager therefore leaves the tool as "終了(&X)" does.
//
// Screen files follow the rules of every screen file of the system: a file is read and checked
// whole before anything of it reaches the screen, the current file name changes only after a
// successful read or write, and a failed write leaves the old file as it was. Each failure is
// reported in a box with the program's title.
class SelectionScreen : public platform::Form {
public:
    QPointer<platform::Toolbar> Toolbar1; // "OPEN", "SAVE", placeholders "cmdback", "command1"
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> Command1; // next; the last screen has none
    QPointer<platform::StatusBar> StatusBar1;

    QPointer<QMenu> File;
    platform::ControlArray<QAction> FileMenuItem{this}; // 1, 2, 3, 5, 6 (separator), 7
    QPointer<QMenu> Help;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> Bar0; // separator; not on every screen
    QPointer<QAction> mnuHelpAbout;

    // The file that "上書き保存" writes; empty until a file was opened or saved here.
    QString CurrentFile;

    void FileMenuItem_Click(int Index);
    void Toolbar1_ButtonClick(const QString &key);
    void mnuOpen();  // open dialog, then the file is read
    void mnuHozon(); // save dialog, then the file is written
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();

    // The screen file: written from the screen to `path`, or read from `path` and shown. Both
    // report their own failure and return false then; a failed read changes nothing.
    virtual bool FileWrite(const QString &path) = 0;
    virtual bool FileRead(const QString &path) = 0;

protected:
    SelectionScreen() = default;

    // Creates the toolbar (with a next placeholder when the screen has a next button), the step
    // buttons as picture buttons, and the menus; the help menu with or without its separator.
    void buildCommon(bool hasNext, bool helpSeparator);
    // Load: each placeholder 1400 wide, its step button laid exactly over it, pale blue.
    void layStepButtons();
    // A right click on `control` shows pop-up topic `topic` of the help.
    void markHelpTopic(QWidget *control, int topic);
    void showPopupHelp(int topic);
    // Shows a failed write's message; true when the write went through.
    static bool reportWritten(const platform::FileResult &result);
    // Shows why a file could not be read.
    static void reportUnreadable(const QString &message);

    void Form_Unload(int &Cancel) override;
};

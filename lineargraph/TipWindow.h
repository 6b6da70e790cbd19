#pragma once

#include "platform/Form.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// What sets one tip window apart from its twin.
struct TipWindowDesign {
    QString caption;
    double width = 0; // twips, frame included
    double height = 0;
    std::optional<QPointF> place; // left and top in twips; the platform places it otherwise
    QString okCaption;
    QString tipsFileName; // in the program's folder, code page 932, one tip a line
    QString settingKey;   // under "Options" of the program's own settings
    int helpTopic = 0;    // the page F1 opens
};

// A one-point tips window: one line of its tips file at a time, stepping through the file in
// order, with the box that says whether its step opens it by itself.
class TipWindow : public platform::Form {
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

    // Shows the window for `screen`, the screen whose step it helps with: in front of it, or
    // behind every window while a demonstration plays there. It stands beside the screen, or
    // below or above it, where the display has room, so neither hides the other whichever is
    // in front; else never over the screen's menu bar and toolbar. The window goes when the
    // screen is left (hidden or unloaded).
    void ShowFor(platform::Form &screen, bool behind = false);

    void cmdNextTip_Click();
    virtual void cmdOK_Click();
    void chkLoadTipsAtStartup_Click();

    // The window's setting, "1" (show at its step) or "0"; "1" when none is stored. Asking does
    // not load the window.
    QString startupSetting() const;

    // The tips and the one on show outlive the window, for the whole run.
    QStringList Tips;
    int CurrentTip = 0;

protected:
    TipWindow() = default;

    virtual const TipWindowDesign &design() const = 0;

    void build() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString tipsPath() const;
    void showMissingFile();
    void followScreen(platform::Form &screen);
    void forgetScreen();
    void keepClearOfScreen();

    // The screen the window helps with, while the window is shown for one.
    platform::Form *m_screen = nullptr;
    QPointer<QWidget> m_screenWindow;
    bool m_screenShown = false;
};

/*
 * Builds the menus and toolbar that the selection screens share and routes their commands. Toolbar
 * keys and File menu items meet in FileMenuItem_Click, which reaches the FileRead and FileWrite of
 * the derived screen through the dialogs or directly. CurrentFile links these paths: it is handed
 * to both dialogs and decides whether a plain save asks for a name. A derived screen must call
 * buildCommon before layStepButtons, which uses Toolbar1 without a check.
 */
#include "selector/SelectionScreen.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/HelpViewer.h"
#include "platform/ItemLineText.h"
#include "platform/Menus.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"
#include "selector/basMenue.h"
#include "shell/basHelpMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include <array>
#include <utility>

namespace {

const QString FileFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");
const QColor PaleBlue(230, 230, 255);

QPushButton *pictureButton(const QString &name, QStyle::StandardPixmap picture, QWidget *parent) {
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(QApplication::style()->standardIcon(picture));
    button->setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
    return button;
}

} // namespace

// Without a next button Command1 stays null and no "command1" placeholder is added; layStepButtons
// copes with both. The clicks of the step buttons are not connected here.
void SelectionScreen::buildCommon(bool hasNext, bool helpSeparator) {
    using namespace platform;
    QStyle *style = QApplication::style();

    Toolbar1 = new Toolbar(client());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->addButton(QStringLiteral("OPEN"), QStringLiteral("ファイルを開きます"),
                        style->standardIcon(QStyle::SP_DialogOpenButton));
    Toolbar1->addButton(QStringLiteral("SAVE"), QStringLiteral("保存します"),
                        style->standardIcon(QStyle::SP_DialogSaveButton));
    Toolbar1->addSeparator();
    setAlign(Toolbar1, Align::Top);
    connect(Toolbar1, &Toolbar::buttonClick, this, &SelectionScreen::Toolbar1_ButtonClick);

    cmdBack = pictureButton(QStringLiteral("cmdBack"), QStyle::SP_ArrowBack, Toolbar1);
    // layStepButtons finds the placeholder by this lower-case key, which differs from the object
    // name "cmdBack"; change the key in both places together.
    Toolbar1->addPlaceholder(QStringLiteral("cmdback"));
    if (hasNext) {
        Command1 = pictureButton(QStringLiteral("Command1"), QStyle::SP_ArrowForward, Toolbar1);
        Toolbar1->addPlaceholder(QStringLiteral("command1"));
    }

    QMenuBar *bar = menuBar();
    File = platform::addFileMenu(
        bar, FileMenuItem,
        {QStringLiteral("上書き保存(&S)"), QStringLiteral("名前を付けて保存(&N)"), false},
        [this](int index) { FileMenuItem_Click(index); });

    platform::HelpMenuCaptions helpCaptions = platform::fullWidthHelpCaptions();
    helpCaptions.separator = helpSeparator;
    const platform::HelpMenu help = platform::addHelpMenu(
        bar, helpCaptions, [this] { mnuHelpSearchForHelpOn_Click(); },
        [this] { mnuHelpAbout_Click(); });
    Help = help.menu;
    mnuHelpSearchForHelpOn = help.search;
    Bar0 = help.separator;
    mnuHelpAbout = help.about;
}

void SelectionScreen::layStepButtons() {
    const std::pair<const char *, QPushButton *> steps[] = {{"cmdback", cmdBack},
                                                            {"command1", Command1}};
    for (const auto &[key, button] : steps) {
        platform::ToolbarButton *place = Toolbar1->button(QString::fromLatin1(key));
        if (!place || !button)
            continue;
        // The order matters: the width is set, the toolbar places its buttons again, and then the
        // placeholder's geometry is read. Read earlier, it would give the step button the old
        // place and size.
        place->setPlaceholderWidth(1400);
        Toolbar1->placeButtons();
        platform::setGeometryTwips(button, platform::leftTwips(place), platform::topTwips(place),
                                   platform::widthTwips(place), platform::heightTwips(place));
        platform::setBackColor(button, PaleBlue);
        // Brings the button in front of its siblings on the toolbar, so that none of them covers
        // it.
        button->raise();
    }
}

// The toolbar calls this with 1 and 2, so those numbers must keep their meaning even if the menu
// changes. The separator's index 6 falls to the default and does nothing.
void SelectionScreen::FileMenuItem_Click(int Index) {
    switch (Index) {
    case 1:
        mnuOpen();
        break;
    case 2:
        // With no current file a plain save turns into a save under a new name. Otherwise the
        // result of FileWrite can be dropped, since the name stays the same and FileWrite reports
        // its own failure.
        if (CurrentFile.isEmpty())
            mnuHozon();
        else
            FileWrite(CurrentFile);
        break;
    case 3:
        mnuHozon();
        break;
    case 5:
        basMenue::ExitWithTopSignal();
        break;
    case 7:
        basMenue::ExitSelectionTool();
        break;
    default:
        break;
    }
}

void SelectionScreen::Toolbar1_ButtonClick(const QString &key) {
    if (key == QLatin1String("OPEN"))
        FileMenuItem_Click(1);
    else if (key == QLatin1String("SAVE"))
        FileMenuItem_Click(2);
}

void SelectionScreen::mnuOpen() {
    const std::optional<QString> chosen =
        platform::dialogs().openFileName(window(), FileFilter, CurrentFile);
    // No choice and an empty name both end the command, with the screen and the current name
    // untouched.
    if (!chosen || chosen->isEmpty())
        return;
    // If a.txt is current and reading b.txt fails, a.txt stays current and the next plain save
    // still goes there.
    if (FileRead(*chosen))
        CurrentFile = *chosen;
}

void SelectionScreen::mnuHozon() {
    const std::optional<QString> chosen =
        platform::dialogs().saveFileName(window(), FileFilter, CurrentFile);
    if (!chosen || chosen->isEmpty())
        return;
    // The new name is taken over after the write, so a failed save under another name does not
    // redirect later plain saves.
    if (FileWrite(*chosen))
        CurrentFile = *chosen;
}

void SelectionScreen::mnuHelpSearchForHelpOn_Click() {
    basHelpMenu::SearchForHelpOn(*this);
}

void SelectionScreen::mnuHelpAbout_Click() {
    basHelpMenu::ShowVersion();
}

// The handler is assigned, so marking a control again replaces its earlier topic. It keeps a
// pointer to this screen, which must therefore outlive the control's events.
void SelectionScreen::markHelpTopic(QWidget *control, int topic) {
    platform::ControlEvents::of(control)->MouseDown = [this, topic](int Button, int, double,
                                                                    double) {
        if (Button == platform::RightButton)
            showPopupHelp(topic);
    };
}

void SelectionScreen::showPopupHelp(int topic) {
    if (!platform::hasHelp()) {
        basHelpMenu::SearchForHelpOn(*this); // says that the program has no help
        return;
    }
    const platform::HelpOpened opened = platform::openHelpTopic(window(), topic);
    // An empty error text means the topic opened; otherwise the text itself is shown.
    if (!opened.error.isEmpty())
        platform::MsgBox(opened.error, platform::MsgButtons::OK);
}

// Passes the outcome back, so a FileWrite can report and return in one statement.
bool SelectionScreen::reportWritten(const platform::FileResult &result) {
    if (!result)
        platform::MsgBox(result.message, platform::MsgButtons::OK);
    return result.ok;
}

void SelectionScreen::reportUnreadable(const QString &message) {
    platform::MsgBox(message, platform::MsgButtons::OK);
}

void SelectionScreen::Form_Unload(int &Cancel) {
    // Set before the exit is asked for, so this close request does not unload the screen even if
    // the call returns.
    Cancel = 1;
    basMenue::ExitSelectionTool();
}

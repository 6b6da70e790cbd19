#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Message boxes, the input box and the open/save file dialogs. Every screen and module shows them
// through one service object, so that tests can replace it with a script (ScriptedDialogs) that
// answers in advance and records every box that was shown.
namespace platform {

// The button sets the screens use; CancelTryContinue is the set of style 54.
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, CancelTryContinue };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Yes, No, TryAgain, Continue };

// A box's look as the classic numeric style codes give it: the button set (0 OK, 1 OK/Cancel,
// 3 Yes/No/Cancel, 4 Yes/No, 6 Cancel/Try Again/Continue) plus the icon (16 critical, 32 question,
// 48 exclamation, 64 information) plus the default button (256 second, 512 third, 768 fourth).
// Button sets no screen uses (2 and 5) show OK; other bits are ignored.
struct MsgStyle {
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 0; // index into buttonsOf(buttons), clamped by the box
};
MsgStyle decodeMsgStyle(int style);

// The answers a box of the set offers, in the order they are shown (left to right).
QList<MsgResult> buttonsOf(MsgButtons buttons);

// The title a box shows: its own when it has one (an empty one included), else the application's.
QString boxTitle(const std::optional<QString> &title);

// "テキスト(*.txt)|*.txt|すべて(*.*)|*.*" → one Qt name filter per pair, e.g. "テキスト(*.txt)
// (*.txt)". A pattern list "*.txt;*.csv" becomes "*.txt *.csv", and "*.*" becomes "*" so that it
// matches names without an extension too, as it did where the screens were designed. A trailing
// description without a pattern is dropped.
QStringList toQtNameFilters(const QString &filter);

// The name a save dialog gives for the name typed in it: a name without an extension takes the
// extension of the file type chosen (index `chosenType` into the filter's pairs), "plan" under
// "テキスト(*.txt)" becoming "plan.txt", so the file shows in the dialogs that open it. A type of
// no extension of its own ("すべて(*.*)") gives the filter's first extension: the screens write one
// kind of file, and their open dialogs start on its type. A name with an extension is kept.
QString withTypeExtension(const QString &name, const QString &filter, int chosenType);

class DialogService {
public:
    virtual ~DialogService() = default;

    // Shows a modal box and returns the button pressed. Esc and the close box press Cancel where
    // the set has one and OK on a box with OK alone; a Yes/No box must be answered. title: see
    // boxTitle(); defaultButton: the button Enter presses, as in MsgStyle.
    virtual MsgResult messageBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                                 const std::optional<QString> &title, int defaultButton = 0) = 0;
    // The typed text, or "" when the user cancels.
    virtual QString inputBox(const QString &prompt, const QString &title,
                             const QString &defaultText) = 0;
    // An existing file chosen by the user, or nothing when the user cancels. filter as written
    // in the screens (see toQtNameFilters), its first entry selected; initialPath is offered as
    // the file name (the screen's last chosen name; empty for none).
    virtual std::optional<QString> openFileName(QWidget *parent, const QString &filter,
                                                const QString &initialPath) = 0;
    // As openFileName, for saving: a name typed without an extension takes the chosen type's
    // (withTypeExtension), and the user is asked before an existing file is chosen.
    virtual std::optional<QString> saveFileName(QWidget *parent, const QString &filter,
                                                const QString &initialPath) = 0;
};

// The folder a file dialog of `filter` opens in when the screen offers no file name of its own:
// the folder of the last file of its kind (the extension of the filter's first pattern: "txt" for
// the screens' files, "pdf" for prints) chosen in this run, so each kind keeps its own folder; for
// a kind not chosen yet, that of the program's own file (not a print) chosen last; else the user's
// documents folder (the home folder when there is none). Never the program's own folder, where
// files of the program lie.
QString fileDialogStartFolder(const QString &filter);

// The service in use: the Qt dialogs unless another one was installed.
DialogService &dialogs();
// Installs a service (nullptr: back to the Qt dialogs) and returns the one installed before
// (nullptr when that was the Qt dialogs). The caller keeps ownership.
DialogService *setDialogService(DialogService *service);

// A box written as the screens describe it: MsgBox("…", 48, "注意").
MsgResult MsgBox(const QString &text, int style = 0, const std::optional<QString> &title = {});
MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon = MsgIcon::None,
                 const std::optional<QString> &title = {});

// The real dialogs: QMessageBox with Japanese button texts, QInputDialog, QFileDialog.
class QtDialogService : public DialogService {
public:
    MsgResult messageBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                         const std::optional<QString> &title, int defaultButton = 0) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const QString &defaultText) override;
    std::optional<QString> openFileName(QWidget *parent, const QString &filter,
                                        const QString &initialPath) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &filter,
                                        const QString &initialPath) override;
};

// A screen's file dialog: it offers the name last chosen in it, by open or by save, for as long
// as the screen keeps it (none at first) and no other experiment has begun since.
class FileDialog {
public:
    explicit FileDialog(QString filter) : m_filter(std::move(filter)) {}

    std::optional<QString> showOpen(QWidget *parent);
    std::optional<QString> showSave(QWidget *parent);

    QString fileName() const;
    void setFileName(const QString &name);

private:
    std::optional<QString> remember(std::optional<QString> chosen);

    QString m_filter;
    QString m_fileName;
    // The experiment the name was chosen in (see forgetFileDialogNames).
    unsigned m_experiment = 0;
};

// Another experiment begins: no screen's file dialog offers a name chosen before, which is a file
// of the experiment before. The dialogs open with an empty name in the folder last used
// for their kind (fileDialogStartFolder) until a name is chosen in them again.
void forgetFileDialogNames();

} // namespace platform

#include "platform/Dialogs.h"

#include "platform/AppInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>

#include <algorithm>

namespace platform {

namespace {

DialogService *g_service = nullptr;
// The folder of the program's own file (not a print) last chosen.
QString g_lastChosenFolder;
// The folder of the file last chosen of each kind, by the kind's extension ("txt", "pdf"): a PDF
// written elsewhere does not move where the screens' own files are opened and saved.
QHash<QString, QString> g_kindFolders;
const QString PrintKind = QStringLiteral("pdf");
// Counts the experiments begun in this run; a file dialog's name belongs to one of them.
unsigned g_experiment = 0;

// The kind of file a dialog's filter offers: the extension of its first pattern ("txt" for
// "テキスト(*.txt)|*.txt|すべて(*.*)|*.*"), empty when the first pattern names none.
QString fileKind(const QString &filter) {
    const QString pattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
    const QString trimmed = pattern.trimmed();
    if (!trimmed.startsWith(QLatin1String("*.")) || trimmed.mid(2).contains(QLatin1Char('*')))
        return {};
    return trimmed.mid(2).toLower();
}

// Remembered for the next dialog of its kind that has no file name to offer.
std::optional<QString> noteChosen(const QString &filter, std::optional<QString> chosen) {
    if (chosen && !chosen->isEmpty()) {
        const QString folder = QFileInfo(*chosen).absolutePath();
        const QString kind = fileKind(filter);
        g_kindFolders.insert(kind, folder);
        if (kind != PrintKind)
            g_lastChosenFolder = folder;
    }
    return chosen;
}

QtDialogService &qtDialogs() {
    static QtDialogService service;
    return service;
}

QString buttonText(MsgResult result) {
    switch (result) {
    case MsgResult::OK:
        return QStringLiteral("OK");
    case MsgResult::Cancel:
        return QStringLiteral("キャンセル");
    case MsgResult::Yes:
        return QStringLiteral("はい");
    case MsgResult::No:
        return QStringLiteral("いいえ");
    case MsgResult::TryAgain:
        return QStringLiteral("再試行");
    case MsgResult::Continue:
        return QStringLiteral("続行");
    }
    return {};
}

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Message texts are written with CR LF line breaks; a label would show the CR.
QString plainLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QWidget *boxParent(QWidget *given) {
    return given ? given : QApplication::activeWindow();
}

// A box is at least as wide as its title needs, so the window manager does not cut the title
// short: the title's width in a bold face a little larger than the box's, and room for the caption
// bar's icon and buttons.
void fitTitle(QMessageBox &box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 120;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

void prepareFileDialog(QFileDialog &dialog, const QString &filter, const QString &initialPath) {
    // The descriptions are shown as written ("テキスト(*.txt)"), not with Qt's pattern suffix.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = toQtNameFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("ファイルの場所:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    // The side list of places wide enough for their names ("コンピュータ").
    if (auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"))) {
        const QList<int> sizes = splitter->sizes();
        if (sizes.size() == 2 && sizes[0] + sizes[1] > 0)
            splitter->setSizes({150, std::max(1, sizes[0] + sizes[1] - 150)});
    }
    if (!initialPath.isEmpty()) {
        const QFileInfo offered(initialPath);
        dialog.setDirectory(offered.absolutePath());
        dialog.selectFile(offered.fileName());
    } else {
        dialog.setDirectory(fileDialogStartFolder(filter));
    }
}

// The index of the file type chosen in the dialog; the dialog names it by its description alone
// (HideNameFilterDetails).
int chosenType(const QFileDialog &dialog) {
    const QString chosen = dialog.selectedNameFilter();
    const QStringList types = dialog.nameFilters();
    for (qsizetype i = 0; i < types.size(); ++i)
        if (types[i] == chosen || types[i].startsWith(chosen + QStringLiteral(" (")))
            return static_cast<int>(i);
    return 0;
}

} // namespace

MsgStyle decodeMsgStyle(int style) {
    MsgStyle decoded;
    switch (style & 0x0F) {
    case 1:
        decoded.buttons = MsgButtons::OKCancel;
        break;
    case 3:
        decoded.buttons = MsgButtons::YesNoCancel;
        break;
    case 4:
        decoded.buttons = MsgButtons::YesNo;
        break;
    case 6:
        decoded.buttons = MsgButtons::CancelTryContinue;
        break;
    default:
        decoded.buttons = MsgButtons::OK;
        break;
    }
    switch (style & 0x70) {
    case 16:
        decoded.icon = MsgIcon::Critical;
        break;
    case 32:
        decoded.icon = MsgIcon::Question;
        break;
    case 48:
        decoded.icon = MsgIcon::Exclamation;
        break;
    case 64:
        decoded.icon = MsgIcon::Information;
        break;
    default:
        decoded.icon = MsgIcon::None;
        break;
    }
    decoded.defaultButton = (style & 0x300) >> 8;
    return decoded;
}

QList<MsgResult> buttonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return {MsgResult::OK};
    case MsgButtons::OKCancel:
        return {MsgResult::OK, MsgResult::Cancel};
    case MsgButtons::YesNo:
        return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::YesNoCancel:
        return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::CancelTryContinue:
        return {MsgResult::Cancel, MsgResult::TryAgain, MsgResult::Continue};
    }
    return {MsgResult::OK};
}

QString boxTitle(const std::optional<QString> &title) {
    return title ? *title : applicationTitle();
}

QStringList toQtNameFilters(const QString &filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = raw.trimmed();
            if (pattern.isEmpty())
                continue;
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

QString withTypeExtension(const QString &name, const QString &filter, int chosenType) {
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    // The extension of each type's first pattern ("*.txt" → "txt"); none for "*.*" and "*".
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList extensions;
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        const QString pattern = parts[i].section(QLatin1Char(';'), 0, 0).trimmed();
        const QString extension =
            pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : QString();
        extensions << (extension.contains(QLatin1Char('*')) ? QString() : extension);
    }
    QString extension = extensions.value(chosenType);
    if (extension.isEmpty()) {
        for (const QString &first : extensions)
            if (!first.isEmpty()) {
                extension = first;
                break;
            }
    }
    if (extension.isEmpty())
        return name;
    return name.endsWith(QLatin1Char('.')) ? name + extension : name + QLatin1Char('.') + extension;
}

QString fileDialogStartFolder(const QString &filter) {
    const QString ownKind = g_kindFolders.value(fileKind(filter));
    if (!ownKind.isEmpty() && QFileInfo(ownKind).isDir())
        return ownKind;
    if (!g_lastChosenFolder.isEmpty() && QFileInfo(g_lastChosenFolder).isDir())
        return g_lastChosenFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

DialogService &dialogs() {
    return g_service ? *g_service : qtDialogs();
}

DialogService *setDialogService(DialogService *service) {
    DialogService *previous = g_service;
    g_service = service;
    return previous;
}

MsgResult MsgBox(const QString &text, int style, const std::optional<QString> &title) {
    const MsgStyle decoded = decodeMsgStyle(style);
    return dialogs().messageBox(text, decoded.buttons, decoded.icon, title, decoded.defaultButton);
}

MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                 const std::optional<QString> &title) {
    return dialogs().messageBox(text, buttons, icon, title, 0);
}

MsgResult QtDialogService::messageBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                                      const std::optional<QString> &title, int defaultButton) {
    QMessageBox box(boxParent(nullptr));
    box.setWindowTitle(boxTitle(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(plainLines(text));
    box.setIcon(qtIcon(icon));

    // One role for all buttons keeps them in the order of the set, whatever the desktop's
    // button layout would do with accept and reject roles.
    const QList<MsgResult> answers = buttonsOf(buttons);
    QList<QPushButton *> pushButtons;
    for (MsgResult answer : answers)
        pushButtons << box.addButton(buttonText(answer), QMessageBox::ActionRole);
    box.setDefaultButton(
        pushButtons[std::clamp<qsizetype>(defaultButton, 0, pushButtons.size() - 1)]);
    if (const qsizetype cancel = answers.indexOf(MsgResult::Cancel); cancel >= 0)
        box.setEscapeButton(pushButtons[cancel]);
    else if (answers.size() == 1)
        box.setEscapeButton(pushButtons.first());
    fitTitle(box);

    box.exec();
    const qsizetype pressed = pushButtons.indexOf(box.clickedButton());
    if (pressed >= 0)
        return answers[pressed];
    // Closed without a button (by code): the answer that commits to nothing.
    for (MsgResult safe : {MsgResult::Cancel, MsgResult::No})
        if (answers.contains(safe))
            return safe;
    return answers.first();
}

QString QtDialogService::inputBox(const QString &prompt, const QString &title,
                                  const QString &defaultText) {
    QInputDialog dialog(boxParent(nullptr));
    dialog.setWindowTitle(title);
    dialog.setLabelText(plainLines(prompt));
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

std::optional<QString> QtDialogService::openFileName(QWidget *parent, const QString &filter,
                                                     const QString &initialPath) {
    QFileDialog dialog(boxParent(parent), QStringLiteral("開く"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("開く(&O)"));
    prepareFileDialog(dialog, filter, initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return noteChosen(filter, dialog.selectedFiles().first());
}

std::optional<QString> QtDialogService::saveFileName(QWidget *parent, const QString &filter,
                                                     const QString &initialPath) {
    const QString caption = QStringLiteral("名前を付けて保存");
    QFileDialog dialog(boxParent(parent), caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("保存(&S)"));
    // The overwrite question is asked here, in the screens' language and through this service.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    prepareFileDialog(dialog, filter, initialPath);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen =
            withTypeExtension(dialog.selectedFiles().first(), filter, chosenType(dialog));
        if (!QFileInfo::exists(chosen))
            return noteChosen(filter, chosen);
        const QString question = QStringLiteral("%1 は既に存在します。\n上書きしますか?")
                                     .arg(QFileInfo(chosen).fileName());
        if (messageBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, caption, 1) ==
            MsgResult::Yes)
            return noteChosen(filter, chosen);
    }
}

void forgetFileDialogNames() {
    ++g_experiment;
}

QString FileDialog::fileName() const {
    return m_experiment == g_experiment ? m_fileName : QString();
}

void FileDialog::setFileName(const QString &name) {
    m_fileName = name;
    m_experiment = g_experiment;
}

std::optional<QString> FileDialog::showOpen(QWidget *parent) {
    return remember(dialogs().openFileName(parent, m_filter, fileName()));
}

std::optional<QString> FileDialog::showSave(QWidget *parent) {
    return remember(dialogs().saveFileName(parent, m_filter, fileName()));
}

std::optional<QString> FileDialog::remember(std::optional<QString> chosen) {
    if (chosen)
        setFileName(*chosen);
    return chosen;
}

} // namespace platform

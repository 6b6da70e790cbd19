/*
 * Lets the user choose a printer, open its document settings and start the waiting print. Building
 * creates the controls and connects their signals; loading then fills the list, so it needs the
 * combo box already made. Choosing an entry changes the program's current printer at once, and
 * that shared setting, not a value kept in the dialog, carries the choice to a print.
 */
#include "shell/frmPrint.h"

#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"
#include "platform/Printers.h"
#include "shell/basPrterDiaLog.h"

#include <QShortcut>

namespace {

const QString DialogFace = QStringLiteral("ＭＳ Ｐゴシック");

// The parent owns the button, so nothing here deletes it; the form's QPointer members turn null
// once it is destroyed.
QPushButton *commandButton(const QString &caption, const QString &name, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

void frmPrint::build() {
    setHelpContextID(1050);
    setCaption(QStringLiteral("印刷設定"));
    setBorderStyle(platform::BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    window()->setFont(platform::makeFont(DialogFace, 9));
    move(left(), top(), 4080, 1365);

    Combo1 = new QComboBox(client());
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // A typed name is never added to the list: only installed printers can be chosen.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    platform::setGeometryTwips(Combo1, 120, 120, 1695, 315);

    Label1 = new QLabel(QStringLiteral("プリンター"), client());
    Label1->setObjectName(QStringLiteral("Label1"));
    platform::setGeometryTwips(Label1, 1920, 165, 900, 255);

    Command1 = commandButton(QStringLiteral("設定"), QStringLiteral("Command1"), client());
    platform::setGeometryTwips(Command1, 2880, 90, 975, 375);
    Command2 = commandButton(QStringLiteral("印刷"), QStringLiteral("Command2"), client());
    platform::setGeometryTwips(Command2, 1800, 555, 975, 375);
    Command3 = commandButton(QStringLiteral("キャンセル"), QStringLiteral("Command3"), client());
    platform::setGeometryTwips(Command3, 2880, 555, 975, 375);

    // Esc presses the button itself, so it takes the same path as a click and ends in
    // Command3_Click.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window());
    connect(escape, &QShortcut::activated, this, [this] { platform::pressButton(Command3); });

    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmPrint::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPrint::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmPrint::Command3_Click);
}

void frmPrint::Form_Load() {
    Combo1->addItems(platform::printerNames());
    // Setting the edit text neither needs a matching entry nor raises activated, so showing the
    // current printer does not run Combo1_Click.
    Combo1->setEditText(platform::currentPrinterName());

    const QSize display = platform::screenSizeTwips();
    // Half the leftover space goes to each side: a form 4080 twips wide on a display of 15360
    // starts at 5640.
    move((display.width() - width()) / 2, (display.height() - height()) / 2, width(), height());
}

void frmPrint::Combo1_Click() {
    // The list holds each printer once, so at most the one named becomes current.
    platform::setCurrentPrinter(Combo1->currentText());
}

void frmPrint::Command1_Click() {
    const platform::PrintResult result =
        platform::showDocumentSettings(Combo1->currentText(), window());
    // Only a name that is no printer fails here; the settings themselves are read by the prints.
    if (result.failed())
        platform::MsgBox(result.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         caption());
}

void frmPrint::Command2_Click() {
    // No printer name is handed over; a choice from the list was already made current in
    // Combo1_Click.
    basPrterDiaLog::PrintByCaller();
}

void frmPrint::Command3_Click() {
    Unload();
}

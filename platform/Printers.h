#pragma once

#include "platform/PrinterTarget.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

// The printers of this machine and the program's current printer, which every print of the run
// draws on. Printers are known only by the names in the list; nothing here runs a shell.
namespace platform {

// The entry that prints to a PDF file, asking for the file's name; always in the list.
QString pdfPrinterName();

// The installed printers by device name, in the platform's order, then the PDF entry.
QStringList printerNames();

// Makes the named printer current for the rest of the run; a name not in the list changes
// nothing and returns false. Each printer keeps its own paper and orientation.
bool setCurrentPrinter(const QString &name);
QString currentPrinterName();

// The current printer: the target the screens' print routines draw on.
PrinterTarget &currentPrinterTarget();

// The named printer's document settings (paper, orientation), modal over owner; what the user
// chooses is what later prints on that printer read. A name not in the list shows nothing and
// fails; closing the dialog without accepting reports Cancelled.
PrintResult showDocumentSettings(const QString &printerName, QWidget *owner);

// Prepares the current printer's scale for the print of a print-caller code: twips for the
// level-values and data-grid prints (0, 5), centimetres for the array print (3); any other code
// leaves the scale as it is.
void applyPrintCallerScale(int printCallerCode);

// Where the PDF entry gets its file name from. The default asks with a save dialog over the
// active window; an empty provider restores it.
void setPdfFileNameProvider(PrinterTarget::PdfFileNameProvider provider);

// Replaces the document-settings dialog (tests). It edits the printer handed to it and returns
// whether the user accepted; an empty function restores the page set-up dialog.
using DocumentSettingsDialog = std::function<bool(QPrinter &printer, QWidget *owner)>;
void setDocumentSettingsDialog(DocumentSettingsDialog dialog);

// Makes the PDF entry current and writes every document, without asking, to the next of
// print-001.pdf, print-002.pdf, … in the folder: for tests and unattended runs.
void printToPdfFolder(const QString &folder);

} // namespace platform

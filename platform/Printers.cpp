/*
 * Keeps one drawing target for the whole run and points it at whichever printer is current. The
 * current printer's paper and orientation live in that target, while those of the others wait in a
 * table by name, and switching printers swaps them. The registry holding both is built on first
 * use and deleted when the application ends. The settings dialog edits a printer of its own, and
 * an accepted result goes to the target or the table.
 */
#include "platform/Printers.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

// A printer with no entry in the table gets these defaults, as a lookup there returns a
// default-built value.
struct PrinterSettings {
    QPageSize pageSize{QPageSize::A4};
    Orientation orientation = Orientation::Portrait;
};

struct PrinterRegistry {
    PrinterTarget target;
    QString current;
    // Settings of the printers that are not current; the current one's live in the target.
    QHash<QString, PrinterSettings> settings;
    DocumentSettingsDialog documentSettingsDialog;
};

PrinterRegistry *theRegistry = nullptr;

std::optional<QString> askPdfFileName() {
    // Through the dialog service, so a test script answers it like every other file dialog; with
    // no name to offer it opens where every other file dialog does.
    const std::optional<QString> chosen = dialogs().saveFileName(
        QApplication::activeWindow(), QStringLiteral("PDF ファイル(*.pdf)|*.pdf"), QString());
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    QString file = *chosen;
    // "report" becomes "report.pdf", while "report.txt" already has a suffix and is kept as
    // chosen.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".pdf");
    return file;
}

bool runPageSetupDialog(QPrinter &printer, QWidget *owner) {
    QPageSetupDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

PrinterTarget::Kind kindOf(const QString &name) {
    // The shown name is also the entry's identity, so an installed printer of the same name is
    // handled as the PDF entry.
    return name == pdfPrinterName() ? PrinterTarget::Kind::PdfFile : PrinterTarget::Kind::Printer;
}

PrinterRegistry &registry() {
    if (!theRegistry) {
        theRegistry = new PrinterRegistry;
        // The printer goes before the application does: a document still open is sent.
        qAddPostRoutine([] {
            // Exit routines are plain functions that cannot capture, so the registry is reached
            // through a namespace-level pointer.
            delete theRegistry;
            theRegistry = nullptr;
        });
        const QString systemDefault = QPrinterInfo::defaultPrinterName();
        const QStringList names = printerNames();
        theRegistry->current = !systemDefault.isEmpty() && names.contains(systemDefault)
                                   ? systemDefault
                                   : pdfPrinterName();
        theRegistry->target.setDevice(theRegistry->current, kindOf(theRegistry->current));
        theRegistry->target.setPdfFileNameProvider(askPdfFileName);
    }
    return *theRegistry;
}

PrinterSettings settingsOf(const QString &name) {
    PrinterRegistry &r = registry();
    // The table can still hold an older entry for the current printer, from before it became
    // current, so the target must be asked first.
    if (name == r.current)
        return {r.target.pageSize(), r.target.orientation()};
    return r.settings.value(name);
}

} // namespace

QString pdfPrinterName() {
    return QStringLiteral("PDF ファイル");
}

QStringList printerNames() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (!names.contains(pdfPrinterName()))
        names << pdfPrinterName();
    return names;
}

bool setCurrentPrinter(const QString &name) {
    PrinterRegistry &r = registry();
    if (!printerNames().contains(name))
        return false;
    if (name == r.current)
        return true;
    // Saved before the target changes, because settingsOf() reads the current printer's settings
    // from it. A printer left in landscape is in landscape again when it is chosen next.
    r.settings.insert(r.current, settingsOf(r.current));
    const PrinterSettings chosen = r.settings.value(name);
    // The device changes before the paper does, so a document still open is sent with the old
    // printer's settings.
    r.target.setDevice(name, kindOf(name));
    r.target.setPageSize(chosen.pageSize);
    r.target.setOrientation(chosen.orientation);
    r.current = name;
    return true;
}

QString currentPrinterName() {
    return registry().current;
}

PrinterTarget &currentPrinterTarget() {
    return registry().target;
}

PrintResult showDocumentSettings(const QString &printerName, QWidget *owner) {
    PrinterRegistry &r = registry();
    if (!printerNames().contains(printerName))
        return PrintResult::failure(
            QStringLiteral("プリンター「%1」はありません。").arg(printerName));

    PrinterSettings settings = settingsOf(printerName);
    // A separate printer takes the dialog's edits, so cancelling leaves the target and the table
    // as they were.
    QPrinter printer(QPrinter::HighResolution);
    if (kindOf(printerName) == PrinterTarget::Kind::PdfFile)
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(printerName);
    printer.setPageSize(settings.pageSize);
    printer.setPageOrientation(settings.orientation == Orientation::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);

    const bool accepted = r.documentSettingsDialog ? r.documentSettingsDialog(printer, owner)
                                                   : runPageSetupDialog(printer, owner);
    if (!accepted)
        return PrintResult::cancelled(QString());

    const QPageLayout chosen = printer.pageLayout();
    settings.pageSize = chosen.pageSize();
    settings.orientation = chosen.orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                          : Orientation::Portrait;
    // Compared after the dialog has closed, so the choice lands where settingsOf() will look for
    // it.
    if (printerName == r.current) {
        r.target.setPageSize(settings.pageSize);
        r.target.setOrientation(settings.orientation);
    } else {
        r.settings.insert(printerName, settings);
    }
    return {};
}

void applyPrintCallerScale(int printCallerCode) {
    PrinterTarget &printer = currentPrinterTarget();
    switch (printCallerCode) {
    case 0:
    case 5:
        printer.setScaleMode(ScaleMode::Twips);
        break;
    case 3:
        printer.setScaleMode(ScaleMode::Centimetres);
        break;
    default:
        break;
    }
}

void setPdfFileNameProvider(PrinterTarget::PdfFileNameProvider provider) {
    currentPrinterTarget().setPdfFileNameProvider(
        provider ? std::move(provider) : PrinterTarget::PdfFileNameProvider(askPdfFileName));
}

void setDocumentSettingsDialog(DocumentSettingsDialog dialog) {
    registry().documentSettingsDialog = std::move(dialog);
}

void printToPdfFolder(const QString &folder) {
    setCurrentPrinter(pdfPrinterName());
    // Made absolute at once, so a later change of the working directory does not move the output.
    const QString dir = QDir(folder).absolutePath();
    // The count lives in the function object and starts again with each call of
    // printToPdfFolder(). It rises whenever a name is asked for, so a print that then fails still
    // uses up its number. The twelfth name is print-012.pdf.
    setPdfFileNameProvider([dir, number = 0]() mutable -> std::optional<QString> {
        ++number;
        return QDir(dir).filePath(
            QStringLiteral("print-%1.pdf").arg(number, 3, 10, QLatin1Char('0')));
    });
}

} // namespace platform

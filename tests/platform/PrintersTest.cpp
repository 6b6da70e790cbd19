/*
 * Drives the printer the whole program shares, through the platform functions that list, choose,
 * set up and redirect it. Drawing on the current target opens a document, and endDoc() closes it
 * with a PrintResult that tells done, cancelled and failed apart. The chosen printer, its
 * orientation and scale, the source of PDF names and the folders remembered by the file dialogs
 * outlive a single test, so each test first sets the part it relies on. Tests with real modal
 * dialogs prepare a timer beforehand, because the call that opens a dialog returns only once
 * something has closed it.
 */
#include "platform/Printers.h"

#include "PrintTestSupport.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

using platform::currentPrinterTarget;
using platform::Orientation;
using platform::PrintResult;
using platform::ScaleMode;

namespace {

// The current printer prints to numbered PDF files in a temporary folder.
class CurrentPrinter : public ::testing::Test {
protected:
    // The target is shared by the process, so a test that leaves it in landscape would otherwise
    // turn the pages of the next one. Pointing it at a new folder also starts the numbering again,
    // which is why tests can expect their first document in printed(1).
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        platform::printToPdfFolder(folder.path());
        currentPrinterTarget().setOrientation(Orientation::Portrait);
    }
    void TearDown() override { platform::setDocumentSettingsDialog({}); }

    // Pads the number with zeros to three digits: 1 gives print-001.pdf and 12 would give
    // print-012.pdf.
    QString printed(int number) const {
        return folder.filePath(QStringLiteral("print-%1.pdf").arg(number, 3, 10, QLatin1Char('0')));
    }

    QTemporaryDir folder;
};

} // namespace

// The PDF entry does not depend on the machine's printers, so the list has a last name even where
// none is installed. The final check ties the two views together: the target's device name must be
// the name reported as current.
TEST(PrinterList, EndsWithThePdfEntryAndHoldsTheCurrentPrinter) {
    const QStringList names = platform::printerNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last(), platform::pdfPrinterName());
    EXPECT_EQ(names.count(platform::pdfPrinterName()), 1);
    EXPECT_TRUE(names.contains(platform::currentPrinterName()));
    EXPECT_EQ(currentPrinterTarget().deviceName(), platform::currentPrinterName());
}

// A refused name must change nothing, so the name is compared with the one read before the call.
// An accepted name must reach the target as well, which then has the kind PdfFile.
TEST(PrinterList, NameNotInTheListLeavesTheCurrentPrinter) {
    const QString before = platform::currentPrinterName();
    EXPECT_FALSE(platform::setCurrentPrinter(QStringLiteral("手入力のプリンター名")));
    EXPECT_EQ(platform::currentPrinterName(), before);
    EXPECT_TRUE(platform::setCurrentPrinter(platform::pdfPrinterName()));
    EXPECT_EQ(platform::currentPrinterName(), platform::pdfPrinterName());
    EXPECT_EQ(currentPrinterTarget().kind(), platform::PrinterTarget::Kind::PdfFile);
}

// The file name is settled anew for each document: the first pass must end in print-001.pdf and
// the second in print-002.pdf, with one page each. A second print into the first file would fail
// on lastPdfFile().
TEST_F(CurrentPrinter, EveryDocumentGoesToTheNextFileOfTheFolder) {
    for (int n = 1; n <= 2; ++n) {
        currentPrinterTarget().print(QStringLiteral("印刷 %1").arg(n));
        EXPECT_TRUE(currentPrinterTarget().endDoc().done());
        EXPECT_EQ(currentPrinterTarget().lastPdfFile(), printed(n));
        EXPECT_EQ(printtest::pageCount(printed(n)), 1);
    }
}

TEST_F(CurrentPrinter, OrientationChosenInDocumentSettingsIsReadByLaterPrints) {
    platform::setDocumentSettingsDialog([](QPrinter &printer, QWidget *) {
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait) << "shows the present";
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    EXPECT_TRUE(platform::showDocumentSettings(platform::pdfPrinterName(), nullptr).done());

    EXPECT_EQ(currentPrinterTarget().orientation(), Orientation::Landscape);
    // Landscape makes the long side of A4 the width: 297 mm at 56.7 twips per millimetre is
    // 16839.9.
    EXPECT_NEAR(currentPrinterTarget().pageWidthTwips(), 16839.9, 1e-6);
    currentPrinterTarget().print(QStringLiteral("横向きの表"));
    ASSERT_TRUE(currentPrinterTarget().endDoc().done());
    // The page shape is in PDF points, 72 to the inch, so 297 x 210 mm rounds to 842x595.
    EXPECT_EQ(printtest::pageShapes(printed(1)), QStringList{QStringLiteral("842x595")});
    EXPECT_EQ(currentPrinterTarget().orientation(), Orientation::Landscape)
        << "kept after printing";
}

TEST_F(CurrentPrinter, DocumentSettingsOnlyForListedNamesAndOnlyWhenAccepted) {
    int shown = 0;
    platform::setDocumentSettingsDialog([&shown](QPrinter &printer, QWidget *) {
        ++shown;
        // The change is made before the refusal on purpose: the target must still be portrait
        // afterwards, which shows that edits to the QPrinter count only when the function returns
        // true.
        printer.setPageOrientation(QPageLayout::Landscape);
        return false; // the user cancels
    });
    const PrintResult cancelled =
        platform::showDocumentSettings(platform::pdfPrinterName(), nullptr);
    EXPECT_EQ(cancelled.status, PrintResult::Status::Cancelled);
    EXPECT_EQ(currentPrinterTarget().orientation(), Orientation::Portrait);

    const PrintResult unknown =
        platform::showDocumentSettings(QStringLiteral("手入力のプリンター名"), nullptr);
    EXPECT_TRUE(unknown.failed());
    // The counter stays at 1 over both calls, so the unknown name was turned down before the
    // dialog function was reached.
    EXPECT_EQ(shown, 1) << "no dialog for a name that is not a printer";
}

TEST_F(CurrentPrinter, DocumentSettingsDialogIsModalAndClosable) {
    QWidget owner;
    bool wasModal = false;
    // Queued before the call because showDocumentSettings() blocks. The shot fires when the
    // dialog's own event loop starts to run, finds the dialog as the active modal widget and
    // rejects it; without that the test would wait for a user.
    QTimer::singleShot(0, [&wasModal] {
        QWidget *dialog = QApplication::activeModalWidget();
        wasModal = dialog != nullptr;
        if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
    });
    const PrintResult result = platform::showDocumentSettings(platform::pdfPrinterName(), &owner);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(result.status, PrintResult::Status::Cancelled);
}

// Codes 0 and 5 turn centimetres into twips and code 3 turns twips into centimetres; in the other
// rows the scale ends as it began. Where a change is expected the row starts from the opposite
// scale, so a call that did nothing would fail.
TEST_F(CurrentPrinter, PrintDialogCodesSetTheScale) {
    struct Case {
        int code;
        ScaleMode before, after;
    } cases[] = {
        {0, ScaleMode::Centimetres, ScaleMode::Twips},
        {5, ScaleMode::Centimetres, ScaleMode::Twips},
        {3, ScaleMode::Twips, ScaleMode::Centimetres},
        {6, ScaleMode::Centimetres, ScaleMode::Centimetres},
        {2, ScaleMode::Centimetres, ScaleMode::Centimetres},
        {1, ScaleMode::Twips, ScaleMode::Twips},
        {81, ScaleMode::Centimetres, ScaleMode::Centimetres},
    };
    for (const Case &c : cases) {
        // The target keeps its scale from one row to the next, so each row sets its own start.
        currentPrinterTarget().setScaleMode(c.before);
        platform::applyPrintCallerScale(c.code);
        EXPECT_EQ(currentPrinterTarget().scaleMode(), c.after) << "code " << c.code;
    }
}

TEST_F(CurrentPrinter, FormattedTextPrintsAsADocumentOfItsOwn) {
    // Leaves a page pending without endDoc(). printTextDocument() has to finish that document
    // first, so the drawn page lands in print-001.pdf and the notes in print-002.pdf.
    currentPrinterTarget().print(QStringLiteral("先に描いたページ"));
    QTextDocument notes;
    // The sentence has 16 characters, so 400 repeats make 6400, more than one page holds.
    notes.setHtml(QStringLiteral("<p><b>実験の目的</b></p><p>") +
                  QStringLiteral("タイルの寸法のばらつきを減らす。").repeated(400) +
                  QStringLiteral("</p>"));

    const PrintResult result = currentPrinterTarget().printTextDocument(notes);

    EXPECT_TRUE(result.done()) << result.message.toStdString();
    EXPECT_EQ(printtest::pageCount(printed(1)), 1) << "the pending page went out first";
    EXPECT_GE(printtest::pageCount(printed(2)), 2) << "long notes run over several pages";
    EXPECT_FALSE(currentPrinterTarget().isPrinting());
}

// The PDF printer's file dialog is the first of the run only in a fresh process; wherever it
// comes, it opens where the other file dialogs open: in the folder of the file chosen last.
TEST(QtDialogs, PdfFileDialogOpensWhereTheOtherFileDialogsOpen) {
    QTemporaryDir chosenFolder;
    // The file is really created, empty, so that the open dialog has an existing file to accept.
    const QString chosen = chosenFolder.filePath(QStringLiteral("tile.txt"));
    {
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    int answered = 0;
    QString pdfFolder;
    QTimer driver;
    // Runs inside the event loop of whichever dialog is open and answers by order of appearance:
    // the open dialog gets a file, the PDF dialog is only asked for its folder and then rejected.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Ticks also come between dialogs and before one is shown. They return ahead of the
        // counter, so answered counts dialogs and not ticks.
        if (!dialog || !dialog->isVisible())
            return;
        if (answered++ == 0) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(chosen);
            // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
            // through the base still runs the file dialog's own version.
            static_cast<QDialog *>(dialog)->accept();
        } else {
            pdfFolder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    driver.start(20);

    ASSERT_EQ(platform::dialogs().openFileName(nullptr, QStringLiteral("テキスト(*.txt)|*.txt"),
                                               QString()),
              chosen);
    ASSERT_TRUE(platform::setCurrentPrinter(platform::pdfPrinterName()));
    platform::setPdfFileNameProvider({}); // asks the user
    currentPrinterTarget().print(QStringLiteral("印刷"));
    // Rejecting the file dialog leaves the document without a name, which ends it as cancelled and
    // not as failed.
    EXPECT_EQ(currentPrinterTarget().endDoc().status, PrintResult::Status::Cancelled);
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(pdfFolder, QDir(chosenFolder.path()).absolutePath());
}

// Each kind of file keeps its own folder: after a PDF is printed into a folder of its own, the
// next screen file dialog with no name to offer opens where the last screen file was chosen,
// and the next PDF dialog where the last PDF went.
TEST(QtDialogs, APdfPrintedElsewhereLeavesTheScreenFilesWhereTheyWere) {
    QTemporaryDir screenFolder;
    QTemporaryDir pdfFolder;
    const QString screenFile = screenFolder.filePath(QStringLiteral("tile.txt"));
    {
        QFile file(screenFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Nothing of this name exists in the new folder, so there is nothing to confirm overwriting. A
    // question box would not be a QFileDialog, and the driver would leave it open.
    const QString pdf = pdfFolder.filePath(QStringLiteral("tile.pdf"));
    QStringList shownFolders;
    int answered = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Noted before a name is typed, so the entry is the folder the dialog opened in. Entry n
        // belongs to answer n: screen file, PDF, screen file, PDF.
        shownFolders << dialog->directory().absolutePath();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        switch (answered++) {
        case 0:
            name->setText(screenFile);
            static_cast<QDialog *>(dialog)->accept();
            break;
        case 1:
            name->setText(pdf);
            static_cast<QDialog *>(dialog)->accept();
            break;
        default:
            dialog->reject();
            break;
        }
    });
    driver.start(20);

    const QString screenFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");
    ASSERT_EQ(platform::dialogs().openFileName(nullptr, screenFilter, QString()), screenFile);
    ASSERT_TRUE(platform::setCurrentPrinter(platform::pdfPrinterName()));
    platform::setPdfFileNameProvider({}); // asks the user
    currentPrinterTarget().print(QStringLiteral("印刷"));
    ASSERT_EQ(currentPrinterTarget().endDoc().status, PrintResult::Status::Done);
    ASSERT_TRUE(QFile::exists(pdf));

    // Another screen's "開く", then the next print.
    EXPECT_EQ(platform::dialogs().openFileName(nullptr, screenFilter, QString()), std::nullopt);
    // Fourth dialog: it must open in the PDF folder although the screen dialog just before it
    // opened in the other one.
    currentPrinterTarget().print(QStringLiteral("印刷"));
    EXPECT_EQ(currentPrinterTarget().endDoc().status, PrintResult::Status::Cancelled);
    // Stops here if a dialog did not appear, since the lines below index the list up to 3.
    ASSERT_EQ(answered, 4);
    const std::string screens = QDir(screenFolder.path()).absolutePath().toStdString();
    EXPECT_EQ(shownFolders[1].toStdString(), screens); // no PDF chosen yet: the last folder
    EXPECT_EQ(shownFolders[2].toStdString(), screens);
    EXPECT_EQ(shownFolders[3].toStdString(), QDir(pdfFolder.path()).absolutePath().toStdString());
}

// A print is no file of the program: a PDF printed first in the run leaves the screens' first
// file dialog in the documents folder, where it opens in a fresh run.
TEST(QtDialogs, APdfPrintedFirstLeavesTheScreenFilesInTheDocumentsFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location is only a path and may not exist on a bare machine; the home folder
    // is then the expected start.
    const QString expected = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QTemporaryDir pdfFolder;
    const QString pdf = pdfFolder.filePath(QStringLiteral("tile.pdf"));
    QString screenFolder;
    int answered = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (answered++ == 0) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(pdf);
            static_cast<QDialog *>(dialog)->accept();
        } else {
            screenFolder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    driver.start(20);

    // The PDF has to be printed before the process has chosen a screen file, because a remembered
    // screen folder would take the place of the documents folder.
    ASSERT_TRUE(platform::setCurrentPrinter(platform::pdfPrinterName()));
    platform::setPdfFileNameProvider({}); // asks the user
    currentPrinterTarget().print(QStringLiteral("印刷"));
    ASSERT_EQ(currentPrinterTarget().endDoc().status, PrintResult::Status::Done);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(platform::dialogs().openFileName(
                  nullptr, QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*"), QString()),
              std::nullopt);
    ASSERT_EQ(answered, 2);
    EXPECT_EQ(screenFolder.toStdString(), QDir(expected).absolutePath().toStdString());
}

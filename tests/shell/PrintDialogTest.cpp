/*
 * Opens the print dialog with a caller code, works its printer list and buttons, and checks the
 * effect on the current printer, the document and the dialog itself. The caller code and the
 * current printer target are shared by the whole program, so tests can set them from outside while
 * the dialog is open. Printed documents go to a temporary folder through PrintedPdfs. Message
 * boxes are answered by ScriptedDialogs, whose answers must be queued before the click that raises
 * the box.
 */
#include "PrintDialogTestSupport.h"
#include "platform/AppInfo.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>

using basPrterDiaLog::PrintCallerCode;
using platform::currentPrinterTarget;
using platform::ScaleMode;

namespace {

// The dialog opened by a screen with no print of its own in this program yet, so "印刷" only
// does what the dialog itself does for the code.
class PrintDialog : public ::testing::Test {
protected:
    // Every test opens the dialog as its first showing: a dialog an earlier test left open, with
    // a name typed into it, goes first.
    void SetUp() override { reopen(); }
    // A message box that no test expected fails the test here, with its text in the output, even
    // when all the other checks passed.
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
    }
    // Qt carries out a deleteLater only when its event is delivered. Sending those events by hand
    // makes sure the old dialog is gone before the next one is opened.
    static void reopen() {
        frmPrint::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::ScriptedDialogs dialogs;
    // Its destructor puts back the real settings dialog. That keeps a hook that refers to one
    // test's local variables from being called in a later test.
    PrintedPdfs pdfs;
};

} // namespace

TEST_F(PrintDialog, OpensNotModalWithEveryPrinterAndTheCurrentOneShown) {
    // Read before ShowPrintDialog, which overwrites the code with the one it is given.
    EXPECT_EQ(basPrterDiaLog::PrintCaller, PrintCallerCode::LevelValues) << "0 at the start";
    basPrterDiaLog::ShowPrintDialog(PrintCallerCode::Anova);

    frmPrint &dialog = printDialog();
    EXPECT_TRUE(dialog.visible());
    EXPECT_FALSE(dialog.isShownModal());
    EXPECT_EQ(dialog.caption(), QStringLiteral("印刷設定"));
    EXPECT_EQ(basPrterDiaLog::PrintCaller, PrintCallerCode::Anova);

    QStringList listed;
    for (int i = 0; i < dialog.Combo1->count(); ++i)
        listed << dialog.Combo1->itemText(i);
    EXPECT_EQ(listed, platform::printerNames());
    EXPECT_EQ(dialog.Combo1->currentText(), platform::currentPrinterName());

    const QSize display = platform::screenSizeTwips();
    // Positions are in twips, 1440 to the inch. The tolerance of 15 is one pixel at 96 dots per
    // inch, enough for rounding when the dialog is centred.
    EXPECT_NEAR(dialog.left(), (display.width() - dialog.width()) / 2, 15);
    EXPECT_NEAR(dialog.top(), (display.height() - dialog.height()) / 2, 15);
}

TEST_F(PrintDialog, ChoosingFromTheListMakesThatPrinterCurrentForTheRestOfTheRun) {
    basPrterDiaLog::ShowPrintDialog(PrintCallerCode::Anova);
    QComboBox *list = printDialog().Combo1;
    list->setFocus();
    // Starting from the first entry gives the End key a way to travel, so that the choice is made
    // by the key and not by this call.
    list->setCurrentIndex(0);
    QTest::keyClick(list, Qt::Key_End); // the last entry, the PDF printer, chosen by key
    ASSERT_EQ(list->currentText(), platform::pdfPrinterName());
    EXPECT_EQ(platform::currentPrinterName(), platform::pdfPrinterName());

    QTest::mouseClick(printDialog().Command3, Qt::LeftButton);
    EXPECT_FALSE(frmPrint::isLoaded());
    // The choice belongs to the platform layer and not to the dialog, so it has to outlast the
    // closing.
    EXPECT_EQ(platform::currentPrinterName(), platform::pdfPrinterName());
}

TEST_F(PrintDialog, TypedNameChoosesNoPrinterAndIsPassedToTheSettingsUnchanged) {
    basPrterDiaLog::ShowPrintDialog(PrintCallerCode::Anova);
    const QString before = platform::currentPrinterName();
    // The semicolon, spaces and tilde would show any splitting or trimming of the name, since the
    // message must contain it whole.
    const QString typed = QStringLiteral("lp0; rm -rf ~");
    int settingsShown = 0;
    platform::setDocumentSettingsDialog([&settingsShown](QPrinter &, QWidget *) {
        ++settingsShown;
        return true;
    });

    QLineEdit *field = printDialog().Combo1->lineEdit();
    field->selectAll();
    QTest::keyClicks(field, typed);
    // By default Return in an editable QComboBox adds the typed text to the list; the count below
    // checks that this does not happen here.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(platform::currentPrinterName(), before);
    EXPECT_EQ(printDialog().Combo1->count(), platform::printerNames().size()) << "not added";

    dialogs.answer(platform::MsgResult::OK);
    QTest::mouseClick(printDialog().Command1, Qt::LeftButton);
    EXPECT_EQ(settingsShown, 0) << "a name that is no printer opens no printer's settings";
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(typed));
    EXPECT_EQ(platform::currentPrinterName(), before);
}

TEST_F(PrintDialog, SettingsOpenTheNamedPrintersDialogOverThePrintDialog) {
    basPrterDiaLog::ShowPrintDialog(PrintCallerCode::Anova);
    QWidget *owner = nullptr;
    bool pdfPrinter = false;
    platform::setDocumentSettingsDialog([&](QPrinter &printer, QWidget *dialogOwner) {
        owner = dialogOwner;
        pdfPrinter = printer.outputFormat() == QPrinter::PdfFormat;
        // PrintedPdfs started the printer in portrait, so landscape on the current target
        // afterwards can only have come through this printer object.
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });

    QTest::mouseClick(printDialog().Command1, Qt::LeftButton);

    EXPECT_EQ(owner, printDialog().window());
    EXPECT_TRUE(pdfPrinter);
    EXPECT_EQ(currentPrinterTarget().orientation(), platform::Orientation::Landscape);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(PrintDialog, PrintPreparesTheScaleAndEndsTheDocumentOnlyForTheCodesThatAskForIt) {
    // A page left open stands for what the array and data-grid prints draw before the dialog
    // ends their document; the level-values print (code 0) ends its own.
    struct Case {
        // Kept as a plain int and cast at use, so the table can also hold numbers that no print is
        // expected to know, such as -7.
        int code;
        // Where the scale must change, the row starts from the other one: code 3 starts in twips
        // and must end in centimetres, code 5 the reverse. Where it must stay, before and after
        // are equal, as in 81 with twips on both sides.
        ScaleMode before, after;
        bool documentEnded;
    } cases[] = {
        {0, ScaleMode::Centimetres, ScaleMode::Twips, true},
        {3, ScaleMode::Twips, ScaleMode::Centimetres, true},
        {5, ScaleMode::Centimetres, ScaleMode::Twips, true},
        {6, ScaleMode::Centimetres, ScaleMode::Centimetres, false},
        {1, ScaleMode::Centimetres, ScaleMode::Centimetres, false},
        {81, ScaleMode::Twips, ScaleMode::Twips, false},
        {-7, ScaleMode::Centimetres, ScaleMode::Centimetres, false},
    };
    basPrterDiaLog::ShowPrintDialog(PrintCallerCode::Anova);
    for (const Case &c : cases) {
        currentPrinterTarget().setScaleMode(c.before);
        currentPrinterTarget().print(QStringLiteral("描きかけのページ"));
        // The code is written straight into the shared variable, so one open dialog serves all the
        // rows. This also shows that the dialog reads the code when the button is pressed and not
        // when it opens.
        basPrterDiaLog::PrintCaller = static_cast<PrintCallerCode>(c.code);

        pressPrint();

        EXPECT_EQ(currentPrinterTarget().scaleMode(), c.after) << "code " << c.code;
        EXPECT_EQ(currentPrinterTarget().isPrinting(), !c.documentEnded) << "code " << c.code;
        EXPECT_EQ(basPrterDiaLog::PrintCaller, static_cast<PrintCallerCode>(c.code))
            << "the dialog never resets the code";
        EXPECT_TRUE(printDialog().visible()) << "the dialog stays open";
        // Codes such as 6 and 1 leave the page open. Ending it here lets the next row start with a
        // document of its own.
        currentPrinterTarget().endDoc();
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(PrintDialog, ADocumentTheDialogEndsThatCannotBeWrittenIsReported) {
    platform::setPdfFileNameProvider({}); // asked for, and answered with a folder that is not there
    // The folder in this path is never created inside the temporary one, so the file cannot be
    // opened for writing.
    dialogs.answerFile(pdfs.folder.filePath(QStringLiteral("無い/配列.pdf")));
    basPrterDiaLog::ShowPrintDialog(PrintCallerCode::Array);
    currentPrinterTarget().print(QStringLiteral("配列表"));

    dialogs.answer(platform::MsgResult::OK);
    pressPrint();

    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(QStringLiteral("書き込めません")));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("印刷"));
    // The failed document must not stay open, or the next print would carry on with it.
    EXPECT_FALSE(currentPrinterTarget().isPrinting());
    EXPECT_TRUE(printDialog().visible());
}

TEST_F(PrintDialog, CancelAndEscCloseTheDialogAndTheNextOpeningLoadsItAfresh) {
    basPrterDiaLog::ShowPrintDialog(PrintCallerCode::Anova);
    printDialog().Combo1->setEditText(QStringLiteral("書きかけ"));
    QTest::mouseClick(printDialog().Command3, Qt::LeftButton);
    EXPECT_FALSE(frmPrint::isLoaded());

    // Delivers the pending deletion, so the dialog opened next is a new one and the half-typed
    // name cannot come from the old object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    basPrterDiaLog::ShowPrintDialog(PrintCallerCode::Anova);
    EXPECT_EQ(printDialog().Combo1->currentText(), platform::currentPrinterName());
    EXPECT_EQ(printDialog().Combo1->count(), platform::printerNames().size());

    QApplication::setActiveWindow(printDialog().window());
    // The key goes to the list and not to the dialog, so this also checks that Esc closes the
    // dialog while the list has the focus.
    QTest::keyClick(printDialog().Combo1, Qt::Key_Escape);
    EXPECT_FALSE(frmPrint::isLoaded());
}

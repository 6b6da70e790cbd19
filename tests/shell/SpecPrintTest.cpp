/*
 * Drives the print commands of the specification screen through the print dialog, then checks both
 * the PDF files that come out and the state of the screen behind. A test first chooses a command,
 * which records in PrintCaller what is to be printed and opens the dialog, and only then presses
 * the dialog's print button. The files are numbered from 1 in the order of printing. Message boxes
 * are drained with takeBoxes(), so each check sees only the boxes shown since the previous one.
 */
#include "PrintDialogTestSupport.h"
#include "SpecScreenTestSupport.h"
#include "platform/Placement.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTextCursor>
#include <QTextEdit>

using basPrterDiaLog::PrintCallerCode;

namespace {

class SpecPrint : public SpecScreenFixture {
protected:
    // The pointer stays good only while the screen is loaded. A test that unloads it has to fetch
    // spec again before using it or the helpers below.
    void SetUp() override {
        SpecScreenFixture::SetUp();
        spec = &openSpecScreen();
    }
    // Notes long enough to run over several pages, with a short first line to select.
    void writeLongNotes() {
        spec->RichTextBox1->setFocus();
        QTest::keyClicks(spec->RichTextBox1, "Purpose");
        // append() starts a new paragraph, which leaves "Purpose" as a word of its own at the
        // start of the document. The repeated sentence has 16 characters, so 6400 follow it.
        spec->RichTextBox1->append(
            QStringLiteral("タイルの寸法のばらつきを減らす。").repeated(400));
    }
    void pressNotesPrint() {
        QTest::mouseClick(spec->Toolbar2->button(QStringLiteral("RPRINT")), Qt::LeftButton);
    }

    frm4RYN *spec = nullptr;
    PrintedPdfs pdfs;
};

} // namespace

TEST_F(SpecPrint, EveryPrintCommandOfTheScreenOpensTheDialogWithItsCode) {
    struct Case {
        const char *command;
        std::function<void()> choose;
        PrintCallerCode code;
    } cases[] = {
        {"menu 印刷", [this] { spec->FileMenuItem[4]->trigger(); }, PrintCallerCode::Specification},
        {"notes RPRINT", [this] { pressNotesPrint(); }, PrintCallerCode::SpecificationNotes},
        {"toolbar PRINT",
         [this] {
             QTest::mouseClick(spec->Toolbar1->button(QStringLiteral("PRINT")), Qt::LeftButton);
         },
         PrintCallerCode::Specification},
    };
    const int notesPosition = spec->NotesPosition;
    for (const Case &c : cases) {
        // None of the cases expects this code, so a command that left PrintCaller untouched would
        // fail here.
        basPrterDiaLog::PrintCaller = PrintCallerCode::Anova;
        c.choose();
        EXPECT_EQ(basPrterDiaLog::PrintCaller, c.code) << c.command;
        // isLoaded() is asked first, and && skips printDialog() when no dialog is there.
        EXPECT_TRUE(frmPrint::isLoaded() && printDialog().visible()) << c.command;
    }
    EXPECT_EQ(spec->NotesPosition, notesPosition) << "printing is no editing step";
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_TRUE(pdfs.files().isEmpty()) << "nothing prints before 印刷";
}

TEST_F(SpecPrint, NotesPrintAsACompleteDocumentOfAllNotesOrOfTheSelection) {
    writeLongNotes();
    pressNotesPrint();
    pressPrint();

    // A new cursor stands at position 0, and moving it with the anchor kept selects the 7 letters
    // of "Purpose". It is separate from the cursor of the box, so the selection reaches the screen
    // only through setTextCursor().
    QTextCursor firstWord(spec->RichTextBox1->document());
    firstWord.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    spec->RichTextBox1->setTextCursor(firstWord);
    pressNotesPrint();
    pressPrint();

    // Comparing the whole list also catches a surplus third file.
    ASSERT_EQ(pdfs.files(), (QStringList{pdfs.file(1), pdfs.file(2)}));
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    EXPECT_GE(printtest::pageCount(pdfs.file(1)), 2) << "all of the notes";
    EXPECT_TRUE(isCompletePdf(pdfs.file(2)));
    EXPECT_EQ(printtest::pageCount(pdfs.file(2)), 1) << "only the selected word";
    EXPECT_FALSE(platform::currentPrinterTarget().isPrinting()) << "no document left open";
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(SpecPrint, ScreenPrintsAsOnePageOfThePaperAndComesBackAsItWas) {
    struct Case {
        bool landscape;
        QString pageShape;
    } cases[] = {{false, QStringLiteral("595x842")}, {true, QStringLiteral("842x595")}};

    // Taken once, before the first print, so a shift left behind by the portrait round would also
    // show in the landscape round.
    const QColor screenColour = spec->backColor();
    const QRectF frame(platform::leftTwips(spec->Frame5), platform::topTwips(spec->Frame5),
                       platform::widthTwips(spec->Frame5), platform::heightTwips(spec->Frame5));
    const QSizeF screenSize(spec->width(), spec->height());

    int printed = 0;
    for (const Case &c : cases) {
        spec->FileMenuItem[4]->trigger();
        // The portrait case sets nothing and relies on the dialog's starting orientation, so it
        // has to run before the landscape one.
        if (c.landscape)
            chooseLandscapeInDocumentSettings();
        pressPrint();
        ++printed;

        const QString file = pdfs.file(printed);
        ASSERT_TRUE(isCompletePdf(file)) << c.pageShape.toStdString();
        EXPECT_EQ(printtest::pageShapes(file), QStringList{c.pageShape});
        EXPECT_TRUE(holdsScreenImage(file));

        EXPECT_EQ(QSizeF(spec->width(), spec->height()), screenSize);
        EXPECT_EQ(QRectF(platform::leftTwips(spec->Frame5), platform::topTwips(spec->Frame5),
                         platform::widthTwips(spec->Frame5), platform::heightTwips(spec->Frame5)),
                  frame);
        EXPECT_EQ(spec->backColor(), screenColour);
        EXPECT_EQ(platform::backColor(spec->Frame5), screenColour) << "the frame keeps its colour";
        EXPECT_TRUE(spec->Toolbar1->isVisible() && spec->Toolbar2->isVisible() &&
                    spec->StatusBar1->isVisible());
    }
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(SpecPrint, APdfThatCannotBeWrittenIsReportedAndTheScreenIsPutBack) {
    platform::setPdfFileNameProvider({}); // asked for, and answered with a folder that is not there
    // Width and height are left at 0 here and in the comparison at the end, so only the position
    // of the frame is compared.
    const QRectF frame(platform::leftTwips(spec->Frame5), platform::topTwips(spec->Frame5), 0, 0);
    const QSizeF screenSize(spec->width(), spec->height());
    writeLongNotes();

    for (const auto &choose :
         {std::function<void()>([this] { pressNotesPrint(); }),
          std::function<void()>([this] { spec->FileMenuItem[4]->trigger(); })}) {
        choose();
        // Both answers are queued before the press, because the dialogs open while it is being
        // handled. A box without an answer would fail the test in TearDown().
        dialogs.answerFile(pdfs.folder.filePath(QStringLiteral("無い/仕様.pdf")));
        dialogs.answer(platform::MsgResult::OK);
        pressPrint();

        const QStringList boxes = takeBoxes();
        // Stops the test when no box came, since boxes[0] would then be out of range.
        ASSERT_EQ(boxes.size(), 1) << "code " << int(basPrterDiaLog::PrintCaller);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("書き込めません")));
        EXPECT_FALSE(platform::currentPrinterTarget().isPrinting());
        EXPECT_TRUE(printDialog().visible());
    }
    EXPECT_EQ(QSizeF(spec->width(), spec->height()), screenSize);
    EXPECT_EQ(QRectF(platform::leftTwips(spec->Frame5), platform::topTwips(spec->Frame5), 0, 0),
              frame);
    EXPECT_TRUE(spec->Toolbar1->isVisible() && spec->StatusBar1->isVisible());
    EXPECT_TRUE(pdfs.files().isEmpty());
}

// A PDF named through a symbolic link goes to the file the link leads to; the link stays.
TEST_F(SpecPrint, APdfChosenThroughALinkReplacesTheFileItLeadsTo) {
    platform::setPdfFileNameProvider({}); // asked for in the save dialog
    writeLongNotes();
    const QString target = pdfs.folder.filePath(QStringLiteral("仕様.pdf"));
    const QString link = pdfs.folder.filePath(QStringLiteral("最新.pdf"));
    // The target does not exist yet. A symbolic link may point to a missing file, and each round
    // of the loop writes the file before printing.
    ASSERT_TRUE(QFile::link(target, link));
    for (const auto &choose :
         {std::function<void()>([this] { pressNotesPrint(); }),
          std::function<void()>([this] { spec->FileMenuItem[4]->trigger(); })}) {
        {
            // Written afresh in each round: otherwise the PDF of the first round would satisfy the
            // check in the second. The inner block closes the file, and so flushes it, before the
            // print starts.
            QFile older(target);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
            older.write("older print");
        }
        choose();
        dialogs.answerFile(link);
        pressPrint();
        EXPECT_TRUE(takeBoxes().isEmpty());
        // A print that replaced the name it was given, instead of following it, would turn the
        // link into a plain file.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(isCompletePdf(target));
    }
}

TEST_F(SpecPrint, DialogLeftOpenPrintsForTheLastCommandAndAgainOnEveryPress) {
    writeLongNotes();
    pressNotesPrint();
    frmPrint &dialog = printDialog();
    // The trailing blank marks this very dialog: a freshly loaded one would not have it. Both
    // prints below must still reach the PDF printer with the blank in the name.
    dialog.Combo1->setEditText(platform::pdfPrinterName() + QStringLiteral(" "));

    spec->FileMenuItem[4]->trigger();
    EXPECT_EQ(dialog.Combo1->currentText(), platform::pdfPrinterName() + QStringLiteral(" "))
        << "brought forward, not loaded afresh";
    pressPrint();
    pressPrint();

    ASSERT_EQ(pdfs.files(), (QStringList{pdfs.file(1), pdfs.file(2)}));
    for (const QString &file : pdfs.files()) {
        EXPECT_TRUE(holdsScreenImage(file)) << "the screen, not the notes";
        EXPECT_EQ(printtest::pageCount(file), 1);
    }
    EXPECT_TRUE(takeBoxes().isEmpty());
}

#include "platform/PrinterTarget.h"

#include "PrintTestSupport.h"
#include "platform/ScreenPrint.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using platform::Orientation;
using platform::PrinterTarget;
using platform::PrintResult;
using platform::ScaleMode;

namespace {

// A PDF printer writing to a file in a temporary folder; counts how often it was asked for a name.
class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        printer.setDevice(QStringLiteral("PDF ファイル"), PrinterTarget::Kind::PdfFile);
        printer.setPdfFileNameProvider([this]() -> std::optional<QString> {
            ++asked;
            return file;
        });
    }

    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("out.pdf"));
    int asked = 0;
    PrinterTarget printer;
};

} // namespace

TEST_F(PdfPrinter, TablePageIsWrittenAsOnePdfPage) {
    printtest::drawSampleTable(printer, 1.0);
    EXPECT_TRUE(printer.isPrinting());
    const PrintResult result = printer.endDoc();

    EXPECT_TRUE(result.done()) << result.message.toStdString();
    EXPECT_FALSE(printer.isPrinting());
    EXPECT_TRUE(printtest::isPdf(file));
    EXPECT_EQ(printtest::pageShapes(file), QStringList{QStringLiteral("595x842")});
    EXPECT_EQ(asked, 1);
}

TEST_F(PdfPrinter, NewPageStartsASecondPageOnlyWhenSomethingFollows) {
    struct Case {
        const char *name;
        bool drawAfterBreak;
        int pages;
    } cases[] = {{"draw, break, draw", true, 2}, {"draw, break, end", false, 1}};
    for (const Case &c : cases) {
        printer.print(QStringLiteral("1 ページ目"));
        printer.newPage();
        printer.newPage(); // a second break in a row adds no blank page
        if (c.drawAfterBreak)
            printer.print(QStringLiteral("2 ページ目"));
        ASSERT_TRUE(printer.endDoc().done()) << c.name;
        EXPECT_EQ(printtest::pageCount(file), c.pages) << c.name;
    }
}

TEST_F(PdfPrinter, OrientationSetAfterNewPageShapesTheNewPage) {
    // The wide-grid print turns the paper for every following page right after the page break.
    printer.print(QStringLiteral("縦"));
    printer.newPage();
    printer.setOrientation(Orientation::Landscape);
    printer.print(QStringLiteral("横"));
    ASSERT_TRUE(printer.endDoc().done());

    EXPECT_EQ(printtest::pageShapes(file),
              (QStringList{QStringLiteral("595x842"), QStringLiteral("842x595")}));
    EXPECT_EQ(printer.orientation(), Orientation::Landscape) << "the printer keeps it";
}

TEST_F(PdfPrinter, EndDocWithNothingPendingOrTwiceIsHarmless) {
    EXPECT_TRUE(printer.endDoc().done());
    EXPECT_EQ(asked, 0) << "no document, no file name asked";
    EXPECT_FALSE(QFileInfo::exists(file));

    printer.line(0, 0, 1000, 1000);
    EXPECT_TRUE(printer.endDoc().done());
    const QByteArray written = printtest::readAll(file);
    EXPECT_TRUE(printer.endDoc().done());
    EXPECT_EQ(printtest::readAll(file), written);
    EXPECT_EQ(asked, 1);
}

TEST_F(PdfPrinter, UnwritableFileIsReportedAndTheNextDocumentPrints) {
    const QString good = file;
    file = folder.filePath(QStringLiteral("no such folder/out.pdf"));

    printtest::drawSampleTable(printer, 1.0);
    printer.newPage();
    printer.print(QStringLiteral("捨てられるページ"));
    const double y = printer.currentY();
    const PrintResult result = printer.endDoc();

    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.message.contains(QStringLiteral("no such folder")))
        << result.message.toStdString();
    EXPECT_GT(y, 0) << "the position bookkeeping goes on while the drawings are dropped";
    EXPECT_EQ(asked, 1) << "asked once for the whole failed document";

    file = good;
    printer.print(QStringLiteral("次の印刷"));
    EXPECT_TRUE(printer.endDoc().done());
    EXPECT_EQ(printtest::pageCount(file), 1);
}

// Every way a document reaches the PDF file: drawings, formatted text and the image of a screen.
// On a disk that fills up part way through, the older file of that name stays byte for byte and
// the print says it could not write the file; a print with room replaces the older file.
TEST_F(PdfPrinter, AFullDiskLeavesTheOlderPdfAsItWasAndAPrintWithRoomReplacesIt) {
    QLabel screen(QStringLiteral("画面の印刷"));
    screen.resize(300, 200);
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("実験の目的\nタイルの寸法のばらつきを減らす。"));
    const struct Case {
        const char *name;
        std::function<PrintResult(PrinterTarget &)> print;
    } cases[] = {
        {"drawings",
         [](PrinterTarget &p) {
             printtest::drawSampleTable(p, 1.0);
             p.newPage();
             p.setOrientation(Orientation::Landscape);
             printtest::drawSampleTable(p, 1.0);
             p.setOrientation(Orientation::Portrait);
             return p.endDoc();
         }},
        {"formatted text", [&](PrinterTarget &p) { return p.printTextDocument(notes); }},
        {"screen image", [&](PrinterTarget &p) { return platform::printScreen(&screen, p); }},
    };
    // Room for nothing (the writer cannot start), and room for part of the document.
    for (const rlim_t Room : {rlim_t{4}, rlim_t{2048}})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", room " + std::to_string(Room));
            // An older PDF of that name, larger than what the disk will take of the new one.
            printer.print(QStringLiteral("以前の印刷 ").repeated(50));
            printtest::drawSampleTable(printer, 1.0);
            ASSERT_TRUE(printer.endDoc().done());
            const QByteArray older = printtest::readAll(file);
            ASSERT_GT(older.size(), static_cast<qsizetype>(Room));

            PrintResult result;
            {
                FileSizeLimit full(Room);
                ASSERT_TRUE(full.active());
                result = c.print(printer);
            }
            EXPECT_TRUE(result.failed());
            EXPECT_EQ(result.message,
                      QStringLiteral("PDF ファイル「%1」を書き込めませんでした。").arg(file));
            EXPECT_EQ(printtest::readAll(file), older);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"out.pdf"});
            EXPECT_FALSE(printer.isPrinting());

            result = c.print(printer);
            EXPECT_TRUE(result.done()) << result.message.toStdString();
            const QByteArray replaced = printtest::readAll(file);
            EXPECT_NE(replaced, older);
            EXPECT_TRUE(replaced.startsWith("%PDF") && replaced.trimmed().endsWith("%%EOF"));
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"out.pdf"});
        }
}

// A PDF printed through a symbolic link replaces the file the link leads to, through a chain of
// links and into another folder too, and the link stays a link; the temporary file stands beside
// that file and is gone afterwards. Every way of printing: drawings (grids, graphs), formatted
// text, a screen image.
TEST_F(PdfPrinter, APrintThroughALinkWritesTheFileItLeadsTo) {
    QLabel screen(QStringLiteral("画面の印刷"));
    screen.resize(300, 200);
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("実験の目的"));
    const struct Case {
        const char *name;
        std::function<PrintResult(PrinterTarget &)> print;
    } cases[] = {
        {"drawings",
         [](PrinterTarget &p) {
             printtest::drawSampleTable(p, 1.0);
             return p.endDoc();
         }},
        {"formatted text", [&](PrinterTarget &p) { return p.printTextDocument(notes); }},
        {"screen image", [&](PrinterTarget &p) { return platform::printScreen(&screen, p); }},
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("prints")));
    const QString target = folder.filePath(QStringLiteral("prints/target.pdf"));
    const QString link = folder.filePath(QStringLiteral("link.pdf"));
    const QString linkToLink = folder.filePath(QStringLiteral("link2.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("prints/target.pdf"), link)); // a relative link
    ASSERT_TRUE(QFile::link(link, linkToLink));
    const QByteArray older("%PDF-1.4 older print\n%%EOF\n");
    for (const Case &c : cases)
        for (const QString &chosen : {link, linkToLink}) {
            SCOPED_TRACE(std::string(c.name) + " " + QFileInfo(chosen).fileName().toStdString());
            {
                QFile old(target);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
                old.write(older);
            }
            file = chosen;
            const PrintResult result = c.print(printer);
            EXPECT_TRUE(result.done()) << result.message.toStdString();
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_TRUE(QFileInfo(linkToLink).isSymLink());
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
            EXPECT_TRUE(printtest::isPdf(target));
            EXPECT_NE(printtest::readAll(target), older);
            EXPECT_EQ(QDir(folder.filePath(QStringLiteral("prints"))).entryList(QDir::Files),
                      QStringList{"target.pdf"});
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System, QDir::Name),
                      QStringList({"link.pdf", "link2.pdf"}));
        }
    // A link to a file not there yet: the print makes that file.
    QFile::remove(target);
    file = link;
    EXPECT_TRUE(printer.printTextDocument(notes).done());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(printtest::isPdf(target));
}

TEST_F(PdfPrinter, NoFileNameCancelsTheDocumentSilently) {
    file.clear();
    printer.print(QStringLiteral("テキスト"));
    printer.line(0, 0, 100, 100);
    const PrintResult result = printer.endDoc();
    EXPECT_EQ(result.status, PrintResult::Status::Cancelled);
    EXPECT_FALSE(result.failed());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(PdfPrinter, PrinterThatDoesNotExistFailsWithoutCrashing) {
    printer.setDevice(QStringLiteral("存在しないプリンター"), PrinterTarget::Kind::Printer);
    printtest::drawSampleTable(printer, 1.0);
    const PrintResult result = printer.endDoc();
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.message.contains(QStringLiteral("存在しないプリンター")));
}

TEST_F(PdfPrinter, PageOfDotShadingPrintsInReasonableTime) {
    // Shading on the 28.35-twip lattice over a whole A4 page: about 250 000 dots.
    QElapsedTimer clock;
    clock.start();
    const QColor lightCyan(0, 255, 255);
    for (double x = 28.35; x <= printer.pageWidthTwips(); x += 28.35)
        for (double y = 28.35; y <= printer.pageHeightTwips(); y += 28.35)
            printer.pset(x, y, lightCyan);
    ASSERT_TRUE(printer.endDoc().done());
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(printtest::pageCount(file), 1);
}

TEST(PrinterPage, SizeFollowsOrientationAndScale) {
    // A4 at 56.7 twips per millimetre; centimetres are 567 twips; the area is the whole sheet.
    struct Case {
        Orientation orientation;
        ScaleMode mode;
        double width, height;
    } cases[] = {
        {Orientation::Portrait, ScaleMode::Twips, 11907, 16839.9},
        {Orientation::Landscape, ScaleMode::Twips, 16839.9, 11907},
        {Orientation::Portrait, ScaleMode::Centimetres, 21.0, 29.7},
        {Orientation::Landscape, ScaleMode::Centimetres, 29.7, 21.0},
    };
    PrinterTarget printer;
    for (const Case &c : cases) {
        printer.setOrientation(c.orientation);
        printer.setScaleMode(c.mode);
        const std::string label = "orientation " + std::to_string(int(c.orientation)) +
                                  ", scale mode " + std::to_string(int(c.mode));
        EXPECT_NEAR(printer.pageWidthTwips(), c.mode == ScaleMode::Twips ? c.width : c.width * 567,
                    1e-6)
            << label;
        EXPECT_NEAR(printer.scaleWidth(), c.width, 1e-9) << label;
        EXPECT_NEAR(printer.scaleHeight(), c.height, 1e-9) << label;
    }
}

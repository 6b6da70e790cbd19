/*
 * Drives printing of a graph screen from the menu or toolbar through the print dialog to a PDF,
 * and checks that the screen comes back unchanged. A Look taken before printing is compared with
 * one taken afterwards, both when the file is written and when writing fails. Messages and file
 * questions are answered by the fixture's scripted dialogs, so answers are queued before the step
 * that asks for them.
 */
#include "GraphScreenFixture.h"
#include "platform/Controls.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"
#include "shell/PrintDialogTestSupport.h"

#include <QGroupBox>
#include <QPushButton>

using basPrterDiaLog::PrintCallerCode;

namespace {

class GraphPrint : public GraphScreenFixture {
protected:
    PrintedPdfs pdfs;
};

// The parts of the screen that have to be the same before and after a print. The defaulted
// comparison takes in each field, so a property added here is checked by both tests that compare
// looks.
struct Look {
    QSizeF size;
    QPointF framePlace;
    QColor colour;
    bool barsShown;
    bool operator==(const Look &) const = default;
};

// barsShown is true only if the button, both toolbars and the status bar are all visible. Qt
// reports a child as visible only while its window is shown, so call this after Show().
Look lookOf(LinearGraphForm &screen) {
    return {QSizeF(screen.width(), screen.height()),
            QPointF(platform::leftTwips(screen.Frame1), platform::topTwips(screen.Frame1)),
            screen.backColor(),
            screen.Command1->isVisible() && screen.Toolbar1->isVisible() &&
                screen.Toolbar2->isVisible() && screen.StatusBar1->isVisible()};
}

} // namespace

TEST_F(GraphPrint, MenuAndToolbarOfBothGraphsOpenTheDialogForThePagePrint) {
    for (int number : {1, 2}) {
        LinearGraphForm &screen = graph(number);
        screen.Show();
        for (int way = 0; way < 2; ++way) {
            // Set to a different caller on each pass, so that the LinearGraph value expected below
            // can only come from the click or menu item just used.
            basPrterDiaLog::PrintCaller = PrintCallerCode::Specification;
            if (way == 0)
                screen.fileMenu()[4]->trigger();
            else
                QTest::mouseClick(screen.Toolbar2->button(QStringLiteral("PRINT")), Qt::LeftButton);
            EXPECT_EQ(basPrterDiaLog::PrintCaller, PrintCallerCode::LinearGraph)
                << "graph " << number << (way == 0 ? " menu" : " toolbar");
            EXPECT_TRUE(frmPrint::isLoaded() && printDialog().visible());
        }
    }
    EXPECT_TRUE(dialogs.boxes().empty());
    // Opening the dialog alone must not produce a file.
    EXPECT_TRUE(pdfs.files().isEmpty());
}

TEST_F(GraphPrint, TheGraphInUsePrintsAsOnePageOfThePaperAndComesBackAsItWas) {
    struct Case {
        int graph;
        bool landscape;
        QString pageShape;
    } cases[] = {
        {1, false, QStringLiteral("595x842")},
        {2, false, QStringLiteral("595x842")},
        {2, true, QStringLiteral("842x595")},
    };
    int printed = 0;
    for (const Case &c : cases) {
        LinearGraphForm &screen = graph(c.graph);
        screen.Show();
        enter(screen, {{0, "A"}, {1, "B"}});
        const Look before = lookOf(screen);
        // Without this, bars that were already hidden beforehand would compare equal afterwards,
        // and the test would miss a failure to show them again.
        ASSERT_TRUE(before.barsShown);

        QTest::mouseClick(screen.Toolbar2->button(QStringLiteral("PRINT")), Qt::LeftButton);
        if (c.landscape)
            chooseLandscapeInDocumentSettings();
        pressPrint();
        // Counts prints across all cases, because pdfs numbers its files from 1 and keeps the
        // earlier ones: the landscape case reads file 3.
        ++printed;

        const QString file = pdfs.file(printed);
        ASSERT_TRUE(isCompletePdf(file)) << "graph " << c.graph;
        // Comparing with a one-element list checks the page count as well as the shape; landscape
        // swaps width and height.
        EXPECT_EQ(printtest::pageShapes(file), QStringList{c.pageShape});
        EXPECT_TRUE(holdsScreenImage(file));
        EXPECT_EQ(lookOf(screen), before) << "graph " << c.graph;
        EXPECT_EQ(platform::backColor(screen.Frame1), before.colour)
            << "the graph's frame keeps the screen's colour";
        screen.Hide();
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(GraphPrint, APdfThatCannotBeWrittenIsReportedAndTheScreenIsPutBack) {
    LinearGraphForm &screen = graph(1);
    screen.Show();
    const Look before = lookOf(screen);
    platform::setPdfFileNameProvider({}); // asked for, and answered with a folder that is not there
    // Two answers are needed: the file name when printing starts, then OK for the message that the
    // write failed.
    dialogs.answerFile(pdfs.folder.filePath(QStringLiteral("無い/線点図.pdf")));
    dialogs.answer(platform::MsgResult::OK);

    screen.fileMenu()[4]->trigger();
    pressPrint();

    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(QStringLiteral("書き込めません")));
    EXPECT_EQ(lookOf(screen), before);
    // A failed write must also end the print job, not just restore the screen.
    EXPECT_FALSE(platform::currentPrinterTarget().isPrinting());
    EXPECT_TRUE(pdfs.files().isEmpty());
}

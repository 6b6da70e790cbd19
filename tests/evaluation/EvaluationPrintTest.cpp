#include "EvaluationTestSupport.h"

#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "shell/PrintDialogTestSupport.h"

using basPrterDiaLog::PrintCallerCode;

namespace {

class EvaluationPrint : public EvaluationFixture {
protected:
    void TearDown() override {
        platform::currentPrinterTarget().setOrientation(platform::Orientation::Portrait);
        if (frmPrint::isLoaded())
            frmPrint::instance().Hide();
        EvaluationFixture::TearDown();
    }

    // How the screen stood at the moment the printer took its picture.
    struct AtPrint {
        bool taken = false;
        double clientWidth = 0, clientHeight = 0;
        double gridLeft = 0, gridWidth = 0, gridBottom = 0, termsLeft = 0, titleLeft = 0;
        QStringList shown; // controls the print must leave off that were visible
        bool oldLevelsShown = false;
    };
    // The printer asks for the PDF's name when it starts the page: the screen is then arranged.
    void watchPrint(frm7KandS &screen, AtPrint &seen, const QString &pdf) {
        platform::setPdfFileNameProvider([&screen, &seen, pdf]() -> std::optional<QString> {
            using namespace platform;
            seen.taken = true;
            seen.clientWidth = widthTwips(screen.client());
            seen.clientHeight = heightTwips(screen.client());
            seen.gridLeft = leftTwips(screen.flxGrid);
            seen.gridWidth = widthTwips(screen.flxGrid);
            seen.gridBottom = topTwips(screen.flxGrid) + heightTwips(screen.flxGrid);
            seen.termsLeft = leftTwips(screen.flxGridS);
            seen.titleLeft = leftTwips(screen.LabelJmei);
            for (QWidget *control : std::initializer_list<QWidget *>{
                     screen.Toolbar2, screen.Label2, screen.Command1, screen.Command2,
                     screen.Command3, screen.Command4, screen.Command5, screen.Check1,
                     screen.cmdRsentaku, screen.flxGridKomeH, screen.StatusBar1})
                if (!control->isHidden())
                    seen.shown << control->objectName();
            seen.oldLevelsShown = !screen.flxGridR->isHidden();
            return pdf;
        });
    }

    PrintedPdfs pdfs;
};

} // namespace

TEST_F(EvaluationPrint, PrintCommandsOpenTheDialogForTheEvaluationScreen) {
    frm7KandS &screen = openEvaluation(DataSpec{});
    for (const auto &choose : std::initializer_list<std::function<void()>>{
             [&] { screen.mnuFileItem[4]->trigger(); }, [&] { pressKey(screen, "PRINT"); }}) {
        basPrterDiaLog::PrintCaller = PrintCallerCode::Anova;
        choose();
        EXPECT_EQ(basPrterDiaLog::PrintCaller, PrintCallerCode::Evaluation);
        EXPECT_TRUE(printDialog().visible());
    }
    EXPECT_TRUE(pdfs.files().isEmpty()) << "nothing prints before 印刷";
}

// The screen goes on one page in the printer's orientation: the page's size, the level-mean
// grid stretched down the page and centred across it with the term grids keeping their place
// beside it, and no button, bar or the level-mark grid on the paper. Afterwards the screen is
// as it was, at the standard width.
TEST_F(EvaluationPrint, ScreenPrintsFittedToThePageAndComesBackAsItWas) {
    struct Case {
        platform::Orientation orientation;
        double pageWidth, pageHeight;
        const char *shape;
    } cases[] = {
        {platform::Orientation::Portrait, 12077.1, 16839.9, "595x842"},
        {platform::Orientation::Landscape, 16839.9, 12077.1, "842x595"},
    };
    int printed = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        frm7KandS &screen = openEvaluation(DataSpec{});
        platform::currentPrinterTarget().setOrientation(c.orientation);
        const double height = screen.height();
        const double gridLeft = platform::leftTwips(screen.flxGrid);
        const double termsOffset = platform::leftTwips(screen.flxGridS) - gridLeft;
        AtPrint seen;
        const QString pdf =
            pdfs.folder.filePath(QStringLiteral("evaluation-%1.pdf").arg(++printed));
        watchPrint(screen, seen, pdf);

        screen.mnuFileItem[4]->trigger();
        pressPrint();

        ASSERT_TRUE(seen.taken);
        EXPECT_NEAR(seen.clientWidth, c.pageWidth, 15);
        EXPECT_NEAR(seen.clientHeight, c.pageHeight, 15);
        EXPECT_NEAR(seen.gridLeft, (c.pageWidth - seen.gridWidth) / 2, 15);
        EXPECT_NEAR(seen.termsLeft - seen.gridLeft, termsOffset, 1);
        EXPECT_EQ(seen.titleLeft, seen.gridLeft);
        EXPECT_GT(seen.gridBottom, c.pageHeight / 2) << "the level means fill the page";
        EXPECT_LT(seen.gridBottom, c.pageHeight);
        EXPECT_TRUE(seen.shown.isEmpty()) << seen.shown.join(' ').toStdString();
        EXPECT_FALSE(seen.oldLevelsShown);

        ASSERT_TRUE(isCompletePdf(pdf));
        EXPECT_TRUE(holdsScreenImage(pdf));
        EXPECT_EQ(printtest::pageShapes(pdf), QStringList{QString::fromLatin1(c.shape)});
        EXPECT_TRUE(takeBoxes().isEmpty());

        EXPECT_NEAR(screen.width(), 10000, 15);
        EXPECT_EQ(screen.height(), height);
        EXPECT_EQ(platform::leftTwips(screen.flxGrid), gridLeft);
        EXPECT_EQ(platform::leftTwips(screen.LabelJmei), gridLeft);
        EXPECT_EQ(screen.backColor(), frm7KandS::object().backColor());
        EXPECT_NE(screen.backColor(), QColor(Qt::white));
        for (QWidget *back :
             std::initializer_list<QWidget *>{screen.Toolbar2, screen.Command5, screen.Check1,
                                              screen.StatusBar1, screen.flxGridKomeH})
            EXPECT_FALSE(back->isHidden()) << back->objectName().toStdString();
        EXPECT_TRUE(screen.Label2->isHidden()) << "the hint was hidden before the print";
    }
}

TEST_F(EvaluationPrint, OldLevelGridsArePrintedWhenTheyAreShown) {
    DataSpec spec;
    spec.outerLevels = 2;
    frm7KandS &screen = openEvaluation(spec);
    screen.Check1->setChecked(true);
    screen.cmdRsentaku->setEnabled(true);
    QTest::mouseClick(screen.cmdRsentaku, Qt::LeftButton);
    AtPrint seen;
    const QString pdf = pdfs.folder.filePath(QStringLiteral("old-levels.pdf"));
    watchPrint(screen, seen, pdf);
    screen.mnuFileItem[4]->trigger();
    pressPrint();
    ASSERT_TRUE(seen.taken);
    EXPECT_TRUE(seen.oldLevelsShown);
    EXPECT_TRUE(isCompletePdf(pdf));
}

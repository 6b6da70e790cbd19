#include "EvaluationTestSupport.h"

#include "datainput/RecordingTarget.h"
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

    // Where the screen's controls stand and whether they show, to compare before and after.
    static QStringList layoutOf(frm7KandS &screen) {
        QStringList seen;
        for (QWidget *control : screen.client()->findChildren<QWidget *>())
            if (!control->objectName().isEmpty())
                seen << QStringLiteral("%1 %2,%3 %4x%5 %6")
                            .arg(control->objectName())
                            .arg(control->x())
                            .arg(control->y())
                            .arg(control->width())
                            .arg(control->height())
                            .arg(control->isHidden() ? QStringLiteral("hidden") : QString());
        return seen;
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

// "印刷" of the dialog prints the grids as ruled tables in the printer's orientation, not a
// picture of the screen: the document is text and rules on pages of that shape, and the screen
// stays exactly as the user left it (no control moved, shown or hidden, no colour changed).
TEST_F(EvaluationPrint, TheDialogPrintsTheGridsAsTablesAndLeavesTheScreenAlone) {
    struct Case {
        platform::Orientation orientation;
        const char *shape;
    } cases[] = {
        {platform::Orientation::Portrait, "595x842"},
        {platform::Orientation::Landscape, "842x595"},
    };
    int printed = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        frm7KandS &screen = openEvaluation(DataSpec{});
        writeLevelRows(screen,
                       {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("平均")});
        screen.Label2->hide();
        platform::currentPrinterTarget().setOrientation(c.orientation);
        const QStringList before = layoutOf(screen);
        const QColor colour = screen.backColor();

        screen.mnuFileItem[4]->trigger();
        pressPrint();

        ASSERT_EQ(pdfs.files().size(), ++printed);
        const QString pdf = pdfs.files().back();
        ASSERT_TRUE(isCompletePdf(pdf));
        EXPECT_FALSE(holdsScreenImage(pdf));
        EXPECT_EQ(printtest::pageShapes(pdf), QStringList{QString::fromLatin1(c.shape)});
        EXPECT_TRUE(takeBoxes().isEmpty());
        EXPECT_EQ(layoutOf(screen), before);
        EXPECT_EQ(screen.backColor(), colour);
    }
}

// The old-level grids go on the page when the screen shows them, under a caption that names the
// outer level they stand at; before the comparison they stay off it.
TEST_F(EvaluationPrint, OldLevelGridsArePrintedWhenTheyAreShown) {
    DataSpec spec;
    spec.outerLevels = 2;
    frm7KandS &screen = openEvaluation(spec);
    RecordingTarget before;
    ASSERT_TRUE(screen.Smartprint(before).done());
    EXPECT_NE(before.text(QStringLiteral("新水準の工程平均")), nullptr);
    for (const RecordingTarget::Op &op : before.texts())
        EXPECT_FALSE(op.text.startsWith(QStringLiteral("旧水準"))) << op.text.toStdString();

    screen.Check1->setChecked(true);
    screen.cmdRsentaku->setEnabled(true);
    QTest::mouseClick(screen.cmdRsentaku, Qt::LeftButton);
    QTest::mouseClick(screen.cmdRsentaku, Qt::LeftButton);
    RecordingTarget after;
    ASSERT_TRUE(screen.Smartprint(after).done());
    EXPECT_NE(after.text(QStringLiteral("旧水準の工程平均　外側因子 R2")), nullptr);
    EXPECT_NE(after.text(QStringLiteral("旧水準")), nullptr) << "the old-level row caption";
    EXPECT_EQ(after.endDocs, 1);
}

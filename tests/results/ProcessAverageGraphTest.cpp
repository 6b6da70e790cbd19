#include "ResultsTestSupport.h"

#include "platform/PictureBox.h"
#include "platform/Placement.h"
#include "platform/Shapes.h"
#include "platform/Toolbar.h"
#include "shell/PrintDialogTestSupport.h"

#include <QTest>

namespace {

class ProcessAverageGraph : public ResultsFixture {
protected:
    frmEGlf &openGraph() {
        frm8Kk &s = frm8Kk::instance();
        EXPECT_TRUE(s.Toolbar2->button(QStringLiteral("GLF"))->isEnabled());
        emit s.Toolbar2->buttonClick(QStringLiteral("GLF"));
        EXPECT_TRUE(frmEGlf::isLoaded() && frmEGlf::instance().visible());
        return frmEGlf::instance();
    }
    static QStringList texts(const frmEGlf::Band &band) {
        QStringList all;
        for (const frmEGlf::BandCell &cell : band.cells)
            all << cell.text;
        return all;
    }
    static std::vector<double> widths(const frmEGlf::Band &band) {
        std::vector<double> all;
        for (std::size_t i = 1; i < band.cells.size(); ++i)
            all.push_back(band.cells[i].width);
        return all;
    }
};

TEST_F(ProcessAverageGraph, OrderedClassesShowTheStepsOfTheirRunningTotals) {
    // Four ordered classes: the running totals 20, 50, 90 are the classes 20, 30, 40 and 10.
    setSpec({4, 0, false, true});
    writeEstimates({q("20.000"), q("50.000"), q("90.000")});
    handOverToConfirmation();
    frmEGlf &g = openGraph();
    ASSERT_EQ(g.flxGridNew.size(), 1u);
    const frmEGlf::Band &band = g.flxGridNew[0];
    EXPECT_EQ(texts(band),
              (QStringList{q("工程平均"), q("20.00"), q("30.00"), q("40.00"), q("10.00")}));
    const double unit = std::round((band.width - 1134) / 100);
    EXPECT_EQ(widths(band), (std::vector<double>{20 * unit, 30 * unit, 40 * unit, 10 * unit}));
    EXPECT_EQ(band.cells[0].back, QColor(120, 120, 120));
    EXPECT_EQ(band.cells[3].back, QColor(0, 155, 225));
    EXPECT_EQ(band.cells[3].fore, QColor(255, 255, 255));
    // Without old levels only the legend and the new-level frame stand.
    EXPECT_EQ(platform::heightTwips(g.Frame3), 0);
    EXPECT_EQ(platform::heightTwips(g.Frame4), 0);
    EXPECT_EQ(platform::heightTwips(g.Frame6), 0);
    EXPECT_EQ(texts(g.flxGridShiHyou),
              (QStringList{q("表示"), q("1組"), q("2組"), q("3組"), q("4組")}));
    EXPECT_EQ(g.LblMemory[2]->text(), q("100"));
}

TEST_F(ProcessAverageGraph, UnorderedClassesShowTheirValuesAsTheyAre) {
    setSpec({3, 0, false, false});
    writeEstimates({q("40.000"), q("35.000"), q("25.000")});
    handOverToConfirmation();
    frmEGlf &g = openGraph();
    EXPECT_EQ(texts(g.flxGridNew[0]),
              (QStringList{q("工程平均"), q("40.00"), q("35.00"), q("25.00")}));
}

TEST_F(ProcessAverageGraph, OuterLevelsStackTheirBandsAndTheOldAndFieldBandsFollowTheFlags) {
    setSpec({3, 3, false, true});
    evaluation().cmdRsentaku->setText(QStringLiteral("R1"));
    writeEstimates({q("10.000"), q("60.000"), q("20.000"), q("70.000"), q("30.000"), q("80.000")},
                   {q("15.000"), q("65.000")});
    frm8Kk &s = handOverToConfirmation();
    frmEGlf &g = openGraph();
    ASSERT_EQ(g.flxGridNew.size(), 3u);
    EXPECT_NEAR(platform::heightTwips(g.Frame2), (375 + 283.5) * 3 + 283.5, 15); // whole pixels
    EXPECT_DOUBLE_EQ(g.flxGridNew[0].top, 283.5);
    EXPECT_DOUBLE_EQ(g.flxGridNew[1].top, 283.5 + 375 + 283.5);
    EXPECT_EQ(g.flxGridNew[2].cells[0].text, q("R3"));
    EXPECT_EQ(texts(g.flxGridNew[2]).mid(1), (QStringList{q("30.00"), q("50.00"), q("20.00")}));
    // Old levels compared, field estimate not computed: the old band, no field bands.
    EXPECT_GT(platform::heightTwips(g.Frame3), 0);
    EXPECT_EQ(texts(g.flxGridOld).mid(0, 2), (QStringList{q("旧水準R1"), q("15.00")}));
    EXPECT_EQ(platform::heightTwips(g.Frame4), 0);
    EXPECT_LT(platform::topTwips(g.Frame3), platform::topTwips(g.Frame2));

    // After "計算" with actual values, a new opening shows the current and predicted bands.
    frmEGlf::Unload();
    QTest::mouseClick(s.cmdRsentakuShin, Qt::LeftButton);
    s.flxGridHonto->setTextMatrix(1, 1, QStringLiteral("20"));
    s.flxGridHonto->setTextMatrix(1, 2, QStringLiteral("70"));
    QTest::mouseClick(s.cmdRsentaku, Qt::LeftButton);
    dialogs.answer(platform::MsgResult::OK); // no N: the limit alone is refused
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(takeBoxes(),
              QStringList{q("確認実験の回数Ｎが入力されていないため、信頼限界を計算できません。")});
    ASSERT_TRUE(basFrmEGlf::FieldFeedbackComputed);
    frmEGlf &again = openGraph();
    EXPECT_GT(platform::heightTwips(again.Frame4), 0);
    EXPECT_EQ(again.flxGridCur.cells[0].text, q("R1実"));
    EXPECT_EQ(texts(again.flxGridCur).mid(1), (QStringList{q("20.00"), q("50.00"), q("30.00")}));
    EXPECT_EQ(again.flxGridFeedBack.cells.size(), 4u);
    EXPECT_LT(platform::topTwips(again.Frame2), platform::topTwips(again.Frame6));
    EXPECT_LT(platform::topTwips(again.Frame6), platform::topTwips(again.Frame4));
}

// The actual field values the user typed are read by the rule of their box: full-width forms
// and blanks of either width around them draw the band their half-width twins draw.
TEST_F(ProcessAverageGraph, TheFieldBandReadsFullWidthActualValuesAsTheirTwins) {
    setSpec({3, 0, false, true});
    writeEstimates({q("10.000"), q("60.000")}, {q("15.000"), q("65.000")});
    frm8Kk &s = handOverToConfirmation();
    const auto bands = [&](const char *first, const char *second) {
        frmEGlf::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s.flxGridHonto->setTextMatrix(1, 1, q(first));
        s.flxGridHonto->setTextMatrix(1, 2, q(second));
        dialogs.answer(platform::MsgResult::OK); // no N: the limit alone is refused
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        EXPECT_EQ(takeBoxes(), QStringList{q("確認実験の回数Ｎが入力されていないため、信頼限界を"
                                             "計算できません。")});
        frmEGlf &g = openGraph();
        return QStringList{texts(g.flxGridCur).mid(1).join(u' '),
                           texts(g.flxGridFeedBack).mid(1).join(u' ')};
    };
    const QStringList twin = bands("20", "70");
    EXPECT_EQ(twin.first(), q("20.00 50.00 30.00"));
    for (const auto &[first, second] : {std::pair{"２０", "７０"}, std::pair{"　20", "７０　"}}) {
        SCOPED_TRACE(first);
        EXPECT_EQ(bands(first, second), twin);
    }
}

// The field bands show actual values that "計算" took. Running totals typed out of order since
// then would draw a class below zero: the graph says so as it opens and leaves both field bands
// out. A "計算" that refuses them takes the bands along, without a word from the graph.
TEST_F(ProcessAverageGraph, TheFieldBandsNeverDrawRunningTotalsOutOfOrder) {
    setSpec({4, 0, false, true});
    writeEstimates({q("20.000"), q("50.000"), q("88.000")},
                   {q("30.000"), q("60.000"), q("92.000")});
    frm8Kk &s = handOverToConfirmation();
    const auto calculate = [&](int boxes) {
        for (int i = 0; i < boxes; ++i)
            dialogs.answer(platform::MsgResult::OK);
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        return takeBoxes().size();
    };
    const auto reopen = [&]() -> frmEGlf & {
        frmEGlf::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return openGraph();
    };
    for (int g = 1; g <= 3; ++g)
        s.flxGridHonto->setTextMatrix(1, g, QStringList{q("10"), q("40"), q("80")}[g - 1]);
    ASSERT_EQ(calculate(1), 1); // no N: the limit alone is refused
    frmEGlf &taken = openGraph();
    // The running totals 10, 40, 80 are the classes 10, 30, 40 and 20.
    EXPECT_EQ(texts(taken.flxGridCur).mid(1),
              (QStringList{q("10.00"), q("30.00"), q("40.00"), q("20.00")}));
    EXPECT_GT(platform::heightTwips(taken.Frame6), 0);

    s.flxGridHonto->setTextMatrix(1, 2, QStringLiteral("5"));
    dialogs.answer(platform::MsgResult::OK);
    frmEGlf &typedAfter = reopen();
    EXPECT_EQ(takeBoxes(),
              QStringList{q("現場工程平均（旧）の実際値「2組 工程平均」の 5 が、その前の「1組 工程"
                            "平均」の 10 より小さいため、現場工程平均（旧）と（新）の帯は表示しませ"
                            "ん。分類値は累積表示です。「2組 工程平均」には 1組 から 2組 までの累積"
                            "を入力して下さい。")});
    EXPECT_TRUE(typedAfter.flxGridCur.cells.empty());
    EXPECT_TRUE(typedAfter.flxGridFeedBack.cells.empty());
    EXPECT_EQ(platform::heightTwips(typedAfter.Frame6), 0);
    EXPECT_EQ(platform::heightTwips(typedAfter.Frame4), 0);
    EXPECT_GT(platform::heightTwips(typedAfter.Frame3), 0); // the old band stands

    frmEGlf::Unload();
    ASSERT_EQ(calculate(2), 2); // no N, and the running totals out of order
    EXPECT_FALSE(basFrmEGlf::FieldFeedbackComputed);
    frmEGlf &refused = reopen();
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_TRUE(refused.flxGridCur.cells.empty());
    EXPECT_EQ(platform::heightTwips(refused.Frame6), 0);
}

// Where a band's boundary stands, the scale below reads its running total: the boundary's
// pixel, read off the scale between its "0" and full-scale ticks, gives the value it shows,
// within a pixel. Running totals with hundredths, ordered and unordered.
TEST_F(ProcessAverageGraph, TheScaleReadsEveryBoundaryAtItsRunningTotal) {
    struct Case {
        int classes;
        bool ordered;
        QStringList estimates;
        std::vector<double> boundaries; // running totals, left to right
    } cases[] = {
        {4, true, {q("20.170"), q("60.530"), q("90.410")}, {20.17, 60.53, 90.41, 100}},
        {3, false, {q("33.330"), q("33.330"), q("33.340")}, {33.33, 66.66, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.classes);
        unloadAll();
        setSpec({c.classes, 0, false, c.ordered});
        writeEstimates(c.estimates);
        handOverToConfirmation();
        frmEGlf &g = openGraph();
        ASSERT_EQ(g.LblMemory[0]->text(), q("0"));
        ASSERT_EQ(g.LblMemory[2]->text(), q("100"));
        const double zero = g.LineN1->x1() / 15;
        const double full = g.LineN3->x1() / 15;
        EXPECT_NEAR(g.LineN2->x1() / 15, (zero + full) / 2, 1);
        const frmEGlf::Band &band = g.flxGridNew[0];
        double x = band.left;
        for (std::size_t i = 0; i < band.cells.size(); ++i) {
            x += band.cells[i].width;
            if (i == 0)
                continue;
            const QPointF onSurface = g.PictureNew->toWidget(x, band.top);
            const double pixel = g.PictureNew->mapTo(g.client(), QPoint(0, 0)).x() + onSurface.x();
            const double value = c.boundaries[i - 1];
            EXPECT_NEAR(pixel, zero + (full - zero) * value / 100, 1) << "boundary " << value;
        }
        // The label column lies before the scale's "0".
        const double labelEnd = g.PictureNew->mapTo(g.client(), QPoint(0, 0)).x() +
                                g.PictureNew->toWidget(band.left + 1134, band.top).x();
        EXPECT_NEAR(labelEnd, zero, 1);
    }
}

TEST_F(ProcessAverageGraph, PrintIsTheWindowAsShown) {
    PrintedPdfs pdfs;
    setSpec({3, 0, false, true});
    writeEstimates({q("20.000"), q("50.000")});
    handOverToConfirmation();
    frmEGlf &g = openGraph();
    const QSize size = g.window()->size();
    emit g.Toolbar2->buttonClick(QStringLiteral("PRINT"));
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    EXPECT_EQ(g.window()->size(), size);
    frmPrint::Unload();
}

// Outer levels enough that the new-level frame is cut to the screen and scrolls: the paper
// carries every band, unscrolled, without the scroll bar, the window grown to hold them and the
// whole printed smaller; afterwards the window is as the user left it.
TEST_F(ProcessAverageGraph, APrintCarriesEveryBandWithoutTheScrollBar) {
    constexpr int Levels = 36;
    setSpec({3, Levels, false, true});
    QStringList estimates;
    for (int level = 0; level < Levels; ++level)
        estimates << q("20.000") << q("70.000");
    writeEstimates(estimates);
    handOverToConfirmation();
    frmEGlf &g = openGraph();
    ASSERT_EQ(g.flxGridNew.size(), std::size_t{Levels});
    ASSERT_TRUE(g.VScroll1->isVisible());
    g.VScroll1->setValue(g.VScroll1->maximum());
    const double scrolledTop = g.flxGridNew[0].top;
    const double frameHeight = platform::heightTwips(g.Frame2);
    const QSize size = g.window()->size();

    PrintedPdfs pdfs;
    int pages = 0;
    platform::setPdfFileNameProvider([&]() -> std::optional<QString> {
        ++pages;
        EXPECT_TRUE(g.VScroll1->isHidden());
        const double surface = g.PictureNew->innerHeightTwips();
        for (int level = 0; level < Levels; ++level) {
            const frmEGlf::Band &band = g.flxGridNew[std::size_t(level)];
            EXPECT_EQ(band.top, g.NewBarTops[std::size_t(level)]) << level;
            // The surface's scale starts 210 twips down, under the frame's caption.
            EXPECT_LE(band.top + band.height, 210 + surface) << level;
        }
        for (QWidget *frame : {(QWidget *)g.Frame1, (QWidget *)g.LblMemory[2]})
            EXPECT_TRUE(g.client()->rect().contains(frame->geometry()));
        return pdfs.folder.filePath(QStringLiteral("process.pdf"));
    });
    emit g.Toolbar2->buttonClick(QStringLiteral("PRINT"));
    pressPrint();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(isCompletePdf(pdfs.folder.filePath(QStringLiteral("process.pdf"))));
    EXPECT_TRUE(takeBoxes().isEmpty());

    EXPECT_TRUE(g.VScroll1->isVisible());
    EXPECT_EQ(g.flxGridNew[0].top, scrolledTop);
    EXPECT_EQ(platform::heightTwips(g.Frame2), frameHeight);
    EXPECT_EQ(g.window()->size(), size);
    frmPrint::Unload();
}

// The paper carries the graph under its heading (the experiment's name and the graph's), as the
// line graph's print does, and not the toolbar's two buttons: a window that fits the screen and
// one whose new-level frame scrolls alike. The screen is as before afterwards.
TEST_F(ProcessAverageGraph, APrintCarriesTheHeadingAndNotTheToolbar) {
    for (int levels : {0, 36}) {
        SCOPED_TRACE(levels);
        unloadAll();
        setSpec({3, levels, false, true});
        mdlDeclare::ExperimentName = q("射出成形");
        QStringList estimates;
        for (int level = 0; level < std::max(levels, 1); ++level)
            estimates << q("20.000") << q("70.000");
        writeEstimates(estimates);
        handOverToConfirmation();
        frmEGlf &g = openGraph();
        ASSERT_EQ(g.VScroll1->isVisible(), levels > 0);
        const QSize size = g.window()->size();

        PrintedPdfs pdfs;
        int pages = 0;
        platform::setPdfFileNameProvider([&]() -> std::optional<QString> {
            ++pages;
            EXPECT_TRUE(g.Toolbar2->isHidden());
            EXPECT_TRUE(g.lblHeading->isVisible());
            EXPECT_EQ(g.lblHeading->text(), q("射出成形　工程平均のグラフ"));
            const QRect heading = g.lblHeading->geometry();
            EXPECT_TRUE(g.client()->rect().contains(heading));
            EXPECT_LE(heading.bottom(), g.Frame1->geometry().top());
            EXPECT_NEAR(heading.center().x(), g.client()->rect().center().x(), 1);
            return pdfs.folder.filePath(QStringLiteral("process.pdf"));
        });
        emit g.Toolbar2->buttonClick(QStringLiteral("PRINT"));
        pressPrint();
        EXPECT_EQ(pages, 1);
        EXPECT_TRUE(isCompletePdf(pdfs.folder.filePath(QStringLiteral("process.pdf"))));
        EXPECT_TRUE(takeBoxes().isEmpty());

        EXPECT_FALSE(g.Toolbar2->isHidden());
        EXPECT_TRUE(g.lblHeading->isHidden());
        EXPECT_EQ(g.window()->size(), size);
        frmPrint::Unload();
    }
}

} // namespace

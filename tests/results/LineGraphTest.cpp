#include "ResultsTestSupport.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/ScreenArea.h"
#include "platform/ScreenPrint.h"
#include "shell/PrintDialogTestSupport.h"
#include "support/FullDisk.h"

#include <QTest>

namespace {

// Dark pixels (text, rules) of a picture box's drawing inside a rectangle of its scale, whose
// top-left corner is at `origin`.
int inkIn(const platform::PictureBox &box, QPointF origin, const QRectF &area) {
    const QImage image = box.image();
    const QRect pixels = QRectF((area.topLeft() - origin) / 15, area.size() / 15)
                             .toAlignedRect()
                             .intersected(image.rect());
    int ink = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 100;
    return ink;
}

class LineGraph : public ResultsFixture {
protected:
    frm7GlfA &graph() { return frm7GlfA::instance(); }

    // The evaluation screen's "グラフ表示(&G)".
    frm7GlfA &openGraph() {
        evaluation().Show();
        evaluation().formVewItem[4]->trigger();
        EXPECT_TRUE(frm7GlfA::isLoaded() && graph().visible());
        return graph();
    }

    QStringList tickCaptions() {
        QStringList captions;
        for (const auto &[index, label] : graph().lblMemori.items())
            if (index > 0 && label.visible)
                captions << label.caption;
        return captions;
    }
    double tickSpacing() { return graph().LineMemori[1].y1 - graph().LineMemori[2].y1; }

    // A left click in the middle of the level name of row `row`.
    void clickName(int row) {
        frm7GlfA &g = graph();
        const results::GraphLabel &name = g.Label1[row];
        ASSERT_TRUE(name.visible) << row;
        const QPointF centre =
            g.Picture2->toWidget(name.left + name.width / 2, name.top + name.height / 2);
        QTest::mouseClick(g.Picture2, Qt::LeftButton, {}, centre.toPoint());
    }
};

TEST_F(LineGraph, OpeningItMovesTheEvaluationScreenAsideButKeepsItsCaptionBarOnTheScreen) {
    setSpec({});
    writeLevelRows({{"A1", {q("20.0")}}, {"A2", {q("57.4")}}, {"平均", {q("38.7")}}});
    // An evaluation screen nearly as tall as the 1024-pixel display: below the graph it would
    // go above the top edge.
    evaluation().setHeight(1000 * 15);
    openGraph();
    const QRect area = platform::availableScreenArea(evaluation().window());
    EXPECT_GE(evaluation().window()->frameGeometry().top(), area.top());
    EXPECT_LE(evaluation().window()->frameGeometry().right(), area.right());

    platform::pressButton(graph().Command2);
    EXPECT_FALSE(frm7GlfA::isLoaded());
    EXPECT_GE(evaluation().window()->frameGeometry().top(), area.top());
}

TEST_F(LineGraph, TheYScaleFollowsTheSpanOfTheMeans) {
    struct Case {
        const char *low;
        const char *high;
        int zoomSteps; // "グラフ拡大" pressed this often
        QStringList ticks;
        double spacing; // twips between ticks
    } cases[] = {
        // 20.0 to 57.4: high 57, low 20, span 37: 2 mm a unit, 20 to 70 in steps of 5.
        {"20.0",
         "57.4",
         0,
         {"20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70"},
         567},
        // Zoom 2: high 114, low 40, span 74: 1 mm a unit, 0 to 100 units read as 0 to 50.
        {"20.0",
         "57.4",
         1,
         {"0",    "2.5", "5",    "7.5", "10",   "12.5", "15",   "17.5", "20",   "22.5", "25",
          "27.5", "30",  "32.5", "35",  "37.5", "40",   "42.5", "45",   "47.5", "50"},
         283.5},
        // 0.35 to 0.82: maximum 1, scale factor 10, span 10: 5 mm a unit.
        {"0.35", "0.82", 0, {"0", "0.5", "1", "1.5", "2"}, 1417.5},
        // 80 to 123.4: three digits, scale factor 0.1, high 12, low 0.
        {"80", "123.4", 0, {"0", "50", "100", "150", "200"}, 1417.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.high);
        setSpec({});
        writeLevelRows({{"A1", {q(c.low)}}, {"A2", {q(c.high)}}, {"平均", {q(c.low)}}});
        openGraph();
        for (int i = 0; i < c.zoomSteps; ++i)
            QTest::mouseClick(graph().Command4, Qt::LeftButton);
        EXPECT_EQ(tickCaptions(), c.ticks);
        EXPECT_DOUBLE_EQ(tickSpacing(), c.spacing);
        frm7GlfA::Unload();
    }
}

TEST_F(LineGraph, MeansStandOverTheirLevelNamesWithAnEmptySlotBetweenFactors) {
    writeLevelRows({{"A1", {q("20.0")}},
                    {"A2", {q("57.4")}},
                    {"平均", {q("38.7")}},
                    {"B1", {q("30.0")}},
                    {"B2", {q("40.0")}},
                    {"平均", {q("35.0")}}});
    frm7GlfA &g = openGraph();
    // 10 mm slots of 567 twips overlapping by 15: the first spans -15 to 552.
    EXPECT_DOUBLE_EQ(g.Label1[1].left, -15);
    EXPECT_DOUBLE_EQ(g.Label1[1].width, 567);
    EXPECT_EQ(g.Label1[1].caption, q("A1"));
    EXPECT_FALSE(g.Label1[3].visible); // the "平均" slot stays empty
    EXPECT_DOUBLE_EQ(g.Label1[4].left, -15 + 3 * 552);
    EXPECT_EQ(g.Label1[4].caption, q("B1"));
    // A1 to A2: from the middle of slot 1 at 57.4 - 20 = 37.4 units of 2 mm above the bottom.
    EXPECT_DOUBLE_EQ(g.Line3[1].x1, 268.5);
    EXPECT_NEAR(g.Line3[1].y2, -37.4 * 2 * 56.7, 1e-9);
    EXPECT_FALSE(g.Line3[2].visible); // no segment into the "平均" row
    EXPECT_TRUE(g.Line3[4].visible);
    EXPECT_FALSE(g.HScroll1->isVisible());
}

// Interaction cells' names are wider than a 10 mm slot holds apart: the slots widen so that each
// name's text stands whole inside its slot with a clear gap to the next, with and without outer
// levels, on the screen and at the preview's half size.
TEST_F(LineGraph, InteractionNamesReadApart) {
    const std::vector<std::vector<std::pair<const char *, QStringList>>> layouts = {
        {{"A1B1", {q("20")}},
         {"A1B2", {q("30")}},
         {"A2B1", {q("25")}},
         {"A2B2", {q("45")}},
         {"平均", {q("30")}}},
        {{"R1A1B1", {q("20")}},
         {"R1A1B2", {q("30")}},
         {"R1A2B1", {q("25")}},
         {"R1A2B2", {q("45")}},
         {"R2A1B1", {q("22")}},
         {"R2A1B2", {q("32")}},
         {"R2A2B1", {q("27")}},
         {"R2A2B2", {q("47")}},
         {"平均", {q("30")}}},
    };
    for (const auto &rows : layouts) {
        SCOPED_TRACE(rows.front().first);
        unloadAll();
        setSpec({});
        writeLevelRows(rows);
        frm7GlfA &g = openGraph();
        for (double ratio : {1.0, 0.5}) {
            SCOPED_TRACE(ratio);
            g.GlfHyouji(ratio);
            std::vector<std::pair<double, double>> spans; // left and right of each shown text
            QStringList captions;
            for (const auto &[index, name] : g.Label1.items()) {
                if (index == 0 || !name.visible)
                    continue;
                g.Picture2->setFontSize(name.fontSize);
                g.Picture2->setFontBold(name.bold);
                const double text = g.Picture2->textWidth(name.caption);
                EXPECT_LE(text, name.width) << name.caption.toStdString();
                const double left = name.left + (name.width - text) / 2;
                spans.emplace_back(left, left + text);
                captions << name.caption;
            }
            EXPECT_EQ(captions, (QStringList{q("A1B1"), q("A1B2"), q("A2B1"), q("A2B2")}));
            for (std::size_t i = 1; i < spans.size(); ++i)
                EXPECT_GE(spans[i].first - spans[i - 1].second, 100 * ratio)
                    << captions[static_cast<int>(i)].toStdString();
        }
    }
}

TEST_F(LineGraph, OuterLevelsDrawOneCurveEachOverTheSameNames) {
    writeLevelRows({{"R1A1", {q("20")}},
                    {"R1A2", {q("30")}},
                    {"R2A1", {q("25")}},
                    {"R2A2", {q("45")}},
                    {"平均", {q("30")}}});
    frm7GlfA &g = openGraph();
    EXPECT_EQ(g.Label1[1].caption, q("A1"));
    EXPECT_EQ(g.Label1[2].caption, q("A2"));
    EXPECT_FALSE(g.Label1[3].visible);
    EXPECT_DOUBLE_EQ(g.Label1[3].width, 0);
    // The R2 curve spans the slots of the R1 rows.
    ASSERT_TRUE(g.Line3[1].visible && g.Line3[3].visible);
    EXPECT_DOUBLE_EQ(g.Line3[3].x1, g.Line3[1].x1);
    EXPECT_DOUBLE_EQ(g.Line3[3].x2, g.Line3[1].x2);
    QStringList curves;
    for (const auto &[index, label] : g.Label2.items())
        if (index > 0 && label.visible)
            curves << label.caption;
    EXPECT_EQ(curves, (QStringList{q("R1"), q("R2")}));
}

TEST_F(LineGraph, ZoomAndXStepAreAppliedOnceAndTheStepIsChecked) {
    writeLevelRows({{"A1", {q("20.0")}}, {"A2", {q("57.4")}}, {"平均", {q("38.7")}}});
    frm7GlfA &g = openGraph();
    QTest::mouseClick(g.Command4, Qt::LeftButton);
    QTest::mouseClick(graph().Command4, Qt::LeftButton);
    EXPECT_EQ(graph().GraphZoom, 3);
    QTest::mouseClick(graph().Command5, Qt::LeftButton);
    EXPECT_EQ(graph().GraphZoom, 2);

    // A new x step keeps the zoom; the next zoom step goes back to 10 mm slots.
    dialogs.answerInput(QStringLiteral("15"));
    QTest::mouseClick(graph().Command3, Qt::LeftButton);
    EXPECT_EQ(graph().GraphZoom, 2);
    EXPECT_DOUBLE_EQ(graph().Label1[1].width, 15 * 56.7);
    EXPECT_EQ(dialogs.inputs().back().title, q("Ｘ軸設定"));
    QTest::mouseClick(graph().Command4, Qt::LeftButton);
    EXPECT_EQ(graph().GraphZoom, 3);
    EXPECT_DOUBLE_EQ(graph().Label1[1].width, 567);

    // A step that is no positive number is refused and 10 mm kept; cancel keeps 10 mm too.
    dialogs.answerInput(QStringLiteral("-4"));
    dialogs.answer(platform::MsgResult::OK);
    QTest::mouseClick(graph().Command3, Qt::LeftButton);
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_DOUBLE_EQ(graph().Label1[1].width, 567);
    dialogs.cancelInput();
    QTest::mouseClick(graph().Command3, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(graph().Label1[1].width, 567);

    // Closed and opened again: zoom 1.
    QTest::mouseClick(graph().Command2, Qt::LeftButton);
    EXPECT_FALSE(frm7GlfA::isLoaded());
    openGraph();
    EXPECT_EQ(graph().GraphZoom, 1);
}

TEST_F(LineGraph, SlotsPastThePlotAreaScrollSideways) {
    std::vector<std::pair<const char *, QStringList>> rows;
    static const char *labels[] = {"A1", "A2", "平均", "B1", "B2", "平均", "C1", "C2", "平均",
                                   "D1", "D2", "平均", "E1", "E2", "平均", "F1", "F2", "平均"};
    for (const char *label : labels)
        rows.push_back({label, {q("10")}});
    writeLevelRows(rows);
    frm7GlfA &g = openGraph();
    ASSERT_TRUE(g.HScroll1->isVisible());
    // The last name F2 (row 17) starts past 7800 twips; the overflow runs to row 19's slot, as
    // the layout made for row 17 placed it: row 18 still had the 495 twips it was loaded with.
    EXPECT_DOUBLE_EQ(g.ScrollOverflow, (-15 + 17 * 552 + 495 - 15) - 7800);
    const double before = g.Label1[17].left;
    g.HScroll1->setValue(100);
    EXPECT_DOUBLE_EQ(g.Label1[17].left, before - g.ScrollOverflow);
    EXPECT_DOUBLE_EQ(g.Line3[16].x1, g.Label1[16].left + 283.5);
}

// --- Picking ---------------------------------------------------------------------------------

TEST_F(LineGraph, ANamePicksItsLevelAfterTheEvaluationHasStarted) {
    writeLevelRows({{"A1", {q("20.0")}},
                    {"A2", {q("57.4")}},
                    {"平均", {q("38.7")}},
                    {"B1", {q("30.0")}},
                    {"B2", {q("40.0")}},
                    {"平均", {q("35.0")}}});
    openGraph();

    // Before "始めます": told so, nothing recorded.
    dialogs.answer(platform::MsgResult::OK);
    clickName(1);
    EXPECT_EQ(takeBoxes(),
              QStringList{q("最初に，工程平均」の画面でボタン(始めます)をクリックしてください")});
    EXPECT_EQ(basCmdBack::UndoStep, 0);

    // While the evaluation waits for "旧水準": told so, after one undo step.
    evaluation().Command5->setText(q("旧水準"));
    dialogs.answer(platform::MsgResult::OK);
    clickName(1);
    EXPECT_EQ(takeBoxes(),
              QStringList{q("先に,工程平均」の画面でボタン(旧水準)をクリックしてください")});
    EXPECT_EQ(basCmdBack::UndoStep, 1);

    startEvaluation();
    clickName(4);
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(evaluation().flxGridS->TextMatrix(0, 1), q("B1"));
    EXPECT_EQ(evaluation().flxGridS->TextMatrix(1, 1), q("30.0"));
    EXPECT_EQ(evaluation().flxGridKomeH->TextMatrix(4, 1), QStringLiteral("*"));
    EXPECT_EQ(basCmdBack::UndoStep, 2);

    // The other level of a picked factor is refused, as on the grid.
    dialogs.answer(platform::MsgResult::OK);
    clickName(5);
    EXPECT_EQ(takeBoxes(), QStringList{q("この因子は既にピックアップされています。")});
    EXPECT_EQ(evaluation().flxGridS->TextMatrix(0, 2), QString());
}

TEST_F(LineGraph, AnOldLevelPickOfAnotherOuterLevelIsRefused) {
    setSpec({1, 2});
    writeLevelRows({{"R1A1", {q("20")}},
                    {"R1A2", {q("30")}},
                    {"R2A1", {q("25")}},
                    {"R2A2", {q("45")}},
                    {"平均", {q("30")}}});
    openGraph();
    startEvaluation();
    evaluation().Check1->setChecked(true);
    evaluation().cmdRsentaku->setText(QStringLiteral("R2"));

    // The names stand for the R1 rows: with R2 chosen for the old levels they do not fit.
    dialogs.answer(platform::MsgResult::OK);
    clickName(1);
    EXPECT_EQ(takeBoxes(), QStringList{q("R　が一致しません。")});
    EXPECT_EQ(evaluation().flxGridR->TextMatrix(0, 2), QString());

    evaluation().cmdRsentaku->setText(QStringLiteral("R1"));
    clickName(1);
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(evaluation().flxGridR->TextMatrix(0, 2), q("R1A1"));
    EXPECT_EQ(evaluation().flxGridKomeH->TextMatrix(1, 2), QStringLiteral("*"));
}

// --- Preview and printing --------------------------------------------------------------------

TEST_F(LineGraph, PreviewAndPrintFitThePageAndTheWindowComesBack) {
    PrintedPdfs pdfs;
    writeLevelRows({{"A1", {q("20.0")}}, {"A2", {q("57.4")}}, {"平均", {q("38.7")}}});
    frm7GlfA &g = openGraph();
    const QSize size = g.window()->size();

    QTest::mouseClick(g.cmdPreView, Qt::LeftButton);
    EXPECT_EQ(g.caption(), q("印刷プレビュー"));
    EXPECT_TRUE(g.cmdHide->isVisible());
    EXPECT_FALSE(g.Frame1->isVisible());
    EXPECT_DOUBLE_EQ(g.Label1[1].width, 567 * 0.5);
    QTest::mouseClick(g.cmdHide, Qt::LeftButton);
    EXPECT_TRUE(frm7GlfA::isLoaded());
    EXPECT_FALSE(graph().cmdHide->isVisible());
    EXPECT_DOUBLE_EQ(graph().Label1[1].width, 567);

    QTest::mouseClick(graph().Command1, Qt::LeftButton);
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    EXPECT_EQ(printtest::pageCount(pdfs.file(1)), 1);
    EXPECT_EQ(graph().window()->size(), size);
    EXPECT_TRUE(graph().Frame1->isVisible());
    frmPrint::Unload();
}

// Level names past the plot area, scrolled part way: the paper carries every name and curve of
// the graph, unscrolled, without the scroll bar, the page's image fitted to the page; afterwards
// the window is as the user left it.
TEST_F(LineGraph, APrintCarriesTheWholeGraphWithoutTheScrollBar) {
    static const char *labels[] = {"A1", "A2", "平均", "B1", "B2", "平均", "C1", "C2", "平均",
                                   "D1", "D2", "平均", "E1", "E2", "平均", "F1", "F2", "平均"};
    std::vector<std::pair<const char *, QStringList>> rows;
    for (const char *label : labels)
        rows.push_back({label, {q("10")}});
    writeLevelRows(rows);
    frm7GlfA &g = openGraph();
    ASSERT_TRUE(g.HScroll1->isVisible());
    g.HScroll1->setValue(40);
    const double scrolledLeft = g.Label1[17].left;
    const QSize size = g.window()->size();

    PrintedPdfs pdfs;
    int pages = 0;
    platform::setPdfFileNameProvider([&]() -> std::optional<QString> {
        // The page is drawn now: the window is as it goes on paper.
        ++pages;
        EXPECT_TRUE(g.HScroll1->isHidden());
        const double strip = g.Picture2->innerWidthTwips();
        for (int row = 1; row <= 17; ++row) {
            const results::GraphLabel &name = g.Label1[row];
            if (!name.visible || name.width <= 0)
                continue;
            EXPECT_DOUBLE_EQ(name.left, g.SavedPositions.label1Left[row - 1]) << row;
            EXPECT_GE(name.left, -15) << row;
            EXPECT_LE(name.left + name.width, strip) << row;
        }
        EXPECT_GE(g.Line2.x2, g.Label1[17].left + g.Label1[17].width);
        // The strip is drawn as it stands: the first and the last name show.
        for (const int row : {1, 17}) {
            const results::GraphLabel &name = g.Label1[row];
            EXPECT_GT(inkIn(*g.Picture2, {0, -405}, {name.left, name.top, name.width, name.height}),
                      0)
                << row;
        }
        const QRect frame = g.Frame2->geometry();
        EXPECT_TRUE(g.client()->rect().contains(frame));
        const QSizeF page = platform::screenPageSizeTwips();
        EXPECT_NEAR(double(g.client()->width()) / g.client()->height(),
                    page.width() / page.height(), 0.01);
        return pdfs.folder.filePath(QStringLiteral("graph.pdf"));
    });
    g.Smartprint();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(isCompletePdf(pdfs.folder.filePath(QStringLiteral("graph.pdf"))));
    EXPECT_TRUE(takeBoxes().isEmpty());

    EXPECT_TRUE(g.HScroll1->isVisible());
    EXPECT_EQ(g.HScroll1->value(), 40);
    EXPECT_DOUBLE_EQ(g.Label1[17].left, scrolledLeft);
    EXPECT_DOUBLE_EQ(g.Picture2->innerWidthTwips(), 7800);
    EXPECT_EQ(g.window()->size(), size);
}

// The preview shows what the paper carries: a graph of many level names, scrolled part way and
// on a wider x step, is shown whole in the half-size page, without the scroll bar; when the
// preview ends, the window is as the user left it.
TEST_F(LineGraph, ThePreviewShowsTheWholeGraphInTheHalfPageAndGivesTheWindowBack) {
    static const char *labels[] = {"A1", "A2", "平均", "B1", "B2", "平均", "C1", "C2", "平均",
                                   "D1", "D2", "平均", "E1", "E2", "平均", "F1", "F2", "平均"};
    std::vector<std::pair<const char *, QStringList>> rows;
    for (const char *label : labels)
        rows.push_back({label, {q("10")}});
    writeLevelRows(rows);
    openGraph();
    dialogs.answerInput(QStringLiteral("15"));
    QTest::mouseClick(graph().Command3, Qt::LeftButton);
    frm7GlfA &g = graph();
    ASSERT_TRUE(g.HScroll1->isVisible());
    g.HScroll1->setValue(40);
    const double scrolledLeft = g.Label1[17].left;
    const QSize size = g.window()->size();
    const QString caption = g.caption();

    QTest::mouseClick(g.cmdPreView, Qt::LeftButton);
    EXPECT_EQ(g.caption(), q("印刷プレビュー"));
    EXPECT_TRUE(g.HScroll1->isHidden());
    const QSizeF page = platform::screenPageSizeTwips() / 15;
    EXPECT_NEAR(g.client()->width(), page.width() / 2, page.width() * 0.03);
    EXPECT_NEAR(g.client()->height(), page.height() / 2, page.height() * 0.03);
    EXPECT_TRUE(g.client()->rect().contains(g.Frame2->geometry()));
    // Every name lies in the strip, unscrolled, and the first and the last are drawn.
    const double strip = g.Picture2->innerWidthTwips();
    const double r = g.Label1[1].fontSize / 9.75;
    EXPECT_LT(r, 0.5);
    for (int row = 1; row <= 17; ++row) {
        const results::GraphLabel &name = g.Label1[row];
        if (!name.visible || name.width <= 0)
            continue;
        EXPECT_DOUBLE_EQ(name.left, g.SavedPositions.label1Left[row - 1]) << row;
        EXPECT_GE(name.left, -15 * r) << row;
        EXPECT_LE(name.left + name.width, strip) << row;
    }
    for (const int row : {1, 17}) {
        const results::GraphLabel &name = g.Label1[row];
        EXPECT_GT(inkIn(*g.Picture2, {0, -405 * r}, {name.left, name.top, name.width, name.height}),
                  0)
            << row;
    }
    EXPECT_GE(g.Line2.x2, g.Label1[17].left + g.Label1[17].width);

    QTest::mouseClick(g.cmdHide, Qt::LeftButton);
    ASSERT_TRUE(frm7GlfA::isLoaded());
    frm7GlfA &back = graph();
    EXPECT_FALSE(back.cmdHide->isVisible());
    EXPECT_TRUE(back.Frame1->isVisible());
    EXPECT_EQ(back.caption(), caption);
    EXPECT_TRUE(back.HScroll1->isVisible());
    EXPECT_EQ(back.HScroll1->value(), 40);
    EXPECT_DOUBLE_EQ(back.Label1[1].width, 15 * 56.7);
    EXPECT_DOUBLE_EQ(back.Label1[17].left, scrolledLeft);
    EXPECT_DOUBLE_EQ(back.Picture2->innerWidthTwips(), 7800);
    EXPECT_EQ(back.window()->size(), size);
}

TEST_F(LineGraph, AFailedPrintIsReportedAndTheWindowRestored) {
    writeLevelRows({{"A1", {q("20.0")}}, {"A2", {q("57.4")}}, {"平均", {q("38.7")}}});
    frm7GlfA &g = openGraph();
    const QSize size = g.window()->size();
    // A PDF printer whose file cannot be written.
    platform::printToPdfFolder(folder.filePath(QStringLiteral("missing/folder")));
    dialogs.answer(platform::MsgResult::OK);
    g.Smartprint();
    const QStringList boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(q("フォームの印刷ができません。")));
    EXPECT_EQ(g.window()->size(), size);
    EXPECT_TRUE(g.Frame1->isVisible());
}

TEST_F(LineGraph, APdfPrintOnAFullDiskKeepsTheOlderFileAndSaysSo) {
    writeLevelRows({{"A1", {q("20.0")}}, {"A2", {q("57.4")}}, {"平均", {q("38.7")}}});
    frm7GlfA &g = openGraph();
    PrintedPdfs pdfs;
    const QString file = pdfs.folder.filePath(QStringLiteral("graph.pdf"));
    platform::setPdfFileNameProvider([file] { return std::optional<QString>(file); });
    g.Smartprint();
    ASSERT_TRUE(isCompletePdf(file));
    expectFullDiskKeepsOldFile(dialogs, file, [&] { g.Smartprint(); });
    EXPECT_TRUE(takeBoxes().back().startsWith(q("フォームの印刷ができません。")));
    EXPECT_TRUE(g.Frame1->isVisible());
}

} // namespace

#include "DataInputTestSupport.h"
#include "RecordingTarget.h"
#include "datainput/bas5BfPrt.h"
#include "multivalue/basKR5DBfPrint.h"
#include "platform/Placement.h"
#include "platform/PreviewTarget.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/PrintDialogTestSupport.h"
#include "shell/mdlDeclare.h"
#include "support/FullDisk.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>

using Kind = RecordingTarget::Op::Kind;

namespace {

class DataGridPrint : public DataScreenFixture {
protected:
    void SetUp() override {
        DataScreenFixture::SetUp();
        basKR5DBfPrint::PrintLeftShiftCm = 0;
    }
    frm5DBf &open(int repetitions, int outerLevels = 0) {
        DataSpec spec;
        spec.repetitions = repetitions;
        spec.outerLevels = outerLevels;
        frm5DBf &screen = openDataScreen(spec);
        mdlDeclare::ExperimentName = QStringLiteral("タイル寸法");
        screen.JyouGe = 0;
        screen.YosiMuki = 1;
        return screen;
    }
    // The print the dialog runs, drawn on the recorder instead of the printer.
    void print(frm5DBf &screen) {
        bas5BfPrt::PrintTarget = bas5BfPrt::ToPrinter;
        bas5BfPrt::PrintFormVia(screen, rec, 1.0);
    }
    // Texts of the caption row (row 1) of a page, left to right.
    QStringList captionRow(int page) const {
        std::vector<RecordingTarget::Op> found;
        for (const auto &op : rec.texts(page))
            if (std::abs(op.a.y() + 0 - rowBottom(1)) < 400 && op.a.y() < rowBottom(1))
                found.push_back(op);
        std::sort(found.begin(), found.end(),
                  [](const auto &l, const auto &r) { return l.a.x() < r.a.x(); });
        QStringList out;
        for (const auto &op : found)
            out << op.text;
        return out;
    }
    double rowBottom(int row) const { return bas5BfPrt::GridRowY[row + 1]; }

    PrintedPdfs pdfs;
    RecordingTarget rec;
};

} // namespace

TEST_F(DataGridPrint, NarrowGridIsCentredOnAPortraitPageWithItsRulesTextsAndTitle) {
    frm5DBf &screen = open(2); // four columns of 1000 twips
    typeCell(screen, 4, 1, QStringLiteral("12.5"));
    print(screen);

    const double cw = screen.grid()->ColWidth(1); // 1000 twips, as the grid rounds it
    const double L = (11907.0 - 4 * cw) / 2;
    EXPECT_EQ(rec.page, 1);
    EXPECT_EQ(platform::currentPrinterTarget().orientation(), platform::Orientation::Portrait);
    // Eleven horizontal rules (rows 0 and 1 share y = 567, row 0 being 0 high), five verticals.
    std::vector<double> ys, xs;
    for (const auto &line : rec.lines()) {
        if (line.a.y() == line.b.y()) {
            EXPECT_NEAR(line.a.x(), L, 0.5);
            EXPECT_NEAR(line.b.x(), L + 4 * cw, 0.5);
            ys.push_back(line.a.y());
        } else {
            EXPECT_NEAR(line.a.y(), 567, 0.5);
            EXPECT_NEAR(line.b.y(), 567 + 9 * 360, 0.5);
            xs.push_back(line.a.x());
        }
    }
    ASSERT_EQ(ys.size(), 11u);
    EXPECT_NEAR(ys[0], 567, 0.5);
    EXPECT_NEAR(ys[1], 567, 0.5);
    EXPECT_NEAR(ys[10], 567 + 9 * 360, 0.5);
    ASSERT_EQ(xs.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(xs[i], L + cw * i, 0.5);

    // A value stands 38 twips in from its cell's right rule, a run number centred, both on the
    // bottom rule of their row.
    const auto *value = rec.text(QStringLiteral("12.5"));
    ASSERT_TRUE(value);
    rec.setFontSize(12);
    EXPECT_NEAR(value->a.x() + rec.widthTwips(QStringLiteral("12.5")), L + 2 * cw - 38, 1);
    const auto *run3 = rec.text(QStringLiteral("3"));
    ASSERT_TRUE(run3);
    EXPECT_NEAR(run3->a.x() + rec.widthTwips(QStringLiteral("3")) / 2, L + cw / 2, 1);
    EXPECT_NEAR(run3->a.y() + rec.textHeight(QStringLiteral("3")), 567 + 4 * 360, 1);

    // The title is centred on the paper (measured with the screen's font) 2 mm above the grid.
    const auto *title = rec.text(QStringLiteral("タイル寸法"));
    ASSERT_TRUE(title);
    const double tw = platform::screenTextWidth(*screen.window(), title->text);
    const double th = platform::screenTextHeight(*screen.window(), title->text);
    EXPECT_NEAR(title->a.x(), (11907 - tw) / 2, 1);
    EXPECT_NEAR(title->a.y(), 567 - 113.4 - th, 1);

    // Dots shade column 0 and the two header rows, in light cyan, never beyond the table.
    const auto dots = rec.dots();
    ASSERT_FALSE(dots.empty());
    for (const auto &dot : dots) {
        EXPECT_EQ(dot.colour, QColor(0, 255, 255));
        const bool runColumn = dot.a.x() <= L + cw + 0.5;
        const bool headerRows = dot.a.y() <= 567 + 360 + 0.5;
        EXPECT_TRUE(runColumn || headerRows) << dot.a.x() << "," << dot.a.y();
        EXPECT_LE(dot.a.x(), L + 4 * cw + 0.5);
    }
}

TEST_F(DataGridPrint, WidthOfTheGridChoosesOrientationAndPages) {
    struct Case {
        int repetitions, outerLevels;
        int pages;
        int yosiMuki;
        bool orientationButton;
        QStringList lastPageCaptions;
    } cases[] = {
        {2, 0, 1, 1, true, {"実験ＮＯ", "1", "2", "***"}},
        {8, 0, 1, 1, true, {}},
        {12, 0, 1, 2, false, {}},
        {20, 0, 2, 2, false, {"実験ＮＯ", "15", "16", "17", "18", "19", "20", "***"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.repetitions);
        frm5DBf &screen = open(c.repetitions, c.outerLevels);
        rec.ops.clear();
        rec.page = 1;
        print(screen);
        EXPECT_EQ(rec.page, c.pages);
        EXPECT_EQ(screen.YosiMuki, c.yosiMuki);
        EXPECT_EQ(screen.Command5->isEnabled(), c.orientationButton);
        if (!c.lastPageCaptions.isEmpty()) {
            EXPECT_EQ(captionRow(c.pages), c.lastPageCaptions);
        }
        // Every page repeats the run numbers.
        for (int p = 1; p <= c.pages; ++p)
            EXPECT_TRUE(rec.text(QStringLiteral("8"), p)) << "page " << p;
    }
}

TEST_F(DataGridPrint, OuterFactorBlocksStayWholeOnEachPageWithTheirCaptions) {
    frm5DBf &screen = open(3, 5); // blocks of four columns, 21 columns
    EXPECT_EQ(screen.CountColumnsOnFirstPageGrouped(), 13);
    EXPECT_EQ(screen.HiRiTuS(), 1);
    print(screen);
    ASSERT_EQ(rec.page, 2);
    for (const char *caption : {"R1", "R2", "R3"}) {
        EXPECT_TRUE(rec.text(QString::fromLatin1(caption), 1)) << caption;
        EXPECT_FALSE(rec.text(QString::fromLatin1(caption), 2)) << caption;
    }
    for (const char *caption : {"R4", "R5"})
        EXPECT_TRUE(rec.text(QString::fromLatin1(caption), 2)) << caption;
    // R1 is centred over its four columns, which start after column 0 of the first page.
    const auto *r1 = rec.text(QStringLiteral("R1"), 1);
    ASSERT_TRUE(r1);
    const double left = bas5BfPrt::GridColumnX[1] + bas5BfPrt::GridOffsetX;
    rec.setFontSize(12);
    EXPECT_NEAR(r1->a.x() + rec.widthTwips(QStringLiteral("R1")) / 2,
                left + 2 * screen.grid()->ColWidth(1), 1);
    // Inside a block the first header row is one cell: its inner rules start at row 1.
    int fromTop = 0;
    for (const auto &line : rec.lines(1))
        if (line.a.x() == line.b.x() && std::abs(line.a.y() - bas5BfPrt::GridRowY[0]) < 0.5)
            ++fromTop;
    EXPECT_EQ(fromTop, 5); // left edge, after column 0, and the right edges of R1 to R3
}

// The first header row of every page is cut into cells by the rules that run up to it: the run
// column, then one cell for each outer-level block the page shows, whole or in part. Each of
// those cells carries its block's caption, centred over it, as the screen keeps the caption over
// the part of its block in view; across the pages the captions follow the blocks in order.
TEST_F(DataGridPrint, AnOuterLevelCaptionStandsOverItsBlockOnEveryPageTheBlockReaches) {
    const struct { int repetitions, outerLevels; } cases[] = {{20, 2}, {3, 5}, {100, 36}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.repetitions);
        frm5DBf &screen = open(c.repetitions, c.outerLevels);
        rec.ops.clear();
        rec.page = 1;
        print(screen);
        rec.setFontSize(12);
        const double top = bas5BfPrt::GridRowY[0];
        const double bottom = top + screen.grid()->RowHeight(0);
        QStringList inOrder;
        for (int page = 1; page <= rec.page; ++page) {
            SCOPED_TRACE(page);
            std::vector<double> edges;
            double right = 0;
            for (const auto &line : rec.lines(page)) {
                if (line.a.x() == line.b.x() && std::abs(line.a.y() - top) < 0.5)
                    edges.push_back(line.a.x());
                if (line.a.y() == line.b.y())
                    right = std::max({right, line.a.x(), line.b.x()});
            }
            edges.push_back(right);
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end(),
                                    [](double l, double r) { return std::abs(l - r) < 0.5; }),
                        edges.end());
            std::vector<RecordingTarget::Op> captions;
            for (const auto &op : rec.texts(page))
                if (op.a.y() >= top - 0.5 && op.a.y() < bottom)
                    captions.push_back(op);
            std::sort(captions.begin(), captions.end(),
                      [](const auto &l, const auto &r) { return l.a.x() < r.a.x(); });
            ASSERT_GE(edges.size(), 3u);
            ASSERT_EQ(captions.size(), edges.size() - 2);
            for (std::size_t i = 0; i < captions.size(); ++i) {
                const double centre = captions[i].a.x() + rec.widthTwips(captions[i].text) / 2;
                EXPECT_NEAR(centre, (edges[i + 1] + edges[i + 2]) / 2, 1)
                    << captions[i].text.toStdString();
                if (inOrder.isEmpty() || inOrder.back() != captions[i].text)
                    inOrder << captions[i].text;
            }
        }
        QStringList blocks;
        for (int level = 1; level <= c.outerLevels; ++level)
            blocks << QStringLiteral("R%1").arg(level);
        EXPECT_EQ(inOrder, blocks);
        screen.ChangeCount = 0;
    }
}

TEST_F(DataGridPrint, APdfPrintOnAFullDiskKeepsTheOlderFileAndSaysSo) {
    frm5DBf &screen = open(20);
    const QString file = pdfs.folder.filePath(QStringLiteral("grid.pdf"));
    platform::setPdfFileNameProvider([file] { return std::optional<QString>(file); });
    screen.menuFileIndex2[0]->trigger();
    pressPrint();
    ASSERT_TRUE(isCompletePdf(file));
    const QByteArray older = fileBytesOf(file);

    screen.menuFileIndex2[0]->trigger();
    expectFullDiskKeepsOldFile(dialogs, file, [] { pressPrint(); });
    takeBoxes();

    // With room again the print replaces the older file.
    typeCell(screen, 4, 1, QStringLiteral("12.5"));
    screen.menuFileIndex2[0]->trigger();
    pressPrint();
    EXPECT_TRUE(isCompletePdf(file));
    EXPECT_NE(fileBytesOf(file), older);
    EXPECT_EQ(takeBoxes().join("/").toStdString(), "");
    screen.ChangeCount = 0;
}

TEST_F(DataGridPrint, HiddenRowsPrintNoText) {
    frm5DBf &screen = open(2);
    typeCell(screen, 9, 1, QStringLiteral("77"));
    screen.grid()->setRowHeight(9, 0);
    print(screen);
    EXPECT_FALSE(rec.text(QStringLiteral("77")));
    EXPECT_TRUE(rec.text(QStringLiteral("7")));
}

TEST_F(DataGridPrint, PrintCommandsGoThroughTheDialogToAPdf) {
    frm5DBf &screen = open(20);
    QTest::mouseClick(screen.Toolbar2->button(QStringLiteral("PRINT")), Qt::LeftButton);
    EXPECT_EQ(basPrterDiaLog::PrintCaller, basPrterDiaLog::PrintCallerCode::DataInput);
    EXPECT_EQ(bas5BfPrt::PrintTarget, bas5BfPrt::ToPrinter);
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    EXPECT_EQ(printtest::pageShapes(pdfs.file(1)), QStringList({"842x595", "842x595"}));
    EXPECT_TRUE(takeBoxes().isEmpty());

    open(2);
    screen.menuFileIndex2[0]->trigger();
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 2);
    EXPECT_EQ(printtest::pageShapes(pdfs.file(2)), QStringList({"595x842"}));
}

TEST_F(DataGridPrint, PreviewPositionsAndOrientation) {
    frm5DBf &screen = open(2);
    screen.menuFileIndex2[1]->trigger();
    EXPECT_TRUE(screen.Picture1->isVisible());
    EXPECT_TRUE(screen.Toolbar1->isVisible());
    EXPECT_FALSE(screen.Toolbar2->isVisible());
    EXPECT_FALSE(screen.Frame2->isVisible());
    EXPECT_EQ(bas5BfPrt::PrintTarget, bas5BfPrt::ToPreview);
    EXPECT_EQ(screen.Combo1->currentText(), QString());
    // Something of the page is drawn on the picture.
    const QImage image = screen.Picture1->image();
    EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 20), QColor());

    const double centred = bas5BfPrt::PrintLeftOffset;
    EXPECT_NEAR(centred, (11907.0 - 4 * screen.grid()->ColWidth(1)) / 2, 0.5);
    const auto choose = [](QComboBox *list, const QString &entry) {
        list->setCurrentText(entry);
        emit list->activated(list->currentIndex());
    };
    choose(screen.Combo1, QStringLiteral("5㎝"));
    EXPECT_NEAR(basKR5DBfPrint::PrintLeftShiftCm, 5 - centred / 567, 1e-9);
    EXPECT_NEAR(bas5BfPrt::GridColumnX[0] + bas5BfPrt::GridOffsetX, 2835, 0.5);
    choose(screen.Combo1, QStringLiteral("中央"));
    EXPECT_EQ(basKR5DBfPrint::PrintLeftShiftCm, 0);
    choose(screen.Combo2, QStringLiteral("10㎝"));
    EXPECT_EQ(screen.JyouGe, 9);
    EXPECT_NEAR(bas5BfPrt::GridRowY[0], 10 * 567, 0.5);
    choose(screen.Combo2, QStringLiteral("1㎝"));
    EXPECT_EQ(screen.JyouGe, 0);

    QTest::mouseClick(screen.Command5, Qt::LeftButton);
    EXPECT_EQ(screen.YosiMuki, 2);
    EXPECT_GT(screen.Picture1->width(), screen.Picture1->height());
    QTest::mouseClick(screen.Command5, Qt::LeftButton);
    EXPECT_EQ(screen.YosiMuki, 1);
    EXPECT_LT(screen.Picture1->width(), screen.Picture1->height());

    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    EXPECT_FALSE(screen.Picture1->isVisible());
    EXPECT_FALSE(screen.Toolbar1->isVisible());
    EXPECT_TRUE(screen.Toolbar2->isVisible());
    EXPECT_TRUE(screen.Frame2->isVisible());
    EXPECT_TRUE(pdfs.files().isEmpty()) << "a preview prints nothing";
}

TEST_F(DataGridPrint, PreviewOfAGridFillingOneLandscapePageShowsThatPage) {
    frm5DBf &screen = open(12); // fourteen columns of 1000 twips: one landscape page
    screen.menuFileIndex2[1]->trigger();
    EXPECT_EQ(screen.YosiMuki, 2);
    // The picture has the page's landscape shape at the preview's size, not the few twips the
    // hidden picture had.
    const double w = platform::widthTwips(screen.Picture1);
    const double h = platform::heightTwips(screen.Picture1);
    EXPECT_GT(h, 3500);
    EXPECT_NEAR(w / h, 297.0 / 210, 0.02);
}

TEST_F(DataGridPrint, PreviewOfAWideGridPagesThroughAndWrapsAround) {
    frm5DBf &screen = open(20); // two pages
    screen.PreviewPageNo = 0;
    screen.KeepPreviewPage = false; // no position change waits for a page tick
    screen.menuFileIndex2[1]->trigger();
    EXPECT_TRUE(screen.Command4->isEnabled());
    EXPECT_TRUE(screen.Timer2->isRunning());

    const auto nextPage = [&] {
        QTest::mouseClick(screen.Command4, Qt::LeftButton);
        screen.Timer2->tick();
    };
    screen.Timer2->tick();
    EXPECT_EQ(screen.Command4->text(), QStringLiteral("ページ1"));
    EXPECT_FALSE(screen.Timer2->isRunning());
    nextPage();
    EXPECT_EQ(screen.Command4->text(), QStringLiteral("ページ2"));
    // A position change redraws the page shown, not the next one.
    screen.Combo2->setCurrentText(QStringLiteral("3㎝"));
    emit screen.Combo2->activated(screen.Combo2->currentIndex());
    screen.Timer2->tick();
    EXPECT_EQ(screen.Command4->text(), QStringLiteral("ページ2"));
    nextPage();
    EXPECT_EQ(screen.Command4->text(), QStringLiteral("ページ"));
    EXPECT_EQ(screen.PreviewPageNo, 0);
    EXPECT_TRUE(screen.Timer2->isRunning());
    screen.Timer2->tick();
    EXPECT_EQ(screen.Command4->text(), QStringLiteral("ページ1"));
}

TEST_F(DataGridPrint, LeavingThePreviewPictureDisablesNextPage) {
    frm5DBf &screen = open(20); // two pages: next page is offered
    screen.menuFileIndex2[1]->trigger();
    ASSERT_TRUE(screen.Command4->isEnabled());
    screen.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.window()));
    QTest::mouseClick(screen.Picture1, Qt::LeftButton);
    ASSERT_TRUE(screen.Picture1->hasFocus());
    EXPECT_TRUE(screen.Command4->isEnabled());
    QTest::keyClick(screen.Picture1, Qt::Key_Tab); // on to the next control
    EXPECT_FALSE(screen.Picture1->hasFocus());
    EXPECT_FALSE(screen.Command4->isEnabled());
}

TEST_F(DataGridPrint, LargeFiguresShowWholeInTheGridAndStayInsideTheirRulesOnPaper) {
    // A hundred samples a run, a measured value of six digits and three decimals among them.
    const struct { int repetitions, outerLevels; } cases[] = {{4, 0}, {100, 0}, {20, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.repetitions);
        frm5DBf &screen = open(c.repetitions, c.outerLevels);
        platform::Grid *grid = screen.grid();
        for (int row = 2; row <= 9; ++row)
            for (int col = 1; col < grid->Cols(); ++col)
                grid->setTextMatrix(row, col, QStringLiteral("112.5"));
        const int wide[] = {1, grid->Cols() / 2, grid->Cols() - 2};
        for (const int col : wide)
            typeCell(screen, 5, col, QStringLiteral("123456.789"));
        for (const int col : wide) {
            EXPECT_EQ(grid->TextMatrix(5, col), QStringLiteral("123456.789"));
            EXPECT_LE(QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("123456.789")) +
                          6,
                      grid->ColWidth(col) / 15)
                << col;
        }
        // The grid makes room for the grown columns: a narrow grid shows all of them.
        if (grid->Cols() <= 7) {
            double columns = 0;
            for (int col = 0; col < grid->Cols(); ++col)
                columns += grid->ColWidth(col);
            EXPECT_GE(platform::widthTwips(grid), columns);
        }
        rec.ops.clear();
        rec.page = 1;
        print(screen);
        EXPECT_GE(rec.page, grid->Cols() <= 7 ? 1 : 2);
        int printed = 0;
        for (const auto &op : rec.texts())
            printed += op.text == QStringLiteral("123456.789");
        EXPECT_EQ(printed, 3);
        const QStringList across = rec.textsAcrossRules();
        EXPECT_TRUE(across.isEmpty()) << across.join('\n').toStdString();
        screen.ChangeCount = 0;
    }
}

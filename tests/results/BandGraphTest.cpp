#include "ResultsTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/DataInputTestSupport.h"
#include "platform/PictureBox.h"
#include "platform/Placement.h"
#include "platform/ScreenPrint.h"
#include "shell/PrintDialogTestSupport.h"

#include <QTest>

namespace {

// Three classes: the class shares in columns 3 to 5, the running totals in 6 and 7.
QStringList classRow(double a, double b, double c) {
    const auto text = [](double v) { return QString::number(v, 'f', 2); };
    return {QString(), QString(), text(a), text(b), text(c), text(a), text(a + b)};
}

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

class BandGraph : public ResultsFixture {
protected:
    void SetUp() override {
        ResultsFixture::SetUp();
        setSpec({3, 0, false, true});
    }
    frm7GlfB &graph() { return frm7GlfB::instance(); }
    frm7GlfB &openGraph() {
        evaluation().Show();
        evaluation().formVewItem[4]->trigger();
        EXPECT_TRUE(frm7GlfB::isLoaded() && graph().visible());
        return graph();
    }
    void levelRows(int count) {
        std::vector<std::pair<const char *, QStringList>> rows;
        static const char *names[] = {"A1", "A2", "B1", "B2", "C1", "C2", "D1", "D2", "E1",
                                      "E2", "F1", "F2", "G1", "G2", "H1", "H2", "I1", "I2"};
        for (int i = 0; i < count; ++i)
            rows.push_back({names[i], classRow(30, 12.5, 57.5)});
        writeLevelRows(rows);
    }
    void clickName(int index) {
        frm7GlfB &g = graph();
        const results::GraphLabel &name = g.lblName[index];
        ASSERT_TRUE(name.visible) << index;
        const QPointF centre =
            g.Picture2->toWidget(name.left + name.width / 2, name.top + name.height / 2);
        QTest::mouseClick(g.Picture2, Qt::LeftButton, {}, centre.toPoint());
    }
};

TEST_F(BandGraph, EachLevelRowIsABarOfItsClassShares) {
    writeLevelRows({{"A1", classRow(30, 12.5, 57.5)},
                    {"A2", classRow(10, 20, 70)},
                    {"平均", classRow(20, 16.25, 63.75)},
                    {"B1", classRow(25, 25, 50)}});
    frm7GlfB &g = openGraph();
    EXPECT_EQ(g.LevelRowCount, 3); // the "平均" row has no bar and leaves no gap
    // 50 twips a percent; bars 195 high, 292.5 apart from half a bar below the top edge.
    const results::GraphLabel &first = g.Segments[0][1];
    const results::GraphLabel &second = g.Segments[1][1];
    const results::GraphLabel &third = g.Segments[2][1];
    EXPECT_DOUBLE_EQ(first.width, 1500);
    EXPECT_EQ(first.caption, q("30"));
    EXPECT_DOUBLE_EQ(second.left, 1500);
    EXPECT_DOUBLE_EQ(second.width, 625);
    EXPECT_EQ(second.caption, q("12.5"));
    EXPECT_DOUBLE_EQ(third.left, 2125);
    EXPECT_DOUBLE_EQ(third.width, 2875);
    EXPECT_DOUBLE_EQ(first.top, -4102.5);
    EXPECT_DOUBLE_EQ(g.Segments[0][3].top, -4102.5 + 2 * 292.5);
    EXPECT_EQ(g.lblName[3].caption, q("B1"));
    EXPECT_EQ(g.Segments[0][1].back, QColor(255, 255, 255));
    EXPECT_EQ(g.Segments[1][1].back, QColor(230, 255, 255));
    EXPECT_EQ(g.Segments[2][1].back, QColor(190, 230, 255));
    EXPECT_EQ(g.Label1[0]->text(), q("100%"));
    EXPECT_EQ(g.Label1[1]->text(), q("50%"));
}

TEST_F(BandGraph, TheMeanBarShowsTheGrandSharesOfTheData) {
    // Three classes, 10 items per run; class counts of runs 1..8:
    //   (1,3,6) (2,3,5) (1,4,5) (3,3,4) (4,4,2) (5,3,2) (6,3,1) (7,2,1)
    // Totals 29, 25 and 26 of 80: shares 36.25 % and 31.25 %, shown to one decimal as 36.3 and
    // 31.3. Ordered classes hold running totals (36.25 %, 67.5 %), so the second class is the
    // step 67.5 - 36.3 = 31.2. At 50 twips a percent; the last class fills the bar.
    struct Case {
        bool unordered;
        double second;
    } cases[] = {{false, 31.2}, {true, 31.3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unordered);
        frm5DBf &data =
            openDataScreen({DataSpec::Kind::ClassifiedCounts, 3, 0, 10, false, c.unordered});
        const int counts[8][3] = {{1, 3, 6}, {2, 3, 5}, {1, 4, 5}, {3, 3, 4},
                                  {4, 4, 2}, {5, 3, 2}, {6, 3, 1}, {7, 2, 1}};
        for (int run = 0; run < 8; ++run)
            for (int k = 0; k < 3; ++k)
                data.grid()->setTextMatrix(run + 2, k + 1, QString::number(counts[run][k]));
        platform::pressButton(data.Command1);
        ASSERT_TRUE(frm6BS::isLoaded()) << dialogs.boxTexts().join('\n').toStdString();
        frm6BS::instance().Hide();
        data.Hide();
        frm7KandS::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        writeLevelRows({{"A1", classRow(30, 12.5, 57.5)}, {"A2", classRow(10, 20, 70)}});

        frm7GlfB &g = openGraph();
        using platform::leftTwips;
        using platform::widthTwips;
        EXPECT_EQ(g.Label2[0]->text(), q("平均"));
        EXPECT_NEAR(widthTwips(g.Label2[1]), 36.3 * 50, 15);
        EXPECT_NEAR(widthTwips(g.Label2[2]), c.second * 50, 15);
        EXPECT_NEAR(leftTwips(g.Label2[3]) + widthTwips(g.Label2[3]), 1350 + 5000, 15);
        EXPECT_EQ(g.Label2[3]->text(), q("3組"));
        frm7GlfB::Unload();
        frm6BS::Unload();
    }
}

// Classified measured values (multi-value path): the mean bar shows the class means of the data,
// every class drawn (the shares already add up to 100). Two samples a run; the cumulative shares
// of every sample are 20 and 50 in runs 1-4 and 30 and 60 in runs 5-8, 100 in the last class:
// means 25, 55 and 100, so the segments are 25, 30 and 45 % wide.
TEST_F(BandGraph, TheMeanBarOfMultiValueDataShowsTheirClassMeans) {
    setSpec({3});
    basKRBnRui::MultiValueMode = true;
    basKRBnRui::MeasuredClassMode = true;
    basKRBnRui::ClassifiedClassCount = 3;
    basKRBnRui::SampleCount = 2;
    basKRBnRui::CumulativeData.redim(1, 2, 3, 8);
    for (int s = 1; s <= 2; ++s)
        for (int r = 1; r <= 8; ++r) {
            basKRBnRui::CumulativeData.set(1, s, 1, r, r <= 4 ? 20 : 30);
            basKRBnRui::CumulativeData.set(1, s, 2, r, r <= 4 ? 50 : 60);
            basKRBnRui::CumulativeData.set(1, s, 3, r, 100);
        }
    writeLevelRows({{"A1", classRow(30, 12.5, 57.5)}, {"A2", classRow(10, 20, 70)}});
    frm7GlfB &g = openGraph();
    using platform::leftTwips;
    using platform::widthTwips;
    EXPECT_EQ(g.Label2[0]->text(), q("平均"));
    EXPECT_NEAR(widthTwips(g.Label2[1]), 25 * 50, 15);
    EXPECT_NEAR(widthTwips(g.Label2[2]), 30 * 50, 15);
    EXPECT_NEAR(widthTwips(g.Label2[3]), 45 * 50, 15);
    EXPECT_NEAR(leftTwips(g.Label2[3]), 1350 + 55 * 50, 15);
    EXPECT_TRUE(g.Label2[3]->isVisibleTo(g.window()));
    frm7GlfB::Unload();
    basKRBnRui::MultiValueMode = false;
    basKRBnRui::MeasuredClassMode = false;
    basKRBnRui::CumulativeData.redim(-1, -1, -1, -1);
}

TEST_F(BandGraph, BarsPastTheDrawingAreaScroll) {
    struct Case {
        int rows;
        double overflow;
        bool scrolls;
    } cases[] = {{14, -7.5, false}, {15, 285, true}, {16, 577.5, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        setSpec({3, 0, false, true});
        levelRows(c.rows);
        frm7GlfB &g = openGraph();
        EXPECT_DOUBLE_EQ(g.ScrollOverflow(), c.overflow);
        EXPECT_EQ(g.VScroll1->isVisible(), c.scrolls);
        frm7GlfB::Unload();
    }
    levelRows(16);
    frm7GlfB &g = openGraph();
    EXPECT_FALSE(g.lblName[16].visible); // starts below the area
    g.VScroll1->setValue(100);
    EXPECT_DOUBLE_EQ(g.Segments[0][16].top, -4102.5 + 15 * 292.5 - 577.5);
    EXPECT_DOUBLE_EQ(g.lblName[1].top, -4102.5 - 577.5);
    EXPECT_TRUE(g.lblName[16].visible);
    g.VScroll1->setValue(50);
    EXPECT_DOUBLE_EQ(g.lblName[1].top, -4102.5 - 288.75);
}

TEST_F(BandGraph, ANegativeClassValueGivesAnEmptySegment) {
    writeLevelRows({{"A1", classRow(40, -5, 65)}, {"A2", classRow(10, 20, 70)}});
    frm7GlfB &g = openGraph();
    EXPECT_DOUBLE_EQ(g.Segments[1][1].width, 0);
    EXPECT_DOUBLE_EQ(g.Segments[2][1].left, 2000);
}

TEST_F(BandGraph, ANamePicksTheLastRowOfItsCaption) {
    writeLevelRows({{"A1", classRow(30, 12.5, 57.5)},
                    {"A2", classRow(10, 20, 70)},
                    {"平均", classRow(20, 16.25, 63.75)},
                    {"A1", classRow(31, 12, 57)}});
    openGraph();
    startEvaluation();
    clickName(1);
    EXPECT_EQ(takeBoxes(), QStringList());
    // The picked term carries the running totals of the later "A1" row.
    platform::Grid &terms = *evaluation().flxGridS;
    EXPECT_EQ(terms.TextMatrix(0, 2), q("A1"));
    EXPECT_EQ(terms.TextMatrix(1, 2), q("31.00"));
    EXPECT_EQ(terms.TextMatrix(2, 2), q("43.00"));
    EXPECT_EQ(evaluation().flxGridKomeH->TextMatrix(4, 1), QStringLiteral("*"));
    EXPECT_EQ(basCmdBack::UndoStep, 1);
}

TEST_F(BandGraph, PrintFitsThePageAndTheWindowComesBack) {
    PrintedPdfs pdfs;
    levelRows(4);
    frm7GlfB &g = openGraph();
    const QSize size = g.window()->size();
    QTest::mouseClick(g.Command1, Qt::LeftButton);
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    EXPECT_EQ(g.window()->size(), size);
    EXPECT_TRUE(g.Frame2->isVisible());
    frmPrint::Unload();
}

// Bars past the drawing area, scrolled: the paper carries every bar and name, unscrolled,
// without the scroll bar; a graph taller than the page is printed smaller as a whole. Afterwards
// the window is as the user left it.
TEST_F(BandGraph, APrintCarriesEveryBarWithoutTheScrollBar) {
    for (const int count : {16, 60}) {
        SCOPED_TRACE(count);
        setSpec({3, 0, false, true});
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(std::string(1, char('A' + i / 3)) + std::to_string(i % 3 + 1));
        std::vector<std::pair<const char *, QStringList>> rows;
        for (const std::string &name : names)
            rows.push_back({name.c_str(), classRow(30, 12.5, 57.5)});
        writeLevelRows(rows);
        frm7GlfB &g = openGraph();
        ASSERT_TRUE(g.VScroll1->isVisible());
        g.VScroll1->setValue(100);
        const double scrolledTop = g.lblName[1].top;
        const QSize size = g.window()->size();

        PrintedPdfs pdfs;
        int pages = 0;
        platform::setPdfFileNameProvider([&]() -> std::optional<QString> {
            ++pages;
            EXPECT_TRUE(g.VScroll1->isHidden());
            // The strips' scale puts the area's top edge at -4200.
            const double namesBottom = g.Picture2->innerHeightTwips() - 4200;
            const double barsBottom = g.Picture1->innerHeightTwips() - 4200;
            for (int bar = 1; bar <= count; ++bar) {
                EXPECT_DOUBLE_EQ(g.lblName[bar].top, g.RowBaseTop[bar]) << bar;
                EXPECT_LE(g.lblName[bar].top + g.lblName[bar].height, namesBottom) << bar;
                EXPECT_LE(g.Segments[0][bar].top + g.Segments[0][bar].height, barsBottom) << bar;
            }
            // The strips are drawn as they stand: the first and the last name show.
            for (const int bar : {1, count}) {
                const results::GraphLabel &name = g.lblName[bar];
                EXPECT_GT(
                    inkIn(*g.Picture2, {0, -4200}, {name.left, name.top, name.width, name.height}),
                    0)
                    << bar;
            }
            EXPECT_TRUE(g.client()->rect().contains(g.Frame1->geometry()));
            const QSizeF page = platform::screenPageSizeTwips();
            EXPECT_NEAR(double(g.client()->width()) / g.client()->height(),
                        page.width() / page.height(), 0.01);
            return pdfs.folder.filePath(QStringLiteral("bands.pdf"));
        });
        g.Smartprint();
        EXPECT_EQ(pages, 1);
        EXPECT_TRUE(isCompletePdf(pdfs.folder.filePath(QStringLiteral("bands.pdf"))));
        EXPECT_TRUE(takeBoxes().isEmpty());

        EXPECT_TRUE(g.VScroll1->isVisible());
        EXPECT_EQ(g.VScroll1->value(), 100);
        EXPECT_DOUBLE_EQ(g.lblName[1].top, scrolledTop);
        EXPECT_DOUBLE_EQ(g.Picture1->innerHeightTwips(), 4200);
        EXPECT_EQ(g.window()->size(), size);
        frm7GlfB::Unload();
    }
}

} // namespace

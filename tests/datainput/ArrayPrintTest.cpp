/*
 * Draws the orthogonal array page into a RecordingTarget and checks its lines, dots and texts in
 * centimetres, then goes through the preview and the print dialog to the picture and the PDF. The
 * page takes its offsets and split pattern from frm3Ck and its paper from the current printer
 * target, which outlast a single draw, so SetUp puts them back first. ColumnEdgesCm and RowEdgesCm
 * follow those settings and are read after a draw. Before a second draw rec.ops is emptied, or the
 * lines of both pages would mix.
 */
#include "RecordingTarget.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basPrtPreView.h"
#include "datainput/frm3Ck.h"
#include "datainput/mdlTxtPrtOK.h"
#include "platform/PreviewTarget.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Toolbar.h"
#include "shell/PrintDialogTestSupport.h"
#include "shell/mdlDeclare.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <set>

namespace {

// Twips in a centimetre, 1440 / 2.54 rounded; recorded points are in twips and are divided by
// this.
constexpr double Cm = 567.0;

class ArrayPrint : public ::testing::Test {
protected:
    void SetUp() override {
        basBnksDeclare::SplitPlotMode = false;
        frm3Ck &s = frm3Ck::instance();
        s.Hidari = 0;
        s.JyouGe = 0;
        // 1 goes with the portrait paper set below; CmdMuki turns both together, to 2 and
        // landscape.
        s.YosiMuki = 1;
        s.BuN = 0;
        platform::currentPrinterTarget().setOrientation(platform::Orientation::Portrait);
        // textWidth and scaleWidth then answer in centimetres, the unit the recorded positions are
        // converted to.
        rec.setScaleMode(platform::ScaleMode::Centimetres);
    }
    void TearDown() override { EXPECT_TRUE(dialogs.unexpected().isEmpty()); }

    // The table's outer edges in centimetres, from its vertical and horizontal rules (the
    // corner's short leader lines are no rules).
    QRectF tableCm() const {
        // Starting inside out lets the first long line set every edge; with no such line the
        // rectangle gets a negative width and height.
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const auto &line : rec.lines()) {
            // Edge 10 closes the ten rows of the table as last drawn; the extra twip absorbs
            // rounding.
            if (line.a.y() > mdlTxtPrtOK::RowEdgesCm[10] * Cm + 1)
                continue; // the split-group row
            // 5 cm is 2835 twips: a leader of 600 by 720 twips is about 937 long and is dropped,
            // while the rules, 6.6 or 8.7 cm long, stay.
            if (QLineF(line.a, line.b).length() < 5 * Cm)
                continue;
            left = std::min({left, line.a.x(), line.b.x()});
            right = std::max({right, line.a.x(), line.b.x()});
            top = std::min({top, line.a.y(), line.b.y()});
            bottom = std::max({bottom, line.a.y(), line.b.y()});
        }
        return QRectF(QPointF(left / Cm, top / Cm), QPointF(right / Cm, bottom / Cm));
    }

    platform::ScriptedDialogs dialogs;
    PrintedPdfs pdfs;
    RecordingTarget rec;
};

} // namespace

TEST_F(ArrayPrint, CornerLeaderLinesAreDrawnFromTheCornerCell) {
    basPrtPreView::PrintArrayScreen(rec, 1.0);
    const QRectF table = tableCm();
    std::vector<QLineF> leaders;
    for (const auto &line : rec.lines())
        if (QLineF(line.a, line.b).length() < 5 * Cm)
            leaders.emplace_back(line.a / Cm, line.b / Cm);
    ASSERT_EQ(leaders.size(), 8u);
    // Line1 runs from the corner cell's top-left corner 600 twips right and 720 down.
    EXPECT_NEAR(leaders[0].x1(), table.left(), 0.001);
    EXPECT_NEAR(leaders[0].y1(), table.top(), 0.001);
    EXPECT_NEAR(leaders[0].x2() - leaders[0].x1(), 600.0 / 567, 0.001);
    EXPECT_NEAR(leaders[0].y2() - leaders[0].y1(), 720.0 / 567, 0.001);
}

TEST_F(ArrayPrint, TableStandsCentredAndMovesWithTheOffsetsAndThePaper) {
    // Left is half of what the 8.6772 cm table leaves of the paper: (21 - 8.6772) / 2 = 6.1614, or
    // (29.7 - 8.6772) / 2 = 10.5114. The top is 750 twips, 1.3228 cm, so an offset of 2 - 750 /
    // 567 brings it to 2 cm.
    struct Case {
        platform::Orientation paper;
        double hidari, jyouGe;
        double left, top;
    } cases[] = {
        {platform::Orientation::Portrait, 0, 0, 6.1614, 1.3228},
        {platform::Orientation::Landscape, 0, 0, 10.5114, 1.3228},
        {platform::Orientation::Portrait, -2, 0, 4.1614, 1.3228},
        {platform::Orientation::Portrait, 0, 2 - 750.0 / 567, 6.1614, 2.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        frm3Ck &s = frm3Ck::instance();
        s.Hidari = c.hidari;
        s.JyouGe = c.jyouGe;
        platform::currentPrinterTarget().setOrientation(c.paper);
        rec.ops.clear();
        basPrtPreView::PrintArrayScreen(rec, 1.0);
        const QRectF table = tableCm();
        EXPECT_NEAR(table.left(), c.left, 0.001);
        EXPECT_NEAR(table.width(), 8.6772, 0.001);
        EXPECT_NEAR(table.top(), c.top, 0.001);
        EXPECT_NEAR(table.height(), 6.6137, 0.001);
        // The level code of run 1, column 1 is centred in its cell.
        const auto *heading = rec.text(s.Text1[0]->text());
        ASSERT_TRUE(heading);
        // textWidth measures in the font size set at the moment, so the heading's size is set
        // before its width is taken.
        rec.setFontSize(15.75);
        const double cellLeft = c.left + 615.0 / 567;
        EXPECT_NEAR(heading->a.x() / Cm + rec.textWidth(heading->text) / 2,
                    cellLeft + 615.0 / 567 / 2, 0.01);
        // The title lines are centred on the drawing width, moved by the left offset.
        const auto *name = rec.text(QStringLiteral("Ｌ８"));
        ASSERT_TRUE(name);
        rec.setFontSize(12);
        EXPECT_NEAR(name->a.x() / Cm + rec.textWidth(name->text) / 2,
                    rec.scaleWidth() / 2 + c.hidari, 0.01);
    }
}

TEST_F(ArrayPrint, TheHeadingRowAndTheOddRunsAreShaded) {
    basPrtPreView::PrintArrayScreen(rec, 1.0);
    const double *X = mdlTxtPrtOK::ColumnEdgesCm.data();
    const double *Y = mdlTxtPrtOK::RowEdgesCm.data();
    // Rows of the table: 0 the headings, 1 the column numbers, 2 + r - 1 run r.
    std::set<int> shadedRows;
    for (const auto &dot : rec.dots()) {
        const double x = dot.a.x() / Cm, y = dot.a.y() / Cm;
        EXPECT_EQ(dot.colour, QColor(0, 255, 255));
        // A dot on an edge counts to the row above it, so no dot falls in two rows.
        for (int row = 0; row < 10; ++row)
            if (y > Y[row] && y <= Y[row + 1]) {
                shadedRows.insert(row);
                // The corner cell stays white.
                if (row < 2) {
                    EXPECT_GT(x, X[1]);
                }
            }
    }
    EXPECT_EQ(shadedRows, (std::set<int>{0, 2, 4, 6, 8})); // headings, runs 1, 3, 5 and 7

    // The preview draws the same page: five bands of shading down the picture.
    frm3Ck::instance().FileMenuIndex2[1]->trigger();
    basPrtPreView::ArrayPrintPreview *preview = basPrtPreView::ArrayPreview();
    ASSERT_TRUE(preview);
    const QImage image = preview->Picture1->image();
    int bands = 0;
    bool inBand = false;
    // A scan line is cyan when one pixel is, and a band is counted where a cyan line follows one
    // that is not.
    for (int y = 0; y < image.height(); ++y) {
        bool cyan = false;
        for (int x = 0; x < image.width() && !cyan; ++x) {
            const QColor c = image.pixelColor(x, y);
            cyan = c.red() < 100 && c.green() > 200 && c.blue() > 200;
        }
        if (cyan && !inBand)
            ++bands;
        inBand = cyan;
    }
    // Rows 0, 2, 4, 6 and 8 are shaded with an unshaded row between them, so the bands do not run
    // together.
    EXPECT_EQ(bands, 5);
    QTest::mouseClick(preview->CmdHei, Qt::LeftButton);
}

TEST_F(ArrayPrint, SplitGroupRowFollowsThePattern) {
    frm3Ck &s = frm3Ck::instance();
    basPrtPreView::PrintArrayScreen(rec, 1.0);
    // The top of 750 twips and the height of 3750 make 4500 / 567 = 7.9365 cm.
    EXPECT_NEAR(tableCm().bottom(), 7.9365, 0.001);
    for (const auto &line : rec.lines())
        EXPECT_LE(line.a.y() / Cm, 7.9366) << "no group row while the method is off";

    basBnksDeclare::SplitPlotOn();
    basBnksDeclare::ShowSplitGroups(s);
    basBnksDeclare::SelectSplitPattern(1);
    s.BuN = 1;
    rec.ops.clear();
    basPrtPreView::PrintArrayScreen(rec, 1.0);
    const double *X = mdlTxtPrtOK::ColumnEdgesCm.data();
    EXPECT_NEAR(mdlTxtPrtOK::RowEdgesCm[11], 8.4365, 0.001);
    // Upright lines have equal x; a first point below 8.4 cm fits those recorded from the group
    // row's bottom edge at 8.4365.
    std::vector<double> separators;
    for (const auto &line : rec.lines())
        if (line.a.x() == line.b.x() && line.a.y() / Cm > 8.4)
            separators.push_back(line.a.x() / Cm);
    // The frame's two sides and the separators after the groups of 1, 2 and 4 columns.
    std::sort(separators.begin(), separators.end());
    separators.erase(std::unique(separators.begin(), separators.end(),
                                 [](double a, double b) { return std::abs(a - b) < 1e-6; }),
                     separators.end());
    ASSERT_EQ(separators.size(), 4u);
    // Column 0 lies outside the frame, so the groups hold column 1, columns 2 and 3, and columns 4
    // to 7.
    EXPECT_NEAR(separators[0], X[1], 1e-6);
    EXPECT_NEAR(separators[1], X[2], 1e-6);
    EXPECT_NEAR(separators[2], X[4], 1e-6);
    EXPECT_NEAR(separators[3], X[8], 1e-6);
    for (int g = 1; g <= 3; ++g)
        EXPECT_TRUE(rec.text(s.LblBnks[g]->text())) << g;
    // SetUp clears only the flag; this also hides the group frame on the screen.
    basBnksDeclare::SplitPlotOff();
}

TEST_F(ArrayPrint, PreviewListsSetTheOffsets) {
    frm3Ck &s = frm3Ck::instance();
    s.FileMenuIndex2[1]->trigger();
    basPrtPreView::ArrayPrintPreview *preview = basPrtPreView::ArrayPreview();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->Picture1->isHidden());
    EXPECT_TRUE(s.Frame1->isHidden());
    EXPECT_EQ(preview->Text2->text(), QStringLiteral("1.3cm"));
    // setCurrentText does not send activated, which Qt keeps for a choice by the user, so it is
    // sent by hand.
    const auto choose = [](QComboBox *list, const QString &entry) {
        list->setCurrentText(entry);
        emit list->activated(list->currentIndex());
    };
    choose(preview->Combo1, QStringLiteral("3㎝"));
    // The centred edge is taken as 6.16 here: 3 - 6.16 = -3.16, and 6.1614 - 3.16 leaves the edge
    // at 3.0014.
    EXPECT_NEAR(s.Hidari, -3.16, 1e-9);
    EXPECT_NEAR(mdlTxtPrtOK::ColumnEdgesCm[0], 3.0014, 0.001);
    QTest::mouseClick(preview->CmdMuki, Qt::LeftButton);
    EXPECT_EQ(s.YosiMuki, 2);
    EXPECT_EQ(platform::currentPrinterTarget().orientation(), platform::Orientation::Landscape);
    // Turning the paper keeps the offset: 10.5114 - 3.16 = 7.3514.
    EXPECT_NEAR(mdlTxtPrtOK::ColumnEdgesCm[0], 7.3514, 0.001);
    choose(preview->Combo1, QStringLiteral("中央"));
    EXPECT_EQ(s.Hidari, 0);
    choose(preview->Combo2, QStringLiteral("1㎝"));
    EXPECT_NEAR(s.JyouGe, 1 - 750.0 / 567, 1e-9);
    EXPECT_NEAR(mdlTxtPrtOK::RowEdgesCm[0], 1.0, 1e-9);
    QTest::mouseClick(preview->CmdMuki, Qt::LeftButton);
    EXPECT_EQ(s.YosiMuki, 1);
    QTest::mouseClick(preview->CmdHei, Qt::LeftButton);
    EXPECT_TRUE(preview->Picture1->isHidden());
    EXPECT_FALSE(s.Frame1->isHidden());
    EXPECT_TRUE(pdfs.files().isEmpty());
}

TEST_F(ArrayPrint, PrintThroughTheDialogMakesOnePdfPage) {
    frm3Ck &s = frm3Ck::instance();
    QTest::mouseClick(s.Toolbar2->button(QStringLiteral("PRINT")), Qt::LeftButton);
    EXPECT_EQ(basPrterDiaLog::PrintCaller, basPrterDiaLog::PrintCallerCode::Array);
    pressPrint();
    ASSERT_EQ(pdfs.files().size(), 1);
    EXPECT_TRUE(isCompletePdf(pdfs.file(1)));
    // A4 upright in points: 21 / 2.54 * 72 = 595 and 29.7 / 2.54 * 72 = 842.
    EXPECT_EQ(printtest::pageShapes(pdfs.file(1)), QStringList({"595x842"}));
    EXPECT_EQ(platform::currentPrinterTarget().scaleMode(), platform::ScaleMode::Centimetres);
}

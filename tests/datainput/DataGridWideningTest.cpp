#include "DataInputTestSupport.h"

#include "datainput/basDateInput.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "platform/Placement.h"
#include "shell/mdlDeclare.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <vector>

// A figure wider than the data columns widens them all. The grid stays where the user has it,
// its captions follow the grown columns, and a click that ends such an entry lands on the cell
// the user pointed at, on each of the data grids that share the widening.
namespace {

using Kind = DataSpec::Kind;

// A caption box and the grid columns it heads.
struct Caption {
    QLineEdit *box;
    int first;
    int last;
};

// Every caption box of the screen with its columns, as the layout of the kind gives them.
std::vector<Caption> captions(frm5DBf &screen) {
    std::vector<Caption> all;
    const int cols = screen.grid()->Cols();
    const auto add = [&](QLineEdit *box, std::int64_t first, std::int64_t width) {
        if (first < cols)
            all.push_back({box, static_cast<int>(first),
                           static_cast<int>(std::min<std::int64_t>(first + width - 1, cols - 1))});
    };
    const int levels = mdlDeclare::OuterFactorDf + 1;
    if (basKRBnRui::MultiValueMode) {
        const int C = basKRBnRui::ClassifiedClassCount, S = basKRBnRui::SampleCount;
        for (int o = 0; o < levels; ++o) {
            add(screen.txtHyoji[o], std::int64_t{o} * S * C + 1, std::int64_t{S} * C);
            for (int s = 1; s <= S; ++s)
                add(screen.txtKuRi[s + S * o], (std::int64_t{o} * S + s - 1) * C + 1, C);
        }
    } else if (mdlDeclare::OuterFactorDf >= 1) {
        const int width = basDateInput::BlockWidth();
        for (int o = 0; o < levels; ++o)
            add(screen.txtHyoji[o], std::int64_t{o} * width + 1, width);
    }
    return all;
}

// Each box over the part of its columns in view (between the run-number column and the grid's
// right edge), hidden when none of it shows.
void expectCaptionsOverTheirColumns(frm5DBf &screen) {
    platform::Grid &grid = *screen.grid();
    const double from = grid.ColPos(0) + grid.ColWidth(0);
    const double to = (grid.viewport()->geometry().right() + 1) * 15.0;
    for (const Caption &c : captions(screen)) {
        SCOPED_TRACE(c.box->text().toStdString());
        const double left = std::max<double>(grid.ColPos(c.first), from);
        const double right = std::min<double>(grid.ColPos(c.last) + grid.ColWidth(c.last), to);
        if (right <= left) {
            EXPECT_FALSE(c.box->isVisible());
            continue;
        }
        ASSERT_TRUE(c.box->isVisible());
        EXPECT_NEAR(platform::leftTwips(c.box), platform::leftTwips(&grid) + left + 30, 15);
        EXPECT_NEAR(platform::widthTwips(c.box), right - left, 15);
    }
}

// The grid's top-left corner on the display.
QPoint onDisplay(platform::Grid &grid) {
    return grid.mapToGlobal(QPoint(0, 0));
}

class DataGridWidening : public DataScreenFixture {};

} // namespace

TEST_F(DataGridWidening, AWideFigureKeepsTheGridInPlaceItsCaptionsOverTheirColumnsAndTheClick) {
    const struct {
        const char *name;
        DataSpec spec;
    } cases[] = {
        {"measured data, outer factor", {Kind::Measured, 0, 3, 10, false}},
        {"classified data, outer factor", {Kind::ClassifiedCounts, 4, 3, 5, false}},
        {"multiple values, outer factor", {Kind::MultipleMeasured, 20, 3, 2, false}},
        {"measured data", {Kind::Measured, 0, 0, 4, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frm5DBf &screen = openDataScreen(c.spec);
        platform::Grid &grid = *screen.grid();
        const int laidOut = grid.ColWidth(1);
        const QPoint corner = onDisplay(grid);
        const double titleBottom =
            platform::topTwips(screen.LabelJmei) + platform::heightTwips(screen.LabelJmei);
        grid.setLeftCol(2);
        QCoreApplication::processEvents();

        typeCell(screen, 2, 3, QStringLiteral("1284.375"));
        QCoreApplication::processEvents();
        ASSERT_GT(grid.ColWidth(1), laidOut) << "the figure widened the columns";
        // A grid of a few columns may move to show them all; a wider one stays where it was.
        const bool few = grid.Cols() <= 7;
        if (!few) {
            EXPECT_EQ(onDisplay(grid), corner) << "the grid stayed where it was";
        }
        // The outer-level captions standing above the multi-value grid stay clear of the
        // experiment name.
        if (basKRBnRui::MultiValueMode) {
            double captionsTop = platform::topTwips(&grid);
            for (const Caption &cap : captions(screen))
                if (cap.box->isVisible())
                    captionsTop = std::min(captionsTop, platform::topTwips(cap.box));
            EXPECT_GE(platform::topTwips(screen.Frame1) + captionsTop, titleBottom);
        }
        EXPECT_LE(platform::topTwips(screen.Frame1) + platform::heightTwips(screen.Frame1),
                  platform::heightTwips(screen.Frame2));
        expectCaptionsOverTheirColumns(screen);

        // An even wider figure typed and left open; the user clicks a cell as the grid shows
        // it, and that click writes the figure, widening the columns under the pointer.
        grid.setRow(4);
        grid.setCol(3);
        grid.setFocus();
        QTest::keyClicks(&grid, QStringLiteral("9"));
        QTest::keyClicks(screen.txtForEdit, QStringLiteral("8765432.125"));
        QCoreApplication::processEvents();
        const int before = grid.ColWidth(1);
        const QPoint target(grid.ColPos(5) / 15 + grid.ColWidth(5) / 30,
                            grid.RowPos(7) / 15 + grid.RowHeight(7) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, target - grid.viewport()->pos());
        ASSERT_GT(grid.ColWidth(1), before);
        EXPECT_EQ(grid.TextMatrix(4, 3), QStringLiteral("98765432.125"));
        EXPECT_EQ(grid.Row(), 7);
        EXPECT_EQ(grid.Col(), 5);
        QCoreApplication::processEvents();
        if (!few) {
            EXPECT_EQ(onDisplay(grid), corner);
        }
        expectCaptionsOverTheirColumns(screen);
    }
}

// A figure typed and ended with Enter in a column right of the first one shown widens every
// column: the cell just typed stays wholly in view, and a click then lands on the cell drawn
// under the pointer. Scrolled part-way, and to the far end, where the wider columns leave less
// to scroll.
TEST_F(DataGridWidening, ATypedWideFigureKeepsItsCellInView) {
    const struct {
        const char *name;
        DataSpec spec;
    } cases[] = {
        {"largest measured design", {Kind::Measured, 0, 36, 100, false}},
        {"measured data, varying repetitions", {Kind::Measured, 0, 0, 40, true}},
        {"counted data, outer factor", {Kind::Counted, 0, 4, 12, false}},
        {"classified data, outer factor", {Kind::ClassifiedCounts, 5, 3, 5, false}},
        {"multiple values, outer factor", {Kind::MultipleMeasured, 20, 3, 2, false}},
        {"measured shares", {Kind::MeasuredShares, 6, 0, 8, false}},
    };
    for (const auto &c : cases) {
        for (const bool farEnd : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (farEnd ? ", at the far end" : ", part-way"));
            frm5DBf &screen = openDataScreen(c.spec);
            platform::Grid &grid = *screen.grid();
            grid.setLeftCol(farEnd ? grid.Cols() - 1 : 5);
            QCoreApplication::processEvents();
            // The last column shown whole, right of the first one shown.
            int col = grid.LeftCol();
            while (col + 1 < grid.Cols() && grid.ColIsVisible(col + 1))
                ++col;
            ASSERT_GT(col, grid.LeftCol());
            const int laidOut = grid.ColWidth(col);

            typeCell(screen, 2, col, QStringLiteral("98765432.125"));
            QCoreApplication::processEvents();
            ASSERT_GT(grid.ColWidth(col), laidOut) << "the figure widened the columns";
            EXPECT_EQ(grid.TextMatrix(2, col), QStringLiteral("98765432.125"));

            // The cell between the run-number column and the visible area's right edge.
            const QRect area = grid.viewport()->geometry();
            const int left = grid.ColPos(col) / 15;
            const int right = left + grid.ColWidth(col) / 15;
            EXPECT_GE(left, grid.ColPos(0) / 15 + grid.ColWidth(0) / 15);
            EXPECT_LE(right, area.right() + 1);
            EXPECT_TRUE(grid.ColIsVisible(col));

            // A click in the middle of the typed cell's column, two rows down.
            const QPoint target((left + right) / 2, grid.RowPos(4) / 15 + grid.RowHeight(4) / 30);
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, target - area.topLeft());
            EXPECT_EQ(grid.Row(), 4);
            EXPECT_EQ(grid.Col(), col);
            if (mdlDeclare::OuterFactorDf >= 1)
                expectCaptionsOverTheirColumns(screen);
        }
    }
}

#include "platform/Grid.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using platform::Grid;

namespace {

// The borders as the grid paints them: each fixed cell raised (light top and left edges, shadow
// right and bottom edges, the shadow winning the two corners where they meet), each scrollable
// cell closed by a grey line on its right and bottom edges. The borders of neighbouring cells
// are drawn together, so the joins between cells, and the join across a hidden column, are
// where a pixel would go missing or take the wrong colour.
TEST(GridPaint, BordersOfFixedAndScrollableCellsKeepTheirColoursAtEveryJoin) {
    auto host = std::make_unique<QWidget>();
    host->resize(400, 300);
    auto *grid = new Grid(host.get());
    grid->setGeometry(10, 10, 300, 200);
    grid->setRows(4);
    grid->setCols(4);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    for (int r = 0; r < 4; ++r)
        grid->setRowHeight(r, 300); // 20 pixels
    for (int c = 0; c < 4; ++c)
        grid->setColWidth(c, 600); // 40 pixels
    grid->setColWidth(2, 0);
    grid->setCellBackColor(2, 3, QColor(255, 255, 0));
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    const QImage image = grid->viewport()->grab().toImage();

    // The cell's rectangle in the viewport's pixels.
    const auto cell = [&](int row, int col) {
        const QPoint origin = grid->viewport()->pos();
        return QRect(grid->ColPos(col) / 15 - origin.x(), grid->RowPos(row) / 15 - origin.y(),
                     grid->ColWidth(col) / 15, grid->RowHeight(row) / 15);
    };
    const QColor light(255, 255, 255), shadow(128, 128, 128), line(192, 192, 192);
    const QColor yellow(255, 255, 0);
    struct Case {
        const char *where;
        QPoint at;
        QColor colour;
    };
    const QRect corner = cell(0, 0), heading = cell(0, 1), label = cell(2, 0);
    const QRect first = cell(1, 1), below = cell(2, 1), shaded = cell(2, 3);
    const Case cases[] = {
        {"fixed cell, top edge", heading.topLeft() + QPoint(5, 0), light},
        {"fixed cell, left edge", heading.topLeft() + QPoint(0, 5), light},
        {"fixed cell, top-right corner", heading.topRight(), shadow},
        {"fixed cell, bottom-left corner", heading.bottomLeft(), shadow},
        {"fixed cell, right edge", heading.topRight() + QPoint(0, 5), shadow},
        {"fixed cell, bottom edge", heading.bottomLeft() + QPoint(5, 0), shadow},
        {"corner cell meets the heading row", corner.topRight(), shadow},
        {"run label under another, top edge", label.topLeft() + QPoint(5, 0), light},
        {"run label, bottom-right corner", label.bottomRight(), shadow},
        {"scrollable cell, right edge at its top", first.topRight(), line},
        {"scrollable cell, right edge at the next row's top", below.topRight(), line},
        {"scrollable cell, bottom edge", first.bottomLeft() + QPoint(5, 0), line},
        {"bottom edge across the hidden column", shaded.bottomLeft(), line},
        {"shaded cell inside", shaded.center(), yellow},
        {"shaded cell, right edge", shaded.topRight() + QPoint(0, 5), line},
    };
    for (const Case &c : cases)
        EXPECT_EQ(image.pixelColor(c.at).name().toStdString(), c.colour.name().toStdString())
            << c.where;
}

} // namespace

// The layout of the level-mean grid, shared by the evaluation screen and the back-data window:
// the level-table writers find a level's value by its row label and these columns.

#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "leveltables/bas7IDB.h"
#include "multivalue/basKRBnRui.h"
#include "platform/AppInfo.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "shell/mdlDeclare.h"

#include <algorithm>

namespace {

constexpr int LevelMeanRows = 400;
constexpr double GridLeft = 300;
constexpr double GridWidth = 9255;
constexpr double RowHeight = 300;

void placeGrid(platform::Grid &grid) {
    platform::setLeftTwips(&grid, GridLeft);
    platform::setWidthTwips(&grid, GridWidth);
}

} // namespace

// The layout for fewer than three classes: label, value, "±" and half-width in columns 0 to 3. The
// headings in row 0 say it all, so the captions above the grid are hidden.
void frm7KandS::KandSFlxSpec_Z(platform::Grid &grid,
                               platform::ControlArray<platform::Label> &labels) {
    using platform::Grid;
    for (int index = 0; index <= 4; ++index)
        labels[index]->hide();

    placeGrid(grid);
    // Columns 0, 1 and 3 share what is left after 500 twips for the "±" column and 378 held back:
    // (9255 - 500 - 378) / 3 is about 2792 each.
    const double w = (platform::widthTwips(&grid) - 500 - 378) / 3;
    grid.setRows(LevelMeanRows);
    grid.setCols(6);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setRowHeight(r, RowHeight);
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setColWidth(c, w);
    // These widths must follow the loop, which gives every column the width w. Columns 4 and 5
    // exist but do not show.
    grid.setColWidth(2, 500);
    grid.setColWidth(4, 0);
    grid.setColWidth(5, 0);

    for (int c = 0; c < grid.Cols(); ++c)
        grid.setFixedAlignment(c, Grid::Align::Center);
    grid.setColAlignment(0, Grid::Align::Center);
    grid.setColAlignment(2, Grid::Align::Center);

    grid.setTextMatrix(0, 0, QStringLiteral("因子名"));
    grid.setTextMatrix(0, 1, QStringLiteral("データ"));
    grid.setTextMatrix(0, 2, QStringLiteral("±"));
    grid.setTextMatrix(0, 3, QStringLiteral("信頼限界"));
}

void frm7KandS::KandSFlxSpec(platform::Grid &grid,
                             platform::ControlArray<platform::Label> &labels) {
    const int c = mdlDeclare::SimpleClassCount;
    const int a = basDateInput::AccumulationOffset;
    // Ordered classes have cumulative shares, and the half-widths belong to those.
    LayoutClassColumns(grid, labels, {c, a, 5 * c + 3, !basKRBnRui::UnorderedClasses});
}

// Serves scrolling after KandSFlxSpec, and must pass the same class count and offset as that
// layout did, because the limit column it set is reused here.
void frm7KandS::lblNamaePos(platform::Grid &grid, platform::ControlArray<platform::Label> &labels) {
    PlaceClassCaptions(grid, labels, mdlDeclare::SimpleClassCount,
                       basDateInput::AccumulationOffset);
}

// Columns run: row label, two hidden columns, c class shares, c - a cumulative shares, "±" at u,
// then c - a half-widths. With c = 4 and a = 1, u is 2 * 4 - 1 + 3 = 10: classes stand in 3 to 6,
// cumulative shares in 7 to 9 and half-widths in 11 to 13.
void frm7KandS::LayoutClassColumns(platform::Grid &grid,
                                   platform::ControlArray<platform::Label> &labels,
                                   const ClassColumns &layout) {
    using platform::Grid;
    const int c = layout.classes;
    const int a = layout.offset;
    const QString limitPrefix = layout.cumulativeLimitHeads ? QStringLiteral("累積") : QString();

    placeGrid(grid);
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    grid.setColAlignment(0, Grid::Align::Center);
    // Widths and alignments are set on 100 columns first, and the count is cut to the layout's own
    // further down. KandSFlxSpec asks for 5c + 3 columns, which stays within 100 up to 19 classes.
    grid.setCols(100);
    grid.setRows(LevelMeanRows);
    for (int r = 0; r < grid.Rows(); ++r)
        grid.setRowHeight(r, RowHeight);
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.setColWidth(col, 1000);
        grid.setFixedAlignment(col, Grid::Align::Center);
    }
    grid.setColWidth(0, 1200);
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 0);

    const int u = 2 * c - a + 3;
    // Shared state: the caption code reads the "±" column from here, so it must be set before
    // PlaceClassCaptions is called below.
    bas7IDB::LimitColumnStart = u;
    grid.setCols(layout.columns);

    for (int k = 1; k <= c; ++k)
        grid.setTextMatrix(0, k + 2, QStringLiteral("%1組").arg(k));
    for (int k = 1; k <= c - a; ++k)
        grid.setTextMatrix(0, c + k + 2, QStringLiteral("累積%1組").arg(k));
    grid.setColWidth(u, 375);
    grid.setTextMatrix(0, u, QStringLiteral("±"));
    for (int k = 1; k <= c - a; ++k)
        grid.setTextMatrix(0, u + k, limitPrefix + QStringLiteral("%1組").arg(k));

    PlaceClassCaptions(grid, labels, c, a);
}

// First and last columns are both inclusive. The bounds depend on LimitColumnStart, so the class
// layout must have run before with the same class count and offset.
std::vector<platform::GridReport::ColumnGroup> frm7KandS::ClassCaptionGroups(int classes,
                                                                             int offset) {
    const int c = classes;
    const int a = offset;
    const int u = bas7IDB::LimitColumnStart;
    // The class columns follow the two hidden columns after the row labels.
    return {{1, c + 2, QStringLiteral("データ")},
            {c + 3, u - 1, QStringLiteral("累積データ")},
            {u + 1, u + c - a, QStringLiteral("信頼限界")}};
}

void frm7KandS::PlaceClassCaptions(platform::Grid &grid,
                                   platform::ControlArray<platform::Label> &labels, int classes,
                                   int offset) {
    const int u = bas7IDB::LimitColumnStart;
    // Callers ask for the column after a group's last one, which may lie past the grid. The right
    // edge of the last column then stands in for it.
    const auto pos = [&grid](int col) {
        return col < grid.Cols() ? grid.ColPos(col)
                                 : grid.ColPos(grid.Cols() - 1) + grid.ColWidth(grid.Cols() - 1);
    };
    // A group wider than the grid shows its caption centred over the part of it in view: the
    // label keeps its group's span, and the parts scrolled under the row labels or past the
    // grid's right edge become margins.
    const double inViewLeft = grid.ColWidth(0);
    const double inViewRight = platform::widthTwips(&grid);
    // A null caption keeps the label's present text, while an empty string clears it. As an
    // example of the margins, a group at left = -800 with width 4000, under a label column of
    // 1200, gets a left margin of 2000 twips, so its text is centred between 1200 and 3200.
    const auto place = [&](int index, double left, double width, const QString *caption) {
        platform::Label *label = labels[index];
        width = std::max(0.0, width);
        platform::setLeftTwips(label, left);
        platform::setWidthTwips(label, width);
        if (caption)
            label->setText(*caption);
        const auto pixels = [](double twips) {
            return static_cast<int>(std::max(0.0, twips) / platform::TwipsPerPixel);
        };
        // Label 0 lies over the label column itself. The margin rule would take that column's
        // whole width from it and leave no room for text.
        if (index == 0)
            label->setContentsMargins(0, 0, 0, 0);
        else
            label->setContentsMargins(pixels(inViewLeft - left), 0,
                                      pixels(left + width - inViewRight), 0);
        label->show();
    };
    const QString none;
    const auto groups = ClassCaptionGroups(classes, offset);
    // The width runs to the start of the column after the last one, so that the last column is
    // included.
    const auto span = [&](const platform::GridReport::ColumnGroup &group) {
        return std::make_pair(pos(group.first), pos(group.last + 1) - pos(group.first));
    };

    place(0, 0, grid.ColWidth(0), nullptr);
    for (int index : {1, 2}) {
        const auto [left, width] = span(groups[static_cast<size_t>(index - 1)]);
        place(index, left, width, &groups[static_cast<size_t>(index - 1)].caption);
    }
    // The label over the "±" column must be blank. The back-data window gives label 3 a text when
    // it is built, and this clears it.
    place(3, pos(u), pos(u + 1) - pos(u), &none);
    const auto [left, width] = span(groups[2]);
    place(4, left, width, &groups[2].caption);
    // The label over the row labels stays in front when the groups scroll under it.
    labels[0]->raise();
}

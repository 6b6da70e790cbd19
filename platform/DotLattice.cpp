#include "platform/DotLattice.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <tuple>

namespace platform {

namespace {

struct Column {
    QSizeF dot;
    double left;
    QVector<double> rows;
};

// The dots sorted by size, then column, then row, gathered into columns.
QVector<Column> dotColumns(QVector<QRectF> dots) {
    const auto key = [](const QRectF &r) {
        return std::make_tuple(r.width(), r.height(), r.x(), r.y());
    };
    const auto before = [&](const QRectF &a, const QRectF &b) { return key(a) < key(b); };
    // The shadings are drawn column by column, so the dots mostly come in order already.
    if (!std::is_sorted(dots.begin(), dots.end(), before))
        std::sort(dots.begin(), dots.end(), before);
    QVector<Column> columns;
    for (const QRectF &dot : dots) {
        if (columns.isEmpty() || columns.last().dot != dot.size() || columns.last().left != dot.x())
            columns.append({dot.size(), dot.x(), {}});
        QVector<double> &rows = columns.last().rows;
        if (rows.isEmpty() || rows.last() != dot.y())
            rows.append(dot.y());
    }
    return columns;
}

// The lattice's dots as the bands of its columns, clipped to the bands of its rows. The filled
// bands keep the dots' own left edges and widths, and the clip bands the dots' own tops and
// heights, so the dots' edges fall where the single dots' would.
//
// The rasterisers of some PDF viewers move such shapes by a fraction of a pixel unless they are
// drawn just so: a clip band that ends on a line next to a filled band loses or adds part of a
// pixel there, so the row bands reach across the whole page and beyond; a clip that is a single
// rectangle is applied to whole pixel rows, and a filled single rectangle is snapped to whole
// pixels (as a ruled box would be), so a lone row or column is given twice over, whole and in part.
void fillByBands(QPainter &painter, const DotLattice &lattice) {
    const double w = lattice.dot.width();
    const double h = lattice.dot.height();
    const double top = lattice.rows.first() - h;
    const double height = lattice.rows.last() + 2 * h - top;
    const double page = painter.device() ? painter.device()->width() : 0.0;
    const double left = std::min(0.0, lattice.columns.first()) - page - w;
    const double width = std::max(page, lattice.columns.last()) + page + 2 * w - left;

    QPainterPath clip;
    clip.setFillRule(Qt::WindingFill); // bands that overlap stay inside
    for (double y : lattice.rows)
        clip.addRect(left, y, width, h);
    if (lattice.rows.size() == 1)
        clip.addRect(left, lattice.rows.first(), width / 2, h);
    QVector<QRectF> bands;
    for (double x : lattice.columns)
        bands.append(QRectF(x, top, w, height));
    if (lattice.columns.size() == 1)
        bands.append(QRectF(lattice.columns.first(), top, w, height / 2));
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.drawRects(bands.constData(), int(bands.size()));
    painter.restore();
}

} // namespace

QVector<DotLattice> dotLattices(const QVector<QRectF> &dots) {
    QVector<Column> columns = dotColumns(dots);
    // Columns with the same rows side by side, each lattice's columns still from left to right.
    const auto key = [](const Column &c) {
        return std::make_tuple(c.dot.width(), c.dot.height(), std::cref(c.rows));
    };
    std::stable_sort(columns.begin(), columns.end(),
                     [&](const Column &a, const Column &b) { return key(a) < key(b); });
    QVector<DotLattice> lattices;
    for (Column &column : columns) {
        if (lattices.isEmpty() || lattices.last().dot != column.dot ||
            lattices.last().rows != column.rows)
            lattices.append({column.dot, {}, std::move(column.rows)});
        lattices.last().columns.append(column.left);
    }
    return lattices;
}

void fillDotLattices(QPainter &painter, const QVector<QRectF> &dots) {
    // A lone dot is a single rectangle already.
    if (dots.size() < 2) {
        painter.drawRects(dots.constData(), int(dots.size()));
        return;
    }
    for (const DotLattice &lattice : dotLattices(dots))
        fillByBands(painter, lattice);
}

} // namespace platform

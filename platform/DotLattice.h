#pragma once

#include <QRectF>
#include <QSizeF>
#include <QVector>

class QPainter;

// The light dot shading behind table headings is tens of thousands of dots a page, set out on a
// lattice: every column of dots holds the same rows. A page description that keeps each drawing
// operation (a PDF page) need not state every dot: the dots of a lattice are exactly where its
// column bands cross its row bands, so one band per column and one per row put the same dots on
// the paper.
namespace platform {

// Dots of one size whose columns all hold the same rows: every (column, row) pair is a dot.
struct DotLattice {
    QSizeF dot;
    QVector<double> columns; // the dots' left edges, ascending
    QVector<double> rows;    // the dots' top edges, ascending
};

// The dots grouped into lattices: columns of one dot size with the same rows share a lattice,
// wherever they stand. Every dot lands in exactly one lattice, at exactly its own coordinates; a
// dot given twice counts once.
QVector<DotLattice> dotLattices(const QVector<QRectF> &dots);

// Fills the dots with the painter's brush (its pen should be Qt::NoPen), each lattice as the
// bands of its columns clipped to the bands of its rows: one rectangle a column and one a row
// where there was one a dot. A lone dot is filled as it is.
void fillDotLattices(QPainter &painter, const QVector<QRectF> &dots);

} // namespace platform

#pragma once

#include <optional>

// The level means behind every level-mean table: the mean of the data (for classified data the
// share of one class) over the runs of the L8 array at which one factor stands at a level, or
// two factors at a pair of levels, over all outer levels or at one of them. They only read the
// run data, the level table and the analysis-of-variance table.
//
// Rows are rows of the analysis-of-variance table; levels, classes and outer levels count from
// 1. There is no value when no data value entered the sum: no run at the level, or a row whose
// symbol names no array column (such a row is never read through another factor's column).
namespace frm5DatIptB {

// Over the runs where the row's column holds the level, all outer levels. With two classes it
// always reads the count of the first class.
std::optional<double> KxSx(int M, int kno, int Sno);
// Over all eight runs at one outer level.
std::optional<double> KxRx(int kno, int Rno);
// Over the runs where the row's column holds the level, at one outer level.
std::optional<double> KxRxSx(int M, int Sno, int Rno, int kno);
// Over the runs where the two rows' columns hold the two levels, all outer levels.
std::optional<double> KxAxBx(int MA, int MB, int SnoA, int SnoB, int kno);
// The same at one outer level.
std::optional<double> KxRxAxBx(int MA, int MB, int SnoA, int SnoB, int kno, int Rno);

} // namespace frm5DatIptB

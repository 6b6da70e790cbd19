#pragma once

#include "platform/FQuantile.h"

// The F quantile that the level-mean tables, the confidence limits of process averages and the
// multi-value analysis scale their half-widths with.
namespace mdlHykFnction {

// F(0.05; 1, df): the upper 5 % point with one numerator degree of freedom. df is rounded to a
// whole number, halves to even; below 1 there is no value and the result says why.
platform::FQuantileResult FCriticalFivePercent(double df);

} // namespace mdlHykFnction

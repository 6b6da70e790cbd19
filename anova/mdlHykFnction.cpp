/*
 * Fixes probability and numerator degrees of freedom and passes the platform's result through
 * unchanged.
 */
#include "anova/mdlHykFnction.h"

namespace mdlHykFnction {

platform::FQuantileResult FCriticalFivePercent(double df) {
    return platform::upperF(0.05, 1, df);
}

} // namespace mdlHykFnction

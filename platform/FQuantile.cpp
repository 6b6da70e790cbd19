/*
 * Computes upper percentage points of the F distribution with Boost.Math. Degrees of freedom are
 * rounded first and then checked, so 0.5 becomes 0 and is refused; each failure comes back as a
 * message instead of a value.
 */
#include "platform/FQuantile.h"

#include "platform/NumberText.h"

#include <boost/math/distributions/fisher_f.hpp>

#include <cmath>
#include <cstdint>
#include <exception>

namespace platform {

FQuantileResult upperF(double alpha, double df1, double df2) {
    const std::int32_t n1 = roundToInt32(df1);
    const std::int32_t n2 = roundToInt32(df2);
    if (n1 < 1 || n2 < 1) {
        return {std::nullopt, QStringLiteral("自由度 (%1, %2) に F 分布の上側確率点はありません。"
                                             "自由度は 1 以上が必要です。")
                                  .arg(n1)
                                  .arg(n2)};
    }
    // Written as a negation so that a NaN, which fails both comparisons, is refused as well.
    if (!(alpha > 0 && alpha < 1)) {
        return {std::nullopt, QStringLiteral("確率 %1 に F 分布の上側確率点はありません。")
                                  .arg(generalNumberText(alpha))};
    }
    try {
        const boost::math::fisher_f_distribution<double> distribution(n1, n2);
        // The complement takes alpha as the upper tail itself, which keeps the precision that
        // forming 1 - alpha would lose for a tiny alpha.
        const double value = boost::math::quantile(boost::math::complement(distribution, alpha));
        if (std::isfinite(value))
            return {value, {}};
    } catch (const std::exception &) {
        // Falls through to the refusal below: the caller gets a reason, not an exception.
    }
    return {std::nullopt, QStringLiteral("F 分布の上側確率点 F(%1; %2, %3) を求められません。")
                              .arg(generalNumberText(alpha))
                              .arg(n1)
                              .arg(n2)};
}

} // namespace platform

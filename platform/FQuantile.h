#pragma once

#include <QString>

#include <optional>

// Upper percentage points of the F distribution for the significance tests and the confidence
// half-widths of the analysis.
namespace platform {

// A quantile, or the reason there is none; the reason is meant for the user.
struct FQuantileResult {
    std::optional<double> value;
    QString error;

    bool ok() const { return value.has_value(); }
};

// The upper alpha point F(alpha; df1, df2): the value that a variable with the F distribution of
// df1 (numerator) and df2 (denominator) degrees of freedom exceeds with probability alpha.
// The degrees of freedom are first rounded to whole numbers, halves to even (2.5 → 2, 3.5 → 4).
// Refused, with a reason and never a NaN or an exception, when a degree of freedom is below 1
// or alpha lies outside (0, 1). Nothing is cached.
FQuantileResult upperF(double alpha, double df1, double df2);

} // namespace platform

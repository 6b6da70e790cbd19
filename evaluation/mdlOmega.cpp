/*
 * Converts percentages to decibels and back, the number overloads going through text so that both
 * forms share one parsing and rounding path.
 */
#include "evaluation/mdlOmega.h"

#include "platform/NumberText.h"

#include <cmath>

namespace mdlOmega {

double Omega(const QString &percent) {
    double p = platform::parseLeadingNumber(percent) / 100;
    if (p == 1)
        p = 99.9999999999 / 100;
    else if (p == 0)
        p = 1e-11;
    const double odds = 1 / p - 1;
    // 150 % gives odds of -1/3; the negated comparison also keeps NaN from the logarithm.
    if (!(odds > 0) || !std::isfinite(odds))
        return 0;
    return -10 * std::log10(odds);
}

double Omega(double percent) {
    // Rounding to 15 digits turns 99.99999999999999 into 100, which the exact test for 1 then
    // catches.
    return Omega(platform::generalNumberText(percent));
}

double InversePercent(double decibels) {
    return 100 / (1 + std::pow(10.0, -decibels / 10));
}

QString InverseOmega(const QString &decibels) {
    return platform::formatNumber(InversePercent(platform::parseLeadingNumber(decibels)),
                                  QStringLiteral("#0.000"));
}

QString InverseOmega(double decibels) {
    return InverseOmega(platform::generalNumberText(decibels));
}

double InverseOmegaRounded(double decibels) {
    return platform::parseLeadingNumber(InverseOmega(decibels));
}

} // namespace mdlOmega

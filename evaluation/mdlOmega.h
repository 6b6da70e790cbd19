#pragma once

#include <QString>

// The omega (decibel) scale of fractions: percentages do not add, so process averages of shares
// are summed in decibels and turned back into percentages.
namespace mdlOmega {

// -10 log10(1/p - 1) with p = percent / 100; exactly 100 % counts as 99.9999999999 % and exactly
// 0 % as 1E-9 %, so the ends stay finite; outside 0 to 100 the result is 0. A text is read by its
// leading number.
double Omega(double percent);
double Omega(const QString &percent);

// 100 / (1 + 10^(-dB/10)) as the text "#0.000".
QString InverseOmega(double decibels);
QString InverseOmega(const QString &decibels);

} // namespace mdlOmega

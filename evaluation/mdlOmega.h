#pragma once

#include <QString>

// The omega (decibel) scale of fractions. Percentages do not add; a process average of shares
// is summed in decibels and turned back into a percentage.
namespace mdlOmega {

// Decibels of a percentage (0 to 100): -10 log10(1/p - 1) with p = value / 100. Exactly 100 % is
// taken as 99.9999999999 % (about +120 dB) and exactly 0 % as 1E-9 % (about -110 dB), so the
// ends stay finite. A value outside 0 to 100 has no decibels and gives 0. A text is read by its
// leading number (none reads 0); a number is taken as its text of 15 significant digits.
double Omega(double percent);
double Omega(const QString &percent);

// The percentage of a decibel value, 100 / (1 + 10^(-dB/10)); unrounded, and as the text
// "#0.000".
double InversePercent(double decibels);
QString InverseOmega(double decibels);
QString InverseOmega(const QString &decibels);
// The percentage as the estimates take it: the text of InverseOmega read back. A process average
// or a field estimate is this value formatted to two decimals, so it is rounded twice, to three
// decimals and then to two (20.6946 → 20.695 → 20.70).
double InverseOmegaRounded(double decibels);

} // namespace mdlOmega

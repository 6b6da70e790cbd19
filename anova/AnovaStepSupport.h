#pragma once

#include <QString>

#include <algorithm>
#include <cmath>

// What the files of the analysis-of-variance screen's steps share.
namespace AnovaStepSupport {

inline const QString PoolMark = QStringLiteral("○");

// A step that meets a figure it cannot compute with stops here: the click handler puts the
// table back as the step found it and shows the message, which names the row.
struct StepStopped {
    QString message;
};

// Whether a ratio lies above an upper point of the F distribution. Equal is not above, and
// a point that is a whole number in exact arithmetic (F(0.05; 2, 2) = 19) comes out of the
// quantile routine a few units of the last digit away from it; so the point counts as equal
// within a relative 1e-9, far below the 0.01 steps in which ratios are shown.
inline bool exceedsPoint(double ratio, double point) {
    return ratio > point + 1e-9 * std::max(1.0, std::abs(point));
}

} // namespace AnovaStepSupport

// The confidence half-widths of the process averages on the evaluation screen: the square root
// of F(0.05; 1, φ) · V / n_e over the errors the estimate's factors belong to, scaled for shares
// by p(1 - p); a share of exactly 0 or 1 takes the share 1 / (2 n_e) in its place.

#include "evaluation/mdlShinraiGen.h"

#include "anova/basSecond8.h"
#include "anova/mdlHykFnction.h"
#include "datainput/basBnksDeclare.h"
#include "evaluation/frm7KandS.h"
#include "evaluation/mdlKoteiHei.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <QPushButton>

#include <cmath>
#include <optional>
#include <vector>

namespace mdlShinraiGen {

namespace {

// A step that cannot be taken: the message says why, and the rows are left without a limit.
struct NoLimit {
    QString message;
};

double fivePercentPoint(double df) {
    const platform::FQuantileResult f = mdlHykFnction::FCriticalFivePercent(df);
    if (!f.ok())
        throw NoLimit{f.error};
    return *f.value;
}

bool outerTermPresent(double ne2) {
    return mdlDeclare::OuterFactorDf >= 1 && ne2 != -1;
}

// The split series 1, 2, ... up to the first of width 0; the stage after them is the outer one.
int seriesCount() {
    int k = 1;
    while (k < static_cast<int>(basBnksDeclare::SplitSeriesWidths.size()) &&
           basBnksDeclare::SplitSeriesWidths[static_cast<std::size_t>(k)] != 0)
        ++k;
    return k - 1;
}

double stageVariance(int k) {
    return basBnksDeclare::SplitSeriesVariance[static_cast<std::size_t>(k)];
}

double stageF(int k) {
    return fivePercentPoint(basBnksDeclare::SplitSeriesDf[static_cast<std::size_t>(k)]);
}

// The error part of every row: F · V / n_e summed over the errors in play.
double errorPart() {
    const double ne2 = EffectiveReplicationOuter();
    if (!basBnksDeclare::SplitPlotMode) {
        double e = fivePercentPoint(mdlDeclare::ErrorDf1) * mdlDeclare::ErrorVariance1 /
                   EffectiveReplication();
        if (outerTermPresent(ne2))
            e += fivePercentPoint(mdlDeclare::ErrorDf2) * mdlDeclare::ErrorVariance2 / ne2;
        return e;
    }
    double s = 0;
    const int last = seriesCount();
    for (int k = 1; k <= last; ++k) {
        const double nk = StageEffectiveReps(k);
        if (nk != -1)
            s += stageF(k) * stageVariance(k) / nk;
    }
    if (outerTermPresent(ne2))
        s += stageF(last + 1) * stageVariance(last + 1) / ne2;
    return s;
}

// g (g/2) (1 - g/2): for one error with g = 1/n_e this is p*(1 - p*)/n_e at p* = 1/(2 n_e).
double boundaryFactor(double g) {
    return g * (g / 2) * (1 - g / 2);
}

// The half-width of a share of exactly 0 or 1, as a fraction.
double boundaryHalfWidth() {
    const double ne1 = EffectiveReplication();
    const double ne2 = EffectiveReplicationOuter();
    if (!basBnksDeclare::SplitPlotMode) {
        const double f1 = fivePercentPoint(mdlDeclare::ErrorDf1);
        const double ve1 = mdlDeclare::ErrorVariance1;
        if (!outerTermPresent(ne2))
            return std::sqrt(ve1 * f1 * boundaryFactor(1 / ne1));
        const double f2 = fivePercentPoint(mdlDeclare::ErrorDf2);
        const double ve2 = mdlDeclare::ErrorVariance2;
        if (f1 != f2 || ve1 != ve2)
            return std::sqrt(ve1 * f1 * boundaryFactor(1 / ne1) + ve2 * f2 * boundaryFactor(1 / ne2));
        // Pooled errors: one term over both replications.
        return std::sqrt(ve2 * f2 * boundaryFactor(1 / ne1 + 1 / ne2));
    }
    // The stages in order; a run of stages with one variance (pooled) is one term.
    const int series = seriesCount();
    std::vector<double> reps(static_cast<std::size_t>(series + 2), -1);
    for (int k = 1; k <= series; ++k)
        reps[static_cast<std::size_t>(k)] = StageEffectiveReps(k);
    int lastStage = series;
    if (mdlDeclare::OuterFactorDf > 0) {
        lastStage = series + 1;
        reps[static_cast<std::size_t>(lastStage)] = ne2;
    }
    const auto variance = [](int k) { return k == 0 ? 0.0 : stageVariance(k); };
    double t = 0;
    int c = 1;
    while (c <= lastStage && reps[static_cast<std::size_t>(c)] != -1) {
        if (variance(c) != variance(c - 1)) {
            t += stageF(c) * variance(c) * boundaryFactor(1 / reps[static_cast<std::size_t>(c)]);
            ++c;
            continue;
        }
        double g = 1 / reps[static_cast<std::size_t>(c - 1)];
        int end = c;
        while (end <= lastStage && variance(end) == variance(c - 1) &&
               reps[static_cast<std::size_t>(end)] != -1) {
            g += 1 / reps[static_cast<std::size_t>(end)];
            ++end;
        }
        t += stageF(end - 1) * variance(end - 1) * boundaryFactor(g);
        c = end;
    }
    return std::sqrt(t);
}

// The share the binomial factor of percent data and two-class shares is measured against: the
// grand mean at "Total", the stepped level's share before it.
double referenceShare() {
    if (frm7KandS::instance().Command5->text() != QStringLiteral("Total"))
        return basSecond8::LookupLevelEstimate(0, 0, 0);
    const double grand = mdlKoteiHei::GrandOrOuterLevelMean(0, 0, 0);
    return mdlDeclare::SimpleClassCount == 1 ? grand / 100 : grand;
}

} // namespace

void FillConfidenceColumn(platform::Grid &estimateGrid) {
    const int classes = mdlDeclare::SimpleClassCount;
    const bool percent = classes == 1 && mdlDeclare::PercentData == 1;
    std::vector<int> rows;
    for (int r = 1; r < estimateGrid.Rows(); ++r)
        if (!estimateGrid.TextMatrix(r, 0).isEmpty())
            rows.push_back(r);
    if (rows.empty())
        return;
    try {
        const double e = errorPart();
        const bool relative = percent || classes == 2;
        // The reference share, read when a row needs it (a boundary row does not).
        std::optional<double> pBarRead;
        const auto pBarShare = [&] {
            if (!pBarRead) {
                pBarRead = referenceShare();
                if (*pBarRead <= 0 || *pBarRead >= 1)
                    throw NoLimit{QStringLiteral(
                        "基準の割合が 0 ％または 100 ％のため、信頼限界を求められません。")};
            }
            return *pBarRead;
        };
        for (const int r : rows) {
            const double estimate = platform::parseLeadingNumber(estimateGrid.TextMatrix(r, 0));
            double shown;
            if (classes == 1 && !percent) {
                shown = std::sqrt(e);
            } else {
                const double p = estimate / 100;
                if (p <= 0 || p >= 1) {
                    // A share of exactly 0 or 1 has no spread of its own.
                    shown = 100 * boundaryHalfWidth();
                } else if (relative) {
                    const double pBar = pBarShare();
                    const double w = std::sqrt(e * p * (1 - p) / (pBar * (1 - pBar)));
                    shown = classes == 2 ? 100 * w : w;
                } else {
                    shown = 100 * std::sqrt(e * p * (1 - p));
                }
            }
            estimateGrid.setTextMatrix(r, 1, platform::formatNumber(shown, QStringLiteral("###0.00")));
        }
    } catch (const NoLimit &stop) {
        for (const int r : rows)
            estimateGrid.setTextMatrix(r, 1, QString());
        platform::MsgBox(stop.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
    }
}

} // namespace mdlShinraiGen

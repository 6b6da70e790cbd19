// The confidence half-widths of the process averages on the evaluation screen: the square root
// of F(0.05; 1, φ) · V / n_e over the errors the estimate's factors belong to, scaled for shares
// by p(1 - p); a share of exactly 0 or 1 takes the share 1 / (2 n_e) in its place. The boundary
// rule and the scaling by data kind serve the confirmation screen's limits as well.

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

// The share the binomial factor of percent data and two-class shares is measured against: the
// grand mean at "Total", the stepped level's share before it.
double referenceShare() {
    if (frm7KandS::instance().Command5->text() != QStringLiteral("Total"))
        return basSecond8::LookupLevelEstimate(0, 0, 0);
    const double grand = mdlKoteiHei::GrandOrOuterLevelMean(0, 0, 0);
    return mdlDeclare::SimpleClassCount == 1 ? grand / 100 : grand;
}

} // namespace

LimitKind CurrentLimitKind() {
    if (mdlDeclare::SimpleClassCount >= 3)
        return LimitKind::Classified;
    if (mdlDeclare::SimpleClassCount == 2)
        return LimitKind::TwoClass;
    return mdlDeclare::PercentData == 1 ? LimitKind::Percent : LimitKind::Measured;
}

std::optional<double> BoundaryErrorPart(double perRun, const FivePercentPoint &fivePercentPoint) {
    // (g/2)(1 - g/2): the binomial factor of the share g/2 that stands for 0 or 1.
    const auto binomial = [](double g) { return (g / 2) * (1 - g / 2); };
    // The N-run term an error carries: its part of 1/N by the starred degrees of freedom.
    const auto runPart = [perRun](double part, double whole) {
        if (perRun == 0)
            return 0.0;
        return whole != 0 ? part / whole * perRun : perRun;
    };
    const QString e1 = QStringLiteral("誤差(e1)");
    const QString e2 = QStringLiteral("誤差(e2)");

    if (!basBnksDeclare::SplitPlotMode) {
        const double base = StarredDfPlusBase();
        const double outerSum = StarredOuterDfSum();
        const double ne1 = EffectiveReplication();
        const double ne2 = EffectiveReplicationOuter();
        const auto f1 = fivePercentPoint(mdlDeclare::ErrorDf1, e1);
        if (!f1)
            return std::nullopt;
        const double ve1 = mdlDeclare::ErrorVariance1;
        if (!outerTermPresent(ne2))
            return ve1 * *f1 * (1 / ne1 + perRun) * binomial(1 / ne1);
        const auto f2 = fivePercentPoint(mdlDeclare::ErrorDf2, e2);
        if (!f2)
            return std::nullopt;
        const double ve2 = mdlDeclare::ErrorVariance2;
        if (*f1 != *f2 || ve1 != ve2) {
            const double whole = base + outerSum;
            return ve1 * *f1 * (1 / ne1 + runPart(base, whole)) * binomial(1 / ne1) +
                   ve2 * *f2 * (1 / ne2 + runPart(outerSum, whole)) * binomial(1 / ne2);
        }
        // Pooled errors: one term over both replications.
        const double g = 1 / ne1 + 1 / ne2;
        return ve2 * *f2 * (g + perRun) * binomial(g);
    }

    // Split plot: the stages in order, the outer-factor stage last; a run of stages with equal
    // (pooled) variances adds one term. The walk ends at a stage without starred factors.
    const int last = seriesCount();
    std::vector<double> reps(static_cast<std::size_t>(last) + 2, -1);
    std::vector<double> shares(static_cast<std::size_t>(last) + 2, 0);
    for (int c = 1; c <= last; ++c) {
        reps[static_cast<std::size_t>(c)] = StageEffectiveReps(c);
        shares[static_cast<std::size_t>(c)] = StageStarredDfSum(c);
    }
    int stages = last;
    if (mdlDeclare::OuterFactorDf >= 1) {
        stages = last + 1;
        reps[static_cast<std::size_t>(stages)] = EffectiveReplicationOuter();
        shares[static_cast<std::size_t>(stages)] = StarredOuterDfSum();
    }
    const auto variance = [](int k) { return k == 0 ? 0.0 : stageVariance(k); };
    const auto fetchStageF = [&fivePercentPoint](int k) {
        return fivePercentPoint(basBnksDeclare::SplitSeriesDf[static_cast<std::size_t>(k)],
                                QString::number(k) + QStringLiteral("次誤差"));
    };
    const double total = TotalStageDfSum();
    double t = 0;
    int c = 1;
    while (c <= stages && reps[static_cast<std::size_t>(c)] != -1) {
        if (variance(c) != variance(c - 1)) {
            const auto fc = fetchStageF(c);
            if (!fc)
                return std::nullopt;
            const double g = 1 / reps[static_cast<std::size_t>(c)];
            t += *fc * variance(c) * (g + runPart(shares[static_cast<std::size_t>(c)], total)) *
                 binomial(g);
            ++c;
            continue;
        }
        // A pooled stage without starred factors adds no reciprocal of its own.
        double g = c >= 2 && reps[static_cast<std::size_t>(c - 1)] > 0
                       ? 1 / reps[static_cast<std::size_t>(c - 1)]
                       : 0;
        int end = c;
        std::optional<double> f;
        while (end <= stages && variance(end) == variance(c - 1)) {
            f = fetchStageF(end);
            if (!f)
                return std::nullopt;
            if (reps[static_cast<std::size_t>(end)] > 0)
                g += 1 / reps[static_cast<std::size_t>(end)];
            ++end;
        }
        const int runLast = end - 1;
        t += *f * variance(runLast) *
             (g + runPart(shares[static_cast<std::size_t>(runLast)], total)) * binomial(g);
        c = end;
    }
    return t;
}

std::optional<double> SquaredHalfWidth(LimitKind kind, double p, double pBar, double errorPart,
                                       const std::function<std::optional<double>()> &boundaryPart) {
    if (kind == LimitKind::Measured)
        return errorPart;
    double spread = errorPart * p * (1 - p);
    if (p == 0 || p == 1) {
        const std::optional<double> boundary = boundaryPart();
        if (!boundary)
            return std::nullopt;
        spread = *boundary;
    }
    switch (kind) {
    case LimitKind::Percent:
        // The variance is in squared percent already.
        return spread / (pBar * (1 - pBar));
    case LimitKind::TwoClass:
        return 10000 * spread / (pBar * (1 - pBar));
    default:
        return 10000 * spread;
    }
}

bool FillConfidenceColumn(platform::Grid &estimateGrid) {
    const LimitKind kind = CurrentLimitKind();
    std::vector<int> rows;
    for (int r = 1; r < estimateGrid.Rows(); ++r)
        if (!estimateGrid.TextMatrix(r, 0).isEmpty())
            rows.push_back(r);
    if (rows.empty())
        return true;
    try {
        const double e = errorPart();
        // The reference share, read when a row needs it.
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
        const FivePercentPoint quantile = [](double df, const QString &) {
            return std::optional<double>(fivePercentPoint(df));
        };
        for (const int r : rows) {
            const double p = platform::parseLeadingNumber(estimateGrid.TextMatrix(r, 0)) / 100;
            const bool relative = kind == LimitKind::Percent || kind == LimitKind::TwoClass;
            const std::optional<double> squared =
                SquaredHalfWidth(kind, p, relative ? pBarShare() : 0, e,
                                 [&quantile] { return BoundaryErrorPart(0, quantile); });
            if (!squared || !(*squared >= 0) || !std::isfinite(*squared))
                throw NoLimit{QStringLiteral("信頼限界の計算で負の値の平方根が必要になりました。"
                                             "誤差分散と有効反復数を確かめて下さい。")};
            const std::optional<QString> limit =
                mdlKoteiHei::ShownFigure(std::sqrt(*squared), QStringLiteral("###0.00"));
            if (!limit)
                throw NoLimit{mdlKoteiHei::NotShownMessage(QStringLiteral("信頼限界"))};
            estimateGrid.setTextMatrix(r, 1, *limit);
        }
        return true;
    } catch (const NoLimit &stop) {
        for (const int r : rows)
            estimateGrid.setTextMatrix(r, 1, QString());
        platform::MsgBox(stop.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return false;
    }
}

} // namespace mdlShinraiGen

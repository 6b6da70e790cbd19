// The limit for N confirmation runs: the half-width of the 95 % interval within which the mean of
// N runs under the new conditions is expected. The error part of the estimate, F · V / n_e, is
// widened by F · V · h / N for the N new runs (h the harmonic mean of varying repetitions), and
// for shares scaled by p(1 - p).
#include "evaluation/mdlShinraiGen.h"

#include "anova/basMltiR.h"
#include "anova/mdlHykFnction.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "evaluation/mdlKoteiHei.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "results/frm8Kk.h"
#include "shell/mdlDeclare.h"

#include <cmath>
#include <optional>

namespace mdlShinraiGen {

namespace {

const QString LimitFormat = QStringLiteral("###0.00");

void refuse(const QString &text) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
}

// F(0.05; 1, df), or a message naming the error when none can be had.
std::optional<double> fivePercentPoint(double df, const QString &error) {
    const platform::FQuantileResult quantile = mdlHykFnction::FCriticalFivePercent(df);
    if (!quantile.ok()) {
        refuse(
            QStringLiteral("%1の自由度 %2 ではＦ値が求められないため、信頼限界を計算できません。")
                .arg(error, platform::generalNumberText(df)));
        return std::nullopt;
    }
    return quantile.value;
}

bool hasOuterTerm(double ne2) {
    return ne2 != -1 && mdlDeclare::OuterFactorDf >= 1;
}

// The index of the stage after the last split series: the outer-factor stage.
int lastSeries() {
    int k = 1;
    while (k < static_cast<int>(basBnksDeclare::SplitSeriesWidths.size()) &&
           basBnksDeclare::SplitSeriesWidths[static_cast<std::size_t>(k)] != 0)
        ++k;
    return k - 1;
}

std::optional<double> stageF(int k) {
    return fivePercentPoint(basBnksDeclare::SplitSeriesDf[static_cast<std::size_t>(k)],
                            QString::number(k) + QStringLiteral("次誤差"));
}

double stageVariance(int k) {
    return basBnksDeclare::SplitSeriesVariance[static_cast<std::size_t>(k)];
}

// The error part Q of the N-run limit, before the share factor.
std::optional<double> errorPart(double r, double h) {
    const double ne2 = OuterEffectiveReps();
    const double d1 = StarredDfSum();
    const double d2 = StarredOuterDfSum();
    if (!basBnksDeclare::SplitPlotMode) {
        const std::optional<double> ne1 = EffectiveReplicationStored();
        if (!ne1 || *ne1 <= 0) {
            refuse(QStringLiteral(
                "新水準の工程平均が計算されていないため、信頼限界を計算できません。"));
            return std::nullopt;
        }
        const auto f1 = fivePercentPoint(mdlDeclare::ErrorDf1, QStringLiteral("誤差(e1)"));
        if (!f1)
            return std::nullopt;
        const double ve1 = mdlDeclare::ErrorVariance1;
        if (hasOuterTerm(ne2)) {
            const auto f2 = fivePercentPoint(mdlDeclare::ErrorDf2, QStringLiteral("誤差(e2)"));
            if (!f2)
                return std::nullopt;
            // The N-run term is shared between the two errors by their starred degrees of freedom.
            const double d = d1 + d2;
            return ve1 * *f1 * (1 / *ne1 + h / r * d1 / d) +
                   mdlDeclare::ErrorVariance2 * *f2 * (1 / ne2 + h / r * d2 / d);
        }
        return ve1 * *f1 * (1 / *ne1 + h / r);
    }

    const double total = TotalStageDfSum();
    double q = 0;
    const int last = lastSeries();
    for (int k = 1; k <= last; ++k) {
        const auto fk = stageF(k);
        if (!fk)
            return std::nullopt;
        if (StageDfSum(k) == 0)
            continue;
        // With nothing starred at all the whole N-run term belongs to the first stage.
        const double share = total != 0 ? StageStarredDfSum(k) / total : (k == 1 ? 1.0 : 0.0);
        q += stageVariance(k) * *fk * (1 / StageEffectiveReps(k) + h / r * share);
    }
    if (hasOuterTerm(ne2)) {
        const int outer = last + 1;
        const auto fo = stageF(outer);
        if (!fo)
            return std::nullopt;
        q += stageVariance(outer) * *fo * (1 / ne2 + (total != 0 ? h / r * d2 / total : 0));
    }
    return q;
}

} // namespace

std::optional<double> ConfirmationRuns() {
    const QString typed = frm8Kk::instance().Text1->text();
    if (platform::isBlankBoxText(typed)) {
        refuse(
            QStringLiteral("確認実験の回数Ｎが入力されていないため、信頼限界を計算できません。"));
        return std::nullopt;
    }
    const std::optional<double> runs = platform::parseBoxNumber(typed);
    if (!runs || !std::isfinite(*runs)) {
        refuse(
            QStringLiteral("確認実験の回数Ｎ「%1」が数値ではないため、信頼限界を計算できません。")
                .arg(typed.trimmed()));
        return std::nullopt;
    }
    // N counts runs: a fraction is refused, never taken as the whole number it rounds to.
    if (!platform::isWholeNumber(*runs)) {
        refuse(
            QStringLiteral("確認実験の回数Ｎ「%1」が整数ではないため、信頼限界を計算できません。")
                .arg(platform::generalNumberText(*runs)));
        return std::nullopt;
    }
    const double r = *runs;
    if (r <= 0) {
        refuse(QStringLiteral("確認実験の回数Ｎが 0 以下のため、信頼限界を計算できません。"));
        return std::nullopt;
    }
    return r;
}

bool ComputeConfirmationLimits() {
    frm8Kk &screen = frm8Kk::instance();
    platform::Grid &limits = *screen.flxGridShinRai;
    const std::optional<double> runs = ConfirmationRuns();
    if (!runs)
        return false;
    const double r = *runs;
    const double h =
        mdlDeclare::SampleCountVaries == 1 ? basMltiR::HarmonicMeanCount().value_or(1) : 1;

    const std::optional<double> q = errorPart(r, h);
    if (!q)
        return false;

    const auto write = [&limits](int column, double value) {
        const std::optional<QString> limit = mdlKoteiHei::ShownFigure(value, LimitFormat);
        if (!limit) {
            refuse(mdlKoteiHei::NotShownMessage(QStringLiteral("確認実験の信頼限界")));
            return false;
        }
        if (column < limits.Cols())
            limits.setTextMatrix(1, column, QStringLiteral("±") + *limit);
        return true;
    };
    const auto squareRoot = [](double value, std::optional<double> *result) {
        if (!(value >= 0) || !std::isfinite(value)) {
            refuse(QStringLiteral("信頼限界の計算で負の値の平方根が必要になりました。誤差分散と"
                                  "有効反復数を確かめて下さい。"));
            return false;
        }
        *result = std::sqrt(value);
        return true;
    };

    // A share of exactly 0 or 1 takes the boundary share, whose N-run term is 1/N.
    const FivePercentPoint quantile = [](double df, const QString &error) {
        return fivePercentPoint(df, error);
    };
    const auto boundary = [&quantile, r] { return BoundaryErrorPart(1 / r, quantile); };
    const LimitKind kind = CurrentLimitKind();
    const auto writeLimit = [&](int column, double p, double reference) {
        const std::optional<double> squared = SquaredHalfWidth(kind, p, reference, *q, boundary);
        std::optional<double> w;
        if (!squared || !squareRoot(*squared, &w))
            return false;
        return write(column, *w);
    };

    if (kind == LimitKind::Classified) {
        const int groups = mdlDeclare::SimpleClassCount - basDateInput::AccumulationOffset;
        for (int k = 1; k <= groups; ++k) {
            if (2 * k - 1 >= limits.Cols())
                break;
            const QString average = limits.TextMatrix(1, 2 * k - 1);
            if (average.isEmpty())
                break;
            if (!writeLimit(2 * k, platform::parseLeadingNumber(average) / 100, 0))
                return false;
        }
        return true;
    }

    if (kind == LimitKind::TwoClass || kind == LimitKind::Percent) {
        const double grand = mdlKoteiHei::GrandOrOuterLevelMean(0, 0, 0);
        const double reference = kind == LimitKind::TwoClass ? grand : grand / 100;
        if (!(reference > 0 && reference < 1)) {
            refuse(
                QStringLiteral("全体の平均が 0 % または 100 % のため、信頼限界を計算できません。"));
            return false;
        }
        const QString average = limits.TextMatrix(1, 1);
        if (average.isEmpty())
            return true;
        return writeLimit(2, platform::parseLeadingNumber(average) / 100, reference);
    }

    std::optional<double> w;
    if (!squareRoot(*q, &w))
        return false;
    return write(2, *w);
}

} // namespace mdlShinraiGen

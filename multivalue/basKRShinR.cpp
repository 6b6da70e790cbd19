#include "multivalue/basKRShinR.h"

#include "anova/mdlHykFnction.h"
#include "evaluation/mdlKoteiHei.h"
#include "evaluation/mdlShinraiGen.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "results/frm8Kk.h"
#include "shell/mdlDeclare.h"

#include <cmath>
#include <optional>
#include <vector>

namespace basKRShinR {

namespace {

// A limit that cannot be computed: the message says why.
struct NoLimit {
    QString message;
};

const QString LimitFormat = QStringLiteral("###0.00");

double fivePercentPoint(double df, const QString &error) {
    const platform::FQuantileResult f = mdlHykFnction::FCriticalFivePercent(df);
    if (!f.ok())
        throw NoLimit{
            QStringLiteral("%1の自由度 %2 ではＦ値が求められないため、信頼限界を計算できません。")
                .arg(error, platform::generalNumberText(df))};
    return *f.value;
}

// Shares carry their variances in squared percent; the limits work in fractions.
double varianceScale() {
    return basKRBnRui::MeasuredClassMode ? 1.0 / 10000 : 1.0;
}

// One error term: F · V' and the effective replication it is divided by.
struct ErrorTerm {
    double fv;
    double ne;
};

// The inner error, and the outer error when a starred factor belongs to it. `inner` and
// `outer` are the effective replications in use (live on the evaluation screen, stored for the
// confirmation runs); an outer value of −1 marks an outer error without starred factors.
std::vector<ErrorTerm> errorTerms(double inner, double outer) {
    if (!(inner > 0) || !std::isfinite(inner))
        throw NoLimit{QStringLiteral("有効反復数が求められないため、信頼限界を計算できません。")};
    std::vector<ErrorTerm> terms;
    terms.push_back({fivePercentPoint(mdlDeclare::ErrorDf1, QStringLiteral("誤差(e1)")) *
                         mdlDeclare::ErrorVariance1 * varianceScale(),
                     inner});
    if (mdlDeclare::OuterFactorDf >= 1 && outer != -1) {
        if (!(outer > 0) || !std::isfinite(outer))
            throw NoLimit{
                QStringLiteral("外側の有効反復数が求められないため、信頼限界を計算できません。")};
        terms.push_back({fivePercentPoint(mdlDeclare::ErrorDf2, QStringLiteral("誤差(e2)")) *
                             mdlDeclare::ErrorVariance2 * varianceScale(),
                         outer});
    }
    return terms;
}

double root(double radicand) {
    if (!(radicand >= 0) || !std::isfinite(radicand))
        throw NoLimit{QStringLiteral("信頼限界の計算で負の値の平方根が必要になりました。誤差分散と"
                                     "工程平均を確かめて下さい。")};
    return std::sqrt(radicand);
}

// The share of exactly 0 or 1 replaced, error term by error term, by the share of half an
// effective replication: q = 1 / (2 n_e).
double boundaryShare(double ne) {
    return 1 / (2 * ne);
}

void refuse(const QString &text) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
}

} // namespace

bool ComputeProcessAverageLimits(platform::Grid &estimateGrid) {
    std::vector<int> rows;
    for (int r = 1; r < estimateGrid.Rows(); ++r)
        if (!estimateGrid.TextMatrix(r, 0).isEmpty())
            rows.push_back(r);
    if (rows.empty())
        return true;
    try {
        const std::vector<ErrorTerm> terms = errorTerms(mdlShinraiGen::EffectiveReplication(),
                                                        mdlShinraiGen::EffectiveReplicationOuter());
        double errorPart = 0;
        for (const ErrorTerm &t : terms)
            errorPart += t.fv / t.ne;
        std::vector<QString> texts;
        for (const int r : rows) {
            const double e = platform::parseLeadingNumber(estimateGrid.TextMatrix(r, 0));
            double shown;
            if (basKRBnRui::MeasuredClassMode) {
                const double p = e / 100;
                if (p == 0 || p == 1) {
                    double boundary = 0;
                    for (const ErrorTerm &t : terms) {
                        const double q = boundaryShare(t.ne);
                        boundary += t.fv * q * (1 - q) / t.ne;
                    }
                    shown = 100 * root(boundary);
                } else {
                    shown = 100 * root(p * (1 - p) * errorPart);
                }
            } else {
                // A mean of the multiple kinds is no share: 0 or 1 is an ordinary value here.
                shown = root(e * errorPart);
            }
            const std::optional<QString> text = mdlKoteiHei::ShownFigure(shown, LimitFormat);
            if (!text)
                throw NoLimit{mdlKoteiHei::NotShownMessage(QStringLiteral("信頼限界"))};
            texts.push_back(*text);
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            estimateGrid.setTextMatrix(rows[i], 1, texts[i]);
        return true;
    } catch (const NoLimit &stop) {
        for (const int r : rows)
            estimateGrid.setTextMatrix(r, 1, QString());
        refuse(stop.message);
        return false;
    }
}

bool ComputeConfirmationLimits() {
    frm8Kk &screen = frm8Kk::instance();
    platform::Grid &limits = *screen.flxGridShinRai;
    const std::optional<double> runs = mdlShinraiGen::ConfirmationRuns();
    if (!runs)
        return false;
    const double n = *runs;
    if (basKRBnRui::SampleCount <= 0) {
        refuse(QStringLiteral("サンプリング数が 0 のため、信頼限界を計算できません。"));
        return false;
    }
    const std::optional<double> inner = mdlShinraiGen::EffectiveReplicationStored();
    if (!inner) {
        refuse(
            QStringLiteral("新水準の工程平均が計算されていないため、信頼限界を計算できません。"));
        return false;
    }
    // The 1/N of the confirmation runs goes with the inner error in the share g and with the
    // outer error in the share 1 − g.
    const double g = 1.0 / (2.0 * basKRBnRui::SampleCount);
    const int groups = mdlKoteiHei::CurrentClassShape().groups;
    try {
        const std::vector<ErrorTerm> terms =
            errorTerms(*inner, mdlShinraiGen::OuterEffectiveReps());
        const auto runShare = [&](std::size_t i) {
            if (terms.size() == 1)
                return 1 / n;
            return (i == 0 ? g : 1 - g) / n;
        };
        for (int k = 1; k <= groups; ++k) {
            if (2 * k >= limits.Cols())
                break;
            const QString average = limits.TextMatrix(1, 2 * k - 1);
            if (average.isEmpty())
                break;
            const double e = platform::parseLeadingNumber(average);
            double radicand = 0;
            double scale = 1;
            if (basKRBnRui::MeasuredClassMode) {
                const double p = e / 100;
                scale = 100;
                for (std::size_t i = 0; i < terms.size(); ++i) {
                    const ErrorTerm &t = terms[i];
                    double share = p * (1 - p);
                    if (p == 0 || p == 1) {
                        const double w = boundaryShare(t.ne);
                        share = w * (1 - w);
                    }
                    radicand += (runShare(i) + 1 / t.ne) * t.fv * share;
                }
            } else {
                for (std::size_t i = 0; i < terms.size(); ++i)
                    radicand += (runShare(i) + 1 / terms[i].ne) * terms[i].fv * e;
            }
            const std::optional<QString> limit =
                mdlKoteiHei::ShownFigure(scale * root(radicand), LimitFormat);
            if (!limit)
                throw NoLimit{mdlKoteiHei::NotShownMessage(QStringLiteral("確認実験の信頼限界"))};
            limits.setTextMatrix(1, 2 * k, QStringLiteral("±") + *limit);
        }
        return true;
    } catch (const NoLimit &stop) {
        refuse(stop.message);
        return false;
    }
}

} // namespace basKRShinR

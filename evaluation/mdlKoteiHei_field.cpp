// The field estimate of the confirmation screen: the gain the experiment shows between the old
// and the new levels, carried over to the process average the old conditions actually reach in
// the field. Fractions are carried on the omega scale.
#include "evaluation/mdlKoteiHei.h"

#include "datainput/basDateInput.h"
#include "evaluation/mdlOmega.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "results/basFrmEGlf.h"
#include "results/frm8Kk.h"
#include "shell/mdlDeclare.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace mdlKoteiHei {

namespace {

bool fractions() {
    if (basKRBnRui::MultiValueMode)
        return basKRBnRui::MeasuredClassMode;
    return mdlDeclare::PercentData == 1 || mdlDeclare::SimpleClassCount >= 2;
}

// The multiple kinds of the multi-value path are products of powers: their gain is a ratio.
bool ratios() {
    return basKRBnRui::MultiValueMode && !basKRBnRui::MeasuredClassMode;
}

} // namespace

int FindFieldEstimateRow() {
    const frm8Kk &screen = frm8Kk::instance();
    const platform::Grid &averages = *screen.flxGrid8;
    const QString level = screen.flxGridSuitei->TextMatrix(1, 0).left(2);
    int row = 0;
    for (int r = 2; r < averages.Rows(); ++r)
        if (averages.TextMatrix(r, 0) == level)
            row = r;
    return row;
}

std::optional<QString> FieldValuesOutOfOrder(const QString &consequence) {
    if (basDateInput::AccumulationOffset != 1)
        return std::nullopt;
    const platform::Grid &actual = *frm8Kk::instance().flxGridHonto;
    const int groups = std::min(CurrentClassShape().groups, actual.Cols() - 1);
    for (int g = 2; g <= groups; ++g) {
        const QString earlier = actual.TextMatrix(1, g - 1);
        const QString later = actual.TextMatrix(1, g);
        const std::optional<double> before = platform::parseBoxNumber(earlier);
        const std::optional<double> value = platform::parseBoxNumber(later);
        if (!before || !value || *value >= *before)
            continue;
        const QString laterBox = actual.TextMatrix(0, g);
        return QStringLiteral("現場工程平均（旧）の実際値「%1」の %2 が、その前の「%3」の %4 より"
                              "小さいため、%5。分類値は累積表示です。「%1」には 1組 から %6組 "
                              "までの累積を入力して下さい。")
            .arg(laterBox, later.trimmed(), actual.TextMatrix(0, g - 1), earlier.trimmed(),
                 consequence, QString::number(g));
    }
    return std::nullopt;
}

FieldEstimateResult ComputeFieldEstimate() {
    frm8Kk &screen = frm8Kk::instance();
    const platform::Grid &averages = *screen.flxGrid8;
    const platform::Grid &actual = *screen.flxGridHonto;
    platform::Grid &estimate = *screen.flxGridSuitei;
    // Each press computes the estimate afresh: one that cannot be had now is not left standing
    // beside actual values it was not computed from.
    for (int g = 1; g < estimate.Cols(); ++g)
        estimate.setTextMatrix(1, g, QString());

    int row = 2;
    if (mdlDeclare::OuterFactorDf > 0) {
        // The row is named by the estimate grid's header; before an outer level has been chosen
        // it names none, and the header row must not be read as an estimate.
        row = FindFieldEstimateRow();
        if (row < 2)
            return FieldEstimateResult::NoOuterLevel;
    }
    const int groups = CurrentClassShape().groups;

    struct Inputs {
        double fresh, old, field;
    };
    std::vector<Inputs> inputs;
    for (int g = 1; g <= groups; ++g) {
        if (g >= averages.Cols() || g >= actual.Cols() || row >= averages.Rows())
            return FieldEstimateResult::Incomplete;
        const QString fresh = averages.TextMatrix(row, g);
        const QString old = averages.TextMatrix(1, g);
        const QString field = actual.TextMatrix(1, g);
        if (fresh.isEmpty() || old.isEmpty()) {
            if (!basFrmEGlf::OldLevelsCompared)
                return FieldEstimateResult::Incomplete;
            // The field grids ask for the actual values, so the user is told which process
            // average the estimate lacks: the old one when the evaluation ended without the
            // old levels' process average.
            const QString where =
                groups > 1 ? QString::number(g) + QStringLiteral("組の") : QString();
            platform::MsgBox(
                QStringLiteral("%1%2の工程平均がないため、現場工程平均（新）を計算できません。"
                               "要因評価の画面で%3の工程平均を求めてから、この画面へ進んで下さ"
                               "い。")
                    .arg(where, averages.TextMatrix(old.isEmpty() ? 1 : row, 0),
                         old.isEmpty() ? QStringLiteral("旧水準") : QStringLiteral("新水準")),
                platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
            return FieldEstimateResult::BadValue;
        }
        if (platform::isBlankBoxText(field)) {
            if (!basFrmEGlf::OldLevelsCompared)
                return FieldEstimateResult::Incomplete;
            const QString where =
                groups > 1 ? QString::number(g) + QStringLiteral("組の") : QString();
            platform::MsgBox(QStringLiteral("%1現場工程平均（旧）の実際値が入力されていないため、"
                                            "現場工程平均（新）を計算できません。")
                                 .arg(where),
                             platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
            return FieldEstimateResult::BadValue;
        }
        // A typed field value is a number; a fraction lies between 0 and 100 %.
        const std::optional<double> typed = platform::parseBoxNumber(field);
        if (!typed || (fractions() && (*typed < 0 || *typed > 100))) {
            platform::MsgBox(
                QStringLiteral("現場工程平均（旧）の実際値 \"%1\" は%2。")
                    .arg(field, fractions() ? QStringLiteral("0 から 100 までの数値ではありません")
                                            : QStringLiteral("数値ではありません")),
                platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
            return FieldEstimateResult::BadValue;
        }
        inputs.push_back(
            {platform::parseLeadingNumber(fresh), platform::parseLeadingNumber(old), *typed});
        const Inputs &in = inputs.back();
        if (ratios() && (in.old == 0 || in.fresh == 0)) {
            platform::MsgBox(
                QStringLiteral("%1組の%2の工程平均が 0 のため、現場工程平均（新）を"
                               "計算できません。")
                    .arg(g)
                    .arg(in.old == 0 ? QStringLiteral("旧水準") : QStringLiteral("新水準")),
                platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
            return FieldEstimateResult::BadValue;
        }
    }

    if (const std::optional<QString> refusal =
            FieldValuesOutOfOrder(QStringLiteral("現場工程平均（新）を計算できません"))) {
        platform::MsgBox(*refusal, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return FieldEstimateResult::BadValue;
    }

    std::vector<QString> texts;
    for (int g = 1; g <= groups; ++g) {
        const Inputs &in = inputs[static_cast<std::size_t>(g - 1)];
        std::optional<QString> text;
        if (ratios()) {
            text = ShownFigure(in.field / (in.old / in.fresh), QStringLiteral("##0.00"));
        } else if (!fractions()) {
            text = ShownFigure(in.field - (in.old - in.fresh), QStringLiteral("####0.00"));
        } else {
            const double decibels =
                mdlOmega::Omega(in.field) - (mdlOmega::Omega(in.old) - mdlOmega::Omega(in.fresh));
            text = ShownFigure(mdlOmega::InverseOmegaRounded(decibels), QStringLiteral("##0.00"));
        }
        if (!text) {
            const QString where =
                groups > 1 ? QString::number(g) + QStringLiteral("組の") : QString();
            platform::MsgBox(NotShownMessage(where + QStringLiteral("現場工程平均（新）")),
                             platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
            return FieldEstimateResult::BadValue;
        }
        texts.push_back(*text);
    }
    for (int g = 1; g <= groups && g < estimate.Cols(); ++g)
        estimate.setTextMatrix(1, g, texts[static_cast<std::size_t>(g - 1)]);
    return FieldEstimateResult::Written;
}

} // namespace mdlKoteiHei

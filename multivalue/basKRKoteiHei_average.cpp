// The multi-value process averages: the omega sum of classified measured shares and the product
// of powers of the multiple kinds, over the completed term grids of the evaluation screen.

#include "multivalue/basKRKoteiHei.h"

#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "evaluation/mdlKoteiHei.h"
#include "evaluation/mdlOmega.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <cmath>
#include <vector>

namespace basKRKoteiHei {

namespace {

// Where a row stands, as the user reads the estimate grid: "2組", or "R2 の 2組".
QString rowName(const mdlKoteiHei::EstimateRow &at) {
    const QString group = QStringLiteral("%1組").arg(at.classGroup);
    if (mdlDeclare::OuterFactorDf <= 0)
        return group;
    return QStringLiteral("R%1 の ").arg(at.outerLevel) + group;
}

// Works in two passes: every row's text is computed first, and only when none was refused are the
// texts written to column 0. A refusal midway therefore never leaves new averages beside old ones.
bool computeProcessAverage(platform::Grid &terms, platform::Grid &estimates, bool newLevels) {
    const int start = mdlF7GtoGsGr_Add::FirstTermColumn();
    const std::vector<mdlKoteiHei::EstimateRow> rows = mdlKoteiHei::EstimateRows(newLevels);
    std::vector<QString> texts;
    const auto refuse = [&](const QString &message) {
        return mdlKoteiHei::RefuseEstimates(estimates, rows, message);
    };
    for (const mdlKoteiHei::EstimateRow &at : rows) {
        if (at.row >= terms.Rows() || at.row >= estimates.Rows()) {
            // The empty text keeps texts and rows in step by index. The write loop skips it, so a
            // row outside either grid is passed over without refusing the others.
            texts.emplace_back();
            continue;
        }
        double estimate = 0;
        if (basKRBnRui::MeasuredClassMode) {
            // Through the three-decimal text, as on the single-value path.
            estimate = mdlOmega::InverseOmegaRounded(OmegaTermSum(terms, start, at.row));
        } else {
            QString zeroTerm;
            const std::optional<double> product = RatioTermProduct(terms, start, at.row, &zeroTerm);
            if (!product)
                return refuse(QStringLiteral("%1の項「%2」の値が 0 で、係数が負のため、"
                                             "工程平均を計算できません。")
                                  .arg(rowName(at), zeroTerm));
            estimate = *product;
        }
        // A figure without a text refuses the whole grid, including the rows already computed.
        const std::optional<QString> text =
            mdlKoteiHei::ShownFigure(estimate, QStringLiteral("###0.00"));
        if (!text)
            return refuse(mdlKoteiHei::NotShownMessage(rowName(at) + QStringLiteral("の工程平均")));
        texts.push_back(*text);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!texts[i].isEmpty())
            estimates.setTextMatrix(rows[i].row, 0, texts[i]);
    return true;
}

} // namespace

double OmegaTermSum(const platform::Grid &grid, int start, int row) {
    return mdlKoteiHei::SumTermRowOmega(grid, start, row);
}

// The product starts at 1, so a row without terms gives 1. zeroTerm is set only on failure and
// names the first offending term; the caller needs it for its message.
std::optional<double> RatioTermProduct(const platform::Grid &grid, int start, int row,
                                       QString *zeroTerm) {
    double product = 1;
    for (const mdlKoteiHei::TermValue &term : mdlKoteiHei::TermValuesOfRow(grid, start, row)) {
        // 0 to a negative power is a division by 0, which std::pow would return as infinity. A 0
        // with a positive coefficient is allowed and makes the product 0; with coefficient 0 its
        // factor is 1.
        if (term.value == 0 && term.coefficient < 0) {
            if (zeroTerm)
                *zeroTerm = term.header;
            return std::nullopt;
        }
        // Values 4 and 2 with coefficient 1 and a mean of 5 with coefficient -1 give 4 × 2 / 5 =
        // 1.6.
        product *= std::pow(term.value, term.coefficient);
    }
    return product;
}

bool ComputeNewLevelProcessAverage() {
    frm7KandS &screen = frm7KandS::instance();
    return computeProcessAverage(*screen.flxGridS, *screen.flxGridKs, true);
}

// The last argument must fit the grids: it chooses the rows that EstimateRows lists, here those of
// the old levels.
bool ComputeOldLevelProcessAverage() {
    frm7KandS &screen = frm7KandS::instance();
    return computeProcessAverage(*screen.flxGridR, *screen.flxGridKr, false);
}

mdlKoteiHei::FieldEstimateResult ComputeFieldEstimate() {
    return mdlKoteiHei::ComputeFieldEstimate();
}

} // namespace basKRKoteiHei

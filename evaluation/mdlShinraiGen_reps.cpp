// The effective number of replications of a process-average estimate: the data count over the
// class base plus the degrees of freedom of the factors starred for the estimate, for the first
// error, the outer-factor error and each error stage of a split-plot design.
#include "evaluation/mdlShinraiGen.h"

#include "anova/frm6BS.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "evaluation/mdlKoteiHei.h"
#include "lineargraph/basJKD2.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

#include <algorithm>

namespace mdlShinraiGen {

double NeDenominator = 0;
double OuterDfSum = 0;

namespace {

bool hasOuterFactor() {
    return mdlDeclare::OuterFactorDf > 0;
}

// The sum of "実効自由度" over the rows starred in the mark column whose labels pass `take`.
template <class Take> double starredSum(Take take) {
    frm7KandS &screen = frm7KandS::instance();
    const platform::Grid &means = *screen.flxGrid;
    const platform::Grid &marks = *screen.flxGridKomeH;
    const int column = MarkColumn();
    double sum = 0;
    for (int i = 1; i < marks.Rows() && i < means.Rows(); ++i) {
        if (!take(means.TextMatrix(i, 0)))
            continue;
        if (column < marks.Cols() && marks.TextMatrix(i, column) == QStringLiteral("*"))
            sum += platform::parseLeadingNumber(marks.TextMatrix(i, 0));
    }
    return sum;
}

// Whether any row starred in the mark column has a label that passes `take`.
template <class Take> bool anyStarred(Take take) {
    frm7KandS &screen = frm7KandS::instance();
    const platform::Grid &means = *screen.flxGrid;
    const platform::Grid &marks = *screen.flxGridKomeH;
    const int column = MarkColumn();
    for (int i = 1; i < marks.Rows() && i < means.Rows(); ++i)
        if (column < marks.Cols() && marks.TextMatrix(i, column) == QStringLiteral("*") &&
            take(means.TextMatrix(i, 0)))
            return true;
    return false;
}

bool isOuterLabel(const QString &label) {
    return label.startsWith(QLatin1Char('R'));
}

// A row of the outer factor's own table: R and the level number, nothing after it.
bool isOuterLevelLabel(const QString &label) {
    if (label.size() < 2 || !label.startsWith(QLatin1Char('R')))
        return false;
    for (int i = 1; i < label.size(); ++i)
        if (!label.at(i).isDigit())
            return false;
    return true;
}

// The completion closes an estimate that picked no outer level with the mean of the row's outer
// level ("RHeikin"): the estimate then holds the outer factor's effect all the same, and its
// variance the outer error with the factor's degrees of freedom, as when the level is picked.
bool estimateTakesOuterMean() {
    frm7KandS &screen = frm7KandS::instance();
    const platform::Grid &terms = MarkColumn() == 2 ? *screen.flxGridR : *screen.flxGridS;
    for (int c = std::max(mdlF7GtoGsGr_Add::FirstTermColumn(), 0); c < terms.Cols(); ++c) {
        const mdlKoteiHei::TermHeader header = mdlKoteiHei::ReadTermHeader(terms.TextMatrix(0, c));
        if (header.coefficient != 0 && header.label == QStringLiteral("RHeikin"))
            return true;
    }
    return false;
}

// The outer factor's degrees of freedom as its level rows carry them; without its table (the
// factor was not marked) as the level tables count a factor's degrees of freedom per class.
double outerFactorDf() {
    frm7KandS &screen = frm7KandS::instance();
    const platform::Grid &means = *screen.flxGrid;
    const platform::Grid &marks = *screen.flxGridKomeH;
    for (int i = 1; i < marks.Rows() && i < means.Rows(); ++i)
        if (isOuterLevelLabel(means.TextMatrix(i, 0)))
            return platform::parseLeadingNumber(marks.TextMatrix(i, 0));
    return static_cast<double>(mdlDeclare::OuterFactorDf) * basJKD2::ClassDfMultiplier;
}

} // namespace

int ClassBase() {
    int classes;
    int offset;
    if (basKRBnRui::MultiValueMode) {
        classes = basKRBnRui::ClassifiedClassCount;
        offset = basKRBnRui::MeasuredClassMode ? basDateInput::AccumulationOffset : 0;
    } else {
        classes = mdlDeclare::SimpleClassCount;
        offset = basDateInput::AccumulationOffset;
    }
    if (classes >= 3 || basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode)
        return classes - offset;
    return 1;
}

int MarkColumn() {
    return frm7KandS::instance().Check1->isChecked() ? 2 : 1;
}

std::int64_t DataCount() {
    const std::int64_t levels = mdlDeclare::OuterFactorDf >= 1 ? mdlDeclare::OuterFactorDf + 1 : 1;
    const std::int64_t base = ClassBase();
    if (mdlDeclare::SampleCountVaries == 1)
        return 8 * levels * base;
    const std::int64_t repetitions =
        basKRBnRui::MultiValueMode ? basKRBnRui::SampleCount
                                   : mdlDeclare::TextBoxValue(frm4RYN::instance().Text4->text());
    return repetitions * 8 * levels * base;
}

// An inner factor without its level table is not counted for a picked cell that holds it: the
// completion takes that factor's level mean out of the cell again (from the back data) and puts
// the grand mean back, so the estimate keeps none of its effect. The outer factor cannot be taken
// out, every estimate standing at an outer level: StarredOuterDfSum counts it all the same.
double StarredDfSum() {
    return starredSum([](const QString &label) { return !isOuterLabel(label); });
}

double StarredDfPlusBase() {
    return ClassBase() + StarredDfSum();
}

double StarredOuterDfSum() {
    if (!hasOuterFactor())
        return 0;
    double sum = starredSum(isOuterLabel);
    // An estimate holds the outer factor's effect when it picks an outer level or an outer
    // interaction, or is closed with the outer-level mean; without a starred level row (no table
    // of R stands, or none of its levels was picked) its degrees of freedom are counted all the
    // same, as a picked level would carry them.
    if (starredSum(isOuterLevelLabel) == 0 &&
        (anyStarred(isOuterLabel) || estimateTakesOuterMean()))
        sum += outerFactorDf();
    return static_cast<double>(platform::roundHalfEven(sum));
}

void StoreStarredDfPlusBase() {
    NeDenominator = StarredDfPlusBase();
}

void StoreStarredOuterDfSum() {
    if (hasOuterFactor())
        OuterDfSum = StarredOuterDfSum();
}

double EffectiveReplication() {
    return static_cast<double>(DataCount()) / StarredDfPlusBase();
}

std::optional<double> EffectiveReplicationStored() {
    if (NeDenominator <= 0)
        return std::nullopt;
    return static_cast<double>(DataCount()) / NeDenominator;
}

double EffectiveReplicationOuter() {
    if (!hasOuterFactor())
        return 0;
    const double sum = StarredOuterDfSum();
    return sum == 0 ? -1 : static_cast<double>(DataCount()) / sum;
}

double OuterEffectiveReps() {
    if (!hasOuterFactor())
        return 0;
    // The estimate carried to the confirmation screen used no outer factor when the sum stored
    // with it is 0: it has no outer error part, whatever the marks say now.
    if (StarredOuterDfSum() == 0 || OuterDfSum == 0)
        return -1;
    return static_cast<double>(DataCount()) / OuterDfSum;
}

int AnovaRowOfLevelLabel(const QString &label) {
    const platform::Grid &table = *frm6BS::instance().flxGrid;
    const auto at = [&label](int position) { return label.mid(position - 1, 1); };
    const QString symbol = at(1) + at(3) + at(5);
    int row = 0;
    for (int r = 1; r < table.Rows(); ++r)
        if (table.TextMatrix(r, 1) == symbol)
            row = r;
    if (row > 0)
        return row;
    for (int r = 1; r < table.Rows(); ++r) {
        const QString other = table.TextMatrix(r, 1);
        if (other.size() == 3 && !label.isEmpty() && other.startsWith(label.at(0)))
            row = r;
    }
    return row;
}

double StageStarredDfSum(int k) {
    if (k < 1 || k >= static_cast<int>(mdlITensha::StageErrorRows.size()))
        return 0;
    mdlITensha::StageErrorRows[0] = 1;
    const int above = mdlITensha::StageErrorRows[static_cast<std::size_t>(k - 1)];
    const int below = mdlITensha::StageErrorRows[static_cast<std::size_t>(k)];
    return starredSum([above, below](const QString &label) {
        if (label.isEmpty() || label == QStringLiteral("平均") || isOuterLabel(label))
            return false;
        const int row = AnovaRowOfLevelLabel(label);
        return above < row && row < below;
    });
}

double StageDfSum(int k) {
    return StageStarredDfSum(k) + (k == 1 ? ClassBase() : 0);
}

double StageEffectiveReps(int k) {
    const double sum = StageDfSum(k);
    return sum == 0 ? -1 : static_cast<double>(DataCount()) / sum;
}

double TotalStageDfSum() {
    double total = 0;
    for (int k = 1; k < static_cast<int>(basBnksDeclare::SplitSeriesWidths.size()) &&
                    basBnksDeclare::SplitSeriesWidths[static_cast<std::size_t>(k)] != 0;
         ++k) {
        if (StageDfSum(k) != 0)
            total += StageStarredDfSum(k);
    }
    if (hasOuterFactor())
        total += StarredOuterDfSum();
    return total;
}

} // namespace mdlShinraiGen

// The process average of the picked levels: the terms of a term grid, completed by the mean
// columns, added up row by row into the estimate grid beside it.

#include "evaluation/mdlKoteiHei.h"

#include "anova/basSecond8.h"
#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "evaluation/mdlOmega.h"
#include "multivalue/basKRBnRui.h"
#include "multivalue/basKRKoteiHei.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace mdlKoteiHei {

namespace {

int classGroups() {
    if (basKRBnRui::MultiValueMode)
        return basKRBnRui::ClassGroupCount();
    return mdlDeclare::SimpleClassCount - basDateInput::AccumulationOffset;
}

bool oneValuePerRow() {
    return !basKRBnRui::MultiValueMode && mdlDeclare::SimpleClassCount < 3;
}

// A parent level of a nested factor is being stepped: the caption names it. Before "始めます"
// nothing is stepped yet, and a design without nested parents goes from there straight to
// "Total", so its means are the grand and outer-level means already.
bool stepping(const QString &caption) {
    return caption != QStringLiteral("Total") && caption != QStringLiteral("始めます");
}

// The mean a mean column carries at a row, in the unit of the term values (percent for
// percentages and shares). While a parent level is stepped its estimate stands for the grand
// mean and its outer-level estimates for the outer-level means.
double meanValue(bool outerColumn, int outerLevel, int classGroup, const QString &caption) {
    const int classNumber = oneValuePerRow() ? 1 : classGroup;
    if (basKRBnRui::MultiValueMode) {
        // The lookup reads the level-mean grid's values divided by 100; the class means are in
        // the data's own unit already.
        if (stepping(caption))
            return 100 * basSecond8::LookupLevelEstimateAt(caption, outerLevel, classNumber,
                                                           outerColumn ? 1 : 0);
        return basKRKoteiHei::ClassMean(outerLevel, classNumber, outerColumn ? 1 : 0);
    }
    const bool shares = mdlDeclare::SimpleClassCount >= 2;
    if (stepping(caption)) {
        if (outerColumn)
            return basSecond8::LookupLevelEstimateAt(caption, outerLevel, classNumber, 1) *
                   (shares ? 100 : 1);
        const bool fraction = shares || mdlDeclare::PercentData == 1;
        return basSecond8::LookupLevelEstimateAt(caption, 0, classNumber, 0) * (fraction ? 100 : 1);
    }
    const double mean = outerColumn ? GrandOrOuterLevelMean(outerLevel, classNumber, 1)
                                    : GrandOrOuterLevelMean(outerLevel, classNumber, 0);
    return mean * (shares ? 100 : 1);
}

// A mean column: its header and, in every estimate row, the coefficient, "*" and the mean as
// the screen shows it (rounded to the format, then in its shortest form).
void appendMeanColumn(platform::Grid &grid, bool newLevels, int coefficient, bool outerColumn,
                      const QString &format) {
    const int column = mdlF7GtoGsGr::CountFilledHeaders(1, grid);
    if (column >= grid.Cols())
        return;
    const QString prefix = QString::number(coefficient) + QLatin1Char('*');
    grid.setTextMatrix(
        0, column, prefix + (outerColumn ? QStringLiteral("RHeikin") : QStringLiteral("Heikin")));
    for (const EstimateRow &at : EstimateRows(newLevels)) {
        const double shown = platform::parseLeadingNumber(
            platform::formatNumber(meanValue(outerColumn, at.outerLevel, at.classGroup,
                                             frm7KandS::instance().Command5->text()),
                                   format));
        grid.setTextMatrix(at.row, column, prefix + platform::generalNumberText(shown));
    }
}

void appendMeanColumns(platform::Grid &grid, bool newLevels) {
    const int first = mdlF7GtoGsGr_Add::FirstTermColumn();
    const QString format = MeanColumnFormat(newLevels);
    if (mdlDeclare::OuterFactorDf <= 0) {
        const int coefficient = 1 - CountInnerTerms(grid, first);
        if (coefficient != 0)
            appendMeanColumn(grid, newLevels, coefficient, false, format);
        return;
    }
    // The outer terms are measured against the outer-level mean, the inner ones against the
    // grand mean; both counts are taken before either column is written.
    const int outerCoefficient = 1 - CountOuterTerms(grid, first);
    const int innerCoefficient = -CountInnerTerms(grid, first);
    if (outerCoefficient != 0)
        appendMeanColumn(grid, newLevels, outerCoefficient, true, format);
    if (innerCoefficient != 0)
        appendMeanColumn(grid, newLevels, innerCoefficient, false, format);
}

int countTerms(const platform::Grid &grid, int firstColumn, bool outer) {
    int count = 0;
    for (int c = std::max(firstColumn, 0); c < grid.Cols(); ++c) {
        const TermHeader header = ReadTermHeader(grid.TextMatrix(0, c));
        if (header.coefficient != 0 && header.outer() == outer)
            count += header.coefficient;
    }
    return count;
}

// The number a term cell carries: after the asterisk of a weighted cell, else the cell itself.
double cellValue(const TermHeader &header, const QString &cell) {
    if (header.weighted) {
        const int star = cell.indexOf(QLatin1Char('*'));
        return star < 0 ? 0 : platform::parseLeadingNumber(cell.mid(star + 1));
    }
    return platform::parseLeadingNumber(cell);
}

bool computeProcessAverage(platform::Grid &terms, platform::Grid &estimates, bool newLevels) {
    const int first = mdlF7GtoGsGr_Add::FirstTermColumn();
    const bool omegaScale = mdlDeclare::SimpleClassCount >= 2 || mdlDeclare::PercentData == 1;
    const std::vector<EstimateRow> rows = EstimateRows(newLevels);
    std::vector<QString> texts;
    for (const EstimateRow &at : rows) {
        if (at.row >= terms.Rows() || at.row >= estimates.Rows()) {
            texts.emplace_back();
            continue;
        }
        // A percentage comes back from the decibels as its three-decimal text, which is then
        // shown with two.
        const double estimate =
            omegaScale ? mdlOmega::InverseOmegaRounded(SumTermRowOmega(terms, first, at.row))
                       : SumTermRow(terms, first, at.row);
        const std::optional<QString> text = ShownFigure(estimate, QStringLiteral("###0.00"));
        if (!text)
            return RefuseEstimates(estimates, rows,
                                   NotShownMessage(newLevels ? QStringLiteral("新水準の工程平均")
                                                             : QStringLiteral("旧水準の工程平均")));
        texts.push_back(*text);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!texts[i].isEmpty())
            estimates.setTextMatrix(rows[i].row, 0, texts[i]);
    return true;
}

} // namespace

ClassShape CurrentClassShape() {
    ClassShape shape;
    if (basKRBnRui::MultiValueMode) {
        shape.classes = basKRBnRui::ClassifiedClassCount;
        shape.groups =
            shape.classes - (basKRBnRui::MeasuredClassMode ? basDateInput::AccumulationOffset : 0);
        shape.oneValuePerRow = false;
    } else {
        shape.classes = mdlDeclare::SimpleClassCount;
        shape.oneValuePerRow = oneValuePerRow();
        shape.groups = shape.oneValuePerRow ? 1 : classGroups();
    }
    return shape;
}

std::vector<EstimateRow> EstimateRows(bool newLevels) {
    const int groups = CurrentClassShape().groups;
    const int levels = mdlDeclare::OuterFactorDf + 1;
    std::vector<EstimateRow> rows;
    if (newLevels) {
        for (int r = 1; r <= levels; ++r)
            for (int g = 1; g <= groups; ++g)
                rows.push_back({(r - 1) * groups + g, r, g});
    } else {
        const int chosen = mdlDeclare::OuterFactorDf > 0 ? mdlDeclare::SelectedOuterLevel : 1;
        for (int g = 1; g <= groups; ++g)
            rows.push_back({g, chosen, g});
    }
    return rows;
}

TermHeader ReadTermHeader(const QString &header) {
    TermHeader read;
    if (header.trimmed().isEmpty())
        return read;
    static const QRegularExpression weighted(QStringLiteral("^\\s*([-+]?\\d+)\\s*\\*\\s*(.*)$"));
    if (const QRegularExpressionMatch match = weighted.match(header); match.hasMatch()) {
        bool ok = false;
        const int coefficient = match.captured(1).toInt(&ok);
        read.label = match.captured(2).trimmed();
        read.weighted = true;
        read.coefficient = ok ? coefficient : 0;
        return read;
    }
    if (header.startsWith(QLatin1Char('-'))) {
        read.coefficient = -1;
        read.label = header.mid(1).trimmed();
        return read;
    }
    read.coefficient = 1;
    read.label = header.trimmed();
    return read;
}

int CountInnerTerms(const platform::Grid &grid, int firstColumn) {
    return countTerms(grid, firstColumn, false);
}

int CountOuterTerms(const platform::Grid &grid, int firstColumn) {
    return countTerms(grid, firstColumn, true);
}

double MeanColumnValue(bool outerColumn, int outerLevel, int classGroup) {
    return meanValue(outerColumn, outerLevel, classGroup, frm7KandS::instance().Command5->text());
}

double MeanColumnValueAt(const QString &caption, bool outerColumn, int outerLevel, int classGroup) {
    return meanValue(outerColumn, outerLevel, classGroup, caption);
}

QString MeanColumnFormat(bool newLevels) {
    if (mdlDeclare::OuterFactorDf <= 0)
        return QStringLiteral("###0.00");
    // With an outer factor the class means of the single-value path and of the multi-value old
    // levels show one decimal; the multi-value new levels keep two.
    const bool twoDecimals = oneValuePerRow() || (basKRBnRui::MultiValueMode && newLevels);
    return twoDecimals ? QStringLiteral("###0.00") : QStringLiteral("###0.0");
}

void AppendMeanColumnsNew() {
    appendMeanColumns(*frm7KandS::instance().flxGridS, true);
}

void AppendMeanColumnsOld() {
    appendMeanColumns(*frm7KandS::instance().flxGridR, false);
}

void AppendNewGrandMeanColumns() {
    AppendMeanColumnsNew();
}

void AppendOldGrandMeanColumns() {
    AppendMeanColumnsOld();
}

double SumTermRow(const platform::Grid &grid, int firstColumn, int row) {
    double sum = 0;
    for (int c = std::max(firstColumn, 0); c < grid.Cols(); ++c) {
        const TermHeader header = ReadTermHeader(grid.TextMatrix(0, c));
        if (header.coefficient == 0)
            continue;
        const double value = cellValue(header, grid.TextMatrix(row, c));
        sum += header.weighted ? header.coefficient * value : value;
    }
    return sum;
}

double SumTermRowOmega(const platform::Grid &grid, int firstColumn, int row) {
    double sum = 0;
    for (int c = std::max(firstColumn, 0); c < grid.Cols(); ++c) {
        const TermHeader header = ReadTermHeader(grid.TextMatrix(0, c));
        if (header.coefficient == 0)
            continue;
        const double value = cellValue(header, grid.TextMatrix(row, c));
        if (header.weighted) {
            sum += header.coefficient * mdlOmega::Omega(value);
        } else {
            // A negated term carries its value negated: the share is the value turned back.
            const double sign = header.coefficient < 0 ? -1 : 1;
            sum += sign * mdlOmega::Omega(sign * value);
        }
    }
    return sum;
}

std::vector<TermValue> TermValuesOfRow(const platform::Grid &grid, int firstColumn, int row) {
    std::vector<TermValue> terms;
    for (int c = std::max(firstColumn, 0); c < grid.Cols(); ++c) {
        const QString text = grid.TextMatrix(0, c);
        const TermHeader header = ReadTermHeader(text);
        if (header.coefficient == 0)
            continue;
        const double value = cellValue(header, grid.TextMatrix(row, c));
        terms.push_back(
            {text, header.coefficient, header.weighted || header.coefficient > 0 ? value : -value});
    }
    return terms;
}

bool ComputeNewLevelProcessAverage() {
    frm7KandS &screen = frm7KandS::instance();
    return computeProcessAverage(*screen.flxGridS, *screen.flxGridKs, true);
}

bool ComputeOldLevelProcessAverage() {
    frm7KandS &screen = frm7KandS::instance();
    return computeProcessAverage(*screen.flxGridR, *screen.flxGridKr, false);
}

int DataMagnitudeExponent() {
    return basKRBnRui::MultiValueMode &&
                   (basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode)
               ? 8
               : 10;
}

double DataMagnitudeBound() {
    return std::pow(10.0, DataMagnitudeExponent());
}

std::optional<QString> ShownFigure(double value, const QString &format) {
    if (!std::isfinite(value) || std::fabs(value) >= ShownMagnitudeBound)
        return std::nullopt;
    return platform::formatNumber(value, format);
}

bool RefuseEstimates(platform::Grid &estimates, const std::vector<EstimateRow> &rows,
                     const QString &message) {
    for (const EstimateRow &clear : rows)
        if (clear.row < estimates.Rows()) {
            estimates.setTextMatrix(clear.row, 0, QString());
            estimates.setTextMatrix(clear.row, 1, QString());
        }
    platform::MsgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
    return false;
}

QString NotShownMessage(const QString &figure) {
    return QStringLiteral("%1が数値にならないか大きすぎる（絶対値 1E+15 以上）ため、表示できま"
                          "せん。項の値とデータの単位を確かめて下さい。")
        .arg(figure);
}

} // namespace mdlKoteiHei

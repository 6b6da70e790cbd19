// The evaluation screen's file: the picks of the user, that is the two term grids and the
// level-mark grid (effective degrees of freedom and stars), cell by cell, one text item a cell,
// grid after grid and row after row, with nothing else in the file. The reader takes the shapes
// from the screen as it is; a file whose item count or layout captions do not fit it, or whose
// values the estimates could not stand on, is refused whole. Once an analysis has laid out the
// screen's level tables, a file is read only when its terms are this experiment's, with the
// values its data give. The level means and estimates are not stored: a click on an estimate
// grid computes them again from the terms read.

#include "evaluation/frm7KandS.h"

#include "anova/basMltiR.h"
#include "datainput/basDateInput.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "evaluation/mdlKTHKoGoChoSe.h"
#include "evaluation/mdlKoteiHei.h"
#include "evaluation/mdlShinraiGen.h"
#include "leveltables/mdl6to7toBack.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString FileFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");

using CellTable = std::vector<std::vector<QString>>;

enum class GridRole { NewTerms, OldTerms, Marks };

struct StoredGrid {
    platform::Grid *grid;
    GridRole role;
    QString name; // how the messages name it
};

// Where a message points: the grid's name, then row and column counted from 1 as the user
// counts them on the screen, header row and label columns included.
QString placeOf(const StoredGrid &stored, int row, int col) {
    return QStringLiteral("%1の %2行 %3列目").arg(stored.name).arg(row + 1).arg(col + 1);
}

// The term values of the estimates are shares in percent wherever the process average runs
// through the omega transform; elsewhere they are means in the data's own unit.
bool termValuesAreShares() {
    if (basKRBnRui::MultiValueMode)
        return basKRBnRui::MeasuredClassMode;
    return mdlDeclare::SimpleClassCount >= 2 || mdlDeclare::PercentData == 1;
}

// The captions the layout writes: the label columns of a term grid and the header row of the
// level-mark grid. The old levels' row caption in an outer-factor layout names the outer level
// chosen with "Ｒ選択", so any level of the outer factor may stand there.
std::optional<QString> checkLayoutCaptions(const StoredGrid &stored, const CellTable &read) {
    const platform::Grid &grid = *stored.grid;
    const auto mismatch = [&](int r, int c) {
        return QStringLiteral("このファイルは、この評価画面と形の違う画面のものです。\n"
                              "%1は、画面では「%2」、ファイルでは「%3」です。")
            .arg(placeOf(stored, r, c), grid.TextMatrix(r, c), read[r][c]);
    };
    if (stored.role == GridRole::Marks) {
        for (int c = 0; c < grid.Cols(); ++c)
            if (read[0][c] != grid.TextMatrix(0, c))
                return mismatch(0, c);
        return std::nullopt;
    }
    static const QRegularExpression outerCaption(QStringLiteral("^R(\\d+)$"));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.FixedCols(); ++c) {
            const QString &text = read[r][c];
            if (text == grid.TextMatrix(r, c))
                continue;
            if (stored.role == GridRole::OldTerms && mdlDeclare::OuterFactorDf > 0 && r == 1 &&
                c == 1) {
                const QRegularExpressionMatch match = outerCaption.match(text);
                const int level = match.hasMatch() ? match.captured(1).toInt() : 0;
                if (text.isEmpty() || (level >= 1 && level <= mdlDeclare::OuterFactorDf + 1))
                    continue;
            }
            return mismatch(r, c);
        }
    return std::nullopt;
}

// The number a term cell must hold: the whole cell, or after the asterisk of a weighted column.
std::optional<double> termNumber(const mdlKoteiHei::TermHeader &header, const QString &cell) {
    if (!header.weighted)
        return platform::parseCompleteNumber(cell);
    const int star = static_cast<int>(cell.indexOf(QLatin1Char('*')));
    if (star < 0 || !platform::parseCompleteNumber(cell.left(star)))
        return std::nullopt;
    return platform::parseCompleteNumber(cell.mid(star + 1));
}

// Every value an estimate is summed from: in each term column, at each row that carries an
// estimate, one number the data input screen would accept as data (a level mean is no larger
// than the data it is taken from); a share within 0 to 100 %.
std::optional<QString> checkTermValues(const StoredGrid &stored, const CellTable &read) {
    const bool shares = termValuesAreShares();
    const int first = std::max(mdlF7GtoGsGr_Add::FirstTermColumn(), 0);
    const int cols = static_cast<int>(read[0].size());
    for (int c = first; c < cols; ++c) {
        const mdlKoteiHei::TermHeader header = mdlKoteiHei::ReadTermHeader(read[0][c]);
        if (header.coefficient == 0)
            continue;
        for (const mdlKoteiHei::EstimateRow &at :
             mdlKoteiHei::EstimateRows(stored.role == GridRole::NewTerms)) {
            if (at.row >= static_cast<int>(read.size()))
                continue;
            const QString &cell = read[at.row][c];
            const std::optional<double> value = termNumber(header, cell);
            if (!value)
                return QStringLiteral("%1（項「%2」）の値「%3」は数値ではありません。")
                    .arg(placeOf(stored, at.row, c), read[0][c], cell);
            // A negated column carries its share negated.
            const double share = header.weighted || header.coefficient > 0 ? *value : -*value;
            if (shares && !(share >= 0 && share <= 100))
                return QStringLiteral(
                           "%1（項「%2」）の割合「%3」は 0 から 100 の範囲にありません。")
                    .arg(placeOf(stored, at.row, c), read[0][c], cell);
            if (std::fabs(*value) >= mdlKoteiHei::DataMagnitudeBound())
                return QStringLiteral("%1（項「%2」）の値「%3」は、データ入力画面で受け付ける"
                                      "大きさを超えています。")
                    .arg(placeOf(stored, at.row, c), read[0][c], cell);
        }
    }
    return std::nullopt;
}

// The number of values the experiment holds: with varying repetitions every run's own count.
std::int64_t heldDataCount() {
    if (const std::optional<std::int64_t> samples = basMltiR::SampleCountSum())
        return *samples * mdlShinraiGen::ClassBase();
    return mdlShinraiGen::DataCount();
}

// The place of a figure's last shown digit as a power of ten: "17.5" -1, "1750" 0, "1.5E+3" 2.
int lastDigitPower(const QString &figure) {
    static const QRegularExpression parts(
        QStringLiteral("^\\s*[-+]?\\d*(?:\\.(\\d*))?(?:[EeDd]([-+]?\\d+))?\\s*$"));
    const QRegularExpressionMatch match = parts.match(figure);
    if (!match.hasMatch())
        return 0;
    return match.captured(2).toInt() - static_cast<int>(match.captured(1).size());
}

// Whether a figure of a file stands for the value within the digits it shows.
bool agreesWithinShownDigits(double read, const QString &figure, double value) {
    const double halfDigit = 0.5 * std::pow(10.0, lastDigitPower(figure));
    return std::fabs(read - value) <= halfDigit * (1 + 1e-9) + 1e-12 * std::fabs(value);
}

// A label read at an outer level: a term of the outer part ("R1A1") names the level of the row
// it stands in, as the picks and the completion fill its rows.
QString labelAtOuterLevel(const QString &label, int outerLevel) {
    static const QRegularExpression outer(QStringLiteral("^R\\d+"));
    const QRegularExpressionMatch match = outer.match(label);
    if (mdlDeclare::OuterFactorDf <= 0 || !match.hasMatch())
        return label;
    return QStringLiteral("R%1").arg(outerLevel) + label.mid(match.capturedLength());
}

// The value this experiment's level tables give a label: the level-mean grid, or the back data
// of a factor without a significance mark, the table its completion column was taken from
// first. No value when neither table has the label.
std::optional<double> levelTableValue(const QString &label, int classGroup, bool backDataFirst) {
    const auto fromLevels = [&] {
        return mdlKTHKoGoChoSe::LookupLevelValue(label, *frm7KandS::instance().flxGrid, classGroup);
    };
    const auto fromBackData = [&]() -> std::optional<double> {
        const int classNumber = mdlKoteiHei::CurrentClassShape().oneValuePerRow ? 1 : classGroup;
        mdl6to7toBack::BackDataValue read = mdl6to7toBack::ReadBackDataValue(label, classNumber);
        const int row =
            mdlKTHKoGoChoSe::FindUnmarkedFactorRow(mdlF7GtoGsGr_Add::FactorLetters(label));
        if (!read.value && row > 0) {
            mdl6to7toBack::AddBackDataForRow(row);
            read = mdl6to7toBack::ReadBackDataValue(label, classNumber);
        }
        return read.value;
    };
    std::optional<double> value = backDataFirst ? fromBackData() : fromLevels();
    if (!value)
        value = backDataFirst ? fromLevels() : fromBackData();
    return value;
}

// The terms must be this experiment's: every term names a level of the screen's level tables
// (or one of its means) and carries, in every row that holds an estimate, the value this
// experiment's data give, within the digits the file shows. The first term that differs is
// named.
std::optional<QString> checkTermsBelong(const StoredGrid &stored, const CellTable &read) {
    const bool newLevels = stored.role == GridRole::NewTerms;
    std::vector<mdlKoteiHei::EstimateRow> rows = mdlKoteiHei::EstimateRows(newLevels);
    // The old levels stand at the outer level their file chose with "Ｒ選択".
    static const QRegularExpression outerCaption(QStringLiteral("^R(\\d+)$"));
    if (const QRegularExpressionMatch chosen =
            outerCaption.match(read.size() > 1 ? read[1][1] : QString());
        !newLevels && mdlDeclare::OuterFactorDf > 0 && chosen.hasMatch())
        for (mdlKoteiHei::EstimateRow &at : rows)
            at.outerLevel = chosen.captured(1).toInt();
    const QString notThisExperiment =
        QStringLiteral("このファイルは、この画面の実験のものではありません。\n");
    const int first = std::max(mdlF7GtoGsGr_Add::FirstTermColumn(), 0);
    const int cols = static_cast<int>(read[0].size());
    for (int c = first; c < cols; ++c) {
        const mdlKoteiHei::TermHeader header = mdlKoteiHei::ReadTermHeader(read[0][c]);
        if (header.coefficient == 0)
            continue;
        const bool picked = header.coefficient == 1 && !header.weighted;
        const bool backDataFirst =
            !picked && !header.meanColumn() &&
            mdlKTHKoGoChoSe::IsFactorSignificant(mdlF7GtoGsGr_Add::FactorLetters(header.label))
                    .value_or(0) != 1;
        for (const mdlKoteiHei::EstimateRow &at : rows) {
            if (at.row >= static_cast<int>(read.size()))
                continue;
            std::optional<double> value;
            QString label = header.label;
            if (header.label == QStringLiteral("Heikin") ||
                (header.label == QStringLiteral("RHeikin") && mdlDeclare::OuterFactorDf > 0)) {
                value = mdlKoteiHei::MeanColumnValue(header.label == QStringLiteral("RHeikin"),
                                                     at.outerLevel, at.classGroup);
            } else if (!header.meanColumn()) {
                label = labelAtOuterLevel(header.label, at.outerLevel);
                value = levelTableValue(label, at.classGroup, backDataFirst);
            }
            if (!value)
                return notThisExperiment +
                       QStringLiteral("%1（項「%2」）の「%3」は、この実験の水準表にありません。")
                           .arg(placeOf(stored, at.row, c), read[0][c], label);
            const QString &cell = read[at.row][c];
            const QString figure =
                header.weighted ? cell.mid(cell.indexOf(QLatin1Char('*')) + 1) : cell;
            const double number = termNumber(header, cell).value_or(0);
            // A negated column carries its mean negated.
            const double mean = header.weighted || header.coefficient > 0 ? number : -number;
            if (!agreesWithinShownDigits(mean, figure, *value))
                return notThisExperiment +
                       QStringLiteral("%1（項「%2」）の値「%3」は、この実験のデータでは %4 です。")
                           .arg(placeOf(stored, at.row, c), read[0][c], cell,
                                platform::generalNumberText(
                                    header.weighted || header.coefficient > 0 ? *value : -*value));
        }
    }
    return std::nullopt;
}

// The level-mark grid: effective degrees of freedom, none below 0 and none beyond the degrees
// of freedom of all the experiment's data, and stars or nothing.
std::optional<QString> checkMarks(const StoredGrid &stored, const CellTable &read) {
    const std::int64_t mostDf = heldDataCount() - 1;
    for (int r = 1; r < static_cast<int>(read.size()); ++r) {
        const QString &df = read[r][0];
        if (!df.isEmpty()) {
            const std::optional<double> value = platform::parseCompleteNumber(df);
            if (!value || *value < 0)
                return QStringLiteral("%1の実効自由度「%2」は 0 以上の数値ではありません。")
                    .arg(placeOf(stored, r, 0), df);
            if (*value > static_cast<double>(mostDf))
                return QStringLiteral("%1の実効自由度「%2」は、この実験の全体の自由度 %3（データ "
                                      "%4 個）を超えています。")
                    .arg(placeOf(stored, r, 0), df)
                    .arg(std::max<std::int64_t>(mostDf, 0))
                    .arg(heldDataCount());
        }
        for (int c = 1; c <= 2 && c < static_cast<int>(read[r].size()); ++c)
            if (!read[r][c].isEmpty() && read[r][c] != QStringLiteral("*"))
                return QStringLiteral("%1は「*」か空欄のはずですが、「%2」です。")
                    .arg(placeOf(stored, r, c), read[r][c]);
    }
    return std::nullopt;
}

} // namespace

void frm7KandS::mnuOpen() {
    const std::optional<QString> chosen =
        platform::dialogs().openFileName(window(), FileFilter, CurrentFileName);
    if (!chosen || chosen->isEmpty())
        return;
    // The name is the screen's only once the file has been read.
    const QString previous = CurrentFileName;
    CurrentFileName = *chosen;
    if (!FileRead())
        CurrentFileName = previous;
}

void frm7KandS::mnuHozon() {
    const std::optional<QString> chosen =
        platform::dialogs().saveFileName(window(), FileFilter, CurrentFileName);
    if (!chosen || chosen->isEmpty())
        return;
    const QString previous = CurrentFileName;
    CurrentFileName = *chosen;
    if (!FileWrite())
        CurrentFileName = previous;
}

bool frm7KandS::FileWrite() {
    platform::ItemWriter writer;
    for (platform::Grid *grid : {flxGridS.data(), flxGridR.data(), flxGridKomeH.data()})
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                writer.addText(grid->TextMatrix(r, c));
    const platform::FileResult result = writer.writeTo(CurrentFileName);
    if (!result)
        platform::MsgBox(result.message, platform::MsgButtons::OK);
    return result.ok;
}

bool frm7KandS::FileRead() {
    const StoredGrid stored[] = {
        {flxGridS, GridRole::NewTerms, QStringLiteral("新水準の項の表")},
        {flxGridR, GridRole::OldTerms, QStringLiteral("旧水準の項の表")},
        {flxGridKomeH, GridRole::Marks, QStringLiteral("実効自由度と＊印の表")}};
    int expected = 0;
    for (const StoredGrid &entry : stored)
        expected += entry.grid->Rows() * entry.grid->Cols();

    // One item past the screen's count is enough to know the file does not fit.
    platform::ItemReader reader = platform::ItemReader::fromFile(CurrentFileName);
    const QStringList items = reader.readTextsToEnd(expected + 1);
    const auto refuse = [](const QString &message) {
        platform::MsgBox(message, platform::MsgButtons::OK);
        return false;
    };
    if (items.size() != expected && (reader.ok() || items.size() > expected)) {
        QString shapes;
        for (const StoredGrid &entry : stored)
            shapes += QStringLiteral("\n%1: %2行×%3列")
                          .arg(entry.name)
                          .arg(entry.grid->Rows())
                          .arg(entry.grid->Cols());
        return refuse(QStringLiteral("このファイルは、この評価画面と形の違う画面のものです。\n"
                                     "画面の表は %1 項目、ファイルは %2です。%3")
                          .arg(expected)
                          .arg(items.size() > expected
                                   ? QStringLiteral("%1 項目以上").arg(expected + 1)
                                   : QStringLiteral("%1 項目").arg(items.size()))
                          .arg(shapes));
    }
    if (!reader.ok())
        return refuse(reader.error());

    std::vector<CellTable> tables;
    int next = 0;
    for (const StoredGrid &entry : stored) {
        CellTable table(entry.grid->Rows(), std::vector<QString>(entry.grid->Cols()));
        for (auto &row : table)
            for (QString &cell : row)
                cell = items[next++];
        tables.push_back(std::move(table));
    }
    for (std::size_t g = 0; g < tables.size(); ++g) {
        std::optional<QString> fault = checkLayoutCaptions(stored[g], tables[g]);
        if (!fault)
            fault = stored[g].role == GridRole::Marks ? checkMarks(stored[g], tables[g])
                                                      : checkTermValues(stored[g], tables[g]);
        if (!fault && stored[g].role != GridRole::Marks && LevelTablesOfAnalysis)
            fault = checkTermsBelong(stored[g], tables[g]);
        if (fault)
            return refuse(*fault);
    }

    // Nothing has been written into the grids before every cell passed.
    for (std::size_t g = 0; g < tables.size(); ++g) {
        platform::Grid &grid = *stored[g].grid;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                grid.setTextMatrix(r, c, tables[g][r][c]);
    }
    return true;
}

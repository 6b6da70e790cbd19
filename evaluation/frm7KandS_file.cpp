// The evaluation screen's file: the picks of the user, that is the two term grids and the
// level-mark grid (effective degrees of freedom and stars), cell by cell, one text item a cell,
// grid after grid and row after row, with nothing else in the file. The reader takes the shapes
// from the screen as it is; a file whose item count or layout captions do not fit it, or whose
// values the estimates could not stand on, is refused whole. Once an analysis has laid out the
// screen's level tables, a file is read only when its terms are this experiment's, with the
// values its data give, compared with the figures of this experiment's analysis (before
// "始めます" as after it). The level means and estimates are not stored: the read computes the
// estimates of the completed selections again from the terms read, and the screen shows the
// selections, their estimates and half-widths and the old levels as it showed them when saved.
// With nested parents a file belongs to the step of the stepping it was saved at, which its
// stars tell, and reads there; the figures its terms carry for rows an earlier level's
// "データ変更" wrote come with it, since the file keeps no picks of that level to check them by.

#include "evaluation/frm7KandS.h"

#include "anova/basMltiR.h"
#include "anova/basSecond8.h"
#include "datainput/basDateInput.h"
#include "evaluation/basGandS3.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "evaluation/mdlKTHKoGoChoSe.h"
#include "evaluation/mdlKoteiHei.h"
#include "evaluation/mdlShinraiGen.h"
#include "leveltables/bas7IDB.h"
#include "leveltables/mdl6to7toBack.h"
#include "lineargraph/mdlProTect.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ItemLineText.h"
#include "platform/NumberText.h"
#include "results/basFrmEGlf.h"
#include "shell/basCmdBack.h"
#include "shell/mdlColor.h"
#include "shell/mdlDeclare.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString FileFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");
const QString StartCaption = QStringLiteral("始めます");
const QString OuterChoiceCaption = QStringLiteral("Ｒ選択");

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

// The grids the file holds, in the file's order.
std::vector<StoredGrid> storedGrids(frm7KandS &screen) {
    return {{screen.flxGridS, GridRole::NewTerms, QStringLiteral("新水準の項の表")},
            {screen.flxGridR, GridRole::OldTerms, QStringLiteral("旧水準の項の表")},
            {screen.flxGridKomeH, GridRole::Marks, QStringLiteral("実効自由度と＊印の表")}};
}

// Each cell of the file by its grid, row and column, the grids' cells in turn row by row.
platform::ItemNames evaluationItemNames(const std::vector<StoredGrid> &stored) {
    return [stored](int item) -> platform::ItemName {
        for (const StoredGrid &entry : stored) {
            const int cols = entry.grid->Cols();
            const int cells = entry.grid->Rows() * cols;
            if (item >= 0 && item < cells)
                return {placeOf(entry, item / cols, item % cols), {}};
            item -= cells;
        }
        return {};
    };
}

// The outer level an old-level caption names, "R2" → 2, as "Ｒ選択" writes it; nothing for the
// layout's own caption or an empty one.
std::optional<int> chosenOuterLevel(const QString &caption) {
    static const QRegularExpression outerCaption(QStringLiteral("^R(\\d+)$"));
    const QRegularExpressionMatch match = outerCaption.match(caption);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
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
// chosen with "Ｒ選択", so any level of the outer factor may stand there, or the layout's own
// caption of a screen that chose none.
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
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.FixedCols(); ++c) {
            const QString &text = read[r][c];
            if (text == grid.TextMatrix(r, c))
                continue;
            if (stored.role == GridRole::OldTerms && mdlDeclare::OuterFactorDf > 0 && r == 1 &&
                c == 1) {
                const int level = chosenOuterLevel(text).value_or(0);
                if (text.isEmpty() || text == QStringLiteral("Ｒ１") ||
                    (level >= 1 && level <= mdlDeclare::OuterFactorDf + 1))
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

// The level tables, and the back data the completion reads, show their values in "###0.00";
// the picked and the compensating terms carry these figures.
const QString LevelTableFormat = QStringLiteral("###0.00");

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

// A figure of a term that rests on a level's "データ変更": the row of the level-mean grid it was
// written into, the class group, and the figure the file holds.
struct BroughtFigure {
    int row;
    int classGroup;
    double value;
};

// What a file's terms are held to: the step ("Total" or the level being stepped) whose means
// the mean columns carry, and the rows the "データ変更" of the levels before it wrote their
// estimates into. Those rows hold figures of picks the file does not keep, which no figure of
// this screen can check: the file brings them with it.
struct TermCheck {
    QString caption;
    std::vector<basSecond8::WriteBackRow> writtenBack;
    std::vector<BroughtFigure> *brought;
};

bool isWrittenBack(const TermCheck &check, const QString &label) {
    return std::any_of(check.writtenBack.begin(), check.writtenBack.end(),
                       [&label](const basSecond8::WriteBackRow &at) { return at.label == label; });
}

// The terms must be this experiment's: every term names a level of the screen's level tables
// (or one of their means) and carries, in every row that holds an estimate, the value this
// experiment's data give, to the digits the screen writes the term with. The first term that
// differs is named. A row written back by an earlier level's "データ変更" carries the figure the
// file brings; one row carries one figure wherever the file uses it.
std::optional<QString> checkTermsBelong(const StoredGrid &stored, const CellTable &read,
                                        const TermCheck &check) {
    const bool newLevels = stored.role == GridRole::NewTerms;
    std::vector<mdlKoteiHei::EstimateRow> rows = mdlKoteiHei::EstimateRows(newLevels);
    // The old levels stand at the outer level their file chose with "Ｒ選択".
    if (const std::optional<int> chosen =
            chosenOuterLevel(read.size() > 1 ? read[1][1] : QString());
        !newLevels && mdlDeclare::OuterFactorDf > 0 && chosen)
        for (mdlKoteiHei::EstimateRow &at : rows)
            at.outerLevel = *chosen;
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
                value = mdlKoteiHei::MeanColumnValueAt(check.caption,
                                                       header.label == QStringLiteral("RHeikin"),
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
            const double number = termNumber(header, cell).value_or(0);
            // A negated column carries its mean negated.
            const double mean = header.weighted || header.coefficient > 0 ? number : -number;
            const QString format =
                header.meanColumn() ? mdlKoteiHei::MeanColumnFormat(newLevels) : LevelTableFormat;
            if (!header.meanColumn() && isWrittenBack(check, label)) {
                const int row = basSecond8::FindLevelRow(label);
                for (const BroughtFigure &earlier : *check.brought)
                    if (earlier.row == row && earlier.classGroup == at.classGroup &&
                        !platform::agreesToShownDecimals(mean, earlier.value, format))
                        return QStringLiteral("%1（項「%2」）の値「%3」は、同じファイルの項が"
                                              "「%4」に持つ値 %5 と違います。")
                            .arg(placeOf(stored, at.row, c), read[0][c], cell, label,
                                 platform::formatNumber(earlier.value, format));
                check.brought->push_back({row, at.classGroup, mean});
                continue;
            }
            if (!platform::agreesToShownDecimals(mean, *value, format))
                return notThisExperiment +
                       QStringLiteral("%1（項「%2」）の値「%3」は、この実験のデータでは %4 です。")
                           .arg(placeOf(stored, at.row, c), read[0][c], cell,
                                platform::formatNumber(
                                    header.weighted || header.coefficient > 0 ? *value : -*value,
                                    format));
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

// --- Where on the stepping road of nested parents a file's selections were made.

// One level "始めます" steps to: the entry of the parent in the composite list, its level and the
// caption the button then shows.
struct RoadLevel {
    int index;
    int level;
    QString caption;
};

std::vector<RoadLevel> steppingRoad() {
    std::vector<RoadLevel> road;
    for (int i = 1; i <= basSecond8::CompositeRowCount; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        for (int l = 1; l <= basSecond8::CompositeRowLevels[entry]; ++l)
            road.push_back({i, l, basSecond8::CompositeRowNames[entry] + QString::number(l)});
    }
    return road;
}

// A step of the evaluation: the pass (new or, after "旧水準と比較", old levels) and the place on
// the road, -1 before its first level and the road's length at "Total".
struct Step {
    bool oldLevels;
    int place;
    bool operator==(const Step &) const = default;
};

QString captionAt(const Step &step, const std::vector<RoadLevel> &road) {
    return step.place >= 0 && step.place < static_cast<int>(road.size())
               ? road[static_cast<std::size_t>(step.place)].caption
               : QStringLiteral("Total");
}

QString passName(bool oldLevels) {
    return oldLevels ? QStringLiteral("旧水準") : QStringLiteral("新水準");
}

bool holdsTermsIn(const CellTable &terms) {
    const int first = std::max(mdlF7GtoGsGr_Add::FirstTermColumn(), 0);
    for (int c = first; c < static_cast<int>(terms[0].size()); ++c)
        if (mdlKoteiHei::ReadTermHeader(terms[0][c]).coefficient != 0)
            return true;
    return false;
}

bool starredAt(const CellTable &marks, const QString &label, int starColumn) {
    const int row = basSecond8::FindLevelRow(label);
    return row > 0 && row < static_cast<int>(marks.size()) &&
           marks[static_cast<std::size_t>(row)][static_cast<std::size_t>(starColumn)] ==
               QStringLiteral("*");
}

// The step a file's selections were made at, by the stars it holds: a pass of the old levels
// stars the old-level column; "始めます" stars the rows of the level it steps to, which no term
// of the level needs (a pick at "Total" of a parent's level stars the row too, as a component
// of its term). The last level of the road whose own rows are so starred is the file's; a file
// with none was saved at "Total".
Step fileStep(const CellTable &newTerms, const CellTable &oldTerms, const CellTable &marks,
              const std::vector<RoadLevel> &road) {
    bool oldLevels = holdsTermsIn(oldTerms);
    for (std::size_t r = 1; r < marks.size() && !oldLevels; ++r)
        oldLevels = marks[r].size() > 2 && marks[r][2] == QStringLiteral("*");
    const int starColumn = oldLevels ? 2 : 1;
    const CellTable &terms = oldLevels ? oldTerms : newTerms;
    QSet<QString> explained;
    for (int c = std::max(mdlF7GtoGsGr_Add::FirstTermColumn(), 0);
         c < static_cast<int>(terms[0].size()); ++c) {
        const mdlKoteiHei::TermHeader header = mdlKoteiHei::ReadTermHeader(terms[0][c]);
        if (header.coefficient != 0 && !header.meanColumn())
            for (const QString &label : mdlProTect::InteractionComponentLabels(header.label))
                explained.insert(label);
    }
    for (int i = static_cast<int>(road.size()) - 1; i >= 0; --i) {
        const RoadLevel &level = road[static_cast<std::size_t>(i)];
        const QStringList own = basSecond8::OwnLevelLabels(level.index, level.caption);
        const bool starred =
            !own.isEmpty() && std::all_of(own.begin(), own.end(), [&](const QString &label) {
                return starredAt(marks, label, starColumn);
            });
        const bool needed = std::any_of(own.begin(), own.end(), [&](const QString &label) {
            return !explained.contains(label);
        });
        if (starred && needed)
            return {oldLevels, i};
    }
    return {oldLevels, static_cast<int>(road.size())};
}

// The rows the "データ変更" of the levels before `place` on the road wrote, in one pass.
std::vector<basSecond8::WriteBackRow> writtenBackBefore(const std::vector<RoadLevel> &road,
                                                        int place, bool oldLevels,
                                                        int chosenOuterLevel) {
    std::vector<basSecond8::WriteBackRow> rows;
    for (int i = 0; i < place && i < static_cast<int>(road.size()); ++i)
        for (const basSecond8::WriteBackRow &at : basSecond8::WriteBackRows(
                 road[static_cast<std::size_t>(i)].caption, oldLevels, chosenOuterLevel))
            rows.push_back(at);
    return rows;
}

// The refusal of a file saved at another step: where it was saved, where the screen stands and
// how to get there. The road only goes forward: from a screen past the file's step the way is
// through the analysis of variance again.
QString otherStepMessage(const Step &file, const Step &screen, const std::vector<RoadLevel> &road,
                         const QString &startButton) {
    const QString target =
        QStringLiteral("%1の「%2」").arg(passName(file.oldLevels), captionAt(file, road));
    const QString saved =
        QStringLiteral("このファイルは、%1で選んだ項を保存したものです。\n").arg(target);
    const QString toOldLevels =
        QStringLiteral("新水準の「Total」まで進んで工程平均を求め、「旧水準と比較」から%1まで"
                       "進んでから開いて下さい。")
            .arg(target);
    const bool behind = screen.oldLevels == file.oldLevels && screen.place < file.place;
    QString here;
    if (screen.place < 0 && !screen.oldLevels)
        here = QStringLiteral("この画面は「始めます」を押す前です。");
    else if (screen.place < 0)
        here = QStringLiteral("この画面は旧水準の最初の水準に進む前です。");
    else if (behind || (!screen.oldLevels && file.oldLevels))
        here = QStringLiteral("この画面は%1の「%2」です。")
                   .arg(passName(screen.oldLevels), captionAt(screen, road));
    else
        here = QStringLiteral("この画面は%1の「%2」まで進んでいます。「戻る」で分散分析表に戻り、"
                              "「次へ」から")
                   .arg(passName(screen.oldLevels), captionAt(screen, road));
    if (behind)
        return saved + here +
               QStringLiteral("「%1」のボタンで「%2」まで進んでから開いて下さい。")
                   .arg(startButton, captionAt(file, road));
    if (!screen.oldLevels && file.oldLevels)
        return saved + here + toOldLevels;
    return saved + here +
           (file.oldLevels
                ? toOldLevels
                : QStringLiteral("「始めます」で%1まで進んでから開いて下さい。").arg(target));
}

// The rows earlier levels' "データ変更" wrote stand as the file brings them. A row a term carries
// takes the term's figure; its half-width, which the file does not keep, is emptied rather than
// left beside a figure it was not computed for, and its degrees of freedom are the file's. A row
// no term carries keeps what this screen holds, degrees of freedom included.
void bringWrittenBackRows(frm7KandS &screen, const std::vector<basSecond8::WriteBackRow> &rows,
                          const std::vector<BroughtFigure> &brought,
                          const std::vector<QString> &ownDf) {
    platform::Grid &means = *screen.flxGrid;
    platform::Grid &marks = *screen.flxGridKomeH;
    const mdlKoteiHei::ClassShape shape = mdlKoteiHei::CurrentClassShape();
    for (const basSecond8::WriteBackRow &at : rows) {
        const int row = basSecond8::FindLevelRow(at.label);
        if (row <= 0)
            continue;
        bool carried = false;
        for (const BroughtFigure &figure : brought) {
            if (figure.row != row)
                continue;
            carried = true;
            const int valueColumn = shape.levelColumn(figure.classGroup);
            const int limitColumn =
                shape.oneValuePerRow ? 3 : bas7IDB::LimitColumnStart + figure.classGroup;
            if (valueColumn >= means.Cols() ||
                platform::agreesToShownDecimals(
                    figure.value, platform::parseLeadingNumber(means.TextMatrix(row, valueColumn)),
                    LevelTableFormat))
                continue;
            means.setTextMatrix(row, valueColumn,
                                platform::formatNumber(figure.value, LevelTableFormat));
            if (limitColumn < means.Cols())
                means.setTextMatrix(row, limitColumn, QString());
        }
        if (!carried && row < marks.Rows() && row < static_cast<int>(ownDf.size()))
            marks.setTextMatrix(row, 0, ownDf[static_cast<std::size_t>(row)]);
    }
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
    const std::vector<StoredGrid> stored = storedGrids(*this);
    platform::ItemWriter writer(evaluationItemNames(stored));
    for (const StoredGrid &entry : stored)
        for (int r = 0; r < entry.grid->Rows(); ++r)
            for (int c = 0; c < entry.grid->Cols(); ++c)
                writer.addText(entry.grid->TextMatrix(r, c));
    const platform::FileResult result = writer.writeTo(CurrentFileName);
    if (!result)
        platform::MsgBox(result.message, platform::MsgButtons::OK);
    return result.ok;
}

bool frm7KandS::FileRead() {
    const std::vector<StoredGrid> stored = storedGrids(*this);
    int expected = 0;
    for (const StoredGrid &entry : stored)
        expected += entry.grid->Rows() * entry.grid->Cols();

    // One item past the screen's count is enough to know the file does not fit.
    platform::ItemReader reader =
        platform::ItemReader::fromFile(CurrentFileName, evaluationItemNames(stored));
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
        if (fault)
            return refuse(*fault);
    }

    // With nested parents the terms and their means follow the level being stepped: a file is
    // read at the step it was saved at. Its new levels, when it compared the old ones, were
    // chosen at "Total".
    const std::vector<RoadLevel> road =
        LevelTablesOfAnalysis ? steppingRoad() : std::vector<RoadLevel>{};
    Step at{Check1->isChecked(), static_cast<int>(road.size())};
    if (!road.empty()) {
        at = fileStep(tables[0], tables[1], tables[2], road);
        const bool old = Check1->isChecked();
        const int index = old ? cmd5N_Kyu : cmd5N;
        const int level = old ? cmd5NSui_kyu : cmd5NSui;
        Step screen{old, index < 1 ? -1 : static_cast<int>(road.size())};
        for (std::size_t i = 0; i < road.size() && index >= 1; ++i)
            if (road[i].index == index && road[i].level == level)
                screen.place = static_cast<int>(i);
        if (!(screen == at))
            return refuse(otherStepMessage(at, screen, road, Command5->text()));
    }
    const int chosen = chosenOuterLevel(tables[1][1][1]).value_or(0);
    std::vector<BroughtFigure> broughtNew;
    std::vector<BroughtFigure> broughtOld;
    const TermCheck checks[] = {
        {at.oldLevels ? QStringLiteral("Total") : captionAt(at, road),
         writtenBackBefore(road, at.oldLevels ? static_cast<int>(road.size()) : at.place, false, 0),
         &broughtNew},
        {captionAt(at, road), writtenBackBefore(road, at.place, true, chosen), &broughtOld}};
    for (std::size_t g = 0; g < 2 && LevelTablesOfAnalysis; ++g)
        if (const std::optional<QString> fault = checkTermsBelong(stored[g], tables[g], checks[g]))
            return refuse(*fault);

    // Nothing has been written into the grids before every cell passed. An undo puts back the
    // screen the file was read over.
    if (LevelTablesOfAnalysis)
        basCmdBack::TakeEvaluationUndoStep();
    const std::vector<QString> ownDf = [this] {
        std::vector<QString> df;
        for (int r = 0; r < flxGridKomeH->Rows(); ++r)
            df.push_back(flxGridKomeH->TextMatrix(r, 0));
        return df;
    }();
    for (std::size_t g = 0; g < tables.size(); ++g) {
        platform::Grid &grid = *stored[g].grid;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                grid.setTextMatrix(r, c, tables[g][r][c]);
    }
    if (!road.empty())
        bringWrittenBackRows(*this, checks[at.oldLevels ? 1 : 0].writtenBack,
                             at.oldLevels ? broughtOld : broughtNew, ownDf);
    if (LevelTablesOfAnalysis)
        ShowSelectionsRead();
    return true;
}

namespace {

bool holdsTerms(const platform::Grid &terms) {
    for (int c = std::max(mdlF7GtoGsGr_Add::FirstTermColumn(), 0); c < terms.Cols(); ++c)
        if (mdlKoteiHei::ReadTermHeader(terms.TextMatrix(0, c)).coefficient != 0)
            return true;
    return false;
}

// A selection stands completed when its coefficients add up as the completion leaves them:
// to 1 without an outer factor; with one, 1 over the outer terms and 0 over the inner ones. A
// selection of picks alone (no column the completion writes: a subtracted or weighted term) adds
// up so also when it is a single cell whose effects are not all marked, B1D1 without B and D;
// it counts as completed only when the completion has nothing to add to it.
bool selectionCompleted(platform::Grid &terms, bool newLevels) {
    const int first = mdlF7GtoGsGr_Add::FirstTermColumn();
    const int inner = mdlKoteiHei::CountInnerTerms(terms, first);
    const int outer = mdlKoteiHei::CountOuterTerms(terms, first);
    const bool addsUp =
        mdlDeclare::OuterFactorDf <= 0 ? inner + outer == 1 : outer == 1 && inner == 0;
    if (!addsUp)
        return false;
    for (int c = std::max(first, 0); c < terms.Cols(); ++c) {
        const QString header = terms.TextMatrix(0, c);
        if (header.startsWith(QLatin1Char('-')) || header.contains(QLatin1Char('*')))
            return true;
    }
    return !mdlKTHKoGoChoSe::CompensatingColumnsDue(terms, newLevels);
}

} // namespace

// The file holds the picks; the screen shows them as it showed them when they were saved. A
// screen still at "始めます" starts first, as the button would (without nested parents straight
// to "Total"). The old levels stand in their grids, at the outer level the file chose, when the
// file holds any. Each completed selection gets its process averages and half-widths, and the
// buttons lead on from the last step the file's selections reached: the picks, the completion
// or the process average.
void frm7KandS::ShowSelectionsRead() {
    if (Command5->text() == StartCaption) {
        StepNewLevel();
        ApplyNextPicture();
        basGandS3::HighlightMarkedFactorRows();
    }
    for (platform::Grid *estimates : {flxGridKs.data(), flxGridKr.data()})
        for (int r = 1; r < estimates->Rows(); ++r)
            for (int c = 0; c < estimates->Cols(); ++c)
                estimates->setTextMatrix(r, c, QString());

    // The new levels are worked out with the tick off, as their "工程平均" was: the tick
    // chooses the stars and terms the limits read.
    const auto tick = [this](bool ticked) {
        // The tick shows the old levels; the compare step itself is not run again.
        const int loading = mdlProTect::LoadingFlag;
        mdlProTect::LoadingFlag = -1;
        Check1->setChecked(ticked);
        mdlProTect::LoadingFlag = loading;
    };
    tick(false);
    const bool oldTerms = holdsTerms(*flxGridR);
    if (!oldTerms) {
        // Without old terms the file compared nothing: neither do the graphs and the
        // confirmation, and no outer level stands chosen for the old levels.
        mdlDeclare::OldLevelsFlag = 0;
        basFrmEGlf::OldLevelsCompared = false;
        if (mdlDeclare::OuterFactorDf > 0) {
            OuterLevelCounter = 0;
            mdlDeclare::SelectedOuterLevel = 0;
            cmdRsentaku->setText(OuterChoiceCaption);
        }
    }
    flxGridR->setVisible(oldTerms);
    flxGridKr->setVisible(oldTerms);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             Command1, Command2, Command3, Command4, cmdRsentaku, Check1})
        button->setEnabled(false);
    Label2->show();
    const auto leadOn = [this] {
        ArrangeGrids();
        ApplyNextPicture();
        mdlColor::ColorEvaluationButtons();
    };
    if (!holdsTerms(*flxGridS) || !selectionCompleted(*flxGridS, true)) {
        Command3->setEnabled(true);
        return leadOn();
    }
    Label2->hide();
    if (!ComputeProcessAverage(false))
        return leadOn();
    if (!oldTerms) {
        ArrangeGrids();
        return AfterProcessAverage(false);
    }

    tick(true);
    mdlDeclare::OldLevelsFlag = 1;
    basFrmEGlf::OldLevelsCompared = true;
    if (mdlDeclare::OuterFactorDf > 0) {
        const std::optional<int> chosen = chosenOuterLevel(flxGridR->TextMatrix(1, 1));
        if (!chosen) {
            // Terms picked before an outer level was chosen: the screen stands as it does
            // before that choice, with "Ｒ選択" leading on and no old-level estimate.
            OuterLevelCounter = 0;
            mdlDeclare::SelectedOuterLevel = 0;
            cmdRsentaku->setText(OuterChoiceCaption);
            cmdRsentaku->setEnabled(true);
            Label2->show();
            return leadOn();
        }
        OuterLevelCounter = *chosen;
        mdlDeclare::SelectedOuterLevel = OuterLevelCounter;
        cmdRsentaku->setText(flxGridR->TextMatrix(1, 1));
    }
    if (!selectionCompleted(*flxGridR, false)) {
        Label2->show();
        Command4->setEnabled(true);
        return leadOn();
    }
    if (!ComputeProcessAverage(true))
        return leadOn();
    ArrangeGrids();
    AfterProcessAverage(true);
}

// Completing the new-level and the old-level selection: the compensating columns for the
// effects contained in picked cells, then the mean columns.

#include "evaluation/mdlKTHKoGoChoSe.h"

#include "anova/frm6BS.h"
#include "evaluation/frm7KandS.h"
#include "evaluation/mdlF7GtoGsGr.h"
#include "evaluation/mdlF7GtoGsGr_Add.h"
#include "evaluation/mdlKoteiHei.h"
#include "leveltables/mdl6to7toBack.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <functional>
#include <vector>

namespace mdlKTHKoGoChoSe {

namespace {

// A value a compensating column needs and cannot find.
struct MissingValue {
    QString message;
};

// A column a trial of the completion would have written.
struct ColumnDue {};

using mdlKoteiHei::TermHeader;

class Completion {
public:
    Completion(platform::Grid &grid, bool newLevels, void (*appendMeanColumns)(),
               bool trial = false)
        : grid(grid), newLevels(newLevels), appendMeanColumns(appendMeanColumns), trial(trial) {}

    // A trial writes nothing and adds no back data: it stops at the first compensating column
    // it would write, and leaves the mean columns out.
    void run() {
        const std::vector<TermHeader> picked = headers();
        std::vector<QString> pairCells;
        std::vector<QString> outerPairCells;
        for (const TermHeader &h : picked)
            if (h.coefficient == 1 && !h.weighted && h.label.size() == 6) {
                pairCells.push_back(h.label);
                if (h.label.startsWith(QLatin1Char('R')))
                    outerPairCells.push_back(h.label);
            }
        subtractUnmarkedPairCells(pairCells);
        subtractOuterPairCells(outerPairCells);
        balanceMainEffectLevels();
        if (!trial)
            appendMeanColumns();
    }

private:
    platform::Grid &grid;
    bool newLevels;
    void (*appendMeanColumns)();
    bool trial;

    std::vector<TermHeader> headers() const {
        std::vector<TermHeader> read;
        for (int c = mdlF7GtoGsGr_Add::FirstTermColumn(); c < grid.Cols(); ++c) {
            const TermHeader h = mdlKoteiHei::ReadTermHeader(grid.TextMatrix(0, c));
            if (h.coefficient != 0 && !h.meanColumn())
                read.push_back(h);
        }
        return read;
    }

    // The outer level whose value a row of the grid holds: every level for the new levels, the
    // chosen one for the old levels.
    std::vector<mdlKoteiHei::EstimateRow> rows() const {
        return mdlKoteiHei::EstimateRows(newLevels);
    }

    // A column appended at the next free header: its header and, row by row, its cell.
    void writeColumn(const QString &header,
                     const std::function<QString(const mdlKoteiHei::EstimateRow &)> &cell) {
        if (trial)
            throw ColumnDue{};
        const int column = mdlF7GtoGsGr::CountFilledHeaders(1, grid);
        if (column >= grid.Cols())
            throw MissingValue{QStringLiteral("選択した項が多すぎて、補正の列を書けません。")};
        std::vector<QString> cells;
        for (const mdlKoteiHei::EstimateRow &at : rows())
            cells.push_back(cell(at));
        grid.setTextMatrix(0, column, header);
        std::size_t i = 0;
        for (const mdlKoteiHei::EstimateRow &at : rows())
            grid.setTextMatrix(at.row, column, cells[i++]);
    }

    static bool significant(const QString &symbol) {
        return IsFactorSignificant(symbol).value_or(0) == 1;
    }

    void addBackData(const QString &symbol) const {
        if (!trial)
            mdl6to7toBack::AddBackDataForRow(FindUnmarkedFactorRow(symbol));
    }

    static int classNumber(const mdlKoteiHei::EstimateRow &at) {
        return mdlKoteiHei::CurrentClassShape().oneValuePerRow ? 1 : at.classGroup;
    }

    static double backValue(const QString &label, const mdlKoteiHei::EstimateRow &at) {
        const mdl6to7toBack::BackDataValue read =
            mdl6to7toBack::ReadBackDataValue(label, classNumber(at));
        if (!read.value)
            throw MissingValue{read.error};
        return *read.value;
    }

    static double levelValue(const QString &label, const mdlKoteiHei::EstimateRow &at) {
        const std::optional<double> value =
            LookupLevelValue(label, *frm7KandS::instance().flxGrid, at.classGroup);
        if (!value)
            throw MissingValue{QStringLiteral("「%1」の平均値が表にありません。").arg(label)};
        return *value;
    }

    static QString weighted(int coefficient, double value) {
        return QString::number(coefficient) + QLatin1Char('*') + platform::generalNumberText(value);
    }

    // The outer level whose cell stands for a picked outer cell in a row: for the new levels
    // the row's own, for the old levels the chosen one (the row's too).
    static QString outerLabel(const QString &cell, const mdlKoteiHei::EstimateRow &at) {
        return QStringLiteral("R%1").arg(at.outerLevel) + cell.right(2);
    }

    // Pass 1: the two-factor cell of a picked three-letter cell whose interaction is not
    // significant is taken out again.
    void subtractUnmarkedPairCells(const std::vector<QString> &cells) {
        for (const QString &label : cells) {
            const QString pair = label.right(4).left(1) + label.right(2).left(1);
            const QString cell = label.right(4);
            if (significant(pair))
                continue;
            addBackData(pair);
            writeColumn(QStringLiteral("-") + cell, [&](const mdlKoteiHei::EstimateRow &at) {
                return platform::generalNumberText(-backValue(cell, at));
            });
        }
    }

    // Pass 2: the outer cells in picked outer two-factor cells (R1A1B2 holds R1A1 and R1B2).
    void subtractOuterPairCells(const std::vector<QString> &cells) {
        std::vector<QString> outerCells;
        for (const QString &label : cells)
            outerCells.push_back(label.left(4));
        for (const QString &label : cells)
            outerCells.push_back(label.left(2) + label.right(2));
        std::vector<int> repeats(outerCells.size(), 0);
        for (std::size_t i = 0; i < outerCells.size(); ++i) {
            if (outerCells[i].isEmpty())
                continue;
            for (std::size_t j = i + 1; j < outerCells.size(); ++j)
                if (outerCells[j] == outerCells[i]) {
                    outerCells[j].clear();
                    ++repeats[i];
                }
        }
        for (std::size_t i = 0; i < outerCells.size(); ++i) {
            const QString cell = outerCells[i];
            if (cell.isEmpty())
                continue;
            const QString pair = cell.left(1) + cell.right(2).left(1);
            const int k = repeats[i];
            if (!significant(pair)) {
                addBackData(pair);
                const int coefficient = -(k + 1);
                writeColumn(QString::number(coefficient) + QLatin1Char('*') + cell,
                            [&](const mdlKoteiHei::EstimateRow &at) {
                                return weighted(coefficient, backValue(outerLabel(cell, at), at));
                            });
            } else if (k >= 1) {
                // The cell is in the estimate once for each picked cell that holds it: the
                // repeats go. Written as every weighted term is, so the main-effect pass counts it.
                const int coefficient = -k;
                writeColumn(QString::number(coefficient) + QLatin1Char('*') + cell,
                            [&](const mdlKoteiHei::EstimateRow &at) {
                                return weighted(coefficient, levelValue(outerLabel(cell, at), at));
                            });
            }
        }
    }

    struct Component {
        QString level;
        int coefficient;
        bool negative;
    };

    // Pass 3: the net coefficient of every main-effect level in the terms, brought to 1 for a
    // significant factor and to 0 for one that is not.
    void balanceMainEffectLevels() {
        std::vector<TermHeader> pairs;
        std::vector<TermHeader> outerCells;
        for (const TermHeader &h : headers()) {
            const QString &label = h.label;
            if (label.size() < 4)
                continue;
            if (label.size() == 4 && label.startsWith(QLatin1Char('R')))
                outerCells.push_back(h);
            else if (label.at(label.size() - 4) != QLatin1Char('R'))
                pairs.push_back(h);
        }
        std::vector<Component> components;
        const auto add = [&](const QString &level, int coefficient) {
            components.push_back({level, coefficient, coefficient < 0});
        };
        // The level written last in a cell comes first, as the columns of the passes do.
        for (const TermHeader &h : pairs)
            add(h.label.right(2), h.coefficient);
        for (const TermHeader &h : pairs)
            add(h.label.right(4).left(2), h.coefficient);
        for (const TermHeader &h : outerCells)
            add(h.label.right(2), h.coefficient);

        // One component per level, standing where its first subtraction (or its first
        // occurrence) stood.
        std::vector<Component> merged;
        std::vector<std::size_t> position;
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Component &c = components[i];
            auto found = std::find_if(merged.begin(), merged.end(),
                                      [&](const Component &m) { return m.level == c.level; });
            if (found == merged.end()) {
                merged.push_back(c);
                position.push_back(i);
                continue;
            }
            const std::size_t at = static_cast<std::size_t>(found - merged.begin());
            found->coefficient += c.coefficient;
            if (c.negative && !found->negative) {
                found->negative = true;
                position[at] = i;
            }
        }
        std::vector<std::size_t> order(merged.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return position[a] < position[b]; });

        for (const std::size_t i : order) {
            const QString level = merged[i].level;
            const int n = merged[i].coefficient;
            const QString letter = level.left(1);
            if (!significant(letter)) {
                addBackData(letter);
                if (n != 0)
                    writeColumn(QString::number(-n) + QLatin1Char('*') + level,
                                [&](const mdlKoteiHei::EstimateRow &at) {
                                    return weighted(-n, backValue(level, at));
                                });
            } else if (n != 1) {
                writeColumn(QString::number(1 - n) + QLatin1Char('*') + level,
                            [&](const mdlKoteiHei::EstimateRow &at) {
                                return weighted(1 - n, levelValue(level, at));
                            });
            }
        }
    }
};

} // namespace

bool CompleteSelection(platform::Grid &grid, bool newLevels, void (*appendMeanColumns)()) {
    // A value that cannot be found leaves the grid as it was: no estimate from half a completion.
    std::vector<std::vector<QString>> before(static_cast<std::size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            before[static_cast<std::size_t>(r)].push_back(grid.TextMatrix(r, c));
    try {
        Completion(grid, newLevels, appendMeanColumns).run();
        return true;
    } catch (const MissingValue &missing) {
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                grid.setTextMatrix(
                    r, c, before[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        platform::MsgBox(missing.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return false;
    }
}

bool CompensatingColumnsDue(platform::Grid &termGrid, bool newLevels) {
    try {
        Completion(termGrid, newLevels, nullptr, true).run();
        return false;
    } catch (const ColumnDue &) {
        return true;
    }
}

bool CompleteNewLevelSelection(platform::Grid &termGrid) {
    return CompleteSelection(termGrid, true, mdlKoteiHei::AppendMeanColumnsNew);
}

std::optional<int> IsFactorSignificant(const QString &symbol) {
    const platform::Grid &table = *frm6BS::instance().flxGrid;
    std::optional<int> result;
    for (int r = 1; r < table.Rows(); ++r)
        if (table.TextMatrix(r, 1) == symbol)
            result = table.TextMatrix(r, 6).isEmpty() ? 0 : 1;
    return result;
}

int FindUnmarkedFactorRow(const QString &symbol) {
    const platform::Grid &table = *frm6BS::instance().flxGrid;
    int found = 0;
    for (int r = 1; r < table.Rows(); ++r)
        if (table.TextMatrix(r, 1) == symbol && table.TextMatrix(r, 6).isEmpty())
            found = r;
    return found;
}

std::optional<double> LookupLevelValue(const QString &label, const platform::Grid &grid,
                                       int classGroup) {
    int found = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 0) == label)
            found = r;
    if (found == 0)
        return std::nullopt;
    const int column = mdlKoteiHei::CurrentClassShape().levelColumn(classGroup);
    if (column >= grid.Cols())
        return std::nullopt;
    return platform::tryParseLeadingNumber(grid.TextMatrix(found, column));
}

} // namespace mdlKTHKoGoChoSe

namespace mdlKTHKoGoChoSe_K {

bool CompleteOldLevelSelection(platform::Grid &termGrid) {
    return mdlKTHKoGoChoSe::CompleteSelection(termGrid, false, mdlKoteiHei::AppendMeanColumnsOld);
}

} // namespace mdlKTHKoGoChoSe_K

#include "leveltables/frm5DatIptB.h"

#include "datainput/basDateInput.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basKogo4suijyun.h"
#include "multivalue/basKRBnRui.h"
#include "platform/NumberText.h"
#include "shell/mdlDeclare.h"

#include <cstdint>
#include <vector>

namespace frm5DatIptB {

namespace {

// A condition on the runs: the array column and the level it must hold there.
struct LevelCondition {
    int row;
    int level;
};

// The run indices (0 to 7) that meet every condition; none when a row names no array column.
std::optional<std::vector<int>> selectRuns(const std::vector<LevelCondition> &conditions) {
    basCyk8::LevelMatrixToNumbers();
    std::vector<int> columns;
    for (const LevelCondition &c : conditions) {
        const std::optional<int> column = basKogo4suijyun::FindArrayColumnOfAnovaRow(c.row);
        if (!column)
            return std::nullopt;
        columns.push_back(*column);
    }
    std::vector<int> runs;
    for (int run = 0; run < 8; ++run) {
        bool selected = true;
        for (std::size_t i = 0; i < conditions.size(); ++i)
            if (!basCyk8::CellEqualsLevel(basCyk8::LevelMatrix[run][columns[i]],
                                          conditions[i].level))
                selected = false;
        if (selected)
            runs.push_back(run);
    }
    return runs;
}

// The mean over the selected runs and outer levels, by data kind: the mean of the measured
// values, or the fraction of the samples in class `dataColumn`.
std::optional<double> meanOver(const std::vector<int> &runs, int firstOuter, int lastOuter,
                               int dataColumn) {
    const auto &data = basDateInput::RunData;
    const int classes = mdlDeclare::SimpleClassCount;
    double sum = 0;
    std::int64_t count = 0;
    if (basKRBnRui::MultiValueMode) {
        // Several values per sample: the mean of one class over every sample, as typed.
        for (int l = firstOuter; l <= lastOuter; ++l)
            for (int run : runs)
                for (int s = 1; s <= basKRBnRui::SampleCount; ++s) {
                    sum += basKRBnRui::ClassifiedData.value(l, s, dataColumn, run + 1);
                    ++count;
                }
    } else if (classes == 1) {
        for (int l = firstOuter; l <= lastOuter; ++l)
            for (int run : runs)
                for (int r = 1; r <= basDateInput::RepetitionCount; ++r) {
                    sum += data.value(l, run + 1, r);
                    ++count;
                }
    } else if (classes >= 2) {
        // The samples behind one count: the data per run at one outer level.
        const std::int64_t samples = platform::roundHalfEven(
            static_cast<double>(mdlDeclare::DataPerRun) / basDateInput::OuterLevelCount());
        std::int64_t cells = 0;
        for (int l = firstOuter; l <= lastOuter; ++l)
            for (int run : runs) {
                sum += data.value(l, run + 1, dataColumn);
                ++cells;
            }
        count = samples * cells;
    }
    if (count <= 0)
        return std::nullopt;
    return sum / static_cast<double>(count);
}

std::optional<double> meanAt(const std::vector<LevelCondition> &conditions, int outer,
                             int dataColumn) {
    const std::optional<std::vector<int>> runs = selectRuns(conditions);
    if (!runs)
        return std::nullopt;
    if (outer == 0)
        return meanOver(*runs, 1, basDateInput::OuterLevelCount(), dataColumn);
    if (outer < 1 || outer > basDateInput::OuterLevelCount())
        return std::nullopt;
    return meanOver(*runs, outer, outer, dataColumn);
}

} // namespace

std::optional<double> KxSx(int M, int kno, int Sno) {
    // Two-class data: the first class, whatever class is asked for.
    const int column = mdlDeclare::SimpleClassCount == 2 && !basKRBnRui::MultiValueMode ? 1 : kno;
    return meanAt({{M, Sno}}, 0, column);
}

std::optional<double> KxRx(int kno, int Rno) {
    return meanAt({}, Rno, kno);
}

std::optional<double> KxRxSx(int M, int Sno, int Rno, int kno) {
    return meanAt({{M, Sno}}, Rno, kno);
}

std::optional<double> KxAxBx(int MA, int MB, int SnoA, int SnoB, int kno) {
    return meanAt({{MA, SnoA}, {MB, SnoB}}, 0, kno);
}

std::optional<double> KxRxAxBx(int MA, int MB, int SnoA, int SnoB, int kno, int Rno) {
    return meanAt({{MA, SnoA}, {MB, SnoB}}, Rno, kno);
}

} // namespace frm5DatIptB

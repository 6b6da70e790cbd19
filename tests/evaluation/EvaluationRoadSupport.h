#pragma once

#include "leveltables/LevelTablesTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "evaluation/frm7KandS.h"
#include "leveltables/frm7Back.h"
#include "results/frm8Kk.h"
#include "shell/basCmdBack.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// Tests that take experiment after experiment from the typed data to the confirmation screen.
class EvaluationRoadFixture : public LevelTablesFixture {
protected:
    void TearDown() override {
        frm8Kk::Unload();
        LevelTablesFixture::TearDown();
        basCmdBack::ArrayLabelSnapshot = {};
        basBnksDeclare::SplitPlotOff();
        basBnksDeclare::SplitSeriesWidths = {};
        frm3Ck::Unload();
    }

    // A fresh experiment each time: the array screen, the analysis and the evaluation start again.
    void startAfresh() {
        frm8Kk::Unload();
        frm7KandS::Unload();
        frm7Back::Unload();
        frm6BS::Unload();
        basCmdBack::ArrayLabelSnapshot = {};
        basBnksDeclare::SplitPlotOff();
        basBnksDeclare::SplitSeriesWidths = {};
        frm3Ck::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shownBefore = dialogs.boxes().size();
    }

    // The row of the analysis-of-variance table whose source is `symbol`, or -1.
    int anovaRow(const QString &symbol) {
        for (int r = 1; r < frm6BS::instance().flxGrid->Rows(); ++r)
            if (cell(r, 1) == symbol)
                return r;
        return -1;
    }
};

// Experiments with an outer factor R of two levels that the evaluation tests type in: their
// figures are worked out apart from the program by limit_coverage.py.
namespace outerfactorexamples {

// The values of one experiment: [outer level][run][class] -> the samples of that cell.
using Cells = std::vector<std::vector<std::vector<std::vector<double>>>>;

// The example: three multiple counted values a sample, two samples a run, R with two levels.
// limit_coverage.py --example prints its figures.
inline const Cells CountExample = {{{{0, 1}, {2, 0}, {0, 3}},
                                    {{2, 1}, {0, 3}, {1, 3}},
                                    {{0, 0}, {2, 3}, {3, 6}},
                                    {{2, 1}, {3, 4}, {5, 3}},
                                    {{0, 0}, {3, 4}, {4, 1}},
                                    {{1, 2}, {4, 3}, {3, 3}},
                                    {{2, 1}, {3, 0}, {2, 5}},
                                    {{2, 0}, {0, 4}, {2, 1}}},
                                   {{{0, 1}, {2, 1}, {4, 2}},
                                    {{0, 0}, {7, 5}, {3, 9}},
                                    {{0, 4}, {2, 2}, {3, 3}},
                                    {{1, 5}, {8, 1}, {7, 5}},
                                    {{2, 0}, {4, 1}, {1, 4}},
                                    {{0, 1}, {1, 5}, {3, 3}},
                                    {{0, 1}, {4, 1}, {1, 0}},
                                    {{2, 0}, {1, 5}, {2, 3}}}};

// Measured values, one a run and outer level, R with two levels.
inline const Cells MeasuredExample = {
    {{{22.1}}, {{25.3}}, {{21.0}}, {{24.2}}, {{17.6}}, {{21.9}}, {{16.4}}, {{20.8}}},
    {{{18.5}}, {{20.2}}, {{17.7}}, {{21.5}}, {{13.0}}, {{17.1}}, {{14.2}}, {{15.9}}}};

// Three ordered classes counted among 20 items a run and outer level, R with two levels.
inline const Cells ClassExample = {{{{7}, {6}, {7}},
                                    {{9}, {6}, {5}},
                                    {{9}, {10}, {1}},
                                    {{11}, {9}, {0}},
                                    {{4}, {11}, {5}},
                                    {{10}, {5}, {5}},
                                    {{6}, {7}, {7}},
                                    {{8}, {9}, {3}}},
                                   {{{5}, {9}, {6}},
                                    {{9}, {4}, {7}},
                                    {{7}, {6}, {7}},
                                    {{10}, {8}, {2}},
                                    {{1}, {11}, {8}},
                                    {{6}, {5}, {9}},
                                    {{5}, {9}, {6}},
                                    {{9}, {3}, {8}}}};

} // namespace outerfactorexamples

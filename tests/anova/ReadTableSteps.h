#pragma once

#include "anova/frm6BS.h"
#include "datainput/basBnksDeclare.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Toolbar.h"
#include "shell/mdlDeclare.h"

#include <QDir>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

// A table file saved at each step of the analysis-of-variance screen and read into a screen
// handed over afresh (and taken to another step first): the screen stands where the file was
// saved, with the same table, the same error terms for next to hand on, the same road back
// through the earlier steps, and next enabled only after the contributions.
namespace readtablesteps {

struct Moment {
    std::vector<std::vector<QString>> cells; // rows 0 to 49, columns 0 to 9
    std::vector<bool> states;                // gtougou, fhyouka, kiyo, syokyo, marutuika,
                                             // kometuika, next (within the step toolbar)
    std::array<double, 4> errors{};          // Ve1, fe1, Ve2, fe2
    std::array<double, 11> stageVariances{};
    std::array<double, 11> stageDfs{};
    bool operator==(const Moment &) const = default;
};

inline frm6BS &screen() {
    return frm6BS::instance();
}

inline Moment moment() {
    frm6BS &s = screen();
    Moment m;
    for (int r = 0; r < 50; ++r) {
        std::vector<QString> line;
        for (int c = 0; c <= 9; ++c)
            line.push_back(s.flxGrid->TextMatrix(r, c));
        m.cells.push_back(line);
    }
    QWidget *bar = s.Toolbar1;
    m.states = {s.cmdGtougou->isEnabledTo(bar),
                s.cmdFhyouka->isEnabledTo(bar),
                s.cmdKiyo->isEnabledTo(bar),
                s.optSyokyo->isEnabledTo(bar),
                s.optMarutuika->isEnabledTo(bar),
                s.optKometuika->isEnabledTo(bar),
                s.cmdNext->isEnabled()};
    return m;
}

// The error terms the F evaluation leaves for the later screens.
inline void takeErrors(Moment &m) {
    m.errors = {mdlDeclare::ErrorVariance1, double(mdlDeclare::ErrorDf1),
                mdlDeclare::ErrorVariance2, double(mdlDeclare::ErrorDf2)};
    m.stageVariances = basBnksDeclare::SplitSeriesVariance;
    m.stageDfs = basBnksDeclare::SplitSeriesDf;
}

// Error terms of some other evaluation; the ones a design does not use stay as they are.
inline void otherErrors() {
    mdlDeclare::ErrorVariance1 = mdlDeclare::ErrorVariance2 = 99;
    mdlDeclare::ErrorDf1 = mdlDeclare::ErrorDf2 = 99;
    basBnksDeclare::SplitSeriesVariance.fill(99);
    basBnksDeclare::SplitSeriesDf.fill(99);
}

inline void pressStep(int step) {
    QPushButton *buttons[] = {screen().cmdGtougou, screen().cmdFhyouka, screen().cmdKiyo};
    platform::pressButton(buttons[step]);
}

// handOver() must leave the screen freshly handed over, with the proposal's marks.
inline void expectReadTablesResumeTheirSteps(platform::ScriptedDialogs &dialogs, const QDir &folder,
                                             const std::function<void()> &handOver) {
    // The original road: the moment after each step, and a file saved there.
    std::vector<Moment> road;
    otherErrors();
    handOver();
    for (int steps = 0; steps <= 3; ++steps) {
        if (steps > 0)
            pressStep(steps - 1);
        ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
        Moment m = moment();
        takeErrors(m);
        road.push_back(m);
        dialogs.answerFile(folder.filePath(QStringLiteral("step%1.txt").arg(steps)));
        screen().mnuFileItem[3]->trigger();
    }
    ASSERT_TRUE(road[3].states.back());

    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(testing::Message() << "saved after " << steps << " steps");
        // Read into a screen at another step, whose evaluation has left other error terms.
        frm6BS::Unload();
        handOver();
        for (int i = 0; i < (steps + 2) % 4; ++i)
            pressStep(i);
        otherErrors();
        dialogs.answerFile(folder.filePath(QStringLiteral("step%1.txt").arg(steps)));
        screen().mnuFileItem[1]->trigger();
        EXPECT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
        Moment read = moment();
        EXPECT_EQ(read.states, road[steps].states);
        EXPECT_EQ(read.cells, road[steps].cells);
        if (steps >= 2) {
            takeErrors(read);
            EXPECT_EQ(read.errors, road[steps].errors);
            EXPECT_EQ(read.stageVariances, road[steps].stageVariances);
            EXPECT_EQ(read.stageDfs, road[steps].stageDfs);
        }
        // Back goes down the same road, one step at a time.
        for (int back = steps - 1; back >= 0; --back) {
            SCOPED_TRACE(testing::Message() << "back to " << back);
            platform::pressButton(screen().cmdBack);
            const Moment earlier = moment();
            EXPECT_EQ(earlier.states, road[back].states);
            EXPECT_EQ(earlier.cells, road[back].cells);
        }
        // And forward again to next.
        for (int step = 0; step < 3; ++step)
            pressStep(step);
        EXPECT_EQ(moment().cells, road[3].cells);
        EXPECT_TRUE(screen().cmdNext->isEnabled());
        EXPECT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    }
}

} // namespace readtablesteps

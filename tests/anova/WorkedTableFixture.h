#pragma once

#include "anova/AnovaPoolingProposal.h"
#include "anova/frm6BS.h"
#include "anova/mdlITensha.h"
#include "anova/mdlKurankankei.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The analysis-of-variance screen with the worked example of two repetitions per run handed
// over to it (factors A, B, AB, C, D; error columns 5 and 7), as the data input screen leaves
// it, and ways to take it through its steps as the user does.
class WorkedTableFixture : public ::testing::Test {
protected:
    struct Figures {
        int row;
        const char *symbol;
        const char *df;
        const char *squares;
        const char *variance;
    };

    void SetUp() override {
        mdlDeclare::OuterFactorDf = 0;
        mdlDeclare::SampleCountVaries = 0;
        mdlDeclare::ExperimentName = QStringLiteral("射出成形");
        mdlDeclare::ViewCallerEvaluation = 0;
        mdlDeclare::ViewCallerConfidence = 0;
        mdlDeclare::SetAnovaRowConstants();
        basBnksDeclare::SplitPlotMode = false;
        basL8Only::LinearGraphForm = nullptr;
        const char *headings[] = {"A", "B", "AB", "C", "e", "D", "e"};
        for (int i = 0; i < 7; ++i)
            frm3Ck::instance().Text1[i]->setText(QString::fromUtf8(headings[i]));
    }
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join('\n').toStdString();
        frm6BS::Unload();
    }

    frm6BS &screen() { return frm6BS::instance(); }
    platform::Grid &grid() { return *screen().flxGrid; }
    QString cell(int row, int col) { return grid().TextMatrix(row, col); }

    void handOver() {
        static const std::vector<Figures> figures = {
            {1, "(m)", "1", "3825.423", "3825.42"}, {2, "A", "1", "138.063", "138.06"},
            {3, "B", "1", "45.563", "45.56"},       {4, "AB", "1", "1.563", "1.56"},
            {5, "C", "1", "7.023", "7.02"},         {7, "D", "1", "0.563", "0.56"},
            {9, "e1", "2", "1.225", "0.61"},        {11, "e2", "8", "1.620", "0.20"},
            {13, "St", "15", "195.618", ""},
        };
        mdlITensha::FillAnovaRowLabels();
        platform::Grid &g = grid();
        for (int r = 2; r <= 8; ++r)
            if (g.TextMatrix(r, 1) == QStringLiteral("e"))
                g.setTextMatrix(r, 1, QString());
        for (const Figures &f : figures) {
            g.setTextMatrix(f.row, 1, QString::fromUtf8(f.symbol));
            g.setTextMatrix(f.row, 2, QString::fromUtf8(f.df));
            g.setTextMatrix(f.row, 3, QString::fromUtf8(f.squares));
            g.setTextMatrix(f.row, 4, QString::fromUtf8(f.variance));
        }
        AnovaPoolingProposal::ProposeInnerPooling();
        AnovaPoolingProposal::seLecttoE2R();
        AnovaPoolingProposal::RestoreRowOrder();
        mdlKurankankei::HideBlankAnovaRows();
        screen().Show();
        screen().KeepHandOverTable();
    }

    // A left click in the middle of a cell of the table, as the marking options take it.
    void clickCell(int row, int col) {
        platform::Grid &g = grid();
        const QPoint inGrid(g.ColPos(col) / 15 + g.ColWidth(col) / 30,
                            g.RowPos(row) / 15 + g.RowHeight(row) / 30);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, inGrid - g.viewport()->pos());
    }

    // The steps after the hand-over, as far as `steps` of pooling, F evaluation, contributions.
    void runSteps(int steps) {
        QPushButton *buttons[] = {screen().cmdGtougou, screen().cmdFhyouka, screen().cmdKiyo};
        for (int i = 0; i < steps; ++i)
            platform::pressButton(buttons[i]);
    }

    // What the file keeps of the table: columns 0 to 10 of rows 0 to 49, the title, the heights.
    struct Shown {
        std::vector<std::vector<QString>> cells;
        QString title;
        std::vector<int> heights;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() {
        Shown s;
        for (int r = 0; r < 50; ++r) {
            std::vector<QString> line;
            for (int c = 0; c <= 10; ++c)
                line.push_back(cell(r, c));
            s.cells.push_back(line);
            s.heights.push_back(grid().RowHeight(r));
        }
        s.title = screen().LabelJmei->text();
        return s;
    }

    // The enabled states of the step controls: gtougou, fhyouka, kiyo, syokyo, marutuika,
    // kometuika, next (as they would be with the step toolbar enabled).
    std::vector<bool> stepStates() {
        frm6BS &s = screen();
        QWidget *bar = s.Toolbar1;
        return {s.cmdGtougou->isEnabledTo(bar),
                s.cmdFhyouka->isEnabledTo(bar),
                s.cmdKiyo->isEnabledTo(bar),
                s.optSyokyo->isEnabledTo(bar),
                s.optMarutuika->isEnabledTo(bar),
                s.optKometuika->isEnabledTo(bar),
                s.cmdNext->isEnabled()};
    }
    const std::vector<bool> Proposed = {true, false, false, true, true, false, false};
    const std::vector<bool> Pooled = {false, true, false, false, false, false, false};
    const std::vector<bool> Evaluated = {false, false, true, false, false, false, false};
    const std::vector<bool> Contributed = {false, false, false, true, false, true, true};

    platform::ScriptedDialogs dialogs;
};

inline QString q(const char *text) {
    return QString::fromUtf8(text);
}

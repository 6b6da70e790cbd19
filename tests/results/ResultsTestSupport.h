#pragma once

#include "datainput/basDateInput.h"
#include "evaluation/frm7KandS.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/ScriptedDialogs.h"
#include "results/basFrmEGlf.h"
#include "results/frm7GlfA.h"
#include "results/frm7GlfB.h"
#include "results/frm8Kk.h"
#include "results/frmEGlf.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/mdlDeclare.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

inline QString q(const char *text) {
    return QString::fromUtf8(text);
}

// The shape of an experiment as the evaluation and result screens read it.
struct ResultsSpec {
    int classes = 1;      // 1 measured, 2 two-class counts, 3 or more classified counts
    int outerLevels = 0;  // 0: no outer factor
    bool percent = false; // measured percentages
    bool ordered = true;  // classified counts: running totals over the classes
};

// The evaluation screen with its grids written as the level tables and the evaluation leave them,
// and the result screens around it. Every test starts from unloaded screens and cleared flags.
class ResultsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        unloadAll();
        basFrmEGlf::OldLevelsCompared = false;
        basFrmEGlf::FieldFeedbackComputed = false;
        basApi::AutoRunCase = 0;
        basCmdBack::UndoStep = 0;
        mdlDeclare::ViewCallerEvaluation = 0;
        mdlDeclare::ViewCallerConfidence = 0;
        frm7GlfA::object().ZoomAction = 0;
        frm7GlfA::object().KeepZoom = false;
        frm7GlfA::object().AskXStep = 0;
        setSpec({});
    }
    void TearDown() override {
        unloadAll();
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
    }

    static void unloadAll() {
        frmEGlf::Unload();
        frm7GlfA::Unload();
        frm7GlfB::Unload();
        frm8Kk::Unload();
        frm7KandS::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The shared settings of a specification, and the evaluation screen laid out for it afresh.
    void setSpec(const ResultsSpec &spec) {
        mdlDeclare::ExperimentName = q("タイル実験");
        mdlDeclare::SimpleClassCount = spec.classes;
        mdlDeclare::OuterFactorDf = spec.outerLevels > 0 ? spec.outerLevels - 1 : 0;
        mdlDeclare::PercentData = spec.percent ? 1 : 0;
        mdlDeclare::SampleCountVaries = 0;
        mdlDeclare::OldLevelsFlag = 0;
        basKRBnRui::MultiValueMode = false;
        basKRBnRui::MultiMeasuredMode = false;
        basKRBnRui::MultiCountedMode = false;
        basKRBnRui::MeasuredClassMode = false;
        basKRBnRui::UnorderedClasses = !spec.ordered;
        basDateInput::AccumulationOffset = spec.classes >= 3 && spec.ordered ? 1 : 0;
        frm7KandS::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frm7KandS::instance();
    }

    frm7KandS &evaluation() { return frm7KandS::instance(); }
    platform::Grid &levelMeans() { return *evaluation().flxGrid; }

    // Level-mean rows from row 1 down: a label and its value (column 1), or its cells from
    // column 1 on.
    void writeLevelRows(const std::vector<std::pair<const char *, QStringList>> &rows) {
        int r = 1;
        for (const auto &[label, cells] : rows) {
            levelMeans().setTextMatrix(r, 0, q(label));
            for (int c = 0; c < cells.size(); ++c)
                levelMeans().setTextMatrix(r, c + 1, cells[c]);
            ++r;
        }
    }

    // The evaluation as "始めます" leaves it in a design without nested factors.
    void startEvaluation() { evaluation().Command5->setText(QStringLiteral("Total")); }

    // The estimates of the evaluation's process-average step: column 0 of the estimate grids.
    void writeEstimates(const QStringList &fresh, const QStringList &old = {}) {
        for (int r = 0; r < fresh.size(); ++r)
            evaluation().flxGridKs->setTextMatrix(r + 1, 0, fresh[r]);
        for (int r = 0; r < old.size(); ++r)
            evaluation().flxGridKr->setTextMatrix(r + 1, 0, old[r]);
        if (!old.isEmpty()) {
            mdlDeclare::OldLevelsFlag = 1;
            basFrmEGlf::OldLevelsCompared = true;
        }
    }

    // Next at "Total": the evaluation screen's hand-over to the confirmation screen.
    frm8Kk &handOverToConfirmation() {
        frm8Kk &screen = frm8Kk::instance();
        screen.DateTenshaKyu7to8();
        screen.DateTenshaShin7to8();
        evaluation().Hide();
        screen.Show();
        screen.LabelJmei->setText(mdlDeclare::ExperimentName + QStringLiteral("  結果"));
        return screen;
    }

    static QStringList gridRow(const platform::Grid &grid, int row) {
        QStringList texts;
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(row, c);
        return texts;
    }

    QStringList takeBoxes() {
        QStringList texts = dialogs.boxTexts().mid(m_seen);
        m_seen = static_cast<int>(dialogs.boxes().size());
        return texts;
    }

    platform::ScriptedDialogs dialogs;
    QTemporaryDir folder;

private:
    int m_seen = 0;
};

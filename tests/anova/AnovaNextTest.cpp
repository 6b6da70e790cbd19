#include "anova/WorkedTableFixture.h"

#include "evaluation/frm7KandS.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "results/frm8Kk.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {

class AnovaNext : public WorkedTableFixture {
protected:
    // The table after the contribution step saved to a file, with a "*" put by hand on the
    // pooled row D (7) before saving, and the table handed over afresh.
    QString contributedFileWithHandMark() {
        handOver();
        runSteps(3);
        screen().optKometuika->setValue(true);
        grid().setTextMatrix(7, 6, q("*"));
        const QString file = folder.filePath(q("contributed.txt"));
        dialogs.answerFile(file);
        screen().mnuFileItem[3]->trigger();
        frm6BS::Unload();
        handOver();
        return file;
    }
    void open(const QString &file) {
        dialogs.answerFile(file);
        screen().mnuFileItem[1]->trigger();
    }
    void closeEntry() { screen().mnuViewItem[4]->trigger(); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(AnovaNext, NextLeadsOnToTheEvaluationScreenAndKeepsTheTableAndItsSteps) {
    handOver();
    runSteps(3);
    frm6BS &s = screen();
    ASSERT_EQ(stepStates(), Contributed);
    const Shown before = shown();
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(s.cmdNext);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(
        dialogs.boxes()[0].text,
        q("選択する因子のどれかをクリックして下さい。例えばＡの因子のＡ１ｏｒＡ２のどちらか"));
    ASSERT_TRUE(frm7KandS::isLoaded());
    EXPECT_TRUE(frm7KandS::instance().visible());
    EXPECT_EQ(frm7KandS::instance().LabelJmei->text(),
              mdlDeclare::ExperimentName + q("  要因評価"));
    // This screen stays loaded, hidden, with its table and its steps as they were.
    EXPECT_FALSE(s.visible());
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(stepStates(), Contributed);
    frm7KandS::Unload();
}

TEST_F(AnovaNext, DuringAPlayedWorkedExampleNextStartsTheEvaluationScreensDemonstration) {
    for (int playing : {0, 1}) {
        SCOPED_TRACE(playing);
        handOver();
        runSteps(3);
        basApi::AutoRunCase = playing;
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen().cmdNext);
        basApi::AutoRunCase = 0;
        ASSERT_TRUE(frm7KandS::isLoaded());
        EXPECT_EQ(frm7KandS::instance().Timer1->enabled(), playing == 1);
        frm7KandS::Unload();
        frm6BS::Unload();
    }
}

TEST_F(AnovaNext, AReadTableResumesWithItsHandMarkUntilTheEvaluationRunsAgain) {
    const QString file = contributedFileWithHandMark();
    // Read into the pooled screen: the file's marks and ratios show, at the step it was saved.
    runSteps(1);
    open(file);
    EXPECT_EQ(cell(7, 6), q("*"));
    EXPECT_EQ(cell(2, 7), q("70.15"));
    EXPECT_EQ(stepStates(), Contributed);

    // Back before the evaluation, it marks the table afresh: the hand mark of the file is gone.
    platform::pressButton(screen().cmdBack);
    platform::pressButton(screen().cmdBack);
    EXPECT_EQ(stepStates(), Pooled);
    platform::pressButton(screen().cmdFhyouka);
    EXPECT_EQ(cell(7, 6), QString());
    EXPECT_EQ(cell(2, 6), q("**"));
    EXPECT_EQ(cell(5, 6), q("*"));
    EXPECT_EQ(stepStates(), Evaluated);
    platform::pressButton(screen().cmdKiyo);
    EXPECT_EQ(stepStates(), Contributed);
}

TEST_F(AnovaNext, AReadAfterTheEvaluationResumesTheContributionsWithNextOn) {
    const QString file = contributedFileWithHandMark();
    for (int steps : {2, 3}) {
        SCOPED_TRACE(steps);
        frm6BS::Unload();
        handOver();
        runSteps(steps);
        open(file);
        EXPECT_EQ(stepStates(), Contributed);
        // Nor does the close entry take next away.
        closeEntry();
        EXPECT_TRUE(screen().cmdNext->isEnabled());
        EXPECT_TRUE(screen().visible());
    }
}

// Next after a read hands on what next handed on when the table was saved, though another
// pooling was evaluated in between.
TEST_F(AnovaNext, NextAfterAReadLeadsOnWithTheFiguresOfTheSavedTable) {
    const auto evaluationFigures = [this] {
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen().cmdNext);
        EXPECT_TRUE(frm7KandS::isLoaded() && frm7KandS::instance().visible());
        std::vector<QString> texts;
        const platform::Grid &g = *frm7KandS::instance().flxGrid;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                texts.push_back(g.TextMatrix(r, c));
        const std::vector<double> errors = {mdlDeclare::ErrorVariance1,
                                            double(mdlDeclare::ErrorDf1)};
        frm7KandS::Unload();
        screen().Show();
        return std::pair{texts, errors};
    };
    handOver();
    runSteps(3);
    const QString file = folder.filePath(q("contributed.txt"));
    dialogs.answerFile(file);
    screen().mnuFileItem[3]->trigger();
    const auto saved = evaluationFigures();
    ASSERT_FALSE(saved.first.empty());

    // C pooled as well: the error becomes (e1) with 5 df.
    for (int back = 0; back < 3; ++back)
        platform::pressButton(screen().cmdBack);
    screen().optMarutuika->setValue(true);
    clickCell(5, 8);
    runSteps(3);
    ASSERT_EQ(mdlDeclare::ErrorDf1, 5);

    open(file);
    ASSERT_EQ(stepStates(), Contributed);
    EXPECT_EQ(evaluationFigures(), saved);
}

TEST_F(AnovaNext, TheCloseEntryOnTheWorkingScreenNeitherEnablesNextEarlyNorHidesIt) {
    handOver();
    frm6BS &s = screen();
    const std::vector<std::vector<bool>> states = {Proposed, Pooled, Evaluated, Contributed};
    QPushButton *stepButtons[] = {nullptr, s.cmdGtougou, s.cmdFhyouka, s.cmdKiyo};
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        if (stepButtons[steps])
            platform::pressButton(stepButtons[steps]);
        closeEntry();
        EXPECT_EQ(stepStates(), states[steps]);
        EXPECT_TRUE(s.cmdBack->isEnabled());
        EXPECT_TRUE(s.visible());
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(AnovaNext, TheViewFromTheEvaluationScreenIsReadOnlyAndItsCloseHidesTheTable) {
    handOver();
    runSteps(3);
    frm6BS &s = screen();
    // The evaluation screen stands open behind the view.
    QMainWindow evaluation;
    evaluation.show();
    s.Hide();

    s.ShowForReading(frm6BS::ViewCaller::Evaluation);
    EXPECT_EQ(mdlDeclare::ViewCallerEvaluation, 1);
    EXPECT_TRUE(s.visible());
    for (QWidget *control : {static_cast<QWidget *>(s.cmdBack), static_cast<QWidget *>(s.cmdNext),
                             static_cast<QWidget *>(s.Toolbar1), static_cast<QWidget *>(s.flxGrid)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    std::vector<bool> steps = stepStates();
    steps.pop_back();
    EXPECT_EQ(steps, std::vector<bool>(Contributed.begin(), Contributed.end() - 1)); // kept

    closeEntry();
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(s.cmdBack->isEnabled() && s.cmdNext->isEnabled());
    EXPECT_TRUE(s.Toolbar1->isEnabled() && s.flxGrid->isEnabled());
    EXPECT_EQ(mdlDeclare::ViewCallerEvaluation, 0);

    // The flags went with the view: the close on the working screen hides nothing.
    s.Show();
    closeEntry();
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(AnovaNext, TheViewFromTheConfirmationScreenSetsItsFlagAndEndsWithTheFlagsReset) {
    handOver();
    runSteps(3);
    frm6BS &s = screen();
    mdlDeclare::ViewCallerEvaluation = 1;
    s.ShowForReading(frm6BS::ViewCaller::Confirmation);
    EXPECT_EQ(mdlDeclare::ViewCallerConfidence, 1);
    EXPECT_EQ(mdlDeclare::ViewCallerEvaluation, 0);
    EXPECT_FALSE(s.flxGrid->isEnabled());

    // The close hides the table, gives it its controls back and brings the confirmation screen
    // back in its place.
    closeEntry();
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_FALSE(s.visible());
    ASSERT_TRUE(frm8Kk::isLoaded());
    EXPECT_TRUE(frm8Kk::instance().visible());
    EXPECT_TRUE(s.flxGrid->isEnabled() && s.Toolbar1->isEnabled() && s.cmdNext->isEnabled());
    EXPECT_EQ(mdlDeclare::ViewCallerConfidence, 0);
    frm8Kk::Unload();
    frm7KandS::Unload();
}

// Worked example 1 played without a display, from the specification screen on, screen by screen
// to the confirmation screen, and the program's peak memory at the end. A screen whose guided
// demonstration exists plays it: its timer is stepped as the clock would step it and the
// synthesised clicks act through the screen's own handlers. A screen without one is worked as the
// demonstration would work it. The example's files are read where they are beside the program;
// where one is missing, what it would hold is typed in: counted data of two classes, 1000
// samples a run, seven factors, compared with the old levels.
//
// Standard output: one line per screen reached, then the peak memory ("peak_kb").
#include "../startup/FirstPaint.h"

#include "anova/frm6BS.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "evaluation/frm7KandS.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/frm1SseLect.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/ScreenStyle.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Timer.h"
#include "platform/Translations.h"
#include "results/frm8Kk.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/frm0Bgr.h"
#include "shell/frm0Start.h"
#include "shell/frm4RYN.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

platform::ScriptedDialogs *dialogs = nullptr;

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

bool shown(platform::Form &screen) {
    return screen.visible();
}

// Steps a screen's demonstration timer tick by tick, as its clock would, until the script
// switches it off or the next screen is up. True when the next screen is up.
bool playDemonstration(platform::Timer *timer, const std::function<bool()> &arrived) {
    for (int tick = 0; timer && timer->enabled() && !arrived() && tick < 200; ++tick) {
        if (!timer->isRunning())
            break;
        timer->tick();
        settle();
    }
    return arrived();
}

void typeInto(QLineEdit *box, const QString &text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void choose(platform::OptionButton *option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void press(QAbstractButton *button) {
    if (button && button->isEnabled())
        platform::pressButton(button);
    settle();
}

// The specification: counted data of two classes, no outer factor, a constant 1000 samples a
// run, compared with the old levels.
void answerSpecification(frm4RYN &spec) {
    choose(spec.optBunKSuu);
    typeInto(spec.TxtBurTi, QStringLiteral("2"));
    choose(spec.Option2[1]);
    choose(spec.Option4[0]);
    choose(spec.Option3[0]);
    typeInto(spec.Text4, QStringLiteral("1000"));
    choose(spec.Option5[0]);
}

bool playSpecification() {
    frm0Start &top = frm0Start::instance();
    top.Show();
    press(top.Command1);
    frm4RYN &spec = frm4RYN::instance();
    press(spec.cmdOK);
    // As the example's "オート" starts it once its question is answered with OK.
    basApi::AutoRunCase = 1;
    spec.FileMenuItem_Click(1);
    settle();
    if (spec.SpecFilePath.isEmpty())
        answerSpecification(spec);
    press(spec.cmdKakutei);
    press(spec.Command1);
    return shown(frm1SseLect::instance());
}

bool playSelection() {
    frm1SseLect &selection = frm1SseLect::instance();
    const auto arrived = [] {
        return basL8Only::LinearGraphForm && shown(*basL8Only::LinearGraphForm);
    };
    if (playDemonstration(selection.Timer1, arrived))
        return true;
    selection.Option1[0]->setValue(true);
    press(selection.cmdKakutei);
    press(selection.Command1);
    return arrived();
}

bool playLinearGraph() {
    LinearGraphForm &graph = *basL8Only::LinearGraphForm;
    const auto arrived = [] { return shown(frm3Ck::instance()); };
    if (playDemonstration(graph.Timer3, arrived))
        return true;
    if (graph.stzMyfile.isEmpty()) {
        // Input on, without the input assistant; seven factors, one a column ("E" is kept for
        // the error columns).
        if (!graph.Text1[0]->isEnabled()) {
            dialogs->answer(platform::MsgResult::No);
            dialogs->answer(platform::MsgResult::OK);
            press(graph.Command4);
        }
        const char *const factors[7] = {"A", "B", "C", "D", "F", "G", "H"};
        for (int box = 0; box < 7; ++box)
            typeInto(graph.Text1[box], QString::fromLatin1(factors[box]));
    }
    press(graph.cmdKakutei);
    press(graph.Command1);
    return arrived();
}

bool playArray() {
    frm3Ck &array = frm3Ck::instance();
    const auto arrived = [] { return shown(frm2SujHyoki::instance()); };
    if (playDemonstration(array.Timer1, arrived))
        return true;
    press(array.cmdKakutei);
    press(array.Command1);
    return arrived();
}

bool playLevels() {
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    const auto arrived = [] { return shown(frm5DBf::instance()); };
    if (playDemonstration(levels.Timer1, arrived))
        return true;
    levels.FileMenuIndex_Click(1);
    settle();
    if (levels.fileName().isEmpty()) {
        platform::Grid &grid = *levels.SujFlxGrid;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
                grid.setTextMatrix(r, c, QStringLiteral("水準%1").arg(c));
    }
    press(levels.cmdKakutei);
    press(levels.Command1);
    return arrived();
}

bool playData() {
    frm5DBf &data = frm5DBf::instance();
    const auto arrived = [] { return frm6BS::isLoaded() && shown(frm6BS::instance()); };
    if (playDemonstration(data.Timer1, arrived))
        return true;
    data.menuFileIndex_Click(1);
    settle();
    if (data.DataFileName.isEmpty()) {
        // Defectives among the 1000 samples of each run.
        const int defectives[8] = {18, 52, 23, 61, 12, 44, 29, 37};
        for (int run = 1; run <= 8; ++run)
            data.grid()->setTextMatrix(run + 1, 1, QString::number(defectives[run - 1]));
        data.ChangeCount = 0;
    }
    press(data.Command1);
    return arrived();
}

bool playAnova() {
    frm6BS &anova = frm6BS::instance();
    const auto arrived = [] { return frm7KandS::isLoaded() && shown(frm7KandS::instance()); };
    if (playDemonstration(anova.Timer1, arrived))
        return true;
    press(anova.cmdGtougou);
    press(anova.cmdFhyouka);
    press(anova.cmdKiyo);
    press(anova.cmdNext);
    return arrived();
}

// A left click in the middle of a cell, as the level picking takes it.
void clickCell(platform::Grid &grid, int row, int col) {
    const QPoint inGrid(grid.ColPos(col) / 15 + grid.ColWidth(col) / 30,
                        grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
    settle();
}

// Every level of the level-mean grid whose label ends in `level` ("A1", "D1"...).
void pickLevels(frm7KandS &evaluation, QChar level) {
    platform::Grid &grid = *evaluation.flxGrid;
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString label = grid.TextMatrix(row, 0);
        if (label.size() == 2 && label.at(1) == level)
            clickCell(grid, row, 1);
    }
}

bool playEvaluation() {
    frm7KandS &evaluation = frm7KandS::instance();
    const auto arrived = [] { return frm8Kk::isLoaded() && shown(frm8Kk::instance()); };
    if (playDemonstration(evaluation.Timer1, arrived))
        return true;
    // The new levels (the first of every factor), their process average; the old levels (the
    // second), theirs; then on.
    press(evaluation.Command5);
    pickLevels(evaluation, QLatin1Char('1'));
    press(evaluation.Command3);
    press(evaluation.Command2);
    press(evaluation.Check1);
    pickLevels(evaluation, QLatin1Char('2'));
    press(evaluation.Command4);
    press(evaluation.Command2);
    press(evaluation.Command1);
    return arrived();
}

bool playConfirmation() {
    frm8Kk &confirmation = frm8Kk::instance();
    if (playDemonstration(confirmation.Timer1, [] { return false; }))
        return true;
    typeInto(confirmation.Text1, QStringLiteral("1000"));
    press(confirmation.Command1);
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    QTemporaryDir scratch;
    const QString settingsDir = scratch.filePath(QStringLiteral("settings"));
    QDir().mkpath(settingsDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setDefaultFormat(QSettings::IniFormat);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setVersionText(QStringLiteral("8.14.1"));
    platform::setApplicationTitle(QStringLiteral("Orvista"));
    platform::installScreenStyle();
    platform::installJapaneseQtTexts();
    // Every box is answered with its default button, every file dialog cancelled.
    platform::ScriptedDialogs answers;
    dialogs = &answers;

    frm0Bgr::instance().Show();
    settle();

    struct Step {
        const char *screen;
        bool (*play)();
    };
    const Step steps[] = {
        {"specification", playSpecification}, {"linear-graph selection", playSelection},
        {"linear graph", playLinearGraph},    {"array", playArray},
        {"level values", playLevels},         {"data input", playData},
        {"analysis of variance", playAnova},  {"evaluation", playEvaluation},
        {"confirmation", playConfirmation},
    };
    for (const Step &step : steps) {
        std::printf("played: %s\n", step.screen);
        if (!step.play()) {
            std::printf("stopped after: %s\n", step.screen);
            break;
        }
    }
    // What the screens said on the way, for a reader who wants to see what was played.
    for (const QString &text : answers.boxTexts())
        std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
    std::printf("peak_kb %ld\n", bench::peakKilobytes());
    return 0;
}

#include "examples/ExampleRoad.h"

#include "platform/Timer.h"
#include "results/frm7GlfA.h"
#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/frm0Start.h"

#include <functional>

// Several experiments one after another in one run, as engineers work: each starts from the top
// screen, and nothing of an earlier one reaches it (its files, its settings, its tables).
namespace {

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExperimentsInOneRun : public ExampleRoad {
protected:
    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    // The file dialogs asked since the last look: 'O' open, 'S' save.
    QString newFileDialogs() {
        QString kinds;
        for (std::size_t i = filesBefore; i < dialogs.files().size(); ++i)
            kinds += dialogs.files()[i].kind == platform::ScriptedDialogs::FileKind::Open
                         ? QLatin1Char('O')
                         : QLatin1Char('S');
        filesBefore = dialogs.files().size();
        return kinds;
    }

    // The plan road of a worked example up to the plan-save dialog.
    void planUpToTheLevels(int example) {
        frm4RYN &spec = specStep(example);
        confirmAndGoOn(spec);
        LinearGraphForm &graph = selectGraph(example == 3 ? 2 : 1);
        graphStep(graph, example);
        arrayStep(example == 4 ? 3 : 0);
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        openThrough(levels.FileMenuIndex[1], exampleFile(example, 3));
        press(levels.cmdKakutei);
        dialogs.answer(platform::MsgResult::OK);
        press(levels.Command1);
        newBoxes();
        ASSERT_TRUE(frm2tHozon::instance().visible());
    }
    // The plan-save dialog: the plan saved (the file dialog answered with `plan` when it asks),
    // on to the data screen.
    void savePlanAndGoOn(const QString &plan) {
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[0]);
        clickOption(save.Option2[1]);
        dialogs.answerFile(plan);
        dialogs.answer(platform::MsgResult::OK);
        press(save.Command1);
        newBoxes();
        ASSERT_TRUE(frm5DBf::instance().visible());
    }

    void toTopFromTheAnalysis() {
        frm6BS::instance().mnuFileItem[5]->trigger();
        QCoreApplication::processEvents();
        newBoxes();
        ASSERT_TRUE(frm0Start::instance().visible());
    }

    QTemporaryDir folder;
    std::size_t filesBefore = 0;
};

// The files opened or saved for one experiment are that experiment's: the next experiment's
// first "上書き保存" asks for a name (plan, data, analysis table), and the earlier files keep
// their bytes.
TEST_F(ExperimentsInOneRun, TheNextExperimentsSavesAskForANameAndLeaveTheEarlierFilesAlone) {
    ASSERT_TRUE(folder.isValid());
    const QString plan = path("plan.txt");
    const QString data = path("data.txt");
    const QString table = path("table.txt");
    ASSERT_TRUE(QFile::copy(exampleFile(3, 4), data));

    // A plan made and saved on the plan road.
    planUpToTheLevels(3);
    savePlanAndGoOn(plan);
    frm5DBf::instance().menuFileIndex[5]->trigger();
    QCoreApplication::processEvents();
    newBoxes();

    // 解析, the plan called up, the user's data file opened, 次へ, the table saved, トップへ.
    press(frm0Start::instance().cmdJikkou);
    dialogs.answerFile(plan);
    press(frm5DBf::instance().cmdYobidashi);
    frm5DBf &called = frm5DBf::instance();
    EXPECT_EQ(called.PlanFileName, plan);
    called.FocusHintCount = 1;
    openThrough(called.menuFileIndex[1], data);
    EXPECT_EQ(newBoxes(), QStringList());
    handOver(called);
    dialogs.answerFile(table);
    frm6BS::instance().mnuFileItem[3]->trigger();
    ASSERT_EQ(newBoxes(), QStringList());
    toTopFromTheAnalysis();
    const QByteArray dataBytes = bytesOf(data);
    const QByteArray planBytes = bytesOf(plan);
    const QByteArray tableBytes = bytesOf(table);
    ASSERT_FALSE(dataBytes.isEmpty() || planBytes.isEmpty() || tableBytes.isEmpty());
    newFileDialogs();

    // 計画: another experiment, planned from its own specification.
    press(frm0Start::instance().Command1);
    planUpToTheLevels(1);
    newFileDialogs(); // its specification, graph and levels opened
    // Its plan goes to a file of its own.
    savePlanAndGoOn(path("plan2.txt"));
    EXPECT_EQ(newFileDialogs(), QStringLiteral("S"));

    // The plan called up belonged to the earlier experiment: this data screen offers none.
    EXPECT_FALSE(frm5DBf::instance().PlanCalledUp);

    // A value typed, and the save icon: a name is asked, the earlier file is left as it was.
    frm5DBf &screen = frm5DBf::instance();
    screen.FocusHintCount = 1;
    typeCell(screen, 2, 1, QStringLiteral("7"));
    dialogs.answerFile(path("data2.txt"));
    QTest::mouseClick(screen.Toolbar2->button(QStringLiteral("SAVE")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(newFileDialogs(), QStringLiteral("S"));
    EXPECT_EQ(newBoxes(), QStringList());
    EXPECT_FALSE(bytesOf(path("data2.txt")).isEmpty());

    // The analysis of this experiment: its "上書き保存" asks too (the dialog is cancelled).
    openThrough(screen.menuFileIndex[1], exampleFile(1, 4));
    newFileDialogs();
    handOver(screen);
    dialogs.cancelFile();
    frm6BS::instance().mnuFileItem[2]->trigger();
    EXPECT_EQ(newFileDialogs(), QStringLiteral("S"));

    EXPECT_EQ(bytesOf(data), dataBytes);
    EXPECT_EQ(bytesOf(plan), planBytes);
    EXPECT_EQ(bytesOf(table), tableBytes);
}

// A worked example, started or followed, is another experiment: the files known from the one
// before are forgotten, so its first "上書き保存" asks for a name.
TEST_F(ExperimentsInOneRun, AWorkedExampleForgetsTheFilesOfTheExperimentBefore) {
    for (const bool followed : {false, true}) {
        SCOPED_TRACE(followed ? "followed" : "started");
        frm1SseLect::object().ChoiceFilePath = path("choice.txt");
        frm5DBf::object().DataFileName = path("data.txt");
        frm5DBf::object().PlanFileName = path("plan.txt");
        frm4RYN &spec = reopenSpecScreen();
        spec.SpecFilePath = path("spec.txt");
        dialogs.answer(platform::MsgResult::OK); // the start's question, or the first hint
        dialogs.answer(platform::MsgResult::OK);
        if (followed)
            spec.Kstudy2Item[1]->trigger();
        else
            spec.Toolbar1_ButtonClick(QStringLiteral("CASE2"));
        spec.Timer1->setEnabled(false);
        basApi::AutoRunCase = 0;
        basCase8::CaseStudyNo = 0;
        newBoxes();
        EXPECT_EQ(spec.SpecFilePath, QString());
        EXPECT_EQ(frm1SseLect::object().ChoiceFilePath, QString());
        EXPECT_EQ(frm5DBf::object().DataFileName, QString());
        EXPECT_EQ(frm5DBf::object().PlanFileName, QString());
    }
}

// "解析" after a finished experiment, with no plan called up, starts as at start-up: the data
// screen's grid has no data column and "次へ" stops with the message on the data per run, instead
// of an all-zero table with the last experiment's terms.
TEST_F(ExperimentsInOneRun, TheAnalysisRoadWithoutAPlanForgetsTheLastExperiment) {
    const QString noData = QStringLiteral("一つの実験のデータ数が 0 のため解析が出来ません。"
                                          "諸元の繰り返し数を確かめてください。");
    for (int example = 1; example <= 4; ++example) {
        SCOPED_TRACE(example);
        planUpToTheLevels(example);
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[1]);
        clickOption(save.Option2[1]);
        press(save.Command1);
        newBoxes();
        handOver(dataStep(example));
        runSteps();
        toTopFromTheAnalysis();

        press(frm0Start::instance().cmdJikkou);
        frm5DBf &screen = frm5DBf::instance();
        ASSERT_TRUE(screen.visible());
        EXPECT_EQ(screen.grid()->Rows(), 10);
        EXPECT_EQ(screen.grid()->Cols(), 2);
        EXPECT_EQ(screen.LabelJmei->text(), QString());
        screen.FocusHintCount = 1;
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
        EXPECT_EQ(newBoxes(), QStringList{noData});
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible())
            << anovaTable().toStdString();
        EXPECT_TRUE(screen.visible());

        screen.menuFileIndex[5]->trigger();
        QCoreApplication::processEvents();
        newBoxes();
    }
}

// The save commands of every screen that saves, on every way into a new experiment: the toolbar's
// save icon and the file menu's "上書き" each ask for a name and offer no file of an experiment
// before, and every file saved before keeps its bytes.
class EveryWayIntoAnExperiment : public ExperimentsInOneRun {
protected:
    struct Example {
        int number;
        int graph;
        QStringList kept;  // rows kept from pooling
        QStringList picks; // the new levels at "Total"
        int pickColumn;
    };
    static Example first() {
        return {1, 1, texts({"E", "D"}), texts({"A1", "D1", "E2", "F1", "G2"}), 1};
    }
    static Example second() { return {2, 1, {}, texts({"R1B2", "C2"}), 7}; }

    // "名前をつけて保存" of a screen into the test folder; the file joins the earlier files.
    void saveAsOn(QAction *saveAs, const QString &name) {
        ASSERT_TRUE(saveAs->isEnabled()) << name.toStdString();
        const QString file = path(name.toUtf8().constData());
        newFileDialogs();
        dialogs.answerFile(file);
        saveAs->trigger();
        QCoreApplication::processEvents();
        newBoxes();
        ASSERT_EQ(newFileDialogs(), QStringLiteral("S")) << name.toStdString();
        ASSERT_TRUE(QFileInfo::exists(file)) << name.toStdString();
        earlierFiles << file;
    }

    // The earlier experiment: example 1 followed from its files, every screen's work saved in a
    // file of its own, then "トップへ".
    void earlierExperiment(const QString &tag) {
        const Example ex = first();
        frm4RYN &spec = specStep(ex.number);
        saveAsOn(spec.FileMenuItem[3], tag + QStringLiteral("-spec.txt"));
        confirmAndGoOn(spec);
        frm1SseLect &select = frm1SseLect::instance();
        clickOption(select.Option1[ex.graph - 1]);
        press(select.cmdKakutei);
        saveAsOn(select.menuFileIndex[3], tag + QStringLiteral("-choice.txt"));
        press(select.Command1);
        newBoxes();
        LinearGraphForm &graph = *basL8Only::LinearGraphForm;
        openThrough(graph.fileMenu()[1], exampleFile(ex.number, 2));
        press(graph.cmdKakutei);
        saveAsOn(graph.fileMenu()[3], tag + QStringLiteral("-graph.txt"));
        press(graph.Command1);
        newBoxes();
        frm3Ck &array = frm3Ck::instance();
        press(array.cmdKakutei);
        saveAsOn(array.FileMenuIndex[3], tag + QStringLiteral("-array.txt"));
        press(array.Command1);
        newBoxes();
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        openThrough(levels.FileMenuIndex[1], exampleFile(ex.number, 3));
        press(levels.cmdKakutei);
        saveAsOn(levels.FileMenuIndex[3], tag + QStringLiteral("-levels.txt"));
        dialogs.answer(platform::MsgResult::OK);
        press(levels.Command1);
        newBoxes();
        earlierPlan = path((tag + QStringLiteral("-plan.txt")).toUtf8().constData());
        savePlanAndGoOn(earlierPlan);
        earlierFiles << earlierPlan;
        newFileDialogs();

        frm5DBf &data = dataStep(ex.number);
        earlierData = path((tag + QStringLiteral("-data.txt")).toUtf8().constData());
        saveAsOn(data.menuFileIndex[3], tag + QStringLiteral("-data.txt"));
        handOver(data);
        keepFromPooling(ex.kept);
        runSteps();
        saveAsOn(frm6BS::instance().mnuFileItem[3], tag + QStringLiteral("-anova.txt"));
        pressNext();
        startLevel();
        estimateNew(ex.picks, ex.pickColumn);
        saveAsOn(evaluation().mnuFileItem[3], tag + QStringLiteral("-evaluation.txt"));
        nextFromEvaluation();
        typeInto(confirmation().Text1, QStringLiteral("1000"));
        calculate();
        newBoxes();
        saveAsOn(confirmation().mnuFileItem[3], tag + QStringLiteral("-confirmation.txt"));
        toTopFrom(confirmation().mnuFileItem[5]);

        earlierBytes.clear();
        for (const QString &file : earlierFiles)
            earlierBytes << bytesOf(file);
    }

    void toTopFrom(QAction *top) {
        top->trigger();
        QCoreApplication::processEvents();
        newBoxes();
        ASSERT_TRUE(frm0Start::instance().visible());
        newFileDialogs();
    }

    // Both save commands of a screen: each shows the save dialog (cancelled here), offering no
    // file of an earlier experiment.
    void expectSavesAskAName(const char *screen, platform::Toolbar *toolbar, QAction *overwrite) {
        const std::pair<const char *, std::function<void()>> commands[] = {
            {"save icon", [toolbar] { toolbar->button(QStringLiteral("SAVE"))->click(); }},
            {"file menu", [overwrite] { overwrite->trigger(); }},
        };
        for (const auto &[command, run] : commands) {
            SCOPED_TRACE(std::string(screen) + ", " + command);
            newFileDialogs();
            dialogs.cancelFile();
            run();
            QCoreApplication::processEvents();
            newBoxes();
            const QString asked = newFileDialogs();
            EXPECT_EQ(asked, QStringLiteral("S")) << "no name asked";
            if (asked.isEmpty()) {
                // The cancel meant for it goes to no later dialog of the road.
                platform::dialogs().saveFileName(nullptr, QString(), QString());
                newFileDialogs();
                continue;
            }
            const QString offered = dialogs.files().back().initialPath;
            EXPECT_FALSE(earlierFiles.contains(offered)) << offered.toStdString();
        }
    }

    // The plan road of the next experiment from its specification screen, with the files of
    // `ex` opened on each screen after its save commands were tried.
    void planRoad(const Example &ex) {
        frm4RYN &spec = frm4RYN::instance();
        openThrough(spec.FileMenuItem[1], exampleFile(ex.number, 1));
        newBoxes();
        confirmAndGoOn(spec);
        frm1SseLect &select = frm1SseLect::instance();
        expectSavesAskAName("graph choice", select.Toolbar1, select.menuFileIndex[2]);
        LinearGraphForm &graph = selectGraph(ex.graph);
        expectSavesAskAName("linear graph", graph.Toolbar2, graph.fileMenu()[2]);
        graphStep(graph, ex.number);
        frm3Ck &array = frm3Ck::instance();
        expectSavesAskAName("array", array.Toolbar2, array.FileMenuIndex[2]);
        arrayStep();
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        expectSavesAskAName("level values", levels.Toolbar2, levels.FileMenuIndex[2]);
        openThrough(levels.FileMenuIndex[1], exampleFile(ex.number, 3));
        press(levels.cmdKakutei);
        dialogs.answer(platform::MsgResult::OK);
        press(levels.Command1);
        newBoxes();

        // The plan-save dialog's "保存する" asks for the plan's name (cancelled: the dialog stays).
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[0]);
        clickOption(save.Option2[1]);
        newFileDialogs();
        dialogs.cancelFile();
        press(save.Command1);
        newBoxes();
        EXPECT_EQ(newFileDialogs(), QStringLiteral("S")) << "plan";
        if (!dialogs.files().empty()) {
            EXPECT_FALSE(earlierFiles.contains(dialogs.files().back().initialPath));
        }
        clickOption(save.Option1[1]);
        press(save.Command1);
        newBoxes();
        ASSERT_TRUE(frm5DBf::instance().visible());
    }

    // From the data screen of the next experiment to its confirmation screen, each screen's save
    // commands tried on arrival, then "トップへ".
    void analysisRoad(const Example &ex) {
        frm5DBf &data = frm5DBf::instance();
        data.FocusHintCount = 1;
        expectSavesAskAName("data", data.Toolbar2, data.menuFileIndex[2]);
        openThrough(data.menuFileIndex[1], exampleFile(ex.number, 4));
        newBoxes();
        handOver(data);
        frm6BS &anova = frm6BS::instance();
        expectSavesAskAName("analysis of variance", anova.Toolbar2, anova.mnuFileItem[2]);
        keepFromPooling(ex.kept);
        runSteps();
        pressNext();
        expectSavesAskAName("evaluation", evaluation().Toolbar2, evaluation().mnuFileItem[2]);
        startLevel();
        estimateNew(ex.picks, ex.pickColumn);
        nextFromEvaluation();
        ASSERT_TRUE(confirmation().visible());
        expectSavesAskAName("confirmation", confirmation().Toolbar2, confirmation().mnuFileItem[2]);
        toTopFrom(confirmation().mnuFileItem[5]);
    }

    // The specification screen of "計画", its save commands tried first.
    frm4RYN &planScreen() {
        press(frm0Start::instance().Command1);
        newBoxes();
        frm4RYN &spec = frm4RYN::instance();
        EXPECT_TRUE(spec.visible());
        expectSavesAskAName("specification", spec.Toolbar1, spec.FileMenuItem[2]);
        return spec;
    }
    frm5DBf &analysisScreen() {
        press(frm0Start::instance().cmdJikkou);
        newBoxes();
        frm5DBf &data = frm5DBf::instance();
        EXPECT_TRUE(data.visible());
        data.FocusHintCount = 1;
        return data;
    }
    void callUp(const QString &plan) {
        dialogs.answerFile(plan);
        press(frm5DBf::instance().cmdYobidashi);
        newBoxes();
        newFileDialogs();
        frm5DBf::instance().FocusHintCount = 1;
    }

    // A demonstration played to its end: every running script gets its ticks, every box on the
    // way its default answer, until no script runs.
    void playDemonstration() {
        const auto running = [] {
            std::vector<platform::Timer *> timers;
            const auto add = [&timers](platform::Timer *timer) {
                if (timer && timer->isRunning())
                    timers.push_back(timer);
            };
            add(frm4RYN::isLoaded() ? frm4RYN::instance().Timer1.data() : nullptr);
            add(frm1SseLect::isLoaded() ? frm1SseLect::instance().Timer1.data() : nullptr);
            add(basL8Only::LinearGraphForm ? basL8Only::LinearGraphForm->Timer3.data() : nullptr);
            add(frm3Ck::isLoaded() ? frm3Ck::instance().Timer1.data() : nullptr);
            add(frm2SujHyoki::isLoaded() ? frm2SujHyoki::instance().Timer1.data() : nullptr);
            add(frm5DBf::isLoaded() ? frm5DBf::instance().Timer1.data() : nullptr);
            add(frm6BS::isLoaded() ? frm6BS::instance().Timer1.data() : nullptr);
            add(frm7KandS::isLoaded() ? frm7KandS::instance().Timer1.data() : nullptr);
            add(frm7GlfA::isLoaded() ? frm7GlfA::instance().Timer1.data() : nullptr);
            add(frm7GlfB::isLoaded() ? frm7GlfB::instance().Timer1.data() : nullptr);
            add(frm8Kk::isLoaded() ? frm8Kk::instance().Timer1.data() : nullptr);
            return timers;
        };
        for (int ticks = 0; ticks < 2000;) {
            const std::vector<platform::Timer *> timers = running();
            if (timers.empty())
                break;
            for (platform::Timer *timer : timers) {
                if (!timer->isRunning())
                    continue;
                if (dialogs.unusedAnswers() == 0)
                    dialogs.answer(platform::MsgResult::OK);
                timer->tick();
                ++ticks;
                QTest::qWait(2);
            }
        }
        // The OK left waiting for a box that never came is taken out of the script.
        while (dialogs.unusedAnswers() > 0)
            dialogs.messageBox(QString(), platform::MsgButtons::OK, platform::MsgIcon::None, {});
        newBoxes();
        newFileDialogs();
    }

    QStringList earlierFiles;
    QList<QByteArray> earlierBytes;
    QString earlierPlan;
    QString earlierData;
};

TEST_F(EveryWayIntoAnExperiment, AsksANameOnEverySaveAndLeavesTheEarlierFilesAlone) {
    ASSERT_TRUE(folder.isValid());
    using Way = std::pair<const char *, std::function<void()>>;
    const Way ways[] = {
        {"計画, a specification typed",
         [this] {
             frm4RYN &spec = planScreen();
             typeInto(spec.Text1, QStringLiteral("新しい実験"));
             clickOption(spec.optTanRyou);
             clickOption(spec.Option2[1]);
             clickOption(spec.Option4[0]);
             clickOption(spec.Option3[0]);
             typeInto(spec.Text4, QStringLiteral("2"));
             clickOption(spec.Option5[1]);
             confirmAndGoOn(spec);
             frm1SseLect &select = frm1SseLect::instance();
             expectSavesAskAName("graph choice", select.Toolbar1, select.menuFileIndex[2]);
             toTopFrom(select.menuFileIndex[5]);
         }},
        {"計画, a specification file opened",
         [this] {
             planScreen();
             planRoad(second());
             analysisRoad(second());
         }},
        {"計画, a worked example followed from its files",
         [this] {
             frm4RYN &spec = planScreen();
             dialogs.answer(platform::MsgResult::OK);
             spec.Kstudy2Item[1]->trigger();
             newBoxes();
             ASSERT_EQ(dialogs.unusedAnswers(), 0);
             EXPECT_EQ(basCase8::CaseStudyNo, 2);
             // The road below is the plain one; the example's hint boxes on it are not this
             // test's business.
             basCase8::CaseStudyNo = 0;
             planRoad(second());
             analysisRoad(second());
         }},
        {"計画, a worked example's demonstration, taken over by the user",
         [this] {
             frm4RYN &spec = planScreen();
             dialogs.answer(platform::MsgResult::OK);
             QTest::mouseClick(spec.Toolbar1->button(QStringLiteral("CASE2")), Qt::LeftButton);
             newBoxes();
             ASSERT_EQ(dialogs.unusedAnswers(), 0);
             // A click on the screen's background stops the demonstration: the user goes on.
             QWidget *screen = spec.client();
             QPoint background(-1, -1);
             for (int y = 2; y < screen->height() && background.y() < 0; y += 8)
                 for (int x = 2; x < screen->width() && background.y() < 0; x += 8)
                     if (!screen->childAt(x, y))
                         background = QPoint(x, y);
             ASSERT_GE(background.y(), 0);
             QTest::mouseClick(screen, Qt::LeftButton, {}, background);
             ASSERT_EQ(basApi::AutoRunCase, 0);
             ASSERT_FALSE(spec.Timer1->isRunning());
             planRoad(second());
             analysisRoad(second());
         }},
        {"計画, a worked example's demonstration played to its end",
         [this] {
             frm4RYN &spec = planScreen();
             dialogs.answer(platform::MsgResult::OK);
             QTest::mouseClick(spec.Toolbar1->button(QStringLiteral("CASE3")), Qt::LeftButton);
             ASSERT_EQ(basApi::AutoRunCase, 3);
             playDemonstration();
             ASSERT_TRUE(confirmation().visible());
             basApi::AutoRunCase = 0;
             // The screens of the road stay loaded behind the last one: their commands are
             // given as their toolbars and menus give them.
             frm5DBf &data = frm5DBf::instance();
             expectSavesAskAName("data", data.Toolbar2, data.menuFileIndex[2]);
             expectSavesAskAName("analysis of variance", frm6BS::instance().Toolbar2,
                                 frm6BS::instance().mnuFileItem[2]);
             expectSavesAskAName("evaluation", evaluation().Toolbar2, evaluation().mnuFileItem[2]);
             expectSavesAskAName("confirmation", confirmation().Toolbar2,
                                 confirmation().mnuFileItem[2]);
             toTopFrom(confirmation().mnuFileItem[5]);
         }},
        {"解析, no plan",
         [this] {
             frm5DBf &data = analysisScreen();
             typeCell(data, 2, 1, QStringLiteral("7"));
             expectSavesAskAName("data", data.Toolbar2, data.menuFileIndex[2]);
             // "はい" to the save question of "トップへ" asks too; the screen stays.
             dialogs.answer(platform::MsgResult::Yes);
             dialogs.cancelFile();
             data.menuFileIndex[5]->trigger();
             QCoreApplication::processEvents();
             EXPECT_EQ(newBoxes(), QStringList{QStringLiteral("データをセーブしますか？")});
             EXPECT_EQ(newFileDialogs(), QStringLiteral("S"));
             EXPECT_FALSE(earlierFiles.contains(dialogs.files().back().initialPath));
             ASSERT_TRUE(data.visible());
             dialogs.answer(platform::MsgResult::No); // the typed 7 is not kept
             toTopFrom(data.menuFileIndex[5]);
         }},
        {"解析, a plan called up",
         [this] {
             analysisScreen();
             callUp(earlierPlan);
             analysisRoad(first());
         }},
        {"解析, a plan called up over the data of the one before",
         [this] {
             analysisScreen();
             callUp(earlierPlan);
             openThrough(frm5DBf::instance().menuFileIndex[1], earlierData);
             newBoxes();
             newFileDialogs();
             callUp(earlierPlan);
             analysisRoad(first());
         }},
    };
    int round = 0;
    for (const auto &[name, way] : ways) {
        SCOPED_TRACE(name);
        earlierExperiment(QStringLiteral("e%1").arg(++round));
        if (HasFatalFailure())
            return;
        way();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(frm0Start::instance().visible());
        ASSERT_EQ(earlierFiles.size(), earlierBytes.size());
        for (qsizetype i = 0; i < earlierFiles.size(); ++i)
            EXPECT_TRUE(bytesOf(earlierFiles[i]) == earlierBytes[i])
                << earlierFiles[i].toStdString() << " was written over";
    }
}

} // namespace

#include "examples/ExampleRoad.h"

#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/frm0Start.h"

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

} // namespace

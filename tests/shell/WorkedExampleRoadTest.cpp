#include "SpecScreenTestSupport.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "platform/AppInfo.h"
#include "platform/SettingsStore.h"
#include "shell/basApi.h"
#include "shell/basCase8.h"
#include "shell/basL8Only.h"
#include "shell/frm0Start.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString Shared = QString::fromLatin1(platform::SharedSettingsApp);

QString s(const char *text) {
    return QString::fromUtf8(text);
}

// A point of a control's own face (the screen's background for its client area), clear of
// every control inside it.
QPoint backgroundPoint(QWidget *area) {
    for (int y = area->height() - 1; y > 0; --y)
        for (int x = 1; x < area->width(); x += 7)
            if (!area->childAt(QPoint(x, y)))
                return QPoint(x, y);
    ADD_FAILURE() << "no background";
    return {};
}

// The worked examples as they play: the program lies in a folder of its own whose
// "データファイル" holds the example files the test writes.
class WorkedExampleRoad : public SpecScreenFixture {
protected:
    void SetUp() override {
        SpecScreenFixture::SetUp();
        basApi::AutoRunCase = 0;
        basCase8::CaseStudyNo = 0;
        ASSERT_TRUE(program.isValid());
        QDir(program.path()).mkpath(s("データファイル"));
        platform::setProgramFolder(program.path());
        frm3Ck::instance();
        basCyk8::BackupArrayLabels();
    }
    void TearDown() override {
        basApi::AutoRunCase = 0;
        basCase8::CaseStudyNo = 0;
        platform::setProgramFolder(QString());
        SpecScreenFixture::TearDown();
    }

    QString example(const char *name) { return program.filePath(s("データファイル/") + s(name)); }

    // A specification file of simple measured values, four a run, written as the screen saves it.
    void writeSpecFile(const char *name) {
        frm4RYN &spec = openSpecScreen();
        answerSimpleSpec(spec);
        spec.SpecFilePath = example(name);
        ASSERT_TRUE(spec.FileWrite());
        frm4RYN::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A linear-graph file of the given graph's screen, its boxes holding the entries.
    void writeGraphFile(int number, const char *name, const std::array<const char *, 7> &entries) {
        LinearGraphForm &graph = number == 1 ? static_cast<LinearGraphForm &>(frm2Stz2L::instance())
                                             : frm2Stz2L_2::instance();
        basL8Only::LinearGraphForm = &graph;
        for (int i = 0; i < 7; ++i)
            graph.Text1[i]->setText(s(entries[i]));
        graph.stzMyfile = example(name);
        basStzLandSave::SaveLinearGraphFile();
        basStzLandSave::ResetLinearGraph();
        number == 1 ? frm2Stz2L::Unload() : frm2Stz2L_2::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The clock is the test's: a demonstration timer ticks only when stepped.
    static void holdClock(platform::Timer *timer) { timer->setInterval(3600 * 1000); }
    // Steps the script one tick and lets the clicks it issued be handled, as the second until
    // the next tick would.
    static void tick(platform::Timer *timer) {
        timer->tick();
        QTest::qWait(5);
    }
    static void ticks(platform::Timer *timer, int count) {
        for (int i = 0; i < count; ++i)
            tick(timer);
    }

    frm4RYN &startFromToolbar(int n) {
        frm4RYN &spec = frm4RYN::instance();
        spec.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(spec.window()));
        holdClock(spec.Timer1);
        dialogs.answer(platform::MsgResult::OK);
        QTest::mouseClick(spec.Toolbar1->button(QStringLiteral("CASE%1").arg(n)), Qt::LeftButton);
        return spec;
    }

    QTemporaryDir program;
};

} // namespace

// Example 1 from its toolbar button: the specification screen opens the example's file, confirms
// it and goes on; the selection screen keeps graph 1, confirms and goes on; the graph screen
// opens the example's linear graph, confirms it and hands over to the array screen's script.
TEST_F(WorkedExampleRoad, Example1PlaysTheSpecificationSelectionAndGraphStepsByItself) {
    writeSpecFile("KS8-1_1タイル-サンプリング諸元.txt");
    writeGraphFile(1, "KS8-1_2タイル-線点図.txt", {"A", "B", "C", "D", "E", "F", "G"});
    frm4RYN &spec = startFromToolbar(1);
    EXPECT_EQ(takeBoxes(), QStringList{s("ケーススタディ１ オートラン　を始めます")});
    EXPECT_EQ(basApi::AutoRunCase, 1);
    EXPECT_EQ(basCase8::CaseStudyNo, 0);
    EXPECT_TRUE(spec.Timer1->enabled());

    // A second waits, then the pointer goes to "OPEN" and presses and releases the button; the
    // click opens the file, whose reader starts the script again.
    ticks(spec.Timer1, 4);
    EXPECT_EQ(spec.SpecFilePath, example("KS8-1_1タイル-サンプリング諸元.txt"));
    EXPECT_TRUE(spec.optTanRyou->value());
    EXPECT_EQ(spec.Text4->text(), QStringLiteral("4"));
    EXPECT_TRUE(spec.Timer1->enabled());
    EXPECT_TRUE(confirmArmed(spec));

    ticks(spec.Timer1, 3); // confirm
    EXPECT_TRUE(confirmDone(spec)) << takeBoxes().join(u'|').toStdString();
    ticks(spec.Timer1, 3); // next
    frm1SseLect &selection = frm1SseLect::instance();
    holdClock(selection.Timer1);
    EXPECT_FALSE(spec.visible());
    EXPECT_TRUE(selection.visible());
    EXPECT_TRUE(selection.Timer1->enabled());
    ticks(spec.Timer1, 4);
    EXPECT_FALSE(spec.Timer1->enabled()); // its script has ended

    // The selection screen: graph 1 stays; confirm and next, then three idle ticks.
    ticks(selection.Timer1, 6);
    EXPECT_TRUE(selection.Option1[0]->value());
    LinearGraphForm &graph = frm2Stz2L::instance();
    holdClock(graph.Timer3);
    EXPECT_EQ(basL8Only::LinearGraphForm, &graph);
    EXPECT_TRUE(graph.visible());
    EXPECT_TRUE(graph.Timer3->enabled());
    ticks(selection.Timer1, 3);
    EXPECT_FALSE(selection.Timer1->enabled());
    EXPECT_EQ(selection.DemoStep, 0);

    // The graph screen: "OPEN" reads the example's graph without a dialog.
    ticks(graph.Timer3, 4);
    EXPECT_TRUE(dialogs.files().empty());
    EXPECT_EQ(graph.stzMyfile, example("KS8-1_2タイル-線点図.txt"));
    EXPECT_EQ(graph.Text1[0]->text(), QStringLiteral("A"));
    EXPECT_EQ(graph.Text1[6]->text(), QStringLiteral("G"));
    EXPECT_TRUE(graph.Timer3->enabled());
    ticks(graph.Timer3, 6); // confirm and next
    EXPECT_FALSE(graph.visible());
    EXPECT_TRUE(frm3Ck::instance().visible());
    EXPECT_TRUE(frm3Ck::instance().Timer1->enabled());
    EXPECT_EQ(frm3Ck::instance().Text1[3]->text(), QStringLiteral("D"));
    ticks(graph.Timer3, 4);
    EXPECT_FALSE(graph.Timer3->enabled());
    EXPECT_EQ(graph.DemoStep, 0);
    frm3Ck::instance().Timer1->setEnabled(false);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// Example 3 is planned on graph 2: the selection screen's script picks "２" before it confirms,
// and the graph 2 screen reads the example's graph.
TEST_F(WorkedExampleRoad, Example3PicksGraph2AndReadsItsGraphThere) {
    writeGraphFile(2, "KS8-3_2擬因子-線点図.txt", {"A", "B", "C", "D", "E", "F", "G"});
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    platform::pressButton(spec.cmdKakutei);
    basApi::AutoRunCase = 3;
    platform::pressButton(spec.Command1);
    frm1SseLect &selection = frm1SseLect::instance();
    holdClock(selection.Timer1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(selection.window()));

    ticks(selection.Timer1, 3);
    EXPECT_TRUE(selection.Option1[1]->value());
    EXPECT_EQ(basL8Only::LinearGraphForm, &frm2Stz2L_2::instance());
    ticks(selection.Timer1, 6);
    LinearGraphForm &graph = frm2Stz2L_2::instance();
    holdClock(graph.Timer3);
    EXPECT_TRUE(graph.visible());
    ticks(selection.Timer1, 5);
    EXPECT_FALSE(selection.Timer1->enabled());

    ticks(graph.Timer3, 4);
    EXPECT_EQ(graph.stzMyfile, example("KS8-3_2擬因子-線点図.txt"));
    EXPECT_EQ(graph.Text1[1]->text(), QStringLiteral("B"));
    graph.Timer3->setEnabled(false);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// Going back ends the demonstration: the scripts of the screens left behind stop at their next
// tick and start from the beginning when a later demonstration switches them on.
TEST_F(WorkedExampleRoad, GoingBackStopsTheScriptsForGood) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    platform::pressButton(spec.cmdKakutei);
    basApi::AutoRunCase = 1;
    platform::pressButton(spec.Command1);
    frm1SseLect &selection = frm1SseLect::instance();
    holdClock(selection.Timer1);
    ticks(selection.Timer1, 2);
    EXPECT_EQ(selection.DemoStep, 2);

    platform::pressButton(selection.cmdBack);
    EXPECT_EQ(basApi::AutoRunCase, 0);
    tick(selection.Timer1);
    EXPECT_FALSE(selection.Timer1->enabled());
    EXPECT_EQ(selection.DemoStep, 0);
    EXPECT_TRUE(spec.visible());

    // The same on the specification screen, whose own script the back of the next screen
    // would otherwise leave running.
    spec.Timer1->setEnabled(true);
    holdClock(spec.Timer1);
    tick(spec.Timer1);
    EXPECT_FALSE(spec.Timer1->enabled());
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// A missing example file is reported by the reader, and the demonstration goes on with the
// screen as it was.
TEST_F(WorkedExampleRoad, AMissingExampleFileIsReportedAndTheScriptGoesOn) {
    frm4RYN &spec = startFromToolbar(4);
    takeBoxes();
    dialogs.answer(platform::MsgResult::OK);
    ticks(spec.Timer1, 4);
    const QStringList shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(s("KS8-4_1鋳造-サンプリング諸元.txt"))) << shown[0].toStdString();
    EXPECT_TRUE(spec.Timer1->enabled());
    EXPECT_TRUE(spec.SpecFilePath.isEmpty()); // a refused file is not the screen's file
    spec.Timer1->setEnabled(false);

    // Graph 2 has no example 4: its open names only the program's folder and fails.
    LinearGraphForm &graph = frm2Stz2L_2::instance();
    basL8Only::LinearGraphForm = &graph;
    dialogs.answer(platform::MsgResult::OK);
    graph.Toolbar2_ButtonClick(QStringLiteral("OPEN"));
    EXPECT_TRUE(dialogs.files().empty());
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_TRUE(graph.Timer3->enabled());
    graph.Timer3->setEnabled(false);
}

// Cancel leaves everything as it was; with comments, the example's first hint names the file
// to open and the later screens' right clicks give their hints; "Auto" starts example 1 at load.
TEST_F(WorkedExampleRoad, StartingAnExampleByMenuAsksOrHintsAsTheItemSays) {
    frm4RYN &spec = openSpecScreen();
    basCase8::CaseStudyNo = 2;
    dialogs.answer(platform::MsgResult::Cancel);
    spec.Kstudy3Item[0]->trigger();
    EXPECT_EQ(takeBoxes(), QStringList{s("ケーススタディ３ オートラン　を始めます")});
    EXPECT_EQ(basApi::AutoRunCase, 0);
    EXPECT_EQ(basCase8::CaseStudyNo, 0);
    EXPECT_FALSE(spec.Timer1->enabled());

    basApi::AutoRunCase = 2;
    for (int box = 0; box < 4; ++box)
        dialogs.answer(platform::MsgResult::OK);
    spec.Kstudy1Item[1]->trigger();
    EXPECT_EQ(basApi::AutoRunCase, 0);
    EXPECT_EQ(basCase8::CaseStudyNo, 1);
    EXPECT_EQ(takeBoxes(),
              QStringList{s("ファイルより\\KS8-1_1タイル-サンプリング諸元を開いてくださ"
                            "い。次のステップからは画面を右クリックしてください。")});
    EXPECT_FALSE(spec.Timer1->enabled());
    EXPECT_FALSE(spec.Kstudy->menuAction()->isVisible());

    frm1SseLect &selection = frm1SseLect::instance();
    selection.Show();
    QTest::mouseClick(selection.client(), Qt::LeftButton, {}, backgroundPoint(selection.client()));
    EXPECT_TRUE(takeBoxes().isEmpty());
    QTest::mousePress(selection.client(), Qt::RightButton, {}, backgroundPoint(selection.client()));
    EXPECT_EQ(takeBoxes(), QStringList{s("線点図１を選択して、(NEXT)ボタンを押してください。")});
    EXPECT_EQ(dialogs.boxes().back().title, s("Ｌ８ケーススタディ１"));

    LinearGraphForm &graph = frm2Stz2L::instance();
    graph.Show();
    QTest::mousePress(graph.Frame1, Qt::RightButton, {}, backgroundPoint(graph.Frame1));
    QTest::mousePress(graph.client(), Qt::RightButton, {}, backgroundPoint(graph.client()));
    const QString graphHint = s("ファイルから　￥KS8-1_2タイル-線点図　を開いてください。");
    EXPECT_EQ(takeBoxes(), (QStringList{graphHint, graphHint}));

    platform::SaveSetting(Shared, QStringLiteral("Kstudy"), QStringLiteral("Auto"),
                          QStringLiteral("1"));
    dialogs.answer(platform::MsgResult::OK);
    frm4RYN &again = reopenSpecScreen();
    EXPECT_EQ(takeBoxes(), QStringList{s("ケーススタディ１ オートラン　を始めます")});
    EXPECT_EQ(basApi::AutoRunCase, 1);
    EXPECT_EQ(basCase8::CaseStudyNo, 0);
    EXPECT_TRUE(again.Timer1->enabled());
    again.Timer1->setEnabled(false);
    platform::DeleteSetting(Shared, QStringLiteral("Kstudy"));
}

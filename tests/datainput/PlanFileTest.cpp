#include "DataInputTestSupport.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/frm1SseLect.h"
#include "platform/Cp932.h"
#include "platform/EndProgram.h"
#include "results/basFrmEGlf.h"
#include "shell/basAll.h"
#include "shell/basL8Only.h"
#include "shell/frm2tHozon.h"
#include "shell/mdlDeclare.h"
#include "support/FullDisk.h"
#include "support/TakenCountForms.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <functional>
#include <string>

namespace {

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A plan made on the plan road up to the level values: the specification confirmed, the
// array screen and the level grid built from it.
frm5DBf &makePlan(const DataSpec &spec) {
    frm5DBf &screen = openDataScreen(spec);
    frm3Ck::instance();
    basSuj::BuildLevelGrid();
    return screen;
}

} // namespace

class PlanFile : public DataScreenFixture {
protected:
    void TearDown() override {
        setOldLevelComparison(false);
        DataScreenFixture::TearDown();
    }
    // As the evaluation screen's "旧水準と比較" and the confirmation's "計算" leave them.
    static void setOldLevelComparison(bool on) {
        basFrmEGlf::OldLevelsCompared = on;
        basFrmEGlf::FieldFeedbackComputed = on;
        mdlDeclare::OldLevelsFlag = on ? 1 : 0;
    }
};

TEST_F(PlanFile, SavedPlanCallsUpIntoTheScreensAndSavesToTheSameBytes) {
    makePlan({DataSpec::Kind::Measured, 0, 2, 3, false});
    frm4RYN::instance().Text1->setText(QStringLiteral("焼成実験"));
    const QString first = path(QStringLiteral("plan1.txt"));

    frm2tHozon &dialog = frm2tHozon::instance();
    dialog.Show();
    clickOption(dialog.Option1[0]);
    EXPECT_TRUE(dialog.Command1->text().isEmpty());
    clickOption(dialog.Option2[1]);
    EXPECT_EQ(dialog.Command1->text(),
              QStringLiteral("計画を保存してデータインプット画面へ進みます"));
    EXPECT_TRUE(dialog.Label1->isVisible());
    dialogs.answerFile(first);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(dialog.Command1);
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("計画を保存しました")});
    EXPECT_FALSE(frm2tHozon::isLoaded());
    EXPECT_TRUE(frm5DBf::instance().visible());
    EXPECT_FALSE(basCmdBack::AnalysisMode);
    const int lines = bytesOf(first).count("\r\n");
    EXPECT_EQ(lines, 176 + basSuj::LevelGridRows * (basSuj::LevelGridCols - 2));

    // Another experiment, then the plan is called up on the analysis path.
    frm5DBf &other = openDataScreen({DataSpec::Kind::Counted, 0, 0, 2, false});
    ASSERT_EQ(other.grid()->Cols(), 4);
    // That experiment had its old levels compared and the field estimated.
    setOldLevelComparison(true);
    dialogs.answerFile(first);
    platform::pressButton(other.cmdYobidashi);
    EXPECT_TRUE(takeBoxes().isEmpty());
    // The plan called up is a new experiment: nothing of that comparison is left for it.
    EXPECT_FALSE(basFrmEGlf::OldLevelsCompared);
    EXPECT_FALSE(basFrmEGlf::FieldFeedbackComputed);
    EXPECT_EQ(mdlDeclare::OldLevelsFlag, 0);
    frm5DBf &called = frm5DBf::instance();
    EXPECT_TRUE(called.visible());
    EXPECT_TRUE(called.PlanLoaded);
    EXPECT_TRUE(called.PlanCalledUp);
    EXPECT_TRUE(basCmdBack::AnalysisMode);
    EXPECT_EQ(called.grid()->Cols(), 9); // two blocks of three repetitions and the count
    EXPECT_EQ(called.LabelJmei->text(), QStringLiteral("焼成実験"));
    EXPECT_EQ(frm4RYN::instance().Text1->text(), QStringLiteral("焼成実験"));
    EXPECT_TRUE(frm4RYN::instance().optTanRyou->value());

    const QString second = path(QStringLiteral("plan2.txt"));
    called.S = 1;
    dialogs.answerFile(second);
    dialogs.answer(platform::MsgResult::OK);
    EXPECT_TRUE(called.menuSave());
    EXPECT_EQ(bytesOf(second), bytesOf(first));

    // Saving again from the dialog overwrites the known plan file without asking a name.
    dialogs.answer(platform::MsgResult::OK);
    called.cmdKeikakusave_Click();
    EXPECT_EQ(takeBoxes().last(), QStringLiteral("計画を上書きしました"));
    EXPECT_EQ(frm2tHozon::object().PP, 1);
    EXPECT_EQ(bytesOf(second), bytesOf(first));
}

TEST_F(PlanFile, ADamagedOrShortPlanChangesNothingAndSaysWhy) {
    makePlan({DataSpec::Kind::Measured, 0, 0, 3, false});
    const QString good = path(QStringLiteral("good.txt"));
    frm5DBf &screen = frm5DBf::instance();
    screen.S = 1;
    dialogs.answerFile(good);
    dialogs.answer(platform::MsgResult::OK);
    ASSERT_TRUE(screen.menuSave());
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("計画を保存しました")});

    QByteArray damaged = bytesOf(good);
    const int third = damaged.indexOf("\r\n", damaged.indexOf("\r\n") + 2) + 2;
    damaged.replace(third, damaged.indexOf("\r\n", third) - third, "\"x\"");
    QFile bad(path(QStringLiteral("bad.txt")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(damaged);
    bad.close();
    QFile shortFile(path(QStringLiteral("short.txt")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(bytesOf(good).left(200));
    shortFile.close();

    for (const QString &file : {bad.fileName(), shortFile.fileName()}) {
        SCOPED_TRACE(file.toStdString());
        frm5DBf &current = openDataScreen({DataSpec::Kind::Counted, 0, 0, 2, false});
        setOldLevelComparison(true);
        dialogs.answerFile(file);
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(current.cmdYobidashi);
        EXPECT_EQ(takeBoxes().size(), 1);
        EXPECT_TRUE(basFrmEGlf::OldLevelsCompared && basFrmEGlf::FieldFeedbackComputed);
        EXPECT_EQ(mdlDeclare::OldLevelsFlag, 1);
        EXPECT_TRUE(frm4RYN::instance().optTanKSuu->value());
        EXPECT_EQ(current.grid()->Cols(), 4);
        EXPECT_FALSE(current.PlanCalledUp);
        EXPECT_TRUE(current.visible());
    }
}

// A plan file holds the plan and nothing after it: anything but one blank line after its last
// item refuses the call-up, and the screens stay as they were.
TEST_F(PlanFile, ItemsAfterTheLastRefuseTheCallUp) {
    makePlan({DataSpec::Kind::Measured, 0, 0, 3, false});
    const QString good = path(QStringLiteral("good.txt"));
    frm5DBf &screen = frm5DBf::instance();
    screen.S = 1;
    dialogs.answerFile(good);
    dialogs.answer(platform::MsgResult::OK);
    ASSERT_TRUE(screen.menuSave());
    takeBoxes();
    const QByteArray plan = bytesOf(good);
    const int items = static_cast<int>(plan.count("\r\n"));

    const struct {
        const char *name;
        QByteArray after;
        bool reads;
    } cases[] = {
        {"a text", "\"x\"\r\n", false},
        {"a number", "0\r\n", false},
        {"two blank lines", "\r\n\r\n", false},
        {"one blank line", "\r\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("after.txt"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(plan + c.after);
        out.close();
        frm5DBf &current = openDataScreen({DataSpec::Kind::Counted, 0, 0, 2, false});
        dialogs.answerFile(file);
        if (!c.reads)
            dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(current.cmdYobidashi);
        const QStringList boxes = takeBoxes();
        if (c.reads) {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(frm5DBf::instance().PlanCalledUp);
            EXPECT_TRUE(frm4RYN::instance().optTanRyou->value());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("項目は %1 までのはず").arg(items)))
            << boxes[0].toStdString();
        EXPECT_FALSE(current.PlanCalledUp);
        EXPECT_TRUE(frm4RYN::instance().optTanKSuu->value());
        EXPECT_EQ(current.grid()->Cols(), 4);
    }
}

TEST_F(PlanFile, CancelledCallUpLeavesEverythingAsItWas) {
    frm5DBf &screen = openDataScreen({DataSpec::Kind::Measured, 0, 0, 3, false});
    dialogs.cancelFile();
    platform::pressButton(screen.cmdYobidashi);
    EXPECT_FALSE(screen.PlanCalledUp);
    EXPECT_TRUE(basCmdBack::AnalysisMode);
    EXPECT_EQ(screen.grid()->Cols(), 5);
}

TEST_F(PlanFile, PlanSaveDialogStaysOpenWhenNoPlanFileWasWritten) {
    const QString unwritable = path(QStringLiteral("no-folder/plan.txt"));
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed write" : "cancelled dialog");
        platform::EndProgramRecorder ending;
        makePlan({DataSpec::Kind::Measured, 0, 0, 3, false});
        frm5DBf::instance().PlanFileName.clear();
        frm5DBf::instance().Hide();
        frm2tHozon &dialog = frm2tHozon::instance();
        dialog.Show();
        for (const int next : {1, 0}) {
            clickOption(dialog.Option1[0]);
            clickOption(dialog.Option2[next]);
            if (fail) {
                dialogs.answerFile(unwritable);
                dialogs.answer(platform::MsgResult::OK);
            } else {
                dialogs.cancelFile();
            }
            platform::pressButton(dialog.Command1);
            EXPECT_TRUE(frm2tHozon::isLoaded());
            EXPECT_NE(dialog.PP, 1);
            EXPECT_FALSE(ending.ended());
            EXPECT_FALSE(frm5DBf::instance().visible());
        }
        EXPECT_EQ(takeBoxes().size(), fail ? 2 : 0);
        platform::pressButton(dialog.Command2);
        EXPECT_FALSE(frm2tHozon::isLoaded());
    }
}

TEST_F(PlanFile, PlanSaveDialogWithoutSavingEndsOrGoesOn) {
    platform::EndProgramRecorder ending;
    makePlan({DataSpec::Kind::Measured, 0, 0, 3, false});
    frm5DBf::instance().Hide();
    frm2tHozon &dialog = frm2tHozon::instance();
    dialog.Show();
    clickOption(dialog.Option2[0]);
    clickOption(dialog.Option1[1]);
    EXPECT_EQ(dialog.Command1->text(), QStringLiteral("計画を保存せず終了します"));
    platform::pressButton(dialog.Command1);
    EXPECT_TRUE(ending.ended());

    frm2tHozon::Unload();
    frm2tHozon &fresh = frm2tHozon::instance();
    fresh.Show();
    EXPECT_TRUE(fresh.Command1->text().isEmpty());
    platform::pressButton(fresh.Command1); // no choice: on to data input without saving
    EXPECT_FALSE(frm2tHozon::isLoaded());
    EXPECT_TRUE(frm5DBf::instance().visible());
    EXPECT_TRUE(dialogs.files().empty());
}

TEST_F(PlanFile, NotesTravelAsPlainTextAndPlainNotesReadBackLineForLine) {
    makePlan({DataSpec::Kind::Measured, 0, 0, 3, false});
    frm4RYN &spec = frm4RYN::instance();
    spec.RichTextBox1->setFocus();
    // Japanese text arrives as the input method commits it.
    const auto commit = [&spec](const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(spec.RichTextBox1, &event);
    };
    commit(QStringLiteral("焼成温度"));
    QTest::keyClick(spec.RichTextBox1, Qt::Key_Return);
    commit(QStringLiteral("<A> と \"B\""));
    spec.RichTextBox1->selectAll();
    QTest::mouseClick(spec.Toolbar2->button(QStringLiteral("太字")), Qt::LeftButton);
    const QString saved = path(QStringLiteral("notes.txt"));
    frm5DBf &screen = frm5DBf::instance();
    screen.S = 1;
    dialogs.answerFile(saved);
    dialogs.answer(platform::MsgResult::OK);
    ASSERT_TRUE(screen.menuSave());
    EXPECT_EQ(takeBoxes(), QStringList{QStringLiteral("計画を保存しました")});

    // Item 2, after the experiment name: the notes' text, one line a line, without markup.
    const QByteArray bytes = bytesOf(saved);
    const int second = bytes.indexOf("\r\n") + 2;
    const QByteArray notesItem =
        platform::encodeCp932(QStringLiteral("\"焼成温度\r\n<A> と \"\"B\"\"\"\r\n")).bytes;
    EXPECT_EQ(bytes.mid(second, notesItem.size()), notesItem);
    EXPECT_FALSE(bytes.contains("DOCTYPE"));

    // Called up again, and a plan whose plain notes came from another writer: both keep their
    // lines.
    QByteArray other = bytes;
    const QByteArray otherNotes =
        platform::encodeCp932(QStringLiteral("\"一行目\r\n<b>二行目</b>\r\n\r\n四行目\"\r\n"))
            .bytes;
    other.replace(second, notesItem.size(), otherNotes);
    const QString otherPath = path(QStringLiteral("other.txt"));
    QFile otherFile(otherPath);
    ASSERT_TRUE(otherFile.open(QIODevice::WriteOnly));
    otherFile.write(other);
    otherFile.close();
    const std::vector<std::pair<QString, QString>> cases = {
        {saved, QStringLiteral("焼成温度\n<A> と \"B\"")},
        {otherPath, QStringLiteral("一行目\n<b>二行目</b>\n\n四行目")},
    };
    for (const auto &[file, notes] : cases) {
        SCOPED_TRACE(file.toStdString());
        frm5DBf &current = openDataScreen({DataSpec::Kind::Counted, 0, 0, 2, false});
        frm4RYN::instance().RichTextBox1->clear();
        dialogs.answerFile(file);
        platform::pressButton(current.cmdYobidashi);
        const QStringList boxes = takeBoxes();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        EXPECT_EQ(frm4RYN::instance().RichTextBox1->toPlainText(), notes);
    }
}

namespace {

QString describeItem(const platform::ItemValue &item) {
    return QString::number(item.index()) + u':' + platform::itemText(item);
}

template <size_t N>
void addItems(QStringList &out, const std::array<platform::ItemValue, N> &items) {
    for (const platform::ItemValue &item : items)
        out << describeItem(item);
}

// Everything a plan call-up may change, as text: the plan snapshots, the specification's answers,
// the linear graph in use, the array, the level grid and the data grid.
QStringList planWorld() {
    QStringList world;
    addItems(world, basAll::SpecSnapshot);
    addItems(world, basAll::GraphChoiceSnapshot);
    addItems(world, basAll::GraphTableSnapshot);
    addItems(world, basAll::ArraySnapshot);
    addItems(world, basAll::ArrayTextSnapshot);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 7; ++c)
            world << basCmdBack::ArrayLabelSnapshot[r][c]
                  << basCyk8::CellText(basCyk8::LevelMatrix[r][c]);
    world << QString::number(basSuj::LevelGridRows) << QString::number(basSuj::LevelGridCols);
    for (const auto &row : basSuj::LevelGridSnapshot)
        world << QStringList(row.begin(), row.end()).join(u'|');

    frm4RYN &spec = frm4RYN::instance();
    for (platform::OptionButton *o :
         {spec.optTanRyou.data(), spec.optTanKSuu.data(), spec.optBunKSuu.data(), spec.Option2[0],
          spec.Option2[1], spec.Option3[0], spec.Option3[1], spec.Option4[0], spec.Option4[1]})
        world << QString::number(o->value());
    for (QLineEdit *box : {spec.Text1.data(), spec.TxtBurTi.data(), spec.Text3.data(),
                           spec.Text4.data(), spec.Text5.data()})
        world << box->text();
    world << QString::number(mdlDeclare::OuterFactorDf) << QString::number(mdlDeclare::DataPerRun);

    world << QString::number(frm1SseLect::instance().Option1[0]->value())
          << QString::number(frm1SseLect::instance().Option1[1]->value());
    if (LinearGraphForm *graph = basL8Only::LinearGraphForm) {
        for (int i = 0; i < 7; ++i)
            world << graph->Text1[i]->text();
        for (int r = 0; r < graph->fGrid->Rows(); ++r)
            world << graph->fGrid->TextMatrix(r, 2);
    }
    frm3Ck &array = frm3Ck::instance();
    for (int c = 0; c < 7; ++c) {
        world << array.Text1[c]->text();
        for (int r = 0; r < 8; ++r)
            world << array.levelCell(r, c)->text();
    }
    world << QString::number(array.BuN) << QString::number(basBnksDeclare::SplitPlotMode);
    const platform::Grid &levels = *frm2SujHyoki::instance().SujFlxGrid;
    for (int r = 0; r < levels.Rows(); ++r)
        for (int c = 0; c < levels.Cols(); ++c)
            world << levels.TextMatrix(r, c);
    const platform::Grid &data = *frm5DBf::instance().grid();
    world << QString::number(data.Cols()) << frm5DBf::instance().PlanFileName;
    return world;
}

QList<QByteArray> planLines(const QString &path) {
    QList<QByteArray> lines = bytesOf(path).split('\n');
    lines.removeLast();
    return lines;
}

void writePlan(const QString &path, const QList<QByteArray> &lines) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n') + '\n');
}

} // namespace

// Every value the restore will write is checked before the first screen changes: a plan that
// is refused, however late its damage, leaves every screen and every snapshot exactly as they
// were, and the counts are held to what the specification screen accepts.
TEST_F(PlanFile, ARefusedPlanLeavesEveryScreenAndSnapshotAsItWas) {
    makePlan({DataSpec::Kind::Measured, 0, 0, 3, false});
    frm5DBf &first = frm5DBf::instance();
    first.S = 1;
    dialogs.answerFile(path(QStringLiteral("other.txt")));
    dialogs.answer(platform::MsgResult::OK);
    ASSERT_TRUE(first.menuSave());
    const QList<QByteArray> other = planLines(path(QStringLiteral("other.txt")));

    // The experiment on the screens: counted, an outer factor of three levels, graph 1.
    frm5DBf &screen = makePlan({DataSpec::Kind::Counted, 0, 3, 2, false});
    frm1SseLect::instance().Option1[0]->setValue(true);
    basL8Only::LinearGraphForm->Load();
    basL8Only::LinearGraphForm->Text1[0]->setText(QStringLiteral("A"));
    frm2SujHyoki::instance().SujFlxGrid->setTextMatrix(1, 2, QStringLiteral("高温"));
    screen.S = 1;
    dialogs.answerFile(path(QStringLiteral("current.txt")));
    dialogs.answer(platform::MsgResult::OK);
    ASSERT_TRUE(screen.menuSave());
    takeBoxes();
    const QStringList before = planWorld();

    struct Case {
        int item;
        QByteArray value;
    };
    const Case cases[] = {
        {17, "1E+300"},     // the check box state, once past every option
        {20, "\"1E+300\""}, // the count: the grid would loop towards 2^31 cells
        {19, "\"30000\""},  // outer levels far beyond the screen's
        {55, "1E+300"},     // the split pattern, once past the specification and the graph
        {55, "9"},          {53, "99999999"}, // a colour beyond red, green and blue
        {57, "\"99\""},                       // a level code beyond the array's
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        QList<QByteArray> damaged = other;
        damaged[c.item - 1] = c.value + '\r';
        if (c.item == 19) {
            damaged[8] = "#TRUE#\r";
            damaged[9] = "#FALSE#\r";
        }
        const QString file = path(QStringLiteral("damaged%1.txt").arg(++n));
        writePlan(file, damaged);
        QElapsedTimer clock;
        clock.start();
        dialogs.answerFile(file);
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(frm5DBf::instance().cmdYobidashi);
        EXPECT_LT(clock.elapsed(), 1000);
        const QStringList boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("項目 %1").arg(c.item)))
            << boxes[0].toStdString();
        EXPECT_EQ(planWorld(), before);
        EXPECT_FALSE(frm5DBf::instance().PlanCalledUp);
    }

    // The undamaged plan still calls up.
    dialogs.answerFile(path(QStringLiteral("other.txt")));
    platform::pressButton(frm5DBf::instance().cmdYobidashi);
    EXPECT_TRUE(takeBoxes().isEmpty());
    EXPECT_EQ(frm5DBf::instance().grid()->Cols(), 5);
}

// A plan is restored without the specification screen's confirmation, so its answers pass every
// check of that confirmation: a value the user could not confirm by typing it is refused by name.
TEST_F(PlanFile, AnswersTheSpecificationScreenWouldRefuseAreRefusedByItem) {
    frm5DBf &screen = makePlan({DataSpec::Kind::ClassifiedCounts, 3, 2, 10, false});
    screen.S = 1;
    dialogs.answerFile(path(QStringLiteral("good.txt")));
    dialogs.answer(platform::MsgResult::OK);
    ASSERT_TRUE(screen.menuSave());
    takeBoxes();
    const QList<QByteArray> good = planLines(path(QStringLiteral("good.txt")));
    ASSERT_EQ(good[17], QByteArray("\"3\"\r"));  // classes
    ASSERT_EQ(good[18], QByteArray("\"2\"\r"));  // outer levels
    ASSERT_EQ(good[19], QByteArray("\"10\"\r")); // the sample count
    const QStringList before = planWorld();

    struct Case {
        std::vector<std::pair<int, QByteArray>> items;
        const char *message;
    };
    const Case cases[] = {
        {{{18, "\"1\""}},
         "計画ファイルの項目 18（分類の数）の値「1」は 2～20 の範囲にありません。"},
        {{{19, "\"1\""}},
         "計画ファイルの項目 19（外側因子の水準数）の値「1」は 2～36 の範囲にありません。"},
        {{{20, "\"0\""}},
         "計画ファイルの項目 20（繰り返し数）の値「0」は 1～32767 の範囲にありません。"},
        {{{20, "\"abc\""}}, "計画ファイルの項目 20（繰り返し数）の値「abc」は数値ではありません。"},
        {{{20, "\"10x\""}}, "計画ファイルの項目 20（繰り返し数）の値「10x」は数値ではありません。"},
        // A fraction stands for the count it is taken for, which must lie in the box's range.
        {{{18, "\"20.6\""}, {19, "\"2.5\""}},
         "計画ファイルの項目 18（分類の数）の値「20.6」は 2～20 の範囲にありません。"},
        {{{20, "\"0.5\""}},
         "計画ファイルの項目 20（繰り返し数）の値「0.5」は 1～32767 の範囲にありません。"},
        {{{18, "\"\""}}, "計画ファイルの項目 18（分類の数）が入力されていません。"},
        {{{6, "#FALSE#"}},
         "計画ファイルの項目 3～8（サンプリングデータの性質）のどれも選ばれていません。"},
        {{{9, "#FALSE#"}}, "計画ファイルの項目 9～10（外側因子の有無）のどれも選ばれていません。"},
        {{{15, "#FALSE#"}, {16, "#FALSE#"}},
         "計画ファイルの項目 15～16（旧水準との比較の有無）のどれも選ばれていません。"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        QList<QByteArray> damaged = good;
        for (const auto &[item, value] : c.items)
            damaged[item - 1] = value + '\r';
        const QString file = path(QStringLiteral("refused%1.txt").arg(++n));
        writePlan(file, damaged);
        dialogs.answerFile(file);
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(frm5DBf::instance().cmdYobidashi);
        EXPECT_EQ(takeBoxes(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(planWorld(), before);
        EXPECT_FALSE(frm5DBf::instance().PlanCalledUp);
    }

    // Counts the answers do not use are held only to the screen's maxima: without an outer factor
    // an outer-level box of 1 is no answer at all, and the plan calls up.
    QList<QByteArray> unused = good;
    unused[8] = "#FALSE#\r";
    unused[9] = "#TRUE#\r";
    unused[18] = "\"1\"\r";
    writePlan(path(QStringLiteral("unused.txt")), unused);
    dialogs.answerFile(path(QStringLiteral("unused.txt")));
    platform::pressButton(frm5DBf::instance().cmdYobidashi);
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_TRUE(frm5DBf::instance().PlanCalledUp);
}

// Earlier versions saved the count boxes as typed, fractions included, and took a fraction as
// the nearest whole number, halves to even: such a plan calls up, each count the answers use
// goes into its box as the count taken, the user is told which item held what, and the data
// grid is laid out by that count. A whole number stands as the plan holds it.
TEST_F(PlanFile, ACountAnEarlierVersionSavedAsAFractionIsTakenAsItTookItAndSaid) {
    struct Item {
        int item;
        const char *name;
        DataSpec plan; // a plan whose answers use the item's box
        std::function<QLineEdit *(frm4RYN &)> box;
        std::function<int()> laidOutBy; // the count the called-up plan is laid out by
    };
    const DataSpec classified{DataSpec::Kind::ClassifiedCounts, 3, 2, 10, false};
    const auto cols = [] { return frm5DBf::instance().grid()->Cols(); };
    const Item items[] = {
        {18, "分類の数", classified, [](frm4RYN &s) { return s.TxtBurTi.data(); },
         [] { return mdlDeclare::SimpleClassCount; }},
        // A block per outer level: a column per class and the sample count's.
        {19, "外側因子の水準数", classified, [](frm4RYN &s) { return s.Text3.data(); },
         [cols] { return (cols() - 1) / 4; }},
        {20, "繰り返し数", classified, [](frm4RYN &s) { return s.Text4.data(); },
         [] { return mdlDeclare::DataPerRun / 2; }},
        // A repetition column up to the maximum, then the sample count's.
        {21,
         "繰り返し数のＭＡＸ",
         {DataSpec::Kind::Measured, 0, 0, 5, true},
         [](frm4RYN &s) { return s.Text5.data(); },
         [cols] { return cols() - 2; }},
    };
    int checked = 0;
    for (const Item &item : items) {
        frm5DBf &screen = makePlan(item.plan);
        screen.S = 1;
        dialogs.answerFile(path(QStringLiteral("earlier.txt")));
        dialogs.answer(platform::MsgResult::OK);
        ASSERT_TRUE(screen.menuSave());
        takeBoxes();
        const QList<QByteArray> lines = planLines(path(QStringLiteral("earlier.txt")));
        for (const CountForm &form : EarlierCountForms) {
            SCOPED_TRACE(std::to_string(item.item) + " " + form.text);
            QList<QByteArray> changed = lines;
            changed[item.item - 1] = '"' + QByteArray(form.text) + "\"\r";
            writePlan(path(QStringLiteral("form.txt")), changed);
            openDataScreen({DataSpec::Kind::Counted, 0, 0, 2, false});
            dialogs.answerFile(path(QStringLiteral("form.txt")));
            if (form.taken)
                dialogs.answer(platform::MsgResult::OK);
            platform::pressButton(frm5DBf::instance().cmdYobidashi);
            const QStringList told = takeBoxes();
            if (form.taken) {
                EXPECT_EQ(told, QStringList{takenCountMessage(
                                    QStringLiteral("計画ファイルの項目 %1（%2）の値")
                                        .arg(item.item)
                                        .arg(QString::fromUtf8(item.name)),
                                    form)});
                EXPECT_EQ(dialogs.boxes().back().icon, platform::MsgIcon::Information);
            } else {
                EXPECT_EQ(told, QStringList());
            }
            EXPECT_TRUE(frm5DBf::instance().PlanLoaded);
            EXPECT_EQ(item.box(frm4RYN::instance())->text(), QString::fromUtf8(form.shown));
            EXPECT_EQ(item.laidOutBy(), form.count);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4 * 7);
}

TEST_F(PlanFile, ASaveOnAFullDiskKeepsTheOldPlanAndSaysSo) {
    frm5DBf &screen = makePlan({DataSpec::Kind::Measured, 0, 2, 3, false});
    screen.S = 1;
    const QString file = path(QStringLiteral("plan.txt"));
    dialogs.answerFile(file);
    dialogs.answer(platform::MsgResult::OK);
    ASSERT_TRUE(screen.menuSave());
    frm4RYN::instance().Text1->setText(QStringLiteral("次の実験"));
    expectFullDiskKeepsOldFile(dialogs, file, [&] { screen.cmdKeikakusave_Click(); });
    EXPECT_NE(frm2tHozon::object().PP, 1);
}

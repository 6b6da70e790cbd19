#pragma once

#include "leveltables/LevelTablesTestSupport.h"

#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frmTip.h"
#include "platform/AppInfo.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "results/frm7GlfA.h"
#include "results/frm7GlfB.h"
#include "results/frm8Kk.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/frm2tHozon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QTest>

#include <algorithm>
#include <functional>

// Failures name the texts, not their bytes.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

// The plan road of a worked example as the user takes it with its hints at hand: every screen
// from the specification to the confirmation, each example file opened from its own screen
// through the file dialog.
class ExampleRoad : public LevelTablesFixture {
public:
    // The folder of the shipped examples, beside the program.
    static QString exampleFolder() {
        return platform::programFolder() + QStringLiteral("/データファイル");
    }
    // "KS8-<example>_<kind><word>-<kind word>.txt" in that folder.
    static QString exampleFile(int example, int kind) {
        static const char *const words[] = {"タイル", "部品洗浄", "擬因子", "鋳造"};
        static const char *const kinds[] = {"サンプリング諸元", "線点図", "因子と水準値詳細",
                                            "データ"};
        return exampleFolder() +
               QStringLiteral("/KS8-%1_%2%3-%4.txt")
                   .arg(example)
                   .arg(kind)
                   .arg(QString::fromUtf8(words[example - 1]), QString::fromUtf8(kinds[kind - 1]));
    }

protected:
    void SetUp() override {
        LevelTablesFixture::SetUp();
        // What start-up does: the pristine array is kept from the array screen as first drawn.
        basCyk8::BackupArrayLabels();
    }
    void TearDown() override {
        frm8Kk::Unload();
        LevelTablesFixture::TearDown();
    }

    // The boxes shown since the last look, all answered with their default button.
    QStringList newBoxes() {
        QStringList texts = dialogs.boxTexts().mid(static_cast<qsizetype>(shownBefore));
        shownBefore = dialogs.boxes().size();
        return texts;
    }

    void press(QAbstractButton *button) {
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        platform::pressButton(button);
        QCoreApplication::processEvents();
    }

    // "開く(&O)" of a screen's file menu, answered with `path` in the file dialog.
    void openThrough(QAction *open, const QString &path) {
        dialogs.answerFile(path);
        open->trigger();
        QCoreApplication::processEvents();
    }

    // --- The demonstrations ---------------------------------------------------------------

    // The demonstration timers running now, in the order of the screens.
    static std::vector<platform::Timer *> runningTimers() {
        std::vector<platform::Timer *> timers;
        const auto add = [&timers](platform::Timer *timer) {
            if (timer && timer->isRunning())
                timers.push_back(timer);
        };
        if (frm4RYN::isLoaded())
            add(frm4RYN::instance().Timer1);
        if (frm1SseLect::isLoaded())
            add(frm1SseLect::instance().Timer1);
        if (basL8Only::LinearGraphForm)
            add(basL8Only::LinearGraphForm->Timer3);
        if (frm3Ck::isLoaded())
            add(frm3Ck::instance().Timer1);
        if (frm2SujHyoki::isLoaded())
            add(frm2SujHyoki::instance().Timer1);
        if (frm5DBf::isLoaded())
            add(frm5DBf::instance().Timer1);
        if (frm6BS::isLoaded())
            add(frm6BS::instance().Timer1);
        if (frm7KandS::isLoaded())
            add(frm7KandS::instance().Timer1);
        if (frm7GlfA::isLoaded())
            add(frm7GlfA::instance().Timer1);
        if (frm7GlfB::isLoaded())
            add(frm7GlfB::instance().Timer1);
        if (frm8Kk::isLoaded())
            add(frm8Kk::instance().Timer1);
        return timers;
    }

    // Every running timer gets its tick, then the presses and releases it issued are handled, as
    // in the second before the next tick. `watch` runs after every tick. Returns the ticks played
    // until no timer runs (or the limit).
    int playToTheEnd(const std::function<void()> &watch, int limit = 2000) {
        int ticks = 0;
        while (ticks < limit) {
            const std::vector<platform::Timer *> timers = runningTimers();
            if (timers.empty())
                break;
            for (platform::Timer *timer : timers) {
                if (!timer->isRunning())
                    continue;
                // Every message box on the way finds an OK waiting for it.
                if (dialogs.unusedAnswers() == 0)
                    dialogs.answer(platform::MsgResult::OK);
                timer->tick();
                ++ticks;
                QTest::qWait(2);
                watch();
            }
        }
        return ticks;
    }

    // Worked example `example` played from its toolbar button on the specification screen to its
    // end, every message box on the way answered with OK; none of them may refuse a step.
    void play(frm4RYN &spec, int example) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(spec.window()));
        dialogs.answer(platform::MsgResult::OK); // "ケーススタディn オートラン　を始めます"
        QTest::mouseClick(spec.Toolbar1->button(QStringLiteral("CASE%1").arg(example)),
                          Qt::LeftButton);
        ASSERT_EQ(basApi::AutoRunCase, example);
        const std::size_t boxesBefore = dialogs.boxes().size();
        EXPECT_LT(playToTheEnd([] {}), 2000) << "the demonstration never came to an end";
        for (const QString &box : dialogs.boxTexts().mid(static_cast<qsizetype>(boxesBefore)))
            EXPECT_FALSE(box.contains(q("先に")) || box.contains(q("できません")) ||
                         box.contains(q("入力してください")))
                << box.toStdString();
        basApi::AutoRunCase = 0;
        // The OK kept waiting for a box that did not come is not the next step's answer.
        dialogs.dropUnusedAnswers();
        shownBefore = dialogs.boxes().size();
    }

    // --- The plan steps -------------------------------------------------------------------

    frm4RYN &specStep(int example) {
        frm4RYN &spec = reopenSpecScreen();
        openThrough(spec.FileMenuItem[1], exampleFile(example, 1));
        EXPECT_EQ(newBoxes(), QStringList()) << "specification file of example " << example;
        return spec;
    }
    void confirmAndGoOn(frm4RYN &spec) {
        press(spec.cmdKakutei);
        EXPECT_EQ(newBoxes(), QStringList());
        press(spec.Command1);
        newBoxes(); // the tip of the step, if any
        ASSERT_TRUE(frm1SseLect::instance().visible());
    }

    LinearGraphForm &selectGraph(int graph) {
        frm1SseLect &select = frm1SseLect::instance();
        clickOption(select.Option1[graph - 1]);
        press(select.cmdKakutei);
        press(select.Command1);
        newBoxes();
        LinearGraphForm &screen = *basL8Only::LinearGraphForm;
        EXPECT_TRUE(screen.visible());
        return screen;
    }

    void graphStep(LinearGraphForm &screen, int example) {
        openThrough(screen.fileMenu()[1], exampleFile(example, 2));
        EXPECT_EQ(newBoxes(), QStringList()) << "linear-graph file of example " << example;
        press(screen.cmdKakutei);
        EXPECT_EQ(newBoxes(), QStringList()) << "confirm of the linear graph";
        press(screen.Command1);
        newBoxes();
        ASSERT_TRUE(frm3Ck::instance().visible());
    }

    QStringList nodeTexts(LinearGraphForm &screen) {
        QStringList texts;
        for (int i = 0; i < 7; ++i)
            texts << (screen.Text1[i]->isHidden() ? QStringLiteral("-") : screen.Text1[i]->text());
        return texts;
    }

    // The tips of the linear-graph step open by themselves with its screen. Their OK offers the
    // input assistant only after this experiment's own first press of the input switch, never
    // after the press of an experiment before: it would take the clicks meant for the screen.
    void closeGraphTips() {
        ASSERT_TRUE(frmTip::isLoaded() && frmTip::instance().visible());
        press(frmTip::instance().cmdOK);
        EXPECT_EQ(newBoxes(), QStringList());
    }

    // The array: `relabelClicks` clicks on run 8 of column 3 first (the group of a four-level
    // column relabelled each time), then confirm and next.
    void arrayStep(int relabelClicks = 0) {
        frm3Ck &array = frm3Ck::instance();
        for (int i = 0; i < relabelClicks; ++i)
            QTest::mouseClick(array.lblSjnC[7], Qt::LeftButton);
        press(array.cmdKakutei);
        EXPECT_EQ(newBoxes(), QStringList()) << "confirm of the array";
        press(array.Command1);
        newBoxes();
        ASSERT_TRUE(frm2SujHyoki::instance().visible());
    }
    QStringList arrayColumn(int col) {
        frm3Ck &array = frm3Ck::instance();
        platform::ControlArray<QLabel> *columns[] = {&array.lblSjnA, &array.lblSjnB, &array.lblSjnC,
                                                     &array.lblSjnD, &array.lblSjnE, &array.lblSjnF,
                                                     &array.lblSjnG};
        QStringList texts;
        for (int r = 0; r < 8; ++r)
            texts << (*columns[col])[r]->text();
        return texts;
    }

    void levelsStep(int example) {
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        openThrough(levels.FileMenuIndex[1], exampleFile(example, 3));
        EXPECT_EQ(newBoxes(), QStringList()) << "level-values file of example " << example;
        press(levels.cmdKakutei);
        EXPECT_EQ(newBoxes(), QStringList());
        // Next offers the plan-save dialog; the plan is not saved, the road goes on.
        dialogs.answer(platform::MsgResult::OK);
        press(levels.Command1);
        newBoxes();
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[1]);
        clickOption(save.Option2[1]);
        press(save.Command1);
        newBoxes();
        ASSERT_TRUE(frm5DBf::instance().visible());
    }

    frm5DBf &dataStep(int example) {
        frm5DBf &data = frm5DBf::instance();
        data.FocusHintCount = 1;
        openThrough(data.menuFileIndex[1], exampleFile(example, 4));
        EXPECT_EQ(newBoxes(), QStringList()) << "data file of example " << example;
        return data;
    }

    // --- The analysis ---------------------------------------------------------------------

    int anovaRow(const QString &symbol) {
        platform::Grid &g = *frm6BS::instance().flxGrid;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == symbol)
                return r;
        return -1;
    }
    // The rows the proposal marked for pooling, by symbol.
    QStringList proposedRows() {
        platform::Grid &g = *frm6BS::instance().flxGrid;
        QStringList rows;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 8) == QStringLiteral("○"))
                rows << g.TextMatrix(r, 1);
        return rows;
    }
    // The factor rows marked significant, with their marks.
    QStringList significantRows() {
        platform::Grid &g = *frm6BS::instance().flxGrid;
        QStringList rows;
        for (int r = 2; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 6).startsWith(QLatin1Char('*')))
                rows << g.TextMatrix(r, 1) + g.TextMatrix(r, 6);
        return rows;
    }
    void keepFromPooling(const QStringList &symbols) {
        frm6BS::instance().optSyokyo->setValue(true);
        for (const QString &symbol : symbols) {
            const int row = anovaRow(symbol);
            ASSERT_GT(row, 0) << symbol.toStdString();
            clickTableCell(row, 8);
            EXPECT_EQ(cell(row, 8), QString()) << symbol.toStdString();
        }
    }
    QString anovaTable() {
        platform::Grid &g = *frm6BS::instance().flxGrid;
        QString text;
        for (int r = 0; r < g.Rows(); ++r) {
            QStringList line;
            for (int c = 0; c <= 9; ++c)
                line << g.TextMatrix(r, c);
            if (!line.join(QString()).isEmpty())
                text += line.join(QStringLiteral(" | ")) + QLatin1Char('\n');
        }
        return text;
    }

    // --- The evaluation -------------------------------------------------------------------

    frm7KandS &evaluation() { return frm7KandS::instance(); }

    // "始めます" (or the next level's caption): its message box answered.
    void startLevel() {
        dialogs.answer(platform::MsgResult::OK);
        press(evaluation().Command5);
        newBoxes();
    }
    int levelRow(const QString &label) {
        platform::Grid &g = levelGrid();
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == label)
                return r;
        return -1;
    }
    // A left click on a level-mean row's cell in `col`, scrolled into view first.
    void pick(const QString &label, int col = 1) {
        const int row = levelRow(label);
        ASSERT_GT(row, 0) << label.toStdString();
        platform::Grid &grid = levelGrid();
        grid.setTopRow(std::max(row - 2, grid.FixedRows()));
        const QPoint inGrid(grid.ColPos(col) / 15 + grid.ColWidth(col) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
        EXPECT_EQ(newBoxes(), QStringList()) << "pick " << label.toStdString();
    }
    QStringList levelLabels() {
        QStringList labels;
        for (int r = 1; r < levelGrid().Rows(); ++r)
            if (!levelGrid().TextMatrix(r, 0).isEmpty())
                labels << levelGrid().TextMatrix(r, 0);
        return labels;
    }
    // New levels picked, completed and estimated.
    void estimateNew(const QStringList &levels, int col = 1) {
        for (const QString &level : levels)
            pick(level, col);
        press(evaluation().Command3);
        EXPECT_EQ(newBoxes(), QStringList());
        press(evaluation().Command2);
        EXPECT_EQ(newBoxes(), QStringList());
    }
    // New levels picked by their names on the band graph, which the graph key opens, then
    // completed and estimated; the graph is closed again.
    void estimateOnBandGraph(const QStringList &levels) {
        QTest::mouseClick(evaluation().Toolbar2->button(QStringLiteral("GLF")), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(frm7GlfB::isLoaded() && frm7GlfB::instance().visible());
        frm7GlfB &graph = frm7GlfB::instance();
        for (const QString &level : levels) {
            int index = 0;
            for (const auto &[i, name] : graph.lblName.items())
                if (i > 0 && name.caption == level)
                    index = i;
            ASSERT_GT(index, 0) << level.toStdString();
            const results::GraphLabel &name = graph.lblName[index];
            const QPointF centre =
                graph.Picture2->toWidget(name.left + name.width / 2, name.top + name.height / 2);
            QTest::mouseClick(graph.Picture2, Qt::LeftButton, {}, centre.toPoint());
            EXPECT_EQ(newBoxes(), QStringList()) << "pick " << level.toStdString();
        }
        press(graph.Command2);
        press(evaluation().Command3);
        EXPECT_EQ(newBoxes(), QStringList());
        press(evaluation().Command2);
        EXPECT_EQ(newBoxes(), QStringList());
    }
    void estimateOld(const QStringList &levels) {
        press(evaluation().Check1);
        for (const QString &level : levels)
            pick(level);
        press(evaluation().Command4);
        EXPECT_EQ(newBoxes(), QStringList());
        press(evaluation().Command2);
        EXPECT_EQ(newBoxes(), QStringList());
    }
    // Next: at "Total" the confirmation screen.
    void nextFromEvaluation() {
        press(evaluation().Command1);
        newBoxes();
    }

    static QStringList gridRowTexts(const platform::Grid &grid, int row) {
        QStringList texts;
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(row, c);
        return texts;
    }
    static QString gridText(const platform::Grid &grid) {
        QString text;
        for (int r = 0; r < grid.Rows(); ++r) {
            const QStringList cells = gridRowTexts(grid, r);
            if (!cells.join(QString()).isEmpty())
                text += QString::number(r) + QStringLiteral(": ") +
                        cells.join(QStringLiteral(" | ")) + QLatin1Char('\n');
        }
        return text;
    }

    // --- The confirmation -----------------------------------------------------------------

    frm8Kk &confirmation() { return frm8Kk::instance(); }
    void typeActual(int col, const QString &text) {
        platform::Grid &grid = *confirmation().flxGridHonto;
        grid.setRow(1);
        grid.setCol(col);
        grid.setFocus();
        QTest::keyClicks(&grid, text.left(1));
        QTest::keyClicks(confirmation().txtForEdit, text.mid(1));
        QTest::keyClick(confirmation().txtForEdit, Qt::Key_Return);
    }
    void calculate() {
        QTest::mouseClick(confirmation().Command1, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

#include "DataInputTestSupport.h"

#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/basStz.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "shell/basAll.h"
#include "shell/basApi.h"
#include "shell/basL8Only.h"
#include "shell/frm2tHozon.h"
#include "shell/mdlDeclare.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <vector>

using platform::MsgResult;

namespace {

// The array screen as the user sees it: seven columns of eight captions ("-" for an empty one)
// and the seven headings.
struct ArrayView {
    std::array<QString, 7> levels;
    std::array<QString, 7> headings;
    bool operator==(const ArrayView &) const = default;
};

void PrintTo(const ArrayView &view, std::ostream *os) {
    for (int c = 0; c < 7; ++c)
        *os << "\n  column " << c + 1 << " " << view.headings[c].toStdString() << ": "
            << view.levels[c].toStdString();
}

QString levelsText(const std::array<QString, 8> &captions) {
    QString text;
    for (const QString &caption : captions)
        text += caption.isEmpty() ? QStringLiteral("-") : caption;
    return text;
}

ArrayView arrayView() {
    ArrayView view;
    frm3Ck &array = frm3Ck::instance();
    for (int c = 0; c < 7; ++c) {
        std::array<QString, 8> captions;
        for (int r = 0; r < 8; ++r)
            captions[r] = array.levelCell(r, c)->text();
        view.levels[c] = levelsText(captions);
        view.headings[c] = array.Text1[c]->text();
    }
    return view;
}

// What the back buttons would write back: the caption and heading snapshots.
ArrayView snapshotView() {
    ArrayView view;
    for (int c = 0; c < 7; ++c) {
        std::array<QString, 8> captions;
        for (int r = 0; r < 8; ++r)
            captions[r] = basCmdBack::ArrayLabelSnapshot[r][c];
        view.levels[c] = levelsText(captions);
        const QString *heading = std::get_if<QString>(&basAll::ArrayTextSnapshot[c + 1]);
        view.headings[c] = heading ? *heading : QStringLiteral("(no text)");
    }
    return view;
}

// The level table the analysis reads, as captions.
std::array<QString, 7> levelTable() {
    std::array<QString, 7> columns;
    for (int c = 0; c < 7; ++c) {
        std::array<QString, 8> captions;
        for (int r = 0; r < 8; ++r)
            captions[r] = basCyk8::CellText(basCyk8::LevelMatrix[r][c]);
        columns[c] = levelsText(captions);
    }
    return columns;
}

struct SplitColumn {
    const char *heading;
    const char *levels;
};

struct HandOverCase {
    const char *name;
    std::vector<std::pair<int, const char *>> entries; // in the order the user makes them
    std::map<int, SplitColumn> split;                  // array column index; the rest stay
    bool composite;
    bool freeHalfHint; // the graph tells how to use the half column left free
};

class SecondaryHandOver : public DataScreenFixture {
protected:
    void SetUp() override {
        DataScreenFixture::SetUp();
        basApi::AutoRunCase = 0;
        openDataScreen(DataSpec{});
        frm5DBf::instance().Hide();
        frm3Ck::instance();
        basCyk8::BackupArrayLabels();
        basGandS2::CompositeFactorFlag = false;
    }

    // Graph 1 with the entries made whole, one box after another; the remaining boxes get
    // automatic symbols. The graph and the array are confirmed; the level values are passed
    // on to data input without saving the plan.
    void walkToDataInput(const std::vector<std::pair<int, const char *>> &entries,
                         bool freeHalfHint = false) {
        frm2Stz2L::Unload(); // a fresh graph, which greets the user with its two boxes
        frm1SseLect &selection = frm1SseLect::instance();
        selection.Show();
        selection.Option1[0]->setValue(true);
        platform::pressButton(selection.cmdKakutei);
        platform::pressButton(selection.Command1);
        LinearGraphForm &graph = *basL8Only::LinearGraphForm;
        dialogs.answer(MsgResult::No);
        dialogs.answer(MsgResult::OK);
        platform::pressButton(graph.Command4);
        basStzLandSave::ResetLinearGraph();
        if (freeHalfHint)
            dialogs.answer(MsgResult::OK);
        for (const auto &[box, text] : entries)
            graph.Text1[box]->setText(QString::fromUtf8(text));
        basStz::AssignFactorSymbols(graph, 0);
        platform::pressButton(graph.cmdKakutei);
        platform::pressButton(graph.Command1);
        frm3Ck &array = frm3Ck::instance();
        platform::pressButton(array.cmdKakutei);
        platform::pressButton(array.Command1);
        levelsToDataInput();
        const QStringList shown = takeBoxes();
        EXPECT_EQ(shown.size(), freeHalfHint ? 4 : 3) << shown.join(u'|').toStdString();
    }

    void levelsToDataInput() {
        frm2SujHyoki &levels = frm2SujHyoki::instance();
        ASSERT_TRUE(levels.visible());
        platform::pressButton(levels.cmdKakutei);
        dialogs.answer(MsgResult::OK);
        platform::pressButton(levels.Command1);
        frm2tHozon &save = frm2tHozon::instance();
        clickOption(save.Option1[1]);
        clickOption(save.Option2[1]);
        platform::pressButton(save.Command1);
        ASSERT_TRUE(frm5DBf::instance().visible());
    }
};

} // namespace

TEST_F(SecondaryHandOver, EveryHandOverSplitsTheConfirmedArrayAndKeepsItForTheWayBack) {
    const HandOverCase cases[] = {
        {"three-level A",
         {{0, "0"}, {1, "3A"}},
         {{1, {"A12", "1122----"}}, {2, {"A13", "----1133"}}},
         false,
         false},
        {"nested B and C",
         {{0, "A"}, {2, "X"}, {1, "aB2C2"}},
         {{1, {"B", "1122----"}}, {2, {"C", "----1122"}}},
         true,
         false},
        {"nested B and three-level C",
         {{0, "A"}, {3, "0"}, {1, "aB2C3"}},
         {{1, {"B", "1122----"}}, {2, {"C12", "----1-2-"}}, {5, {"C13", "-----1-3"}}},
         true,
         true},
        // The graph changed back to plain factors in the same experiment: nothing is nested
        // any more, whatever the hand-overs before found.
        {"plain factors after nested ones", {{0, "A"}, {2, "X"}, {1, "B"}}, {}, false, false},
    };
    // The cases follow one another as one user's changes of the graph, with no new experiment
    // between them.
    for (const HandOverCase &c : cases) {
        SCOPED_TRACE(c.name);
        walkToDataInput(c.entries, c.freeHalfHint);
        const ArrayView confirmed = arrayView();
        ArrayView expected = confirmed;
        for (const auto &[column, after] : c.split) {
            expected.levels[column] = QString::fromUtf8(after.levels);
            expected.headings[column] = QString::fromUtf8(after.heading);
        }

        // The first hand-over, then back from the analysis (which restores nothing) and a
        // second one: the same table both times, and the ways back still hold the array as
        // it was confirmed.
        for (int handOver = 1; handOver <= 2; ++handOver) {
            SCOPED_TRACE(handOver);
            basSuj::RefreshSecondaryAssignment();
            EXPECT_EQ(arrayView(), expected);
            EXPECT_EQ(levelTable(), expected.levels);
            EXPECT_EQ(snapshotView(), confirmed);
            EXPECT_EQ(basGandS2::CompositeFactorFlag, c.composite);
        }
        EXPECT_TRUE(takeBoxes().isEmpty());

        // Back to the level values: the array as confirmed; on again: the same split.
        platform::pressButton(frm5DBf::instance().cmdBack);
        EXPECT_TRUE(frm2SujHyoki::instance().visible());
        EXPECT_EQ(arrayView(), confirmed);
        levelsToDataInput();
        takeBoxes();
        basSuj::RefreshSecondaryAssignment();
        EXPECT_EQ(arrayView(), expected);
        EXPECT_EQ(snapshotView(), confirmed);

        platform::pressButton(frm5DBf::instance().cmdBack);
        frm2SujHyoki::instance().Hide();
    }
}

TEST_F(SecondaryHandOver, APlanSavedAfterAHandOverSplitsTheSameWhenCalledUp) {
    walkToDataInput({{0, "0"}, {1, "3A"}});
    const ArrayView confirmed = arrayView();
    basSuj::RefreshSecondaryAssignment();
    const ArrayView split = arrayView();
    ASSERT_NE(split, confirmed);

    // Back from the analysis leaves the split array on the screen and in the level table
    // that the plan carries.
    frm5DBf &screen = frm5DBf::instance();
    const QString plan = path(QStringLiteral("plan.txt"));
    screen.PlanFileName.clear();
    screen.S = 1;
    dialogs.answerFile(plan);
    dialogs.answer(MsgResult::OK);
    ASSERT_TRUE(screen.menuSave());

    // Another run of the screens, then the plan is called up and handed over.
    basCyk8::RestoreArrayLabels();
    dialogs.answerFile(plan);
    platform::pressButton(screen.cmdYobidashi);
    takeBoxes();
    basSuj::RefreshSecondaryAssignment();
    EXPECT_EQ(arrayView(), split);
    EXPECT_EQ(snapshotView(), confirmed);
}

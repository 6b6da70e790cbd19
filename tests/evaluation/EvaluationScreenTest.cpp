/*
 * Drives the evaluation screen through its own widgets and checks what the user sees and what the
 * program finds in the grids. Every test describes an experiment with a DataSpec, has
 * openEvaluation build the screen for it, then writes cells, clicks or presses keys and reads the
 * grids, buttons and captions back. The level-mean grid and the mark grid share their row numbers,
 * and the term and estimate grids do the same, so many checks compare one grid with its partner.
 * State outside the screen takes part too: the mdlDeclare values, the undo counter in basCmdBack
 * and the loading flag. An undo step holds the state before a change, which is why the undo tests
 * count steps as well as contents.
 */
#include "EvaluationTestSupport.h"
#include "support/CutTextSupport.h"
#include "support/GridViewSupport.h"

#include "datainput/basDateInput.h"
#include "leveltables/bas7IDB.h"
#include "lineargraph/mdlProTect.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Placement.h"
#include "shell/basMenue.h"
#include "shell/frm0Start.h"
#include "shell/mdlColor.h"

#include <QFont>

namespace {

using Kind = DataSpec::Kind;

// Leaves the class count at the default of DataSpec; 0 outer levels gives a layout without the Ｒ
// label column.
DataSpec measured(int outerLevels = 0) {
    DataSpec s;
    s.kind = Kind::Measured;
    s.outerLevels = outerLevels;
    return s;
}

// The unordered flag comes before the outer levels, so a design with an outer factor has to spell
// both out: classes(3, false, 3) is three ordered classes at three outer levels.
DataSpec classes(int count, bool unordered = false, int outerLevels = 0) {
    DataSpec s;
    s.kind = Kind::ClassifiedCounts;
    s.classes = count;
    s.unordered = unordered;
    s.outerLevels = outerLevels;
    s.repetitions = 1;
    return s;
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class EvaluationScreen : public EvaluationFixture {};

// The literals hold Japanese captions, so they are decoded as UTF-8 explicitly. The result
// compares directly with the lists from rowOf and columnOf, where a missing or extra cell fails as
// well as a wrong one.
QStringList texts(std::initializer_list<const char *> items) {
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

} // namespace

// The level-mean grid, the level-mark grid beside it and the term and estimate grids below, for
// every kind of layout: what each grid offers the level tables and the arithmetic to write into.
TEST_F(EvaluationScreen, GridsAreLaidOutForTheDataKindClassesAndOuterFactor) {
    struct Case {
        const char *name;
        DataSpec spec;
        // Measured values count as one class, which is the number the screen is expected to leave
        // in SimpleClassCount.
        int classCount;
        int levelCols;
        QStringList levelHeaders;           // row 0 of the level-mean grid from column 0
        // Rows include the header and can exceed the labelled ones. Three ordered classes at three
        // outer levels give ten new-level rows, of which six carry a class label: 3 levels × 2
        // cumulative groups.
        int newRows, oldRows, labelColumns; // term grids
        // The label columns are joined end to end, so the list holds newRows × labelColumns texts.
        // For ten rows and three label columns that is 30: the new/old column, then the Ｒ column,
        // then the 組 column.
        QStringList newLabels;              // flxGridS, column by column from column 0
        QStringList oldLabels;
        // The number of labelled rows, but not below three: measured data without an outer factor
        // labels one row and shows three, while four unordered classes show four.
        int shownRows; // whole estimate rows under the new-level grids' headers
    } cases[] = {
        {"measured", measured(), 1, 6, texts({"因子名", "データ", "±", "信頼限界", "", ""}), 2, 2,
         1, texts({"新旧の別", "新水準"}), texts({"新旧の別", "旧水準"}), 3},
        {"two classes", classes(2), 2, 6, texts({"因子名", "データ", "±", "信頼限界", "", ""}), 3,
         3, 1, texts({"新旧の別", "新水準", ""}), texts({"新旧の別", "旧水準", ""}), 3},
        {"three ordered classes", classes(3), 3, 18,
         texts({"", "", "", "1組", "2組", "3組", "累積1組", "累積2組", "±", "累積1組", "累積2組",
                "", "", "", "", "", "", ""}),
         4, 4, 2, texts({"新旧の別", "新水準", "", "", "組", "1組", "2組", ""}),
         texts({"新旧の別", "旧水準", "", "", "組", "1組", "2組", ""}), 3},
        {"four unordered classes", classes(4, true), 4, 23,
         texts({"",        "",        "",        "1組", "2組", "3組", "4組", "累積1組",
                "累積2組", "累積3組", "累積4組", "±",   "1組", "2組", "3組", "4組",
                "",        "",        "",        "",    "",    "",    ""}),
         6, 6, 2,
         texts({"新旧の別", "新水準", "", "", "", "", "組", "1組", "2組", "3組", "4組", ""}),
         texts({"新旧の別", "旧水準", "", "", "", "", "組", "1組", "2組", "3組", "4組", ""}), 4},
        {"measured, four outer levels", measured(4), 1, 6,
         texts({"因子名", "データ", "±", "信頼限界", "", ""}), 5, 5, 2,
         texts({"新旧の別", "新水準", "", "", "", "Ｒ", "Ｒ1", "Ｒ2", "Ｒ3", "Ｒ4"}),
         texts({"新旧の別", "旧水準", "", "", "", "Ｒ", "Ｒ１", "", "", ""}), 4},
        {"three ordered classes, three outer levels", classes(3, false, 3), 3, 18,
         texts({"", "", "", "1組", "2組", "3組", "累積1組", "累積2組", "±", "累積1組", "累積2組",
                "", "", "", "", "", "", ""}),
         10, 6, 3, texts({"新旧の別", "新水準", "",    "",    "",    "",    "",    "", "", "",
                          "Ｒ",       "Ｒ1",    "",    "Ｒ2", "",    "Ｒ3", "",    "", "", "",
                          "組",       "1組",    "2組", "1組", "2組", "1組", "2組", "", "", ""}),
         texts({"新旧の別", "旧水準", "", "", "", "", "Ｒ", "", "", "", "", "", "組", "1組", "2組",
                "", "", ""}),
         6},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm7KandS &screen = openEvaluation(c.spec);
        ASSERT_EQ(mdlDeclare::SimpleClassCount, c.classCount);

        platform::Grid &levels = *screen.flxGrid;
        EXPECT_EQ(levels.Rows(), 400);
        EXPECT_EQ(levels.Cols(), c.levelCols);
        EXPECT_EQ(levels.FixedRows(), 1);
        EXPECT_EQ(levels.FixedCols(), 1);
        EXPECT_EQ(rowOf(levels, 0, 0, levels.Cols() - 1), c.levelHeaders);
        EXPECT_EQ(platform::leftTwips(&levels), 300);
        EXPECT_EQ(platform::widthTwips(&levels), 9255);

        platform::Grid &marks = *screen.flxGridKomeH;
        // A mark belongs to the level in the same row of the level-mean grid, so the two grids
        // must have equally many rows.
        EXPECT_EQ(marks.Rows(), levels.Rows());
        EXPECT_EQ(marks.Cols(), 5);
        EXPECT_EQ(rowOf(marks, 0, 0, 4), texts({"実効自由度", "Ｓ＊印", "Ｒ＊印", "", ""}));
        // A row from the middle of the 400 is compared, so a height set only on the first rows
        // would not pass.
        EXPECT_EQ(marks.RowHeight(200), levels.RowHeight(0));
        EXPECT_GT(platform::leftTwips(&marks), screen.scaleWidth()) << "out of the user's sight";
        EXPECT_EQ(platform::topTwips(&marks), platform::topTwips(&levels));

        platform::Grid &terms = *screen.flxGridS;
        platform::Grid &old = *screen.flxGridR;
        EXPECT_EQ(terms.Rows(), c.newRows);
        EXPECT_EQ(old.Rows(), c.oldRows);
        EXPECT_EQ(terms.Cols(), 50);
        EXPECT_EQ(old.Cols(), 50);
        EXPECT_EQ(terms.FixedCols(), c.labelColumns);
        // An estimate stands in the row of the terms it is summed from, so the row counts have to
        // agree for the new levels and for the old ones.
        EXPECT_EQ(screen.flxGridKs->Rows(), terms.Rows());
        EXPECT_EQ(screen.flxGridKr->Rows(), old.Rows());
        QStringList newLabels, oldLabels;
        // Only the fixed label columns are read; the columns to the right of them are left for the
        // terms.
        for (int col = 0; col < c.labelColumns; ++col) {
            newLabels << columnOf(terms, col, 0, terms.Rows() - 1);
            oldLabels << columnOf(old, col, 0, old.Rows() - 1);
        }
        EXPECT_EQ(newLabels, c.newLabels);
        EXPECT_EQ(oldLabels, c.oldLabels);
        EXPECT_EQ(rowOf(*screen.flxGridKs, 0, 0, 1), texts({"工程平均", "信頼限界(±)"}));
        EXPECT_EQ(rowOf(*screen.flxGridKr, 0, 0, 1), texts({"工程平均", "信頼限界(±)"}));
        // The term and estimate grids show every row the design writes whole under their
        // headers (three at least), level with each other.
        for (const platform::Grid *grid : {&terms, screen.flxGridKs.data()}) {
            const ShownRows shown = shownRows(*grid);
            EXPECT_EQ(shown.whole, c.shownRows) << grid->objectName().toStdString();
            EXPECT_FALSE(shown.cut) << grid->objectName().toStdString();
        }
        // Equal top edges alone would not line up the rows, since the headers could differ in
        // height; the position of row 1 settles that.
        EXPECT_EQ(platform::topTwips(screen.flxGridKs), platform::topTwips(&terms));
        EXPECT_EQ(screen.flxGridKs->RowPos(1), terms.RowPos(1));
        // The term grid starts exactly where the level-mean grid ends, with no gap and no overlap.
        EXPECT_EQ(platform::topTwips(&terms),
                  platform::topTwips(&levels) + platform::heightTwips(&levels));
        EXPECT_EQ(cutCaptions(screen.window()), QStringList());
        // The old levels wait for the comparison.
        EXPECT_TRUE(old.isHidden());
        // Hidden grids must also take no height, otherwise they would still claim room in the
        // arrangement below the new levels.
        EXPECT_TRUE(screen.flxGridKr->isHidden());
        EXPECT_EQ(platform::heightTwips(&old), 0);
    }
}

// At the largest design the specification screen accepts (20 classes, 36 outer levels) the
// term grids scroll hundreds of rows under eight whole ones, and no caption is cut.
TEST_F(EvaluationScreen, TheLargestDesignShowsWholeRowsAndWholeCaptions) {
    // Both designs need far more than eight rows, by different roads: 36 outer levels with one
    // value each, and 36 levels with 19 cumulative groups each, which is 684 labelled rows.
    for (const DataSpec &spec : {classes(20, false, 36), measured(36)}) {
        frm7KandS &screen = openEvaluation(spec);
        for (const platform::Grid *grid : {screen.flxGridS.data(), screen.flxGridKs.data()}) {
            const ShownRows shown = shownRows(*grid);
            EXPECT_EQ(shown.whole, 8) << grid->objectName().toStdString();
            EXPECT_FALSE(shown.cut) << grid->objectName().toStdString();
        }
        EXPECT_EQ(cutCaptions(screen.window()), QStringList());
    }
}

// The old-level grids, shown for the comparison, show whole rows as the new-level ones do: the
// class groups of one outer level, three at least.
TEST_F(EvaluationScreen, OldLevelGridsShowWholeRowsOnceCompared) {
    // No outer factor is used here, so the row count comes from the classes alone: one value is
    // raised to the minimum of three, and four unordered classes need four.
    for (const auto &[spec, rows] : {std::pair{measured(), 3}, std::pair{classes(4, true), 4}}) {
        frm7KandS &screen = openEvaluation(spec);
        screen.Check1->setChecked(true);
        // Pending events are delivered first, so that the sizes are read from a settled screen.
        QCoreApplication::processEvents();
        // isVisible also demands that the parents are shown, which is stricter than isHidden
        // returning false; rows of a grid that is not on the screen would prove nothing.
        ASSERT_TRUE(screen.flxGridR->isVisible());
        for (const platform::Grid *grid : {screen.flxGridR.data(), screen.flxGridKr.data()}) {
            const ShownRows shown = shownRows(*grid);
            EXPECT_EQ(shown.whole, rows) << grid->objectName().toStdString();
            EXPECT_FALSE(shown.cut) << grid->objectName().toStdString();
        }
        // The old levels follow directly under the new ones, so their place depends on the height
        // the term grid was given.
        EXPECT_EQ(platform::topTwips(screen.flxGridR),
                  platform::topTwips(screen.flxGridS) + platform::heightTwips(screen.flxGridS));
    }
}

// With three ordered classes the columns run: 0 the level name, 1 and 2 folded to no width, 3 to 5
// the classes, 6 and 7 the cumulative classes, 8 the "±" and 9 and 10 the half-widths.
TEST_F(EvaluationScreen, ClassLayoutCaptionsFollowTheirColumnGroupsAndTheLimitColumn) {
    frm7KandS &screen = openEvaluation(classes(3));
    platform::Grid &levels = *screen.flxGrid;
    // The limit column follows from the class count: 3 leading columns + 3 classes + 2 cumulative
    // classes = 8.
    EXPECT_EQ(bas7IDB::LimitColumnStart, 8);
    EXPECT_EQ(levels.ColWidth(8), 375);
    EXPECT_EQ(levels.ColWidth(1), 0);
    EXPECT_EQ(levels.ColWidth(2), 0);

    // Each caption spans its group of columns: データ the three classes, 累積データ the two
    // cumulative ones, the "±" column, 信頼限界 the two half-widths.
    const auto spans = [&] {
        // Left edge and width of captions 1 to 4 as placed now; it is a lambda because the same
        // reading is needed again after scrolling.
        std::vector<std::pair<int, int>> found;
        for (int i = 1; i <= 4; ++i)
            found.emplace_back(platform::leftTwips(screen.lblNamae[i]),
                               platform::widthTwips(screen.lblNamae[i]));
        return found;
    };
    const auto groups = [&] {
        // Pairs of first column and the column after the last, so {3, 6} covers 3, 4 and 5, and a
        // width is the difference of two column positions.
        const std::pair<int, int> columns[] = {{3, 6}, {6, 8}, {8, 9}, {9, 11}};
        std::vector<std::pair<int, int>> found;
        for (const auto &[first, end] : columns)
            found.emplace_back(levels.ColPos(first), levels.ColPos(end) - levels.ColPos(first));
        return found;
    };
    EXPECT_EQ(spans(), groups());
    // The spans were only compared with the grid so far; this ties them to an absolute width, with
    // a tolerance of 15 twips for rounding to pixels.
    EXPECT_NEAR(platform::widthTwips(screen.lblNamae[1]), 3000, 15);
    EXPECT_EQ(screen.lblNamae[1]->text(), QStringLiteral("データ"));
    EXPECT_EQ(screen.lblNamae[2]->text(), QStringLiteral("累積データ"));
    // The caption stays empty because the grid's own header already shows the "±" in that column.
    EXPECT_EQ(screen.lblNamae[3]->text(), QString());
    EXPECT_EQ(screen.lblNamae[4]->text(), QStringLiteral("信頼限界"));
    EXPECT_EQ(platform::topTwips(screen.FramelblNamae) +
                  platform::heightTwips(screen.FramelblNamae),
              platform::topTwips(&levels))
        << "the captions sit on the grid's top edge";
    EXPECT_EQ(platform::leftTwips(screen.FramelblNamae), platform::leftTwips(&levels));

    // Scrolled sideways, every caption moves with its group.
    const std::vector<std::pair<int, int>> before = spans();
    // Column 5 becomes the first scrolled one. Columns 1 and 2 have no width, so the shift amounts
    // to the first two class columns.
    levels.setLeftCol(levels.FixedCols() + 4);
    // Makes sure the grid really scrolled; otherwise the comparison below would repeat the
    // unscrolled one and pass for nothing.
    ASSERT_LT(levels.ColPos(3), 1200);
    // The captions are labels outside the grid. Their placement is called directly with the grid
    // and the labels, so the check does not depend on how a scroll reaches it.
    frm7KandS::lblNamaePos(levels, screen.lblNamae);
    EXPECT_EQ(spans(), groups());
    // Captions and columns are both read after the scroll, so their agreement alone does not show
    // movement; the comparison with the earlier left edge does.
    EXPECT_LT(spans()[1].first, before[1].first);
}

TEST_F(EvaluationScreen, ValueLayoutHidesTheCaptionsAndPlacesTheGridUnderTheTitle) {
    frm7KandS &screen = openEvaluation(measured());
    for (int i = 0; i <= 4; ++i)
        EXPECT_TRUE(screen.lblNamae[i]->isHidden()) << i;
    // The value layout still has six columns, but the last two are folded to no width.
    EXPECT_EQ(screen.flxGrid->ColWidth(4), 0);
    EXPECT_EQ(screen.flxGrid->ColWidth(5), 0);
    // Grid columns are as wide as whole pixels allow: at 15 twips a pixel, 500 twips hold 33
    // pixels, which is 495 twips.
    EXPECT_EQ(screen.flxGrid->ColWidth(2), 495) << "500 twips as whole pixels";
    EXPECT_NEAR(
        platform::topTwips(screen.flxGrid),
        platform::topTwips(screen.LabelJmei) + platform::heightTwips(screen.LabelJmei) + 28.35, 15);
    EXPECT_EQ(screen.caption(), QStringLiteral("工程平均 "));
    EXPECT_EQ(screen.LabelJmei->text(), mdlDeclare::ExperimentName + QStringLiteral("  要因評価"));
}

TEST_F(EvaluationScreen, StartsWithOnlyStartAndBackEnabledAndColoursFollowTheStates) {
    frm7KandS &screen = openEvaluation(measured());
    const QColor pale(230, 230, 255);
    EXPECT_TRUE(screen.Command5->isEnabled());
    EXPECT_TRUE(screen.cmdBack->isEnabled());
    for (QPushButton *off :
         {screen.Command1.data(), screen.Command2.data(), screen.Command3.data(),
          screen.Command4.data(), screen.cmdRsentaku.data(), screen.Check1.data()}) {
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        // A disabled button takes the background of the screen and an enabled one the pale colour,
        // so the colour tells the state.
        EXPECT_EQ(platform::backColor(off), screen.backColor()) << off->objectName().toStdString();
    }
    EXPECT_EQ(platform::backColor(screen.Command5), pale);
    EXPECT_EQ(platform::backColor(screen.cmdBack), pale);
    EXPECT_FALSE(screen.Check1->isChecked());
    EXPECT_TRUE(screen.Check1->isCheckable()) << "drawn as a button that stays pressed";
    EXPECT_TRUE(screen.Label2->isHidden());
    EXPECT_EQ(screen.Command1->font().pointSizeF(), 11);
    EXPECT_TRUE(screen.Command1->font().bold());
    EXPECT_FALSE(screen.Command1->icon().isNull()) << "next shows its arrow while captionless";

    screen.Command3->setEnabled(true);
    // The colours are derived from the enabled states, so the call has to follow the change of
    // state.
    mdlColor::ColorEvaluationButtons();
    EXPECT_EQ(platform::backColor(screen.Command3), pale);
}

// "Ｒ選択" steps through the outer levels and starts again at the first; each choice shows the
// old-level grids, arms the old-level completion and is an undoable step.
TEST_F(EvaluationScreen, OuterLevelButtonCyclesThroughTheLevelsAndEachChoiceCanBeUndone) {
    // A pointer instead of the usual reference, because the screen is unloaded further down and
    // the variable must then name the new one.
    frm7KandS *screen = &openEvaluation(measured(3));
    screen->cmdRsentaku->setEnabled(true); // as the comparison leaves it
    screen->Command2->setEnabled(true);
    // Steps are counted from here, so the checks do not rely on the history being empty at this
    // point.
    const int undoBefore = basCmdBack::UndoStep;

    QStringList shown;
    // Four clicks on three levels, so the last one has to wrap round: i % 3 + 1 runs 1, 2, 3, 1.
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(screen->cmdRsentaku, Qt::LeftButton);
        shown << screen->cmdRsentaku->text();
        EXPECT_EQ(screen->flxGridR->TextMatrix(1, 1), screen->cmdRsentaku->text());
        EXPECT_EQ(mdlDeclare::SelectedOuterLevel, i % 3 + 1);
    }
    EXPECT_EQ(shown, texts({"R1", "R2", "R3", "R1"}));
    EXPECT_EQ(basCmdBack::UndoStep, undoBefore + 4);
    EXPECT_FALSE(screen->flxGridR->isHidden());
    EXPECT_FALSE(screen->flxGridKr->isHidden());
    EXPECT_TRUE(screen->Command4->isEnabled());
    // It was enabled before the first click, so a choice of an old level must have switched it
    // off; the last undo below has to switch it on again.
    EXPECT_FALSE(screen->Command2->isEnabled());

    // Two undos go back to R2, and the old levels are estimated at the level shown.
    pressKey(*screen, "F7UNDO");
    // The choices were R1, R2, R3, R1. The first undo returns to the state before the fourth,
    // which is R3, and this one to R2.
    pressKey(*screen, "F7UNDO");
    EXPECT_EQ(screen->cmdRsentaku->text(), QStringLiteral("R2"));
    EXPECT_EQ(screen->flxGridR->TextMatrix(1, 1), QStringLiteral("R2"));
    // The button text and the stored level must be restored together, since the next click counts
    // on from the stored one.
    EXPECT_EQ(mdlDeclare::SelectedOuterLevel, 2);
    // Four steps less two undos leave two; this click makes three, which is the number of undos
    // that follow.
    QTest::mouseClick(screen->cmdRsentaku, Qt::LeftButton);
    EXPECT_EQ(screen->cmdRsentaku->text(), QStringLiteral("R3")) << "the next level after R2";

    // Undone to before the first choice: no level chosen, the buttons as they were.
    for (int i = 0; i < 3; ++i)
        pressKey(*screen, "F7UNDO");
    EXPECT_EQ(basCmdBack::UndoStep, undoBefore);
    EXPECT_EQ(screen->cmdRsentaku->text(), QStringLiteral("Ｒ選択"));
    // 0 stands for no outer level chosen; the levels themselves count from 1.
    EXPECT_EQ(mdlDeclare::SelectedOuterLevel, 0);
    EXPECT_TRUE(screen->Command2->isEnabled());
    EXPECT_FALSE(screen->Command4->isEnabled());

    // A new load starts from the first level again.
    unloadEvaluation();
    // The old screen is gone after the unload, so the pointer is set to the newly loaded one
    // before anything else uses it.
    screen = &frm7KandS::instance();
    screen->cmdRsentaku->setEnabled(true);
    QTest::mouseClick(screen->cmdRsentaku, Qt::LeftButton);
    EXPECT_EQ(screen->cmdRsentaku->text(), QStringLiteral("R1"));
}

// The history holds the latest fifty steps: more steps drop the oldest, the counter never
// passes fifty, and fifty undos lead back to the oldest step kept.
TEST_F(EvaluationScreen, UndoHistoryKeepsTheLatestFiftyStepsAndDropsTheOldest) {
    frm7KandS &screen = openEvaluation(measured(3));
    screen.cmdRsentaku->setEnabled(true);
    // An undo with an empty history must not push the counter below zero.
    pressKey(screen, "F7UNDO");
    EXPECT_EQ(basCmdBack::UndoStep, 0) << "nothing to undo right after entering";

    // Sixty clicks are ten more than the history holds. The limit is asserted inside the loop so
    // that the first step beyond it stops the test, not only a wrong final count.
    for (int i = 1; i <= 60; ++i) {
        QTest::mouseClick(screen.cmdRsentaku, Qt::LeftButton);
        ASSERT_LE(basCmdBack::UndoStep, basCmdBack::EvaluationUndoDepth);
    }
    EXPECT_EQ(basCmdBack::UndoStep, 50);
    EXPECT_EQ(screen.cmdRsentaku->text(), QStringLiteral("R3")); // 60th choice

    for (int i = 0; i < 50; ++i)
        pressKey(screen, "F7UNDO");
    // Back to the state before the 11th choice, that is after the 10th: R1.
    EXPECT_EQ(basCmdBack::UndoStep, 0);
    // Ten choices over three levels end at the first: 10 = 3 · 3 + 1. The ten oldest steps are
    // gone, so undo cannot reach further back.
    EXPECT_EQ(screen.cmdRsentaku->text(), QStringLiteral("R1"));
    EXPECT_EQ(screen.flxGridR->TextMatrix(1, 1), QStringLiteral("R1"));
    pressKey(screen, "F7UNDO");
    EXPECT_EQ(screen.cmdRsentaku->text(), QStringLiteral("R1")) << "the history is used up";
    EXPECT_EQ(basCmdBack::UndoStep, 0);
}

TEST_F(EvaluationScreen, UndoPutsBackTheTickOfTheCompareButtonWithoutClickingIt) {
    frm7KandS &screen = openEvaluation(measured());
    int clicks = 0;
    // Setting a tick emits toggled whether the user or the program does it. Only changes made
    // while the loading flag is not -1 are counted, so an undo that restored the tick without that
    // flag would raise the count.
    QObject::connect(screen.Check1, &QPushButton::toggled, screen.Check1, [&] {
        if (mdlProTect::LoadingFlag != -1)
            ++clicks;
    });
    // The step is taken before the two changes, because it has to hold the state the undo returns
    // to.
    basCmdBack::TakeEvaluationUndoStep();
    screen.Check1->setChecked(true);
    screen.flxGridS->setTextMatrix(0, 1, QStringLiteral("A1"));
    // The setChecked above was counted too, so the count starts again just before the undo.
    clicks = 0;
    pressKey(screen, "F7UNDO");
    EXPECT_FALSE(screen.Check1->isChecked());
    EXPECT_EQ(screen.flxGridS->TextMatrix(0, 1), QString());
    EXPECT_EQ(clicks, 0) << "a restored tick is no click on the compare button";
}

// Clearing terms takes what they made with them: the estimates and the stars that no remaining
// term (and not the stepped level) accounts for. The clearing itself can be undone.
TEST_F(EvaluationScreen, ClickOnATermClearsItAndTheTermsRightOfItWithTheirStarsAndEstimates) {
    // Five terms stand in columns 1 to 5, and a click on column 2 must leave only A1. The
    // combination C1D2 is followed by -C1 and the negative mean, so terms with a sign are cleared
    // along with the plain ones.
    frm7KandS &screen = openEvaluation(measured());
    writeLevelRows(screen, texts({"A1", "A2", "平均", "B1", "B2", "平均", "C1", "C2", "平均",
                                  "C1D1", "C1D2", "C2D1", "C2D2", "平均"}));
    platform::Grid &terms = *screen.flxGridS;
    const QStringList headers = texts({"A1", "B2", "C1D2", "-C1", "-1*Heikin"});
    for (int i = 0; i < headers.size(); ++i) {
        terms.setTextMatrix(0, 1 + i, headers[i]);
        terms.setTextMatrix(1, 1 + i, QStringLiteral("1.5"));
    }
    // Column 1 of the mark grid holds the new-level stars. C1 is starred as well because the term
    // -C1 uses it.
    for (const char *starred : {"A1", "B2", "C1", "C1D2"})
        screen.flxGridKomeH->setTextMatrix(levelRow(screen, QString::fromUtf8(starred)), 1,
                                           QStringLiteral("*"));
    // Column 2 holds the old-level stars; A2 is in none of the new terms, so a clearing that went
    // over both columns would lose it.
    screen.flxGridKomeH->setTextMatrix(levelRow(screen, QStringLiteral("A2")), 2,
                                       QStringLiteral("*"));
    screen.flxGridKs->setTextMatrix(1, 0, QStringLiteral("12.34"));
    screen.flxGridKs->setTextMatrix(1, 1, QStringLiteral("1.05"));
    // Whole grids are kept, not just the cells touched, so the undo below is also checked for
    // changes elsewhere.
    const QStringList marksBefore = allCells(*screen.flxGridKomeH);
    const QStringList termsBefore = allCells(terms);
    const int undoBefore = basCmdBack::UndoStep;

    clickCell(terms, 1, 2);

    EXPECT_EQ(rowOf(terms, 0, 0, 3), texts({"新旧の別", "A1", "", ""}));
    EXPECT_EQ(rowOf(terms, 1, 0, 6), texts({"新水準", "1.5", "", "", "", "", ""}));
    // The estimate goes although A1 remains, because it was the sum of terms that are no longer
    // all there.
    EXPECT_EQ(rowOf(*screen.flxGridKs, 1, 0, 1), texts({"", ""}));
    QStringList stars;
    for (const char *label : {"A1", "B2", "C1", "C1D2"})
        stars << screen.flxGridKomeH->TextMatrix(levelRow(screen, QString::fromUtf8(label)), 1);
    // A1 is still a term and keeps its star; the other three are in none of the remaining terms.
    EXPECT_EQ(stars, texts({"*", "", "", ""}));
    EXPECT_EQ(screen.flxGridKomeH->TextMatrix(levelRow(screen, QStringLiteral("A2")), 2),
              QStringLiteral("*"))
        << "the old-level stars are another grid's";
    EXPECT_EQ(basCmdBack::UndoStep, undoBefore + 1);

    // A click where nothing is left to clear changes nothing and takes no step.
    clickCell(terms, 1, 4);
    // An empty step would make the user press undo once without any effect.
    EXPECT_EQ(basCmdBack::UndoStep, undoBefore + 1);

    pressKey(screen, "F7UNDO");
    EXPECT_EQ(allCells(terms), termsBefore);
    EXPECT_EQ(allCells(*screen.flxGridKomeH), marksBefore);
    EXPECT_EQ(rowOf(*screen.flxGridKs, 1, 0, 1), texts({"12.34", "1.05"}));
}

TEST_F(EvaluationScreen, ClearingOldTermsKeepsTheStarsOfTheSteppedLevelAndOfRemainingTerms) {
    frm7KandS &screen = openEvaluation(measured());
    writeLevelRows(screen, texts({"A1", "A2", "平均", "B1", "B2", "平均", "A1B1", "A1B2", "A2B1",
                                  "A2B2", "平均"}));
    // The caption of this button carries the level being stepped, which is how A1 counts as in use
    // without being a term.
    screen.Command5->setText(QStringLiteral("A1")); // the nested stepping stands on level A1
    screen.Check1->setChecked(true);
    screen.flxGridR->show();
    screen.flxGridKr->show();
    screen.setHeight(screen.height() + 15); // the arrangement gives the old levels their room
    platform::Grid &old = *screen.flxGridR;
    // The click below needs a cell with some height to land on.
    ASSERT_GT(platform::heightTwips(&old), 0);

    // The click on column 2 will remove A1B1 and leave B2, so the four stars each meet a different
    // case.
    old.setTextMatrix(0, 1, QStringLiteral("B2"));
    old.setTextMatrix(0, 2, QStringLiteral("A1B1"));
    for (const char *starred : {"A1", "B1", "B2", "A1B1"})
        screen.flxGridKomeH->setTextMatrix(levelRow(screen, QString::fromUtf8(starred)), 2,
                                           QStringLiteral("*"));
    // B1 is starred for the new levels too, to show that clearing old terms touches column 2 only.
    screen.flxGridKomeH->setTextMatrix(levelRow(screen, QStringLiteral("B1")), 1,
                                       QStringLiteral("*"));

    clickCell(old, 1, 2);

    QStringList stars;
    for (const char *label : {"A1", "B1", "B2", "A1B1"})
        stars << screen.flxGridKomeH->TextMatrix(levelRow(screen, QString::fromUtf8(label)), 2);
    // A1 stays for the stepped level and B2 for the remaining term. B1 and A1B1 lose their stars:
    // part of a cleared combination is not enough to keep one.
    EXPECT_EQ(stars, texts({"*", "", "*", ""}));
    EXPECT_EQ(screen.flxGridKomeH->TextMatrix(levelRow(screen, QStringLiteral("B1")), 1),
              QStringLiteral("*"))
        << "the new-level stars stay";
    EXPECT_EQ(rowOf(old, 0, 1, 2), texts({"B2", ""}));
}

TEST_F(EvaluationScreen, TermAndEstimateGridsScrollTogether) {
    frm7KandS &screen = openEvaluation(classes(3, false, 3)); // ten rows in the new-level grids
    platform::Grid &terms = *screen.flxGridS;
    platform::Grid &estimates = *screen.flxGridKs;
    // Nine rows scroll under the header and six show whole, so 4 is the last top row that still
    // fills the grid with rows 4 to 9.
    terms.setTopRow(4);
    ASSERT_EQ(terms.TopRow(), 4) << "the grid is short enough to scroll";
    EXPECT_EQ(estimates.TopRow(), 4);
    // The other direction, with a different row, so that a value left from the first scroll cannot
    // pass. The link runs both ways and has to come to rest at the row asked for.
    estimates.setTopRow(2);
    EXPECT_EQ(terms.TopRow(), 2);
}

TEST_F(EvaluationScreen, ClickOnAnEstimateSetsTheCompareTickToItsLevels) {
    frm7KandS &screen = openEvaluation(measured());
    mdlDeclare::ErrorVariance1 = 2.0;
    mdlDeclare::ErrorDf1 = 3;
    // Ticked by the program: the compare step runs and shows the old-level grids.
    screen.Check1->setChecked(true);
    // The smallest change of height, one pixel, is enough to have the grids arranged again and
    // give the old levels their room.
    screen.setHeight(screen.height() + 15);
    ASSERT_TRUE(screen.flxGridKr->isVisible());
    // A click on an old-level estimate sets the tick rather than reversing it, so the button that
    // is already ticked stays ticked.
    clickCell(*screen.flxGridKr, 1, 0);
    EXPECT_TRUE(screen.Check1->isChecked());
    // Unticked, the arrangement folds the old-level grids away again.
    clickCell(*screen.flxGridKs, 1, 0);
    EXPECT_FALSE(screen.Check1->isChecked());
}

// Each assignment of the arrangement stands alone: on a screen too low for the level-mean grid
// its height stays, and the grids below are still placed from it.
TEST_F(EvaluationScreen, ArrangementOnAVeryLowScreenKeepsTheGridHeightAndPlacesTheRest) {
    frm7KandS &screen = openEvaluation(measured());
    // Remembered before the screen shrinks, as both the unchanged height and the place of the
    // grids below are measured against it.
    const double gridHeight = platform::heightTwips(screen.flxGrid);
    screen.setHeight(1500);
    EXPECT_EQ(platform::heightTwips(screen.flxGrid), gridHeight);
    EXPECT_EQ(platform::topTwips(screen.flxGridS), platform::topTwips(screen.flxGrid) + gridHeight);
    EXPECT_EQ(platform::topTwips(screen.flxGridKs), platform::topTwips(screen.flxGridS));
}

TEST_F(EvaluationScreen, SizingShortensTheScreenToTheLastLevelRow) {
    frm7KandS &screen = openEvaluation(measured());
    QStringList labels;
    // Twelve rows without a mean row, so the last level is also the last written row, number 12.
    for (int i = 1; i <= 12; ++i)
        labels << QStringLiteral("A%1").arg(i);
    writeLevelRows(screen, labels);
    screen.SpreadGamen();
    // The screen is shortened to a few rows past the last level, which stays in sight.
    platform::Grid &levels = *screen.flxGrid;
    // Three bounds hold the size from both sides: the screen must be lower than the display
    // allows, the bottom edge of row 12 must lie inside the grid, and the grid must be at least 12
    // · 300 = 3600 twips high.
    EXPECT_LT(screen.height(), platform::screenSizeTwips().height() - 567);
    EXPECT_LE(levels.RowPos(12) + levels.RowHeight(12), platform::heightTwips(&levels));
    EXPECT_GE(platform::heightTwips(&levels), 12 * 300);
}

TEST_F(EvaluationScreen, MenusOfferTheFileViewAndHelpCommands) {
    frm7KandS &screen = openEvaluation(measured());
    QStringList file;
    // The items are walked by their own index numbers, and a separator is noted as "-" so that its
    // place in the menu is checked too.
    for (int i : screen.mnuFileItem.indices())
        file << (screen.mnuFileItem[i]->isSeparator() ? QStringLiteral("-")
                                                      : screen.mnuFileItem[i]->text());
    EXPECT_EQ(file, texts({"開く(&O)", "上書き保存(&S)", "名前を付けて保存(&N)", "印刷(&P)",
                           "トップへ(&T)", "-", "終了(&X)"}));
    // The numbering has gaps, so code that walks this menu must go by indices() and not count from
    // 0 to 3.
    EXPECT_EQ(screen.formVewItem.indices(), (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(screen.formVewItem[0]->text(), QStringLiteral("分散分析表（＆Ｂ）"));
    // Item 3 exists but is neither shown nor usable.
    EXPECT_FALSE(screen.formVewItem[3]->isVisible());
    EXPECT_FALSE(screen.formVewItem[3]->isEnabled());

    // Closing is for a screen opened for reading from the confirmation screen only.
    mdlDeclare::ViewCallerConfidence = 0;
    // The grid is disabled beforehand as a sign: a close command that did its work here would show
    // by enabling the grid or hiding the screen.
    screen.flxGrid->setEnabled(false);
    screen.formVewItem[5]->trigger();
    EXPECT_FALSE(screen.flxGrid->isEnabled());
    EXPECT_TRUE(screen.visible());
    screen.flxGrid->setEnabled(true);

    // The answer has to be waiting before the command runs, because the box asks for it while the
    // command is still in progress.
    dialogs.answer(platform::MsgResult::OK);
    screen.mnuHelpAbout->trigger();
    const QStringList boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    // Only the start is compared, since the version that follows changes from release to release.
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ")));
}

TEST_F(EvaluationScreen, ViewOfTheAnalysisTableShowsItForReadingBesideThisScreen) {
    frm7KandS &screen = openEvaluation(measured());
    screen.formVewItem[0]->trigger();
    frm6BS &anova = frm6BS::instance();
    EXPECT_TRUE(anova.visible());
    EXPECT_TRUE(screen.visible());
    EXPECT_EQ(mdlDeclare::ViewCallerEvaluation, 1);
    // Opened for reading, the table must not lead the user on or back through the steps, nor
    // accept changes in its grid.
    EXPECT_FALSE(anova.cmdBack->isEnabled());
    EXPECT_FALSE(anova.cmdNext->isEnabled());
    EXPECT_FALSE(anova.flxGrid->isEnabled());
    anova.Hide();
    // This flag outlives the screen, so it is set back for the tests that run afterwards.
    mdlDeclare::ViewCallerEvaluation = 0;
}

TEST_F(EvaluationScreen, ToTheTopUnloadsTheEvaluationAndTheStepsBeforeIt) {
    frm7KandS &screen = openEvaluation(measured());
    screen.mnuFileItem[5]->trigger();
    // Objects released with deleteLater go only when their event is delivered. No event loop runs
    // here, so the events are sent by hand before asking what is still loaded; the reference to
    // the screen must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frm7KandS::isLoaded());
    EXPECT_FALSE(frm6BS::isLoaded());
    EXPECT_FALSE(frm5DBf::isLoaded());
    EXPECT_TRUE(frm0Start::instance().visible());
    EXPECT_EQ(basCmdBack::UndoStep, 0);
    // The start screen was shown by the command and is put away again for the next test.
    frm0Start::instance().Hide();
}

TEST_F(EvaluationScreen, BackUnloadsTheScreenAndShowsTheAnalysisOfVariance) {
    frm7KandS &screen = openEvaluation(measured(3));
    screen.cmdRsentaku->setEnabled(true);
    // Takes one undo step, so there is a history that leaving the screen has to drop.
    QTest::mouseClick(screen.cmdRsentaku, Qt::LeftButton);
    // Any value other than 0 would do; it lets the check below tell a reset from a value never
    // set.
    screen.cmd5N = 2;
    QTest::mouseClick(screen.cmdBack, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frm7KandS::isLoaded());
    EXPECT_TRUE(frm6BS::instance().visible());
    EXPECT_EQ(basCmdBack::UndoStep, 0);
    // Read through object() after isLoaded has answered false; instance() is called only
    // afterwards, to enter the screen again.
    EXPECT_EQ(frm7KandS::object().cmd5N, 0);
    // Entering again, undo has nothing to give back.
    frm7KandS &again = frm7KandS::instance();
    // If the old step had survived, this undo could bring back a state of the screen that was
    // left.
    pressKey(again, "F7UNDO");
    EXPECT_EQ(again.cmdRsentaku->text(), QStringLiteral("Ｒ選択"));
}

/*
 * Checks the moves between the step screens, the ways the program ends, and the captions, back
 * buttons and frame layout of a step. The real top, specification and array screens work together
 * with two small screens defined here, one acting as the linear graph and one carrying the
 * controls that layout and styling address. Screens are single shared objects, and the chosen
 * graph, the demonstration case and the stored settings are global too. There is no fixture, so
 * each test sets up the state it relies on before it calls the shell function.
 */
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/EndProgram.h"
#include "platform/Placement.h"
#include "platform/SettingsStore.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basFrameAll.h"
#include "shell/basHyoudai.h"
#include "shell/basL8Only.h"
#include "shell/basMenue.h"
#include "shell/frm0Start.h"
#include "shell/frm4RYN.h"
#include "shell/mdlFrmLocation.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "support/StandInGraphScreen.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Twips in a pixel, used as the tolerance for every measure. Sizes given in twips land on whole
// pixels: 10000 twips are 666.67 pixels, and 667 pixels read back as 10005.
constexpr double Pixel = 15;
// The settings name that the exit functions work on. The tests must write and read under the same
// one to see what was deleted.
const QString Shared = QString::fromLatin1(platform::SharedSettingsApp);

// The linear-graph screen in use. It notes, when it is unloaded, which of the screens around
// it are still loaded, which tells the order of the unloads.
class GraphScreen : public platform::FormOf<GraphScreen, StandInGraphScreen> {
    // The constructor is private, so only the FormOf base can create the single object.
    friend class platform::FormOf<GraphScreen, StandInGraphScreen>;
    GraphScreen() = default;

public:
    // Filled in Form_Unload and read afterwards; this works because the object outlives the unload
    // of its window.
    bool arrayLoadedAtUnload = false;
    bool specLoadedAtUnload = false;
    // Makes the next load throw. It is a plain member of the shared object, so it keeps its value
    // over an unload.
    bool failToLoad = false;

    // The graph itself plays no part in the moves between steps.
    void RunEntryChecks(LinearGraphForm &, int) override {}
    int graphNumber() const override { return 1; }
    platform::ControlArray<QAction> &fileMenu() override { return items; }
    platform::ControlArray<QAction> items{this};

protected:
    // The answers from here to the captions only satisfy the abstract base and describe an empty
    // graph.
    std::array<Point, 7> nodePlaces() const override { return {}; }
    std::array<Segment, 3> lines() const override { return {}; }
    std::array<Point, 4> circles() const override { return {}; }
    NodeRole designedRole(int) const override { return NodeRole::Vertex; }
    std::array<int, 2> edgeEnds(int) const override { return {}; }
    void keyUpPartners(int) override {}
    int lastWorkedExample() const override { return 0; }
    QString fourLevelHelpCaption() const override { return {}; }
    bool hasUnusedFactorPanel() const override { return false; }
    QString menuCaptionInteraction() const override { return {}; }
    QString menuCaptionLevels() const override { return {}; }

    void build() override {}
    void Form_Load() override {
        if (failToLoad)
            throw std::runtime_error("load failed");
    }
    void Form_Unload(int &) override {
        // Notes the neighbours at the very moment this screen goes. Array gone and specification
        // still there means the order array, graph, specification.
        arrayLoadedAtUnload = frm3Ck::isLoaded();
        specLoadedAtUnload = frm4RYN::isLoaded();
    }
};

// A step screen with what the frame layout and the back-button styling address.
class StepScreen : public platform::FormOf<StepScreen> {
    // As with GraphScreen, the base creates the only object.
    friend class platform::FormOf<StepScreen>;
    StepScreen() = default;

public:
    // QPointers turn null when Qt deletes the widgets along with the window, so no member dangles
    // after an unload.
    QPointer<platform::Toolbar> Toolbar2;
    QPointer<QPushButton> cmdBack;
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> LabelJmei;
    QPointer<platform::StatusBar> StatusBar1;

protected:
    void build() override {
        Toolbar2 = new platform::Toolbar(client());
        // Reserves room in the toolbar for the back button, which is created as the toolbar's
        // child.
        Toolbar2->addPlaceholder(QStringLiteral("cmdback"), 1400);
        platform::setAlign(Toolbar2, platform::Align::Top);
        cmdBack = new QPushButton(QStringLiteral("戻る"), Toolbar2);
        // The styling functions receive only a platform::Form and cannot know this class, so they
        // have to find the button through the form; the name makes that possible.
        cmdBack->setObjectName(QStringLiteral("cmdBack"));
        Frame2 = new QGroupBox(client());
        LabelJmei = new QLabel(QStringLiteral("実験名"), Frame2);
        // Relative to the frame, which is the label's parent. The starting left of 700 matches
        // neither the centred nor the fixed place that the layout gives, so a move shows.
        platform::setGeometryTwips(LabelJmei, 700, 0, 1500, 240);
        StatusBar1 = new platform::StatusBar(client());
        // Named for the same reason as the button: the layout function is not handed the status
        // bar.
        StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
        StatusBar1->addPanel();
        platform::setAlign(StatusBar1, platform::Align::Bottom);
    }
};

// Loads the three screens that GoToTop may have to unload. In the table test this also restores
// whatever the pass before took away.
void loadRoad() {
    frm4RYN::instance();
    frm3Ck::instance();
    GraphScreen::instance();
}

} // namespace

TEST(GoToTop, UnloadsTheStepScreensOfTheRoadLatestFirst) {
    // A step code and, for each screen, whether GoToTop must unload it.
    struct Case {
        int code;
        bool array, graph, spec; // unloaded?
    };
    // Codes 1 and 4 drop only the specification; 2 drops the graph as well but leaves the array
    // loaded; 3, 5 to 8 and 21 drop all three. Codes 0, 9 and -1 unload nothing.
    const std::vector<Case> cases = {
        {4, false, false, true},  {1, false, false, true},  {2, false, true, true},
        {3, true, true, true},    {21, true, true, true},   {5, true, true, true},
        {6, true, true, true},    {7, true, true, true},    {8, true, true, true},
        {0, false, false, false}, {9, false, false, false}, {-1, false, false, false},
    };
    for (const Case &c : cases) {
        loadRoad();
        basL8Only::LinearGraphForm = &GraphScreen::object();
        // The specification flag starts as the opposite of what is expected later, so a
        // Form_Unload that never ran cannot pass for a correct order.
        GraphScreen::object().arrayLoadedAtUnload = true;
        GraphScreen::object().specLoadedAtUnload = false;
        // Hidden first, so that its being visible later is the work of GoToTop.
        frm0Start::instance().Hide();
        basApi::AutoRunCase = 2;

        basMenue::GoToTop(c.code);

        // Holds for every code, including those that unload nothing; the same goes for the reset
        // of the demonstration case.
        EXPECT_TRUE(frm0Start::instance().visible()) << "code " << c.code;
        EXPECT_EQ(basApi::AutoRunCase, 0) << "code " << c.code;
        EXPECT_EQ(!frm3Ck::isLoaded(), c.array) << "code " << c.code;
        EXPECT_EQ(!GraphScreen::isLoaded(), c.graph) << "code " << c.code;
        EXPECT_EQ(!frm4RYN::isLoaded(), c.spec) << "code " << c.code;
        // The flags say something only if the graph was unloaded in this pass. For code 2 the
        // array is still loaded at that moment because it stays; for code 3 it must already be
        // gone.
        if (c.graph) {
            // The array screen goes before the linear graph, the specification after it.
            EXPECT_EQ(GraphScreen::object().arrayLoadedAtUnload, !c.array) << "code " << c.code;
            EXPECT_TRUE(GraphScreen::object().specLoadedAtUnload) << "code " << c.code;
        }
    }
}

TEST(GoToTop, WithoutALinearGraphChosenTheOthersStillGo) {
    loadRoad();
    basL8Only::LinearGraphForm = nullptr;
    basMenue::GoToTop(8);
    EXPECT_FALSE(frm3Ck::isLoaded());
    EXPECT_FALSE(frm4RYN::isLoaded());
    // GoToTop reaches the graph only through the global pointer, so with a null pointer this one
    // stays loaded while the others go.
    EXPECT_TRUE(GraphScreen::isLoaded());
    EXPECT_TRUE(frm0Start::instance().visible());
}

TEST(Exits, DeleteTheirSectionsAndEndOnlyWhenTheyShould) {
    // An exit function, the sections that must survive it, whether it ends the program, and
    // whether it leaves the signal for the top screen.
    struct Case {
        const char *what;
        void (*run)();
        std::set<QString> kept;
        bool ends;
        bool topSignal;
    };
    const std::vector<Case> cases = {
        {"ExitProgram", basMenue::ExitProgram, {QStringLiteral("Kend2")}, true, false},
        {"ExitWithTopSignal", basMenue::ExitWithTopSignal, {QStringLiteral("Kend2")}, true, true},
        {"ClearSelectionToolSignals",
         basMenue::ClearSelectionToolSignals,
         {QStringLiteral("KeikakuSave"), QStringLiteral("Kend")},
         false,
         false},
    };
    const QStringList sections = {QStringLiteral("KeikakuSave"), QStringLiteral("Kstudy"),
                                  QStringLiteral("Kend"), QStringLiteral("Kend2")};
    for (const Case &c : cases) {
        // Every section gets an entry before each run, so that a deletion can be told from a
        // section that was never there.
        for (const QString &section : sections)
            platform::SaveSetting(Shared, section, QStringLiteral("k"), QStringLiteral("1"));
        // Created anew in each pass, so ended() speaks of this run alone.
        platform::EndProgramRecorder ending;
        c.run();
        EXPECT_EQ(ending.ended(), c.ends) << c.what;
        for (const QString &section : sections)
            EXPECT_EQ(platform::GetSetting(Shared, section, QStringLiteral("k")) ==
                          QStringLiteral("1"),
                      c.kept.contains(section))
                << c.what << " " << section.toStdString();
        // ExitWithTopSignal loses the old entry in Kend yet leaves Ktop there, so the section must
        // be deleted before the signal is written; the other order would wipe the signal.
        EXPECT_EQ(platform::GetSetting(Shared, QStringLiteral("Kend"), QStringLiteral("Ktop")),
                  c.topSignal ? QStringLiteral("True") : QString())
            << c.what;
        // Removes the signal for the next pass. The last row keeps Kend, so a Ktop left by the row
        // before would still be found and fail it.
        platform::DeleteSetting(Shared, QStringLiteral("Kend"));
    }
}

// A section that is missing must not stop the exit halfway, and the end must be requested exactly
// once.
TEST(Exits, DeletingSectionsThatDoNotExistStillEnds) {
    platform::EndProgramRecorder ending;
    basMenue::ExitProgram();
    EXPECT_EQ(ending.calls(), 1);
}

// The blank is added even when the suffix is empty, so such captions end in one. Step 3 with
// suffix 2 gives 線点図 2, and slot 12, which has no title, gives a single blank.
TEST(StepCaptions, AreTheStepTitleABlankAndTheSuffix) {
    const struct {
        int n;
        const char *suffix;
        const char *caption;
    } cases[] = {
        {0, "", "計画 or 解析 "},     {1, "", "スペック検討 "}, {3, "1", "線点図 1"},
        {3, "2", "線点図 2"},         {4, "", "直交表 "},       {5, "", "スペックまとめ "},
        {6, "", "データインプット "}, {9, "", "まとめ "},       {12, "", " "},
    };
    StepScreen &screen = StepScreen::instance();
    for (const auto &c : cases) {
        basHyoudai::SetStepCaption(screen, c.n, QString::fromUtf8(c.suffix));
        EXPECT_EQ(screen.caption(), QString::fromUtf8(c.caption)) << c.n;
    }
    for (int slot = 10; slot < 16; ++slot)
        EXPECT_TRUE(basHyoudai::StepTitles[slot].isEmpty()) << slot;
    // A real screen must come out with the same caption as step 4 with an empty suffix.
    EXPECT_EQ(frm3Ck::instance().caption(), QStringLiteral("直交表 "));
}

TEST(BackMoves, StopTheDemonstrationAndHideOrUnload) {
    StepScreen &current = StepScreen::instance();
    current.Show();
    // Any nonzero value will do; it only has to differ from the 0 that the move must leave behind.
    basApi::AutoRunCase = 3;
    basCmdBack::GoBackHiding(current, GraphScreen::instance());
    EXPECT_EQ(basApi::AutoRunCase, 0);
    // Hidden but still loaded, so the step keeps its contents for when the user comes forward
    // again.
    EXPECT_TRUE(StepScreen::isLoaded());
    EXPECT_FALSE(current.visible());
    EXPECT_TRUE(GraphScreen::instance().visible());

    basApi::AutoRunCase = 1;
    // The same two screens with their roles swapped: the graph, now on show, is unloaded, and the
    // step hidden by the first move has to reappear.
    basCmdBack::GoBackUnloading(GraphScreen::instance(), current);
    EXPECT_EQ(basApi::AutoRunCase, 0);
    EXPECT_FALSE(GraphScreen::isLoaded());
    EXPECT_TRUE(current.visible());
}

TEST(BackMoves, HidingIgnoresAPreviousScreenThatFailsToLoad) {
    StepScreen &current = StepScreen::instance();
    current.Show();
    // object() reaches the flag without loading the screen, so the throw happens when GoBackHiding
    // tries to bring it up.
    GraphScreen::object().failToLoad = true;
    // The exception has to be caught inside the move, and the current screen is hidden all the
    // same.
    EXPECT_NO_THROW(basCmdBack::GoBackHiding(current, GraphScreen::object()));
    EXPECT_FALSE(current.visible());
}

TEST(BackButton, StylesGiveTheBackButtonItsPaleBlue) {
    const QColor paleBlue(230, 230, 255);
    // A styling function and whether it also sets the font size; ColorBackButton must leave the
    // font as designed.
    const struct {
        const char *what;
        void (*style)(platform::Form &);
        bool sized;
    } cases[] = {
        {"StyleBackButton", basCmdBack::StyleBackButton, true},
        {"StyleBackButtonEvaluation", basCmdBack::StyleBackButtonEvaluation, true},
        {"StyleBackButtonConfirmation", basCmdBack::StyleBackButtonConfirmation, true},
        {"ColorBackButton", basCmdBack::ColorBackButton, false},
    };
    for (const auto &c : cases) {
        // Unloading makes instance() build the button again, so colour and size left by the
        // previous style cannot satisfy this pass.
        StepScreen::Unload();
        StepScreen &screen = StepScreen::instance();
        const double designSize = screen.cmdBack->font().pointSizeF();
        // If the design size were already 11, the size check below could not tell a style that
        // sets it from one that does not.
        ASSERT_NE(designSize, 11);
        c.style(screen);
        EXPECT_EQ(platform::backColor(screen.cmdBack), paleBlue) << c.what;
        EXPECT_EQ(screen.cmdBack->font().pointSizeF(), c.sized ? 11 : designSize) << c.what;
    }
}

TEST(StepLayout, CentredStandardSize) {
    StepScreen &screen = StepScreen::instance();
    mdlFrmLocation::CenterFormStandard(screen);
    const QSize display = platform::screenSizeTwips();
    EXPECT_NEAR(screen.width(), 10000, Pixel);
    EXPECT_NEAR(screen.height(), 6250, Pixel);
    // Compares the centres of window and display, which holds whatever the size of the display.
    // Dividing by 2.0 avoids losing half a twip.
    EXPECT_NEAR(screen.left() + screen.width() / 2, display.width() / 2.0, Pixel);
    EXPECT_NEAR(screen.top() + screen.height() / 2, display.height() / 2.0, Pixel);
}

TEST(StepLayout, FrameFillsTheRoomBetweenToolbarAndStatusBar) {
    StepScreen &screen = StepScreen::instance();
    // The last three arguments are the label's top within the frame, the reach over the toolbar,
    // and how the label is placed sideways: 1 centres it, 2 puts it at 100, 3 leaves it where it
    // is.
    basFrameAll::LayoutStepFrame(screen, *screen.Frame2, *screen.LabelJmei, *screen.Toolbar2, 150,
                                 0, 1);
    const double toolbar = platform::heightTwips(screen.Toolbar2);
    const double status = platform::heightTwips(screen.StatusBar1);
    EXPECT_NEAR(screen.width(), 10000, Pixel);
    // With a form 6250 high, a toolbar of 600 and a status bar of 300, the frame is 6250 - 805 -
    // 600 - 300 + 80 = 4625 high. The 80 matches the overlap checked below, where the frame starts
    // 80 above the toolbar's lower edge.
    EXPECT_NEAR(platform::heightTwips(screen.Frame2), screen.height() - 805 - toolbar - status + 80,
                Pixel);
    EXPECT_NEAR(platform::widthTwips(screen.Frame2), screen.width() - 200, Pixel);
    EXPECT_NEAR(platform::topTwips(screen.Frame2), toolbar - 80, Pixel);
    EXPECT_NEAR(platform::leftTwips(screen.Frame2), 50, Pixel);
    EXPECT_NEAR(platform::topTwips(screen.LabelJmei), 150, Pixel);
    // The label is a child of the frame, so its centre is measured against half the frame's width
    // and not the form's.
    EXPECT_NEAR(platform::leftTwips(screen.LabelJmei) + platform::widthTwips(screen.LabelJmei) / 2,
                platform::widthTwips(screen.Frame2) / 2, Pixel);

    // Reaching over the toolbar by 200 twips: 200 higher and 200 taller.
    const double top0 = platform::topTwips(screen.Frame2);
    // Taken before the second layout, which is judged by its difference from the first.
    const double height0 = platform::heightTwips(screen.Frame2);
    basFrameAll::LayoutStepFrame(screen, *screen.Frame2, *screen.LabelJmei, *screen.Toolbar2, 100,
                                 200, 2);
    EXPECT_NEAR(platform::topTwips(screen.Frame2), top0 - 200, Pixel);
    EXPECT_NEAR(platform::heightTwips(screen.Frame2), height0 + 200, Pixel);
    EXPECT_NEAR(platform::leftTwips(screen.LabelJmei), 100, Pixel);
    EXPECT_NEAR(platform::topTwips(screen.LabelJmei), 100, Pixel);

    // A place that no other mode would choose: centring a 1500 wide label in the 9800 wide frame
    // gives about 4150, and mode 2 gives 100. Finding 1234 afterwards shows that mode 3 left it
    // alone.
    platform::setLeftTwips(screen.LabelJmei, 1234);
    basFrameAll::LayoutStepFrame(screen, *screen.Frame2, *screen.LabelJmei, *screen.Toolbar2, 150,
                                 0, 3);
    EXPECT_NEAR(platform::leftTwips(screen.LabelJmei), 1234, Pixel);
}

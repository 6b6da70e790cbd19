#include "datainput/frm3Ck.h"
#include "lineargraph/TipWindow.h"
#include "lineargraph/basKoment.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "lineargraph/frmTip.h"
#include "lineargraph/frmTip3c.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Cp932.h"
#include "platform/ScreenArea.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SettingsStore.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basL8Only.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::MsgResult;

namespace {

const QString ArrayTipsKey = QStringLiteral("Show Tips3c at Startup");

QString storedSetting(const QString &key) {
    return platform::GetSetting(platform::exeName(), QStringLiteral("Options"), key,
                                QStringLiteral("(none)"));
}

// A tip window over a tips file that each test writes (or leaves missing) in the program's
// folder, under a name of this process alone, so that the tips are the test's own.
class OwnTipsWindow : public platform::FormOf<OwnTipsWindow, TipWindow> {
    friend class platform::FormOf<OwnTipsWindow, TipWindow>;
    OwnTipsWindow() = default;

public:
    static QString fileName() {
        return QStringLiteral("TIPS_TEST_%1.TXT").arg(QCoreApplication::applicationPid());
    }
    static QString path() { return platform::programFolder() + QLatin1Char('/') + fileName(); }

protected:
    const TipWindowDesign &design() const override {
        static const TipWindowDesign d{
            .caption = QStringLiteral("tips"),
            .width = 5415,
            .height = 3285,
            .place = std::nullopt,
            .okCaption = QStringLiteral("OK"),
            .tipsFileName = fileName(),
            .settingKey = QStringLiteral("Show Test Tips at Startup"),
        };
        return d;
    }
};

class ArrayTips : public ::testing::Test {
protected:
    void SetUp() override {
        basCmdBack::AnalysisMode = false;
        basApi::AutoRunCase = 0;
        QFile::remove(OwnTipsWindow::path());
        // The tips and the one on show outlive the windows for the whole run: these tests meet
        // the windows as the run's first showing does.
        frmTip3c::Unload();
        frmTip::Unload();
        OwnTipsWindow::Unload();
        for (TipWindow *window : {static_cast<TipWindow *>(&frmTip3c::object()),
                                  static_cast<TipWindow *>(&frmTip::object()),
                                  static_cast<TipWindow *>(&OwnTipsWindow::object())}) {
            window->Tips.clear();
            window->CurrentTip = 0;
        }
    }
    void TearDown() override {
        QFile::remove(OwnTipsWindow::path());
        EXPECT_TRUE(dialogs.unexpected().isEmpty());
    }

    static void writeOwnTips(const QByteArray &bytes) {
        QFile file(OwnTipsWindow::path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The shipped tips of the array step, as the window should show them.
    static QStringList shippedArrayTips() {
        QFile file(platform::programFolder() + QStringLiteral("/TIPOFDAY_3C.TXT"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        const std::optional<QString> text = platform::decodeCp932(bytes);
        EXPECT_TRUE(text.has_value());
        QStringList lines = text.value_or(QString()).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    // Where the screen's menu bar and top toolbar end, in display pixels.
    static int commandsBottom(platform::Form &screen) {
        const QWidget *toolbar = screen.controlByName(QStringLiteral("Toolbar2"));
        EXPECT_TRUE(toolbar && toolbar->isVisibleTo(screen.window()));
        return toolbar->mapToGlobal(QPoint(0, toolbar->height())).y();
    }

    // A window's frame on the display, as the window manager draws it around the window.
    static QRect frameOf(const QWidget *window) {
        return QRect(window->pos(), window->size().grownBy(platform::windowFrame(window)));
    }

    platform::ScriptedDialogs dialogs;
};

// A screen and the tip window its one-point menu opens.
struct TipsOfAScreen {
    const char *what;
    std::function<platform::Form &()> screen;
    std::function<QAction *()> menu;
    std::function<bool()> tipsLoaded;
    std::function<platform::Form &()> tips;
};

const std::vector<TipsOfAScreen> &tipsOfScreens() {
    static const std::vector<TipsOfAScreen> cases = {
        {"array screen", []() -> platform::Form & { return frm3Ck::instance(); },
         [] { return frm3Ck::instance().komentHyouji.data(); }, [] { return frmTip3c::isLoaded(); },
         []() -> platform::Form & { return frmTip3c::instance(); }},
        {"linear graph 2", []() -> platform::Form & { return frm2Stz2L_2::instance(); },
         [] { return frm2Stz2L_2::instance().komentHyouji.data(); },
         [] { return frmTip::isLoaded(); },
         []() -> platform::Form & { return frmTip::instance(); }},
    };
    return cases;
}

} // namespace

TEST_F(ArrayTips, ATipWindowGoesWhenItsScreenIsLeftButNotWhenItIsShownAgainAtOnce) {
    for (const char *key : {"Show Tips at Startup", "Show Tips3c at Startup"})
        platform::SaveSetting(platform::exeName(), QStringLiteral("Options"),
                              QString::fromLatin1(key), QStringLiteral("1"));
    for (const TipsOfAScreen &c : tipsOfScreens()) {
        platform::Form &screen = c.screen();
        screen.Show();
        c.menu()->trigger();
        ASSERT_TRUE(c.tipsLoaded()) << c.what;
        ASSERT_TRUE(c.tips().visible()) << c.what;

        // Hidden and shown again by one command (a screen taking a modal showing).
        screen.Hide();
        screen.Show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.tipsLoaded()) << c.what;

        // Left: the next screen comes up, and the tips of this one go with it.
        screen.Hide();
        QCoreApplication::processEvents();
        EXPECT_FALSE(c.tipsLoaded()) << c.what;
    }
}

TEST_F(ArrayTips, ATipWindowNeverCoversTheMenuOrToolbarOfItsScreen) {
    for (const char *key : {"Show Tips at Startup", "Show Tips3c at Startup"})
        platform::SaveSetting(platform::exeName(), QStringLiteral("Options"),
                              QString::fromLatin1(key), QStringLiteral("1"));
    for (const TipsOfAScreen &c : tipsOfScreens()) {
        platform::Form &screen = c.screen();
        screen.Show();
        c.menu()->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(c.tipsLoaded()) << c.what;
        const QRect tips = c.tips().window()->frameGeometry();
        const QRect frame = screen.window()->frameGeometry();
        const QRect commands(frame.topLeft(), QPoint(frame.right(), commandsBottom(screen) - 1));
        EXPECT_FALSE(tips.intersects(commands))
            << c.what << ": tips at " << tips.top() << ", commands " << commands.top() << " to "
            << commands.bottom();
        c.tips().Unload();
        screen.Hide();
    }
}

TEST_F(ArrayTips, FirstRunOpensAtItsPlaceWithTheBoxTickedOnTheFirstTipAndOkStoresOne) {
    const QStringList shipped = shippedArrayTips();
    ASSERT_GE(shipped.size(), 8);
    ASSERT_LE(shipped.size(), 12);
    for (const QString &tip : shipped)
        EXPECT_FALSE(tip.trimmed().isEmpty());

    basKoment::ShowTips3cIfEnabled();
    ASSERT_TRUE(frmTip3c::isLoaded());
    frmTip3c &tips = frmTip3c::instance();
    EXPECT_TRUE(tips.visible());
    EXPECT_EQ(tips.caption(), QStringLiteral("ﾜﾝﾎﾟｲﾝﾄ"));
    EXPECT_EQ(tips.cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(tips.cmdNextTip->text(), QStringLiteral("次を表示(&N)"));
    EXPECT_EQ(tips.Label1->text(), QStringLiteral("便利な使い方..."));
    // Its designed place would cover the commands of the array screen centred on this display,
    // and the array would hide its buttons once clicked: it stands clear of the whole screen,
    // on the display. The step shows the array screen after the window.
    frm3Ck::instance().Show();
    QCoreApplication::processEvents();
    const QRect array = frameOf(frm3Ck::instance().window());
    const QRect placed = frameOf(tips.window());
    EXPECT_FALSE(placed.intersects(array))
        << "tips " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
        << placed.height() << "; array " << array.x() << "," << array.y() << " " << array.width()
        << "x" << array.height();
    EXPECT_TRUE(platform::availableScreenArea(tips.window()).contains(placed));
    // The window manager frames the screen after showing it, or the user moves it: the window
    // keeps clear of it as it now stands.
    frm3Ck::instance().window()->move(array.topLeft() + QPoint(0, 60));
    QCoreApplication::processEvents();
    EXPECT_FALSE(frameOf(tips.window()).intersects(frameOf(frm3Ck::instance().window())));
    EXPECT_NEAR(tips.width(), 5415, 15);
    EXPECT_NEAR(tips.height(), 3285, 15);
    // Every control fits inside the smaller window.
    for (QWidget *control : {static_cast<QWidget *>(tips.chkLoadTipsAtStartup.data()),
                             static_cast<QWidget *>(tips.cmdOK.data())})
        EXPECT_TRUE(tips.client()->rect().contains(control->geometry()))
            << control->objectName().toStdString();

    EXPECT_TRUE(tips.chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(tips.lblTipText->text(), shipped[0]);
    EXPECT_EQ(storedSetting(ArrayTipsKey), QStringLiteral("(none)"));

    platform::pressButton(tips.cmdOK);
    EXPECT_FALSE(frmTip3c::isLoaded());
    EXPECT_EQ(storedSetting(ArrayTipsKey), QStringLiteral("1"));
    // The linear-graph step's window keeps its own key.
    EXPECT_EQ(storedSetting(QStringLiteral("Show Tips at Startup")), QStringLiteral("(none)"));
    frm3Ck::instance().Hide();
}

TEST_F(ArrayTips, UntickedBoxIsStoredAtOnceAndNeitherTheStepNorTheMenuOpensTheWindowAgain) {
    basKoment::ShowTips3cIfEnabled();
    frmTip3c &tips = frmTip3c::instance();
    tips.chkLoadTipsAtStartup->click();
    EXPECT_EQ(storedSetting(ArrayTipsKey), QStringLiteral("0"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(tips.window()));
    QTest::keyClick(tips.window(), Qt::Key_Escape);
    EXPECT_FALSE(frmTip3c::isLoaded());
    EXPECT_EQ(storedSetting(ArrayTipsKey), QStringLiteral("0"));

    basKoment::ShowTips3cIfEnabled();
    EXPECT_FALSE(frmTip3c::isLoaded());

    // Loading the window with the setting "0" puts it away again at once, so the menu shows
    // nothing either, however often it is chosen.
    for (int i = 0; i < 2; ++i) {
        frm3Ck::instance().komentHyouji->trigger();
        EXPECT_FALSE(frmTip3c::isLoaded()) << i;
    }
    EXPECT_EQ(storedSetting(ArrayTipsKey), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(ArrayTips, TheGraphStepsWindowStaysAwayFromItsMenuOnceUnticked) {
    const QString key = QStringLiteral("Show Tips at Startup");
    platform::SaveSetting(platform::exeName(), QStringLiteral("Options"), key, QStringLiteral("0"));
    frm2Stz2L &graph = frm2Stz2L::instance();
    basKoment::ShowTipsIfEnabled();
    EXPECT_FALSE(frmTip::isLoaded());
    graph.komentHyouji->trigger();
    EXPECT_FALSE(frmTip::isLoaded());
    EXPECT_EQ(storedSetting(key), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(ArrayTips, OnTheAnalysisPathTheStepOpensNoWindow) {
    basCmdBack::AnalysisMode = true;
    basKoment::ShowTips3cIfEnabled();
    basKoment::ShowTipsIfEnabled();
    EXPECT_FALSE(frmTip3c::isLoaded());
    EXPECT_FALSE(frmTip::isLoaded());
}

TEST_F(ArrayTips, NextCyclesThroughTheFileAndAReopeningGoesOnAfterTheTipShownLast) {
    // The empty second line is a tip of its own.
    writeOwnTips(platform::encodeCp932(QStringLiteral("直交表\r\n\r\n水準\r\n")).bytes);
    OwnTipsWindow &tips = OwnTipsWindow::instance();
    QStringList shown{tips.lblTipText->text()};
    for (int i = 0; i < 4; ++i) {
        platform::pressButton(tips.cmdNextTip);
        shown << tips.lblTipText->text();
    }
    EXPECT_EQ(shown, QStringList({"直交表", "", "水準", "直交表", ""}));

    // Closed on tip 2 of 3: the next opening reads the file again and shows tip 3.
    platform::pressButton(tips.cmdOK);
    EXPECT_FALSE(OwnTipsWindow::isLoaded());
    OwnTipsWindow &again = OwnTipsWindow::instance();
    EXPECT_EQ(again.lblTipText->text(), QStringLiteral("水準"));
    EXPECT_EQ(again.CurrentTip, 3);
    EXPECT_EQ(again.Tips.size(), 6);
}

TEST_F(ArrayTips, MissingFileShowsHowToMakeItAndNextReadsItOnceItIsThere) {
    const QString name = OwnTipsWindow::fileName();
    const QString missing =
        QStringLiteral("ﾌｧｲﾙ ") + name + QStringLiteral(" が見つかりませんでした。 \r\n\r\n") +
        QStringLiteral(
            "「メモ帳」を使用して、1 行に 1 つのﾜﾝﾎﾟｲﾝﾄという形式でﾃｷｽﾄ ﾌｧｲﾙを作成し、") +
        name +
        QStringLiteral(" という名前で保存してください。 その後、そのﾌｧｲﾙをｱﾌﾟﾘｹｰｼｮﾝと同じﾌｫﾙﾀﾞに"
                       "保存してください。");

    OwnTipsWindow &tips = OwnTipsWindow::instance();
    EXPECT_EQ(tips.lblTipText->text(), missing);
    EXPECT_FALSE(tips.LoadTips(QString()));
    platform::pressButton(tips.cmdNextTip);
    EXPECT_EQ(tips.lblTipText->text(), missing);
    EXPECT_TRUE(tips.Tips.isEmpty());

    writeOwnTips("first\r\nsecond\r\n");
    platform::pressButton(tips.cmdNextTip);
    EXPECT_EQ(tips.lblTipText->text(), QStringLiteral("first"));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(ArrayTips, ArrayConfirmClosesTheWindowAndKeepsItsSetting) {
    frm3Ck &array = frm3Ck::instance();
    array.Show();
    array.komentHyouji->trigger();
    frmTip3c &tips = frmTip3c::instance();
    platform::pressButton(tips.cmdNextTip);
    EXPECT_EQ(tips.CurrentTip, 2);

    platform::pressButton(array.cmdKakutei);
    EXPECT_FALSE(frmTip3c::isLoaded());
    EXPECT_EQ(storedSetting(ArrayTipsKey), QStringLiteral("1"));
    EXPECT_TRUE(array.Command1->isEnabled());

    // The tips live on for the run: the menu opens the window on the tip after the last one.
    array.komentHyouji->trigger();
    EXPECT_EQ(frmTip3c::instance().CurrentTip, 3);
}

TEST_F(ArrayTips, GraphOnesNextOpensTheArrayTipsAndClosesTheGraphTips) {
    frm3Ck::instance();
    frm1SseLect &selection = frm1SseLect::instance();
    selection.Show();
    selection.Option1[0]->setValue(true);
    platform::pressButton(selection.cmdKakutei);
    platform::pressButton(selection.Command1);
    LinearGraphForm &graph = *basL8Only::LinearGraphForm;
    ASSERT_EQ(graph.graphNumber(), 1);
    EXPECT_TRUE(frmTip::isLoaded()); // the graph step's own tips, shown on arrival

    dialogs.answer(MsgResult::No); // not now to the one-point tips
    dialogs.answer(MsgResult::OK);
    platform::pressButton(graph.Command4);
    const char *symbols[] = {"A", "B", "AB", "C", "AC", "e", "D"};
    for (int box = 0; box < 7; ++box)
        QTest::keyClicks(graph.Text1[box], QString::fromLatin1(symbols[box]));
    platform::pressButton(graph.cmdKakutei);
    EXPECT_FALSE(frmTip3c::isLoaded());

    platform::pressButton(graph.Command1);
    EXPECT_TRUE(frm3Ck::instance().visible());
    EXPECT_FALSE(frmTip::isLoaded());
    ASSERT_TRUE(frmTip3c::isLoaded());
    EXPECT_TRUE(frmTip3c::instance().visible());
    EXPECT_EQ(frmTip3c::instance().lblTipText->text(), shippedArrayTips().value(0));
}

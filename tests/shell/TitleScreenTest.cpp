#include "shell/frm0Bgr.h"

#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/frm1SseLect.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Placement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"
#include "shell/basCmdBack.h"
#include "shell/frm0Start.h"
#include "shell/frm4RYN.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// One pixel: every position is kept in whole pixels.
constexpr double Pixel = 15;
const QColor Teal(83, 165, 165);
const QString Shared = QString::fromLatin1(platform::SharedSettingsApp);

double titleHeight(double points) {
    return 1440.18 / 72 * points + 113.4;
}

// A modal showing that a test fails to end is ended here, so the test fails instead of hanging.
void endModalAfterAWhile(platform::Form &screen) {
    QTimer::singleShot(5000, [&screen] {
        ADD_FAILURE() << "the modal top screen was not ended";
        screen.Hide();
    });
}

// Every test meets the title as the program's start does: no title yet and the top screen not
// up, whatever an earlier test left.
class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        frm0Bgr::Unload();
        if (frm0Start::isLoaded())
            frm0Start::object().Hide();
        frm3Ck::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(TitleScreen, LoadFillsTheDisplayAndCentresTheTitle) {
    frm0Bgr &title = frm0Bgr::instance();
    const QSize display = platform::screenSizeTwips();

    EXPECT_EQ(title.caption(), QStringLiteral("Quentix"));
    EXPECT_EQ(title.borderStyle(), platform::BorderStyle::FixedToolWindow);
    EXPECT_TRUE(title.visible());
    EXPECT_EQ(title.width(), display.width());
    EXPECT_EQ(title.height(), display.height());
    EXPECT_EQ(title.backColor(), Teal);

    EXPECT_EQ(title.Label1->text(), QStringLiteral("Quentix"));
    EXPECT_TRUE(title.Label1->font().italic());
    EXPECT_EQ(title.Label1->font().pointSizeF(), 50);
    const double h1 = platform::heightTwips(title.Label1);
    EXPECT_NEAR(h1, titleHeight(50), Pixel);
    EXPECT_NEAR(platform::topTwips(title.Label1), (title.height() - h1) / 2 - 850.5, Pixel);
    EXPECT_NEAR(platform::leftTwips(title.Label1) + platform::widthTwips(title.Label1) / 2,
                title.width() / 2, Pixel);
    EXPECT_EQ(platform::foreColor(title.Label1), QColor(250, 250, 250));

    // The suffix follows the title, bottoms level.
    EXPECT_EQ(title.Label3->text(), QStringLiteral("-L8"));
    EXPECT_EQ(title.Label3->font().pointSizeF(), 30);
    EXPECT_NEAR(platform::heightTwips(title.Label3), titleHeight(30), Pixel);
    EXPECT_EQ(platform::leftTwips(title.Label3),
              platform::leftTwips(title.Label1) + platform::widthTwips(title.Label1));
    EXPECT_EQ(platform::topTwips(title.Label3) + platform::heightTwips(title.Label3),
              platform::topTwips(title.Label1) + h1);

    EXPECT_FALSE(title.Label2->text().isEmpty());
    EXPECT_EQ(platform::widthTwips(title.Label2), 5700);
    EXPECT_EQ(platform::leftTwips(title.Label2), 0);
    EXPECT_NEAR(platform::topTwips(title.Label2),
                title.height() - platform::heightTwips(title.Label2) - 850.5, Pixel);
    EXPECT_TRUE(title.Label2->font().bold());

    EXPECT_EQ(title.Timer1->interval(), 2500);
    EXPECT_TRUE(title.Timer1->enabled());
}

TEST_F(TitleScreen, NavigationButtonsStandHiddenInAColumnAtTheRightEdge) {
    frm0Bgr &title = frm0Bgr::instance();
    const QSize display = platform::screenSizeTwips();
    // (15360 - 2925) / 2 - 585 = 5632.5, which rounds to the even 5632.
    const double first = 5632;
    ASSERT_EQ(display.height(), 15360);
    const char *const captions[5] = {"スペック検討", "線点図選択", "線点図", "直交表",
                                     "スペックまとめ"};
    for (int i = 0; i < 5; ++i) {
        QPushButton *button = title.Command1[i];
        EXPECT_TRUE(button->isHidden()) << i;
        EXPECT_EQ(button->text(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(platform::widthTwips(button), 795) << "800 twips in whole pixels";
        EXPECT_NEAR(platform::topTwips(button), first + i * 585, Pixel) << i;
        EXPECT_NEAR(platform::leftTwips(button), display.width() - 1200, Pixel) << i;
    }

    const struct {
        int mode;
        bool shownAfter;
    } cases[] = {{1, true}, {0, true}, {3, true}, {2, false}, {-1, false}, {1, true}};
    for (const auto &c : cases) {
        title.cmd1Visi(c.mode);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(!title.Command1[i]->isHidden(), c.shownAfter) << "mode " << c.mode;
    }
}

// The array screen is built, hidden, only once the title has been painted: the title shows
// nothing of it. The pristine table is taken from it then, whatever an earlier load left in its
// captions.
TEST_F(TitleScreen, ThePristineArrayIsTakenFromTheHiddenArrayScreenOnceTheTitleIsPainted) {
    frm3Ck::instance().lblSjnA[0]->setText(QStringLiteral("9")); // rewritten before start-up
    frm3Ck::Unload();
    ASSERT_FALSE(frm3Ck::isLoaded());
    basCyk8::LevelMatrixBackup = {};

    frm0Bgr &title = frm0Bgr::instance();
    EXPECT_FALSE(frm3Ck::isLoaded()) << "built before the title was painted";
    QElapsedTimer clock;
    clock.start();
    while (!frm3Ck::isLoaded() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(frm3Ck::isLoaded());
    EXPECT_FALSE(frm3Ck::instance().visible());
    EXPECT_TRUE(title.visible());
    EXPECT_EQ(basCyk8::CellText(basCyk8::LevelMatrixBackup[0][0]), QStringLiteral("1"));
    EXPECT_EQ(basCyk8::CellText(basCyk8::LevelMatrixBackup[7][6]), QStringLiteral("2"));
}

// Should the title never be painted before its timer falls due, the table is still taken before
// the top screen opens, the first way to the array; and it is taken once, so a caption the
// user rewrites later never becomes "pristine".
TEST_F(TitleScreen, ThePristineArrayIsTakenBeforeTheTopScreenOpensAndOnlyOnce) {
    frm0Bgr &title = frm0Bgr::instance(); // no event runs: nothing is painted yet
    ASSERT_FALSE(frm3Ck::isLoaded());
    platform::Form::whenNextModal([&](platform::Form &shown) {
        EXPECT_TRUE(frm3Ck::isLoaded());
        EXPECT_EQ(basCyk8::CellText(basCyk8::LevelMatrixBackup[0][0]), QStringLiteral("1"));
        shown.Hide();
    });
    endModalAfterAWhile(frm0Start::object());
    title.Timer1->tick();
    EXPECT_TRUE(frm3Ck::isLoaded());

    frm3Ck::instance().lblSjnA[0]->setText(QStringLiteral("2"));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(basCyk8::CellText(basCyk8::LevelMatrixBackup[0][0]), QStringLiteral("1"));
}

TEST_F(TitleScreen, TimerOpensTheTopScreenModallyOnceAndNeverAgain) {
    frm0Bgr &title = frm0Bgr::instance();
    int modalShowings = 0;
    bool timerOffWhileUp = false;
    platform::Form::whenNextModal([&](platform::Form &shown) {
        ++modalShowings;
        EXPECT_EQ(&shown, &frm0Start::object());
        EXPECT_TRUE(frm0Start::instance().isShownModal());
        // The title has turned into the small "L8" in the corner.
        EXPECT_EQ(title.Label1->text(), QStringLiteral("L8"));
        EXPECT_EQ(title.Label1->font().pointSizeF(), 36);
        EXPECT_EQ(platform::leftTwips(title.Label1), 0);
        EXPECT_EQ(platform::topTwips(title.Label1), 0);
        EXPECT_FALSE(title.Label3->isVisible());
        EXPECT_FALSE(title.Label2->isVisible());
        timerOffWhileUp = !title.Timer1->enabled();
        title.Timer1->tick(); // due while the top screen is up: nothing happens
        platform::pressButton(frm0Start::instance().Command1); // "計画" ends the modal showing
    });
    endModalAfterAWhile(frm0Start::object());

    title.Timer1->tick();
    EXPECT_EQ(modalShowings, 1);
    EXPECT_TRUE(timerOffWhileUp);
    EXPECT_FALSE(title.Timer1->enabled());
    EXPECT_FALSE(title.Timer1->isRunning());
    EXPECT_TRUE(frm4RYN::instance().visible());

    title.Timer1->tick();
    EXPECT_EQ(modalShowings, 1);
    EXPECT_FALSE(frm0Start::instance().visible());
}

TEST_F(TitleScreen, TimerFiresByItselfAfterTwoAndAHalfSeconds) {
    // The clock starts before the load that starts the timer, so the time it reads when the top
    // screen shows is never less than the timer's own; a coarse timer may fire up to 5 % early.
    QElapsedTimer clock;
    clock.start();
    frm0Bgr &title = frm0Bgr::instance();
    bool shown = false;
    qint64 shownAt = 0;
    platform::Form::whenNextModal([&](platform::Form &screen) {
        shown = true;
        shownAt = clock.elapsed();
        screen.Hide();
    });
    while (!shown && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(shown);
    EXPECT_GE(shownAt, 2500 * 95 / 100) << "too early";
    EXPECT_FALSE(title.Timer1->enabled());
}

TEST_F(TitleScreen, UnloadDeletesTheStudySectionOnly) {
    platform::SaveSetting(Shared, QStringLiteral("Kstudy"), QStringLiteral("k"),
                          QStringLiteral("1"));
    platform::SaveSetting(Shared, QStringLiteral("Kend"), QStringLiteral("k"), QStringLiteral("1"));
    frm0Bgr::instance();
    EXPECT_TRUE(frm0Bgr::Unload());
    EXPECT_EQ(platform::GetSetting(Shared, QStringLiteral("Kstudy"), QStringLiteral("k")),
              QString());
    EXPECT_EQ(platform::GetSetting(Shared, QStringLiteral("Kend"), QStringLiteral("k")),
              QStringLiteral("1"));
    // With no section left to delete the close still goes through.
    frm0Bgr::instance();
    EXPECT_TRUE(frm0Bgr::Unload());
}

TEST_F(TitleScreen, NavigationButtonsShowTheirSteps) {
    platform::ScriptedDialogs dialogs;
    frm0Bgr &title = frm0Bgr::instance();
    title.cmd1Visi(1);

    platform::pressButton(title.Command1[3]);
    EXPECT_TRUE(frm3Ck::instance().visible());
    platform::pressButton(title.Command1[0]);
    EXPECT_TRUE(frm4RYN::instance().visible());

    platform::pressButton(title.Command1[1]);
    EXPECT_TRUE(frm1SseLect::instance().visible());
    platform::pressButton(title.Command1[4]);
    EXPECT_TRUE(frm2SujHyoki::instance().visible());
    EXPECT_TRUE(dialogs.boxes().empty());
}

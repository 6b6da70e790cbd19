// One look for the toolbars of every screen: each toolbar button shows a picture of the one set,
// and the step buttons look alike wherever they stand.

#include "platform/ToolbarLook.h"
#include "anova/frm6BS.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "evaluation/frm7KandS.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Toolbar.h"
#include "results/frm8Kk.h"
#include "results/frmEGlf.h"
#include "shell/basL8Only.h"
#include "shell/frm4RYN.h"

#include <QAbstractButton>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Pairs a name for failure messages with a deferred load, so a screen is created only when a loop
// reaches it.
struct Screen {
    const char *name;
    std::function<platform::Form &()> load;
};

// The screens expected to carry a back and a next button under shared captions; the step button
// test walks exactly this list, so a screen added here must meet those checks too.
std::vector<Screen> stepScreens() {
    return {
        {"frm4RYN", []() -> platform::Form & { return frm4RYN::instance(); }},
        {"frm1SseLect", []() -> platform::Form & { return frm1SseLect::instance(); }},
        {"frm2Stz2L",
         []() -> platform::Form & {
             // The two linear graph screens share this one pointer, so each loader points it at
             // its own form before returning it. The setting outlasts the call: after a full pass
             // it refers to frm2Stz2L_2.
             basL8Only::LinearGraphForm = &frm2Stz2L::instance();
             return frm2Stz2L::object();
         }},
        {"frm2Stz2L_2",
         []() -> platform::Form & {
             basL8Only::LinearGraphForm = &frm2Stz2L_2::instance();
             return frm2Stz2L_2::object();
         }},
        {"frm3Ck", []() -> platform::Form & { return frm3Ck::instance(); }},
        {"frm2SujHyoki", []() -> platform::Form & { return frm2SujHyoki::instance(); }},
        {"frm5DBf", []() -> platform::Form & { return frm5DBf::instance(); }},
        {"frm6BS", []() -> platform::Form & { return frm6BS::instance(); }},
    };
}

// The screens after the analysis: the evaluation, the confirmation and the process-average graph.
std::vector<Screen> resultScreens() {
    // Kept apart from the step screens because the buttons here have captions of their own; the
    // step button test checks them through a separate table.
    return {
        {"frm7KandS", []() -> platform::Form & { return frm7KandS::instance(); }},
        {"frm8Kk", []() -> platform::Form & { return frm8Kk::instance(); }},
        {"frmEGlf", []() -> platform::Form & { return frmEGlf::instance(); }},
    };
}

// A picture that really draws something, not an empty or missing image.
bool drawsSomething(const QIcon &icon) {
    // An icon without a picture yields a null pixmap and so a null image, which counts as drawing
    // nothing.
    const QImage image = icon.pixmap(16, 16).toImage();
    if (image.isNull())
        return false;
    // One pixel that is not fully transparent is enough; an image of the right size that is
    // entirely transparent falls through to false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

TEST(ToolbarLook, EveryToolbarButtonOfEveryScreenShowsAPictureOfTheSet) {
    // Lives for the whole test so that a message box raised while a screen loads meets the script
    // instead of waiting for a user.
    platform::ScriptedDialogs dialogs;
    std::vector<Screen> screens = stepScreens();
    // The loop variable is a non-const reference so that the entries can be moved out of the
    // temporary list, which lives until the loop ends.
    for (Screen &s : resultScreens())
        screens.push_back(std::move(s));
    for (const Screen &s : screens) {
        platform::Form &screen = s.load();
        // The search goes through all nested children of the window, so buttons are found in
        // whichever toolbar or container they sit.
        const QList<platform::ToolbarButton *> buttons =
            screen.window()->findChildren<platform::ToolbarButton *>();
        int pictured = 0;
        for (const platform::ToolbarButton *button : buttons) {
            // Separators and placeholders only take up room and have no picture to check, so they
            // are neither tested nor counted.
            const auto style = button->buttonStyle();
            if (style == platform::ToolbarButtonStyle::Separator ||
                style == platform::ToolbarButtonStyle::Placeholder)
                continue;
            EXPECT_TRUE(drawsSomething(button->icon()))
                << s.name << " " << button->key().toStdString();
            // A picture, not a character standing in for one.
            EXPECT_TRUE(button->text().isEmpty()) << s.name << " " << button->key().toStdString();
            ++pictured;
        }
        // Guards against an empty pass: on a screen where no toolbar button was found, the loop
        // above would check nothing and still succeed.
        EXPECT_GE(pictured, 2) << s.name;
    }
}

TEST(ToolbarLook, TheSharedKeysBringTheirPicturesAndTheSetIsComplete) {
    // PRINT and print are both listed because the lookup must accept either spelling.
    for (const char *key : {"OPEN", "SAVE", "PRINT", "CUT", "COPY", "PASTE", "print"})
        EXPECT_TRUE(drawsSomething(platform::standardToolIcon(QString::fromLatin1(key)))) << key;
    // A key outside the standard set must give a null icon, not some default picture.
    EXPECT_TRUE(platform::standardToolIcon(QStringLiteral("cmdback")).isNull());
    // Runs over the numeric values from 0 to Close, so it relies on Close being the last
    // enumerator and on there being no gaps. One added after Close would go unchecked.
    for (int icon = 0; icon <= static_cast<int>(platform::ToolIcon::Close); ++icon) {
        const QIcon picture = platform::toolIcon(static_cast<platform::ToolIcon>(icon));
        EXPECT_TRUE(drawsSomething(picture)) << icon;
        // A sharp picture for high-resolution displays too.
        EXPECT_EQ(picture.pixmap(QSize(16, 16), 2.0).width(), 32) << icon;
    }
}

TEST(ToolbarLook, StepButtonsLookAlikeOnEveryScreen) {
    platform::ScriptedDialogs dialogs;
    struct Role {
        const char *name;
        QString caption;
    };
    // Filled from both tables and compared only at the end, so that every button is measured
    // against the same one. The text names the screen and button in a failure.
    std::vector<std::pair<QString, QFont>> fonts;
    for (const Screen &s : stepScreens()) {
        platform::Form &screen = s.load();
        // frm6BS names its next button cmdNext where the other step screens use Command1; the
        // expected caption is the same.
        const bool analysis = QString::fromLatin1(s.name) == "frm6BS";
        const std::vector<Role> roles = {
            {"cmdBack", QStringLiteral("戻る")},
            {analysis ? "cmdNext" : "Command1", QStringLiteral("次へ")},
        };
        for (const Role &role : roles) {
            auto *button = qobject_cast<QAbstractButton *>(
                screen.controlByName(QString::fromLatin1(role.name)));
            // A missing control or one that is not a button gives null, and the test must stop
            // before it is dereferenced.
            ASSERT_TRUE(button) << s.name << " " << role.name;
            EXPECT_EQ(button->text(), role.caption) << s.name << " " << role.name;
            EXPECT_TRUE(drawsSomething(button->icon())) << s.name << " " << role.name;
            fonts.emplace_back(QString::fromLatin1(s.name) + u' ' + QString::fromLatin1(role.name),
                               button->font());
        }
        // The confirm button is optional: a screen without one is passed over, but where it exists
        // it must match in caption, picture and font.
        if (auto *confirm = qobject_cast<QAbstractButton *>(
                screen.controlByName(QStringLiteral("cmdKakutei")))) {
            EXPECT_EQ(confirm->text(), QStringLiteral("確定")) << s.name;
            EXPECT_TRUE(drawsSomething(confirm->icon())) << s.name;
            fonts.emplace_back(QString::fromLatin1(s.name) + QStringLiteral(" cmdKakutei"),
                               confirm->font());
        }
    }
    // The evaluation and confirmation screens keep their own captions for the buttons beside
    // back (the evaluation's next names the step it leads out of), in the same face.
    struct Own {
        const char *name;
        std::function<platform::Form &()> load;
        const char *button;
        // Compared for equality below, so false demands that the button has no picture; it does
        // not merely allow it.
        bool pictured;
    };
    // One row for each button, so a form appears several times.
    const std::vector<Own> own = {
        {"frm7KandS", []() -> platform::Form & { return frm7KandS::instance(); }, "cmdBack", true},
        {"frm7KandS", []() -> platform::Form & { return frm7KandS::instance(); }, "Command1", true},
        {"frm8Kk", []() -> platform::Form & { return frm8Kk::instance(); }, "cmdBack", true},
        {"frm8Kk", []() -> platform::Form & { return frm8Kk::instance(); }, "Command1", true},
        {"frm8Kk", []() -> platform::Form & { return frm8Kk::instance(); }, "Command3", false},
    };
    for (const Own &o : own) {
        auto *button =
            qobject_cast<QAbstractButton *>(o.load().controlByName(QString::fromLatin1(o.button)));
        ASSERT_TRUE(button) << o.name << " " << o.button;
        EXPECT_EQ(drawsSomething(button->icon()), o.pictured) << o.name << " " << o.button;
        fonts.emplace_back(QString::fromLatin1(o.name) + u' ' + QString::fromLatin1(o.button),
                           button->font());
    }
    EXPECT_EQ(frm7KandS::instance().cmdBack->text(), QStringLiteral("戻る"));
    EXPECT_EQ(frm8Kk::instance().cmdBack->text(), QStringLiteral("戻る"));
    EXPECT_EQ(frm8Kk::instance().Command1->text(), QStringLiteral("計算"));
    EXPECT_EQ(frm8Kk::instance().Command3->text(), QStringLiteral("終了"));
    for (const auto &[where, font] : fonts) {
        // Measuring each family against the first entry, the back button of frm4RYN, makes all of
        // them equal without naming a typeface. Size and weight are fixed values instead, so a
        // change made alike on every screen would still be noticed.
        EXPECT_EQ(font.family(), fonts.front().second.family()) << where.toStdString();
        EXPECT_EQ(font.pointSizeF(), 11) << where.toStdString();
        EXPECT_TRUE(font.bold()) << where.toStdString();
    }
}

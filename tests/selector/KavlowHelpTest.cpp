/*
 * Presses F1 on the tool's screens one after another and checks that each opens its own help page
 * with no search showing. Where a screen offers the search through its help menu, the entry is
 * triggered and the page displayed from there must be the same one. The fixture prepares the
 * shipped help after the common set-up and before a test opens a screen.
 */
#include "KavlowTestSupport.h"
#include "support/HelpTestSupport.h"

#include "shell/frm41Spt.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

class KavlowHelp : public KavlowFixture {
protected:
    void SetUp() override {
        KavlowFixture::SetUp();
        useShippedHelp(QStringLiteral("Kavlow"));
    }
};

} // namespace

// Every screen of the tool opens its own page on F1; the working screens' help menu opens the
// keyword search standing on that page.
TEST_F(KavlowHelp, F1AndTheHelpMenuLandOnEachScreensOwnPage) {
    // Walking to the array screen first brings up the top page, the kind screen and the repetition
    // screen on the way.
    frm1CKSelect_3 &array = toArrayScreen();
    const struct {
        platform::Form *screen;
        const char *page;
        const char *titleWord;
        // False means the search entry must be absent, not merely that it goes untested.
        bool helpMenu;
    } cases[] = {
        {&F0BackG::instance(), "top.html", "画面の流れ", false},
        {&frm0Syogen_3::instance(), "kind.html", "特性値の選択", true},
        {&frm1CKSelect_0::instance(), "repetitions.html", "繰り返し数", true},
        {&array, "array.html", "直交表の選択", true},
        {&frm41Spt::instance(), "support1.html", "サポート １", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        pressF1(*c.screen);
        platform::HelpViewer *viewer = helpWindowOf(*c.screen);
        ASSERT_NE(viewer, nullptr);
        EXPECT_FALSE(viewer->isSearchShown());
        EXPECT_EQ(shownPage(*c.screen), QString::fromUtf8(c.page));
        EXPECT_TRUE(viewer->browser->documentTitle().contains(QString::fromUtf8(c.titleWord)))
            << viewer->browser->documentTitle().toStdString();

        QAction *search = helpSearchEntry(*c.screen);
        ASSERT_EQ(search != nullptr, c.helpMenu);
        if (!search)
            continue;
        viewer->showContents();
        search->trigger();
        EXPECT_TRUE(viewer->isSearchShown());
        // Nothing is typed, so the display button can only act on the entry the search stands on
        // when it opens.
        EXPECT_TRUE(viewer->keywordBox->text().isEmpty());
        viewer->displayButton->click();
        EXPECT_EQ(shownPage(*c.screen), QString::fromUtf8(c.page));
    }
}

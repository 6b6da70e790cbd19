/*
 * Checks that help opens in a window tied to the screen that asked for it, that pages can be
 * reached by keyword or topic number, and that a failure gives a message instead of a window. The
 * fixture writes a small help folder, points the library at it with setHelpPath and then opens
 * help for a screen widget. The opening functions return a HelpOpened, which tests true on success
 * and otherwise carries an error text. The help path is shared state outside the fixture, so SetUp
 * sets it afresh for each fixture test. The last two tests need no fixture: one loads the help
 * under the program folder, the other checks the version caption.
 */
#include "platform/HelpViewer.h"
#include "platform/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// Writes UTF-8, which is the charset the pages declare. A failed ASSERT_TRUE leaves only this
// helper, so the caller would carry on without the file.
void writeFile(const QString &path, const QString &text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString page(const QString &title, const QString &keywords) {
    // Both values go in with one arg call, so a "%1" inside a title would not be replaced again.
    // Every page gets the anchor "pool".
    return QStringLiteral("<html><head><meta charset=\"utf-8\">"
                          "<meta name=\"keywords\" content=\"%2\"><title>%1</title></head>"
                          "<body><h1>%1</h1><a name=\"pool\"></a><p>…</p></body></html>")
        .arg(title, keywords);
}

// A help of three pages and two topic numbers, and a screen that owns the help window.
class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        writeFile(folder.filePath("index.html"), page("目次", "目次"));
        // The keyword lists use three separators, "、", "," and ";", and both name F検定. The three
        // pages together therefore give five distinct keywords.
        writeFile(folder.filePath("anova.html"),
                  page("分散分析の手順", "分散分析、プーリング, F検定"));
        writeFile(folder.filePath("ftable.html"), page("F 表", "F検定; 分散比"));
        // The map mixes a comment, CR LF and LF line ends and a blank line. Topic 830 names a page
        // that is not written, for the failure case.
        writeFile(folder.filePath("topics.map"), "# topic page\n810 anova.html#pool\r\n"
                                                 "\n820 ftable.html\n830 gone.html\n");
        setHelpPath(folder.filePath("index.html"));
        screen = std::make_unique<QWidget>();
    }
    // Needs a successful result, since it follows the viewer pointer. The anchor is not part of
    // the file name: "anova.html#pool" gives "anova.html".
    QString fileOf(const HelpOpened &opened) const {
        return QFileInfo(opened.viewer->currentSource().toLocalFile()).fileName();
    }

    // Declared before the screen so that it is destroyed after it: the help window is gone before
    // its pages are deleted.
    QTemporaryDir folder;
    std::unique_ptr<QWidget> screen;
};

} // namespace

TEST_F(HelpViewerTest, OpensAtContentsOwnedByTheScreenAndReusesItsWindow) {
    const HelpOpened opened = openHelpContents(screen.get());
    ASSERT_TRUE(opened) << opened.error.toStdString();
    EXPECT_TRUE(opened.viewer->isVisible());
    EXPECT_FALSE(opened.viewer->isSearchShown());
    EXPECT_EQ(fileOf(opened), "index.html");

    const HelpOpened again = openHelpSearch(screen.get());
    EXPECT_EQ(again.viewer, opened.viewer);

    // A QPointer turns null when its object is destroyed, whereas the plain pointer in the result
    // would be left dangling by the reset.
    QPointer<HelpViewer> viewer = opened.viewer;
    screen.reset(); // the screen is unloaded: its help window goes with it
    EXPECT_TRUE(viewer.isNull());
}

TEST_F(HelpViewerTest, OpensOverItsScreenAndWhollyInsideTheScreenArea) {
    // A screen low on the 1280 x 1024 display, so that a help window centred on it would run
    // off the bottom; and one in the middle.
    const QRect area(0, 0, 1280, 1024);
    // The first place has its vertical centre near 849, which leaves about 174 pixels below it. A
    // centred window taller than some 350 pixels would not fit there.
    for (const QRect &place : {QRect(300, 700, 667, 300), QRect(306, 300, 667, 417)}) {
        screen = std::make_unique<QWidget>();
        screen->setGeometry(place);
        screen->show();
        const HelpOpened opened = openHelpContents(screen.get());
        ASSERT_TRUE(opened) << opened.error.toStdString();
        const QRect help = opened.viewer->frameGeometry();
        EXPECT_TRUE(area.contains(help))
            << help.x() << "," << help.y() << " " << help.width() << "x" << help.height();
        // The frame the window manager will add counts too.
        EXPECT_LE(opened.viewer->geometry().bottom() + 4, area.bottom());
        // Only the horizontal centre is compared, because the window may have to move up to fit.
        EXPECT_NEAR(help.center().x(), place.center().x(), 40);
    }
}

TEST_F(HelpViewerTest, KeywordSearchListsKeywordsAndShowsTheChosenPage) {
    const HelpOpened opened = openHelpSearch(screen.get(), QString());
    ASSERT_TRUE(opened) << opened.error.toStdString();
    HelpViewer &viewer = *opened.viewer;
    EXPECT_TRUE(viewer.isSearchShown());
    // F検定 stands on two pages but is listed once.
    EXPECT_EQ(viewer.shownKeywords(),
              (QStringList{"F検定", "プーリング", "分散分析", "分散比", "目次"}));

    // A keyword on two pages lists both; Enter shows the first one.
    QTest::keyClicks(viewer.keywordBox, "f");
    viewer.keywordBox->insert("検"); // as the input method commits it
    EXPECT_EQ(viewer.shownKeywords(), QStringList{"F検定"});
    EXPECT_EQ(viewer.topicList->count(), 2);
    QTest::keyClick(viewer.keywordBox, Qt::Key_Return);
    EXPECT_FALSE(viewer.isSearchShown());
    EXPECT_EQ(fileOf(opened), "anova.html");

    // Part of a keyword finds it too, and the page carries its title.
    viewer.showSearch("比");
    // 比 is the last character of 分散比, so matching is not limited to the start of a keyword.
    EXPECT_EQ(viewer.shownKeywords(), QStringList{"分散比"});
    EXPECT_EQ(viewer.topicList->item(0)->text(), "F 表");
    viewer.displayButton->click();
    EXPECT_EQ(fileOf(opened), "ftable.html");
}

TEST_F(HelpViewerTest, TopicNumberOpensItsPageAtItsAnchor) {
    const HelpOpened opened = openHelpTopic(screen.get(), 810);
    ASSERT_TRUE(opened) << opened.error.toStdString();
    EXPECT_EQ(fileOf(opened), "anova.html");
    EXPECT_EQ(opened.viewer->currentSource().fragment(), "pool");

    // 999 has no line in the map, so the message must give the number; 830 has one, so it must
    // give the absent page.
    const struct {
        int topic;
        const char *named;
    } failures[] = {{999, "999"}, {830, "gone.html"}};
    for (const auto &f : failures) {
        const HelpOpened failed = openHelpTopic(screen.get(), f.topic);
        EXPECT_FALSE(failed);
        EXPECT_TRUE(failed.error.contains(f.named)) << failed.error.toStdString();
    }
}

TEST_F(HelpViewerTest, NoHelpOrMissingHelpOpensNothingAndSaysWhy) {
    setHelpPath(QString());
    EXPECT_FALSE(hasHelp());
    HelpOpened opened = openHelpSearch(screen.get());
    EXPECT_FALSE(opened);
    EXPECT_FALSE(opened.error.isEmpty());

    const QString missing = folder.filePath("nothing/index.html");
    setHelpPath(missing);
    // hasHelp is true as soon as a path is set; that the file is absent shows only on opening.
    EXPECT_TRUE(hasHelp());
    opened = openHelpContents(screen.get());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(opened.error.contains(missing)) << opened.error.toStdString();
    // The viewer would be a child of the screen, so this shows that the failed openings left none
    // behind.
    EXPECT_EQ(screen->findChild<HelpViewer *>(), nullptr);
}

TEST(ShippedHelp, EachProgramHasContentsWhoseLinksReachItsPages) {
    for (const QString program : {"Orvista", "Kavlow"}) {
        const QString contents = programFolder() + "/help/" + program + "/index.html";
        HelpViewer viewer;
        QString error;
        ASSERT_TRUE(viewer.load(contents, &error)) << error.toStdString();
        EXPECT_FALSE(viewer.keywords().isEmpty()) << program.toStdString();

        QFile file(contents);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Captures a link up to its closing quote or "#": "a.html#b" gives "a.html", and a link to
        // an anchor alone does not match.
        const QRegularExpression link(R"(href="([^"#]+))");
        int links = 0;
        for (const auto &match : link.globalMatch(html)) {
            ++links;
            EXPECT_TRUE(QFileInfo::exists(QFileInfo(contents).dir().filePath(match.captured(1))))
                << program.toStdString() << ": " << match.captured(1).toStdString();
        }
        // Without a match the loop above would check nothing and still pass.
        EXPECT_GT(links, 0) << program.toStdString();
    }
}

TEST(VersionCaption, VersionNumbersWithoutLeadingZeros) {
    const struct {
        const char *version;
        const char *caption;
    } cases[] = {
        {"8.14.1", "ﾊﾞｰｼﾞｮﾝ 8.14.1"},
        {"8.9.7", "ﾊﾞｰｼﾞｮﾝ 8.9.7"},
        {"8.14.0001", "ﾊﾞｰｼﾞｮﾝ 8.14.1"},
    };
    for (const auto &c : cases) {
        // The caption is built from the version text set last, so each case sets it first.
        setVersionText(c.version);
        EXPECT_EQ(versionCaption(), QString::fromUtf8(c.caption)) << c.version;
    }
}

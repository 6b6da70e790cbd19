#include "platform/AppInfo.h"
#include "platform/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

// The help pages both programs ship beside themselves, read as files: every link and every topic
// number leads to a page and an anchor that exist, every page can be reached from the contents
// page and carries a title and index words, and the method's terms can be found by keyword.
namespace {

QString readPage(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QSet<QString> anchorsOf(const QString &html) {
    static const QRegularExpression anchor(QStringLiteral(R"re(\b(?:name|id)="([^"]+)")re"));
    QSet<QString> names;
    for (const QRegularExpressionMatch &m : anchor.globalMatch(html))
        names.insert(m.captured(1));
    return names;
}

QStringList linksOf(const QString &html) {
    static const QRegularExpression href(QStringLiteral(R"re(\bhref="([^"]*)")re"));
    QStringList links;
    for (const QRegularExpressionMatch &m : href.globalMatch(html))
        links << m.captured(1);
    return links;
}

// Whether "page" or "page#anchor" names a page of the folder and, when given, an anchor on it.
QString checkTarget(const QDir &folder, const QString &target) {
    const QString file = target.section(QLatin1Char('#'), 0, 0);
    const QString anchor = target.section(QLatin1Char('#'), 1);
    if (!folder.exists(file))
        return QStringLiteral("no page ") + file;
    if (!anchor.isEmpty() && !anchorsOf(readPage(folder.filePath(file))).contains(anchor))
        return QStringLiteral("no anchor ") + target;
    return {};
}

class HelpPages : public ::testing::TestWithParam<const char *> {
protected:
    QDir folder() const {
        return QDir(platform::programFolder() + QStringLiteral("/help/") +
                    QString::fromUtf8(GetParam()));
    }
    QStringList pages() const {
        return folder().entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    }
};

} // namespace

TEST_P(HelpPages, EveryTopicNumberLeadsToAnExistingPageAndAnchor) {
    platform::HelpViewer viewer;
    QString error;
    ASSERT_TRUE(viewer.load(folder().filePath(QStringLiteral("index.html")), &error))
        << error.toStdString();
    ASSERT_FALSE(viewer.topicNumbers().isEmpty());
    for (const int number : viewer.topicNumbers()) {
        const QString problem = checkTarget(folder(), viewer.topicTarget(number));
        EXPECT_TRUE(problem.isEmpty()) << number << ": " << problem.toStdString();
    }
}

TEST_P(HelpPages, EveryLinkLeadsToAPageOfTheHelpAndEveryPageIsReachable) {
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList toVisit{QStringLiteral("index.html")};
    while (!toVisit.isEmpty()) {
        const QString page = toVisit.takeFirst();
        for (const QString &link : linksOf(readPage(folder().filePath(page)))) {
            // Nothing outside the program's help.
            EXPECT_TRUE(QUrl(link).isRelative())
                << page.toStdString() << ": " << link.toStdString();
            const QString target = link.startsWith(QLatin1Char('#')) ? page + link : link;
            const QString problem = checkTarget(folder(), target);
            EXPECT_TRUE(problem.isEmpty()) << page.toStdString() << ": " << problem.toStdString();
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            if (problem.isEmpty() && !reached.contains(file)) {
                reached.insert(file);
                toVisit << file;
            }
        }
    }
    for (const QString &page : pages())
        EXPECT_TRUE(reached.contains(page))
            << page.toStdString() << " is not reachable from the contents";
}

TEST_P(HelpPages, EveryPageHasATitleAHeadingAndIndexWords) {
    platform::HelpViewer viewer;
    QString error;
    ASSERT_TRUE(viewer.load(folder().filePath(QStringLiteral("index.html")), &error));
    QSet<QString> indexed;
    for (const QString &keyword : viewer.keywords())
        for (const platform::HelpPage &page : viewer.pagesFor(keyword))
            indexed.insert(page.file);
    for (const QString &page : pages()) {
        const QString html = readPage(folder().filePath(page));
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << page.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>"))) << page.toStdString();
        EXPECT_TRUE(indexed.contains(page)) << page.toStdString() << " has no index words";
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, HelpPages, ::testing::Values("Orvista", "Kavlow"));

// The words a user of the method looks up find a page that explains them.
TEST(HelpPages, TheMethodsTermsCanBeFoundByKeyword) {
    platform::HelpViewer viewer;
    QString error;
    ASSERT_TRUE(viewer.load(platform::programFolder() + QStringLiteral("/help/Orvista/index.html"),
                            &error));
    const char *const terms[] = {
        "L8 直交表",  "線点図",     "割付",       "交互作用",   "外側因子",
        "分割法",     "擬因子法",   "プーリング", "(e1)",       "(e2)",
        "(e)",        "F検定",      "寄与率",     "水準別平均", "工程平均",
        "オメガ変換", "有効反復数", "信頼限界",   "確認実験",   "最初にお読みください",
        "オートラン", "CASE1",
    };
    for (const char *term : terms) {
        const QString word = QString::fromUtf8(term);
        EXPECT_FALSE(viewer.pagesFor(word).isEmpty()) << term;
    }
}

// The evaluation page tells what a click on a term of the lower table does, as the screen does
// it: the term and every term to its right go, with the estimates, and 一つ戻す brings them back.
TEST(HelpPages, TheEvaluationPageTellsThatAClickOnATermEmptiesItAndTheTermsToItsRight) {
    const QString page =
        readPage(platform::programFolder() + QStringLiteral("/help/Orvista/evaluation.html"));
    const int at = page.indexOf(QStringLiteral("name=\"clearterms\""));
    ASSERT_GE(at, 0);
    const QString item = page.mid(at, page.indexOf(QStringLiteral("</li>"), at) - at);
    for (const char *words :
         {"下の表の項をクリックすると", "その項と、その右にあるすべての項が消えます",
          "工程平均と信頼幅も消え", "「一つ戻す」"})
        EXPECT_TRUE(item.contains(QString::fromUtf8(words))) << words;
}

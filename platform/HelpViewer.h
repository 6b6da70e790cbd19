#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

// The program's help: HTML pages beside the program in help/<program>/, read in a help window of
// our own. The contents page is index.html; every page may name its keywords in
// <meta name="keywords" content="…, …">, and the file topics.map beside it numbers the pop-up
// topics, one "number page[#anchor]" a line (blank lines and lines starting with "#" are skipped).
namespace platform {

// The text of the version menu: "ﾊﾞｰｼﾞｮﾝ 8.14.1", from versionText(), each number without leading
// zeros.
QString versionCaption();

// The program's help, as the path of its contents page; by default
// programFolder()/help/<exeName()>/index.html. An empty path means the program has no help: the
// screens then show their own message instead of opening the viewer.
QString helpPath();
void setHelpPath(const QString &contentsPage);
bool hasHelp();
// What the help menus and F1 say when the program has no help.
QString noHelpText();

struct HelpPage {
    QString title;
    QString file; // name of the page in the help folder
};

// The help window. It belongs to the screen that opened it (it closes with that screen's window)
// and is never waited for.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *owner = nullptr);

    // Reads the pages, keywords and topic numbers of the help whose contents page is given.
    // On failure returns false and describes it in *error; the viewer keeps what it had.
    bool load(const QString &contentsPage, QString *error);

    void showContents();
    // The keyword search, its field holding the keyword (empty: every keyword listed). With an
    // empty keyword and a topic, the list stands on the first keyword of that topic's page, so
    // that the page is one "表示" away: a screen's help menu opens the search on its own page.
    void showSearch(const QString &keyword, int topic = 0);
    // The page of a pop-up topic; false and *error when the number or its page is unknown.
    bool showTopic(int number, QString *error);
    // The page (file name, and anchor after "#" when it has one) of a topic; empty when unknown.
    QString topicTarget(int number) const { return m_topics.value(number); }
    QList<int> topicNumbers() const { return m_topics.keys(); }

    bool isSearchShown() const;
    QUrl currentSource() const;
    // Every keyword of the pages, and the pages that carry one.
    QStringList keywords() const { return m_index.keys(); }
    QList<HelpPage> pagesFor(const QString &keyword) const { return m_index.value(keyword); }
    // The keywords the search list shows for the text in its field.
    QStringList shownKeywords() const;

    QAction *contentsAction;
    QAction *searchAction;
    QAction *backAction;
    QAction *forwardAction;
    QStackedWidget *stack;
    QTextBrowser *browser;
    QWidget *searchPanel;
    QLineEdit *keywordBox;
    QListWidget *keywordList;
    QListWidget *topicList;
    QPushButton *displayButton;

private:
    void filterKeywords(const QString &text);
    void listTopics();
    void displayChosenTopic();
    void showPage(const QUrl &url);
    void followLink(const QUrl &url);

    QString m_folder;
    QString m_contentsFile;
    QMap<QString, QList<HelpPage>> m_index;
    QHash<QString, QString> m_firstKeyword; // by page
    QHash<int, QString> m_topics;
};

struct HelpOpened {
    HelpViewer *viewer = nullptr;
    QString error; // why the help could not be opened, for a message box

    explicit operator bool() const { return viewer != nullptr; }
};

// Open (or bring forward) the owner's help window on the program's help.
HelpOpened openHelpContents(QWidget *owner);
HelpOpened openHelpSearch(QWidget *owner, const QString &keyword = {}, int topic = 0);
HelpOpened openHelpTopic(QWidget *owner, int topicNumber);

} // namespace platform

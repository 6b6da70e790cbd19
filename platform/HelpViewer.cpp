/*
 * Finds the help pages on disk, indexes them by keyword and topic number, and shows either a page
 * or a keyword search in one window. The functions that open help go through openHelp, which finds
 * or creates the viewer of the asking window, loads the help into it and lets a callback choose
 * what to show. Loading comes first because the show methods read the folder, index and topic map
 * it stores. In the search panel signals carry the work on: the typed text filters the keywords,
 * the current keyword fills the topics, and the chosen topic opens in the browser.
 */
#include "platform/HelpViewer.h"

#include "platform/AppInfo.h"
#include "platform/ScreenArea.h"
#include "platform/ToolbarLook.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>

namespace platform {

namespace {

// Unset and empty differ here: unset means the default path, while a path set to empty means the
// program has no help.
std::optional<QString> g_helpPath;
// The help window of code that opens help without a screen; it deletes itself when closed.
QPointer<HelpViewer> g_ownerlessViewer;

// A file that cannot be opened reads as an empty text, so load lists such a page under its file
// name without keywords, and an absent topic map gives no topics.
QString readUtf8(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The value has to stand in double or single quotes; an unquoted one is not found. The name goes
// into the pattern unescaped, so it must be a plain word.
QString attribute(const QString &tag, const QString &name) {
    const QRegularExpression pattern(
        QStringLiteral(R"re(\b%1\s*=\s*(?:"([^"]*)"|'([^']*)'))re").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(tag);
    if (!match.hasMatch())
        return {};
    // A group that took no part in the match is null, which tells a single-quoted value (group 2)
    // from a double-quoted one (group 1), even an empty one.
    return match.captured(1).isNull() ? match.captured(2) : match.captured(1);
}

// Keeps the keywords in page order, because load takes the first one as the keyword that stands
// for the page. A content of "print、 margins;" splits into "print", " margins" and "", and gives
// print and margins. Repeats stay in; load sorts them out.
QStringList pageKeywords(const QString &html) {
    static const QRegularExpression metaTag(QStringLiteral(R"(<meta\b[^>]*>)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression separators(QStringLiteral("[,、，;；]"));
    QStringList keywords;
    for (const QRegularExpressionMatch &tag : metaTag.globalMatch(html)) {
        if (attribute(tag.captured(), QStringLiteral("name"))
                .compare(QLatin1String("keywords"), Qt::CaseInsensitive) != 0)
            continue;
        for (const QString &keyword :
             attribute(tag.captured(), QStringLiteral("content")).split(separators)) {
            if (!keyword.trimmed().isEmpty())
                keywords << keyword.trimmed();
        }
    }
    return keywords;
}

// The shortest match up to the closing tag is taken, across line ends if need be, and runs of
// white space shrink to one space. Without a title the result is empty and load uses the file
// name.
QString pageTitle(const QString &html) {
    static const QRegularExpression title(QStringLiteral(R"(<title[^>]*>(.*?)</title>)"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    return title.match(html).captured(1).simplified();
}

// The line "12 print.html#margins" maps 12 to "print.html#margins"; anything after the second
// field is ignored. A line without a leading number or without a page is skipped, and when a
// number comes twice the later line wins.
QHash<int, QString> readTopicMap(const QString &path) {
    QHash<int, QString> topics;
    const QString text = readUtf8(path);
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        // Trimming also drops the carriage return that splitting at the line feed leaves behind,
        // and it keeps the first field from being empty on an indented line.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        bool isNumber = false;
        const int number = fields.first().toInt(&isNumber);
        if (isNumber && fields.size() >= 2)
            topics.insert(number, fields[1]);
    }
    return topics;
}

// `show` picks the page or the search once the help is loaded, and returns false with the error
// filled in when it cannot. The window is made visible only after that, so a failed request opens
// nothing.
HelpOpened openHelp(QWidget *owner, const std::function<bool(HelpViewer &, QString *)> &show) {
    if (!hasHelp())
        return {nullptr, QStringLiteral("このプログラムにはヘルプがありません。")};

    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    // Only direct children are searched, so each top-level window has its own viewer and does not
    // pick up one that belongs to a child window. Widgets of one window share a viewer because the
    // owner is first replaced by its window.
    HelpViewer *viewer =
        ownerWindow ? ownerWindow->findChild<HelpViewer *>(QString(), Qt::FindDirectChildrenOnly)
                    : g_ownerlessViewer.data();
    const bool created = viewer == nullptr;
    if (created) {
        viewer = new HelpViewer(ownerWindow);
        if (!ownerWindow) {
            viewer->setAttribute(Qt::WA_DeleteOnClose);
            // The pointer turns null by itself when the closed window is deleted, so the next call
            // creates a new viewer.
            g_ownerlessViewer = viewer;
        }
    }
    QString error;
    // The help is read again on every opening, so a changed path or changed pages take effect in a
    // viewer that is already open. `show` runs only when loading succeeded.
    if (!viewer->load(helpPath(), &error) || !show(*viewer, &error)) {
        // Only a viewer made by this call is removed on failure; one that was open before stays
        // with the user.
        if (created)
            delete viewer;
        return {nullptr, error};
    }
    // A new help window opens over the screen that asked for it, and no window of the help
    // reaches beyond the work area.
    if (created)
        centreOver(viewer, ownerWindow);
    keepInsideScreen(viewer);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return {viewer, {}};
}

} // namespace

QString versionCaption() {
    QStringList numbers;
    // "8.04.01" becomes "8.4.1"; a part that is not a number, as in "8.04.b2", is kept as it is.
    for (const QString &part : versionText().split(QLatin1Char('.'))) {
        bool isNumber = false;
        const int number = part.toInt(&isNumber);
        numbers << (isNumber ? QString::number(number) : part);
    }
    return QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + numbers.join(QLatin1Char('.'));
}

QString helpPath() {
    if (g_helpPath)
        return *g_helpPath;
    return programFolder() + QStringLiteral("/help/") + exeName() + QStringLiteral("/index.html");
}

void setHelpPath(const QString &contentsPage) {
    g_helpPath = contentsPage;
}

// Tests only that a path is given. A path to a missing file still counts as help, and load then
// reports the file as not found.
bool hasHelp() {
    return !helpPath().isEmpty();
}

QString noHelpText() {
    return QStringLiteral("ﾍﾙﾌﾟの目次を表示できません。 "
                          "このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。");
}

HelpViewer::HelpViewer(QWidget *owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(applicationTitle() + QStringLiteral(" ヘルプ"));
    resize(760, 560);

    auto *toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->setIconSize(QSize(16, 16));
    contentsAction = toolbar->addAction(toolIcon(ToolIcon::Contents), QStringLiteral("目次(&C)"));
    searchAction =
        toolbar->addAction(toolIcon(ToolIcon::Search), QStringLiteral("キーワード検索(&S)"));
    backAction = toolbar->addAction(toolIcon(ToolIcon::Back), QStringLiteral("戻る(&B)"));
    forwardAction = toolbar->addAction(toolIcon(ToolIcon::Next), QStringLiteral("進む(&F)"));
    // There is no history yet; from here on the browser's own signals switch both actions.
    backAction->setEnabled(false);
    forwardAction->setEnabled(false);

    browser = new QTextBrowser;
    // Links are followed here, and only to pages of the help: nothing outside the program opens.
    browser->setOpenLinks(false);

    searchPanel = new QWidget;
    auto *keywordLabel = new QLabel(QStringLiteral("キーワードを入力してください(&K):"));
    keywordBox = new QLineEdit;
    keywordLabel->setBuddy(keywordBox);
    keywordList = new QListWidget;
    auto *topicLabel = new QLabel(QStringLiteral("トピック(&T):"));
    topicList = new QListWidget;
    topicLabel->setBuddy(topicList);
    displayButton = new QPushButton(QStringLiteral("表示(&D)"));
    auto *searchLayout = new QVBoxLayout(searchPanel);
    searchLayout->addWidget(keywordLabel);
    searchLayout->addWidget(keywordBox);
    searchLayout->addWidget(keywordList, 3);
    searchLayout->addWidget(topicLabel);
    searchLayout->addWidget(topicList, 1);
    searchLayout->addWidget(displayButton, 0, Qt::AlignRight);

    stack = new QStackedWidget;
    stack->addWidget(browser);
    stack->addWidget(searchPanel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(stack);

    connect(contentsAction, &QAction::triggered, this, &HelpViewer::showContents);
    // Passes the text already in the field, so coming back to the search keeps the last keyword.
    connect(searchAction, &QAction::triggered, this, [this] { showSearch(keywordBox->text()); });
    connect(backAction, &QAction::triggered, this, [this] {
        // The history belongs to the browser, which may be hidden behind the search panel, so it
        // is brought to the front before moving.
        stack->setCurrentWidget(browser);
        browser->backward();
    });
    connect(forwardAction, &QAction::triggered, this, [this] {
        stack->setCurrentWidget(browser);
        browser->forward();
    });
    connect(browser, &QTextBrowser::backwardAvailable, backAction, &QAction::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardAction, &QAction::setEnabled);
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    // Lists are refilled through these signals: filterKeywords sets the current keyword row, and
    // that change calls listTopics. Code that changes the text or the row relies on this and does
    // not fill the topics itself.
    connect(keywordBox, &QLineEdit::textChanged, this, &HelpViewer::filterKeywords);
    connect(keywordBox, &QLineEdit::returnPressed, this, &HelpViewer::displayChosenTopic);
    connect(keywordList, &QListWidget::currentRowChanged, this, &HelpViewer::listTopics);
    connect(keywordList, &QListWidget::itemActivated, this, [this] {
        // A keyword with several pages moves the focus to the topics so that the user can choose;
        // with a single page there is nothing to choose and it opens at once.
        if (topicList->count() > 1)
            topicList->setFocus();
        else
            displayChosenTopic();
    });
    connect(topicList, &QListWidget::itemActivated, this, &HelpViewer::displayChosenTopic);
    connect(displayButton, &QPushButton::clicked, this, &HelpViewer::displayChosenTopic);
}

bool HelpViewer::load(const QString &contentsPage, QString *error) {
    const QFileInfo contents(contentsPage);
    if (!contents.isFile() || !contents.isReadable()) {
        if (error)
            *error = QStringLiteral("ヘルプ ファイル %1 が見つかりません。").arg(contentsPage);
        return false;
    }

    const QDir folder = contents.absoluteDir();
    // The index is built in local variables and stored at the end. The only failure is the check
    // above, so a failed load changes no member.
    QMap<QString, QList<HelpPage>> index;
    QHash<QString, QString> firstKeyword;
    // Only the folder of the contents page is read, not its subfolders. Sorting by name also fixes
    // the order in which the pages of one keyword are listed.
    const QStringList pages = folder.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")},
                                               QDir::Files, QDir::Name);
    for (const QString &file : pages) {
        const QString html = readUtf8(folder.filePath(file));
        QString title = pageTitle(html);
        if (title.isEmpty())
            title = file;
        const QStringList words = pageKeywords(html);
        if (!words.isEmpty())
            firstKeyword.insert(file, words.first());
        for (const QString &keyword : words) {
            // A page that names the same keyword twice is listed once under it. Keys are
            // case-sensitive, so "Print" and "print" are separate entries.
            QList<HelpPage> &carriers = index[keyword];
            if (std::none_of(carriers.begin(), carriers.end(),
                             [&](const HelpPage &page) { return page.file == file; }))
                carriers.append({title, file});
        }
    }

    m_folder = folder.absolutePath();
    m_contentsFile = contents.fileName();
    m_index = index;
    m_firstKeyword = firstKeyword;
    m_topics = readTopicMap(folder.filePath(QStringLiteral("topics.map")));
    // Has to follow the storing of m_index, which it reads; the search list then matches the new
    // help for whatever text is in the field.
    filterKeywords(keywordBox->text());
    return true;
}

void HelpViewer::showContents() {
    showPage(QUrl::fromLocalFile(m_folder + QLatin1Char('/') + m_contentsFile));
}

void HelpViewer::showSearch(const QString &keyword, int topic) {
    stack->setCurrentWidget(searchPanel);
    // Setting a text equal to the present one sends no change signal, so the list is filtered
    // directly in that case; otherwise setText does it through the signal.
    if (keywordBox->text() == keyword)
        filterKeywords(keyword);
    else
        keywordBox->setText(keyword);
    if (keyword.isEmpty() && topic != 0) {
        // Topic "print.html#margins" leads to the page "print.html" and from there to its first
        // keyword. An unknown topic or a page without keywords finds nothing, and the list stays
        // where filterKeywords put it.
        const QString page = m_topics.value(topic).section(QLatin1Char('#'), 0, 0);
        const auto found = keywordList->findItems(m_firstKeyword.value(page), Qt::MatchExactly);
        if (!page.isEmpty() && !found.isEmpty()) {
            // Making the keyword current fills topicList through listTopics, which the loop below
            // depends on.
            keywordList->setCurrentItem(found.first());
            keywordList->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
            for (int row = 0; row < topicList->count(); ++row) {
                if (topicList->item(row)->data(Qt::UserRole).toString() == page)
                    topicList->setCurrentRow(row);
            }
        }
    }
    keywordBox->setFocus();
    keywordBox->selectAll();
}

bool HelpViewer::showTopic(int number, QString *error) {
    const auto topic = m_topics.constFind(number);
    if (topic == m_topics.constEnd()) {
        if (error)
            *error = QStringLiteral("ヘルプ トピック %1 が見つかりません。").arg(number);
        return false;
    }
    const QString target = *topic;
    const qsizetype hash = target.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? target : target.left(hash);
    const QString path = m_folder + QLatin1Char('/') + file;
    // Only the page is checked; an anchor that the page lacks is not reported.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("ヘルプ ページ %1 が見つかりません。").arg(path);
        return false;
    }
    QUrl url = QUrl::fromLocalFile(path);
    // The anchor is set apart from the path because fromLocalFile would take "#" as part of the
    // file name.
    if (hash >= 0)
        url.setFragment(target.mid(hash + 1));
    showPage(url);
    return true;
}

bool HelpViewer::isSearchShown() const {
    return stack->currentWidget() == searchPanel;
}

QUrl HelpViewer::currentSource() const {
    return browser->source();
}

QStringList HelpViewer::shownKeywords() const {
    QStringList shown;
    for (int row = 0; row < keywordList->count(); ++row)
        shown << keywordList->item(row)->text();
    return shown;
}

// Lists keywords that contain the text anywhere, but stands on the first that begins with it: for
// "set", "reset" and "setup" are both listed and "setup" is current. An empty text matches every
// keyword and stands on the first.
void HelpViewer::filterKeywords(const QString &text) {
    const QString wanted = text.trimmed();
    keywordList->clear();
    int current = -1;
    for (auto it = m_index.constBegin(); it != m_index.constEnd(); ++it) {
        if (!it.key().contains(wanted, Qt::CaseInsensitive))
            continue;
        if (current < 0 && it.key().startsWith(wanted, Qt::CaseInsensitive))
            current = keywordList->count();
        keywordList->addItem(it.key());
    }
    if (keywordList->count() > 0)
        keywordList->setCurrentRow(current < 0 ? 0 : current);
}

void HelpViewer::listTopics() {
    topicList->clear();
    const QListWidgetItem *keyword = keywordList->currentItem();
    if (!keyword)
        return;
    for (const HelpPage &page : m_index.value(keyword->text())) {
        auto *item = new QListWidgetItem(page.title, topicList);
        // The file name travels with the item, since displayChosenTopic needs it and two pages may
        // share a title.
        item->setData(Qt::UserRole, page.file);
    }
    // A topic is current right away, so the display button works without a further choice.
    topicList->setCurrentRow(0);
}

void HelpViewer::displayChosenTopic() {
    const QListWidgetItem *topic = topicList->currentItem();
    if (!topic)
        return;
    showPage(
        QUrl::fromLocalFile(m_folder + QLatin1Char('/') + topic->data(Qt::UserRole).toString()));
}

void HelpViewer::showPage(const QUrl &url) {
    stack->setCurrentWidget(browser);
    browser->setSource(url);
}

void HelpViewer::followLink(const QUrl &url) {
    // A relative link is resolved against the page on show, so "b.html#x" opens b.html beside it.
    // A link that does not lead to a local file does nothing.
    const QUrl target = browser->source().resolved(url);
    if (target.isLocalFile())
        showPage(target);
}

HelpOpened openHelpContents(QWidget *owner) {
    return openHelp(owner, [](HelpViewer &viewer, QString *) {
        viewer.showContents();
        return true;
    });
}

HelpOpened openHelpSearch(QWidget *owner, const QString &keyword, int topic) {
    // Capturing the keyword by reference holds because openHelp calls the function before it
    // returns.
    return openHelp(owner, [&keyword, topic](HelpViewer &viewer, QString *) {
        viewer.showSearch(keyword, topic);
        return true;
    });
}

HelpOpened openHelpTopic(QWidget *owner, int topicNumber) {
    return openHelp(owner, [topicNumber](HelpViewer &viewer, QString *error) {
        return viewer.showTopic(topicNumber, error);
    });
}

} // namespace platform

#pragma once

#include "platform/AppInfo.h"
#include "platform/Form.h"
#include "platform/HelpViewer.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

// The help a program ships beside itself, as the screens open it.
inline void useShippedHelp(const QString &program) {
    platform::setHelpPath(platform::programFolder() + QStringLiteral("/help/") + program +
                          QStringLiteral("/index.html"));
}

inline platform::HelpViewer *helpWindowOf(platform::Form &screen) {
    return screen.window()->findChild<platform::HelpViewer *>(QString(),
                                                              Qt::FindDirectChildrenOnly);
}

// The page the help window shows, as "file" or "file#anchor"; empty without a help window.
inline QString shownPage(platform::Form &screen) {
    const platform::HelpViewer *viewer = helpWindowOf(screen);
    if (!viewer)
        return {};
    const QUrl source = viewer->currentSource();
    QString page = QFileInfo(source.toLocalFile()).fileName();
    if (source.hasFragment())
        page += QLatin1Char('#') + source.fragment();
    return page;
}

// F1 as the user presses it: in the screen's window, on whatever control has the focus.
inline void pressF1(platform::Form &screen) {
    screen.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.window()));
    QWidget *target = screen.window()->focusWidget();
    QTest::keyClick(target ? target : screen.window(), Qt::Key_F1);
}

// The "topic search" entry of the screen's help menu, found by its caption.
inline QAction *helpSearchEntry(platform::Form &screen) {
    for (QAction *menu : screen.menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction *item : menu->menu()->actions()) {
            if (item->text().contains(QStringLiteral("ﾄﾋﾟｯｸの検索")) ||
                item->text().contains(QStringLiteral("トピックの検索")))
                return item;
        }
    }
    return nullptr;
}

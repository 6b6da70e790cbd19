#pragma once

#include "platform/ControlArray.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <functional>
#include <vector>

// Menus built from a table: every screen lays out its menu arrays the same way, one line per
// item with the index the screen's handler receives. The file and help menus, which nearly
// every screen carries, are built here whole from their captions.
namespace platform {

struct MenuItem {
    int index;
    QString caption; // "-" makes a separator that keeps its index
};

// Adds a menu titled `title` to the bar, puts the items into `items` under their indices and
// connects each to `handler` with its index (none when the handler is empty). Returns the menu.
QMenu *addMenuArray(QMenuBar *bar, const QString &title, ControlArray<QAction> &items,
                    const std::vector<MenuItem> &table, const std::function<void(int)> &handler);

// The file menu's places: 1 open, 2 overwrite, 3 save as, 4 print, 5 top, 6 a separator,
// 7 exit. Screens differ in the wording of the two saves and in whether they print from here.
struct FileMenuCaptions {
    QString overwrite = QStringLiteral("上書き保存(&S)");
    QString saveAs = QStringLiteral("名前をつけて保存(&N)");
    bool print = true; // false leaves place 4 out (the screen prints from elsewhere)
};
QMenu *addFileMenu(QMenuBar *bar, ControlArray<QAction> &items, const FileMenuCaptions &captions,
                   const std::function<void(int)> &handler);

// The help menu: topic search, a separator, the version. The analysis screens write its
// captions in half-width katakana, the later screens in full-width.
struct HelpMenuCaptions {
    QString title;
    QString search;
    QString about;
    bool separator = true;
};
HelpMenuCaptions halfWidthHelpCaptions();
HelpMenuCaptions fullWidthHelpCaptions();

struct HelpMenu {
    QMenu *menu = nullptr;
    QAction *search = nullptr;
    QAction *separator = nullptr; // null without one
    QAction *about = nullptr;
};
// Adds the help menu and connects its two items; an empty handler leaves its item unconnected.
HelpMenu addHelpMenu(QMenuBar *bar, const HelpMenuCaptions &captions,
                     const std::function<void()> &onSearch, const std::function<void()> &onAbout);

} // namespace platform

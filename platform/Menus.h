#pragma once

#include "platform/ControlArray.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <functional>
#include <initializer_list>

// Menus built from a table: every screen lays out its menu arrays the same way, one line per
// item with the index the screen's handler receives.
namespace platform {

struct MenuItem {
    int index;
    QString caption; // "-" makes a separator that keeps its index
};

// Adds a menu titled `title` to the bar, puts the items into `items` under their indices and
// connects each to `handler` with its index. Returns the menu.
QMenu *addMenuArray(QMenuBar *bar, const QString &title, ControlArray<QAction> &items,
                    std::initializer_list<MenuItem> table, const std::function<void(int)> &handler);

} // namespace platform

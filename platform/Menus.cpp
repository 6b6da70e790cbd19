/*
 * Builds menus on a menu bar and wires their items to callbacks. The file menu is assembled as a
 * table and goes through the general table walk, so one handler tells its items apart by index.
 * The help menu skips the table: each command has its own callback, and the caller gets the
 * pointers back.
 */
#include "platform/Menus.h"

#include "platform/Controls.h"

namespace platform {

QMenu *addMenuArray(QMenuBar *bar, const QString &title, ControlArray<QAction> &items,
                    const std::vector<MenuItem> &table, const std::function<void(int)> &handler) {
    QMenu *menu = bar->addMenu(title);
    for (const MenuItem &entry : table) {
        QAction *item = items.set(entry.index, addMenuItem(menu, entry.caption));
        // Copied because the lambda outlives `entry`: addFileMenu's table is gone once that
        // function returns.
        const int index = entry.index;
        if (handler)
            QObject::connect(item, &QAction::triggered, menu, [handler, index] { handler(index); });
    }
    return menu;
}

QMenu *addFileMenu(QMenuBar *bar, ControlArray<QAction> &items, const FileMenuCaptions &captions,
                   const std::function<void(int)> &handler) {
    std::vector<MenuItem> table = {
        {1, QStringLiteral("開く(&O)")}, {2, captions.overwrite}, {3, captions.saveAs}};
    if (captions.print)
        table.push_back({4, QStringLiteral("印刷(&P)")});
    // Indices are written out, not counted, so without print they run 1, 2, 3, 5, 6, 7 and exit is
    // still 7.
    table.insert(table.end(), {{5, QStringLiteral("トップへ(&T)")},
                               {6, QStringLiteral("-")},
                               {7, QStringLiteral("終了(&X)")}});
    return addMenuArray(bar, QStringLiteral("ファイル(&F)"), items, table, handler);
}

HelpMenuCaptions halfWidthHelpCaptions() {
    // `separator` is not listed here, so it keeps its default, true.
    return {QStringLiteral("ﾍﾙﾌﾟ(&H)"), QStringLiteral("ﾄﾋﾟｯｸの検索(&S)"),
            QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)")};
}

HelpMenuCaptions fullWidthHelpCaptions() {
    return {QStringLiteral("ヘルプ(&H)"), QStringLiteral("トピックの検索(&S)"),
            QStringLiteral("バージョン情報(&A)")};
}

HelpMenu addHelpMenu(QMenuBar *bar, const HelpMenuCaptions &captions,
                     const std::function<void()> &onSearch, const std::function<void()> &onAbout) {
    HelpMenu help;
    help.menu = bar->addMenu(captions.title);
    help.search = addMenuItem(help.menu, captions.search);
    if (captions.separator)
        help.separator = addMenuItem(help.menu, QStringLiteral("-"));
    help.about = addMenuItem(help.menu, captions.about);
    // Calling an empty std::function throws, so it is never connected.
    if (onSearch)
        QObject::connect(help.search, &QAction::triggered, help.menu, onSearch);
    if (onAbout)
        QObject::connect(help.about, &QAction::triggered, help.menu, onAbout);
    return help;
}

} // namespace platform

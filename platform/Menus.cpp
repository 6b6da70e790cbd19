#include "platform/Menus.h"

#include "platform/Controls.h"

namespace platform {

QMenu *addMenuArray(QMenuBar *bar, const QString &title, ControlArray<QAction> &items,
                    std::initializer_list<MenuItem> table,
                    const std::function<void(int)> &handler) {
    QMenu *menu = bar->addMenu(title);
    for (const MenuItem &entry : table) {
        QAction *item = items.set(entry.index, addMenuItem(menu, entry.caption));
        const int index = entry.index;
        QObject::connect(item, &QAction::triggered, menu, [handler, index] { handler(index); });
    }
    return menu;
}

} // namespace platform

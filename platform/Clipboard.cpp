#include "platform/Clipboard.h"

#include "platform/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

QString clipboardText() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void setClipboardText(const QString &text) {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

Grid::ClipFit pasteBlock(Grid &grid, const QString &text) {
    const Grid::ClipFit fit = grid.setClip(text);
    if (fit.fits())
        return fit;
    // A block written in part would stand merged with what the cells held before: the user
    // hears how large it is and how much room there is, and chooses another place.
    const QString room = fit.rangeSelected
                             ? QStringLiteral("選んだ範囲に入力できる欄は %3 行 %4 列です。")
                             : QStringLiteral("選んだ欄から右下に入力できる欄は %3 行 %4 列です。");
    QString message = (QStringLiteral("貼り付ける値は %1 行 %2 列ありますが、") + room +
                       QStringLiteral("何も貼り付けていません。"))
                          .arg(fit.blockRows)
                          .arg(fit.blockCols)
                          .arg(fit.roomRows)
                          .arg(fit.roomCols);
    if (fit.rangeSelected)
        message += QStringLiteral("欄を一つだけ選ぶと、その欄から右下へ貼り付けます。");
    MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("貼り付け"));
    return fit;
}

} // namespace platform

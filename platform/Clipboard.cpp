/*
 * Reads and writes clipboard text, pastes a block into a grid and maps key presses to clipboard
 * commands. A paste leaves the fitting and writing to the grid and only words the refusal from the
 * counts the grid returns.
 */
#include "platform/Clipboard.h"

#include "platform/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

QString clipboardText() {
    // QGuiApplication::clipboard() needs a GUI application object, so a process without one gets
    // the empty result here.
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

Grid::ClipFit pasteBlock(Grid &grid, const QString &text,
                         const std::function<bool(int col)> &takesData) {
    const Grid::ClipFit fit = grid.setClip(text, takesData);
    if (fit.fits())
        return fit;
    // A block written in part would stand merged with what the cells held before: the user
    // hears how large it is and how much room there is, and chooses another place.
    const QString room = fit.rangeSelected
                             ? QStringLiteral("選んだ範囲に入力できる欄は %3 行 %4 列です。")
                             : QStringLiteral("選んだ欄から右下に入力できる欄は %3 行 %4 列です。");
    // The sentence is joined before any arg() call because the room part carries %3 and %4; the
    // four counts then fill the markers in order.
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

ClipboardKey clipboardKeyOf(int keyCode, int shift) {
    constexpr int ShiftOnly = 1;
    constexpr int ControlOnly = 2;
    constexpr int InsertKey = 45;
    constexpr int DeleteKey = 46;
    // The shift state is compared as a whole, not bit by bit, so Ctrl+Shift+V gives 3, matches
    // neither state and ends as None.
    const bool control = shift == ControlOnly;
    const bool shifted = shift == ShiftOnly;
    if (control && (keyCode == 'C' || keyCode == InsertKey))
        return ClipboardKey::Copy;
    if ((control && keyCode == 'X') || (shifted && keyCode == DeleteKey))
        return ClipboardKey::Cut;
    if ((control && keyCode == 'V') || (shifted && keyCode == InsertKey))
        return ClipboardKey::Paste;
    return ClipboardKey::None;
}

} // namespace platform

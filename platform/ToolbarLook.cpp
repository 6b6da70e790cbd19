/*
 * Gives toolbar buttons their pictures and step buttons their common look. toolIcon builds an icon
 * from the two picture files of its name and keeps it in a table for the rest of the run.
 * standardToolIcon maps a shared key to one of these icons, and styleStepButton joins one with a
 * font and, for three of the four roles, a caption. The table has no lock, so the calls must come
 * from one thread.
 */
#include "platform/ToolbarLook.h"

#include "platform/Fonts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>

namespace platform {

namespace {

QString iconName(ToolIcon icon) {
    switch (icon) {
    case ToolIcon::Open:
        return QStringLiteral("open");
    case ToolIcon::Save:
        return QStringLiteral("save");
    case ToolIcon::Print:
        return QStringLiteral("print");
    case ToolIcon::Cut:
        return QStringLiteral("cut");
    case ToolIcon::Copy:
        return QStringLiteral("copy");
    case ToolIcon::Paste:
        return QStringLiteral("paste");
    case ToolIcon::Undo:
        return QStringLiteral("undo");
    case ToolIcon::Redo:
        return QStringLiteral("redo");
    case ToolIcon::Clear:
        return QStringLiteral("clear");
    case ToolIcon::Back:
        return QStringLiteral("back");
    case ToolIcon::Next:
        return QStringLiteral("next");
    case ToolIcon::Confirm:
        return QStringLiteral("confirm");
    case ToolIcon::Pattern:
        return QStringLiteral("pattern");
    case ToolIcon::Bold:
        return QStringLiteral("bold");
    case ToolIcon::Italic:
        return QStringLiteral("italic");
    case ToolIcon::Underline:
        return QStringLiteral("underline");
    case ToolIcon::Grow:
        return QStringLiteral("grow");
    case ToolIcon::Shrink:
        return QStringLiteral("shrink");
    case ToolIcon::AlignLeft:
        return QStringLiteral("align-left");
    case ToolIcon::AlignCenter:
        return QStringLiteral("align-center");
    case ToolIcon::AlignRight:
        return QStringLiteral("align-right");
    case ToolIcon::Example1:
        return QStringLiteral("example1");
    case ToolIcon::Example2:
        return QStringLiteral("example2");
    case ToolIcon::Example3:
        return QStringLiteral("example3");
    case ToolIcon::Example4:
        return QStringLiteral("example4");
    case ToolIcon::Contents:
        return QStringLiteral("contents");
    case ToolIcon::Search:
        return QStringLiteral("search");
    case ToolIcon::Graph:
        return QStringLiteral("graph");
    case ToolIcon::Close:
        return QStringLiteral("close");
    }
    return {};
}

} // namespace

QIcon toolIcon(ToolIcon icon) {
    // One icon a picture for the whole run: the screens that unload and load again on every
    // step (the analysis of variance) then find their pictures decoded already.
    static QHash<int, QIcon> *loaded = [] {
        auto *icons = new QHash<int, QIcon>;
        // Pixmaps must be gone before the application object is, so this routine empties the table
        // while the application is being destroyed. The table itself stays allocated, which leaves
        // no destructor to run later. The lambda needs no capture because the pointer is static.
        qAddPostRoutine([] { loaded->clear(); });
        return icons;
    }();
    const int key = static_cast<int>(icon);
    const auto found = loaded->constFind(key);
    if (found != loaded->constEnd())
        return *found;
    // Each picture comes in 16 and 32 pixels ("@2x"), the larger for high-resolution displays.
    const QString base = QStringLiteral(":/icons/") + iconName(icon);
    QIcon result;
    result.addFile(base + QStringLiteral(".png"), QSize(16, 16));
    result.addFile(base + QStringLiteral("@2x.png"), QSize(32, 32));
    // QIcon shares its data between copies, so the one kept here and the one returned cost a
    // single set of pictures.
    loaded->insert(key, result);
    return result;
}

QIcon standardToolIcon(const QString &key) {
    static const QHash<QString, ToolIcon> shared = {
        {QStringLiteral("OPEN"), ToolIcon::Open},   {QStringLiteral("SAVE"), ToolIcon::Save},
        {QStringLiteral("PRINT"), ToolIcon::Print}, {QStringLiteral("CUT"), ToolIcon::Cut},
        {QStringLiteral("COPY"), ToolIcon::Copy},   {QStringLiteral("PASTE"), ToolIcon::Paste},
    };
    // The table's keys are in capitals, so the key asked for is raised to match them.
    const auto found = shared.constFind(key.toUpper());
    return found == shared.constEnd() ? QIcon() : toolIcon(*found);
}

void styleStepButton(QAbstractButton *button, StepButton role) {
    if (!button)
        return;
    // The bold 11-point face of the step buttons; the split-pattern button's longer caption
    // keeps its smaller face so that it fits its place.
    const double size = role == StepButton::Pattern ? 9 : 11;
    button->setFont(makeFont(QStringLiteral("ＭＳ Ｐゴシック"), size, true));
    button->setIconSize(QSize(16, 16));
    switch (role) {
    case StepButton::Back:
        button->setIcon(toolIcon(ToolIcon::Back));
        button->setText(QStringLiteral("戻る"));
        break;
    case StepButton::Confirm:
        button->setIcon(toolIcon(ToolIcon::Confirm));
        button->setText(QStringLiteral("確定"));
        break;
    case StepButton::Next:
        button->setIcon(toolIcon(ToolIcon::Next));
        button->setText(QStringLiteral("次へ"));
        // The arrow points the way the button leads: after its caption.
        button->setLayoutDirection(Qt::RightToLeft);
        break;
    case StepButton::Pattern:
        // This role sets no caption, so the button keeps the text its screen gave it.
        button->setIcon(toolIcon(ToolIcon::Pattern));
        break;
    }
}

} // namespace platform

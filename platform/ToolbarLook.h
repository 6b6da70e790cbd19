#pragma once

#include <QIcon>
#include <QString>

class QAbstractButton;

// The one look of the toolbars of both programs: every toolbar button shows a picture of one set
// (drawn for these programs and built into them), and the step buttons laid over the step
// toolbars (back, confirm, next and the screens' own step actions) look alike on every screen.
namespace platform {

enum class ToolIcon {
    Open,
    Save,
    Print,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    Clear,
    Back,
    Next,
    Confirm,
    Pattern,
    Bold,
    Italic,
    Underline,
    Grow,
    Shrink,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Example1,
    Example2,
    Example3,
    Example4,
    Contents,
    Search,
    Graph,
    Close,
};

QIcon toolIcon(ToolIcon icon);

// The picture of a toolbar button whose key the screens share: "OPEN", "SAVE", "PRINT", "CUT",
// "COPY" and "PASTE" (in any case). A null icon for any other key.
QIcon standardToolIcon(const QString &key);

// The step buttons: a picture and a caption in the step buttons' bold face. Each role has its
// caption ("戻る", "確定", "次へ"); a button whose screen gives it another caption (the
// split-pattern button's "分割パターン") keeps it. The colours stay the screens' own.
enum class StepButton { Back, Confirm, Next, Pattern };
void styleStepButton(QAbstractButton *button, StepButton role);

} // namespace platform

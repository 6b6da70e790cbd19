#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>

namespace platform {
class Grid;
}

// The back-data window. Its grid holds the back-data table, laid out like the evaluation
// screen's level-mean grid; no menu or button shows the window, which serves as the store of
// the means the term assembly reads back. It is loaded, hidden, at the first touch of its grid.
class frm7Back : public platform::FormOf<frm7Back> {
    friend class platform::FormOf<frm7Back>;
    frm7Back() = default;

public:
    QPointer<QPushButton> Command1; // "閉じる"
    // Captions over the class layout's column groups, in a frame on the grid's left edge.
    QPointer<QFrame> FramelblNamae;
    platform::ControlArray<platform::Label> lblNamae{this}; // 0 to 4
    QPointer<platform::Grid> flxGrid;

    void Command1_Click();
    void flxGrid_Scroll();

protected:
    void build() override;
    void Form_Load() override;
};

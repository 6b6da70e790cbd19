#pragma once

#include "shell/SupportDialog.h"

// Starts the array selection tool. The dialog shares the explanation dialogs' design but is never
// shown: the operation loads it and leaves it hidden.
class frm44Spt : public platform::FormOf<frm44Spt, SupportInfoDialog> {
    friend class platform::FormOf<frm44Spt, SupportInfoDialog>;
    frm44Spt() = default;

public:
    // Starts a new instance of the selection tool, without arguments and without waiting for it.
    // A start that fails is reported in a message box.
    void Rsenteigo();
    // The folder the selection tool is started from; empty (the default) is this program's own
    // folder, where the two programs are installed together.
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

protected:
    QString dialogCaption() const override;
    int helpTopic() const override { return 1044; }
    QString explanation() const override;

private:
    QString m_programFolder;
};

#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// A dialog service for tests: the answers are given in advance and every box, input box and file
// dialog that the code under test shows is recorded. It installs itself for its lifetime.
//
// It does not fail a test by itself (the programs link this layer, not the test framework): a box
// that finds no answer for it, or a queued answer that its buttons cannot give, is answered with
// the documented default below and described in unexpected(), which a fixture checks at its end:
//   - message box: its default button (what Enter would press);
//   - input box: "" (as if cancelled);
//   - file dialog: cancelled.
namespace platform {

class ScriptedDialogs : public DialogService {
public:
    struct Box {
        QString text;
        QString title; // as shown: the application's title when the box had none of its own
        MsgButtons buttons;
        MsgIcon icon;
        int defaultButton;
        MsgResult answer; // what the box returned
    };
    struct Input {
        QString prompt;
        QString title;
        QString defaultText;
        QString answer;
    };
    enum class FileKind { Open, Save };
    struct File {
        FileKind kind;
        QString filter;
        QString initialPath;
        std::optional<QString> answer;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // Answers, each used by the next box of its kind, in the order given. pressEnter answers the
    // next message box with its default button, as the Enter key would.
    void answer(MsgResult result);
    void pressEnter();
    void answerInput(const QString &text);
    void cancelInput();
    void answerFile(const QString &path);
    void cancelFile();

    const std::vector<Box> &boxes() const { return m_boxes; }
    const std::vector<Input> &inputs() const { return m_inputs; }
    const std::vector<File> &files() const { return m_files; }
    // The texts of the message boxes shown, in order.
    QStringList boxTexts() const;

    // What went against the script; empty when every dialog found a fitting answer.
    const QStringList &unexpected() const { return m_unexpected; }
    // Answers given but never asked for.
    int unusedAnswers() const;
    // Forgets the answers given but never asked for, so that the next box of a new step finds
    // only the answers given for it.
    void dropUnusedAnswers();

    MsgResult messageBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                         const std::optional<QString> &title, int defaultButton = 0) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const QString &defaultText) override;
    std::optional<QString> openFileName(QWidget *parent, const QString &filter,
                                        const QString &initialPath) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &filter,
                                        const QString &initialPath) override;

private:
    std::optional<QString> fileDialog(FileKind kind, const QString &filter,
                                      const QString &initialPath);

    DialogService *m_previous = nullptr;
    std::deque<std::optional<MsgResult>> m_results; // nothing: the default button
    std::deque<QString> m_texts;
    std::deque<std::optional<QString>> m_fileAnswers;
    std::vector<Box> m_boxes;
    std::vector<Input> m_inputs;
    std::vector<File> m_files;
    QStringList m_unexpected;
};

} // namespace platform

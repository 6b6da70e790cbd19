/*
 * Answers dialogs from three queues filled in advance, one each for message boxes, input boxes and
 * file dialogs, and records what was shown. A dialog takes the front entry of its own queue, so
 * the order matters within a kind but not between kinds. When the queue is empty or the answer
 * does not fit, the dialog still returns a default, and a line is added to the unexpected list.
 * The object is the active dialog service from its construction to its destruction.
 */
#include "platform/ScriptedDialogs.h"

#include <algorithm>

namespace platform {

namespace {

QString resultName(MsgResult result) {
    switch (result) {
    case MsgResult::OK:
        return QStringLiteral("OK");
    case MsgResult::Cancel:
        return QStringLiteral("Cancel");
    case MsgResult::Yes:
        return QStringLiteral("Yes");
    case MsgResult::No:
        return QStringLiteral("No");
    case MsgResult::TryAgain:
        return QStringLiteral("TryAgain");
    case MsgResult::Continue:
        return QStringLiteral("Continue");
    }
    return {};
}

QString buttonNames(MsgButtons buttons) {
    QStringList names;
    for (MsgResult result : buttonsOf(buttons))
        names << resultName(result);
    return names.join(QLatin1Char('/'));
}

} // namespace

// The value returned by setDialogService() is kept as the service to put back. Nested instances
// must therefore end in reverse order, or a destroyed one could be installed again.
ScriptedDialogs::ScriptedDialogs() : m_previous(setDialogService(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    setDialogService(m_previous);
}

void ScriptedDialogs::answer(MsgResult result) {
    m_results.push_back(result);
}

void ScriptedDialogs::pressEnter() {
    // An empty entry stands for the default button, which is known only once the box is shown.
    m_results.push_back(std::nullopt);
}

void ScriptedDialogs::answerInput(const QString &text) {
    m_texts.push_back(text);
}

void ScriptedDialogs::cancelInput() {
    // Cancelling is queued as a null string, which the caller sees as empty, just like an empty
    // answer.
    m_texts.push_back(QString());
}

void ScriptedDialogs::answerFile(const QString &path) {
    m_fileAnswers.push_back(path);
}

void ScriptedDialogs::cancelFile() {
    // Here cancelling is an entry without a value, so it stays distinct from an empty path.
    m_fileAnswers.push_back(std::nullopt);
}

QStringList ScriptedDialogs::boxTexts() const {
    QStringList texts;
    for (const Box &box : m_boxes)
        texts << box.text;
    return texts;
}

int ScriptedDialogs::unusedAnswers() const {
    return static_cast<int>(m_results.size() + m_texts.size() + m_fileAnswers.size());
}

void ScriptedDialogs::dropUnusedAnswers() {
    // Only the queues are emptied; the recorded dialogs and the unexpected list stay.
    m_results.clear();
    m_texts.clear();
    m_fileAnswers.clear();
}

MsgResult ScriptedDialogs::messageBox(const QString &text, MsgButtons buttons, MsgIcon icon,
                                      const std::optional<QString> &title, int defaultButton) {
    const QList<MsgResult> offered = buttonsOf(buttons);
    // The default counts from 0 and is held within the offered buttons: with two of them, 5 gives
    // the second and -1 the first. At least one button must be offered.
    const MsgResult fallback = offered[std::clamp<qsizetype>(defaultButton, 0, offered.size() - 1)];
    MsgResult result = fallback;
    if (m_results.empty()) {
        // Both values go into one arg() call, so a "%2" inside the box's own text is not replaced.
        m_unexpected << QStringLiteral("message box \"%1\" (%2) had no scripted answer")
                            .arg(text, buttonNames(buttons));
    } else {
        // The entry is used up even if the box cannot give it, so a wrong answer does not shift to
        // the next box.
        const std::optional<MsgResult> queued = m_results.front();
        m_results.pop_front();
        if (!queued) {
            result = fallback;
        } else if (offered.contains(*queued)) {
            result = *queued;
        } else {
            m_unexpected << QStringLiteral("message box \"%1\" (%2) cannot answer %3")
                                .arg(text, buttonNames(buttons), resultName(*queued));
        }
    }
    // Recorded last, so that the entry holds the answer really returned, a fallback included.
    m_boxes.push_back({text, boxTitle(title), buttons, icon, defaultButton, result});
    return result;
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &title,
                                  const QString &defaultText) {
    QString result;
    if (m_texts.empty()) {
        m_unexpected << QStringLiteral("input box \"%1\" had no scripted answer").arg(prompt);
    } else {
        result = m_texts.front();
        m_texts.pop_front();
    }
    m_inputs.push_back({prompt, title, defaultText, result});
    return result;
}

std::optional<QString> ScriptedDialogs::openFileName(QWidget *, const QString &filter,
                                                     const QString &initialPath) {
    return fileDialog(FileKind::Open, filter, initialPath);
}

std::optional<QString> ScriptedDialogs::saveFileName(QWidget *, const QString &filter,
                                                     const QString &initialPath) {
    return fileDialog(FileKind::Save, filter, initialPath);
}

std::optional<QString> ScriptedDialogs::fileDialog(FileKind kind, const QString &filter,
                                                   const QString &initialPath) {
    // Stays without a value, meaning cancelled, unless a queued path replaces it.
    std::optional<QString> result;
    if (m_fileAnswers.empty()) {
        m_unexpected << QStringLiteral("%1 dialog had no scripted answer")
                            .arg(kind == FileKind::Open ? QStringLiteral("open")
                                                        : QStringLiteral("save"));
    } else {
        result = m_fileAnswers.front();
        m_fileAnswers.pop_front();
    }
    m_files.push_back({kind, filter, initialPath, result});
    return result;
}

} // namespace platform

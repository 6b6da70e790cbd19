#pragma once

#include "platform/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

// A disk that is full after `bytes` bytes of any file, for as long as the object lives: the
// process's file-size limit is lowered, and the signal that would end the process at the limit
// is ignored, so a write past it fails as a full disk makes it fail. Every test runs in a process
// of its own, and the limit goes back when the object does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        m_ok = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        m_ok = m_ok && setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        if (m_ok)
            setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_ok; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_ok = false;
};

inline QByteArray fileBytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `save`, which writes over `file` (already on the disk) through a screen's own command,
// on a disk that is full after four bytes (every screen file is longer), and checks what that
// must leave behind: the old file byte for byte, no temporary file beside it, and one message
// that says the file could not be written. The message box is answered here.
inline void expectFullDiskKeepsOldFile(platform::ScriptedDialogs &dialogs, const QString &file,
                                       const std::function<void()> &save) {
    const QByteArray before = fileBytesOf(file);
    constexpr rlim_t Room = 4;
    ASSERT_GT(before.size(), static_cast<qsizetype>(Room)) << "the old file must not fit either";
    const QStringList folderBefore = QFileInfo(file).dir().entryList(QDir::Files);
    const std::size_t boxesBefore = dialogs.boxes().size();
    dialogs.answer(platform::MsgResult::OK);
    {
        FileSizeLimit full(Room);
        ASSERT_TRUE(full.active());
        save();
    }
    EXPECT_EQ(fileBytesOf(file), before);
    EXPECT_EQ(QFileInfo(file).dir().entryList(QDir::Files), folderBefore);
    ASSERT_EQ(dialogs.boxes().size(), boxesBefore + 1);
    EXPECT_TRUE(dialogs.boxes().back().text.contains(QStringLiteral("書き込めませんでした")))
        << dialogs.boxes().back().text.toStdString();
}

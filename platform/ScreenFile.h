#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The two rules every screen file of both programs keeps on its way to and from the disk:
//
// - Saving never costs the user the old file. The new bytes go to a temporary file in the same
//   folder, unbuffered, so that every error of the write comes back at once, and the temporary
//   file replaces the target only after all of it was written, flushed and checked. A full disk
//   or a file-size limit fails the save with a message; the old file stays byte for byte and no
//   temporary file is left behind.
// - Opening a file that is refused changes nothing, not even the file name the screen's
//   "上書き" writes to: the name is taken only once the whole file was read and applied.
namespace platform {

// The outcome of writing a file; the message is meant for the user, ready for a message box.
struct FileResult {
    bool ok = true;
    QString message;

    explicit operator bool() const { return ok; }
};

// Writes `bytes` as the whole content of `path` under the first rule above. On failure the
// message says that the file could not be written, and why.
FileResult writeFileAtomically(const QString &path, const QByteArray &bytes);

// Runs `read` with `fileName` (the screen's own file name) set to `chosen`, and keeps that name
// only when `read` reports success; otherwise the name goes back to what it was. The reader
// reads the file named by `fileName`, shows its own message when it refuses the file, and
// changes nothing on the screens unless it returns true.
bool readUnderName(QString &fileName, const QString &chosen, const std::function<bool()> &read);

} // namespace platform

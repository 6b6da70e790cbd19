#include "platform/ScreenFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

FileResult writeFileAtomically(const QString &path, const QByteArray &bytes) {
    if (path.isEmpty())
        return {false, QStringLiteral("ファイル名が指定されていません。")};
    const auto failure = [&path](const QString &reason) {
        return FileResult{false, QStringLiteral("ファイル「%1」に書き込めませんでした。%2")
                                     .arg(QDir::toNativeSeparators(path), reason)};
    };
    if (QFileInfo(path).isDir())
        return failure(QStringLiteral("同じ名前のフォルダーがあります。"));

    // Unbuffered: a small file would otherwise wait in the device's buffer until the commit,
    // whose own flush does not stop a cut file from replacing the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting(); // the temporary file goes when `file` does
            return failure(reason);
        }
        written += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(file.errorString());
    return {};
}

bool readUnderName(QString &fileName, const QString &chosen, const std::function<bool()> &read) {
    const QString previous = fileName;
    fileName = chosen;
    if (read())
        return true;
    fileName = previous;
    return false;
}

} // namespace platform

#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace testsupport {

// A template for QTemporaryDir in memory where the machine has one: every save of the program
// commits through fsync, which on a disk costs milliseconds, and the tests that save tens of
// thousands of files measure the encoding, not the disk.
inline QString fastTempTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/orvista-test-XXXXXX");
}

} // namespace testsupport

#pragma once

#include <QString>

// Starting another program of the system (Orvista starts Kavlow) from the program folder: a new
// process on every call, detached, with no arguments and no shell; the caller does not wait for
// it and keeps nothing of it.
namespace platform {

struct StartResult {
    bool started = false;
    QString error; // why not, in words for a message box; empty when started

    explicit operator bool() const { return started; }
};

// Starts programFolder() + "/" + name.
StartResult startProgram(const QString &name);
// Starts folder + "/" + name; a folder that already ends in a separator gets no second one.
StartResult startProgramIn(const QString &folder, const QString &name);

} // namespace platform

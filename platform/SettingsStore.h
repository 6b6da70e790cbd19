#pragma once

#include <QString>

// The per-user settings store that both programs share. Every application name is one INI file
// in the same per-user folder: the shared name (SharedSettingsApp) through which the two
// programs leave each other their signals, and each program's own name (exeName()) for its
// options. Each call reads or writes the file at once, so a value written by one program is
// seen by the other while both run.
//
// Failures are silent, as the screens expect of this store: a value that cannot be read gives
// the default, and a write or delete that fails leaves the store as it was.
namespace platform {

inline constexpr char SharedSettingsApp[] = "halvorn_Quentarix_Rox7";

// The folder under the user's settings location that holds the store's files.
inline constexpr char SettingsFolderName[] = "OrvistaKavlow";

QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = {});
void SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value);
// Deletes the section with all its keys; a section that does not exist is the usual case.
void DeleteSetting(const QString &app, const QString &section);

} // namespace platform

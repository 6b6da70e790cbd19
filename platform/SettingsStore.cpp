/*
 * Keeps text values in one INI file per application name, opening a new QSettings for each call.
 * Writes and deletions are followed by sync(), so they do not wait in memory.
 */
#include "platform/SettingsStore.h"

#include <QSettings>

namespace platform {

namespace {

QSettings store(const QString &app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromLatin1(SettingsFolderName), app);
}

} // namespace

QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue) {
    if (app.isEmpty() || section.isEmpty() || key.isEmpty())
        return defaultValue;
    QSettings settings = store(app);
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    // A stored empty string is still valid and is returned as it is; only a missing key gives the
    // default.
    return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value) {
    if (app.isEmpty() || section.isEmpty() || key.isEmpty())
        return;
    QSettings settings = store(app);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
}

void DeleteSetting(const QString &app, const QString &section) {
    // The section check matters most here: QSettings::remove() with an empty name would delete
    // every key of the application.
    if (app.isEmpty() || section.isEmpty())
        return;
    QSettings settings = store(app);
    settings.remove(section);
    settings.sync();
}

} // namespace platform

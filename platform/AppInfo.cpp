/*
 * Keeps the title, version and folder in file-level strings that the setters overwrite, and
 * converts between pixels and twips. An empty title or folder falls back to what Qt reports about
 * the running executable; the version has no fallback.
 */
#include "platform/AppInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {
QString g_title;
QString g_version;
QString g_folder;
} // namespace

int twipsToPixels(double twips) {
    // The division is in floating point, so 37.5 twips is 2.5 pixels and rounds to 2.
    return static_cast<int>(std::nearbyint(twips / TwipsPerPixel));
}

double pixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * TwipsPerPixel;
}

QString programFolder() {
    QString dir = g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The size test stops at one character, so "/" survives while "C:/app//" becomes "C:/app".
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

void setProgramFolder(const QString &folder) {
    g_folder = folder;
}

QString exeName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString applicationTitle() {
    return g_title.isEmpty() ? exeName() : g_title;
}

void setApplicationTitle(const QString &title) {
    g_title = title;
}

QString versionText() {
    return g_version;
}

void setVersionText(const QString &version) {
    g_version = version;
}

QSize screenSizeTwips() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
    return {px.width() * TwipsPerPixel, px.height() * TwipsPerPixel};
}

} // namespace platform

#pragma once

#include <QSize>
#include <QString>

// Facts about the running program that the screens ask for: its folder, title, version and
// the twips in which every screen is laid out.
namespace platform {

// Screens are laid out in twips; Qt's device-independent pixel is 1/96 inch, so one pixel is
// always 15 twips, whatever the physical resolution of the display.
inline constexpr int TwipsPerPixel = 15;

int twipsToPixels(double twips); // rounded to the nearest pixel, halves to even
double pixelsToTwips(int pixels);

// The program's folder with forward slashes and no trailing separator (a root folder keeps
// its one separator).
QString programFolder();
// Tests: the folder programFolder() answers from now on, as if the program lay there; an empty
// folder gives the program's own folder again.
void setProgramFolder(const QString &folder);
// The program's file name without folder or extension ("Orvista", "Kavlow"); also the name of
// its own section of the settings store.
QString exeName();
// The application title shown by message boxes that have no title of their own.
QString applicationTitle();
void setApplicationTitle(const QString &title);
// "8.14.1" for Orvista, "8.9.7" for Kavlow.
QString versionText();
void setVersionText(const QString &version);

// Size of the primary display's work area, in twips.
QSize screenSizeTwips();

} // namespace platform

#pragma once

#include "platform/PrintTestSupport.h"
#include "platform/Printers.h"
#include "shell/basPrterDiaLog.h"
#include "shell/frmPrint.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The current printer writes every document to the next numbered PDF file of a temporary
// folder, in portrait, with the real document-settings dialog put back at the end.
class PrintedPdfs {
public:
    PrintedPdfs() {
        platform::printToPdfFolder(folder.path());
        platform::currentPrinterTarget().setOrientation(platform::Orientation::Portrait);
    }
    ~PrintedPdfs() { platform::setDocumentSettingsDialog({}); }

    QString file(int number) const {
        return folder.filePath(QStringLiteral("print-%1.pdf").arg(number, 3, 10, QLatin1Char('0')));
    }
    // The documents written so far, in order.
    QStringList files() const {
        QStringList paths;
        for (const QString &name :
             QDir(folder.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            paths << folder.filePath(name);
        return paths;
    }

    QTemporaryDir folder;
};

// A finished PDF: its header, and its end-of-file marker once the writer closed it.
inline bool isCompletePdf(const QString &path) {
    const QByteArray bytes = printtest::readAll(path);
    return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
}

// A screen printed as its image rather than as text.
inline bool holdsScreenImage(const QString &path) {
    return printtest::readAll(path).contains("/Subtype /Image");
}

inline frmPrint &printDialog() {
    return frmPrint::instance();
}

// "印刷" of the open dialog, clicked.
inline void pressPrint() {
    ASSERT_TRUE(frmPrint::isLoaded() && printDialog().visible());
    QTest::mouseClick(printDialog().Command2, Qt::LeftButton);
}

// "設定" of the open dialog, where the user turns the paper to landscape and accepts.
inline void chooseLandscapeInDocumentSettings() {
    platform::setDocumentSettingsDialog([](QPrinter &printer, QWidget *) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    QTest::mouseClick(printDialog().Command1, Qt::LeftButton);
}

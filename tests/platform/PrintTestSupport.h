#pragma once

#include "platform/PrintTarget.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reading back the PDF files the printer tests write, without a PDF library: Qt's PDF writer
// leaves page objects and their media boxes in plain text.
namespace printtest {

inline QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool isPdf(const QString &path) {
    return readAll(path).startsWith("%PDF");
}

// "595x842" (portrait A4) or "842x595" (landscape), one per page in page order.
inline QStringList pageShapes(const QString &path) {
    static const QRegularExpression mediaBox(
        QStringLiteral(R"(/MediaBox \[0 0 ([0-9]+)(?:\.[0-9]*)? ([0-9]+)(?:\.[0-9]*)?\])"));
    QStringList shapes;
    auto it = mediaBox.globalMatch(QString::fromLatin1(readAll(path)));
    while (it.hasNext()) {
        const auto match = it.next();
        shapes << match.captured(1) + QLatin1Char('x') + match.captured(2);
    }
    return shapes;
}

inline int pageCount(const QString &path) {
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"));
    return int(QString::fromLatin1(readAll(path)).count(page));
}

// A page in the manner of the table prints, written once for both kinds of target: a title
// centred on the page, a dot-shaded header row, cell texts standing on their cells' bottom edges
// and black rules. Coordinates are page twips; ratio scales the font sizes only.
inline void drawSampleTable(platform::PrintTarget &target, double ratio) {
    const double left = 2000, top = 2000, columnWidth = 2000, rowHeight = 400;
    const int columns = 4, rows = 3;
    const QColor lightCyan(0, 255, 255);
    const double step = 28.35;
    for (double x = step; x <= columns * columnWidth; x += step)
        for (double y = step; y <= rowHeight; y += step)
            target.pset(left + x, top + y, lightCyan);

    target.setFontSize(12 * ratio);
    const QStringList cells = {QStringLiteral("No"), QStringLiteral("データ"),
                               QStringLiteral("サンプル数"), QStringLiteral("実験")};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString text = r == 0 ? cells[c] : QString::number(12.5 * (r + c));
            target.setCurrentX(left + c * columnWidth + (columnWidth - target.textWidth(text)) / 2);
            target.setCurrentY(top + (r + 1) * rowHeight - target.textHeight(text));
            target.print(text);
        }
    }

    const QString title = QStringLiteral("実験名　テスト用の表");
    target.setCurrentX((target.pageWidthTwips() - target.textWidth(title)) / 2);
    target.setCurrentY(top - target.textHeight(title) - 113.4);
    target.print(title);

    for (int r = 0; r <= rows; ++r)
        target.line(left, top + r * rowHeight, left + columns * columnWidth, top + r * rowHeight);
    for (int c = 0; c <= columns; ++c)
        target.line(left + c * columnWidth, top, left + c * columnWidth, top + rows * rowHeight);
}

} // namespace printtest

#include "platform/PrinterTarget.h"

#include "PrintTestSupport.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using platform::PrinterTarget;

namespace {

const QColor LightCyan(0, 255, 255);

// Where the printer was asked for dots, in page twips, page by page.
using Pages = std::vector<std::vector<QPointF>>;

// The shadings of the table prints, each as they draw it: columns outer, rows inner, the step
// added up in single precision as the data grid does.
Pages shadings() {
    Pages pages(2);
    std::vector<QPointF> &page = pages[0];
    const float step = 28.35f;
    const auto block = [&](double left, double top, int columns, int rows) {
        double x = step;
        for (int c = 0; c < columns; ++c, x += step) {
            double y = step;
            for (int r = 0; r < rows; ++r, y += step)
                page.emplace_back(left + x, top + y);
        }
    };
    block(1000, 1000, 160, 130); // a whole page of heading: more dots than one batch holds
    // Two bands whose columns interleave, as the array print shades its heading row and its runs.
    block(1500, 6000, 20, 4);
    block(1510, 6400, 19, 9);
    block(8000, 6000, 1, 7);           // one column
    block(9000, 6000, 11, 1);          // one row
    block(10500, 7000, 1, 1);          // one dot on a row of its own, among others
    pages[1].emplace_back(3000, 3000); // a page whose only dot is alone
    return pages;
}

QImage render(const QString &pdf, int page, int dpi, const QString &base) {
    const int status =
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                           QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                           QString::number(page), QStringLiteral("-singlefile"), pdf, base});
    return status == 0 ? QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32)
                       : QImage();
}

int differingPixels(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Separate spots of ink on the page (touching pixels, diagonals included, make one spot).
int inkSpots(const QImage &image) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(size_t(w) * h, 0);
    int spots = 0;
    std::vector<QPoint> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0) * w + x0] || image.pixel(x0, y0) == qRgb(255, 255, 255))
                continue;
            ++spots;
            stack.assign(1, QPoint(x0, y0));
            seen[size_t(y0) * w + x0] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h || seen[size_t(y) * w + x] ||
                            image.pixel(x, y) == qRgb(255, 255, 255))
                            continue;
                        seen[size_t(y) * w + x] = 1;
                        stack.emplace_back(x, y);
                    }
            }
        }
    return spots;
}

} // namespace

// The printer writes a shading as a few bands instead of one rectangle a dot; on paper every dot
// must stay where a rectangle of its own would have put it, as a PDF viewer draws it at low and
// high resolution alike.
TEST(PrintedDotShading, LandsOnTheSamePixelsAsOneRectangleADot) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        << "pdftoppm (poppler-utils) draws the pages";
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    const QString reference = folder.filePath(QStringLiteral("reference.pdf"));
    const Pages pages = shadings();

    PrinterTarget printer;
    printer.setDevice(QStringLiteral("PDF"), PrinterTarget::Kind::PdfFile);
    printer.setPdfFileNameProvider([&]() -> std::optional<QString> { return printed; });
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            printer.newPage();
        for (const QPointF &dot : pages[p])
            printer.pset(dot.x(), dot.y(), LightCyan);
    }
    ASSERT_TRUE(printer.endDoc().done());

    // The same dots, each a square one 300-dpi printer dot wide centred on its point, on a
    // printer set up as the target sets up its own.
    {
        QPrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(reference);
        device.setFullPage(true);
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(QPageLayout::Portrait);
        QPainter painter(&device);
        const double perTwip = printer.devicePixelsPerTwip();
        const double side = 1440.0 / 300 * perTwip;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (p > 0)
                device.newPage();
            std::vector<QRectF> squares;
            for (const QPointF &dot : pages[p])
                squares.emplace_back(dot.x() * perTwip - side / 2, dot.y() * perTwip - side / 2,
                                     side, side);
            painter.setPen(Qt::NoPen);
            painter.setBrush(LightCyan);
            painter.drawRects(squares.data(), int(squares.size()));
        }
    }
    ASSERT_EQ(printtest::pageCount(printed), int(pages.size()));

    for (int page = 1; page <= int(pages.size()); ++page)
        for (int dpi : {72, 150, 300}) {
            SCOPED_TRACE(testing::Message() << "page " << page << " at " << dpi << " dpi");
            const QImage got = render(printed, page, dpi, folder.filePath(QStringLiteral("got")));
            const QImage want =
                render(reference, page, dpi, folder.filePath(QStringLiteral("want")));
            ASSERT_FALSE(want.isNull());
            EXPECT_EQ(differingPixels(got, want), 0);
            if (dpi == 300) { // the dots stand apart there: one spot of ink each
                EXPECT_EQ(inkSpots(got), int(pages[size_t(page) - 1].size()));
            }
        }
}

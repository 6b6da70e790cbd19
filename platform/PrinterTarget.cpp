#include "platform/PrinterTarget.h"

#include "platform/AppInfo.h"
#include "platform/DotLattice.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

namespace platform {

namespace {

// Lines and dots are one dot of a 300 dpi printer: fine enough for the ruled tables, and a dot
// shading that still shows as a light tint on paper.
constexpr double PrinterDotTwips = 1440.0 / 300.0;

QPageLayout::Orientation toQt(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

PrinterTarget::PrinterTarget() = default;

PrinterTarget::~PrinterTarget() {
    // A document left open when the program ends is sent, as the printer would at exit.
    if (m_state == State::Open)
        endDoc();
}

void PrinterTarget::setDevice(const QString &name, Kind kind) {
    if (isPrinting())
        endDoc();
    m_deviceName = name;
    m_kind = kind;
    m_printer.reset();
}

void PrinterTarget::setPdfFileNameProvider(PdfFileNameProvider provider) {
    m_pdfFileName = std::move(provider);
}

void PrinterTarget::setPageSize(const QPageSize &size) {
    if (!size.isValid())
        return;
    m_pageSize = size;
    if (m_printer && m_state != State::Open)
        applyPageLayout();
}

void PrinterTarget::setOrientation(Orientation orientation) {
    m_orientation = orientation;
    // While a page is open the change reaches the printer for the pages that follow.
    if (m_printer)
        m_printer->setPageOrientation(toQt(orientation));
}

double PrinterTarget::pageWidthTwips() const {
    return surfaceTwips().width();
}

double PrinterTarget::pageHeightTwips() const {
    return surfaceTwips().height();
}

QSizeF PrinterTarget::surfaceTwips() const {
    const QSizeF mm = m_pageSize.size(QPageSize::Millimeter);
    const QSizeF portrait(mm.width() * TwipsPerMillimetre, mm.height() * TwipsPerMillimetre);
    return m_orientation == Orientation::Landscape ? portrait.transposed() : portrait;
}

double PrinterTarget::devicePerTwip() const {
    // The page is measured at 56.7 twips per millimetre, so map that millimetre onto the paper's.
    return printer().resolution() / (25.4 * TwipsPerMillimetre);
}

QPaintDevice *PrinterTarget::metricsDevice() const {
    return &printer();
}

double PrinterTarget::dotTwips() const {
    return PrinterDotTwips;
}

void PrinterTarget::fillDots(QPainter &painter, const QVector<QRectF> &dots) {
    fillDotLattices(painter, dots);
}

QPrinter &PrinterTarget::printer() const {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (m_kind == Kind::PdfFile)
            m_printer->setOutputFormat(QPrinter::PdfFormat);
        else
            m_printer->setPrinterName(m_deviceName);
        applyPageLayout();
    }
    return *m_printer;
}

void PrinterTarget::applyPageLayout() const {
    QPrinter &p = *m_printer;
    p.setFullPage(true); // coordinates from the paper's edge
    p.setPageSize(m_pageSize);
    p.setPageOrientation(toQt(m_orientation));
}

bool PrinterTarget::prepareDocument() {
    QPrinter &p = printer();
    if (m_kind == Kind::PdfFile) {
        const std::optional<QString> file = m_pdfFileName ? m_pdfFileName() : std::nullopt;
        if (!file || file->isEmpty()) {
            m_state = State::Cancelled;
            m_problem =
                QStringLiteral("PDF ファイルの名前が指定されなかったため、印刷しませんでした。");
            return false;
        }
        m_lastPdfFile = *file;
        // The PDF writer does not say why it could not start; find out here, without
        // disturbing a file that is already there.
        QFile probe(*file);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            m_state = State::Failed;
            m_problem = QStringLiteral("PDF ファイル「%1」を書き込めません。").arg(*file);
            return false;
        }
        probe.close();
        p.setOutputFileName(*file);
    } else if (!p.isValid()) {
        m_state = State::Failed;
        m_problem = QStringLiteral("プリンター「%1」が見つかりません。").arg(m_deviceName);
        return false;
    }
    applyPageLayout();
    p.setDocName(exeName());
    p.setCreator(exeName());
    return true;
}

bool PrinterTarget::beginDocument() {
    if (!prepareDocument())
        return false;
    if (!m_painter.begin(&printer())) {
        m_state = State::Failed;
        m_problem =
            m_kind == Kind::PdfFile
                ? QStringLiteral("PDF ファイル「%1」を書き込めません。").arg(m_lastPdfFile)
                : QStringLiteral("プリンター「%1」で印刷を始められません。").arg(m_deviceName);
        return false;
    }
    m_state = State::Open;
    m_pageHasDrawing = false;
    m_pageBreakPending = false;
    return true;
}

QPainter *PrinterTarget::painterForDrawing() {
    if (m_state == State::Idle && !beginDocument())
        return nullptr;
    if (m_state != State::Open)
        return nullptr;
    if (m_pageBreakPending) {
        // The page is started only now, so an orientation set after newPage() still shapes it.
        m_printer->newPage();
        m_pageBreakPending = false;
    }
    m_pageHasDrawing = true;
    return &m_painter;
}

QPainter *PrinterTarget::freshPagePainter() {
    flushDots();
    if (m_state == State::Open && m_pageHasDrawing)
        newPage();
    return painterForDrawing();
}

void PrinterTarget::cls() {
    flushDots();
    resetPosition();
}

void PrinterTarget::newPage() {
    flushDots();
    // A page with nothing on it is never sent: a break before any drawing, a second break in a
    // row, or a break just before endDoc() costs no paper.
    if (m_state == State::Open && m_pageHasDrawing) {
        m_pageBreakPending = true;
        m_pageHasDrawing = false;
    }
    resetPosition();
}

PrintResult PrinterTarget::endDoc() {
    flushDots();
    PrintResult result;
    switch (m_state) {
    case State::Idle:
        break;
    case State::Open: {
        const bool ended = m_painter.end();
        if (!ended || m_printer->printerState() == QPrinter::Error)
            result = PrintResult::failure(
                m_kind == Kind::PdfFile
                    ? QStringLiteral("PDF ファイル「%1」を書き込めませんでした。")
                          .arg(m_lastPdfFile)
                    : QStringLiteral("プリンター「%1」で印刷できませんでした。").arg(m_deviceName));
        break;
    }
    case State::Failed:
        result = PrintResult::failure(m_problem);
        break;
    case State::Cancelled:
        result = PrintResult::cancelled(m_problem);
        break;
    }
    m_state = State::Idle;
    m_problem.clear();
    m_pageHasDrawing = false;
    m_pageBreakPending = false;
    resetPosition();
    return result;
}

PrintResult PrinterTarget::printTextDocument(const QTextDocument &document) {
    // The text is a document of its own: whatever was pending goes out first.
    if (isPrinting()) {
        const PrintResult pending = endDoc();
        if (pending.failed())
            return pending;
    }
    if (!prepareDocument())
        return endDoc();
    document.print(m_printer.get());
    if (m_printer->printerState() == QPrinter::Error)
        return PrintResult::failure(
            QStringLiteral("プリンター「%1」で印刷できませんでした。").arg(m_deviceName));
    return {};
}

} // namespace platform

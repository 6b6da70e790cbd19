#include "platform/PrinterTarget.h"

#include "platform/AppInfo.h"
#include "platform/DotLattice.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// Lines and dots are one dot of a 300 dpi printer: fine enough for the ruled tables, and a dot
// shading that still shows as a light tint on paper.
constexpr double PrinterDotTwips = 1440.0 / 300.0;

QPageLayout::Orientation toQt(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QString cannotWritePdf(const QString &file) {
    return QStringLiteral("PDF ファイル「%1」を書き込めませんでした。").arg(file);
}

// The PDF writer does not report a write that failed (a full disk), so the file is checked
// itself: it must end with the cross-reference table and its trailer, and every object the
// table lists must stand where the table says; a piece lost anywhere in the file cuts the end
// off or shifts the objects after it.
bool isWholePdf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || !bytes.startsWith("%PDF-"))
        return false;
    const QByteArray end = bytes.trimmed();
    if (!end.endsWith("%%EOF"))
        return false;
    const qsizetype startxref = end.lastIndexOf("startxref");
    if (startxref < 0)
        return false;
    const QByteArray tail = end.mid(startxref + 9, end.size() - 5 - (startxref + 9)).trimmed();
    bool ok = false;
    const qsizetype table = tail.toLongLong(&ok);
    if (!ok || table <= 0 || table >= startxref || !bytes.mid(table).startsWith("xref"))
        return false;
    const qsizetype trailer = bytes.indexOf("trailer", table);
    if (trailer < 0 || trailer > startxref)
        return false;
    const QList<QByteArray> lines = bytes.mid(table + 4, trailer - table - 4).trimmed().split('\n');
    qint64 object = 0;
    qint64 left = 0; // entries still due in the current subsection
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (left == 0) {
            if (fields.size() != 2)
                return false;
            bool firstOk = false, countOk = false;
            object = fields[0].toLongLong(&firstOk);
            left = fields[1].toLongLong(&countOk);
            if (!firstOk || !countOk || object < 0 || left < 0)
                return false;
            continue;
        }
        if (fields.size() != 3)
            return false;
        bool offsetOk = false;
        const qint64 offset = fields[0].toLongLong(&offsetOk);
        if (!offsetOk || offset < 0 || offset >= table)
            return false;
        // An object number that was handed out and never written keeps offset 0.
        if (fields[2] == "n" && offset > 0 &&
            !bytes.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"))
            return false;
        ++object;
        --left;
    }
    return left == 0;
}

// The file a print to `path` replaces: where a symbolic link leads, through any chain of links,
// also when the file there does not exist yet, so the link stays a link, as it does for the
// screen files.
QString fileBehindLinks(const QString &path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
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
        m_pdfTarget = fileBehindLinks(*file);
        // The PDF writer does not say why it could not start; find out here, without
        // disturbing a file that is already there: that file must be one the user may replace,
        // and its folder must take the temporary file.
        const QString cannotWrite =
            QStringLiteral("PDF ファイル「%1」を書き込めません。").arg(*file);
        const QFileInfo target(m_pdfTarget);
        if (target.exists()) {
            QFile probe(m_pdfTarget);
            if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
                m_state = State::Failed;
                m_problem = cannotWrite;
                return false;
            }
        }
        QTemporaryFile temporary(m_pdfTarget + QStringLiteral(".XXXXXX"));
        temporary.setAutoRemove(false);
        if (!temporary.open()) {
            m_state = State::Failed;
            m_problem = cannotWrite;
            return false;
        }
        m_pdfTempFile = temporary.fileName();
        // The finished file has the permissions the chosen one had, or those of a new file.
        temporary.setPermissions(target.exists()
                                     ? QFile::permissions(m_pdfTarget)
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
        temporary.close();
        p.setOutputFileName(m_pdfTempFile);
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
        abandonPdfDocument();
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
        const bool written = m_painter.end() && m_printer->printerState() != QPrinter::Error;
        if (m_kind == Kind::PdfFile)
            result = finishPdfFile(written);
        else if (!written)
            result = PrintResult::failure(
                QStringLiteral("プリンター「%1」で印刷できませんでした。").arg(m_deviceName));
        break;
    }
    case State::Failed:
        abandonPdfDocument();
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
    const bool written = m_printer->printerState() != QPrinter::Error;
    if (m_kind == Kind::PdfFile)
        return finishPdfFile(written);
    if (!written)
        return PrintResult::failure(
            QStringLiteral("プリンター「%1」で印刷できませんでした。").arg(m_deviceName));
    return {};
}

PrintResult PrinterTarget::finishPdfFile(bool written) {
    if (m_pdfTempFile.isEmpty())
        return PrintResult::failure(cannotWritePdf(m_lastPdfFile));
    if (!written || !isWholePdf(m_pdfTempFile)) {
        abandonPdfDocument();
        return PrintResult::failure(cannotWritePdf(m_lastPdfFile));
    }
    // Renamed over the chosen file (or the file its link leads to) in one step, so that file is
    // at every moment either the older one or the new one, whole.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(m_pdfTempFile.toStdU16String()),
                            std::filesystem::path(m_pdfTarget.toStdU16String()), error);
    if (error) {
        abandonPdfDocument();
        return PrintResult::failure(cannotWritePdf(m_lastPdfFile));
    }
    m_pdfTempFile.clear();
    return {};
}

void PrinterTarget::abandonPdfDocument() {
    // A PDF writer that failed a write stays failed: the next document gets a new one.
    m_printer.reset();
    if (m_pdfTempFile.isEmpty())
        return;
    QFile::remove(m_pdfTempFile);
    m_pdfTempFile.clear();
}

} // namespace platform

#pragma once

#include "platform/PrintTarget.h"

#include <QPageSize>
#include <QPainter>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QTextDocument;

namespace platform {

// The printer as a drawing target: an installed printer, or a PDF file whose name is asked for
// when a document starts. A document starts with the first drawing and is sent by endDoc().
//
// A PDF document is written to a temporary file beside the chosen one and takes the chosen name
// only once it was written whole, so a print that fails (a full disk) leaves an older file of
// that name as it was.
//
// Nothing here fails loudly: when the printer cannot be opened (no such printer, a PDF file that
// cannot be written, no file name given) the drawings of that document are dropped, the position
// bookkeeping goes on as usual, and endDoc() reports what happened.
class PrinterTarget : public PrintTarget {
public:
    enum class Kind { Printer, PdfFile };
    // Asked for the PDF file's name when a document starts; no name cancels the document.
    using PdfFileNameProvider = std::function<std::optional<QString>()>;

    // A PDF printer with no file name provider; give it one, or a printer name, before printing.
    PrinterTarget();
    ~PrinterTarget() override;

    // Which printer this is. A document still open on the old one is sent first.
    void setDevice(const QString &name, Kind kind);
    QString deviceName() const { return m_deviceName; }
    Kind kind() const { return m_kind; }
    void setPdfFileNameProvider(PdfFileNameProvider provider);
    // The PDF file of the last document started on a PDF printer.
    QString lastPdfFile() const { return m_lastPdfFile; }

    // The paper; A4 unless the printer's document settings chose another.
    QPageSize pageSize() const { return m_pageSize; }
    void setPageSize(const QPageSize &size);

    Orientation orientation() const override { return m_orientation; }
    // Shapes the next page started: the first page before anything is drawn, else the page
    // after the next newPage() (also when set right after newPage(), before drawing on it).
    void setOrientation(Orientation orientation) override;
    double pageWidthTwips() const override;
    double pageHeightTwips() const override;

    // Paper cannot be wiped: cls() only puts the current point back to the top-left corner.
    void cls() override;
    void newPage() override;
    PrintResult endDoc() override;

    // A document has been started and not yet ended.
    bool isPrinting() const { return m_state != State::Idle; }

    // For drawings outside the printer vocabulary (the image of a screen): a painter in device
    // units on a page with nothing drawn on it yet, starting the document or a new page as needed;
    // nullptr when the printer cannot print (endDoc() then says why).
    QPainter *freshPagePainter();
    double devicePixelsPerTwip() const { return devicePerTwip(); }

    // Prints formatted text as a document of its own, paginated with the text layout's own margins.
    PrintResult printTextDocument(const QTextDocument &document);

protected:
    QSizeF surfaceTwips() const override;
    double devicePerTwip() const override;
    QPaintDevice *metricsDevice() const override;
    QPainter *painterForDrawing() override;
    double dotTwips() const override;
    // The page keeps every drawing operation: a shading is stated by its lattices, not dot by dot.
    void fillDots(QPainter &painter, const QVector<QRectF> &dots) override;

private:
    enum class State { Idle, Open, Failed, Cancelled };

    QPrinter &printer() const;
    void applyPageLayout() const;
    // Gets the device ready for a document (PDF file name, printer present); on failure it records
    // why and returns false.
    bool prepareDocument();
    bool beginDocument();
    // Ends a PDF document: the written file replaces the chosen one when it is whole, else it is
    // removed; either way the temporary file is gone afterwards.
    PrintResult finishPdfFile(bool written);
    // Removes the temporary file of a document that failed, and the writer with it.
    void abandonPdfDocument();

    QString m_deviceName;
    Kind m_kind = Kind::PdfFile;
    PdfFileNameProvider m_pdfFileName;
    QString m_lastPdfFile;
    QString m_pdfTempFile; // what the PDF writer writes to while a document is open
    QString m_pdfTarget;   // the file the print replaces: the chosen one, or where its link leads
    QPageSize m_pageSize{QPageSize::A4};
    Orientation m_orientation = Orientation::Portrait;

    mutable std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    State m_state = State::Idle;
    QString m_problem;
    bool m_pageHasDrawing = false;
    bool m_pageBreakPending = false;
};

} // namespace platform

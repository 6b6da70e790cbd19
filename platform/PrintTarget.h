#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

class QPainter;
class QPaintDevice;
class QWidget;

// One drawing interface for everything the programs print: the printer (a real printer or a PDF
// file) and the preview pictures on the screens. A page drawing is written once against this
// interface, so what the preview shows is what the printer prints.
//
// Coordinates are in the target's current scale: twips (1440 per inch, 567 per centimetre),
// centimetres, or a user scale that maps a rectangle of the caller's choosing onto the whole
// drawing area. On the printer the drawing area is the whole sheet, measured from the paper edge.
namespace platform {

// Scale units; the values are the codes the screens use.
enum class ScaleMode { User = 0, Twips = 1, Centimetres = 7 };

// Paper orientation; the values are the codes the screens keep (1 portrait, 2 landscape).
enum class Orientation { Portrait = 1, Landscape = 2 };

inline constexpr double TwipsPerCentimetre = 567.0;
// Pages are measured at 56.7 twips per millimetre, so A4 is 11907 × 16839.9 twips and a
// centimetre on paper is exactly 567 twips.
inline constexpr double TwipsPerMillimetre = 56.7;

// The face every target starts with and returns to with setDefaultFont().
inline const QString DefaultPrintFontName = QStringLiteral("ＭＳ Ｐゴシック");
inline constexpr double DefaultPrintFontSize = 10.0;

// What became of a print. Helpers return it and let the caller decide what the user sees.
struct PrintResult {
    enum class Status {
        Done,      // sent, or nothing was pending
        Cancelled, // the user declined (for example the PDF file name was not given)
        Failed,    // no printer, the file could not be written, the printer refused the job
    };
    Status status = Status::Done;
    QString message; // why it failed or was cancelled, in the user's language

    bool failed() const { return status == Status::Failed; }
    bool done() const { return status == Status::Done; }
    static PrintResult failure(const QString &why) { return {Status::Failed, why}; }
    static PrintResult cancelled(const QString &why) { return {Status::Cancelled, why}; }
};

class PrintTarget {
public:
    PrintTarget();
    virtual ~PrintTarget();
    PrintTarget(const PrintTarget &) = delete;
    PrintTarget &operator=(const PrintTarget &) = delete;

    // --- The page imitated: always twips, whatever the scale ---
    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual double pageWidthTwips() const = 0;
    virtual double pageHeightTwips() const = 0;

    // --- Scale ---
    ScaleMode scaleMode() const { return m_scaleMode; }
    // Twips and centimetres put the origin at the drawing area's top-left corner; User keeps the
    // last user scale.
    void setScaleMode(ScaleMode mode);
    // Maps (left, top)–(left + width, top + height) onto the whole drawing area; switches to
    // ScaleMode::User. A zero width or height is ignored.
    void setUserScale(double left, double top, double width, double height);
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;

    // --- Font and colour (the face is mapped to an installed face when drawn) ---
    QString fontName() const { return m_fontName; }
    void setFontName(const QString &name);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points);
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool bold);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &colour);
    void setDefaultFont();
    // The font as drawn: mapped face, size and weight.
    QFont font() const;

    // --- Current point, in the current scale ---
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // --- Text ---
    // Draws the text with its top-left corner at the current point, then moves the point to the
    // start of the next line: x back to the left edge, y down by the text's height.
    void print(const QString &text);
    // Width and height of a text in the current font, in the current scale.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QString()) const;

    // --- Drawing (each moves the current point to its last point) ---
    void line(double x1, double y1, double x2, double y2, const QColor &colour = Qt::black);
    void box(double x1, double y1, double x2, double y2, const QColor &colour = Qt::black,
             bool filled = false);
    // A single dot of the target's finest line width.
    void pset(double x, double y, const QColor &colour);

    // --- Page and document ---
    virtual void cls() = 0;
    virtual void newPage() = 0;
    // Sends what was drawn; with nothing pending it does nothing and reports Done.
    virtual PrintResult endDoc() = 0;
    // Shows what was drawn so far (the preview repaints; the printer has nothing to show).
    virtual void refresh() {}

protected:
    // The drawing area in twips: the sheet for the printer, the picture's inner area for a preview.
    virtual QSizeF surfaceTwips() const = 0;
    // Device units per twip of the drawing area.
    virtual double devicePerTwip() const = 0;
    // The device that text is measured on.
    virtual QPaintDevice *metricsDevice() const = 0;
    // A painter ready to draw in device units, or nullptr when nothing can be drawn (a failed
    // printer); the target starts its document or page here when it needs to.
    virtual QPainter *painterForDrawing() = 0;
    // Called after a batch of drawing so the target can show it.
    virtual void drawingDone() {}
    // Side of a dot and width of a line, in twips of the drawing area.
    virtual double dotTwips() const = 0;
    // Fills a batch of gathered dots (device units) with the painter's brush, dot by dot.
    virtual void fillDots(QPainter &painter, const QVector<QRectF> &dots);

    // Dots are gathered and drawn together; the gathered ones must be drawn before anything
    // else so the order of drawing is kept, and before a page or the document ends.
    void flushDots();
    void discardDots() { m_dots.clear(); }
    void resetPosition();

private:
    QPointF toDevice(double x, double y) const;
    double unitsPerTwipX() const;
    double unitsPerTwipY() const;

    ScaleMode m_scaleMode = ScaleMode::Twips;
    double m_userLeft = 0, m_userTop = 0, m_userWidth = 1, m_userHeight = 1;
    QString m_fontName;
    double m_fontSize = DefaultPrintFontSize;
    bool m_fontBold = false;
    QColor m_foreColor = Qt::black;
    double m_currentX = 0, m_currentY = 0;

    QVector<QRectF> m_dots;
    QColor m_dotColour;
};

// The target's font made small enough, for one text, that the text is no wider than `width`
// (in the current scale): the size stays when the text fits, else it shrinks to fit, though
// never below MinimumSize points. The size in force before comes back when the object goes, so
// a cell's text can be printed whole inside its rules while its neighbours keep the size.
class FittedFont {
public:
    static constexpr double MinimumSize = 4.0;

    FittedFont(PrintTarget &target, const QString &text, double width);
    ~FittedFont();
    FittedFont(const FittedFont &) = delete;
    FittedFont &operator=(const FittedFont &) = delete;

private:
    PrintTarget &m_target;
    double m_size;
};

// The target in twips for as long as the object lives, whatever scale it was left in; the scale
// in force before (a user scale with its rectangle) comes back when the object goes.
class TwipsScale {
public:
    explicit TwipsScale(PrintTarget &target);
    ~TwipsScale();
    TwipsScale(const TwipsScale &) = delete;
    TwipsScale &operator=(const TwipsScale &) = delete;

private:
    PrintTarget &m_target;
    ScaleMode m_mode;
    double m_left, m_top, m_width, m_height;
};

// A screen's own text metrics, in twips: the width and height of a text in the widget's font.
// Drawings that centre a title measured on the screen rather than on the target use these.
double screenTextWidth(const QWidget &screen, const QString &text);
double screenTextHeight(const QWidget &screen, const QString &text = QString());

} // namespace platform

/*
 * Drawing goes through one QPainter to a device whose engine appends lines, rectangles and texts
 * to `ops`, stamped with the current `page`, instead of rasterising them. The inherited drawing
 * code asks painterForDrawing() for the painter, which also marks the start of a new drawing; the
 * engine uses that mark to tell a further run of one text from the next text. Flushing dots,
 * turning the page and counting ended documents happen in newPage() and endDoc(). The query
 * methods then only read `ops`, in drawing order.
 */
#pragma once

#include "platform/PrintTarget.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QTextItem>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A print target that keeps what is drawn on it as a list of operations in page twips (one device
// unit a twip, A4 in the orientation set), so tests can read positions, texts and page breaks.
class RecordingTarget : public platform::PrintTarget {
public:
    struct Op {
        enum class Kind { Text, Line, Dot } kind;
        int page;
        QString text;
        QPointF a, b; // text: top-left corner; line: its ends; dot: its centre
        QColor colour;
        double width; // text: its width as drawn, in the font it was drawn in; else 0
    };

    RecordingTarget() : m_device(this) {}
    // The painter stays active from the first drawing on, so it is ended here while the device it
    // paints on still exists.
    ~RecordingTarget() override {
        if (m_painter.isActive())
            m_painter.end();
    }

    std::vector<Op> ops;
    int page = 1;
    int endDocs = 0;

    // Pages count from 1, which leaves 0 free to mean every page. The result holds copies, so it
    // stays valid when more is drawn.
    std::vector<Op> of(Op::Kind kind, int onPage = 0) const {
        std::vector<Op> found;
        for (const Op &op : ops)
            if (op.kind == kind && (onPage == 0 || op.page == onPage))
                found.push_back(op);
        return found;
    }
    std::vector<Op> texts(int onPage = 0) const { return of(Op::Kind::Text, onPage); }
    std::vector<Op> lines(int onPage = 0) const { return of(Op::Kind::Line, onPage); }
    std::vector<Op> dots(int onPage = 0) const { return of(Op::Kind::Dot, onPage); }
    // The first text drawn with this content, or nullptr.
    const Op *text(const QString &content, int onPage = 0) const {
        // The pointer goes into `ops`: drawing more or calling cls() can leave it dangling.
        for (const Op &op : ops)
            if (op.kind == Op::Kind::Text && op.text == content &&
                (onPage == 0 || op.page == onPage))
                return &op;
        return nullptr;
    }
    // For a text drawn inside a ruled table: the vertical rules on its page either side of its
    // middle, at its height. Texts outside every table (titles) have none.
    std::optional<std::pair<double, double>> rulesAround(const Op &text) const {
        // The middle picks the cell even when the text overflows it. A text at x 100 with width 50
        // has its middle at 125; with rules at 90 and 140 the result is (90, 140), and
        // textsAcrossRules() reports it because it ends at 150.
        const double middle = text.a.x() + text.width / 2;
        // Start values far outside any page; one that is still there after the loop means no rule
        // was found on that side.
        double left = -1e18, right = 1e18;
        bool any = false;
        for (const Op &line : ops) {
            if (line.kind != Op::Kind::Line || line.page != text.page || line.a.x() != line.b.x())
                continue;
            const double top = std::min(line.a.y(), line.b.y());
            const double bottom = std::max(line.a.y(), line.b.y());
            // The top edge of the text decides whether a rule stands at its height; both ends of
            // the rule count as inside.
            if (text.a.y() < top || text.a.y() > bottom)
                continue;
            any = true;
            if (line.a.x() <= middle)
                left = std::max(left, line.a.x());
            else
                right = std::min(right, line.a.x());
        }
        // A rule on one side only is not a cell, so it gives no result either.
        if (!any || left < -1e17 || right > 1e17)
            return std::nullopt;
        return std::make_pair(left, right);
    }
    // Texts that cross a rule of the table they stand in, as "text [left, right] at x..x".
    QStringList textsAcrossRules() const {
        QStringList found;
        for (const Op &op : ops) {
            if (op.kind != Op::Kind::Text)
                continue;
            const auto rules = rulesAround(op);
            // A text that just touches a rule still fits; only going past it is reported.
            if (rules && (op.a.x() < rules->first || op.a.x() + op.width > rules->second))
                found << QStringLiteral("%1 [%2, %3] at %4..%5")
                             .arg(op.text)
                             .arg(rules->first)
                             .arg(rules->second)
                             .arg(op.a.x())
                             .arg(op.a.x() + op.width);
        }
        return found;
    }

    // Width of a text in the font last set, in twips of the page.
    double widthTwips(const QString &content) const { return textWidth(content) * twipsPerUnit(); }
    // Text widths come in the units of the scale mode; every mode other than centimetres is taken
    // as twips already.
    double twipsPerUnit() const {
        return scaleMode() == platform::ScaleMode::Centimetres ? platform::TwipsPerCentimetre : 1.0;
    }

    platform::Orientation orientation() const override { return m_orientation; }
    void setOrientation(platform::Orientation o) override { m_orientation = o; }
    // A4 at 567 twips to the centimetre: 21 x 567 = 11907 and 29.7 x 567 = 16839.9.
    double pageWidthTwips() const override {
        return m_orientation == platform::Orientation::Portrait ? 11907 : 16839.9;
    }
    double pageHeightTwips() const override {
        return m_orientation == platform::Orientation::Portrait ? 16839.9 : 11907;
    }
    // Forgets the drawings but leaves the page number and the count of ended documents.
    void cls() override { ops.clear(); }
    void newPage() override {
        // Dots still held back must be drawn before the page number rises, or they would be
        // recorded on the following page.
        flushDots();
        ++page;
    }
    platform::PrintResult endDoc() override {
        flushDots();
        ++endDocs;
        return {};
    }

protected:
    QSizeF surfaceTwips() const override { return {pageWidthTwips(), pageHeightTwips()}; }
    double devicePerTwip() const override { return 1.0; }
    QPaintDevice *metricsDevice() const override { return &m_device; }
    QPainter *painterForDrawing() override {
        if (!m_painter.isActive())
            m_painter.begin(&m_device);
        // Set on every request, so the first text run that follows opens an operation of its own.
        m_newDrawing = true;
        return &m_painter;
    }
    double dotTwips() const override { return 1.0; }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(RecordingTarget *owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // Qt reports only what changed since the last call, so pen and brush are kept. Lines and
        // texts take the pen's colour, dots the brush's.
        void updateState(const QPaintEngineState &state) override {
            if (state.state() & DirtyPen)
                m_pen = state.pen();
            if (state.state() & DirtyBrush)
                m_brush = state.brush();
        }
        // Pixmaps and polygons leave no trace in `ops`.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawLines(const QLineF *lines, int count) override {
            for (int i = 0; i < count; ++i)
                m_owner->ops.push_back({Op::Kind::Line,
                                        m_owner->page,
                                        {},
                                        lines[i].p1(),
                                        lines[i].p2(),
                                        m_pen.color(),
                                        0});
        }
        // Each rectangle counts as a dot: its centre is kept and its size dropped.
        void drawRects(const QRectF *rects, int count) override {
            for (int i = 0; i < count; ++i)
                m_owner->ops.push_back(
                    {Op::Kind::Dot, m_owner->page, {}, rects[i].center(), {}, m_brush.color(), 0});
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override {
            // A text in several faces arrives in runs: they belong to the one text printed.
            const QFontMetricsF metrics(item.font(), m_owner->metricsDevice());
            // Joined only if no new drawing began and the last operation is a text. The position
            // stays that of the first run, while texts and widths add up: runs of 300 and 200
            // twips give one text of 500.
            if (!m_owner->m_newDrawing && !m_owner->ops.empty() &&
                m_owner->ops.back().kind == Op::Kind::Text) {
                m_owner->ops.back().text += item.text();
                m_owner->ops.back().width += metrics.horizontalAdvance(item.text());
                return;
            }
            m_owner->m_newDrawing = false;
            // Qt passes the baseline, so the ascent is taken off to get the top edge: baseline
            // 1200 with ascent 200 gives 1000.
            m_owner->ops.push_back({Op::Kind::Text,
                                    m_owner->page,
                                    item.text(),
                                    QPointF(p.x(), p.y() - metrics.ascent()),
                                    {},
                                    m_pen.color(),
                                    metrics.horizontalAdvance(item.text())});
        }
        Type type() const override { return User; }

    private:
        RecordingTarget *m_owner;
        QPen m_pen;
        QBrush m_brush;
    };

    class Device : public QPaintDevice {
    public:
        explicit Device(RecordingTarget *owner) : m_engine(owner) {}
        QPaintEngine *paintEngine() const override { return &m_engine; }

    protected:
        // At 1440 units an inch one unit is one twip, which makes font metrics come out in twips.
        // The square of 20000 units holds A4 either way round and is about 352 mm wide.
        int metric(PaintDeviceMetric m) const override {
            switch (m) {
            case PdmWidth:
            case PdmHeight:
                return 20000;
            case PdmWidthMM:
            case PdmHeightMM:
                return 352;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 1440;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 1 << 24;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return 0;
            }
        }

    private:
        mutable Engine m_engine;
    };

    platform::Orientation m_orientation = platform::Orientation::Portrait;
    // Mutable because const methods such as metricsDevice() hand it out as a non-const pointer. It
    // is declared before the painter, so it is destroyed after it.
    mutable Device m_device;
    QPainter m_painter;
    bool m_newDrawing = false;
};

#pragma once

#include "platform/PrintTarget.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <algorithm>
#include <functional>
#include <memory>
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
    };

    RecordingTarget() : m_device(this) {}
    ~RecordingTarget() override {
        if (m_painter.isActive())
            m_painter.end();
    }

    std::vector<Op> ops;
    int page = 1;
    int endDocs = 0;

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
        for (const Op &op : ops)
            if (op.kind == Op::Kind::Text && op.text == content &&
                (onPage == 0 || op.page == onPage))
                return &op;
        return nullptr;
    }
    // Width of a text in the font last set, in twips of the page.
    double widthTwips(const QString &content) const { return textWidth(content) * twipsPerUnit(); }
    double twipsPerUnit() const {
        return scaleMode() == platform::ScaleMode::Centimetres ? platform::TwipsPerCentimetre : 1.0;
    }

    platform::Orientation orientation() const override { return m_orientation; }
    void setOrientation(platform::Orientation o) override { m_orientation = o; }
    double pageWidthTwips() const override {
        return m_orientation == platform::Orientation::Portrait ? 11907 : 16839.9;
    }
    double pageHeightTwips() const override {
        return m_orientation == platform::Orientation::Portrait ? 16839.9 : 11907;
    }
    void cls() override { ops.clear(); }
    void newPage() override {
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
        void updateState(const QPaintEngineState &state) override {
            if (state.state() & DirtyPen)
                m_pen = state.pen();
            if (state.state() & DirtyBrush)
                m_brush = state.brush();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawLines(const QLineF *lines, int count) override {
            for (int i = 0; i < count; ++i)
                m_owner->ops.push_back({Op::Kind::Line,
                                        m_owner->page,
                                        {},
                                        lines[i].p1(),
                                        lines[i].p2(),
                                        m_pen.color()});
        }
        void drawRects(const QRectF *rects, int count) override {
            for (int i = 0; i < count; ++i)
                m_owner->ops.push_back(
                    {Op::Kind::Dot, m_owner->page, {}, rects[i].center(), {}, m_brush.color()});
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override {
            // A text in several faces arrives in runs: they belong to the one text printed.
            if (!m_owner->m_newDrawing && !m_owner->ops.empty() &&
                m_owner->ops.back().kind == Op::Kind::Text) {
                m_owner->ops.back().text += item.text();
                return;
            }
            m_owner->m_newDrawing = false;
            const QFontMetricsF metrics(item.font(), m_owner->metricsDevice());
            m_owner->ops.push_back({Op::Kind::Text,
                                    m_owner->page,
                                    item.text(),
                                    QPointF(p.x(), p.y() - metrics.ascent()),
                                    {},
                                    m_pen.color()});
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
    mutable Device m_device;
    QPainter m_painter;
    bool m_newDrawing = false;
};

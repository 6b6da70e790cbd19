#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <map>

namespace platform {
class PictureBox;
}

// The elements a result graph is made of: labels and lines placed on a picture box in the box's
// own scale. A graph window keeps them in arrays named as its layout names them (element 0 the
// hidden template, the others loaded from it on demand), sets their places and captions, and
// draws them all onto its picture boxes whenever the graph changes, so that what the window
// keeps and what the boxes show never differ.
namespace results {

struct GraphLabel {
    bool visible = false;
    double left = 0;
    double top = 0;
    double width = 495;
    double height = 255;
    QString caption;
    double fontSize = 9.75;
    bool bold = false;
    bool border = false;
    // The label's ground; an invalid colour leaves the box's own ground showing.
    QColor back;
    QColor fore = Qt::black;
    enum class Align { Left, Centre, Right } align = Align::Centre;
    // The caption is drawn only when it fits the width whole (the band segments' numbers).
    bool captionOnlyWhole = false;
    // A caption wider than the label is drawn in a smaller font so that it fits (the scale's
    // tick labels).
    bool shrinkToFit = false;

    QRectF rect() const { return {left, top, width, height}; }
    bool contains(double x, double y) const;
};

struct GraphLine {
    bool visible = false;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    QColor colour = Qt::black;
    int width = 1; // pixels
};

// Elements by index. Loading an element that exists leaves it as it is; a new one is a copy of
// element 0, hidden.
template <class Element> class ElementArray {
public:
    Element &load(int index) {
        auto found = m_items.find(index);
        if (found != m_items.end())
            return found->second;
        Element copy = m_items[0];
        copy.visible = false;
        return m_items.emplace(index, copy).first->second;
    }
    bool exists(int index) const { return m_items.contains(index); }
    Element &operator[](int index) { return load(index); }
    const Element *find(int index) const {
        const auto found = m_items.find(index);
        return found == m_items.end() ? nullptr : &found->second;
    }
    // Every element but the template.
    void unloadAll() {
        const Element model = m_items[0];
        m_items.clear();
        m_items.emplace(0, model);
    }
    const std::map<int, Element> &items() const { return m_items; }

private:
    std::map<int, Element> m_items{{0, Element{}}};
};

// Draws a label: its ground, its border and its caption (centred, left or right as the label
// says, at its top), in the box's scale.
void drawLabel(platform::PictureBox &box, const GraphLabel &label);
void drawLine(platform::PictureBox &box, const GraphLine &line);

// The caption of a number as a plain number: the shortest form, no grouping, at most 15
// significant digits ("2.5", "18.5", "37").
QString plainNumber(double value);

} // namespace results

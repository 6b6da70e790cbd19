#pragma once

#include <QDebug>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

namespace platform {

class Form;

class ControlArrayBase {
public:
    // An array owned by a screen is emptied when the screen unloads: its controls are destroyed
    // then and the next load's build() sets them again.
    explicit ControlArrayBase(Form *owner);
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase &) = delete;
    ControlArrayBase &operator=(const ControlArrayBase &) = delete;

    // Forgets every element and every wiring.
    virtual void clear() = 0;

protected:
    // Gives `to` the look of `from`: geometry, font, colours, texts, alignment and the
    // properties of the kinds of control the screens load at run time (labels, buttons, text
    // boxes, lines, shapes). Visibility is not copied.
    static void copyLook(const QWidget *from, QWidget *to);
    static void discard(QObject *element);

private:
    Form *m_owner;
};

// Controls that share a name and a handler and are told apart by an index, e.g. Text1(0..6) or
// Label1 with the indices 1, 2, 3, 5, 6, 7. The array keeps exactly the indices it was given;
// handlers receive the index.
template <class T> class ControlArray : public ControlArrayBase {
    static_assert(std::is_base_of_v<QObject, T>);

public:
    explicit ControlArray(Form *owner = nullptr) : ControlArrayBase(owner) {}

    // Element `index`, or nullptr (with a warning) when the array has no such element.
    T *operator[](int index) const {
        const auto found = m_elements.find(index);
        if (found == m_elements.end() || !found->second) {
            qWarning("Control array element %d does not exist", index);
            return nullptr;
        }
        return found->second;
    }
    bool exists(int index) const {
        const auto found = m_elements.find(index);
        return found != m_elements.end() && found->second;
    }
    std::vector<int> indices() const {
        std::vector<int> result;
        for (const auto &[index, element] : m_elements)
            if (element)
                result.push_back(index);
        return result;
    }
    int count() const { return static_cast<int>(indices().size()); }
    int lbound() const {
        const auto all = indices();
        return all.empty() ? 0 : all.front();
    }
    int ubound() const {
        const auto all = indices();
        return all.empty() ? -1 : all.back();
    }

    // A designed element (from build()).
    T *set(int index, T *element) {
        m_elements[index] = element;
        for (const auto &wiring : m_wirings)
            wiring(index, element);
        return element;
    }

    // Creates element `index` at run time with the look of element 0, in the same container and
    // hidden until shown. Loading an element that exists returns it unchanged.
    T *load(int index) requires std::is_base_of_v<QWidget, T> {
        if (exists(index))
            return m_elements[index];
        T *model = exists(0) ? m_elements[0].data() : nullptr;
        if (!model) {
            qWarning("Control array has no element 0 to load element %d from", index);
            return nullptr;
        }
        T *element = new T(model->parentWidget());
        element->hide();
        copyLook(model, element);
        if constexpr (requires(T & to, const T &from) { to.copyLookFrom(from); })
            element->copyLookFrom(*model);
        element->raise();
        m_loaded.insert(index);
        return set(index, element);
    }

    // Unloads an element loaded at run time; designed elements stay. The control is destroyed
    // once the event loop is reached, so its own handler may unload it.
    void unload(int index) {
        if (!m_loaded.contains(index)) {
            qWarning("Control array element %d was not loaded at run time", index);
            return;
        }
        m_loaded.erase(index);
        const auto found = m_elements.find(index);
        if (found != m_elements.end()) {
            discard(found->second);
            m_elements.erase(found);
        }
    }

    // Runs `wiring(index, element)` for every element now and for every element set or loaded
    // later, e.g. to connect the shared handler.
    void wire(std::function<void(int, T *)> wiring) {
        for (const auto &[index, element] : m_elements)
            if (element)
                wiring(index, element);
        m_wirings.push_back(std::move(wiring));
    }

    // Connects `signal` of every element to `handler(index)`.
    template <class Signal, class Handler>
    void connectEach(Signal signal, QObject *context, Handler handler) {
        wire([signal, context, handler](int index, T *element) {
            QObject::connect(element, signal, context, [handler, index] { handler(index); });
        });
    }

    void clear() override {
        m_elements.clear();
        m_loaded.clear();
        m_wirings.clear();
    }

private:
    std::map<int, QPointer<T>> m_elements;
    std::set<int> m_loaded;
    std::vector<std::function<void(int, T *)>> m_wirings;
};

} // namespace platform

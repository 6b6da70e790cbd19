/*
 * Routes reads and writes of the seven node boxes either to the live Text1 controls or, while a
 * Trial exists, to that trial's own arrays. The Trial constructor publishes itself through one
 * file-wide pointer and the destructor clears it, so the accessors switch over without their
 * callers knowing. The screen argument is ignored during a trial.
 */
#include "lineargraph/NodeBoxes.h"

#include "lineargraph/LinearGraphForm.h"

#include <QLineEdit>

namespace NodeBoxes {

namespace {

Trial *running = nullptr;

bool isNode(int box) {
    return box >= 0 && box < NodeCount;
}

} // namespace

Trial::Trial(const std::array<QString, NodeCount> &texts,
             const std::array<bool, NodeCount> &visible)
    : m_texts(texts), m_visible(visible) {
    running = this;
}

Trial::~Trial() {
    running = nullptr;
}

// Writes the array directly, because going through setText would count the new entry as a refusal.
void Trial::put(int box, const QString &text) {
    if (isNode(box))
        m_texts[box] = text;
}

bool inTrial() {
    return running != nullptr;
}

void noteRefusal(int box, int code, const QString &reason) {
    // Later refusals are dropped, so a code noted before a check empties the box survives the -1
    // that setText then passes.
    if (running && running->refusedBox < 0) {
        running->refusedBox = box;
        running->refusedCode = code;
        running->refusedReason = reason;
    }
}

QString text(LinearGraphForm &screen, int box) {
    if (running)
        return isNode(box) ? running->m_texts[box] : QString();
    const QLineEdit *edit = screen.Text1.exists(box) ? screen.Text1[box] : nullptr;
    return edit ? edit->text() : QString();
}

void setText(LinearGraphForm &screen, int box, const QString &text) {
    if (running) {
        // A check that changes an entry has refused it, with or without a message.
        if (isNode(box) && running->m_texts[box] != text) {
            noteRefusal(box, -1);
            running->m_texts[box] = text;
        }
        return;
    }
    if (QLineEdit *edit = screen.Text1.exists(box) ? screen.Text1[box] : nullptr)
        edit->setText(text);
}

bool visible(LinearGraphForm &screen, int box) {
    if (running)
        return isNode(box) && running->m_visible[box];
    const QLineEdit *edit = screen.Text1.exists(box) ? screen.Text1[box] : nullptr;
    return edit && !edit->isHidden();
}

void setVisible(LinearGraphForm &screen, int box, bool on) {
    if (running) {
        if (isNode(box))
            running->m_visible[box] = on;
        return;
    }
    if (QLineEdit *edit = screen.Text1.exists(box) ? screen.Text1[box] : nullptr)
        edit->setVisible(on);
}

// For "AB", place 2 gives "B" and place 3 gives an empty string.
QString placeOf(const QString &text, int place) {
    if (place < 1 || place > text.size())
        return {};
    return text.mid(place - 1, 1);
}

// QChar::isUpper would also accept full-width capitals.
bool isCapital(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool isSmall(QChar c) {
    return c >= u'a' && c <= u'z';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace NodeBoxes

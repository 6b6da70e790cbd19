#include "lineargraph/NodeBoxes.h"

#include "lineargraph/LinearGraphForm.h"

#include <QLineEdit>

namespace NodeBoxes {

QString text(LinearGraphForm &screen, int box) {
    const QLineEdit *edit = screen.Text1.exists(box) ? screen.Text1[box] : nullptr;
    return edit ? edit->text() : QString();
}

void setText(LinearGraphForm &screen, int box, const QString &text) {
    if (QLineEdit *edit = screen.Text1.exists(box) ? screen.Text1[box] : nullptr)
        edit->setText(text);
}

bool visible(LinearGraphForm &screen, int box) {
    const QLineEdit *edit = screen.Text1.exists(box) ? screen.Text1[box] : nullptr;
    return edit && !edit->isHidden();
}

void setVisible(LinearGraphForm &screen, int box, bool on) {
    if (QLineEdit *edit = screen.Text1.exists(box) ? screen.Text1[box] : nullptr)
        edit->setVisible(on);
}

QString placeOf(const QString &text, int place) {
    if (place < 1 || place > text.size())
        return {};
    return text.mid(place - 1, 1);
}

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

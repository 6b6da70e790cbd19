#pragma once

#include <QString>

#include <array>

class LinearGraphForm;

// Reading and writing the seven node boxes Text1(0..6) of a linear-graph screen. Every write
// goes through the box's text, so the screen's change handling runs for it at once, as it does
// for typing.
namespace NodeBoxes {

constexpr int NodeCount = 7;

QString text(LinearGraphForm &screen, int box);
void setText(LinearGraphForm &screen, int box, const QString &text);
// The box's own Visible flag: a node the graph hides stays hidden while the screen itself is
// hidden, and a shown node counts as visible even before the screen is shown.
bool visible(LinearGraphForm &screen, int box);
void setVisible(LinearGraphForm &screen, int box, bool on);

// Entries judged by the node checks before any box holds them (a linear-graph file's, say).
// While a Trial is alive the node boxes of every screen read and write its own seven texts
// instead, and a check that refuses an entry records the refusal here instead of showing its
// message or emptying a box. One trial at a time.
class Trial {
public:
    Trial(const std::array<QString, NodeCount> &texts, const std::array<bool, NodeCount> &visible);
    ~Trial();
    Trial(const Trial &) = delete;
    Trial &operator=(const Trial &) = delete;

    // Puts an entry into the trial's box as the user would type it, before its checks run.
    void put(int box, const QString &text);

    // The first refusal: its box and message code, or the text of a check that has no code;
    // refusedBox is -1 while none.
    int refusedBox = -1;
    int refusedCode = -1;
    QString refusedReason;

private:
    friend QString text(LinearGraphForm &, int);
    friend void setText(LinearGraphForm &, int, const QString &);
    friend bool visible(LinearGraphForm &, int);
    friend void setVisible(LinearGraphForm &, int, bool);
    std::array<QString, NodeCount> m_texts;
    std::array<bool, NodeCount> m_visible;
};

// True while a Trial is alive.
bool inTrial();
// Records a check's refusal of the box's entry in the running Trial (the first one counts), by
// its message code or, for a check without one, by its message.
void noteRefusal(int box, int code, const QString &reason = QString());

// The character at place `place` (from 1) of `text`, or nothing beyond its end.
QString placeOf(const QString &text, int place);
// True for the half-width capitals A to Z, the small letters a to z, the digits 0 to 9.
bool isCapital(QChar c);
bool isSmall(QChar c);
bool isDigit(QChar c);

} // namespace NodeBoxes

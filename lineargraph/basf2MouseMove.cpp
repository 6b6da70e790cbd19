#include "lineargraph/basf2MouseMove.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "platform/Dialogs.h"

#include <QSet>

namespace basf2MouseMove {

namespace {

constexpr int Backspace = 8;
constexpr int Enter = 13;

void collectCapital(const QString &text, int place, QSet<QChar> &used) {
    const QString c = NodeBoxes::placeOf(text, place);
    if (!c.isEmpty() && NodeBoxes::isCapital(c[0]))
        used.insert(c[0]);
}

} // namespace

QString NextFreeFactorLetter(LinearGraphForm &screen, int /*box*/) {
    int filled = 0;
    for (int i = 0; i < NodeBoxes::NodeCount; ++i)
        if (!NodeBoxes::text(screen, i).isEmpty())
            ++filled;
    if (filled == 0)
        return QStringLiteral("A");
    // Every letter is collected: entries the checks would refuse, typed with the assistant off,
    // can bring in more letters than the seven boxes normally hold.
    QSet<QChar> used;
    for (int i = 0; i < NodeBoxes::NodeCount; ++i) {
        const QString t = NodeBoxes::text(screen, i);
        if (t.size() == 1) {
            if (t == u"0" && filled == 1)
                return QStringLiteral("A");
            collectCapital(t, 1, used);
        } else if (t.size() == 2) {
            collectCapital(t, 2, used);
        } else if (t.size() > 2) {
            collectCapital(t, 2, used);
            collectCapital(t, 4, used);
        }
    }
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (!used.contains(QChar(c)))
            return QString(QChar(c));
    return QStringLiteral("A");
}

bool OthersEmpty(LinearGraphForm &screen, int box) {
    for (int i = 0; i < NodeBoxes::NodeCount; ++i)
        if (i != box && !NodeBoxes::text(screen, i).isEmpty())
            return false;
    return true;
}

int FindIdleVertex(LinearGraphForm &screen, int box) {
    int count = 0;
    int last = NoIdleVertex;
    for (int i : {0, 1, 3}) {
        if (i == box)
            continue;
        const QString t = NodeBoxes::text(screen, i);
        if (t == u"0" || t == u"ア") {
            ++count;
            last = i;
        }
    }
    if (count == 0)
        return NoIdleVertex;
    return count == 1 ? last : 0;
}

bool StartsLowerCase(LinearGraphForm &screen, int box) {
    const QString t = NodeBoxes::text(screen, box);
    return !t.isEmpty() && NodeBoxes::isSmall(t[0]);
}

QString LowerLetterOf(LinearGraphForm &screen, int /*callerBox*/, int box) {
    const QString t = NodeBoxes::text(screen, box);
    if (t.size() == 1 && NodeBoxes::isCapital(t[0]))
        return t.toLower();
    return QStringLiteral(" ");
}

void FilterNodeKey(int /*box*/, int &KeyAscii) {
    if (KeyAscii >= '0' && KeyAscii <= '9')
        return;
    // Enter after a node's entry is how many users end it: the entry stands as typed, and the
    // key is no character the box refuses.
    if (KeyAscii == Enter) {
        KeyAscii = 0;
        return;
    }
    // Select all, copy, paste, cut and undo (Ctrl+A, C, V, X, Z) are editing commands, not
    // characters typed into the box; the entry checks still see whatever they put there.
    constexpr int CtrlA = 1, CtrlC = 3, CtrlV = 22, CtrlX = 24, CtrlZ = 26;
    if (KeyAscii == CtrlA || KeyAscii == CtrlC || KeyAscii == CtrlV || KeyAscii == CtrlX ||
        KeyAscii == CtrlZ)
        return;
    // A refused key types nothing. Acting as a Backspace, it would delete the character before
    // the caret: the letter the user has just typed.
    if (KeyAscii < 65 || KeyAscii > 122) {
        if (KeyAscii == ' ' || KeyAscii == Backspace)
            return;
        platform::MsgBox(QStringLiteral("原則として英字半角以外不可"));
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == 'E') {
        platform::MsgBox(QStringLiteral("e は誤差として使う関係で　E は使いません "));
        KeyAscii = 0;
    }
}

} // namespace basf2MouseMove

// The node operations that the column-assignment services call back by name on the screen in
// use: the four-level handling of the edges and the two checks that depend on the graph's shape.
#include "lineargraph/LinearGraphForm.h"

#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basNyuRyokuAsist.h"
#include "lineargraph/basStz4and8S.h"

#include <QLineEdit>

namespace {

bool isSmallLetter(QChar c) {
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool isCapitalLetter(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

} // namespace

void LinearGraphForm::taiou4Suijyun(int box) {
    if (!isEdge(box))
        return;
    basStz4and8S::CheckFourLevelMidpoint(S4CoreAorB(box, 1), S4CoreAorB(box, 2), box);
}

void LinearGraphForm::taiou4SuijyunB() {
    for (int box = 0; box < 7; ++box)
        if (isEdge(box) && Text1[box]->text().startsWith(QLatin1Char('4')))
            basStz4and8S::MakeFourLevelColumn(S4CoreAorB(box, 1), S4CoreAorB(box, 2), box);
}

void LinearGraphForm::CyuiCyoutenKomoji(LinearGraphForm &screen, int box) {
    const QString entry = NodeBoxes::text(screen, box);
    if (!isVertex(box) || entry.isEmpty() || !isSmallLetter(entry[0]))
        return;
    const int parent = basNyuRyokuAsist::FindParentNode(screen, box);
    if (parent >= 0 && parent <= 6) {
        // A nested entry needs its parent on a vertex of the graph.
        if (!isVertex(parent)) {
            basNyuRyokuAsist::ShowInputMessage(box, 6);
            NodeBoxes::setText(screen, box, QString());
        }
        return;
    }
    if (entry == QStringLiteral("e"))
        return;
    basNyuRyokuAsist::ShowInputMessage(box, 24);
    NodeBoxes::setText(screen, box, QString());
}

void LinearGraphForm::CyuiSenbunSenKyakuAri(LinearGraphForm &screen, int box) {
    const QString entry = NodeBoxes::text(screen, box);
    const int n = static_cast<int>(entry.size());
    if (n != 1 && n != 2 && n != 4)
        return;
    if (basNyuRyokuAsist::SymbolUsedElsewhere(screen, box, n) != 1 ||
        !isCapitalLetter(entry[n - 1]))
        return;
    const QString endX = NodeBoxes::text(screen, S4CoreAorB(box, 1));
    const QString endY = NodeBoxes::text(screen, S4CoreAorB(box, 2));
    // The letter may stand while it can still become the start of the edge's interaction.
    if (entry == endX || entry == endY)
        return;
    const QString second = entry.mid(1, 1);
    if (second == endX || second == endY)
        return;
    basNyuRyokuAsist::ShowInputMessage(box, 9);
    NodeBoxes::setText(screen, box, n == 1 ? QString() : entry.left(n - 1));
}

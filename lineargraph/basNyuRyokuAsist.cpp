/*
 * Supplies the messages and checks behind typing entries into the graph's nodes. A check elsewhere
 * passes a message code here, which becomes a dialog in normal use and a recorded refusal during a
 * trial. The parent and duplicate checks read the node texts afresh at each call and keep no
 * state, so they judge the graph as it stands.
 */
#include "lineargraph/basNyuRyokuAsist.h"

#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace basNyuRyokuAsist {

namespace {

// Codes no check raises keep their texts: the table is the assistant's whole vocabulary.
const std::array<const char16_t *, 26> Messages = {
    u"遊び列を作るには線分のどちらかの端に入力してください",
    u"因子記号は英字半角大一文字。但し，入力補助として小文字を使う事あり，"
    u"テンプレート又はワンポイント参照",
    u"入力された文字は因子記号として不可",
    u"３水準にするには線分の遊び列とは反対側の端に入力してください，"
    u"テンプレート若しくはワンポイント参照",
    u"４水準にするには線分の中央に入力してください, テンプレート若しくはワンポイント参照",
    u"入れ子の入力は線分の親因子とは反対側の端となります",
    u"入れ子にするには親因子の位置が不適切です",
    u"入れ子にするには親因子の位置と入れ子の入力位置が共に不適切です",
    u"Ｒは外側因子用なので使用を控えます",
    u"既に使用されています",
    u"既に使用されています。交互作用のセットは両端を入力してから",
    u"遊び列を作る数字は ０（ゼロ）です",
    u"３プラス因子記号としてください",
    u"４プラス因子記号としてください",
    u"因子記号が重複しています",
    u"２水準の ２ のみＯＫ",
    u"因子記号を入力してください",
    u"入力できません",
    u"交互作用の場合は二文字表現ですが両端の因子のみで形成されます",
    u"因子は一文字ですが交互作用の場合は二文字表現で両端の因子のみで形成されます",
    u"交互作用を作るには両端の因子を先に入力してください",
    u"英字半角大を入力してください",
    u"数字２を入力します",
    u"遊び列は一個に限定しています",
    u"親因子が見当たりません",
    u"ｅを誤差として取り扱う為Ｅの使用を控えます",
};

} // namespace

// The code is the position in Messages, counted from 0, so inserting or reordering texts would
// change what existing codes say. A code outside the table gives an empty text.
QString InputMessageText(int code) {
    if (code < 0 || code >= static_cast<int>(Messages.size()))
        return {};
    return QString::fromUtf16(Messages[code]);
}

void ShowInputMessage(int box, int code) {
    // Entries on trial are refused quietly: the file that holds them says why.
    if (NodeBoxes::inTrial()) {
        // Noted before the text is looked up, so a code without a message still counts as a
        // refusal in a trial.
        NodeBoxes::noteRefusal(box, code);
        return;
    }
    const QString text = InputMessageText(code);
    if (text.isEmpty())
        return;
    platform::MsgBox(text, 54, QStringLiteral("注意"));
}

// For "bC2D2" the node whose whole text is "B" is the parent; "BC" would not match. If several
// nodes hold the capital, the highest index wins.
int FindParentNode(LinearGraphForm &screen, int box) {
    const QString first = NodeBoxes::text(screen, box).left(1);
    if (first.isEmpty() || !NodeBoxes::isSmall(first[0]))
        return NoParentNode;
    const QString capital = first.toUpper();
    int parent = NoParentNode;
    for (int i = 0; i < NodeBoxes::NodeCount; ++i)
        if (NodeBoxes::text(screen, i) == capital)
            parent = i;
    return parent;
}

// Returns 1 when at least two nodes carry the character at place 1, 2 or 4, where single symbols,
// interaction pairs and nested factors stand. With "A" in one node and "AB" in another, asking for
// place 1 of either gives 1.
int SymbolUsedElsewhere(LinearGraphForm &screen, int box, int place) {
    const QString x = NodeBoxes::placeOf(NodeBoxes::text(screen, box), place);
    if (x.isEmpty())
        return 0;
    int count = 0;
    for (int i = 0; i < NodeBoxes::NodeCount; ++i) {
        const QString t = NodeBoxes::text(screen, i);
        if (NodeBoxes::placeOf(t, 1) == x || NodeBoxes::placeOf(t, 2) == x ||
            NodeBoxes::placeOf(t, 4) == x)
            ++count;
    }
    // The threshold is 2 because the loop also visits the box being checked. A node counts once
    // even if it holds the character in two places.
    return count >= 2 ? 1 : 0;
}

// Mode 1 enables the boxes and 0 disables them; another value leaves them as they are.
void SetNodesEnabled(LinearGraphForm &screen, int mode) {
    if (mode != 0 && mode != 1)
        return;
    for (int i = 0; i < NodeBoxes::NodeCount; ++i)
        if (screen.Text1.exists(i))
            screen.Text1[i]->setEnabled(mode == 1);
}

void OfferInputAssistant(LinearGraphForm &screen) {
    const platform::MsgResult answer =
        platform::MsgBox(QStringLiteral("入力アシストを使いますか？入力エラーを防ぎます"), 36,
                         QStringLiteral("入力アシスト"));
    // Pressing the button toggles the assistant, so it is pressed only to switch it on.
    if (answer == platform::MsgResult::Yes && screen.NyuRyokuAsist == 0 && screen.Command3)
        platform::pressButton(screen.Command3);
    // Shown whatever the answer was, and after the button press, so the assistant is already
    // switched on when a user who agreed reads the hint.
    platform::MsgBox(
        QStringLiteral("入力の時，入力枠の所でマウスを動かしてください候補の因子が現れます"));
}

} // namespace basNyuRyokuAsist

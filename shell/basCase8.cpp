/*
 * Shows the message-box hints that lead the user through three worked examples. The number of the
 * example followed decides the text: most hints hand three texts to showByCase, which shows one or
 * stays silent, while a few build theirs from the captions now on the evaluation screen. The title
 * is shared state, set by the graph-selection hint and used by the hints after it. The two
 * functions at the end tie a hint to a control's mouse events and keep the handler that was there
 * before.
 */
#include "shell/basCase8.h"

#include "evaluation/frm7KandS.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include <QPushButton>
#include <QTimer>

#include <initializer_list>
#include <optional>

namespace basCase8 {

// Hints appear for 1, 2 and 3; with any other value, such as the initial 0, the CaseHint functions
// do nothing.
int CaseStudyNo = 0;
// Holds the latest hint shown and is not cleared when its box closes.
QString CaseHintText;
QString CaseHintTitle;
int CaseHintButtons = 64;

namespace {

// Besides choosing a hint, this guards the array lookups below that use CaseStudyNo - 1 as index.
bool following(std::initializer_list<int> cases) {
    for (const int n : cases)
        if (CaseStudyNo == n)
            return true;
    return false;
}

// Stores the hint and shows it. A title not yet set leaves the box the program's own title.
void show(const QString &text) {
    CaseHintText = text;
    platform::MsgBox(CaseHintText, CaseHintButtons,
                     CaseHintTitle.isEmpty() ? std::optional<QString>() : CaseHintTitle);
}

// The hint of the case followed, from the texts of examples 1, 2 and 3 (an empty text: no hint
// in that example).
void showByCase(const QString &first, const QString &second, const QString &third) {
    const QString texts[] = {first, second, third};
    // The order of the two tests matters: the number is known to be 1 to 3 before it serves as an
    // index. A silent hint leaves CaseHintText as it was.
    if (!following({1, 2, 3}) || texts[CaseStudyNo - 1].isEmpty())
        return;
    show(texts[CaseStudyNo - 1]);
}

// The captions of the evaluation screen's start and next buttons, which name the step that
// example 3's hints talk about.
QString startCaption() {
    // Read anew at each call, because the hints of example 3 depend on the caption the button has
    // at that moment.
    return frm7KandS::instance().Command5->text();
}
QString nextCaption() {
    return frm7KandS::instance().Command1->text();
}

} // namespace

void CaseHintOpenSpec() {
    // Joined to the text of each example: from the next step on, the user is told to right-click
    // the screen for help.
    const QString after = QStringLiteral("次のステップからは画面を右クリックしてください。");
    showByCase(
        QStringLiteral("ファイルより\\KS8-1_1タイル-サンプリング諸元を開いてください。") + after,
        QStringLiteral("ファイルより\\KS8-2_1部品洗浄-サンプリング諸元を開いてください。") + after,
        QStringLiteral("ファイルより\\KS8-3_1擬因子-サンプリング諸元を開いてください。") + after);
}

void CaseHintSelectGraph() {
    // showByCase makes the same test, but the title is looked up before it is called.
    if (!following({1, 2, 3}))
        return;
    const QString titles[] = {QStringLiteral("Ｌ８ケーススタディ１"),
                              QStringLiteral("Ｌ８ケーススタディ２"),
                              QStringLiteral("Ｌ８ケーススタディ３")};
    // Set before the hint is shown, so this box already carries it. It then stays for later hints
    // until another example passes this step.
    CaseHintTitle = titles[CaseStudyNo - 1];
    const QString firstGraph = QStringLiteral("線点図１を選択して、(NEXT)ボタンを押してください。");
    showByCase(firstGraph, firstGraph,
               QStringLiteral("線点図２を選択して、(NEXT)ボタンを押してください。"));
}

void CaseHintOpenLinearGraph() {
    showByCase(QStringLiteral("ファイルから　￥KS8-1_2タイル-線点図　を開いてください。"),
               QStringLiteral("ファイルから　\\KS8-2_2部品洗浄-線点図　を開いてください。"),
               QStringLiteral("ファイルから　\\KS8-3_2擬因子-線点図　を開いてください。"));
}

void CaseHintOpenLevels() {
    // The level-values files are shipped under the name this screen's worked example opens, so
    // the hint names that file for the user to find in the dialog.
    showByCase(
        QStringLiteral("ファイルから　￥KS8-1_3タイル-因子と水準値詳細　を開いてください。"),
        QStringLiteral("ファイルから　\\KS8-2_3部品洗浄-因子と水準値詳細　を開いてください。"),
        QStringLiteral("ファイルから　\\KS8-3_3擬因子-因子と水準値詳細　を開いてください。"));
}

// The wording is the same in all three examples; going through showByCase keeps it silent when no
// example is followed.
void CaseHintArrayScreen() {
    const QString text =
        QStringLiteral("表示された直交表を確認、印刷します。:ここでは必要ありません。");
    showByCase(text, text, text);
}

void CaseHintOpenData() {
    showByCase(QStringLiteral("ファイルから　￥KS8-1_4タイル-データ　を開いてください。"),
               QStringLiteral("ファイルから　\\KS8-2_4部品洗浄-データ　を開いてください。"),
               QStringLiteral("ファイルから　\\KS8-3_4擬因子-データ　を開いてください。"));
}

// Examples 1 and 3 have the user clear two proposed error candidates (E and D, or E and F) before
// pooling, while example 2 pools the proposal as it stands. The letters are fixed text, not read
// from the screen, so they have to agree with the example's data.
void CaseHintPoolFactors() {
    showByCase(QStringLiteral("因子記号　Ｅ、Ｄ　を誤差候補から消去（選択欄の〇印を消去）してから、"
                              "(〇印の因子を誤差に統合します)ボタンを押して下さい。"),
               QStringLiteral("そのまま、(〇印の因子を誤差に統合します)ボタンを押してください。"),
               QStringLiteral("因子記号　Ｅ、Ｆ　を誤差候補から消去（選択欄の〇印を消去）してから、"
                              "(〇印の因子を誤差に統合します)ボタンを押して下さい。"));
}

void CaseHintEvaluate() {
    showByCase(
        QStringLiteral("誤差候補は（ｅ1）になっています。(評価)ボタンを押して下さい。"),
        QStringLiteral("誤差候補は実験間誤差（ｅ１）,(ｅ２）に統合されています。(評価)ボタンを押"
                       "して下さい。"),
        QStringLiteral(
            "誤差候補は実験間誤差（ｅ１) に統合されています。(評価)ボタンを押して下さい。"));
}

// The texts state which error terms were found not significant and pooled. They describe the
// outcome of the steps hinted at before, so a user who pooled other factors would see a different
// result on the screen.
void CaseHintContribution() {
    showByCase(QStringLiteral("各因子は（（ｅ1）はｅ２で有意ではないので，それらの統合された）誤差"
                              "（ｅ）で評価されています。(寄与率)ボタンを押して下さい。"),
               QStringLiteral("各因子は（実験間誤差（ｅ１）は（ｅ２）で有意ではなく、又（ｅ２）はe"
                              "３で有意ではないのでそれらの統合された）誤差（ｅ）で評価されていま"
                              "す。(寄与率)ボタンを押して下さい。"),
               QStringLiteral("各因子は（実験間誤差（ｅ１）は ｅ２ で有意ではないのでそれらの統合"
                              "された）誤差（ｅ）で評価されています。(寄与率)ボタンを押して下さい"
                              "。"));
}

void CaseHintMarkFactors() {
    const QString text = QStringLiteral("この時点で有意の判定マーク*印がない場合でも解析者の判断で"
                                        "評価したい因子は＊印を付けます。(NEXT)ボタンを押して下さ"
                                        "い。");
    // Example 3 has the same advice followed by a key to the marks in its pseudo-factor column: #
    // for the main factor C, C1 and C2 for the factors assigned to its levels 1 and 2.
    showByCase(text, text,
               text +
                   QStringLiteral("擬因子欄の #, C1, C2 は それぞれ次の通りです。　主因子Cが擬"
                                  "因子を持つ(#),") +
                   QStringLiteral("擬因子Ｄ，ＥがＣの水準１に割り付けられている(C1)，") +
                   QStringLiteral("擬因子ＦがＣの水準２に割り付けられている(C2)。"));
}

void CaseHintStartSelection() {
    const QString text = QStringLiteral("(始めます)ボタンを押して、選択したいデータの所を直接クリッ"
                                        "クします。下の欄へ転写されます。");
    // Example 3 differs because it is worked in rounds: the first press brings up C1, and just the
    // factors assigned to C1 are chosen in that round.
    showByCase(text, text,
               QStringLiteral("(始めます)ボタンを押すと Ｃ１ が表示されます。すなわちＣ１の") +
                   QStringLiteral("最適工程平均を求めることになります。Ｃ１に割り付けられた因子") +
                   QStringLiteral(" Ｄ，Ｅ から選択したいデータを直接クリックします。データは") +
                   QStringLiteral("下の欄へ転写されます｡ "));
}

void CaseHintSelectedLevels() {
    if (!following({1, 2, 3}))
        return;
    QString levels;
    if (CaseStudyNo == 1) {
        levels = QStringLiteral("A1,D1,E2,F1,G2");
    } else if (CaseStudyNo == 2) {
        levels = QStringLiteral("R1B2,C2");
    } else {
        // In example 3 the levels to pick depend on the round, which the start button's caption
        // names: C1 asks for D1 and E2, C2 for F1, and Total for C1 and B1. The match is exact, so
        // a change to those captions must be made here too.
        const QString step = startCaption();
        if (step == QLatin1String("C1"))
            levels = QStringLiteral("D1,E2");
        else if (step == QLatin1String("C2"))
            levels = QStringLiteral("F1");
        else if (step == QLatin1String("Total"))
            levels = QStringLiteral("C1,B1");
    }
    show(QStringLiteral("選択データ,") + levels +
         QStringLiteral(", 次に(新水準選択完了)ボタンを押します。"));
}

void CaseHintProcessAverage() {
    if (!following({1, 2, 3}))
        return;
    // Example 3 names the round in the sentence, since an average is worked out for each; the
    // other branch serves examples 1 and 2.
    if (CaseStudyNo == 3)
        show(QStringLiteral("(工程平均)ボタンを押します。下の欄右側に") + startCaption() +
             QStringLiteral("の工程平均と信頼限界が表示されます。"));
    else
        show(QStringLiteral("(工程平均)ボタンを押します。下の欄右側に工程平均と信頼限界が表示され"
                            "ます。"));
}

// Just example 1 compares with old levels, so the other two pass empty texts and nothing is shown.
// The two hints after this one follow the same pattern.
void CaseHintOldLevels() {
    showByCase(QStringLiteral("旧水準　A2,D1,E2,F2,G2 を選択します。全て選択後(旧水準選択完了)ボ"
                              "タンを押して下さい。"),
               QString(), QString());
}

void CaseHintProcessAverageOld() {
    showByCase(QStringLiteral("(工程平均)ボタンを押します。下の欄右側に工程平均と信頼限界が表示さ"
                              "れます。"),
               QString(), QString());
}

void CaseHintCompareOld() {
    showByCase(QStringLiteral("(旧水準と比較)ボタンを押します。"), QString(), QString());
}

// Silent in example 3, where CaseHintChangeData explains the next button instead, as its effect
// depends on the round.
void CaseHintNext() {
    const QString text = QStringLiteral("(NEXT)ボタンを押します。");
    showByCase(text, text, QString());
}

void CaseHintChangeData() {
    if (!following({3}))
        return;
    const QString step = startCaption();
    // Total is the last round, so the plain advice to go on is enough. In the rounds before it,
    // the next button changes the figures in the upper table, and the hint names both that button
    // and the round.
    if (step == QLatin1String("Total"))
        show(QStringLiteral("(NEXT)ボタンを押してください。"));
    else
        show(nextCaption() + QStringLiteral("」ボタンを押します。上表の") + step +
             QStringLiteral("の数値が変更されます。次に") + step +
             QStringLiteral("」表示ボタンをクリックしてください。"));
}

void CaseHintShowC2() {
    showByCase(QString(), QString(), QStringLiteral("Ｃ２表示」ボタンをクリックしてください。"));
}

// Gives the figures to enter: 1000 runs and 6 % in example 1, one run with R1 selected in example
// 2. Example 3 has no hint here.
void CaseHintConfirmRuns() {
    showByCase(QStringLiteral("確認実験を１０００回実施した場合の信頼限界と現行工程平均の実際値が"
                              "６％であった場合の新水準値の推定を実施します。１０００回と６％を入"
                              "力して(計算)ボタンを押して下さい。"),
               QStringLiteral("確認実験数　１　を　入力し、(Ｒ選択)ボタン　で Ｒ１ を選択し、(計算"
                              ")ボタンを押して下さい。"),
               QString());
}

// The answers are fixed texts, not taken from the screen, so the user can compare their own result
// with them. A change to the example data or to the calculation does not reach them.
void CaseHintAnswer() {
    showByCase(QStringLiteral("答；工程平均 1.99 確認実験１０００回実施した場合の信頼限界 ±2.25"
                              "　　旧工程平均からの新水準の推定工程平均　0.494"),
               QStringLiteral("答；確認実験１回実施した場合の　Ⅰ組 工程平均 90.12 信頼限界 ±46.42"
                              ", Ⅱ組 工程平均 100 信頼限界 ±23.3　"),
               QStringLiteral("答；工程平均 2.63 確認実験１回実施した場合の信頼限界 ±0.44　　"));
}

void showAfterRelease(QWidget *control, void (*hint)(), bool anyButton) {
    if (!control)
        return;
    platform::ControlEvents *events = platform::ControlEvents::of(control);
    // Copied before the handler is replaced. The new handler calls it first, so the control's own
    // reaction is kept, and hints added one after another all run, the earliest first.
    const auto previous = events->MouseUp;
    events->MouseUp = [control, hint, anyButton, previous](int button, int shift, double x,
                                                           double y) {
        if (previous)
            previous(button, shift, x, y);
        if (anyButton || button == platform::LeftButton)
            QTimer::singleShot(0, control, hint);
    };
}

// Chains to the earlier handler as showAfterRelease does, but reacts to the press and shows the
// hint at once, inside the handler. Other buttons reach the earlier handler alone.
void showOnRightPress(QWidget *control, void (*hint)()) {
    if (!control)
        return;
    platform::ControlEvents *events = platform::ControlEvents::of(control);
    const auto previous = events->MouseDown;
    events->MouseDown = [hint, previous](int button, int shift, double x, double y) {
        if (previous)
            previous(button, shift, x, y);
        if (button == platform::RightButton)
            hint();
    };
}

} // namespace basCase8

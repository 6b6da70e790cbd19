/*
 * Checks the hint boxes of the worked examples by setting the case number, calling one hint
 * function and reading back the box that the scripted dialogs recorded. The fixture's run is the
 * path the tests take: it writes the global CaseStudyNo, queues an OK answer, calls the hint and
 * returns the box or nothing. CaseHintText and CaseHintTitle are globals that outlive a box, so
 * the fixture empties them before a test starts. One test walks a table over cases 0 to 3, one
 * varies a button caption on the evaluation screen, and one depends on the order of its own calls.
 */
#include "evaluation/frm7KandS.h"
#include "platform/AppInfo.h"
#include "platform/ScriptedDialogs.h"
#include "shell/basCase8.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace basCase8;

namespace {

// One row of the hint table. The name only labels failures, and texts is indexed directly by the
// case number, so slot 0 stands for normal use and has to stay empty.
struct HintCase {
    const char *name;
    void (*hint)();
    // Cases 0 to 3; empty: no box in that case.
    std::array<QString, 4> texts;
};

// Decodes the literal as UTF-8, so the Japanese texts compare equal to what the boxes show.
QString s(const char *text) {
    return QString::fromUtf8(text);
}

// Keeps the hint globals from leaking between tests and fails a test that brought up a box nobody
// had scripted.
class CaseHints : public ::testing::Test {
protected:
    void SetUp() override {
        // Case number, text and title are globals. The title test counts on an empty title at its
        // start, because the first box it checks must still carry the program's own title.
        CaseStudyNo = 0;
        CaseHintText.clear();
        CaseHintTitle.clear();
    }
    void TearDown() override {
        // Leaves the program in normal use, so that a later test which opens a screen does not get
        // the boxes of a worked example.
        CaseStudyNo = 0;
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(u'|').toStdString();
    }

    // Runs the hint in one case and returns the box it showed, if any.
    std::optional<platform::ScriptedDialogs::Box> run(void (*hint)(), int example) {
        CaseStudyNo = example;
        // The recorded boxes pile up over the runs of one test, so only the count before the call
        // tells whether this call showed one.
        const size_t before = dialogs.boxes().size();
        // The answer has to be waiting before the hint runs, since the box asks for it during the
        // call. It is queued even where no box is expected.
        dialogs.answer(platform::MsgResult::OK);
        hint();
        if (dialogs.boxes().size() == before)
            return std::nullopt;
        // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. With two boxes the test fails here and the later one is returned.
        EXPECT_EQ(dialogs.boxes().size(), before + 1);
        return dialogs.boxes().back();
    }

    platform::ScriptedDialogs dialogs;
};

} // namespace

// Every hint of every step screen, in each case: the text shown (as the steps' instructions and
// answers read), or no box at all where the example has no hint there, and never one in normal
// use.
TEST_F(CaseHints, EachHintShowsItsExamplesTextAndNothingOutsideTheFollowedExamples) {
    // Texts that several rows or several examples share are named once; graph1, for instance,
    // serves examples 1 and 2, while example 3 asks for the second graph.
    const QString graph1 = s("線点図１を選択して、(NEXT)ボタンを押してください。");
    const QString array = s("表示された直交表を確認、印刷します。:ここでは必要ありません。");
    const QString mark =
        s("この時点で有意の判定マーク*印がない場合でも解析者の判断で評価したい因子は"
          "＊印を付けます。(NEXT)ボタンを押して下さい。");
    const QString start =
        s("(始めます)ボタンを押して、選択したいデータの所を直接クリックします。下の"
          "欄へ転写されます。");
    const QString average =
        s("(工程平均)ボタンを押します。下の欄右側に工程平均と信頼限界が表示されま"
          "す。");
    const QString next = s("(NEXT)ボタンを押します。");
    const QString rightClick = s("次のステップからは画面を右クリックしてください。");
    // The expected texts, with an empty slot where an example has no hint at that point. ShowC2,
    // for example, has a text only in slot 3, and CompareOld only in slot 1.
    const std::vector<HintCase> table = {
        {"OpenSpec",
         CaseHintOpenSpec,
         {"", s("ファイルより\\KS8-1_1タイル-サンプリング諸元を開いてください。") + rightClick,
          s("ファイルより\\KS8-2_1部品洗浄-サンプリング諸元を開いてください。") + rightClick,
          s("ファイルより\\KS8-3_1擬因子-サンプリング諸元を開いてください。") + rightClick}},
        {"SelectGraph",
         CaseHintSelectGraph,
         {"", graph1, graph1, s("線点図２を選択して、(NEXT)ボタンを押してください。")}},
        {"OpenLinearGraph",
         CaseHintOpenLinearGraph,
         {"", s("ファイルから　￥KS8-1_2タイル-線点図　を開いてください。"),
          s("ファイルから　\\KS8-2_2部品洗浄-線点図　を開いてください。"),
          s("ファイルから　\\KS8-3_2擬因子-線点図　を開いてください。")}},
        {"OpenLevels",
         CaseHintOpenLevels,
         {"", s("ファイルから　￥KS8-1_3タイル-因子と水準値詳細　を開いてください。"),
          s("ファイルから　\\KS8-2_3部品洗浄-因子と水準値詳細　を開いてください。"),
          s("ファイルから　\\KS8-3_3擬因子-因子と水準値詳細　を開いてください。")}},
        {"ArrayScreen", CaseHintArrayScreen, {"", array, array, array}},
        {"OpenData",
         CaseHintOpenData,
         {"", s("ファイルから　￥KS8-1_4タイル-データ　を開いてください。"),
          s("ファイルから　\\KS8-2_4部品洗浄-データ　を開いてください。"),
          s("ファイルから　\\KS8-3_4擬因子-データ　を開いてください。")}},
        {"PoolFactors",
         CaseHintPoolFactors,
         {"",
          s("因子記号　Ｅ、Ｄ　を誤差候補から消去（選択欄の〇印を消去）してから、(〇印の因子を誤差"
            "に統合します)ボタンを押して下さい。"),
          s("そのまま、(〇印の因子を誤差に統合します)ボタンを押してください。"),
          s("因子記号　Ｅ、Ｆ　を誤差候補から消去（選択欄の〇印を消去）してから、(〇印の因子を誤差"
            "に統合します)ボタンを押して下さい。")}},
        {"Evaluate",
         CaseHintEvaluate,
         {"", s("誤差候補は（ｅ1）になっています。(評価)ボタンを押して下さい。"),
          s("誤差候補は実験間誤差（ｅ１）,(ｅ２）に統合されています。(評価)ボタンを押して下さい。"),
          s("誤差候補は実験間誤差（ｅ１) に統合されています。(評価)ボタンを押して下さい。")}},
        {"Contribution",
         CaseHintContribution,
         {"",
          s("各因子は（（ｅ1）はｅ２で有意ではないので，それらの統合された）誤差（ｅ）で評価され"
            "ています。(寄与率)ボタンを押して下さい。"),
          s("各因子は（実験間誤差（ｅ１）は（ｅ２）で有意ではなく、又（ｅ２）はe３で有意ではない"
            "のでそれらの統合された）誤差（ｅ）で評価されています。(寄与率)ボタンを押して下さい。"),
          s("各因子は（実験間誤差（ｅ１）は ｅ２ で有意ではないのでそれらの統合された）誤差（ｅ）"
            "で評価されています。(寄与率)ボタンを押して下さい。")}},
        {"MarkFactors",
         CaseHintMarkFactors,
         {"", mark, mark,
          mark + s("擬因子欄の #, C1, C2 は それぞれ次の通りです。　主因子Cが擬因子を持つ(#),擬因"
                   "子Ｄ，ＥがＣの水準１に割り付けられている(C1)，擬因子ＦがＣの水準２に割り付け"
                   "られている(C2)。")}},
        {"StartSelection",
         CaseHintStartSelection,
         {"", start, start,
          s("(始めます)ボタンを押すと Ｃ１ が表示されます。すなわちＣ１の最適工程平均を求めること"
            "になります。Ｃ１に割り付けられた因子 Ｄ，Ｅ から選択したいデータを直接クリックします。"
            "データは下の欄へ転写されます｡ ")}},
        {"OldLevels",
         CaseHintOldLevels,
         {"",
          s("旧水準　A2,D1,E2,F2,G2 を選択します。全て選択後(旧水準選択完了)ボタンを押して下さ"
            "い。"),
          "", ""}},
        {"ProcessAverageOld", CaseHintProcessAverageOld, {"", average, "", ""}},
        {"CompareOld", CaseHintCompareOld, {"", s("(旧水準と比較)ボタンを押します。"), "", ""}},
        {"Next", CaseHintNext, {"", next, next, ""}},
        {"ShowC2", CaseHintShowC2, {"", "", "", s("Ｃ２表示」ボタンをクリックしてください。")}},
        {"ConfirmRuns",
         CaseHintConfirmRuns,
         {"",
          s("確認実験を１０００回実施した場合の信頼限界と現行工程平均の実際値が６％であった場合の"
            "新水準値の推定を実施します。１０００回と６％を入力して(計算)ボタンを押して下さい。"),
          s("確認実験数　１　を　入力し、(Ｒ選択)ボタン　で Ｒ１ を選択し、(計算)ボタンを押して下"
            "さい。"),
          ""}},
        {"Answer",
         CaseHintAnswer,
         {"",
          s("答；工程平均 1.99 確認実験１０００回実施した場合の信頼限界 ±2.25　　旧工程平均からの"
            "新水準の推定工程平均　0.494"),
          s("答；確認実験１回実施した場合の　Ⅰ組 工程平均 90.12 信頼限界 ±46.42, Ⅱ組 工程平均 "
            "100 信頼限界 ±23.3　"),
          s("答；工程平均 2.63 確認実験１回実施した場合の信頼限界 ±0.44　　")}},
    };
    // Runs every row in every case: 18 rows by 4 cases make 72 calls. The upper bound of 3 must
    // match the size of the texts array.
    for (const HintCase &c : table)
        for (int example = 0; example <= 3; ++example) {
            const auto box = run(c.hint, example);
            const QString &expected = c.texts[example];
            SCOPED_TRACE(std::string(c.name) + " in case " + std::to_string(example));
            if (expected.isEmpty()) {
                // The box is dereferenced only when this expectation fails, which means that a box
                // exists; the message is not evaluated otherwise.
                EXPECT_FALSE(box.has_value()) << box->text.toStdString();
                // CaseHintText is not compared here, because without a box it still holds an
                // earlier hint's text.
                continue;
            }
            // Fatal on purpose, since the lines below dereference the box.
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(box->text, expected);
            EXPECT_EQ(CaseHintText, expected);
            EXPECT_EQ(box->buttons, platform::MsgButtons::OK);
            EXPECT_EQ(box->icon, platform::MsgIcon::Information);
        }
}

// Example 3 is worked level by level of C; its evaluation hints name the level that the start
// button shows, and the levels to pick there.
TEST_F(CaseHints, EvaluationHintsOfExample3FollowTheStartButtonsCaption) {
    // The hints of this screen build their texts from its button captions, so the screen must
    // exist before they run.
    frm7KandS &evaluation = frm7KandS::instance();
    // This caption becomes the opening words of the change-data text: with C2へ here and C1 on
    // Command5, the text starts with C2へ and names C1 twice.
    evaluation.Command1->setText(s("C2へ"));
    // A caption for Command5 and the texts that the three evaluation hints must build from it.
    // Total differs in kind: its last text sends the user to NEXT instead of changing data.
    struct Step {
        const char *caption;
        QString selected;
        QString average;
        QString changeData;
    } steps[] = {
        {"C1", s("選択データ,D1,E2, 次に(新水準選択完了)ボタンを押します。"),
         s("(工程平均)ボタンを押します。下の欄右側にC1の工程平均と信頼限界が表示されます。"),
         s("C2へ」ボタンを押します。上表のC1の数値が変更されます。次にC1」表示ボタンをクリックし"
           "てください。")},
        {"C2", s("選択データ,F1, 次に(新水準選択完了)ボタンを押します。"),
         s("(工程平均)ボタンを押します。下の欄右側にC2の工程平均と信頼限界が表示されます。"),
         s("C2へ」ボタンを押します。上表のC2の数値が変更されます。次にC2」表示ボタンをクリックし"
           "てください。")},
        {"Total", s("選択データ,C1,B1, 次に(新水準選択完了)ボタンを押します。"),
         s("(工程平均)ボタンを押します。下の欄右側にTotalの工程平均と信頼限界が表示されます。"),
         s("(NEXT)ボタンを押してください。")},
        // A caption of another design leaves the levels out.
        {"R1", s("選択データ,, 次に(新水準選択完了)ボタンを押します。"),
         s("(工程平均)ボタンを押します。下の欄右側にR1の工程平均と信頼限界が表示されます。"),
         s("C2へ」ボタンを押します。上表のR1の数値が変更されます。次にR1」表示ボタンをクリックし"
           "てください。")},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.caption);
        // Has to come before the three runs, as the hints read the caption at the moment they are
        // called.
        evaluation.Command5->setText(QString::fromLatin1(step.caption));
        EXPECT_EQ(run(CaseHintSelectedLevels, 3)->text, step.selected);
        EXPECT_EQ(run(CaseHintProcessAverage, 3)->text, step.average);
        EXPECT_EQ(run(CaseHintChangeData, 3)->text, step.changeData);
    }
    // Examples 1 and 2 pick the same levels whatever the button shows.
    EXPECT_EQ(run(CaseHintSelectedLevels, 1)->text,
              s("選択データ,A1,D1,E2,F1,G2, 次に(新水準選択完了)ボタンを押します。"));
    EXPECT_EQ(run(CaseHintSelectedLevels, 2)->text,
              s("選択データ,R1B2,C2, 次に(新水準選択完了)ボタンを押します。"));
    // The button still shows R1 from the last pass, yet the text names no level, unlike the one
    // for R1 in example 3.
    EXPECT_EQ(run(CaseHintProcessAverage, 2)->text,
              s("(工程平均)ボタンを押します。下の欄右側に工程平均と信頼限界が表示されます。"));
    EXPECT_FALSE(run(CaseHintChangeData, 2).has_value());
}

// The selection screen's hint names the example in the title of every later box; until it has
// been shown, and across a change of example, the boxes keep the title they had.
TEST_F(CaseHints, TheTitleComesFromTheSelectionScreensHintAndOutlivesTheExample) {
    const QString program = platform::applicationTitle();
    // With CaseHintTitle still empty, the box falls back to the program's title.
    EXPECT_EQ(run(CaseHintOpenSpec, 1)->title, program);
    // The selection hint sets the title before it shows its box, so its own box already carries
    // the new one.
    EXPECT_EQ(run(CaseHintSelectGraph, 1)->title, s("Ｌ８ケーススタディ１"));
    EXPECT_EQ(run(CaseHintOpenLinearGraph, 1)->title, s("Ｌ８ケーススタディ１"));

    // Changing the case number alone does not change the title; example 2 keeps the title of
    // example 1 until its own selection hint runs.
    EXPECT_EQ(run(CaseHintOpenSpec, 2)->title, s("Ｌ８ケーススタディ１"));
    EXPECT_EQ(run(CaseHintOpenLinearGraph, 2)->title, s("Ｌ８ケーススタディ１"));
    EXPECT_EQ(run(CaseHintSelectGraph, 2)->title, s("Ｌ８ケーススタディ２"));
    EXPECT_EQ(run(CaseHintOpenLevels, 2)->title, s("Ｌ８ケーススタディ２"));

    // Normal use neither shows a box nor touches the title or the last hint.
    const QString last = CaseHintText;
    // SelectGraph is the hint that sets titles, which makes it the one to try in case 0.
    EXPECT_FALSE(run(CaseHintSelectGraph, 0).has_value());
    EXPECT_EQ(CaseHintTitle, s("Ｌ８ケーススタディ２"));
    EXPECT_EQ(CaseHintText, last);
}

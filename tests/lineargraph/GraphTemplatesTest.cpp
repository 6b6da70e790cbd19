/*
 * Triggers the template items on the menus of the two linear-graph screens and compares what they
 * leave behind: the seven node boxes, the messages, and the levels and headings on the array
 * screen. The fixture supplies the screens and the typing, and the helpers below turn boxes,
 * headings and menus into string lists, so a test compares a whole state at once. The graph, its
 * undo history and the array screen carry over from step to step, so the tables of cases reset the
 * graph before each template. Box and column arguments count from 0, while the Japanese captions
 * count from 1.
 */
#include "GraphScreenFixture.h"

#include "lineargraph/basStzLandSave.h"

#include <QMenu>

#include <optional>

namespace {

using Templates = GraphScreenFixture;

// The seven boxes as a list of their texts, a hidden box's text in brackets.
QStringList boxes(LinearGraphForm &screen) {
    QStringList shown;
    for (int box = 0; box < 7; ++box) {
        const QString text = screen.Text1[box]->text();
        // isHidden() tells whether the box itself was hidden; unlike isVisible() it does not
        // depend on the screen around it being on show.
        shown << (screen.Text1[box]->isHidden() ? QLatin1Char('[') + text + QLatin1Char(']')
                                                : text);
    }
    return shown;
}

// Builds the expected side of a comparison from UTF-8 literals. List equality includes the length,
// so a column needs eight cells and a set of boxes or headings seven.
QStringList runs(std::initializer_list<const char *> cells) {
    QStringList list;
    for (const char *cell : cells)
        list << QString::fromUtf8(cell);
    return list;
}

const QStringList Empty = runs({"", "", "", "", "", "", "", ""});

QStringList headings() {
    QStringList list;
    for (int c = 0; c < 7; ++c)
        list << frm3Ck::instance().Text1[c]->text();
    return list;
}

// The captions of a menu's items, submenus written as "title > item".
QStringList captions(QMenu *menu, const QString &prefix = {}) {
    QStringList list;
    for (QAction *action : menu->actions()) {
        // A submenu adds no entry of its own, only those of its items: "交互作用(&K)" appears just as
        // their prefix. The list keeps the menu's order, and the comparison depends on it.
        if (QMenu *sub = action->menu())
            list << captions(sub, prefix + action->text() + QStringLiteral(" > "));
        else
            list << prefix + action->text();
    }
    return list;
}

} // namespace

TEST_F(Templates, MenusListTheTemplatesAfterTheFillBlanksItem) {
    // The cast is unchecked, so the graph number has to match the class: 1 for frm2Stz2L, 2 for
    // frm2Stz2L_2.
    auto &one = static_cast<frm2Stz2L &>(graph(1));
    EXPECT_EQ(captions(one.TenPlate),
              runs({"空白欄に因子記号を入力します(&S)", "６因子＋１誤差(&R)",
                    "交互作用(&K) > ４水準と２水準との交互作用(&F)",
                    "交互作用(&K) > 1列の交互作用＋１列の誤差列(&G)",
                    "交互作用(&K) > ２列の交互作用(&M)", "交互作用(&K) > ３列の交互作用(&L)",
                    "水準変換(&C) > ４水準(&F)", "擬因子法による水準変換(&G) > 1X３水準(&C)",
                    "擬因子法による水準変換(&G) > ２X３水準(&D)",
                    "擬因子法による階層化（&M) > １X因子の階層化(&K)",
                    "擬因子法による階層化（&M) > ２X因子の階層化(&L)"}));
    auto &two = static_cast<frm2Stz2L_2 &>(graph(2));
    EXPECT_EQ(captions(two.Tenplate),
              runs({"空白欄に因子記号を入力します(&S)", "３，５，６ 列交互作用(&K)",
                    "２，４，７ 列　３水準に変換(&G)", "２，４，列　因子階層化(&M)"}));
}

// Every graph 1 template, chosen over a graph that already holds other entries (a four-level
// entry that hid two boxes among them): the boxes, and the message it shows. The three-level
// and nested entries take the columns of the edges beside them, whose boxes are then hidden.
TEST_F(Templates, GraphOneItemsStartFromAnEmptyGraphAndExplainThemselves) {
    struct Case {
        // A pointer to member lets the table be written without a screen; screen.*c.item picks the
        // action when the case runs.
        QPointer<QAction> frm2Stz2L::*item;
        QStringList boxes;
        std::optional<std::pair<QString, QString>> message; // title, text
    };
    const std::vector<Case> cases = {
        {&frm2Stz2L::RokuInshi,
         runs({"A", "B", "C", "D", "F", "G", "e"}),
         {{"誤差", "ｅ は誤差として取り扱われます。"}}},
        {&frm2Stz2L::KogoItemFandT, runs({"[]", "[]", "4A", "B", "AB", "", ""}), std::nullopt},
        {&frm2Stz2L::KogoItemF, runs({"A", "B", "AB", "D", "F", "G", "e"}), std::nullopt},
        {&frm2Stz2L::KogoItemS, runs({"A", "B", "AB", "D", "AD", "G", "H"}), std::nullopt},
        {&frm2Stz2L::KogoItemT, runs({"A", "B", "AB", "D", "AD", "BD", "H"}), std::nullopt},
        {&frm2Stz2L::fourSuijyun,
         runs({"[]", "[]", "4A", "B", "C", "D", "F"}),
         {{"お知らせ", "直交表で更に ４から３水準 へ変換できます。"}}},
        {&frm2Stz2L::ThreeSuijyun,
         runs({"ア", "3A", "[]", "B", "C", "D", "F"}),
         {{"遊び列と水準変換",
           "１　は遊び列です。２，列が３水準となります。直交表にて確認ください。"}}},
        {&frm2Stz2L::DoubleThree,
         runs({"ア", "3A", "[]", "3B", "[]", "C", "D"}),
         {{"遊び列と水準変換",
           "１　は遊び列です。２，４、列が３水準となります。直交表にて確認ください。"}}},
        {&frm2Stz2L::IchiInshiKaisouka,
         runs({"A", "aB2C2", "[]", "D", "F", "G", "H"}),
         {{"擬因子",
           "Ａの水準１にＢ、水準２にＣが割り付けられました。直交表を確認してください。"}}},
        {&frm2Stz2L::TwoInshiKaisouka,
         runs({"A", "aB2C2", "[]", "aD2F2", "[]", "G", "H"}),
         {{"擬因子", "Ａの水準１にＢとＤ、水準２にＣとＦが割り付けられました。直交表を確"
                     "認してください。"}}},
    };
    auto &screen = static_cast<frm2Stz2L &>(graph(1));
    for (const Case &c : cases) {
        platform::ScriptedDialogs shown;
        // The message comes up during trigger(), so its answer must be queued before it.
        if (c.message)
            shown.answer(platform::MsgResult::OK);
        basStzLandSave::ResetLinearGraph();
        // On graph 1 a four-level entry in box 5 takes boxes 1 and 3. The check after it makes
        // sure that a box really is hidden, or the case would not show that the template brings it
        // back.
        enter(screen, {{5, "4Z"}, {6, "Q"}});
        ASSERT_TRUE(hidden(screen, 1));
        (screen.*c.item)->trigger();
        const QString name = (screen.*c.item)->text();
        EXPECT_EQ(boxes(screen), c.boxes) << name.toStdString();
        if (c.message) {
            ASSERT_EQ(shown.boxes().size(), 1u) << name.toStdString();
            EXPECT_EQ(shown.boxes()[0].title, c.message->first);
            EXPECT_EQ(shown.boxes()[0].text, c.message->second);
            EXPECT_EQ(shown.boxes()[0].buttons, platform::MsgButtons::OK);
        } else {
            EXPECT_TRUE(shown.boxes().empty()) << name.toStdString();
        }
        EXPECT_TRUE(shown.unexpected().isEmpty()) << name.toStdString();
    }
}

// What the array screen shows follows from the entries as if they had been typed.
TEST_F(Templates, GraphOneItemsGiveTheArrayTheirLevelsAndHeadings) {
    auto &screen = static_cast<frm2Stz2L &>(graph(1));

    screen.ThreeSuijyun->trigger();
    // Column 1 normally reads 1 1 2 2 1 1 2 2. In runs 5 to 8, where the idle column 0 is at 2,
    // its level 2 becomes 3, which gives 1 1 2 2 1 1 3 3. Column 2 is used up by this and goes
    // blank.
    EXPECT_EQ(column(1), runs({"1", "1", "2", "2", "1", "1", "3", "3"}));
    EXPECT_EQ(column(2), Empty);
    EXPECT_EQ(headings(), runs({"ア", "A", "", "B", "C", "D", "F"}));

    screen.IchiInshiKaisouka->trigger();
    EXPECT_EQ(column(0), runs({"1", "1", "1", "1", "2", "2", "2", "2"}));
    // "aB2C2" nests B under level 1 of A and C under level 2: runs 1 to 4 show B1 and B2, runs 5
    // to 8 show C1 and C2, each following the two levels that column 1 had.
    EXPECT_EQ(column(1), runs({"B1", "B1", "B2", "B2", "C1", "C1", "C2", "C2"}));
    EXPECT_EQ(column(2), Empty);
    EXPECT_EQ(headings(), runs({"A", "BC", "", "D", "F", "G", "H"}));

    // The four-level column is made when the graph is confirmed.
    screen.fourSuijyun->trigger();
    EXPECT_EQ(column(1), runs({"1", "1", "2", "2", "1", "1", "2", "2"}));
    screen.cmdKakutei->click();
    // Columns 0 and 1 combine as pairs: 1,1 gives 1; 1,2 gives 2; 2,1 gives 3; 2,2 gives 4. Both
    // source columns are then blank.
    EXPECT_EQ(column(2), runs({"1", "1", "2", "2", "3", "3", "4", "4"}));
    EXPECT_EQ(column(0), Empty);
    EXPECT_EQ(column(1), Empty);
    EXPECT_EQ(heading(2), "A");
}

// A graph 1 template starts from an empty graph, so one step back ends there and not at the "A"
// entered before it. Graph 2 differs: its step back returns to the earlier entries.
TEST_F(Templates, GraphOneItemIsUndoneWholeByTheBackStep) {
    LinearGraphForm &screen = graph(1);
    enter(screen, {{0, "A"}});
    basStzLandSave::AdvanceSnapshotIndex();
    basStzLandSave::SaveNodeSnapshot();
    static_cast<frm2Stz2L &>(screen).KogoItemT->trigger();
    screen.Toolbar1_ButtonClick(QStringLiteral("BS"));
    EXPECT_EQ(boxes(screen), runs({"", "", "", "", "", "", ""}));
    EXPECT_EQ(column(1), runs({"1", "1", "2", "2", "1", "1", "2", "2"}));
}

TEST_F(Templates, WithTheAssistantOnTheChecksJudgeEachEntry) {
    auto &screen = static_cast<frm2Stz2L &>(graph(1));
    assistantOn(screen);
    screen.KogoItemFandT->trigger();
    // The interaction finds its end box 0 taken by the four-level factor.
    EXPECT_EQ(boxes(screen), runs({"[]", "[]", "4A", "B", "", "", ""}));
    // With the assistant off the same template keeps "AB" in box 4 and shows nothing; here the
    // check empties that box and leaves the entries made before it.
    EXPECT_EQ(codesShown(), std::vector<int>{20});
    screen.NyuRyokuAsist = 0;
}

// Graph 2's templates write over the graph as it stands and say nothing. An edge box that a
// three-level entry takes keeps its text, hidden; one that a nested entry takes is emptied too.
TEST_F(Templates, GraphTwoItemsKeepTheBoxesTheyDoNotWrite) {
    struct Case {
        QPointer<QAction> frm2Stz2L_2::*item;
        QStringList boxes;
    };
    const std::vector<Case> cases = {
        {&frm2Stz2L_2::Kougo, runs({"A", "B", "AB", "C", "AC", "AD", "D"})},
        {&frm2Stz2L_2::Threesuijyun, runs({"ア", "3A", "[AB]", "3B", "[e]", "[]", "3C"})},
        {&frm2Stz2L_2::kaisouka, runs({"A", "aB2C2", "[]", "aD2F2", "[]", "G", "H"})},
    };
    auto &screen = static_cast<frm2Stz2L_2 &>(graph(2));
    for (const Case &c : cases) {
        platform::ScriptedDialogs shown;
        basStzLandSave::ResetLinearGraph();
        // Boxes 2 and 4 are edges that the templates treat differently, so filling them first
        // tells the outcomes apart: overwritten, "[AB]" for hidden with its text, "[]" for hidden
        // and emptied.
        enter(screen, {{2, "AB"}, {4, "e"}});
        (screen.*c.item)->trigger();
        EXPECT_EQ(boxes(screen), c.boxes) << (screen.*c.item)->text().toStdString();
        EXPECT_TRUE(shown.boxes().empty());
    }
}

TEST_F(Templates, GraphTwoItemIsUndoneToTheGraphBeforeIt) {
    auto &screen = static_cast<frm2Stz2L_2 &>(graph(2));
    enter(screen, {{2, "AB"}, {4, "e"}});
    basStzLandSave::AdvanceSnapshotIndex();
    basStzLandSave::SaveNodeSnapshot();
    screen.Threesuijyun->trigger();
    EXPECT_EQ(column(1), runs({"1", "1", "2", "2", "1", "1", "3", "3"}));
    screen.Toolbar1_ButtonClick(QStringLiteral("BS"));
    // The step back also shows box 2 and box 4 again: a hidden one would read "[AB]" or "[e]".
    EXPECT_EQ(boxes(screen), runs({"", "", "AB", "", "e", "", ""}));
}

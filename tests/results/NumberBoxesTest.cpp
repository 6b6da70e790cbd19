#include "ResultsTestSupport.h"

#include "evaluation/mdlShinraiGen.h"
#include "platform/GridCellEditor.h"
#include "shell/SpecScreenTestSupport.h"
#include "support/NumberBoxForms.h"

#include <QInputMethodEvent>
#include <QTest>

#include <functional>
#include <vector>

// Every box of the main program that takes a number reads it by the data cells' rule: the
// full-width forms as their half-width twins, blanks of either width around the figure aside,
// and any other text refused with the box named. Each box keeps its own range and its own
// words for an empty box; what a form gives is compared with what its twin gives, as the user
// sees it: the messages, and what the screen makes of the number.

// Readable QString values in failure messages.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// What pressing a box's button shows: the message boxes, each answered with its default button,
// and the figures the screen reads from the box.
struct Outcome {
    QStringList messages;
    QStringList shown;
};

// One box: how to reach it, how to put a text into it, and what pressing its button shows.
struct NumberBox {
    const char *name;
    std::vector<Entry> entries;
    std::function<void()> open;
    std::function<void(const QString &, Entry)> enter;
    std::function<Outcome()> press;
    std::function<QStringList(const QString &)>
        refusal;               // the messages for a text that is no number
    QStringList emptyMessages; // the box's own words when left empty
    // For a box that holds a count: the messages for a number that is not whole, as read.
    std::function<QStringList(const QString &)> notWhole;
};

const char *const NoRuns = "確認実験の回数Ｎが入力されていないため、信頼限界を計算できません。";

class NumberBoxes : public ResultsFixture {
protected:
    void TearDown() override {
        frm4RYN::Unload();
        ResultsFixture::TearDown();
    }

    static Outcome outcome(const std::function<void()> &pressButton,
                           const std::function<QStringList()> &shown,
                           const QString &inputAnswer = QString()) {
        platform::ScriptedDialogs boxes;
        if (!inputAnswer.isEmpty())
            boxes.answerInput(inputAnswer);
        pressButton();
        return {boxes.boxTexts(), shown()};
    }

    static void reloadConfirmation() {
        frm8Kk::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // --- The specification screen: its four count boxes, each with the answers that put it in
    // use, confirmed with "確定".
    static NumberBox specBox(const char *name, QPointer<QLineEdit> frm4RYN::*box,
                             std::function<void(frm4RYN &)> answers, const char *emptyMessage) {
        NumberBox b;
        b.name = name;
        b.entries = {Entry::Keys, Entry::InputMethod, Entry::Paste};
        b.open = [answers] {
            frm4RYN &spec = reopenSpecScreen();
            answers(spec);
        };
        b.enter = [box](const QString &text, Entry how) {
            enterInto(frm4RYN::instance().*box, text, how);
        };
        b.press = [] {
            frm4RYN &spec = frm4RYN::instance();
            return outcome([&] { platform::pressButton(spec.cmdKakutei); },
                           [&] {
                               // What a confirmed answer hands on to the data grid.
                               if (!confirmDone(spec))
                                   return QStringList{QStringLiteral("not confirmed")};
                               return QStringList{
                                   QStringLiteral("data per run %1").arg(mdlDeclare::DataPerRun),
                                   QStringLiteral("outer df %1").arg(mdlDeclare::OuterFactorDf),
                                   QStringLiteral("classes %1")
                                       .arg(mdlDeclare::TextBoxValue(spec.TxtBurTi->text()))};
                           });
        };
        b.refusal = [name](const QString &text) {
            return QStringList{QString::fromUtf8(name) + QStringLiteral("「") + text +
                               QStringLiteral("」は数値ではありません。")};
        };
        b.emptyMessages = {QString::fromUtf8(emptyMessage)};
        b.notWhole = [name](const QString &number) {
            return QStringList{QString::fromUtf8(name) + QStringLiteral("「") + number +
                               QStringLiteral("」は整数ではありません。")};
        };
        return b;
    }

    // --- The confirmation screen: N and the actual old field value, with "計算".
    static void calculate() { QTest::mouseClick(frm8Kk::instance().Command1, Qt::LeftButton); }

    NumberBox runsBox() {
        NumberBox b;
        b.name = "確認実験の回数Ｎ";
        b.entries = {Entry::Keys, Entry::InputMethod, Entry::Paste};
        b.open = [this] {
            // Ve1 = 2.0 with 3 df, 3 repetitions, A1 and B2 starred: a limit for every N.
            reloadConfirmation();
            setSpec({});
            mdlDeclare::ErrorVariance1 = 2.0;
            mdlDeclare::ErrorDf1 = 3;
            frm4RYN::instance().Text4->setText(QStringLiteral("3"));
            writeLevelRows({{"A1", {q("10")}},
                            {"A2", {q("12")}},
                            {"平均", {q("11")}},
                            {"B1", {q("9")}},
                            {"B2", {q("13")}},
                            {"平均", {q("11")}}});
            platform::Grid &marks = *evaluation().flxGridKomeH;
            for (int row : {1, 5}) {
                marks.setTextMatrix(row, 0, QStringLiteral("1"));
                marks.setTextMatrix(row, 1, QStringLiteral("*"));
            }
            mdlShinraiGen::StoreStarredDfPlusBase();
            mdlShinraiGen::StoreStarredOuterDfSum();
            writeEstimates({q("12.00")});
            handOverToConfirmation();
        };
        b.enter = [](const QString &text, Entry how) {
            enterInto(frm8Kk::instance().Text1, text, how);
        };
        b.press = [] {
            return outcome(calculate, [] {
                return QStringList{frm8Kk::instance().flxGridShinRai->TextMatrix(1, 2)};
            });
        };
        b.refusal = [](const QString &text) {
            return QStringList{q("確認実験の回数Ｎ「%1」が数値ではないため、信頼限界を計算できませ"
                                 "ん。")
                                   .arg(text)};
        };
        b.emptyMessages = {q(NoRuns)};
        b.notWhole = [](const QString &number) {
            return QStringList{
                q("確認実験の回数Ｎ「%1」が整数ではないため、信頼限界を計算できません。")
                    .arg(number)};
        };
        return b;
    }

    NumberBox fieldBox() {
        NumberBox b;
        b.name = "現場工程平均（旧）の実際値";
        b.entries = {Entry::Keys, Entry::InputMethod};
        b.open = [this] {
            reloadConfirmation();
            setSpec({});
            writeEstimates({q("90.00")}, {q("80.00")});
            handOverToConfirmation();
        };
        // Delete opens the cell's editor empty; the text is typed or committed into it.
        b.enter = [](const QString &text, Entry how) {
            frm8Kk &s = frm8Kk::instance();
            platform::Grid &grid = *s.flxGridHonto;
            const auto toCell = [&] {
                grid.setRow(1);
                grid.setCol(1);
                grid.setFocus();
            };
            toCell();
            QTest::keyClick(&grid, Qt::Key_Delete);
            if (how == Entry::Keys) {
                typeKeys(s.txtForEdit, text);
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QCoreApplication::sendEvent(s.txtForEdit, &commit);
            }
            QTest::keyClick(s.txtForEdit, Qt::Key_Return);
            ASSERT_EQ(grid.TextMatrix(1, 1), text) << entryName(how);
        };
        b.press = [] {
            return outcome(calculate, [] {
                return QStringList{frm8Kk::instance().flxGridSuitei->TextMatrix(1, 1)};
            });
        };
        // N stays empty: its message comes first at every press.
        b.refusal = [](const QString &text) {
            return QStringList{
                q(NoRuns), q("現場工程平均（旧）の実際値 \"%1\" は数値ではありません。").arg(text)};
        };
        b.emptyMessages = {q(NoRuns), q("現場工程平均（旧）の実際値が入力されていないため、現場工"
                                        "程平均（新）を計算できません。")};
        return b;
    }

    // --- The line graph's x step, answered in the input box that "Ｘ軸設定" asks with.
    NumberBox xStepBox() {
        NumberBox b;
        b.name = "Ｘ軸の目盛り";
        b.entries = {Entry::Keys};
        b.open = [this] {
            setSpec({});
            writeLevelRows({{"A1", {q("20.0")}}, {"A2", {q("57.4")}}, {"平均", {q("38.7")}}});
            evaluation().Show();
            evaluation().formVewItem[4]->trigger();
        };
        b.enter = [this](const QString &text, Entry) { m_xStep = text; };
        // An empty answer is as a cancelled one: the standard step, without a word.
        b.press = [this] {
            return outcome([] { QTest::mouseClick(frm7GlfA::instance().Command3, Qt::LeftButton); },
                           [] {
                               return QStringList{
                                   QStringLiteral("%1 mm").arg(frm7GlfA::instance().XStepMm)};
                           },
                           m_xStep);
        };
        b.refusal = [](const QString &) {
            return QStringList{q("Ｘ軸の目盛りは 0 より大きく 100 以下の数値 (mm) で入力してくださ"
                                 "い。10 mm で表示します。")};
        };
        b.emptyMessages = {};
        return b;
    }

    std::vector<NumberBox> boxes() {
        return {
            specBox(
                "分類の数", &frm4RYN::TxtBurTi,
                [](frm4RYN &s) {
                    answerSimpleSpec(s);
                    clickOption(s.optBunKSuu);
                },
                "分類の数を入力してください。"),
            specBox(
                "外側因子の水準数", &frm4RYN::Text3,
                [](frm4RYN &s) {
                    answerSimpleSpec(s);
                    clickOption(s.Option2[0]);
                },
                "外側因子の水準数を入力してください。"),
            specBox(
                "繰り返し数又はサンプリング数", &frm4RYN::Text4,
                [](frm4RYN &s) { answerSimpleSpec(s); },
                "繰り返し数又はサンプリング数を入力してください。"),
            specBox(
                "繰り返し数のＭＡＸ", &frm4RYN::Text5,
                [](frm4RYN &s) {
                    answerSimpleSpec(s);
                    clickOption(s.Option3[1]);
                },
                "繰り返し数のＭＡＸを入力してください。"),
            runsBox(),
            fieldBox(),
            xStepBox(),
        };
    }

    QString m_xStep;
};

} // namespace

TEST_F(NumberBoxes, EveryBoxReadsFullWidthFormsAsTheirTwinsAndRefusesAnyOtherTextByName) {
    for (const NumberBox &box : boxes()) {
        SCOPED_TRACE(box.name);
        box.open();
        // Each twin typed as it has always been read; a 6 every box takes without a word.
        const auto typed = [&](const QString &text) {
            box.enter(text, Entry::Keys);
            return box.press();
        };
        const Outcome six = typed(QStringLiteral("6"));
        EXPECT_EQ(six.messages.filter(QStringLiteral("数値")), QStringList());
        const Outcome empty = typed(QString());
        EXPECT_EQ(empty.messages, box.emptyMessages);
        EXPECT_NE(six.shown, empty.shown);

        for (const Entry how : box.entries) {
            SCOPED_TRACE(entryName(how));
            for (const NumberForm &form : FullWidthForms) {
                SCOPED_TRACE(form.typed);
                const Outcome twin = typed(QString::fromUtf8(form.twin));
                box.enter(QString::fromUtf8(form.typed), how);
                const Outcome got = box.press();
                EXPECT_EQ(got.messages, twin.messages);
                EXPECT_EQ(got.shown, twin.shown);
            }
            // The whole text is one number or refused by the box's name; nothing is read from
            // it, so the screen shows what an empty box leaves.
            for (const char *text : NotNumbers) {
                SCOPED_TRACE(text);
                box.enter(QString::fromUtf8(text), how);
                const Outcome got = box.press();
                EXPECT_EQ(got.messages, box.refusal(QString::fromUtf8(text)));
                EXPECT_EQ(got.shown, empty.shown);
            }
        }
    }
}

// Every box that holds a count (the four counts of the specification and N of the confirmation)
// takes a whole number: a fraction is refused by the box's name and nothing is read from it, so
// the screen shows what an empty box leaves, never what the rounded count would give. A typed
// "2.0" means 2 and gives what "2" gives.
TEST_F(NumberBoxes, EveryCountBoxRefusesAFractionByItsNameAndTakesTwoPointZeroAsTwo) {
    int countBoxes = 0;
    for (const NumberBox &box : boxes()) {
        if (!box.notWhole)
            continue;
        ++countBoxes;
        SCOPED_TRACE(box.name);
        box.open();
        const auto typed = [&](const QString &text) {
            box.enter(text, Entry::Keys);
            return box.press();
        };
        const Outcome empty = typed(QString());
        const Outcome two = typed(QStringLiteral("2"));
        EXPECT_EQ(two.messages, QStringList());
        EXPECT_NE(two.shown, empty.shown);
        for (const char *whole : {"2.0", "２．０", "2.00", "2E0"}) {
            SCOPED_TRACE(whole);
            const Outcome got = typed(QString::fromUtf8(whole));
            EXPECT_EQ(got.messages, two.messages);
            EXPECT_EQ(got.shown, two.shown);
        }
        const struct {
            const char *typed;
            const char *read; // the number the message quotes
        } fractions[] = {{"2.5", "2.5"}, {"２．５", "2.5"}, {"1.5", "1.5"}, {"2.0001", "2.0001"}};
        for (const auto &f : fractions) {
            SCOPED_TRACE(f.typed);
            const Outcome got = typed(QString::fromUtf8(f.typed));
            EXPECT_EQ(got.messages, box.notWhole(QString::fromUtf8(f.read)));
            EXPECT_EQ(got.shown, empty.shown);
        }
    }
    EXPECT_EQ(countBoxes, 5);
}

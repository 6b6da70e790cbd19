/*
 * Drives three input screens in turn, the kind of characteristic value, the repetition count with
 * its two costs, and the choice of an array from the ratio of a and b, mostly with entries they
 * must refuse. For a refusal the tests check the message, the text left in the boxes, the focus,
 * and that the next screen does not come up. An expected box gets its answer queued before the
 * click that raises it, and newBoxes() is read afterwards. The table tests run their rows on the
 * same loaded screens, so a row has to type again whatever it depends on.
 */
#include "KavlowTestSupport.h"

#include "platform/Placement.h"

using platform::MsgResult;

namespace {

class KavlowChecks : public KavlowFixture {};

} // namespace

// The missing kind is tried first, on a freshly started screen, because each row of the table then
// chooses a kind. All rows share one screen, so a refusal must also leave it fit for the next
// attempt.
TEST_F(KavlowChecks, CharacteristicNext_RefusesAMissingKindOrAMissingOrTooSmallClassCount) {
    frm0Syogen_3 &kind = startTool();
    dialogs.answer(MsgResult::OK);
    click(kind.Command1);
    EXPECT_EQ(newBoxes(), QStringList{"特性値ボタンを選択して下さい"});
    EXPECT_EQ(dialogs.boxes().back().title, "Kavlow");
    EXPECT_EQ(kind.window()->focusWidget(), kind.optTanRyou.data());

    // A count of "0" gets the message of an empty box and is cleared, while "1" and "-1" get the
    // message asking for two or more and stay as typed. Fractions and text that is no number also
    // stay, so the user can correct them.
    const struct {
        const char *kind;
        const char *classes;
        const char *message;
        const char *left; // the class count the screen shows after the refusal
    } cases[] = {
        {"optBunRyou", "", "分類数を入力してください。", ""},
        {"optBunKSuu", "0", "分類数を入力してください。", ""},
        {"optBunKSuu", "1", "分類数は２以上を入力してください。", "1"},
        {"optBunKSuu", "-1", "分類数は２以上を入力してください。", "-1"},
        // A count of classes is whole: a fraction is refused, never taken for the count near it.
        {"optBunRyou", "1.9", "分類数「1.9」は整数ではありません。", "1.9"},
        {"optBunKSuu", "2.5", "分類数「2.5」は整数ではありません。", "2.5"},
        {"optBunRyou", "abc", "分類数「abc」は数値ではありません。", "abc"},
        {"optTAKSuu", "", "分類数を入力してください。", ""},
        {"optTARyou", "1", "分類数は２以上を入力してください。", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " \"" << c.classes << "\"");
        // The table names the option as text, so the control is looked up by that name. The cast
        // gives null for a name that belongs to no option button.
        clickOption(qobject_cast<platform::OptionButton *>(
            kind.controlByName(QString::fromLatin1(c.kind))));
        typeInto(kind.TxtBurTi, QString::fromLatin1(c.classes));
        dialogs.answer(MsgResult::OK);
        click(kind.Command1);
        EXPECT_EQ(newBoxes(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(kind.TxtBurTi->text(), QString::fromLatin1(c.left));
        EXPECT_TRUE(kind.visible());
        EXPECT_FALSE(frm1CKSelect_0::isLoaded());
        // A refusal has to come before the chosen kind is recorded, or a flag would stay set for a
        // choice that was never accepted.
        EXPECT_EQ(dataKindFlags(), QStringList{});
        EXPECT_EQ(kind.window()->focusWidget(), kind.TxtBurTi.data());
    }
}

// No advice comes from costs the ratio cannot be formed of: a C1 worth 0, costs beyond the range
// of numbers, or a quotient that leaves it.
TEST_F(KavlowChecks, RepetitionAdvice_RefusesEmptyCostsAndRatiosThatCannotBeFormed) {
    // A box holding only a blank counts as empty, but a blank inside "1 2" makes it no number.
    // "-0" equals zero and is refused like "0". 1e-300 and 1e300 each fit a double, yet 1e300 /
    // 1e-300 = 1e600 does not, with either sign.
    const struct {
        const char *c1;
        const char *c2;
        const char *message;
    } cases[] = {
        // The costs are named by the labels the screen shows beside them.
        {"", "3000", "「実験自体をもう一回行った時のコスト」にインプットして下さい"},
        {"1000", "", "「繰り返しをもう一回増した時のコスト」にインプットして下さい"},
        {"", " ",
         "「実験自体をもう一回行った時のコスト」及び「繰り返しをもう一回増した時のコスト」に"
         "インプットして下さい"},
        {"0", "5", "計算できません"},
        {"abc", "5", "実験自体をもう一回行った時のコスト「abc」は数値ではありません。"},
        {"5", "1 2", "繰り返しをもう一回増した時のコスト「1 2」は数値ではありません。"},
        {"-0", "5", "計算できません"},
        {"1e999", "5", "計算できません"},
        {"5", "1e999", "計算できません"},
        {"1e999", "1e999", "計算できません"},
        {"1e-300", "1e300", "計算できません"},
        {"-1e-300", "1e300", "計算できません"},
    };
    frm0Syogen_3 &kind = startTool();
    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optTanRyou, QString());
    // Typed once, before the loop: the count is not part of the costs, so each refusal must leave
    // this 4 in place.
    typeInto(repetition.txtInpR, "4");
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "C1 " << c.c1 << " C2 " << c.c2);
        typeInto(repetition.txtInpC1, QString::fromLatin1(c.c1));
        typeInto(repetition.txtInpC2, QString::fromLatin1(c.c2));
        dialogs.answer(MsgResult::OK);
        click(repetition.cmdKeisan);
        EXPECT_EQ(newBoxes(), QStringList{QString::fromUtf8(c.message)});
        // The focus goes to the repetition count, even when the message is about one of the costs.
        EXPECT_EQ(repetition.window()->focusWidget(), repetition.txtInpR.data());
        EXPECT_EQ(repetition.txtInpC1->text(), QString::fromLatin1(c.c1));
        EXPECT_EQ(repetition.txtInpR->text(), "4");
    }
}

// The repetition count is a whole number of at least one: a fraction or a count below one is
// refused by the box's name, and the focus goes back to it.
TEST_F(KavlowChecks, RepetitionNext_NeedsAWholeCountOfAtLeastOne) {
    // Wholeness is judged before size: "0.5" is refused as a fraction, not as a count below one.
    // "2.0" is whole and passes. Full-width digits are read as their half-width twins, so "２．５" is
    // named "2.5" in the message although the box keeps what was typed.
    const struct {
        const char *typed;
        const char *message; // empty: next goes on to the array selection
    } cases[] = {
        {"0", "繰り返し数は１以上を入力してください。"},
        {"-2", "繰り返し数は１以上を入力してください。"},
        {"1.5", "繰り返し数「1.5」は整数ではありません。"},
        {"２．５", "繰り返し数「2.5」は整数ではありません。"},
        {"0.5", "繰り返し数「0.5」は整数ではありません。"},
        {"1", ""},
        {"2.0", ""},
        {"１０", ""},
    };
    frm0Syogen_3 &kind = startTool();
    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optTanRyou, QString());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(repetition.txtInpR, QString::fromUtf8(c.typed));
        const QString message = QString::fromUtf8(c.message);
        // A row that goes on raises no box, so it queues no answer that a later row could use up
        // by mistake.
        if (!message.isEmpty())
            dialogs.answer(MsgResult::OK);
        click(repetition.Command1);
        if (message.isEmpty()) {
            EXPECT_EQ(newBoxes(), QStringList());
            ASSERT_TRUE(frm1CKSelect_3::instance().visible());
            // Going back returns to the repetition screen, where the next row types its count.
            click(frm1CKSelect_3::instance().cmdBack);
            ASSERT_TRUE(repetition.visible());
            continue;
        }
        EXPECT_EQ(newBoxes(), QStringList{message});
        EXPECT_TRUE(repetition.visible());
        // isLoaded() is asked first so that instance() is not called for a screen that is not
        // loaded. A screen that is loaded but hidden is accepted here.
        EXPECT_FALSE(frm1CKSelect_3::isLoaded() && frm1CKSelect_3::instance().visible());
        EXPECT_EQ(repetition.window()->focusWidget(), repetition.txtInpR.data());
        EXPECT_EQ(repetition.txtInpR->text(), QString::fromUtf8(c.typed));
    }
}

// An empty box and text that is no number get different messages. The three attempts share one
// screen, and the last shows that a valid count still goes on after two refusals.
TEST_F(KavlowChecks, RepetitionNext_NeedsACountThatIsANumber) {
    frm0Syogen_3 &kind = startTool();
    frm1CKSelect_0 &repetition = toRepetitionScreen(kind.optTanRyou, QString());
    dialogs.answer(MsgResult::OK);
    click(repetition.Command1);
    EXPECT_EQ(newBoxes(), QStringList{"繰り返し数を設定してください。"});
    EXPECT_TRUE(repetition.visible());
    EXPECT_FALSE(frm1CKSelect_3::isLoaded());

    typeInto(repetition.txtInpR, "abc");
    dialogs.answer(MsgResult::OK);
    click(repetition.Command1);
    EXPECT_EQ(newBoxes(), QStringList{"繰り返し数「abc」は数値ではありません。"});
    EXPECT_TRUE(repetition.visible());
    EXPECT_FALSE(frm1CKSelect_3::isLoaded());

    typeInto(repetition.txtInpR, "4");
    click(repetition.Command1);
    EXPECT_TRUE(frm1CKSelect_3::instance().visible());
    EXPECT_FALSE(repetition.visible());
}

TEST_F(KavlowChecks, EnterAndRightArrow_PassTheFocusOnAndNeverLeaveTheScreen) {
    // The way to the array screen leads through the repetition screen, so both are loaded
    // afterwards and their references can be used together in the table below.
    frm1CKSelect_3 &array = toArrayScreen();
    frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
    click(array.cmdBack);
    ASSERT_TRUE(repetition.visible());

    const struct {
        platform::Form *screen;
        QLineEdit *from;
        QWidget *to;
    } steps[] = {
        {&repetition, repetition.txtInpC1, repetition.txtInpC2},
        {&repetition, repetition.txtInpC2, repetition.cmdKeisan},
        {&repetition, repetition.txtInpR, repetition.Command1},
        {&array, array.txtInpA, array.txtinpB},
        {&array, array.txtinpB, array.cmdRmd},
    };
    // Return and the keypad's Enter are separate key codes in Qt, so both are tried beside the
    // right arrow.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Right, Qt::Key_Enter}) {
        for (const auto &s : steps) {
            SCOPED_TRACE(testing::Message()
                         << s.from->objectName().toStdString() << " key " << key);
            // The steps switch between two screens, and the array screen is hidden after each key,
            // so the screen under test is shown again before its box takes the focus.
            s.screen->Show();
            s.from->setFocus();
            QTest::keyClick(s.from, key);
            EXPECT_EQ(s.screen->window()->focusWidget(), s.to);
            EXPECT_TRUE(s.screen->visible());
        }
        array.Hide();
    }
}

TEST_F(KavlowChecks, Lambda_ShowsTheIndexAndTheArraysToChooseFrom) {
    const char *const NoExperiment = "実験をしない方が良いか一反復の実験";
    const char *const L8 = "Ｌ８，Ｌ９、Ｌ１６　から選んで下さい";
    const char *const L16 = "Ｌ１６，Ｌ２７，Ｌ３２　から選んで下さい";
    const char *const L32 = "Ｌ３２　を選択して下さい";
    // λ is a / b, shown with at most five decimals, without a leading zero or trailing zeros: 3 /
    // 99 = 0.030303 becomes ".0303", and 1 / 1000000 rounds away to ".". An empty a counts as 0.
    // The advice changes at .03, .003 and .0003: 3 / 100 gets L8 where 3 / 99 is still advised
    // against. At .00003 and below, negative values included, no box appears.
    const struct {
        const char *a;
        const char *b;
        const char *lambda;
        const char *advice; // nullptr: none
    } cases[] = {
        // Each bound belongs to the row below it.
        {"3", "100", ".03", L8},          {"3", "99", ".0303", NoExperiment},
        {"3", "1000", ".003", L16},       {"3", "1001", ".003", L16}, // 0.0029970 shown as .003
        {"3", "10000", ".0003", L32},     {"3", "100000", ".00003", nullptr},
        {"4", "100000", ".00004", L32},   {"1", "1000000", ".", nullptr},
        {"2", "1", "2.", NoExperiment},   {"", "5", ".", nullptr},
        {"-3", "100", "-.03", nullptr},   {"1", "3", ".33333", NoExperiment},
        {"12000", "3000000", ".004", L8},
    };
    frm1CKSelect_3 &array = toArrayScreen();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << " b " << c.b);
        typeInto(array.txtInpA, QString::fromLatin1(c.a));
        typeInto(array.txtinpB, QString::fromLatin1(c.b));
        if (c.advice)
            dialogs.answer(MsgResult::OK);
        // Drops boxes recorded earlier, so that the check below sees only what this click raised.
        newBoxes();
        click(array.cmdRmd);
        EXPECT_EQ(array.lblAnsRmd->text(), QString::fromLatin1(c.lambda));
        EXPECT_EQ(newBoxes(), c.advice ? QStringList{QString::fromUtf8(c.advice)} : QStringList{});
    }
}

TEST_F(KavlowChecks, Lambda_RefusesAMissingOrZeroLossAndQuotientsBeyondSinglePrecision) {
    frm1CKSelect_3 &array = toArrayScreen();
    typeInto(array.txtInpA, "3");
    typeInto(array.txtinpB, "99");
    dialogs.answer(MsgResult::OK);
    click(array.cmdRmd);
    ASSERT_EQ(array.lblAnsRmd->text(), ".0303");
    newBoxes();

    // Taken after a good calculation, as the colour that b's box must still have after each
    // refusal.
    const QColor pink = platform::backColor(array.txtinpB);
    // The limits are those of single precision, about 3.4e38 at the top: 1e39 is too large by
    // itself, while 1e30 and 1e-30 both fit but give 1e60. The focus goes to a only when a itself
    // is at fault; a quotient out of range sends it to b, as does a bad b.
    const struct {
        const char *a;
        const char *b;
        const char *message;
        bool focusOnA;
    } cases[] = {
        {"3", "", "赤色の所が未入力です", false},
        {"3", "0", "計算できません", false},
        {"3", "abc", "ｂ「abc」は数値ではありません。", false},
        // A cost is its whole text: a separator makes it no number.
        {"3", "100,000", "ｂ「100,000」は数値ではありません。", false},
        {"3,5", "100", "ａ「3,5」は数値ではありません。", true},
        {"3", "1e-50", "計算できません", false}, // 0 in single precision
        {"1e30", "1e-30", "計算できません", false},
        {"1e39", "5", "計算できません", true},
        {"1e999", "5", "計算できません", true},
        {"3", "1e999", "計算できません", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << " b " << c.b);
        // Each row first repeats the good calculation, so that ".0303" stands in the label and the
        // refusal has something to clear. Without it, the label emptied by the previous row would
        // pass the check unnoticed.
        typeInto(array.txtInpA, "3");
        typeInto(array.txtinpB, "99");
        // The good calculation raises a box too, the advice for .0303, so it needs an answer of
        // its own.
        dialogs.answer(MsgResult::OK);
        click(array.cmdRmd);
        ASSERT_EQ(array.lblAnsRmd->text(), ".0303");
        newBoxes();
        typeInto(array.txtInpA, QString::fromLatin1(c.a));
        typeInto(array.txtinpB, QString::fromLatin1(c.b));
        dialogs.answer(MsgResult::OK);
        click(array.cmdRmd);
        EXPECT_EQ(newBoxes(), QStringList{QString::fromUtf8(c.message)});
        // No λ stands beside costs it was not computed from.
        EXPECT_EQ(array.lblAnsRmd->text(), QString());
        EXPECT_EQ(platform::backColor(array.txtinpB), pink);
        EXPECT_EQ(array.window()->focusWidget(),
                  c.focusOnA ? array.txtInpA.data() : array.txtinpB.data());
    }
}

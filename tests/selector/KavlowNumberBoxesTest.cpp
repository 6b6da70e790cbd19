#include "KavlowTestSupport.h"

#include "support/NumberBoxForms.h"

#include <functional>
#include <vector>

// Every box of the array selection tool that takes a number reads it as the main program's
// boxes do: the full-width forms as their half-width twins, blanks of either width around the
// figure aside, and any other text refused with the box named. Each box keeps its own range and
// its own words for an empty box; what a form gives is compared with what its twin gives, as the
// user sees it.

namespace {

// What pressing a box's button shows: the message boxes, each answered with its default button,
// and what the screen shows after.
struct Outcome {
    QStringList messages;
    QStringList shown;
};

// One box, in the order of the road: how to reach it from the box before, what pressing its
// button shows, and how the tool comes back to it after a press that went on.
struct NumberBox {
    const char *name; // as its messages name it
    std::function<QLineEdit *()> open;
    std::function<void()> press;
    std::function<QStringList()> shown;
    std::function<void()> comeBack;
    QStringList emptyMessages; // the box's own words when left empty
    QStringList refusedShown;  // what the screen shows after it refused a text
};

bool showing(bool loaded, platform::Form &screen) {
    return loaded && screen.visible();
}

class KavlowNumberBoxes : public KavlowFixture {
protected:
    static Outcome pressOn(const NumberBox &box) {
        platform::ScriptedDialogs boxes;
        box.press();
        Outcome got{boxes.boxTexts(), box.shown()};
        if (box.comeBack)
            box.comeBack();
        return got;
    }

    std::vector<NumberBox> boxes() {
        std::vector<NumberBox> road;
        const auto onRepetition = [] {
            return showing(frm1CKSelect_0::isLoaded(), frm1CKSelect_0::instance())
                       ? QStringLiteral("next")
                       : QStringLiteral("stays");
        };
        const auto onArray = [] {
            return showing(frm1CKSelect_3::isLoaded(), frm1CKSelect_3::instance())
                       ? QStringLiteral("next")
                       : QStringLiteral("stays");
        };

        // Classified counts: the class count decides the advice to come.
        road.push_back({"分類数",
                        [this] {
                            frm0Syogen_3 &kind = startTool();
                            clickOption(kind.optBunKSuu);
                            return kind.TxtBurTi.data();
                        },
                        [] { click(frm0Syogen_3::instance().Command1); },
                        [onRepetition] { return QStringList{onRepetition()}; },
                        [onRepetition] {
                            if (onRepetition() == QStringLiteral("next"))
                                click(frm1CKSelect_0::instance().cmdBack);
                        },
                        {QStringLiteral("分類数を入力してください。")},
                        {QStringLiteral("stays")}});

        // The costs of the repetition advice, each beside a fixed other cost; the advice is
        // what shows what was read.
        // Each cost is named by the label beside its box.
        const auto cost = [](const char *name, bool first) {
            return NumberBox{
                name,
                [first] {
                    frm0Syogen_3 &kind = frm0Syogen_3::instance();
                    if (kind.visible()) {
                        typeInto(kind.TxtBurTi, QStringLiteral("2"));
                        click(kind.Command1);
                    }
                    frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
                    typeInto(first ? repetition.txtInpC2 : repetition.txtInpC1,
                             first ? QStringLiteral("1") : QStringLiteral("100"));
                    return (first ? repetition.txtInpC1 : repetition.txtInpC2).data();
                },
                [] { click(frm1CKSelect_0::instance().cmdKeisan); },
                [] { return QStringList(); },
                {},
                {QStringLiteral("「%1」にインプットして下さい").arg(QString::fromUtf8(name))},
                {}};
        };
        road.push_back(cost("実験自体をもう一回行った時のコスト", true));
        road.push_back(cost("繰り返しをもう一回増した時のコスト", false));

        road.push_back({"繰り返し数",
                        [] { return frm1CKSelect_0::instance().txtInpR.data(); },
                        [] { click(frm1CKSelect_0::instance().Command1); },
                        [onArray] { return QStringList{onArray()}; },
                        [onArray] {
                            if (onArray() == QStringLiteral("next"))
                                click(frm1CKSelect_3::instance().cmdBack);
                        },
                        {QStringLiteral("繰り返し数を設定してください。")},
                        {QStringLiteral("stays")}});

        // The costs of λ, each beside a fixed other cost; λ shows what was read, and no λ
        // stands beside a refused cost.
        const auto lambdaCost = [](const char *name, bool a, QStringList empty) {
            return NumberBox{
                name,
                [a] {
                    frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
                    if (repetition.visible()) {
                        typeInto(repetition.txtInpR, QStringLiteral("3"));
                        click(repetition.Command1);
                    }
                    frm1CKSelect_3 &array = frm1CKSelect_3::instance();
                    typeInto(a ? array.txtinpB : array.txtInpA,
                             a ? QStringLiteral("100") : QStringLiteral("3"));
                    return (a ? array.txtInpA : array.txtinpB).data();
                },
                [] { click(frm1CKSelect_3::instance().cmdRmd); },
                [] { return QStringList{frm1CKSelect_3::instance().lblAnsRmd->text()}; },
                {},
                std::move(empty),
                {QString()}};
        };
        // An empty a is a cost of 0, as it has always been.
        road.push_back(lambdaCost("ａ", true, {}));
        road.push_back(lambdaCost("ｂ", false, {QStringLiteral("赤色の所が未入力です")}));
        return road;
    }
};

} // namespace

TEST_F(KavlowNumberBoxes, EveryBoxReadsFullWidthFormsAsTheirTwinsAndRefusesAnyOtherTextByName) {
    for (const NumberBox &box : boxes()) {
        SCOPED_TRACE(box.name);
        QLineEdit *edit = box.open();
        ASSERT_NE(edit, nullptr);
        // Each twin typed as it has always been read; a 6 every box takes without a word.
        const auto typed = [&](const QString &text) {
            enterInto(edit, text, Entry::Keys);
            return pressOn(box);
        };
        const Outcome six = typed(QStringLiteral("6"));
        EXPECT_EQ(six.messages.filter(QStringLiteral("数値")), QStringList());
        if (!box.refusedShown.isEmpty()) {
            EXPECT_NE(six.shown, box.refusedShown);
        }
        EXPECT_EQ(typed(QString()).messages, box.emptyMessages);

        for (const Entry how : {Entry::Keys, Entry::InputMethod, Entry::Paste}) {
            SCOPED_TRACE(entryName(how));
            for (const NumberForm &form : FullWidthForms) {
                SCOPED_TRACE(form.typed);
                const Outcome twin = typed(QString::fromUtf8(form.twin));
                enterInto(edit, QString::fromUtf8(form.typed), how);
                const Outcome got = pressOn(box);
                EXPECT_EQ(got.messages, twin.messages);
                EXPECT_EQ(got.shown, twin.shown);
            }
            // The whole text is one number or refused by the box's name.
            for (const char *text : NotNumbers) {
                SCOPED_TRACE(text);
                enterInto(edit, QString::fromUtf8(text), how);
                const Outcome got = pressOn(box);
                EXPECT_EQ(got.messages, QStringList{QString::fromUtf8(box.name) +
                                                    QStringLiteral("「") + QString::fromUtf8(text) +
                                                    QStringLiteral("」は数値ではありません。")});
                EXPECT_EQ(got.shown, box.refusedShown);
            }
        }
    }
}

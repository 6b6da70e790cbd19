/*
 * Exercises the five support dialogs against frmKindTarget, a small screen built here, and then
 * through basSupport::OpenSupport on frm4RYN. The tests set a dialog's target, show it, press its
 * button and read the effect back from the target's options and from the recorded message boxes.
 * The fixture holds the scripted answers, which must be queued before the press that raises a box,
 * because the box is answered while the press is being handled. Dialogs are unloaded before each
 * test, but the target screen is not, so its position, options and click log can carry over. The
 * selection tool is checked with a real shell script that is started as a separate process.
 */
#include "shell/basSupport.h"
#include "shell/frm41Spt.h"
#include "shell/frm42Spt.h"
#include "shell/frm43Spt.h"
#include "shell/frm44Spt.h"
#include "shell/frm45Spt.h"
#include "shell/frm4RYN.h"

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Placement.h"
#include "platform/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Readable QString values in failure messages.
static void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The order matters twice: build() lays the options out from left to right by index, and chosen()
// returns names in this order. Both the count of six and the names must match what build()
// creates, since option() looks each one up by object name.
const std::array<QString, 6> KindOptions = {"optTanRyou", "optTanKSuu", "optBunRyou",
                                            "optBunKSuu", "optTARyou",  "optTAKSuu"};

// A screen carrying the six data-kind options and a frame the questionnaire opens below; it records
// its own option clicks, as the screens that react to a kind do.
class frmKindTarget : public platform::FormOf<frmKindTarget> {
    // The constructor is private, so the form is obtained through FormOf's static functions, and
    // FormOf needs friendship to construct it.
    friend class platform::FormOf<frmKindTarget>;
    frmKindTarget() = default;

public:
    // Names in the order their options reported being chosen. It grows until clearKinds() empties
    // it, so a test comparing the whole list has to clear it first.
    QStringList clicks;

    // Gives null when the name belongs to a control of another type. The callers here dereference
    // the result unchecked, so pass only names from KindOptions.
    platform::OptionButton *option(const QString &name) {
        return qobject_cast<platform::OptionButton *>(controlByName(name));
    }
    // Reads the options' present values, not the click log; an option that was clicked and then
    // cleared shows up in clicks but not here.
    QStringList chosen() {
        QStringList names;
        for (const QString &name : KindOptions)
            if (option(name)->value())
                names << name;
        return names;
    }
    // The log is emptied after the options are reset, so anything recorded during the resets is
    // dropped as well.
    void clearKinds() {
        for (const QString &name : KindOptions)
            option(name)->setValue(false);
        clicks.clear();
    }

protected:
    void build() override {
        // With this position and framBun at 1500, a dialog opened under the frame is expected at
        // 900 + 1500 + 1000 = 3400 twips.
        move(1500, 900, 10000, 6250);
        auto *kinds = new QGroupBox(client());
        kinds->setObjectName("Frame6");
        platform::setGeometryTwips(kinds, 90, 350, 9705, 1000);
        for (int i = 0; i < 6; ++i) {
            auto *option = new platform::OptionButton(kinds);
            option->setObjectName(KindOptions[i]);
            // The last option starts at 120 + 5 * 1500 = 7620 and ends at 9020, still inside the
            // 9705 wide frame, so no option is cut off and each can be clicked.
            platform::setGeometryTwips(option, 120 + i * 1500, 300, 1400, 255);
            // The name is copied into the lambda, so the handler does not depend on the loop
            // index. Passing this as context ends the connection together with the form.
            connect(option, &platform::OptionButton::chosen, this,
                    [this, name = KindOptions[i]] { clicks << name; });
        }
        // The name is what the tests hand to setTarget(), and the top of 1500 is repeated as a
        // number in expectPlacedUnderTarget(); change them together.
        auto *framBun = new QGroupBox(client());
        framBun->setObjectName("framBun");
        platform::setGeometryTwips(framBun, 90, 1500, 9705, 700);
    }
};

// A click on an option's caption, where the user aims.
void clickOption(platform::OptionButton *option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(10, option->height() / 2));
}

double bottom(const QWidget *w) {
    return platform::topTwips(w) + platform::heightTwips(w);
}

// Googletest makes a fresh fixture for each test, so answers and recorded boxes start out empty
// every time, while the forms are static and must be reset by hand.
class SupportDialogs : public ::testing::Test {
protected:
    // Each dialog opens as its first showing lays it out: one an earlier test left loaded over
    // another screen goes first.
    void SetUp() override {
        frm41Spt::Unload();
        frm42Spt::Unload();
        frm43Spt::Unload();
        frm44Spt::Unload();
        frm45Spt::Unload();
        // Deferred deletions normally wait for an event loop, and none runs between tests.
        // Delivering them here makes sure that forms scheduled for deletion are gone before the
        // test asks for new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Checks both directions: a box nobody scripted fails the test, and so does a queued answer
    // that no box used up.
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join("; ").toStdString();
        EXPECT_EQ(dialogs.unusedAnswers(), 0);
    }

    // The target is set before the dialog is shown, because placement depends on it. Within one
    // test a second call returns the same loaded dialog with its earlier answers, so loops have to
    // clear them.
    frm41Spt &openQuestionnaire() {
        frm41Spt::object().setTarget(frmKindTarget::instance(), "framBun");
        frm41Spt &q = frm41Spt::instance();
        q.Show();
        return q;
    }

    // Expects `dialog` below the target's frame, as wide as the target, with its text, frames
    // and button inside its own client area in the given order, each centred, none cut off.
    void expectPlacedUnderTarget(platform::Form &dialog, const std::vector<QWidget *> &stack) {
        frmKindTarget &t = frmKindTarget::instance();
        // 1500 is framBun's top in build(), so this helper suits only dialogs opened on that
        // frame. The target's position is read live, so it also works after a test has moved the
        // target. The tolerance of 15 twips is one pixel.
        EXPECT_NEAR(dialog.top(), t.top() + 1500 + 1000, 15);
        EXPECT_NEAR(dialog.left(), t.left(), 15);
        EXPECT_NEAR(dialog.width(), t.width(), 15);
        // Starting at 0 means the first widget must lie strictly below the top edge; after that,
        // each widget must begin strictly below the bottom of the one before it.
        double above = 0;
        for (QWidget *w : stack) {
            EXPECT_GT(platform::topTwips(w), above) << w->objectName().toStdString();
            EXPECT_GE(platform::leftTwips(w), 0) << w->objectName().toStdString();
            EXPECT_LE(platform::leftTwips(w) + platform::widthTwips(w), dialog.scaleWidth())
                << w->objectName().toStdString();
            EXPECT_NEAR(platform::leftTwips(w) + platform::widthTwips(w) / 2, dialog.width() / 2,
                        15)
                << w->objectName().toStdString();
            above = bottom(w);
        }
        // By now above holds the bottom of the last widget in the stack, so callers must list the
        // button last for this check to cover it.
        EXPECT_LE(above, dialog.scaleHeight()) << "the button falls outside the dialog";
    }

    platform::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(SupportDialogs, Questionnaire_EachAnswerPairChoosesItsKindOnTheTarget) {
    // The first six rows cover every combination of the two questions. The last three leave a
    // question open: a box is still expected, with empty text, and OK closes the dialog without
    // choosing a kind.
    const struct {
        int first;  // Option1 index, -1 unanswered
        int second; // Option2 index, -1 unanswered
        QString option;
        QString message;
    } cases[] = {
        {0, 2, "optTanRyou", "単純計量値を選択します"},
        {1, 2, "optTanKSuu", "単純計数値を選択します"},
        {0, 0, "optBunRyou",
         "全体を１００％として各分類値を％表示で行います。分類数を入力して下さい"},
        {1, 0, "optBunKSuu",
         "全体を　Ｎ個　として各分類値を個数表示で行います。分類数を入力して下さい"},
        {0, 1, "optTARyou",
         "全体量は不明です。各分類値毎に重量等で取り扱います。分類数を入力して下さい"
         "リンゴの収穫量を調べる」例があります"},
        {1, 1, "optTAKSuu",
         "全体数は不明です。各分類値毎に個数で取り扱います。分類数を入力して下さい"
         "キズの本数を調べる」例があります"},
        {0, -1, "", ""},
        {-1, 2, "", ""},
        {-1, -1, "", ""},
    };
    frmKindTarget &target = frmKindTarget::instance();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "answers " << c.first << ", " << c.second);
        // The dialog is only hidden between cases, so its answers survive. Without the resets
        // below, the row 0, -1 would still carry the second answer of the row 1, 1 before it.
        frm41Spt &q = openQuestionnaire();
        target.clearKinds();
        for (int i = 0; i < 2; ++i)
            q.Option1[i]->setValue(false);
        for (int i = 0; i < 3; ++i)
            q.Option2[i]->setValue(false);
        if (c.first >= 0)
            clickOption(q.Option1[c.first]);
        if (c.second >= 0)
            clickOption(q.Option2[c.second]);
        // Boxes add up over the cases of this test, so the check is for one more than before, not
        // for a fixed number.
        const size_t shown = dialogs.boxes().size();
        dialogs.answer(MsgResult::OK);
        QTest::mouseClick(q.Command1, Qt::LeftButton);

        // Stops the test if no box came, since back() on an empty list would be undefined.
        ASSERT_EQ(dialogs.boxes().size(), shown + 1);
        const auto &box = dialogs.boxes().back();
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.title, "サンプリングデータの性質");
        EXPECT_EQ(box.buttons, MsgButtons::OKCancel);
        const QStringList expected = c.option.isEmpty() ? QStringList{} : QStringList{c.option};
        EXPECT_EQ(target.chosen(), expected);
        // Equality, not mere containment: for answers 0 and 2 the log must be exactly optTanRyou,
        // so a kind clicked twice or a second kind clicked on the way would fail.
        EXPECT_EQ(target.clicks, expected) << "the target's own click must run";
        EXPECT_FALSE(q.visible());
        // OK hides the dialog but keeps it loaded, which is what lets a later showing bring back
        // the answers.
        EXPECT_TRUE(frm41Spt::isLoaded());
    }
}

TEST_F(SupportDialogs, Questionnaire_CancelClearsEveryKindAndStaysOpen) {
    frmKindTarget &target = frmKindTarget::instance();
    // A kind chosen beforehand, different from the one the answers lead to, shows that Cancel
    // clears more than the dialog's own choice.
    target.option("optBunRyou")->setValue(true);
    frm41Spt &q = openQuestionnaire();
    q.Option1[1]->click();
    q.Option2[1]->click();

    dialogs.answer(MsgResult::Cancel);
    q.Command1->click();
    // The log contains the kind although nothing is chosen in the end: the option is chosen first,
    // and Cancel then clears it. Containment is used because the log is not emptied in this test.
    EXPECT_TRUE(target.clicks.contains("optTAKSuu"));
    EXPECT_EQ(target.chosen(), QStringList{});
    EXPECT_TRUE(q.visible());

    // Cancel with a question unanswered still clears, though nothing was chosen.
    target.option("optTanKSuu")->setValue(true);
    // Leaves the pair 1, -1, for which no kind exists, hence the empty message below.
    q.Option2[1]->setValue(false);
    dialogs.answer(MsgResult::Cancel);
    q.Command1->click();
    EXPECT_EQ(dialogs.boxes().back().text, "");
    EXPECT_EQ(target.chosen(), QStringList{});
    EXPECT_TRUE(q.visible());
}

TEST_F(SupportDialogs, Questionnaire_OpensUnderTheTargetAndKeepsItsAnswersWhenShownAgain) {
    frm41Spt &q = openQuestionnaire();
    EXPECT_EQ(q.caption(), "サンプリングデータに関するサポート");
    EXPECT_EQ(q.lblDaimei->text(), "サンプリングデータの性質ついて次の質問に順番に答えてください");
    EXPECT_EQ(q.Option1[0]->text(), "重量や距離や加工歩留り等のデータですか");
    EXPECT_EQ(q.Option1[1]->text(), "一個、二個・・と数えられますか");
    EXPECT_EQ(q.Option2[0]->text(),
              "全体の中で上、中、下　等のそれぞれにどの位入ったかを調べますか");
    EXPECT_EQ(q.Option2[1]->text(), "等級別に分類して計る場合で、最大値が予測出来ない場合ですか");
    EXPECT_EQ(q.Option2[2]->text(), "分類なしですか");
    EXPECT_NEAR(q.height(), 3525, 15);
    expectPlacedUnderTarget(q, {q.lblDaimei, q.Frame1[0], q.Frame1[1], q.Command1});
    // A button narrower than its size hint would clip its caption, so this catches captions that
    // do not fit the frame.
    for (auto *option : {q.Option1[0], q.Option1[1], q.Option2[0], q.Option2[1], q.Option2[2]})
        EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();

    // The user moves the target meanwhile: the dialog shown again keeps its place and answers.
    const double top = q.top();
    q.Option1[0]->click();
    q.Option2[2]->click();
    dialogs.answer(MsgResult::OK);
    q.Command1->click();
    // Both position and size change, so a dialog that placed itself again would end up elsewhere.
    // The top is compared exactly below because nothing should have moved it.
    frmKindTarget::instance().move(0, 0, 8000, 6000);
    q.Show();
    EXPECT_TRUE(q.visible());
    EXPECT_EQ(q.top(), top);
    EXPECT_TRUE(q.Option1[0]->value());
    EXPECT_TRUE(q.Option2[2]->value());
}

// A support dialog belongs to its screen: leaving the screen (hidden by next or back, unloaded by
// "トップへ") takes the dialog away, so a late answer cannot change a screen the user has left.
TEST_F(SupportDialogs, Dialogs_CloseWhenTheirScreenIsLeft) {
    frmKindTarget &target = frmKindTarget::instance();
    // The target has to be visible first, otherwise the Hide() below would not be a real leaving
    // of the screen.
    target.Show();
    frm41Spt &q = openQuestionnaire();
    ASSERT_TRUE(q.visible());
    target.Hide();
    EXPECT_FALSE(q.visible());

    target.Show();
    q.Show();
    // The second way of leaving. The target reference is not used after this; the rest asks
    // instance() for the newly loaded screen.
    frmKindTarget::Unload();
    EXPECT_FALSE(q.visible());

    // A screen loaded afresh is watched again.
    frm42Spt::object().setTarget(frmKindTarget::instance(), "framBun");
    frmKindTarget::instance().Show();
    frm42Spt::instance().Show();
    frmKindTarget::instance().Hide();
    EXPECT_FALSE(frm42Spt::instance().visible());
}

TEST_F(SupportDialogs, Explanations_ShowTheirTextUnderTheTargetUntilDone) {
    const struct {
        // Returning the common base lets one loop serve four form classes, as the label, frame and
        // button checked below are all reached through it.
        std::function<SupportInfoDialog &()> dialog;
        QString caption;
        QString text;
    } cases[] = {
        {[]() -> SupportInfoDialog & { return frm42Spt::object(); }, "外側因子設定に関するサポート",
         "普通の実験ブロックの外側に因子を配置する場合これが外側因子となります。このプログラムでは"
         "外側因子記号をＲとしています。自動ケーススタディ（Ｃ２）を参照下さい"},
        {[]() -> SupportInfoDialog & { return frm43Spt::object(); }, "分割法の設定について",
         "分割法とは　実験の精度を下げずに実験に掛かる費用や時間を削減する方法です。"
         "実験計画法では実験の順序をランダムに実施します。 一例として、"
         "温度に依存する因子が有る場合、実験毎に温度を上下させる必要があり、多くの時間と"
         "労力が必要です。これらの不都合をカバーする為にこの実験法があります。"
         "具体的には実験誤差の取り扱い方をそれに合わせることで実験順序のランダム化を"
         "不要としています。　分割法の選択で直交表に分割が表示されます。"},
        {[]() -> SupportInfoDialog & { return frm45Spt::object(); }, "旧水準との比較設定について",
         "ベンチテストの結果で実際の生産現場のシミュレートができます。"
         "その手段として、比較の為に現行の水準値を試験時の水準値の一つに設定するのです。"
         "自動ケーススタケィ（Ｃ１）を参照下さい。"},
        {[]() -> SupportInfoDialog & { return frm44Spt::object(); }, "繰り返し数の設定について",
         "トップページから直交表選定ボタンをクリックして下さい。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        SupportInfoDialog &d = c.dialog();
        d.setTarget(frmKindTarget::instance(), "framBun");
        d.Show();
        EXPECT_EQ(d.caption(), c.caption);
        EXPECT_EQ(d.lblDaimei->text(), c.text);
        EXPECT_TRUE(d.lblDaimei->isVisible());
        EXPECT_FALSE(d.Frame1->isVisible());
        // Only the label and the button are stacked, since Frame1 was just found hidden.
        expectPlacedUnderTarget(d, {d.lblDaimei, d.Command1});
        // The whole text shows: the label grew to the height its wrapped lines need.
        EXPECT_GE(d.lblDaimei->height(), d.lblDaimei->heightForWidth(d.lblDaimei->width()));

        QTest::mouseClick(d.Command1, Qt::LeftButton);
        EXPECT_FALSE(d.visible());
        EXPECT_TRUE(d.loaded());
    }
}

TEST_F(SupportDialogs, SelectionTool_StartsANewInstancePerPressWithoutArguments) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Records one line per run: the number of arguments it was given.
    QFile program(folder.filePath("Kavlow"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // $# is the argument count. Appending keeps one line for each run, and using the script's own
    // folder makes the result independent of the working directory.
    program.write("#!/bin/sh\necho $# >> \"$(dirname \"$0\")/runs\"\n");
    // Closing writes the buffered text out before anything tries to run the file.
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);

    frm44Spt &tool = frm44Spt::object();
    // The path ends in a slash here, while the OpenSupport test passes one without, so both forms
    // of folder are covered.
    tool.setProgramFolder(folder.path() + "/");
    tool.Rsenteigo();
    tool.Rsenteigo();
    EXPECT_TRUE(frm44Spt::isLoaded());
    EXPECT_FALSE(tool.visible());
    EXPECT_TRUE(dialogs.boxes().empty());

    QFile runs(folder.filePath("runs"));
    QByteArray lines;
    // The runs are separate processes, so their output is polled every 50 ms for up to 10 seconds.
    // A file that cannot be opened yet just means another round, and two line ends finish the wait
    // early. On a timeout the comparison below fails and shows what had arrived.
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QTest::qWait(50)) {
        if (runs.open(QIODevice::ReadOnly)) {
            lines = runs.readAll();
            runs.close();
            if (lines.count('\n') >= 2)
                break;
        }
    }
    // Two lines prove two runs, and each 0 proves that the run was given no arguments.
    EXPECT_EQ(lines, "0\n0\n");
}

TEST_F(SupportDialogs, OpenSupport_OpensEachButtonsDialogOnTheSpecificationScreen) {
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    // An empty folder makes sure that the fourth button cannot find its program, whatever is
    // installed on the machine.
    frm44Spt::object().setProgramFolder(emptyFolder.path());

    // Position in the array equals button index, since the loop below picks the dialog with
    // all[c.index].
    const std::array<platform::Form *, 5> all = {&frm41Spt::object(), &frm42Spt::object(),
                                                 &frm43Spt::object(), &frm44Spt::object(),
                                                 &frm45Spt::object()};
    // Collects every visible dialog, so comparing with a single caption also proves that the other
    // four are not showing.
    const auto shownCaptions = [&all] {
        QStringList captions;
        for (platform::Form *d : all)
            if (d->loaded() && d->visible())
                captions << d->caption();
        return captions;
    };
    const struct {
        int index;
        QString caption;
    } cases[] = {
        {0, "サンプリングデータに関するサポート"},
        {1, "外側因子設定に関するサポート"},
        {2, "分割法の設定について"},
        {4, "旧水準との比較設定について"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        basSupport::OpenSupport(c.index);
        EXPECT_EQ(shownCaptions(), QStringList{c.caption});
        platform::Form &shown = *all[c.index];
        EXPECT_NEAR(shown.width(), frm4RYN::instance().width(), 15);
        EXPECT_GE(shown.top(), frm4RYN::instance().top() + 1000);
        // Without this the next case would find two captions, because opening one dialog is not
        // expected to close another.
        shown.Hide();
    }

    // The fourth button starts the selection tool; here its program is missing, which the user
    // is told about, and no dialog appears.
    dialogs.answer(MsgResult::OK);
    basSupport::OpenSupport(3);
    EXPECT_TRUE(frm44Spt::isLoaded());
    EXPECT_EQ(shownCaptions(), QStringList{});
    // Exactly one box in the whole test also shows that the four dialogs opened above raised none.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const auto &box = dialogs.boxes().front();
    EXPECT_TRUE(box.text.contains(emptyFolder.filePath("Kavlow"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("見つかりません")) << box.text.toStdString();
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
}

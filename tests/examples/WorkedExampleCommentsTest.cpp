#include "examples/ExampleRoad.h"

#include "shell/basCase8.h"

#include <QRegularExpression>
#include <QTest>

// Example 3 followed with comments, as its worked-example menu item (on the hidden menu) starts
// it: on every screen the user reads the hint box, opens the file the hint names through the
// screen's own dialog, keeps the rows and picks the levels the hints name, and at the end the
// answer the last hint prints must be what the screens show.
namespace {

class ExampleWithComments : public ExampleRoad {
protected:
    void TearDown() override {
        basCase8::CaseStudyNo = 0;
        ExampleRoad::TearDown();
    }

    // Every box on the way is a hint (or a step's own message) with an OK button; one OK is
    // always waiting for it.
    void okWaiting() {
        while (dialogs.unusedAnswers() < 3)
            dialogs.answer(platform::MsgResult::OK);
    }
    // The hints shown since the last look, joined as the user reads them.
    QString hints() {
        okWaiting();
        return newBoxes().join(u'\n');
    }

    // A point of the screen's own background, clear of every control.
    static QPoint backgroundPoint(platform::Form &screen) {
        QWidget *area = screen.client();
        for (int y = area->height() - 1; y > 0; --y)
            for (int x = 1; x < area->width(); x += 5)
                if (!area->childAt(QPoint(x, y)))
                    return QPoint(x, y);
        ADD_FAILURE() << "no background";
        return {};
    }
    // The right press on the background that asks a screen for its hint.
    QString askHint(platform::Form &screen) {
        okWaiting();
        QTest::mousePress(screen.client(), Qt::RightButton, {}, backgroundPoint(screen));
        QTest::mouseRelease(screen.client(), Qt::RightButton, {}, backgroundPoint(screen));
        return hints();
    }
    // The example file a hint names ("…\KS8-3_2擬因子-線点図　を開いてください。"), as the user
    // finds it in the folder of the examples.
    static QString namedFile(const QString &hint) {
        const QRegularExpression name(QStringLiteral("[\\\\￥](KS8-[^　を]+)"));
        const QRegularExpressionMatch m = name.match(hint);
        EXPECT_TRUE(m.hasMatch()) << hint.toStdString();
        return exampleFolder() + QLatin1Char('/') + m.captured(1) + QStringLiteral(".txt");
    }
    // The full-width letters and level names a hint lists ("Ｅ、Ｆ", "D1,E2"), in half width.
    static QStringList namedLevels(const QString &hint, const QString &after,
                                   const QString &before) {
        const qsizetype from = hint.indexOf(after);
        const qsizetype to = hint.indexOf(before, from + after.size());
        if (from < 0 || to < 0)
            return {};
        QString list = hint.mid(from + after.size(), to - from - after.size()).trimmed();
        QString half;
        for (const QChar c : list)
            half += c.unicode() >= 0xFF21 && c.unicode() <= 0xFF3A
                        ? QChar(c.unicode() - 0xFF21 + u'A')
                        : c;
        return half.split(QRegularExpression(QStringLiteral("[、,]")), Qt::SkipEmptyParts);
    }
    void click(QWidget *button) {
        okWaiting();
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(ExampleWithComments, Example3FromItsMenuItemToTheHintsAnswer) {
    // The specification screen: the menu item of example 3 "コメントつき".
    frm4RYN &spec = reopenSpecScreen();
    okWaiting();
    spec.Kstudy3Item[1]->trigger();
    EXPECT_EQ(basCase8::CaseStudyNo, 3);
    EXPECT_FALSE(spec.Kstudy->menuAction()->isVisible()); // the menu itself stays hidden
    QString hint = hints();
    openThrough(spec.FileMenuItem[1], namedFile(hint));
    EXPECT_EQ(spec.Text1->text(), q("カーボン抵抗の負荷試験"));
    okWaiting();
    press(spec.cmdKakutei);
    press(spec.Command1);
    hints();

    // The selection screen names the graph.
    frm1SseLect &select = frm1SseLect::instance();
    hint = askHint(select);
    ASSERT_TRUE(hint.contains(q("線点図２を選択して"))) << hint.toStdString();
    clickOption(select.Option1[1]);
    press(select.cmdKakutei);
    press(select.Command1);
    hints();

    // The linear graph, the array, the level values and the data: each file as its hint names.
    LinearGraphForm &graph = *basL8Only::LinearGraphForm;
    openThrough(graph.fileMenu()[1], namedFile(askHint(graph)));
    EXPECT_EQ(nodeTexts(graph),
              (QStringList{q("C"), q("cD2F2"), q("-"), q("cE2G2"), q("-"), q("e"), q("B")}));
    okWaiting();
    press(graph.cmdKakutei);
    press(graph.Command1);
    hints();
    frm3Ck &array = frm3Ck::instance();
    EXPECT_EQ(askHint(array), q("表示された直交表を確認、印刷します。:ここでは必要ありません。"));
    press(array.cmdKakutei);
    press(array.Command1);
    hints();
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    openThrough(levels.FileMenuIndex[1], namedFile(askHint(levels)));
    press(levels.cmdKakutei);
    press(levels.Command1);
    hints();
    frm2tHozon &save = frm2tHozon::instance();
    clickOption(save.Option1[1]);
    clickOption(save.Option2[1]);
    press(save.Command1);
    hints();
    frm5DBf &data = frm5DBf::instance();
    ASSERT_TRUE(data.visible());
    data.FocusHintCount = 1;
    openThrough(data.menuFileIndex[1], namedFile(askHint(data)));
    okWaiting();
    press(data.Command1);
    hints();
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());

    // The analysis of variance: the rows the hint names are kept out of the pooling; then the
    // three steps and next, each hint read on the way.
    frm6BS &anova = frm6BS::instance();
    hint = askHint(anova);
    const QStringList kept = namedLevels(hint, q("因子記号"), q("を誤差候補から"));
    EXPECT_EQ(kept, (QStringList{q("E"), q("F")})) << hint.toStdString();
    keepFromPooling(kept);
    for (QPushButton *step : {anova.cmdGtougou.data(), anova.cmdFhyouka.data(),
                              anova.cmdKiyo.data(), anova.cmdNext.data()})
        click(step);
    hint = hints();
    EXPECT_TRUE(hint.contains(q("擬因子ＦがＣの水準２に割り付けられている(C2)。")))
        << hint.toStdString();
    ASSERT_TRUE(frm7KandS::isLoaded() && evaluation().visible());

    // The evaluation: "始めます" and each parent level's hint name the levels to pick.
    frm7KandS &screen = evaluation();
    askHint(screen);
    click(screen.Command5);
    for (int stage = 0; stage < 3; ++stage) {
        hint = hints();
        const QStringList picks = namedLevels(hint, q("選択データ,"), q(", 次に"));
        ASSERT_FALSE(picks.isEmpty()) << hint.toStdString();
        for (const QString &level : picks)
            pick(level);
        click(screen.Command3);
        click(screen.Command2);
        hint = hints();
        if (screen.Command5->text() == q("Total")) {
            EXPECT_TRUE(hint.contains(q("(NEXT)ボタンを押してください。"))) << hint.toStdString();
            break;
        }
        click(screen.Command1);
        // "Ｃ２表示」ボタンをクリックしてください。": the start button, now captioned "C2".
        hint = hints();
        if (hint.contains(q("表示」ボタンをクリック")))
            click(screen.Command5);
    }
    ASSERT_EQ(screen.Command5->text(), q("Total"));
    const QString estimate = screen.flxGridKs->TextMatrix(1, 0);
    click(screen.Command1);
    hints();

    // The confirmation for one run, as the answer speaks of; the answer hint follows "計算".
    frm8Kk &confirm = confirmation();
    ASSERT_TRUE(confirm.visible());
    typeInto(confirm.Text1, q("1"));
    click(confirm.Command1);
    hint = hints();
    const QStringList limits = gridRowTexts(*confirm.flxGridShinRai, 1);
    ASSERT_GE(limits.size(), 3);
    EXPECT_EQ(estimate, limits[1]);
    EXPECT_EQ(hint, q("答；工程平均 ") + limits[1] + q(" 確認実験１回実施した場合の信頼限界 ") +
                        limits[2] + q("　　"));
    EXPECT_EQ(limits.mid(1, 2), (QStringList{q("2.63"), q("±0.44")}));
}

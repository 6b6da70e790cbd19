#include "shell/frm41Spt.h"

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Placement.h"

#include <array>

namespace {

const QString DialogFace = QStringLiteral("ＭＳ Ｐゴシック");

// The target's options, in the order of the data kinds 1 to 6.
const std::array<QString, 6> KindOptions = {
    QStringLiteral("optTanRyou"), QStringLiteral("optTanKSuu"), QStringLiteral("optBunRyou"),
    QStringLiteral("optBunKSuu"), QStringLiteral("optTARyou"),  QStringLiteral("optTAKSuu"),
};

// One answer pair of the two questions and what it chooses: the first question tells measured
// (0) from counted (1) data; the second whether the data fall into classes that make up a known
// whole (0), into classes with no known maximum (1), or into no classes (2).
struct KindAnswer {
    int first;
    int second;
    int kind;
    QString message;
};

const std::array<KindAnswer, 6> KindAnswers = {{
    {0, 2, 1, QStringLiteral("単純計量値を選択します")},
    {1, 2, 2, QStringLiteral("単純計数値を選択します")},
    {0, 0, 3,
     QStringLiteral("全体を１００％として各分類値を％表示で行います。") +
         QStringLiteral("分類数を入力して下さい")},
    {1, 0, 4,
     QStringLiteral("全体を　Ｎ個　として各分類値を個数表示で行います。") +
         QStringLiteral("分類数を入力して下さい")},
    {0, 1, 5,
     QStringLiteral("全体量は不明です。各分類値毎に重量等で取り扱います。") +
         QStringLiteral("分類数を入力して下さい") +
         QStringLiteral("リンゴの収穫量を調べる」例があります")},
    {1, 1, 6,
     QStringLiteral("全体数は不明です。各分類値毎に個数で取り扱います。") +
         QStringLiteral("分類数を入力して下さい") +
         QStringLiteral("キズの本数を調べる」例があります")},
}};

double bottomTwips(const QWidget *control) {
    return platform::topTwips(control) + platform::heightTwips(control);
}

} // namespace

void frm41Spt::build() {
    setHelpContextID(1041);
    setCaption(QStringLiteral("サンプリングデータに関するサポート"));
    setMaxButton(false);
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    window()->setFont(platform::makeFont(DialogFace, 9));
    move(left(), top(), 7365, 3525);

    lblDaimei = new platform::Label(
        QStringLiteral("サンプリングデータの性質ついて次の質問に順番に答えてください"), client());
    lblDaimei->setObjectName(QStringLiteral("lblDaimei"));
    lblDaimei->setFont(platform::makeFont(DialogFace, 9, true));
    lblDaimei->setAlignment(Qt::AlignCenter);
    platform::moveTwips(lblDaimei, 600, 200);
    lblDaimei->setAutoSize(true);

    // The first question's two answers stand side by side, the second's three one below the
    // other, so that both questions and "完了" fit the dialog's height.
    auto *first = Frame1.set(0, new QGroupBox(client()));
    first->setObjectName(QStringLiteral("Frame1"));
    platform::setGeometryTwips(first, 255, 600, 6855, 435);
    const double firstLefts[] = {150, 3900};
    const double firstWidths[] = {3660, 2805};
    for (int i = 0; i < 2; ++i) {
        auto *option = Option1.set(i, new platform::OptionButton(first));
        option->setObjectName(QStringLiteral("Option1"));
        platform::setGeometryTwips(option, firstLefts[i], 90, firstWidths[i], 255);
    }

    auto *second = Frame1.set(1, new QGroupBox(client()));
    second->setObjectName(QStringLiteral("Frame1"));
    platform::setGeometryTwips(second, 255, 1335, 6855, 945);
    for (int i = 0; i < 3; ++i) {
        auto *option = Option2.set(i, new platform::OptionButton(second));
        option->setObjectName(QStringLiteral("Option2"));
        platform::setGeometryTwips(option, 150, 90 + i * 255, 6555, 255);
    }

    Command1 = new QPushButton(QStringLiteral("完了"), client());
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::setGeometryTwips(Command1, 3075, 2685, 1215, 360);
    connect(Command1, &QPushButton::clicked, this, &frm41Spt::Command1_Click);
}

void frm41Spt::Form_Load() {
    placeUnderTarget();

    platform::setTopTwips(lblDaimei, 200);
    centreHorizontally(lblDaimei);

    platform::setTopTwips(Frame1[0], bottomTwips(lblDaimei) + 200);
    platform::setTopTwips(Frame1[1], bottomTwips(Frame1[0]) + 300);
    platform::setTopTwips(Command1, bottomTwips(Frame1[1]) + 400);
    for (QWidget *control : {static_cast<QWidget *>(Frame1[0]), static_cast<QWidget *>(Frame1[1]),
                             static_cast<QWidget *>(Command1.data())})
        centreHorizontally(control);

    Option1[0]->setText(QStringLiteral("重量や距離や加工歩留り等のデータですか"));
    Option1[1]->setText(QStringLiteral("一個、二個・・と数えられますか"));
    Option2[0]->setText(
        QStringLiteral("全体の中で上、中、下　等のそれぞれにどの位入ったかを調べますか"));
    Option2[1]->setText(
        QStringLiteral("等級別に分類して計る場合で、最大値が予測出来ない場合ですか"));
    Option2[2]->setText(QStringLiteral("分類なしですか"));
}

void frm41Spt::Command1_Click() {
    int kind = 0;
    QString message;
    for (const KindAnswer &answer : KindAnswers) {
        if (Option1[answer.first]->value() && Option2[answer.second]->value()) {
            kind = answer.kind;
            message = answer.message;
            break;
        }
    }

    platform::Form *screen = target();
    if (kind != 0 && screen) {
        // Chosen as the user would, so the target's own reaction to the kind runs.
        if (auto *option = qobject_cast<platform::OptionButton *>(
                screen->controlByName(KindOptions[kind - 1])))
            option->setValue(true);
    }

    const platform::MsgResult answer =
        platform::MsgBox(message, platform::MsgButtons::OKCancel, platform::MsgIcon::None,
                         QStringLiteral("サンプリングデータの性質"));
    if (answer == platform::MsgResult::OK) {
        Hide();
        return;
    }
    if (!screen)
        return;
    for (const QString &name : KindOptions)
        if (auto *option = qobject_cast<platform::OptionButton *>(screen->controlByName(name)))
            option->setValue(false);
}

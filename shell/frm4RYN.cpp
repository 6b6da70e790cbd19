/*
 * Asks the questions that specify an experiment and turns the answers into settings for the steps
 * that follow. build() makes the controls and wires them last; Form_Load() then resets the state,
 * lays out the screen and puts up the start hint. The question handlers re-arm the confirm button,
 * show or hide dependent boxes and update globals or the hidden legacy options.
 * BooSotOptNonSelect() checks the answers and reports through NonGo, while frm4ValueSituation()
 * and R_settei() derive the class modes and the data count per run. Confirming goes through
 * basF4Load, moving on through bascmdKakutei.
 */
#include "shell/frm4RYN.h"

#include "lineargraph/frm1SseLect.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "datainput/frm2SujHyoki.h"
#include "lineargraph/LinearGraphForm.h"
#include "multivalue/basKRBnRui.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/HelpViewer.h"
#include "platform/Menus.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/SettingsStore.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "platform/ToolbarLook.h"
#include "shell/SpecLimits.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basF4Load.h"
#include "shell/basHelpMenu.h"
#include "shell/basHyoudai.h"
#include "shell/basL8Only.h"
#include "shell/basMenue.h"
#include "shell/basPrterDiaLog.h"
#include "shell/basSupport.h"
#include "shell/bascmdKakutei.h"
#include "shell/frm0Start.h"
#include "shell/mdlDeclare.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

const QString ScreenFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString NamePlaceholder = QStringLiteral("実験名");
const QColor HintColor(218, 240, 106);
// Settings under this name hold the "Kstudy" and "KeikakuSave" sections; the start hint's tick is
// saved under the program's own name instead.
const QString Shared = QString::fromLatin1(platform::SharedSettingsApp);

// Hands the control back, so that it can be made, named and stored in one expression.
template <class T> T *named(T *control, const QString &name) {
    control->setObjectName(name);
    return control;
}

void useFont(QWidget *control, double points, bool bold) {
    control->setFont(platform::makeFont(ScreenFace, points, bold));
}

// A box for a whole number, with the input method off so that digits go straight in. It has no
// validator, so it can hold letters, blanks or a number out of range until BooSotOptNonSelect()
// refuses them.
QLineEdit *numberBox(QWidget *parent, const QString &name, double left, double top) {
    auto *box = named(new QLineEdit(parent), name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::setImeEnabled(box, false);
    platform::setGeometryTwips(box, left, top, 800, 300);
    return box;
}

platform::OptionButton *option(QWidget *parent, const QString &name, const QString &caption,
                               double left, double top, double width) {
    auto *button = named(new platform::OptionButton(caption, parent), name);
    platform::setGeometryTwips(button, left, top, width, 255);
    return button;
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, double left, double top,
              double width) {
    auto *text = named(new QLabel(caption, parent), name);
    platform::setGeometryTwips(text, left, top, width, 255);
    return text;
}

// Tests whether the control itself was hidden, not whether it can be seen now. isVisible() would
// be false for a box whose window is not on display, and the checks would then pass over it. Null
// counts as not shown.
bool shown(const QWidget *control) {
    return control && !control->isHidden();
}

// A move of the focus to a box that cannot take it (hidden, or the screen not shown) is
// simply not made.
void focusTo(QWidget *control) {
    if (control && control->isVisible())
        control->setFocus();
}

} // namespace

// --- Building the screen -------------------------------------------------------------------

void frm4RYN::build() {
    setHelpContextID(1010);
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    QWidget *area = client();
    // Controls that get no font of their own inherit this one from the client area.
    useFont(area, 9, false);
    // Closing the window is the way back, to the top screen; the answers stay for the way on.
    setCloseRequest(platform::CloseRequest::Handler, [this] { cmdBack_Click(); });
    buildMenus();
    buildToolbar1();

    Frame5 = named(new QGroupBox(area), QStringLiteral("Frame5"));
    platform::setGeometryTwips(Frame5, 0, 350, scaleWidth(), 4775);

    Label2 = label(Frame5, QStringLiteral("Label2"), QStringLiteral("実験名"), 2355, 260, 645);
    useFont(Label2, 9, true);
    Text1 = named(new QLineEdit(Frame5), QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    // Bold is the face of a real name; putNamePlaceholder() switches to the regular face, and
    // showsNamePlaceholder() relies on that difference.
    useFont(Text1, 12, true);
    platform::setGeometryTwips(Text1, 3000, 200, 4000, 375);

    buildQuestions();
    buildNotes();
    buildHintBox();
    buildLegacyFrame();
    lblKstudy = named(new QLabel(Frame5), QStringLiteral("lblKstudy"));
    lblKstudy->hide();

    StatusBar1 = named(new platform::StatusBar(area), QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(platform::PanelStyle::Text,
                         QStringLiteral("Ｃ１，Ｃ２，Ｃ３，Ｃ４　ボタンで例題を自動で実行します"),
                         6000, true);
    StatusBar1->addPanel(platform::PanelStyle::Date);
    StatusBar1->addPanel(platform::PanelStyle::Time);
    platform::setAlign(StatusBar1, platform::Align::Bottom);

    // The timer starts disabled, so nothing ticks until a demonstration turns it on. Form_Click()
    // turns it off again.
    Timer1 = named(new platform::Timer(area), QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);

    // Frame5 was made after the toolbar and would be stacked above it where the two overlap, so
    // the toolbar is lifted back to the top.
    Toolbar1->raise();
    // Wiring comes last: the handlers need the controls to exist, and values set while building,
    // such as the first legacy option, must not run them.
    wireHandlers();
    wireNotes();
}

void frm4RYN::buildMenus() {
    QMenuBar *bar = menuBar();
    // The file items are connected with the other handlers.
    FileMenu = named(platform::addFileMenu(bar, FileMenuItem, {QStringLiteral("上書き(&S)")}, {}),
                     QStringLiteral("FileMenu"));

    // The worked examples are reached through the toolbar's CASE buttons; their menu stays
    // hidden.
    Kstudy = named(bar->addMenu(QStringLiteral("ケーススタディ(&K)")), QStringLiteral("Kstudy"));
    Kstudy->menuAction()->setVisible(false);
    KstudyStart = platform::addMenuItem(Kstudy, QStringLiteral("最初にお読みください(&V)"));
    const QStringList examples = {
        QStringLiteral("ケーススタディ１（計数２分類値）(&A)"),
        QStringLiteral("ケーススタディ２（計数３分類値）(&B)"),
        QStringLiteral("ケーススタディ３（計量値－擬因子法）(&C)"),
        QStringLiteral("ケーススタディ４（計量値－擬因子法）(&D)"),
    };
    const QStringList autoKeys = {QStringLiteral("F"), QStringLiteral("H"), QStringLiteral("J"),
                                  QStringLiteral("K")};
    const QStringList commentKeys = {QStringLiteral("G"), QStringLiteral("I"), QStringLiteral("L")};
    // Each worked example has its own item array: index 0 is the automatic run, index 1 the run
    // with comments. The fourth example has index 0 alone, which is why commentKeys holds three
    // letters and the loop tests n < 3.
    platform::ControlArray<QAction> *items[] = {&Kstudy1Item, &Kstudy2Item, &Kstudy3Item,
                                                &Kstudy4Item};
    for (int n = 0; n < 4; ++n) {
        QMenu *example = Kstudy->addMenu(examples[n]);
        KstudyItem.set(n, example->menuAction());
        items[n]->set(
            0, platform::addMenuItem(example, QStringLiteral("オート(&%1)").arg(autoKeys[n])));
        if (n < 3)
            items[n]->set(1, platform::addMenuItem(
                                 example, QStringLiteral("コメントつき(&%1)").arg(commentKeys[n])));
    }
    // Indexes 0 to 3 are the examples' submenus, so the dash takes 4 and the entry that ends the
    // case study takes 5. A fifth example would shift both.
    KstudyItem.set(4, platform::addMenuItem(Kstudy, QStringLiteral("-")));
    KstudyItem.set(5, platform::addMenuItem(Kstudy, QStringLiteral("ケーススタディ解除(&E)")));

    platform::HelpMenuCaptions helpCaptions = platform::halfWidthHelpCaptions();
    helpCaptions.search += QStringLiteral("...");
    const platform::HelpMenu help = platform::addHelpMenu(bar, helpCaptions, {}, {});
    mnuHelp = named(help.menu, QStringLiteral("mnuHelp"));
    mnuHelpSearchForHelpOn = help.search;
    mnuHelpAbout = help.about;
}

void frm4RYN::buildToolbar1() {
    Toolbar1 = named(new platform::Toolbar(client()), QStringLiteral("Toolbar1"));
    platform::setAlign(Toolbar1, platform::Align::Top);
    Toolbar1->addButton(QStringLiteral("OPEN"), QStringLiteral("ファイルを開きます"));
    Toolbar1->addButton(QStringLiteral("SAVE"), QStringLiteral("同じ名前で保存します"));
    Toolbar1->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷します"));
    Toolbar1->addSeparator();
    // These placeholders keep room between the separators for the back, confirm and next buttons,
    // which are ordinary push buttons parented to the toolbar. The buttons get no position in this
    // method; Form_Load() hands the toolbar to SetUpStepToolbar().
    for (const QString &key :
         {QStringLiteral("cmdback"), QStringLiteral("cmdKakutei"), QStringLiteral("command1")})
        Toolbar1->addPlaceholder(key);
    Toolbar1->addSeparator();
    const QStringList cases = {
        QStringLiteral("タイル焼成ー不良率に関する実験"),
        QStringLiteral("部品洗浄ー外側因子を使った実験"),
        QStringLiteral("カーボン抵抗実験ー部品構成が直列の場合の一括実験"),
        QStringLiteral("鋳造実験ー繰り返し数が不揃いの実験"),
    };
    const platform::ToolIcon examples[] = {
        platform::ToolIcon::Example1, platform::ToolIcon::Example2, platform::ToolIcon::Example3,
        platform::ToolIcon::Example4};
    // The digit in the key is the number of the example: Toolbar1_ButtonClick() parses CASE1 to
    // CASE4 back to 1 to 4. The two lists are read from 0, hence n - 1.
    for (int n = 1; n <= 4; ++n)
        Toolbar1->addButton(QStringLiteral("CASE%1").arg(n), cases[n - 1],
                            platform::toolIcon(examples[n - 1]));

    cmdBack = named(new QPushButton(QStringLiteral("戻る"), Toolbar1), QStringLiteral("cmdBack"));
    cmdKakutei =
        named(new QPushButton(QStringLiteral("確定"), Toolbar1), QStringLiteral("cmdKakutei"));
    Command1 = named(new QPushButton(QStringLiteral("次へ"), Toolbar1), QStringLiteral("Command1"));
}

void frm4RYN::buildQuestions() {
    // A frame starts at top 0 with the full width; in this method only Frame6 is then moved down,
    // so the stacking of the others has to come from the layout done at load.
    const auto frame = [this](const QString &name, const QString &caption, double height) {
        auto *box = named(new QGroupBox(caption, Frame5), name);
        useFont(box, 9, true);
        platform::setGeometryTwips(box, 90, 0, 9705, height);
        return box;
    };
    // The frames' children take the regular face; the frame's bold is for its caption.
    const auto regular = [](QGroupBox *box) {
        for (QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            useFont(child, 9, false);
    };
    // 0xFF11 is the full-width digit one, so index 0 is captioned １ and index 4 is captioned ５.
    // The index, not the digit, is what reaches cmdSupport_Click(), where the repetitions question
    // is therefore 3.
    const auto support = [this](QGroupBox *box, int index) {
        auto *button =
            new QPushButton(QStringLiteral("サポート %1").arg(QChar(0xFF11 + index)), box);
        cmdSupport.set(index, named(button, QStringLiteral("cmdSupport")));
        platform::setGeometryTwips(button, 8655, 0, 1000, 255);
    };

    Frame6 = frame(QStringLiteral("Frame6"), QStringLiteral("サンプリングデータの性質"), 900);
    platform::setTopTwips(Frame6, 660);
    // frm41Spt looks up the six kind options by object name and sets one of them, so these name
    // strings must stay in step with its list.
    optTanRyou =
        option(Frame6, QStringLiteral("optTanRyou"), QStringLiteral("単純計量値"), 570, 240, 1500);
    Check2 = named(new QCheckBox(Frame6), QStringLiteral("Check2"));
    platform::setGeometryTwips(Check2, 2070, 240, 300, 255);
    optTanKSuu =
        option(Frame6, QStringLiteral("optTanKSuu"), QStringLiteral("単純計数値"), 570, 540, 1500);
    optBunRyou =
        option(Frame6, QStringLiteral("optBunRyou"), QStringLiteral("計量分類値"), 2600, 240, 1600);
    optBunKSuu =
        option(Frame6, QStringLiteral("optBunKSuu"), QStringLiteral("計数分類値"), 2600, 540, 1600);
    optTARyou =
        option(Frame6, QStringLiteral("optTARyou"), QStringLiteral("多計量値"), 4400, 240, 1500);
    optTAKSuu =
        option(Frame6, QStringLiteral("optTAKSuu"), QStringLiteral("多計数値"), 4400, 540, 1500);
    lblBurKoment = label(Frame6, QStringLiteral("lblBurKoment"),
                         QStringLiteral("分類数を入力してください"), 5900, 480, 1800);
    lblBurKoment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtBurTi = numberBox(Frame6, QStringLiteral("TxtBurTi"), 7740, 450);
    Frame7 = named(new QGroupBox(QStringLiteral("度数法の別"), Frame6), QStringLiteral("Frame7"));
    platform::setGeometryTwips(Frame7, 5900, 100, 1800, 800);
    lblSoukan = label(Frame7, QStringLiteral("lblSoukan"),
                      QStringLiteral("分類間に順位がありますか"), 60, 200, 1700);
    optRuiSeki = option(Frame7, QStringLiteral("optRuiSeki"), QStringLiteral("有り"), 60, 480, 800);
    optDoSu = option(Frame7, QStringLiteral("optDoSu"), QStringLiteral("無し"), 900, 480, 800);
    support(Frame6, 0);
    // The face is set before anything is measured. The prompt's width below comes from its font
    // metrics, and in the frame's bold it would be measured too wide.
    regular(Frame6);
    // The class-count prompt ends at the box it asks for and takes the room its words need,
    // leaving the options beside it the rest.
    const double promptWidth =
        (lblBurKoment->fontMetrics().horizontalAdvance(lblBurKoment->text()) + 4) *
        platform::TwipsPerPixel;
    // The prompt's right edge is fixed at 7700, just short of the box at 7740. A prompt 2400 twips
    // wide starts at 5300, and the two options at 4400 are then cut from 1500 to 5300 - 4400 - 30
    // = 870 twips.
    const double promptLeft = 7700 - promptWidth;
    platform::setGeometryTwips(lblBurKoment, promptLeft, 480, promptWidth, 255);
    for (QWidget *option : {static_cast<QWidget *>(optTARyou), static_cast<QWidget *>(optTAKSuu)})
        platform::setWidthTwips(option,
                                std::min(platform::widthTwips(option), promptLeft - 4400 - 30));
    Frame7->hide();
    // No kind is chosen yet, so the percent mark, the prompt and the class count box wait until
    // applyKindRules() shows them.
    Check2->hide();
    lblBurKoment->hide();
    TxtBurTi->hide();

    Frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("直交表の外側に因子を置きますか"), 600);
    // Option indexes are meanings, not positions. Option2[0] and Option5[0] are the "yes" answers
    // although they stand on the right, whereas Option4[0] is the "no". The handlers and the
    // checks test these indexes, so reordering the buttons on the screen must leave them alone.
    Option2.set(1, option(Frame2, QStringLiteral("Option2"), QStringLiteral("外側因子無し"), 570,
                          240, 2400));
    Option2.set(0, option(Frame2, QStringLiteral("Option2"), QStringLiteral("外側因子有り"), 3780,
                          240, 2400));
    Label9 = label(Frame2, QStringLiteral("Label9"), QStringLiteral("水準数"), 6840, 240, 800);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text3 = numberBox(Frame2, QStringLiteral("Text3"), 7740, 180);
    support(Frame2, 1);
    regular(Frame2);
    Label9->hide();
    Text3->hide();

    Frame4 = frame(QStringLiteral("Frame4"), QStringLiteral("分割法を使いますか"), 600);
    Option4.set(
        0, option(Frame4, QStringLiteral("Option4"), QStringLiteral("使わない"), 570, 240, 2400));
    Option4.set(1,
                option(Frame4, QStringLiteral("Option4"), QStringLiteral("使う"), 3780, 240, 2400));
    support(Frame4, 2);
    regular(Frame4);

    Frame3 = frame(QStringLiteral("Frame3"), QStringLiteral("サンプリング数（繰り返し数）"), 600);
    Option3.set(0,
                option(Frame3, QStringLiteral("Option3"), QStringLiteral("一定"), 570, 240, 1000));
    Text4 = numberBox(Frame3, QStringLiteral("Text4"), 1650, 180);
    Option3.set(1,
                option(Frame3, QStringLiteral("Option3"),
                       QStringLiteral("一定でない（データ入力ステップで入力）"), 3780, 240, 3420));
    Label10 = label(Frame3, QStringLiteral("Label10"), QStringLiteral("ＭＡＸ"), 7215, 240, 500);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text5 = numberBox(Frame3, QStringLiteral("Text5"), 7740, 180);
    support(Frame3, 3);
    // Run before the sizeHint() below for the same reason as in Frame6: the width has to be that
    // of the regular face.
    regular(Frame3);
    // The varying-count option's caption is long: it moves left as far as it must to end
    // before "ＭＡＸ", rather than lose its closing words.
    const double varyingWidth = Option3[1]->sizeHint().width() * platform::TwipsPerPixel;
    // Both limits meet at 7200. A caption needing 3600 twips starts at 7200 - 3600 = 3600 and is
    // 3600 wide; one needing 3300 stays at 3780 with the standard 3420. Either way the option ends
    // at 7200, before the label at 7215.
    platform::setGeometryTwips(Option3[1], std::min(3780.0, 7200 - varyingWidth), 240,
                               std::max(3420.0, varyingWidth), 255);
    Label10->hide();
    Text5->hide();

    Frame8 = frame(QStringLiteral("Frame8"), QStringLiteral("旧水準との比較"), 600);
    Option5.set(
        1, option(Frame8, QStringLiteral("Option5"), QStringLiteral("比較しない"), 570, 240, 2400));
    Option5.set(
        0, option(Frame8, QStringLiteral("Option5"), QStringLiteral("比較する"), 3780, 240, 2400));
    support(Frame8, 4);
    regular(Frame8);
}

void frm4RYN::buildNotes() {
    Toolbar2 = named(new platform::Toolbar(Frame5), QStringLiteral("Toolbar2"));
    using platform::ToolIcon;
    using platform::toolIcon;
    // The first argument is the key that identifies the button, even where it reads like a
    // caption. Changing the wording of such a key changes which button a click stands for, not
    // just what is shown.
    Toolbar2->addButton(QStringLiteral("BAK"), {}, toolIcon(ToolIcon::Undo));
    Toolbar2->addButton(QStringLiteral("FWD"), {}, toolIcon(ToolIcon::Redo));
    Toolbar2->addButton(QStringLiteral("太字"), QStringLiteral("太字"), toolIcon(ToolIcon::Bold));
    Toolbar2->addButton(QStringLiteral("斜体"), QStringLiteral("斜体"), toolIcon(ToolIcon::Italic));
    Toolbar2->addButton(QStringLiteral("下線"), QStringLiteral("下線"),
                        toolIcon(ToolIcon::Underline));
    Toolbar2->addButton(QStringLiteral("拡大"), {}, toolIcon(ToolIcon::Grow));
    Toolbar2->addButton(QStringLiteral("縮小"), {}, toolIcon(ToolIcon::Shrink));
    Toolbar2->addButton(QStringLiteral("左揃え"), QStringLiteral("左揃え"),
                        toolIcon(ToolIcon::AlignLeft));
    Toolbar2->addButton(QStringLiteral("中央揃え"), QStringLiteral("中央揃え"),
                        toolIcon(ToolIcon::AlignCenter));
    Toolbar2->addButton(QStringLiteral("右揃え"), QStringLiteral("右揃え"),
                        toolIcon(ToolIcon::AlignRight));
    Toolbar2->addButton(QStringLiteral("CUT"), QStringLiteral("切り取り"));
    Toolbar2->addButton(QStringLiteral("COPY"), QStringLiteral("コピー"));
    Toolbar2->addButton(QStringLiteral("PASTE"), QStringLiteral("貼り付け"));
    Toolbar2->addButton(QStringLiteral("RPRINT"), QStringLiteral("印刷"),
                        toolIcon(ToolIcon::Print));
    // Toolbar buttons are numbered from 1, so count() is the number of the last one. The bar is
    // cut to end 3 pixels past that button.
    const QRect last = Toolbar2->button(Toolbar2->count())->geometry();
    Toolbar2->resize(last.right() + 3, Toolbar2->height());

    RichTextBox1 = named(new QTextEdit(Frame5), QStringLiteral("RichTextBox1"));
    // Formatted text that the user pastes or drops here arrives as plain text.
    RichTextBox1->setAcceptRichText(false);
    // Lines break between words only. Breaking a word wider than the box anywhere in it costs
    // time that grows with the square of its length (a megabyte without a blank held the screen
    // for minutes); such a word runs on past the edge and the box scrolls sideways to it.
    RichTextBox1->setWordWrapMode(QTextOption::WordWrap);
    platform::setGeometryTwips(RichTextBox1, 90, 4700, 9705, 1000);

    Text6 = named(new QLineEdit(Frame5), QStringLiteral("Text6"));
    Text7 = named(new QLineEdit(Frame5), QStringLiteral("Text7"));
    Text6->hide();
    Text7->hide();
}

void frm4RYN::buildHintBox() {
    Picture1 = named(new QFrame(Frame5), QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    RichTextBox2 = named(new QTextEdit(Picture1), QStringLiteral("RichTextBox2"));
    RichTextBox2->setReadOnly(true);
    CheckOK =
        named(new QCheckBox(QStringLiteral("次から非表示"), Picture1), QStringLiteral("CheckOK"));
    // The tick box and the button get their sizes here. Their places are provisional:
    // ShowStartHint() moves both, and sizes the panel and its text, each time the hint opens.
    platform::setGeometryTwips(CheckOK, 50, 0, 1500, 255);
    cmdOK = named(new QPushButton(QStringLiteral("ＯＫ"), Picture1), QStringLiteral("cmdOK"));
    platform::setGeometryTwips(cmdOK, 0, 0, 1000, 375);
    Picture1->hide();
}

void frm4RYN::buildLegacyFrame() {
    // The legacy choice of characteristic kind lives on as hidden controls that serve as state.
    // MapKindToLegacyOptions() sets them from the visible answers, and Option3_Click() and
    // Opt3Situation() read Option1[2] to decide on the maximum box.
    Frame1 = named(new QGroupBox(QStringLiteral("特性値"), Frame5), QStringLiteral("Frame1"));
    platform::setGeometryTwips(Frame1, 0, 0, 3000, 1500);
    const QStringList captions = {QStringLiteral("計数２分類"), QStringLiteral("計数３分類"),
                                  QStringLiteral("計量・計数"), QStringLiteral("計数多分類")};
    // The options stand 255 twips apart from 240 down, so the fourth is at 240 + 3 * 255 = 1005,
    // level with Text2, the class count that goes with it.
    for (int i = 0; i < 4; ++i)
        Option1.set(
            i, option(Frame1, QStringLiteral("Option1"), captions[i], 60, 240 + 255 * i, 1500));
    Check1 = named(new QCheckBox(Frame1), QStringLiteral("Check1"));
    Text2 = named(new QLineEdit(Frame1), QStringLiteral("Text2"));
    platform::setGeometryTwips(Text2, 1700, 1005, 600, 255);
    Text2->hide();
    Frame1->hide();
    // Before any kind has been mapped the legacy state stands for two-class counts.
    Option1[0]->setValue(true);
}

void frm4RYN::wireHandlers() {
    connect(Text1, &QLineEdit::textChanged, this, &frm4RYN::Text1_Change);
    platform::ControlEvents *name = platform::ControlEvents::of(Text1);
    // A key press and a mouse press share one handler, since either can be the user's first move
    // to enter a name and the placeholder has to go in both cases.
    name->KeyDown = [this](int &, int) { Text1_KeyDown(); };
    name->MouseDown = [this](int, int, double, double) { Text1_KeyDown(); };
    name->LostFocus = [this] { Text1_LostFocus(); };

    // Setting an option to true from code runs these handlers as a click does, so a kind chosen by
    // frm41Spt follows the same rules as one chosen by hand.
    for (platform::OptionButton *kind :
         {optTanRyou, optTanKSuu, optBunRyou, optBunKSuu, optTARyou, optTAKSuu})
        connect(kind, &platform::OptionButton::chosen, this, &frm4RYN::KindOption_Click);
    connect(Check2, &QCheckBox::toggled, this, &frm4RYN::Check2_Click);
    connect(TxtBurTi, &QLineEdit::textChanged, this, &frm4RYN::TxtBurTi_Change);
    connect(Text5, &QLineEdit::textChanged, this, &frm4RYN::Text5_Change);
    Option2.connectEach(&platform::OptionButton::chosen, this, [this](int i) { Option2_Click(i); });
    connect(Text3, &QLineEdit::textChanged, this, &frm4RYN::Text3_Change);
    Option4.connectEach(&platform::OptionButton::chosen, this, [this](int i) { Option4_Click(i); });
    Option3.connectEach(&platform::OptionButton::chosen, this, [this](int i) { Option3_Click(i); });
    // A key press goes to Opt3Situation() rather than to Option3_Click(), so the boxes are
    // refreshed without losing what has been typed in them.
    Option3.wire([this](int i, platform::OptionButton *button) {
        platform::ControlEvents::of(button)->KeyPress = [this, i](int &) { Option3_KeyPress(i); };
    });
    connect(Text4, &QLineEdit::textChanged, this, &frm4RYN::Text4_Change);
    Option5.connectEach(&platform::OptionButton::chosen, this, [this](int i) { Option5_Click(i); });
    Option1.connectEach(&platform::OptionButton::chosen, this, [this](int i) { Option1_Click(i); });

    // A right press on a question or a kind opens the help on that question.
    const auto contextHelp = [this](QWidget *control, int topic) {
        platform::ControlEvents::of(control)->MouseDown = [this, topic](int button, int, double,
                                                                        double) {
            if (button != platform::RightButton)
                return;
            const platform::HelpOpened opened = platform::openHelpTopic(window(), topic);
            if (!opened)
                platform::MsgBox(opened.error, platform::MsgButtons::OK);
        };
    };
    // A press on an option goes to the option before the frame behind it, so the six kinds are
    // given the frame's topic as well.
    contextHelp(Frame6, 4101);
    for (platform::OptionButton *kind :
         {optTanRyou, optTanKSuu, optBunRyou, optBunKSuu, optTARyou, optTAKSuu})
        contextHelp(kind, 4101);
    contextHelp(Frame2, 4102);
    contextHelp(Frame4, 4103);
    contextHelp(Frame3, 4104);

    // A double click on the frame brings the start hint back after it has been closed.
    platform::ControlEvents::of(Frame5)->DblClick = [this] { ShowStartHint(); };
    connect(cmdOK, &QPushButton::clicked, this, &frm4RYN::cmdOK_Click);
    connect(cmdKakutei, &QPushButton::clicked, this, &frm4RYN::cmdKakutei_Click);
    connect(Command1, &QPushButton::clicked, this, &frm4RYN::Command1_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frm4RYN::cmdBack_Click);
    cmdSupport.connectEach(&QPushButton::clicked, this, [this](int i) { cmdSupport_Click(i); });
    FileMenuItem.connectEach(&QAction::triggered, this, [this](int i) { FileMenuItem_Click(i); });
    connect(Toolbar1, &platform::Toolbar::buttonClick, this, &frm4RYN::Toolbar1_ButtonClick);
    connect(mnuHelpSearchForHelpOn, &QAction::triggered, this,
            &frm4RYN::mnuHelpSearchForHelpOn_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frm4RYN::mnuHelpAbout_Click);
    wireWorkedExamples();
}

// --- Load and unload -----------------------------------------------------------------------

void frm4RYN::Form_Load() {
    resetNotesState();
    basHyoudai::SetStepCaption(*this, 1, QString());
    basF4Load::LayoutSpecScreen(*this);
    basF4Load::SetUpStepToolbar(*this, *Toolbar1, QString());

    Command1->setToolTip(QStringLiteral("線点図選択へ"));
    Frame2->setToolTip(QStringLiteral("直交表の外側にある因子"));
    Frame3->setToolTip(QStringLiteral("Ｌ８の場合８回のそれぞれの実験におけるサンプリング数"));
    Option3[1]->setToolTip(QStringLiteral("単純計量値，単純計数値，計数分類値に対応"));
    Frame4->setToolTip(
        QStringLiteral("水準値の変更が困難な場合に：詳しくはこれを右クリックしてヘルプを"));
    Frame6->setToolTip(QStringLiteral("下のバーに選択項目の説明が表示されます"));
    Frame8->setToolTip(QStringLiteral("現状（旧）の水準を実験水準のどちらかにセットすることで新"
                                      "工程平均を") +
                       QStringLiteral("シミュレートすることができます。"));
    startNotesHistory();

    // A fresh load has no specification file attached, so the path left by an earlier one is
    // dropped.
    SpecFilePath.clear();
    CommonDialog1 = platform::FileDialog(QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*"));

    // This raises Text1_Change(), which stores the placeholder's words as the experiment name and
    // re-arms the confirm button. It therefore has to come before ShowStartHint(), which disables
    // that button.
    putNamePlaceholder();

    DemoStep = 0;
    // Worked example 1 starts by itself when "Auto" is 1; the question comes before the
    // start hint box, which then stays up over the playing demonstration until it is closed.
    if (platform::GetSetting(Shared, QStringLiteral("Kstudy"), QStringLiteral("Auto"),
                             QStringLiteral("0")) == QStringLiteral("1"))
        StartWorkedExample(1);

    ShowStartHint();
}

void frm4RYN::Form_Unload(int &Cancel) {
    (void)Cancel;
    // Cancel is left as it is, so the unload is not refused here. Closing the hint saves its tick
    // box even if the user never pressed ＯＫ.
    CloseStartHint();
}

void frm4RYN::Form_Click() {
    // A click on the form ends a running demonstration: the timer stops and AutoRunCase becomes 0,
    // which Command1_Click() and the file menu take to mean that none is running.
    Timer1->setEnabled(false);
    basApi::AutoRunCase = 0;
}

// --- Start hint box ------------------------------------------------------------------------

void frm4RYN::ShowStartHint() {
    const double frameWidth = platform::widthTwips(Frame5);
    // The panel is centred across Frame5 and starts below the top of the name box. In a frame 9900
    // twips wide its left edge is (9900 - 9090) / 2 = 405. The text inside is 4000 high, which
    // leaves (4190 - 4000) / 2 = 95 twips above and below.
    platform::setGeometryTwips(Picture1, (frameWidth - 9090) / 2, platform::topTwips(Text1) + 510,
                               9090, 4190);
    platform::setBackColor(Picture1, HintColor);
    Picture1->show();
    Picture1->raise();

    platform::setBackColor(RichTextBox2, HintColor);
    platform::setGeometryTwips(RichTextBox2, (frameWidth - 6500) / 2, (4190 - 4000) / 2.0, 6500,
                               4000);
    RichTextBox2->show();
    RichTextBox2->setPlainText(
        QStringLiteral("初めにオートランサンプルＣ1，Ｃ２，Ｃ３，Ｃ４を走らせて見ましょう。"
                       "\n\n簡単です。\n\n"
                       "どれかの Ｃ＊ボタンを押します。ＯＫボタンが表示された場合はリターンキーを"
                       "押します。"));

    const double panelHeight = platform::heightTwips(Picture1);
    const double panelWidth = platform::widthTwips(Picture1);
    // The button and the tick box stand 50 twips in from the panel's lower corners. Both tops are
    // worked out from the button's height, so they line up although the tick box is lower.
    platform::moveTwips(cmdOK, panelWidth - platform::widthTwips(cmdOK) - 50,
                        panelHeight - platform::heightTwips(cmdOK) - 50);
    platform::setBackColor(cmdOK, QColor(255, 255, 255));
    platform::setBackColor(CheckOK, HintColor);
    platform::moveTwips(CheckOK, 50, panelHeight - platform::heightTwips(cmdOK) - 50);
    cmdOK->raise();
    CheckOK->raise();

    // Nothing can be confirmed while the box is up.
    cmdKakutei->setEnabled(false);
    platform::setBackColor(cmdKakutei, backColor());
}

void frm4RYN::CloseStartHint() {
    // Reached from the ＯＫ button, the CASE buttons, the menu's ways out and the unload, so it must
    // also work when the box is already hidden. The tick is then simply saved again as "1" or "0".
    Picture1->hide();
    platform::SaveSetting(platform::exeName(), QStringLiteral("Options"),
                          QStringLiteral("Show SignOK at Startup"),
                          CheckOK->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Gives back the confirm button that ShowStartHint() disabled.
    bascmdKakutei::ArmConfirm(*this);
}

void frm4RYN::cmdOK_Click() {
    CloseStartHint();
}

// --- The name box --------------------------------------------------------------------------

bool frm4RYN::showsNamePlaceholder() const {
    // The words alone do not decide, since a user may really type 実験名 as the name. A typed name is
    // bold; the same words in the regular face are the placeholder.
    return Text1->text() == NamePlaceholder && !Text1->font().bold();
}

void frm4RYN::putNamePlaceholder() {
    // The font changes first, so that whatever setText() sets off already sees the text as the
    // placeholder.
    useFont(Text1, 12, false);
    Text1->setText(NamePlaceholder);
}

void frm4RYN::Text1_Change() {
    mdlDeclare::ExperimentName = Text1->text();
    bascmdKakutei::ArmConfirm(*this);
}

void frm4RYN::Text1_KeyDown() {
    if (!showsNamePlaceholder())
        return;
    // Clearing raises Text1_Change(), so the experiment name is empty until something is typed. If
    // nothing is, the placeholder comes back when the box loses the focus.
    Text1->clear();
    useFont(Text1, 12, true);
}

void frm4RYN::Text1_LostFocus() {
    if (Text1->text().isEmpty())
        putNamePlaceholder();
}

// --- The questions -------------------------------------------------------------------------

void frm4RYN::KindOption_Click() {
    applyKindRules();
    showKindDescription();
}

void frm4RYN::applyKindRules() {
    bascmdKakutei::ArmConfirm(*this);

    // The percent mark belongs to simple measured values only.
    if (optTanRyou->value()) {
        Check2->setVisible(true);
    } else {
        Check2->setVisible(false);
        // The mark is unticked as well as hidden, because MapKindToLegacyOptions() copies it into
        // Check1 without asking whether it can be seen.
        Check2->setChecked(false);
    }

    const bool simple = optTanRyou->value() || optTanKSuu->value();
    if (simple) {
        TxtBurTi->setVisible(false);
        // A class count typed for an earlier kind must not outlive the change to a simple one.
        TxtBurTi->clear();
        lblBurKoment->setVisible(false);
        optRuiSeki->setVisible(false);
        optDoSu->setVisible(false);
        optRuiSeki->setValue(false);
        optDoSu->setValue(false);
        lblSoukan->setVisible(false);
    } else {
        // The box is shown before focusTo(), which passes over a hidden box.
        TxtBurTi->setVisible(true);
        focusTo(TxtBurTi);
        lblBurKoment->setVisible(true);
    }

    // Varying repetitions are offered where the data grid can take them.
    if (simple || optBunKSuu->value()) {
        // Simple kinds get the varying option together with its maximum box, and counted classes
        // get the option without a maximum. The remaining kinds get neither and are left with a
        // constant count.
        Option3[1]->setVisible(true);
        Label10->setVisible(simple);
        Text5->setVisible(simple);
    } else {
        Option3[1]->setVisible(false);
        Label10->setVisible(false);
        Text5->setVisible(false);
    }
}

void frm4RYN::showKindDescription() {
    // A kind without a row here would leave the previous kind's description in the bar, as the
    // panel's text is replaced only when a row matches.
    const std::pair<platform::OptionButton *, const char *> descriptions[] = {
        {optTanRyou,
         "長さ、重さ、時間　等普通の計量データ。％表示のデータで１００％を超えない場合は"
         "チェックします。"},
        {optTanKSuu, "一ヶ、ニケと数えられるデータ。"},
        {optBunRyou, "上、中、下　等に分類し、全体を　100％　として　データを　％　で取り扱う。"},
        {optBunKSuu, "良品か不良品(２分類)あるいは上,中,下(３分類)等に分類してデータを個数で取り扱"
                     "う"},
        {optTARyou,
         "幾つかのグレードに分けて,グレード毎に量(計量値)で取り扱う。このデータの取りうる"
         "最大量は不明である。"},
        {optTAKSuu, "幾つかのグレードに分けて、グレード毎に個数で取り扱う。このデータの取りうる最大"
                    "個数は不明である。"},
    };
    // Panels are numbered from 1: panel 1 holds the text and panel 2 the date, which is hidden
    // once a description is shown.
    StatusBar1->panel(2)->setVisible(false);
    for (const auto &[kind, text] : descriptions)
        if (kind->value())
            StatusBar1->panel(1)->setText(QString::fromUtf8(text));
}

void frm4RYN::Check2_Click() {
    bascmdKakutei::ArmConfirm(*this);
}

void frm4RYN::TxtBurTi_Change() {
    bascmdKakutei::ArmConfirm(*this);
}

void frm4RYN::Text5_Change() {
    bascmdKakutei::ArmConfirm(*this);
}

void frm4RYN::Option2_Click(int Index) {
    (void)Index;
    bascmdKakutei::ArmConfirm(*this);
    // The answer is read from the controls rather than from Index. Both branches empty Text3, and
    // if it held anything, Text3_Change() runs at once and unloads what was laid out for the old
    // level count.
    if (Option2[0]->value()) {
        Text3->setVisible(true);
        Text3->clear();
        focusTo(Text3);
        // Unknown until confirmed: the box has just been emptied.
        mdlDeclare::OuterFactorDf = mdlDeclare::TextBoxValue(Text3->text()) - 1;
        Label9->setVisible(true);
    } else if (Option2[1]->value()) {
        Text3->setVisible(false);
        Text3->clear();
        Label9->setVisible(false);
    }
}

void frm4RYN::Text3_Change() {
    // Runs at each edit of the box, so a half-typed number already drops the linear graph and the
    // level values, and it runs as well when Option2_Click() empties the box.
    bascmdKakutei::ArmConfirm(*this);
    // The linear graph and the level values were laid out for the old number of outer levels.
    if (basL8Only::LinearGraphForm)
        basL8Only::LinearGraphForm->Unload();
    frm2SujHyoki::Unload();
}

void frm4RYN::Option4_Click(int Index) {
    (void)Index;
    bascmdKakutei::ArmConfirm(*this);
    Opt4Situation();
}

void frm4RYN::Option3_Click(int Index) {
    (void)Index;
    bascmdKakutei::ArmConfirm(*this);
    // Mapped first, because the test of Option1[2] further down decides whether the maximum box is
    // shown and has to follow the kind now chosen.
    MapKindToLegacyOptions();
    if (Option3[0]->value()) {
        Text4->setVisible(true);
        Text4->clear();
        focusTo(Text4);
    } else {
        // Clearing a filled box runs R_settei() through Text4_Change(). With the varying option
        // on, that call already puts "1" into the box.
        Text4->setVisible(false);
        Text4->clear();
    }
    if (Option3[1]->value()) {
        mdlDeclare::SampleCountVaries = 1;
        // Option1[2] stands for the simple kinds and for measured data in at most two classes; the
        // other legacy kinds are not asked for a maximum here.
        if (Option1[2]->value()) {
            Label10->setVisible(true);
            Text5->setVisible(true);
            Text5->clear();
            focusTo(Text5);
        }
    } else {
        mdlDeclare::SampleCountVaries = 0;
        Label10->setVisible(false);
        Text5->setVisible(false);
        Text5->clear();
    }
    // The count box's own rule: "1" and hidden while the repetitions vary. Run here as well,
    // for a box that was empty already and so raised no change.
    R_settei();
}

void frm4RYN::Option3_KeyPress(int Index) {
    (void)Index;
    Opt3Situation();
}

void frm4RYN::Text4_Change() {
    bascmdKakutei::ArmConfirm(*this);
    R_settei();
}

void frm4RYN::Option5_Click(int Index) {
    bascmdKakutei::ArmConfirm(*this);
    // Index 0 is the answer "compare". Opt5Situation() sets the same flag from the state of the
    // buttons, for use without a click.
    mdlDeclare::CompareOldLevels = Index == 0;
}

void frm4RYN::Option1_Click(int Index) {
    // This also runs when MapKindToLegacyOptions() sets one of the hidden options, so a mapping
    // can show or hide Label10 and Text5 on the visible screen. Only index 2 allows the maximum
    // box, and then only while repetitions vary.
    if (Index == 2) {
        Check1->setVisible(true);
        Option3[1]->setVisible(true);
        if (Option3[1]->value()) {
            Label10->setVisible(true);
            Text5->setVisible(true);
        }
    } else {
        Check1->setVisible(false);
        Label10->setVisible(false);
        Text5->setVisible(false);
        Option3[1]->setVisible(true);
    }
    // A class count goes with the fourth legacy kind alone, which stands for counted data in more
    // than three classes.
    Text2->setVisible(Index == 3);
}

// --- Checks and derived settings -----------------------------------------------------------

void frm4RYN::BooSotOptNonSelect() {
    // NonGo is the result: 0 when the answers pass, -1 after a failed check. It is reset first so
    // that an earlier refusal does not stick.
    NonGo = 0;
    const int classes = mdlDeclare::TextBoxValue(TxtBurTi->text());
    const int outerLevels = mdlDeclare::TextBoxValue(Text3->text());
    const int maximum = mdlDeclare::TextBoxValue(Text5->text());
    const int count = mdlDeclare::TextBoxValue(Text4->text());

    const bool anyKind = optTanRyou->value() || optTanKSuu->value() || optBunRyou->value() ||
                         optBunKSuu->value() || optTARyou->value() || optTAKSuu->value();
    // This is false as well when neither repetition option is chosen, so an unanswered question is
    // checked as a constant count.
    const bool varying = Option3[1]->value();
    // The limits of a constant count differ between counted classes and the other kinds.
    const SpecLimits::CountRange repetitions = SpecLimits::RepetitionRange(optBunKSuu->value());
    const bool simpleKind = optTanRyou->value() || optTanKSuu->value();
    struct Check {
        bool fails;
        QString message;
        QWidget *focus;
    };
    // Each count is held within what the later grids can lay out, right after its own check.
    const auto atMost = [](const char *box, int max) {
        return QStringLiteral("%1は %2 以下で入力してください。")
            .arg(QString::fromUtf8(box))
            .arg(max);
    };
    // A number typed below the least a box takes is told the least: "を入力してください" would
    // ask for a number the user has given.
    const auto atLeast = [](const char *box, int min) {
        return QStringLiteral("%1は %2 以上で入力してください。")
            .arg(QString::fromUtf8(box))
            .arg(min);
    };
    const auto below = [&](const char *box, const QLineEdit *edit, int min) {
        return platform::isBlankBoxText(edit->text())
                   ? QStringLiteral("%1を入力してください。").arg(QString::fromUtf8(box))
                   : atLeast(box, min);
    };
    // A box that holds text is one whole number, or it is refused by its name before its range.
    const auto refusal = [](const char *name, const QLineEdit *box) {
        return platform::countBoxRefusal(QString::fromUtf8(name), box->text());
    };
    // The texts of all four boxes are examined, even those of hidden boxes. The rows below decide
    // whether a box matters, by its visibility or by the options chosen.
    const std::optional<QString> classesRefused = refusal("分類の数", TxtBurTi);
    const std::optional<QString> levelsRefused = refusal("外側因子の水準数", Text3);
    const std::optional<QString> countRefused = refusal("繰り返し数又はサンプリング数", Text4);
    const std::optional<QString> maximumRefused = refusal("繰り返し数のＭＡＸ", Text5);
    // The rows stand in the order of reporting. For each box the text check comes before the range
    // checks, so "2.5" in the class box is refused as text, not as a number out of range. The
    // whole table is built before a row is tested, so value_or() is needed for boxes that were not
    // refused. Questions answered by options have no box to go to and hold null.
    const Check checks[] = {
        {!anyKind, QStringLiteral("サンプリングデータの性質 が選択されていません"), nullptr},
        {shown(TxtBurTi) && classesRefused, classesRefused.value_or(QString()), TxtBurTi},
        {shown(TxtBurTi) && classes < SpecLimits::ClassCount.min,
         below("分類の数", TxtBurTi, SpecLimits::ClassCount.min), TxtBurTi},
        {shown(TxtBurTi) && classes > SpecLimits::ClassCount.max,
         atMost("分類の数", SpecLimits::ClassCount.max), TxtBurTi},
        {!Option2[0]->value() && !Option2[1]->value(),
         QStringLiteral("外側因子の有無を選択してください。"), nullptr},
        {Option2[0]->value() && levelsRefused, levelsRefused.value_or(QString()), Text3},
        {Option2[0]->value() && outerLevels < SpecLimits::OuterLevels.min,
         below("外側因子の水準数", Text3, SpecLimits::OuterLevels.min), Text3},
        {Option2[0]->value() && outerLevels > SpecLimits::OuterLevels.max,
         atMost("外側因子の水準数", SpecLimits::OuterLevels.max), Text3},
        // The answer as it stands: no answer, or a constant count below one.
        {!varying && countRefused, countRefused.value_or(QString()), Text4},
        {!varying && count < repetitions.min,
         below("繰り返し数又はサンプリング数", Text4, repetitions.min), Text4},
        {!varying && count > repetitions.max,
         atMost("繰り返し数又はサンプリング数", repetitions.max), Text4},
        // Both simple kinds lay out their data grid by the maximum when repetitions vary.
        {simpleKind && varying && maximumRefused, maximumRefused.value_or(QString()), Text5},
        {simpleKind && varying && maximum < SpecLimits::MaximumRepetitions.min,
         below("繰り返し数のＭＡＸ", Text5, SpecLimits::MaximumRepetitions.min), Text5},
        {simpleKind && varying && maximum > SpecLimits::MaximumRepetitions.max,
         atMost("繰り返し数のＭＡＸ", SpecLimits::MaximumRepetitions.max), Text5},
        {!Option4[0]->value() && !Option4[1]->value(),
         QStringLiteral("分割法の有無を選択してください。"), nullptr},
        {!Option5[0]->value() && !Option5[1]->value(),
         QStringLiteral("旧水準との比較の有無を選択してください。"), nullptr},
    };
    for (const Check &check : checks) {
        if (!check.fails)
            continue;
        platform::MsgBox(check.message, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         QStringLiteral("注意"));
        focusTo(check.focus);
        NonGo = -1;
        // One message at a time: a later failure comes up at the next check, once this one has
        // been put right.
        return;
    }
}

void frm4RYN::frm4ValueSituation() {
    // Only optDoSu makes the classes unordered. With neither option chosen, as applyKindRules()
    // leaves them for a simple kind, the classes count as ordered and the offset is 1.
    if (optDoSu->value()) {
        basKRBnRui::UnorderedClasses = true;
        basDateInput::AccumulationOffset = 0;
    } else {
        basKRBnRui::UnorderedClasses = false;
        basDateInput::AccumulationOffset = 1;
    }
    const int classes = mdlDeclare::TextBoxValue(TxtBurTi->text());
    basKRBnRui::MultiMeasuredMode = optTARyou->value();
    basKRBnRui::MultiCountedMode = optTAKSuu->value();
    // Measured classes are a multi-value kind only above two classes. With 3 classes the mode is
    // on; with 2 it is off, and MapKindToLegacyOptions() treats the data like simple values.
    basKRBnRui::MeasuredClassMode = optBunRyou->value() && classes > 2;
    basKRBnRui::MultiValueMode = basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode ||
                                 basKRBnRui::MeasuredClassMode;
    // Outside the multi-value modes both counts keep their earlier values, so they tell about the
    // present answers only while MultiValueMode is true.
    if (basKRBnRui::MultiValueMode) {
        basKRBnRui::ClassifiedClassCount = classes;
        basKRBnRui::SampleCount = mdlDeclare::TextBoxValue(Text4->text());
    }
    // Comes last, since the mapping decides by the MultiValueMode just set whether to do anything.
    MapKindToLegacyOptions();
}

void frm4RYN::MapKindToLegacyOptions() {
    // For a multi-value kind no legacy option is chosen, and the one mapped last stays selected.
    if (basKRBnRui::MultiValueMode)
        return;
    const int classes = TxtBurTi->text().isEmpty() ? 0 : mdlDeclare::TextBoxValue(TxtBurTi->text());
    if (optTanRyou->value() || optTanKSuu->value() || (optBunRyou->value() && classes <= 2)) {
        Option1[2]->setValue(true);
    } else if (optBunKSuu->value()) {
        // Counted classes map by their number: 2 selects Option1[0], 3 selects Option1[1], and 5
        // selects Option1[3] with "5" in Text2. An empty box gives 0, and like 1 it leaves the
        // options as they are until a usable number is there.
        if (classes == 2) {
            Option1[0]->setValue(true);
        } else if (classes == 3) {
            Option1[1]->setValue(true);
        } else if (classes > 3) {
            Option1[3]->setValue(true);
            Text2->setText(QString::number(classes));
        }
    }
    Check1->setChecked(Check2->isChecked());
}

void frm4RYN::R_settei() {
    const auto derive = [this] {
        // The data count per run is the repetition count times the outer levels, which number
        // OuterFactorDf + 1. With "4" in Text4 and 3 outer levels, OuterFactorDf is 2 and the
        // result is 4 * 3 = 12. An OuterFactorDf below 1 leaves the count at 4, and text that is
        // no number counts as 0.
        std::int64_t perRun =
            platform::roundToInt32(platform::parseBoxNumber(Text4->text()).value_or(0));
        if (mdlDeclare::OuterFactorDf >= 1)
            perRun *= mdlDeclare::OuterFactorDf + 1;
        // The product is taken in 64 bits and then held within int: 2000000000 * 3 would overflow
        // an int and is stored as 2147483647.
        mdlDeclare::DataPerRun = static_cast<int>(
            std::clamp<std::int64_t>(perRun, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    derive();
    if (Option3[1]->value()) {
        // Changing the text raises Text4_Change() and so runs this method again from within. The
        // inner call sets the same "1", which raises no change, and the nesting ends there.
        Text4->setText(QStringLiteral("1"));
        derive();
        Text4->setVisible(false);
    }
}

void frm4RYN::Opt3Situation() {
    // Shows and hides without emptying, so a count or a maximum already typed survives.
    // Option3_Click() clears them because there the user has just given a new answer.
    Text4->setVisible(Option3[0]->value());
    if (Option3[1]->value()) {
        mdlDeclare::SampleCountVaries = 1;
        if (Option1[2]->value()) {
            Label10->setVisible(true);
            Text5->setVisible(true);
        }
    } else {
        mdlDeclare::SampleCountVaries = 0;
        Label10->setVisible(false);
        Text5->setVisible(false);
    }
}

void frm4RYN::Opt4Situation() {
    // Anything but a clear "yes" turns the split-plot method off, including a question not
    // answered yet.
    if (Option4[1]->value())
        basBnksDeclare::SplitPlotOn();
    else
        basBnksDeclare::SplitPlotOff();
}

void frm4RYN::Opt5Situation() {
    // When neither answer is chosen the flag keeps its earlier value.
    if (Option5[0]->value())
        mdlDeclare::CompareOldLevels = true;
    else if (Option5[1]->value())
        mdlDeclare::CompareOldLevels = false;
}

// --- Step buttons, support, menus and toolbar ---------------------------------------------

void frm4RYN::cmdKakutei_Click() {
    basF4Load::ConfirmSpec(*this);
}

void frm4RYN::Command1_Click() {
    platform::DeleteSetting(Shared, QStringLiteral("KeikakuSave"));
    // This takes away the "Auto" value that Form_Load() reads, so the next load falls back to "0"
    // and starts no example by itself.
    platform::DeleteSetting(Shared, QStringLiteral("Kstudy"));
    // The selection screen has a Timer1 of its own; the one started below is that screen's, and
    // only after the step to it has been made.
    frm1SseLect &selection = frm1SseLect::instance();
    bascmdKakutei::GoNextStep(*this, selection);
    // A running demonstration goes on on the selection screen.
    if (basApi::AutoRunCase != 0)
        selection.Timer1->setEnabled(true);
}

void frm4RYN::cmdBack_Click() {
    basCmdBack::GoBackHiding(*this, frm0Start::instance());
}

void frm4RYN::cmdSupport_Click(int Index) {
    // The selection tool reads no stale signal of an earlier run.
    if (Index == 3)
        basMenue::ClearSelectionToolSignals();
    basSupport::OpenSupport(Index);
}

void frm4RYN::FileMenuItem_Click(int Index) {
    // Toolbar1_ButtonClick() calls this with 1, 2 and 4, so the menu's numbering cannot change
    // without that method. Index 6 has no case and does nothing.
    switch (Index) {
    case 1:
        // While one of the examples 1 to 4 is playing, opening goes to the example's own routine
        // instead of mnuOpen().
        if (basApi::AutoRunCase >= 1 && basApi::AutoRunCase <= 4)
            OpenWorkedExampleSpec();
        else
            mnuOpen();
        break;
    case 2:
        saveOrSaveAs();
        break;
    case 3:
        mnuHozon();
        break;
    case 4:
        basPrterDiaLog::ShowPrintDialog(basPrterDiaLog::PrintCallerCode::Specification);
        break;
    case 5:
        // The hint is closed before leaving, so that its tick is saved and the confirm button is
        // armed again for a later return to this screen.
        CloseStartHint();
        basMenue::GoToTop(4);
        break;
    case 7:
        // The tick has to be saved before ExitProgram(), as nothing here runs after it.
        CloseStartHint();
        basMenue::ExitProgram();
        break;
    default:
        break;
    }
}

void frm4RYN::Toolbar1_ButtonClick(const QString &key) {
    if (key == QLatin1String("OPEN")) {
        FileMenuItem_Click(1);
    } else if (key == QLatin1String("SAVE")) {
        FileMenuItem_Click(2);
    } else if (key == QLatin1String("PRINT")) {
        FileMenuItem_Click(4);
    } else if (key.size() == 5 && key.startsWith(QLatin1String("CASE")) &&
               key[4] >= QLatin1Char('1') && key[4] <= QLatin1Char('4')) {
        // The hint goes before the example starts, unlike the automatic start in Form_Load(),
        // which leaves it up. The number is the key's last character, so CASE3 starts example 3.
        CloseStartHint();
        StartWorkedExample(key[4].digitValue());
    }
}

void frm4RYN::mnuHelpSearchForHelpOn_Click() {
    basHelpMenu::SearchForHelpOn(*this);
}

void frm4RYN::mnuHelpAbout_Click() {
    basHelpMenu::ShowVersion();
}

/*
 * Draws the level means of the evaluation screen's grid as a line graph with a y scale, level
 * names and a grand-mean line, and rearranges it for preview and paper. Form_Load records the
 * unscaled layout in BaseLayout and settles the zoom and the x step. GlfHyouji then reads the
 * grid, fills the element arrays and saves their x positions, and DrawElements paints the arrays
 * onto the three picture boxes. Scrolling shifts the stored elements and paints again without a
 * new reading. GlfHyouji relies on what Form_Load settles, so a load must come first.
 */
#include "results/frm7GlfA.h"

#include "evaluation/frm7KandS.h"
#include "evaluation/mdlKoteiHei.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/PictureBox.h"
#include "platform/Placement.h"
#include "platform/ScreenPrint.h"
#include "platform/Timer.h"
#include "results/mdlF7GtoGsGr_Glf.h"
#include "shell/basPrterDiaLog.h"
#include "shell/mdlDeclare.h"

#include <algorithm>
#include <cmath>

namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double TwipsPerMm = 56.7;
// The least room between two level names' texts: 2 mm.
constexpr double LevelNameGap = 113.4;
const QColor PlotGround(240, 250, 255);
const QColor GrandMeanColour(255, 200, 255);
const QColor CurveNameGround(230, 255, 255);

// Column 0 of this grid holds the row labels and column 1 the values plotted. The grid is read
// afresh at each drawing, so the graph shows what the evaluation screen holds at that moment.
platform::Grid &levelMeans() {
    return *frm7KandS::instance().flxGrid;
}

double cellNumber(const platform::Grid &grid, int row, int col) {
    return platform::parseLeadingNumber(grid.TextMatrix(row, col));
}

// Characters `from` (counted from 1) to `from + count - 1` of a label, those that exist.
QString mid(const QString &text, int from, int count) {
    // QString counts from 0, hence the 1 taken off: for "R1A2", characters 3 to 6 start at
    // position 2 and give "A2".
    return text.mid(from - 1, count);
}

QPushButton *barButton(const QString &caption, const char *name, QWidget *parent, double left,
                       double width) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    platform::setGeometryTwips(button, left, 0, width, 375);
    return button;
}

} // namespace

// --- Build -------------------------------------------------------------------------------

void frm7GlfA::build() {
    setHelpContextID(7020);
    using namespace platform;
    setCaption(QString(55, QLatin1Char(' ')) + QStringLiteral("折れ線グラフ"));
    setMinButton(false);
    setMaxButton(false);
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    window()->setFont(makeFont(Gothic, 9));
    move(0, 0, 9885, 8715);
    QWidget *area = client();

    cmdHide = new QPushButton(QStringLiteral("閉じる"), area);
    cmdHide->setObjectName(QStringLiteral("cmdHide"));
    setGeometryTwips(cmdHide, 0, 0, 645, 375);
    cmdHide->hide();

    Frame2 = new QFrame(area);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setAutoFillBackground(true);
    setGeometryTwips(Frame2, 780, 540, 8835, 6975);

    Text1 = new QLineEdit(QStringLiteral("％"), Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Editable by a click, but not where the focus lands when the window opens.
    Text1->setFocusPolicy(Qt::ClickFocus);
    setGeometryTwips(Text1, 0, 30, 500, 315);

    Picture1 = new PictureBox(Frame2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setInnerGeometryTwips(480, 310, 7800, 5770);
    Picture2 = new PictureBox(Frame2);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBorder(false);
    Picture2->setInnerGeometryTwips(510, 6120, 7785, 405);
    Picture3 = new PictureBox(Frame2);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setBorder(false);
    Picture3->setInnerGeometryTwips(0, 330, 495, 6045);

    Label4 = new Label(QStringLiteral("因子記号"), Frame2);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(makeFont(Gothic, 9, true));
    Label4->setAlignment(Qt::AlignCenter);
    setGeometryTwips(Label4, 3960, 6630, 855, 255);
    Label3 = new Label(QStringLiteral("実験"), Frame2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(makeFont(Gothic, 11.25, true));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAutoSize(true);
    moveTwips(Label3, 4335, 0);

    Timer1 = new Timer(window());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::ticked, this, &frm7GlfA::Timer1_Timer);

    Frame1 = new QFrame(area);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setGeometryTwips(Frame1, 2790, 0, 5955, 375);
    Command1 = barButton(QStringLiteral("印刷"), "Command1", Frame1, 0, 795);
    cmdPreView = barButton(QStringLiteral("プレビュウ"), "cmdPreView", Frame1, 780, 1005);
    Command2 = barButton(QStringLiteral("閉じる"), "Command2", Frame1, 1770, 795);
    Command3 = barButton(QStringLiteral("Ｘ軸目盛り変更"), "Command3", Frame1, 2550, 1335);
    Command4 = barButton(QStringLiteral("グラフ拡大"), "Command4", Frame1, 3870, 1035);
    Command5 = barButton(QStringLiteral("グラフ縮小"), "Command5", Frame1, 4890, 1035);

    HScroll1 = new QScrollBar(Qt::Horizontal, area);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    setGeometryTwips(HScroll1, 1230, 7590, 8055, 255);
    HScroll1->hide();

    // The templates of the graph's elements, as designed.
    Label1.unloadAll();
    Label2.unloadAll();
    Line1.unloadAll();
    Line3.unloadAll();
    lblMemori.unloadAll();
    LineMemori.unloadAll();
    // Elements loaded later are copies of element 0, so the templates must be complete before the
    // first drawing. A change here does not reach elements that exist already, which is why the
    // arrays were emptied first.
    results::GraphLabel &name = Label1[0];
    name = {};
    name.caption = QStringLiteral("ABC");
    name.bold = true;
    name.border = true;
    name.fontSize = 9.75;
    name.width = 495;
    name.height = 255;
    results::GraphLabel &curve = Label2[0];
    curve = {};
    curve.caption = QStringLiteral("Label2");
    curve.fontSize = 9;
    curve.height = 225;
    results::GraphLabel &tick = lblMemori[0];
    tick = {};
    tick.width = 395;
    tick.height = 255;
    tick.fontSize = 9.75;
    tick.align = results::GraphLabel::Align::Right;
    tick.shrinkToFit = true;
    Line1[0] = {};
    Line3[0] = {};
    Line3[0].width = 2;
    LineMemori[0] = {};
    Line2 = {};

    connect(Command1, &QPushButton::clicked, this, &frm7GlfA::Command1_Click);
    connect(cmdPreView, &QPushButton::clicked, this, &frm7GlfA::cmdPreView_Click);
    connect(cmdHide, &QPushButton::clicked, this, &frm7GlfA::cmdHide_Click);
    connect(Command2, &QPushButton::clicked, this, &frm7GlfA::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frm7GlfA::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm7GlfA::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frm7GlfA::Command5_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frm7GlfA::HScroll1_Change);
    connect(Text1, &QLineEdit::textEdited, this, &frm7GlfA::Text1_KeyPress);
    // The level names are painted, not widgets, so a press and a click look their label up by
    // position. The release goes by the label that was pressed, so its border is taken off even
    // when the mouse has left it.
    connect(Picture2, &PictureBox::MouseDown, this, [this](int button, int, double x, double y) {
        if (button == LeftButton)
            Label1_MouseDown(LevelLabelAt(x, y));
    });
    connect(Picture2, &PictureBox::MouseUp, this, [this](int button, int, double, double) {
        if (button == LeftButton)
            Label1_MouseUp(PressedLabel);
    });
    connect(Picture2, &PictureBox::Click, this, [this](double x, double y) {
        if (const int index = LevelLabelAt(x, y))
            Label1_Click(index);
    });
}

// --- Load --------------------------------------------------------------------------------

void frm7GlfA::Form_Load() {
    using namespace platform;
    BaseLayout = {};
    BaseLayout.width = width();
    BaseLayout.height = height();

    // A zoom step is applied once, by the load that follows its button; the window's own reloads
    // (a new x step) keep the zoom, and every other opening starts at 1.
    if (ZoomAction == 1) {
        ++GraphZoom;
    } else if (ZoomAction == -1) {
        GraphZoom = std::max(1, GraphZoom - 1);
    } else if (!KeepZoom) {
        GraphZoom = 1;
    }
    ZoomAction = 0;
    KeepZoom = false;

    Picture1->setBackColor(PlotGround);
    Picture1->setToolTip(QStringLiteral("水準値の選択は因子記号をクリック"));
    Picture2->setBackColor(backColor());

    // Each load starts from 10 mm again; only one with AskXStep at -1, which Command3_Click sets,
    // asks for another step.
    XStepMm = 10;
    if (AskXStep == -1) {
        // The step must be a positive number of millimetres; an empty answer, a cancel or any
        // other text keeps the standard 10 mm, and the user is told when the text was refused.
        const QString answer = dialogs().inputBox(QStringLiteral("Ｘ軸をｍｍ単位で設定できます。"),
                                                  QStringLiteral("Ｘ軸設定"), QStringLiteral("10"));
        if (!answer.trimmed().isEmpty()) {
            const std::optional<double> step = parseBoxNumber(answer);
            if (step && *step > 0 && *step <= 100) {
                XStepMm = *step;
            } else {
                MsgBox(QStringLiteral("Ｘ軸の目盛りは 0 より大きく 100 以下の数値 (mm) で入力して"
                                      "ください。10 mm で表示します。"),
                       MsgButtons::OK, MsgIcon::Exclamation);
            }
        }
    }

    setLeft(0);
    setTop(0);
    cmdHide->hide();

    const double frameLeft = (width() - 8955) / 2;
    setGeometryTwips(Frame2, frameLeft, 540, 8955, 7125);
    BaseLayout.frame2 = QRectF(leftTwips(Frame2), topTwips(Frame2), 8955, 7125);

    // The plot's 7800 by 5770 twips also stand as plain numbers in DrawYScale, GlfHyouji and
    // cmdHide_Click, so a new size has to be given there too. BaseLayout keeps the place at ratio
    // 1, from which the paper layouts are scaled.
    Picture1->setInnerGeometryTwips(600, 460, 7800, 5770);
    BaseLayout.picture1 = QRectF(600, 460, 7800, 5770);

    setLeftTwips(Frame1, leftTwips(Frame2) + (widthTwips(Frame2) - widthTwips(Frame1)) / 2);
    setTopTwips(Frame1, 0);

    // Text and font come first: the label sizes itself by them, and the lines below read that size
    // to put it 50 twips above the plot and centred over it.
    Label3->setText(mdlDeclare::ExperimentName);
    platform::setBackColor(Label3, backColor());
    Label3->setFont(makeFont(Gothic, 11, true));
    Label3->setAutoSize(true);
    setTopTwips(Label3, 460 - heightTwips(Label3) - 50);
    setLeftTwips(Label3, 600 + (7800 - widthTwips(Label3)) / 2);
    BaseLayout.label3FontSize = 11;
    BaseLayout.label3 =
        QRectF(leftTwips(Label3), topTwips(Label3), widthTwips(Label3), heightTwips(Label3));

    platform::setBackColor(Label4, backColor());
    Label4->setFont(makeFont(Gothic, 9, true));
    setGeometryTwips(Label4, 600 + (7800 - 855) / 2, 460 + 5770 + 580, 855, 255);
    BaseLayout.label4FontSize = 9;
    BaseLayout.label4 = QRectF(leftTwips(Label4), topTwips(Label4), 855, 255);

    setGeometryTwips(HScroll1, leftTwips(Frame2) + 510, topTwips(Frame2) + 7125, 7785, 255);
    HScroll1->setRange(0, 100);
    HScroll1->setPageStep(10);
    HScroll1->setSingleStep(1);
    HScroll1->hide();

    const bool percent = mdlDeclare::PercentData == 1 || mdlDeclare::SimpleClassCount == 2;
    Text1->setText(percent ? QStringLiteral("%") : QString());
    Text1->setFont(makeFont(Gothic, 12));
    platform::setBackColor(Text1, backColor());
    setGeometryTwips(Text1, leftTwips(Frame2), 460 - 295, 300, 295);
    BaseLayout.text1FontSize = 12;
    BaseLayout.text1 = QRectF(leftTwips(Text1), topTwips(Text1), 300, 295);

    Picture2->setInnerGeometryTwips(600, 460 + 5770, 7800, 405);
    BaseLayout.picture2 = QRectF(600, 460 + 5770, 7800, 405);
    // The y scale's zero meets the plot area's bottom edge, so its ticks read the curves.
    Picture3->setBackColor(backColor());
    Picture3->setInnerGeometryTwips(600 - 495, 460, 495, 5770 + 300);
    BaseLayout.picture3 = QRectF(600 - 495, 460, 495, 5770 + 300);
    // The plot area's border stands over the strips beside it.
    Picture1->raise();

    // GlfHyouji writes scaled sizes into the elements, so the unscaled ones are kept here; scaling
    // from the current sizes would add one ratio on top of another.
    BaseLayout.label1FontSize = Label1[0].fontSize;
    BaseLayout.label2FontSize = Label2[0].fontSize;
    BaseLayout.memoriFontSize = lblMemori[0].fontSize;
    BaseLayout.memoriWidth = lblMemori[0].width;
    BaseLayout.memoriHeight = lblMemori[0].height;

    Command4->setToolTip(QStringLiteral("Ｙ軸を拡大します"));
    Command5->setToolTip(QStringLiteral("Ｙ軸を縮小します"));

    // The evaluation screen goes to the lower right, out of the graph's way.
    const QSize display = screenSizeTwips();
    frm7KandS &evaluation = frm7KandS::instance();
    evaluation.setTop(display.height() - (evaluation.height() + 1000));
    evaluation.setLeft(display.width() - evaluation.width());
}

// --- The graph -----------------------------------------------------------------------------

int frm7GlfA::CountGraphRows() {
    // Finds the last label followed by two empty rows and counts one row beyond it. In a 12-row
    // grid with labels in rows 1 to 6 and rows 7 and 8 empty, the result is 7. A single empty row
    // between groups does not end the graph. When no row qualifies, the grid's current row takes
    // the place of the last label.
    const platform::Grid &grid = levelMeans();
    int found = -1;
    for (int i = 1; i <= grid.Rows() - 4; ++i) {
        if (!grid.TextMatrix(i, 0).isEmpty() && grid.TextMatrix(i + 1, 0).isEmpty() &&
            grid.TextMatrix(i + 2, 0).isEmpty())
            found = i;
    }
    return (found > 0 ? found : grid.Row()) + 1;
}

int frm7GlfA::GraphMaximum() {
    const platform::Grid &grid = levelMeans();
    double maximum = 0;
    for (int i = 1; i < grid.Rows(); ++i)
        maximum = std::max(maximum, cellNumber(grid, i, 1));
    return static_cast<int>(platform::roundHalfEven(maximum));
}

int frm7GlfA::GraphMinimum() {
    const platform::Grid &grid = levelMeans();
    double minimum = grid.Rows() > 1 ? cellNumber(grid, 1, 1) : 0;
    for (int i = 1; i < grid.Rows(); ++i)
        if (!grid.TextMatrix(i, 1).isEmpty())
            minimum = std::min(minimum, cellNumber(grid, i, 1));
    return static_cast<int>(platform::roundHalfEven(minimum));
}

// Turns a grid value into a y in twips, more negative the higher it stands above the axis bottom.
// AxisBottom is in scaled units, hence its division by scale and zoom. With ScaleFactor 1, zoom 1,
// AxisBottom 60 and UnitFactor 2, the value 87 lies at -(87 - 60) * 56.7 * 2 = -3061.8.
double frm7GlfA::ValueY(double value) const {
    return -(value - AxisBottom / (ScaleFactor * GraphZoom)) * TwipsPerMm * UnitFactor;
}

void frm7GlfA::DrawYScale(int maximum, int minimum, double r) {
    Picture3->setScaleOrigin(0, -5770 * r);
    // The factor brings a maximum other than 0 to two digits: 8 becomes 80 (factor 10), 87 stays
    // (factor 1), 450 becomes 45 (factor 0.1). The absolute value is used so that a minus sign is
    // not counted as a digit.
    const int digits = static_cast<int>(QString::number(std::abs(maximum)).size());
    ScaleFactor = 100.0 / std::pow(10.0, digits);
    const double z = GraphZoom;
    const double s = ScaleFactor;
    const auto high = platform::roundHalfEven(z * s * maximum);
    const auto low = 10 * (platform::roundHalfEven(z * s * minimum) / 10);
    const auto span = high - low;

    // The smaller the span, the more millimetres a scaled unit gets, while the axis stays within
    // 100 mm of the plot's nearly 102: 20 units at 5 or 4 mm, 50 at 2 mm, 100 at 1 mm. At zoom 1,
    // a maximum of 87 and a minimum of 62 give low 60 by integer division and span 27, hence 2 mm
    // a unit and an axis from 60 to 110.
    double mm;
    if (span <= 15) {
        mm = 5;
        AxisBottom = static_cast<int>(low);
        AxisTop = static_cast<int>(low) + 20;
    } else if (span <= 20) {
        mm = 4;
        AxisBottom = static_cast<int>(low);
        AxisTop = static_cast<int>(low) + 20;
    } else if (span <= 50) {
        mm = 2;
        AxisBottom = static_cast<int>(low);
        AxisTop = static_cast<int>(low) + 50;
    } else {
        mm = 1;
        AxisBottom = 0;
        AxisTop = 100;
    }
    UnitFactor = mm * r * z * s;
    // Ticks stand 5 scaled units apart, and 5 * 56.7 = 283.5. At 2 mm a unit and ratio 1 they are
    // 567 twips apart, the same distance ValueY gives 5 units; the two must agree or the ticks
    // misread the curves.
    const double spacing = mm * r * 283.5;

    int k = 0;
    for (int v = -AxisBottom; v >= -AxisTop; v -= 5) {
        ++k;
        results::GraphLine &mark = LineMemori.load(k);
        mark.visible = true;
        mark.x1 = 495 * r;
        mark.x2 = 395 * r;
        mark.y1 = mark.y2 = -(k - 1) * spacing;
        results::GraphLabel &label = lblMemori.load(k);
        label.fontSize = BaseLayout.memoriFontSize * r;
        label.width = BaseLayout.memoriWidth * r;
        label.height = BaseLayout.memoriHeight * r;
        label.visible = true;
        label.left = 0;
        label.top = -(k - 1) * spacing - 80 * r;
        // Undoes scale and zoom, so that the tick reads in the grid's units: with AxisBottom 60
        // and zoom 1, the third tick says 70 at factor 1 and 7 at factor 10.
        label.caption = results::plainNumber((AxisBottom + 5.0 * (k - 1)) / (s * z));
    }
    // Ticks of an earlier, longer scale drawn on the same elements go out of sight.
    for (const auto &[index, unused] : lblMemori.items()) {
        (void)unused;
        // Both arrays were loaded with the same indices, so these lookups add nothing to the map
        // being walked. A scale of 21 ticks followed by one of 5 hides ticks 6 to 21.
        if (index > k) {
            lblMemori[index].visible = false;
            LineMemori[index].visible = false;
        }
    }
}

void frm7GlfA::LoadLevelLabel(int i) {
    if (Label1.exists(i))
        return;
    results::GraphLabel &label = Label1.load(i);
    label.caption = QStringLiteral("ABC");
    label.visible = false;
}

void frm7GlfA::LoadCurveLabel(int i) {
    if (Label2.exists(i))
        return;
    Label2.load(i).back = CurveNameGround;
}

void frm7GlfA::LoadSegment(int i) {
    Line3.load(i);
}

void frm7GlfA::LoadLevelTick(int i) {
    Line1.load(i);
}

// Chains the slots from left to right, starting from a template of no width: each begins where the
// one before ends, less 15 twips. Slots of 567 twips at ratio 1 begin at -15, 537 and 1089. Each
// tick line stands at the middle of its slot. The widths must be set beforehand, for a slot's
// place depends on all the widths to its left.
void frm7GlfA::LayoutLevelLabels(double r, int count) {
    results::GraphLabel &model = Label1[0];
    model.visible = false;
    model.left = 0;
    model.width = 0;
    for (int i = 1; i <= count; ++i) {
        results::GraphLabel &label = Label1[i];
        const results::GraphLabel &before = Label1[i - 1];
        label.top = -label.height * r;
        label.left = before.left + before.width - 15 * r;
        results::GraphLine &tick = Line1[i];
        tick.x1 = tick.x2 = label.left + label.width / 2;
        tick.y1 = -230 * r;
        tick.y2 = -405 * r;
    }
}

void frm7GlfA::GlfHyouji(double r) {
    DrawRatio = r;
    const platform::Grid &grid = levelMeans();
    // This comes before the segments, because ValueY reads the ScaleFactor, AxisBottom and
    // UnitFactor it sets.
    DrawYScale(GraphMaximum(), GraphMinimum(), r);
    Picture1->setScaleOrigin(0, -5770 * r);
    Picture2->setScaleOrigin(0, -405 * r);

    Label1[0].visible = false;
    Label2[0].visible = false;
    Line3[0].visible = false;
    Line1[0].visible = false;

    int count = CountGraphRows();
    for (int i = 1; i <= count; ++i) {
        LoadLevelLabel(i);
        LoadCurveLabel(i);
        LoadSegment(i);
        LoadLevelTick(i);
    }
    count = CountGraphRows();

    // When the count comes from the grid's current row, row i + 1 can lie past the end of the
    // grid; it then reads as an empty label and a 0.
    const auto label = [&grid](int row) {
        return row < grid.Rows() ? grid.TextMatrix(row, 0) : QString();
    };
    const auto value = [&grid](int row) {
        return row < grid.Rows() ? cellNumber(grid, row, 1) : 0.0;
    };
    // The "R1" row whose level name (characters 3 to 6) is that of an outer-level row.
    const auto matchingFirstLevelRow = [&](const QString &s) {
        // For "R2A3" this gives the row of "R1A3", whose slot the other curve shares. It gives 0
        // when there is no such row, and no segment is drawn then.
        int found = 0;
        for (int row = 1; row <= grid.Rows() - 2; ++row) {
            const QString other = label(row);
            if (other.startsWith(QStringLiteral("R1")) && other.size() > 2 &&
                mid(other, 3, 4) == mid(s, 3, 4))
                found = row;
        }
        return found;
    };

    // The slots are the x step wide, or wider where a level name needs it: every name reads
    // apart from its neighbours, with a gap between their texts.
    double slotWidth = XStepMm * TwipsPerMm * r;
    // The font is set before measuring, since textWidth goes by the box's current font. A name 500
    // twips wide needs 500 + 113.4 + 15 = 628.4 at ratio 1, and so widens the slots from the
    // standard 567. One width serves all the names, so the levels stay evenly spaced.
    Picture2->setFontSize(BaseLayout.label1FontSize * r);
    Picture2->setFontBold(Label1[0].bold);
    for (int i = 1; i <= count; ++i) {
        const QString s = label(i);
        if (s.isEmpty() || s == QStringLiteral("平均"))
            continue;
        const bool outer = s.startsWith(QLatin1Char('R')) && s.size() >= 2 && s.at(1).isDigit();
        const QString caption = outer ? mid(s, 3, 4) : s;
        // Neighbouring slots overlap by 15 twips.
        slotWidth = std::max(slotWidth, Picture2->textWidth(caption) + (LevelNameGap + 15) * r);
    }

    int curveCounter = 0;
    LastShownRow = 0;
    for (int i = 1; i <= count; ++i) {
        const QString s = label(i);
        const QString next = label(i + 1);
        results::GraphLabel &name = Label1[i];
        name.fontSize = BaseLayout.label1FontSize * r;
        name.width = slotWidth;
        // Kept apart from the label's own width, which some rows below set to 0 while their
        // segments still need the full slot.
        LabelWidth = name.width;

        const bool nextIsBreak = next == QStringLiteral("平均") || next.isEmpty();
        bool showName = false;
        QString caption;
        int anchor = 0; // the row whose slots the segment spans
        bool drawSegment = false;
        QString curveName;
        bool outerLevelRow = s.startsWith(QLatin1Char('R')) && s.size() >= 2 && s.at(1).isDigit();

        // The label decides what a row adds. The mean row and a blank row keep a slot without a
        // name. A plain label such as "A1" gets a name and a segment to the next row. "R1" alone
        // takes no room. "R1A1" gets the name "A1" and a segment of the first curve, while "R2A1"
        // takes no room and draws its segment over the slots of "R1A1".
        if (s == QStringLiteral("平均")) {
            name.caption.clear();
        } else if (s.isEmpty()) {
            // keeps its slot, unnamed
        } else if (!outerLevelRow) {
            showName = true;
            caption = s;
            anchor = i;
            drawSegment = !nextIsBreak;
        } else if (s.size() == 2) {
            name.width = 0; // the outer factor's own levels take no room
        } else if (s.at(1) == QLatin1Char('1')) {
            showName = true;
            caption = mid(s, 3, 4);
            anchor = i;
            drawSegment = !nextIsBreak && next.startsWith(QStringLiteral("R1"));
            if (drawSegment) {
                ++curveCounter;
                // The curve's name goes to rows whose label ends in 1, such as "R1A1", and not to
                // "R1A2".
                if (s.endsWith(QLatin1Char('1')))
                    curveName = QStringLiteral("R1");
            }
        } else {
            name.width = 0;
            const QString prefix = s.left(2);
            anchor = matchingFirstLevelRow(s);
            drawSegment = anchor > 0 && !nextIsBreak && next.startsWith(prefix);
            ++curveCounter;
            if (s.endsWith(QLatin1Char('1')))
                curveName = prefix;
        }

        if (showName) {
            // The layout is done again at each named row, because only now are the widths up to
            // this row final; later rows still hold older ones. That is enough for the segment
            // below, whose far end needs only the left of the next slot.
            LayoutLevelLabels(r, count);
            name.visible = true;
            name.border = false;
            name.width = LabelWidth;
            name.caption = caption;
            Line1[i].visible = true;
            LastShownRow = i;
        }

        results::GraphLine &segment = Line3[i];
        if (drawSegment) {
            segment.visible = true;
            // The segment joins the middles of slots anchor and anchor + 1 at the heights of rows
            // i and i + 1; for an "R2" row the two pairs differ. With 567-twip slots starting at
            // -15, the first runs from x 268.5 to 820.5.
            segment.x1 = Label1[anchor].left + LabelWidth / 2;
            segment.x2 = Label1[anchor + 1].left + LabelWidth / 2;
            segment.y1 = ValueY(value(i));
            segment.y2 = ValueY(value(i + 1));
            if (!curveName.isEmpty() && curveCounter > 0) {
                results::GraphLabel &curve = Label2.load(curveCounter);
                curve.fontSize = BaseLayout.label2FontSize * r;
                curve.visible = true;
                curve.caption = curveName;
                curve.height = 225 * r;
                curve.width = 300 * r;
                curve.left = segment.x1 - 300 * r;
                curve.top = segment.y1;
            }
        } else {
            // The element outlives the drawing, so a segment shown earlier has to be hidden here.
            segment.visible = false;
        }
    }

    // The grand mean, on the scale of the grid: two-class values are percentages.
    const double scale = mdlDeclare::SimpleClassCount == 2 ? 100.0 : 1.0;
    const double mean = scale * mdlKoteiHei::GrandOrOuterLevelMean(1, 1, 0);
    Line2.visible = true;
    Line2.x1 = 0;
    Line2.x2 = 7800;
    Line2.y1 = Line2.y2 = ValueY(mean);
    Line2.colour = GrandMeanColour;
    Line2.width = 2;

    // Level slots that run past the plot area's width make the scroll bar appear. A graph that
    // shows no level name has nothing to scroll.
    if (LastShownRow > 0 && Label1[LastShownRow].left * r > 7800 * r) {
        HScroll1->show();
        const int beyond = LastShownRow + 2;
        const double end =
            Label1.exists(beyond) ? Label1[beyond].left : Label1[count].left + Label1[count].width;
        // The twips of graph beyond the plot: slots ending at 9300 at ratio 1 leave 1500. The
        // scroll bar moves through this in hundredths, so its value 50 shifts the graph by 750.
        ScrollOverflow = end * r - 7800 * r;
    }

    // The unshifted places, element i at position i - 1. ShiftLevelSlots works from these and not
    // from the current places, so one scroll step does not add to the last.
    SavedPositions = {};
    for (int i = 1; i <= count; ++i) {
        SavedPositions.label1Left.push_back(Label1[i].left);
        SavedPositions.label2Left.push_back(Label2[i].left);
        SavedPositions.line1X1.push_back(Line1[i].x1);
        SavedPositions.line1X2.push_back(Line1[i].x2);
        SavedPositions.line3X1.push_back(Line3[i].x1);
        SavedPositions.line3X2.push_back(Line3[i].x2);
    }
    DrawElements();
}

// Paints the boxes anew from the arrays, so a change to an element shows only after this call.
// What comes later lies on top: the mean line under the curves, the curves under their names.
// Index 0 is skipped as the template.
void frm7GlfA::DrawElements() {
    Picture1->cls();
    Picture2->cls();
    Picture3->cls();
    results::drawLine(*Picture1, Line2);
    for (const auto &[index, segment] : Line3.items())
        if (index > 0)
            results::drawLine(*Picture1, segment);
    for (const auto &[index, curve] : Label2.items())
        if (index > 0)
            results::drawLabel(*Picture1, curve);
    for (const auto &[index, tick] : Line1.items())
        if (index > 0)
            results::drawLine(*Picture2, tick);
    for (const auto &[index, name] : Label1.items())
        if (index > 0)
            results::drawLabel(*Picture2, name);
    for (const auto &[index, mark] : LineMemori.items())
        if (index > 0)
            results::drawLine(*Picture3, mark);
    for (const auto &[index, tick] : lblMemori.items())
        if (index > 0)
            results::drawLabel(*Picture3, tick);
}

// Slots of no width are passed over. Where neighbours overlap by 15 twips the lower index wins, as
// the map is walked in index order. 0 can mean "none" because element 0 is the template.
int frm7GlfA::LevelLabelAt(double x, double y) const {
    for (const auto &[index, name] : Label1.items())
        if (index > 0 && name.width > 0 && name.contains(x, y))
            return index;
    return 0;
}

// --- Buttons -------------------------------------------------------------------------------

void frm7GlfA::Command1_Click() {
    basPrterDiaLog::ShowPrintDialog(basPrterDiaLog::PrintCallerCode::FactorEffectGraph);
}

void frm7GlfA::cmdPreView_Click() {
    PreviewScrolling = !HScroll1->isHidden();
    PreviewCaption = caption();
    PreviewDrawing = {Label1,     Label2,     Line1,        Line3,          lblMemori,
                      LineMemori, Line2,      ScaleFactor,  AxisBottom,     AxisTop,
                      UnitFactor, LabelWidth, LastShownRow, ScrollOverflow, SavedPositions};
    cmdHide->show();
    // The preview is the paper at half size: a graph the paper carries smaller is drawn smaller
    // here in the same measure.
    const double extra = PaperExtra();
    // The extra width was read beforehand, because arranging hides the scroll bar and may change
    // ScrollOverflow. For a page 12000 twips wide and 1500 extra, the growth is 1.125 and the
    // ratio 0.5 / 1.125 = 0.444.
    ArrangeForPaper(0.5 / PaperGrowth(extra), extra);
}

void frm7GlfA::reloadAndDraw() {
    Unload();
    Show();
    GlfHyouji(1.0);
}

void frm7GlfA::cmdHide_Click() {
    // The window comes back as the user left it, its scroll position and x step too. The graph
    // is given back as it was drawn rather than drawn again: a drawing lays out the slots past
    // the last name by the widths of the drawing before it.
    const Drawing &d = PreviewDrawing;
    Label1 = d.label1;
    Label2 = d.label2;
    Line1 = d.line1;
    Line3 = d.line3;
    lblMemori = d.lblMemori;
    LineMemori = d.lineMemori;
    Line2 = d.line2;
    ScaleFactor = d.scaleFactor;
    AxisBottom = d.axisBottom;
    AxisTop = d.axisTop;
    UnitFactor = d.unitFactor;
    LabelWidth = d.labelWidth;
    LastShownRow = d.lastShownRow;
    ScrollOverflow = d.scrollOverflow;
    SavedPositions = d.savedPositions;
    // The arrays are at ratio 1 again, and this has to say so: otherwise the next Smartprint would
    // see the preview's ratio and draw the graph anew. The scale origins, which a drawing would
    // set, are put back by hand for the same reason.
    DrawRatio = 1;
    Picture1->setScaleOrigin(0, -5770);
    Picture2->setScaleOrigin(0, -405);
    Picture3->setScaleOrigin(0, -5770);
    LeavePaper(PreviewScrolling);
    cmdHide->hide();
    setCaption(PreviewCaption);
}

void frm7GlfA::Command2_Click() {
    ZoomAction = 0;
    Unload();
}

void frm7GlfA::Command3_Click() {
    Unload();
    // Makes the coming load ask for the step; it goes back to 0 after the drawing so that later
    // openings do not ask. KeepZoom needs no such reset, as the load clears it.
    AskXStep = -1;
    KeepZoom = true;
    Show();
    GlfHyouji(1.0);
    AskXStep = 0;
}

void frm7GlfA::Command4_Click() {
    ZoomAction = 1;
    AskXStep = 0;
    reloadAndDraw();
}

void frm7GlfA::Command5_Click() {
    ZoomAction = -1;
    AskXStep = 0;
    reloadAndDraw();
}

void frm7GlfA::HScroll1_Change() {
    HScroll1->setRange(0, 100);
    HScroll1->setPageStep(10);
    HScroll1->setSingleStep(2);
    ShiftLevelSlots(HScroll1->value() * (ScrollOverflow / 100));
    DrawElements();
}

void frm7GlfA::ShiftLevelSlots(double shift) {
    const int count = CountGraphRows();
    for (int i = 1; i <= count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        // The count is read from the grid again and may have grown since the drawing; rows without
        // a saved place are left out.
        if (at >= SavedPositions.label1Left.size())
            break;
        Label1[i].left = SavedPositions.label1Left[at] - shift;
        Label2[i].left = SavedPositions.label2Left[at] - shift;
        Line1[i].x1 = SavedPositions.line1X1[at] - shift;
        Line1[i].x2 = SavedPositions.line1X2[at] - shift;
        Line3[i].x1 = SavedPositions.line3X1[at] - shift;
        Line3[i].x2 = SavedPositions.line3X2[at] - shift;
    }
}

void frm7GlfA::Label1_MouseDown(int index) {
    PressedLabel = index;
    if (index <= 0)
        return;
    Label1[index].border = true;
    DrawElements();
}

void frm7GlfA::Label1_MouseUp(int index) {
    PressedLabel = 0;
    if (index <= 0)
        return;
    Label1[index].border = false;
    DrawElements();
}

void frm7GlfA::Label1_Click(int index) {
    mdlF7GtoGsGr_Glf::LineGraphLabelClick(index);
}

void frm7GlfA::Text1_KeyPress() {
    platform::setBackColor(Text1, backColor());
}

// --- Preview and printing ------------------------------------------------------------------

void frm7GlfA::FitToPage(double r) {
    using namespace platform;
    const QSizeF page = screenPageSizeTwips();
    if (r != 1)
        setCaption(QStringLiteral("印刷プレビュー"));
    setWidth(page.width() * r);
    setHeight(page.height() * r);

    const double frameWidth = BaseLayout.frame2.width() * r;
    const double frameHeight = BaseLayout.frame2.height() * r;
    setGeometryTwips(Frame2, (scaleWidth() - frameWidth) / 2,
                     (scaleHeight() - frameHeight) / 2 - (1 - r) * 567 * 3, frameWidth,
                     frameHeight);
    PlaceContents(r);

    // The colour is read before the window turns white, as Frame2 takes it now and
    // RestoreAfterPrint gives it back later. A second call without that restore between would save
    // white.
    SavedBackColor = backColor();
    setBackColor(Qt::white);
    platform::setBackColor(Frame2, SavedBackColor);
    Frame1->hide();
}

void frm7GlfA::PlaceContents(double r) {
    using namespace platform;
    const auto place = [r](PictureBox *box, const QRectF &at) {
        box->setInnerGeometryTwips(at.left() * r, at.top() * r, at.width() * r, at.height() * r);
    };
    place(Picture1, BaseLayout.picture1);
    place(Picture2, BaseLayout.picture2);
    place(Picture3, BaseLayout.picture3);
    const auto scaled = [r](QWidget *w, const QRectF &at, double points, bool bold) {
        w->setFont(makeFont(Gothic, points * r, bold));
        setGeometryTwips(w, at.left() * r, at.top() * r, at.width() * r, at.height() * r);
    };
    scaled(Text1, BaseLayout.text1, BaseLayout.text1FontSize, false);
    scaled(Label3, BaseLayout.label3, BaseLayout.label3FontSize, true);
    scaled(Label4, BaseLayout.label4, BaseLayout.label4FontSize, true);
}

void frm7GlfA::RestoreAfterPrint() {
    Frame1->show();
    setWidth(BaseLayout.width);
    setHeight(BaseLayout.height);
    platform::setGeometryTwips(Frame2, BaseLayout.frame2.left(), BaseLayout.frame2.top(),
                               BaseLayout.frame2.width(), BaseLayout.frame2.height());
    setBackColor(SavedBackColor);
}

double frm7GlfA::PaperExtra() const {
    // ScrollOverflow is set only when a drawing shows the scroll bar, so with the bar hidden it
    // may be left from an earlier graph and counts as 0.
    return HScroll1->isHidden() ? 0.0 : std::max(0.0, ScrollOverflow);
}

double frm7GlfA::PaperGrowth(double extra) {
    const double pageWidth = platform::screenPageSizeTwips().width();
    return std::max(1.0, (pageWidth + extra) / pageWidth);
}

void frm7GlfA::ArrangeForPaper(double r, double extra) {
    using namespace platform;
    FitToPage(r);
    // At an unchanged ratio the arrays already fit and are kept. The steps after this need their
    // order: a drawing may show the scroll bar, so it is hidden afterwards, and a drawing ends the
    // mean line at 7800, so WidenPlot has to follow it.
    if (r != DrawRatio)
        GlfHyouji(r);
    // The paper carries the whole graph, not the part the scroll bar shows: the plot runs to the
    // end of the level slots, and a graph wider than the page makes the page's image larger,
    // in the page's shape, to be printed smaller as a whole.
    HScroll1->hide();
    ShiftLevelSlots(0);
    WidenPlot(extra * r, r);
    const double grow = PaperGrowth(extra);
    if (grow > 1) {
        // For printing r is 1, and the window becomes the page times its growth. In the preview r
        // already holds 0.5 / growth, so the growth cancels out and the window is half the page
        // however wide the graph is.
        const QSizeF page = screenPageSizeTwips() * r;
        setWidth(page.width() * grow);
        setHeight(page.height() * grow);
        moveTwips(Frame2, (scaleWidth() - widthTwips(Frame2)) / 2,
                  (scaleHeight() - heightTwips(Frame2)) / 2);
    }
    DrawElements();
}

void frm7GlfA::LeavePaper(bool scrolling) {
    // Narrows the plot first: of these steps, this alone takes the mean line back to the plot's
    // width. Frame, fonts and window size follow, and the scroll position comes last, from the
    // bar's unchanged value.
    WidenPlot(0, 1);
    PlaceContents(1);
    RestoreAfterPrint();
    if (scrolling) {
        HScroll1->show();
        ShiftLevelSlots(HScroll1->value() * (ScrollOverflow / 100));
    }
    DrawElements();
}

void frm7GlfA::Smartprint() {
    using namespace platform;
    // Read before arranging, which hides the bar. The message about a failed print waits until
    // LeavePaper has put the window back, so the user sees the usual screen behind it.
    const bool scrolling = !HScroll1->isHidden();
    ArrangeForPaper(1.0, PaperExtra());
    const PrintResult result = printScreenWithinPage(client());
    LeavePaper(scrolling);
    if (result.failed())
        MsgBox(QStringLiteral("フォームの印刷ができません。\n") + result.message, MsgButtons::OK,
               MsgIcon::Exclamation);
}

void frm7GlfA::WidenPlot(double extra, double r) {
    using namespace platform;
    const Layout &base = BaseLayout;
    setWidthTwips(Frame2, base.frame2.width() * r + extra);
    Picture1->setInnerGeometryTwips(base.picture1.left() * r, base.picture1.top() * r,
                                    base.picture1.width() * r + extra, base.picture1.height() * r);
    Picture2->setInnerGeometryTwips(base.picture2.left() * r, base.picture2.top() * r,
                                    base.picture2.width() * r + extra, base.picture2.height() * r);
    // The plot grows to the right only, so the headings move by half the extra width to stay
    // centred: 750 twips for 1500.
    setLeftTwips(Label3, base.label3.left() * r + extra / 2);
    setLeftTwips(Label4, base.label4.left() * r + extra / 2);
    Line2.x2 = base.picture1.width() * r + extra;
}

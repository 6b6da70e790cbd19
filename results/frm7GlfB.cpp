/*
 * Turns the evaluation screen's level-mean grid into a stacked-bar window that can be scrolled,
 * clicked and printed. build creates the controls and element templates, Form_Load sets the
 * geometry and UnitWidth, and flxtoGlf then reads the grid, settles BarScale and LevelRowCount and
 * fills Segments, lblName and RowBaseTop. Scrolling and printing reposition those stored elements
 * through PlaceBars, which starts from RowBaseTop. DrawElements repaints both picture boxes from
 * the elements, so a changed element shows only after the next call to it.
 */
#include "results/frm7GlfB.h"

#include "evaluation/frm7KandS.h"
#include "evaluation/mdlKoteiHei.h"
#include "multivalue/basKRBnRui.h"
#include "multivalue/basKRKoteiHei.h"
#include "platform/AppInfo.h"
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

namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

// The drawing area and the bars, in twips.
constexpr double AreaLeft = 1350;
constexpr double AreaTop = 800;
constexpr double AreaWidth = 5000;
constexpr double AreaHeight = 4200;
constexpr double NameWidth = 650;
constexpr double BarHeight = 195;
constexpr double BarPitch = 292.5;               // 1.5 bar heights
// Works out at -4102.5. With the pitch of 292.5, bar 15 starts at -7.5, just inside the bottom
// edge at 0, and bar 16 at 285, below it.
constexpr double FirstBarTop = 195 / 2.0 - 4200; // half a bar below the top edge
constexpr double MeanBarGap = 170.1;             // 3 mm above the drawing area
constexpr double FrameHeight = 5625;

// The grid belongs to the evaluation screen and is fetched anew on each call, so no reference to
// it outlives that screen here.
platform::Grid &levelMeans() {
    return *frm7KandS::instance().flxGrid;
}

// A cell outside the grid counts as 0, so a grid with fewer columns than the class count implies
// gives zero-width segments instead of a bad access.
double number(int row, int col) {
    const platform::Grid &grid = levelMeans();
    if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols())
        return 0;
    return platform::parseLeadingNumber(grid.TextMatrix(row, col));
}

// In these two modes the row values are not percentages, so the bars are scaled by the largest row
// total and the scale labels show amounts.
bool scaledToTotal() {
    return basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode;
}

} // namespace

// Positions count from 1 and the three colours repeat: position 4 gives index 0, white again. A
// position below 1 would index before the array.
QColor frm7GlfB::ClassColour(int position) {
    static const QColor colours[3] = {QColor(255, 255, 255), QColor(230, 255, 255),
                                      QColor(190, 230, 255)};
    return colours[(position - 1) % 3];
}

int frm7GlfB::ClassCount() const {
    return basKRBnRui::MultiValueMode ? basKRBnRui::ClassifiedClassCount
                                      : mdlDeclare::SimpleClassCount;
}

// --- Build and load ------------------------------------------------------------------------

void frm7GlfB::build() {
    setHelpContextID(7030);
    using namespace platform;
    setMinButton(false);
    setMaxButton(false);
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    window()->setFont(makeFont(Gothic, 9));
    QWidget *area = client();

    Frame1 = new QFrame(area);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    setGeometryTwips(Frame1, 90, 60, 7395, FrameHeight);

    Frame2 = new QFrame(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    setGeometryTwips(Frame2, 0, 0, 1725, 345);
    Command1 = new QPushButton(QStringLiteral("印刷"), Frame2);
    Command1->setObjectName(QStringLiteral("Command1"));
    setGeometryTwips(Command1, 0, 0, 855, 315);
    Command2 = new QPushButton(QStringLiteral("閉じる"), Frame2);
    Command2->setObjectName(QStringLiteral("Command2"));
    setGeometryTwips(Command2, 840, 0, 855, 315);

    Label5 = new Label(Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(makeFont(Gothic, 11.25, true));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setAutoSize(true);

    Picture1 = new PictureBox(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new PictureBox(Frame1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBorder(false);

    for (int i : {0, 1}) {
        auto *scale = new Label(i == 0 ? QStringLiteral("100%") : QStringLiteral("50%"), Frame1);
        scale->setObjectName(QStringLiteral("Label1"));
        scale->setAlignment(Qt::AlignCenter);
        setGeometryTwips(scale, 0, 0, 375, 195);
        Label1.set(i, scale);
    }
    for (int i : {0, 1}) {
        auto *mean = new Label(Frame1);
        mean->setObjectName(QStringLiteral("Label2"));
        mean->setAlignment(Qt::AlignCenter);
        mean->setFrameStyle(QFrame::Box | QFrame::Plain);
        mean->setAutoFillBackground(true);
        setGeometryTwips(mean, 0, 0, 1275, 195);
        mean->hide();
        Label2.set(i, mean);
    }

    VScroll1 = new QScrollBar(Qt::Vertical, Frame1);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The scroll value is a percentage of ScrollOverflow, not a distance, so the range stays the
    // same however many bars there are.
    VScroll1->setRange(0, 100);
    VScroll1->setPageStep(10);
    VScroll1->setSingleStep(1);
    VScroll1->hide();

    Timer1 = new Timer(window());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::ticked, this, &frm7GlfB::Timer1_Timer);

    // The templates of the graph's elements, as designed: bordered segments, their numbers on
    // the right in the first three classes and on the left in the others; centred names.
    for (int j = 1; j <= SegmentPositions; ++j) {
        results::ElementArray<results::GraphLabel> &segments = Segments[j - 1];
        segments.unloadAll();
        results::GraphLabel &model = segments[0];
        model = {};
        model.border = true;
        model.height = BarHeight;
        model.fontSize = 8;
        model.captionOnlyWhole = true;
        model.align = j <= 3 ? results::GraphLabel::Align::Right : results::GraphLabel::Align::Left;
    }
    lblName.unloadAll();
    lblName[0] = {};
    lblName[0].caption = QStringLiteral("name");
    lblName[0].height = BarHeight;
    lblName[0].fontSize = 8;
    Line1 = {};

    connect(Command1, &QPushButton::clicked, this, &frm7GlfB::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm7GlfB::Command2_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frm7GlfB::VScroll1_Change);
    connect(Picture2, &PictureBox::MouseDown, this,
            [this](int, int, double x, double y) { lblName_MouseDown(NameAt(x, y)); });
    // The release goes to the name that was pressed, not the one under the pointer, so a name
    // loses its border and bold even when the pointer has left it.
    connect(Picture2, &PictureBox::MouseUp, this,
            [this](int, int, double, double) { lblName_MouseUp(PressedName); });
    connect(Picture2, &PictureBox::Click, this, [this](double x, double y) {
        if (const int index = NameAt(x, y))
            lblName_Click(index);
    });
}

void frm7GlfB::Form_Load() {
    using namespace platform;
    SavedBackColor = backColor();
    platform::setBackColor(Frame1, SavedBackColor);

    Picture1->setBackColor(Qt::white);
    Picture1->setInnerGeometryTwips(AreaLeft, AreaTop, AreaWidth, AreaHeight);
    // Puts y = 0 at the bottom edge and -4200 at the top; bar tops, the tick and the shifts of
    // PlaceBars all count in these coordinates.
    Picture1->setScaleOrigin(0, -AreaHeight);
    Picture2->setBackColor(backColor());
    Picture2->setInnerGeometryTwips(AreaLeft - NameWidth, AreaTop + 30, NameWidth, AreaHeight);
    Picture2->setScaleOrigin(0, -AreaHeight);

    setGeometryTwips(VScroll1, AreaLeft - NameWidth - 200, AreaTop, 195, AreaHeight);

    PlaceScaleLabels();
    Line1 = {};
    Line1.visible = true;
    // The tick marks half the scale, x = 2500, and rises 226.8 twips (4 mm) from the bottom edge.
    Line1.x1 = Line1.x2 = AreaWidth / 2;
    Line1.y1 = 0;
    Line1.y2 = -226.8;

    setCaption(QString(20, QChar(0x3000)) + QStringLiteral("帯グラフ"));
    move(0, 0, 7000, 6000);
    for (int i : {0, 1})
        platform::setBackColor(Label1[i], backColor());

    Label5->setText(mdlDeclare::ExperimentName);
    platform::setBackColor(Label5, backColor());
    setTopTwips(Label5, 0);
    // The label sizes itself to its text, so its width is right for centring only once the text
    // has been set.
    setLeftTwips(Label5, (AreaWidth - widthTwips(Label5)) / 2 + AreaLeft);

    // Twips per percent: 5000 / 100 = 50, so a value of 40 is 2000 twips wide at a BarScale of 1.
    UnitWidth = static_cast<int>(AreaWidth) / 100;
    // No bar exists yet at this point; this paints only the tick until flxtoGlf fills the
    // elements.
    DrawElements();
}

// --- The graph -----------------------------------------------------------------------------

bool frm7GlfB::IsLevelRow(int row) {
    // Rows with an empty first cell or the heading "平均" get no bar. Bar numbers therefore count
    // level rows only and can differ from grid row numbers.
    const QString label = levelMeans().TextMatrix(row, 0);
    return !label.isEmpty() && label != QStringLiteral("平均");
}

int frm7GlfB::CountLevelRows() {
    int count = 0;
    // Skips the heading row and the last row. OneperSet and flxtoGlf walk the same range, and must
    // go on doing so: RowBaseTop is sized from this count and indexed by the bars built there.
    for (int r = 1; r <= levelMeans().Rows() - 2; ++r)
        if (IsLevelRow(r))
            ++count;
    return count;
}

double frm7GlfB::OneperSet() {
    if (!scaledToTotal())
        return 1;
    // The total stands in column 2K + 2, while the class values drawn start at column 3: with
    // three classes, values in 3 to 5 and the total in 8.
    const int total = 2 * ClassCount() + 2;
    double largest = 0;
    for (int r = 1; r <= levelMeans().Rows() - 2; ++r)
        if (IsLevelRow(r))
            largest = std::max(largest, number(r, total));
    // Without a positive total there is nothing to scale to: the bars stay on the percent scale.
    return largest > 0 ? 100 / largest : 1;
}

// Each row takes 1.5 bar heights, and half a bar is left free below the last one. 14 rows give
// 4095 + 97.5 - 4200 = -7.5, so all fit; 15 rows give 285, and the scroll bar appears.
double frm7GlfB::ScrollOverflow() {
    return (LevelRowCount * BarHeight) * 1.5 + BarHeight / 2 - AreaHeight;
}

void frm7GlfB::flxtoGlf() {
    // A repeated request builds the graph afresh from the grid as it stands.
    for (auto &segments : Segments)
        segments.unloadAll();
    lblName.unloadAll();
    // Mean segments are real labels and are not unloaded, so those of an earlier build with more
    // classes would stay on view if they were not hidden here. Index 0, the caption, is shown
    // again by BuildMeanBar.
    for (int index : Label2.indices())
        if (index > 0)
            Label2[index]->hide();
    VScroll1->setValue(0);
    VScroll1->hide();

    const int count = CountLevelRows();
    // Bars count from 1, so entry 0 is unused and the vector is one longer than the row count.
    RowBaseTop.assign(static_cast<std::size_t>(count) + 1, 0.0);
    BarScale = OneperSet();
    if (scaledToTotal() && BarScale != 1) {
        // Inverts the scale to get the largest total back: a largest total of 250 gives a BarScale
        // of 0.4, and the labels read 250 and 125. At a scale of 1 the labels keep their texts.
        const auto largest = platform::roundHalfEven(1 / BarScale * 100);
        Label1[0]->setText(QString::number(largest));
        Label1[1]->setText(results::plainNumber(largest / 2.0));
    }
    // ScrollOverflow and PlaceBars read this count, so it has to be set before the scroll bar is
    // decided on below.
    LevelRowCount = count;
    BuildMeanBar();

    int bar = 0;
    for (int r = 1; r <= levelMeans().Rows() - 2; ++r)
        if (IsLevelRow(r))
            BuildLevelBar(r, ++bar);
    if (ScrollOverflow() > 0)
        VScroll1->show();
    PlaceScaleLabels();
    DrawElements();
}

void frm7GlfB::PlaceScaleLabels() {
    using namespace platform;
    // Each label stands centred under its point: the middle and the right edge of the area; one
    // whose caption is wider than 375 twips grows about that centre.
    const double centres[2] = {AreaLeft + AreaWidth, AreaLeft + AreaWidth / 2};
    for (int i : {0, 1}) {
        Label *label = Label1[i];
        const double width =
            std::max(375.0, screenTextWidth(*label, label->text()) + 2 * TwipsPerPixel);
        setGeometryTwips(label, centres[i] - width / 2, AreaTop + AreaHeight + 56.7, width,
                         195 + 30);
    }
}

void frm7GlfB::BuildMeanBar() {
    using namespace platform;
    const int classes = ClassCount();
    const bool single = !basKRBnRui::MultiValueMode;
    // build made labels 0 and 1 only; the segments from the second class on are added here.
    for (int c = 2; c <= classes; ++c)
        Label2.load(c);

    Label *caption = Label2[0];
    caption->show();
    setGeometryTwips(caption, leftTwips(Picture2), AreaTop - (BarHeight + MeanBarGap), 600,
                     BarHeight);
    caption->setText(QStringLiteral("平均"));
    platform::setBackColor(caption, backColor());

    double previous = 0;
    double left = AreaLeft;
    // On the single-value path the last class is not computed but takes the rest of the bar, so
    // rounding leaves no gap at the right edge.
    const int shown = single ? classes - 1 : classes;
    for (int c = 1; c <= shown; ++c) {
        Label *segment = Label2[c];
        // The grand-mean class value, rounded to one decimal as the bar shows it: a share of the
        // counts on the single-value path, the class mean of the data on the multi-value path.
        // Ordered classes give running totals, so the class's own share is the step from the one
        // before.
        const double value = single ? 100 * mdlKoteiHei::GrandOrOuterLevelMean(0, c, 0)
                                    : basKRKoteiHei::ClassMean(0, c, 0);
        const double shownValue = parseLeadingNumber(formatNumber(value, QStringLiteral("#00.0")));
        // Running totals of 30.0 and 70.0 give shares of 30 and 40, which are 1500 and 2000 twips
        // wide at a BarScale of 1. A total that falls gives a negative share, which the width
        // below cuts to 0.
        const double share = basKRBnRui::UnorderedClasses ? shownValue : shownValue - previous;
        previous = shownValue;
        const double width = std::max(0.0, share * UnitWidth * BarScale);
        setGeometryTwips(segment, left, topTwips(caption), width, BarHeight);
        segment->setText(QString::number(c) + QStringLiteral("組"));
        platform::setBackColor(segment, ClassColour(c));
        segment->setVisible(width > 0);
        left += width;
    }
    // With three classes and 3500 twips used by the first two, the last gets 6350 - 4850 = 1500.
    // The test for at least one class keeps index 0, the "平均" caption, from being overwritten.
    if (single && classes >= 1) {
        // The last class fills the bar to the right edge of the drawing area.
        Label *last = Label2[classes];
        const double width = std::max(0.0, AreaLeft + AreaWidth - left);
        setGeometryTwips(last, left, topTwips(caption), width, BarHeight);
        last->setText(QString::number(classes) + QStringLiteral("組"));
        platform::setBackColor(last, ClassColour(classes));
        last->setVisible(width > 0);
    }
}

void frm7GlfB::BuildLevelBar(int row, int bar) {
    // There are only SegmentPositions element arrays, so classes past the tenth are not drawn in
    // the level bars.
    const int classes = std::min(ClassCount(), static_cast<int>(SegmentPositions));
    // Each top is derived from the bar before it, so the bars must be built in ascending order
    // from 1.
    const double top = bar == 1 ? FirstBarTop : RowBaseTop[bar - 1] + BarPitch;
    RowBaseTop[bar] = top;
    // A bar that starts below the drawing area waits for the scroll bar.
    const bool visible = top <= 0;
    double left = 0;
    for (int j = 1; j <= classes; ++j) {
        const double value = number(row, j + 2);
        results::GraphLabel &segment = Segments[j - 1][bar];
        segment.visible = visible;
        segment.height = BarHeight;
        segment.left = left;
        // The width is scaled but the caption keeps the grid's own value: 40 at a BarScale of 0.4
        // is 800 twips wide and still reads 40. A negative value gets no width, so the next
        // segment does not move back over this one.
        segment.width = std::max(0.0, value * UnitWidth * BarScale);
        segment.caption = results::plainNumber(value);
        segment.top = top;
        segment.back = ClassColour(j);
        left += segment.width;
    }
    results::GraphLabel &name = lblName[bar];
    name.visible = visible;
    name.height = BarHeight;
    name.left = 0;
    name.width = 600;
    name.caption = levelMeans().TextMatrix(row, 0);
    name.top = top;
    name.back = backColor();
}

void frm7GlfB::DrawElements() {
    Picture1->cls();
    Picture2->cls();
    // Index 0 of each array is the template and is never painted. The tick follows the segments so
    // that a low bar does not cover it.
    for (const auto &segments : Segments)
        for (const auto &[index, segment] : segments.items())
            if (index > 0)
                results::drawLabel(*Picture1, segment);
    results::drawLine(*Picture1, Line1);
    for (const auto &[index, name] : lblName.items())
        if (index > 0)
            results::drawLabel(*Picture2, name);
}

// Returns the bar number of the name at this point, or 0 for none; 0 is free for this because
// index 0 is the template.
int frm7GlfB::NameAt(double x, double y) const {
    for (const auto &[index, name] : lblName.items())
        if (index > 0 && name.contains(x, y))
            return index;
    return 0;
}

void frm7GlfB::VScroll1_Change() {
    // With 20 rows the overflow is 1747.5, so a scroll value of 50 lifts the bars by 873.75 twips
    // and 100 brings the space below the last bar into view.
    PlaceBars(VScroll1->value() * (ScrollOverflow() / 100));
    DrawElements();
}

void frm7GlfB::PlaceBars(double shift) {
    for (int bar = 1; bar <= LevelRowCount; ++bar) {
        // Counts from the place the build gave the bar, not from its present one, so repeated
        // calls do not add up and a shift of 0 restores the built layout. The caller has to
        // redraw.
        const double top = RowBaseTop[bar] - shift;
        for (auto &segments : Segments) {
            // Segment positions past the class count hold no element for this bar.
            if (!segments.exists(bar))
                continue;
            results::GraphLabel &segment = segments[bar];
            segment.top = top;
            // The drawing area shows what lies inside it.
            segment.visible = true;
        }
        lblName[bar].top = top;
        lblName[bar].visible = true;
    }
}

// --- Buttons and names ---------------------------------------------------------------------

void frm7GlfB::Command1_Click() {
    // Only opens the print dialog under the band graph's code; the layout for paper is made in
    // Smartprint.
    basPrterDiaLog::ShowPrintDialog(basPrterDiaLog::PrintCallerCode::BandGraph);
}

void frm7GlfB::Command2_Click() {
    Unload();
}

void frm7GlfB::lblName_MouseDown(int index) {
    PressedName = index;
    if (index <= 0)
        return;
    lblName[index].border = true;
    lblName[index].bold = true;
    DrawElements();
}

void frm7GlfB::lblName_MouseUp(int index) {
    PressedName = 0;
    if (index <= 0)
        return;
    lblName[index].border = false;
    lblName[index].bold = false;
    DrawElements();
}

void frm7GlfB::lblName_Click(int index) {
    // Passes on the bar number, which is not the grid row when rows without a level were skipped.
    mdlF7GtoGsGr_Glf::BandGraphLabelClick(index);
}

void frm7GlfB::Smartprint() {
    using namespace platform;
    const QPointF framePlace(leftTwips(Frame1), topTwips(Frame1));
    const QColor own = backColor();
    // Noted before the print step hides the scroll bar. isHidden tells whether the bar itself was
    // hidden, whatever the state of the window around it.
    const bool scrolling = !VScroll1->isHidden();
    const double extra = scrolling ? std::max(0.0, ScrollOverflow()) : 0.0;
    const PrintResult result = printScreenFittedToPage(client(), [this, extra] {
        // The paper carries every bar, not the part the scroll bar shows: the drawing area runs
        // down past the last bar, and a graph taller than the page makes the page's image larger,
        // in the page's shape, to be printed smaller as a whole.
        VScroll1->hide();
        // Comes before StretchArea, which redraws, so that the taller area is painted with every
        // bar back at its built place and visible.
        PlaceBars(0);
        StretchArea(extra);
        const QSizeF page = screenPageSizeTwips();
        constexpr double Margin = 2 * TwipsPerCentimetre;
        // The frame plus a 2 cm margin above and below, as a share of the page height. Above 1,
        // width and height grow by the same factor, which keeps the page's shape.
        const double grow = (heightTwips(Frame1) + 2 * Margin) / page.height();
        if (grow > 1)
            client()->resize(twipsToPixels(page.width() * grow),
                             twipsToPixels(page.height() * grow));
        // Centring uses the client's size, so it has to follow the resize.
        moveTwips(Frame1, (widthTwips(client()) - widthTwips(Frame1)) / 2,
                  (heightTwips(client()) - heightTwips(Frame1)) / 2);
        Frame2->hide();
        setBackColor(Qt::white);
    });
    if (scrolling) {
        VScroll1->show();
        // Puts the bars back to the user's scroll position; StretchArea(0) below then repaints
        // them. Without a scroll bar the shift was 0 already and nothing needs undoing.
        PlaceBars(VScroll1->value() * (ScrollOverflow() / 100));
    }
    StretchArea(0);
    moveTwips(Frame1, framePlace.x(), framePlace.y());
    Frame2->show();
    setBackColor(own);
    if (result.failed())
        MsgBox(QStringLiteral("フォームの印刷ができません。\n") + result.message, MsgButtons::OK,
               MsgIcon::Exclamation);
}

void frm7GlfB::StretchArea(double extra) {
    using namespace platform;
    Picture1->setInnerGeometryTwips(AreaLeft, AreaTop, AreaWidth, AreaHeight + extra);
    // The origin stays at -4200 while the height grows, so the bars keep their coordinates and the
    // bottom edge moves from 0 to extra.
    Picture1->setScaleOrigin(0, -AreaHeight);
    Picture2->setInnerGeometryTwips(AreaLeft - NameWidth, AreaTop + 30, NameWidth,
                                    AreaHeight + extra);
    Picture2->setScaleOrigin(0, -AreaHeight);
    Line1.y1 = extra;
    Line1.y2 = extra - 226.8;
    // Puts the labels back at their designed height before the shift below, so calling this twice
    // does not lower them twice.
    PlaceScaleLabels();
    for (int i : {0, 1})
        setTopTwips(Label1[i], topTwips(Label1[i]) + extra);
    setHeightTwips(Frame1, FrameHeight + extra);
    DrawElements();
}

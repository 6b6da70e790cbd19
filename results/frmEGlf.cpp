/*
 * Draws the confirmation screen's process averages as horizontal bars split into classes, with a
 * legend strip above and a scale below. Loading settles which bands appear, sizes the frames,
 * turns grid rows into bands of coloured cells and then paints them; each stage reads what earlier
 * ones stored, so their order matters. Bands are kept as data apart from the surfaces they are
 * painted on, which lets scrolling move their tops and repaint without reading the grids again.
 * Bands and scale take their unit from the same calculation, so a segment's end can be read off
 * the axis. Printing a scrolled graph lays the frames out at full height for a moment and then
 * restores the screen.
 */
#include "results/frmEGlf.h"

#include "datainput/basDateInput.h"
#include "evaluation/mdlKoteiHei.h"
#include "multivalue/basKRBnRui.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/PictureBox.h"
#include "platform/Placement.h"
#include "platform/ScreenPrint.h"
#include "platform/Shapes.h"
#include "platform/Toolbar.h"
#include "platform/ToolbarLook.h"
#include "results/basFrmEGlf.h"
#include "results/frm8Kk.h"
#include "shell/basPrterDiaLog.h"
#include "shell/mdlDeclare.h"

#include <QLabel>

#include <algorithm>

namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double Gap = 141.75;       // a quarter centimetre between the frames
constexpr double BandGap = 283.5;    // between the new-level bands
constexpr double LabelCell = 1134;   // 2 cm
constexpr double SingleFrame = 1095; // the old, current and prediction frames
constexpr double LegendFrame = 530;
constexpr double CaptionRoom = 210; // the frame's caption above its drawing surface
const QColor LabelGrey(120, 120, 120);

// Halves go to the even neighbour: 283.5 becomes 284, but 282.5 becomes 282. Positions and units
// pass through here, so that bands and scale are rounded the same way.
double whole(double x) {
    return static_cast<double>(platform::roundHalfEven(x));
}

// A cell outside the grid counts as 0, so callers can ask for a class column or level row without
// checking that the grid holds it.
double number(const platform::Grid &grid, int row, int col) {
    if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols())
        return 0;
    // The actual field values are typed by the user and read as their box reads them, full-width
    // forms included; the figures the program wrote read the same either way.
    const QString text = grid.TextMatrix(row, col);
    // The strict reading comes first; text it does not accept falls through to the reading of a
    // leading number.
    if (const std::optional<double> typed = platform::parseBoxNumber(text))
        return *typed;
    return platform::parseLeadingNumber(text);
}

// In these two modes the bar's full length stands for the largest total found in the grids, not
// for 100 percent.
bool scaledToTotal() {
    return basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode;
}

// The new frame belongs to its parent and the drawing surface to the frame. StackFrames finds the
// surface again by its type, so a frame must hold just one PictureBox. An empty caption, as the
// legend has, gives a frame without border or title.
QFrame *bandFrame(const QString &caption, const char *name, QWidget *parent,
                  QPointer<platform::PictureBox> &surface) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(caption.isEmpty() ? QFrame::NoFrame : QFrame::Box | QFrame::Sunken);
    if (!caption.isEmpty()) {
        auto *title = new QLabel(caption, frame);
        title->setFont(platform::makeFont(Gothic, 9, true));
        platform::moveTwips(title, 120, 15);
        title->adjustSize();
    }
    surface = new platform::PictureBox(frame);
    surface->setBorder(false);
    return frame;
}

} // namespace

// --- Build and load ------------------------------------------------------------------------

void frmEGlf::build() {
    setHelpContextID(7040);
    using namespace platform;
    // Its layout is fixed: the window keeps its size.
    setBorderStyle(platform::BorderStyle::FixedSingle);
    window()->setFont(makeFont(Gothic, 9));
    QWidget *area = client();

    Toolbar2 = new Toolbar(area);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    setAlign(Toolbar2, Align::Top);
    Toolbar2->addButton(QStringLiteral("PRINT"), QStringLiteral("印刷します"));
    Toolbar2->addButton(QStringLiteral("UNLOAD"), QStringLiteral("閉じます"),
                        toolIcon(ToolIcon::Close));
    connect(Toolbar2, &Toolbar::buttonClick, this, &frmEGlf::Toolbar2_ButtonClick);

    Frame1 = new QFrame(area);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame5 = bandFrame(QString(), "Frame5", Frame1, PictureShiHyou);
    Frame3 = bandFrame(QStringLiteral("現（旧）水準の試験結果"), "Frame3", Frame1, PictureOld);
    Frame2 = bandFrame(QStringLiteral("新水準の試験結果"), "Frame2", Frame1, PictureNew);
    Frame6 = bandFrame(QStringLiteral("現行"), "Frame6", Frame1, PictureCur);
    Frame4 = bandFrame(QStringLiteral("生産現場へのフイードバック予測"), "Frame4", Frame1,
                       PictureFeedBack);
    // These stay hidden until ShowFramesAndFitHeight has decided which of them the experiment
    // needs.
    for (QFrame *frame : {Frame3.data(), Frame2.data(), Frame6.data(), Frame4.data()}) {
        frame->hide();
        setHeightTwips(frame, SingleFrame);
    }

    VScroll1 = new QScrollBar(Qt::Vertical, Frame1);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmEGlf::VScroll1_Change);

    // The axis lines and their labels are children of the client area, not of Frame1, because they
    // stand below it. PlaceScaleAxis therefore has to add Frame1's own offset to every position.
    LineNew = new Line(area);
    LineN1 = new Line(area);
    LineN2 = new Line(area);
    LineN3 = new Line(area);
    // The labels start as a percent scale. BuildBand overwrites the second and third when the
    // bands are scaled to a total; the first stays 0.
    const QStringList scale = {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100")};
    for (int i = 0; i < 3; ++i) {
        auto *label = new Label(scale[i], area);
        label->setObjectName(QStringLiteral("LblMemory"));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(makeFont(Gothic, 9, true));
        setGeometryTwips(label, 0, 0, 495, 255);
        LblMemory.set(i, label);
    }

    // The heading is for paper only: PrintAsShown fills it, shows it for the print and hides it
    // again.
    lblHeading = new Label(area);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setFont(makeFont(Gothic, 11, true));
    lblHeading->setAutoSize(true);
    lblHeading->hide();
}

void frmEGlf::Form_Load() {
    setCaption(mdlDeclare::ExperimentName + QStringLiteral("工程平均のグラフ"));
    // Settled before any sizing, because the frame heights, the scale's maximum and the drawing
    // all depend on it. The field bands need both the comparison with the old levels and a
    // computed field estimate.
    FieldBands = basFrmEGlf::OldLevelsCompared && basFrmEGlf::FieldFeedbackComputed;
    // Actual values typed out of order since "計算" took them would draw classes below zero.
    if (FieldBands) {
        // A returned text means the values are out of order. The user is told, and only the two
        // field bands are dropped; the rest of the graph still appears.
        if (const std::optional<QString> refusal = mdlKoteiHei::FieldValuesOutOfOrder(
                QStringLiteral("現場工程平均（旧）と（新）の帯は表示しません"))) {
            platform::MsgBox(*refusal, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
            FieldBands = false;
        }
    }
    // The order from here on is fixed: the window gives Frame1 its width, that width sizes the
    // inner frames, their heights decide the stacking, and the scroll bar follows Frame2. Class
    // settings and colours must stand before the first band is built.
    SizeWindowToScreen();
    SizeFrames();
    ShowFramesAndFitHeight();
    StackFrames();
    PlaceScrollBar();
    StoreClassSettings();
    SetBandColors();
    BuildNewLevelBars();
    const frm8Kk &confirmation = frm8Kk::instance();
    if (basFrmEGlf::OldLevelsCompared) {
        const QString oldLabel = mdlDeclare::OuterFactorDf < 1
                                     ? QStringLiteral("旧")
                                     : confirmation.flxGrid8->TextMatrix(1, 0);
        BuildBand(flxGridOld, oldLabel, confirmation.flxGrid8, 1, Frame3, true);
    }
    // Emptied first, so that bands from an earlier load do not remain when this one has no field
    // bands.
    flxGridCur = {};
    flxGridFeedBack = {};
    if (FieldBands) {
        BuildBand(flxGridCur, confirmation.flxGridHonto->TextMatrix(1, 0),
                  confirmation.flxGridHonto, 1, Frame6, true);
        BuildBand(flxGridFeedBack, confirmation.flxGridSuitei->TextMatrix(1, 0),
                  confirmation.flxGridSuitei, 1, Frame4, true);
    }
    BuildLegendStrip();
    PlaceScaleAxis();
    // These are the unscrolled tops. Scrolling is reckoned from them, so they are taken once the
    // new-level bands have their final places and before anything shifts them.
    NewBarTops.clear();
    for (const Band &band : flxGridNew)
        NewBarTops.push_back(static_cast<int>(whole(band.top)));
    DrawBands();
}

// Leaves 567 twips, one centimetre, free on each side of the display, then centres Frame1 with a
// margin of half that on its left and right.
void frmEGlf::SizeWindowToScreen() {
    const QSize display = platform::screenSizeTwips();
    const double width = display.width() - 1134;
    const double height = display.height() - 1134;
    move((display.width() - width) / 2, (display.height() - height) / 2, width, height);
    platform::setWidthTwips(Frame1, scaleWidth() - 567);
    platform::setLeftTwips(Frame1, (scaleWidth() - platform::widthTwips(Frame1)) / 2);
}

// Gives every frame the same width and left edge, which is what lines up the legend, the bands and
// the scale. It also puts Frame2 back to its full height after a cut.
void frmEGlf::SizeFrames() {
    using namespace platform;
    const double inner = widthTwips(Frame1) - 567;
    const int levels = mdlDeclare::OuterFactorDf + 1;
    for (QFrame *frame :
         {Frame3.data(), Frame2.data(), Frame6.data(), Frame4.data(), Frame5.data()}) {
        setWidthTwips(frame, inner);
        setLeftTwips(frame, (widthTwips(Frame1) - inner) / 2);
    }
    if (basFrmEGlf::OldLevelsCompared)
        setHeightTwips(Frame3, SingleFrame);
    if (FieldBands) {
        setHeightTwips(Frame4, SingleFrame);
        setHeightTwips(Frame6, SingleFrame);
    }
    setHeightTwips(Frame5, LegendFrame);
    // One gap above each band and one below the last: three levels take three bands and four gaps.
    // BuildNewLevelBars spaces the bands by the same rule, so the two must change together.
    setHeightTwips(Frame2, (H0 + BandGap) * std::max(1, levels) + BandGap);
}

// Shows the frames in use and fits Frame1 around them. With cutToScreen, a stack too high for the
// window loses height from Frame2 alone and the scroll bar appears; without it, nothing is cut, as
// printing needs.
void frmEGlf::ShowFramesAndFitHeight(bool cutToScreen) {
    using namespace platform;
    int shown = 0;
    if (basFrmEGlf::OldLevelsCompared) {
        Frame3->show();
        shown = 1;
    } else {
        // A hidden frame also gets height 0, because the total below and StackFrames add up
        // heights without asking whether a frame is shown.
        Frame3->hide();
        setHeightTwips(Frame3, 0);
    }
    int field = 0;
    if (FieldBands) {
        Frame6->show();
        Frame4->show();
        field = 2;
    } else {
        for (QFrame *frame : {Frame6.data(), Frame4.data()}) {
            frame->hide();
            setHeightTwips(frame, 0);
        }
    }
    Frame2->show();
    Frame5->show();
    const double newFrame = heightTwips(Frame2);
    // With all five frames shown this counts 1 + 2 + 3 = 6 gaps: one above each frame and one
    // under the last.
    double total = heightTwips(Frame3) + newFrame + heightTwips(Frame6) + heightTwips(Frame4) +
                   heightTwips(Frame5) + (shown + field + 3) * Gap;
    // Below the toolbar, with room under the frames for the scale; a screen too low for every
    // band cuts the new-level frame and scrolls its bands.
    const double top = heightTwips(Toolbar2);
    const double room = scaleHeight() - top - 850.5;
    if (cutToScreen && room < total) {
        const double cut = whole(total - room);
        // However low the screen, Frame2 keeps room for one whole band with a gap above and below
        // it.
        setHeightTwips(Frame2, std::max(H0 + 2 * BandGap, newFrame - cut));
        VScroll1->show();
        // Added up again because Frame2 has just become shorter; Frame1 would otherwise keep the
        // uncut height.
        total = heightTwips(Frame3) + heightTwips(Frame2) + heightTwips(Frame6) +
                heightTwips(Frame4) + heightTwips(Frame5) + (shown + field + 3) * Gap;
    } else {
        VScroll1->hide();
    }
    setHeightTwips(Frame1, total);
    // Uncut, the frames may be taller than the window: they start under the toolbar.
    const double spare = scaleHeight() - top - 850.5 - total;
    setTopTwips(Frame1, top + (cutToScreen ? spare : std::max(0.0, spare)) / 2);
}

// Repeats the geometry steps of the load without rebuilding the bands. SizeFrames must come first:
// it restores Frame2's full height, so a new cut starts from there and not from an already
// shortened frame.
void frmEGlf::LayOutFrames(bool cutToScreen) {
    SizeFrames();
    ShowFramesAndFitHeight(cutToScreen);
    StackFrames();
    PlaceScrollBar();
    PlaceScaleAxis();
}

// Places the frames from top to bottom in the order of the array, each below the one before, so
// their heights must be final by now.
void frmEGlf::StackFrames() {
    using namespace platform;
    setTopTwips(Frame5, Gap);
    QFrame *const order[] = {Frame5, Frame3, Frame2, Frame6, Frame4};
    for (int i = 1; i < 5; ++i)
        setTopTwips(order[i], topTwips(order[i - 1]) + heightTwips(order[i - 1]) + Gap);
    // Each frame draws on a surface under its caption, in the frame's own twips.
    for (QFrame *frame : order) {
        auto *surface = frame->findChild<PictureBox *>();
        const double captionRoom = frame == Frame5 ? 0 : CaptionRoom;
        const double height = std::max(0.0, heightTwips(frame) - captionRoom - 30);
        surface->setInnerGeometryTwips(15, captionRoom, std::max(0.0, widthTwips(frame) - 30),
                                       height);
        surface->setBackColor(backColor());
        // The surface starts below the caption, yet its origin is set so that drawing coordinates
        // count from the frame's corner. A band's top can then be worked out from the frame's
        // height alone.
        surface->setScaleOrigin(15, captionRoom);
    }
}

// The inner frames leave 283.5 twips free at Frame1's right edge, and the bar, 255 wide, stands in
// that strip beside Frame2.
void frmEGlf::PlaceScrollBar() {
    using namespace platform;
    setGeometryTwips(VScroll1, leftTwips(Frame2) + widthTwips(Frame2), topTwips(Frame2) + 56.7, 255,
                     std::max(0.0, heightTwips(Frame2) - 56.7));
}

// An offset of 1 means that the last class is not read from the grid: BuildBand gives it what is
// left up to 100.
void frmEGlf::StoreClassSettings() {
    if (basKRBnRui::MultiValueMode) {
        ClassCount = basKRBnRui::ClassifiedClassCount;
        ClassOffset = basKRBnRui::MeasuredClassMode ? basDateInput::AccumulationOffset : 0;
    } else {
        ClassCount = mdlDeclare::SimpleClassCount;
        ClassOffset = basDateInput::AccumulationOffset;
    }
}

// Entry 0 is a filler, so that the class colours run from 1 to 4 and then repeat. Entry 1, white,
// also serves as the text colour on dark cells.
void frmEGlf::SetBandColors() {
    BandColors = {QColor(), QColor(255, 255, 255), QColor(0, 255, 255), QColor(0, 155, 225),
                  QColor(0, 0, 255)};
}

// Tells BuildBand how to read a row. Cells of 20 and 50 mean classes of 20 and 30 when they are
// running totals, but 20 and 50 when they are not.
bool frmEGlf::RunningTotals() const {
    // The multiple kinds and ordered classes keep running totals over the classes; unordered
    // classes keep the class values themselves.
    return scaledToTotal() || ClassOffset == 1;
}

// Looks for the largest figure in the last class column, where running totals end. The average row
// and rows without a label are passed over; the field rows count only while their bands are shown,
// so the longest visible bar sets the scale.
double frmEGlf::ScaleMaximum() {
    const frm8Kk &confirmation = frm8Kk::instance();
    const platform::Grid &averages = *confirmation.flxGrid8;
    const int n = ClassCount;
    double maximum = 0;
    for (int i = 0; i < averages.Rows(); ++i) {
        const QString label = averages.TextMatrix(i, 0);
        if (label == QStringLiteral("平均") || label.isEmpty())
            continue;
        maximum = std::max(maximum, number(averages, i, n));
    }
    if (FieldBands)
        maximum = std::max({maximum, number(*confirmation.flxGridHonto, 1, n),
                            number(*confirmation.flxGridSuitei, 1, n)});
    return maximum;
}

// Returns the twips for one unit of value, rounded to a whole number, after taking off the label
// column. A width of 10134 leaves 9000: 90 for each percent, or 200 for each unit when the largest
// total is 45. The flag tells the caller which scale applies.
double frmEGlf::UnitsOf(double width, bool *scaled) {
    *scaled = false;
    if (scaledToTotal()) {
        const double maximum = ScaleMaximum();
        // Without a positive total the bands keep the percent scale.
        if (maximum > 0) {
            *scaled = true;
            return whole((width - LabelCell) / maximum);
        }
    }
    return whole((width - LabelCell) / 100);
}

// Turns one grid row into a label cell followed by a cell for each class. With stopWhenEmpty, a
// missing grid or an empty first class leaves the label alone. Widths come from Frame2 even for
// other frames, since all share its width.
void frmEGlf::BuildBand(Band &band, const QString &label, const platform::Grid *source, int row,
                        QFrame *frame, bool stopWhenEmpty) {
    using namespace platform;
    const double frameWidth = widthTwips(Frame2);
    band = {};
    band.visible = true;
    band.width = frameWidth - 567;
    band.left = (frameWidth - band.width) / 2;
    band.height = H0;
    if (frame != Frame2)
        band.top =
            (heightTwips(frame == Frame4.data() || frame == Frame6.data() ? Frame4.data() : frame) -
             H0) /
            2;
    BandCell head;
    head.width = LabelCell;
    head.text = label;
    head.back = LabelGrey;
    head.fore = BandColors[1];
    head.bold = true;
    band.cells.push_back(head);
    if (stopWhenEmpty && (!source || source->TextMatrix(row, 1).isEmpty()))
        return;

    const int n = ClassCount;
    // Indexed by class number from 1, like the grid's columns; entry 0 is unused. For four classes
    // with offset 1 and stored totals 20, 50 and 90, the values become 20, 30, 40 and, for the
    // last class, 100 - 90 = 10.
    std::vector<double> values(static_cast<std::size_t>(n) + 1, 0.0);
    if (source) {
        const int stored = RunningTotals() ? n - ClassOffset : n;
        values[1] = number(*source, row, 1);
        for (int j = 2; j <= stored; ++j)
            values[j] = RunningTotals() ? number(*source, row, j) - number(*source, row, j - 1)
                                        : number(*source, row, j);
        if (ClassOffset == 1 && n >= 1)
            values[n] = 100 - (n >= 2 ? number(*source, row, n - 1) : 0);
    }
    bool scaled = false;
    const double unit = UnitsOf(band.width, &scaled);
    if (scaled) {
        const double maximum = ScaleMaximum();
        // The labels show the rounded maximum and its half, so 47.3 gives 47 and 23.5.
        // PlaceScaleAxis rounds the maximum the same way, which keeps each tick under its figure.
        LblMemory[1]->setText(platform::generalNumberText(whole(maximum) / 2));
        LblMemory[2]->setText(platform::generalNumberText(whole(maximum)));
    }
    // Each boundary stands where the scale puts its running total, rounded once: segments
    // rounded one by one would drift from the scale as the classes add up.
    double total = 0;
    double drawnTo = 0;
    // With 89 twips a unit and classes of 33.33, 33.33 and 33.34, the boundaries fall at 2966,
    // 5933 and 8900. Rounding each width by itself would end at 8899.
    for (int j = 1; j <= n; ++j) {
        const int colour = (j - 1) % 4 + 1;
        BandCell cell;
        total += values[j];
        // A running total below its predecessor has no width a band can take.
        cell.width = std::max(0.0, whole(unit * total) - drawnTo);
        drawnTo += cell.width;
        cell.text = formatNumber(values[j], QStringLiteral("0.00"));
        cell.back = BandColors[colour];
        cell.fore = colour >= 3 ? BandColors[1] : QColor(Qt::black);
        band.cells.push_back(cell);
    }
}

// Makes one band for each outer level, R1 to R3 for two degrees of freedom, or a single band for
// the process average without an outer factor. Grid row 1 belongs to the old level, so the new
// ones start at row 2.
void frmEGlf::BuildNewLevelBars() {
    const frm8Kk &confirmation = frm8Kk::instance();
    const int levels = mdlDeclare::OuterFactorDf + 1;
    flxGridNew.assign(static_cast<std::size_t>(std::max(1, levels)), Band{});
    for (int i = 0; i < static_cast<int>(flxGridNew.size()); ++i) {
        const QString label = mdlDeclare::OuterFactorDf < 1
                                  ? QStringLiteral("工程平均")
                                  : QStringLiteral("R") + QString::number(i + 1);
        Band &band = flxGridNew[static_cast<std::size_t>(i)];
        BuildBand(band, label, confirmation.flxGrid8, i + 2, Frame2, false);
        band.top =
            i == 0 ? BandGap : flxGridNew[static_cast<std::size_t>(i - 1)].top + H0 + BandGap;
    }
}

// The legend gives every class an equal share of the length, whatever its value; only the colours
// and class numbers carry meaning. The colour rule must stay the same as in BuildBand, or the
// legend would name the wrong segments.
void frmEGlf::BuildLegendStrip() {
    using namespace platform;
    Band &legend = flxGridShiHyou;
    legend = {};
    legend.visible = true;
    legend.width = widthTwips(Frame5) - 567;
    legend.left = (widthTwips(Frame5) - legend.width) / 2;
    legend.top = (LegendFrame - H0) / 2;
    legend.height = H0;
    const double c = whole((legend.width - LabelCell) / 100);
    const int n = std::max(1, ClassCount);
    BandCell head;
    head.width = LabelCell;
    head.text = QStringLiteral("表示");
    head.back = LabelGrey;
    head.fore = BandColors[1];
    head.bold = true;
    legend.cells.push_back(head);
    for (int j = 1; j <= ClassCount; ++j) {
        const int colour = (j - 1) % 4 + 1;
        BandCell cell;
        cell.width = whole(100.0 / n * c);
        cell.text = QString::number(j) + QStringLiteral("組");
        cell.back = BandColors[colour];
        cell.fore = colour >= 3 ? BandColors[1] : QColor(Qt::black);
        legend.cells.push_back(cell);
    }
}

// Needs at least one new-level band and final frame positions. The first band's left edge stands
// for all of them, because the frames share one width and one left edge.
void frmEGlf::PlaceScaleAxis() {
    using namespace platform;
    const double d = whole(topTwips(Frame1) + heightTwips(Frame1) + 250);
    const Band &first = flxGridNew.front();
    // The scale reads the bands: "0" where their values begin, after the label column, and each
    // tick where a band of the tick's value would end, on the bands' own units.
    bool scaled = false;
    const double unit = UnitsOf(first.width, &scaled);
    const double fullScale = scaled ? whole(ScaleMaximum()) : 100;
    const double leftEnd = whole(first.left + LabelCell + leftTwips(Frame2) + leftTwips(Frame1));
    const double rightEnd = leftEnd + whole(unit * fullScale);
    const double middle = leftEnd + whole(unit * fullScale / 2);
    LineNew->setPoints(leftEnd, d, rightEnd, d);
    LineN1->setPoints(leftEnd, d, leftEnd, d - 150);
    LineN2->setPoints(middle, d, middle, d - 150);
    LineN3->setPoints(rightEnd, d, rightEnd, d - 150);
    const double ticks[3] = {leftEnd, middle, rightEnd};
    // Each label is centred under its tick by moving it left by half its width.
    for (int i = 0; i < 3; ++i)
        moveTwips(LblMemory[i], ticks[i] - widthTwips(LblMemory[i]) / 2, d + 60);
}

// --- Drawing and scrolling -----------------------------------------------------------------

namespace {

// Paints the cells from left to right, each starting where the last one drawn ended.
void drawBand(platform::PictureBox &surface, const frmEGlf::Band &band) {
    if (!band.visible)
        return;
    double left = band.left;
    for (const frmEGlf::BandCell &cell : band.cells) {
        if (cell.width <= 0)
            continue;
        // The rounded unit can make the cells longer than the band: 88.66 twips a percent becomes
        // 89, so 100 percent takes 8900 where 8866 are free. The last segment is cut at the band's
        // end, and anything after it is not drawn.
        const double right = std::min(left + cell.width, band.left + band.width);
        if (right <= left)
            break;
        const double bottom = band.top + band.height;
        // The fill goes first, because the grey outline would otherwise be painted over.
        surface.box(left, band.top, right, bottom, cell.back, true);
        surface.box(left, band.top, right, bottom, QColor(128, 128, 128), false);
        surface.setFontSize(9);
        surface.setFontBold(cell.bold);
        surface.setForeColor(cell.fore);
        const double textWidth = surface.textWidth(cell.text);
        // A number that cannot be read whole in its segment is left out rather than cut.
        if (!cell.text.isEmpty() && textWidth <= right - left) {
            surface.setCurrentX(left + (right - left - textWidth) / 2);
            surface.setCurrentY(band.top + (band.height - surface.textHeight(cell.text)) / 2);
            surface.print(cell.text);
        }
        left = right;
    }
}

} // namespace

// Wipes every surface before painting, so that no trace of a band's earlier position remains after
// scrolling.
void frmEGlf::DrawBands() {
    for (platform::PictureBox *surface :
         {PictureShiHyou.data(), PictureOld.data(), PictureNew.data(), PictureCur.data(),
          PictureFeedBack.data()})
        surface->cls();
    drawBand(*PictureShiHyou, flxGridShiHyou);
    if (basFrmEGlf::OldLevelsCompared)
        drawBand(*PictureOld, flxGridOld);
    if (FieldBands) {
        drawBand(*PictureCur, flxGridCur);
        drawBand(*PictureFeedBack, flxGridFeedBack);
    }
    for (const Band &band : flxGridNew)
        drawBand(*PictureNew, band);
}

// Runs on each move of the scroll bar, and PrintAsShown calls it directly to bring the scrolled
// view back. The value is read after the range is set, since Qt may pull it into the new range.
void frmEGlf::VScroll1_Change() {
    const double p = H0 + Gap;
    const int levels = static_cast<int>(flxGridNew.size());
    VScroll1->setMinimum(0);
    VScroll1->setMaximum(static_cast<int>(whole(p * levels)));
    VScroll1->setSingleStep(static_cast<int>(whole(p)));
    VScroll1->setPageStep(static_cast<int>(whole(3 * p)));
    PlaceNewBands(VScroll1->value());
    DrawBands();
}

// Starts from the stored tops each time, so repeated scrolling does not add up. A top of 284 with
// a shift of 500 gives -216, above the surface; a shift of 0 puts every band back in its place.
void frmEGlf::PlaceNewBands(double shift) {
    const std::size_t levels = std::min(flxGridNew.size(), NewBarTops.size());
    for (std::size_t i = 0; i < levels; ++i)
        flxGridNew[i].top = NewBarTops[i] - shift;
}

// --- Toolbar and printing ------------------------------------------------------------------

void frmEGlf::Toolbar2_ButtonClick(const QString &key) {
    if (key == QStringLiteral("PRINT"))
        basPrterDiaLog::ShowPrintDialog(basPrterDiaLog::PrintCallerCode::ProcessAverageBandGraph);
    else if (key == QStringLiteral("UNLOAD"))
        Unload();
}

platform::PrintResult frmEGlf::PrintAsShown() {
    using namespace platform;
    // As shown, not rearranged for the page; a window larger than the page is made smaller as a
    // whole rather than cut at the paper's edge. The paper carries the graph under its heading,
    // as the line graph's does, and not the toolbar's buttons.
    const bool scrolling = !VScroll1->isHidden();
    // Kept so that the window can return to exactly this size after it has been enlarged for the
    // print.
    const QSize own = client()->size();
    if (scrolling) {
        // The paper carries every band, not the part the scroll bar shows: the new-level frame
        // at its full height, the window grown to hold it for the print.
        LayOutFrames(false);
        // The same 850.5 twips as in ShowFramesAndFitHeight leave room for the scale under the
        // frames. The window is only ever enlarged here, never reduced.
        const double needed = topTwips(Frame1) + heightTwips(Frame1) + 850.5;
        if (needed > scaleHeight())
            client()->resize(own.width(), twipsToPixels(needed));
        PlaceNewBands(0);
        DrawBands();
    }
    Toolbar2->hide();
    const QString name = mdlDeclare::ExperimentName.trimmed();
    lblHeading->setText(name.isEmpty() ? QStringLiteral("工程平均のグラフ")
                                       : name + QStringLiteral("　工程平均のグラフ"));
    // Placed after the text is set, because the label sizes itself to its text and centring needs
    // that width. It sits 60 twips above the frames, but never above the window's upper edge.
    moveTwips(lblHeading, (scaleWidth() - widthTwips(lblHeading)) / 2,
              std::max(0.0, topTwips(Frame1) - heightTwips(lblHeading) - 60));
    lblHeading->show();
    const PrintResult result = printScreenWithinPage(client());
    lblHeading->hide();
    Toolbar2->show();
    if (scrolling) {
        // The size comes back first, because LayOutFrames measures the window to decide how much
        // to cut. The scroll handler then moves the bands back to the bar's position and repaints
        // them.
        client()->resize(own);
        LayOutFrames(true);
        VScroll1_Change();
    }
    return result;
}

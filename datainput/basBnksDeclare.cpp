/*
 * Keeps the split-plot state and draws it on the array screen as three bars in a frame under the
 * table. The bars first come into being through ShowSplitGroups or ShowSplitGroupsOnLoad; the
 * other functions pass over bars that do not exist yet. SelectSplitPattern stores the series
 * widths and recolours the bars but does not resize them, so SizeSplitGroups has to run after it
 * for a new pattern to show in the bar widths. Switching the method off hides the display and
 * leaves the widths untouched.
 */
#include "datainput/basBnksDeclare.h"

#include "datainput/frm3Ck.h"
#include "platform/Controls.h"
#include "platform/Placement.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace basBnksDeclare {

bool SplitPlotMode = false;
std::array<int, 7> SplitSeriesWidths{};
int InnerPartBound = 0;
int OuterPartBound = 0;
std::array<double, 11> SplitSeriesVariance{};
std::array<double, 11> SplitSeriesDf{};

namespace {

constexpr double ColumnPitch = 600; // one array column to the next, in twips
const QColor PaleYellow(250, 250, 200);
const QColor BarYellow(255, 255, 200);

// Gives null for a bar that has not been created, so callers may run before showGroups has loaded
// the bars.
QLabel *bar(frm3Ck &screen, int i) {
    return screen.LblBnks.exists(i) ? screen.LblBnks[i] : nullptr;
}

// Bars 1 to 3 one after the other from the frame's left edge.
void placeBars(frm3Ck &screen, const std::array<double, 3> &widths) {
    double left = 0;
    for (int i = 1; i <= 3; ++i) {
        if (QLabel *b = bar(screen, i)) {
            platform::setLeftTwips(b, left);
            platform::setWidthTwips(b, widths[i - 1]);
            // The next edge is read back from the bar as placed, not summed from the requested
            // widths. Qt places widgets on whole pixels, and adding up twips could let rounding
            // open gaps between the bars.
            left = platform::leftTwips(b) + platform::widthTwips(b);
        }
    }
}

void showGroups(frm3Ck &screen) {
    PlaceSplitFrame(screen);
    // Element 0 is not one of the three group bars; it is hidden if it exists.
    if (QLabel *design = bar(screen, 0))
        design->hide();
    const double height = 3 * platform::heightTwips(screen.Text1[0]) / 4;
    for (int i = 3; i >= 1; --i) {
        // Pressing the button again finds the bars already there; they are reused.
        QLabel *b = screen.LblBnks.load(i);
        if (!b)
            continue;
        b->show();
        QFont font = b->font();
        font.setBold(true);
        font.setPointSizeF(12);
        b->setFont(font);
        platform::setTopTwips(b, 0);
        platform::setHeightTwips(b, height);
    }
    // The widths of pattern 1 at 600 twips a column: 1, 2 and 4 columns give 600, 1200 and 2400.
    // They are fixed here and do not look at SplitSeriesWidths, so a stored pattern 2 shows only
    // after SizeSplitGroups.
    placeBars(screen, {600, 1200, 2400});
}

} // namespace

void SplitPlotOn() {
    SplitPlotMode = true;
    frm3Ck &screen = frm3Ck::instance();
    screen.Frame2->show();
    screen.LblBunkatu->show();
    platform::setBackColor(screen.LblBunkatu, screen.backColor());
    screen.Command3->setEnabled(true);
    platform::setBackColor(screen.Command3, PaleYellow);
}

void SplitPlotOff() {
    SplitPlotMode = false;
    frm3Ck &screen = frm3Ck::instance();
    screen.Frame2->hide();
    screen.LblBunkatu->hide();
    screen.Command3->setEnabled(false);
    platform::setBackColor(screen.Command3, screen.backColor());
}

void ShowSplitGroups(frm3Ck &screen) {
    showGroups(screen);
}

void ShowSplitGroupsOnLoad(frm3Ck &screen) {
    showGroups(screen);
}

void SelectSplitPattern(int n) {
    frm3Ck &screen = frm3Ck::instance();
    screen.LblBunkatu->show();
    QString note;
    // Either pattern divides all seven columns: 1 + 2 + 4 or 3 + 4. Pattern 2 must write the 0
    // into element 3, or the 4 left by pattern 1 would remain as a third series.
    if (n == 1) {
        SplitSeriesWidths[1] = 1;
        SplitSeriesWidths[2] = 2;
        SplitSeriesWidths[3] = 4;
        note = QStringLiteral("上の分割は基本パターンです");
    } else if (n == 2) {
        SplitSeriesWidths[1] = 3;
        SplitSeriesWidths[2] = 4;
        SplitSeriesWidths[3] = 0;
    }
    for (int i = 1; i <= 3; ++i)
        if (QLabel *b = bar(screen, i))
            platform::setBackColor(b, BarYellow);
    screen.LblBunkatu->setText(note);
    CaptionSplitGroups();
}

void SizeSplitGroups(frm3Ck &screen) {
    // Pattern 2 gives widths of 1800, 2400 and 0, so the third bar is kept but has no width.
    placeBars(screen, {SplitSeriesWidths[1] * ColumnPitch, SplitSeriesWidths[2] * ColumnPitch,
                       SplitSeriesWidths[3] * ColumnPitch});
}

void PlaceSplitFrame(frm3Ck &screen) {
    const QLabel *lastRun = screen.Label2[7];
    const QLabel *firstColumn = screen.lblSjnA[7];
    const QLabel *lastColumn = screen.lblSjnG[7];
    // The frame runs from the left edge of the first array column to the right edge of the last,
    // 113.4 twips (2 mm) below the label of run 7.
    platform::setGeometryTwips(screen.Frame2, platform::leftTwips(firstColumn),
                               platform::topTwips(lastRun) + platform::heightTwips(lastRun) + 113.4,
                               platform::leftTwips(lastColumn) + platform::widthTwips(lastColumn) -
                                   platform::leftTwips(firstColumn),
                               platform::heightTwips(lastRun) - 50);
    // Comes last because the note takes its position from the frame's new geometry.
    PlaceSplitNote(screen);
}

void PlaceSplitNote(frm3Ck &screen) {
    QLabel *note = screen.LblBunkatu;
    const QFrame *frame = screen.Frame2;
    // Half the difference in width centres the note: under a frame 4200 wide, a note 1800 wide
    // starts 1200 to the right of the frame's left edge.
    platform::moveTwips(note,
                        platform::leftTwips(frame) +
                            (platform::widthTwips(frame) - platform::widthTwips(note)) / 2,
                        platform::topTwips(frame) + platform::heightTwips(frame) + 28.35);
}

void CaptionSplitGroups() {
    frm3Ck &screen = frm3Ck::instance();
    for (int i = 1; i <= 3; ++i)
        if (QLabel *b = bar(screen, i))
            b->setText(QString::number(i) + QStringLiteral("群"));
}

} // namespace basBnksDeclare

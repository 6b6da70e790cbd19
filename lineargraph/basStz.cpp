/*
 * Arranges a linear-graph screen and keeps its seven node boxes in step with the factor table
 * beside them and the column headings of the array screen. A change of a node's text is copied to
 * both places, with the four-level and secondary-factor steps in between, and arms the
 * confirmation again. Confirming classifies the columns, builds and clears them, and saves the
 * graph only when no symbol is blank. Boxes are numbered 0 to 6 while table rows and interaction
 * columns count from 1, hence the many shifts by one.
 */
#include "lineargraph/basStz.h"

#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/SelectLinearGraph.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/basJKD2.h"
#include "lineargraph/basKogo4suijyun.h"
#include "lineargraph/basKoment.h"
#include "lineargraph/basStz4and8S.h"
#include "lineargraph/mdlProTect.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Placement.h"
#include "platform/Shapes.h"
#include "platform/Toolbar.h"
#include "shell/basAll.h"
#include "shell/basCmdBack.h"
#include "shell/basF4Load.h"
#include "shell/bascmdKakutei.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <set>

namespace basStz {

int SpecViewCount = 0;

namespace {

const QColor FixedCellColor(230, 230, 60);
const QColor Yellow(240, 240, 0);
const QColor PaleBlue(230, 230, 255);

QString nodeText(LinearGraphForm &screen, int box) {
    return screen.Text1[box]->text();
}

// isHidden tells whether the box itself was hidden; isVisible would also be false for a box while
// the screen around it is not shown.
bool nodeVisible(LinearGraphForm &screen, int box) {
    return !screen.Text1[box]->isHidden();
}

// True for entries such as "4A" or a lone "3", whose digit the callers drop; "0" and "1" do not
// count as a level prefix.
bool beginsWithLevelDigit(const QString &text) {
    return !text.isEmpty() && text[0] >= QLatin1Char('2') && text[0] <= QLatin1Char('9');
}

bool isSmall(QChar c) {
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

// A name the form does not have is passed over silently.
void setEnabledByName(platform::Form &form, const char *name, bool on) {
    if (QWidget *control = form.controlByName(QString::fromLatin1(name)))
        control->setEnabled(on);
}

// Whether the segment from a to b passes through the rectangle (all in twips).
bool segmentCrosses(QPointF a, QPointF b, const QRectF &rect) {
    // Sampled finely enough for boxes of a few hundred twips.
    for (int step = 0; step <= 200; ++step) {
        const double t = step / 200.0;
        if (rect.contains(a + (b - a) * t))
            return true;
    }
    return false;
}

// Whether a line runs through the digit of a number label; a line along the label's edge (as
// along the top of a box) does not.
bool crossesGraphLine(LinearGraphForm &screen, const QRectF &label) {
    // Trimming 30 twips off each side leaves the middle 195 by 195 of a 255 label, which is what
    // lets a line along the edge pass.
    const QRectF rect = label.adjusted(30, 30, -30, -30);
    for (int i : screen.Line1.indices()) {
        const platform::Line *line = screen.Line1[i];
        if (segmentCrosses({line->x1(), line->y1()}, {line->x2(), line->y2()}, rect))
            return true;
    }
    return false;
}

// The inner toolbar's buttons show every caption they take whole ("アシストＯＦＦ" as well as
// "入力アシスト"): as wide as designed, or wider where a caption needs it.
double innerButtonWidth(LinearGraphForm &screen) {
    // 1215 twips is the least width. A caption counts with 16 extra pixels for the space around
    // it, and both assistant captions are measured whichever is on show, so the width still fits
    // when the caption changes.
    double width = 1215;
    const QStringList captions = {screen.Command5->text(), screen.Command4->text(),
                                  screen.Command3->text(), QStringLiteral("入力アシスト"),
                                  QStringLiteral("アシストＯＦＦ")};
    const QFontMetrics metrics(screen.Command3->font());
    for (const QString &caption : captions)
        width = std::max(width, platform::pixelsToTwips(metrics.horizontalAdvance(caption) + 16));
    return width;
}

} // namespace

// --- Layout ------------------------------------------------------------------------------

void MarkOuterFactorRow(LinearGraphForm &screen) {
    platform::Grid &grid = *screen.fGrid;
    // Row 8 exists only from nine rows on; a smaller table is left as it is.
    if (grid.Rows() <= 8 || grid.Cols() < 3)
        return;
    if (mdlDeclare::OuterFactorDf >= 1) {
        grid.setTextMatrix(8, 0, QStringLiteral("外側因子"));
        grid.setTextMatrix(8, 1, QStringLiteral("R"));
        return;
    }
    // Without an outer factor the row is blanked, so the texts of an earlier experiment do not
    // stay behind.
    for (int c = 0; c < 3; ++c)
        grid.setTextMatrix(8, c, QString());
}

// Works in twips, and many blocks measure what earlier ones have placed: the grid takes its height
// from Frame1, Frame2 takes the space the grid leaves, and the inner toolbar is set against the
// right edge of Frame2. Moving a block above the one it measures would give it old sizes.
void LayoutLinearGraphForm(LinearGraphForm &screen) {
    using namespace platform;
    const QSize area = screenSizeTwips();
    screen.setHeight(6250);
    screen.setWidth(10000);
    screen.setTop((area.height() - screen.height()) / 2);
    screen.setLeft((area.width() - screen.width()) / 2);

    // The step toolbar keeps the height the screen was designed with, so the title label
    // inside the outer frame stays clear of it.
    setHeightTwips(screen.Toolbar2, 420);
    basF4Load::SetUpStepToolbar(screen, *screen.Toolbar2, QString());

    screen.LabelJmei->setText(mdlDeclare::ExperimentName);
    setTopTwips(screen.LabelJmei, 150);
    setLeftTwips(screen.LabelJmei, (widthTwips(screen.Frame1) - widthTwips(screen.LabelJmei)) / 2);

    setGeometryTwips(screen.Frame1, 0, 340, 9850, 4785);

    Grid &grid = *screen.fGrid;
    setGeometryTwips(&grid, 0, 440, 3645, heightTwips(screen.Frame1) - 440);
    grid.setCols(3);
    // The row count depends on the grid's height, so the geometry has to be set first.
    grid.setRows(VisibleGridRows(screen));
    grid.setColWidth(0, 700);
    grid.setColWidth(1, 850);
    // The names take the rest of the width inside the grid's border, so the three columns fit
    // side by side and nothing scrolls the symbols out of view.
    grid.setColWidth(2, pixelsToTwips(grid.contentsRect().width()) - grid.ColWidth(0) -
                            grid.ColWidth(1));
    grid.setColAlignment(0, Grid::Align::Center);
    grid.setColAlignment(1, Grid::Align::Center);
    grid.setColAlignment(2, Grid::Align::General);
    grid.setFixedAlignment(2, Grid::Align::Center);
    grid.setBackColorFixed(FixedCellColor);
    grid.setTextMatrix(0, 0, QStringLiteral("列番号"));
    grid.setTextMatrix(0, 1, QStringLiteral("因子記号"));
    grid.setTextMatrix(0, 2, QStringLiteral("因子名"));
    for (int row = 1; row <= 7; ++row)
        grid.setTextMatrix(row, 0, QString::number(row));
    MarkOuterFactorRow(screen);

    // Frame2 gets what the grid leaves free: with the grid 3645 wide at left 0 it starts at 3695
    // and is 9850 - 3695 = 6155 twips wide, apart from rounding to pixels.
    const double frameTop = topTwips(&grid) - 80;
    const double frameLeft = leftTwips(&grid) + widthTwips(&grid) + 50;
    setGeometryTwips(screen.Frame2, frameLeft, frameTop, widthTwips(screen.Frame1) - frameLeft,
                     heightTwips(screen.Frame1) - frameTop);

    for (int i = 0; i < 7; ++i) {
        QLineEdit *box = screen.Text1[i];
        setWidthTwips(box, 900);
        setHeightTwips(box, 270);
        box->setAlignment(Qt::AlignCenter);
        QFont font = box->font();
        font.setBold(true);
        font.setPointSizeF(12);
        box->setFont(font);
        setImeEnabled(box, false);
        QLabel *number = screen.Label1[i];
        // The number stands directly left of its box, its right edge on the box's left edge.
        setGeometryTwips(number, leftTwips(box) - 255, topTwips(box), 255, 255);
        // A number that would sit on a line of the graph goes to the other side of its box.
        const QRectF right(leftTwips(box) + widthTwips(box), topTwips(box), 255, 255);
        // The number moves only when the left place is crossed and the right one is free; if both
        // are crossed it stays on the left.
        if (crossesGraphLine(screen, QRectF(leftTwips(number), topTwips(number), 255, 255)) &&
            !crossesGraphLine(screen, right))
            setLeftTwips(number, right.left());
    }

    basKoment::ShowTipsIfEnabled();

    Toolbar &inner = *screen.Toolbar1;
    const double buttonWidth = innerButtonWidth(screen);
    // The widths must be set before placeButtons works out the positions, because the toolbar's
    // own width is then taken from where its last button ends.
    for (const char *key : {"cmd5", "cmd4", "cmd3"})
        inner.button(QString::fromLatin1(key))->setPlaceholderWidth(buttonWidth);
    inner.placeButtons();
    if (ToolbarButton *last = inner.button(inner.count()))
        setWidthTwips(&inner, leftTwips(last) + widthTwips(last) + 30);
    setTopTwips(&inner, 100);
    setLeftTwips(&inner, widthTwips(screen.Frame2) - widthTwips(&inner) - 50);
    const std::array<std::pair<const char *, QPushButton *>, 3> laid = {{
        {"cmd5", screen.Command5},
        {"cmd4", screen.Command4},
        {"cmd3", screen.Command3},
    }};
    // The toolbar only reserves the places: the real push buttons get the geometry of the
    // placeholders and are raised above them.
    for (const auto &[key, button] : laid) {
        ToolbarButton *place = inner.button(QString::fromLatin1(key));
        setGeometryTwips(button, leftTwips(place), topTwips(place), widthTwips(place),
                         heightTwips(place));
        button->raise();
    }
    screen.Toolbar2->raise();
}

// Gives the grid 30 rows and looks for the first one out of view: if that is row 12, the result is
// 11. The lower bound of 9 keeps row 8 available for the outer factor. The grid is left with 30
// rows, so the caller has to set the returned count.
int VisibleGridRows(LinearGraphForm &screen) {
    platform::Grid &grid = *screen.fGrid;
    grid.setRows(30);
    for (int row = 1; row <= 29; ++row)
        if (!grid.RowIsVisible(row))
            return std::clamp(row - 1, 9, 29);
    return 29;
}

// --- Synchronisation ---------------------------------------------------------------------

void NodesToGrid(LinearGraphForm &screen) {
    // Three passes, the later ones overriding the earlier: the text as it stands, then the second
    // character alone for a level prefix ("4A" gives "A", a lone "4" gives a blank), then the
    // five-character composites. The composite pass must stay last, or the plain texts would
    // overwrite what it writes.
    platform::Grid &grid = *screen.fGrid;
    for (int i = 0; i < 7; ++i)
        grid.setTextMatrix(i + 1, 1, nodeText(screen, i));
    for (int i = 0; i < 7; ++i) {
        const QString text = nodeText(screen, i);
        if (beginsWithLevelDigit(text))
            grid.setTextMatrix(i + 1, 1, text.mid(1, 1));
    }
    for (int i = 0; i < 7; ++i)
        if (nodeText(screen, i).size() == 5)
            basGandS2::CopyCompositeToGraphGrid(screen, i);
}

// Makes the same three passes as NodesToGrid, but into the heading boxes of the array screen; a
// change in how entries are shortened belongs in both.
void NodesToArrayHeadings(LinearGraphForm &screen) {
    frm3Ck &array = frm3Ck::instance();
    for (int i = 0; i < 7; ++i)
        array.Text1[i]->setText(nodeText(screen, i));
    for (int i = 0; i < 7; ++i) {
        const QString text = nodeText(screen, i);
        if (beginsWithLevelDigit(text))
            array.Text1[i]->setText(text.mid(1, 1));
    }
    for (int i = 0; i < 7; ++i)
        if (nodeText(screen, i).size() == 5)
            basGandS2::CopyCompositeToArrayHeading(screen, i);
}

// The array headings are copied after the four-level and secondary-factor steps, so they take
// whatever text those steps leave in the boxes. The confirmation is armed last, since any change
// makes the graph undecided again.
void OnNodeTextChange(LinearGraphForm &screen, int box) {
    basCyk8::RestoreArrayColumn(box);
    NodesToGrid(screen);
    basStz4and8S::MarkFourLevelEntry(box);
    basGandS2::ApplySecondaryFactorEntry(screen, box);
    NodesToArrayHeadings(screen);
    bascmdKakutei::ArmConfirm(screen);
}

// Classification comes before ApplyDecidedGraph, which goes on to build and clear columns; the
// confirmation is marked as done only after the graph has been applied.
void DecideLinearGraph(LinearGraphForm &screen) {
    basJKD2::ClassifyMultiLevelColumns(screen);
    ApplyDecidedGraph(screen);
    bascmdKakutei::ConfirmDone(screen);
}

void ApplyDecidedGraph(LinearGraphForm &screen) {
    basCmdBack::AnalysisMode = false;
    mdlProTect::CheckBlankFactorSymbols(screen);
    // The four-level build reads the two end columns, whose nodes are already hidden, so it has to
    // run before the columns of hidden nodes are cleared.
    basStz4and8S::FinishFourLevelEntry();
    basKogo4suijyun::ClearHiddenNodeColumns(screen);
    basKogo4suijyun::ClearInteractionColumns(screen);
    basKogo4suijyun::ClearErrorColumns(screen);
    // The array screen notes which runs carry levels 2 to 4 of each four-level column, so that
    // its relabelling clicks find the groups.
    frm3Ck::instance().SerchLnumBer();
    // The plan snapshot of the graph (which re-selects the screen from the selection step) is
    // taken only from a graph without blanks.
    if (mdlProTect::BlankSymbolError == 0)
        basAll::CopyGraphStateToTable();
}

// --- Automatic symbols -------------------------------------------------------------------

void AssignFactorSymbols(LinearGraphForm &screen, int caseNumber) {
    // Runs before the symbols are collected, so that any text it leaves in the boxes counts as in
    // use.
    screen.SetInshiInside(caseNumber);

    std::set<QChar> inUse;
    for (int i = 0; i < 7; ++i) {
        if (!nodeVisible(screen, i))
            continue;
        const QString text = nodeText(screen, i);
        // The length of the text tells where its factor letters stand: "A" and "3A" give their
        // last character, five characters give the second and fourth, seven also the sixth. Other
        // lengths add nothing.
        switch (text.size()) {
        case 1:
        case 2:
            inUse.insert(text.back());
            break;
        case 5:
            inUse.insert(text[1]);
            inUse.insert(text[3]);
            break;
        case 7:
            inUse.insert(text[1]);
            inUse.insert(text[3]);
            inUse.insert(text[5]);
            break;
        default:
            break;
        }
    }

    // k runs on from box to box and is never reset, so a letter once tried, whether given or
    // refused, is not offered to a later box.
    int k = 0;
    for (int e = 0; e < 7; ++e) {
        if (!nodeVisible(screen, e) || !nodeText(screen, e).isEmpty())
            continue;
        // Past "Z" there is no letter left to give; the remaining blanks stay blank.
        while (k < 26) {
            QChar candidate(65 + k);
            // E and R are skipped by taking the next letter and moving two on: at k = 4 the
            // candidate becomes F and k becomes 6, so G follows; at k = 17 it becomes S, and T
            // follows.
            if (candidate == QLatin1Char('E') || candidate == QLatin1Char('R')) {
                candidate = QChar(66 + k);
                k += 2;
            } else {
                k += 1;
            }
            screen.Text1[e]->setText(QString(candidate));
            bool heldElsewhere = false;
            for (int other = 0; other < 7; ++other)
                if (other != e && nodeText(screen, other) == QString(candidate))
                    heldElsewhere = true;
            // With no symbol in use beforehand, the first candidate is accepted at once, and the
            // advance of k alone keeps the given letters apart. A refused letter is taken out
            // again, so a box that finds none ends blank.
            const bool refused = !inUse.empty() && (inUse.contains(candidate) || heldElsewhere);
            if (!refused)
                break;
            screen.Text1[e]->setText(QString());
        }
    }
}

// --- Keys of the node boxes --------------------------------------------------------------

void HandleNodeKeyDown(LinearGraphForm &screen, int box) {
    // The three steps wait for different texts: exactly "4", four characters beginning with a
    // small letter, and exactly "3". One text can therefore satisfy only one of them.
    ShowFourLevelPartners(screen, box);
    ReleaseNestedInteraction(screen, box);
    ShowThreeLevelPartner(screen, box);
}

// Brings back the end nodes of an edge once its entry is down to a bare "4". Only boxes 2, 4 and 5
// can carry a four-level factor here, and nothing happens unless both ends are hidden.
void ShowFourLevelPartners(LinearGraphForm &screen, int box) {
    if (box != 2 && box != 4 && box != 5)
        return;
    const int end1 = screen.S4CoreAorB(box, 1);
    const int end2 = screen.S4CoreAorB(box, 2);
    if (nodeText(screen, box) == QStringLiteral("4") && !nodeVisible(screen, end1) &&
        !nodeVisible(screen, end2)) {
        screen.Text1[end1]->setVisible(true);
        screen.Text1[end2]->setVisible(true);
    }
}

// The counterpart of ShowFourLevelPartners: with a second character after the "4", as in "4A",
// both ends disappear. Their contents are neither checked nor cleared.
void HideFourLevelPartners(LinearGraphForm &screen, int box) {
    if (box != 2 && box != 4 && box != 5)
        return;
    const QString text = nodeText(screen, box);
    if (text.size() == 2 && text[0] == QLatin1Char('4')) {
        screen.Text1[screen.S4CoreAorB(box, 1)]->setVisible(false);
        screen.Text1[screen.S4CoreAorB(box, 2)]->setVisible(false);
    }
}

void ReleaseNestedInteraction(LinearGraphForm &screen, int box) {
    const int parent = basGandS2::FindParentFactorColumn(screen, box).value_or(0);
    // The table is indexed from 1, so both box numbers are raised by one, and its result is
    // lowered by one to get back to a box: an entry of 3 means box 2. Results outside 1 to 7 name
    // no box and are ignored below.
    const int column = basGandS2::InteractionTable[box + 1][parent + 1];
    const QString text = nodeText(screen, box);
    if (text.size() == 4 && isSmall(text[0]) && column >= 1 && column <= 7) {
        screen.Text1[column - 1]->setText(QString());
        screen.Text1[column - 1]->setVisible(true);
        basCyk8::RestoreArrayColumn(column - 1);
    }
}

void ShowThreeLevelPartner(LinearGraphForm &screen, int box) {
    const QString text = nodeText(screen, box);
    if (!text.startsWith(QLatin1Char('3')))
        return;
    // The idle column is looked up only for texts beginning with "3". A result outside 0 to 6
    // means there is none, and no partner is shown.
    const int idle = basGandS2::FindIdleColumn(screen);
    if (text == QStringLiteral("3") && idle >= 0 && idle <= 6) {
        const int column = basGandS2::InteractionTable[box + 1][idle + 1];
        if (column >= 1 && column <= 7)
            screen.Text1[column - 1]->setVisible(true);
    }
}

// --- Specification view and start of input ----------------------------------------------

void ToggleSpecView(LinearGraphForm &screen) {
    // The parity of SpecViewCount decides the direction: the first press opens the view, the
    // second closes it, whichever screen it comes from. Changing the counter elsewhere by an odd
    // number would swap opening and closing.
    frm4RYN &spec = frm4RYN::instance();
    const QColor specColor = spec.backColor();
    ++SpecViewCount;
    if (SpecViewCount % 2 == 1) {
        setEnabledByName(spec, "Toolbar1", false);
        // The text box stays enabled while the controls around it are locked, so the specification
        // can be read but not edited through them.
        setEnabledByName(spec, "RichTextBox1", true);
        spec.Show();
        spec.setTop(0);
        spec.setLeft(0);
        for (const char *name : {"Text1", "Frame2", "Frame3", "Frame4", "Frame6", "Frame8"})
            setEnabledByName(spec, name, false);
        bascmdKakutei::ConfirmDone(spec);
        for (const char *name : {"Command1", "cmdBack"}) {
            if (QWidget *button = spec.controlByName(QString::fromLatin1(name))) {
                button->setEnabled(false);
                platform::setBackColor(button, specColor);
            }
        }
        screen.Command5->setText(QStringLiteral("Spec画面閉"));
        platform::setBackColor(screen.Command5, Yellow);
    } else {
        // Closing undoes the locks set on opening; a control added to one list of names has to be
        // added to the other.
        setEnabledByName(spec, "Toolbar1", true);
        setEnabledByName(spec, "RichTextBox1", true);
        spec.Hide();
        for (const char *name : {"Text1", "Frame2", "Frame3", "Frame4", "Frame6", "Frame8"})
            setEnabledByName(spec, name, true);
        spec.setBorderStyle(platform::BorderStyle::FixedSingle);
        if (QWidget *back = spec.controlByName(QStringLiteral("cmdBack"))) {
            back->setEnabled(true);
            platform::setBackColor(back, PaleBlue);
        }
        screen.Command5->setText(QStringLiteral("Spec画面参照"));
        platform::setBackColor(screen.Command5, specColor);
        bascmdKakutei::ArmConfirm(spec);
    }
}

void AnnounceInputStart(LinearGraphForm &screen, int count) {
    // Only the first call, with a count of 1 or less, announces the start and presses Command4;
    // later calls do nothing.
    if (count > 1)
        return;
    platform::MsgBox(QStringLiteral("インプットを開始します"), platform::MsgButtons::OK);
    platform::pressButton(screen.Command4);
}

} // namespace basStz

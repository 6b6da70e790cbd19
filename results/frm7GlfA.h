#pragma once

#include "platform/Form.h"
#include "platform/PrintTarget.h"
#include "results/GraphElements.h"

#include <QColor>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include <vector>

namespace platform {
class Label;
class PictureBox;
class Timer;
} // namespace platform

// The factor-effect line graph: the level means of the evaluation screen's level-mean grid as
// one polyline per factor over its level names, an automatic y scale, one curve per outer level
// where the grid holds factor-by-outer-factor rows, and the grand-mean line. The level names are
// clickable and pick their level into the evaluation screen's estimate terms.
//
// The graph is drawn on three picture boxes, each with its origin at its bottom-left corner
// (values at negative y): the plot area Picture1, the level-name strip Picture2 under it and the
// y-scale strip Picture3 on its left. Every size the drawing computes is multiplied by the ratio
// r of GlfHyouji: 1 on screen and on paper, 0.5 in the print preview.
class frm7GlfA : public platform::FormOf<frm7GlfA> {
    friend class platform::FormOf<frm7GlfA>;
    frm7GlfA() = default;

public:
    // --- Controls.
    QPointer<QPushButton> cmdHide;           // "閉じる" of the print preview
    QPointer<QFrame> Frame2;                 // the graph
    QPointer<QLineEdit> Text1;               // the unit of the y axis
    QPointer<platform::PictureBox> Picture1; // plot area
    QPointer<platform::PictureBox> Picture2; // level-name strip
    QPointer<platform::PictureBox> Picture3; // y-scale strip
    QPointer<platform::Label> Label4;        // "因子記号"
    QPointer<platform::Label> Label3;        // the experiment name
    QPointer<platform::Timer> Timer1;        // the guided demonstration, 1000 ms, off
    QPointer<QFrame> Frame1;                 // the button bar
    QPointer<QPushButton> Command1;          // "印刷"
    QPointer<QPushButton> cmdPreView;        // "プレビュウ"
    QPointer<QPushButton> Command2;          // "閉じる"
    QPointer<QPushButton> Command3;          // "Ｘ軸目盛り変更"
    QPointer<QPushButton> Command4;          // "グラフ拡大"
    QPointer<QPushButton> Command5;          // "グラフ縮小"
    QPointer<QScrollBar> HScroll1;

    // --- The graph's elements (element 0 the template).
    results::ElementArray<results::GraphLabel> Label1;    // level names, by level-mean row
    results::ElementArray<results::GraphLabel> Label2;    // curve names "R1", "R2", ...
    results::ElementArray<results::GraphLine> Line1;      // tick above each level name
    results::ElementArray<results::GraphLine> Line3;      // segment from row i to row i + 1
    results::ElementArray<results::GraphLabel> lblMemori; // y tick labels
    results::ElementArray<results::GraphLine> LineMemori; // y tick marks
    results::GraphLine Line2;                             // the grand-mean line

    // --- Public operations.
    // Draws the whole graph from the evaluation screen's level-mean grid.
    void GlfHyouji(double r);
    // Prints the window fitted to one page of the current printer, with every level slot and
    // without the scroll bar; a failure is reported and the window is restored in every case.
    void Smartprint();

    // --- Handlers.
    void Command1_Click();
    void cmdPreView_Click();
    void cmdHide_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void HScroll1_Change();
    void Label1_Click(int index);
    void Label1_MouseDown(int index);
    void Label1_MouseUp(int index);
    void Text1_KeyPress();
    // The guided demonstration: picks the worked example's levels by their names, then hands
    // the demonstration back to the evaluation screen.
    void Timer1_Timer();

    // --- Graph state, kept for the whole run (an unload discards the elements, not these).
    // The y zoom level, one value for the whole program (at least 1).
    int GraphZoom = 1;
    // The zoom step the next load applies: 1 after "グラフ拡大", -1 after "グラフ縮小", 0
    // otherwise.
    int ZoomAction = 0;
    // Set by the window's own reloads that keep the zoom level (a new x step).
    bool KeepZoom = false;
    // -1 only while "Ｘ軸目盛り変更" reloads the window: the load then asks for the step.
    int AskXStep = 0;
    // Width of one level slot in millimetres.
    double XStepMm = 10;
    double ScaleFactor = 1;
    int AxisBottom = 0;
    int AxisTop = 0;
    double UnitFactor = 1;
    double LabelWidth = 0;
    int LastShownRow = 0;
    double ScrollOverflow = 0;
    struct Positions {
        std::vector<double> label1Left, label2Left, line1X1, line1X2, line3X1, line3X2;
    } SavedPositions;
    int DemoStep = 0;

    // The y coordinate of a value on the plot area.
    double ValueY(double value) const;
    // The number N of level-mean rows the graph covers.
    int CountGraphRows();

protected:
    void build() override;
    void Form_Load() override;

private:
    int GraphMaximum();
    int GraphMinimum();
    void DrawYScale(int maximum, int minimum, double r);
    void LoadLevelLabel(int i);
    void LoadCurveLabel(int i);
    void LoadSegment(int i);
    void LoadLevelTick(int i);
    void LayoutLevelLabels(double r, int count);
    void FitToPage(double r);
    // Places the picture boxes and the titles at `r` of their designed size.
    void PlaceContents(double r);
    void RestoreAfterPrint();
    // How much wider than the designed plot area the paper's plot is: the level slots the
    // scroll bar reaches.
    double PaperExtra() const;
    // How much larger than the page the page's image must grow to hold a plot `extra` twips
    // wider than designed; at least 1.
    static double PaperGrowth(double extra);
    // Lays the window out as the paper carries it, at `r` of the page's size: the whole graph,
    // unscrolled and without the scroll bar, the plot `extra` twips (at full size) wider than
    // designed and the window grown in the page's shape to hold it. Print and preview both show
    // this.
    void ArrangeForPaper(double r, double extra);
    // Gives the window back as it was before ArrangeForPaper, the scroll bar shown and its
    // position kept when `scrolling`.
    void LeavePaper(bool scrolling);
    // Moves the level slots and what hangs on them `shift` twips to the left of where the drawing
    // put them.
    void ShiftLevelSlots(double shift);
    // Makes the plot area (and the strip of level names under it) `extra` twips wider than
    // designed at `r` of full size, the titles centred over it; 0 at 1 gives the designed width
    // back.
    void WidenPlot(double extra, double r);
    // Draws every element onto the three picture boxes again.
    void DrawElements();
    // The level name under a point of the level-name strip; 0 when none.
    int LevelLabelAt(double x, double y) const;
    void reloadAndDraw();

    struct Layout {
        double width = 0, height = 0;
        QRectF frame2, picture1, picture2, picture3;
        double label3FontSize = 0, label4FontSize = 0;
        QRectF label3, label4, text1;
        double text1FontSize = 0;
        double label1FontSize = 0, label2FontSize = 0, memoriFontSize = 0;
        double memoriWidth = 0, memoriHeight = 0;
    } BaseLayout;
    QColor SavedBackColor;
    double DrawRatio = 1;
    // The window as the preview found it, given back when the preview ends.
    bool PreviewScrolling = false;
    QString PreviewCaption;
    struct Drawing {
        results::ElementArray<results::GraphLabel> label1, label2;
        results::ElementArray<results::GraphLine> line1, line3;
        results::ElementArray<results::GraphLabel> lblMemori;
        results::ElementArray<results::GraphLine> lineMemori;
        results::GraphLine line2;
        double scaleFactor = 1;
        int axisBottom = 0, axisTop = 0;
        double unitFactor = 1, labelWidth = 0;
        int lastShownRow = 0;
        double scrollOverflow = 0;
        Positions savedPositions;
    } PreviewDrawing;
    int PressedLabel = 0;
};

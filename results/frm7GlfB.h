#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "results/GraphElements.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include <array>
#include <vector>

namespace platform {
class PictureBox;
class Timer;
class Line;
} // namespace platform

// The band graph of class shares: the level rows of the evaluation screen's level-mean grid as
// horizontal stacked bars, one segment per class as wide as the class's value, under a mean bar
// of the grand-mean shares and over a scale. On the multiple kinds the bars are scaled so that
// the largest row total fills the drawing area. The level names are clickable and pick their
// level into the evaluation screen's estimate terms. Built once per loading of the window.
//
// The bars are drawn on the picture box Picture1 and the names on Picture2, both with their
// origin at the bottom-left corner (the top edge at -4200).
class frm7GlfB : public platform::FormOf<frm7GlfB> {
    friend class platform::FormOf<frm7GlfB>;
    frm7GlfB() = default;

public:
    static constexpr int SegmentPositions = 10;

    // --- Controls.
    QPointer<QFrame> Frame1;
    QPointer<QFrame> Frame2;                              // the button bar
    QPointer<QPushButton> Command1;                       // "印刷"
    QPointer<QPushButton> Command2;                       // "閉じる"
    QPointer<platform::Label> Label5;                     // the experiment name
    QPointer<platform::PictureBox> Picture1;              // the bars
    QPointer<platform::PictureBox> Picture2;              // the level names
    platform::ControlArray<platform::Label> Label1{this}; // 0 "100%", 1 "50%"
    platform::ControlArray<platform::Label> Label2{this}; // 0 "平均", 1 to K the mean bar
    QPointer<QScrollBar> VScroll1;
    QPointer<platform::Timer> Timer1; // the guided demonstration, 1000 ms, off

    // --- The graph's elements: segment position j of bar k is Segments[j - 1][k] (lblA for the
    // first class ... lblJ for the tenth), the tick Line1 and the names.
    std::array<results::ElementArray<results::GraphLabel>, SegmentPositions> Segments;
    results::ElementArray<results::GraphLabel> lblName;
    results::GraphLine Line1;

    // --- Public operations.
    // Builds the whole graph from the level-mean grid into the freshly loaded window.
    void flxtoGlf();
    // The bar scale: 100 / (largest row total) on the multiple kinds, else 1.
    double OneperSet();
    // Prints the window on one page of the current printer, with every bar and without the
    // scroll bar; a failure is reported and the window is restored in every case.
    void Smartprint();

    // --- Handlers.
    void Command1_Click();
    void Command2_Click();
    void lblName_Click(int index);
    void lblName_MouseDown(int index);
    void lblName_MouseUp(int index);
    void VScroll1_Change();
    // The guided demonstration: picks the worked example's levels by their names, then hands
    // the demonstration back to the evaluation screen.
    void Timer1_Timer();

    // --- Window state.
    int LevelRowCount = 0;
    double BarScale = 1;
    double UnitWidth = 50;
    std::vector<double> RowBaseTop;
    int DemoStep = 0;
    QColor SavedBackColor;

    // The twips by which the bars run past the bottom of the drawing area.
    double ScrollOverflow();
    // The class count K of the graph.
    int ClassCount() const;
    static QColor ClassColour(int position);

protected:
    void build() override;
    void Form_Load() override;

private:
    int CountLevelRows();
    void PlaceScaleLabels();
    bool IsLevelRow(int row);
    void BuildMeanBar();
    void BuildLevelBar(int row, int bar);
    void DrawElements();
    int NameAt(double x, double y) const;
    // Puts the bars and their names `shift` twips above the places the build gave them.
    void PlaceBars(double shift);
    // Makes the drawing area `extra` twips taller than designed, its scale and the frame moving
    // down with its bottom edge; 0 gives the designed height back.
    void StretchArea(double extra);

    int PressedName = 0;
};

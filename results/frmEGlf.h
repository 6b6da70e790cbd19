#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PrintTarget.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QScrollBar>
#include <QString>

#include <array>
#include <vector>

namespace platform {
class Grid;
class Line;
class PictureBox;
class Toolbar;
} // namespace platform

// The process-average band graph: the process averages of the confirmation screen as horizontal
// bands of class segments, one band per estimate: the new levels (one band per outer level), the
// old levels, the actual current field values and the predicted field values, above a legend of
// the classes and over a scale. Bands of class shares are 100 % long; on the multiple kinds they
// are scaled to the largest total. Everything is read from the confirmation screen when the
// window loads; nothing is written back.
//
// Each frame draws its bands on a picture box whose scale is the frame's own twips, so a band's
// top and left are those of the one-row table it stands for: a grey label cell, then one cell per
// class as wide as the class's value.
class frmEGlf : public platform::FormOf<frmEGlf> {
    friend class platform::FormOf<frmEGlf>;
    frmEGlf() = default;

public:
    // One band: the label cell (cell 0) and the class cells.
    struct BandCell {
        double width = 0;
        QString text;
        QColor back = Qt::white;
        QColor fore = Qt::black;
        bool bold = false;
    };
    struct Band {
        bool visible = false;
        double top = 0;
        double left = 0;
        double width = 0;
        double height = 375;
        std::vector<BandCell> cells;
    };

    // --- Controls.
    QPointer<platform::Toolbar> Toolbar2; // PRINT, UNLOAD
    QPointer<QFrame> Frame1;
    QPointer<QFrame> Frame5; // the legend
    QPointer<QFrame> Frame3; // "現（旧）水準の試験結果"
    QPointer<QFrame> Frame2; // "新水準の試験結果"
    QPointer<QFrame> Frame6; // "現行"
    QPointer<QFrame> Frame4; // "生産現場へのフイードバック予測"
    // The drawing surface of each frame, in the frame's twips.
    QPointer<platform::PictureBox> PictureShiHyou, PictureOld, PictureNew, PictureCur,
        PictureFeedBack;
    QPointer<QScrollBar> VScroll1;
    QPointer<platform::Line> LineNew, LineN1, LineN2, LineN3;
    platform::ControlArray<platform::Label> LblMemory{this}; // 0 "0", 1 "50", 2 "100"
    // The heading the paper carries above the graph in place of the toolbar: the experiment's
    // name and "工程平均のグラフ". Hidden on the screen, whose caption says the same.
    QPointer<platform::Label> lblHeading;

    // --- The bands.
    std::vector<Band> flxGridNew; // 0 .. L - 1
    Band flxGridOld;
    Band flxGridCur;
    Band flxGridFeedBack;
    Band flxGridShiHyou; // the legend strip

    // --- Window state.
    int ClassCount = 0;
    int ClassOffset = 0;
    std::vector<int> NewBarTops;
    std::array<QColor, 5> BandColors; // 1 to 4
    // Whether the current and predicted field bands stand: after the old levels were compared
    // and "計算" took the actual values, while those values are still in order.
    bool FieldBands = false;

    void Toolbar2_ButtonClick(const QString &key);
    void VScroll1_Change();
    // The print of code 81: the window as it stands on the screen, not rearranged for the page
    // (made smaller as a whole when it is larger than the page), but with every band: bands
    // scrolled out of a new-level frame cut to the screen are printed, without the scroll bar.
    platform::PrintResult PrintAsShown();

    // The largest last class value of the estimates (the scale of the multiple kinds).
    double ScaleMaximum();

protected:
    void build() override;
    void Form_Load() override;

private:
    void SizeWindowToScreen();
    void SizeFrames();
    // Shows the frames the estimates call for and sizes the outer frame round them; with
    // cutToScreen the new-level frame is cut to what the screen holds and scrolls its bands.
    void ShowFramesAndFitHeight(bool cutToScreen = true);
    // The frames, the scroll bar and the scale laid out again from the frames' designed sizes.
    void LayOutFrames(bool cutToScreen);
    // The new-level bands `shift` twips above the places the build gave them.
    void PlaceNewBands(double shift);
    void StackFrames();
    void PlaceScrollBar();
    void StoreClassSettings();
    void SetBandColors();
    void BuildNewLevelBars();
    // One band from a row of a source grid; false leaves the band with its label cell only.
    void BuildBand(Band &band, const QString &label, const platform::Grid *source, int row,
                   QFrame *frame, bool stopWhenEmpty);
    void BuildLegendStrip();
    void PlaceScaleAxis();
    void DrawBands();
    bool RunningTotals() const;
    // Twips per unit of class value of a band `width` wide, and whether the scale labels follow
    // the largest total.
    double UnitsOf(double width, bool *scaled);

    double H0 = 375;
};

#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/GridReport.h"
#include "platform/PrintTarget.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <vector>

namespace platform {
class Grid;
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The evaluation screen. The analysis-of-variance screen's next writes the level tables of the
// significant factors into its level-mean grid flxGrid (and the effective degrees of freedom into
// the level-mark grid flxGridKomeH that runs row for row beside it, out of sight), sizes it and
// shows it. The user then picks levels into the term grids (flxGridS for the new levels, flxGridR
// for the old ones), completes them and reads the process averages with their half-widths from
// the estimate grids beside them (flxGridKs, flxGridKr). All six grids are interfaces: the level
// tables, the arithmetic, the graphs and the confirmation screen read and write their cells.
class frm7KandS : public platform::FormOf<frm7KandS> {
    friend class platform::FormOf<frm7KandS>;
    frm7KandS() = default;

public:
    // --- Controls, in the order of the screen.
    QPointer<platform::Toolbar> Toolbar2; // OPEN SAVE PRINT GLF F7UNDO, then back and next
    QPointer<QPushButton> cmdBack;        // on the toolbar
    QPointer<QPushButton> Command1;       // next, on the toolbar; the arrow while captionless
    QPointer<QPushButton> Command5;       // "始めます"
    QPointer<QPushButton> Command3;       // "新水準選択完了"
    // "旧水準と比較": a check box drawn as a button, checkable, pressed while ticked. Its
    // handler belongs on toggled(), so a tick changed by the program runs it as a click does;
    // while an undo puts a tick back mdlProTect::LoadingFlag is -1 and the handler stays quiet.
    QPointer<QPushButton> Check1;
    QPointer<QPushButton> cmdRsentaku; // "Ｒ選択"
    QPointer<QPushButton> Command4;    // "旧水準選択完了"
    QPointer<QPushButton> Command2;    // "工程平均"
    QPointer<platform::Label> LabelJmei;
    QPointer<platform::Label> Label2; // the hint to click the level-mean grid
    // Captions over the column groups of the class layout; their lefts are column positions of
    // flxGrid, so the frame keeps the grid's left edge and width.
    QPointer<QFrame> FramelblNamae;
    platform::ControlArray<platform::Label> lblNamae{this}; // 0 to 4
    QPointer<platform::Grid> flxGrid;                       // LevelMeanTable
    QPointer<platform::Grid> flxGridKomeH; // LevelMarkTable: df, new-level and old-level stars
    QPointer<platform::Grid> flxGridS;     // TermGrid, new levels
    QPointer<platform::Grid> flxGridKs;    // EstimateGrid, new levels
    QPointer<platform::Grid> flxGridR;     // TermGrid, old levels
    QPointer<platform::Grid> flxGridKr;    // EstimateGrid, old levels
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<platform::Timer> Timer1; // the guided demonstration, 1000 ms
    QPointer<platform::Label> Image1; // hidden: holds the arrow picture next shows

    QPointer<QMenu> mnuFile;
    platform::ControlArray<QAction> mnuFileItem{this}; // 1 to 7; 6 is the separator
    QPointer<QMenu> formVew;
    platform::ControlArray<QAction> formVewItem{this}; // 0, 3 (hidden, disabled), 4, 5
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpBar0;
    QPointer<QAction> mnuHelpAbout;

    // --- The workflow: start (and each further level of nested parents), completion of the new
    // and old selections, the compare step, the process average, next and the grid clicks.
    void Command5_Click();
    void Command3_Click();
    void Check1_Click(); // the compare step; runs on every change of the tick
    void Command4_Click();
    void Command2_Click();
    void Command1_Click();
    void flxGrid_Click();
    // A click on a row's label picks the row as a click on its value does.
    void flxGrid_LabelClick(int row, int col);
    void flxGrid_Scroll();
    void flxGridKomeH_Scroll();
    // The guided demonstration: one step of the worked example's script a tick.
    void Timer1_Timer();
    // The next step of the demonstration's script; 0 at load and after the script ends.
    int demoStep() const { return DemoStep; }

    // --- Handlers of the frame.
    void formVewItem_Click(int index);
    void mnuFileItem_Click(int index);
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();
    void Toolbar2_ButtonClick(const QString &key);
    void cmdRsentaku_Click();
    void cmdBack_Click();
    // A click on a term grid empties the clicked column and every one to its right.
    void flxGridS_Click();
    void flxGridR_Click();
    // A click on an estimate grid recomputes that estimate and its half-widths.
    void flxGridKs_Click();
    void flxGridKr_Click();
    // The term and estimate grids of one kind scroll together.
    void flxGridS_Scroll();
    void flxGridKs_Scroll();
    void flxGridR_Scroll();
    void flxGridKr_Scroll();

    // --- Level-mean grid layout, for this screen's grid or the back-data window's. Each works
    // on the grid and the five caption labels it is given (the labels are placed at column
    // positions of the grid, so they belong in a container on the grid's left edge).
    // Value layout for one or two classes: "因子名", "データ", "±", "信頼限界"; labels hidden.
    static void KandSFlxSpec_Z(platform::Grid &grid,
                               platform::ControlArray<platform::Label> &labels);
    // Class layout for three or more classes, then lblNamaePos.
    static void KandSFlxSpec(platform::Grid &grid, platform::ControlArray<platform::Label> &labels);
    // Places and captions the five labels over the class layout's column groups.
    static void lblNamaePos(platform::Grid &grid, platform::ControlArray<platform::Label> &labels);
    // The class layout for any class count: `classes` class columns, the cumulative classes
    // (classes - offset of them) and as many half-width columns after the "±" column, whose
    // headings carry "累積" when the half-widths belong to cumulative values. Sets
    // bas7IDB::LimitColumnStart, then places the captions.
    struct ClassColumns {
        int classes;
        int offset;
        int columns;
        bool cumulativeLimitHeads;
    };
    static void LayoutClassColumns(platform::Grid &grid,
                                   platform::ControlArray<platform::Label> &labels,
                                   const ClassColumns &layout);
    static void PlaceClassCaptions(platform::Grid &grid,
                                   platform::ControlArray<platform::Label> &labels, int classes,
                                   int offset);
    // The column groups the captions stand over in the class layout, with their captions:
    // データ, 累積データ and 信頼限界 (the "±" column carries its own heading).
    static std::vector<platform::GridReport::ColumnGroup> ClassCaptionGroups(int classes,
                                                                             int offset);

    // --- Term and estimate grids, as the load lays them out for the class count in use (the
    // multi-value path calls them through its own layout).
    void SizeNewTermGrids();
    void SizeOldTermGrids();
    void LayoutTermAndEstimateGrids();
    void LayoutEstimateGridKs();
    void LayoutEstimateGridKr();
    // The estimate grids as wide as their columns need, the term grids beside them.
    void PlaceEstimateGrids();
    void LayoutTermGridsClassesOuter();
    void LayoutTermGridsClasses();

    // --- Sizing. SpreadGamen: the first sizing, by the analysis-of-variance next after the level
    // tables are written. SpreadGamenBiCyouSei: the growth after the compare step.
    void SpreadGamen();
    void SpreadGamenBiCyouSei();

    // --- The screen file: the cells of the term grids and the level-mark grid, nothing else.
    void mnuHozon(); // save dialog, then FileWrite
    void mnuOpen();  // open dialog, then FileRead
    // Write to / read from the path last opened or saved. A failure is reported and leaves the
    // grids (and the file name) as they were; they return whether they succeeded. A file is read
    // only when its items fit the grids as they are now and every value in it would pass.
    bool FileWrite();
    bool FileRead();
    // Another experiment writes to a file of its own: "上書き保存" asks for a name again.
    void forgetFileName() { CurrentFileName.clear(); }
    // Set by the analysis screen's hand-over once the level tables stand on its data: from then
    // on a file is read only when its terms are this experiment's, with the values its data give.
    bool LevelTablesOfAnalysis = false;

    // --- Printing, through the print dialog: the grids as ruled tables, every row and column
    // they hold, on as many pages of the current printer as they take; the second form draws
    // the same pages on any target and ends its document.
    platform::PrintResult Smartprint();
    platform::PrintResult Smartprint(platform::PrintTarget &target);

    // The graph windows of the level means; the view menu's "グラフ表示" and the toolbar's GLF.
    void ShowGraphs();

    // --- A stepped parent level's estimate and half-widths written back into its rows of the
    // level-mean grid, found by their labels: without an outer factor from the estimate grid
    // given (with the degrees of freedom of its terms); with one, the new levels' estimate of
    // every outer level into that level's row, the old levels' into the row of the outer level
    // chosen with "Ｒ選択". A level without a row gets nothing.
    void WriteEstimateToLevelRow(platform::Grid &estimateGrid);
    void WriteNewEstimateWithOuter();
    void WriteOldEstimateWithOuter();

    // --- Stepping state of the nested factors (new-level and old-level pass) and the height the
    // screen returns to after the compare step.
    int cmd5N = 0;
    int cmd5NSui = 0;
    int cmd5N_Kyu = 0;
    int cmd5NSui_kyu = 0;
    double frm7Height = 0;

protected:
    void build() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int &Cancel) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

private:
    // The worked-example hints of the step buttons.
    void wireCaseHints();
    void Command2_ReleaseHint();
    // Releases of the process-average button since the screen was loaded; example 1's hints
    // move on from the old-level comparison to next with the second.
    int Command2ReleaseCount = 0;
    void buildMenus();
    void buildToolbar();
    void buildGrids();

    // Load.
    void PlaceToolbarCommands();
    void LayoutTermGridsOuter();
    void LayoutTermGridsPlain();
    void LayoutLevelMarkGrid();
    void PlaceTitleLabels();
    void PlaceCaptionFrame();
    void ArrangeGrids();
    // Heights at which a term grid and the estimate grid beside it show their header and the
    // estimate rows the design writes whole, up to a most (the term grid over its horizontal
    // scroll bar); further rows scroll.
    double TermGridHeight(const platform::Grid &termGrid) const;
    double EstimateGridHeight(const platform::Grid &termGrid) const;
    int CountLevelRows();

    // Stepping through the levels of nested parents, new or old levels.
    void StepNewLevel();
    void StepOldLevel();
    void StepLevel(bool oldLevels);
    // A click on an estimate grid, new or old levels.
    void RecomputeClickedEstimate(bool oldLevels);
    // The arithmetic of "工程平均" for the new or old levels: the process averages and their
    // half-widths; false when a figure was refused with a message. Then the buttons lead on.
    bool ComputeProcessAverage(bool oldLevels);
    void AfterProcessAverage(bool oldLevels);
    // After a file was read: the screen shows its selections as it showed them when saved.
    void ShowSelectionsRead();
    // Next shows the arrow while it has no caption.
    void ApplyNextPicture();
    void HandOverToConfirmation();

    // Clearing from a term grid's clicked column: the terms, the stars and estimates they made.
    void ClearTermColumnsFrom(platform::Grid &termGrid, platform::Grid &estimateGrid,
                              int starColumn);

    QString CurrentFileName;
    int OuterLevelCounter = 0;
    int DemoStep = 0;
    QColor ScreenColor;
};

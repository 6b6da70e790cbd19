#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/FQuantile.h"
#include "platform/Form.h"
#include "platform/PrintTarget.h"

#include <QAction>
#include <QColor>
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

// The analysis-of-variance screen. Its grid flxGrid is the analysis-of-variance table itself:
// the hand-over from the data input screen writes it, and the three undoable steps of this
// screen (pooling, F evaluation, contribution ratios) change it in place. Numbers live in the
// cells as the text of their display format and every step reads them back from there, so
// the rounding of the display is part of the arithmetic.
class frm6BS : public platform::FormOf<frm6BS> {
    friend class platform::FormOf<frm6BS>;
    frm6BS() = default;

public:
    QPointer<platform::Toolbar> Toolbar2;
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> cmdNext;
    QPointer<platform::Label> LabelJmei;
    QPointer<platform::Label> Label2;
    QPointer<platform::Grid> flxGrid;
    QPointer<platform::Toolbar> Toolbar1;
    QPointer<QPushButton> cmdGtougou;
    QPointer<QPushButton> cmdFhyouka;
    QPointer<QPushButton> cmdKiyo;
    QPointer<QPushButton> cmdSpc;
    QPointer<platform::OptionButton> optSyokyo;
    QPointer<platform::OptionButton> optMarutuika;
    QPointer<platform::OptionButton> optKometuika;
    QPointer<platform::OptionButton> Option1;
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<platform::Timer> Timer1;

    QPointer<QMenu> mnuFile;
    platform::ControlArray<QAction> mnuFileItem{this}; // 1 to 7; 6 is the separator
    QPointer<QMenu> mnuView;
    platform::ControlArray<QAction> mnuViewItem{this}; // 1 to 4; only 4 "閉じる" is shown
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;

    // Handlers.
    void flxGrid_Click();
    void flxGrid_ColumnsWidened();
    // The factor-name column takes the longest name whole, the screen widening with it.
    void FitFactorNameColumn();
    void Toolbar2_ButtonClick(const QString &key);
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdGtougou_Click();
    void cmdFhyouka_Click();
    void cmdKiyo_Click();
    void mnuFile_Click(int index);
    void mnuView_Click(int index);
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();
    // One step of the guided demonstration of a worked example.
    void Timer1_Timer();
    // The demonstration step the next tick carries out; 0 when idle.
    int demoStep() const { return DemoStep; }

    // Put back the table as it stood when the F evaluation, pooling or the contribution step
    // started, or as the contribution step left it.
    void LoadFlxGrid();
    void LoadFlxGrid_G();
    void LoadFlxGrid_T();
    void LoadFlxGrid_K();

    // --- Writers into a level grid of the evaluation step (labels and outer-level means), for
    // tables laid out by hand: each writes from row `first` of `target` on.
    // Labels "R" + outer level + symbol + level of the factor of table row `row` (counted from
    // the first error row), then "平均".
    void InshiNameHaritukeRA(int first, int row, platform::Grid &target);
    // Labels "R" + outer level + A + level + B + level of the two rows' factors, then "平均".
    void InshiNameHaritukeRAB_All(int first, platform::Grid &target, int rowA, int rowB);
    // Labels A + level + B + level, then "平均".
    void InshiNameHaritukeAB(int first, platform::Grid &target, int rowA, int rowB);
    // The means of the factor of outer-part row `outerRow` at each of its levels and each outer
    // level, one row each, classes in columns 3 on.
    void LoadKRA(int first, platform::Grid &target, int outerRow);
    // The next free row of the evaluation screen's level-mean grid.
    int SerchBLank();

    // Grows the screen and its grid by 300 twips at a time until row `row` of the grid comes
    // into view, but not beyond the display height less 567 twips (by up to one step past it).
    void f6GamenBiCyousei(platform::Form &form, int row);

    // The table file: save-as, open, and writing to the path last chosen.
    void mnuHozon();
    void mnuOpen();
    void FileWrite();
    // Keeps the table as the data input screen has just handed it over: what this experiment's
    // data give, against which a table file read later must stand.
    void KeepHandOverTable();

    // The read-only view the later screens open from their view menus: the table is shown with
    // back, next, the step toolbar and the grid disabled until the close entry ends the view.
    enum class ViewCaller { Evaluation, Confirmation };
    void ShowForReading(ViewCaller caller);
    // Ends the view as its close entry does (the screen that opened it goes back first).
    void EndViewForReading() { CloseView(); }

    // Prints the table (columns 0 to 9 down to the "St" row) on the current printer as one
    // document of its own.
    platform::PrintResult Smartprint();
    // Another experiment writes to a file of its own: "上書き保存" asks for a name again.
    void forgetFileName() { TablePath.clear(); }

protected:
    void build() override;
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void Form_Resize() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

private:
    // The worked-example hints of the step buttons.
    void wireCaseHints();
    using Snapshot = std::vector<std::vector<QString>>;

    void buildMenus();
    void LayoutAnovaGrid();
    void PlaceStepControls();
    void SetStepToolTips();
    void StyleStepControls();
    void StyleIfEnabled(QWidget *control);
    // The last "St" row, searching from row 1; 0 when there is none.
    int StL();

    // Pooling.
    bool CheckErrorDfZero();
    void PoolFirstError();
    void PoolSecondError();
    void PoolRows(int firstRow, int lastRow, int errorRow, const QString &name);

    // Error-term decision. A test of error a against error b: whether a differs from b at the
    // 5 % point; the step stops (StepStopped) when no quantile can be had for the row's df.
    // The decision names the rows whose variance and df judge the inner and the outer part
    // (0: none); they become the error terms only when both are usable.
    struct ErrorRows {
        int inner = 0;
        int outer = 0;
    };
    void DecideErrorTerm();
    void DecideOuterErrorTerms();
    ErrorRows DecideWithoutSecondError(int rowA, int rowB);
    ErrorRows DecideWithoutFirstError(int rowA, int rowB);
    void PoolFirstAndSecondError();
    bool hasDegreesOfFreedom(int row);
    bool ErrorDiffers(int rowA, int rowB);
    void WritePooledErrorRow(int targetRow, const std::vector<int> &rows, const QString &name);
    bool usableErrorRow(int row);
    void takeErrorTerms(ErrorRows rows);

    // F ratios and marks.
    void ComputeFRatios();
    void ComputeOuterFRatios();
    void MarkSignificance();
    void MarkOuterSignificance();
    void computeRatiosOver(int firstRow, int lastRow, double errorVariance);
    void markRowsOver(int firstRow, int lastRow, int errorDf);
    void clearEvaluation(int row);
    double UpperFQuantile1(int row, double df1, double df2);
    double UpperFQuantile5(int row, double df1, double df2);
    double upperFQuantile(double alpha, int row, double df1, double df2);

    // Contribution ratios.
    void ComputeContributions();
    void ComputeOuterContributions();
    void contributionsOver(int firstRow, int lastRow, double totalSquares, double errorVariance);

    // Split plot (anova/frm6BS_split.cpp): every series of columns, and with an outer factor
    // the outer part, is an error stage with its own error row, pooled row and "(e)" row.
    void PoolSplitStages();
    void PoolStageError(int startRow, int errorRow, int stage);
    void DecideStageErrors();
    void CopyStageErrorTerms();
    void ComputeStageFRatios();
    void MarkStageSignificance();
    void ComputeFRatiosOfStage(int firstRow, int errorRow, double errorVariance);
    void MarkSignificanceOfStage(int firstRow, int errorRow, double errorDf);
    void ComputeStageContributions();
    int StageCount = 0;

    // Snapshots.
    void SaveFlxGrid();
    void SaveFlxGrid_G();
    void SaveFlxGrid_T();
    void SaveFlxGrid_K();
    void takeSnapshot(Snapshot &snapshot);
    void writeBack(const Snapshot &snapshot);

    // Read a cell back as its number (an empty cell reads 0), and degrees of freedom as a whole
    // number.
    double cellValue(int row, int col);
    int cellDf(int row);
    QString rowName(int row);

    // Table file.
    bool FileRead();
    // The table as handed over, cells and row heights; empty until a hand-over kept it.
    Snapshot HandOverTable;
    std::vector<int> HandOverHeights;
    platform::FileDialog CommonDialog1{QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*")};
    QString TablePath;
    // Set when a table read from a file was not retraced by the steps, and cleared when the F
    // evaluation has run: until then next must not hand on marks the evaluation has not made.
    bool ReadTableAwaitsEvaluation = false;
    // Takes the screen through the steps a table read from a file had gone; false when they do
    // not lead to that table, the screen then at pooling.
    bool RetraceSteps(int steps);
    // Set while the steps are retraced: the worked-example hints of a step stay unsaid.
    bool ReplayingSteps = false;

    // Next and the view.
    void RestoreAnovaRowOrder();
    bool NextAllowed();
    void CloseView();
    bool OtherScreenVisible();

    // What the grid needs beside its ten shown columns: its frame and the vertical scroll bar.
    static constexpr double TableAllowance = 325.458;

    QColor IdleButtonColor;
    double WidthRatio = 1;
    double GridAllowance = 0;
    int DemoStep = 0;
    bool ErrorTermFailed = false;

    Snapshot FlxGridSnap_G;
    Snapshot FlxGridSnap;
    Snapshot FlxGridSnap_K;
    Snapshot FlxGridSnap_T;
};

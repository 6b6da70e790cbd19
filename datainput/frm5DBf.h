#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/PrintTarget.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;

namespace platform {
class GridCellEditor;
class PreviewTarget;
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The data input screen: the step between the level values and the analysis of variance. Its
// grid takes the observations of the eight runs of the L8 array, laid out at every load from the
// specification in force (data kind, outer factor, constant or varying repetitions). From here
// the data are saved and loaded, a saved plan is called up, and next hands the data over.
class frm5DBf : public platform::FormOf<frm5DBf> {
    friend class platform::FormOf<frm5DBf>;
    frm5DBf() = default;

public:
    // --- Controls, in the order of the screen ---
    QPointer<platform::Toolbar> Toolbar2;
    QPointer<QGroupBox> KEIKAKU; // the plan frame over the toolbar's "KEIKAKU" place
    QPointer<QPushButton> cmdYobidashi;
    QPointer<QLabel> lblKEIHyoji;
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> Command1;

    QPointer<QGroupBox> Frame2;
    QPointer<platform::Label> LabelJmei;
    QPointer<QFrame> Frame1;                            // holds the grid and the boxes laid over it
    platform::ControlArray<platform::Grid> fGrid{this}; // element 0 only
    QPointer<platform::GridCellEditor> txtForEdit;
    platform::ControlArray<QLineEdit> txtHyoji{this}; // block labels "R1", "R2", …
    platform::ControlArray<QLineEdit> txtKuRi{this};  // sample captions of the multi-value grid
    QPointer<QLineEdit> txtMask;

    // The print preview: its toolbar and picture take the place of Toolbar2 and Frame2.
    QPointer<platform::Toolbar> Toolbar1;
    QPointer<QPushButton> Command5; // "用紙向"
    QPointer<QComboBox> Combo1;     // left-right position
    QPointer<QComboBox> Combo2;     // up-down position
    QPointer<QPushButton> Command4; // "次ページ"
    QPointer<QPushButton> Command3; // "閉じる"
    QPointer<platform::PreviewTarget> Picture1;
    QPointer<platform::Timer> Timer2; // turns the preview's pages
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<platform::Timer> Timer1;

    QPointer<QMenu> menuFile;
    platform::ControlArray<QAction> menuFileIndex{this};  // 1 to 7
    platform::ControlArray<QAction> menuFileIndex2{this}; // 0 print, 1 print position
    QPointer<QMenu> menuKeikaku;
    QPointer<QAction> mnuKeikakuOpen;
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;
    QPointer<QMenu> mnuFlex; // the grid's context menu
    QPointer<QAction> FlexCopy;
    QPointer<QAction> FlexPast;
    QPointer<QAction> FlexSakujyo;

    // --- Values the screen keeps for the whole run ---
    // Edits of the grid since the data were last saved or handed over.
    int ChangeCount = 0;
    // The data file has been written on this screen.
    bool DataSaved = false;
    QString DataFileName;
    QString PlanFileName;
    // 1 when the plan save goes through the save-as dialog, 0 when it overwrites.
    int S = 0;
    // A plan was called up here; the back button then offers to look at it.
    bool PlanCalledUp = false;
    // A call-up succeeded: the grid's first-focus hint is not needed any more.
    bool PlanLoaded = false;
    // Clicks on the grid's cells on the analysis path; the hint shows at the first only.
    int FocusHintCount = 0;
    // Print orientation (1 portrait) and the shifts chosen in the preview.
    int YosiMuki = 1;
    double Hidari = 0;
    double JyouGe = 0;
    int DemoStep = 0;
    // The preview picture's ratio to the printed page, as last set up.
    double PreviewRatio = 1;
    // The preview page last drawn (0 before the first and after the last); not reset on close.
    int PreviewPageNo = 0;
    // A position change asks the next page tick to draw the page shown once more.
    bool KeepPreviewPage = false;

    // The grid (element 0 of fGrid).
    platform::Grid *grid();

    // --- Layout ---
    void LayoutDataGrid();
    void LayoutOuterDataGrid();
    void PlaceOuterBlockLabels(int last);
    void LoadOuterBlockLabels(int last);
    void PlaceHeaderMask();
    void PlaceClassifiedHeaderMask();
    // The multi-value grid's frame below the experiment name, the screen grown where needed.
    void KeepGridClearOfTitle();
    // Where a frame clear of the experiment name begins, in twips from Frame2's top.
    double TitleClearance();
    // The grid's frame no higher than minTop and, the screen growing downwards where needed,
    // inside Frame2.
    void KeepGridFrameInside(double minTop);
    // Every caption box over the grid (block labels, sample and outer-level captions) placed
    // for the grid as it is laid out and scrolled now.
    void PlaceGridCaptions();
    // A caption box over the part of the grid's columns first..last that is in view, so its
    // caption reads wherever the block shows; hidden while none of it does.
    void PlaceCaptionOverColumns(QLineEdit *box, int first, int last);

    // --- Cell editing and clipboard ---
    void CopySelection();
    void PasteSelection();
    void CutSelection();
    // The selection emptied as cut empties it, the clipboard left as it was.
    void DeleteSelection();

    // --- Data file ---
    void mnuHozon();
    void mnuOpen();
    // Writes the grid to DataFileName; false (after telling the user) when it could not.
    bool FileWrite();
    void menuFileIndex_Click(int Index);

    // --- Plan file ---
    // Saves the plan (save-as when it has no file yet) and tells the plan-save dialog whether a
    // plan file was written.
    void cmdKeikakusave_Click();
    // The save-as dialog, then the plan file; false when cancelled or not written.
    bool menuSave();
    void cmdYobidashi_Click();

    // --- Hand-over and navigation ---
    void Command1_Click();
    bool AttnZero();
    // True when every data cell is empty or reads as a number; otherwise, after a message that
    // names the run and the column, the cell is made current and false comes back.
    bool CheckDataCellsAreNumbers();
    // True when the data are small enough for every sum of squares of the analysis to be a
    // number and for every estimate and limit grown from them to be a figure the later screens
    // show (mdlKoteiHei::DataMagnitudeBound), percentages lie within 0 to 100, counts, typed
    // sample counts and the values of the multiple kinds are 0 or more, and the class counts of
    // a run add up to at most its sample count; otherwise, after a message that names the run
    // and the column of the largest value (or of the first cell at fault), that cell is made
    // current and false comes back.
    bool CheckDataMagnitudes();
    // Empty cells among measured values are analysed as zeros, which a value not yet typed would
    // silently become: when there are any, the user is told how many and where the first is,
    // and either goes on with zeros (true) or is taken back to that cell (false).
    bool ConfirmEmptyDataCells();
    // A data cell as the user finds it: its run, and its column by its caption, in the block of
    // its outer level when there are several.
    QString DataCellPlace(int row, int col);
    // Whether the cells of a grid column hold counts of samples or pieces: the class counts of
    // classified counts, the values of simple counts (unless they were marked as percentages)
    // and every value of multiple counts. The sample-count column is not among them.
    bool HoldsCount(int col);
    // Whether the cells of a grid column hold the runs' sample counts the user types when the
    // repetitions vary.
    bool HoldsSampleCount(int col);
    // A data cell refused at next: the message (titled "データの確認"), then the cell made
    // current so the user lands where the figure is to be mended. Returns false, the check's
    // answer.
    bool RefuseDataCell(int row, int col, const QString &message);
    void GoToDataCell(int row, int col);
    void cmdBack_Click();
    void Toolbar2_ButtonClick(const QString &key);
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();
    // One step of the guided demonstration of a worked example: open the example's data, then
    // hand them over.
    void Timer1_Timer();
    // Fits the height of a result screen to its grid flxGrid, so that it ends at row RL, and
    // centres the screen.
    void f6GamenCyousei(platform::Form &screen, int RL);

    // --- Print and preview ---
    void menuFileIndex2_Click(int Index);
    void Toolbar1_ButtonClick(const QString &key);
    void Combo1_Click();
    void Combo2_Click();
    void Command5_Click();
    void Command4_Click();
    void Picture1_LostFocus();
    void Command3_Click();
    void Timer2_Timer();
    // Back from the preview to the data grid, on the screen given.
    static void Cm3(platform::Form &screen);
    // Prints the grid to the printer, or previews it, by bas5BfPrt::PrintTarget; the result is
    // that of the printer document's end (Done for a preview).
    platform::PrintResult Smartprint(platform::PrintTarget &target, double ratio);
    // Pages before the last page of a grid split over pages, without and with outer-factor blocks.
    int HiRiTu();
    int HiRiTuS();
    int CountColumnsOnFirstPage();
    int CountColumnsOnFirstPageGrouped();

    // --- Handlers ---
    void fGrid_Scroll();
    void fGrid_GotFocus();
    void fGrid_MouseUp(int Button);
    // Ctrl+C, Ctrl+X, Ctrl+V (Ctrl+Insert, Shift+Delete, Shift+Insert) and Delete on the grid:
    // copy, cut, paste and delete.
    void fGrid_KeyDown(int &KeyCode, int Shift);
    void fGrid_ColumnsWidened();
    void txtForEdit_Change();
    // A number typed, pasted or read in full-width forms or with blanks around it stands in the
    // cell in one form: its half-width text without the blanks.
    void takeHalfWidthNumber(int row, int col);

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

private:
    void buildToolbar();
    void buildMenus();
    void buildGridArea();
    void LayoutGridForSpec();
    void placeToolbarControls();
    void buildPrintControls();
    void placePreviewControls();
    void redrawPreview();
    void centrePreview();
    int pageCount(int firstPageColumns);
    void PrintDataGridOnePage(platform::PrintTarget &target, double ratio);
    void PreviewDataFirstPage();
    void PreviewDataMiddlePage(int n);
    void PreviewDataLastPage(int m);
    void PreviewOuterFirstPage();
    void PreviewOuterMiddlePage(int n);
    void PreviewOuterLastPage(int n);

    // The save prompt that guards the ways off the screen: true when the calling action may go
    // on (no unsaved edits, "No", or a save that succeeded), false when it must stop.
    bool OfferSave();
    // "上書き保存": the data file known to the screen, else (or for a shipped worked example)
    // the save-as dialog; true when the file was written.
    bool SaveOrSaveAs();
    bool SaveAs();
    bool ReadDataGridFile(const QString &path);
    void OpenWorkedExampleData();
    bool isWorkedExampleFile(const QString &path) const;
    void goToTop();
    void backToLevelStep();
    void exitProgram();

    bool WritePlanFile();
    bool ReadPlanFile();

    platform::FileDialog CommonDialog1{QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*")};
    platform::FileDialog PlanDialog{QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*")};
    // Set while the back action itself unloads the screen, so the unload does not run it again.
    bool m_leaving = false;

    // === Analysis of variance (defined in anova/frm5DBf_anova.cpp) ===========================
    // The sums of squares of the hand-over and the table they build on the analysis-of-variance
    // screen. "No value" (a row that does not apply) counts as 0 wherever it is added.
public:
    double SGokei(int c);
    std::optional<double> AllGokei();
    std::optional<double> AllGokeiT();
    std::optional<double> Sm_A();
    std::optional<int> SmF_A();
    std::optional<double> W(int c);
    std::optional<double> Sx_A(int row, int s);
    std::optional<int> SxF_A(int s);
    std::optional<double> Sx_Aab(int column, int s, int n);
    double DateGokei();
    std::optional<int> StF_A();
    // The last "St" row of the analysis-of-variance table, searching from row 1.
    std::optional<int> StL();
    void LoadWriteDatE1();
    void ProposeInnerPooling();
    void seLecttoE2R();

private:
    // Steps of next after the run data are loaded and checked: the table built, the pooling
    // proposed and the analysis-of-variance screen shown.
    void HandOverToAnova();
    bool CheckAnovaDivisors();
    double ClassColumnTotal(int c);
    std::optional<double> LevelTotalSquared(int column);
    std::optional<double> LevelTotalSquaredSelected(int column, int n);
    std::optional<double> MultiLevelInteractionSquares();
    void FillAnovaTable();
    std::optional<int> FirstErrorDf();
    double FirstErrorSquares();
    void WriteTotalRows();
    double TotalSquares();
    void FillVarianceColumn();
    void RestoreRowOrder();

public:
    // Outer factor R (defined in anova/frm5DBf_outer.cpp): no value without an outer factor.
    std::optional<double> OuterFactorSquares();
    std::optional<double> SubsetOuterFactorSquares(int column, int n);
    std::optional<int> OuterFactorDegreesOfFreedom(int levels);
    std::optional<double> FactorByOuterSquares(int row, int s);
    std::optional<double> SubsetFactorByOuterSquares(int column, int s, int n);
    std::optional<int> FactorByOuterDegreesOfFreedom(int levelsA, int levelsR);
    // The correction term over the runs in which the column has a level.
    double FilledRunsCorrection(int column);

private:
    std::optional<double> MultiLevelInteractionByOuterSquares();
    void FillOuterFactorRows();
    void WriteSecondErrorRow();

public:
    // Split plot (defined in anova/frm5DBf_split.cpp): one error row per series of columns, the
    // outer part's error row and the rows below them.
    void LoadWriteDateBnks();
    void LoadWriteDatEseriesPart(int StartL, int EndL, int eNO, int eNOLRow, int InsuHse);
    // The stage of the series being written: 1, 2 or 3 by its last array column, 0 otherwise.
    int SerchPartsX();
    void WriteOuterSplitErrorRow();
    void WriteSplitTotalRows();
    void ProposeSplitInnerPooling();
    void seLecttoE2RBnks();
    void RestoreSplitRowOrder();
    // The number of series before the one being written.
    int PrecedingSeriesCount = 0;

private:
    double SeriesErrorSquares(int StartL, int EndL);
    double StageGroupSquares(int stage);
    std::optional<std::int64_t> SeriesErrorDf(int StartL, int EndL, int groups);
    int OuterSeriesNumber();
    void FillOuterSplitErrorRow(int StartL, int EndL, int row);
    std::optional<std::int64_t> OuterSplitErrorDf(int StartL, int EndL);
    double OuterSplitErrorSquares(int StartL, int EndL);
    double BetweenCellSquares();
    // === end of the analysis of variance ======================================================

    // === Multi-value path (defined in multivalue/frm5DBf_multivalue.cpp) =====================
private:
    // Next with the multi-value switch on: the grid read into the class arrays, the shares and
    // the empty classes checked, then the table built as on every path.
    void HandOverMultiValueData();
    // Shares of classified measured data outside 0 to 100 %, alone or added up over a sample,
    // are refused with a message naming the run, sample and class.
    bool CheckClassifiedShares();
    // Class totals that leave a class weight without a positive denominator are refused with a
    // message naming the class.
    bool CheckMultiValueWeights();
    // The class weight of the multi-value kinds; no value where its denominator is not positive.
    std::optional<double> MultiValueWeight(int c);
    // === end of the multi-value path ==========================================================
};

#pragma once

#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Shapes.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <array>

class QGroupBox;
class QMenu;
class QPushButton;

namespace platform {
class Grid;
class GridCellEditor;
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The two linear-graph input screens (graph 1 and graph 2) are one design: the same controls,
// the same public variables and operations, the same event handling. Everything they share
// lives here; what differs between the graphs (the drawing, which node box is a vertex, an
// edge or the isolated point, the ends of each edge, a few handler details) is asked of the
// screen through the virtual members. The rest of the program reaches the screen in use
// through basL8Only::LinearGraphForm.
class LinearGraphForm : public platform::Form {
public:
    // Where a node box stands on its graph.
    enum class NodeRole { Vertex, Edge, Isolated };

    // --- Controls, in the order of the screen.
    QPointer<platform::Toolbar> Toolbar2; // "OPEN", "SAVE", "PRINT" and the step placeholders
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> cmdKakutei;
    QPointer<QPushButton> Command1;
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> LabelJmei;
    QPointer<platform::Grid> fGrid;
    QPointer<platform::GridCellEditor> txtForEdit;
    QPointer<QGroupBox> Frame2;           // the drawn graph
    QPointer<platform::Toolbar> Toolbar1; // "cmd5", "cmd4", "cmd3", "BS", "AC"
    QPointer<QPushButton> Command5;       // specification view
    QPointer<QPushButton> Command4;       // input switch
    QPointer<QPushButton> Command3;       // input assistant switch
    platform::ControlArray<platform::Line> Line1{this};
    platform::ControlArray<platform::Shape> Shape1{this};
    platform::ControlArray<QLineEdit> Text1{this}; // node boxes 0..6: box i is array column i + 1
    platform::ControlArray<QLabel> Label1{this};   // the column numbers beside the boxes
    platform::ControlArray<QLabel> Label9{this};   // 0, 1, 2, 3, 5: carry the how-to topics
    QPointer<platform::StatusBar> StatusBar1;
    QPointer<platform::Timer> Timer3; // demonstration, off at load

    // Menus. The file menu's items are indexed by their command code 1 to 7 (see fileMenu()).
    QPointer<QMenu> mnuFile;
    QPointer<QMenu> mnuSentenzHelp;
    platform::ControlArray<QAction> menuSentenzHelpIndex{this}; // 0, 1, 2, 3, 5
    QPointer<QMenu> mnuTemplate;
    QPointer<QAction> Hojyo;
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;
    QPointer<QMenu> mnuKoment;
    QPointer<QAction> komentHyouji;

    // --- Public variables, reached by name by other modules.
    QString stzMyfile;     // the screen's linear-graph file; empty at load
    int Yondahe = 0;       // -1 once input was switched on (closing the tips then offers help)
    int NyuRyokuAsist = 0; // -1 while the input assistant checks every change of a box

    // --- Public operations, reached by name by other modules.
    void mnuHozon();                 // save-as dialog, then the linear-graph file
    void mnuOpen();                  // open dialog, then the linear-graph file
    void Case1Path();                // the running worked example's linear-graph file
    void SetInshiInside(int number); // kept for its callers; does nothing
    // End 1 or 2 of edge box 2, 4 or 5; 0 for any other box or end.
    int S4CoreAorB(int box, int end) const;
    // A four-level entry ("4" and one character) in an edge box: hide its ends or refuse it.
    void taiou4Suijyun(int box);
    // On confirm: every edge box whose entry begins with "4" becomes a four-level column.
    void taiou4SuijyunB();
    // The graph-dependent node checks of the entry check sequences.
    void CyuiCyoutenKomoji(LinearGraphForm &screen, int box);
    void CyuiSenbunSenKyakuAri(LinearGraphForm &screen, int box);
    // The entry checks of a changed box while the assistant is on (InputCyuiBetaB on graph 1,
    // InputCyuiBeta on graph 2).
    virtual void RunEntryChecks(LinearGraphForm &screen, int box) = 0;
    // The entry checks of a box as its role in the graph's design asks: a vertex's, an edge's
    // with the interaction of its two ends, an isolated node's. Boxes outside the graph go
    // unchecked.
    void CheckBoxByRole(LinearGraphForm &screen, int box);

    // --- The graph's shape.
    virtual int graphNumber() const = 0; // 1 or 2
    NodeRole nodeRole(int box) const;
    bool isVertex(int box) const { return nodeRole(box) == NodeRole::Vertex; }
    bool isEdge(int box) const { return nodeRole(box) == NodeRole::Edge; }
    // The file menu's items, indexed 1 to 7 (FileMnuIndex on graph 1, FileMenuIndex on graph 2).
    virtual platform::ControlArray<QAction> &fileMenu() = 0;

    // --- Handlers.
    void cmdKakutei_Click();
    void Command1_Click();
    void cmdBack_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Frame2_Click();
    void Text1_KeyDown(int index, int &KeyCode, int Shift);
    void Text1_KeyPress(int index, int &KeyAscii);
    void Text1_Change(int index);
    void Text1_KeyUp(int index, int &KeyCode, int Shift);
    void Text1_LostFocus(int index);
    void Toolbar1_ButtonClick(const QString &key);
    void Toolbar2_ButtonClick(const QString &key);
    void FileMenu_Click(int index);
    void Hojyo_Click();
    void komentHyouji_Click();
    void menuSentenzHelpIndex_Click(int index);
    void Timer3_Timer();

    // Every arrival from the selection screen starts with input off and the switch reading
    // "入力開始", so that its press switches input on whatever an earlier visit left; the
    // one-time questions of the first press stay asked.
    void StartInputSwitchAfresh();

    // The per-screen counters, for the handlers above (0 at load).
    int AssistToggleCount = 0;
    int InputToggleCount = 0;
    int InputStartCount = 0;
    std::array<int, 2> FirstPressCounts{}; // 0 assistant, 1 input
    int DemoStep = 0;

protected:
    LinearGraphForm() = default;

    // Builds the controls shared by both graphs; each graph then draws itself.
    void build() override;
    void Form_Load() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

    // The graph's own design.
    struct Point {
        double x;
        double y;
    };
    struct Segment {
        Point from;
        Point to;
    };
    virtual std::array<Point, 7> nodePlaces() const = 0;
    virtual std::array<Segment, 3> lines() const = 0;
    virtual std::array<Point, 4> circles() const = 0;
    virtual NodeRole designedRole(int box) const = 0;
    // {end 1, end 2} of edge box 2, 4 or 5.
    virtual std::array<int, 2> edgeEnds(int box) const = 0;
    // Per-graph differences of the handlers.
    virtual void afterConfirm() {}
    virtual void beforeNext() {}
    virtual void keyUpPartners(int box) = 0;
    virtual int lastWorkedExample() const = 0;
    virtual QString fourLevelHelpCaption() const = 0;
    virtual bool hasUnusedFactorPanel() const = 0;
    virtual QString menuCaptionInteraction() const = 0;
    virtual QString menuCaptionLevels() const = 0;

private:
    void buildMenus();
    void buildGraph();
};

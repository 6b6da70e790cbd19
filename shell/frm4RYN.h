#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/PrintTarget.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <deque>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTextEdit;

namespace platform {
struct ItemName;
class StatusBar;
class Timer;
class Toolbar;
} // namespace platform

// The specification screen, first step of the plan path: the experiment's name, the kind of
// sampling data and the four further questions, the notes, and the specification file. Later
// steps read several of its controls directly, so their names are part of the program's
// interface.
class frm4RYN : public platform::FormOf<frm4RYN> {
    friend class platform::FormOf<frm4RYN>;
    frm4RYN() = default;

public:
    // --- Controls, in the order of the screen ---
    QPointer<platform::Toolbar> Toolbar1;
    QPointer<QPushButton> cmdBack;
    QPointer<QPushButton> cmdKakutei;
    QPointer<QPushButton> Command1;

    QPointer<QGroupBox> Frame5; // the question area: questions and notes
    QPointer<QLabel> Label2;
    QPointer<QLineEdit> Text1;

    QPointer<QGroupBox> Frame6; // kind of sampling data
    QPointer<platform::OptionButton> optTanRyou;
    QPointer<QCheckBox> Check2;
    QPointer<platform::OptionButton> optTanKSuu;
    QPointer<platform::OptionButton> optBunRyou;
    QPointer<platform::OptionButton> optBunKSuu;
    QPointer<platform::OptionButton> optTARyou;
    QPointer<platform::OptionButton> optTAKSuu;
    QPointer<QLabel> lblBurKoment;
    QPointer<QLineEdit> TxtBurTi;
    QPointer<QGroupBox> Frame7; // class order, never shown
    QPointer<platform::OptionButton> optRuiSeki;
    QPointer<platform::OptionButton> optDoSu;
    QPointer<QLabel> lblSoukan;

    QPointer<QGroupBox> Frame2; // outer factor
    platform::ControlArray<platform::OptionButton> Option2{this};
    QPointer<QLabel> Label9;
    QPointer<QLineEdit> Text3;

    QPointer<QGroupBox> Frame4; // split plot
    platform::ControlArray<platform::OptionButton> Option4{this};

    QPointer<QGroupBox> Frame3; // repetitions
    platform::ControlArray<platform::OptionButton> Option3{this};
    QPointer<QLineEdit> Text4;
    QPointer<QLabel> Label10;
    QPointer<QLineEdit> Text5;

    QPointer<QGroupBox> Frame8; // comparison with the old levels
    platform::ControlArray<platform::OptionButton> Option5{this};

    platform::ControlArray<QPushButton> cmdSupport{this};

    QPointer<platform::Toolbar> Toolbar2;
    QPointer<QTextEdit> RichTextBox1;
    QPointer<QLineEdit> Text6; // read-out of NotesPosition, never shown
    QPointer<QLineEdit> Text7; // read-out of NotesMaximum, never shown

    QPointer<QFrame> Picture1; // the start hint box
    QPointer<QTextEdit> RichTextBox2;
    QPointer<QCheckBox> CheckOK;
    QPointer<QPushButton> cmdOK;

    QPointer<QGroupBox> Frame1; // the legacy data-kind options, never shown
    platform::ControlArray<platform::OptionButton> Option1{this};
    QPointer<QCheckBox> Check1;
    QPointer<QLineEdit> Text2;

    QPointer<platform::StatusBar> StatusBar1;
    QPointer<platform::Timer> Timer1;

    QPointer<QMenu> FileMenu;
    platform::ControlArray<QAction> FileMenuItem{this};
    QPointer<QMenu> Kstudy; // the worked examples, never shown
    QPointer<QAction> KstudyStart;
    platform::ControlArray<QAction> KstudyItem{this};  // 0..3 the examples' submenus, 4, 5
    platform::ControlArray<QAction> Kstudy1Item{this}; // 0 demonstration, 1 with comments
    platform::ControlArray<QAction> Kstudy2Item{this};
    platform::ControlArray<QAction> Kstudy3Item{this};
    platform::ControlArray<QAction> Kstudy4Item{this}; // 0 only
    QPointer<QLabel> lblKstudy; // carries the worked examples' help topic, never shown
    QPointer<QMenu> mnuHelp;
    QPointer<QAction> mnuHelpSearchForHelpOn;
    QPointer<QAction> mnuHelpAbout;

    // --- Values the screen keeps ---
    // The specification file last opened or saved; empty after every load.
    QString SpecFilePath;
    // Outcome of the last check: -1 failed, 0 passed.
    int NonGo = 0;

    // The notes history: one notes value (the box's HTML) per step. It lives through the
    // screen's unloads for one experiment; a load only sets the maximum back.
    static constexpr int NotesHistoryLast = 100000;
    int NotesPosition = 0;
    int NotesMaximum = 0;
    // A new experiment's notes start a history of their own: no step back reaches the notes of
    // the experiment before. A loaded screen starts it again from the notes it shows.
    void ForgetNotesHistory();
    bool NotesToolbarBusy = false;
    QString notesHistoryEntry(int index) const;

    // --- Checks and derived settings ---
    void BooSotOptNonSelect();
    void frm4ValueSituation();
    void R_settei();
    void Opt3Situation();
    void Opt4Situation();
    void Opt5Situation();

    // --- Specification file ---
    void mnuHozon();
    void mnuOpen();
    // What the user calls the box or option whose value item `item` (from 0) of the
    // specification file holds ("メモ", "実験名"); the plan file names its copies of them so.
    static platform::ItemName SpecItemName(int item);
    // Writes the file at SpecFilePath; false (after telling the user) when it could not.
    bool FileWrite();
    // Reads the file at SpecFilePath into the screen; false (after telling the user, with the
    // screen unchanged) when it could not.
    bool ReadSpecFile();

    // The notes value as the history and the plan snapshot hold it: the notes' rich text, with
    // their formatting.
    QString notesValue() const;
    // Takes either form: rich text (a text that opens as an HTML document does) with its
    // formatting, anything else as plain text, line for line.
    void setNotesValue(const QString &value);
    // Plain text alone, line for line, whatever it looks like.
    void setNotesPlainText(const QString &text);
    // The plain text of a notes value of either form, one line a paragraph, lines ending in
    // CR LF, as the specification file and the plan file keep the notes.
    static QString notesPlainText(const QString &value);

    // --- Printing, run by the print-settings dialog; each tells the user when it failed ---
    // The notes as a document of their own: the selection when there is one, else all of them.
    platform::PrintResult RichPrint();
    // The question area on a white page the size of the printer's paper, without the bars.
    platform::PrintResult Smartprint();

    // --- Start hint box ---
    void ShowStartHint();
    void CloseStartHint();

    // --- Handlers ---
    void Text1_Change();
    void Text1_KeyDown();
    void Text1_LostFocus();
    void KindOption_Click();
    void Check2_Click();
    void TxtBurTi_Change();
    void Text5_Change();
    void Option2_Click(int Index);
    void Text3_Change();
    void Option4_Click(int Index);
    void Option3_Click(int Index);
    void Option3_KeyPress(int Index);
    void Text4_Change();
    void Option5_Click(int Index);
    void Option1_Click(int Index);
    void cmdOK_Click();
    void cmdKakutei_Click();
    void Command1_Click();
    void cmdBack_Click();
    void cmdSupport_Click(int Index);
    void FileMenuItem_Click(int Index);
    void Toolbar1_ButtonClick(const QString &key);
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();
    void KstudyStart_Click();
    void KstudyItem_Click(int Index);
    void Kstudy1Item_Click(int Index);
    void Kstudy2Item_Click(int Index);
    void Kstudy3Item_Click(int Index);
    void Kstudy4Item_Click(int Index);
    void Timer1_Timer();

    void RichTextBox1_Change();
    void RichTextBox1_KeyPress();
    void RichTextBox1_MouseDown();
    void RichTextBox1_MouseUp();
    void RichTextBox1_SelChange();
    void Toolbar2_ButtonClick(const QString &key);

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void Form_Click() override;

private:
    void buildMenus();
    void buildToolbar1();
    void buildQuestions();
    void buildNotes();
    void buildHintBox();
    void buildLegacyFrame();
    void wireHandlers();
    void wireNotes();

    void MapKindToLegacyOptions();
    void applyKindRules();
    void showKindDescription();
    void OpenWorkedExampleSpec();
    void saveOrSaveAs();
    bool isWorkedExampleFile(const QString &path) const;

    // --- Worked examples ---
    void wireWorkedExamples();
    // Worked example n played as a demonstration, after the user agrees.
    void StartWorkedExample(int n);
    // Worked example n followed with comments.
    void FollowWorkedExample(int n);
    // The step the demonstration script runs at its next tick; 0 before the first.
    int DemoStep = 0;

    // The file's items taken from the screen, or read from a file before they are applied.
    struct SpecValues;
    void FillSpecValues(SpecValues &values) const;
    void ApplySpecValues(const SpecValues &values);

    // What a history step is recorded from: the notes and the selection.
    struct NotesState {
        QString value;
        int position = 0;
        int anchor = 0;
        bool operator==(const NotesState &) const = default;
    };
    NotesState currentNotesState() const;
    void resetNotesState();
    void startNotesHistory();
    void advanceNotesPosition();
    void storeNotesEntry(int index, const QString &value);
    void NotesUndo();
    void NotesRedo();
    void NotesCut();
    void NotesCopy();
    void NotesPaste();
    void showNotesCounters();
    void updateNotesHistoryButtons();

    // The name box shows the placeholder: "実験名" in regular weight.
    bool showsNamePlaceholder() const;
    void putNamePlaceholder();

    platform::FileDialog CommonDialog1{QString()};
    // Entries 0 .. size()-1 of the notes history; entries beyond are empty.
    std::deque<QString> m_notesHistory;
    // A mouse press in the notes lets the selection change it causes rewrite the current step.
    bool m_notesClickPending = false;
    // The state last recorded, so that the several signals of one edit make one step.
    std::optional<NotesState> m_lastNotesState;
};

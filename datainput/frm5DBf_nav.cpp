// The data input screen's ways out and remaining commands: back with its questions, the
// unload guard, next up to the checks of the data, the toolbar, the help menu, the guided
// demonstration, and the height fit that the result screens borrow.

#include "datainput/frm5DBf.h"

#include "anova/basMltiR.h"

#include "datainput/basSuj.h"

#include "datainput/basDateInput.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/mdlProTect_data.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/mdlProTect.h"
#include "multivalue/basKRBnRui.h"
#include "platform/AppInfo.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "shell/basAll.h"
#include "shell/basApi.h"
#include "shell/basCmdBack.h"
#include "shell/basHelpMenu.h"
#include "shell/basMenue.h"
#include "shell/frm0Start.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QWidget>

#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

void frm5DBf::Form_Unload(int &Cancel) {
    if (m_leaving)
        return;
    // Closing the window, "トップへ" and any other unload from outside: unsaved edits are
    // offered for saving, and Cancel (or a save that did not happen) keeps the screen.
    txtForEdit->commit();
    if (!OfferSave()) {
        Cancel = 1;
        return;
    }
    ChangeCount = 0;
    if (!basCmdBack::AnalysisMode)
        cmdBack_Click();
}

void frm5DBf::cmdBack_Click() {
    txtForEdit->commit();
    if (!OfferSave())
        return;

    // The edits are dealt with (saved, or "No" to saving them) only once the screen is left: the
    // plan question's Cancel keeps the user, and the edits, on the grid.
    const auto leave = [this](const std::function<void()> &move) {
        ChangeCount = 0;
        m_leaving = true;
        move();
        m_leaving = false;
        PlanCalledUp = false;
        mdlProTect::LoadingFlag = 0;
    };

    if (PlanCalledUp) {
        const platform::MsgResult answer = platform::MsgBox(
            QStringLiteral("計画を確認しますか？"), platform::MsgButtons::YesNoCancel,
            platform::MsgIcon::None, QStringLiteral("計画の確認"));
        if (answer == platform::MsgResult::Yes) {
            leave([this] { backToLevelStep(); });
        } else if (answer == platform::MsgResult::No) {
            leave([] { basMenue::GoToTop(5); });
        } else {
            // The plan question is asked once: the next back goes straight to the top. The
            // call-up is over either way, so its loading flag goes too.
            PlanCalledUp = false;
            mdlProTect::LoadingFlag = 0;
        }
        return;
    }
    if (basCmdBack::AnalysisMode) {
        leave([this] {
            Unload();
            frm0Start::instance().Show();
        });
        return;
    }
    leave([this] { backToLevelStep(); });
}

void frm5DBf::backToLevelStep() {
    basCmdBack::BackToLevelStep(*this, frm2SujHyoki::instance());
}

void frm5DBf::goToTop() {
    txtForEdit->commit();
    if (!OfferSave())
        return;
    ChangeCount = 0;
    basMenue::GoToTop(5);
}

void frm5DBf::exitProgram() {
    txtForEdit->commit();
    if (!OfferSave())
        return;
    basMenue::ExitProgram();
}

void frm5DBf::Command1_Click() {
    txtForEdit->commit();
    if (!OfferSave())
        return;
    // The checks name cells by the layout's blocks, which the last hand-over's averaging of
    // varying repetitions narrowed to one column.
    basMltiR::RestoreLayoutRepetitions();
    // A typo must not reach the sums as a zero: nothing is analysed until every cell reads.
    if (!CheckDataCellsAreNumbers() || !CheckDataMagnitudes())
        return;
    // The sums must see the final level codes: the secondary factors split into columns of
    // their own.
    basSuj::RefreshSecondaryAssignment();
    // The edits stay counted through the checks below: every refusal and the empty-cell
    // question's "いいえ" return to the grid, and only the hand-over that goes on to the
    // analysis of variance deals with them.

    if (basKRBnRui::MultiValueMode) {
        if (ConfirmEmptyDataCells())
            HandOverMultiValueData();
        return;
    }
    // Every hand-over reads the grid's own columns (restored above), then averages varying
    // repetitions afresh.
    basDateInput::DimensionRunData();
    basCyk8::CaptureLevelMatrix();
    basDateInput::LoadRunData();
    mdlProTect::CheckRepetitionCounts();
    // Told only once the counts hold: they say which repetition cells a run has.
    if (mdlProTect::RepetitionError == 1 || !ConfirmEmptyDataCells())
        return;
    basMltiR::AverageRepeats();
    basMltiR::BuildCumulativeClassSums();
    basDateInput::BuildClassData();
    if (!AttnZero()) {
        grid()->setFocus(Qt::OtherFocusReason);
        return;
    }
    HandOverToAnova();
}

bool frm5DBf::CheckDataCellsAreNumbers() {
    platform::Grid *table = grid();
    // The grid read each text as it was set: an empty cell (blanks alone included) as the
    // layout's zero, a text that is not wholly one number ("49,9", "12abc") as none, so a
    // figure typed wrong is never analysed as the part of it that reads.
    for (int row = table->FixedRows(); row < table->Rows(); ++row)
        for (int col = table->FixedCols(); col < table->Cols(); ++col) {
            if (table->NumberMatrix(row, col))
                continue;
            return RefuseDataCell(row, col,
                                  QStringLiteral("%1のデータ「%2」は数値として読めません。"
                                                 "数値を入力し直してください。")
                                      .arg(DataCellPlace(row, col), table->TextMatrix(row, col)));
        }
    return true;
}

namespace {

// Whether a sample of classified measured shares is wholly empty: every share of the sample the
// cell belongs to. Its shares add up to its whole, so such a sample is one not yet typed, where a
// single empty class beside typed ones is the zero share it reads as.
bool shareSampleIsEmpty(const platform::Grid &table, int row, int col) {
    const int classes = basKRBnRui::ClassifiedClassCount;
    if (classes < 1)
        return false;
    const int first = col - (col - 1) % classes;
    for (int c = first; c < first + classes && c < table.Cols(); ++c)
        if (!table.TextMatrix(row, c).trimmed().isEmpty())
            return false;
    return true;
}

// Whether an empty cell is more likely a value not yet typed than a zero: a cell of measured
// values, one observation of a repetition or sample, or a share of a sample whose shares are all
// empty. In the class columns of counted kinds and among the typed shares of a sample an empty
// class is the zero it reads as; the sample-count column has its own check; and with varying
// repetitions the cells beyond a run's count hold no observation at all.
bool holdsMeasuredValue(const platform::Grid &table, int row, int col) {
    if (basKRBnRui::MultiValueMode) {
        if (col > basKRBnRui::DataColumnCount())
            return false;
        if (basKRBnRui::MeasuredClassMode)
            return shareSampleIsEmpty(table, row, col);
        return basKRBnRui::MultiMeasuredMode;
    }
    if (mdlDeclare::SimpleClassCount != 1 || frm4RYN::instance().optTanKSuu->value())
        return false;
    const int width = basDateInput::BlockWidth();
    if (width <= 1)
        return false;
    const int m = (col - 1) % width + 1;
    if (m == width)
        return false;
    if (mdlDeclare::SampleCountVaries != 1)
        return true;
    const int countColumn = col - m + width;
    return m <= table.NumberMatrix(row, countColumn).value_or(0.0);
}

} // namespace

bool frm5DBf::ConfirmEmptyDataCells() {
    platform::Grid *table = grid();
    int empty = 0;
    int firstRow = 0;
    int firstCol = 0;
    for (int row = table->FixedRows(); row < table->Rows(); ++row)
        for (int col = table->FixedCols(); col < table->Cols(); ++col) {
            if (!table->TextMatrix(row, col).trimmed().isEmpty() ||
                !holdsMeasuredValue(*table, row, col))
                continue;
            if (empty++ == 0) {
                firstRow = row;
                firstCol = col;
            }
        }
    if (empty == 0)
        return true;
    const platform::MsgResult answer = platform::MsgBox(
        QStringLiteral("データの空欄が %1 か所あります（最初は%2）。空欄は 0 として解析しますが、"
                       "よろしいですか？「いいえ」を選ぶとその欄に戻ります。")
            .arg(empty)
            .arg(DataCellPlace(firstRow, firstCol)),
        platform::MsgButtons::YesNo, platform::MsgIcon::Question, QStringLiteral("データの確認"));
    if (answer == platform::MsgResult::Yes)
        return true;
    GoToDataCell(firstRow, firstCol);
    return false;
}

bool frm5DBf::AttnZero() {
    const int classes =
        basKRBnRui::MultiValueMode
            ? basKRBnRui::ClassifiedClassCount -
                  (basKRBnRui::MeasuredClassMode ? basDateInput::AccumulationOffset : 0)
            : mdlDeclare::SimpleClassCount - basDateInput::AccumulationOffset;
    int empty = 0;
    for (int c = 1; c <= classes; ++c) {
        const double total = basKRBnRui::MultiValueMode ? basKRBnRui::ClassTotal(c)
                                                        : basDateInput::ClassDataTotal(c);
        if (total == 0)
            ++empty;
    }
    if (empty == 0)
        return true;
    platform::MsgBox(QStringLiteral("少なくとも一組目の分類欄にデータが一つも無く解析が出来ません。"
                                    "分類をやり直してください。"),
                     platform::MsgButtons::OK, platform::MsgIcon::Critical,
                     QStringLiteral("分類設定"));
    return false;
}

void frm5DBf::Toolbar2_ButtonClick(const QString &key) {
    if (key == QStringLiteral("OPEN"))
        menuFileIndex_Click(1);
    else if (key == QStringLiteral("SAVE"))
        menuFileIndex_Click(2);
    else if (key == QStringLiteral("PRINT"))
        menuFileIndex2_Click(0);
    else if (key == QStringLiteral("CUT"))
        CutSelection();
    else if (key == QStringLiteral("COPY"))
        CopySelection();
    else if (key == QStringLiteral("PASTE"))
        PasteSelection();
}

void frm5DBf::mnuHelpSearchForHelpOn_Click() {
    basHelpMenu::SearchForHelpOn(*this);
}

void frm5DBf::mnuHelpAbout_Click() {
    basHelpMenu::ShowVersion();
}

// The demonstration clicks the toolbar's "OPEN" button, which reads the worked example's data
// file; its reader starts the timer again, and the script goes on to click next.
void frm5DBf::Timer1_Timer() {
    if (basApi::AutoRunCase >= 1 && basApi::AutoRunCase <= 4) {
        switch (DemoStep) {
        case 1:
            basApi::MoveCursorToControlOffset(*this, Toolbar2, 175, 165);
            break;
        case 2:
        case 5:
            basApi::LeftButtonDown();
            break;
        case 3:
            basApi::LeftButtonUp();
            Timer1->setEnabled(false);
            break;
        case 4:
            basApi::MoveCursorToControlPart(*this, Command1, 0, 0, 2, 2);
            break;
        case 6:
            basApi::LeftButtonUp();
            break;
        default:
            break;
        }
    }
    if (++DemoStep > 10) {
        Timer1->setEnabled(false);
        DemoStep = 0;
    }
}

void frm5DBf::f6GamenCyousei(platform::Form &screen, int RL) {
    auto *table = qobject_cast<platform::Grid *>(screen.controlByName(QStringLiteral("flxGrid")));
    if (table && RL >= 0 && RL < table->Rows()) {
        const double bottom = platform::topTwips(table) + platform::heightTwips(table);
        const double rowPos = table->RowPos(RL);
        if (rowPos < bottom)
            screen.setHeight(screen.height() - (bottom - rowPos));
    }
    const QSize display = platform::screenSizeTwips();
    screen.setTop((display.height() - screen.height()) / 2);
    screen.setLeft((display.width() - screen.width()) / 2);
}

// The plan file: everything decided before data input (specification, linear graph, array,
// level values), written from the plan snapshots and called up into the plan screens without
// showing them, after which the data grid is laid out anew for the called-up plan.

#include "datainput/frm5DBf.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/mdlProTect.h"
#include "platform/GridCellEditor.h"
#include "platform/ItemLineText.h"
#include "shell/basAll.h"
#include "shell/basCmdBack.h"
#include "shell/frm2tHozon.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

#include <vector>

namespace {

enum class Form { Text, Flag, Number };

// The form of each item of a snapshot, by item number from 1.
const std::vector<Form> SpecForms = {
    Form::Text, Form::Text, Form::Flag, Form::Flag, Form::Flag,   Form::Flag,
    Form::Flag, Form::Flag, Form::Flag, Form::Flag, Form::Flag,   Form::Flag,
    Form::Flag, Form::Flag, Form::Flag, Form::Flag, Form::Number, Form::Text,
    Form::Text, Form::Text, Form::Text, Form::Flag, Form::Flag,   Form::Flag,
};
const std::vector<Form> ArrayForms = {
    Form::Text, Form::Text, Form::Text, Form::Text,   Form::Text, Form::Text,
    Form::Text, Form::Flag, Form::Flag, Form::Number, Form::Text, Form::Number,
};

bool fits(const platform::ItemValue &item, Form form) {
    if (std::holds_alternative<std::monostate>(item))
        return true; // an item never filled reads back as nothing
    switch (form) {
    case Form::Text:
        return std::holds_alternative<QString>(item);
    case Form::Flag:
        return std::holds_alternative<bool>(item);
    case Form::Number:
        return std::holds_alternative<double>(item);
    }
    return false;
}

// Everything a plan file holds, read before any of it is applied.
struct PlanValues {
    std::array<platform::ItemValue, 31> spec;
    std::array<platform::ItemValue, 21> graphChoice;
    std::array<platform::ItemValue, 29> graphTable;
    std::array<platform::ItemValue, 18> array;
    basCmdBack::ArrayLabelTable labels;
    std::array<std::array<QString, 7>, 8> levels;
    int rows = 0;
    int cols = 0;
    basSuj::LevelGridTable levelGrid;
    std::array<platform::ItemValue, 8> arrayTexts;
};

// Reads the plan file whole; the error names the first item that is missing or of the wrong
// form.
QString readPlan(const QString &path, PlanValues &plan) {
    platform::ItemReader reader = platform::ItemReader::fromFile(path);
    QString error;
    const auto take = [&](Form form) -> platform::ItemValue {
        platform::ItemValue item = reader.readAny();
        if (error.isEmpty() && reader.ok() && !fits(item, form))
            error = QStringLiteral("計画ファイルの項目 %1 を読めません。").arg(reader.itemsRead());
        return item;
    };
    for (size_t i = 1; i <= SpecForms.size(); ++i)
        plan.spec[i] = take(SpecForms[i - 1]);
    for (int i = 1; i <= 2; ++i)
        plan.graphChoice[i] = take(Form::Flag);
    for (int i = 1; i <= 17; ++i)
        plan.graphTable[i] = take(Form::Text);
    for (size_t i = 1; i <= ArrayForms.size(); ++i)
        plan.array[i] = take(ArrayForms[i - 1]);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r) {
            plan.labels[r][c] = reader.readText();
            plan.levels[r][c] = reader.readText();
        }
    plan.rows = reader.readInt32();
    plan.cols = reader.readInt32();
    if (reader.ok() && error.isEmpty() &&
        (plan.rows < 0 || plan.rows > 51 || plan.cols < 2 || plan.cols > 51))
        error = QStringLiteral("計画ファイルの水準表の大きさ (%1 行 %2 列) を読めません。")
                    .arg(plan.rows)
                    .arg(plan.cols);
    if (error.isEmpty())
        for (int r = 0; r < plan.rows; ++r)
            for (int c = 2; c < plan.cols; ++c)
                plan.levelGrid[r][c] = reader.readText();
    for (int i = 1; i <= 7; ++i)
        plan.arrayTexts[i] = take(Form::Text);
    if (!reader.ok())
        return reader.error();
    return error;
}

} // namespace

void frm5DBf::cmdKeikakusave_Click() {
    bool saved = false;
    if (PlanFileName.isEmpty()) {
        S = 1;
        saved = menuSave();
    } else {
        S = 0;
        saved = WritePlanFile();
    }
    // The plan-save dialog goes on only after a plan file was written: a cancelled or failed
    // save leaves the user in the dialog.
    frm2tHozon::object().PP = saved ? 1 : 0;
}

bool frm5DBf::menuSave() {
    const std::optional<QString> name = PlanDialog.showSave(window());
    if (!name || name->isEmpty())
        return false;
    PlanFileName = *name;
    return WritePlanFile();
}

bool frm5DBf::WritePlanFile() {
    basAll::SnapshotSpecState();
    basAll::SnapshotGraphState(2);
    basAll::SnapshotArrayState();
    basCyk8::CaptureLevelMatrix();
    basSuj::SaveLevelGridSnapshot();

    platform::ItemWriter writer;
    for (size_t i = 1; i <= SpecForms.size(); ++i) {
        const platform::ItemValue &item = basAll::SpecSnapshot[i];
        const auto *notes = i == 2 ? std::get_if<QString>(&item) : nullptr;
        // The plan keeps the notes as plain text.
        if (notes)
            writer.addText(frm4RYN::notesPlainText(*notes));
        else
            writer.add(item);
    }
    for (int i = 1; i <= 2; ++i)
        writer.add(basAll::GraphChoiceSnapshot[i]);
    for (int i = 1; i <= 17; ++i)
        writer.add(basAll::GraphTableSnapshot[i]);
    for (size_t i = 1; i <= ArrayForms.size(); ++i)
        writer.add(basAll::ArraySnapshot[i]);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r) {
            writer.addText(basCmdBack::ArrayLabelSnapshot[r][c]);
            writer.addText(basCyk8::CellText(basCyk8::LevelMatrix[r][c]));
        }
    writer.addInteger(basSuj::LevelGridRows);
    writer.addInteger(basSuj::LevelGridCols);
    for (int r = 0; r < basSuj::LevelGridRows; ++r)
        for (int c = 2; c < basSuj::LevelGridCols; ++c)
            writer.addText(basSuj::LevelGridSnapshot[r][c]);
    for (int i = 1; i <= 7; ++i)
        writer.add(basAll::ArrayTextSnapshot[i]);

    const platform::FileResult written = writer.writeTo(PlanFileName);
    if (!written) {
        platform::MsgBox(written.message, platform::MsgButtons::OK);
        return false;
    }
    platform::MsgBox(S == 1 ? QStringLiteral("計画を保存しました")
                            : QStringLiteral("計画を上書きしました"),
                     platform::MsgButtons::OK);
    return true;
}

void frm5DBf::cmdYobidashi_Click() {
    // A plan call-up lays the grid out anew: unsaved data are offered for saving first.
    txtForEdit->commit();
    if (!OfferSave())
        return;
    ChangeCount = 0;

    basCmdBack::AnalysisMode = true;
    PlanCalledUp = true;
    const std::optional<QString> name = PlanDialog.showOpen(window());
    if (!name || name->isEmpty()) {
        PlanCalledUp = false;
        return;
    }
    const QString previous = PlanFileName;
    PlanFileName = *name;
    if (!ReadPlanFile()) {
        PlanFileName = previous;
        PlanCalledUp = false;
        return;
    }
    // The grid follows the called-up plan: the screen is laid out again from scratch.
    m_leaving = true;
    Unload();
    m_leaving = false;
    Show();
    PlanLoaded = true;
}

bool frm5DBf::ReadPlanFile() {
    PlanValues plan;
    const QString error = readPlan(PlanFileName, plan);
    if (!error.isEmpty()) {
        platform::MsgBox(error, platform::MsgButtons::OK);
        return false;
    }

    mdlProTect::LoadingFlag = -1;
    basAll::SpecSnapshot = plan.spec;
    basAll::GraphChoiceSnapshot = plan.graphChoice;
    basAll::GraphTableSnapshot = plan.graphTable;
    basAll::ArraySnapshot = plan.array;
    basCmdBack::ArrayLabelSnapshot = plan.labels;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 7; ++c)
            basCyk8::LevelMatrix[r][c] = plan.levels[r][c];
    basSuj::LevelGridRows = plan.rows;
    basSuj::LevelGridCols = plan.cols;
    basSuj::LevelGridSnapshot = plan.levelGrid;
    basAll::ArrayTextSnapshot = plan.arrayTexts;

    // Every item has the form its control takes, so the restores cannot stop half way.
    if (!basAll::RestoreSpecState() || !basAll::RestoreGraphState(2) ||
        !basAll::RestoreArrayState()) {
        platform::MsgBox(QStringLiteral("計画ファイルの内容を画面に戻せませんでした。"),
                         platform::MsgButtons::OK);
        return false;
    }
    frm4RYN &spec = frm4RYN::instance();
    spec.frm4ValueSituation();
    spec.Opt3Situation();
    basCyk8::ShowLevelMatrix();
    mdlDeclare::ReadSpecOptions();
    mdlDeclare::SetAnovaRowConstants();
    spec.R_settei();
    basSuj::BuildLevelGrid();
    basSuj::RestoreLevelGridSnapshot();
    if (basBnksDeclare::SplitPlotMode) {
        frm3Ck &array = frm3Ck::instance();
        basBnksDeclare::ShowSplitGroupsOnLoad(array);
        basBnksDeclare::SelectSplitPattern(array.BuN);
        basBnksDeclare::SizeSplitGroups(array);
    }
    LabelJmei->setText(mdlDeclare::ExperimentName);
    spec.Text1->setText(mdlDeclare::ExperimentName);
    frm2SujHyoki::instance().LabelJmei->setText(mdlDeclare::ExperimentName);
    return true;
}

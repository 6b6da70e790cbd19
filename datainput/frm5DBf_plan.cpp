// The plan file: everything decided before data input (specification, linear graph, array,
// level values), written from the plan snapshots and called up into the plan screens without
// showing them, after which the data grid is laid out anew for the called-up plan.

#include "datainput/frm5DBf.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/basSuj.h"
#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/mdlProTect.h"
#include "platform/GridCellEditor.h"
#include "platform/ItemLineText.h"
#include "platform/TakenCounts.h"
#include "results/basFrmEGlf.h"
#include "shell/SpecLimits.h"
#include "shell/basAll.h"
#include "shell/basCmdBack.h"
#include "shell/basMenue.h"
#include "shell/frm2tHozon.h"
#include "shell/frm4RYN.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

#include <array>
#include <iterator>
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

// The plan's items by the boxes and cells whose values they are, as the screens of the plan
// name them: the specification's answers (in the specification file's names, the plan keeping
// them in another order), the graph choice, the linear graph's boxes and factor table, the
// array, its cells, the level-values grid and the array's headings again. The level-values
// grid is named by the grid on the screen.
platform::ItemName planItemName(int item) {
    // The specification file's item for each of the plan's first 23 items.
    static const int specItems[] = {12, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                    19, 20, 21, 22, 11, 13, 14, 15, 16, 17, 18};
    if (item < 0)
        return {};
    if (item < int(std::size(specItems)))
        return frm4RYN::SpecItemName(specItems[item]);
    if (item == 23)
        return {QStringLiteral("入れ子の因子の割付"), {}};
    if (item < 26)
        return {QStringLiteral("線点図の選択「%1」").arg(QChar(u'１' + item - 24)), {}};
    if (item < 33)
        return basStzLandSave::NodeBoxName(item - 26);
    if (item < 40)
        return basStzLandSave::FactorTableCellName(item - 32, 2);
    if (item < 43)
        return basStzLandSave::FactorTableCellName(8, item - 40);
    if (item < 50)
        return frm3Ck::HeadingName(item - 43);
    switch (item) {
    case 50:
        return {QStringLiteral("分割法"), {}};
    case 51:
        return {QStringLiteral("分割パターンのボタンが押せるか"), {}};
    case 52:
        return {QStringLiteral("分割パターンのボタンの色"), {}};
    case 53:
        return frm3Ck::SplitButtonName();
    case 54:
        return {QStringLiteral("分割パターンの番号"), {}};
    default:
        break;
    }
    if (item < 55 + 7 * 8 * 2) {
        const int cell = (item - 55) / 2;
        platform::ItemName name = frm3Ck::CellName(cell % 8, cell / 8);
        if ((item - 55) % 2 == 1)
            name.box += QStringLiteral("の水準番号");
        return name;
    }
    if (item == 167)
        return {QStringLiteral("水準値の表の行数"), {}};
    if (item == 168)
        return {QStringLiteral("水準値の表の列数"), {}};
    const int perRow = basSuj::LevelGridCols - 2;
    const int levelItems = perRow > 0 ? basSuj::LevelGridRows * perRow : 0;
    if (item < 169 + levelItems)
        return basSuj::LevelValueName((item - 169) / perRow, 2 + (item - 169) % perRow);
    if (item < 169 + levelItems + 7)
        return frm3Ck::HeadingName(item - 169 - levelItems);
    return {};
}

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
    platform::ItemReader reader = platform::ItemReader::fromFile(path, planItemName);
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
    // The level grid's extent: at most the snapshot's 51 rows and 51 columns.
    plan.rows = reader.readWholeIn(0, 51);
    plan.cols = reader.readWholeIn(2, 51);
    for (int r = 0; r < plan.rows; ++r)
        for (int c = 2; c < plan.cols; ++c)
            plan.levelGrid[r][c] = reader.readText();
    for (int i = 1; i <= 7; ++i)
        plan.arrayTexts[i] = take(Form::Text);
    reader.finish();
    // A wrong form is only noted while the reader is still well, so it is the first failure.
    return error.isEmpty() ? reader.error() : error;
}

QString textOf(const platform::ItemValue &item) {
    if (const QString *text = std::get_if<QString>(&item))
        return *text;
    return platform::itemText(item);
}

QString unrestorable(int item, const platform::ItemValue &value) {
    return QStringLiteral("計画ファイルの項目 %1 の値「%2」は画面に戻せません。")
        .arg(item)
        .arg(textOf(value));
}

// The items of the specification's four count boxes.
constexpr std::array<int, 4> PlanCountItems = {18, 19, 20, 21};

bool chosen(const PlanValues &plan, int item) {
    const bool *value = std::get_if<bool>(&plan.spec[static_cast<std::size_t>(item)]);
    return value && *value;
}

// The count boxes as the plan holds them, with the answers that decide which are in use.
SpecLimits::CountTexts countTexts(const PlanValues &plan) {
    const std::array<bool, 6> kinds = {chosen(plan, 3), chosen(plan, 4), chosen(plan, 5),
                                       chosen(plan, 6), chosen(plan, 7), chosen(plan, 8)};
    return {textOf(plan.spec[18]),
            textOf(plan.spec[19]),
            textOf(plan.spec[20]),
            textOf(plan.spec[21]),
            kinds[3],
            SpecLimits::CountsInUse(kinds, chosen(plan, 9), chosen(plan, 12)),
            true};
}

// An earlier version's fraction in a count box the answers use goes into the box as the count
// it is taken for; the counts taken are returned for the user to be told.
std::vector<platform::TakenCount> takeCounts(PlanValues &plan) {
    SpecLimits::CountTexts counts = countTexts(plan);
    const std::vector<platform::TakenCount> taken =
        SpecLimits::TakeCountItems(counts, PlanCountItems, QStringLiteral("計画ファイルの"));
    const QString *const texts[4] = {&counts.classes, &counts.outerLevels, &counts.count,
                                     &counts.maximum};
    for (std::size_t i = 0; i < 4; ++i)
        if (textOf(plan.spec[static_cast<std::size_t>(PlanCountItems[i])]) != *texts[i])
            plan.spec[static_cast<std::size_t>(PlanCountItems[i])] = *texts[i];
    return taken;
}

// Checks every value the restores will write before the first screen changes: what a restore
// would refuse, counts beyond what the specification screen accepts, level codes beyond the
// array's. A plan that passes cannot stop half way through its restore.
QString checkPlan(const PlanValues &plan) {
    if (const int i = basAll::UnrestorableSpecItem(plan.spec))
        return unrestorable(i, plan.spec[i]);
    if (const int i = basAll::UnrestorableGraphChoiceItem(plan.graphChoice, 2))
        return unrestorable(24 + i, plan.graphChoice[i]);
    if (const int i = basAll::UnrestorableArrayItem(plan.array))
        return unrestorable(43 + i, plan.array[i]);
    // The plan was confirmed on the specification screen before it was saved, and its restore
    // lays the grids out without that confirmation: its answers must pass every check of it.
    struct Group {
        int first, last;
        const char *name;
    };
    for (const Group &g : {Group{3, 8, "サンプリングデータの性質"}, Group{9, 10, "外側因子の有無"},
                           Group{13, 14, "分割法の有無"}, Group{15, 16, "旧水準との比較の有無"}}) {
        bool any = false;
        for (int i = g.first; i <= g.last; ++i)
            any = any || chosen(plan, i);
        if (!any)
            return QStringLiteral("計画ファイルの項目 %1～%2（%3）のどれも選ばれていません。")
                .arg(g.first)
                .arg(g.last)
                .arg(QString::fromUtf8(g.name));
    }
    const QString counts = SpecLimits::CountItemsProblem(countTexts(plan), PlanCountItems);
    if (!counts.isEmpty())
        return QStringLiteral("計画ファイルの%1").arg(counts);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r)
            if (!basCyk8::IsLevelCodeText(plan.levels[r][c]))
                return unrestorable(56 + 16 * c + 2 * r + 1, plan.levels[r][c]);
    return QString();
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

    platform::ItemWriter writer(planItemName);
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

    basCmdBack::AnalysisMode = true;
    PlanCalledUp = true;
    const std::optional<QString> name = PlanDialog.showOpen(window());
    if (!name || name->isEmpty()) {
        PlanCalledUp = false;
        return;
    }
    if (!platform::readUnderName(PlanFileName, *name, [this] { return ReadPlanFile(); })) {
        PlanCalledUp = false;
        return;
    }
    // The grid follows the called-up plan: the screen is laid out again from scratch, and the
    // edits it held were offered for saving above. A cancelled or refused call-up keeps them.
    ChangeCount = 0;
    m_leaving = true;
    Unload();
    m_leaving = false;
    Show();
    PlanLoaded = true;
}

bool frm5DBf::ReadPlanFile() {
    PlanValues plan;
    QString error = readPlan(PlanFileName, plan);
    if (error.isEmpty())
        error = checkPlan(plan);
    if (!error.isEmpty()) {
        // Nothing has been applied: every screen and snapshot is as it was.
        platform::MsgBox(error, platform::MsgButtons::OK);
        return false;
    }
    const std::vector<platform::TakenCount> taken = takeCounts(plan);

    // The plan sets the design whole: nothing of the experiment before stays beside it.
    mdlDeclare::ForgetSpecSettings();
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

    // checkPlan has refused every item a restore could refuse, so none of them stops half way.
    [[maybe_unused]] const bool restored =
        basAll::RestoreSpecState() && basAll::RestoreGraphState(2) && basAll::RestoreArrayState();
    Q_ASSERT(restored);
    frm4RYN &spec = frm4RYN::instance();
    // The notes' history begins at the plan's notes: the notes on the screen before the restore
    // were the experiment before's, and no step back leads to them.
    spec.ForgetNotesHistory();
    spec.frm4ValueSituation();
    spec.Opt3Situation();
    spec.Opt5Situation();
    // The restore sets the name box only when its text differs, so the name is taken from it.
    mdlDeclare::ExperimentName = spec.Text1->text();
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
    basFrmEGlf::ForgetOldLevelComparison();
    // The screens' files were the earlier experiment's; the plan file is this one's.
    const QString planFile = PlanFileName;
    basMenue::ForgetFileNames();
    PlanFileName = planFile;
    LabelJmei->setText(mdlDeclare::ExperimentName);
    spec.Text1->setText(mdlDeclare::ExperimentName);
    frm2SujHyoki::instance().LabelJmei->setText(mdlDeclare::ExperimentName);
    platform::tellTakenCounts(taken);
    return true;
}

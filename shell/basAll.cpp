/*
 * Carries the answers of the plan screens into flat item arrays and back again. Each snapshot
 * reads controls into fixed slots, and the restore of the same screen writes those slots back
 * through the asBool, asInt and asText conversions, so a slot number has to change in both, and in
 * the Unrestorable function that checks it. Those checks take an array as argument and touch no
 * control, which lets a plan be judged before the first write. The graph functions also make the
 * selection screen's choice effective before they read or write the graph.
 */
#include "shell/basAll.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/SelectLinearGraph.h"
#include "lineargraph/basGandS2.h"
#include "lineargraph/frm1SseLect.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "shell/basL8Only.h"
#include "shell/frm4RYN.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <limits>
#include <optional>

namespace basAll {

// SnapshotSpecState writes slots 1 to 24 and leaves the others as they were.
std::array<SnapshotItem, 31> SpecSnapshot;
std::array<SnapshotItem, 21> GraphChoiceSnapshot;
std::array<SnapshotItem, 29> GraphTableSnapshot;
std::array<SnapshotItem, 18> ArraySnapshot;
std::array<SnapshotItem, 8> ArrayTextSnapshot;

namespace {

// The conversions a restore makes to the control's type. An item that holds nothing converts as
// an empty value would (false, 0, ""); a text converts to a Boolean or a number only when it
// reads as one.
std::optional<double> asNumber(const SnapshotItem &item) {
    if (std::holds_alternative<std::monostate>(item))
        return 0.0;
    // True counts as -1, not 1. Code that tests for non-zero is unaffected, but a range test such
    // as 0 to 1 refuses a stored Boolean true.
    if (const bool *flag = std::get_if<bool>(&item))
        return *flag ? -1.0 : 0.0;
    if (const auto *n = std::get_if<std::int16_t>(&item))
        return *n;
    if (const auto *n = std::get_if<std::int32_t>(&item))
        return *n;
    if (const double *n = std::get_if<double>(&item))
        return *n;
    // Whatever was not matched above is taken to be text; an item of another kind would make
    // std::get throw, so a new kind of item needs its own branch before this line.
    return platform::parseCompleteNumber(std::get<QString>(item));
}

std::optional<bool> asBool(const SnapshotItem &item) {
    // The words are tried first because they are not numbers. Any other text must read as a
    // number: "-1" gives true, "0" gives false and "abc" gives no value.
    if (const QString *text = std::get_if<QString>(&item)) {
        if (text->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text->compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const std::optional<double> n = asNumber(item);
    if (!n)
        return std::nullopt;
    return *n != 0;
}

std::optional<int> asInt(const SnapshotItem &item) {
    const std::optional<double> n = asNumber(item);
    // The range is tested before rounding so that the cast below cannot overflow. A value just
    // past the end is therefore refused even if it would round into range, such as 2147483647.4.
    if (!n || *n < -2147483648.0 || *n > 2147483647.0)
        return std::nullopt;
    // Halves go to the even neighbour: 0.5 becomes 0, 1.5 and 2.5 both become 2.
    return static_cast<int>(platform::roundHalfEven(*n));
}

// Has a result for every item, which is why the Unrestorable functions pass over the slots that
// hold texts. Booleans become the same words that asBool reads back.
QString asText(const SnapshotItem &item) {
    if (const QString *text = std::get_if<QString>(&item))
        return *text;
    if (const bool *flag = std::get_if<bool>(&item))
        return *flag ? QStringLiteral("True") : QStringLiteral("False");
    if (std::holds_alternative<std::monostate>(item))
        return QString();
    return platform::itemText(item);
}

// A button colour as the plan stores it: red + 256 green + 65536 blue. The screen's own colour
// is stored as the button-face system colour, a negative number, so that a plan does not pin a
// theme's colour on the button.
constexpr std::int32_t ButtonFaceColour = static_cast<std::int32_t>(0x8000000F);

// Red 255, green 128, blue 0 gives 255 + 256 * 128 = 33023. The comparison comes first, so a
// button in the screen's colour is stored as the negative marker and not as its present red, green
// and blue.
std::int32_t colourItem(const QColor &colour, const QColor &screenColour) {
    if (colour == screenColour)
        return ButtonFaceColour;
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

// Reverses colourItem: 33023 gives back 255, 128 and 0. Any negative value means the screen's
// colour, not just the marker that colourItem writes.
QColor colourOf(int value, const QColor &screenColour) {
    if (value < 0)
        return screenColour;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Converts before it looks at the control, so a damaged item is reported even when the option is
// missing. A missing option with a good item counts as restored.
bool setOption(platform::OptionButton *option, const SnapshotItem &item) {
    const std::optional<bool> on = asBool(item);
    if (!on)
        return false;
    if (option)
        option->setValue(*on);
    return true;
}

void setText(QLineEdit *box, const SnapshotItem &item) {
    if (box)
        box->setText(asText(item));
}

// A missing screen, grid or cell reads as empty text, so a snapshot can run with no graph chosen
// or with a smaller grid. Only the upper bounds are tested; row and column must not be negative.
QString gridText(LinearGraphForm *screen, int row, int col) {
    if (!screen || !screen->fGrid || row >= screen->fGrid->Rows() || col >= screen->fGrid->Cols())
        return QString();
    return screen->fGrid->TextMatrix(row, col);
}

// Counterpart of gridText: text for a cell the grid does not have is dropped without a report.
void setGridText(LinearGraphForm *screen, int row, int col, const QString &text) {
    if (screen && screen->fGrid && row < screen->fGrid->Rows() && col < screen->fGrid->Cols())
        screen->fGrid->setTextMatrix(row, col, text);
}

// The linear-graph screen in use, loaded; null while none has been chosen.
LinearGraphForm *currentGraph() {
    // The qualified name is the variable that points to the chosen screen, not the class of the
    // same name. Loading comes before the callers touch the screen's boxes and grid.
    LinearGraphForm *screen = basL8Only::LinearGraphForm;
    if (screen)
        screen->Load();
    return screen;
}

// The largest colour an item may give: blue, green and red of 255 each. A negative colour stands
// for the screen's own.
constexpr int LargestColour = 0xFFFFFF;
// Split patterns: none chosen, the two patterns, and the third press that shows none.
constexpr int LastSplitPattern = 3;

bool isFlag(const SnapshotItem &item) {
    return asBool(item).has_value();
}

// The limits apply to the rounded value: with 0 to 3, an item of 3.4 passes as 3 and one of 3.6 is
// refused as 4.
bool isWholeIn(const SnapshotItem &item, int min, int max) {
    const std::optional<int> n = asInt(item);
    return n && *n >= min && *n <= max;
}

} // namespace

// Tests the slots in the order RestoreSpecState converts them. Slots 1, 2 and 18 to 21 are texts
// and need no test. Slot 17 is held to 0 or 1 here, although the restore itself would take any
// non-zero number as checked.
int UnrestorableSpecItem(const std::array<SnapshotItem, 31> &items) {
    for (int i = 3; i <= 16; ++i)
        if (!isFlag(items[i]))
            return i;
    if (!isWholeIn(items[17], 0, 1))
        return 17;
    for (int i = 22; i <= 24; ++i)
        if (!isFlag(items[i]))
            return i;
    return 0;
}

// The array's size caps the count: with 25 options, slots 1 to 20 are tested. An item is tested
// even if its option does not exist on the screen, where RestoreGraphState would skip it.
int UnrestorableGraphChoiceItem(const std::array<SnapshotItem, 21> &items, int optionCount) {
    for (int i = 1; i <= optionCount && i < static_cast<int>(items.size()); ++i)
        if (!isFlag(items[i]))
            return i;
    return 0;
}

int UnrestorableArrayItem(const std::array<SnapshotItem, 18> &items) {
    for (int i = 8; i <= 9; ++i)
        if (!isFlag(items[i]))
            return i;
    // The lower limit admits every negative number, because colourOf turns each of them into the
    // screen's own colour.
    if (!isWholeIn(items[10], std::numeric_limits<std::int32_t>::min(), LargestColour))
        return 10;
    if (!isWholeIn(items[12], 0, LastSplitPattern))
        return 12;
    return 0;
}

void SnapshotSpecState() {
    frm4RYN &spec = frm4RYN::instance();
    SpecSnapshot[1] = spec.Text1->text();
    SpecSnapshot[2] = spec.notesValue();
    // The order of this table is the order of the stored items: entry 0 goes to slot 3 and entry
    // 13 to slot 16. RestoreSpecState has the same table, and reordering just one of them would
    // give answers to the wrong options.
    const platform::OptionButton *options[14] = {
        spec.optTanRyou, spec.optTanKSuu, spec.optBunRyou, spec.optBunKSuu, spec.optTARyou,
        spec.optTAKSuu,  spec.Option2[0], spec.Option2[1], spec.Option3[0], spec.Option3[1],
        spec.Option4[0], spec.Option4[1], spec.Option5[0], spec.Option5[1],
    };
    for (int i = 0; i < 14; ++i)
        SpecSnapshot[3 + i] = options[i] && options[i]->value();
    // Stored as a number on purpose: a Boolean true would convert to -1, which
    // UnrestorableSpecItem refuses in this slot.
    SpecSnapshot[17] = static_cast<std::int16_t>(spec.Check2->isChecked() ? 1 : 0);
    SpecSnapshot[18] = spec.TxtBurTi->text();
    SpecSnapshot[19] = spec.Text3->text();
    SpecSnapshot[20] = spec.Text4->text();
    SpecSnapshot[21] = spec.Text5->text();
    SpecSnapshot[22] = spec.optRuiSeki->value();
    SpecSnapshot[23] = spec.optDoSu->value();
    SpecSnapshot[24] = basGandS2::CompositeFactorFlag;
}

bool RestoreSpecState() {
    frm4RYN &spec = frm4RYN::instance();
    setText(spec.Text1, SpecSnapshot[1]);
    spec.setNotesValue(asText(SpecSnapshot[2]));
    platform::OptionButton *options[14] = {
        spec.optTanRyou, spec.optTanKSuu, spec.optBunRyou, spec.optBunKSuu, spec.optTARyou,
        spec.optTAKSuu,  spec.Option2[0], spec.Option2[1], spec.Option3[0], spec.Option3[1],
        spec.Option4[0], spec.Option4[1], spec.Option5[0], spec.Option5[1],
    };
    // A failure here leaves the options already written as they are; nothing is rolled back.
    for (int i = 0; i < 14; ++i)
        if (!setOption(options[i], SpecSnapshot[3 + i]))
            return false;
    const std::optional<int> check = asInt(SpecSnapshot[17]);
    if (!check)
        return false;
    spec.Check2->setChecked(*check != 0);
    setText(spec.TxtBurTi, SpecSnapshot[18]);
    setText(spec.Text3, SpecSnapshot[19]);
    setText(spec.Text4, SpecSnapshot[20]);
    setText(spec.Text5, SpecSnapshot[21]);
    if (!setOption(spec.optRuiSeki, SpecSnapshot[22]) || !setOption(spec.optDoSu, SpecSnapshot[23]))
        return false;
    const std::optional<bool> composite = asBool(SpecSnapshot[24]);
    if (!composite)
        return false;
    // Set after the controls, so the stored flag replaces any value it took while they were being
    // changed.
    basGandS2::CompositeFactorFlag = *composite;
    return true;
}

void SnapshotGraphState(int optionCount) {
    frm1SseLect &choice = frm1SseLect::instance();
    // Options count from 0 and slots from 1, so option 0 goes to slot 1. The size test stops at
    // slot 20, and an option that does not exist is stored as false.
    for (int i = 0; i < optionCount && i + 1 < static_cast<int>(GraphChoiceSnapshot.size()); ++i)
        GraphChoiceSnapshot[i + 1] = choice.Option1.exists(i) && choice.Option1[i]->value();
    // Has to precede currentGraph, which returns whichever screen was selected last.
    basL8Only::SelectLinearGraphForm();
    LinearGraphForm *graph = currentGraph();
    // Each pass fills two slots seven apart: for b = 3, the third box goes to slot 3 and the cell
    // at row 3, column 2 to slot 10. The row 8 cells then follow in slots 15 to 17.
    for (int b = 1; b <= 7; ++b) {
        GraphTableSnapshot[b] = graph ? graph->Text1[b - 1]->text() : QString();
        GraphTableSnapshot[b + 7] = gridText(graph, b, 2);
    }
    for (int c = 0; c < 3; ++c)
        GraphTableSnapshot[15 + c] = gridText(graph, 8, c);
}

bool RestoreGraphState(int optionCount) {
    frm1SseLect &choice = frm1SseLect::instance();
    for (int i = 0; i < optionCount && i + 1 < static_cast<int>(GraphChoiceSnapshot.size()); ++i) {
        if (!choice.Option1.exists(i))
            continue;
        if (!setOption(choice.Option1[i], GraphChoiceSnapshot[i + 1]))
            return false;
    }
    // The options must be restored by now, since this call picks the graph screen from them;
    // earlier, the texts below could land in the screen of the former choice.
    basL8Only::SelectLinearGraphForm();
    LinearGraphForm *graph = currentGraph();
    // With no graph chosen there is nowhere to put the table items, which is not treated as
    // damage.
    if (!graph)
        return true;
    for (int b = 1; b <= 7; ++b) {
        graph->Text1[b - 1]->setText(asText(GraphTableSnapshot[b]));
        setGridText(graph, b, 2, asText(GraphTableSnapshot[b + 7]));
    }
    for (int c = 0; c < 3; ++c)
        setGridText(graph, 8, c, asText(GraphTableSnapshot[15 + c]));
    return true;
}

void SnapshotArrayState() {
    frm3Ck &array = frm3Ck::instance();
    for (int i = 0; i < 7; ++i)
        ArraySnapshot[i + 1] = array.Text1[i]->text();
    ArraySnapshot[8] = basBnksDeclare::SplitPlotMode;
    ArraySnapshot[9] = array.Command3->isEnabled();
    // Compared with the array screen's own background, so a button that has not been coloured
    // comes back in whatever that background is at the restore.
    ArraySnapshot[10] = colourItem(platform::backColor(array.Command3), array.backColor());
    ArraySnapshot[11] = array.Command3->text();
    ArraySnapshot[12] = static_cast<std::int16_t>(array.BuN);
}

bool RestoreArrayState() {
    frm3Ck &array = frm3Ck::instance();
    for (int i = 0; i < 7; ++i)
        array.Text1[i]->setText(asText(ArraySnapshot[i + 1]));
    const std::optional<bool> split = asBool(ArraySnapshot[8]);
    if (!split)
        return false;
    basBnksDeclare::SplitPlotMode = *split;
    const std::optional<bool> enabled = asBool(ArraySnapshot[9]);
    if (!enabled)
        return false;
    array.Command3->setEnabled(*enabled);
    const std::optional<int> colour = asInt(ArraySnapshot[10]);
    if (!colour)
        return false;
    platform::setBackColor(array.Command3, colourOf(*colour, array.backColor()));
    array.Command3->setText(asText(ArraySnapshot[11]));
    const std::optional<int> pattern = asInt(ArraySnapshot[12]);
    if (!pattern)
        return false;
    // Pattern 3 with the method on shows no pattern: it comes back as none chosen, so the next
    // confirm asks for one instead of analysing with widths the user cannot see.
    const bool noPattern = *split && *pattern == 3;
    // With the method on, a stored 3 becomes 0; with it off, 3 stays 3 and the button keeps its
    // stored caption.
    array.BuN = noPattern ? 0 : *pattern;
    // Must follow the restore of the caption from slot 11, which would otherwise overwrite this
    // text.
    if (noPattern)
        array.Command3->setText(QStringLiteral("分割パターン"));
    return true;
}

// Kept apart from ArraySnapshot so that the headings can be put back without touching the
// split-plot flag or the pattern button.
void SnapshotArrayTexts() {
    frm3Ck &array = frm3Ck::instance();
    for (int i = 1; i <= 7; ++i)
        ArrayTextSnapshot[i] = array.Text1[i - 1]->text();
}

void RestoreArrayTexts() {
    frm3Ck &array = frm3Ck::instance();
    for (int i = 1; i <= 7; ++i)
        array.Text1[i - 1]->setText(asText(ArrayTextSnapshot[i]));
}

void CopyGraphStateToTable() {
    basL8Only::SelectLinearGraphForm();
}

void PlaceGridHelpLabel(platform::Form &screen) {
    // Found by name, so any screen can be passed; one without such a label is left alone.
    auto *label = qobject_cast<QLabel *>(screen.controlByName(QStringLiteral("lblHelp")));
    if (!label)
        return;
    const double height = 225;
    // The label's top lies 225 + 850.5 = 1075.5 twips above the bottom: a height of 6000 gives
    // 4924.5. It is worked out once per call, so a later change of height does not move the label.
    platform::setGeometryTwips(label, 113.4, screen.height() - height - 850.5, 3969, height);
    label->setText(QStringLiteral("記入欄の列幅と行幅を変更することが可能です。"));
}

} // namespace basAll

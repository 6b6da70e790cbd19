// The array screen's own file: the 56 level codes column by column, the seven headings and the
// split-plot state of the screen.

#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/ItemLineText.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <limits>

namespace {

const QString FileFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");

// The button's colour as the file holds it: red + 256 green + 65536 blue, or the button-face
// system colour (a negative number) while the button has the screen's own colour.
constexpr std::int32_t ButtonFaceColour = static_cast<std::int32_t>(0x8000000F);
// Blue, green and red of 255 each; a negative colour stands for the screen's own.
constexpr std::int32_t LargestColour = 0xFFFFFF;
// Split patterns: none chosen, the two patterns, and the third press that shows none.
constexpr int LastSplitPattern = 3;

std::int32_t colourItem(const QColor &colour, const QColor &screenColour) {
    if (colour == screenColour)
        return ButtonFaceColour;
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

QColor colourOf(std::int32_t value, const QColor &screenColour) {
    if (value < 0)
        return screenColour;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// What the file holds beyond the level codes, read into temporaries before anything changes.
struct SplitItems {
    int pattern = 0;
    QString caption;
    std::int32_t colour = 0;
    bool buttonEnabled = false;
    bool groupsShown = false;
    bool splitPlot = false;
};

// The file: the level codes column by column, the headings, then the split-plot state.
platform::ItemName arrayItemName(int item) {
    if (item < 0)
        return {};
    if (item < 56)
        return frm3Ck::CellName(item % 8, item / 8);
    if (item < 63)
        return frm3Ck::HeadingName(item - 56);
    switch (item - 63) {
    case 0:
        return {QStringLiteral("分割パターンの番号"), {}};
    case 1:
        return frm3Ck::SplitButtonName();
    case 2:
        return {QStringLiteral("分割パターンのボタンの色"), {}};
    case 3:
        return {QStringLiteral("分割パターンのボタンが押せるか"), {}};
    case 4:
        return {QStringLiteral("分割の群の表示"), {}};
    case 5:
        return {QStringLiteral("分割法"), {}};
    default:
        return {};
    }
}

} // namespace

platform::ItemName frm3Ck::CellName(int run, int column) {
    return {QStringLiteral("直交表の No.%1 の列 %2").arg(run + 1).arg(column + 1), {}};
}

platform::ItemName frm3Ck::HeadingName(int column) {
    return {QStringLiteral("直交表の列 %1 の見出し").arg(column + 1), {}};
}

platform::ItemName frm3Ck::SplitButtonName() {
    return {QStringLiteral("分割パターンのボタン"), {}};
}

void frm3Ck::mnuHozon() {
    const std::optional<QString> chosen =
        platform::dialogs().saveFileName(window(), FileFilter, Myfile);
    if (!chosen || chosen->isEmpty())
        return;
    Myfile = *chosen;
    FileWrite();
}

void frm3Ck::mnuOpen() {
    const std::optional<QString> chosen =
        platform::dialogs().openFileName(window(), FileFilter, Myfile);
    if (!chosen || chosen->isEmpty())
        return;
    // A refused file does not become the file that "上書き" writes over.
    platform::readUnderName(Myfile, *chosen, [this] { return FileRead(); });
}

void frm3Ck::FileWrite() {
    basCyk8::CaptureLevelMatrix();
    platform::ItemWriter writer(arrayItemName);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r)
            writer.addText(basCyk8::CellText(basCyk8::LevelMatrix[r][c]));
    for (int c = 0; c < 7; ++c)
        writer.addText(Text1[c]->text());
    writer.addInteger(BuN);
    writer.addText(Command3->text());
    writer.addInteger(colourItem(platform::backColor(Command3), backColor()));
    writer.addBool(Command3->isEnabled());
    writer.addBool(!Frame2->isHidden());
    writer.addBool(basBnksDeclare::SplitPlotMode);
    if (const platform::FileResult result = writer.writeTo(Myfile); !result)
        platform::MsgBox(result.message, platform::MsgButtons::OK);
}

bool frm3Ck::FileRead() {
    platform::ItemReader reader = platform::ItemReader::fromFile(Myfile, arrayItemName);
    std::array<std::array<QString, 7>, 8> levels;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r) {
            levels[r][c] = reader.readText();
            // The level values grid gets a column per level: no code beyond the array's own.
            if (reader.ok() && !basCyk8::IsLevelCodeText(levels[r][c]))
                reader.refuse(
                    QStringLiteral("項目 %1 の水準「%2」は %3 までの水準番号ではありません。")
                        .arg(reader.itemsRead())
                        .arg(levels[r][c])
                        .arg(basCyk8::HighestLevelCode));
        }
    std::array<QString, 7> headings;
    for (QString &heading : headings)
        heading = reader.readText();
    SplitItems split;
    split.pattern = reader.readWholeIn(0, LastSplitPattern);
    split.caption = reader.readText();
    split.colour = reader.readWholeIn(std::numeric_limits<std::int32_t>::min(), LargestColour);
    split.buttonEnabled = reader.readBool();
    split.groupsShown = reader.readBool();
    split.splitPlot = reader.readBool();
    if (!reader.finish()) {
        // Nothing has changed yet: the cells, headings and split-plot state stay as they were.
        platform::MsgBox(reader.error(), platform::MsgButtons::OK);
        return false;
    }

    for (int c = 0; c < 7; ++c)
        Text1[c]->setText(headings[c]);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r)
            basCyk8::LevelMatrix[r][c] = levels[r][c];
    basCyk8::ShowLevelMatrix();

    // Pattern 3 with the method on shows no pattern (the specification switched the method on
    // again after the button had switched it off): it loads as no pattern chosen.
    const bool noPattern = split.splitPlot && split.pattern == 3;
    BuN = noPattern ? 0 : split.pattern;
    Command3->setText(noPattern ? QStringLiteral("分割パターン") : split.caption);
    platform::setBackColor(Command3, colourOf(split.colour, backColor()));
    Command3->setEnabled(split.buttonEnabled);
    Frame2->setVisible(split.groupsShown);
    LblBunkatu->setVisible(split.groupsShown);
    basBnksDeclare::SplitPlotMode = split.splitPlot;
    if (basBnksDeclare::SplitPlotMode) {
        basBnksDeclare::ShowSplitGroupsOnLoad(*this);
        basBnksDeclare::SelectSplitPattern(BuN);
        basBnksDeclare::SizeSplitGroups(*this);
    }
    return true;
}

// The specification file: 31 items, one a line, written from and read into the screen's
// answers. Reading applies the items through the answers' own handlers, so the screen ends as
// if the user had given them, and armed.

#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ItemLineText.h"
#include "platform/TakenCounts.h"
#include "platform/Timer.h"
#include "shell/SpecLimits.h"
#include "shell/basApi.h"
#include "shell/bascmdKakutei.h"
#include "shell/frm4RYN.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <array>
#include <iterator>
#include <vector>

struct frm4RYN::SpecValues {
    QString notes;
    std::array<bool, 6> kinds{}; // optTanRyou, optTanKSuu, optBunRyou, optBunKSuu, optTARyou,
                                 // optTAKSuu
    bool outerFactor = false;    // Option2(0)
    bool noOuterFactor = false;  // Option2(1)
    bool constantCount = false;  // Option3(0)
    bool varyingCount = false;   // Option3(1)
    bool percent = false;        // Check2
    QString name;                // Text1
    QString classes;             // TxtBurTi
    QString outerLevels;         // Text3
    QString count;               // Text4
    QString maximum;             // Text5
    bool ordered = false;        // optRuiSeki
    bool unordered = false;      // optDoSu
    bool noSplitPlot = false;    // Option4(0)
    bool splitPlot = false;      // Option4(1)
    bool compare = false;        // Option5(0)
    bool noCompare = false;      // Option5(1)
};

namespace {

constexpr int UnusedItems = 8; // items 24 to 31: present, empty

// The boxes and options of the screen the file's items hold, in the file's order; the unused
// items last are named by their numbers.
const char *const SpecItemBoxes[] = {
    "メモ",
    "サンプリングデータの性質「単純計量値」",
    "サンプリングデータの性質「単純計数値」",
    "サンプリングデータの性質「計量分類値」",
    "サンプリングデータの性質「計数分類値」",
    "サンプリングデータの性質「多計量値」",
    "サンプリングデータの性質「多計数値」",
    "外側因子有り",
    "外側因子無し",
    "サンプリング数「一定」",
    "サンプリング数「一定でない」",
    "単純計量値の％のチェック",
    "実験名",
    "分類数",
    "外側因子の水準数",
    "繰り返し数",
    "繰り返し数のＭＡＸ",
    "分類間の順位「有り」",
    "分類間の順位「無し」",
    "分割法「使わない」",
    "分割法「使う」",
    "旧水準との比較「比較する」",
    "旧水準との比較「比較しない」",
};

const char *const ExampleWords[] = {"タイル", "部品洗浄", "擬因子", "鋳造"};

QString exampleFolder() {
    QString folder = platform::programFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("データファイル");
}

} // namespace

platform::ItemName frm4RYN::SpecItemName(int item) {
    if (item < 0 || item >= int(std::size(SpecItemBoxes)))
        return {};
    return {QString::fromUtf8(SpecItemBoxes[item]), {}};
}

void frm4RYN::FillSpecValues(SpecValues &values) const {
    values.notes = notesPlainText(notesValue());
    const platform::OptionButton *kinds[] = {optTanRyou, optTanKSuu, optBunRyou,
                                             optBunKSuu, optTARyou,  optTAKSuu};
    for (size_t i = 0; i < values.kinds.size(); ++i)
        values.kinds[i] = kinds[i]->value();
    values.outerFactor = Option2[0]->value();
    values.noOuterFactor = Option2[1]->value();
    values.constantCount = Option3[0]->value();
    values.varyingCount = Option3[1]->value();
    values.percent = Check2->isChecked();
    values.name = Text1->text();
    values.classes = TxtBurTi->text();
    values.outerLevels = Text3->text();
    values.count = Text4->text();
    values.maximum = Text5->text();
    values.ordered = optRuiSeki->value();
    values.unordered = optDoSu->value();
    values.noSplitPlot = Option4[0]->value();
    values.splitPlot = Option4[1]->value();
    values.compare = Option5[0]->value();
    values.noCompare = Option5[1]->value();
}

bool frm4RYN::FileWrite() {
    SpecValues values;
    FillSpecValues(values);

    platform::ItemWriter writer(SpecItemName);
    writer.addText(values.notes);
    for (const bool kind : values.kinds)
        writer.addBool(kind);
    writer.addBool(values.outerFactor);
    writer.addBool(values.noOuterFactor);
    writer.addBool(values.constantCount);
    writer.addBool(values.varyingCount);
    writer.addInteger(values.percent ? 1 : 0);
    for (const QString *text :
         {&values.name, &values.classes, &values.outerLevels, &values.count, &values.maximum})
        writer.addText(*text);
    for (const bool flag : {values.ordered, values.unordered, values.noSplitPlot, values.splitPlot,
                            values.compare, values.noCompare})
        writer.addBool(flag);
    for (int i = 0; i < UnusedItems; ++i)
        writer.addEmpty();

    const platform::FileResult written = writer.writeTo(SpecFilePath);
    if (!written)
        platform::MsgBox(written.message, platform::MsgButtons::OK);
    return written.ok;
}

bool frm4RYN::ReadSpecFile() {
    platform::ItemReader reader = platform::ItemReader::fromFile(SpecFilePath, SpecItemName);
    SpecValues values;
    // Notes written with their formatting read as their text.
    values.notes = notesPlainText(reader.readText());
    for (bool &kind : values.kinds)
        kind = reader.readBool();
    values.outerFactor = reader.readBool();
    values.noOuterFactor = reader.readBool();
    values.constantCount = reader.readBool();
    values.varyingCount = reader.readBool();
    const std::int16_t percent = reader.readInt16();
    QString percentError;
    if (reader.ok() && percent != 0 && percent != 1)
        percentError = QStringLiteral("項目 12 の値「%1」はチェックの状態 (0 または 1) として"
                                      "読めません。")
                           .arg(percent);
    values.percent = percent == 1;
    for (QString *text :
         {&values.name, &values.classes, &values.outerLevels, &values.count, &values.maximum})
        *text = reader.readText();
    for (bool *flag : {&values.ordered, &values.unordered, &values.noSplitPlot, &values.splitPlot,
                       &values.compare, &values.noCompare})
        *flag = reader.readBool();
    for (int i = 0; i < UnusedItems; ++i)
        reader.readAny();
    reader.finish();

    QString error = reader.ok() ? percentError : reader.error();
    // Counts beyond what the screen accepts would lay out grids no screen can show; a count
    // the answers use is held to what the screen's confirmation accepts.
    SpecLimits::CountTexts counts{
        values.classes,
        values.outerLevels,
        values.count,
        values.maximum,
        values.kinds[3],
        SpecLimits::CountsInUse(values.kinds, values.outerFactor, values.varyingCount)};
    const std::array<int, 4> countItems = {14, 15, 16, 17};
    if (error.isEmpty())
        error = SpecLimits::CountItemsProblem(counts, countItems);
    if (error.isEmpty()) {
        // An earlier version's fraction goes into its box as the count it is taken for.
        const std::vector<platform::TakenCount> taken =
            SpecLimits::TakeCountItems(counts, countItems, QString());
        values.classes = counts.classes;
        values.outerLevels = counts.outerLevels;
        values.count = counts.count;
        values.maximum = counts.maximum;
        ApplySpecValues(values);
        platform::tellTakenCounts(taken);
    } else {
        platform::MsgBox(error, platform::MsgButtons::OK);
    }

    // A running demonstration goes on from the file it has just opened.
    if (basApi::AutoRunCase != 0)
        Timer1->setEnabled(true);
    return error.isEmpty();
}

void frm4RYN::ApplySpecValues(const SpecValues &values) {
    setNotesPlainText(values.notes);
    platform::OptionButton *kinds[] = {optTanRyou, optTanKSuu, optBunRyou,
                                       optBunKSuu, optTARyou,  optTAKSuu};
    for (size_t i = 0; i < values.kinds.size(); ++i)
        kinds[i]->setValue(values.kinds[i]);
    Option2[0]->setValue(values.outerFactor);
    Option2[1]->setValue(values.noOuterFactor);
    Option3[0]->setValue(values.constantCount);
    Option3[1]->setValue(values.varyingCount);
    Check2->setChecked(values.percent);

    // The answers' rules have emptied the number boxes; the file's values go in last. A name
    // read from a file shows as typed, except the placeholder, which stays one.
    Text1->setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12,
                                      values.name != QStringLiteral("実験名")));
    Text1->setText(values.name);
    TxtBurTi->setText(values.classes);
    Text3->setText(values.outerLevels);
    Text4->setText(values.count);
    Text5->setText(values.maximum);

    optRuiSeki->setValue(values.ordered);
    optDoSu->setValue(values.unordered);
    Option4[0]->setValue(values.noSplitPlot);
    Option4[1]->setValue(values.splitPlot);
    Option5[0]->setValue(values.compare);
    Option5[1]->setValue(values.noCompare);

    // Loaded answers are confirmed by the user, also when none of them changed.
    bascmdKakutei::ArmConfirm(*this);
}

void frm4RYN::mnuHozon() {
    const std::optional<QString> name = CommonDialog1.showSave(window());
    if (!name || name->isEmpty())
        return;
    SpecFilePath = *name;
    FileWrite();
}

void frm4RYN::mnuOpen() {
    const std::optional<QString> name = CommonDialog1.showOpen(window());
    if (!name || name->isEmpty())
        return;
    // A file that could not be read does not become the file that "上書き" writes over.
    platform::readUnderName(SpecFilePath, *name, [this] { return ReadSpecFile(); });
}

bool frm4RYN::isWorkedExampleFile(const QString &path) const {
    return QFileInfo(path).absoluteDir() == QDir(exampleFolder());
}

void frm4RYN::saveOrSaveAs() {
    // The shipped worked examples stay as shipped: their changes go to a file of the user's.
    if (!SpecFilePath.isEmpty() && !isWorkedExampleFile(SpecFilePath))
        FileWrite();
    else
        mnuHozon();
}

void frm4RYN::OpenWorkedExampleSpec() {
    const int n = basApi::AutoRunCase;
    const QString path = exampleFolder() + QStringLiteral("/KS8-%1_1%2-サンプリング諸元.txt")
                                               .arg(n)
                                               .arg(QString::fromUtf8(ExampleWords[n - 1]));
    platform::readUnderName(SpecFilePath, path, [this] { return ReadSpecFile(); });
}

// The confirmation screen's commands around its result: the screen file, the menus and toolbar,
// the views of the earlier screens, the help and the print of the screen.
#include "results/frm8Kk.h"

#include "anova/frm6BS.h"
#include "evaluation/frm7KandS.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/GridReport.h"
#include "platform/HelpViewer.h"
#include "platform/ItemLineText.h"
#include "platform/NumberText.h"
#include "platform/Placement.h"
#include "platform/Printers.h"
#include "platform/StatusBar.h"
#include "platform/TakenCounts.h"
#include "platform/Toolbar.h"
#include "results/basFrmEGlf.h"
#include "results/frmEGlf.h"
#include "shell/basHelpMenu.h"
#include "shell/basMenue.h"
#include "shell/basPrterDiaLog.h"
#include "shell/mdlDeclare.h"

#include <QFrame>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The unit's item holds the unit after the label the screen shows beside its box.
const QString UnitItemLabel = QStringLiteral("単位：");

} // namespace

// --- Menus and toolbar ---------------------------------------------------------------------

void frm8Kk::mnuFileItem_Click(int index) {
    basMenue::RunFileMenuItem(index, Myfile,
                              {[this] { mnuOpen(); }, [this] { mnuHozon(); },
                               [this] { FileWrite(); },
                               basPrterDiaLog::PrintCallerCode::Confirmation, 8});
}

void frm8Kk::Toolbar2_ButtonClick(const QString &key) {
    if (key == QStringLiteral("OPEN")) {
        mnuFileItem_Click(1);
    } else if (key == QStringLiteral("SAVE")) {
        mnuFileItem_Click(2);
    } else if (key == QStringLiteral("PRINT")) {
        mnuFileItem_Click(4);
    } else if (key == QStringLiteral("GLF")) {
        Hide();
        Show();
        frmEGlf::instance().Show();
    }
}

void frm8Kk::formVewItem_Click(int index) {
    if (index != 0 && index != 1)
        return;
    Hide();
    mdlDeclare::ViewCallerConfidence = 1;
    mdlDeclare::ViewCallerEvaluation = 0;
    if (index == 0) {
        frm6BS::instance().ShowForReading(frm6BS::ViewCaller::Confirmation);
        return;
    }
    frm7KandS &evaluation = frm7KandS::instance();
    evaluation.Show();
    evaluation.Toolbar2->setEnabled(false);
    // The picks are shown for reading: a file read there would change the estimates this screen
    // stands on.
    basMenue::OfferOpen(evaluation.mnuFileItem[1], evaluation.Toolbar2, false);
    evaluation.FramelblNamae->setEnabled(false);
    for (QWidget *grid :
         {static_cast<QWidget *>(evaluation.flxGrid),
          static_cast<QWidget *>(evaluation.flxGridKomeH),
          static_cast<QWidget *>(evaluation.flxGridR), static_cast<QWidget *>(evaluation.flxGridKs),
          static_cast<QWidget *>(evaluation.flxGridKr)})
        if (grid)
            grid->setEnabled(false);
}

void frm8Kk::mnuHelpSearchForHelpOn_Click() {
    basHelpMenu::SearchForHelpOn(*this);
}

void frm8Kk::mnuHelpAbout_Click() {
    basHelpMenu::ShowVersion();
}

void frm8Kk::Label7_Click(int index) {
    const int topic = index == 4 ? 810 : index == 5 ? 820 : 0;
    if (topic == 0)
        return;
    const platform::HelpOpened opened = platform::openHelpTopic(window(), topic);
    if (!opened)
        platform::MsgBox(opened.error, platform::MsgButtons::OK);
}

// --- The screen file -----------------------------------------------------------------------

void frm8Kk::mnuHozon() {
    const std::optional<QString> chosen = CommonDialog1.showSave(window());
    if (!chosen || chosen->isEmpty())
        return;
    const QString previous = Myfile;
    Myfile = *chosen;
    if (!FileWrite())
        Myfile = previous;
}

void frm8Kk::mnuOpen() {
    const std::optional<QString> chosen = CommonDialog1.showOpen(window());
    if (!chosen || chosen->isEmpty())
        return;
    const QString previous = Myfile;
    Myfile = *chosen;
    // A file that cannot be read leaves the screen, and the name the next save uses, as they were.
    if (!FileRead())
        Myfile = previous;
}

namespace {

// The file: the outer level's button, the limits' row caption, N, an actual value for each of
// the grid's value columns, and the unit with its label.
platform::ItemNames summaryItemNames(const platform::Grid &actual) {
    QStringList values;
    for (int c = 1; c < actual.Cols(); ++c)
        values << actual.TextMatrix(0, c);
    return [values](int item) -> platform::ItemName {
        if (item == 0)
            return {QStringLiteral("Ｒ選択のボタン"), {}};
        if (item == 1)
            return {QStringLiteral("信頼限界の表の行見出し"), {}};
        if (item == 2)
            return {QStringLiteral("Ｎ"), {}};
        if (item >= 3 && item < 3 + values.size())
            return {QStringLiteral("「%1」の実際値").arg(values[item - 3]), {}};
        if (item == 3 + values.size())
            return {QStringLiteral("単位"), UnitItemLabel};
        return {};
    };
}

} // namespace

bool frm8Kk::FileWrite() {
    if (txtForEdit)
        txtForEdit->commit();
    platform::ItemWriter writer(summaryItemNames(*flxGridHonto));
    writer.addText(cmdRsentaku->text());
    writer.addText(flxGridShinRai->TextMatrix(1, 0));
    writer.addText(Text1->text());
    for (int c = 1; c < flxGridHonto->Cols(); ++c)
        writer.addText(flxGridHonto->TextMatrix(1, c));
    // The unit the user typed comes last, after the items of earlier files, so that those still
    // read; it carries its label, so that it is never taken for an actual value.
    writer.addText(UnitItemLabel + Text3->text());
    const platform::FileResult result = writer.writeTo(Myfile);
    if (!result) {
        platform::MsgBox(result.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool frm8Kk::FileRead() {
    platform::ItemReader reader =
        platform::ItemReader::fromFile(Myfile, summaryItemNames(*flxGridHonto));
    const QString caption = reader.readText();
    const QString header = reader.readText();
    QString runs = reader.readText();
    std::vector<QString> actual;
    for (int c = 1; c < flxGridHonto->Cols(); ++c)
        actual.push_back(reader.readText());
    // A file written before the unit was kept ends with the actual values: the unit box then
    // keeps what it shows.
    std::optional<QString> unit;
    if (reader.ok() && !reader.atEnd()) {
        const QString item = reader.readText();
        if (item.startsWith(UnitItemLabel))
            unit = item.mid(UnitItemLabel.size());
        else
            reader.refuse(QStringLiteral("ファイルの項目 %1「%2」は単位の項目ではありません。この"
                                         "画面のファイルの項目は %3、単位を含めて %4 までです。")
                              .arg(QString::number(reader.itemsRead()), item,
                                   QString::number(reader.itemsRead() - 1),
                                   QString::number(reader.itemsRead())));
    }
    // A unit where this screen has an actual value: the file has fewer value columns than this
    // experiment's grid.
    for (int c = 1; c < flxGridHonto->Cols() && reader.ok(); ++c) {
        const QString &item = actual[static_cast<std::size_t>(c - 1)];
        if (item.startsWith(UnitItemLabel))
            reader.refuse(QStringLiteral("ファイルの項目 %1「%2」は単位ですが、この画面では"
                                         "「%3」の実際値の項目です。このファイルはこの画面の"
                                         "実験のものではありません。")
                              .arg(QString::number(3 + c), item, flxGridHonto->TextMatrix(0, c)));
    }
    if (!reader.finish()) {
        platform::MsgBox(reader.error(), platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return false;
    }
    // The outer level of the limits must be one of this experiment's levels: the button's
    // caption and the limit grid's row header name one ("Ｒ選択" and "新水準" before a choice).
    const auto outerLevel = [this](const QString &text) {
        for (int i = 1; i <= OuterLevels() && mdlDeclare::OuterFactorDf > 0; ++i)
            if (text == QStringLiteral("R") + QString::number(i))
                return true;
        return false;
    };
    const std::pair<int, bool> checks[] = {
        {1, caption == QStringLiteral("Ｒ選択") || outerLevel(caption)},
        {2, header == QStringLiteral("新水準") || outerLevel(header)}};
    for (const auto &[item, fits] : checks) {
        if (fits)
            continue;
        platform::MsgBox(QStringLiteral("%1 番目の項目 \"%2\" はこの実験のＲの水準ではありません。")
                             .arg(item)
                             .arg(item == 1 ? caption : header),
                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return false;
    }
    // N of an earlier version's file that is not whole goes into its box as the count it is
    // taken for.
    std::vector<platform::TakenCount> taken;
    platform::takeFileCountInPlace(QStringLiteral("項目 3（確認実験の回数Ｎ）の値"), runs, taken);
    if (txtForEdit)
        txtForEdit->cancel();
    cmdRsentaku->setText(caption);
    flxGridShinRai->setTextMatrix(1, 0, header);
    Text1->setText(runs);
    if (unit)
        Text3->setText(*unit);
    for (int c = 1; c < flxGridHonto->Cols(); ++c)
        flxGridHonto->setTextMatrix(1, c, actual[static_cast<std::size_t>(c - 1)]);
    // The limits and the field estimate belong to the outer level, N and actual values the file
    // has just replaced. What follows from what the file holds shows at once, as "計算" gives it,
    // so that the screen (and a print of it) is whole: the limits once N stands, the field
    // estimate once an actual value does. A section the file gives nothing for stays empty
    // without a word, as does all of it before the outer level of the limits was chosen.
    for (int c = 1; c < flxGridShinRai->Cols(); ++c)
        flxGridShinRai->setTextMatrix(1, c, QString());
    for (int c = 1; c < flxGridSuitei->Cols(); ++c)
        flxGridSuitei->setTextMatrix(1, c, QString());
    basFrmEGlf::FieldFeedbackComputed = false;
    platform::tellTakenCounts(taken);
    const bool anyActualValue = std::any_of(actual.begin(), actual.end(), [](const QString &value) {
        return !platform::isBlankBoxText(value);
    });
    if (OuterLevelChosen())
        ComputeFigures(!platform::isBlankBoxText(runs), anyActualValue);
    return true;
}

// --- Printing ------------------------------------------------------------------------------

platform::PrintResult frm8Kk::Smartprint() {
    return Smartprint(platform::currentPrinterTarget());
}

// The summary as ruled tables under its section headings, every row and column its grids hold,
// across as many pages as they take; the screen itself is not touched.
platform::PrintResult frm8Kk::Smartprint(platform::PrintTarget &target) {
    if (txtForEdit)
        txtForEdit->commit();
    platform::GridReport report(LabelJmei->text());

    QString averages = Label6->text();
    if (!Text2->isHidden())
        averages += QStringLiteral("　") + Text2->text();
    if (!Text3->text().isEmpty())
        averages += QStringLiteral("　") + Label7[16]->text() + Text3->text();
    report.addText(averages, true);
    report.addTable(QString(), {flxGrid8});

    // The limits stand at the one outer level chosen with "Ｒ選択": the line above them names it.
    report.addText(Label7[4]->text(), true);
    QString runs = Label7[3]->text() + Text1->text();
    const QString limitLevel = flxGridShinRai->TextMatrix(1, 0);
    if (mdlDeclare::OuterFactorDf > 0 && limitLevel.startsWith(QLatin1Char('R')))
        runs += QStringLiteral("　外側因子 ") + limitLevel;
    report.addText(runs);
    report.addTable(QString(), {flxGridShinRai});

    if (!flxGridHonto->isHidden()) {
        report.addText(Label7[5]->text(), true);
        report.addTable(Label7[6]->text(), {flxGridHonto});
        report.addTable(Label7[8]->text(), {flxGridSuitei});
    }
    return report.print(target);
}

#pragma once

#include "datainput/frm5DBf.h"
#include "platform/Clipboard.h"
#include "platform/Grid.h"
#include "platform/GridCellEditor.h"
#include "platform/ScriptedDialogs.h"
#include "shell/SpecScreenTestSupport.h"
#include "shell/basCmdBack.h"
#include "shell/frm0Start.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

// A specification as the user answers it on the specification screen.
struct DataSpec {
    enum class Kind {
        Measured,
        Counted,
        ClassifiedCounts,
        // The multi-value kinds: classified measured shares, multiple measured and multiple
        // counted values; `repetitions` is then the number of samples per run.
        MeasuredShares,
        MultipleMeasured,
        MultipleCounted,
    };
    Kind kind = Kind::Measured;
    int classes = 0;      // the classified and multiple kinds only
    int outerLevels = 0;  // 0: no outer factor
    int repetitions = 3;  // the count, or the maximum when it varies
    bool varying = false; // repetitions typed per run
    bool unordered = false;
    bool compareOldLevels = false; // "旧水準と比較する"
    bool percent = false;          // measured values given in percent
};

// Answers and confirms the specification, then opens the data input screen on the analysis
// path as the top screen's "解析" does. The grid's first-focus hint is taken as seen.
inline frm5DBf &openDataScreen(const DataSpec &s) {
    // A fresh experiment: what the last one left in the grid is not this test's business.
    frm5DBf::object().ChangeCount = 0;
    frm5DBf::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frm4RYN &spec = reopenSpecScreen();
    switch (s.kind) {
    case DataSpec::Kind::Measured:
        clickOption(spec.optTanRyou);
        if (spec.Check2->isChecked() != s.percent)
            spec.Check2->click();
        break;
    case DataSpec::Kind::Counted:
        clickOption(spec.optTanKSuu);
        break;
    case DataSpec::Kind::ClassifiedCounts:
        clickOption(spec.optBunKSuu);
        typeInto(spec.TxtBurTi, QString::number(s.classes));
        break;
    case DataSpec::Kind::MeasuredShares:
        clickOption(spec.optBunRyou);
        typeInto(spec.TxtBurTi, QString::number(s.classes));
        break;
    case DataSpec::Kind::MultipleMeasured:
        clickOption(spec.optTARyou);
        typeInto(spec.TxtBurTi, QString::number(s.classes));
        break;
    case DataSpec::Kind::MultipleCounted:
        clickOption(spec.optTAKSuu);
        typeInto(spec.TxtBurTi, QString::number(s.classes));
        break;
    }
    if (s.outerLevels > 0) {
        clickOption(spec.Option2[0]);
        typeInto(spec.Text3, QString::number(s.outerLevels));
    } else {
        clickOption(spec.Option2[1]);
    }
    clickOption(spec.Option4[0]);
    if (s.varying) {
        clickOption(spec.Option3[1]);
        if (spec.Text5->isVisible())
            typeInto(spec.Text5, QString::number(s.repetitions));
    } else {
        clickOption(spec.Option3[0]);
        typeInto(spec.Text4, QString::number(s.repetitions));
    }
    clickOption(spec.Option5[s.compareOldLevels ? 0 : 1]);
    // The class-order question is not shown on the screen; a restored plan can answer it.
    if (s.unordered)
        spec.optDoSu->setValue(true);
    platform::pressButton(spec.cmdKakutei);
    EXPECT_TRUE(confirmDone(spec));
    spec.Hide();

    frm5DBf &screen = frm5DBf::object();
    screen.FocusHintCount = 1;
    screen.ChangeCount = 0;
    screen.DataFileName.clear();
    screen.DataSaved = false;
    screen.PlanCalledUp = false;
    basCmdBack::AnalysisMode = true;
    frm5DBf::instance().Show();
    QCoreApplication::processEvents();
    return screen;
}

// Types a text into a cell as the user does: the first character opens the editor on the
// cell, the rest goes into the editor, Enter writes it back. A text beyond ASCII (full-width
// digits, Japanese) arrives as a Japanese input method commits it, all at once.
inline void typeCell(frm5DBf &screen, int row, int col, const QString &text) {
    platform::Grid *grid = screen.grid();
    grid->setRow(row);
    grid->setCol(col);
    grid->setFocus();
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (text.isEmpty()) {
        QTest::keyClick(grid, Qt::Key_Delete);
    } else if (!ascii) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(grid, &commit);
    } else {
        QTest::keyClicks(grid, text.left(1));
        QTest::keyClicks(screen.txtForEdit, text.mid(1));
    }
    QTest::keyClick(screen.txtForEdit, Qt::Key_Return);
}

// The texts of one grid row.
inline QStringList rowTexts(frm5DBf &screen, int row) {
    QStringList texts;
    platform::Grid *grid = screen.grid();
    for (int col = 0; col < grid->Cols(); ++col)
        texts << grid->TextMatrix(row, col);
    return texts;
}

class DataScreenFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
    }
    QStringList takeBoxes() {
        QStringList texts = dialogs.boxTexts().mid(m_seen);
        m_seen = static_cast<int>(dialogs.boxes().size());
        return texts;
    }
    QString path(const QString &name) const { return folder.filePath(name); }

    platform::ScriptedDialogs dialogs;
    QTemporaryDir folder;

private:
    int m_seen = 0;
};

#pragma once

#include "datainput/DataInputTestSupport.h"

#include "anova/frm6BS.h"
#include "evaluation/frm7KandS.h"
#include "platform/Grid.h"
#include "platform/Toolbar.h"
#include "shell/basCmdBack.h"
#include "shell/mdlDeclare.h"

#include <QCoreApplication>
#include <QTest>

#include <vector>

// The evaluation screen loaded afresh for an experiment answered on the specification screen,
// as the analysis-of-variance next meets it: laid out for the data kind, the classes and their
// order and the outer factor, and shown.
class EvaluationFixture : public DataScreenFixture {
protected:
    void TearDown() override {
        unloadEvaluation();
        frm6BS::Unload();
        DataScreenFixture::TearDown();
    }

    frm7KandS &openEvaluation(const DataSpec &spec) {
        openDataScreen(spec);
        frm5DBf::instance().Hide();
        unloadEvaluation();
        frm7KandS &screen = frm7KandS::instance();
        screen.Show();
        QCoreApplication::processEvents();
        return screen;
    }

    void unloadEvaluation() {
        frm7KandS::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A left click in the middle of a cell of one of the screen's grids.
    static void clickCell(platform::Grid &grid, int row, int col) {
        const QPoint inGrid(grid.ColPos(col) / 15 + grid.ColWidth(col) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
    }

    static void pressKey(frm7KandS &screen, const char *key) {
        QTest::mouseClick(screen.Toolbar2->button(QString::fromLatin1(key)), Qt::LeftButton);
    }

    // The texts of a grid's row from column `from` to `to`.
    static QStringList rowOf(const platform::Grid &grid, int row, int from, int to) {
        QStringList texts;
        for (int c = from; c <= to; ++c)
            texts << grid.TextMatrix(row, c);
        return texts;
    }
    static QStringList columnOf(const platform::Grid &grid, int col, int from, int to) {
        QStringList texts;
        for (int r = from; r <= to; ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }
    static QStringList allCells(const platform::Grid &grid) {
        QStringList texts;
        for (int r = 0; r < grid.Rows(); ++r)
            texts << rowOf(grid, r, 0, grid.Cols() - 1);
        return texts;
    }

    // Level-mean rows as the level tables leave them, labels in column 0.
    static void writeLevelRows(frm7KandS &screen, const QStringList &labels) {
        for (int i = 0; i < labels.size(); ++i) {
            screen.flxGrid->setTextMatrix(i + 1, 0, labels[i]);
            if (labels[i] != QStringLiteral("平均"))
                screen.flxGrid->setTextMatrix(i + 1, 1, QStringLiteral("%1.00").arg(10 + i));
        }
    }
    static int levelRow(frm7KandS &screen, const QString &label) {
        for (int r = 1; r < screen.flxGrid->Rows(); ++r)
            if (screen.flxGrid->TextMatrix(r, 0) == label)
                return r;
        return -1;
    }
};

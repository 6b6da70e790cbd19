#pragma once

#include "datainput/DataInputTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/basDateInput.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "platform/Grid.h"

#include <QLineEdit>
#include <QTest>

#include <vector>

// The array screen as the linear graph leaves it: the headings, and the columns without a factor
// of their own (interaction and error columns) emptied.
inline void assignArrayColumns(const std::vector<const char *> &headings) {
    basCyk8::CaptureLevelMatrix();
    for (int c = 0; c < 7; ++c) {
        const QString heading = QString::fromUtf8(headings[c]);
        frm3Ck::instance().Text1[c]->setText(heading);
        if (heading == QStringLiteral("e") || heading.size() == 2)
            for (int r = 0; r < 8; ++r)
                basCyk8::LevelMatrix[r][c] = QString();
    }
    basCyk8::ShowLevelMatrix();
}

// The data input screen handing its data to the analysis of variance, and what the table on the
// analysis-of-variance screen then shows.
class AnovaTableFixture : public DataScreenFixture {
protected:
    void TearDown() override {
        DataScreenFixture::TearDown();
        frm6BS::Unload();
    }

    void assignColumns(const std::vector<const char *> &headings) { assignArrayColumns(headings); }

    // A data cell: run 1..8, outer level 1..L, column m of that level's block.
    void typeData(frm5DBf &screen, int run, int outer, int m, double value) {
        screen.grid()->setTextMatrix(run + 1, (outer - 1) * basDateInput::BlockWidth() + m,
                                     QString::number(value));
    }

    QString cell(int row, int col) { return frm6BS::instance().flxGrid->TextMatrix(row, col); }

    // Columns 1 to 3 (symbol, df, S) and the five-decimal S of column 11.
    void expectRow(int row, const char *symbol, const char *df, const char *squares,
                   const char *precise) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, 1), QString::fromUtf8(symbol));
        EXPECT_EQ(cell(row, 2), QString::fromUtf8(df));
        EXPECT_EQ(cell(row, 3), QString::fromUtf8(squares));
        EXPECT_EQ(cell(row, 11), QString::fromUtf8(precise));
    }

    // A left click in the middle of a cell of the analysis-of-variance table.
    void clickTableCell(int row, int col) {
        platform::Grid &g = *frm6BS::instance().flxGrid;
        const QPoint inGrid(g.ColPos(col) / 15 + g.ColWidth(col) / 30,
                            g.RowPos(row) / 15 + g.RowHeight(row) / 30);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, inGrid - g.viewport()->pos());
    }

    void handOver(frm5DBf &screen) {
        platform::pressButton(screen.Command1);
        ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
        ASSERT_TRUE(frm6BS::isLoaded());
        ASSERT_TRUE(frm6BS::instance().visible());
    }
};

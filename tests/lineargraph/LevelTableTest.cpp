/*
 * Tests the level table behind the array screen, which holds eight runs by seven columns as
 * captions on the form, as a working matrix of text or number cells, and as a backup. The level
 * queries read the captions afresh into the matrix, showing the matrix writes it back to the
 * captions, and the restores return them to the backed-up array. The fixture takes that backup
 * before each test, and the tests then change captions or cells directly to see which of the three
 * follows.
 */
#include "lineargraph/basCyk8.h"

#include "datainput/frm3Ck.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Column = std::array<const char *, 8>;

// The standard L8(2^7) array, written out as the Taguchi tables print it: [column][run].
const std::array<Column, 7> StandardL8 = {{
    {"1", "1", "1", "1", "2", "2", "2", "2"},
    {"1", "1", "2", "2", "1", "1", "2", "2"},
    {"1", "1", "2", "2", "2", "2", "1", "1"},
    {"1", "2", "1", "2", "1", "2", "1", "2"},
    {"1", "2", "1", "2", "2", "1", "2", "1"},
    {"1", "2", "2", "1", "1", "2", "2", "1"},
    {"1", "2", "2", "1", "2", "1", "1", "2"},
}};

QString caption(int run, int column) {
    return frm3Ck::instance().levelCell(run, column)->text();
}

// Changes only the captions on the form, not LevelMatrix; a test that needs the matrix to follow
// must capture it or run a query.
void writeColumn(int column, const Column &levels) {
    for (int r = 0; r < 8; ++r)
        frm3Ck::instance().levelCell(r, column)->setText(QString::fromUtf8(levels[r]));
}

void expectStandardCaptions() {
    // Indices count from 0, while the failure text names run and column from 1 as the printed
    // array does.
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(caption(r, c), QString::fromLatin1(StandardL8[c][r]))
                << "run " << r + 1 << ", column " << c + 1;
}

class LevelTable : public ::testing::Test {
protected:
    void SetUp() override { basCyk8::BackupArrayLabels(); }
};

} // namespace

TEST_F(LevelTable, ArrayScreenStartsWithTheStandardArrayAndTheBackupHoldsIt) {
    expectStandardCaptions();
    // The backup is indexed [run][column], the table above [column][run], so the two indices swap
    // places here.
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(basCyk8::CellText(basCyk8::LevelMatrixBackup[r][c]),
                      QString::fromLatin1(StandardL8[c][r]));
    EXPECT_FALSE(frm3Ck::instance().visible());
}

TEST_F(LevelTable, EveryStandardColumnHasTwoLevels) {
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(basCyk8::MaxLevelOfColumn(c), 2) << "column " << c + 1;
        EXPECT_EQ(basCyk8::LevelCountOfColumn(c), 2) << "column " << c + 1;
    }
}

TEST_F(LevelTable, LevelQueriesFollowTheColumnsCaptions) {
    // max is the highest level found and count the number of different ones: levels 1, 2 and 4
    // give 4 and 3. Neither falls below 1, even for blank or nested cells. The cell "2.5" rounds
    // to 2, where rounding up would make the maximum 3.
    struct Case {
        const char *what;
        Column levels;
        int max;
        int count;
    };
    const std::vector<Case> cases = {
        {"four levels", {"1", "1", "2", "2", "3", "3", "4", "4"}, 4, 4},
        {"three levels", {"1", "1", "2", "2", "3", "3", "1", "1"}, 3, 3},
        {"levels 1, 2 and 4 only", {"1", "1", "2", "2", "4", "4", "1", "1"}, 4, 3},
        {"emptied column", {"", "", "", "", "", "", "", ""}, 1, 1},
        {"nested symbols are no level numbers", {"C1", "C1", "C2", "C2", "", "", "", ""}, 1, 1},
        {"a half rounds to the even level", {"1", "2.5", "1", "2", "1", "2", "1", "2"}, 2, 2},
    };
    for (const Case &c : cases) {
        writeColumn(4, c.levels);
        EXPECT_EQ(basCyk8::MaxLevelOfColumn(4), c.max) << c.what;
        EXPECT_EQ(basCyk8::LevelCountOfColumn(4), c.count) << c.what;
    }
}

TEST_F(LevelTable, ColumnOutsideTheTableIsReadAsColumnOne) {
    // Four levels in column 0 make the fallback visible, because the other columns would answer 2.
    writeColumn(0, {"1", "2", "3", "4", "1", "2", "3", "4"});
    for (int column : {-1, 7, 99}) {
        EXPECT_EQ(basCyk8::MaxLevelOfColumn(column), 4);
        EXPECT_EQ(basCyk8::LevelCountOfColumn(column), 4);
    }
}

TEST_F(LevelTable, ToNumbersConvertsCellsButNotCaptionsAndAQueryBringsTheTextsBack) {
    writeColumn(2, {"1", "4", "", "2", "1", "4", "", "2"});
    // The capture must come first, since the conversion works on the matrix and not on the
    // captions. A blank cell becomes 0.0 there while its caption stays blank.
    basCyk8::CaptureLevelMatrix();
    basCyk8::LevelMatrixToNumbers();

    const auto &cell = [](int r, int c) { return basCyk8::LevelMatrix[r][c]; };
    ASSERT_TRUE(std::holds_alternative<double>(cell(0, 2)));
    EXPECT_EQ(std::get<double>(cell(0, 2)), 1.0);
    EXPECT_EQ(std::get<double>(cell(1, 2)), 4.0);
    EXPECT_EQ(std::get<double>(cell(2, 2)), 0.0);
    EXPECT_EQ(caption(1, 2), QStringLiteral("4"));
    EXPECT_EQ(caption(2, 2), QString());

    // The query asks about column 5, yet it reloads the whole matrix, so the numbers in column 2
    // turn back into text as well.
    EXPECT_EQ(basCyk8::LevelCountOfColumn(5), 2);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 8; ++r)
            ASSERT_TRUE(std::holds_alternative<QString>(cell(r, c)));
    EXPECT_EQ(std::get<QString>(cell(1, 2)), QStringLiteral("4"));
}

TEST_F(LevelTable, ShowWritesEveryCellInItsTextForm) {
    // Capturing first fills the cells that are not set below, so the full write leaves the
    // standard "1" in run 4.
    basCyk8::CaptureLevelMatrix();
    basCyk8::LevelMatrix[0][0] = 4.0;
    basCyk8::LevelMatrix[1][0] = 2.5;
    basCyk8::LevelMatrix[2][0] = QString();
    basCyk8::LevelMatrix[7][6] = QStringLiteral("C2");
    basCyk8::ShowLevelMatrix();
    EXPECT_EQ(caption(0, 0), QStringLiteral("4"));
    EXPECT_EQ(caption(1, 0), QStringLiteral("2.5"));
    EXPECT_EQ(caption(2, 0), QString());
    EXPECT_EQ(caption(7, 6), QStringLiteral("C2"));
    EXPECT_EQ(caption(3, 0), QStringLiteral("1"));
}

TEST_F(LevelTable, CellsCompareWithLevelsOnlyWhenTheyReadAsNumbers) {
    struct Case {
        basCyk8::LevelCell cell;
        double level;
        bool equal;
    };
    // The whole text must read as a number, with spaces around it allowed: " 2 " equals 2, but
    // "1x" does not equal 1. Blank text does not equal 0, although a cell holding the number 0.0
    // does.
    const std::vector<Case> cases = {
        {QStringLiteral("2"), 2, true},
        {QStringLiteral(" 2 "), 2, true},
        {QStringLiteral("2"), 1, false},
        {QString(), 0, false},
        {QStringLiteral("C1"), 1, false},
        {QStringLiteral("1x"), 1, false},
        {3.0, 3, true},
        {0.0, 0, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(basCyk8::CellEqualsLevel(c.cell, c.level), c.equal)
            << basCyk8::CellText(c.cell).toStdString() << " vs " << c.level;
}

TEST_F(LevelTable, RestoresGoBackToTheStandardArray) {
    writeColumn(1, {"1", "1", "2", "2", "3", "3", "4", "4"});
    writeColumn(2, {"", "", "", "", "", "", "", ""});

    // A column out of range is ignored here, unlike in the level queries, which fall back to the
    // first column.
    basCyk8::RestoreArrayColumn(7);
    basCyk8::RestoreArrayColumn(-1);
    EXPECT_EQ(caption(4, 1), QStringLiteral("3"));
    EXPECT_EQ(caption(4, 2), QString());

    // Restores this one column: column 1 keeps its four levels, so run 5 still shows "3" there.
    basCyk8::RestoreArrayColumn(2);
    EXPECT_EQ(caption(4, 2), QStringLiteral("2"));
    EXPECT_EQ(caption(4, 1), QStringLiteral("3"));

    // This 8 is set in the matrix alone; the full restore must not let it reach the captions.
    basCyk8::LevelMatrix[0][0] = 8.0;
    basCyk8::RestoreArrayLabels();
    expectStandardCaptions();
}

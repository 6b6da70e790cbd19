#include "lineargraph/basJKD2.h"

#include "anova/frm6BS.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Puts one array column (eight runs, "-" for an emptied cell) under a heading, and gives the
// analysis table a row with that symbol and nesting mark.
class DegreesOfFreedom : public ::testing::Test {
protected:
    void SetUp() override {
        mdlDeclare::SimpleClassCount = 1;
        basKRBnRui::MultiValueMode = false;
        for (int c = 0; c < 7; ++c)
            frm3Ck::instance().Text1[c]->setText(QString());
    }

    void column(int c, const QString &heading, const QString &levels) {
        frm3Ck &array = frm3Ck::instance();
        array.Text1[c]->setText(heading);
        for (int run = 0; run < 8; ++run) {
            const QString level = levels.mid(run, 1);
            array.levelCell(run, c)->setText(level == QStringLiteral("-") ? QString() : level);
        }
    }

    void row(int r, const QString &symbol, const QString &mark = {}) {
        platform::Grid &grid = *frm6BS::instance().flxGrid;
        grid.setTextMatrix(r, 1, symbol);
        grid.setTextMatrix(r, 9, mark);
    }
};

} // namespace

TEST_F(DegreesOfFreedom, FactorDegreesOfFreedomFollowsTheRunsAtTheLevel) {
    const struct {
        const char *levels;
        int level;
        float expected;
    } cases[] = {
        {"11112222", 1, 1},           // two levels, 4 runs each
        {"11223344", 3, 3},           // four levels, 2 runs each
        {"12345678", 5, 7},           // eight levels, 1 run each
        {"11112233", 1, 1},           // dummy three-level column: 4 runs at level 1 …
        {"11112233", 2, 3},           // … 2 runs at level 2
        {"11--22--", 1, 1},           // nested column: 4 filled runs, 2 at level 1
        {"11112222", 3, 0},           // level absent
        {"1121-2--", 1, 0.33333334f}, // 5 filled runs: m = 2 (2.5 to even), 2 / (3 / 2) - 1
        {"1112222-", 1, 1.6666666f},  // 7 filled runs: m = 4 (3.5 to even), 2 / (3 / 4) - 1
        {"11111111", 1, 0},           // one level only
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.levels);
        column(0, QStringLiteral("A"), QString::fromLatin1(c.levels));
        row(2, QStringLiteral("A"));
        EXPECT_FLOAT_EQ(basJKD2::FactorDegreesOfFreedom(2, c.level), c.expected);
        EXPECT_EQ(basJKD2::ClassDfMultiplier, 1);
    }
}

TEST_F(DegreesOfFreedom, NestedRowsAddTheirParentsAndContrastRowsReportTheFactor) {
    // "A" on node 1 and "aB2C2" on node 2, after the split: A (#), B (A1), C (A2).
    column(0, QStringLiteral("A"), QStringLiteral("11112222"));
    column(1, QStringLiteral("B"), QStringLiteral("1122----"));
    column(2, QStringLiteral("C"), QStringLiteral("----1122"));
    column(3, QStringLiteral("D13"), QStringLiteral("11--1133"));
    row(2, QStringLiteral("A"), QStringLiteral("#"));
    row(3, QStringLiteral("B"), QStringLiteral("A1"));
    row(4, QStringLiteral("C"), QStringLiteral("A2"));
    row(5, QStringLiteral("D13"));

    EXPECT_FLOAT_EQ(basJKD2::AnovaRowDegreesOfFreedom(3, 1), 2);
    EXPECT_EQ(basJKD2::NestingParentRow, 2);
    EXPECT_EQ(basJKD2::NestingParentLevel, 1);
    EXPECT_FLOAT_EQ(basJKD2::AnovaRowDegreesOfFreedom(2, 1), 1);
    // The contrast row of a split three-level factor asked for a level absent from it: 0 + 1.
    EXPECT_FLOAT_EQ(basJKD2::AnovaRowDegreesOfFreedom(5, 2), 1);
}

TEST_F(DegreesOfFreedom, AMarkNamingNoRowLeavesNoParentFromAnEarlierCall) {
    column(0, QStringLiteral("A"), QStringLiteral("11112222"));
    column(1, QStringLiteral("B"), QStringLiteral("1122----"));
    row(2, QStringLiteral("A"), QStringLiteral("#"));
    row(3, QStringLiteral("B"), QStringLiteral("A1"));
    row(4, QStringLiteral("C"), QStringLiteral("X2"));
    basJKD2::FindNestingParent(3);
    ASSERT_EQ(basJKD2::NestingParentRow, 2);
    basJKD2::FindNestingParent(4);
    EXPECT_EQ(basJKD2::NestingParentRow, 0);
}

TEST_F(DegreesOfFreedom, ClassMultiplierFollowsTheDataKind) {
    column(0, QStringLiteral("A"), QStringLiteral("11112222"));
    row(2, QStringLiteral("A"));
    const struct {
        bool multi;
        bool measured;
        bool multiMeasured;
        int simpleClasses;
        int classifiedClasses;
        int expected;
    } cases[] = {
        {false, false, false, 4, 0, 3},
        {false, false, false, 2, 0, 1},
        {true, true, false, 0, 4, 3},
        {true, false, true, 0, 5, 5},
    };
    for (const auto &c : cases) {
        basKRBnRui::MultiValueMode = c.multi;
        basKRBnRui::MeasuredClassMode = c.measured;
        basKRBnRui::MultiMeasuredMode = c.multiMeasured;
        basKRBnRui::MultiCountedMode = false;
        mdlDeclare::SimpleClassCount = c.simpleClasses;
        basKRBnRui::ClassifiedClassCount = c.classifiedClasses;
        basJKD2::FactorDegreesOfFreedom(2, 1);
        EXPECT_EQ(basJKD2::ClassDfMultiplier, c.expected);
    }
}

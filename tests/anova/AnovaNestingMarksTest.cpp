#include "AnovaTestSupport.h"

#include "anova/basSecond8.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/frm2Stz2L.h"
#include "shell/basL8Only.h"
#include "shell/mdlDeclare.h"

// A linear-graph entry such as "aB2C2" nests B under level 1 and C under level 2 of A; the
// table marks the rows in its "擬因子" column.
namespace {

class AnovaNestingMarks : public AnovaTableFixture {
protected:
    void TearDown() override {
        mdlDeclare::OuterFactorDf = 0;
        basL8Only::LinearGraphForm = nullptr;
        frm2Stz2L::Unload();
        AnovaTableFixture::TearDown();
    }

    // The table's symbols as the label writer leaves them for the headings A, B, e, C, e, e, e,
    // and the linear graph's entries.
    void prepare(const std::vector<const char *> &entries, bool outer) {
        frm6BS::Unload();
        mdlDeclare::OuterFactorDf = outer ? 1 : 0;
        mdlDeclare::FirstErrorRow = 9;
        mdlDeclare::SecondErrorRow = outer ? 19 : 11;
        basBnksDeclare::SplitPlotMode = false;
        mdlITensha::OuterPartStartRow = 11;
        basBnksDeclare::OuterPartBound = mdlDeclare::SecondErrorRow + 4;
        platform::Grid &grid = *frm6BS::instance().flxGrid;
        const char *symbols[7] = {"A", "B", "e", "C", "e", "e", "e"};
        for (int i = 0; i < 7; ++i) {
            grid.setTextMatrix(i + 2, 1, QString::fromUtf8(symbols[i]));
            if (outer)
                grid.setTextMatrix(i + 12, 1, QStringLiteral("R") + QString::fromUtf8(symbols[i]));
        }
        grid.setTextMatrix(9, 1, QStringLiteral("e1"));
        if (outer) {
            grid.setTextMatrix(11, 1, QStringLiteral("R"));
            grid.setTextMatrix(19, 1, QStringLiteral("e2"));
        }
        LinearGraphForm &graph = frm2Stz2L::instance();
        basL8Only::LinearGraphForm = &graph;
        // The entries as a finished graph holds them; the entry checks of typing are not
        // this test's business.
        for (int i = 0; i < 7; ++i) {
            const QSignalBlocker quiet(graph.Text1[i]);
            graph.Text1[i]->setText(QString::fromUtf8(entries[i]));
        }
    }
};

} // namespace

TEST_F(AnovaNestingMarks, TheParentGetsAHashAndTheNestedFactorsItsLevel) {
    struct Case {
        const char *name;
        std::vector<const char *> entries;
        const char *a, *b, *c;
    };
    const std::vector<Case> cases = {
        {"B under A1, C under A2", {"A", "aB2C2", "0", "C", "0", "0", "0"}, "#", "A1", "A2"},
        {"C under B1 only", {"A", "B", "0", "bC2", "0", "0", "0"}, "", "#", "B1"},
        {"a later entry overwrites", {"A", "aB2C2", "0", "bC2", "0", "0", "0"}, "#", "#", "B1"},
        {"no lower-case entry", {"A", "B", "e", "C", "e", "e", "e"}, "", "", ""},
        {"a capital first letter", {"AB2C2", "B", "0", "C", "0", "0", "0"}, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.entries, false);
        basSecond8::MarkSecondaryRowsInAnova();
        EXPECT_EQ(cell(2, 9), QString::fromUtf8(c.a));
        EXPECT_EQ(cell(3, 9), QString::fromUtf8(c.b));
        EXPECT_EQ(cell(5, 9), QString::fromUtf8(c.c));
        EXPECT_EQ(cell(9, 9), QString());
        EXPECT_EQ(cell(12, 9), QString());
    }
}

TEST_F(AnovaNestingMarks, WithAnOuterFactorTheRRowsAreMarkedToo) {
    prepare({"A", "aB2C2", "0", "C", "0", "0", "0"}, true);
    basSecond8::MarkSecondaryRowsInAnova();
    EXPECT_EQ(cell(2, 9), QStringLiteral("#"));
    EXPECT_EQ(cell(3, 9), QStringLiteral("A1"));
    EXPECT_EQ(cell(5, 9), QStringLiteral("A2"));
    EXPECT_EQ(cell(11, 9), QString()); // "R" itself
    EXPECT_EQ(cell(12, 9), QStringLiteral("#"));
    EXPECT_EQ(cell(13, 9), QStringLiteral("RA1"));
    EXPECT_EQ(cell(15, 9), QStringLiteral("RA2"));
    EXPECT_EQ(cell(19, 9), QString());
}

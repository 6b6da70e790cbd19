#include "EvaluationTestSupport.h"

#include "platform/Controls.h"
#include "platform/ScriptedDialogs.h"

// The half-widths of shares at the ends, and the write-back of a stepped level's estimates with
// an outer factor, on grids laid out as the level tables leave them.
namespace {

using Kind = DataSpec::Kind;

class EvaluationLimits : public EvaluationFixture {
protected:
    void start(frm7KandS &screen) {
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command5);
    }
};

QStringList texts(std::initializer_list<const char *> items) {
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

} // namespace

TEST_F(EvaluationLimits, SharesOfExactlyNoneOrAllTakeTheBoundaryShareInTheirHalfWidth) {
    // Ve = 0.2 with 100 df, F(0.05; 1, 100) = 3.936143; 100 items per run, A1 starred with 1 df.
    // A share of 0 or 1 has no spread of its own: p* = 1/(2 n_e) stands for it, and the
    // half-width of shares of three or more classes is 100 √(Ve F g (g/2)(1 - g/2)) with
    // g = 1/n_e. Three ordered classes: N = 100 · 8 · 2 = 1600, n_e = 1600 / 3 → 0.1176 → 0.12
    // (never ±0.00); a share of 50 % beside it keeps the ordinary rule,
    // 100 √(F Ve / n_e · 0.25) = 1.9210 → 1.92. (Percentages and two-class shares also divide by
    // the reference share of the data; their road is in EvaluationWorkflowTest.)
    struct Case {
        const char *name;
        int classes;
        std::vector<const char *> shares; // the term value of each class group
        QStringList estimates;
        QStringList halfWidths;
    };
    const std::vector<Case> cases = {
        {"three classes", 3, {"0", "50"}, texts({"0.00", "50.00"}), texts({"0.12", "1.92"})},
        {"three classes, all",
         3,
         {"100", "50"},
         texts({"100.00", "50.00"}),
         texts({"0.12", "1.92"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataSpec spec;
        spec.kind = Kind::ClassifiedCounts;
        spec.classes = c.classes;
        spec.repetitions = 100;
        frm7KandS &screen = openEvaluation(spec);
        mdlDeclare::ErrorVariance1 = 0.2;
        mdlDeclare::ErrorDf1 = 100;
        writeLevelRows(screen, texts({"A1", "A2", "平均"}));
        screen.flxGridKomeH->setTextMatrix(1, 0, QStringLiteral("1"));
        screen.flxGridKomeH->setTextMatrix(1, 1, QStringLiteral("*"));
        start(screen);
        const int first = c.classes < 3 ? 1 : 2;
        screen.flxGridS->setTextMatrix(0, first, QStringLiteral("A1"));
        for (std::size_t g = 0; g < c.shares.size(); ++g)
            screen.flxGridS->setTextMatrix(static_cast<int>(g) + 1, first,
                                           QString::fromUtf8(c.shares[g]));
        clickCell(*screen.flxGridKs, 1, 0);
        const int rows = static_cast<int>(c.shares.size());
        EXPECT_EQ(columnOf(*screen.flxGridKs, 0, 1, rows), c.estimates);
        EXPECT_EQ(columnOf(*screen.flxGridKs, 1, 1, rows), c.halfWidths);
    }
}

TEST_F(EvaluationLimits, NextWritesEachOuterLevelsEstimateIntoTheRowOfThatLabel) {
    // Three outer levels; the outer rows of A stand level by level (R1A1, R1A2, R2A1, ...), so
    // the row of outer level j is not the first row plus a multiple of the level count.
    frm7KandS &screen = openEvaluation({Kind::Measured, 0, 3, 1, false});
    writeLevelRows(screen, texts({"R1A1", "R1A2", "R2A1", "R2A2", "R3A1", "R3A2", "平均"}));
    const QStringList before = columnOf(*screen.flxGrid, 1, 1, 6);
    const auto stepAndNext = [&](const char *caption) {
        screen.Command5->setText(QString::fromUtf8(caption));
        for (int j = 1; j <= 3; ++j) {
            screen.flxGridKs->setTextMatrix(j, 0, QStringLiteral("2%1.00").arg(j));
            screen.flxGridKs->setTextMatrix(j, 1, QStringLiteral("0.%1").arg(j));
        }
        screen.Command1->setEnabled(true);
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
    };

    stepAndNext("RA1");
    EXPECT_EQ(columnOf(*screen.flxGrid, 1, 1, 6),
              (QStringList{QStringLiteral("21.00"), before[1], QStringLiteral("22.00"), before[3],
                           QStringLiteral("23.00"), before[5]}));
    EXPECT_EQ(columnOf(*screen.flxGrid, 3, 1, 6), texts({"0.1", "", "0.2", "", "0.3", ""}));

    // A level no row carries: nothing is written anywhere.
    const QStringList written = columnOf(*screen.flxGrid, 1, 1, 6);
    stepAndNext("RB1");
    EXPECT_EQ(columnOf(*screen.flxGrid, 1, 1, 6), written);
}

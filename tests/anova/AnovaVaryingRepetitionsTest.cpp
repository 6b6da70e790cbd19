#include "AnovaTestSupport.h"

// Repetitions that vary per run: every run is reduced to the mean of its typed sample count,
// the sums are taken over those means, and the individual values give the error within runs
// divided by the harmonic mean of the counts.
namespace {

using Kind = DataSpec::Kind;

class AnovaVaryingRepetitions : public AnovaTableFixture {
protected:
    // Runs 1-4: 4, 6, blank, count 3; runs 5-8: 4, 6, blank, count 2. A on column 1.
    frm5DBf &typeFixture() {
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, 3, true});
        assignColumns({"A", "e", "e", "e", "e", "e", "e"});
        for (int run = 1; run <= 8; ++run) {
            typeData(screen, run, 1, 1, 4);
            typeData(screen, run, 1, 2, 6);
            typeData(screen, run, 1, 4, run <= 4 ? 3 : 2);
        }
        return screen;
    }

    // The blank third values of runs 1-4 lie within their count of 3: next tells of them, and
    // the user goes on with zeros.
    void handOverWithBlanks(frm5DBf &screen) {
        const auto before = dialogs.boxes().size();
        dialogs.answer(platform::MsgResult::Yes);
        platform::pressButton(screen.Command1);
        ASSERT_EQ(dialogs.boxes().size(), before + 1);
        EXPECT_EQ(dialogs.boxTexts().last(),
                  QStringLiteral("データの空欄が 4 か所あります（最初は実験ＮＯ 1 の「3」列）。"
                                 "空欄は 0 として解析しますが、よろしいですか？「いいえ」を選ぶ"
                                 "とその欄に戻ります。"));
        ASSERT_TRUE(frm6BS::isLoaded());
        ASSERT_TRUE(frm6BS::instance().visible());
    }

    // Cell values: runs 1-4 (4 + 6)/3 = 10/3, runs 5-8 10/2 = 5; T = 40/3 + 20 = 100/3.
    // (m) = (100/3)²/8 = 10000/72 = 138.88889.
    // A = (40/3 − 20)²/8 = (400/9)/8 = 50/9 = 5.55556; e1 = 0 with 8 − 2 = 6 df.
    // Within runs: runs 1-4 4² + 6² − 10²/3 = 56/3 each, runs 5-8 52 − 50 = 2 each:
    //   4·56/3 + 8 = 248/3; harmonic mean 8 / (4/3 + 4/2) = 2.4; e2 = 248/7.2 = 34.44444
    //   with N − 8 = 20 − 8 = 12 df. St = 50/9 + 310/9 = 40 with 20 − 1 = 19 df.
    // Rows pass their sums on with five decimals: e1 = 144.44444 − 138.88889 − 5.55556
    // = −0.00001, and St adds the rows: 5.55556 − 0.00001 + 34.44444 = 39.99999.
    void expectTable() {
        expectRow(1, "(m)", "1", "138.889", "138.88889");
        expectRow(2, "A", "1", "5.556", "5.55556");
        expectRow(9, "e1", "6", "0.000", "-0.00001");
        expectRow(11, "e2", "12", "34.444", "34.44444");
        expectRow(13, "St", "19", "40.000", "39.99999");
        // Four decimals while the counts vary: 34.444 / 12 = 2.87033.
        EXPECT_EQ(cell(2, 4), QStringLiteral("5.5560"));
        EXPECT_EQ(cell(11, 4), QStringLiteral("2.8703"));
    }
};

} // namespace

TEST_F(AnovaVaryingRepetitions, RunsAreAveragedOverTheirTypedCountsAndTheWithinErrorScaled) {
    frm5DBf &screen = typeFixture();
    handOverWithBlanks(screen);
    expectTable();
}

TEST_F(AnovaVaryingRepetitions, ASecondHandOverReadsTheSameGridColumns) {
    frm5DBf &screen = typeFixture();
    handOverWithBlanks(screen);
    platform::pressButton(frm6BS::instance().cmdBack);
    ASSERT_FALSE(frm6BS::isLoaded());
    ASSERT_TRUE(screen.visible());
    handOverWithBlanks(screen);
    expectTable();
}

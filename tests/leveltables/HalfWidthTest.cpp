#include "anova/basBSto7.h"

#include "anova/frm6BS.h"
#include "anova/mdlITensha.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"
#include "platform/Grid.h"
#include "platform/ScriptedDialogs.h"
#include "shell/mdlDeclare.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>
#include <optional>

// Which error a half-width rests on, and the shares at the edge. The analysis-of-variance table
// holds the factors A to G on columns 1 to 7 (rows 2 to 8); the expected widths are
// √(F(0.05; 1, φ) · V / N) with F(0.05; 1, 4) = 7.708647, F(0.05; 1, 6) = 5.987378,
// F(0.05; 1, 12) = 4.747225, F(0.05; 1, 152) = 3.903366.
namespace {

class HalfWidths : public ::testing::Test {
protected:
    void SetUp() override {
        const char *symbols[] = {"A", "B", "C", "D", "E", "F", "G"};
        platform::Grid &table = *frm6BS::instance().flxGrid;
        for (int i = 0; i < 7; ++i) {
            frm3Ck::instance().Text1[i]->setText(QString::fromUtf8(symbols[i]));
            table.setTextMatrix(i + 2, 1, QString::fromUtf8(symbols[i]));
        }
        mdlDeclare::FirstErrorRow = 9;
        mdlDeclare::OuterFactorDf = 0;
        mdlDeclare::DataPerRun = 2;
    }
    void TearDown() override {
        basBnksDeclare::SplitPlotMode = false;
        mdlDeclare::OuterFactorDf = 0;
        frm6BS::Unload();
    }

    // Split plot with the given series widths (the rest 0) and the errors of stages 1 to 3:
    // V 2, 1, 0.5 with 4, 6, 12 df.
    void splitPlot(std::array<int, 3> widths) {
        basBnksDeclare::SplitPlotMode = true;
        basBnksDeclare::SplitSeriesWidths = {0, widths[0], widths[1], widths[2], 0, 0, 0};
        basBnksDeclare::SplitSeriesVariance = {0, 2, 1, 0.5};
        basBnksDeclare::SplitSeriesDf = {0, 4, 6, 12};
        basBnksDeclare::InnerPartBound = 15; // factor rows up to row 11
    }

    platform::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(HalfWidths, InSplitPlotEachColumnTakesTheErrorOfItsSeries) {
    // Four runs at a level, two data a run: N = 8.
    splitPlot({1, 2, 4});
    const double series1 = 1.3882226, series2 = 0.8651140, series3 = 0.5447032;
    const double expected[7] = {series1, series2, series2, series3, series3, series3, series3};
    for (int column = 1; column <= 7; ++column) {
        SCOPED_TRACE(column);
        const std::optional<double> w = basBSto7::LevelMeanLimitInner(column + 1, 4);
        ASSERT_TRUE(w.has_value());
        EXPECT_NEAR(*w, expected[column - 1], 1e-6);
    }
}

TEST_F(HalfWidths, ASplitPlotColumnInNoSeriesHasNoHalfWidth) {
    splitPlot({1, 2, 0});
    EXPECT_TRUE(basBSto7::LevelMeanLimitInner(4, 4).has_value()); // C, series 2
    for (int row : {5, 8}) {                                      // D and G lie in no series
        SCOPED_TRACE(row);
        EXPECT_FALSE(basBSto7::LevelMeanLimitInner(row, 4).has_value());
        EXPECT_FALSE(basBSto7::ClassShareLimitInner(row, 4, 0.3).has_value());
    }
}

TEST_F(HalfWidths, OuterRowsOfASplitPlotTableTakeTheLastOuterStage) {
    // Outer part from row 11: "R", "RA", then "e2" and "e3"; stage 3 has V 0.5 with 12 df.
    // Data of one outer level in a run 2 / 2 = 1: the outer factor's level over 8 runs, N = 8.
    splitPlot({1, 2, 4});
    mdlDeclare::OuterFactorDf = 1;
    mdlITensha::OuterPartStartRow = 11;
    basBnksDeclare::OuterPartBound = 17;
    platform::Grid &table = *frm6BS::instance().flxGrid;
    const char *outer[] = {"R", "RA", "e2", "e3"};
    for (int i = 0; i < 4; ++i)
        table.setTextMatrix(11 + i, 1, QString::fromUtf8(outer[i]));
    EXPECT_EQ(basBSto7::LastOuterErrorIndex(), 3);
    const std::optional<double> w = basBSto7::LevelMeanLimitOuter(11, 8);
    ASSERT_TRUE(w.has_value());
    EXPECT_NEAR(*w, 0.5447032, 1e-6);
}

TEST_F(HalfWidths, SharesAtTheEdgeAreTakenHalfAnItemInside) {
    // (e) V 0.874 with 152 df, ten items a run, four runs: N = 40. p = 0 and p = 1:
    // √(F · V / 80 · (1 − 1/80) / 40) = 0.0324466; p = 0.5: √(0.25 · F · V / 40) = 0.1460210.
    mdlDeclare::ErrorVariance1 = 0.874;
    mdlDeclare::ErrorDf1 = 152;
    mdlDeclare::DataPerRun = 10;
    const struct {
        double p;
        double w;
    } cases[] = {{0, 0.0324466}, {1, 0.0324466}, {0.5, 0.1460210}, {1.0000001, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.p);
        const std::optional<double> w = basBSto7::ClassShareLimitInner(2, 4, c.p);
        ASSERT_TRUE(w.has_value());
        EXPECT_NEAR(*w, c.w, 1e-7);
    }
    // No run at the level: no half-width.
    EXPECT_FALSE(basBSto7::ClassShareLimitInner(2, 0, 0.5).has_value());
    EXPECT_FALSE(basBSto7::LevelMeanLimitInner(2, 0).has_value());
}

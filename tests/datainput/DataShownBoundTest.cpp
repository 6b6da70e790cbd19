#include "anova/AnovaTestSupport.h"

#include "datainput/basBnksDeclare.h"
#include "datainput/frm3Ck.h"

// What the data input screen accepts, every later screen can show: an estimate and its limits
// grow from the largest datum by a bounded factor, so Next refuses a datum at the bound of its
// road or beyond, 1E+10 for measured values and counts, 1E+8 for the multiple kinds, with the
// data-unit message naming its cell; a datum just below it goes on (shown_bounds.py).
namespace {

using Kind = DataSpec::Kind;

class DataShownBound : public AnovaTableFixture {
protected:
    void TearDown() override {
        frm6BS::Unload();
        AnovaTableFixture::TearDown();
        basBnksDeclare::SplitPlotOff();
        basBnksDeclare::SplitSeriesWidths = {};
        frm3Ck::Unload();
    }
};

} // namespace

TEST_F(DataShownBound, NextRefusesADatumTheLaterScreensCannotShowOnEveryRoad) {
    struct Road {
        const char *name;
        DataSpec spec;
        int row, col;     // the cell typed
        const char *cell; // as the message names it
        bool split = false;
        bool counts = false; // counts: only the refusal is this test's business
        int exponent = 10;   // the road's bound, 1E+exponent
    };
    const Road roads[] = {
        {"single value", {Kind::Measured, 0, 0, 3, false}, 4, 2, "実験ＮＯ 3 の「2」列"},
        {"outer factor", {Kind::Measured, 0, 2, 3, false}, 6, 6, "R2 の実験ＮＯ 5 の「2」列"},
        {"varying repetitions", {Kind::Measured, 0, 0, 4, true}, 9, 3, "実験ＮＯ 8 の「3」列"},
        {"split plot", {Kind::Measured, 0, 0, 2, false}, 5, 1, "実験ＮＯ 4 の「1」列", true},
        {"multiple measured values",
         {Kind::MultipleMeasured, 2, 0, 2},
         5,
         1,
         "実験ＮＯ 4 の 1回「1組」列",
         false,
         false,
         8},
        {"multiple counted values",
         {Kind::MultipleCounted, 3, 0, 2},
         3,
         4,
         "実験ＮＯ 2 の 2回「1組」列",
         false,
         false,
         8},
        {"classified counts",
         {Kind::ClassifiedCounts, 3, 0, 10},
         3,
         2,
         "実験ＮＯ 2 の「2組」列",
         false,
         true},
    };
    struct Figure {
        const char *typed;
        bool accepted;
    };
    const Figure measuredFigures[] = {{"9999999999", true}, {"-9.999999999E+9", true},
                                      {"1E+10", false},     {"-1.0000000001E+10", false},
                                      {"1E+15", false},     {"1E+100", false}};
    const Figure multipleFigures[] = {{"99999999", true},    {"-9.9999999E+7", true},
                                      {"1E+8", false},       {"-1.00000001E+8", false},
                                      {"9999999999", false}, {"1E+100", false}};
    for (const Road &road : roads)
        for (const Figure &figure : road.exponent == 8 ? multipleFigures : measuredFigures) {
            // The multiple kinds weigh each class by its total, which must stay positive.
            const bool negative = figure.typed[0] == '-';
            if (figure.accepted && (road.counts || (negative && road.exponent == 8)))
                continue;
            SCOPED_TRACE(testing::Message() << road.name << " " << figure.typed);
            frm6BS::Unload();
            basBnksDeclare::SplitPlotOff();
            frm3Ck::Unload();
            frm5DBf &screen = openDataScreen(road.spec);
            if (road.split) {
                assignColumns({"A", "B", "e", "C", "D", "e", "e"});
                basBnksDeclare::SplitPlotOn();
                platform::pressButton(frm3Ck::instance().Command3);
                ASSERT_TRUE(basBnksDeclare::SplitPlotMode);
            }
            platform::Grid *grid = screen.grid();
            for (int row = 2; row <= 9; ++row)
                for (int col = 1; col < grid->Cols(); ++col)
                    grid->setTextMatrix(row, col, QString::number(row + col));
            if (road.spec.varying)
                for (int row = 2; row <= 9; ++row)
                    grid->setTextMatrix(row, 5, QStringLiteral("2"));
            typeCell(screen, road.row, road.col, QString::fromUtf8(figure.typed));
            grid->setRow(2);
            grid->setCol(1);
            dialogs.answer(platform::MsgResult::No); // not saved
            if (!figure.accepted)
                dialogs.answer(platform::MsgResult::OK);
            platform::pressButton(screen.Command1);
            const QStringList boxes = takeBoxes();
            if (figure.accepted) {
                EXPECT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
                EXPECT_TRUE(frm6BS::isLoaded() && frm6BS::object().visible());
                continue;
            }
            ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
            EXPECT_EQ(boxes[1], QString::fromUtf8(road.cell) + QStringLiteral("のデータ「") +
                                    QString::fromUtf8(figure.typed) +
                                    QStringLiteral("」が大きすぎるため（絶対値 1E+%1 以上）、水準"
                                                   "表や工程平均に表示できず解析が出来ません。デー"
                                                   "タの単位を変えて入力し直してください。")
                                        .arg(road.exponent));
            EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("データの確認"));
            EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::object().visible());
            EXPECT_TRUE(screen.visible());
            EXPECT_EQ(grid->Row(), road.row);
            EXPECT_EQ(grid->Col(), road.col);
        }
}

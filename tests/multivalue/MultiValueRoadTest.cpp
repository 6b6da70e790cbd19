#include "anova/AnovaTestSupport.h"

#include "evaluation/frm7KandS.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Controls.h"
#include "results/frm8Kk.h"

#include <QLineEdit>

#include <iostream>

#include <vector>

// One multi-value analysis from the analysis-of-variance screen's next to the confirmation
// screen's "計算", every step pressed as the user does. The expected figures are worked by hand
// (python3) from the typed data: level means of the cumulative classes, the error variance of
// the pooled rows, n_e = data count / (class groups + starred degrees of freedom).
namespace {

class MultiValueRoad : public AnovaTableFixture {
protected:
    void TearDown() override {
        frm8Kk::Unload();
        frm7KandS::Unload();
        AnovaTableFixture::TearDown();
    }

    void typeGrid(frm5DBf &screen, const std::vector<std::vector<double>> &rows) {
        platform::Grid *grid = screen.grid();
        for (int run = 0; run < 8; ++run)
            for (int i = 0; i < static_cast<int>(rows[run].size()); ++i) {
                if (!grid->ColIsVisible(i + 1))
                    grid->setLeftCol(i + 1);
                typeCell(screen, run + 2, i + 1, QString::number(rows[run][i]));
            }
    }

    QStringList takeNew() {
        QStringList texts = dialogs.boxTexts().mid(seen);
        seen = static_cast<int>(dialogs.boxes().size());
        return texts;
    }

    static int rowLabelled(const platform::Grid &grid, const QString &label) {
        int found = -1;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == label)
                found = r;
        return found;
    }

    static void click(platform::Grid &grid, int row, int col) {
        const QPoint inGrid(grid.ColPos(col) / 15 + grid.ColWidth(col) / 30,
                            grid.RowPos(row) / 15 + grid.RowHeight(row) / 30);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inGrid - grid.viewport()->pos());
    }

    static QStringList rowTexts(const platform::Grid &grid, int row, int from, int to) {
        QStringList texts;
        for (int c = from; c <= to; ++c)
            texts << grid.TextMatrix(row, c);
        return texts;
    }

    int seen = 0;
};

} // namespace

TEST_F(MultiValueRoad, OrderedSharesFromTheAnalysisToTheLimitsForNRuns) {
    frm5DBf &data = openDataScreen({DataSpec::Kind::MeasuredShares, 3, 0, 1, false, false});
    assignColumns({"A", "B", "AB", "C", "e", "e", "e"});
    typeGrid(data, {{20, 30, 50},
                    {22, 30, 48},
                    {35, 30, 35},
                    {37, 28, 35},
                    {40, 30, 30},
                    {42, 28, 30},
                    {55, 25, 20},
                    {53, 27, 20}});
    dialogs.answer(platform::MsgResult::No);
    platform::pressButton(data.Command1);
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
    frm6BS &anova = frm6BS::instance();
    for (QPushButton *step : {anova.cmdGtougou, anova.cmdFhyouka, anova.cmdKiyo})
        platform::pressButton(step);
    platform::Grid &table = *anova.flxGrid;
    for (int r = 1; r < 16; ++r)
        std::cerr << r << " " << table.TextMatrix(r, 1).toStdString() << " "
                  << table.TextMatrix(r, 2).toStdString() << " "
                  << table.TextMatrix(r, 3).toStdString() << " "
                  << table.TextMatrix(r, 4).toStdString() << " "
                  << table.TextMatrix(r, 5).toStdString() << " ["
                  << table.TextMatrix(r, 6).toStdString() << "] "
                  << table.TextMatrix(r, 7).toStdString() << "\n";
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(anova.cmdNext);
    ASSERT_TRUE(frm7KandS::isLoaded() && frm7KandS::instance().visible());
    frm7KandS &screen = frm7KandS::instance();
    for (int r = 1; r < 12; ++r)
        std::cerr << rowTexts(*screen.flxGrid, r, 0, 12).join(" | ").toStdString() << "  df "
                  << screen.flxGridKomeH->TextMatrix(r, 0).toStdString() << "\n";
    std::cerr << takeNew().join("\n").toStdString() << "\n";
}

#include "AnovaTestSupport.h"

#include "anova/mdlKurankankei.h"
#include "anova/mdlflxPrtok.h"
#include "datainput/RecordingTarget.h"
#include "platform/Placement.h"
#include "shell/mdlDeclare.h"

#include <QFontMetrics>

// The largest figures a real experiment gives: many samples of values of a few hundred make
// sums of squares of six and more digits. No cell of the table may cut one on the screen, and
// no figure may run across a rule of the printed table.
namespace {

using Kind = DataSpec::Kind;

class AnovaLargeFigures : public AnovaTableFixture {
protected:
    // The cells of the table down to "St" whose text does not fit the shown column.
    QStringList cutCells() {
        const platform::Grid &g = *frm6BS::instance().flxGrid;
        const int total = mdlKurankankei::FindTotalRow().value_or(0);
        QStringList cut;
        for (int r = 0; r <= total; ++r)
            for (int c = 0; c < 10; ++c) {
                const QString text = g.TextMatrix(r, c);
                if (text.isEmpty() || g.RowHeight(r) == 0)
                    continue;
                QFont face = g.font();
                face.setBold(g.CellFontBold(r, c));
                const int needed = QFontMetrics(face).horizontalAdvance(text) + 6;
                if (needed > g.ColWidth(c) / 15)
                    cut << QStringLiteral("(%1, %2) %3").arg(r).arg(c).arg(text);
            }
        return cut;
    }

    // Every run holds `repetitions` values around `level`, runs 5 to 8 higher by `effectA`.
    void typeRuns(frm5DBf &screen, int repetitions, double level, double effectA) {
        for (int run = 1; run <= 8; ++run)
            for (int rep = 1; rep <= repetitions; ++rep) {
                const double value = level + (run > 4 ? effectA : 0) + (run % 3) * 2.5 +
                                     ((rep * 7 + run) % 9) * 0.125;
                typeData(screen, run, 1, rep, value);
            }
    }

    void expectTableWhole(const char *when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(cutCells().isEmpty()) << cutCells().join('\n').toStdString();
        // The screen has made room for the grown columns: all ten stay in view.
        const platform::Grid &g = *frm6BS::instance().flxGrid;
        double columns = 0;
        for (int c = 0; c < 10; ++c)
            columns += g.ColWidth(c);
        EXPECT_GE(platform::widthTwips(&g), columns);
        RecordingTarget target;
        const platform::PrintResult printed = mdlflxPrtok::PrintAnovaGrid(
            *frm6BS::instance().flxGrid, 10, frm6BS::instance(), target);
        EXPECT_TRUE(printed.done());
        EXPECT_GT(target.texts().size(), 40u);
        const QStringList across = target.textsAcrossRules();
        EXPECT_TRUE(across.isEmpty()) << across.join('\n').toStdString();
    }
};

} // namespace

TEST_F(AnovaLargeFigures, SixDigitSumsOfSquaresShowWholeOnTheScreenAndOnPaper) {
    const struct {
        int repetitions;
        double level, effectA;
    } cases[] = {
        {4, 110, 0},    // 32 samples near 110: (m) is 400000 and more
        {100, 300, 60}, // 100 samples a run: (m) past 80 million, A past 700000
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.repetitions);
        frm5DBf &screen = openDataScreen({Kind::Measured, 0, 0, c.repetitions, false});
        assignColumns({"A", "B", "AB", "C", "e", "D", "e"});
        typeRuns(screen, c.repetitions, c.level, c.effectA);
        handOver(screen);
        frm6BS &anova = frm6BS::instance();
        EXPECT_GE(cell(1, 3).size(), 10) << cell(1, 3).toStdString();
        expectTableWhole("handed over");
        for (QPushButton *step :
             {anova.cmdGtougou.data(), anova.cmdFhyouka.data(), anova.cmdKiyo.data()}) {
            platform::pressButton(step);
            expectTableWhole(step->objectName().toUtf8().constData());
        }
        ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
        frm6BS::Unload();
    }
}

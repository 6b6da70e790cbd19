#include "examples/ExampleRoad.h"

#include "shell/frm0Start.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStyleHints>

// A user keeps a linear graph and reuses it for the next experiment: the file of worked example 1
// (no outer factor) read on the linear graph of example 2 (an outer factor R), and the other way
// round, on both graphs. The factor table's row 8 is the outer factor's; whether there is one is
// the experiment's, whichever design wrote the file. The names of the array's columns come from
// the file; the outer factor's name comes from it too when this experiment has an outer factor.
namespace {

struct Case {
    int specExample;  // the experiment on the screen
    int graphExample; // the experiment whose linear-graph file is read
    QStringList outerRow;
    QString firstName; // the file's name of column 1
};

class GraphFileAcrossDesigns : public ExampleRoad {
protected:
    void SetUp() override {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        ExampleRoad::SetUp();
        frm0Start::instance().Show();
    }

    static QStringList tableRow(LinearGraphForm &screen, int row) {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << screen.fGrid->TextMatrix(row, c);
        return cells;
    }
    // The level values' rows in view that name a factor, as symbol and name.
    static QStringList levelRows() {
        const platform::Grid &grid = *frm2SujHyoki::instance().SujFlxGrid;
        QStringList rows;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.RowHeight(r) > 0 && !grid.TextMatrix(r, 0).isEmpty())
                rows << grid.TextMatrix(r, 0) + QLatin1Char(':') + grid.TextMatrix(r, 1);
        return rows;
    }
};

TEST_F(GraphFileAcrossDesigns, TheOuterFactorRowIsTheExperimentsWhicheverDesignWroteTheFile) {
    const QString outer = q("外側因子");
    const Case cases[] = {
        {1, 2, {"", "", ""}, q("洗浄液の種類")},
        {2, 1, {outer, "R", ""}, q("石灰の配合量")},
        {2, 2, {outer, "R", q("部品の汚れ")}, q("洗浄液の種類")},
        {1, 1, {"", "", ""}, q("石灰の配合量")},
    };
    for (int graph : {1, 2}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "graph " << graph << ", example " << c.specExample
                                            << " reading the graph of example " << c.graphExample);
            frm4RYN &spec = specStep(c.specExample);
            confirmAndGoOn(spec);
            LinearGraphForm &screen = selectGraph(graph);
            if (frmTip::isLoaded() && frmTip::instance().visible())
                closeGraphTips();
            openThrough(screen.fileMenu()[1], exampleFile(c.graphExample, 2));
            EXPECT_EQ(newBoxes(), QStringList());
            EXPECT_EQ(screen.fGrid->TextMatrix(1, 2), c.firstName);
            EXPECT_EQ(tableRow(screen, 8), c.outerRow);

            // The level values list the outer factor exactly when the experiment has one, under
            // the name the factor table gives it.
            press(screen.cmdKakutei);
            newBoxes();
            press(screen.Command1);
            newBoxes();
            ASSERT_TRUE(frm3Ck::instance().visible());
            arrayStep();
            const QStringList levels = levelRows();
            EXPECT_EQ(levels.filter(QRegularExpression(QStringLiteral("^R:"))),
                      c.outerRow[1].isEmpty() ? QStringList()
                                              : QStringList{QStringLiteral("R:") + c.outerRow[2]});
            frm2SujHyoki::instance().FileMenuIndex[5]->trigger(); // "トップへ"
            QCoreApplication::processEvents();
            newBoxes();
            ASSERT_TRUE(frm0Start::instance().visible());
        }
    }
    EXPECT_TRUE(dialogs.unexpected().isEmpty()) << dialogs.unexpected().join(u'|').toStdString();
}

} // namespace

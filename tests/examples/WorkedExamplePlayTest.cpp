#include "examples/ExampleRoad.h"

#include "platform/AppInfo.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "results/frm7GlfA.h"
#include "shell/basApi.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>

#include <functional>

// Each shipped worked example played from its toolbar button, as the user watches it: every
// screen's demonstration script is stepped tick by tick (the graph windows' scripts included)
// with the shipped files beside the program, and the message boxes on the way are answered with
// their default button, as a user pressing Enter would. The play must reach the confirmation
// screen, end there, and show the same answers as the examples followed by hand.
namespace {

struct Play {
    int number;
    std::vector<const char *> newTerms; // the new levels the scripts picked, at "Total"
    const char *graph;                  // the graph window whose script picked them, if any
    std::vector<const char *> limits;   // the confirmation's limits row after "計算"
};

const Play Plays[] = {
    {1, {"A1", "D1", "E2", "F1", "G2"}, "line", {"新水準", "1.99", "±2.25"}},
    {2, {"R1B2", "C2"}, "", {"R1", "90.12", "±46.42", "100.00", "±22.98"}},
    {3, {"C1", "B1"}, "", {"新水準", "2.63", "±0.44"}},
    {4, {"A3", "B2"}, "band", {"新水準", "85.47", "±8.04", "96.83", "±4.00"}},
};

QStringList texts(const std::vector<const char *> &list) {
    QStringList out;
    for (const char *text : list)
        out << QString::fromUtf8(text);
    return out;
}

void PrintTo(const Play &play, std::ostream *os) {
    *os << "example " << play.number;
}

class WorkedExamplePlay : public ExampleRoad, public ::testing::WithParamInterface<Play> {
protected:
    void SetUp() override {
        // The scripts' presses come a second or more apart; stepped by hand they come within
        // milliseconds, which would make a second press on one place a double click.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        ExampleRoad::SetUp();
    }
    void TearDown() override {
        basApi::AutoRunCase = 0;
        ExampleRoad::TearDown();
    }
};

TEST_P(WorkedExamplePlay, FromItsToolbarButtonToTheConfirmedLimits) {
    const Play &play = GetParam();
    frm4RYN &spec = reopenSpecScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spec.window()));
    dialogs.answer(platform::MsgResult::OK); // "ケーススタディn オートラン　を始めます"
    QTest::mouseClick(spec.Toolbar1->button(QStringLiteral("CASE%1").arg(play.number)),
                      Qt::LeftButton);
    ASSERT_EQ(basApi::AutoRunCase, play.number);
    ASSERT_TRUE(spec.Timer1->isRunning());

    // What the graph windows showed while their scripts ran, and the terms at "Total".
    bool lineGraphShown = false;
    bool bandGraphShown = false;
    QStringList bandNames;
    QStringList terms;
    QString termGrid;
    const int ticks = playToTheEnd([&] {
        if (frm7GlfA::isLoaded() && frm7GlfA::instance().visible())
            lineGraphShown = true;
        if (frm7GlfB::isLoaded() && frm7GlfB::instance().visible() && !bandGraphShown) {
            bandGraphShown = true;
            for (const auto &[index, name] : frm7GlfB::instance().lblName.items())
                if (index > 0)
                    bandNames << name.caption;
        }
        if (frm7KandS::isLoaded() && frm7KandS::instance().Command5->text() == q("Total")) {
            const platform::Grid &s = *frm7KandS::instance().flxGridS;
            QStringList now;
            for (int c = s.FixedCols(); c < s.Cols(); ++c)
                if (!s.TextMatrix(0, c).isEmpty() && !s.TextMatrix(0, c).contains(u'*'))
                    now << s.TextMatrix(0, c);
            if (!now.isEmpty()) {
                terms = now;
                termGrid = gridText(s) + gridText(*frm7KandS::instance().flxGridKs) +
                           gridText(*frm7KandS::instance().flxGrid);
            }
        }
    });
    EXPECT_LT(ticks, 2000) << "the scripts never came to an end";

    // The last screen: the confirmation, its script finished, the answers computed.
    ASSERT_TRUE(frm8Kk::isLoaded());
    frm8Kk &confirm = confirmation();
    EXPECT_TRUE(confirm.visible());
    EXPECT_FALSE(confirm.Timer1->isRunning());
    EXPECT_EQ(gridRowTexts(*confirm.flxGridShinRai, 1), texts(play.limits))
        << gridText(*confirm.flxGrid8).toStdString()
        << gridText(*confirm.flxGridShinRai).toStdString() << termGrid.toStdString();
    EXPECT_EQ(terms, texts(play.newTerms));
    EXPECT_EQ(lineGraphShown, std::string(play.graph) == "line");
    EXPECT_EQ(bandGraphShown, std::string(play.graph) == "band");
    if (bandGraphShown) {
        // The script clicks names 3 and 5: the doubled temperature level and the drier sand.
        ASSERT_GE(bandNames.size(), 5);
        EXPECT_EQ(bandNames[2], q("A3"));
        EXPECT_EQ(bandNames[4], q("B2"));
    }
    // The help's answer of the example gives the process average with the unit the
    // confirmation's unit box shows (none where the box is empty).
    QFile readme(platform::programFolder() + q("/help/Orvista/readme.html"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString answers = QString::fromUtf8(readme.readAll());
    const QRegularExpression row(
        QStringLiteral("<tr><td>%1 [^\\n]*").arg(QChar(0xFF10 + play.number)));
    const QString answer = row.match(answers).captured(0);
    const QRegularExpression average(
        QStringLiteral("工程平均 %1( ％)?").arg(QRegularExpression::escape(q(play.limits[1]))));
    const QRegularExpressionMatch said = average.match(answer);
    ASSERT_TRUE(said.hasMatch()) << answer.toStdString();
    EXPECT_EQ(said.captured(1).trimmed(), confirm.Text3->text().trimmed()) << answer.toStdString();

    // Nothing went wrong on the way: no file was missing, no step refused.
    for (const QString &box : dialogs.boxTexts())
        EXPECT_FALSE(box.contains(q("エラー")) || box.contains(q("できません")) ||
                     box.contains(q("入力してください")))
            << box.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, WorkedExamplePlay, ::testing::ValuesIn(Plays),
                         [](const ::testing::TestParamInfo<Play> &info) {
                             return "Example" + std::to_string(info.param.number);
                         });

} // namespace

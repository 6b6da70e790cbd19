#include "anova/AnovaTestSupport.h"

#include "multivalue/basKRBnRui.h"
#include "platform/Placement.h"
#include "platform/StatusBar.h"
#include "shell/basCmdBack.h"

#include <QFontMetrics>
#include <QFrame>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

// The data input screen with several values per sample: one column per class of every sample of
// every outer level, the sample and outer-level captions in boxes over the grid, and the checks
// of next before the analysis of variance.
namespace {

using Kind = DataSpec::Kind;

class MultiValueGrid : public AnovaTableFixture {
protected:
    // A box stands over the part of the columns first..first + span − 1 that shows between the
    // run-number column and the grid's right edge as it is scrolled now, its caption readable
    // there; a box whose columns are all out of view is hidden.
    void expectOver(QLineEdit *box, std::int64_t first, std::int64_t span) {
        platform::Grid &grid = *frm5DBf::instance().grid();
        const int last =
            static_cast<int>(std::min<std::int64_t>(first + span - 1, grid.Cols() - 1));
        const double from = grid.ColPos(0) + grid.ColWidth(0);
        const double to = (grid.viewport()->geometry().right() + 1) * 15.0;
        const double left = std::max<double>(grid.ColPos(static_cast<int>(first)), from);
        const double right = std::min<double>(grid.ColPos(last) + grid.ColWidth(last), to);
        if (right <= left) {
            EXPECT_FALSE(box->isVisible()) << box->text().toStdString() << " at " << first;
            return;
        }
        ASSERT_TRUE(box->isVisible()) << box->text().toStdString() << " at " << first;
        EXPECT_NEAR(platform::leftTwips(box), platform::leftTwips(&grid) + left + 30, 15);
        EXPECT_NEAR(platform::widthTwips(box), right - left, 15);
        // Where a whole column of the block shows, so does the whole caption.
        if (right - left >= grid.ColWidth(1)) {
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()),
                      box->contentsRect().width())
                << box->text().toStdString();
        }
    }

    // Presses next; unsaved edits are not saved ("No"), a refusal is acknowledged when one is
    // expected. The boxes shown after the save prompt.
    std::vector<platform::ScriptedDialogs::Box> pressNext(frm5DBf &screen, bool refusal) {
        const bool prompt = screen.ChangeCount > 0;
        std::size_t before = dialogs.boxes().size();
        if (prompt)
            dialogs.answer(platform::MsgResult::No);
        if (refusal)
            dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command1);
        if (prompt && dialogs.boxes().size() > before) {
            EXPECT_EQ(dialogs.boxes()[before].text, QStringLiteral("データをセーブしますか？"));
            ++before;
        }
        return {dialogs.boxes().begin() + static_cast<std::ptrdiff_t>(before),
                dialogs.boxes().end()};
    }

    // Next refused with one message of this text and title; the table does not open.
    void expectRefused(frm5DBf &screen, const QString &text, const QString &title) {
        const auto shown = pressNext(screen, true);
        ASSERT_EQ(shown.size(), 1u) << dialogs.boxTexts().join('\n').toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].title, title);
        EXPECT_FALSE(frm6BS::isLoaded() && frm6BS::instance().visible());
        EXPECT_TRUE(screen.visible());
    }

    // Next goes through without a message.
    void expectHandedOver(frm5DBf &screen) {
        EXPECT_TRUE(pressNext(screen, false).empty())
            << dialogs.boxTexts().join('\n').toStdString();
        ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());
    }

    void typeRow(frm5DBf &screen, int run, const std::vector<QString> &texts) {
        platform::Grid *grid = screen.grid();
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            if (!grid->ColIsVisible(i + 1))
                grid->setLeftCol(i + 1);
            typeCell(screen, run + 1, i + 1, texts[i]);
        }
    }
};

} // namespace

TEST_F(MultiValueGrid, ClassColumnsOfEverySampleAndOuterLevelWithTheirCaptionBoxes) {
    // Three classes, two samples, two outer levels: 3 × 2 × 2 + 2 = 14 columns.
    frm5DBf &screen = openDataScreen({Kind::MultipleMeasured, 3, 2, 2, false, false});
    platform::Grid &grid = *screen.grid();
    ASSERT_EQ(grid.Cols(), 14);
    EXPECT_EQ(grid.Rows(), 10);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 1);
    QStringList headings = {QStringLiteral("実験ＮＯ")};
    for (int block = 0; block < 4; ++block)
        headings << QStringLiteral("1組") << QStringLiteral("2組") << QStringLiteral("3組");
    headings << QString();
    EXPECT_EQ(rowTexts(screen, 1), headings);
    for (int run = 1; run <= 8; ++run)
        EXPECT_EQ(grid.TextMatrix(run + 1, 0), QString::number(run));
    EXPECT_EQ(grid.ColWidth(5), 900);
    EXPECT_EQ(grid.RowHeight(0), 360);
    // The fourteen columns are cut to 9135 twips; the grid scrolls sideways, a little less than
    // nine data columns in view.
    EXPECT_NEAR(platform::widthTwips(&grid), 9135, 15);
    EXPECT_FALSE(screen.StatusBar1->simpleMode());

    // "1回" over columns 1-3 and 7-9, "2回" over 4-6 and 10-12; "Ｒ1" over 1-6 and "Ｒ2" over
    // 7-12, just above the grid; each over the part of its columns in view.
    const std::vector<std::pair<int, int>> sampleBoxes = {{1, 1}, {2, 4}, {3, 7}, {4, 10}};
    const auto checkBoxes = [&] {
        for (const auto &[index, first] : sampleBoxes) {
            SCOPED_TRACE(index);
            ASSERT_TRUE(screen.txtKuRi.exists(index));
            EXPECT_EQ(screen.txtKuRi[index]->text(),
                      QStringLiteral("%1回").arg(index % 2 == 1 ? 1 : 2));
            expectOver(screen.txtKuRi[index], first, 3);
            if (screen.txtKuRi[index]->isVisible()) {
                EXPECT_NEAR(platform::topTwips(screen.txtKuRi[index]), platform::topTwips(&grid),
                            15);
            }
        }
        for (int level = 0; level < 2; ++level) {
            SCOPED_TRACE(level);
            EXPECT_EQ(screen.txtHyoji[level]->text(), QStringLiteral("Ｒ%1").arg(level + 1));
            expectOver(screen.txtHyoji[level], 1 + 6 * level, 6);
            EXPECT_NEAR(platform::topTwips(screen.txtHyoji[level]), platform::topTwips(&grid) - 360,
                        15);
        }
    };
    checkBoxes();
    EXPECT_TRUE(screen.txtKuRi[3]->isVisible()) << "its block's start shows";
    EXPECT_FALSE(screen.txtKuRi[4]->isVisible()) << "its block is out of view";
    EXPECT_NEAR(platform::heightTwips(screen.Frame1), platform::heightTwips(&grid) + 360, 15);
    EXPECT_TRUE(screen.txtMask->isVisible());

    // After the user scrolls sideways every box still stands over its own columns: with the
    // block edge between "1回" and "2回" of Ｒ1 in view both read, and so do Ｒ1 and Ｒ2.
    grid.setLeftCol(5);
    QCoreApplication::processEvents();
    checkBoxes();
    for (const int index : {2, 3, 4})
        EXPECT_TRUE(screen.txtKuRi[index]->isVisible()) << index;
    EXPECT_TRUE(screen.txtHyoji[0]->isVisible());
    EXPECT_TRUE(screen.txtHyoji[1]->isVisible());
}

TEST_F(MultiValueGrid, TheLargestDesignKeepsEveryColumnAndItsCaptionsReadWhereverItIsScrolled) {
    // Twenty values of a hundred samples at each of thirty-six outer levels: 72 002 columns,
    // every one of them in the grid and read at next.
    const int C = 20, S = 100, L = 36;
    frm5DBf &screen = openDataScreen({Kind::MultipleMeasured, C, L, S, false, false});
    platform::Grid &grid = *screen.grid();
    ASSERT_EQ(grid.Cols(), C * S * L + 2);
    EXPECT_EQ(grid.TextMatrix(1, C * S * L), QStringLiteral("20組"));
    EXPECT_EQ(grid.TextMatrix(1, C * S * L + 1), QString());
    ASSERT_TRUE(screen.txtKuRi.exists(S * L));
    ASSERT_TRUE(screen.txtHyoji.exists(L - 1));

    const auto column = [&](int o, int s) { return std::int64_t{o - 1} * S * C + (s - 1) * C + 1; };
    const auto checkAll = [&](const char *where) {
        SCOPED_TRACE(where);
        int shown = 0;
        for (int o = 1; o <= L; ++o) {
            EXPECT_EQ(screen.txtHyoji[o - 1]->text(), QStringLiteral("Ｒ%1").arg(o));
            expectOver(screen.txtHyoji[o - 1], column(o, 1), std::int64_t{S} * C);
            for (int s = 1; s <= S; ++s) {
                QLineEdit *box = screen.txtKuRi[s + S * (o - 1)];
                EXPECT_EQ(box->text(), QStringLiteral("%1回").arg(s));
                expectOver(box, column(o, s), C);
                shown += box->isVisible() ? 1 : 0;
            }
        }
        EXPECT_GE(shown, 1);
        EXPECT_LE(shown, 2) << "fewer than twenty columns show at a time";
    };
    checkAll("start");
    EXPECT_TRUE(screen.txtKuRi[1]->isVisible());
    EXPECT_TRUE(screen.txtHyoji[0]->isVisible());

    // A sample edge and an outer-level edge in the middle of the view.
    grid.setLeftCol(static_cast<int>(column(1, 2)) - 4);
    checkAll("sample edge");
    EXPECT_TRUE(screen.txtKuRi[1]->isVisible());
    EXPECT_TRUE(screen.txtKuRi[2]->isVisible());
    grid.setLeftCol(static_cast<int>(column(18, 1)) - 4);
    checkAll("outer-level edge");
    EXPECT_TRUE(screen.txtHyoji[16]->isVisible());
    EXPECT_TRUE(screen.txtHyoji[17]->isVisible());
    EXPECT_TRUE(screen.txtKuRi[S * 17]->isVisible());
    EXPECT_TRUE(screen.txtKuRi[S * 17 + 1]->isVisible());

    // The far end: the last sample of Ｒ36 and its last class, where a figure goes in and
    // comes out in the class array.
    grid.setLeftCol(grid.Cols() - 1);
    checkAll("far end");
    EXPECT_TRUE(screen.txtHyoji[L - 1]->isVisible());
    EXPECT_TRUE(screen.txtKuRi[S * L]->isVisible());
    typeCell(screen, 9, C * S * L, QStringLiteral("7.5"));
    EXPECT_EQ(grid.TextMatrix(9, C * S * L), QStringLiteral("7.5"));
    basKRBnRui::ReadClassifiedData();
    EXPECT_EQ(basKRBnRui::ClassifiedData.value(L, S, C, 8), 7.5);
}

TEST_F(MultiValueGrid, WithoutAnOuterFactorOnlyTheSampleCaptionsShow) {
    frm5DBf &screen = openDataScreen({Kind::MeasuredShares, 4, 0, 2, false, false});
    platform::Grid &grid = *screen.grid();
    EXPECT_EQ(grid.Cols(), 4 * 2 + 2);
    EXPECT_EQ(screen.txtKuRi[1]->text(), QStringLiteral("1回"));
    EXPECT_EQ(screen.txtKuRi[2]->text(), QStringLiteral("2回"));
    expectOver(screen.txtKuRi[2], 5, 4);
    for (const int i : screen.txtHyoji.indices())
        EXPECT_FALSE(screen.txtHyoji[i]->isVisible()) << i;
    EXPECT_NEAR(platform::heightTwips(screen.Frame1), platform::heightTwips(&grid), 15);
}

TEST_F(MultiValueGrid, NextReadsEveryCellIntoTheClassArrays) {
    // Multiple measured values, three values a sample, two samples; ordered classes accumulate.
    frm5DBf &screen = openDataScreen({Kind::MultipleMeasured, 3, 0, 2, false, false});
    assignColumns({"A", "B", "e", "C", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run)
        typeRow(screen, run,
                {QString::number(run), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    // A number followed by letters is no number: it is refused by its place.
    typeRow(screen, 3, {QStringLiteral("3.5kg"), QString(), QStringLiteral("1")});
    expectRefused(
        screen,
        QStringLiteral("実験ＮＯ 3 の 1回「1組」列のデータ「3.5kg」は数値として読めません。"
                       "数値を入力し直してください。"),
        QStringLiteral("データの確認"));
    // Typed again, the data go on once the user chose to take the emptied cell as 0.
    typeCell(screen, 4, 1, QStringLiteral("3.5"));
    dialogs.answer(platform::MsgResult::No);  // not saved
    dialogs.answer(platform::MsgResult::Yes); // on with a zero
    platform::pressButton(screen.Command1);
    EXPECT_EQ(dialogs.boxTexts().last(),
              QStringLiteral("データの空欄が 1 か所あります（最初は実験ＮＯ 3 の 1回「2組」列）。"
                             "空欄は 0 として解析しますが、よろしいですか？「いいえ」を選ぶとその"
                             "欄に戻ります。"));
    ASSERT_TRUE(frm6BS::isLoaded() && frm6BS::instance().visible());

    using basKRBnRui::ClassifiedData;
    using basKRBnRui::CumulativeData;
    EXPECT_EQ(ClassifiedData.value(1, 1, 1, 3), 3.5);
    EXPECT_EQ(ClassifiedData.value(1, 1, 2, 3), 0);
    EXPECT_EQ(ClassifiedData.value(1, 2, 3, 3), 6);
    // Running sums: the last class holds the sample's whole.
    EXPECT_EQ(CumulativeData.value(1, 1, 3, 3), 4.5);
    EXPECT_EQ(CumulativeData.value(1, 2, 3, 5), 15);
    EXPECT_EQ(CumulativeData.value(1, 1, 2, 7), 9);
    // Class 1 over the sixteen samples: runs 1-8 plus the second samples' 4s, run 3 as 3.5.
    EXPECT_EQ(basKRBnRui::ClassTotal(1), (36 - 3 + 3.5) + 8 * 4);

    // Unordered classes are taken as typed.
    frm6BS::Unload();
    frm3Ck::Unload();
    basCmdBack::ArrayLabelSnapshot = {};
    frm5DBf &again = openDataScreen({Kind::MultipleMeasured, 3, 0, 2, false, true});
    assignColumns({"A", "B", "e", "C", "e", "e", "e"});
    for (int run = 1; run <= 8; ++run)
        typeRow(again, run,
                {QString::number(run), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    expectHandedOver(again);
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(CumulativeData.value(1, 2, c, 4), ClassifiedData.value(1, 2, c, 4)) << c;
    // The class totals the weights read follow the new data, not the last hand-over's: class 3
    // is now the typed 3s and 6s, no longer the samples' wholes.
    EXPECT_EQ(basKRBnRui::ClassTotal(1), 36 + 8 * 4);
    EXPECT_EQ(basKRBnRui::ClassTotal(3), 8 * 3 + 8 * 6);
    // ... and any later change of an element.
    CumulativeData.set(1, 2, 3, 4, 106);
    EXPECT_EQ(basKRBnRui::ClassTotal(3), 8 * 3 + 8 * 6 + 100);
    EXPECT_EQ(basKRBnRui::OuterLevelClassTotal(1, 3), 8 * 3 + 8 * 6 + 100);
}

TEST_F(MultiValueGrid, DataTheWeightsCannotTakeAreRefusedAtNextNamingTheirPlace) {
    struct Refusal {
        const char *what;
        DataSpec spec;
        // Changes typed over the valid data: run, grid column, text.
        std::vector<std::tuple<int, int, const char *>> edits;
        const char *text;
        const char *title;
    };
    // Valid shares 20 / 30 / 50 in every sample; counts and amounts 4 / 5 / 6.
    const std::vector<Refusal> refusals = {
        {"a share above 100",
         {Kind::MeasuredShares, 3, 0, 1, false, false},
         {{3, 2, "120"}},
         "実験 3 の 1回 2組 の割合 120 は 0 から 100 の範囲にありません。データを直して下さい。",
         "注意"},
        {"a negative share of the second sample of outer level 2",
         {Kind::MeasuredShares, 3, 2, 2, false, true},
         {{6, 10, "-5"}},
         "Ｒ2・実験 6 の 2回 1組 の割合 -5 は 0 から 100 "
         "の範囲にありません。データを直して下さい。",
         "注意"},
        {"shares adding up past 100",
         {Kind::MeasuredShares, 3, 0, 1, false, false},
         {{2, 1, "60"}, {2, 2, "50"}},
         "実験 2 の 1回 の割合は 1組 から 2組 までで 110 となり、100 を超えています。"
         "データを直して下さい。",
         "注意"},
        {"an empty class",
         {Kind::MultipleCounted, 3, 0, 1, false, true},
         {{1, 2, ""},
          {2, 2, ""},
          {3, 2, ""},
          {4, 2, ""},
          {5, 2, ""},
          {6, 2, ""},
          {7, 2, ""},
          {8, 2, ""}},
         "少なくとも一組目の分類欄にデータが一つも無く解析が出来ません。分類をやり直してください。",
         "分類設定"},
        // Ordered shares: the first two classes hold every sample whole, so the second
        // cumulative class is all of the data and its weight has no denominator.
        {"nothing after the second class",
         {Kind::MeasuredShares, 3, 0, 1, false, false},
         {{1, 3, ""},
          {1, 2, "80"},
          {2, 3, ""},
          {2, 2, "80"},
          {3, 3, ""},
          {3, 2, "80"},
          {4, 3, ""},
          {4, 2, "80"},
          {5, 3, ""},
          {5, 2, "80"},
          {6, 3, ""},
          {6, 2, "80"},
          {7, 3, ""},
          {7, 2, "80"},
          {8, 3, ""},
          {8, 2, "80"}},
         "分類 2 より後の分類にデータが一つも無く解析が出来ません。分類をやり直してください。",
         "分類設定"},
        // A class total below 0 would leave its weight undefined; the value below 0 that
        // brings it there is refused first, by its cell.
        {"a negative class total of measured values",
         {Kind::MultipleMeasured, 3, 0, 1, false, true},
         {{1, 1, "-30"}},
         "実験ＮＯ 1 の 1回「1組」列のデータ「-30」が負の値です。多計量値は組ごとの平均に比例"
         "するばらつきで重み付けするため、0 以上の値で入力して下さい。",
         "データの確認"},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        // A fresh experiment: the array and its kept captions start from the pristine array.
        frm6BS::Unload();
        frm3Ck::Unload();
        basCmdBack::ArrayLabelSnapshot = {};
        frm5DBf &screen = openDataScreen(r.spec);
        assignColumns({"A", "B", "e", "C", "e", "e", "e"});
        const bool shares = r.spec.kind == Kind::MeasuredShares;
        const int blocks = std::max(1, r.spec.outerLevels) * r.spec.repetitions;
        std::vector<QString> valid;
        for (int b = 0; b < blocks; ++b)
            for (const char *v : shares ? std::vector<const char *>{"20", "30", "50"}
                                        : std::vector<const char *>{"4", "5", "6"})
                valid.push_back(QString::fromUtf8(v));
        for (int run = 1; run <= 8; ++run)
            typeRow(screen, run, valid);
        for (const auto &[run, col, text] : r.edits) {
            screen.grid()->setLeftCol(1);
            typeCell(screen, run + 1, col, QString::fromUtf8(text));
        }
        expectRefused(screen, QString::fromUtf8(r.text), QString::fromUtf8(r.title));

        // Put right, the same data go through.
        for (const auto &[run, col, text] : r.edits)
            screen.grid()->setTextMatrix(run + 1, col, valid[col - 1]);
        expectHandedOver(screen);
    }
}

TEST_F(MultiValueGrid, ARefusedShareBecomesTheCurrentCell) {
    frm5DBf &screen = openDataScreen({Kind::MeasuredShares, 3, 0, 2, false, false});
    for (int run = 1; run <= 8; ++run)
        for (int col = 1; col <= 6; ++col)
            screen.grid()->setTextMatrix(run + 1, col, QStringLiteral("30"));
    screen.grid()->setTextMatrix(6, 5, QStringLiteral("130"));
    ASSERT_EQ(pressNext(screen, true).size(), 1u);
    EXPECT_EQ(screen.grid()->Row(), 6);
    EXPECT_EQ(screen.grid()->Col(), 5);
}

TEST_F(MultiValueGrid, TheDataFileKeepsEveryClassColumnAndReadsBackIntoTheSameLayout) {
    const DataSpec spec{Kind::MultipleCounted, 3, 2, 2, false, false};
    frm5DBf &screen = openDataScreen(spec);
    typeRow(screen, 1, {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    screen.grid()->setLeftCol(10);
    typeCell(screen, 9, 12, QStringLiteral("9"));
    const QString file = path(QStringLiteral("多計数値.txt"));
    dialogs.answerFile(file);
    screen.menuFileIndex_Click(3);
    EXPECT_EQ(screen.ChangeCount, 0);

    QList<QStringList> saved;
    for (int row = 0; row < 10; ++row)
        saved << rowTexts(screen, row);
    frm5DBf &again = openDataScreen(spec);
    dialogs.answerFile(file);
    again.menuFileIndex_Click(1);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(rowTexts(again, row), saved[row]) << "row " << row;
    EXPECT_EQ(again.grid()->TextMatrix(2, 3), QStringLiteral("6"));
    EXPECT_EQ(again.grid()->TextMatrix(9, 12), QStringLiteral("9"));
    EXPECT_EQ(again.txtKuRi[4]->text(), QStringLiteral("2回"));
}

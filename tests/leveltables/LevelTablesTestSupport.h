#pragma once

#include "anova/AnovaTestSupport.h"

#include "evaluation/frm7KandS.h"
#include "leveltables/frm7Back.h"
#include "platform/Controls.h"
#include "shell/mdlDeclare.h"

#include <QStringList>

#include <vector>

inline QString q(const char *text);

// The road from the data input screen through the analysis of variance to the evaluation
// screen, as the user takes it, and what the evaluation screen's level-mean grid then shows.
class LevelTablesFixture : public AnovaTableFixture {
protected:
    using Table = std::vector<QStringList>;

    void TearDown() override {
        // The evaluation screen's unload goes back to the analysis screen: it goes first.
        frm7KandS::Unload();
        frm7Back::Unload();
        AnovaTableFixture::TearDown();
        mdlDeclare::OuterFactorDf = 0;
    }

    // Next on the data input screen: the analysis-of-variance screen, without a message.
    void handOver(frm5DBf &screen) {
        platform::pressButton(screen.Command1);
        ASSERT_EQ(dialogs.boxes().size(), shownBefore)
            << dialogs.boxTexts().join('\n').toStdString();
        ASSERT_TRUE(frm6BS::isLoaded());
        ASSERT_TRUE(frm6BS::instance().visible());
    }

    // Pooling, the F evaluation and the contribution ratios, each without a message.
    void runSteps() {
        frm6BS &anova = frm6BS::instance();
        for (QPushButton *step :
             {anova.cmdGtougou.data(), anova.cmdFhyouka.data(), anova.cmdKiyo.data()}) {
            platform::pressButton(step);
            ASSERT_TRUE(dialogs.boxes().size() == shownBefore)
                << dialogs.boxTexts().join('\n').toStdString();
        }
    }

    // "*" put by hand on a row's evaluation column after the contribution step.
    void markByHand(int row) {
        frm6BS::instance().optKometuika->setValue(true);
        clickTableCell(row, 6);
        ASSERT_EQ(cell(row, 6), QStringLiteral("*"));
    }

    // Next on the analysis-of-variance screen, answering its message.
    void pressNext() {
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(frm6BS::instance().cmdNext);
        ASSERT_EQ(dialogs.boxes().size(), shownBefore + 1)
            << dialogs.boxTexts().join('\n').toStdString();
        EXPECT_EQ(dialogs.boxes().back().text,
                  q("選択する因子のどれかをクリックして下さい。例えばＡの因子のＡ１ｏｒＡ２のどちら"
                    "か"));
        shownBefore = dialogs.boxes().size();
        ASSERT_TRUE(frm7KandS::isLoaded());
        EXPECT_TRUE(frm7KandS::instance().visible());
        EXPECT_FALSE(frm6BS::instance().visible());
    }

    // Data typed, handed over, analysed and handed on to the evaluation screen.
    void analyseAndEvaluate(frm5DBf &screen, const std::vector<int> &handMarks = {}) {
        handOver(screen);
        runSteps();
        for (int row : handMarks)
            markByHand(row);
        pressNext();
    }

    platform::Grid &levelGrid() { return *frm7KandS::instance().flxGrid; }
    platform::Grid &markGrid() { return *frm7KandS::instance().flxGridKomeH; }

    // Rows first..first + expected.size() - 1, columns 0 to the width of the expected rows.
    Table levelRows(int first, int count, int cols) {
        Table rows;
        for (int r = first; r < first + count; ++r) {
            QStringList texts;
            for (int c = 0; c < cols; ++c)
                texts << levelGrid().TextMatrix(r, c);
            rows.push_back(texts);
        }
        return rows;
    }
    void expectLevelRows(int first, const std::vector<std::vector<const char *>> &expected) {
        const int cols = static_cast<int>(expected.front().size());
        const Table shown = levelRows(first, static_cast<int>(expected.size()), cols);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QStringList want;
            for (const char *text : expected[i])
                want << q(text);
            EXPECT_EQ(shown[i], want) << "row " << first + static_cast<int>(i);
        }
    }
    // Column 0 of the level-mark grid beside rows first.. of the level-mean grid.
    QStringList dfColumn(int first, int count) {
        QStringList texts;
        for (int r = first; r < first + count; ++r)
            texts << markGrid().TextMatrix(r, 0);
        return texts;
    }
    // The labels of column 0 down to the first empty one.
    QStringList labels() {
        QStringList texts;
        for (int r = 1; r < levelGrid().Rows() && !levelGrid().TextMatrix(r, 0).isEmpty(); ++r)
            texts << levelGrid().TextMatrix(r, 0);
        return texts;
    }

    std::size_t shownBefore = 0;
};

inline QString q(const char *text) {
    return QString::fromUtf8(text);
}

inline QStringList texts(std::initializer_list<const char *> items) {
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

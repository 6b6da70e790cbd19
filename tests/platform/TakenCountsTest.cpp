#include "platform/TakenCounts.h"
#include "platform/ScriptedDialogs.h"
#include "support/TakenCountForms.h"

#include <gtest/gtest.h>

#include <string>

using platform::takeFileCount;

// The forms the screens' files are tested with, and the forms a user's editor may leave: a
// count in full-width forms is the count its half-width twin is, and what is no number or
// blank is left to the box's own checks (taken_counts.py works the counts out).
TEST(TakenCounts, AFractionIsTakenAsTheNearestWholeNumberHalvesToEven) {
    int checked = 0;
    for (const CountForm &form : EarlierCountForms) {
        SCOPED_TRACE(form.text);
        const auto taken = takeFileCount(QStringLiteral("項目 9（数）の値"), form.text);
        ASSERT_EQ(taken.has_value(), form.taken);
        if (taken) {
            EXPECT_EQ(taken->count, form.count);
            EXPECT_EQ(taken->text, QString::fromUtf8(form.text).trimmed());
        }
        ++checked;
    }
    EXPECT_EQ(checked, 7);

    const struct {
        const char *text;
        int count; // -1: nothing taken
    } more[] = {{"９．５", 10}, {"　2.5　", 2}, {"-2.5", -2}, {"0.5", 0},    {"1.5", 2},
                {"12abc", -1},  {"", -1},       {"　", -1},   {"1e999", -1}, {"7", -1}};
    for (const auto &m : more) {
        SCOPED_TRACE(m.text);
        const auto taken = takeFileCount(QString(), QString::fromUtf8(m.text));
        EXPECT_EQ(taken ? static_cast<int>(taken->count) : -1, m.count);
    }
}

TEST(TakenCounts, EveryCountTakenIsToldOnceWithItsItemTextAndCount) {
    std::vector<platform::TakenCount> taken;
    QString classes = QStringLiteral("2.5");
    QString count = QStringLiteral("10");
    EXPECT_TRUE(
        platform::takeFileCountInPlace(QStringLiteral("項目 14（分類の数）の値"), classes, taken));
    EXPECT_FALSE(
        platform::takeFileCountInPlace(QStringLiteral("項目 16（繰り返し数）の値"), count, taken));
    EXPECT_EQ(classes, QStringLiteral("2"));
    EXPECT_EQ(count, QStringLiteral("10"));

    platform::ScriptedDialogs dialogs;
    platform::tellTakenCounts({});
    EXPECT_TRUE(dialogs.boxes().empty());
    dialogs.answer(platform::MsgResult::OK);
    platform::tellTakenCounts(taken);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text,
              QStringLiteral(
                  "項目 14（分類の数）の値「2.5」は整数ではないため、2 として読みました。\n\n") +
                  TakenCountsRule);
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::MsgIcon::Information);
}

// A data file of an earlier version may hold a fraction in hundreds of cells: the box names the
// first ten and says how many more, so that it fits the screen.
TEST(TakenCounts, ManyCountsTakenAreNamedUpToTenAndCountedBeyond) {
    std::vector<platform::TakenCount> taken;
    for (int i = 1; i <= 25; ++i)
        taken.push_back({QStringLiteral("セル %1 の個数").arg(i), QStringLiteral("2.5"), 2});
    const QStringList lines = platform::takenCountsMessage(taken).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 10 + 1 + 2);
    EXPECT_EQ(lines[0],
              QStringLiteral("セル 1 の個数「2.5」は整数ではないため、2 として読みました。"));
    EXPECT_EQ(lines[9],
              QStringLiteral("セル 10 の個数「2.5」は整数ではないため、2 として読みました。"));
    EXPECT_EQ(lines[10], QStringLiteral("ほかに 15 個の値を同じように読みました。"));
    EXPECT_EQ(lines[11], QString());
    EXPECT_EQ(lines[12], TakenCountsRule);
}

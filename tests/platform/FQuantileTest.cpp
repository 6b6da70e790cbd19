/*
 * Compares upperF with known quantiles, then checks how it treats fractional degrees of freedom
 * and arguments it cannot use. The result carries either a value or an error text, so the tests
 * check ok() or compare values that must exist.
 */
#include "platform/FQuantile.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::upperF;

namespace {

TEST(FQuantile, MatchesPublishedTableValues) {
    const struct {
        double alpha;
        int df1;
        int df2;
        double expected;
    } table[] = {
        {0.05, 1, 1, 161.4476}, {0.01, 1, 1, 4052.181},  {0.05, 2, 2, 19.0},
        {0.01, 2, 2, 99.0},     {0.05, 1, 7, 5.591448},  {0.01, 1, 7, 12.24638},
        {0.05, 3, 4, 6.591382}, {0.05, 1, 10, 4.964603},
    };
    for (const auto &row : table) {
        const auto result = upperF(row.alpha, row.df1, row.df2);
        ASSERT_TRUE(result.ok()) << row.alpha << " " << row.df1 << " " << row.df2;
        // Dividing by the expected value makes the tolerance relative: 4052.181 may be off by
        // about 0.004, 19.0 by only 0.00002.
        EXPECT_NEAR(*result.value / row.expected, 1.0, 1e-6)
            << "F(" << row.alpha << "; " << row.df1 << ", " << row.df2 << ") = " << *result.value;
    }
}

TEST(FQuantile, DegreesOfFreedomRoundHalvesToEven) {
    // 2.5 is used as 2 (F(0.05; 2, 2) = 19), 3.5 as 4.
    EXPECT_DOUBLE_EQ(*upperF(0.05, 2.5, 2).value, *upperF(0.05, 2, 2).value);
    // Together with 2.5 this tells the rule apart: truncation would give 3 here, and rounding
    // halves up would give 3 for 2.5.
    EXPECT_DOUBLE_EQ(*upperF(0.05, 3.5, 4).value, *upperF(0.05, 4, 4).value);
    EXPECT_DOUBLE_EQ(*upperF(0.05, 1, 1.5).value, *upperF(0.05, 1, 2).value);
}

TEST(FQuantile, RefusesWhatHasNoQuantileWithAReason) {
    const struct {
        double alpha;
        double df1;
        double df2;
    } refused[] = {
        {0.05, 0, 5},   {0.05, 1, 0}, {0.01, -3, 4}, {0.05, 0.5, 3}, // 0.5 rounds to 0
        {0.05, NAN, 3}, {0, 1, 1},    {1, 1, 1},     {NAN, 2, 2},
    };
    for (const auto &r : refused) {
        const auto result = upperF(r.alpha, r.df1, r.df2);
        EXPECT_FALSE(result.ok()) << r.alpha << " " << r.df1 << " " << r.df2;
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_TRUE(upperF(0.05, 0, 5).error.contains(QStringLiteral("自由度")));
}

} // namespace

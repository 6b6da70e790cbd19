/*
 * Compares the five-percent critical F value with a fixed figure and platform::upperF.
 */
#include "anova/mdlHykFnction.h"

#include <gtest/gtest.h>

namespace {

TEST(mdlHykFnction, FCriticalFivePercentHasOneNumeratorDegreeOfFreedom) {
    const auto f = mdlHykFnction::FCriticalFivePercent(10);
    ASSERT_TRUE(f.ok());
    EXPECT_NEAR(*f.value, 4.964603, 4.964603e-6);
    EXPECT_EQ(*f.value, *platform::upperF(0.05, 1, 10).value);
    // A fractional 6.5 degrees gives the value for 6, without interpolation.
    EXPECT_EQ(*mdlHykFnction::FCriticalFivePercent(6.5).value, *platform::upperF(0.05, 1, 6).value);
    EXPECT_FALSE(mdlHykFnction::FCriticalFivePercent(0).ok());
}

} // namespace

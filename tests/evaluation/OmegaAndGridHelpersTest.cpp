/*
 * Checks small evaluation helpers by value, without opening a screen. The first tests turn
 * percentages into decibels and back, then chain both directions so that a round trip must return
 * the starting percentage to three decimals. The rest read term headers from a grid and take
 * factor labels apart.
 */
#include "evaluation/mdlF7GtoGsGr.h"
#include "evaluation/mdlOmega.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Grid.h"

#include <gtest/gtest.h>

#include <cmath>

// Decibels checked against values worked out independently (-10 log10(1/p - 1)).
TEST(Omega, PercentagesToDecibelsWithTheEndsKeptFinite) {
    // The finite ends are not mirror images: -110 matches p = 1e-11, while 119.9996 matches 1/p -
    // 1 of about 1e-12.
    struct Case {
        double percent;
        double decibels;
    } cases[] = {
        {50, 0},
        {90, 9.5424250944},
        {10, -9.5424250944},
        {75, 4.7712125472},
        {99, 19.9563519460},
        {45.5, -0.7838510562},
        {100, 119.9996139268},
        {0, -110.0},
        {150, 0},
        {-5, 0}, // no decibels outside 0 to 100
    };
    for (const Case &c : cases)
        EXPECT_NEAR(mdlOmega::Omega(c.percent), c.decibels, 1e-9) << c.percent;
    EXPECT_EQ(mdlOmega::Omega(QString()), mdlOmega::Omega(0.0));
    EXPECT_EQ(mdlOmega::Omega(QStringLiteral("45.5")), mdlOmega::Omega(45.5));
    // Text that is not a number counts as 0 percent, so it gives -110 and no error.
    EXPECT_EQ(mdlOmega::Omega(QStringLiteral("abc")), mdlOmega::Omega(0.0));
}

// The inverse is 100 / (1 + 10^(-dB/10)): 10 dB gives 100 / 1.1 = 90.909.
TEST(Omega, DecibelsBackToPercentageText) {
    const std::pair<double, const char *> cases[] = {
        {10, "90.909"}, {-10, "9.091"}, {3, "66.614"}, {0, "50.000"}};
    for (const auto &[decibels, text] : cases)
        EXPECT_EQ(mdlOmega::InverseOmega(decibels), QString::fromLatin1(text)) << decibels;
    EXPECT_EQ(mdlOmega::InverseOmega(mdlOmega::Omega(100.0)), QStringLiteral("100.000"));
    EXPECT_EQ(mdlOmega::InverseOmega(mdlOmega::Omega(0.0)), QStringLiteral("0.000"));
    for (double v : {0.5, 12.345, 33.3, 87.6543, 99.9})
        EXPECT_EQ(mdlOmega::InverseOmega(mdlOmega::Omega(v)),
                  QString::number(std::round(v * 1000) / 1000, 'f', 3))
            << v;
    EXPECT_EQ(mdlOmega::InverseOmega(QStringLiteral("10")), QStringLiteral("90.909"));
}

TEST(TermGridHelpers, FilledHeadersGiveTheNextFreeTermColumn) {
    platform::Grid grid;
    grid.setCols(50);
    grid.setRows(3);
    for (int c : {2, 3, 4})
        grid.setTextMatrix(0, c, QStringLiteral("A%1").arg(c));
    // The result is a column index, not a count: three filled headers from column 2 give 5.
    EXPECT_EQ(mdlF7GtoGsGr::CountFilledHeaders(2, grid), 5);
    // A start beyond the 50 columns comes back unchanged.
    EXPECT_EQ(mdlF7GtoGsGr::CountFilledHeaders(60, grid), 60);
}

TEST(TermGridHelpers, LowerCaseLettersAndSwappedOuterFactorLetters) {
    EXPECT_TRUE(mdlF7GtoGsGr::IsLowerCaseLetter(QStringLiteral("b")));
    EXPECT_FALSE(mdlF7GtoGsGr::IsLowerCaseLetter(QStringLiteral("B")));
    EXPECT_FALSE(mdlF7GtoGsGr::IsLowerCaseLetter(QString()));

    // Level digits drop out, R stays first and the other factors follow in reverse, with Ab kept
    // whole. A label without R gives an empty string.
    const std::pair<const char *, const char *> reordered[] = {
        {"R1A1B2", "RBA"}, {"R1A1", "RA"}, {"R1Ab1C2", "RCAb"},
        {"A1", ""},        {"", ""},       {"R2A2B1", "RBA"}};
    for (const auto &[label, letters] : reordered)
        EXPECT_EQ(mdlF7GtoGsGr::ReorderedOuterLetters(QString::fromLatin1(label)),
                  QString::fromLatin1(letters))
            << label;
}

TEST(TermGridHelpers, StarsOfAPickedRowCoverItsComponentsAndTheirCombinations) {
    // Order counts in the comparison: single components, then pairs, then the whole label, so
    // three components give 3 + 3 + 1 = 7 entries.
    const std::pair<const char *, QStringList> cases[] = {
        {"A1", {"A1"}},
        {"A1B2", {"A1", "B2", "A1B2"}},
        {"R1A1B2", {"R1", "A1", "B2", "R1A1", "R1B2", "A1B2", "R1A1B2"}},
        {"Ab1Cd2", {"Ab1", "Cd2", "Ab1Cd2"}},
        {"平均", {}},
    };
    for (const auto &[label, components] : cases)
        EXPECT_EQ(mdlProTect::InteractionComponentLabels(QString::fromUtf8(label)), components)
            << label;
}

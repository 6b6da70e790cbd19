#include "ResultsTestSupport.h"
#include "support/HelpTestSupport.h"

namespace {

class ConfirmationHelp : public ResultsFixture {};

} // namespace

// The captions of sections 2 and 3, as the status bar points at them, open their topics.
TEST_F(ConfirmationHelp, SectionCaptionsOpenTheirTopics) {
    useShippedHelp(QStringLiteral("Orvista"));
    writeEstimates({q("57.40")}, {q("48.10")});
    frm8Kk &s = handOverToConfirmation();
    ASSERT_TRUE(s.Label7[5]->isVisible());

    QTest::mouseClick(s.Label7[4], Qt::LeftButton);
    EXPECT_EQ(shownPage(s), QStringLiteral("confirm.html#nrun"));
    QTest::mouseClick(s.Label7[5], Qt::LeftButton);
    EXPECT_EQ(shownPage(s), QStringLiteral("confirm.html#field"));
}

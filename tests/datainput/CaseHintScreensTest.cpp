#include "DataInputTestSupport.h"

#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "shell/basCase8.h"

#include <QTest>

#include <functional>

namespace {

// A point of the screen's own background, clear of every control.
QPoint backgroundPoint(platform::Form &screen) {
    QWidget *area = screen.client();
    for (int y = area->height() - 1; y > 0; --y)
        for (int x = 1; x < area->width(); x += 5)
            if (!area->childAt(QPoint(x, y)))
                return QPoint(x, y);
    ADD_FAILURE() << "no background";
    return {};
}

class CaseHintScreens : public DataScreenFixture {
protected:
    void TearDown() override {
        basCase8::CaseStudyNo = 0;
        DataScreenFixture::TearDown();
    }
};

} // namespace

// The array, level-values and data input steps: a right press on the background names what to
// do with the followed example's files; a left press, or normal use, shows nothing.
TEST_F(CaseHintScreens, RightPressOnTheBackgroundGivesTheStepsHint) {
    frm5DBf &data = openDataScreen({});
    struct Screen {
        const char *name;
        std::function<platform::Form &()> open;
        QString example3;
    } screens[] = {
        {"array", []() -> platform::Form & { return frm3Ck::instance(); },
         QString::fromUtf8("表示された直交表を確認、印刷します。:ここでは必要ありません。")},
        {"levels", []() -> platform::Form & { return frm2SujHyoki::instance(); },
         QString::fromUtf8("ファイルから　\\KS8-3_3擬因子-因子と水準値詳細　を開いてください。")},
        {"data", [&data]() -> platform::Form & { return data; },
         QString::fromUtf8("ファイルから　\\KS8-3_4擬因子-データ　を開いてください。")},
    };
    for (const Screen &s : screens) {
        SCOPED_TRACE(s.name);
        platform::Form &screen = s.open();
        screen.Show();
        const QPoint background = backgroundPoint(screen);
        basCase8::CaseStudyNo = 0;
        QTest::mousePress(screen.client(), Qt::RightButton, {}, background);
        basCase8::CaseStudyNo = 3;
        QTest::mousePress(screen.client(), Qt::LeftButton, {}, background);
        QTest::mouseRelease(screen.client(), Qt::LeftButton, {}, background);
        EXPECT_EQ(takeBoxes(), QStringList());
        dialogs.answer(platform::MsgResult::OK);
        QTest::mousePress(screen.client(), Qt::RightButton, {}, background);
        EXPECT_EQ(takeBoxes(), QStringList{s.example3});
        screen.Hide();
    }
}

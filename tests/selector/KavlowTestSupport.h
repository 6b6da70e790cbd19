#pragma once

#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/EndProgram.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SettingsStore.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "selector/F0BackG.h"
#include "selector/basDeclare.h"
#include "selector/frm0Syogen_3.h"
#include "selector/frm1CKSelect_0.h"
#include "selector/frm1CKSelect_3.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

// Readable QString values in failure messages.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

inline const QString SharedApp = QString::fromLatin1(platform::SharedSettingsApp);

// Types into a box as the user would: select what is there, then type over it.
inline void typeInto(QLineEdit *box, const QString &text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(box, text);
    else
        box->insert(text); // as an input method commits it
}

inline void clickOption(platform::OptionButton *option) {
    ASSERT_TRUE(option->isVisible()) << option->text().toStdString();
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

inline void click(QPushButton *button) {
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// The six kind options of the characteristic-value screen, in the order of its members.
inline std::array<platform::OptionButton *, 6> kindOptions(frm0Syogen_3 &kind) {
    return {kind.optTanRyou, kind.optTanKSuu, kind.optBunRyou,
            kind.optBunKSuu, kind.optTARyou,  kind.optTAKSuu};
}

inline void clearDataKindFlags() {
    using namespace basDeclare;
    KindSimple = KindMeasuredTwoClasses = KindMeasuredManyClasses = KindMultiMeasured = false;
    KindCountTwoClasses = KindCountManyClasses = KindMultiCount = false;
}

// The flags that are set, by name, in the order of basDeclare.
inline QStringList dataKindFlags() {
    using namespace basDeclare;
    const std::pair<const char *, bool> flags[] = {
        {"KindSimple", KindSimple},
        {"KindMeasuredTwoClasses", KindMeasuredTwoClasses},
        {"KindMeasuredManyClasses", KindMeasuredManyClasses},
        {"KindMultiMeasured", KindMultiMeasured},
        {"KindCountTwoClasses", KindCountTwoClasses},
        {"KindCountManyClasses", KindCountManyClasses},
        {"KindMultiCount", KindMultiCount},
    };
    QStringList set;
    for (const auto &[name, on] : flags)
        if (on)
            set << QString::fromLatin1(name);
    return set;
}

// The tool as the user meets it: the top page, then its timer's one tick shows the
// characteristic-value screen. Every box must have been answered in advance, and no exit ends
// the test run (the recorder takes the ending).
class KavlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // As the program's start sets them.
        platform::setApplicationTitle(QStringLiteral("Kavlow"));
        platform::setVersionText(QStringLiteral("8.9.7"));
        clearDataKindFlags();
    }
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(dialogs.unusedAnswers(), 0);
    }

    frm0Syogen_3 &startTool() {
        F0BackG &top = F0BackG::instance();
        top.Show();
        top.Timer1->tick();
        frm0Syogen_3 &kind = frm0Syogen_3::instance();
        EXPECT_TRUE(kind.visible());
        return kind;
    }

    // From the characteristic-value screen with the given kind and class count to the
    // repetition-count screen.
    frm1CKSelect_0 &toRepetitionScreen(platform::OptionButton *kind, const QString &classes) {
        frm0Syogen_3 &screen = frm0Syogen_3::instance();
        clickOption(kind);
        if (screen.TxtBurTi->isEnabled())
            typeInto(screen.TxtBurTi, classes);
        click(screen.Command1);
        frm1CKSelect_0 &repetition = frm1CKSelect_0::instance();
        EXPECT_TRUE(repetition.visible());
        return repetition;
    }

    frm1CKSelect_3 &toArrayScreen() {
        frm0Syogen_3 &screen = startTool();
        frm1CKSelect_0 &repetition = toRepetitionScreen(screen.optTanRyou, QString());
        typeInto(repetition.txtInpR, QStringLiteral("3"));
        click(repetition.Command1);
        frm1CKSelect_3 &array = frm1CKSelect_3::instance();
        EXPECT_TRUE(array.visible());
        return array;
    }

    // The texts of the boxes shown since the last call.
    QStringList newBoxes() {
        const QStringList all = dialogs.boxTexts();
        const QStringList fresh = all.mid(m_seen);
        m_seen = static_cast<int>(all.size());
        return fresh;
    }

    platform::ScriptedDialogs dialogs;
    platform::EndProgramRecorder ending;

private:
    int m_seen = 0;
};

#pragma once

#include "platform/Controls.h"
#include "platform/ScriptedDialogs.h"
#include "shell/frm4RYN.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The specification screen as the user meets it: loaded, shown, the start hint box closed.
inline frm4RYN &openSpecScreen() {
    frm4RYN &spec = frm4RYN::instance();
    spec.Show();
    platform::pressButton(spec.cmdOK);
    return spec;
}

// Unloads the screen (its controls are gone once the event loop would have run) and opens it
// afresh, as a new experiment after "トップへ" meets it. Shared settings keep their values.
inline frm4RYN &reopenSpecScreen() {
    frm4RYN::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return openSpecScreen();
}

// Types into a box as the user would: select what is there, then type over it.
inline void typeInto(QLineEdit *box, const QString &text) {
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

// Chooses an option with the mouse.
inline void clickOption(platform::OptionButton *option) {
    ASSERT_TRUE(option->isVisible()) << option->text().toStdString();
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

inline bool confirmArmed(frm4RYN &spec) {
    return spec.cmdKakutei->isEnabled() && !spec.Command1->isEnabled();
}
inline bool confirmDone(frm4RYN &spec) {
    return !spec.cmdKakutei->isEnabled() && spec.Command1->isEnabled();
}

// A complete and valid answer: simple measured values, no outer factor, no split plot, a
// constant count of 4, no comparison.
inline void answerSimpleSpec(frm4RYN &spec) {
    clickOption(spec.optTanRyou);
    clickOption(spec.Option2[1]);
    clickOption(spec.Option4[0]);
    clickOption(spec.Option3[0]);
    typeInto(spec.Text4, QStringLiteral("4"));
    clickOption(spec.Option5[1]);
}

// Screen tests fail on any box that the test did not answer in advance.
class SpecScreenFixture : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << dialogs.unexpected().join(QStringLiteral("\n")).toStdString();
    }
    // The texts of the boxes shown since the last call.
    QStringList takeBoxes() {
        QStringList texts = dialogs.boxTexts().mid(m_seen);
        m_seen = static_cast<int>(dialogs.boxes().size());
        return texts;
    }

    platform::ScriptedDialogs dialogs;

private:
    int m_seen = 0;
};

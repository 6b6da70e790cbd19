#pragma once

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// The forms a number arrives in at a box that takes one, each beside the half-width text it must
// read as: full-width digits, signs and point, and blanks of either width around the figure.
struct NumberForm {
    const char *typed;
    const char *twin;
};

inline const NumberForm FullWidthForms[] = {
    {"６", "6"},    {"　6", "6"},         {"6　", "6"},
    {" ６ ", "6"},  {"－３", "-3"},       {"−３", "-3"},
    {"＋６", "+6"}, {"１２．５", "12.5"}, {"　１２．５　", "12.5"},
};

// Texts that are no number as a whole: each box refuses them, naming itself.
inline const char *const NotNumbers[] = {"6x", "1 2", "６ｘ", "50,000"};

// How a text gets into a box: typed key by key, committed at once by an input method, or pasted.
enum class Entry { Keys, InputMethod, Paste };

inline const char *entryName(Entry how) {
    switch (how) {
    case Entry::Keys:
        return "keys";
    case Entry::InputMethod:
        return "input method";
    case Entry::Paste:
        return "paste";
    }
    return "";
}

// Types a text key by key; a key of a character beyond ASCII (a full-width digit typed with the
// keyboard in its full-width mode) carries the character as its text.
inline void typeKeys(QWidget *target, const QString &text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(target, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &release);
    }
}

// Empties a box as the user does, then enters the text the given way.
inline void enterInto(QLineEdit *box, const QString &text, Entry how) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    switch (how) {
    case Entry::Keys:
        typeKeys(box, text);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    case Entry::Paste:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    ASSERT_EQ(box->text(), text) << entryName(how);
}

/*
 * Types into the notes box of the specification screen, presses its toolbar buttons, and compares
 * the text with the history counters NotesPosition and NotesMaximum. The fixture opens the screen
 * and focuses the notes before each test; its helpers then reach the box and the buttons through
 * the one pointer spec. The history is not tied to one instance of the screen: the last two tests
 * close or rebuild it and check what is left of the steps.
 */
#include "SpecScreenTestSupport.h"
#include "platform/Clipboard.h"
#include "shell/frm0Start.h"

#include <functional>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// spec is not owned here. The helpers follow it on each call, so a test that closes the screen has
// to point spec at the new instance before it uses notes(), button() or text() again.
class NotesEditor : public SpecScreenFixture {
protected:
    void SetUp() override {
        SpecScreenFixture::SetUp();
        spec = &openSpecScreen();
        notes()->setFocus();
    }
    QTextEdit *notes() { return spec->RichTextBox1; }
    platform::ToolbarButton *button(const char *key) {
        return spec->Toolbar2->button(QString::fromUtf8(key));
    }
    // A failed ASSERT_TRUE leaves only this function: the click is skipped, but the calling test
    // runs on to its own checks.
    void press(const char *key) {
        ASSERT_TRUE(button(key)->isEnabled()) << key;
        QTest::mouseClick(button(key), Qt::LeftButton);
    }
    QString text() { return notes()->toPlainText(); }

    frm4RYN *spec = nullptr;
};

} // namespace

TEST_F(NotesEditor, EachKeyIsAStepThatBackAndForwardWalk) {
    QTest::keyClicks(notes(), "abc");
    EXPECT_EQ(spec->NotesPosition, 3);
    EXPECT_EQ(spec->NotesMaximum, 3);
    EXPECT_EQ(spec->Text6->text(), QStringLiteral("3"));

    QStringList seen;
    // From position 3 the presses reach positions 2, 1 and 0. Position 0 is the empty box before
    // the first key, so three letters give three steps back and the button goes off at the third.
    for (int i = 0; i < 3; ++i) {
        press("BAK");
        seen << text();
    }
    EXPECT_EQ(seen, (QStringList{"ab", "a", ""}));
    EXPECT_FALSE(button("BAK")->isEnabled());

    seen.clear();
    for (int i = 0; i < 3; ++i) {
        press("FWD");
        seen << text();
    }
    EXPECT_EQ(seen, (QStringList{"a", "ab", "abc"}));
    EXPECT_FALSE(button("FWD")->isEnabled());
}

TEST_F(NotesEditor, TypingAfterGoingBackRecordsTheNextStepAndKeepsTheNewestAhead) {
    QTest::keyClicks(notes(), "abc");
    press("BAK");
    press("BAK");
    // Two presses took the position from 3 to 1, where the text is "a". The new letter becomes
    // step 2, "ax", while step 3 still holds "abc". That is why going forward shows "abc" and not
    // a text built from "ax".
    QTest::keyClicks(notes(), "x");
    EXPECT_EQ(text(), QStringLiteral("ax"));
    EXPECT_EQ(spec->NotesPosition, 2);
    EXPECT_EQ(spec->NotesMaximum, 3);
    press("FWD");
    EXPECT_EQ(text(), QStringLiteral("abc"));
}

// Typing enables "FWD" also at the newest step; pressing it there must keep the notes.
TEST_F(NotesEditor, ForwardAtTheNewestStepKeepsTheNotes) {
    QTest::keyClicks(notes(), "abc");
    ASSERT_TRUE(button("FWD")->isEnabled());
    press("FWD");
    EXPECT_EQ(text(), QStringLiteral("abc"));
    EXPECT_EQ(spec->NotesPosition, 3);
    EXPECT_FALSE(button("FWD")->isEnabled());
    press("BAK");
    EXPECT_EQ(text(), QStringLiteral("ab"));
}

TEST_F(NotesEditor, HistoryPositionStaysWithinItsStore) {
    // Presses that move nothing never take the position below the first step.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(notes()->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(spec->NotesPosition, 0);
    QTest::keyClicks(notes(), "ab");
    EXPECT_EQ(spec->NotesPosition, 2);
    press("BAK");
    EXPECT_EQ(text(), QStringLiteral("a"));

    // At the end of the store the oldest step makes room; the position stays at the end.
    spec->NotesPosition = frm4RYN::NotesHistoryLast - 1;
    // Setting the position by hand saves filling the whole store. The box holds "a": "x" moves to
    // the last position, then "y" and "z" are each recorded there while older steps shift down.
    // The last entry is then "axyz" and the one before it "axy", which one press back must show.
    QTest::keyClicks(notes(), "xyz");
    EXPECT_EQ(spec->NotesPosition, frm4RYN::NotesHistoryLast);
    EXPECT_EQ(spec->NotesMaximum, frm4RYN::NotesHistoryLast);
    press("BAK");
    EXPECT_EQ(text(), QStringLiteral("axy"));
    // Asking for an entry one past the end must give an empty string.
    EXPECT_EQ(spec->notesHistoryEntry(frm4RYN::NotesHistoryLast + 1), QString());
}

TEST_F(NotesEditor, BoldTogglesAndShowsOnItsButton) {
    QTest::keyClicks(notes(), "abc");
    notes()->selectAll();
    // The selection stays in place between the two presses, so the second one acts on the same
    // three letters and turns bold off again.
    press("太字");
    EXPECT_TRUE(notes()->textCursor().charFormat().font().bold());
    EXPECT_TRUE(button("太字")->value());
    press("太字");
    EXPECT_FALSE(notes()->textCursor().charFormat().font().bold());
    EXPECT_FALSE(button("太字")->value());
    // Formatting is a step of its own.
    press("BAK");
    // The format is read from the first fragment of the document, so the check does not depend on
    // where the cursor or selection stands after the step back.
    EXPECT_TRUE(
        QTextCursor(notes()->document()).block().begin().fragment().charFormat().font().bold());
}

TEST_F(NotesEditor, TypeSizeStepsByTwoAndNeverBelowNine) {
    struct Case {
        double from;
        const char *key;
        double to;
    };
    // Nine is a floor in both directions: 10 made smaller gives 9 and not 8, 9 stays 9, and 6 made
    // larger is lifted to 9 and not 8. Above it the step is two, so 12 becomes 14 or 10.
    for (const Case &c : {Case{10, "縮小", 9}, Case{9, "縮小", 9}, Case{6, "拡大", 9},
                          Case{12, "拡大", 14}, Case{12, "縮小", 10}}) {
        SCOPED_TRACE(std::to_string(c.from) + c.key);
        notes()->clear();
        QTest::keyClicks(notes(), "abc");
        notes()->selectAll();
        notes()->setFontPointSize(c.from);
        press(c.key);
        EXPECT_EQ(notes()->textCursor().charFormat().fontPointSize(), c.to);
    }
}

TEST_F(NotesEditor, CutCopyAndPasteGoThroughTheClipboard) {
    QTest::keyClicks(notes(), "hello world");
    QTextCursor cursor = notes()->textCursor();
    // Moving to 0 and then to 5 with the anchor kept selects "hello". textCursor() returns a copy,
    // so the selection takes effect only once it is set back on the box.
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    notes()->setTextCursor(cursor);
    press("COPY");
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("hello"));
    // Copying leaves the selection alone, so the cut removes the same five letters.
    press("CUT");
    EXPECT_EQ(text(), QStringLiteral(" world"));
    cursor = notes()->textCursor();
    cursor.movePosition(QTextCursor::End);
    notes()->setTextCursor(cursor);
    press("PASTE");
    EXPECT_EQ(text(), QStringLiteral(" worldhello"));
    // The five pasted letters are one step, unlike typed ones, so a single press back removes them
    // all.
    press("BAK");
    EXPECT_EQ(text(), QStringLiteral(" world"));
}

TEST_F(NotesEditor, EditingTheNotesArmsConfirm) {
    answerSimpleSpec(*spec);
    platform::pressButton(spec->cmdKakutei);
    // Confirm has to be in its done state first; otherwise the armed state below would not show
    // that the edit caused it.
    ASSERT_TRUE(confirmDone(*spec));
    QTest::keyClicks(notes(), "a");
    EXPECT_TRUE(confirmArmed(*spec));
}

TEST_F(NotesEditor, HistoryOutlivesTheScreenAndALoadStoresTheNotesAtThePositionReached) {
    QTest::keyClicks(notes(), "abc");
    frm4RYN &again = reopenSpecScreen();
    // The position survives the rebuild but the maximum starts again at 0. Loading stored the
    // empty box at position 3, over "abc", while step 2 keeps its text.
    EXPECT_EQ(again.NotesPosition, 3);
    EXPECT_EQ(again.NotesMaximum, 0);
    EXPECT_EQ(again.notesHistoryEntry(3), QString()); // the rebuilt box is empty
    EXPECT_NE(again.notesHistoryEntry(2), QString());
}

// The history is the experiment's: after "トップへ", each way into a new experiment that shows the
// specification screen gives notes with no step back, and the notes before are out of reach.
TEST_F(NotesEditor, ANewExperimentsNotesHaveNoStepBackToTheNotesBefore) {
    const std::vector<std::pair<const char *, std::function<void()>>> waysIn = {
        {"計画", [] { platform::pressButton(frm0Start::instance().Command1); }},
        {"worked example 1 followed",
         [this] {
             // The answer is queued before the trigger, because the hint comes up while the
             // trigger is still running.
             dialogs.answer(platform::MsgResult::OK); // the hint to open its specification
             frm4RYN::instance().Kstudy1Item[1]->trigger();
         }},
    };
    for (const auto &[way, enter] : waysIn) {
        SCOPED_TRACE(way);
        spec = &openSpecScreen();
        notes()->setFocus();
        QTest::keyClicks(notes(), "abc");
        ASSERT_TRUE(button("BAK")->isEnabled());
        spec->FileMenuItem[5]->trigger();
        ASSERT_FALSE(frm4RYN::isLoaded());

        enter();
        // The old screen was unloaded above, so spec has to be renewed before text() and button()
        // follow it.
        spec = &frm4RYN::instance();
        EXPECT_EQ(text(), QString());
        EXPECT_FALSE(button("BAK")->isEnabled());
        EXPECT_EQ(spec->NotesPosition, 0);
        // Steps 1 to 3 are the ones "abc" filled, so they are read directly as well as through the
        // disabled button.
        for (int step = 0; step < 3; ++step)
            EXPECT_EQ(spec->notesHistoryEntry(step + 1), QString()) << step;
        frm4RYN::Unload();
    }
}

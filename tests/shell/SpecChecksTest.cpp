/*
 * Drives the specification screen through its widgets and checks what the confirm button does with
 * the answers: which message refuses a missing or out-of-range one, and which shared settings an
 * accepted set leaves behind. An Answers object starts as a set of steps that passes; a table case
 * swaps some of them, give() plays them on a form, confirm() presses the button, and the test
 * reads the boxes shown and the resulting state. The settings are namespace-level variables that
 * outlive a form, so the tables reopen the screen for each case. The answer to an expected message
 * box is queued before the button is pressed, because the box comes up during the press.
 */
#include "SpecScreenTestSupport.h"
#include "datainput/basBnksDeclare.h"
#include "datainput/basDateInput.h"
#include "multivalue/basKRBnRui.h"
#include "shell/basCmdBack.h"
#include "shell/mdlDeclare.h"

#include <QCheckBox>

#include <functional>
#include <vector>

namespace {

using Steps = std::function<void(frm4RYN &)>;

// Presses the real button, so the screen's own checks run inside this call. A test that expects a
// refusal has to call dialogs.answer first; afterwards it is too late for the box.
void confirm(frm4RYN &spec) {
    platform::pressButton(spec.cmdKakutei);
}

// Everything but the step named, so each check can be met on its own.
struct Answers {
    // The defaults together make a specification that passes: simple measured data, no outer
    // factor, no split plot, a constant count of 4 and no comparison with old levels. Expected
    // values further down, such as 4 data per run, follow from them.
    Steps kind = [](frm4RYN &s) { clickOption(s.optTanRyou); };
    Steps outer = [](frm4RYN &s) { clickOption(s.Option2[1]); };
    Steps split = [](frm4RYN &s) { clickOption(s.Option4[0]); };
    Steps repetitions = [](frm4RYN &s) {
        clickOption(s.Option3[0]);
        typeInto(s.Text4, QStringLiteral("4"));
    };
    Steps compare = [](frm4RYN &s) { clickOption(s.Option5[1]); };

    // Plays the steps on an open form. A step set to nullptr or {} leaves its question unanswered;
    // the test before the call matters because calling an empty std::function throws
    // std::bad_function_call.
    void give(frm4RYN &spec) const {
        // The kind goes first and the repetitions after it, since varyingWithMaximum looks at
        // whether Text5 is visible, and that depends on the kind already chosen.
        for (const Steps *step : {&kind, &outer, &split, &repetitions, &compare})
            if (*step)
                (*step)(spec);
    }
};

// Names the option by pointer to member rather than by widget, because the steps are built before
// the form they will run on is opened. An empty text is typed too, which is how the empty class
// count is met.
Steps kindWithClasses(QPointer<platform::OptionButton> frm4RYN::*kind, const QString &classes) {
    return [kind, classes](frm4RYN &s) {
        clickOption(s.*kind);
        typeInto(s.TxtBurTi, classes);
    };
}

// Chooses varying repetitions and types the maximum where the screen asks for one. The text is
// captured by value, so the steps can be kept and played later.
Steps varyingWithMaximum(const QString &maximum) {
    return [maximum](frm4RYN &s) {
        clickOption(s.Option3[1]);
        // Checked when the step runs, after the kind is answered. For classified counts the box is
        // not asked for, so nothing is typed and the maximum passed in has no effect.
        if (s.Text5->isVisible())
            typeInto(s.Text5, maximum);
    };
}

} // namespace

class SpecChecks : public SpecScreenFixture {};

// Each case breaks one answer, or none, and names the single message expected. With nothing
// answered the message is the one for the kind, so that question is checked ahead of the others. A
// refusal leaves NonGo at -1 and the confirm button armed for another try; a pass leaves NonGo at
// 0.
TEST_F(SpecChecks, FirstFailingAnswerIsReportedAndConfirmStaysArmed) {
    const QString kindMissing = QStringLiteral("サンプリングデータの性質 が選択されていません");
    const QString classes = QStringLiteral("分類の数を入力してください。");
    const QString outer = QStringLiteral("外側因子の有無を選択してください。");
    const QString levels = QStringLiteral("外側因子の水準数を入力してください。");
    const QString count = QStringLiteral("繰り返し数又はサンプリング数を入力してください。");
    const QString maximum = QStringLiteral("繰り返し数のＭＡＸを入力してください。");
    const QString split = QStringLiteral("分割法の有無を選択してください。");
    const QString compare = QStringLiteral("旧水準との比較の有無を選択してください。");

    struct Case {
        const char *name;
        // Edits a fresh Answers before it is played, so a case states only how it differs from the
        // passing set.
        std::function<void(Answers &)> change;
        QString message; // empty: the answers pass
    };
    const std::vector<Case> cases = {
        {"all answered", [](Answers &) {}, {}},
        {"nothing answered",
         [](Answers &a) {
             // Five explicit empty functions are needed here: Answers{} would bring back the
             // default steps and the case would pass instead of failing.
             a = Answers{{}, {}, {}, {}, {}};
         },
         kindMissing},
        {"no kind", [](Answers &a) { a.kind = nullptr; }, kindMissing},
        {"class count empty",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunKSuu, ""); }, classes},
        // A count is whole: a fraction is refused, never rounded to the count it is near.
        {"class count 1.4",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "1.4"); },
         QStringLiteral("分類の数「1.4」は整数ではありません。")},
        {"class count 1.5",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "1.5"); },
         QStringLiteral("分類の数「1.5」は整数ではありません。")},
        {"class count 2.5",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optTARyou, "2.5"); },
         QStringLiteral("分類の数「2.5」は整数ではありません。")},
        {"class count 2.0",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optTARyou, "2.0"); },
         {}},
        {"no outer answer", [](Answers &a) { a.outer = nullptr; }, outer},
        {"outer factor of 1 level",
         [](Answers &a) {
             // An outer factor needs at least two levels to compare, so 1 is refused with the
             // least allowed, while the empty box in the next case is asked for instead.
             a.outer = [](frm4RYN &s) {
                 clickOption(s.Option2[0]);
                 typeInto(s.Text3, QStringLiteral("1"));
             };
         },
         QStringLiteral("外側因子の水準数は 2 以上で入力してください。")},
        {"outer factor without levels",
         [](Answers &a) { a.outer = [](frm4RYN &s) { clickOption(s.Option2[0]); }; }, levels},
        {"no repetitions answer", [](Answers &a) { a.repetitions = nullptr; }, count},
        {"constant count empty",
         [](Answers &a) { a.repetitions = [](frm4RYN &s) { clickOption(s.Option3[0]); }; }, count},
        {"constant count 0",
         [](Answers &a) {
             a.repetitions = [](frm4RYN &s) {
                 clickOption(s.Option3[0]);
                 typeInto(s.Text4, QStringLiteral("0"));
             };
         },
         QStringLiteral("繰り返し数又はサンプリング数は 1 以上で入力してください。")},
        {"constant count negative",
         [](Answers &a) {
             // A negative count gets the same message as 0: both are below the least of 1.
             a.repetitions = [](frm4RYN &s) {
                 clickOption(s.Option3[0]);
                 typeInto(s.Text4, QStringLiteral("-3"));
             };
         },
         QStringLiteral("繰り返し数又はサンプリング数は 1 以上で入力してください。")},
        {"simple measured, varying, no maximum",
         [](Answers &a) { a.repetitions = varyingWithMaximum(""); }, maximum},
        {"simple measured, varying, maximum 1",
         [](Answers &a) { a.repetitions = varyingWithMaximum("1"); },
         QStringLiteral("繰り返し数のＭＡＸは 2 以上で入力してください。")},
        {"simple measured, varying, maximum 5",
         [](Answers &a) { a.repetitions = varyingWithMaximum("5"); },
         {}},
        {"simple counted, varying, no maximum",
         [](Answers &a) {
             // Simple counted data asks for the maximum just as simple measured data does; only
             // the kind differs from the earlier case without a maximum.
             a.kind = [](frm4RYN &s) { clickOption(s.optTanKSuu); };
             a.repetitions = varyingWithMaximum("");
         },
         maximum},
        {"classified counts, varying, no maximum asked",
         [](Answers &a) {
             // With classified counts the same open maximum is no fault, so this case passes where
             // the previous one is refused.
             a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "3");
             a.repetitions = varyingWithMaximum("");
         },
         {}},
        {"no split-plot answer", [](Answers &a) { a.split = nullptr; }, split},
        {"no comparison answer", [](Answers &a) { a.compare = nullptr; }, compare},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm4RYN &spec = reopenSpecScreen();
        // The result is dropped on purpose: it clears what was shown up to now, so the list taken
        // after the confirm holds this case's boxes alone.
        takeBoxes();
        Answers answers;
        c.change(answers);
        answers.give(spec);
        // Queued only where a box is expected, so a passing case leaves no answer waiting for a
        // later one.
        if (!c.message.isEmpty())
            dialogs.answer(platform::MsgResult::OK);
        confirm(spec);

        const QStringList shown = takeBoxes();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(" ").toStdString();
            EXPECT_EQ(spec.NonGo, 0);
            EXPECT_TRUE(confirmDone(spec));
        } else {
            // Compares the whole list, so a second message would fail as well. It has to be an
            // ASSERT: back() on the next line is undefined on an empty list. The price is that a
            // mismatch here ends the test and the remaining cases do not run.
            ASSERT_EQ(shown, QStringList{c.message});
            const auto &box = dialogs.boxes().back();
            EXPECT_EQ(box.title, QStringLiteral("注意"));
            EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
            EXPECT_EQ(box.buttons, platform::MsgButtons::OK);
            EXPECT_EQ(spec.NonGo, -1);
            EXPECT_TRUE(confirmArmed(spec));
        }
    }
}

// Every count is held within what the later grids lay out: the largest of each passes, one more
// is refused with a message that gives the largest.
TEST_F(SpecChecks, CountsBeyondWhatTheGridsLayOutAreRefused) {
    // Builds the steps for an outer factor with the given number of levels. Only the pointer is
    // captured, so callers must pass text that outlives the steps, as string literals do.
    const auto outerLevels = [](const char *levels) {
        return [levels](frm4RYN &s) {
            clickOption(s.Option2[0]);
            typeInto(s.Text3, QString::fromUtf8(levels));
        };
    };
    // The same for a constant repetition count, with the same demand on the lifetime of the text.
    const auto constantCount = [](const char *count) {
        return [count](frm4RYN &s) {
            clickOption(s.Option3[0]);
            typeInto(s.Text4, QString::fromUtf8(count));
        };
    };
    struct Case {
        const char *name;
        std::function<void(Answers &)> change;
        const char *message; // empty: the answers pass
    };
    // The cases come at the edges: 20 classes pass and 21 do not, 36 outer levels and 37, 100
    // repetitions and 101, a maximum of 100 and 101. The 1E+300 cases expect the ordinary
    // upper-limit message, so the value must be compared with the limit before it is narrowed to
    // an int, which could not hold it.
    const std::vector<Case> cases = {
        {"20 classes", [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "20"); },
         ""},
        {"21 classes", [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "21"); },
         "分類の数は 20 以下で入力してください。"},
        {"21 values per sample",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optTAKSuu, "21"); },
         "分類の数は 20 以下で入力してください。"},
        {"36 outer levels", [&](Answers &a) { a.outer = outerLevels("36"); }, ""},
        {"37 outer levels", [&](Answers &a) { a.outer = outerLevels("37"); },
         "外側因子の水準数は 36 以下で入力してください。"},
        {"outer levels 1E+300", [&](Answers &a) { a.outer = outerLevels("1E+300"); },
         "外側因子の水準数は 36 以下で入力してください。"},
        {"100 repetitions", [&](Answers &a) { a.repetitions = constantCount("100"); }, ""},
        {"101 repetitions", [&](Answers &a) { a.repetitions = constantCount("101"); },
         "繰り返し数又はサンプリング数は 100 以下で入力してください。"},
        {"repetitions 1E+300", [&](Answers &a) { a.repetitions = constantCount("1E+300"); },
         "繰り返し数又はサンプリング数は 100 以下で入力してください。"},
        // Classified counts take no column per sample: large samples are theirs.
        {"2000 samples of classified counts",
         [&](Answers &a) {
             // The kind is what lifts the limit: 2000 would be refused for the default simple
             // data, whose limit is 100, but passes here.
             a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "2");
             a.repetitions = constantCount("2000");
         },
         ""},
        {"40000 samples of classified counts",
         [&](Answers &a) {
             // The larger limit still ends at 32767, so 40000 is refused, and the message gives
             // that number rather than 100.
             a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "2");
             a.repetitions = constantCount("40000");
         },
         "繰り返し数又はサンプリング数は 32767 以下で入力してください。"},
        {"maximum 100", [](Answers &a) { a.repetitions = varyingWithMaximum("100"); }, ""},
        {"maximum 101", [](Answers &a) { a.repetitions = varyingWithMaximum("101"); },
         "繰り返し数のＭＡＸは 100 以下で入力してください。"},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm4RYN &spec = reopenSpecScreen();
        takeBoxes();
        Answers answers;
        c.change(answers);
        answers.give(spec);
        // An empty literal becomes an empty QString, which marks a case that passes; the table
        // keeps plain literals for that reason.
        const QString message = QString::fromUtf8(c.message);
        if (!message.isEmpty())
            dialogs.answer(platform::MsgResult::OK);
        confirm(spec);
        const QStringList shown = takeBoxes();
        if (message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(" ").toStdString();
            EXPECT_TRUE(confirmDone(spec));
        } else {
            // EXPECT rather than ASSERT, since nothing below reads the box list: one wrong message
            // does not keep the other limits from being tried.
            EXPECT_EQ(shown, QStringList{message});
            EXPECT_EQ(spec.NonGo, -1);
            EXPECT_TRUE(confirmArmed(spec));
        }
    }
}

// A count box that holds a number below the least it takes says the least, naming the box; an
// empty one asks for it. The focus goes to the box either way.
TEST_F(SpecChecks, ACountBelowItsLeastIsToldTheLeastAndAnEmptyBoxIsAskedFor) {
    // Ties together what belongs to one count box: the name its messages begin with, how to type
    // into it through an Answers, and the widget that must hold the focus after a refusal.
    struct Box {
        const char *name;
        std::function<void(Answers &, const QString &)> type;
        QPointer<QLineEdit> frm4RYN::*edit;
    };
    const Box classes{"分類の数",
                      [](Answers &a, const QString &typed) {
                          a.kind = kindWithClasses(&frm4RYN::optBunKSuu, typed);
                      },
                      &frm4RYN::TxtBurTi};
    const Box levels{"外側因子の水準数",
                     [](Answers &a, const QString &typed) {
                         // The text is captured by copy because the step runs later, in give().
                         // The caller passes a temporary QString that is gone by then, so a
                         // reference would dangle.
                         a.outer = [typed](frm4RYN &s) {
                             clickOption(s.Option2[0]);
                             typeInto(s.Text3, typed);
                         };
                     },
                     &frm4RYN::Text3};
    const Box count{"繰り返し数又はサンプリング数",
                    [](Answers &a, const QString &typed) {
                        a.repetitions = [typed](frm4RYN &s) {
                            clickOption(s.Option3[0]);
                            typeInto(s.Text4, typed);
                        };
                    },
                    &frm4RYN::Text4};
    const Box maximum{
        "繰り返し数のＭＡＸ",
        [](Answers &a, const QString &typed) { a.repetitions = varyingWithMaximum(typed); },
        &frm4RYN::Text5};
    // Builds the expected text from the box's name and its least value: for the outer levels and 2
    // it gives 外側因子の水準数は 2 以上で入力してください。
    const auto least = [](const Box &box, int min) {
        return QString::fromUtf8(box.name) +
               QStringLiteral("は %1 以上で入力してください。").arg(min);
    };
    const auto askedFor = [](const Box &box) {
        return QString::fromUtf8(box.name) + QStringLiteral("を入力してください。");
    };
    // Holds references to the four boxes above, so those have to stay alive as long as the table.
    // The least value is 2 for classes, levels and the maximum and 1 for the constant count; each
    // is tried at the least, just below it and empty.
    const struct {
        const Box &box;
        // May be blank as well as empty: a lone full-width space in the class count is expected to
        // be asked for like an empty box, not reported as a bad number.
        const char *typed;
        QString message; // empty: the answers pass
    } cases[] = {
        {classes, "", askedFor(classes)},   {classes, "　", askedFor(classes)},
        {classes, "1", least(classes, 2)},  {classes, "0", least(classes, 2)},
        {classes, "-2", least(classes, 2)}, {classes, "2", {}},
        {levels, "", askedFor(levels)},     {levels, "1", least(levels, 2)},
        {levels, "0", least(levels, 2)},    {levels, "2", {}},
        {count, "", askedFor(count)},       {count, "0", least(count, 1)},
        {count, "-1", least(count, 1)},     {count, "1", {}},
        {maximum, "", askedFor(maximum)},   {maximum, "1", least(maximum, 2)},
        {maximum, "0", least(maximum, 2)},  {maximum, "2", {}},
    };
    for (const auto &c : cases) {
        // The box name alone would not tell the cases of one box apart, so the typed text goes
        // into the trace too.
        SCOPED_TRACE(testing::Message() << c.box.name << " \"" << c.typed << "\"");
        frm4RYN &spec = reopenSpecScreen();
        takeBoxes();
        Answers answers;
        c.box.type(answers, QString::fromUtf8(c.typed));
        answers.give(spec);
        if (!c.message.isEmpty())
            dialogs.answer(platform::MsgResult::OK);
        confirm(spec);
        const QStringList shown = takeBoxes();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(" ").toStdString();
            EXPECT_TRUE(confirmDone(spec));
            continue;
        }
        EXPECT_EQ(shown, QStringList{c.message});
        EXPECT_TRUE(confirmArmed(spec));
        // Asks the window, not the application, for its focus widget: Qt keeps that even while the
        // window is not active, as may be the case in a test run. The parentheses are needed
        // because the call to data() binds tighter than the pointer to member.
        EXPECT_EQ(spec.window()->focusWidget(), (spec.*c.box.edit).data());
    }
}

// An answer left from the previous experiment must not stand in for the new one's.
TEST_F(SpecChecks, RepetitionsOfAnEarlierExperimentDoNotAnswerTheNewOne) {
    frm4RYN &first = openSpecScreen();
    answerSimpleSpec(first);
    confirm(first);
    ASSERT_TRUE(confirmDone(first));
    // Makes sure the first experiment really left a count behind. Without it the refusal below
    // would prove nothing about leftovers.
    ASSERT_EQ(mdlDeclare::DataPerRun, 4);

    // The same run, a new experiment: the repetitions question is left open.
    frm4RYN &second = reopenSpecScreen();
    Answers answers;
    // This one gap is the whole difference from a passing set. The same object is played again on
    // the fourth screen, after an experiment with varying repetitions.
    answers.repetitions = nullptr;
    answers.give(second);
    dialogs.answer(platform::MsgResult::OK);
    confirm(second);
    // value(0) gives an empty string when no box was shown, so a wrongly accepted confirm fails
    // the comparison instead of reading past the end of the list.
    EXPECT_EQ(takeBoxes().value(0),
              QStringLiteral("繰り返し数又はサンプリング数を入力してください。"));
    EXPECT_TRUE(confirmArmed(second));

    // Varying repetitions in one experiment, no answer in the next.
    Answers varying;
    // Covers the other branch of the question: a leftover choice of varying repetitions must not
    // count as an answer any more than a leftover count does.
    varying.repetitions = varyingWithMaximum("5");
    frm4RYN &third = reopenSpecScreen();
    varying.give(third);
    confirm(third);
    ASSERT_TRUE(confirmDone(third));
    frm4RYN &fourth = reopenSpecScreen();
    answers.give(fourth);
    dialogs.answer(platform::MsgResult::OK);
    confirm(fourth);
    EXPECT_EQ(takeBoxes().value(0),
              QStringLiteral("繰り返し数又はサンプリング数を入力してください。"));
}

// No kind is chosen, so the confirm is refused. The name typed in Text1 is taken over and
// AnalysisMode is cleared all the same, while the run's layout settings keep their values.
TEST_F(SpecChecks, FailedConfirmChangesOnlyTheNameAndThePath) {
    frm4RYN &spec = openSpecScreen();
    // Marker values that this specification would not produce by itself, set once the screen is
    // open so that nothing done while opening can replace them.
    mdlDeclare::DataPerRun = 77;
    mdlDeclare::SecondErrorRow = 5;
    basCmdBack::AnalysisMode = true;
    typeInto(spec.Text1, QStringLiteral("焼成実験"));
    // Overwritten after the typing, so the name found at the end must have been stored by the
    // confirm and not by the edit.
    mdlDeclare::ExperimentName = QStringLiteral("stale");
    dialogs.answer(platform::MsgResult::OK);
    confirm(spec);
    EXPECT_EQ(mdlDeclare::ExperimentName, QStringLiteral("焼成実験"));
    EXPECT_FALSE(basCmdBack::AnalysisMode);
    EXPECT_EQ(mdlDeclare::DataPerRun, 77);
    EXPECT_EQ(mdlDeclare::SecondErrorRow, 5);
}

// Checks the settings an accepted confirm computes. With an outer factor the degrees of freedom
// are the levels less one and the data per run are levels times count: 3 levels and a count of 4
// give 2 and 12. Without one they are 0 and the count itself. The second error row is 19 with an
// outer factor and 11 without.
TEST_F(SpecChecks, ConfirmDerivesTheSharedSettings) {
    struct Expect {
        // The cases fill this struct by position, so a new field has to go at the end or every row
        // must be changed with it.
        int outerDf, dataPerRun, secondErrorRow, simpleClassCount, percent, varies;
        bool multiValue, measuredClass;
        int classifiedClassCount;
        QString count;
    };
    struct Case {
        const char *name;
        std::function<void(Answers &)> change;
        Expect expect;
    };
    const auto outerLevels = [](const QString &levels) -> Steps {
        return [levels](frm4RYN &s) {
            clickOption(s.Option2[0]);
            typeInto(s.Text3, levels);
        };
    };
    const std::vector<Case> cases = {
        {"simple, count 4", [](Answers &) {}, {0, 4, 11, 1, 0, 0, false, false, -9, "4"}},
        {"outer 3 levels, count 4",
         [&](Answers &a) { a.outer = outerLevels("3"); },
         {2, 12, 19, 1, 0, 0, false, false, -9, "4"}},
        {"outer 2 levels, varying",
         [&](Answers &a) {
             // Varying repetitions count as one per level whatever the maximum: 2 levels with a
             // maximum of 6 give 2 data per run, not 12, and the constant count box reads 1
             // afterwards.
             a.outer = outerLevels("2");
             a.repetitions = varyingWithMaximum("6");
         },
         {1, 2, 19, 1, 0, 1, false, false, -9, "1"}},
        {"no outer, varying",
         [](Answers &a) { a.repetitions = varyingWithMaximum("6"); },
         {0, 1, 11, 1, 0, 1, false, false, -9, "1"}},
        {"percent mark",
         [](Answers &a) {
             // Replaces the whole kind step, so it has to choose the kind again before ticking the
             // percent box.
             a.kind = [](frm4RYN &s) {
                 clickOption(s.optTanRyou);
                 s.Check2->click();
             };
         },
         {0, 4, 11, 1, 1, 0, false, false, -9, "4"}},
        {"classified counts, 2 classes",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "2"); },
         {0, 4, 11, 2, 0, 0, false, false, -9, "4"}},
        {"classified counts, 3 classes",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "3"); },
         {0, 4, 11, 3, 0, 0, false, false, -9, "4"}},
        {"classified counts, 5 classes",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunKSuu, "5"); },
         {0, 4, 11, 5, 0, 0, false, false, -9, "4"}},
        {"classified measures, 2 classes stay simple",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunRyou, "2"); },
         {0, 4, 11, 1, 0, 0, false, false, -9, "4"}},
        {"classified measures, 4 classes go multi-value",
         [](Answers &a) { a.kind = kindWithClasses(&frm4RYN::optBunRyou, "4"); },
         // The legacy options keep their state on the multi-value path: two classes, as a
         // freshly loaded screen holds them.
         {0, 4, 11, 2, 0, 0, true, true, 4, "4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        basKRBnRui::ClassifiedClassCount = -9; // untouched on the simple path
        // The reset to -9 above must be repeated for each case, since the multi-value case stores
        // its own class count, 4, in the same variable.
        frm4RYN &spec = reopenSpecScreen();
        Answers answers;
        c.change(answers);
        answers.give(spec);
        confirm(spec);
        // Stops here on a refusal: the settings below could still be those of the previous case,
        // and the comparisons would mislead. The boxes shown are printed to tell why.
        ASSERT_TRUE(confirmDone(spec)) << takeBoxes().join(" ").toStdString();
        EXPECT_EQ(mdlDeclare::OuterFactorDf, c.expect.outerDf);
        EXPECT_EQ(mdlDeclare::DataPerRun, c.expect.dataPerRun);
        EXPECT_EQ(mdlDeclare::FirstErrorRow, 9);
        EXPECT_EQ(mdlDeclare::SecondErrorRow, c.expect.secondErrorRow);
        EXPECT_EQ(mdlDeclare::SimpleClassCount, c.expect.simpleClassCount);
        EXPECT_EQ(mdlDeclare::PercentData, c.expect.percent);
        EXPECT_EQ(mdlDeclare::SampleCountVaries, c.expect.varies);
        EXPECT_EQ(basKRBnRui::MultiValueMode, c.expect.multiValue);
        EXPECT_EQ(basKRBnRui::MeasuredClassMode, c.expect.measuredClass);
        EXPECT_EQ(basKRBnRui::ClassifiedClassCount, c.expect.classifiedClassCount);
        // Reads the box and not a variable, as the screen itself rewrites it for varying
        // repetitions.
        EXPECT_EQ(spec.Text4->text(), c.expect.count);
        // The class-order question is never shown, so the classes count as ordered.
        EXPECT_EQ(basDateInput::AccumulationOffset, 1);
        EXPECT_FALSE(basKRBnRui::UnorderedClasses);
    }
}

// The answers touch neither Option1 nor Text2, so the values found there were carried over by the
// screen from the class count typed in TxtBurTi.
TEST_F(SpecChecks, ManyClassCountsShowInTheLegacyCountBox) {
    frm4RYN &spec = openSpecScreen();
    Answers answers;
    answers.kind = kindWithClasses(&frm4RYN::optBunKSuu, "5");
    answers.give(spec);
    confirm(spec);
    EXPECT_TRUE(spec.Option1[3]->value());
    EXPECT_EQ(spec.Text2->text(), QStringLiteral("5"));
}

// Confirms twice on one form without reopening it, so the mode flags of the first kind must be
// cleared by the change of kind or the second confirm, not by a fresh screen.
TEST_F(SpecChecks, ChangingFromAMultiValueKindClearsEveryModeFlag) {
    frm4RYN &spec = openSpecScreen();
    Answers answers;
    answers.kind = kindWithClasses(&frm4RYN::optTAKSuu, "3");
    answers.give(spec);
    confirm(spec);
    // Both flags must be on at this point; otherwise finding them off at the end would show
    // nothing.
    ASSERT_TRUE(basKRBnRui::MultiValueMode && basKRBnRui::MultiCountedMode);
    EXPECT_EQ(basKRBnRui::ClassifiedClassCount, 3);
    EXPECT_EQ(basKRBnRui::SampleCount, 4);

    // Only the kind changes. The other answers stay as given, and the 3 typed as class count must
    // not keep the multi-value path alive.
    clickOption(spec.optTanRyou);
    confirm(spec);
    ASSERT_TRUE(confirmDone(spec));
    // All four flags are checked together, including the two that this test has not seen set, so a
    // kind that switches on a neighbouring mode is noticed as well.
    EXPECT_FALSE(basKRBnRui::MultiValueMode || basKRBnRui::MultiCountedMode ||
                 basKRBnRui::MultiMeasuredMode || basKRBnRui::MeasuredClassMode);
}

// Both settings are written by the option clicks themselves: they are read before any confirm,
// must survive the confirm, and follow a later click back without another one.
TEST_F(SpecChecks, SplitPlotAndComparisonFollowTheirAnswers) {
    frm4RYN &spec = openSpecScreen();
    answerSimpleSpec(spec);
    clickOption(spec.Option4[1]);
    EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
    clickOption(spec.Option5[0]);
    EXPECT_TRUE(mdlDeclare::CompareOldLevels);
    confirm(spec);
    // The confirm may not reset the flag to the default of a new specification.
    EXPECT_TRUE(basBnksDeclare::SplitPlotMode);
    clickOption(spec.Option4[0]);
    clickOption(spec.Option5[1]);
    EXPECT_FALSE(basBnksDeclare::SplitPlotMode);
    EXPECT_FALSE(mdlDeclare::CompareOldLevels);
}

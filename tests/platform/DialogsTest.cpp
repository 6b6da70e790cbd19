#include "platform/Dialogs.h"
#include "platform/AppInfo.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Translations.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Label and pattern alternate, separated by bars, so this holds two types: entry 0 is the text
// type and entry 1 is all files. Type numbers in the tests below count these pairs from 0.
const QString StandardFilter = QStringLiteral("テキスト(*.txt)|*.txt|すべて(*.*)|*.*");

// Answers the real modal dialogs one after another, as a user would: each step waits until a
// modal widget of its type is on top, acts on it and is done. Steps left over when the code under
// test returns mean that a dialog the test expected never came.
class ModalDriver {
public:
    using Step = std::function<bool(QWidget *)>; // true when it handled the widget

    // Must be constructed before the call that opens the dialog: that call blocks in its own event
    // loop, and it is there that the timer fires and the steps run. The lambda holds this object's
    // address, which stays valid because the QTimer member makes the class non-copyable and the
    // connection ends with the timer.
    explicit ModalDriver(std::vector<Step> steps) : m_steps(std::move(steps)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(20);
    }
    // Read after the blocking call has returned; 0 means that each expected dialog appeared and
    // was handled.
    size_t stepsLeft() const { return m_steps.size() - m_next; }

    // Wraps an action on one dialog type as a Step. For a widget of another type qobject_cast
    // gives null and the step answers false, so it stays pending and is tried again at the next
    // poll. Variables that the action captures by reference have to outlive the driver.
    template <typename Dialog> static Step on(std::function<void(Dialog *)> act) {
        return [act](QWidget *widget) {
            auto *dialog = qobject_cast<Dialog *>(widget);
            if (!dialog || !dialog->isVisible())
                return false;
            act(dialog);
            return true;
        };
    }

private:
    // Tries at most one step per tick. A dialog that has been handled but is still on screen is
    // skipped, so that a following step for the same type does not act on it a second time. The
    // step itself is the last operand of the condition, so it runs only after the bounds, null and
    // already-handled checks have passed.
    void poll() {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_next < m_steps.size() && modal && modal != m_lastHandled && m_steps[m_next](modal)) {
            ++m_next;
            m_idlePolls = 0;
            // The same dialog may come back (the save dialog after "いいえ"); it is new then.
            m_lastHandled = modal->isVisible() ? modal : nullptr;
            return;
        }
        // Once something else, or nothing, is on top, the remembered address is dropped. Otherwise
        // a later dialog that happened to be allocated at the same address would be taken for the
        // handled one and ignored.
        if (modal != m_lastHandled)
            m_lastHandled = nullptr;
        // A dialog that no step answers would block the test until its time-out: close it.
        if (modal && ++m_idlePolls > 250) {
            // Reached when the idle count hits 251, about five seconds at 20 ms a poll. Polls
            // without a modal widget are not counted, so slow code between two dialogs does not
            // use up the allowance.
            ADD_FAILURE() << "unanswered dialog " << modal->metaObject()->className() << " \""
                          << modal->windowTitle().toStdString() << "\"";
            // Rejecting ends the dialog's event loop, so the blocked call returns and the test
            // goes on to its assertions. A modal widget that is not a QDialog is reported but left
            // open.
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            // Gives the next unanswered dialog a full wait of its own.
            m_idlePolls = 0;
        }
    }

    std::vector<Step> m_steps;
    // Index of the step now waiting. It grows by one per handled dialog and never passes the size
    // of the list, which keeps the subtraction in stepsLeft() from wrapping.
    size_t m_next = 0;
    // Polls that found a modal widget but handled nothing, counted since the last handled step or
    // forced close.
    int m_idlePolls = 0;
    // Compared by address and never dereferenced, so it does no harm if the dialog has been
    // destroyed in the meantime.
    QWidget *m_lastHandled = nullptr;
    // Declared last and therefore destroyed first: the timer is gone before the steps it would
    // call.
    QTimer m_timer;
};

// The label has to match exactly. It gives null when no button carries it, and the tests click the
// result directly, so they must ask for a label that the box shows.
QPushButton *buttonWithText(QMessageBox *box, const QString &text) {
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// Keeps the order in which the box reports its buttons, which the style 54 test compares with the
// expected screen order.
QStringList buttonTexts(QMessageBox *box) {
    QStringList texts;
    for (QAbstractButton *button : box->buttons())
        texts << button->text();
    return texts;
}

} // namespace

// A style is a sum of independent parts: the button set, the icon in steps of 16 and the default
// button in steps of 256. For example 54 is 6 + 48, giving CancelTryContinue with Exclamation, and
// 3 + 48 + 256 = 307 gives YesNoCancel, Exclamation and default 1.
TEST(MsgStyle, ClassicCodesDecodeToButtonsIconAndDefault) {
    const struct {
        int style;
        MsgButtons buttons;
        MsgIcon icon;
        // Counted from 0, so 256 means the second button and 512 the third. The row 1 + 64 + 512
        // expects 2 although OKCancel has two buttons: decoding passes the number on without
        // limiting it to the set.
        int defaultButton;
    } cases[] = {
        {0, MsgButtons::OK, MsgIcon::None, 0},
        {1, MsgButtons::OKCancel, MsgIcon::None, 0},
        {3, MsgButtons::YesNoCancel, MsgIcon::None, 0},
        {4, MsgButtons::YesNo, MsgIcon::None, 0},
        {16, MsgButtons::OK, MsgIcon::Critical, 0},
        {32, MsgButtons::OK, MsgIcon::Question, 0},
        {48, MsgButtons::OK, MsgIcon::Exclamation, 0},
        {54, MsgButtons::CancelTryContinue, MsgIcon::Exclamation, 0},
        {64, MsgButtons::OK, MsgIcon::Information, 0},
        {4 + 32, MsgButtons::YesNo, MsgIcon::Question, 0},
        {3 + 48 + 256, MsgButtons::YesNoCancel, MsgIcon::Exclamation, 1},
        {1 + 64 + 512, MsgButtons::OKCancel, MsgIcon::Information, 2},
        {4 + 16 + 4096, MsgButtons::YesNo, MsgIcon::Critical, 0}, // system-modal bit ignored
    };
    // The style is printed with each failure because all rows share the same three assertions.
    for (const auto &c : cases) {
        const MsgStyle decoded = decodeMsgStyle(c.style);
        EXPECT_EQ(decoded.buttons, c.buttons) << "style " << c.style;
        EXPECT_EQ(decoded.icon, c.icon) << "style " << c.style;
        EXPECT_EQ(decoded.defaultButton, c.defaultButton) << "style " << c.style;
    }
}

// The order matters beyond looks, since the default button number is an index into it: for
// YesNoCancel, index 1 is No.
TEST(MsgStyle, ButtonSetsOfferTheirAnswersInScreenOrder) {
    EXPECT_EQ(buttonsOf(MsgButtons::CancelTryContinue),
              (QList<MsgResult>{MsgResult::Cancel, MsgResult::TryAgain, MsgResult::Continue}));
    EXPECT_EQ(buttonsOf(MsgButtons::YesNoCancel),
              (QList<MsgResult>{MsgResult::Yes, MsgResult::No, MsgResult::Cancel}));
}

// Each pair becomes one Qt filter, with the label kept as written and the patterns appended in
// parentheses, semicolons turned into spaces. "*.*" becomes "*" because Qt takes the dot literally
// and would leave out names without one. A last label with no pattern is dropped, and an empty
// text gives an empty list.
TEST(FileFilter, WrittenFilterBecomesQtNameFilters) {
    const struct {
        QString written;
        QStringList qt;
    } cases[] = {
        {StandardFilter, {"テキスト(*.txt) (*.txt)", "すべて(*.*) (*)"}},
        {"Data|*.dat;*.csv", {"Data (*.dat *.csv)"}},
        {"Text|*.txt|Dangling", {"Text (*.txt)"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toQtNameFilters(c.written), c.qt) << c.written.toStdString();
}

// The open dialogs show only the files of their first type: a name saved as typed without an
// extension would be hidden from them.
TEST(FileFilter, ANameTypedWithoutAnExtensionTakesTheChosenTypes) {
    const QString pdf = QStringLiteral("PDF ファイル(*.pdf)|*.pdf");
    const QString twoTypes = QStringLiteral("表(*.csv;*.txt)|*.csv;*.txt|テキスト(*.txt)|*.txt");
    // An extension already typed is kept, whatever its case and even if the filter does not list
    // it. Otherwise the first pattern of the chosen type supplies it: "*.csv;*.txt" turns "table"
    // into "table.csv". A trailing dot is reused, not doubled. With no concrete extension in the
    // whole filter the name stays as typed, and an empty name stays empty instead of becoming
    // ".txt".
    const struct {
        QString typed;
        QString filter;
        // Index of the chosen label and pattern pair, from 0.
        int type;
        QString saved;
    } cases[] = {
        {"/d/plan", StandardFilter, 0, "/d/plan.txt"},
        // "すべて" has no extension of its own: the kind of file the screen writes gives it.
        {"/d/plan", StandardFilter, 1, "/d/plan.txt"},
        {"/d/plan.", StandardFilter, 0, "/d/plan.txt"},
        {"/d/plan.txt", StandardFilter, 0, "/d/plan.txt"},
        {"/d/plan.TXT", StandardFilter, 0, "/d/plan.TXT"},
        {"/d/plan.dat", StandardFilter, 1, "/d/plan.dat"},
        // A dot in a folder's name is not the file's extension.
        {"/d/v1.5/タイル", StandardFilter, 0, "/d/v1.5/タイル.txt"},
        {"/d/report", pdf, 0, "/d/report.pdf"},
        {"/d/table", twoTypes, 0, "/d/table.csv"},
        {"/d/table", twoTypes, 1, "/d/table.txt"},
        {"/d/plan", "すべて(*.*)|*.*", 0, "/d/plan"},
        {"", StandardFilter, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withTypeExtension(c.typed, c.filter, c.type), c.saved)
            << c.typed.toStdString() << " type " << c.type;
}

// Gives each test a fresh script with empty queues and records. Constructing the member makes it
// the service behind dialogs() and MsgBox, and its destruction at the end of the test puts the
// previous service back.
class ScriptedDialogsTest : public ::testing::Test {
protected:
    // Sets a known application title, which boxes called without a title are expected to show.
    void SetUp() override { setApplicationTitle(QStringLiteral("Orvista")); }
    ScriptedDialogs script;
};

TEST_F(ScriptedDialogsTest, AnswersComeInOrderAndEveryBoxIsRecorded) {
    // Answers are used up first in, first out, so this order has to match the order of the calls
    // below.
    script.answer(MsgResult::No);
    script.answer(MsgResult::Continue);
    script.answer(MsgResult::OK);

    EXPECT_EQ(MsgBox("保存しますか？", 4 + 32, QString("確認")), MsgResult::No);
    EXPECT_EQ(MsgBox("入力された文字は因子記号として不可", 54, "注意"), MsgResult::Continue);
    EXPECT_EQ(MsgBox("ﾊﾞｰｼﾞｮﾝ 8.14.1"), MsgResult::OK);

    // Fatal on a wrong count, because the lines below index into the list.
    ASSERT_EQ(script.boxes().size(), 3u);
    const auto &second = script.boxes()[1];
    EXPECT_EQ(second.text, "入力された文字は因子記号として不可");
    EXPECT_EQ(second.title, "注意");
    EXPECT_EQ(second.buttons, MsgButtons::CancelTryContinue);
    EXPECT_EQ(second.icon, MsgIcon::Exclamation);
    EXPECT_EQ(script.boxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(script.boxes()[0].icon, MsgIcon::Question);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join('\n').toStdString();
    // Together with the empty unexpected() list this shows that answers and boxes matched one to
    // one.
    EXPECT_EQ(script.unusedAnswers(), 0);
}

TEST_F(ScriptedDialogsTest, BoxWithoutTitleShowsApplicationTitleButEmptyTitleStaysEmpty) {
    script.answer(MsgResult::OK);
    script.answer(MsgResult::OK);
    // Leaving the title out and passing a null QString are different requests. The second counts
    // as a title that was given, so testing the text for null or emptiness is not enough to decide
    // on the application title.
    MsgBox("no title", 0);
    MsgBox("empty title", 0, QString());
    EXPECT_EQ(script.boxes()[0].title, "Orvista");
    EXPECT_EQ(script.boxes()[1].title, "");
}

TEST_F(ScriptedDialogsTest, UnscriptedOrImpossibleAnswersAreReportedAndDefaulted) {
    // No answer queued: the default button answers, and the box is reported.
    EXPECT_EQ(MsgBox("上書きしますか？", 3 + 48 + 256), MsgResult::No);
    // Yes is not a button of an OK box.
    script.answer(MsgResult::Yes);
    // The queued Yes is refused and the box falls back to OK, its default.
    EXPECT_EQ(MsgBox("完了しました"), MsgResult::OK);
    // An unscripted input box behaves as if cancelled: it returns an empty text, not the offered
    // "10".
    EXPECT_EQ(dialogs().inputBox("Ｘ軸をｍｍ単位で設定できます。", "Ｘ軸設定", "10"), "");
    EXPECT_EQ(dialogs().openFileName(nullptr, StandardFilter, {}), std::nullopt);

    // Four requests, four reports, in call order. An impossible answer is reported by its name, a
    // missing one by the text or kind of the request.
    ASSERT_EQ(script.unexpected().size(), 4);
    EXPECT_TRUE(script.unexpected()[0].contains("上書きしますか？"));
    EXPECT_TRUE(script.unexpected()[1].contains("Yes"));
    EXPECT_TRUE(script.unexpected()[2].contains("Ｘ軸"));
    EXPECT_TRUE(script.unexpected()[3].contains("open"));
}

TEST_F(ScriptedDialogsTest, InputAndFileAnswersAndTheirRequestsAreRecorded) {
    script.answerInput("25");
    script.cancelInput();
    EXPECT_EQ(dialogs().inputBox("Ｘ軸をｍｍ単位で設定できます。", "Ｘ軸設定", "10"), "25");
    // Cancelling gives an empty text, so a caller cannot tell it from an empty entry that was
    // confirmed.
    EXPECT_EQ(dialogs().inputBox("Ｘ軸をｍｍ単位で設定できます。", "Ｘ軸設定", "10"), "");
    EXPECT_EQ(script.inputs()[0].defaultText, "10");
    EXPECT_EQ(script.inputs()[1].title, "Ｘ軸設定");

    // A screen's file dialog offers the name chosen last, by open or save, and keeps it when
    // the user cancels.
    FileDialog dialog(StandardFilter);
    // Save and open draw from the same queue. The save takes a.txt, the first open is cancelled,
    // and the second open takes b.txt.
    script.answerFile("/data/a.txt");
    script.cancelFile();
    script.answerFile("/data/b.txt");
    EXPECT_EQ(dialog.showSave(nullptr), QString("/data/a.txt"));
    EXPECT_EQ(dialog.showOpen(nullptr), std::nullopt);
    EXPECT_EQ(dialog.showOpen(nullptr), QString("/data/b.txt"));

    ASSERT_EQ(script.files().size(), 3u);
    EXPECT_EQ(script.files()[0].kind, ScriptedDialogs::FileKind::Save);
    // Nothing has been chosen yet, so the first request carries no name. The next two both carry
    // a.txt: the cancelled open in between did not clear it.
    EXPECT_EQ(script.files()[0].initialPath, "");
    EXPECT_EQ(script.files()[0].filter, StandardFilter);
    EXPECT_EQ(script.files()[1].initialPath, "/data/a.txt");
    EXPECT_EQ(script.files()[2].initialPath, "/data/a.txt");
    EXPECT_EQ(dialog.fileName(), "/data/b.txt");
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST(ScriptedDialogsFiles, ANewExperimentEndsTheNamesTheFileDialogsOffer) {
    ScriptedDialogs script;
    // Two objects, each remembering its own name, to show that forgetting is not limited to the
    // one used last.
    FileDialog data(StandardFilter);
    FileDialog table(StandardFilter);
    script.answerFile("/data/mine.txt");
    script.answerFile("/data/table.txt");
    ASSERT_TRUE(data.showSave(nullptr));
    ASSERT_TRUE(table.showOpen(nullptr));

    // Takes no argument, yet has to reach both dialog objects that are alive at this point.
    forgetFileDialogNames();
    EXPECT_EQ(data.fileName(), "");
    EXPECT_EQ(table.fileName(), "");
    script.cancelFile();
    script.cancelFile();
    script.answerFile("/data/next.txt");
    EXPECT_EQ(data.showSave(nullptr), std::nullopt);
    EXPECT_EQ(table.showOpen(nullptr), std::nullopt);
    // A name chosen in the new experiment is offered again.
    EXPECT_EQ(data.showSave(nullptr), QString("/data/next.txt"));
    script.cancelFile();
    EXPECT_EQ(data.showSave(nullptr), std::nullopt);

    // Requests 0 and 1 came before the names were forgotten. Requests 2 to 4 must start empty, the
    // last of them because the two before it were cancelled, and request 5 offers what request 4
    // returned.
    ASSERT_EQ(script.files().size(), 6u);
    EXPECT_EQ(script.files()[2].initialPath, "");
    EXPECT_EQ(script.files()[3].initialPath, "");
    EXPECT_EQ(script.files()[4].initialPath, "");
    EXPECT_EQ(script.files()[5].initialPath, "/data/next.txt");
    EXPECT_TRUE(script.unexpected().isEmpty());
}

TEST(ScriptedDialogsInstall, InstallsItselfAndRestoresTheServiceBefore) {
    // Compared by address: each script must restore the service it found, not a fixed default, so
    // that nested scopes unwind in reverse order.
    DialogService *before = &dialogs();
    {
        ScriptedDialogs outer;
        EXPECT_EQ(&dialogs(), &outer);
        {
            ScriptedDialogs inner;
            EXPECT_EQ(&dialogs(), &inner);
        }
        EXPECT_EQ(&dialogs(), &outer);
    }
    EXPECT_EQ(&dialogs(), before);
}

// The real Qt boxes, answered through their buttons.

TEST(QtDialogs, Style54ShowsCancelTryContinueInOrderAndReturnsThePressedButton) {
    QStringList shown;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The box is read inside the step because it is no longer available once MsgBox returns. The
    // locals are declared before the driver, so they outlive the references its step holds.
    ModalDriver driver({ModalDriver::on<QMessageBox>([&](QMessageBox *box) {
        shown = buttonTexts(box);
        title = box->windowTitle();
        icon = box->icon();
        buttonWithText(box, "再試行")->click();
    })});
    EXPECT_EQ(MsgBox("既に使用されています", 54, QString("注意")), MsgResult::TryAgain);
    EXPECT_EQ(driver.stepsLeft(), 0u);
    EXPECT_EQ(shown, (QStringList{"キャンセル", "再試行", "続行"}));
    EXPECT_EQ(title, "注意");
    // Qt's Warning icon stands for the Exclamation part of the style.
    EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST(QtDialogs, DefaultButtonAndEscapeFollowTheStyle) {
    // The title is process-wide state, so this test sets its own instead of relying on another
    // test having run.
    setApplicationTitle(QStringLiteral("Orvista"));
    QString defaultText;
    QString title;
    ModalDriver driver({ModalDriver::on<QMessageBox>([&](QMessageBox *box) {
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        title = box->windowTitle();
        // 3 + 32 + 256 makes No the default, but Escape has to give Cancel: the default button
        // answers Enter, not Escape.
        QTest::keyClick(box, Qt::Key_Escape);
    })});
    EXPECT_EQ(MsgBox("データを保存しますか？", 3 + 32 + 256), MsgResult::Cancel);
    EXPECT_EQ(driver.stepsLeft(), 0u);
    EXPECT_EQ(defaultText, "いいえ");
    EXPECT_EQ(title, "Orvista");
}

TEST(QtDialogs, InputBoxReturnsTypedTextAndEmptyOnCancel) {
    ModalDriver driver({
        ModalDriver::on<QInputDialog>([](QInputDialog *dialog) {
            // Checks that the default text is already in the field before it is replaced.
            EXPECT_EQ(dialog->textValue(), "10");
            EXPECT_EQ(dialog->windowTitle(), "Ｘ軸設定");
            dialog->setTextValue("25");
            static_cast<QDialog *>(dialog)->accept();
        }),
        ModalDriver::on<QInputDialog>([](QInputDialog *dialog) { dialog->reject(); }),
    });
    EXPECT_EQ(dialogs().inputBox("Ｘ軸をｍｍ単位で設定できます。", "Ｘ軸設定", "10"), "25");
    EXPECT_EQ(dialogs().inputBox("Ｘ軸をｍｍ単位で設定できます。", "Ｘ軸設定", "10"), "");
    EXPECT_EQ(driver.stepsLeft(), 0u);
}

TEST(QtDialogs, SaveDialogAsksBeforeOverwritingAndOffersTheLastName) {
    QTemporaryDir folder;
    const QString existing = folder.filePath("tile.txt");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Has no extension and is never created, so the second attempt should end without another
    // question.
    const QString fresh = folder.filePath("plan");

    QStringList filters;
    QString selectedFilter;
    QString offered;
    QString question;
    ModalDriver driver({
        ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) {
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            // value(0) gives an empty string when nothing is selected, so the comparison below
            // fails instead of the access.
            offered = dialog->selectedFiles().value(0);
            // QFileDialog declares accept() protected, so the call goes through QDialog. Being
            // virtual, it still runs the file dialog's own handling of the typed name.
            static_cast<QDialog *>(dialog)->accept(); // the offered name, which exists
        }),
        ModalDriver::on<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            // Answering no must lead back to the file dialog, which the third step waits for, and
            // not end the whole call.
            buttonWithText(box, "いいえ")->click();
        }),
        ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) {
            // A new name typed without an extension, once the dialog shown again has settled
            // (it puts the offered name back into the box when it has reread the folder).
            QTest::qWait(300);
            // "fileNameEdit" is the object name inside Qt's own widget dialog. A native system
            // dialog has no such child, so these tests depend on the Qt one being used.
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText(QFileInfo(fresh).fileName());
            static_cast<QDialog *>(dialog)->accept();
        }),
    });
    EXPECT_EQ(dialogs().saveFileName(nullptr, StandardFilter, existing), fresh + ".txt");
    EXPECT_EQ(driver.stepsLeft(), 0u);
    EXPECT_EQ(filters, toQtNameFilters(StandardFilter));
    EXPECT_EQ(selectedFilter, "テキスト(*.txt)"); // the first entry, shown as written
    EXPECT_EQ(offered, existing);
    EXPECT_TRUE(question.contains("tile.txt")) << question.toStdString();
}

// A name typed without an extension is saved under the file type's, whichever type is chosen,
// and the overwrite question asks about the file that would be written.
TEST(QtDialogs, SaveDialogGivesATypedNameItsTypesExtension) {
    QTemporaryDir folder;
    {
        QFile file(folder.filePath("tile.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Types a full path, so the result does not depend on the folder in which the dialog opened.
    const auto typeName = [&](QFileDialog *dialog, const QString &name) {
        QTest::qWait(300); // the dialog has read the folder and settled
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(folder.filePath(name));
        static_cast<QDialog *>(dialog)->accept();
    };
    QString question;
    QString allFiles;
    ModalDriver driver({
        ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) { typeName(dialog, "tile"); }),
        ModalDriver::on<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            buttonWithText(box, "いいえ")->click();
        }),
        ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) {
            // Entry 1 is the all-files type, which has no extension to give. "castings" must still
            // become "castings.txt", taken from the other type in the filter.
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            allFiles = dialog->selectedNameFilter();
            typeName(dialog, "castings");
        }),
    });
    EXPECT_EQ(dialogs().saveFileName(nullptr, StandardFilter, {}), folder.filePath("castings.txt"));
    EXPECT_EQ(driver.stepsLeft(), 0u);
    EXPECT_TRUE(question.contains("tile.txt")) << question.toStdString();
    EXPECT_EQ(allFiles, "すべて(*.*)");
}

TEST(QtDialogs, CancelledOpenDialogGivesNothing) {
    ModalDriver driver(
        {ModalDriver::on<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); })});
    EXPECT_EQ(dialogs().openFileName(nullptr, StandardFilter, {}), std::nullopt);
    EXPECT_EQ(driver.stepsLeft(), 0u);
}

TEST(QtDialogs, MessageBoxIsWideEnoughToShowItsWholeTitle) {
    // A short text under a long title: the window manager would cut the title short.
    const QString title = QStringLiteral("入力アシスト（候補の因子を表示します）の使い方について");
    int width = 0;
    int titleWidth = 0;
    ModalDriver driver({ModalDriver::on<QMessageBox>([&](QMessageBox *box) {
        // Measured while the box is on screen, since its width is settled by then. The bold
        // version of the box's font serves as the estimate of how wide the title is drawn.
        width = box->width();
        QFont bold = box->font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        // Style 0 has a single button, so the first one closes the box.
        box->buttons().first()->click();
    })});
    MsgBox(QStringLiteral("はい"), 0, title);
    EXPECT_EQ(driver.stepsLeft(), 0u);
    // Room for the title and for the caption bar's icon and buttons beside it.
    EXPECT_GE(width, titleWidth + 100);
}

TEST(QtDialogs, FileDialogsStartInTheDocumentsFolderThenWhereTheLastFileWasChosen) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Mirrors the expected fallback: where the documents folder does not exist, the home folder is
    // used. The check on the first folder also needs no earlier choice of folder to be in effect
    // when the test starts.
    const QString expected = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QTemporaryDir chosenFolder;
    const QString chosen = chosenFolder.filePath("tile.txt");
    {
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString firstFolder;
    QString secondFolder;
    ModalDriver driver({
        ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) {
            firstFolder = dialog->directory().absolutePath();
            // Typing a full path picks a file outside the current folder, and that file's folder
            // is what the second dialog must start in.
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText(chosen);
            static_cast<QDialog *>(dialog)->accept();
        }),
        ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) {
            secondFolder = dialog->directory().absolutePath();
            dialog->reject();
        }),
    });
    EXPECT_EQ(dialogs().openFileName(nullptr, StandardFilter, {}), chosen);
    // Another screen with no name of its own to offer.
    EXPECT_EQ(dialogs().openFileName(nullptr, StandardFilter, {}), std::nullopt);
    EXPECT_EQ(driver.stepsLeft(), 0u);
    // Both sides go through QDir so that differences in how a path is written do not count.
    EXPECT_EQ(firstFolder, QDir(expected).absolutePath());
    EXPECT_NE(firstFolder, QDir(programFolder()).absolutePath());
    EXPECT_EQ(secondFolder, QDir(chosenFolder.path()).absolutePath());
}

// Once another experiment has begun, a screen's save dialog offers the folder of the file chosen
// before, with an empty name, not that file.
TEST(QtDialogs, AfterANewExperimentTheSaveDialogOffersTheFolderWithAnEmptyName) {
    QTemporaryDir folder;
    const QString mine = folder.filePath("mine.txt");
    {
        QFile file(mine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FileDialog data(StandardFilter);
    QString folderShown;
    // A placeholder that differs from the expected empty name, so the check at the end cannot pass
    // if the step never ran.
    QString nameShown = QStringLiteral("-");
    ModalDriver driver({
        ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) {
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText(mine);
            static_cast<QDialog *>(dialog)->accept();
        }),
        ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) {
            QTest::qWait(300); // the dialog has read the folder and settled
            folderShown = dialog->directory().absolutePath();
            nameShown = dialog->findChild<QLineEdit *>("fileNameEdit")->text();
            dialog->reject();
        }),
    });
    // Fatal, because without a chosen file there would be neither a name to forget nor a folder to
    // keep. The name is chosen by opening and then tested on saving, as both share one remembered
    // name.
    ASSERT_EQ(data.showOpen(nullptr), mine);
    forgetFileDialogNames();
    EXPECT_EQ(data.showSave(nullptr), std::nullopt);
    EXPECT_EQ(driver.stepsLeft(), 0u);
    EXPECT_EQ(folderShown, QDir(folder.path()).absolutePath());
    EXPECT_EQ(nameShown, "");
}

TEST(QtDialogs, FileDialogSpeaksJapaneseOnceQtsTranslationsAreLoaded) {
    ASSERT_TRUE(installJapaneseQtTexts()) << "Qt's Japanese translations are not installed";
    QStringList headings;
    ModalDriver driver({ModalDriver::on<QFileDialog>([&](QFileDialog *dialog) {
        // If the view is not found, headings stays empty and the assertion after the call stops
        // the test before first() is used on an empty list.
        if (auto *list = dialog->findChild<QTreeView *>("treeView")) {
            for (int column = 0; column < list->model()->columnCount(); ++column)
                headings << list->model()->headerData(column, Qt::Horizontal).toString();
        }
        dialog->reject();
    })});
    dialogs().openFileName(nullptr, StandardFilter, {});
    EXPECT_EQ(driver.stepsLeft(), 0u);
    ASSERT_FALSE(headings.isEmpty());
    EXPECT_EQ(headings.first(), QStringLiteral("名前")) << headings.join(", ").toStdString();
    // Looks for leftover English headings, which would show a translation that covers just some of
    // the columns.
    EXPECT_FALSE(headings.contains(QStringLiteral("Size")));
    EXPECT_FALSE(headings.contains(QStringLiteral("Date Modified")));
    // The type column's words too.
    QTemporaryDir folder;
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(folder.path())),
              QStringLiteral("フォルダ"));
}

TEST(QtDialogs, FileTypesAreNamedInJapaneseWhateverTheEnvironmentsLanguage) {
    // A default-constructed QLocale copies the default of that moment. This one keeps the earlier
    // setting for restoring, while the one built after useJapaneseLocale() captures the new one.
    const QLocale before;
    useJapaneseLocale();
    const QLocale chosen;
    // The file dialog names a file's type by the comment of its MIME type in the default locale.
    const QString plainText =
        QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    // Restored after the comment has been read, since the comment's language follows the default
    // locale, and before the checks, which work on saved values. Later tests then see the locale
    // they would have had.
    QLocale::setDefault(before);
    EXPECT_EQ(chosen.language(), QLocale::Japanese);
    EXPECT_EQ(chosen.territory(), QLocale::Japan);
    EXPECT_EQ(plainText, QStringLiteral("平文テキストドキュメント")) << plainText.toStdString();
}

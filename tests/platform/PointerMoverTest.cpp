/*
 * Drives the pointer functions against live widgets and records which handlers run and in what
 * order. The tests that click first show an active window, aim with movePointer at the screen
 * position of a control's middle, then press and release the left button. The button calls return
 * before anything is handled, so the event loop has to run before a result can be checked;
 * clickAtPointer does that after the press and again after the release. Handlers write to a local
 * counter or list, which the test compares with the expected sequence.
 */
#include "platform/PointerMover.h"
#include "platform/Controls.h"
#include "platform/Toolbar.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// The caller owns the window. Controls are declared after it on the stack, so they are destroyed
// first and leave their parent before it goes; declared before it, they would be deleted twice. A
// window that fails to become active marks the test as failed but does not stop it.
std::unique_ptr<QWidget> shownWindow(QPoint at = QPoint(100, 100)) {
    auto window = std::make_unique<QWidget>();
    window->setGeometry(QRect(at, QSize(400, 300)));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

// The result is in screen coordinates, as movePointer expects. Integer halves round down: a 100 by
// 30 button gives (49, 14) inside itself. Call it after the geometry is set, or it aims at the old
// place.
QPoint middleOf(const QWidget *w) {
    return w->mapToGlobal(w->rect().center());
}

// The demonstration's click: press and release on separate turns of the event loop.
void clickAtPointer() {
    pressLeftButton();
    QTest::qWait(20);
    releaseLeftButton();
    QTest::qWait(20);
}

} // namespace

TEST(PointerMover, RemembersWhereItPutThePointerAndMovesTheSystemPointerWhereAllowed) {
    movePointer(QPoint(123, 45));
    EXPECT_EQ(pointerPosition(), QPoint(123, 45));
    EXPECT_EQ(QCursor::pos(), QPoint(123, 45)); // the offscreen display lets it move
}

TEST(PointerMover, TheClickIsHandledAfterTheCallingTickReturns) {
    auto window = shownWindow();
    QPushButton button("OK", window.get());
    button.setGeometry(20, 20, 100, 30);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    movePointer(middleOf(&button));
    pressLeftButton();
    releaseLeftButton();
    // No events have been processed since the press, so a count of 1 here would mean the click ran
    // inside the calling code.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 1000));
}

TEST(PointerMover, AClickReachesEachKindOfControlThroughItsOrdinaryHandler) {
    auto window = shownWindow();
    QStringList handled;

    QPushButton button("OK", window.get());
    button.setGeometry(10, 10, 100, 30);
    QObject::connect(&button, &QPushButton::clicked, [&] { handled << "button"; });

    Toolbar toolbar(window.get());
    toolbar.setGeometry(10, 50, 300, toolbar.height());
    ToolbarButton *open = toolbar.addButton("OPEN");
    QObject::connect(&toolbar, &Toolbar::buttonClick, [&](const QString &key) { handled << key; });

    QLabel label("label", window.get());
    label.setGeometry(10, 100, 100, 30);
    // QLabel has no clicked signal, so its handler is a callback hung on the label through
    // ControlEvents.
    ControlEvents::of(&label)->Click = [&] { handled << "label"; };

    OptionButton option("option", window.get());
    option.setGeometry(10, 150, 100, 30);
    QObject::connect(&option, &OptionButton::chosen, [&] { handled << "option"; });

    for (QWidget *w : std::initializer_list<QWidget *>{&button, &toolbar, &label, &option})
        w->show();
    // The tool bar is aimed at through its button, whose key is what buttonClick reports. The
    // order of this list fixes the order of the expected string.
    for (const QWidget *target :
         std::initializer_list<const QWidget *>{&button, open, &label, &option}) {
        movePointer(middleOf(target));
        clickAtPointer();
    }
    EXPECT_EQ(handled.join(",").toStdString(), "button,OPEN,label,option");
}

TEST(PointerMover, TheControlThatHadTheFocusLosesItBeforeTheClickIsHandled) {
    auto window = shownWindow();
    QLineEdit box(window.get());
    QPushButton button("OK", window.get());
    button.move(0, 100);
    box.show();
    button.show();
    // The box must hold the focus before the click, otherwise there is no focus to lose and the
    // log would contain "Click" alone.
    box.setFocus();
    QStringList log;
    ControlEvents::of(&box)->LostFocus = [&] { log << "LostFocus"; };
    QObject::connect(&button, &QPushButton::clicked, [&] { log << "Click"; });

    movePointer(middleOf(&button));
    clickAtPointer();
    EXPECT_EQ(log.join(",").toStdString(), "LostFocus,Click");
    EXPECT_TRUE(button.hasFocus());
}

TEST(PointerMover, TheClickLandsWhereThePointerIsWhenTheButtonGoesDown) {
    auto window = shownWindow();
    QPushButton first("1", window.get()), second("2", window.get());
    first.setGeometry(10, 10, 100, 30);
    second.setGeometry(10, 60, 100, 30);
    first.show();
    second.show();
    QStringList clicked;
    QObject::connect(&first, &QPushButton::clicked, [&] { clicked << "1"; });
    QObject::connect(&second, &QPushButton::clicked, [&] { clicked << "2"; });

    // The user moved the pointer after the demonstration aimed it.
    movePointer(middleOf(&first));
    // This bypasses movePointer, so the last position given to it is still on the first button.
    // Getting "2" shows that the press uses the actual pointer position.
    QCursor::setPos(middleOf(&second));
    clickAtPointer();
    EXPECT_EQ(clicked.join(",").toStdString(), "2");

    // Let go elsewhere: the release goes to the pressed button, which does not click.
    movePointer(middleOf(&first));
    pressLeftButton();
    // Lets the press be handled while the pointer is still over the first button, before the
    // pointer moves away.
    QTest::qWait(20);
    movePointer(middleOf(&second));
    releaseLeftButton();
    QTest::qWait(20);
    // The list still holds the "2" from the first half, so an unchanged string means neither
    // button clicked this time.
    EXPECT_EQ(clicked.join(",").toStdString(), "2");
    EXPECT_FALSE(first.isDown());
}

TEST(PointerMover, AScreenBehindAModalOneAndPlacesOutsideTheProgramReceiveNothing) {
    auto window = shownWindow();
    QPushButton button("OK", window.get());
    button.setGeometry(20, 20, 100, 30);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    movePointer(QPoint(1100, 900)); // no window of the program there
    clickAtPointer();

    auto modal = std::make_unique<QWidget>();
    // Modality has to be set before the window is shown; Qt does not apply a change to a visible
    // window until it is hidden and shown again.
    modal->setWindowModality(Qt::ApplicationModal);
    modal->setGeometry(700, 500, 200, 100);
    modal->show();
    movePointer(middleOf(&button));
    clickAtPointer();
    // One check covers both attempts: the click outside the window and the click behind the modal
    // one.
    EXPECT_EQ(clicks, 0);

    // The pointer has not moved since the blocked click, so the click that now succeeds shows that
    // the modal window, not the aim, held back the earlier one.
    modal.reset();
    clickAtPointer();
    EXPECT_EQ(clicks, 1);
}

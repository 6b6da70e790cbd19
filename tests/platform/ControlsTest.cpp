/*
 * Drives the platform controls by code and by simulated mouse and keys, then compares what the
 * handlers recorded with what the controls show. Handlers are attached through ControlEvents or Qt
 * signals and write to local logs or counters that are checked once the input has been sent. Key
 * handlers take the code by reference, so a handler can rewrite a key before the control acts on
 * it. The Twips helpers and line end points count 15 twips to the pixel, while plain Qt geometry,
 * mouse points and sampled colours are in pixels.
 */
#include "platform/Controls.h"
#include "platform/ControlArray.h"
#include "platform/Menus.h"
#include "platform/Placement.h"
#include "platform/PointerMover.h"
#include "platform/Shapes.h"
#include "platform/StatusBar.h"
#include "platform/Toolbar.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// A shown top-level window for controls that need one (focus, clicks).
std::unique_ptr<QWidget> shownWindow() {
    // The caller owns the window and has to declare it before any child placed on the stack.
    // Locals are destroyed in reverse order, so those children detach themselves first; a window
    // destroyed earlier would try to delete stack objects.
    auto window = std::make_unique<QWidget>();
    window->resize(640, 480);
    window->show();
    window->activateWindow();
    // Focus tests depend on the window being active. A failed wait is recorded but the window is
    // still returned, because the ASSERT macros need a function that returns void.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

// One string lets a single expectation check both the order and the content of the events, and a
// failure prints it readably.
std::string joined(const QStringList &log) {
    return log.join(" | ").toStdString();
}

// grab() renders the widget with its children even when it has not been shown. The point is used
// as an image pixel, so it matches the widget position at a device pixel ratio of 1.
QColor colourAt(QWidget *w, QPoint at) {
    return w->grab().toImage().pixelColor(at);
}

} // namespace

// --- Values set by code --------------------------------------------------------------------

TEST(Controls, TextSetByCodeRaisesChangeAtOnceReentrantlyAndOnlyWhenDifferent) {
    QLineEdit box;
    QStringList log;
    QObject::connect(&box, &QLineEdit::textChanged, [&](const QString &text) {
        log << "begin " + text;
        if (text == "1")
            box.setText("2"); // the nested change finishes before this one goes on
        log << "end " + text;
    });

    // The handler for "1" sets "2" before it has finished, so the inner begin and end fall between
    // the outer pair. The outer call still reads "1" when it logs its end.
    box.setText("1");
    EXPECT_EQ(joined(log), "begin 1 | begin 2 | end 2 | end 1");
    // The nested change has already left "2" in the box, so setting it again adds nothing to the
    // four entries.
    box.setText("2");
    EXPECT_EQ(log.size(), 4);
}

TEST(Controls, OptionGroupsCanShowNoChoiceAndChoosingByCodeRunsClickOnlyWhenNew) {
    auto window = shownWindow();
    QGroupBox frame(window.get());
    frame.setGeometry(0, 0, 300, 200);
    OptionButton a("a", &frame), b("b", &frame), c("c", &frame);
    a.setGeometry(10, 20, 80, 20);
    b.setGeometry(10, 50, 80, 20);
    c.setGeometry(10, 80, 80, 20);
    OptionButton elsewhere("x", window.get()); // another container, another group
    elsewhere.setGeometry(400, 20, 80, 20);
    frame.show();
    elsewhere.show();
    // Chosen in advance so that the later check can show that choosing and clearing inside the
    // frame does not reach another container.
    elsewhere.setValue(true);

    QStringList clicks;
    // The three values are summed as 0 or 1, and a "!" is logged when the sum is not exactly one.
    // A handler that ran while the old choice was still set would therefore show up in the joined
    // text.
    for (OptionButton *o : {&a, &b, &c})
        QObject::connect(o, &OptionButton::chosen, [&, o] {
            // By the time the handler runs, the previous choice is cleared.
            clicks << o->text() + (a.value() + b.value() + c.value() == 1 ? "" : "!");
        });

    EXPECT_FALSE(a.value() || b.value() || c.value());
    a.setValue(true);
    // The repeated choice changes nothing and raises no click, which is why "a" appears once in
    // the log.
    a.setValue(true);
    b.setValue(true);
    EXPECT_EQ(joined(clicks), "a | b");
    EXPECT_FALSE(a.value());

    // Clearing the chosen option leaves the group with no choice and runs no handler: the click
    // count stays at 2.
    b.setValue(false);
    EXPECT_FALSE(a.value() || b.value() || c.value());
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_TRUE(elsewhere.value());

    // The user's click chooses; clicking the chosen option again keeps it and raises nothing.
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(c.value());
    EXPECT_EQ(joined(clicks), "a | b | c");
}

TEST(Controls, PressingAButtonByCodeRunsItsClickWithValueTrueMeanwhile) {
    QPushButton button("OK");
    std::vector<bool> valuesSeen;
    QObject::connect(&button, &QPushButton::clicked,
                     [&] { valuesSeen.push_back(buttonValue(&button)); });

    // The handler runs inside this call, so the recorded value is the one during the click.
    // Afterwards the value is back to false.
    pressButton(&button);
    EXPECT_EQ(valuesSeen, std::vector<bool>{true});
    EXPECT_FALSE(buttonValue(&button));

    // A press by code respects the disabled state: the handler is not run and the list keeps its
    // one entry.
    button.setEnabled(false);
    pressButton(&button);
    EXPECT_EQ(valuesSeen.size(), 1u);
}

// --- Keys ----------------------------------------------------------------------------------

TEST(Controls, KeysRunKeyDownKeyPressChangeKeyUpInThatOrder) {
    QLineEdit box;
    QStringList log;
    ControlEvents *events = ControlEvents::of(&box);
    events->KeyDown = [&](int &code, int shift) {
        // The box's text goes into the log to place the event relative to the edit: still empty at
        // key down, already "a" at key up.
        log << QString("down %1 %2 [%3]").arg(code).arg(shift).arg(box.text());
    };
    events->KeyPress = [&](int &ascii) { log << QString("press %1").arg(ascii); };
    events->KeyUp = [&](int &code, int) { log << QString("up %1 [%2]").arg(code).arg(box.text()); };
    QObject::connect(&box, &QLineEdit::textChanged,
                     [&](const QString &t) { log << "change " + t; });

    // Key down and key up carry the key's code, 65 for the A key whatever the case, while key
    // press carries the character, 97 for a small "a".
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(joined(log), "down 65 0 [] | press 97 | change a | up 65 [a]");
}

TEST(Controls, KeyPressCanSwallowTurnIntoBackspaceOrReplaceTheCharacter) {
    struct Case {
        const char *name;
        std::function<void(int &)> rule;
        QString typed;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"digits only, others swallowed",
         [](int &k) {
             // Code 8 is let through so that Backspace still edits. In "1a2" the "a" is 97,
             // outside 48 to 57, so it becomes 0 and is dropped, leaving "12".
             if (k != 8 && (k < '0' || k > '9'))
                 k = 0;
         },
         "1a2", "12"},
        {"a refused key becomes Backspace",
         [](int &k) {
             // In "12x3" the "x" turns into a Backspace that removes the "2", and the "3" then
             // follows the "1", giving "13".
             if (k != 8 && (k < '0' || k > '9'))
                 k = 8;
         },
         "12x3", "13"},
        {"lower case typed as upper case",
         [](int &k) {
             // Small and capital letters lie 32 apart, so 97 becomes 65. The "1" is outside the
             // range and passes unchanged.
             if (k >= 'a' && k <= 'z')
                 k -= 32;
         },
         "ab1", "AB1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        ControlEvents::of(&box)->KeyPress = c.rule;
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), c.expected);
    }
}

TEST(Controls, EnterAndKeysWithoutCharacterCanBeSwallowed) {
    QLineEdit box;
    box.setText("abc");
    // setText leaves the cursor at the end, where Delete has nothing to remove. At the start, a
    // Delete that got through would take the "a" and fail the test.
    box.setCursorPosition(0);
    QSignalSpy returns(&box, &QLineEdit::returnPressed);
    ControlEvents *events = ControlEvents::of(&box);
    // Enter arrives as character 13, and setting it to 0 keeps returnPressed from being emitted.
    events->KeyPress = [](int &k) {
        if (k == 13)
            k = 0;
    };
    // Delete yields no character, so it has to be stopped at key down. Here 46 is a key code; the
    // full stop shares that number as a character, but its key has code 190.
    events->KeyDown = [](int &code, int) {
        if (code == 46)
            code = 0;
    };

    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(returns.count(), 0);
    EXPECT_EQ(box.text(), "abc");
}

TEST(Controls, VirtualKeyCodesOfTheKeysTheScreensTest) {
    // Keys are told apart by position as well as by meaning: the 5 above the letters is 53 but 101
    // on the keypad, and the full stop is 190 or 110. Both Enter keys give 13, and a key without a
    // code of its own gives 0.
    const std::vector<std::tuple<int, Qt::KeyboardModifiers, int>> cases = {
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, {}, 13},
        {Qt::Key_Shift, {}, 16},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_F2, {}, 113},
        {Qt::Key_A, {}, 65},
        {Qt::Key_5, {}, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Period, {}, 190},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Launch0, {}, 0},
    };
    for (const auto &[key, modifiers, code] : cases)
        EXPECT_EQ(virtualKeyCode(key, modifiers), code) << "Qt key " << key;
}

TEST(Controls, KeyPressCodesOfJapaneseCharactersAreCodePage932) {
    // Double-byte characters are held as signed 16-bit values: 0x82A0 is 33440, which becomes
    // 33440 - 65536 = -32096. The half-width character is a single byte and stays positive at 177.
    const std::vector<std::pair<QChar, int>> cases = {
        {QChar('A'), 65},
        {QChar(0x3042), static_cast<int16_t>(0x82A0)}, // あ, negative
        {QChar(0x6F22), static_cast<int16_t>(0x8ABF)}, // 漢
        {QChar(0xFF71), 0xB1},                         // half-width ｱ
        {QChar(0x00E9), '?'},                          // é: not in code page 932
    };
    for (const auto &[c, code] : cases) {
        EXPECT_EQ(keyPressCode(c), code) << "U+" << std::hex << int(c.unicode());
        // The replacement "?" cannot be turned back into the character it stood for, so the return
        // trip is checked for the other cases.
        if (code != '?') {
            EXPECT_EQ(keyPressChar(code), c);
        }
    }
}

TEST(Controls, JapaneseFromAnInputMethodPassesKeyDownAndKeyPressPerCharacter) {
    QLineEdit box;
    std::vector<int> downs, presses;
    ControlEvents *events = ControlEvents::of(&box);
    events->KeyDown = [&](int &code, int) { downs.push_back(code); };
    // The handler sees the committed text one character at a time. Refusing the middle one does
    // not stop the rest, so the "2" still arrives and the box ends with "12".
    events->KeyPress = [&](int &k) {
        presses.push_back(k);
        if (k < 0) // a number box refuses double-byte characters
            k = 0;
    };

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1あ2"));
    QCoreApplication::sendEvent(&box, &commit);

    // The whole commit gives a single key down, with code 229, although it brings three key
    // presses.
    EXPECT_EQ(downs, std::vector<int>{229});
    EXPECT_EQ(presses, (std::vector<int>{'1', static_cast<int16_t>(0x82A0), '2'}));
    EXPECT_EQ(box.text(), "12");
}

// --- Mouse and focus -----------------------------------------------------------------------

TEST(Controls, LabelMouseHandlersGetButtonShiftAndTwipsAndClickNeedsPressAndReleaseOnIt) {
    auto window = shownWindow();
    QLabel label("label", window.get());
    label.setGeometry(20, 20, 100, 30);
    label.show();
    std::vector<std::tuple<int, int, double, double>> downs;
    int clicks = 0;
    ControlEvents *events = ControlEvents::of(&label);
    events->MouseDown = [&](int b, int s, double x, double y) { downs.emplace_back(b, s, x, y); };
    events->Click = [&] { ++clicks; };

    QTest::mouseClick(&label, Qt::RightButton, Qt::ControlModifier, QPoint(10, 4));
    // Stops the test here if no press was recorded, since the next line reads the first entry.
    ASSERT_EQ(downs.size(), 1u);
    // The right button is 2 and Ctrl is 2; the point (10, 4) times 15 gives 150 and 60 twips. The
    // right button reaches MouseDown but does not count as a Click.
    EXPECT_EQ(downs[0], std::make_tuple(2, 2, 150.0, 60.0));
    EXPECT_EQ(clicks, 0);

    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 4));
    EXPECT_EQ(clicks, 1);
    // The label is 100 pixels wide, so a release at x = 200 lies outside it and the count stays at
    // 1.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 4));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 4)); // let go outside
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, PressOnAControlInsideAFrameIsNotAPressOnTheFrame) {
    auto window = shownWindow();
    QGroupBox frame(window.get());
    frame.setGeometry(0, 0, 300, 200);
    QLabel inner("inner", &frame);
    inner.setGeometry(20, 40, 100, 30);
    frame.show();
    int frameDowns = 0;
    // Qt passes a mouse press that a child ignores on to its parent, so without a check the
    // frame's handler would also run for presses on the label.
    ControlEvents::of(&frame)->MouseDown = [&](int, int, double, double) { ++frameDowns; };

    QTest::mouseClick(&inner, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(frameDowns, 0);
    // This point lies clear of the label, which covers x 20 to 119 and y 40 to 69, so the frame
    // itself is pressed.
    QTest::mouseClick(&frame, Qt::RightButton, {}, QPoint(200, 150));
    EXPECT_EQ(frameDowns, 1);
}

// The focus moves on the press, before the button's click on the release: a box that checks
// its contents when it loses the focus does so before the button acts on them.
TEST(Controls, LostFocusRunsBeforeTheClickedButtonsHandler) {
    auto window = shownWindow();
    QLineEdit box(window.get());
    QPushButton button("OK", window.get());
    button.move(0, 100);
    box.show();
    button.show();
    // The box must hold the focus before it can lose it, and hasFocus() is true only in an active
    // window, hence the shown window and the assertion.
    box.setFocus();
    ASSERT_TRUE(box.hasFocus());

    QStringList log;
    ControlEvents::of(&box)->LostFocus = [&] { log << "LostFocus"; };
    QObject::connect(&button, &QPushButton::clicked, [&] { log << "Click"; });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(joined(log), "LostFocus | Click");
}

// --- Control arrays ------------------------------------------------------------------------

TEST(Controls, ControlArraysKeepTheirIndicesWithGaps) {
    QWidget container;
    // The array keeps the indices given to it, while the container, as Qt parent, deletes the
    // labels.
    ControlArray<QLabel> Label1;
    for (int i : {1, 2, 3, 5, 6, 7})
        Label1.set(i, new QLabel(QString::number(i), &container));

    EXPECT_EQ(Label1.indices(), (std::vector<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(Label1.lbound(), 1);
    EXPECT_EQ(Label1.ubound(), 7);
    EXPECT_EQ(Label1.count(), 6);
    EXPECT_FALSE(Label1.exists(4));
    // Index 4 lies between the bounds but has no element, so a loop from lbound() to ubound()
    // meets a null pointer there. For the same reason count() is 6 while ubound() is 7.
    EXPECT_EQ(Label1[4], nullptr);
    EXPECT_EQ(Label1[5]->text(), "5");
}

TEST(Controls, RunTimeElementsCopyHiddenElementZeroAndShareItsHandler) {
    auto window = shownWindow();
    auto *container = new QWidget(window.get());
    container->show();
    ControlArray<Label> Label1;
    // Element 0 is the pattern: its look, text and place are set before load() is called, as the
    // new element takes them over at that moment.
    auto *model = Label1.set(0, new Label(container));
    model->setFont(QFont("Liberation Serif", 14, QFont::Bold));
    model->setText("cell");
    model->setAlignment(Qt::AlignCenter);
    setBackColor(model, QColor(83, 165, 165));
    setGeometryTwips(model, 300, 450, 1200, 300);
    model->hide();
    std::vector<int> clicked;
    // Wired while only element 0 exists, yet the click on element 3 below is reported, so the
    // wiring also covers elements loaded later. The index is captured by value because the
    // parameter is gone by the time a click comes.
    Label1.wire([&](int index, Label *element) {
        ControlEvents::of(element)->Click = [&clicked, index] { clicked.push_back(index); };
    });

    Label *loaded = Label1.load(3);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->parentWidget(), container);
    EXPECT_TRUE(loaded->isHidden());
    EXPECT_EQ(loaded->text(), "cell");
    EXPECT_EQ(loaded->font(), model->font());
    EXPECT_EQ(loaded->alignment(), Qt::AlignCenter);
    EXPECT_EQ(backColor(loaded), QColor(83, 165, 165));
    EXPECT_EQ(loaded->geometry(), model->geometry());

    loaded->setText("changed");
    EXPECT_EQ(Label1.load(3), loaded); // loading it again is harmless
    EXPECT_EQ(loaded->text(), "changed");

    // A loaded element starts hidden and has to be shown before the user can click it.
    loaded->show();
    QTest::mouseClick(loaded, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicked, std::vector<int>{3});

    Label1.unload(3);
    EXPECT_FALSE(Label1.exists(3));
    Label1.unload(0); // a designed element stays
    EXPECT_TRUE(Label1.exists(0));
}

TEST(Controls, RunTimeLinesCopyEndPointsAndColour) {
    QWidget container;
    ControlArray<Line> Line1;
    Line *model = Line1.set(0, new Line(&container));
    model->setPoints(150, 300, 1500, 300);
    model->setBorderColor(QColor(64, 64, 64));

    Line *loaded = Line1.load(1);
    EXPECT_EQ(loaded->x2(), 1500);
    EXPECT_EQ(loaded->y1(), 300);
    EXPECT_EQ(loaded->borderColor(), QColor(64, 64, 64));
    // The loaded line has its own end points: moving one of them to 900 leaves the model at 300.
    loaded->setY2(900);
    EXPECT_EQ(model->y2(), 300);
}

// --- Drawn controls ------------------------------------------------------------------------

TEST(Controls, LinesAndShapesDrawWhereTheirTwipsSayAndLetClicksThrough) {
    QWidget container;
    container.resize(200, 200);
    // Filling the container with white gives the pixels beside the drawings a known colour to
    // compare with.
    container.setAutoFillBackground(true);
    container.setPalette(QPalette(Qt::white));
    auto *line = new Line(&container);
    line->setPoints(150, 150, 1500, 150); // (10, 10) to (100, 10) in pixels
    line->setBorderColor(Qt::red);
    auto *circle = new Shape(&container);
    circle->setShape(ShapeKind::Circle);
    circle->setFillColor(QColor(64, 64, 64));
    // The box is 40 by 20 pixels at (100, 100). The circle takes the shorter side as its diameter
    // and is centred at (120, 110), so it spans x 110 to 130 and leaves x = 102 white.
    setGeometryTwips(circle, 1500, 1500, 600, 300);

    EXPECT_EQ(colourAt(&container, QPoint(50, 10)), QColor(Qt::red));
    EXPECT_EQ(colourAt(&container, QPoint(50, 30)), QColor(Qt::white));
    EXPECT_EQ(colourAt(&container, QPoint(120, 110)), QColor(64, 64, 64)); // centre
    EXPECT_EQ(colourAt(&container, QPoint(102, 110)), QColor(Qt::white));  // beside the circle
    // childAt() passes over widgets that are transparent to the mouse, so finding none on the line
    // means that a click there goes to the container.
    EXPECT_EQ(container.childAt(50, 10), nullptr);
}

TEST(Controls, BackColourPaintsTheFaceOfEachKindOfControl) {
    const QColor pale(230, 230, 255);
    QLabel label;
    QLineEdit box;
    QPushButton button;
    for (QWidget *w : std::initializer_list<QWidget *>{&label, &box, &button}) {
        SCOPED_TRACE(w->metaObject()->className());
        w->resize(80, 30);
        setBackColor(w, pale);
        // Reading the colour back is not enough, since a style may paint something else; the
        // centre pixel is sampled as well. The controls have no caption that could cover it.
        EXPECT_EQ(backColor(w), pale);
        const QColor painted = colourAt(w, QPoint(40, 15));
        // A button's face is shaded around its colour.
        EXPECT_NEAR(painted.red(), pale.red(), 16);
        EXPECT_NEAR(painted.green(), pale.green(), 16);
        EXPECT_NEAR(painted.blue(), pale.blue(), 16);
    }
}

TEST(Controls, AutoSizedLabelTakesTheSizeOfItsCaptionAndKeepsItsPlace) {
    QWidget container;
    Label label(&container);
    // The starting width is 20 pixels, so a width above 100 after the text is set shows that the
    // label has grown. Its left and top edges must stay put.
    setGeometryTwips(&label, 1500, 750, 300, 300);
    label.setAutoSize(true);

    label.setText("a much longer caption");
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GT(label.width(), 100);
    EXPECT_EQ(leftTwips(&label), 1500);
    EXPECT_EQ(topTwips(&label), 750);

    const int before = label.height();
    // A new font alone must also trigger the resizing, without the text being set again.
    label.setFont(QFont("Liberation Serif", 36));
    EXPECT_GT(label.height(), before);
}

// --- Toolbars, status bars, menus -------------------------------------------------------------

TEST(Controls, ToolbarPlaceholdersGiveTheGeometryThatStepButtonsAreLaidOver) {
    auto window = shownWindow();
    Toolbar toolbar(window.get());
    toolbar.resize(600, toolbar.height());
    toolbar.show();
    toolbar.addButton("OPEN", "ファイルを開きます");
    toolbar.addButton("PRINT", "印刷します");
    toolbar.addSeparator();
    ToolbarButton *back = toolbar.addPlaceholder("cmdback");
    ToolbarButton *confirm = toolbar.addPlaceholder("cmdKakutei");
    toolbar.addButton("CASE1");

    // 420 twips are 28 pixels.
    EXPECT_EQ(heightTwips(&toolbar), 420);
    EXPECT_EQ(toolbar.button("CMDBACK"), back); // keys compare without case
    // Keys and numbers find the same button. Numbers start at 1 and the separator takes one, so
    // the first placeholder is number 4.
    EXPECT_EQ(toolbar.button(4), back);
    EXPECT_EQ(toolbar.button("nothing"), nullptr);

    // Widths are rounded to whole pixels: 1400 / 15 is 93.3, which becomes 93 pixels or 1395
    // twips. Code that lays something over the placeholder should read the width back rather than
    // reuse 1400.
    ASSERT_TRUE(back->setPlaceholderWidth(1400));
    ASSERT_TRUE(confirm->setPlaceholderWidth(750));
    EXPECT_EQ(widthTwips(back), 1395); // 93 pixels
    // Widening one placeholder pushes the following buttons along, so positions have to be read
    // after the widths are set.
    EXPECT_EQ(leftTwips(confirm), leftTwips(back) + widthTwips(back));
    EXPECT_EQ(leftTwips(toolbar.button("CASE1")), leftTwips(confirm) + widthTwips(confirm));

    QPushButton cmdBack(&toolbar);
    setGeometryTwips(&cmdBack, leftTwips(back), topTwips(back), widthTwips(back),
                     heightTwips(back));
    EXPECT_EQ(cmdBack.geometry(), back->geometry());

    // A hidden button takes no room.
    const double caseLeft = leftTwips(toolbar.button("CASE1"));
    // PRINT stands to the left of CASE1, so hiding it moves CASE1 left. A button laid over a
    // placeholder would have to be placed again after such a change.
    toolbar.button("PRINT")->setButtonVisible(false);
    EXPECT_LT(leftTwips(toolbar.button("CASE1")), caseLeft);
}

TEST(Controls, ToolbarButtonClickCarriesTheKeyOfAnEnabledButton) {
    auto window = shownWindow();
    Toolbar toolbar(window.get());
    toolbar.resize(600, toolbar.height());
    toolbar.show();
    ToolbarButton *open = toolbar.addButton("OPEN");
    ToolbarButton *bold = toolbar.addButton("BOLD", {}, {}, ToolbarButtonStyle::Check);
    QSignalSpy clicks(&toolbar, &Toolbar::buttonClick);

    QTest::mouseClick(open, Qt::LeftButton);
    QTest::mouseClick(bold, Qt::LeftButton);
    // The third click lands on a disabled button and sends no signal, so the count stays at 2.
    open->setEnabled(false);
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toString(), "OPEN");
    EXPECT_EQ(clicks.at(1).at(0).toString(), "BOLD");

    // A check button toggles its pressed look; a plain one keeps what code gave it.
    EXPECT_TRUE(bold->value());
    // Enabled again and pressed in by code, the plain button must still be pressed in after a
    // click; a check button would have come out.
    open->setEnabled(true);
    open->setValue(true);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(open->value());
}

TEST(Controls, StatusBarSingleTextGivesWayToThePanelsAsTheyWere) {
    auto window = shownWindow();
    StatusBar bar(window.get());
    bar.resize(600, bar.height());
    bar.show();
    StatusPanel *hint = bar.addPanel(PanelStyle::Text, "例題を自動で実行します", 6000, true);
    StatusPanel *date = bar.addPanel(PanelStyle::Date);
    bar.addPanel(PanelStyle::Time);
    hint->setToolTip("tip");
    // Hidden before the single text is shown, so that leaving that mode can be seen to restore the
    // earlier state and not simply to show the panels.
    date->setVisible(false);

    EXPECT_EQ(bar.count(), 3);
    // Panels are numbered from 1 and a hidden one keeps its number. A number past the last gives a
    // null pointer.
    EXPECT_EQ(bar.panel(2), date);
    EXPECT_EQ(bar.panel(4), nullptr);
    EXPECT_EQ(date->text(), QDate::currentDate().toString("yyyy/MM/dd"));
    EXPECT_GT(heightTwips(&bar), 0);

    bar.setSimpleText("保存しました");
    bar.setSimpleMode(true);
    EXPECT_FALSE(hint->isVisible());
    bar.setSimpleMode(false);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(date->isVisible());
    EXPECT_TRUE(bar.panel(3)->isVisible());
}

TEST(Controls, MenuArraysKeepSeparatorIndicesAndTellTheHandlerTheIndex) {
    QObject screen;
    QMenu file("ファイル(&F)");
    ControlArray<QAction> FileMenuItem;
    const QStringList captions = {"開く(&O)", "上書き(&S)", "-", "終了(&X)"};
    // Captions count from 0 and menu indices from 1. The "-" becomes a separator that uses up
    // index 3, so the item after it is 4.
    for (int i = 0; i < captions.size(); ++i)
        FileMenuItem.set(i + 1, addMenuItem(&file, captions[i]));
    std::vector<int> chosen;
    // One handler serves the whole array and is told the array index of the chosen item.
    FileMenuItem.connectEach(&QAction::triggered, &screen, [&](int i) { chosen.push_back(i); });

    EXPECT_TRUE(FileMenuItem[3]->isSeparator());
    EXPECT_EQ(file.actions().size(), 4);
    FileMenuItem[4]->trigger();
    EXPECT_EQ(chosen, std::vector<int>{4});
}

// The file menu keeps its places whatever a screen leaves out: without print, place 4 is
// missing and the others keep their numbers.
TEST(Controls, FileMenuKeepsItsPlacesAndTheHelpMenuItsThreeItems) {
    QMenuBar bar;
    ControlArray<QAction> items;
    std::vector<int> chosen;
    // The false leaves out the print item.
    QMenu *file = addFileMenu(
        &bar, items, {QStringLiteral("上書き(&S)"), QStringLiteral("名前を付けて保存(&N)"), false},
        [&](int index) { chosen.push_back(index); });
    EXPECT_EQ(file->title(), QStringLiteral("ファイル(&F)"));
    QStringList captions;
    for (QAction *item : file->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(captions, (QStringList{"開く(&O)", "上書き(&S)", "名前を付けて保存(&N)",
                                     "トップへ(&T)", "-", "終了(&X)"}));
    EXPECT_FALSE(items.exists(4));
    // Array index and menu position part ways here: with place 4 missing, the separator is index 6
    // but the fifth action in the menu, and the last item is index 7 but the sixth. Code should go
    // through the array.
    EXPECT_TRUE(items[6]->isSeparator());
    items[5]->trigger();
    items[7]->trigger();
    EXPECT_EQ(chosen, (std::vector<int>{5, 7}));

    int searched = 0, shown = 0;
    // Two separate counters show that the two handlers are not swapped: triggering the about item
    // gives (0, 1).
    const HelpMenu help = addHelpMenu(
        &bar, halfWidthHelpCaptions(), [&] { ++searched; }, [&] { ++shown; });
    EXPECT_EQ(help.menu->title(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    ASSERT_EQ(help.menu->actions().size(), 3);
    EXPECT_EQ(help.menu->actions()[1], help.separator);
    EXPECT_TRUE(help.separator->isSeparator());
    help.about->trigger();
    EXPECT_EQ(std::make_pair(searched, shown), std::make_pair(0, 1));

    // Without the separator the menu has two items and the returned separator is null, so callers
    // must test it before use.
    HelpMenuCaptions plain = fullWidthHelpCaptions();
    plain.separator = false;
    const HelpMenu bare = addHelpMenu(&bar, plain, {}, {});
    EXPECT_EQ(bare.menu->actions().size(), 2);
    EXPECT_EQ(bare.separator, nullptr);
    EXPECT_EQ(bare.search->text(), QStringLiteral("トピックの検索(&S)"));
}

TEST(Controls, PopupMenuOpensAtThePointerAndReturnsAfterTheChosenItemsHandler) {
    auto window = shownWindow();
    QMenu menu;
    menu.menuAction()->setVisible(false); // a hidden menu title can still pop up
    QAction *item = menu.addAction("コピー");
    bool handled = false;
    QObject::connect(item, &QAction::triggered, [&] { handled = true; });
    // The pointer is put at a known place first, because the menu opens wherever it happens to be.
    movePointer(QPoint(300, 200));

    QPoint openedAt;
    // Set up before the menu opens, because popupMenu() does not return until the menu has closed;
    // the timer fires while it waits. The item is triggered before the popup is closed, so its
    // handler has run by the time control comes back.
    QTimer::singleShot(50, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            openedAt = popup->pos();
            item->trigger();
            popup->close();
        }
    });
    popupMenu(&menu);
    EXPECT_TRUE(handled);
    // openedAt starts at (0, 0), so this also fails when no popup was found.
    EXPECT_EQ(openedAt, QPoint(300, 200));
}

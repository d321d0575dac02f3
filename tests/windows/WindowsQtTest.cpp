/*
 * Runs the program on the real Qt front end and checks what its user sees and does. It covers the
 * start dialog's frameless panel and its three buttons (caption, place, pointer, focus frame) and
 * the main window that the man button opens. It also checks that keys typed ahead go to the window
 * an earlier key opened, and that every control that shows has its own widget or menu entry. Both
 * fixtures build on OnScreen: one starts from the start dialog, the other from the main window,
 * each in a fresh folder.
 */
#include "MirvaneFRMTestAccess.h"
#include "OnScreen.h"
#include "main_window/DealCaptions.h"
#include "main_window/MirvaneFRM.h"
#include "windows/AboutFRM.h"
#include "windows/HelpFRM.h"
#include "windows/SexForm.h"
#include "windows/ViewFRM.h"

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The program from its start dialog on the real Qt front end, in a folder of its own.
struct StartDialogOnScreen : OnScreen<SexForm> {
    SexForm& dialog() { return *front_end.runtime().loaded_form<SexForm>(); }
    QWidget* window() { return front_end.window_of(dialog()); }
    // The cast is unchecked: it relies on the front end showing each command button as a
    // QPushButton.
    QPushButton* button(rt::Control& control) { return static_cast<QPushButton*>(front_end.widget_of(control)); }
};

// Pixels of the caption's colour inside the button's edge: the caption is drawn
// over the texture, which has none of them.
int caption_pixels(QPushButton* button)
{
    // grab() renders the button as it would paint now, so the count follows its current palette,
    // text and focus state.
    QImage const face = button->grab().toImage();
    QColor const text = button->palette().color(QPalette::ButtonText);
    int count = 0;
    // The 3-pixel inset leaves out the button's edge, whose frame pixels could come close to the
    // text colour and count as caption.
    for (int y = 3; y < face.height() - 3; ++y) {
        for (int x = 3; x < face.width() - 3; ++x) {
            QColor const c = face.pixelColor(x, y);
            // A pixel counts when its channel differences from the text colour add up to less than
            // 60. For example, (10,10,10) against black text sums to 30 and counts; the comparison
            // adds 0 or 1.
            count += std::abs(c.red() - text.red()) + std::abs(c.green() - text.green())
                    + std::abs(c.blue() - text.blue())
                < 60;
        }
    }
    return count;
}

}

TEST_F(StartDialogOnScreen, BorderlessPanelWithThreeCaptionedButtons)
{
    EXPECT_TRUE(window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window()->frameGeometry().size(), QSize(314, 116));
    QRect const screen = window()->screen()->availableGeometry();
    // Two pixels of slack allow for rounding when the leftover screen space is odd and cannot
    // split evenly.
    EXPECT_LE((window()->frameGeometry().center() - screen.center()).manhattanLength(), 2) << "centred on the screen";
    // The help window is already loaded at startup, but it must stay hidden while the dialog is
    // up.
    EXPECT_FALSE(front_end.window_of(*front_end.runtime().loaded_form<HelpFRM>())->isVisible());

    struct Expected {
        rt::Control* control;
        char const* caption;
        QRect place;
    };
    Expected const buttons[] = {
        { &dialog().Command1, "&Женщина", QRect(8, 80, 89, 25) },
        { &dialog().Command2, "&Мужчина", QRect(112, 80, 89, 25) },
        { &dialog().Command3, "&Не знаю", QRect(216, 80, 89, 25) },
    };
    for (auto const& b : buttons) {
        SCOPED_TRACE(b.caption);
        QPushButton* widget = button(*b.control);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(widget->geometry(), b.place);
        // No button has focus at first; the Tab test below relies on this when it compares images
        // taken before focus arrives.
        EXPECT_FALSE(widget->hasFocus());
        // More than 20 caption-coloured pixels show that the text is really drawn over the
        // button's texture.
        EXPECT_GT(caption_pixels(widget), 20);
    }
}

TEST_F(StartDialogOnScreen, ManOpensTheMainWindowForAMan)
{
    QTest::mouseClick(button(dialog().Command2), Qt::LeftButton);
    front_end.update_screen();

    // Choosing hides the dialog rather than leaving it behind the main window.
    EXPECT_FALSE(window()->isVisible());
    auto* main = front_end.runtime().loaded_form<MirvaneFRM>();
    ASSERT_NE(main, nullptr);
    auto* main_window = static_cast<QMainWindow*>(front_end.window_of(*main));
    EXPECT_TRUE(main_window->isVisible());
    // UserSex is 0 after the man button; the main window's first menu caption is checked as well.
    EXPECT_EQ(front_end.runtime().module<MirvaneMDL>().UserSex, 0);
    EXPECT_EQ(main_window->menuBar()->actions().at(0)->text(), QString::fromUtf8("&Гадатель"));
    // SetUp made the test's own folder the app path, so the ini file must appear there.
    EXPECT_TRUE(std::filesystem::exists(folder / "mirvane.ini"));
}

TEST_F(StartDialogOnScreen, EachButtonShowsItsOwnPointerAndDontKnowTheStandardOne)
{
    // The dialog window's pointer is a custom pixmap, and the two sex buttons must each show a
    // different one.
    QPixmap const window_pointer = window()->cursor().pixmap();
    EXPECT_FALSE(window_pointer.isNull());
    for (rt::Control* control : { &dialog().Command1, &dialog().Command2 }) {
        QPixmap const own = button(*control)->cursor().pixmap();
        EXPECT_FALSE(own.isNull());
        EXPECT_NE(own.toImage(), window_pointer.toImage());
    }
    QPushButton* dont_know = button(dialog().Command3);
    // WA_SetCursor shows that a cursor was set on the button itself, so its plain arrow is its own
    // and is not inherited from the dialog's custom pointer.
    EXPECT_TRUE(dont_know->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(dont_know->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(dont_know->cursor().pixmap().isNull());
}

// When the dialog comes up no button shows a focus frame; the first Tab moves
// the focus to "&Мужчина", which then shows one.
TEST_F(StartDialogOnScreen, TheFirstTabShowsTheFocusFrameOnMan)
{
    QPushButton* man = button(dialog().Command2);
    QImage const before = man->grab().toImage();
    QTest::keyClick(window(), Qt::Key_Tab);
    front_end.update_screen();
    EXPECT_TRUE(man->hasFocus());
    EXPECT_EQ(dialog().focused(), &dialog().Command2);
    EXPECT_NE(man->grab().toImage(), before) << "the focus frame shows";
    // The woman button is grabbed before the second Tab, so its image can be compared once the
    // focus frame reaches it.
    QImage const woman = button(dialog().Command1)->grab().toImage();
    QTest::keyClick(window(), Qt::Key_Tab);
    front_end.update_screen();
    EXPECT_TRUE(button(dialog().Command1)->hasFocus());
    EXPECT_NE(button(dialog().Command1)->grab().toImage(), woman);
    // The man button must return pixel for pixel to its unfocused look.
    EXPECT_EQ(man->grab().toImage(), before) << "the frame left with the focus";
}

namespace {

// Keys typed ahead on the real front end: both keys are waiting in the event
// queue, for the widget the display has focused, before the first is handled.
struct TypedAheadOnScreen : OnScreen<MirvaneFRM> {
    MirvaneFRM& main() { return form<MirvaneFRM>(); }
    QWidget* main_window() { return front_end.window_of(main()); }
    void post_keys(std::initializer_list<Qt::Key> keys)
    {
        // Keys go where the display would deliver them: to the widget with focus, or to the main
        // window when none has focus.
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : main_window();
        for (Qt::Key key : keys) {
            // Only Space carries text, as on a real keyboard; function keys carry none.
            QString const text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
            // Each receiver is fixed at posting time, so the second key stays addressed to the old
            // widget even after the first key opens another window.
            QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
            QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        }
        // One processEvents pass delivers both queued keys back to back, before any later event
        // can move focus.
        QCoreApplication::processEvents();
    }
    // This asks the runtime which form is active, not Qt.
    bool active(rt::Form& form) { return front_end.runtime().active_form() == &form; }
};

}

TEST_F(TypedAheadOnScreen, SpaceRightAfterF1GoesToTheHelpWindowAndDrawsNoCard)
{
    QTest::keyClick(main_window(), Qt::Key_F3);
    front_end.update_screen();
    // F3 leaves Command1 focused, so a Space that reached it would draw a card.
    ASSERT_EQ(QApplication::focusWidget(), front_end.widget_of(main().Command1)) << "Space would draw";
    post_keys({ Qt::Key_F1, Qt::Key_Space });
    EXPECT_TRUE(active(form<HelpFRM>()));
    // The long wait gives any draw that started time to change the count, the first place's tip
    // and the caption.
    QTest::qWait(1500);
    EXPECT_EQ(MirvaneFRMTestAccess(main()).DrawnCount, 0);
    EXPECT_EQ(main().Расклад(0).tool_tip_text(), "");
    EXPECT_EQ(main().Command1.caption(), deal_captions::draw);
}

TEST_F(TypedAheadOnScreen, F3RightAfterF7GoesToTheInterpretationAndStartsNoDeal)
{
    // The last draw of a deal, and the interpretation it opens closed again.
    QTest::keyClick(main_window(), Qt::Key_F3);
    // With 8 already drawn, one click draws the ninth card, which ends the deal and opens the
    // interpretation.
    MirvaneFRMTestAccess(main()).DrawnCount = 8;
    front_end.runtime().click(main().Command1);
    // The deal ends over timer ticks, so the test waits up to 10 seconds for the caption to turn
    // to interpret.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().Command1.caption() == deal_captions::interpret; }, 10000));
    QTest::keyClick(front_end.window_of(form<ViewFRM>()), Qt::Key_Return);
    ASSERT_TRUE(active(main()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_window()));

    // F7 opens the interpretation; the F3 still addressed to the main window must start no deal.
    post_keys({ Qt::Key_F7, Qt::Key_F3 });
    EXPECT_TRUE(active(form<ViewFRM>()));
    QTest::qWait(100);
    EXPECT_EQ(main().Command1.caption(), deal_captions::interpret) << "no deal started";
    // Nine drawn cards remain, which shows that the F3 was not acted on.
    EXPECT_EQ(MirvaneFRMTestAccess(main()).DrawnCount, 9);
}

// Every control that shows has what shows it, in its own window: the front end
// makes a widget or a menu entry for each as the window loads.
TEST_F(StartDialogOnScreen, EveryControlOfEveryWindowIsShownByItsOwnWidget)
{
    auto& runtime = front_end.runtime();
    // The runtime is asked for these windows inside dispatch so that they are loaded and forms()
    // lists them alongside the dialog and the help window.
    runtime.dispatch([&] {
        runtime.form<MirvaneFRM>();
        runtime.form<ViewFRM>();
        runtime.form<AboutFRM>();
    });
    for (rt::Form* form : runtime.forms()) {
        SCOPED_TRACE(form->name());
        QWidget* window = front_end.window_of(*form);
        ASSERT_NE(window, nullptr);
        int items = 0;
        for (rt::Control* control : form->controls()) {
            QWidget* widget = front_end.widget_of(*control);
            // Menu items show as QActions and timers show nothing, so neither has a widget; menu
            // items are counted for the entry check below.
            if (control->kind() == rt::Kind::MenuItem || control->kind() == rt::Kind::Timer) {
                EXPECT_EQ(widget, nullptr) << control->name();
                items += control->kind() == rt::Kind::MenuItem;
                continue;
            }
            ASSERT_NE(widget, nullptr) << control->name();
            // A menu's widget is its own top-level popup, so its window() is itself; every other
            // widget lies inside its form's window.
            EXPECT_EQ(widget->window(), control->kind() == rt::Kind::Menu ? widget : window) << control->name();
        }
        int entries = 0;
        // Actions that open a submenu are left out, so each remaining entry must match exactly one
        // menu item.
        for (QAction* action : window->findChildren<QAction*>())
            entries += !action->menu();
        EXPECT_EQ(entries, items) << "one entry a menu item";
    }
}

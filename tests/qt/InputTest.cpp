/*
 * Drives a loaded TableForm through real Qt input events and checks, by the journal's counts,
 * which procedures run. The fixture reaches the Draw button's widget and the window handle through
 * the front end. Each test starts the form, sends mouse and key events, and uses set to change the
 * form as an event procedure would. It checks that disabled controls swallow every kind of input,
 * that Tab follows the tab indexes, and that clicks land on the control under the pointer or else
 * on the form.
 */
#include "QtTestForms.h"

#include <QMainWindow>
#include <QPushButton>

using namespace qt_test;

namespace {

struct Input : FrontEndTest {
    TableForm& table() { return *front_end.runtime().loaded_form<TableForm>(); }
    QPushButton* draw() { return static_cast<QPushButton*>(front_end.widget_of(table().Draw)); }
    QWindow* window() { return front_end.window_of(table())->windowHandle(); }
    void alt_t()
    {
        // Key and text carry the same character with Alt held, sent to the window rather than to
        // the button, as an access key press arrives from the desktop.
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(0x422), QString(QChar(0x422)), Qt::AltModifier);
    }
};

}

TEST_F(Input, ButtonClickSpaceAndAccessKeyReachTheProcedureOnlyWhileEnabled)
{
    start<TableForm>();
    QTest::mouseClick(draw(), Qt::LeftButton);
    EXPECT_EQ(count("Draw"), 1);
    EXPECT_EQ(table().focused(), &table().Draw) << "a click gives the button the focus";
    EXPECT_EQ(QApplication::focusWidget(), draw());

    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_EQ(count("Draw"), 2);
    alt_t(); // Alt+Т: the button's access key, case folded
    // The access key's click may reach the procedure only after the key event returns, so wait for
    // it; the pause after it leaves time for a second click to show up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count("Draw") == 3; }, 1000));
    QTest::qWait(150);
    EXPECT_EQ(count("Draw"), 3) << "one key, one click";

    set([&] { table().Draw.set_enabled(false); });
    EXPECT_FALSE(draw()->isEnabled());
    QTest::mouseClick(draw(), Qt::LeftButton);
    QTest::keyClick(window(), Qt::Key_Space);
    alt_t();
    QTest::qWait(150);
    EXPECT_EQ(count("Draw"), 3);
}

TEST_F(Input, TabMovesTheFocusInTabOrderAndTheWidgetsFollow)
{
    start<TableForm>();
    EXPECT_EQ(QApplication::focusWidget(), front_end.widget_of(table().Pile)) << "TabIndex 0 has the focus first";
    EXPECT_EQ(table().focused(), &table().Pile);
    QTest::keyClick(window(), Qt::Key_Tab);
    EXPECT_EQ(table().focused(), &table().Draw);
    // The runtime's focus moves at once, but the widget focus follows only when the screen is
    // updated.
    front_end.update_screen();
    EXPECT_EQ(QApplication::focusWidget(), draw());
    QTest::keyClick(window(), Qt::Key_Tab);
    front_end.update_screen();
    EXPECT_EQ(QApplication::focusWidget(), front_end.widget_of(table().Pile)) << "round again";
    set([&] { table().Draw.set_focus(); });
    EXPECT_EQ(QApplication::focusWidget(), draw());
}

TEST_F(Input, ClicksReachTheControlOrElseTheWindow)
{
    start<TableForm>();
    QWidget* top = front_end.window_of(table());
    // Through the window, as the desktop delivers them, so that Qt picks the widget.
    auto click = [&](rt::Control& control, QPoint at) {
        QTest::mouseClick(window(), Qt::LeftButton, {}, front_end.widget_of(control)->mapTo(top, at));
    };
    click(table().Places(2), QPoint(30, 30));
    click(table().Marker, QPoint(20, 20)); // a shape is never clicked: the window is
    click(table().PileMark, QPoint(5, 5)); // an image without a procedure
    // Pile is 1215 by 1095 units, 81 by 73 pixels at 15 units a pixel; (75, 68) lies past PileFace
    // and PileMark, which end at 40 and 60 pixels.
    click(table().Pile, QPoint(75, 68)); // the picture box's own surface
    QWidget* client = static_cast<QMainWindow*>(top)->centralWidget();
    // Back ends at 100 pixels and the Places start at 200, so 150 pixels across near the top edge
    // falls on the form itself.
    QTest::mouseClick(window(), Qt::LeftButton, {}, client->mapTo(top, QPoint(150, 5))); // nothing there
    std::vector<std::string> const expected { "Place2", "Form_Click", "Pile", "Form_Click" };
    EXPECT_EQ(journal(), expected);
}

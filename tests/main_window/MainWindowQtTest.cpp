#include "OnScreen.h"
#include "main_window/MirvaneFRM.h"
#include "main_window/PileLayout.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// A rectangle as gtest shows it: its size at its place.
static void PrintTo(QRect const& r, std::ostream* out)
{
    *out << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

namespace {

// The main window on the real Qt front end, opened directly, for a man.
struct MainWindowOnScreen : OnScreen<MirvaneFRM> {
    MirvaneFRM& main() { return *front_end.runtime().loaded_form<MirvaneFRM>(); }
    QMainWindow* window() { return static_cast<QMainWindow*>(front_end.window_of(main())); }
    QList<QAction*> menu(int index) { return window()->menuBar()->actions().at(index)->menu()->actions(); }
    QRect place_of(rt::Control& control) { return front_end.widget_of(control)->geometry(); }
};

// The main window on a display where a window manager frames it, read from
// the X server itself: what the user sees, whatever Qt last heard of it.
struct UnderAWindowManager : MainWindowOnScreen {
    struct OnX {
        // The window's own area on the screen, the menu bar included.
        QRect client;
        // The frame the window manager says it draws around it.
        QMargins frame;
        QRect outer() const { return client.marginsAdded(frame); }
    };

    template<class T>
    static std::unique_ptr<T, decltype(&std::free)> reply(T* raw)
    {
        return { raw, &std::free };
    }

    OnX on_x()
    {
        xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        auto const id = static_cast<xcb_window_t>(window()->winId());
        xcb_window_t const root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        OnX result;
        auto const size = reply(xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr));
        auto const place
            = reply(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, root, 0, 0), nullptr));
        if (size && place)
            result.client = QRect(place->dst_x, place->dst_y, size->width, size->height);
        char const name[] = "_NET_FRAME_EXTENTS";
        auto const atom = reply(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof name - 1, name), nullptr));
        auto const extents = reply(xcb_get_property_reply(
            x, xcb_get_property(x, 0, id, atom ? atom->atom : XCB_NONE, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (extents && xcb_get_property_value_length(extents.get()) == 16) {
            // Left, right, top, bottom.
            auto const* e = static_cast<std::uint32_t const*>(xcb_get_property_value(extents.get()));
            result.frame = QMargins(
                static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
        }
        return result;
    }

    // Once the window manager has framed the window: the outer frame at the
    // top-left corner, 6720 twips high; the client area inside it, as wide as
    // ever, with what the frame leaves of the height.
    void expect_fitted_to_its_frame()
    {
        // A loaded machine may take its time to frame the window.
        int const patience_ms = 15000;
        ASSERT_TRUE(QTest::qWaitFor([&] { return on_x().frame.top() > 0; }, patience_ms))
            << "the window manager never framed the window";
        // Then the window fits itself to the frame it got.
        bool const fitted = QTest::qWaitFor(
            [&] {
                QRect const outer = on_x().outer();
                return outer.topLeft() == QPoint(0, 0) && outer.height() == 448;
            },
            patience_ms);
        OnX const shown = on_x();
        EXPECT_TRUE(fitted);
        QMargins const& frame = shown.frame;
        EXPECT_EQ(shown.outer(), QRect(0, 0, frame.left() + 634 + frame.right(), 448));
        EXPECT_EQ(shown.client, QRect(frame.left(), frame.top(), 634, 448 - frame.top() - frame.bottom()));
        QWidget const* client = window()->centralWidget();
        EXPECT_EQ(client->size(), QSize(634, shown.client.height() - window()->menuBar()->height()));
        EXPECT_EQ(main().client_height(), 15.0f * static_cast<float>(client->height()));
    }
};

// What the screen showed at each frame painted while a key's procedure ran,
// and what the widgets held then.
struct ShownFrame {
    QImage image;
    // Backs whose widget is shown or hidden other than the program has them.
    int backs_astray;
    std::string button;
    bool button_enabled;
};

// How many of the frames broke each rule of a reset on screen.
struct ResetFaults {
    int stair_broken { 0 };
    int place_mixed { 0 };
    int backs_astray { 0 };
    int button_not_waiting { 0 };
    // Painted after the procedure, while the program still had the whole stair.
    int stair_broken_after { 0 };
    bool operator==(ResetFaults const&) const = default;
};

void PrintTo(ResetFaults const& f, std::ostream* out)
{
    *out << "{ stair broken in " << f.stair_broken << " frames, place 0 other than emptied in " << f.place_mixed
         << ", backs shown or hidden against the program in " << f.backs_astray << ", button not waiting in "
         << f.button_not_waiting << "; stair broken after the procedure in " << f.stair_broken_after << " }";
}

// The table reset on screen: every frame shown while the reset runs must be
// the window as the program had it at one statement.
struct ResetOnScreen : MainWindowOnScreen {
    void SetUp() override
    {
        MainWindowOnScreen::SetUp();
        shown = window();
        button = static_cast<QPushButton*>(front_end.widget_of(main().Command1));
        for (int i = 0; i <= 35; ++i)
            backs.push_back(front_end.widget_of(main().Рубашка(i)));
        for (QWidget* back : backs)
            pile |= on_window(back);
        place0 = on_window(front_end.widget_of(main().Расклад(0)));
        QTest::qWait(50);
        at_rest = grab();
    }
    QRect on_window(QWidget* widget) const { return QRect(widget->mapTo(shown, QPoint(0, 0)), widget->size()); }
    // The window as painted, not as its widgets would paint now.
    QImage grab() const { return shown->screen()->grabWindow(shown->winId()).toImage(); }
    // Every back visible at its place in the pile, and the resting top card.
    bool program_has_whole_stair()
    {
        for (int i = 0; i <= 35; ++i) {
            rt::Control const& back = main().Рубашка(i);
            auto const place = pile_layout::position_of(i);
            if (!back.visible() || back.left() != place.left || back.top() != place.top)
                return false;
        }
        return main().ЛевыйЗабой.visible();
    }
    // Records the frames of the main window that show while press runs, then
    // what the screen shows after each pass of the event loop that follows,
    // for a few frames: what the toolkit paints of its own accord counts too.
    void record_frames_of(std::function<void()> const& press)
    {
        frames.clear();
        broken_after = 0;
        front_end.set_frame_observer([this](QWidget& window) {
            if (&window != shown)
                return;
            int astray = 0;
            for (int i = 0; i <= 35; ++i)
                astray += backs[static_cast<std::size_t>(i)]->isHidden() == main().Рубашка(i).visible();
            frames.push_back({ grab(), astray, button->text().toStdString(), button->isEnabled() });
        });
        press();
        front_end.set_frame_observer({});
        QElapsedTimer passes;
        passes.start();
        while (passes.elapsed() < 100) {
            QCoreApplication::processEvents();
            if (program_has_whole_stair())
                broken_after += grab().copy(pile) != at_rest.copy(pile);
        }
    }
    // At each back's repaint the screen shows every change made before it,
    // to any control: each back hidden only while the program has it hidden
    // (the one repainted, and a back flown to a place until its turn comes),
    // so the stair stands whole (backs of one step lie on one another);
    // place 0 emptied with its marker in front; the button waiting.
    ResetFaults faults() const
    {
        ResetFaults f;
        for (ShownFrame const& frame : frames) {
            f.stair_broken += frame.image.copy(pile) != at_rest.copy(pile);
            f.place_mixed += frame.image.copy(place0) != at_rest.copy(place0);
            f.backs_astray += frame.backs_astray > 0;
            f.button_not_waiting += frame.button != "Подождите" || frame.button_enabled;
        }
        f.stair_broken_after = broken_after;
        return f;
    }

    QWidget* shown { nullptr };
    QPushButton* button { nullptr };
    std::vector<QWidget*> backs;
    QRect pile, place0;
    QImage at_rest;
    std::vector<ShownFrame> frames;
    int broken_after { 0 };
};

}

TEST_F(MainWindowOnScreen, OpensAtTheTopLeftWithItsClientArea)
{
    EXPECT_EQ(window()->frameGeometry().topLeft(), QPoint(0, 0));
    // 6720 twips high in all, whatever the frame; the client area gets what
    // the frame and the menu bar leave.
    int const frame = window()->frameGeometry().height() - window()->geometry().height();
    EXPECT_EQ(window()->frameGeometry().height(), 448);
    EXPECT_EQ(window()->centralWidget()->size(), QSize(634, 448 - frame - window()->menuBar()->height()));
    EXPECT_EQ(main().client_height(), 15.0f * static_cast<float>(window()->centralWidget()->height()));
    EXPECT_EQ(window()->windowTitle(), QString::fromUtf8("Зеливорната"));
    EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(place_of(main().Command1), QRect(128, 24, 89, 81));
    EXPECT_EQ(place_of(main().Расклад(0)), QRect(40, 136, 71, 96));
    EXPECT_EQ(place_of(main().Расклад(8)), QRect(520, 192, 71, 96));
    EXPECT_EQ(place_of(main().Рубашка(35)).topLeft(), QPoint(270, 24)) << "the bottom step of the pile";
    EXPECT_TRUE(front_end.widget_of(main().ЛевыйЗабой)->isVisible());
    auto* button = static_cast<QPushButton*>(front_end.widget_of(main().Command1));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text().remove('&'), QString::fromUtf8("Начать\nсдачу"));
}

// A function key shows beside its item; it reaches the run time as a key, not
// as a shortcut of the toolkit's.
TEST_F(MainWindowOnScreen, MenusShowTheirItemsAndShortcutKeys)
{
    auto const bar = window()->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QString::fromUtf8("&Гадатель"));
    EXPECT_EQ(bar[1]->text(), QString::fromUtf8("&Справка"));

    auto const deal = menu(0);
    ASSERT_EQ(deal.size(), 7);
    EXPECT_EQ(deal[0]->text(), QString::fromUtf8("&Начать сдачу\tF3"));
    EXPECT_TRUE(deal[0]->isEnabled());
    EXPECT_EQ(deal[1]->text(), QString::fromUtf8("&Прекратить сдачу\tF2"));
    EXPECT_FALSE(deal[1]->isEnabled());
    EXPECT_EQ(deal[2]->text(), QString::fromUtf8("&Интерпретация...\tF7"));
    EXPECT_FALSE(deal[2]->isEnabled());
    EXPECT_TRUE(deal[3]->isSeparator());
    EXPECT_EQ(deal[4]->text(), QString::fromUtf8("&Сменить рубашку\tF8"));
    EXPECT_TRUE(deal[5]->isSeparator());
    EXPECT_EQ(deal[6]->text(), QString::fromUtf8("В&ыход"));

    auto const help = menu(1);
    ASSERT_EQ(help.size(), 3);
    EXPECT_EQ(help[0]->text(), QString::fromUtf8("&Что делать?\tF1"));
    EXPECT_TRUE(help[1]->isSeparator());
    EXPECT_EQ(help[2]->text(), QString::fromUtf8("&О программе..."));
    for (QAction* item : deal + help)
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
}

TEST_F(MainWindowOnScreen, F8ChangesTheBacksAndTheCloseBoxStoresIt)
{
    QTest::keyClick(window(), Qt::Key_F2); // disabled: nothing
    QTest::keyClick(window(), Qt::Key_F7);
    QTest::keyClick(window(), Qt::Key_F8);
    QTest::keyClick(window(), Qt::Key_F8);
    auto const& module = front_end.runtime().module<MirvaneMDL>();
    EXPECT_EQ(module.ScinIndex, 2);
    EXPECT_EQ(main().Рубашка(0).picture(), main().Picture4(2).picture());

    window()->close();
    EXPECT_TRUE(front_end.runtime().ended());
    EXPECT_EQ(folder.read("mirvane.ini"), std::string("\2\1", 2));
}

// The run time alone decides what a function key does: with Shift, Control or
// Alt it is another key, which no menu item has, though the menu shows "F3".
TEST_F(MainWindowOnScreen, AFunctionKeyWithAModifierReachesNoProcedure)
{
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window();
    auto const& module = front_end.runtime().module<MirvaneMDL>();
    for (Qt::KeyboardModifier modifier : { Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier }) {
        for (Qt::Key key : { Qt::Key_F3, Qt::Key_F8, Qt::Key_F1 })
            QTest::keyClick(focus, key, modifier);
    }
    EXPECT_EQ(main().Command1.caption(), "Начать\rсдачу");
    EXPECT_EQ(module.ScinIndex, 0);
    EXPECT_EQ(front_end.runtime().find_form("HelpFRM"), nullptr);

    QTest::keyClick(focus, Qt::Key_F3);
    EXPECT_EQ(main().Command1.caption(), "Тянуть\rкарту") << "the plain key starts the deal";
}

// A windowed control whose pointer is the default shows the desktop's standard
// arrow, not the window's own blue one.
TEST_F(MainWindowOnScreen, TheDealButtonShowsTheStandardPointer)
{
    QWidget* button = front_end.widget_of(main().Command1);
    EXPECT_FALSE(window()->cursor().pixmap().isNull()) << "the window has its own pointer";
    EXPECT_TRUE(button->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(button->cursor().pixmap().isNull());
}

// Under a window manager, which draws a title bar and borders of its own: the
// outer frame is 6720 twips high whatever the decoration, at the top-left
// corner, and the client area keeps its width and gets the rest of the height.
// Run by under_window_manager.sh, which starts a virtual display and openbox.
TEST_F(UnderAWindowManager, TheOuterFrameIs6720TwipsHighAtTheTopLeft)
{
    if (qEnvironmentVariableIsEmpty("ZELIVORNATA_WINDOW_MANAGER"))
        GTEST_SKIP() << "needs a window manager: run through under_window_manager.sh";
    expect_fitted_to_its_frame();
}

// A window manager that frames the window only after the program has placed
// it, as a busy one does, tells nothing but its frame: the window neither
// moves nor resizes. The window fits itself to that frame all the same.
// Run by under_window_manager.sh --late, which starts a virtual display alone.
TEST_F(UnderAWindowManager, AFrameDrawnAfterThePlacingIsFittedToo)
{
    QString const manager = qEnvironmentVariable("ZELIVORNATA_LATE_WINDOW_MANAGER");
    if (manager.isEmpty())
        GTEST_SKIP() << "needs a window manager to start: run through under_window_manager.sh --late";
    OnX const unframed = on_x();
    ASSERT_EQ(unframed.frame, QMargins()) << "a window manager runs already";
    ASSERT_EQ(unframed.client, QRect(0, 0, 634, 448)) << "placed, 6720 twips high, with no frame";

    QProcess window_manager;
    window_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window_manager.setStandardOutputFile(QProcess::nullDevice());
    window_manager.start(manager, {});
    ASSERT_TRUE(window_manager.waitForStarted()) << manager.toStdString();
    expect_fitted_to_its_frame();
}

// Each back is hidden, repainted and shown again before the next is touched.
TEST_F(ResetOnScreen, EveryFrameOfAResetShowsTheWholeStairAndTheButtonWaiting)
{
    record_frames_of([&] { QTest::keyClick(shown, Qt::Key_F3); });
    EXPECT_EQ(frames.size(), 36u) << "one frame at each back's repaint";
    EXPECT_EQ(faults(), ResetFaults {});
}

TEST_F(ResetOnScreen, StoppingAfterADrawShowsNoFaceUnderItsMarkerNorABrokenStair)
{
    QTest::keyClick(shown, Qt::Key_F3);
    front_end.runtime().click(main().Command1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main().Расклад(0).tool_tip_text().empty(); }, 5000));
    QTest::qWait(50);
    ASSERT_NE(grab().copy(place0), at_rest.copy(place0)) << "the card lies face up";

    record_frames_of([&] { QTest::keyClick(shown, Qt::Key_F2); });
    EXPECT_EQ(frames.size(), 36u);
    EXPECT_EQ(faults(), ResetFaults {});
    QTest::qWait(50);
    EXPECT_EQ(button->text().remove('&'), QString::fromUtf8("Начать\nсдачу"));
}

// A place that shows no card has no meaning: a meaning on screen as a tool tip
// goes when the place is emptied, and does not come back while the mouse stays.
TEST_F(ResetOnScreen, AMeaningShownAsAToolTipGoesWithItsCard)
{
    QTest::keyClick(shown, Qt::Key_F3);
    front_end.runtime().click(main().Command1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main().Расклад(0).tool_tip_text().empty(); }, 5000));
    QWidget* place = front_end.widget_of(main().Расклад(0));
    QTest::mouseMove(place, place->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(main().Расклад(0).tool_tip_text()));

    QTest::keyClick(shown, Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QTest::mouseMove(place, place->rect().center() + QPoint(3, 3));
    QTest::qWait(1500);
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
}

#include "MirvaneFRMTestAccess.h"
#include "OnScreen.h"
#include "main_window/MirvaneFRM.h"
#include "windows/AboutFRM.h"
#include "windows/HelpFRM.h"
#include "windows/SexForm.h"
#include "windows/ViewFRM.h"

#include <QAbstractButton>
#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A window that a procedure shows is first painted with everything that
// procedure did, its Form_Load and Form_Activate included: never with a value
// that a later statement of the same procedure replaced.

namespace {

// How a window looks to its user: its place and title, its menus, and every
// widget in it, shown or not, enabled or not, with its text and tool tip.
// Where the widgets inside lie is left out: the main window's strip drifts.
std::vector<std::string> look_of(QWidget& window)
{
    std::vector<std::string> look;
    QRect const frame = window.frameGeometry();
    look.push_back("window " + window.windowTitle().toStdString() + " at " + std::to_string(frame.x()) + ","
        + std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()));
    for (QAction* action : window.findChildren<QAction*>()) {
        look.push_back("menu " + action->text().toStdString() + (action->isEnabled() ? "" : " disabled")
            + (action->isVisible() ? "" : " hidden"));
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        std::string text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text().toStdString();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text().toStdString();
        look.push_back(std::string(widget->metaObject()->className()) + " \"" + text + "\""
            + (widget->isVisible() ? "" : " hidden") + (widget->isEnabled() ? "" : " disabled") + " tip \""
            + widget->toolTip().toStdString() + "\"");
    }
    return look;
}

// Records how a window looks when anything in it first paints. The filter is
// the application's: the window may not exist yet when the recording starts.
struct FirstPaint : QObject {
    explicit FirstPaint(std::function<QWidget*()> find)
        : m_find(std::move(find))
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !look && object->isWidgetType()) {
            QWidget* window = m_find();
            if (window && static_cast<QWidget*>(object)->window() == window)
                look = look_of(*window);
        }
        return false;
    }
    std::function<QWidget*()> m_find;
    std::optional<std::vector<std::string>> look;
};

// Runs the event loop until done() holds, or for ms at most. Unlike QTest's
// waits, which sleep 10 ms between passes, it lets every wake-up come on time.
bool run_until(std::function<bool()> const& done, int ms = 5000)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

void run_for(int ms)
{
    run_until([] { return false; }, ms);
}

// Calls painting whenever the widget paints.
struct PaintWatch : QObject {
    PaintWatch(QWidget& widget, std::function<void()> painting)
        : m_painting(std::move(painting))
    {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painting();
        return false;
    }
    std::function<void()> m_painting;
};

std::array<std::string, 9> const earlier_meanings
    = { "Письмо", "Враг", "Подарок", "Невеста", "Ссора", "Веселье", "Болезни", "Препятствие", "Ложный слух" };
std::array<std::string, 9> const later_meanings
    = { "Дорога", "Удача", "Хлопоты", "Дом", "Слёзы", "Деньги", "Встреча", "Дружба", "Любовь" };

std::string reading_of(std::array<std::string, 9> const& meanings)
{
    std::string text;
    for (std::string const& meaning : meanings)
        text += (text.empty() ? "" : " > ") + meaning;
    return text + ".";
}

// The program from its start dialog, in a folder of its own.
struct FirstPaintOnScreen : OnScreen<SexForm> {
    MirvaneFRM& main() { return form<MirvaneFRM>(); }
    QWidget* window_of_loaded(rt::Form* form) { return form ? front_end.window_of(*form) : nullptr; }
    template<class T>
    std::function<QWidget*()> finder()
    {
        return [this] { return window_of_loaded(front_end.runtime().loaded_form<T>()); };
    }
    void answer_woman()
    {
        QTest::mouseClick(front_end.widget_of(form<SexForm>().Command1), Qt::LeftButton);
        front_end.update_screen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front_end.window_of(main())));
    }
    // The nine places hold these meanings, as after a deal.
    void lay_out(std::array<std::string, 9> const& meanings)
    {
        front_end.runtime().dispatch([&] {
            for (int p = 0; p <= 8; ++p)
                main().Расклад(p).set_tool_tip_text(meanings[static_cast<std::size_t>(p)]);
            main().Inter.set_enabled(true);
        });
    }
    // The interpretation shown once with the earlier meanings, and closed.
    void read_earlier_deal()
    {
        lay_out(earlier_meanings);
        QTest::keyClick(front_end.window_of(main()), Qt::Key_F7);
        front_end.update_screen();
        QWidget* view = front_end.window_of(form<ViewFRM>());
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        ASSERT_EQ(form<ViewFRM>().Label1.caption(), reading_of(earlier_meanings));
        back_to_main([&] { QTest::keyClick(view, Qt::Key_Return); });
    }
    // Closes a window as its user does, and waits for the main window.
    void back_to_main(std::function<void()> const& close)
    {
        close();
        front_end.update_screen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front_end.window_of(main())));
    }
    // The last step of a stopped deal of nine cards: the next tick of the
    // pile ends its half pass, and the interpretation opens.
    void stand_at_the_end_of_a_deal()
    {
        front_end.runtime().dispatch([&] {
            MirvaneFRMTestAccess fields(main());
            fields.DrawnCount = 9;
            fields.DealStopped = true;
            fields.PileReturning = true;
            fields.PileIndex = 35;
        });
    }
    // Starts the pile in a wake-up for ticks, right after the frame it shows:
    // the tick that ends the deal falls in the same frame slot, which has
    // shown already.
    void end_the_deal_in_a_slot_that_has_shown()
    {
        // The frame of the changes above has shown by then; the next frames
        // are the ticks' own, the drifting strip's.
        run_for(60);
        bool started = false;
        QWidget* main_window = front_end.window_of(main());
        front_end.set_frame_observer([&](QWidget& window) {
            if (&window != main_window || started)
                return;
            started = true;
            front_end.runtime().dispatch([&] { main().Timer1.set_enabled(true); });
        });
        ASSERT_TRUE(run_until([&] { return started; }));
        front_end.set_frame_observer({});
    }
    // Waits until the window has painted and nothing more is due to change it.
    void let_window_settle(FirstPaint const& first)
    {
        ASSERT_TRUE(run_until([&] { return first.look.has_value(); }));
        run_for(100);
    }
    // Shows the window W by show(), and expects its first paint as it settles.
    template<class W>
    void expect_shown_whole(std::function<void()> const& show)
    {
        FirstPaint first(finder<W>());
        show();
        let_window_settle(first);
        expect_first_paint_as_settled(first, front_end.window_of(form<W>()));
    }
    void expect_first_paint_as_settled(FirstPaint const& first, QWidget* window)
    {
        ASSERT_TRUE(first.look.has_value());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(*first.look, look_of(*window));
    }
};

}

// The tick that ends a deal shows the interpretation in a frame slot that has
// shown already: until the next frame the window and its new text wait
// together, so it never paints the reading of the deal before.
TEST_F(FirstPaintOnScreen, TheInterpretationAtTheEndOfADealFirstPaintsItsNewReading)
{
    answer_woman();
    read_earlier_deal();
    lay_out(later_meanings);
    stand_at_the_end_of_a_deal();
    auto* label = static_cast<QLabel*>(front_end.widget_of(form<ViewFRM>().Label1));
    std::optional<QString> painted;
    PaintWatch watch(*label, [&] {
        if (!painted)
            painted = label->text();
    });
    end_the_deal_in_a_slot_that_has_shown();
    ASSERT_TRUE(run_until([&] { return painted.has_value(); }));
    EXPECT_EQ(painted->toStdString(), reading_of(later_meanings)) << "the text that Form_Activate built";
    EXPECT_EQ(form<ViewFRM>().Label1.caption(), reading_of(later_meanings));
}

TEST_F(FirstPaintOnScreen, EveryWindowAProcedureShowsFirstPaintsAllThatProcedureDid)
{
    {
        SCOPED_TRACE("the main window after the start dialog");
        expect_shown_whole<MirvaneFRM>([&] { answer_woman(); });
    }
    {
        SCOPED_TRACE("the help window, F1");
        expect_shown_whole<HelpFRM>([&] { QTest::keyClick(front_end.window_of(main()), Qt::Key_F1); });
        back_to_main([&] { QTest::keyClick(front_end.window_of(form<HelpFRM>()), Qt::Key_Return); });
    }
    {
        SCOPED_TRACE("the about box");
        QAction* about = static_cast<QMainWindow*>(front_end.window_of(main()))
                             ->menuBar()
                             ->actions()
                             .at(1)
                             ->menu()
                             ->actions()
                             .last();
        ASSERT_EQ(about->text(), QString::fromUtf8("&О программе..."));
        expect_shown_whole<AboutFRM>([&] { about->trigger(); });
        back_to_main([&] { front_end.runtime().activate(main()); });
    }
    read_earlier_deal();
    {
        SCOPED_TRACE("the interpretation, F7, in a frame slot that has shown");
        lay_out(later_meanings);
        // The places' new tips show now: this frame slot has shown.
        front_end.update_screen();
        expect_shown_whole<ViewFRM>([&] { QTest::keyClick(front_end.window_of(main()), Qt::Key_F7); });
        back_to_main([&] { QTest::keyClick(front_end.window_of(form<ViewFRM>()), Qt::Key_Return); });
    }
    {
        SCOPED_TRACE("the interpretation at the end of a deal");
        lay_out(earlier_meanings);
        stand_at_the_end_of_a_deal();
        expect_shown_whole<ViewFRM>([&] { end_the_deal_in_a_slot_that_has_shown(); });
    }
}

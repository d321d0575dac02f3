/*
 * Tests program-level behaviour on the Qt front end: timers ticking in due order in real time, and
 * a modal message box that keeps timers running and then returns to its procedure. It also covers
 * End and unloading ending the event loop, and closing a window through Form_Unload. EndingForm
 * reads the runtime's Plan module, which a test sets before run, to choose how it ends. The
 * Program fixture arms a watchdog that quits the loop with 99 after three seconds, so a hang fails
 * run's check for 0.
 */
#include "QtTestForms.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

using namespace qt_test;

namespace {

// What EndingForm does once its window runs.
struct Plan {
    // Ticker's count, starting at 1, on which the form ends.
    int ticks_before_end { 5 };
    bool ask_first { false }; // show a message box that nobody answers
    bool unload_instead { false }; // unload the window instead of End
};

struct EndingForm : JournalForm {
    explicit EndingForm(rt::Runtime& rt)
        : JournalForm(rt, "EndingForm", rt::form_window().caption("Ending").client_width(3000).client_height(2000))
    {
        Ticker.on_timer = [this] {
            log("tick");
            Plan const& plan = module<Plan>();
            // Only the tick whose count equals the plan calls End or unload; later ticks never
            // match again.
            if (++ticks == plan.ticks_before_end)
                plan.unload_instead ? unload() : End();
        };
        // Asks once; the box stays open, and the other timer must go on ticking.
        Asker.on_timer = [this] {
            if (asked)
                return;
            asked = true;
            // Opens a modal box from inside a tick; Ticker must keep ticking in its nested loop
            // until End closes it.
            MsgBox("Сейчас закончим", 64, "Ending");
            log("after the box");
        };
    }
    // Ticker starts enabled at 10 ms; Asker starts disabled, and Form_Load turns it on only if the
    // plan asks.
    RT_CONTROL(Ticker, rt::timer(10, true));
    RT_CONTROL(Asker, rt::timer(5, false));

    void Form_Load() override { Asker.set_enabled(module<Plan>().ask_first); }
    void Form_Unload(int&) override { log("Unload"); }
    int ticks { 0 };
    bool asked { false };
};

struct Program : FrontEndTest {
    // A loop that does not end fails the test instead of hanging it.
    void SetUp() override
    {
        watchdog.setSingleShot(true);
        // Exits whatever loop is running with 99, which run then reports, failing its check for 0.
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(3000);
    }
    TableForm& table() { return *front_end.runtime().loaded_form<TableForm>(); }
    QTimer watchdog;
};

}

TEST_F(Program, TimersOf10And20MsTickInDueOrderInRealTime)
{
    start<TableForm>();
    set([&] {
        table().Timer1.set_enabled(true);
        table().Timer2.set_enabled(true);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return count("Timer2") >= 6; }, 1000));
    set([&] {
        table().Timer1.set_enabled(false);
        table().Timer2.set_enabled(false);
    });
    ASSERT_GE(journal().size(), 18u);
    // Due together at 20, 40 ...: the timer enabled first ticks first.
    char const* const pattern[] = { "Timer1", "Timer1", "Timer2" };
    for (std::size_t i = 0; i < journal().size(); ++i)
        EXPECT_EQ(journal()[i], pattern[i % 3]) << "tick " << i;
}

TEST_F(Program, AMessageBoxIsShownAndAnsweredWhileTicksGoOn)
{
    start<TableForm>();
    table().Draw.on_click = [&] {
        table().log("asking");
        // msg_box runs its own loop until answered, so the click below returns only after
        // "answered" is logged.
        table().runtime().msg_box("Карта дня:\r\nдама пик", 16, "Расклад");
        table().log("answered");
    };
    set([&] { table().Timer1.set_enabled(true); });
    long ticks_while_open = 0;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer answer;
    // Polls every 20 ms from within the box's loop. It answers only when a box is open and Timer1
    // has ticked at least five times more than "asking" was logged, and it records what the box
    // showed.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || count("Timer1") - count("asking") < 5)
            return;
        title = box->windowTitle(), text = box->text(), icon = box->icon();
        ticks_while_open = count("Timer1");
        box->buttons().front()->click();
    });
    answer.start(20);
    QTest::mouseClick(front_end.widget_of(table().Draw), Qt::LeftButton);

    EXPECT_EQ(count("answered"), 1);
    EXPECT_GE(ticks_while_open, 5);
    EXPECT_EQ(title, QString::fromUtf8("Расклад"));
    // The CR LF in the text shows as a single line feed.
    EXPECT_EQ(text, QString::fromUtf8("Карта дня:\nдама пик"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(Program, EndQuitsTheEventLoop)
{
    EXPECT_EQ(front_end.run<EndingForm>(), 0);
    EXPECT_EQ(count("tick"), 5);
    EXPECT_TRUE(front_end.runtime().ended());
    EXPECT_FALSE(front_end.window_of(*front_end.runtime().loaded_form<EndingForm>())->isVisible());
}

TEST_F(Program, EndFromATickWhileATicksMessageBoxIsOpenEndsBothLoops)
{
    // Set on the runtime's module before run; Form_Load and the ticks then read it.
    front_end.runtime().module<Plan>().ask_first = true;
    EXPECT_EQ(front_end.run<EndingForm>(), 0);
    EXPECT_EQ(count("tick"), 5);
    EXPECT_EQ(count("after the box"), 0) << "End leaves every procedure at once";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Program, UnloadingTheLastWindowEndsTheEventLoop)
{
    front_end.runtime().module<Plan>().unload_instead = true;
    EXPECT_EQ(front_end.run<EndingForm>(), 0);
    EXPECT_EQ(count("Unload"), 1);
    // Unloading ends the loop without marking the program ended.
    EXPECT_FALSE(front_end.runtime().ended());
}

TEST_F(Program, ClosingAWindowRunsItsUnloadWhichDecides)
{
    start<TableForm>();
    QPointer<QWidget> window = front_end.window_of(table());
    table().refuse_unload = true;
    window->close();
    EXPECT_EQ(count("Unload"), 1);
    EXPECT_TRUE(window->isVisible()) << "the unload was cancelled";

    table().refuse_unload = false;
    window->close();
    EXPECT_EQ(count("Unload"), 2);
    EXPECT_EQ(front_end.runtime().loaded_form<TableForm>(), nullptr);
    // The form is unloaded at once, but its window hides only when the screen is next updated.
    EXPECT_TRUE(window->isVisible()) << "until the frame that shows the unload";
    front_end.update_screen();
    EXPECT_FALSE(window->isVisible());
    // Delivers deferred deletions; the QPointer then turns null only if the front end scheduled
    // the window for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

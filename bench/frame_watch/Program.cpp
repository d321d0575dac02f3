/*
 * Starts the program under test as a child process in its own folder, with its output appended to
 * program.log, then answers its start dialog and locates the main window and the top of its client
 * area. Pointer targets are given relative to that client area. The constructor sets m_main and
 * m_client_top, which every later call relies on. The child is terminated and reaped on
 * destruction, and also when starting up fails.
 */
#include "bench/frame_watch/Program.h"

#include "bench/frame_watch/Stuck.h"
#include "bench/frame_watch/program_layout.h"
#include "bench/frame_watch/timing.h"

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace frame_watch {

Program::Program(Display& display, std::string const& path)
    : m_display(display)
{
    // A path with no slash makes rfind return npos, so the folder becomes the whole path, chdir
    // fails and the child exits with 127.
    std::string const folder = path.substr(0, path.rfind('/'));
    m_pid = fork();
    if (m_pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        int const log = open("program.log", O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(log, 1);
        dup2(log, 2);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // If starting up throws, the destructor never runs, so the child is stopped here before the
    // exception is passed on.
    try {
        answer_and_find_main_window();
    } catch (...) {
        stop();
        throw;
    }
}

Program::~Program() { stop(); }

void Program::activate()
{
    m_display.focus(m_main.id);
    park_pointer();
    must(wait_until([&] { return m_display.focused() == m_main.id; }, 2000), "the main window takes no focus");
}

void Program::park_pointer()
{
    m_display.move_pointer(1279, 899);
    m_display.flush();
}

void Program::point_at(Rect r)
{
    // Aims at the centre of r in client coordinates: r {10, 20, 40, 30} gives main.x + 30 and
    // client_top + 35.
    m_display.move_pointer(m_main.x + r.x + r.width / 2, m_client_top + r.y + r.height / 2);
    m_display.sync();
    sleep_ms(50);
}

void Program::key(std::uint32_t keysym)
{
    m_display.tap(keysym);
    m_display.flush();
}

Display::Window Program::wait_window(std::string const& title, int min_width, int max_width)
{
    std::optional<Display::Window> window;
    if (!wait_until([&] { return (window = m_display.find_window(title, min_width, max_width)).has_value(); }, 15000))
        throw Stuck("no window \"" + title + "\" came up");
    return *window;
}

void Program::type_into(std::string const& title)
{
    auto const window = wait_window(title, 0);
    // Focus is only forced if the window has not taken it by itself within the wait.
    if (!wait_until([&] { return m_display.focused() == window.id; }, 1000))
        m_display.focus(window.id);
    m_display.sync();
}

Watch Program::watch(std::vector<Rect> const& regions, std::function<void()> const& act, double after_ms,
    std::function<bool(Watch const&, double)> const& done)
{
    std::vector<Rect> rects;
    for (Rect r : regions)
        rects.push_back(on_screen(r));
    return watch_screen(m_display, rects, act, after_ms, done);
}

void Program::answer_and_find_main_window()
{
    // The start dialog: a man answers ("Мужчина", the middle button).
    auto const dialog = wait_window("Зеливорната", 0, 400);
    m_display.move_pointer(dialog.x + 156, dialog.y + 92);
    m_display.flush();
    sleep_ms(50);
    m_display.click();
    m_display.flush();
    m_main = wait_window("Зеливорната", 600);
    // The client area begins below the menu bar, at the first row of the
    // window's background on the left edge.
    bool const found = wait_until(
        [&] {
            // Reads a column 1 pixel wide and 60 pixels tall, 2 pixels in from the left edge. The
            // first row in window_color marks the top of the client area, and the search is
            // retried until the wait ends.
            auto column = m_display.grab({ { m_main.x + 2, m_main.y, 1, 60 } })[0];
            for (int y = 0; y < column.height; ++y)
                if (column.at(0, y) == window_color) {
                    m_client_top = m_main.y + y;
                    return true;
                }
            return false;
        },
        5000);
    must(found, "the main window shows no client area");
    activate();
    settle(pile_area, 300);
}

void Program::stop()
{
    // Sends SIGTERM and then reaps the child, so it is not left as a zombie.
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

}

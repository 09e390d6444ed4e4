// Watches programs' windows on an X display from the outside, the same way for
// every program:
//   xwatch launch TITLE -- COMMAND [ARGUMENTS...]
//     starts COMMAND and waits until a top-level window whose title begins with
//     TITLE is mapped and painted; prints "<pid of the window's owner>
//     <milliseconds since the start> <milliseconds of CPU the owner has used,
//     all its threads> <the start, wall clock, nanoseconds since the epoch>"
//     and leaves the program running.
//   xwatch moves TITLE SECONDS
//     exits with 0 as soon as the content of the window changes, 1 when it has
//     not changed within SECONDS.
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "TopLevelWindow.h"

using Clock = std::chrono::steady_clock;
using orbidan::bench::TopLevelWindow;

namespace {

constexpr auto PollPeriod = std::chrono::milliseconds(1);
constexpr auto LaunchTimeout = std::chrono::seconds(60);

// A window may vanish between finding and reading it; that is no reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

int Fail(const char* message)
{
    std::fprintf(stderr, "xwatch: %s\n", message);
    return 2;
}

// User and system time from a stat file of /proc, in clock ticks: a thread's,
// or a process's with that of its threads that have ended.
double StatTicks(const std::filesystem::path& stat)
{
    std::ifstream file(stat);
    std::string line;
    std::getline(file, line);
    const auto nameEnd = line.rfind(')');  // the name may hold spaces and parentheses
    if (nameEnd == std::string::npos) return 0;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stod(field);
    }
    return ticks;
}

// CPU time of a process so far, all its threads: the scheduler's own
// accounting in nanoseconds for the threads alive, the clock ticks of the
// process less theirs for the threads that have ended.
double CpuMs(long pid)
{
    double liveNs = 0;
    double liveTicks = 0;
    std::error_code error;
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) liveNs += onCpu;
        liveTicks += StatTicks(task.path() / "stat");
    }
    const double endedTicks = std::max(0.0, StatTicks(process / "stat") - liveTicks);
    return liveNs / 1e6 + endedTicks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int Launch(Display* display, const std::string& title, char* command[])
{
    const auto start = Clock::now();
    const auto startWall = std::chrono::system_clock::now().time_since_epoch();
    const pid_t child = fork();
    if (child < 0) return Fail("cannot fork");
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // our standard output carries only the result
        execvp(command[0], command);
        std::perror("xwatch: exec");
        _exit(127);
    }
    while (Clock::now() - start < LaunchTimeout) {
        if (auto window = orbidan::bench::FindViewable(display, title)) {
            if (orbidan::bench::LooksPainted(orbidan::bench::SampleLines(display, *window))) {
                const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start);
                long owner = orbidan::bench::OwnerPid(display, window->Id);
                if (owner == 0) owner = child;
                std::printf("%ld %.1f %.1f %lld\n", owner, elapsed.count(), CpuMs(owner),
                            static_cast<long long>(std::chrono::nanoseconds(startWall).count()));
                return 0;
            }
        }
        std::this_thread::sleep_for(PollPeriod);
    }
    return Fail("no painted window with that title appeared");
}

int Moves(Display* display, const std::string& title, double seconds)
{
    auto window = orbidan::bench::FindViewable(display, title);
    if (!window) return Fail("no window with that title");
    const auto first = orbidan::bench::SampleAll(display, *window);
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (orbidan::bench::SampleAll(display, *window) != first) return 0;
    }
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool launch = argc >= 5 && std::strcmp(argv[1], "launch") == 0 && std::strcmp(argv[3], "--") == 0;
    const bool moves = argc == 4 && std::strcmp(argv[1], "moves") == 0;
    if (!launch && !moves) return Fail("usage: xwatch launch TITLE -- COMMAND [ARGS...] | xwatch moves TITLE SECONDS");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return Fail("cannot open the X display");
    XSetErrorHandler(IgnoreErrors);
    int result = launch ? Launch(display, argv[2], argv + 4) : Moves(display, argv[2], std::atof(argv[3]));
    XCloseDisplay(display);
    return result;
}

/*
 * Writes start-up marks to standard error while a flag, read from the environment during static
 * initialization, stays set. The first-paint mark is written from a paint callback and clears the
 * flag.
 */
#include "StartupLog.h"

#include "FirstPaint.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace orbidan::ui {
namespace {

constexpr std::string_view FirstPaint = "first paint begins";

bool logging = std::getenv("ORBIDAN_STARTUP_LOG") != nullptr;

long long Nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

void MarkStartup(const char* phase)
{
    if (!logging) return;
    std::fprintf(stderr, "startup %s\t%lld %.1f\n", phase, Nanoseconds(CLOCK_REALTIME),
                 static_cast<double>(Nanoseconds(CLOCK_PROCESS_CPUTIME_ID)) / 1e6);
    // A string_view comparison looks at the text and not at the pointer, so the same words from
    // another caller end the log too.
    if (phase == FirstPaint) logging = false;
}

void MarkFirstPaint(QWidget* widget)
{
    if (logging) OnFirstPaint(widget, [] { MarkStartup(FirstPaint.data()); });
}

}  // namespace orbidan::ui

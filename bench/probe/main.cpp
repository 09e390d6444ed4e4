// Runs the game's real main window offscreen, as the program builds it, in the
// folder of the sound files, and measures two things of it:
//  - the period of Timer1 over 1000 ticks of a mission started from the menu,
//    driven by the game's own timers while a player shoots the raiders, and as
//    its control the period of a bare 55 ms timer beside it, in the same event
//    loop, half a period out of step; before that, the bare timer alone over
//    1000 periods, with the same window up and the same music. For the latest
//    1 % of the ticks of each, how late they came, how much of that the event
//    loop spent on other events (paints, input, other timers) and how long the
//    interface thread waited for a core in their periods;
//  - the shot latency: from the press on a raider to the first audible sample
//    of its sound leaving the mixer.
// The bare timer runs beside Timer1 because where the scheduler puts the
// interface thread, beside SDL's audio thread or on a core of its own, changes
// from minute to minute and weighs on every timer of the thread alike.
// It plays on SDL's silent output, as the chosen one: on a fallback the output
// watch would close and reopen the mixer every second, under the ear's hooks.
// Prints one "name value" a line.
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>

#include "AudioDevice.h"
#include "Program.h"
#include "Shooter.h"
#include "Statistics.h"
#include "TickLog.h"
#include "TimedApplication.h"

namespace bench = orbidan::bench;

namespace {

constexpr int Periods = 1000;
constexpr int TickPeriodMs = 55;  // Timer1's; no other timer of the program has it

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Print(const std::string& name, double value) { std::printf("%s %.2f\n", name.c_str(), value); }

// The mean of the part over the latest events, those at or above the 99th
// percentile of lateness.
double MeanOverLatest(const bench::TickLog& ticks, const std::vector<double>& part)
{
    const auto& lateness = ticks.LatenessMs();
    const double threshold = bench::Percentile(lateness, 0.99);
    std::vector<double> latest;
    for (std::size_t i = 0; i < lateness.size(); ++i) {
        if (lateness[i] >= threshold) latest.push_back(part[i]);
    }
    return bench::Mean(latest);
}

void ReportTicks(const std::string& prefix, const bench::TickLog& ticks)
{
    const auto deviations = ticks.DeviationsMs();
    Print(prefix + "_mean_ms", bench::Mean(ticks.PeriodsMs()));
    Print(prefix + "_p99_deviation_ms", bench::Percentile(deviations, 0.99));
    Print(prefix + "_max_deviation_ms", bench::Percentile(deviations, 1.0));
    Print(prefix + "_handler_mean_ms", bench::Mean(ticks.HandlersMs()));
    Print(prefix + "_handler_p99_ms", bench::Percentile(ticks.HandlersMs(), 0.99));
    Print(prefix + "_thread_cpu_per_period_ms", ticks.ThreadCpuMsPerPeriod());
    Print(prefix + "_lateness_p99_ms", bench::Percentile(ticks.LatenessMs(), 0.99));
    Print(prefix + "_latest_lateness_ms", MeanOverLatest(ticks, ticks.LatenessMs()));
    Print(prefix + "_latest_loop_busy_ms", MeanOverLatest(ticks, ticks.LoopBusyMs()));
    Print(prefix + "_latest_run_queue_wait_ms", MeanOverLatest(ticks, ticks.RunQueueWaitMs()));
    Print(prefix + "_run_queue_wait_per_period_ms", bench::Mean(ticks.RunQueueWaitMs()));
}

void ReportShots(const bench::Shooter& shooter)
{
    const auto& shots = shooter.LatenciesMs();
    Print("shots", static_cast<double>(shots.size()));
    Print("shots_unheard", shooter.Unheard());
    Print("shot_median_ms", bench::Percentile(shots, 0.5));
    Print("shot_p99_ms", bench::Percentile(shots, 0.99));
    Print("shot_max_ms", bench::Percentile(shots, 1.0));
    Print("press_handler_mean_ms", bench::Mean(shooter.PressMs()));
    Print("press_handler_p99_ms", bench::Percentile(shooter.PressMs(), 0.99));
    Print("probe_arm_p99_ms", bench::Percentile(shooter.ArmMs(), 0.99));
}

// The ticks of the bare timer and, while a mission runs, of Timer1.
struct Ticks {
    bench::TickLog Bare{Periods, TickPeriodMs};
    bench::TickLog Game{Periods, TickPeriodMs};
};

// Runs the event loop from start() until Periods periods of the bare timer,
// and with a mission of Timer1 too, have been seen. Leaves the windows open:
// quitting would ask for the farewell.
Ticks RecordTicks(bench::TimedApplication& app, const QTimer& bare, bool mission, const std::function<void()>& start)
{
    Ticks ticks;
    app.TimeTimers(TickPeriodMs, [&](const QObject& timer, const bench::TimedApplication::TimerEvent& event) {
        (&timer == &bare ? ticks.Bare : ticks.Game).Seen(event);
        if (ticks.Bare.Full() && (!mission || ticks.Game.Full())) QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, start);
    const double cpuBefore = ThreadCpuMs();
    app.exec();
    const double cpu = ThreadCpuMs() - cpuBefore;
    ticks.Bare.SetThreadCpuMs(cpu);
    ticks.Game.SetThreadCpuMs(cpu);
    app.TimeTimers(0, nullptr);
    return ticks;
}

int Run(bench::TimedApplication& app)
{
    orbidan::ui::InitApplication();
    orbidan::sound::AudioDevice audio;
    orbidan::ui::ProgramWindows windows;
    orbidan::ui::TForm1& form1 = windows.Form1;
    form1.show();

    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    bare.setInterval(TickPeriodMs);
    const auto before = RecordTicks(app, bare, false, [&bare] { bare.start(); });
    bare.stop();

    bench::Shooter shooter(form1);
    const auto mission = RecordTicks(app, bare, true, [&form1, &shooter, &bare] {
        form1.Novhra1->trigger();
        shooter.Start();
        QTimer::singleShot(TickPeriodMs / 2, Qt::PreciseTimer, &bare, [&bare] { bare.start(); });
    });
    shooter.Stop();
    bare.stop();

    ReportTicks("bare_before_tick", before.Bare);
    ReportTicks("bare_tick", mission.Bare);
    ReportTicks("tick", mission.Game);
    ReportShots(shooter);
    Print("bricks_lost", form1.Mission().LostBricks);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    orbidan::sound::PreferSilentOutput();
    bench::TimedApplication app(argc, argv);
    try {
        return Run(app);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orbidan_probe: %s\n", error.what());
        return 1;
    }
}

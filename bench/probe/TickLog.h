#pragma once

#include <chrono>
#include <vector>

#include "TimedApplication.h"

namespace orbidan::bench {

// The events of one periodic timer: when each was delivered, how long its
// handler ran, and for each how late it came and why.
class TickLog {
public:
    using Clock = std::chrono::steady_clock;

    TickLog(int periods, int periodMs) : periods_(periods), period_(std::chrono::milliseconds(periodMs)) {}

    void Seen(const TimedApplication::TimerEvent& event);
    bool Full() const { return static_cast<int>(delivered_.size()) > periods_; }

    std::vector<double> PeriodsMs() const;
    std::vector<double> DeviationsMs() const;  // |period - the timer's period|
    const std::vector<double>& HandlersMs() const { return handlersMs_; }

    // How late each event came after it was due. The timer keeps to its grid:
    // an event is due one period after the previous one was due, or at its own
    // delivery when that is earlier or a period or more later (the timer was
    // started afresh).
    const std::vector<double>& LatenessMs() const { return latenessMs_; }
    // Of each lateness, the part the event loop spent on other events.
    const std::vector<double>& LoopBusyMs() const { return loopBusyMs_; }
    // The interface thread's wait for a core over each period.
    const std::vector<double>& RunQueueWaitMs() const { return runQueueWaitMs_; }

    // CPU time of the user-interface thread over the whole log, in all its
    // work: handlers, painting, input.
    void SetThreadCpuMs(double ms) { threadCpuMs_ = ms; }
    double ThreadCpuMsPerPeriod() const { return threadCpuMs_ / periods_; }

private:
    int periods_;
    Clock::duration period_;
    std::vector<Clock::time_point> delivered_;
    std::vector<double> handlersMs_;
    Clock::time_point due_;
    double waitedMs_ = 0;  // the thread's wait for a core up to the previous event
    std::vector<double> latenessMs_;
    std::vector<double> loopBusyMs_;
    std::vector<double> runQueueWaitMs_;
    double threadCpuMs_ = 0;
};

}  // namespace orbidan::bench

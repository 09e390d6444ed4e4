#pragma once

#include <chrono>
#include <vector>

namespace orbidan::bench {

// The events of one periodic timer: when each was delivered and how long its
// handler ran.
class TickLog {
public:
    using Clock = std::chrono::steady_clock;

    explicit TickLog(int periods) : periods_(periods) {}

    void Seen(Clock::time_point delivered, Clock::duration handler);
    bool Full() const { return static_cast<int>(delivered_.size()) > periods_; }

    std::vector<double> PeriodsMs() const;
    std::vector<double> DeviationsMs(double periodMs) const;  // |period - periodMs|
    const std::vector<double>& HandlersMs() const { return handlersMs_; }

    // CPU time of the user-interface thread over the whole log, in all its
    // work: handlers, painting, input.
    void SetThreadCpuMs(double ms) { threadCpuMs_ = ms; }
    double ThreadCpuMsPerPeriod() const { return threadCpuMs_ / periods_; }

private:
    int periods_;
    std::vector<Clock::time_point> delivered_;
    std::vector<double> handlersMs_;
    double threadCpuMs_ = 0;
};

}  // namespace orbidan::bench

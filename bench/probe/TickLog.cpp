/*
 * Turns the stream of timer events into parallel lists with one entry per event, so the same index
 * means the same tick in each. Seen() carries the due time and the thread's total wait from one
 * event to the next, so events must arrive in order. Periods and deviations are worked out on
 * request from the delivery times.
 */
#include "TickLog.h"

#include <algorithm>
#include <cmath>

namespace orbidan::bench {

namespace {

double Ms(TickLog::Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// The part of the handlings that lies between from and to.
TickLog::Clock::duration Within(const std::vector<TimedApplication::Handling>& handlings,
                                TickLog::Clock::time_point from, TickLog::Clock::time_point to)
{
    TickLog::Clock::duration inside{};
    for (const auto& handling : handlings) {
        const auto begun = std::max(handling.Begun, from);
        const auto ended = std::min(handling.Ended, to);
        if (ended > begun) inside += ended - begun;
    }
    return inside;
}

}  // namespace

void TickLog::Seen(const TimedApplication::TimerEvent& event)
{
    const auto delivered = event.Timer.Begun;
    due_ += period_;
    // With a 55 ms period and the last event due at 100, the next is due at 155: delivery at 158
    // is 3 late and the one after is due at 210, not 213. Delivery at 150, or at 210 or later,
    // restarts the grid there with lateness 0.
    if (delivered_.empty() || delivered < due_ || delivered - due_ >= period_) due_ = delivered;
    latenessMs_.push_back(Ms(delivered - due_));
    loopBusyMs_.push_back(Ms(Within(event.Others, due_, delivered)));
    // The event carries a running total, so the previous total is taken off; the first event has
    // none and gets 0.
    runQueueWaitMs_.push_back(delivered_.empty() ? 0 : event.RunQueueWaitMs - waitedMs_);
    waitedMs_ = event.RunQueueWaitMs;
    delivered_.push_back(delivered);
    handlersMs_.push_back(Ms(event.Timer.Ended - event.Timer.Begun));
}

std::vector<double> TickLog::PeriodsMs() const
{
    std::vector<double> periods;
    for (std::size_t i = 1; i < delivered_.size(); ++i) periods.push_back(Ms(delivered_[i] - delivered_[i - 1]));
    return periods;
}

std::vector<double> TickLog::DeviationsMs() const
{
    std::vector<double> deviations;
    for (double period : PeriodsMs()) deviations.push_back(std::abs(period - Ms(period_)));
    return deviations;
}

}  // namespace orbidan::bench

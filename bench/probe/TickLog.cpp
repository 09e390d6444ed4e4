#include "TickLog.h"

#include <cmath>

namespace orbidan::bench {

namespace {

double Ms(TickLog::Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

}  // namespace

void TickLog::Seen(Clock::time_point delivered, Clock::duration handler)
{
    delivered_.push_back(delivered);
    handlersMs_.push_back(Ms(handler));
}

std::vector<double> TickLog::PeriodsMs() const
{
    std::vector<double> periods;
    for (std::size_t i = 1; i < delivered_.size(); ++i) periods.push_back(Ms(delivered_[i] - delivered_[i - 1]));
    return periods;
}

std::vector<double> TickLog::DeviationsMs(double periodMs) const
{
    std::vector<double> deviations;
    for (double period : PeriodsMs()) deviations.push_back(std::abs(period - periodMs));
    return deviations;
}

}  // namespace orbidan::bench

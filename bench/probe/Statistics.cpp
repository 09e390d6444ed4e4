/*
 * Summarises measured values; both functions throw on an empty list rather than return a made-up
 * number.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace orbidan::bench {

double Mean(const std::vector<double>& values)
{
    if (values.empty()) throw std::invalid_argument("mean of no values");
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) throw std::invalid_argument("percentile of no values");
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    // Ranks count from 1: four values at 0.5 give rank 2, the second smallest. The clamp lets
    // fraction 0 give the smallest value.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace orbidan::bench

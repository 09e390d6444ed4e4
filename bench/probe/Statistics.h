#pragma once

#include <vector>

namespace orbidan::bench {

double Mean(const std::vector<double>& values);

// The value below which the given fraction of the values lie (nearest rank).
double Percentile(std::vector<double> values, double fraction);

}  // namespace orbidan::bench

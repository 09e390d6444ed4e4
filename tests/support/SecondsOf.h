#pragma once

#include <chrono>

namespace orbidan::test {

// Seconds the call takes.
template <typename Call>
double SecondsOf(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace orbidan::test

#pragma once

#include <chrono>
#include <functional>

namespace orbidan::test {

// True once the condition holds, false if it does not within the time allowed;
// it looks every few milliseconds and runs `meanwhile` between two looks. Tests
// wait for conditions this way rather than sleep for a fixed time, which a
// loaded machine may not honour.
bool WaitUntil(
    const std::function<bool()>& condition, std::chrono::steady_clock::duration allowed,
    const std::function<void()>& meanwhile = [] {});

}  // namespace orbidan::test

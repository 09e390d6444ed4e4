/*
 * Polls a condition on the calling thread until it holds or a steady-clock deadline passes.
 */
#include "WaitUntil.h"

#include <thread>

namespace orbidan::test {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::steady_clock::duration allowed,
               const std::function<void()>& meanwhile)
{
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    // The condition is checked before the deadline, so even a zero allowance gets one look.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace orbidan::test

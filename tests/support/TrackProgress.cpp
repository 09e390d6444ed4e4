#include "TrackProgress.h"

#include <chrono>
#include <thread>

namespace orbidan::test {

bool WaitUntilPlayed(const sound::MediaPlayer& player, std::int64_t milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (player.Position() < milliseconds) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void WaitWhilePlaying(const sound::MediaPlayer& player, double limitSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (player.Mode() == sound::MPModes::Playing && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace orbidan::test

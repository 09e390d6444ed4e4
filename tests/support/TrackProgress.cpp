/*
 * Polls a player through WaitUntil, so a stalled track ends the wait instead of hanging the test.
 */
#include "TrackProgress.h"

#include "WaitUntil.h"

namespace orbidan::test {

bool WaitUntilPlayed(const sound::MediaPlayer& player, std::int64_t milliseconds)
{
    return WaitUntil([&player, milliseconds] { return player.Position() >= milliseconds; }, std::chrono::seconds(10));
}

void WaitWhilePlaying(const sound::MediaPlayer& player, double limitSeconds)
{
    // The result is dropped: a caller who must know whether the limit ran out has to check the
    // mode.
    WaitUntil(
        [&player] { return player.Mode() != sound::MPModes::Playing; },
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(limitSeconds)));
}

}  // namespace orbidan::test

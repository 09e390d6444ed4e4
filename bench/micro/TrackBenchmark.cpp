// A track change on the interface thread, as the help command and the
// dialogs' closes make it: the track playing stops, the next opens on the
// synthesizer and plays. It reads and checks the file and makes a player; the
// SoundFont stays loaded.
#include <benchmark/benchmark.h>

#include "AudioDevice.h"
#include "MediaPlayer.h"
#include "Music.h"
#include "SoundFiles.h"

namespace {

void BM_SwitchTrack(benchmark::State& run)
{
    orbidan::sound::AudioDevice audio;
    orbidan::sound::MediaPlayer player;
    orbidan::sound::StartMusic(player, orbidan::SymphonyMid);
    bool help = false;
    for (auto _ : run) {
        orbidan::sound::SwitchMusic(player, help ? orbidan::SymphonyMid : orbidan::T2Mid);
        help = !help;
    }
}
BENCHMARK(BM_SwitchTrack)->Unit(benchmark::kMicrosecond);

}  // namespace

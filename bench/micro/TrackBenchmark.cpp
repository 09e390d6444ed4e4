// Opening the main track once it has sounded: a track that has played is not
// taken back, so each open builds a new synthesizer and loads the whole
// SoundFont into it, as every change of track does.
#include <benchmark/benchmark.h>

#include "AudioDevice.h"
#include "MediaPlayer.h"
#include "SoundFiles.h"

namespace {

void BM_OpenMainTrack(benchmark::State& run)
{
    orbidan::sound::AudioDevice audio;
    orbidan::sound::MediaPlayer player;
    player.FileName = orbidan::SymphonyMid;
    for (auto _ : run) {
        player.Open();
        player.Play();
    }
}
BENCHMARK(BM_OpenMainTrack)->Unit(benchmark::kMillisecond);

}  // namespace

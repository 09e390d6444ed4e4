// Opening the main track: every open of a MIDI track builds a new synthesizer
// and loads the whole SoundFont into it, so each one costs the same.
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
    for (auto _ : run) player.Open();
}
BENCHMARK(BM_OpenMainTrack)->Unit(benchmark::kMillisecond);

}  // namespace

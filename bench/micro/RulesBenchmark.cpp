// The rules' share of a tick, without any window or sound: what is left of
// the 55 ms period belongs to Qt and the mixer.
#include <benchmark/benchmark.h>

#include "Mission.h"
#include "QuietView.h"
#include "RaidTick.h"

namespace {

using orbidan::bench::QuietView;

// Ticks of one mission that nobody plays: it is lost after about 700.
constexpr int TicksPerMission = 600;

orbidan::MissionState NewMission(QuietView& view)
{
    orbidan::MissionState state{};
    orbidan::InitMissionStateWall(state);
    orbidan::InitMissionStateCounters(state);
    orbidan::StartMission(state, view);
    return state;
}

void BM_Timer1Timer(benchmark::State& run)
{
    QuietView view;
    orbidan::ColumnDraw draw;
    for (auto _ : run) {
        orbidan::MissionState state = NewMission(view);
        for (int tick = 0; tick < TicksPerMission; ++tick) orbidan::Timer1Timer(state, draw, view);
        benchmark::DoNotOptimize(state);
    }
    run.counters["per_tick"] = benchmark::Counter(
        TicksPerMission, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Timer1Timer);

}  // namespace

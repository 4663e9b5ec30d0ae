/*
 * Times one engine step with 100, 1000 or 10000 taking part in the fight, and fails the run if the
 * fight is over after the last frame or an error was logged.
 */
#include "Bench.hpp"
#include "engine/core/Log.hpp"
#include "units/Crowd.hpp"

namespace {

void FightCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine(BenchOptions());
    Logger::SetOutputEnabled(false);
    Crowd::Start(engine, count);

    for ([[maybe_unused]] auto frame : state) engine.Step();

    if (!Crowd::IsStillFought(engine, count) || Logger::ErrorCount() > 0) Fail(state, "the battle is not being fought");
}

} // namespace

BENCHMARK(FightCrowd)->Name("Crowd")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

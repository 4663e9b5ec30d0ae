#pragma once

#include <benchmark/benchmark.h>

#include "engine/host/Engine.hpp"

// The tests' content over the shipped one, and no data folder.
EngineOptions BenchOptions();

// Marks the run, and makes the program exit with a failure.
void Fail(benchmark::State& state, const char* reason);

// In every benchmark one iteration is one frame of 1/60 s.
#include "Bench.hpp"

namespace {

// `SkipWithError` does not change the exit code, so `Fail` also sets this and `main` turns it into
// 1.
bool failed = false;

} // namespace

EngineOptions BenchOptions() {
    const std::filesystem::path source = MERGEHOLD_SOURCE_DIR;
    return {.contentFolders = {source / "tests/content", source / "content"}};
}

void Fail(benchmark::State& state, const char* reason) {
    state.SkipWithError(reason);
    failed = true;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // An argument that the library does not know ends the program before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}

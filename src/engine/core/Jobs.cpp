/*
 * Splits a range of items over a oneTBB arena, which is built on first use and kept for later
 * calls. A new worker count drops the arena, so the next call builds one of the right size.
 */
#include "engine/core/Jobs.hpp"

#include <optional>

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "engine/core/ProcessWide.hpp"

namespace {

int& workerCount = ProcessWide(0);
auto& arena = ProcessWide<std::optional<tbb::task_arena>>();

} // namespace

void Jobs::SetWorkerCount(int count) {
    workerCount = count;
    arena.reset();
}

void Jobs::RunRanges(std::size_t count, std::size_t batchSize, void (*run)(const void*, std::size_t, std::size_t),
                     const void* job) {
    if (workerCount == 1) return run(job, 0, count);
    if (!arena) arena.emplace(workerCount > 0 ? workerCount : tbb::info::default_concurrency());
    using Range = tbb::blocked_range<std::size_t>;
    // This blocks until the last range is done, so `job` may live on the caller's stack.
    arena->execute([&] {
        tbb::parallel_for(Range(0, count, batchSize),
                          [&](const Range& range) { run(job, range.begin(), range.end()); });
    });
}

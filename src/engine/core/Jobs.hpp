#pragma once

#include <cstddef>

namespace Jobs {
// Up to this many light items, a plain loop beats waking the pool.
inline constexpr std::size_t InlineLimit = 2000;

// 0 means one per core.
void SetWorkerCount(int count);

void RunRanges(std::size_t count, std::size_t batchSize, void (*run)(const void*, std::size_t, std::size_t),
               const void* job);

// Calls `job(i)` for every i below `count`, at least `batchSize` in a row, and returns when all are done.
// A job touches only its own item, so the result is the same with any number of workers.
template <class Job>
void ParallelFor(std::size_t count, std::size_t batchSize, const Job& job) {
    constexpr auto run = [](const void* erased, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) (*static_cast<const Job*>(erased))(i);
    };
    if (count <= InlineLimit) {
        run(&job, 0, count);
    } else {
        RunRanges(count, batchSize, run, &job);
    }
}
} // namespace Jobs

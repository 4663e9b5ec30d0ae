/*
 * Runs posted jobs one at a time on a thread of its own. The thread moves a job out of the queue,
 * runs it unlocked and pops its slot only afterwards, so an empty queue means that the last job
 * has finished, which is what `WaitUntilIdle` and the destructor rely on.
 */
#include "engine/core/Worker.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/ProcessWide.hpp"

namespace {

bool& inLockstep = ProcessWide(false);

} // namespace

struct Worker::State {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> queue; // the front stays until it is done
    // Declared last, so that the thread starts after the members it uses exist and is joined
    // before they go.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [this] { return !queue.empty(); })) {
            std::function<void()> work = std::move(queue.front());
            lock.unlock();
            try {
                work();
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
            // Whatever the job captured is destroyed here, outside the lock and before the worker
            // can count as idle.
            work = nullptr;
            lock.lock();
            queue.pop_front();
            changed.notify_all();
        }
    }
};

Worker::Worker() : state(std::make_unique<State>()) {}

Worker::~Worker() {
    WaitUntilIdle();
}

void Worker::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(state->mutex);
        state->queue.push_back(std::move(work));
    }
    state->changed.notify_all();
    if (MainThread::IsCurrent() && inLockstep) WaitUntilIdle();
}

// Must not be called from one of this worker's own jobs, whose slot would keep the queue from
// emptying.
void Worker::WaitUntilIdle() {
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [this] { return state->queue.empty(); });
}

void Worker::SetLockstep(bool lockstep) {
    inLockstep = lockstep;
}

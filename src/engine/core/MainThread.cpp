#include "engine/core/MainThread.hpp"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"

namespace {

using WorkList = std::vector<std::function<void()>>;

// Outside the process-wide state, because threads that are being joined during a reset may still post.
std::mutex mutex;
WorkList posted;
std::thread::id mainThread = std::this_thread::get_id();

WorkList TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

} // namespace

void MainThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void MainThread::Adopt() {
    mainThread = std::this_thread::get_id();
    TakePosted();
}

void MainThread::RunPosted() {
    for (const auto& work : TakePosted()) Guarded(work);
}

/*
 * Runs coroutines over many frames. Each started routine is a RoutineTask in `tasks`, and
 * `innermost` is the nested routine to resume next. Awaiting a Wait records in the task what it
 * waits for; ResumeDue and ResumeAtEndOfFrame resume the tasks whose wait is over. Stopping only
 * marks a task, and ResumeAtEndOfFrame removes it.
 */
#include "engine/scene/Routine.hpp"

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/RoutineTask.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

// Sixty frames of 1/60 s make a second, however the sum was rounded.
constexpr double Slack = 1e-6;

auto& tasks = ProcessWide<std::vector<std::shared_ptr<RoutineTask>>>();
std::int64_t& lastEndedFrame = ProcessWide<std::int64_t>(0);

template <class IsDue>
void ResumeWhere(IsDue isDue) {
    // By index: a routine may start others.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        Guarded([&] {
            try {
                if (task.IsAlive() && isDue(task)) task.Resume();
            } catch (...) {
                task.ended = true; // also when it was its condition that threw
                throw;
            }
        });
    }
}

} // namespace

// Only makes the nested routine the innermost one. Control returns to RoutineTask::Resume, which
// sees the change and resumes it.
void Routine::await_suspend(Frame caller) {
    promise_type& promise = frame.promise();
    promise.caller = caller;
    promise.task = caller.promise().task;
    promise.task->innermost = frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsAlive();
}

void RoutineHandle::Stop() {
    if (const auto running = task.lock()) running->ended = true;
    task.reset();
}

bool Wait::await_suspend(Routine::Frame waiting) {
    RoutineTask& task = *waiting.promise().task;
    // True keeps the routine suspended, so one that was stopped while running gets no further than
    // its next wait.
    if (!task.IsAlive()) return true;
    if (kind == Kind::Condition ? condition() : kind == Kind::RealTime && seconds <= 0) return false;

    task.waitKind = kind;
    // In frame 7 an ordinary step stores 6 and resumes at the end of frame 7. An end-of-frame step
    // stores 7, which is not below 7, and so waits for frame 8.
    task.waitFrame = kind == Kind::EndOfFrame ? lastEndedFrame : Time::Frame();
    task.waitUntil = (kind == Kind::RealTime ? Time::RealNow() : Time::Now()) + seconds - Slack;
    task.condition = std::move(condition);
    return true;
}

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : owner(owner), ownerDeactivations(owner.Owner().deactivations), root(std::move(routine)), innermost(root.frame) {
    innermost.promise().task = this;
}

RoutineHandle RoutineTask::Start(Component& owner, Routine routine) {
    const auto task = tasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
    Guarded([&] { task->Resume(); });
    return RoutineHandle(task);
}

void RoutineTask::StopAllOf(const Component& owner) {
    for (const auto& task : tasks) task->ended |= task->owner == &owner;
}

void RoutineTask::ResumeDue() {
    ResumeWhere([](const RoutineTask& task) { return task.IsDue(); });
}

void RoutineTask::ResumeAtEndOfFrame() {
    lastEndedFrame = Time::Frame();
    ResumeWhere([](const RoutineTask& task) {
        return task.waitKind == Wait::Kind::EndOfFrame && task.waitFrame < lastEndedFrame;
    });
    std::erase_if(tasks, [](const auto& task) { return !task->IsAlive(); });
}

void RoutineTask::DiscardAll() {
    tasks.clear();
}

// Disabling the owner does not end a routine, but deactivating its object does for good: a count
// of 3 at the start becomes 4 and never matches again.
bool RoutineTask::IsAlive() const {
    return !ended && owner && owner->Owner().deactivations == ownerDeactivations;
}

bool RoutineTask::IsDue() const {
    switch (waitKind) {
        case Wait::Kind::Frame: return Time::Frame() > waitFrame;
        case Wait::Kind::GameTime: return Time::Frame() > waitFrame && Time::Now() >= waitUntil;
        case Wait::Kind::RealTime: return Time::Frame() > waitFrame && Time::RealNow() >= waitUntil;
        case Wait::Kind::Condition: return condition();
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

// Runs until the innermost routine waits, going into nested routines and back out of them on the way.
void RoutineTask::Resume() {
    while (IsAlive()) {
        const Routine::Frame frame = innermost;
        frame.resume();
        if (innermost != frame) continue;
        if (!frame.done()) return;
        // The caller's `co_await` rethrows any error of the finished routine. The outermost one
        // has no caller, so its error is rethrown here.
        innermost = frame.promise().caller;
        if (!innermost) {
            ended = true;
            root.await_resume();
        }
    }
}

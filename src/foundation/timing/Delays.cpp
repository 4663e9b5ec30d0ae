/*
 * Both calls start the same coroutine on the owner and differ only in the clock it waits on.
 */
#include "foundation/timing/Delays.hpp"

namespace Extensions {
namespace {

// The callback is taken by value, because the coroutine outlives the call that started it and a
// reference would dangle.
Routine CallAfter(Wait::Kind clock, float seconds, std::function<void()> callback) {
    co_await Wait(clock, seconds);
    if (callback) callback();
}

} // namespace

RoutineHandle StartDelayMethod(Component& owner, float seconds, std::function<void()> callback) {
    return owner.StartRoutine(CallAfter(Wait::Kind::GameTime, seconds, std::move(callback)));
}

RoutineHandle StartDelayMethodRealTime(Component& owner, float seconds, std::function<void()> callback) {
    return owner.StartRoutine(CallAfter(Wait::Kind::RealTime, seconds, std::move(callback)));
}
} // namespace Extensions

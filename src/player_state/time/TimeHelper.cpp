/*
 * Gives each timer a scene object of its own, named by its id, and keeps the function in a map
 * under that id. The TimerBehavior on the object reports back with the id alone, so a call for a
 * timer already killed finds no entry and does nothing.
 */
#include "player_state/time/TimeHelper.hpp"

#include <map>

#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/SceneObject.hpp"

namespace TimeHelper {
namespace {

struct Timer {
    TimerFunctionDelegate func;
    Ref<SceneObject> object;
};

int& nextID = ProcessWide(1);
auto& timers = ProcessWide<std::map<int, Timer>>();

TimerBehavior& Create(int id, TimerFunctionDelegate func) {
    SceneObject& object = SceneObject::Create(std::to_string(id));
    object.KeepAcrossScenes();
    timers[id] = {std::move(func), object};
    return object.Add<TimerBehavior>();
}

// Calls a copy, since the function may kill its own timer.
void Call(int id) {
    if (const auto timer = timers.find(id); timer != timers.end()) Guarded(TimerFunctionDelegate(timer->second.func));
}

void CallAndKill(int id) {
    Call(id);
    // Does nothing if the function has killed its own timer already. A timer the function started
    // has another id and lives on.
    KillTimer(id);
}

} // namespace

int SetTimer(TimerFunctionDelegate func, float seconds, bool ignoreTimeScale) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!func || !(seconds > 0)) return NoTimer;
    const int id = GetTimerID();
    Create(id, std::move(func)).BeginTimer(CallAndKill, id, seconds, ignoreTimeScale);
    return id;
}

int SetRepeatTimer(TimerFunctionDelegate func, float seconds, bool ignoreTimeScale) {
    if (!func || !(seconds > 0)) return NoRepeatTimer;
    const int id = GetTimerID();
    Create(id, std::move(func)).BeginRepeatTimer(Call, id, seconds, ignoreTimeScale);
    return id;
}

void KillTimer(int timerID) {
    // Leaves the map before its object is destroyed, so the id is already unknown by then.
    const auto timer = timers.extract(timerID);
    if (timer && timer.mapped().object) Destroy(*timer.mapped().object);
}

int GetTimerID() {
    return nextID++;
}
} // namespace TimeHelper

/*
 * Hands out instances of templates and takes them back for reuse. `Spawn` finds or makes the
 * template's pool and takes an idle instance or instantiates one; `Unspawn` shelves it under the
 * manager again. `members` records the pool and current spawn number of pooled instances, and that
 * number lets a delayed return notice that its instance has since been returned or reused. Delayed
 * returns wait in a heap that `OnFrame` works off.
 */
#include "foundation/pools/ObjectPoolManager.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Scenes.hpp"

namespace {

// One instance for the spawn that makes the pool and one to spare.
constexpr int FirstSpawnCount = 2;
constexpr float HiddenSeconds = 1;

// Standard heaps keep the greatest element in front, so the reversed comparison puts the earliest
// `due` there; equal times run in the order they were scheduled.
constexpr auto IsLater = [](const auto& a, const auto& b) {
    return std::tie(a.due, a.order) > std::tie(b.due, b.order);
};

} // namespace

void ObjectPoolManager::Init() {
    if (!instance) instance = Scenes::Find<ObjectPoolManager>();
    // `OnCreated` stores the new component in `instance`, which `Current` dereferences right
    // after.
    if (!instance) SceneObject::Create("ObjectPoolManager").Add<ObjectPoolManager>();
}

SceneObject* ObjectPoolManager::Spawn(Ref<const SceneObject> original, Vec3 position, const Quat& rotation,
                                      float activeDuration) {
    if (!original) {
        LogWarning("NullReferenceException: obj unspecified");
        return nullptr;
    }
    if (disablePooling) {
        SceneObject& created = Instantiate(*original, position, rotation);
        if (activeDuration > 0) Destroy(created, activeDuration);
        return &created;
    }

    ObjectPoolManager& manager = Current();
    int pool = manager.FindPool(*original);
    if (pool < 0) {
        if (manager.showUninitiatedPoolWarning) {
            LogWarning("ObjectPoolManager: trying to spawn uninitiated object ({} (SceneObject)), creating new pool",
                       original->Name());
        }
        pool = New(*original, FirstSpawnCount);
    }
    SceneObject& object = manager.Take(pool, position, rotation);
    if (activeDuration > 0) Unspawn(object, activeDuration);
    return &object;
}

SceneObject* ObjectPoolManager::Spawn(Ref<const SceneObject> original, float activeDuration) {
    return Spawn(original, Vec3{}, Quat{}, activeDuration);
}

// Instances that are already idle are left alone, so a second return cannot queue one twice.
void ObjectPoolManager::Unspawn(Ref<SceneObject> object) {
    if (!object) return;
    const Member* member = instance && !disablePooling ? instance->members.Find(*object) : nullptr;
    if (!member) {
        Destroy(*object);
    } else if (member->spawn != 0) {
        instance->Shelve(*object, member->pool);
    }
}

void ObjectPoolManager::Unspawn(Ref<SceneObject> object, float delay) {
    if (!object) return;
    ObjectPoolManager& manager = Current();
    const TimedReturn step{.object = object, .spawn = manager.SpawnOf(*object)};
    if (delay > 0) {
        manager.Schedule(step, delay);
    } else {
        manager.Run(step);
    }
}

int ObjectPoolManager::New(const SceneObject& original, int count) {
    ObjectPoolManager& manager = Current();
    if (disablePooling) return 0;
    int pool = manager.FindPool(original);
    if (pool < 0) {
        pool = static_cast<int>(manager.poolList.size());
        // The index serves as the pool's id and is kept in `members`, so pools must not be removed
        // or reordered singly.
        manager.poolList.push_back({original});
    }
    manager.MatchObjectCount(pool, count);
    return pool;
}

void ObjectPoolManager::ClearAll() {
    ObjectPoolManager& manager = Current();
    manager.members.ForEach([](SceneObject& object, const Member&) { Destroy(object); });
    // With no entry left, `SpawnOf` answers 0, so pending returns of spawned instances lapse.
    manager.members.Clear();
    manager.poolList.clear();
}

SceneObject& ObjectPoolManager::GetOPMTransform() {
    return Current().Owner();
}

void ObjectPoolManager::OnCreated() {
    if (instance && instance != this) {
        LogInfo("Error, there are multiple instance of ObjectPoolManager in the scene");
    } else {
        instance = this;
    }
}

void ObjectPoolManager::OnFrame() {
    while (!timedReturns.empty() && timedReturns.front().due <= Time::Now()) {
        std::ranges::pop_heap(timedReturns, IsLater);
        // Copied and removed before `Run`, which may push a new step onto the same heap.
        const TimedReturn step = timedReturns.back();
        timedReturns.pop_back();
        Run(step);
    }
}

ObjectPoolManager& ObjectPoolManager::Current() {
    Init();
    return *instance;
}

int ObjectPoolManager::FindPool(const SceneObject& original) const {
    const auto found = std::ranges::find_if(poolList, [&](const Pool& pool) { return pool.original == &original; });
    return found == poolList.end() ? -1 : static_cast<int>(found - poolList.begin());
}

void ObjectPoolManager::MatchObjectCount(int pool, int count) {
    if (count > Pool::Cap) return;
    // Instances that are out count too: asked for 5 with 3 already made, this adds 2.
    members.ForEach([&](const SceneObject&, const Member& member) { count -= member.pool == pool; });
    for (; count > 0; --count) {
        MakeRoomForMember(pool);
        Shelve(Instantiate(*poolList[pool].original), pool);
    }
}

// So that its return, in some later frame, allocates nothing.
void ObjectPoolManager::MakeRoomForMember(int pool) {
    poolList[pool].inactiveList.MakeRoomForAnother();
    // Every instance made may be idle under the manager at the same time.
    Owner().ReserveChildren(++membersMade);
}

SceneObject& ObjectPoolManager::Take(int pool, Vec3 position, const Quat& rotation) {
    SceneObject* object = poolList[pool].inactiveList.Pop();
    if (object) {
        object->SetParent(nullptr);
        object->SetPosition(position);
        object->SetRotation(rotation);
    } else {
        MakeRoomForMember(pool);
        object = &Instantiate(*poolList[pool].original, position, rotation);
    }
    // Recorded before activation, so an object that returns itself while being enabled is already
    // known as out. Numbers start at 1, which leaves 0 for idle.
    members.Set(*object, {pool, ++serial});
    object->SetActive(true);
    return *object;
}

// Marked idle first: what the deactivation sets off may return the object again.
void ObjectPoolManager::Shelve(SceneObject& object, int pool) {
    members.Set(object, {pool});
    object.SetActive(false);
    object.SetParent(&Owner());
    poolList[pool].inactiveList.Push(object);
}

std::uint64_t ObjectPoolManager::SpawnOf(const SceneObject& object) {
    const Member* member = members.Find(object);
    return member ? member->spawn : 0;
}

void ObjectPoolManager::Schedule(TimedReturn step, float seconds) {
    step.due = Time::Now() + seconds;
    step.order = ++serial;
    timedReturns.push_back(step);
    std::ranges::push_heap(timedReturns, IsLater);
}

// Runs twice for a full return: with a delay of 1.5 the object is hidden after 1.5 seconds, then
// unspawned a second later. If spawn 7 was returned and went out again as spawn 9, the step for 7
// does nothing. An object of no pool has 0 both times and ends up destroyed.
void ObjectPoolManager::Run(TimedReturn step) {
    if (!step.object || SpawnOf(*step.object) != step.spawn) return;
    if (step.hidden) {
        Unspawn(step.object);
        return;
    }
    step.object->SetActive(false);
    step.hidden = true;
    Schedule(step, HiddenSeconds);
}

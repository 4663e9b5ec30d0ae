#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/SceneObject.hpp"
#include "foundation/pools/IdleQueue.hpp"
#include "foundation/pools/ObjectTable.hpp"

// Reuses instances of templates: creeps, shots and their effects. Pools grow on demand and last as long as the scene.
// A reused instance keeps its components' state, so whatever it needs afresh belongs in `OnEnabled`.
class ObjectPoolManager : public Component {
public:
    // Instantiates and destroys instead.
    static inline bool& disablePooling = ProcessWide(false);

    // Makes sure that the scene has a manager.
    static void Init();

    // An active instance among the scene's roots; null, with a warning, for an empty template. A positive
    // `activeDuration` arms a timed return.
    static SceneObject* Spawn(Ref<const SceneObject> original, Vec3 position, const Quat& rotation,
                              float activeDuration = -1);
    static SceneObject* Spawn(Ref<const SceneObject> original, float activeDuration = -1);

    // Returns an instance at once. An object that came from no pool is destroyed.
    static void Unspawn(Ref<SceneObject> object);
    // The timed return: hidden after `delay` seconds of game time and returned one second later. It lapses when the
    // instance is returned sooner.
    static void Unspawn(Ref<SceneObject> object, float delay);

    // Makes the template's pool hold at least `count` instances and answers its id.
    static int New(const SceneObject& original, int count);
    // Destroys every instance, idle or not.
    static void ClearAll();
    // The parent of the idle instances.
    static SceneObject& GetOPMTransform();

    void OnCreated() override;
    void OnFrame() override;

    bool showUninitiatedPoolWarning = false;

private:
    struct Pool {
        // Bounds what `New` prepares, not what is spawned.
        static constexpr int Cap = 1000;

        Ref<const SceneObject> original;
        IdleQueue inactiveList;
    };

    struct Member {
        int pool = 0;
        // Names the spawn that has the instance out; 0 while it is idle.
        std::uint64_t spawn = 0;
    };

    struct TimedReturn {
        double due = 0;
        std::uint64_t order = 0;
        Ref<SceneObject> object;
        std::uint64_t spawn = 0;
        bool hidden = false;
    };

    static ObjectPoolManager& Current();

    int FindPool(const SceneObject& original) const;
    void MatchObjectCount(int pool, int count);
    void MakeRoomForMember(int pool);
    SceneObject& Take(int pool, Vec3 position, const Quat& rotation);
    void Shelve(SceneObject& object, int pool);
    std::uint64_t SpawnOf(const SceneObject& object);
    void Schedule(TimedReturn step, float seconds);
    void Run(TimedReturn step);

    static inline Ref<ObjectPoolManager>& instance = ProcessWide<Ref<ObjectPoolManager>>();

    std::vector<Pool> poolList;
    ObjectTable<Member> members;
    std::vector<TimedReturn> timedReturns; // a heap, soonest first
    std::uint64_t serial = 0;
    std::size_t membersMade = 0;

    FIELDS(ObjectPoolManager, Component, showUninitiatedPoolWarning)
};

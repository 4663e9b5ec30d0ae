#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "foundation/singletons/SingletonMono.hpp"

enum class EventID {
    None,
    EnemyDead,
    PlayerDead,
    SpawnEnemy,
    SpawnPlayer,
    Revive,
    ChangeGold,
    ChangeGem,
    ChangeStamina,
    Evolve,
    BreakShield,
    HaveShield,
    IngameGetExpItem,
    FinishJusticeWheel,
    FinishRingOfFire,
    FinishShaperBeam,
    EnemyOutOfRange,
    AddIconCooldown,
    ChangeEquipArtifact,
    UpgradeArtifact,
    UpdateSlideLoading,
    LoadingComplete,
    MaxLevelSkill,
    KillEnemy,
    PickSkill,
    SoldOutFirstPurchase,
    BuySuccessStarterPack,
    OpenChest,
};

namespace Tovarin {
// The scene's listeners by event id. One that throws is logged and dropped.
class EventDispatcher : public SingletonMono<EventDispatcher> {
public:
    using Listener = std::function<void(Component* sender, const std::any& param)>;

    // A listener is no longer called once its `target` has been destroyed.
    Connection RegisterListener(EventID id, Listener listener, const Object* target = nullptr);
    void RemoveListener(EventID id, Connection listener);
    // Listeners registered meanwhile wait for the next post.
    void PostEvent(EventID id, Component* sender, const std::any& param = {});
    // Forgets the listeners that are empty or have lost their target.
    void RemoveRedundancies();
    void ClearAllListener() { listenersDict.clear(); }
    // The number of ids that have listeners.
    int ListenerCount() const { return static_cast<int>(listenersDict.size()); }

private:
    struct Entry {
        Connection connection;
        Listener listener;
        std::optional<Object::Id> target;

        bool IsRedundant() const { return !listener || (target && !target->IsLive()); }
    };

    std::map<EventID, std::vector<Entry>> listenersDict;
    std::uint64_t registered = 0;

    FIELDS(EventDispatcher, Component)
};

// Shortcuts to the scene's dispatcher.
namespace EventDispatcherExtension {
Connection RegisterListener(const Component& target, EventID id, EventDispatcher::Listener listener);
void PostEvent(Component& sender, EventID id, const std::any& param = {});
} // namespace EventDispatcherExtension
} // namespace Tovarin

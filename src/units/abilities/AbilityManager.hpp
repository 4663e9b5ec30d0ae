#pragma once

#include <vector>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"
#include "units/abilities/Ability.hpp"

class Unit;

// What an ability would be cast at.
struct TargetingInfo {
    TargetingInfo() = default;
    TargetingInfo(Vec3 pos, bool valid) : valid(valid), pos(pos) {}
    explicit TargetingInfo(Unit& unit);

    bool valid = false;
    Vec3 pos;
    Ref<Unit> tgtUnit;
};

// The scene's abilities, the energy that pays for them and the choice of a target. Without a manager the energy is 0
// and stays so; the operations that take an index need one.
class AbilityManager final : public Component {
public:
    // Stands for the ability that waits for its target.
    static constexpr int Pending = -1;

    static bool IsEnabled() { return static_cast<bool>(instance); }
    static AbilityManager* GetInstance() { return instance.Get(); }
    static bool UseRscManagerForCost() { return instance && instance->useRscManagerForCost; }

    // Energy. Only regeneration keeps to the cap, and nothing keeps it above zero.
    static int GetRsc() { return instance ? instance->rsc : 0; }
    static int GetRscCap() { return instance ? instance->rscCap : 0; }
    static float GetRscRatio();
    static bool HasSufficientRsc(float value) { return value <= static_cast<float>(GetRsc()); }
    static void GainRsc(int value);
    static void SpendRsc(int value) { GainRsc(-value); }
    static void MultiplyRscCap(float mul);
    static void ModifyRscCap(int value);
    // Both add.
    static void ModifyRscRegen(float value);
    static void ModifyRscRegenMultiplier(float value);

    static std::vector<Ability>& GetAbilityList() { return instance->abilityList; }
    static Ability& GetAbility(int idx) { return GetAbilityList().at(static_cast<std::size_t>(idx)); }
    // It takes the place of the ability with `replacePrefabID`, or else comes last.
    static void AddAbility(int prefabID, int replacePrefabID = -1);
    static bool RequireTargetSelection(int idx) { return GetAbility(idx).requireTargetSelection; }
    static Ability::Status IsReady(int idx) { return GetAbility(idx).IsReady(); }

    static int GetPendingTargetAbilityIndex() { return instance ? instance->pendingTgtAbilityIdx : -1; }
    static bool InTargetSelectionMode() { return GetPendingTargetAbilityIndex() >= 0; }
    static void SelectAbility(int idx);
    static void ClearSelect();
    static TargetingInfo OnCursorDown(Vec2 pointer, int idx = Pending);
    // The pending ability ignores a cast that comes right after its selection. Readiness is not checked.
    static void ActivateAbility(int idx, Vec3 pos);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void Validate() const override;

    bool useRscManagerForCost = false;
    bool startWithFullRsc = true;
    int rsc = 0;
    int rscCap = 100;
    float rscRegenRate = 2; // per second
    std::vector<int> unavailablePrefabIDList;
    // For the abilities without one of their own: a template, and once awake its instance.
    Ref<SceneObject> tgtSelectIndicator;

private:
    Routine InitNextFrame();
    void SetRsc(int value);

    static inline auto& instance = ProcessWide<Ref<AbilityManager>>();

    std::vector<Ability> abilityList;
    float rscRegenMultiplier = 1;
    float rscRegenCache = 0;
    Ref<SceneObject> activeTgtSelectIndicator;
    int pendingTgtAbilityIdx = -1;
    double tgtSelectCooldown = 0; // the game time of the last selection

    FIELDS(AbilityManager, Component, useRscManagerForCost, startWithFullRsc, rsc, rscCap, rscRegenRate,
           unavailablePrefabIDList, tgtSelectIndicator)
};

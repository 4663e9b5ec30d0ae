/*
 * Runs the player's abilities: it fills the list from the database, regenerates energy, follows
 * the choice of a target and casts. The static methods work on the one `instance`, which
 * `OnCreated` sets. `SelectAbility` makes an ability pending and shows an indicator, which
 * `OnFrame` moves with the pointer until `ActivateAbility` or `ClearSelect` ends the selection.
 * Changes of energy go through `SetRsc`, which tells the listeners. An index is a position in the
 * list and also the `instanceID` that `Init` gives an ability.
 */
#include "units/abilities/AbilityManager.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "level_flow/CameraControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/Ability_DB.hpp"
#include "units/Unit.hpp"

namespace {

// The release of the tap that selected an ability must not cast it.
constexpr double SelectionGraceSeconds = 0.2;

// Terrain is part of the mask even when a unit is required, so that a ray that misses the units
// still yields a point for the indicator.
LayerMask TargetMask(const Ability& ability) {
    LayerMask mask = MaskOf(Vorn::GetLayerTerrain());
    if (!ability.requireUnitAsTarget) return mask;
    if (!ability.MustTargetFriendly()) mask |= MaskOf(Vorn::GetLayerCreep());
    if (!ability.MustTargetHostile()) mask |= MaskOf(Vorn::GetLayerTower());
    return mask;
}

} // namespace

TargetingInfo::TargetingInfo(Unit& unit) : valid(true), pos(unit.GetPos()), tgtUnit(unit) {}

float AbilityManager::GetRscRatio() {
    // A cap of 0 or less gives 0 instead of a division by zero.
    return GetRscCap() > 0 ? static_cast<float>(GetRsc()) / static_cast<float>(GetRscCap()) : 0;
}

void AbilityManager::GainRsc(int value) {
    if (instance) instance->SetRsc(instance->rsc + value);
}

void AbilityManager::MultiplyRscCap(float mul) {
    if (!instance) return;
    const int oldCap = instance->rscCap;
    instance->rscCap = static_cast<int>(RoundHalfEven(static_cast<float>(oldCap) * mul));
    // The energy moves by as much as the cap: 40 of 100, multiplied by 1.5, becomes 90 of 150.
    GainRsc(instance->rscCap - oldCap);
}

void AbilityManager::ModifyRscCap(int value) {
    if (!instance) return;
    instance->rscCap += value;
    // A raise adds its value to the energy, and a cut only trims what exceeds the new cap: 90 of
    // 100 becomes 110 of 120 after +20, but 80 of 80 after -20.
    instance->SetRsc(std::min(instance->rsc + std::max(value, 0), instance->rscCap));
}

void AbilityManager::ModifyRscRegen(float value) {
    if (instance) instance->rscRegenRate += value;
}

void AbilityManager::ModifyRscRegenMultiplier(float value) {
    if (instance) instance->rscRegenMultiplier += value;
}

void AbilityManager::AddAbility(int prefabID, int replacePrefabID) {
    if (!instance) return;
    const Ability* original = Ability_DB::GetPrefab(prefabID);
    if (!original) {
        LogWarning("There is no ability with prefabID {}", prefabID);
        return;
    }
    std::vector<Ability>& list = GetAbilityList();
    const auto replaced =
        replacePrefabID < 0 ? list.end() : std::ranges::find(list, replacePrefabID, &Ability::prefabID);
    // The position is taken before `emplace_back`, which invalidates iterators and may move the
    // abilities, so references to them must not be kept across this call. An id that is not in the
    // list leads to the end, and the ability is appended.
    const auto idx = static_cast<int>(replaced - list.begin());
    if (replaced == list.end()) list.emplace_back();
    // A pending ability that is being replaced loses its selection, since the choice of a target
    // was made for the old one.
    if (idx == GetPendingTargetAbilityIndex()) ClearSelect();

    Ability& added = GetAbility(idx) = original->Clone();
    added.Init(idx, instance->Owner());
    Vorn::OnNewAbility(added);
}

void AbilityManager::SelectAbility(int idx) {
    const Ability& ability = GetAbility(idx);
    if (!ability.requireTargetSelection) LogInfo("select ability that doesn't require target input");
    // This has to come before the new selection is stored: it hides the previous indicator and
    // resets the pending index.
    ClearSelect();

    const bool hasOwn = ability.tgtSelectIndicator && !ability.tgtSelectIndicator->IsDormant();
    SceneObject& indicator = hasOwn ? *ability.tgtSelectIndicator : *instance->tgtSelectIndicator;
    indicator.SetActive(true);
    // The scale follows the range with its perks as of now; a perk gained during the selection
    // does not resize the indicator.
    indicator.SetLocalScale(ability.GetAOERange());
    instance->activeTgtSelectIndicator = indicator;
    instance->pendingTgtAbilityIdx = idx;
    instance->tgtSelectCooldown = Time::Now();
}

void AbilityManager::ClearSelect() {
    if (!instance) return;
    if (instance->activeTgtSelectIndicator) instance->activeTgtSelectIndicator->SetActive(false);
    instance->pendingTgtAbilityIdx = -1;
}

TargetingInfo AbilityManager::OnCursorDown(Vec2 pointer, int idx) {
    if (idx < 0) idx = GetPendingTargetAbilityIndex();
    const Camera* camera = idx < 0 ? nullptr : CameraControl::GetMainCam();
    if (!camera) return {};

    const Ability& ability = GetAbility(idx);
    const auto hit = Physics::CastRay(camera->ScreenRay(pointer), Infinity, TargetMask(ability));
    if (!hit) return {};
    // A point on the ground is a valid target only for an ability that does not need a unit; the
    // point is returned either way.
    if (hit->object->Layer() == Vorn::GetLayerTerrain()) return {hit->point, !ability.requireUnitAsTarget};
    Unit* unit = hit->object->Get<Unit>();
    // An object on a unit layer without a `Unit` of its own gives its hit point, marked as
    // invalid.
    return unit ? TargetingInfo(*unit) : TargetingInfo(hit->point, false);
}

void AbilityManager::ActivateAbility(int idx, Vec3 pos) {
    if (idx < 0) {
        idx = GetPendingTargetAbilityIndex();
        // A pending index of 0 or more implies an instance, so `instance` may be used after the
        // first test. An index that the caller names outright skips the grace period.
        if (idx < 0 || Time::Now() - instance->tgtSelectCooldown < SelectionGraceSeconds) return;
    }
    LogInfo("_ActivateAbility");
    GetAbility(idx).Activate(pos);
    // The selection ends before listeners are told, so they no longer find the ability pending.
    ClearSelect();
    Vorn::OnActivateAbility(GetAbility(idx));
}

void AbilityManager::OnCreated() {
    instance = this;
    for (const Ability& ability : Ability_DB::GetList()) {
        // Both the manager's own list and the ability's `hideInInspector` can keep an ability out.
        // `AddAbility` checks neither.
        const bool unavailable = std::ranges::count(unavailablePrefabIDList, ability.prefabID) > 0;
        if (!unavailable && !ability.hideInInspector) abilityList.push_back(ability.Clone());
    }
    // The instance takes the place of the template in the same field, so the template itself is
    // not touched from here on.
    tgtSelectIndicator = Instantiate(*tgtSelectIndicator, &Owner());
    tgtSelectIndicator->SetActive(false);
}

void AbilityManager::OnFirstFrame() {
    StartRoutine(InitNextFrame());
}

void AbilityManager::OnFixedStep() {
    if (rsc < rscCap) {
        rscRegenCache += rscRegenRate * rscRegenMultiplier * Time::FixedStep;
        // Energy is whole, so fractions wait in the cache: at 1.3, one point is paid out and 0.3
        // stays. At the cap nothing accumulates, but the fraction already saved is kept.
        if (rscRegenCache > 1) {
            const float whole = std::floor(rscRegenCache);
            rscRegenCache -= whole;
            SetRsc(std::min(rsc + static_cast<int>(whole), rscCap));
        }
    }
    for (Ability& ability : abilityList) ability.IterateCooldown();
}

void AbilityManager::OnFrame() {
    // The position is used even if the target is invalid, so the indicator also follows the
    // pointer over ground where the ability cannot be cast.
    if (InTargetSelectionMode()) activeTgtSelectIndicator->SetPosition(OnCursorDown(Input::PointerPosition()).pos);
}

void AbilityManager::Validate() const {
    if (!tgtSelectIndicator) throw ContentError("the ability manager needs a tgtSelectIndicator");
}

Routine AbilityManager::InitNextFrame() {
    co_await NextFrame();
    // Called even when the value stays the same, so that listeners learn the starting energy.
    SetRsc(startWithFullRsc ? rscCap : rsc);
    int idx = 0;
    // Abilities added before this frame are initialised again, which resets their use count and
    // cooldown and numbers them by position.
    for (Ability& ability : abilityList) ability.Init(idx++, Owner());
}

void AbilityManager::SetRsc(int value) {
    rsc = value;
    Vorn::OnAbilityRscChanged(rsc);
}

/*
 * Carries a tower from placement through building, levelling or replacement to its sale or
 * destruction. One frame after its first, the tower sets its health and type and, unless it was
 * placed by hand, starts construction. Fixed steps then drive that construction; a new level, a
 * refund or a sold tower's removal takes effect when it completes, not when it is ordered.
 * `leftPlay` marks a tower that is off the board and stops further steps and a second removal.
 * Costs and build durations come from the `statsList` entry of a level, adjusted by perks.
 */
#include "units/UnitTower.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Time.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "units/batches/SingletonHolder.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"
#include "units/towers/StarRow.hpp"

void UnitTower::OnCreated() {
    Unit::OnCreated();
    // Dropped before anything counts or indexes the list, so that the upgrade options cover only
    // entries that exist.
    std::erase(upgradeTowerList, nullptr);
    if (weapon.numOfFireInOneShoot == 0) weapon.numOfFireInOneShoot = 1;
    SetStarByPrefabId();
}

void UnitTower::Validate() const {
    Unit::Validate();
    StarRow::Validate(Owner(), starSprites);
}

void UnitTower::SetStarByPrefabId() {
    StarRow::Show(*this, prefabID, starSprites);
}

void UnitTower::OnEnabled() {
    StartRoutine(JoinAimBatch());
}

// By the end of the frame the batches may be gone or the tower disabled, so both are checked after
// the wait. `OnDisabled` takes the tower out again.
Routine UnitTower::JoinAimBatch() {
    co_await EndOfFrame();
    SingletonHolder* batches = SingletonHolder::Instance();
    if (batches && IsRunning()) batches->rotateUnitToTargetJob->AddToList(*this);
}

void UnitTower::OnDisabled() {
    if (SingletonHolder* batches = SingletonHolder::Instance()) batches->rotateUnitToTargetJob->RemoveFromList(*this);
}

void UnitTower::OnFirstFrame() {
    StartRoutine(InitNextFrame());
}

Routine UnitTower::InitNextFrame() {
    co_await NextFrame();
    // The tower can leave the board during the wait; `Init` would then start a construction on a
    // removed tower.
    if (!leftPlay) Init();
}

void UnitTower::Init() {
    // A negative `instanceID` marks a tower placed by hand. It goes to `PreBuildTower` instead of
    // through `Build`, and a preview gets neither.
    const bool placedByHand = instanceID < 0;
    if (!isPreview && placedByHand) TowerManager::PreBuildTower(*this);
    if (!isPreview && !placedByHand) Build();
    if (isResource) cooldownRsc = Resolve(StatId::CD_Rsc);
    hp = GetFullHP();
    sh = GetFullSH();
    Vorn::OnNewUnit(*this);
    // An id set earlier stays, and an unset one (-1) becomes `prefabID`. `Upgrade` hands it on to
    // the successor.
    typeID = GetTypeID();
}

void UnitTower::SetBuildPoint(BuildPlatform* platform, int id) {
    buildPlatform = platform;
    nodeID = id;
}

void UnitTower::OnFixedStep() {
    if (isPreview || leftPlay) return;
    Unit::OnFixedStep();
    if (construction.Step(Time::FixedStep)) CompleteConstruction();
    RunFunctions();
}

void UnitTower::Build(bool isUpgrade) {
    // An upgrade is timed by the next level's duration, because `level` itself rises only in
    // `CompleteConstruction`.
    construction.Begin(isUpgrade ? ConstructState::Upgrade : ConstructState::Build,
                       GetBuildDuration(isUpgrade ? level + 1 : level));
    effectBuilding.Spawn(GetPos());
    animation.AnimPlayConstruct();
    Vorn::OnTowerConstructing(*this);
}

void UnitTower::Upgrade(int upgradeIdx) {
    if (GetUpgradeType() == UpgradeType::LevelUp) {
        RscManager::SpendRsc(GetUpgradeCost());
        return Build(true);
    }
    const Ref<UnitTower> successor = GetUpgradeTower(upgradeIdx);
    if (!successor) return;
    // The successor is built on this one's node, so a tower without a platform, or on a node that its platform does
    // not have, throws before anything has changed.
    BuildPlatform& platform = *buildPlatform;
    if (nodeID < 0 || static_cast<std::size_t>(nodeID) >= platform.GetNodeGraph().size()) {
        throw std::out_of_range(fmt::format("its platform has no node {}", nodeID));
    }
    // The node has to be given up before `BuildTower` uses it again. The path update is skipped,
    // since the successor takes the same node at once.
    LeaveBoard(false);
    // Detached, the platform is not destroyed along with the old tower below.
    if (TowerManager::UseFreeFormMode()) platform.Owner().SetParent(nullptr);
    TowerManager::BuildTower(*successor, platform, nodeID, true, true, GetTypeID());
    Destroy(Owner());
}

void UnitTower::Sell() {
    // A second order must not restart the countdown of a sale. A build or upgrade under way does
    // give way to the sale, and a level ordered that way is not gained.
    if (disableSelling || construction.State() == ConstructState::Sell) return;
    construction.Begin(ConstructState::Sell, BaseStats().sellDuration);
    animation.AnimPlayDeconstruct();
    Vorn::OnTowerConstructing(*this);
}

void UnitTower::CompleteConstruction() {
    if (construction.State() == ConstructState::Sell) {
        RscManager::GainRsc(GetSellValue());
        effectSold.Spawn(GetPos());
        // A sold tower goes at once, without the destruction effect or the loss of lives.
        return Destroyed(false, false);
    }
    effectBuilt.Spawn(GetPos());
    if (construction.State() == ConstructState::Upgrade) {
        // `BaseStats` follows `level`, so the health is read on both sides of the step. The tower
        // gains the difference and keeps its damage: at 60 of 100, a level with 150 leaves it at
        // 110. A lower base takes nothing away.
        const float hpBefore = BaseStats().hp;
        ++level;
        hp += std::max(BaseStats().hp - hpBefore, 0.f);
    }
}

void UnitTower::Destroyed(bool spawnEffDestroyed, bool destroyedByAttack) {
    // Without this, a second hit during the destruction animation would cost lives again.
    if (leftPlay) return;
    if (spawnEffDestroyed) effectDestroyed.Spawn(GetPos());
    if (destroyedByAttack && lifeCostOnDestroyed > 0) GameControl::LostLife(lifeCostOnDestroyed);
    // The object stays for the length of the animation, though it leaves the board right away.
    const float delay = destroyedByAttack ? animation.AnimPlayDestroyed() : 0;

    ClearAllEffect();
    LeaveBoard(true);
    // Placed under the tower, a free-form platform goes when the tower does, after the same delay.
    if (buildPlatform && TowerManager::UseFreeFormMode()) buildPlatform->Owner().SetParent(&Owner());
    Destroy(Owner(), delay);
}

void UnitTower::LeaveBoard(bool updatePath) {
    leftPlay = true;
    targeting.ClearTarget();
    TowerManager::RemoveTower(*this);
    if (buildPlatform) buildPlatform->RemoveTower(nodeID, updatePath);
}

UnitTower::UpgradeType UnitTower::GetUpgradeType() const {
    if (HasNextLevel()) return UpgradeType::LevelUp;
    return upgradeTowerList.empty() ? UpgradeType::None : UpgradeType::Replace;
}

int UnitTower::GetUpgradeOptionCount() const {
    // During a level-up the display level already counts the level to come. With three levels and
    // `level` at 1, it is 3 while upgrading, so the successors are counted; otherwise it is 2 and
    // the one option is the next level.
    return GetDisplayLevel() < std::ssize(statsList) ? 1 : static_cast<int>(upgradeTowerList.size());
}

UnitTower* UnitTower::GetUpgradeTower(int idx) const {
    const bool listed = idx >= 0 && idx < std::ssize(upgradeTowerList);
    return listed ? upgradeTowerList[static_cast<std::size_t>(idx)].Get() : nullptr;
}

bool UnitTower::ReadyForUpgrade(int idx) const {
    // Perks guard only the step to a successor, and only with `unlockUpgradeViaPerk` set.
    if (HasNextLevel() || !unlockUpgradeViaPerk) return true;
    const int count = static_cast<int>(upgradeTowerList.size());
    return std::ranges::count(PerkManager::GetTowerUpgradeUnlockedList(prefabID, count), idx) > 0;
}

std::vector<float> UnitTower::GetCost(int lvl) const {
    std::vector<float> cost = statsList.at(static_cast<std::size_t>(lvl < 0 ? level : lvl)).cost;
    RscManager::MatchRscList(cost, 0);
    RscManager::ApplyModifier(cost, PerkManager::GetModUnitCost(prefabID));
    RscManager::ApplyMultiplier(cost, PerkManager::GetMulUnitCost(prefabID));
    return cost;
}

std::vector<float> UnitTower::GetUpgradeCost(int idx) const {
    // A successor starts at its first level, hence its cost at 0. With neither a next level nor a
    // successor the list is empty.
    if (HasNextLevel()) return GetCost(level + 1);
    const UnitTower* successor = GetUpgradeTower(idx);
    return successor ? successor->GetCost(0) : std::vector<float>();
}

std::vector<float> UnitTower::GetSellValue() const {
    std::vector<float> value = BaseStats().sellValue;
    RscManager::ApplyMultiplier(value, RscManager::GetSellMultiplier());
    return value;
}

float UnitTower::ResolveWithPerks(StatId id, int lvl) const {
    const float base = statsList.at(static_cast<std::size_t>(lvl))[id];
    // The modifier is added before multiplying: 4 with a modifier of -1 and a multiplier of 0.5
    // gives 1.5, not 1.
    return (base + PerkManager::GetModUnit(id, prefabID)) * PerkManager::GetMulUnit(id, prefabID);
}

void UnitTower::AnimPlayIdle() {
    animation.Trigger("ToIddle");
    if (additionalAnimator && additionalClipIdle) additionalAnimator->SetTrigger("ToIdle");
}

float UnitTower::AnimPlayAttack() {
    if (additionalAnimator && additionalClipAttack) additionalAnimator->SetTrigger("Attack");
    animation.Trigger("Attack");
    return animation.animationAttackDelay;
}

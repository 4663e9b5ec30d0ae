/*
 * Checks the ability system against a running battle: energy, readiness, strikes, target selection
 * and the saving of perks and resources. The managers are called through static functions and
 * share one state, so the order of calls within a test matters and the numbers add up from step to
 * step. Time passes in RunFor, which lets energy grow, cooldowns end and delayed strikes land. The
 * last test starts from the plain fixture instead, because its data folder has to be in place
 * before the battle opens.
 */
#include "engine/physics/Collider.hpp"
#include "engine/storage/Preferences.hpp"
#include "level_flow/Vorn.hpp"
#include "support/FrameworkTest.hpp"
#include "units/abilities/AbilityManager.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/progress/TDSave.hpp"
#include "units/resources/RscManager.hpp"

namespace {

using Status = Ability::Status;

class AbilityTest : public FrameworkTest {
protected:
    AbilityTest() { Open(); }

    static std::pair<int, int> Energy() { return {AbilityManager::GetRsc(), AbilityManager::GetRscCap()}; }
};

// Regeneration gives 40 in 20.2 seconds, two a second. Doubling the cap from 100 to 200 also adds
// the gained 100 to what is there, 40 to 140. Lowering it by 130 leaves a cap of 70, and the
// energy is cut down to it.
TEST_F(AbilityTest, EnergyRegeneratesUpToACapThatPerksMove) {
    AbilityManager::SpendRsc(100);
    RunFor(20.2);
    EXPECT_EQ(Energy(), std::pair(40, 100));
    AbilityManager::MultiplyRscCap(2);
    EXPECT_EQ(Energy(), std::pair(140, 200));
    AbilityManager::ModifyRscCap(-130);
    RunFor(2);
    EXPECT_EQ(Energy(), std::pair(70, 70));
}

// Several reasons hold at once here, and the status names the first in the order of the title. The
// second Blizzard is activated while its status is InsufficientRsc and still counts as a use,
// which brings it to its limit of two.
TEST_F(AbilityTest, ReadinessNamesTheCooldownThenTheLimitThenThePrice) {
    AbilityManager::ActivateAbility(Blizzard, {});
    EXPECT_EQ(AbilityManager::GetAbility(Blizzard).GetUseLimitText(), "1/2");
    AbilityManager::SpendRsc(85);
    EXPECT_EQ(AbilityManager::IsReady(Blizzard), Status::OnCooldown);
    RunFor(0.2);
    EXPECT_EQ(AbilityManager::IsReady(Blizzard), Status::InsufficientRsc);
    AbilityManager::ActivateAbility(Blizzard, {});
    RunFor(0.2);
    EXPECT_EQ(AbilityManager::IsReady(Blizzard), Status::UseLimitReached);

    // From here the price comes out of the RscManager's resources instead of the energy.
    AbilityManager::GetInstance()->useRscManagerForCost = true;
    EXPECT_EQ(AbilityManager::IsReady(Meteor), Status::Ready);
    AbilityManager::ActivateAbility(Meteor, {});
    EXPECT_EQ(RscManager::GetResourceList(), (std::vector{85, 2}));
}

TEST_F(AbilityTest, AStrikeHitsItsAreaAfterItsDelayAndPerksChangeIt) {
    PerkManager::PurchasePerk(Starfall, false);
    // Equal bounds take the chance out of the damage, so that the perk's effect shows as exactly
    // 6.
    AbilityManager::GetAbility(Meteor).stats.damageMin = AbilityManager::GetAbility(Meteor).stats.damageMax = 2;
    const UnitCreep& first = AwaitCreep();
    const UnitCreep& second = *SpawnManager::GetCreepList()[1];
    Unit::GlobalSpeedMul = 0;
    const float full = first.hp;
    // One unit past the first creep on the side away from the second, so that the area takes in
    // one and misses the other.
    const Vec3 beyondFirst = first.GetPos() + Normalized(first.GetPos() - second.GetPos());

    AbilityManager::ActivateAbility(Meteor, beyondFirst);
    EXPECT_EQ(AbilityManager::GetRsc(), 85);
    RunFor(0.25);
    EXPECT_EQ(first.hp, full);
    RunFor(0.1);
    EXPECT_EQ(first.hp, full - 6);
    EXPECT_EQ(second.hp, full);

    AbilityManager::ActivateAbility(Mark, second.GetPos());
    EXPECT_EQ(second.hp, full) << "a custom ability deals nothing";
    // Aimed far from both creeps, yet the second is hit at once, without a delay.
    AbilityManager::ActivateAbility(Blizzard, {99, 0, 99});
    EXPECT_EQ(second.hp, full - 1);
    EXPECT_EQ(second.effects.List().at(0).srcType, Effect::SrcType::Ability);
}

TEST_F(AbilityTest, AnAbilityForUnitsTakesNeitherGroundNorABareCollider) {
    UnitCreep& creep = AwaitCreep();
    creep.Owner().Add<HitSphere>().radius = 4;
    AbilityManager::SelectAbility(Mark);
    EXPECT_EQ(AbilityManager::OnCursorDown(OnScreen(creep.GetTargetPoint())).tgtUnit, &creep);
    EXPECT_FALSE(AbilityManager::OnCursorDown(SlotPoint(0)).valid);
    EXPECT_TRUE(AbilityManager::OnCursorDown(SlotPoint(0), Meteor).valid);

    // A collider on the creeps' layer that belongs to no unit, set over the slot that is pointed
    // at next.
    SceneObject& rock = SceneObject::Create("Rock");
    rock.SetLayer(Vorn::GetLayerCreep());
    rock.SetPosition(TowerManager::SelectInfos()[0].GetPos());
    rock.Add<HitSphere>();
    EXPECT_FALSE(AbilityManager::OnCursorDown(SlotPoint(0)).valid);

    RunFor(0.1);
    AbilityManager::ActivateAbility(AbilityManager::Pending, {});
    EXPECT_TRUE(AbilityManager::InTargetSelectionMode()) << "too soon after the selection";
    RunFor(0.12);
    AbilityManager::ActivateAbility(AbilityManager::Pending, {});
    EXPECT_EQ(AbilityManager::GetAbility(Mark).useCount, 1);
    EXPECT_FALSE(AbilityManager::InTargetSelectionMode());
}

// The strike still deals its 4 after Mend has taken slot 0, and the list stays at three.
TEST_F(AbilityTest, ANewAbilityMayTakeThePlaceOfOneWhoseStrikeIsUnderWay) {
    const UnitCreep& creep = AwaitCreep();
    const float full = creep.hp;
    AbilityManager::ActivateAbility(Meteor, creep.GetPos());
    AbilityManager::AddAbility(Mend, Meteor);
    RunFor(0.4);
    EXPECT_EQ(creep.hp, full - 4);
    EXPECT_EQ(AbilityManager::GetAbility(0).name, "Mend");
    EXPECT_EQ(AbilityManager::GetAbilityList().size(), 3u);
}

using FrameworkProgressTest = FrameworkTest;

TEST_F(FrameworkProgressTest, WhatWasCarriedOverComesBackAfterARelaunch) {
    UseDataFolder();
    Open();
    EXPECT_TRUE(TDSave::LoadRsc().empty());
    PerkManager::PurchasePerk(Starfall, false);
    PerkManager::PurchasePerk(HeavyBolts);
    PerkManager::Instance()->Save();
    EXPECT_EQ(TDSave::LoadPerk(), (std::vector{4, 5})) << "in the order of the list";

    // Both caches are filled before SaveGeneralProgress, and what is read after the relaunch has
    // to come from the data folder.
    PerkManager::CachedProgress();
    RscManager::CachedRsc();
    TDSave::SaveGeneralProgress();
    Relaunch();
    Open();
    EXPECT_EQ(TDSave::LoadRsc(), (std::vector{100, -1}));
    EXPECT_EQ(Preferences::GetInt("Vorn_PerkID_1"), 5);
    EXPECT_EQ(PerkManager::Instance()->Load(), (std::vector{4, 5}));
    EXPECT_EQ(PerkManager::GetRsc(), 1);
}

} // namespace

/*
 * Follows towers through their life: building, levelling up, turning into another template,
 * selling and falling, and the work of the kinds that are not turrets. Each test places towers and
 * dummies by position, lets time run and reads hit points, resources or lives. The arena starts
 * with 100 resources and 10 lives, and the expected amounts are counted from there.
 */
#include "board/TowerManager.hpp"
#include "level_flow/GameControl.hpp"
#include "units/ArenaTest.hpp"
#include "units/combat/AttackInfo.hpp"
#include "units/resources/RscManager.hpp"

using testing::ElementsAre;

namespace {

class TowerTest : public ArenaTest {
protected:
    TowerTest() { Open(); }

    static int Resources() { return RscManager::GetResourceList().front(); }
};

// The stats text closes its own brace and opens another, which gives the tower a second level.
TEST_F(TowerTest, LevelsUpInPlaceAndSellsOnce) {
    // 0.04 s is a whole number of steps, so these timers land exactly on zero.
    const auto tower = Tower({}, R"("hp": 10 }, { "hp": 25, "cost": [30], "sellValue": [20], "buildDuration": 0.04,
        "sellDuration": 0.04)");
    tower->hp = 4;
    ASSERT_EQ(tower->GetUpgradeType(), UnitTower::UpgradeType::LevelUp);
    tower->Upgrade();
    EXPECT_TRUE(tower->InConstruction());
    // While under construction the tower keeps level 0 but already shows the coming one, counted
    // from 1, and offers no further upgrade.
    EXPECT_THAT((std::array{tower->level, tower->GetDisplayLevel(), tower->GetUpgradeOptionCount()}),
                ElementsAre(0, 2, 0));
    RunFor(1);
    EXPECT_THAT((std::array{tower->level, tower->GetDisplayLevel(), Resources()}), ElementsAre(1, 2, 70));
    // The 6 missing hit points stay missing: 10 - 4 = 6, and 25 - 6 = 19. The price of 30 has left
    // 70.
    EXPECT_EQ(tower->hp, 19);

    tower->Sell();
    // One step far longer than the 0.04 s sale must still finish it and pay the 20 just once.
    engine->Step(0.2);
    EXPECT_FALSE(tower);
    EXPECT_EQ(Resources(), 90);
}

TEST_F(TowerTest, AnUpgradeToAnotherTemplateKeepsTheSlotAndTheType) {
    WriteContent("Arena/Better.json", R"({ "components": { "UnitTower": { "prefabID": 4, "isTurret": false } } })");
    // The null entry is skipped, so Arena/Better is what the tower turns into.
    const auto sample = Tower({}, "", R"("prefabID": 3, "upgradeTowerList": [null, "Arena/Better"])");
    const SelectInfo& slot = TowerManager::SelectInfos()[1];
    const Ref<UnitTower> tower = TowerManager::BuildTower(*sample, *slot.platform, slot.nodeID);
    tower->Upgrade();
    Step(3);
    EXPECT_FALSE(tower);
    slot.GetTower()->Upgrade(); // it has no option
    Step();
    ASSERT_TRUE(slot.GetTower());
    // The new tower has its template's prefabID, 4, but keeps the type id 3 of the one first built
    // on the slot.
    EXPECT_THAT((std::array{slot.GetTower()->prefabID, slot.GetTower()->GetTypeID()}), ElementsAre(4, 3));
}

// The upgrade has to fail before it alters anything: the old tower stays in the active list, stays
// alive and goes on hurting the dummy.
TEST_F(TowerTest, AnUpgradeWithNowhereToBuildChangesNothing) {
    WriteContent("Arena/Better.json", R"({ "components": { "UnitTower": { "prefabID": 4, "isTurret": false } } })");
    const auto creep = Dummy({1, 0, 0});
    // Off the board, then on a node that its platform does not have.
    for (const int node : {-1, 999}) {
        SCOPED_TRACE(node);
        const auto tower = Tower({}, "", R"("upgradeTowerList": ["Arena/Better"])");
        if (node >= 0) tower->SetBuildPoint(TowerManager::SelectInfos()[1].platform.Get(), node);
        const float hpBefore = creep->hp;
        EXPECT_THROW(tower->Upgrade(), std::logic_error);
        RunFor(1.5);
        ASSERT_TRUE(tower);
        EXPECT_THAT(TowerManager::GetActiveTowerList(), ElementsAre(tower));
        EXPECT_LT(creep->hp, hpBefore) << "it fights on";
        // The first tower is removed so that the next pass finds only its own in the active list.
        if (node < 0) tower->Destroyed(false, false);
    }
}

// Two pulses of 7 fit into 1.5 s, hence 986. The flier shares a spot with first and is spared only
// by its group; far is out of range.
TEST_F(TowerTest, AnAreaTowerPulsesOnItsTargetGroup) {
    Tower({}, R"("damageMin_AOE": 7, "damageMax_AOE": 7)",
          R"("isTurret": false, "isAOE": true, "targetGroup": "Ground")");
    const auto first = Dummy({1, 0, 0}), second = Dummy({0, 0, 2}), far = Dummy({3, 0, 0});
    const auto flier = Dummy({1, 0, 0}, "", R"("flying": true)");
    RunFor(1.5);
    EXPECT_THAT((std::array{first->hp, second->hp, far->hp, flier->hp}), ElementsAre(986, 986, 1000, 1000));
}

// A mine hurts one unit at a time: of the two on the same spot, second keeps its 1000 and the mine
// is gone. With destroyOnTrigger off it stays and goes off again, 2 * 9 = 18 in 1.5 s.
TEST_F(TowerTest, AMineGoesOffUnderTheFirstCreep) {
    const std::string_view stats = R"("damageMin_Mine": 9, "damageMax_Mine": 9)";
    const auto single = Tower({2, 0, 0}, stats, R"("isTurret": false, "isMine": true)");
    const auto lasting = Tower({5, 0, 0}, stats, R"("isTurret": false, "isMine": true, "destroyOnTrigger": false)");
    const auto first = Dummy({2, 0, 0}), second = Dummy({2, 0, 0}), third = Dummy({5, 0, 0});
    RunFor(1.5);
    EXPECT_THAT((std::array{first->hp, second->hp, third->hp}), ElementsAre(991, 1000, 982));
    EXPECT_FALSE(single);
    EXPECT_TRUE(lasting);
}

// The first payment comes after a full cooldown, so 2.5 s bring two payments of 3; paying at once
// would make three.
TEST_F(TowerTest, AResourceTowerPaysAfterEachCooldown) {
    Tower({}, R"("rscGain": [3])", R"("isTurret": false, "isResource": true)");
    RunFor(2.5);
    EXPECT_EQ(Resources(), 106);
}

// Two supporters of one kind do not add up: 18 is the value with one or both standing, for towers
// built before and after them alike. The damage reduction of 0.8 is raised too but stops at 1.
TEST_F(TowerTest, SupportLastsWhileOneOfItsKindStands) {
    const auto supporter = [this](Vec3 position) {
        return Tower(position, R"("effectOnHitIDList_Support": [3, 4])",
                     R"("prefabID": 9, "isTurret": false, "isSupport": true)");
    };
    const auto before = Tower({1, 0, 0}, R"("damageMin": 10, "dmgReduc": 0.8)");
    const auto first = supporter({}), second = supporter({});
    const auto after = Tower({-1, 0, 0}, R"("damageMin": 10)"), far = Tower({3, 0, 0}, R"("damageMin": 10)");
    const auto damages = [&] {
        RunFor(2);
        return std::array{before->Resolve(StatId::DmgMin), after->Resolve(StatId::DmgMin),
                          far->Resolve(StatId::DmgMin)};
    };
    EXPECT_THAT(damages(), ElementsAre(18, 18, 10));
    EXPECT_EQ(before->GetDmgReduction(), 1);

    first->Destroyed();
    EXPECT_THAT(damages(), ElementsAre(18, 18, 10));
    EXPECT_EQ(Logged(LogLevel::Info, "True   9  9"), 0);
    second->Destroyed();
    EXPECT_THAT(damages(), ElementsAre(10, 10, 10));
    // The lines appear only when the last supporter goes: two effects on each of two towers.
    EXPECT_EQ(Logged(LogLevel::Info, "True   9  9"), 4);
}

// Both supporters share prefabID 9 but give different effects by level. Destroying the one at
// level 1 must leave the effect of level 0 in place.
TEST_F(TowerTest, SupportEndsForItsOwnLevelAlone) {
    const auto supporter = [this](int level) {
        return Tower({}, R"("effectOnHitIDList_Support": [3] }, { "effectOnHitIDList_Support": [4])",
                     fmt::format(R"("prefabID": 9, "level": {}, "isTurret": false, "isSupport": true)", level));
    };
    const auto tower = Tower({1, 0, 0});
    supporter(0);
    supporter(1)->Destroyed();
    Step(2);
    EXPECT_THAT(tower->effects.List(), ElementsAre(testing::Field(&Effect::prefabID, Might)));
}

// The attack already brings the tower down, so the second call to Destroyed must not charge again:
// 10 - 3 = 7 lives.
TEST_F(TowerTest, FallingToAnAttackCostsLifeOnce) {
    const auto tower = Tower({}, "", R"("lifeCostOnDestroyed": 3)");
    tower->ApplyAttack(AttackInfo(50));
    tower->Destroyed();
    EXPECT_EQ(GameControl::GetLife(), 7);
    EXPECT_TRUE(TowerManager::GetActiveTowerList().empty());
}

} // namespace

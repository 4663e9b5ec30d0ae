/*
 * Checks what bought perks change: unit stats, on-hit effects, ability and perk prices, resource
 * gains, lives and tower upgrades. A test writes its perk database first, opens the arena or a
 * scene of its own, buys perks and reads the result through PerkManager, RscManager or a unit.
 * Additions are applied before factors, and a perk without effType acts as a factor. Later tests
 * load a second scene to see what the managers carry over.
 */
#include "engine/scene/Scenes.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "units/ArenaTest.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"

using testing::ElementsAre;
using Amounts = std::vector<float>;

namespace {

class PerkTest : public ArenaTest {
protected:
    // The database is written before Open so that the arena starts with these perks. Doubled
    // braces are literal ones for fmt; those inside perks need no doubling, because the text is
    // passed as an argument.
    void OpenWith(std::string_view perks) {
        WriteContent("DB/PerkDB.json", fmt::format(R"({{ "type": "Perk_DB", "perkList": [{}] }})", perks));
        Open();
        Step();
    }
    // PurchasePerk takes a position in the perk list, whereas GetPerk takes a prefabID. Perks are
    // bought in list order and each purchase must succeed, so their prices have to fit the points
    // at hand.
    static void BuyAll() {
        for (int i = 0; i < std::ssize(PerkManager::GetPerkList()); ++i) EXPECT_TRUE(PerkManager::PurchasePerk(i));
    }
    static std::vector<int> IDsOf(const std::vector<Effect>& effects) {
        std::vector<int> ids;
        for (const Effect& effect : effects) ids.push_back(effect.prefabID);
        return ids;
    }
};

// Perk 1 multiplies and reaches only prefabID 4; perk 2 adds and reaches all towers. The cost
// shows the order: (30 + 10) * 0.5 = 20, where multiplying first would give 25. The hit points go
// from the default 5 to 8, the current ones along with the full ones.
TEST_F(PerkTest, EffectsAndPerksAddBeforeTheyMultiply) {
    OpenWith(
        R"({ "prefabID": 1, "type": "ModifyTower", "towerPIDList": [4], "effect": { "stats": { "damageMin": 1.5, "cost": [0.5] } } },
        { "prefabID": 2, "type": "ModifyTower", "applyToAll": true, "effect": { "stats": { "hp": 3, "cost": [10] } }, "effType": "Modifier" })");
    const auto tower = Tower({}, R"("damageMin": 10, "cost": [30])", R"("prefabID": 4)"),
               other = Tower({}, R"("damageMin": 10)");
    BuyAll();
    tower->ApplyEffect(Effect::WithID(Might));
    tower->ApplyEffect(Effect::WithID(Haste));
    EXPECT_FLOAT_EQ(tower->Resolve(StatId::DmgMin), 27);
    EXPECT_EQ(other->Resolve(StatId::DmgMin), 10);
    EXPECT_THAT((std::array{tower->hp, tower->GetFullHP(), tower->GetCooldown()}), ElementsAre(8, 8, 1));
    EXPECT_THAT(tower->GetCost(), ElementsAre(20));

    DestroyNow(PerkManager::Instance()->Owner());
    EXPECT_EQ(other->GetFullHP(), 5) << "ids that outlive their manager are skipped";
}

// An omitted costMul counts as 1 even for a Modifier perk, where it is added. Ability 0 is reached
// only by the first two perks and gets 1 and 1; ability 5 gets 1 + 2.5 = 3.5 and 1 * 0.5 = 0.5.
TEST_F(PerkTest, AnAbilityPerksCostValueIsOneUnlessContentNamesIt) {
    OpenWith(R"({ "prefabID": 1, "type": "ModifyAbility", "applyToAll": true, "effType": "Modifier" },
        { "prefabID": 2, "type": "ModifyAbility", "applyToAll": true },
        { "prefabID": 3, "type": "ModifyAbility", "abilityPIDList": [5], "effType": "Modifier", "costMul": 2.5 },
        { "prefabID": 4, "type": "ModifyAbility", "abilityPIDList": [5], "costMul": 0.5 })");
    BuyAll();
    EXPECT_THAT((std::array{PerkManager::GetModAbilityCost(0), PerkManager::GetMulAbilityCost(0),
                            PerkManager::GetModAbilityCost(5), PerkManager::GetMulAbilityCost(5)}),
                ElementsAre(1, 1, 3.5, 0.5));
}

// Slow lasts 2 s, so the two ModifyEffect perks make it (2 + 1) * 2 = 6; multiplying first would
// give 5. What a perk leaves out stays as it was, such as the speed of 0.5. For prefabID 7 the
// override drops both the tower's own Slow and the Poison from perk 1. Tower perks leave a creep's
// effects alone.
TEST_F(PerkTest, PerksChangeOnHitEffects) {
    OpenWith(
        R"({ "prefabID": 1, "type": "ModifyTower", "applyToAll": true, "effect": { "stats": { "effectOnHitIDList": [1] } } },
        { "prefabID": 2, "type": "ModifyEffect", "effectPIDList": [0], "effect": { "duration": 2, "stun": true } },
        { "prefabID": 3, "type": "ModifyEffect", "effectPIDList": [0], "effType": "Modifier", "effect": { "duration": 1 } },
        { "prefabID": 4, "type": "ModifyTower", "towerPIDList": [7],
          "effect": { "stats": { "effectOnHitIDList": [2], "overrideExistingEffect": true } } })");
    const std::string_view stats = R"("effectOnHitIDList": [0])";
    const auto tower = Tower({}, stats), overridden = Tower({}, stats, R"("prefabID": 7)");
    EXPECT_EQ(tower->GetEffectOnHit()[0].duration, 2);

    BuyAll();
    const std::vector<Effect> effects = tower->GetEffectOnHit();
    ASSERT_THAT(IDsOf(effects), ElementsAre(Slow, Poison));
    EXPECT_THAT((std::array{effects[0].duration, effects[0].stats.speed, effects[1].duration}),
                ElementsAre(6, 0.5f, 2));
    EXPECT_TRUE(effects[0].stun);
    EXPECT_THAT(IDsOf(overridden->GetEffectOnHit()), ElementsAre(Stun));
    EXPECT_THAT(IDsOf(Creep(stats)->GetEffectOnHit()), ElementsAre(Slow));
}

TEST_F(PerkTest, ConditionsAndPriceGuardAPurchase) {
    OpenWith(
        R"({ "prefabID": 7, "name": "Seven", "cost": 8, "type": "GainLife", "gain": 2.9 }, { "prefabID": 9, "name": "Nine", "cost": 8 },
        { "prefabID": 1, "prereq": [7, 9], "minPerkCount": 3, "minWave": 4, "minLevel": 2 })");
    Perk& last = *PerkManager::GetPerk(1);
    // The status is refreshed before the reason is read, so each call reflects the purchases and
    // limits of that moment.
    const auto reason = [&] {
        last.UpdateStatus();
        return last.GetDespUnavailable();
    };
    std::string message;
    Vorn::onPopupMessageE.Connect([&](const std::string& text) { message = text; });

    // Only the first unmet condition is reported, in the order prerequisites, perk count, wave,
    // level, so each one is met in turn to uncover the next.
    EXPECT_EQ(reason(), "require Seven, Nine");
    // Seven costs 8 of 10 points, and the 2 left cannot pay for Nine. Its gain of 2.9 adds only 2
    // lives, 10 to 12.
    EXPECT_TRUE(PerkManager::PurchasePerk(0));
    EXPECT_FALSE(PerkManager::PurchasePerk(1));
    EXPECT_EQ(message, "Insufficient Resource");
    EXPECT_THAT((std::array{PerkManager::GetRsc(), GameControl::GetLife()}), ElementsAre(2, 12));
    EXPECT_EQ(reason(), "require Nine");
    // Passing false gets Nine although the points do not cover it.
    PerkManager::PurchasePerk(1, false);
    EXPECT_EQ(reason(), "available after 3 perks has been purchased");
    last.minPerkCount = 2;
    EXPECT_EQ(reason(), "available after wave 4");
    last.minWave = 1;
    EXPECT_EQ(reason(), "available in later game");
}

// Starting from 100, a kill takes both kinds of perk: (10 + 1 + 1 + 1) * 2 * 1.5 = 39, with the
// 1.9 counted as 1. Income from a tower takes only the RscGain perks: (10 + 1 + 1) * 2 = 24.
TEST_F(PerkTest, GainBonusesCountByWhereTheGainComesFrom) {
    OpenWith(R"({ "prefabID": 1, "type": "RscGain", "effType": "Modifier", "gain": 1, "gainList": [1.9] },
        { "prefabID": 2, "type": "RscGainCreepDestroyed", "effType": "Modifier", "gain": 1 },
        { "prefabID": 3, "type": "RscGain", "gain": 2 }, { "prefabID": 4, "type": "RscGainCreepDestroyed", "gain": 1.5 })");
    BuyAll();
    RscManager::GainRsc(Amounts{10}, GainType::CreepKilled);
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(139));
    RscManager::GainRsc(Amounts{10}, GainType::RscTower);
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(163));
}

// Perk 1 works before anything is bought, as its autoUnlockOnWave is 1, and the repeated 2 in its
// list shows up once. Buying both still lists each perk once. Perk 2 opens all 3 options of tower
// 5, while tower 6 has none.
TEST_F(PerkTest, PerksUnlockUpgradesAndThemselves) {
    OpenWith(
        R"({ "prefabID": 1, "type": "UnlockTowerUpgrade", "towerPIDList": [5], "towerUpgradeList": [2, 2], "autoUnlockOnWave": 1 },
        { "prefabID": 2, "type": "UnlockTowerUpgrade", "towerPIDList": [5], "unlockAllUpgrade": true, "autoUnlockOnWave": 2 })");
    EXPECT_THAT(PerkManager::GetTowerUpgradeUnlockedList(5, 3), ElementsAre(2));
    BuyAll();
    EXPECT_THAT(PerkManager::GetPurchasedPrefabIDList(), ElementsAre(1, 2));
    EXPECT_THAT(PerkManager::GetTowerUpgradeUnlockedList(5, 3), ElementsAre(0, 1, 2));
    EXPECT_THAT(PerkManager::GetTowerUpgradeUnlockedList(6, 3), ElementsAre());
}

// The database defines two resources, so the third starting amount is dropped. After the gain they
// stand at 11 and 12, but the second has enableCarry off and starts again at 2 in the reloaded
// scene. The perk points return as 9 - 4 = 5, and the bought perk still doubles hit points.
TEST_F(PerkTest, PointsPerksAndMarkedResourcesCarryOver) {
    WriteContent("DB/RscDB.json", R"({ "type": "Rsc_DB", "rscList": [{}, { "enableCarry": false }] })");
    WriteContent("DB/PerkDB.json", R"({ "type": "Perk_DB", "perkList": [
        { "prefabID": 1, "cost": 4, "type": "ModifyTower", "applyToAll": true, "effect": { "stats": { "hp": 2 } } }] })");
    WriteContent("Scenes/Camp.json", R"({ "objects": [{ "name": "Managers", "components": {
        "RscManager": { "carryOver": true, "rscList": [1, 2, 3] }, "PerkManager": { "carryOver": true, "rsc": 9 } } }] })");
    LoadScene("Camp");
    BuyAll();
    RscManager::GainRsc(Amounts{10, 10});
    // Both managers store their state here, before the scene that holds them is replaced.
    RscManager::CachedRsc();
    PerkManager::CachedProgress();

    LoadScene("Camp");
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(11, 2));
    EXPECT_EQ(PerkManager::GetRsc(), 5);
    EXPECT_EQ(PerkManager::GetMulUnit(StatId::HP, 0), 2);
}

TEST_F(PerkTest, APricePerkChangesNothingUntilItHasFactorsOrOnceItIsGone) {
    OpenWith(R"({ "prefabID": 1, "type": "ModifyPerkCost", "perkPIDList": [2] },
        { "prefabID": 2, "cost": 5, "costRsc": [30] })");
    const auto expectPrice = [](int points, float amount) {
        EXPECT_EQ(PerkManager::GetPerk(2)->GetPurchaseCost(), points);
        EXPECT_THAT(PerkManager::GetPerk(2)->GetPurchaseCostRsc(), ElementsAre(amount));
    };
    PerkManager::PurchasePerk(0);
    expectPrice(5, 30);
    // The factors are plain callbacks on the perk, one for points and one for resources. With 0.5
    // the price of 5 becomes 2.5 and is charged as 2, and 30 becomes 15.
    PerkManager::GetPerk(1)->GetCostMul = [](int) { return 0.5f; };
    PerkManager::GetPerk(1)->GetCost = [](int) { return Amounts{0.5f}; };
    expectPrice(2, 15);

    // The new scene makes perk 1 unavailable, so its factors must no longer reach the price of
    // perk 2.
    WriteContent("Scenes/Later.json", R"({ "objects": [{ "name": "Managers", "components": {
        "RscManager": {}, "PerkManager": { "unavailablePrefabIDList": [1] } } }] })");
    LoadScene("Later");
    expectPrice(5, 30);
}

// In a scene with inGameScene off the perk can be bought but the 3 lives pass through unchanged.
// In the next scene they become 3 * 2.5 = 7.5, rounded to 8, and the points left are 5 rather than
// the 9 that scene sets.
TEST_F(PerkTest, APerkBoughtInAMenuTakesEffectInTheNextBattle) {
    WriteContent("DB/PerkDB.json", R"({ "type": "Perk_DB", "perkList": [
        { "prefabID": 1, "cost": 4, "type": "LifeGainWaveCleared", "gain": 2.5 }] })");
    for (const auto& [name, inGame] : {std::pair("Menu", false), std::pair("Field", true)}) {
        WriteContent(fmt::format("Scenes/{}.json", name),
                     fmt::format(R"({{ "objects": [{{ "name": "Managers", "components": {{
            "RscManager": {{}}, "PerkManager": {{ "carryOver": true, "rsc": 9, "inGameScene": {} }} }} }}] }})",
                                 inGame));
    }
    LoadScene("Menu");
    BuyAll();
    EXPECT_EQ(PerkManager::GetLifeGainOnWaveCleared(3), 3);
    LoadScene("Field");
    EXPECT_EQ(PerkManager::GetLifeGainOnWaveCleared(3), 8);
    EXPECT_EQ(PerkManager::GetRsc(), 5);
}

TEST_F(PerkTest, ResourcesAreWholeAndNeverOverdrawn) {
    // No scene has been loaded yet: the gain must be harmless, and even an empty price must be
    // refused.
    RscManager::GainRsc(Amounts{1});
    EXPECT_FALSE(RscManager::SpendRsc(Amounts{})) << "there is no manager yet";

    WriteContent("Scenes/Mint.json",
                 R"({ "objects": [{ "name": "Manager", "components": { "RscManager": { "rscList": [4] } } }] })");
    LoadScene("Mint");
    int changes = 0;
    Vorn::onRscChangedE.Connect([&](const std::vector<int>&) { ++changes; });
    // Together these gains take the 4 to exactly 10. The price of 10.4 is therefore refused, not
    // cut to 10, and a spend of 10 leaves nothing. Four of the six calls raise the event.
    for (Amounts gain : {Amounts{2.5f}, Amounts{3.5f}, Amounts{-0.5f}, Amounts{1, 1}}) RscManager::GainRsc(gain);
    EXPECT_FALSE(RscManager::SpendRsc(Amounts{10.4f}));
    EXPECT_TRUE(RscManager::SpendRsc(Amounts{10}));
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(0));
    EXPECT_EQ(changes, 4);

    Scenes::Find<RscManager>()->regenerateRsc = true;
    // The 6 gained in 2.1 s fit a rate of 2 * (1 + 0.5) = 3 a second, with the factor counted on
    // top of 1.
    RscManager::ModifyRegenModRate({2});
    RscManager::ModifyRegenMulRate({0.5f});
    RunFor(2.1);
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(6));
    // A gain beyond the range of int stops at its maximum instead of overflowing.
    RscManager::GainRsc(Amounts{6e10f});
    EXPECT_THAT(RscManager::GetResourceList(), ElementsAre(std::numeric_limits<int>::max()));
}

} // namespace

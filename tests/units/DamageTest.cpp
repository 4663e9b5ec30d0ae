/*
 * Checks what an attack or effect does to the unit that receives it. Most tests place units in the
 * arena, strike by hand or let time run, and compare hit points, shield, speed or the floating
 * texts with sums worked out beforehand. Default stats deal 2 damage and a Dummy starts with 1000
 * hit points, which is where many of the expected numbers come from. The last two tests cover unit
 * data that is corrected or refused on load.
 */
#include "engine/scene/Resources.hpp"
#include "level_flow/GameControl.hpp"
#include "units/ArenaTest.hpp"
#include "units/combat/AttackInfo.hpp"

using testing::ElementsAre;

namespace {

class DamageTest : public ArenaTest {
protected:
    DamageTest() { Open(); }

    // A tower that attacks only when it is told to.
    Ref<UnitTower> Attacker(std::string_view stats, int prefabID = 0) {
        // With isTurret off the tower does not fire by itself, so the hits in a test are the ones
        // Strike delivers.
        return Tower({}, stats, fmt::format(R"("isTurret": false, "prefabID": {})", prefabID));
    }
    static void Strike(Unit& source, Unit& target) {
        target.ApplyAttack(AttackInfo(source, target, AttackType::Turret, true));
    }
};

// Each slot is filled with its own index through operator[], then a few named fields are read
// back. If the order of the ids and that of the fields drift apart, the landmarks behind that
// point hold the wrong number.
TEST(StatsTest, EveryIdNamesItsField) {
    Stats stats;
    for (std::size_t i = 0; i < StatCount; ++i) stats[static_cast<StatId>(i)] = static_cast<float>(i);
    using enum StatId;
    const std::pair<StatId, float> landmarks[] = {{HP, stats.hp},
                                                  {CritReduc, stats.critReduc},
                                                  {CD, stats.cooldown},
                                                  {CD_AOE, stats.cooldown_AOE},
                                                  {AOE_Mine, stats.aoeRange_Mine},
                                                  {CD_Rsc, stats.cooldown_Rsc}};
    for (const auto& [id, value] : landmarks) EXPECT_EQ(value, static_cast<float>(id));
}

// Halves round to the even neighbour, 12.5 to 12 and 13.5 to 14, and 6e10 must survive although it
// is too large for a 32-bit int. A chance of 2 makes a critical hit or a dodge certain, which
// keeps the cases free of luck: the default 2 times critMultiplier 3 gives 6. An infinite
// critReduc takes that hit to 0, not back to the plain 2.
TEST_F(DamageTest, RollsFollowTheFormula) {
    const struct {
        const char* attacker;
        const char* target;
        float damage;
    } cases[] = {
        {R"("damageMin": 10, "damageMax": 10)", R"("armorType": 1, "dmgReduc": 0.2)", 12},
        {R"("damageMin": 10, "damageMax": 10)", R"("armorType": 3, "dmgReduc": -0.3)", 10},
        {R"("damageMin": 12.5, "damageMax": 12.5)", "", 12},
        {R"("damageMin": 13.5, "damageMax": 13.5)", "", 14},
        {R"("damageMin": 6e10, "damageMax": 6e10)", "", 6e10f},
        {R"("critChance": 2, "critMultiplier": 3)", "", 6},
        {R"("critChance": 2, "critMultiplier": 3)", R"("critReduc": "inf")", 0},
        {"", R"("dodge": 2)", 0},
    };
    for (const auto& [attacker, target, damage] : cases) {
        const AttackInfo attack(*Attacker(attacker), *Dummy({}, target), AttackType::Turret, true);
        EXPECT_FLOAT_EQ(attack.damage, damage) << attacker << " against " << target;
    }
}

// The boost counts only for what gets past the shield. The first 12 leaves 17 - 12 = 5 of it; the
// second spends those 5, and the remaining 7 are doubled to 14, so 1000 becomes 986. The texts
// still show 12 both times.
TEST_F(DamageTest, TheShieldTakesItFirstAndTheBoostDoublesTheRest) {
    const auto creep = Dummy({}, R"("sh": 17, "shRegen": 10, "shStagger": 1)");
    GameControl::isDoubleDamage = true;
    creep->ApplyAttack(AttackInfo(12));
    EXPECT_EQ(Vec2(creep->sh, creep->hp), Vec2(5, 1000));
    creep->ApplyAttack(AttackInfo(12));
    EXPECT_EQ(Vec2(creep->sh, creep->hp), Vec2(0, 986));

    // Regeneration waits for shStagger, 1 s after the last hit. At 0.9 s the shield is still
    // empty; at 2 s it has had about one second at 10 a second.
    RunFor(0.9);
    EXPECT_EQ(creep->sh, 0);
    RunFor(1.1);
    EXPECT_NEAR(creep->sh, 10, 0.5);

    // Negative damage heals but stops at full hit points: 986 + 20 ends at 1000, while the text
    // shows the whole +20.
    creep->ApplyAttack(AttackInfo(-20));
    EXPECT_EQ(creep->hp, 1000);
    creep->canBeAttacked = false;
    creep->ApplyAttack(AttackInfo(5000));
    EXPECT_THAT(texts, ElementsAre("12", "12", "+20", "immuned"));
}

TEST_F(DamageTest, SplashReachesNeighboursUnlessItsTowerIsGone) {
    const auto tower = Attacker(R"("aoeRange": 2)");
    // The splash radius of 2 is measured from the target at x = 1, not from the tower: near is
    // exactly 2 away and is hit, far is 3 away and is not.
    const auto target = Dummy({1, 0, 0}), near = Dummy({3, 0, 0}), far = Dummy({4, 0, 0});
    Strike(*tower, *target);
    EXPECT_THAT((std::array{target->hp, near->hp, far->hp}), ElementsAre(998, 998, 1000));

    // The attack is created while the tower lives and lands after it is gone. The target still
    // loses its 2, but near stays at 998 because the splash needs the tower.
    const AttackInfo inFlight(*tower, *target, AttackType::Turret, true);
    DestroyNow(tower->Owner());
    target->ApplyAttack(inFlight);
    EXPECT_THAT((std::array{target->hp, near->hp}), ElementsAre(996, 998));
}

// Slow halves the speed for 2 s. Towers with different prefabIDs count as different sources, so
// two of them give 0.5 * 0.5 = 0.25, and each running effect adds one child object to the creep.
TEST_F(DamageTest, EffectsStackBySourceAndRunOut) {
    const auto first = Attacker(R"("effectOnHitIDList": [0])", 1), second = Attacker(R"("effectOnHitIDList": [0])", 2);
    const auto creep = Creep(R"("hp": 100, "speed": 1)");
    const auto immune = Creep(R"("hp": 100, "speed": 1)", R"("effectImmunityList": [0])");
    const int children = creep->Owner().ChildCount();
    Strike(*first, *immune);
    Strike(*first, *creep);
    Strike(*second, *creep);
    EXPECT_EQ(immune->GetSpeed(), 1);
    EXPECT_EQ(creep->GetSpeed(), 0.25f);
    EXPECT_EQ(creep->Owner().ChildCount(), children + 2);

    // A second hit from the same source renews its effect instead of adding a third. The one from
    // second ends at 2 s, the renewed one at 3 s, so the checks at 2.1 s and 3.1 s see 0.5 and
    // then 1.
    RunFor(1);
    Strike(*first, *creep);
    EXPECT_EQ(creep->GetSpeed(), 0.25f);
    RunFor(1.1);
    EXPECT_EQ(creep->GetSpeed(), 0.5f) << "the refreshed one alone is left";
    RunFor(1);
    EXPECT_EQ(creep->GetSpeed(), 1);
    EXPECT_EQ(creep->Owner().ChildCount(), children);
}

// With shRegen at 0 the emptied shield cannot refill before the check, and 7 hit points are lost
// behind it. The frail creep shows that damage over time can kill and is counted as a death.
TEST_F(DamageTest, DamageOverTimeMeetsArmourAndShieldAndKills) {
    const auto armoured = Dummy({}, R"("armorType": 1, "sh": 3, "shRegen": 0)");
    const auto frail = Creep(R"("hp": 5)");
    GameControl::isDoubleDamage = true;
    armoured->ApplyEffect(Effect::WithID(Poison));
    frail->ApplyEffect(Effect::WithID(Poison));
    RunFor(3);
    EXPECT_EQ(armoured->sh, 0);
    EXPECT_NEAR(armoured->hp, 993, 0.15);
    EXPECT_EQ(deaths, 1);
}

TEST_F(DamageTest, AStunStopsWalkingAndShooting) {
    const auto tower = Tower({0, 0, 1}, R"("attackRange": 20)");
    const auto creep = Creep(R"("hp": 100)");
    tower->ApplyEffect(Effect::WithID(Stun));
    creep->ApplyEffect(Effect::WithID(Stun));
    RunFor(1.9);
    EXPECT_EQ(creep->GetPos(), Vec3());
    EXPECT_EQ(creep->hp, 100);
    // The stun ends between 1.9 s and 2.3 s. That leaves time for some walking and for a single
    // shot of 2 damage.
    RunFor(0.4);
    EXPECT_GT(creep->GetPos().x, 0);
    EXPECT_EQ(creep->hp, 98);
}

// Each of the three bad values becomes 1 and logs its own warning, hence the count of 3.
TEST_F(DamageTest, ValuesThatWouldStallAUnitAreCorrected) {
    const auto tower = Tower({}, R"("hp": 0, "cooldown": 0, "hit": -1)");
    EXPECT_THAT((std::array{tower->GetFullHP(), tower->GetCooldown(), tower->Resolve(StatId::Hit)}),
                ElementsAre(1, 1, 1));
    EXPECT_EQ(Logged(LogLevel::Warning, "Adjust it to 1 instead"), 3);
}

TEST_F(DamageTest, DataThatCannotWorkFailsTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "components": { "UnitTower": {} } })", "needs a shot"},
        {R"({ "components": { "UnitCreep": { "statsList": [{ "effectOnHitIDList_AOE": [99] }] } } })", "id 99"},
        {R"({ "components": { "UnitCreep": { "level": 1 } } })", "no level 1"},
        {R"({ "components": { "UnitCreep": { "statsList": [{}, { "speed": 0 }] } } })", "statsList[1].speed is 0"},
        {R"({ "components": { "UnitCreep": { "statsList": [{ "speed": -0.65 }] } } })", "statsList[0].speed is -0.65"},
        {R"({ "components": { "UnitTower": { "isTurret": false } }, "children": [{ "name": "StarGroup" }] })",
         "starSprites"},
        {R"({ "type": "Ability_DB", "abilityList": [{ "name": "Hex", "stats": { "effectOnHitIDList": [99] } }] })",
         "Hex"},
        {R"({ "type": "Perk_DB", "perkList": [{ "name": "Hex", "effect": { "stats": { "effectOnHitIDList": [99] } } }] })",
         "Hex"},
    };
    int count = 0;
    for (const auto& [text, fault] : cases) {
        // Every case gets a file name of its own, so the message can be checked for the file at
        // fault as well as for the entry in it.
        const std::string path = fmt::format("Broken{}", ++count);
        WriteContent(path + ".json", text);
        EXPECT_THAT([&] { Resources::LoadObject(path); },
                    testing::ThrowsMessage<ContentError>(AllOf(testing::HasSubstr(path), testing::HasSubstr(fault))));
    }
}

} // namespace

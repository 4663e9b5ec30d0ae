/*
 * Checks the arithmetic of stats and of levels. Modifiers and linkers feed a stat's value, and a
 * change in one stat can travel on to another that is linked to it. Adding or removing a modifier
 * does not recompute the value by itself; that takes an update or a change of a modifier still
 * held. The level tests feed experience to a hero and compare the resulting level, rest and order
 * of events as one string.
 */
#include "engine/scene/SceneObject.hpp"
#include "player_state/stats/BaseLevel.hpp"
#include "player_state/stats/StatCollection.hpp"
#include "support/EngineTest.hpp"

namespace {

using std::make_shared;

using StatsTest = EngineTest;

TEST_F(StatsTest, ModifiersApplyByKindWhateverTheOrderTheyCameIn) {
    using Modifiers = std::vector<std::shared_ptr<StatModifier>>;
    // The base is 100. In the first case percentages of the base add up and apply to the bare 100,
    // so 100 + 15 + 20 = 135, and the total percentage makes that 202.5. In the second the
    // modifiers that do not stack count only by their largest, 8, which beats the stacking sum of
    // 3. A negative one that does not stack has no effect. The last sum is -4900 and is raised to
    // 0 only at the end; raising it after the base step would give 15000.
    const std::pair<Modifiers, float> cases[] = {
        {{make_shared<StatModTotalPercent>(0.5f), make_shared<StatModBasePercent>(0.1f),
          make_shared<StatModBaseAdd>(20), make_shared<StatModBasePercent>(0.05f)},
         202.5f},
        {{make_shared<StatModTotalAdd>(5, false), make_shared<StatModTotalAdd>(8, false),
          make_shared<StatModTotalAdd>(3)},
         108},
        {{make_shared<StatModBaseAdd>(-10, false)}, 100},
        {{make_shared<StatModBaseAdd>(-20000), make_shared<StatModTotalAdd>(15000)}, 0},
    };
    for (const auto& [modifiers, expected] : cases) {
        StatModifiable stat;
        stat.SetStatBaseValue(100);
        for (const auto& modifier : modifiers) stat.AddModifier(modifier);
        EXPECT_EQ(stat.StatValue(), 100) << "not before the update";
        stat.UpdateModifiers();
        EXPECT_FLOAT_EQ(stat.StatValue(), expected);
    }
}

TEST_F(StatsTest, AChangeOfAHeldModifierReachesLinkedStats) {
    const auto boost = make_shared<StatModBasePercent>(0.1f);
    Attribute strength;
    strength.SetStatBaseValue(100);
    strength.AddModifier(boost);
    Vital health;
    const auto linker = make_shared<StatLinkerBasic>(strength, 0.33f);
    health.AddLinker(linker);
    health.ScaleStat(2);
    int changes = 0;
    // Connected after the setup, so only the changes made below are counted.
    health.onValueChange.Connect([&](Stat&) { ++changes; });

    boost->SetValue(0.2f);
    // Setting the same value again must not announce a change.
    boost->SetValue(0.2f);
    // Strength becomes 120, and 0.33 of it is 39.6, which the linker cuts to 39. The 2 comes from
    // the scaling.
    EXPECT_EQ(health.StatValue(), 2 + 39);
    EXPECT_EQ(changes, 1);

    strength.RemoveModifier(*boost);
    // The modifier no longer belongs to strength, so this reaches nobody. The update below does
    // change strength, but health is unlinked by then.
    boost->SetValue(0.5f);
    health.RemoveLinker(*linker);
    strength.UpdateModifiers();
    EXPECT_EQ(changes, 1);
}

TEST_F(StatsTest, AVitalKeepsWhatAFallingMaximumLeftIt) {
    Vital health;
    health.SetStatCurrentValue(80);
    health.SetStatBaseValue(60);
    EXPECT_EQ(health.StatCurrentValue(), 60);
    // Raising the maximum again does not give back the 20 points lost when it fell.
    health.SetStatBaseValue(100);
    EXPECT_EQ(health.StatCurrentValue(), 60);
}

TEST_F(StatsTest, ACollectionSkipsStatsThatAreMissingOrOfTheWrongKind) {
    StatCollection stats;
    stats.CreateStat<Stat>(StatType::Shield);
    const Attribute& attack = stats.CreateOrGetStat<Attribute>(StatType::Attack);
    // The type is already taken by an Attribute, and a stat of another kind must not replace it or
    // be handed out in its place.
    EXPECT_THROW(stats.CreateOrGetStat<Vital>(StatType::Attack), std::invalid_argument);

    stats.ScaleStatCollection(3);
    stats.AddStatModifier(StatType::Attack, make_shared<StatModTotalAdd>(4), true);
    stats.AddStatModifier(StatType::Health, make_shared<StatModTotalAdd>(4), true);
    // Scaling gives 3 and the modifier adds 4. The calls aimed at Shield and Health only log a
    // line.
    EXPECT_EQ(attack.StatValue(), 7);
    stats.ClearStatModifiers(true);
    EXPECT_EQ(attack.StatValue(), 3);
    for (const char* line : {R"([Stats] Trying to Scale Stat with a non scalable stat "Shield")",
                             R"([Stats] Trying to add Stat Modifier to "Health", but Stats does not contain that stat)",
                             R"([Stats] Trying to clear Stat Modifiers from non modifiable stat "Shield")"}) {
        EXPECT_EQ(Logged(LogLevel::Info, line), 1) << line;
    }
}

struct FlatLevel final : BaseLevel {
    int GetExpRequiredForLevel(int forLevel) const override { return forLevel == freeLevel ? 0 : 100; }
    // The default lies below any level the tests reach, so each level costs 100 unless a test sets
    // this.
    int freeLevel = -9;
};

class BaseLevelTest : public EngineTest {
protected:
    BaseLevelTest() {
        hero.level = 1;
        hero.levelMax = 3;
        const auto note = [this](const char* name) {
            // The returned handler copies the name, since it outlives this call.
            return [this, name](BaseLevel&, LevelChangeEventArgs change) {
                events += fmt::format(" {} {}>{}", name, change.oldLevel, change.newLevel);
            };
        };
        hero.onEntityExpGain.Connect([this](BaseLevel&, auto gain) { events += fmt::format(" {:+}", gain.expGained); });
        hero.onEntityLevelUp.Connect(note("up"));
        hero.onEntityLevelDown.Connect(note("down"));
        hero.onEntityLevelChange.Connect(note("change"));
    }

    // The level, the experience and the events since the last call.
    std::string Outcome() { return fmt::format("{}/{}:{}", hero.level, hero.expCurrent, std::exchange(events, {})); }

    FlatLevel& hero = SceneObject::Create("Hero").Add<FlatLevel>();
    std::string events;
};

TEST_F(BaseLevelTest, ExperienceCarriesOverAndStopsAtBothEnds) {
    hero.ModifyExp(250);
    // Two levels take 100 each and 50 remain. Each step is announced, then the whole jump once.
    EXPECT_EQ(Outcome(), "3/50: +250 up 1>2 up 2>3 change 1>3");
    hero.ModifyExp(100);
    // At the top level experience stops at 100. The event still reports the full gain, although
    // only 50 fitted.
    EXPECT_EQ(Outcome(), "3/100: +100");
    hero.IncreaseCurrentLevel();
    EXPECT_EQ(Outcome(), "3/100: up 3>3");
    hero.ModifyExp(-130);
    // 100 - 130 leaves -30, which is taken from the 100 of the level below.
    EXPECT_EQ(Outcome(), "2/70: -130 down 3>2 change 3>2");
    hero.SetLevel(1);
    // Setting a level clears the experience and reports that as a loss, with a change event but no
    // down event.
    EXPECT_EQ(Outcome(), "1/0: -70 change 2>1");
    hero.ModifyExp(-1000);
    // Level 0 is the floor: the step down from it is announced as 0>0 and the rest of the loss is
    // dropped.
    EXPECT_EQ(Outcome(), "0/0: -1000 down 1>0 down 0>0 change 1>0");
}

TEST_F(BaseLevelTest, ACurveThatAsksForNothingIsAnError) {
    hero.freeLevel = 2;
    // A level that costs nothing would use up no experience, so the climb could not be worked out
    // by subtracting.
    EXPECT_THROW(hero.ModifyExp(100), std::domain_error);
}

} // namespace

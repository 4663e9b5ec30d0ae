/*
 * Checks how gains and spending change the player's resources, and what is saved, announced and
 * reported on the way. Most tests go through the ResourcesUtil registry, while some take a single
 * collection out of it to test the rules for stacks and overrides. The fixture loads a player
 * first, and a spy collects the analytics events that each change sends.
 */
#include <gmock/gmock.h>

#include "foundation/events/TovarinEventDispatcher.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/PlayerStateTypes.hpp"
#include "player_state/inventory/ResourcesUtil.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "support/AnalyticsSpy.hpp"
#include "support/EngineTest.hpp"

namespace {

using testing::ElementsAre;

constexpr TypeResources Amounts = TypeResources::Resources;
constexpr int Gold = 0;

class ResourcesUtilTest : public EngineTest {
protected:
    ResourcesUtilTest() {
        RegisterPlayerStateTypes();
        BaseTracking::Instance()->Init();
        GameManager::Instance()->LoadPlayerCreated();
        Step();
    }

    static ResourcesUtil& Registry() { return *ResourcesUtil::Instance(); }

    // As a member it is built before the constructor body runs, so it is in place when tracking
    // starts.
    AnalyticsSpy analytics;
};

TEST_F(ResourcesUtilTest, GainsAreSavedAnnouncedAndReported) {
    int goldChanges = 0;
    Tovarin::EventDispatcher::Instance()->RegisterListener(EventID::ChangeGold, [&](auto&&...) { ++goldChanges; });
    Registry().AddResource(UtilityGame::GetItemsFromString("Resources:Gold:50~Artifact:12:3"), "Chest", false);
    Registry().SubResource({Amounts, Gold, 20}, "Shop", false);
    EXPECT_EQ(Registry().GetResourceGold(), 30);
    // One for the gain and one for the spend; the artifact does not count as a change of gold.
    EXPECT_EQ(goldChanges, 2);
    EXPECT_THAT(
        analytics.Take(),
        ElementsAre(
            R"(update_resouce item_category="Resources" item_name="Gold" source="Chest" value=50 type="Earn")",
            R"(update_resouce item_category="Artifact" item_name="12" source="Chest" value=3 type="Earn")",
            R"(update_resouce item_category="Resources" item_name="Gold" source="Shop" value=20 type="Spend")"));

    // Loading again drops what is only in memory, so the balance returns from 30 to the last saved
    // 50.
    GameManager::Instance()->LoadPlayerCreated();
    EXPECT_EQ(Registry().GetResourceGold(), 50) << "the spend was not saved";
    EXPECT_EQ(Registry().GetResourceArtifact().at(0).fragment, 3);
    EXPECT_TRUE(Registry().CheckResource({Amounts, Gold, 50}));
    EXPECT_FALSE(Registry().CheckResource({Amounts, Gold, 51}));
    // A default item asks for nothing and can be afforded.
    EXPECT_TRUE(Registry().CheckResource(Item()));
}

TEST_F(ResourcesUtilTest, SpendingLosesNoDigitsAndStopsAtZero) {
    // The amount is too large for 32 bits and for the precision of a float, so a narrower type
    // anywhere on the way would show in the last digit.
    Registry().AddResource(Amounts, Gold, 9'000'000'000'001, false);
    Registry().SubResource(Amounts, Gold, 2, false);
    EXPECT_EQ(Registry().GetResourceGold(), 8'999'999'999'999);
    // This is one more than the player holds; the balance stops at 0 and does not go negative.
    Registry().SubResource(Amounts, Gold, 9'000'000'000'000, false);
    EXPECT_EQ(Registry().GetResourceGold(), 0);

    Registry().SubResource(TypeResources::None, Gold, 1, true);
    EXPECT_EQ(Logger::ErrorCount(), 0) << "paying a price that is free does nothing";
}

TEST_F(ResourcesUtilTest, OnlyAnExistingStackIsCappedAndDistinctItemsAreSummed) {
    auto& fragments = *Registry().GetResource<UserResourceCollectionItem<ItemStack>>(TypeResources::Fragment);
    fragments.limitStackCount = 10;
    // The first add creates the stack and passes the limit of 10 untouched. Later 12 - 4 + 5 would
    // be 13, and that is cut to 10.
    fragments.AddValue(7, 12);
    EXPECT_EQ(fragments.GetValue(7), 12);
    fragments.SubValue(7, 4);
    fragments.AddValue(7, 5);
    EXPECT_EQ(fragments.GetValue(7), 10);

    std::vector<ItemDistinc> swords(2);
    swords[0].fragment = swords[1].fragment = 2;
    UserResourceCollectionItem<ItemDistinc> distinct;
    distinct.SetValue(swords);
    distinct.AddValue(0, 1);
    distinct.SubValue(0, 1);
    // Both swords share the default ID 0, so the value is the sum of their fragments, 2 + 2.
    EXPECT_EQ(distinct.GetValue(0), 4);
}

TEST_F(ResourcesUtilTest, OnlyAFirstOverrideIsReportedAsAGift) {
    auto& amounts = *Registry().GetResource<UserResourceItem<ItemResources>>(Amounts);
    amounts.AddOrOverrideValue(1, 5);
    // The second call replaces the 5, so the result is 9 and not 14, and it sends no event.
    amounts.AddOrOverrideValue(1, 9);
    EXPECT_EQ(Registry().GetResourceGem(), 9);
    EXPECT_THAT(analytics.Take(), ElementsAre(testing::HasSubstr(R"(item_name="Gem" source="Newbie" value=5)")));
}

TEST(ItemTest, ReadsTheRewardText) {
    // Type and ID may be given by name or by number. An amount that is missing or not a number is
    // read as 0.
    EXPECT_THAT(UtilityGame::GetItemsFromString("Resources:Gem~1:4:x~Fragment:12:3"),
                ElementsAre(Item(Amounts, 1, 0), Item(Amounts, 4, 0), Item(TypeResources::Fragment, 12, 3)));
    // In turn: an empty item after the last separator, a type in the wrong case, no ID, and a
    // resource name used as the ID of an artifact.
    for (const char* bad : {"Resources:Gold:1~", "resources:0:1", "Resources", "Artifact:Gold:1"}) {
        EXPECT_THROW(UtilityGame::GetItemsFromString(bad), std::invalid_argument) << bad;
    }
}

} // namespace

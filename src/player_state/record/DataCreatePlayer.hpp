#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player_state/inventory/ItemInventory.hpp"
#include "player_state/record/TimeInGame.hpp"

class SegmentBase;

// A unit standing on the board.
struct SlotTDInfo {
    int towerLevel = 0;
    int slotIndex = 0;

    bool operator==(const SlotTDInfo&) const = default;

    RECORD_FIELDS(SlotTDInfo, towerLevel, slotIndex)
};

struct Inventory {
    std::vector<ItemResources> resources;
    std::vector<ItemStack> artifacts;
    std::vector<ItemStack> fragments;

    bool IsEmptyArtifact() const { return artifacts.empty(); }

    RECORD_FIELDS(Inventory, resources, artifacts, fragments)
};

// Everything the player owns that is not a plain progress key. `GameManager` holds the live one and saves it.
// Players' saves depend on the name of every listed field, here and in the records that it holds.
struct DataCreatePlayer {
    // The three setters also report the value as an analytics user property.
    std::int64_t CreatedTimestamp() const { return createdTimestamp; }
    void SetCreatedTimestamp(std::int64_t unixSeconds);
    int InterstititialAdsCount() const { return interstitialAds; }
    void SetInterstititialAdsCount(int count);
    int NumberAds() const { return numberAds; }
    void SetNumberAds(int count);

    std::int64_t createdTimestamp = 0;
    TimeInGame lastTimeLogin;
    int interstitialAds = 0;
    // Rewarded videos watched to the end.
    int numberAds = 0;
    int testSegment = 0;
    // One entry per occupied slot, from the end of the first tutorial on.
    std::vector<SlotTDInfo> slots;
    Inventory inventoryNew;
    bool isPassTutorial = false;
    bool isPassTutorialFrenzy = false;
    bool isPassTutorialAutoMerge = false;

    // Not stored.
    std::shared_ptr<SegmentBase> segment;

    RECORD_FIELDS(DataCreatePlayer, createdTimestamp, lastTimeLogin, interstitialAds, numberAds, testSegment, slots,
                  inventoryNew, isPassTutorial, isPassTutorialFrenzy, isPassTutorialAutoMerge)
};

namespace UtilityGame {
// A new record when none is stored. One that cannot be read is set aside under another key, with an error, and
// replaced by a new one.
DataCreatePlayer LoadDataCreatePlayer();
void SaveUserData(const DataCreatePlayer& record);
} // namespace UtilityGame

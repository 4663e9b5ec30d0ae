/*
 * Writes the highest level, the carried resources and the perk progress to the preference store,
 * and reads the resources and perks back. Lists go through StoredList as a count and numbered
 * entries. PerkManager's Save and Save2 differ only in their source, live or cached, and share the
 * same keys through SavePerks, so the later call replaces the progress of the earlier one.
 */
#include "units/progress/TDSave.hpp"

#include <fmt/core.h>

#include "engine/storage/Preferences.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// A count under one key, and each entry under a prefix and its index.
struct StoredList {
    std::string_view countKey;
    std::string_view entryPrefix;

    void Write(const std::vector<int>& list) const {
        // Entries beyond a shorter new list are not removed here, but Read stops at the count.
        // Writing {4, 7} as PurchasedPerks sets Vorn_PerkCount to 2, Vorn_PerkID_0 to 4 and
        // Vorn_PerkID_1 to 7.
        Preferences::SetInt(countKey, static_cast<int>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) Preferences::SetInt(EntryKey(i), list[i]);
    }

    std::vector<int> Read() const {
        // A negative count would turn into a huge size in the cast, so it reads as an empty list.
        std::vector<int> list(static_cast<std::size_t>(std::max(0, Preferences::GetInt(countKey))));
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = Preferences::GetInt(EntryKey(i));
        return list;
    }

    std::string EntryKey(std::size_t index) const { return fmt::format("{}{}", entryPrefix, index); }
};

constexpr std::string_view HighestLevelKey = "Vorn_HighestLvlID";
constexpr std::string_view PerkRscKey = "Vorn_PerkRsc";
constexpr StoredList CarriedResources{"Vorn_RscCount", "Vorn_Rsc_"};
constexpr StoredList PurchasedPerks{"Vorn_PerkCount", "Vorn_PerkID_"};

} // namespace

void TDSave::SaveGeneralProgress() {
    Preferences::SetInt(HighestLevelKey, GameControl::GetHighestLevelID());
    CarriedResources.Write(RscManager::GetCachedList());
    SavePerks(PerkManager::GetCachedRsc(), PerkManager::GetCachedPurchasedIDList());
}

void TDSave::SavePerks(int perkRsc, const std::vector<int>& purchasedIDs) {
    Preferences::SetInt(PerkRscKey, perkRsc);
    PurchasedPerks.Write(purchasedIDs);
}

std::vector<int> TDSave::LoadRsc() {
    return CarriedResources.Read();
}

int TDSave::LoadPerkRsc() {
    return Preferences::GetInt(PerkRscKey);
}

std::vector<int> TDSave::LoadPerk() {
    return PurchasedPerks.Read();
}

void PerkManager::Save() const {
    std::vector<int> purchasedIDs;
    for (const Perk& perk : perkList) {
        if (perk.IsPurchased()) purchasedIDs.push_back(perk.prefabID);
    }
    TDSave::SavePerks(rsc, purchasedIDs);
}

void PerkManager::Save2() const {
    TDSave::SavePerks(cachedRsc, cachedPurchasedIDList);
}

std::vector<int> PerkManager::Load() {
    // The first call finds loaded false and goes on; later ones, from whichever manager, leave rsc
    // as it is and answer an empty list.
    if (std::exchange(loaded, true)) return {};
    rsc = TDSave::LoadPerkRsc();
    Vorn::OnPerkRscChanged(rsc);
    return TDSave::LoadPerk();
}

/*
 * Builds the scene's perk list, buys perks and keeps the points and purchases that pass to the
 * next scene. Creation clears registries of purchased ids and may take up cached points; the first
 * frame then buys earlier purchases again, which makes them count in the queries. Manual, repeated
 * and automatic purchases all go through PurchasePerk, which records an id once. CachedProgress
 * copies points and ids into process-wide storage that a later manager with carryOver reads.
 */
#include "units/perks/PerkManager.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/Perk_DB.hpp"

namespace {

bool Lists(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

void AddOnce(std::vector<int>& ids, int id) {
    if (!Lists(ids, id)) ids.push_back(id);
}

} // namespace

void PerkManager::OnCreated() {
    instance = this;
    // These registries are process-wide and may still hold the last scene's ids; left in place,
    // the purchases in OnFirstFrame would enter an id twice and its bonus would count double.
    for (IDs* registry : {&uPIDList, &aPIDList, &ePIDList, &tuPIDList}) registry->clear();
    carriedOver = carryOver && cached;
    if (carriedOver) rsc = cachedRsc;
    for (const Perk& perk : Perk_DB::GetList()) {
        if (!Lists(unavailablePrefabIDList, perk.prefabID)) perkList.push_back(perk.Clone());
    }
}

// Perks bought in an earlier scene take effect by being bought again, for nothing.
void PerkManager::OnFirstFrame() {
    // List bonuses are dropped when lengths differ, so the lists need their size before a purchase
    // adds to them.
    ResetGainLists();
    for (int i = 0; i < std::ssize(GetPerkList()); ++i) {
        const Perk& perk = GetPerkFromList(i);
        if (!perk.IsPurchased() && Lists(PurchasedIDs(), perk.prefabID)) PurchasePerk(i, false);
    }
    WaveCleared(0);
}

void PerkManager::OnDestroyed() {
    if (!inGameScene) CachedProgress();
}

void PerkManager::GainRsc(int value) {
    if (!instance || value == 0) return;
    instance->rsc += value;
    Vorn::OnPerkRscChanged(instance->rsc);
}

Perk* PerkManager::GetPerk(int prefabID) {
    if (!instance) return nullptr;
    const auto found = std::ranges::find(instance->perkList, prefabID, &Perk::prefabID);
    return found == instance->perkList.end() ? nullptr : &*found;
}

bool PerkManager::PurchasePerk(int idx, bool useRsc) {
    Perk& perk = GetPerkFromList(idx);
    if (useRsc && !perk.HasSufficientRsc()) {
        GameControl::InvalidAction("Insufficient Resource");
        return false;
    }
    perk.Purchase(useRsc);
    AddOnce(instance->PurchasedIDs(), perk.prefabID);
    LogInfo("_PurchasePerk   {}    {}", perk.name, perk.prefabID);
    return true;
}

void PerkManager::VerifyPerkPrereq(std::vector<int>& prereq) {
    std::erase_if(prereq, [](int id) { return Lists(GetPurchasedPrefabIDList(), id); });
}

void PerkManager::WaveCleared(int waveIdx) {
    if (!instance) return;
    for (int i = 0; i < std::ssize(GetPerkList()); ++i) {
        const Perk& perk = GetPerkFromList(i);
        // The test catches up on missed waves: waveIdx 2 buys unpurchased perks set to wave 1, 2
        // or 3, while 0 means no automatic unlock. OnFirstFrame's call with 0 buys those set to 1.
        const bool due = perk.autoUnlockOnWave > 0 && waveIdx + 1 >= perk.autoUnlockOnWave;
        if (due && !perk.IsPurchased()) PurchasePerk(i, false);
    }
}

void PerkManager::CachedProgress() {
    if (!instance || !instance->carryOver) return;
    cachedRsc = instance->rsc;
    for (const Perk& perk : instance->perkList) {
        if (perk.IsPurchased()) AddOnce(cachedPurchasedIDList, perk.prefabID);
    }
    cached = true;
}

std::vector<int> PerkManager::GetTowerUpgradeUnlockedList(int pID, int count) {
    std::vector<int> unlocked;
    for (const int id : tuPIDList) {
        const Perk* perk = GetPerk(id);
        if (!perk || !perk->CheckID(pID)) continue;
        if (perk->unlockAllUpgrade) {
            // Replaces whatever was gathered with all the indices, so a count of 3 gives 0, 1, 2,
            // and no further perk needs a look.
            unlocked.resize(static_cast<std::size_t>(count));
            std::iota(unlocked.begin(), unlocked.end(), 0);
            break;
        }
        for (const int upgrade : perk->towerUpgradeList) {
            const bool isNew = !Lists(unlocked, upgrade);
            AddOnce(unlocked, upgrade);
            if (isNew && std::ssize(unlocked) == count) break;
        }
    }
    return unlocked;
}

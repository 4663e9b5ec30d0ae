#pragma once

#include <vector>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"
#include "units/perks/Perk.hpp"
#include "units/resources/GainType.hpp"

// The scene's perks and the points that pay for them. Everything else asks it how the purchased perks change a
// number; with none purchased, or no manager, every answer is neutral.
class PerkManager : public Component {
public:
    // (value x `mul`, rounded) + `mod`
    struct WaveClearedBonus {
        int mod = 0;
        float mul = 1;
    };

    static bool IsEnabled() { return static_cast<bool>(instance); }
    static PerkManager* Instance() { return instance.Get(); }
    static bool InGameScene() { return instance && instance->inGameScene; }
    static bool UseRscManagerForCost() { return instance && instance->useRscManagerForCost; }

    // Perk points.
    static int GetRsc() { return instance ? instance->rsc : 0; }
    static void GainRsc(int value);
    static void SpendRsc(int value) { GainRsc(-value); }
    static bool HasSufficientRsc(float value) { return value <= static_cast<float>(GetRsc()); }

    // These need the scene's manager.
    static std::vector<Perk>& GetPerkList() { return instance->perkList; }
    static Perk& GetPerkFromList(int idx) { return GetPerkList().at(static_cast<std::size_t>(idx)); }
    static const std::vector<int>& GetPurchasedPrefabIDList() { return instance->PurchasedIDs(); }
    static int GetPurchasedPerkCount() { return static_cast<int>(GetPurchasedPrefabIDList().size()); }
    static bool PurchasePerk(int idx, bool useRsc = true);
    // Removes the purchased perks from `prereq`.
    static void VerifyPerkPrereq(std::vector<int>& prereq);

    static Perk* GetPerk(int prefabID);
    // Buys, for nothing, the perks that unlock by themselves at that wave.
    static void WaveCleared(int waveIdx);

    // What is carried into the next scene.
    static void CachedProgress();
    static int GetCachedRsc() { return cachedRsc; }
    static const std::vector<int>& GetCachedPurchasedIDList() { return cachedPurchasedIDList; }
    // To the preference store: the live points and perks, or the cached ones.
    void Save() const;
    void Save2() const;
    // Once per launch: takes the stored points and answers the stored perk ids, which it does not buy.
    std::vector<int> Load();

    // A purchased perk enters itself here, and from then on takes part in the queries below.
    static void AddUnitPerkID(int ID) { uPIDList.push_back(ID); }
    static void AddAbilityPerkID(int ID) { aPIDList.push_back(ID); }
    static void AddEffectPerkID(int ID) { ePIDList.push_back(ID); }
    static void AddTowerUpgradePerkID(int ID) { tuPIDList.push_back(ID); }
    static void AddPerkPerkID(int ID) { pPIDList.push_back(ID); }

    // Units are known by template id alone, so a perk for all ids changes creeps as well.
    static float GetModUnit(StatId id, int prefabID) { return uPIDList.empty() ? 0 : Sum(uPIDList, id, prefabID); }
    static float GetMulUnit(StatId id, int prefabID) { return uPIDList.empty() ? 1 : Product(uPIDList, id, prefabID); }
    static float GetModAbility(StatId id, int prefabID) { return Sum(aPIDList, id, prefabID); }
    static float GetMulAbility(StatId id, int prefabID) { return Product(aPIDList, id, prefabID); }
    static float GetModAbilityCost(int prefabID);
    static float GetMulAbilityCost(int prefabID);
    static float GetModAbilityUseLimit(int prefabID);

    // One entry for each resource.
    static std::vector<float> GetModUnitCost(int prefabID) { return Sum(uPIDList, &Stats::cost, prefabID); }
    static std::vector<float> GetMulUnitCost(int prefabID) { return Product(uPIDList, &Stats::cost, prefabID); }
    static std::vector<float> GetModUnitRscGain(int prefabID) { return Sum(uPIDList, &Stats::rscGain, prefabID); }
    static std::vector<float> GetMulUnitRscGain(int prefabID) { return Product(uPIDList, &Stats::rscGain, prefabID); }
    static std::vector<float> GetModAbilityCostRsc(int prefabID) { return Sum(aPIDList, &Stats::cost, prefabID); }
    static std::vector<float> GetMulAbilityCostRsc(int prefabID) { return Product(aPIDList, &Stats::cost, prefabID); }

    // The on-hit effects, changed by the effect perks: those of the last perk that overrides, or else the ones of
    // `stats` followed by those that perks append.
    static std::vector<Effect> GetUnitOnHitEff(AttackType type, const Stats& stats, int prefabID);
    static std::vector<Effect> GetAbilityOnHitEff(const Stats& stats, int prefabID);
    static void ModifyEffect(Effect& eff);

    // The factors on a perk's price: in perk points, and for each resource.
    static float GetPerkCostMul(int prefabID);
    static std::vector<float> GetPerkCost(int prefabID);

    // The upgrades, out of `count`, that perks have opened for a tower.
    static std::vector<int> GetTowerUpgradeUnlockedList(int pID, int count);

    // Bonuses on resource gains. The generic ones count for every gain.
    static void AddRscGainMod(GainType type, int val);
    static void AddRscGainModList(GainType type, const std::vector<float>& list);
    static void AddRscGainMul(GainType type, float val);
    static void AddRscGainMulList(GainType type, const std::vector<float>& list);
    static float GetGlobalRscGainMod(int idx);
    static float GetGlobalRscGainMul(int idx);
    static void ApplyRscGain(GainType type, std::vector<float>& list);

    static int GetLifeGainOnWaveCleared(int gain);
    static int GetAbRscGainOnWaveCleared(int gain);
    static inline auto& lifeGainOnWaveCleared = ProcessWide(WaveClearedBonus{0, 1});
    static inline auto& abRscGainOnWaveCleared = ProcessWide(WaveClearedBonus{0, 1});

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // In a menu scene a purchase has no effect yet, and the progress is cached when the scene is left.
    bool inGameScene = true;
    bool carryOver = false;
    bool useRscManagerForCost = false;
    int rsc = 0;
    std::vector<int> unavailablePrefabIDList;

private:
    using IDs = std::vector<int>;
    using AmountList = std::vector<float> Stats::*;

    static float Sum(const IDs& perkIDs, StatId id, int prefabID);
    static float Product(const IDs& perkIDs, StatId id, int prefabID);
    static std::vector<float> Sum(const IDs& perkIDs, AmountList list, int prefabID);
    static std::vector<float> Product(const IDs& perkIDs, AmountList list, int prefabID);
    static void ResetGainLists();

    IDs& PurchasedIDs() { return carriedOver ? cachedPurchasedIDList : purchasedPrefabIDList; }

    static inline auto& instance = ProcessWide<Ref<PerkManager>>();
    static inline bool& loaded = ProcessWide(false);
    static inline bool& cached = ProcessWide(false);
    static inline int& cachedRsc = ProcessWide(0);
    static inline IDs& cachedPurchasedIDList = ProcessWide<IDs>();
    // Purchased unit, ability, effect and tower-upgrade perks, in the order of purchase.
    static inline IDs& uPIDList = ProcessWide<IDs>();
    static inline IDs& aPIDList = ProcessWide<IDs>();
    static inline IDs& ePIDList = ProcessWide<IDs>();
    static inline IDs& tuPIDList = ProcessWide<IDs>();
    // Purchased price perks. These outlive the scene.
    static inline IDs& pPIDList = ProcessWide<IDs>();

    std::vector<Perk> perkList;
    IDs purchasedPrefabIDList;
    bool carriedOver = false;

    FIELDS(PerkManager, Component, inGameScene, carryOver, useRscManagerForCost, rsc, unavailablePrefabIDList,
           purchasedPrefabIDList)
};

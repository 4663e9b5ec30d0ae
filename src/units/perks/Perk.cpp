/*
 * Takes a perk from its content through the checks on availability to its purchase, and passes its
 * effect on to the system it changes. UpdateStatus settles the status, and GetDespUnavailable
 * words the reason from it. Purchase pays, marks the perk and, in a game scene, calls Apply, which
 * either registers the perk's id with PerkManager or changes lives, resources, abilities or
 * bonuses directly. CheckID tells which templates a registered perk concerns.
 */
#include "units/perks/Perk.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/content/ReadValue.hpp"
#include "engine/render/Sprite.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/databases/Perk_DB.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "units/UnitTower.hpp"
#include "units/abilities/AbilityManager.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"

namespace {

int Rounded(float value) {
    return static_cast<int>(RoundHalfEven(value));
}

bool Lists(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Neutral is 1 for a multiplier and 0 otherwise. The type must be set first, since IsMultiplier is
// asked right after.
void MakeNeutral(Effect& effect, Effect::EffType type) {
    effect.effType = type;
    effect.duration = effect.IsMultiplier() ? 1 : 0;
    effect.stats.Fill(effect.duration);
}

} // namespace

Perk::Perk() {
    MakeNeutral(effect, effType);
}

void Perk::ReadFrom(const Json& fields, Reader& reader) {
    // The first reading finds the type, wherever it stands among the fields.
    ReadFields(fields, *this, reader);
    // An additive perk would otherwise keep the 1s that the constructor filled in for Multiplier,
    // and add 1 to each stat its content leaves out. The reset also wipes what was just read into
    // the effect, hence the second reading.
    MakeNeutral(effect, effType);
    ReadFields(fields, *this, reader);
}

Perk Perk::Clone() const {
    Perk copy = *this;
    copy.status = Status::Ready;
    return copy;
}

Perk::Status Perk::UpdateStatus() {
    // A purchase is final: no later check takes it back.
    if (IsPurchased()) return status;
    // Bought ids are removed first, so whatever remains is still missing. The first check that
    // fails decides the reason shown, so their order matters.
    VerifyPrereq();
    if (!prereq.empty()) return status = Status::PrereqNoMet;
    if (minPerkCount > PerkManager::GetPurchasedPerkCount()) return status = Status::InsufficientPP;
    // The wave index counts from 0: a minWave of 5 is met from index 4 on. A value below 1
    // switches the check off.
    if (minWave >= 1 && minWave > SpawnManager::GetCurrentWaveIndex() + 1) return status = Status::InsufficientWave;
    if (minLevel >= 1 && minLevel > GameControl::GetHighestLevelID()) return status = Status::InsufficientLvl;
    return status = Status::Ready;
}

void Perk::VerifyPrereq() {
    PerkManager::VerifyPerkPrereq(prereq);
}

std::string Perk::GetDespUnavailable() const {
    switch (status) {
        case Status::PrereqNoMet: {
            std::string names;
            for (const int id : prereq) {
                if (const Perk* needed = Perk_DB::GetPrefab(id)) names += (names.empty() ? "" : ", ") + needed->name;
            }
            return "require " + names;
        }
        case Status::InsufficientPP: return fmt::format("available after {} perks has been purchased", minPerkCount);
        case Status::InsufficientWave: return fmt::format("available after wave {}", minWave);
        case Status::InsufficientLvl: return "available in later game";
        default: return "";
    }
}

bool Perk::HasSufficientRsc() const {
    if (PerkManager::UseRscManagerForCost()) return RscManager::HasSufficientRsc(costRsc);
    return PerkManager::HasSufficientRsc(static_cast<float>(cost));
}

int Perk::GetPurchaseCost() const {
    // Halves go to the even number: 5 points at a factor of 0.5 make 2.5, so the price is 2.
    return Rounded(static_cast<float>(cost) * PerkManager::GetPerkCostMul(prefabID));
}

std::vector<float> Perk::GetPurchaseCostRsc() const {
    // Works on a copy, so the base price stays as it is for the next query.
    std::vector<float> price = costRsc;
    RscManager::ApplyMultiplier(price, PerkManager::GetPerkCost(prefabID));
    return price;
}

// With useRsc false nothing is paid. Outside a game scene the perk is only marked as purchased,
// and Apply does not run here.
Perk::Status Perk::Purchase(bool useRsc) {
    if (useRsc && PerkManager::UseRscManagerForCost()) {
        RscManager::SpendRsc(GetPurchaseCostRsc());
    } else if (useRsc) {
        PerkManager::SpendRsc(GetPurchaseCost());
    }
    status = Status::Purchased;
    if (PerkManager::InGameScene()) Apply();
    return status;
}

void Perk::Apply() {
    // Multipliers compound and modifiers add up: two gains of 1.5 raise a factor of 1 to 2.25, but
    // a modifier of 0 to 4, as each 1.5 is first rounded to 2.
    const auto addTo = [this](PerkManager::WaveClearedBonus& bonus) {
        if (IsMultiplier()) {
            bonus.mul *= gain;
        } else {
            bonus.mod += Rounded(gain);
        }
    };

    using enum PerkType;
    switch (type) {
        case NewTower: return;
        case ModifyPerkCost: return PerkManager::AddPerkPerkID(prefabID);
        case ModifyTower: PerkManager::AddUnitPerkID(prefabID); return OnModifyTowerPurchased();
        case ModifyAbility: return PerkManager::AddAbilityPerkID(prefabID);
        case ModifyEffect: return PerkManager::AddEffectPerkID(prefabID);
        case UnlockTowerUpgrade: return PerkManager::AddTowerUpgradePerkID(prefabID);

        case GainLife: return GameControl::GainLife(static_cast<int>(gain));
        case LifeCap: return GameControl::ModifyLifeCap(static_cast<int>(gain));
        case LifeRegen:
            return IsMultiplier() ? GameControl::ModifyLifeRegenMultiplier(gain) : GameControl::ModifyLifeRegen(gain);
        case LifeGainWaveCleared: return addTo(PerkManager::lifeGainOnWaveCleared);

        case GainRsc: return RscManager::GainRsc(gainList);
        case RscRegen:
            return IsMultiplier() ? RscManager::ModifyRegenMulRate(gainList) : RscManager::ModifyRegenModRate(gainList);
        case RscGain: return AddGainBonus(GainType::Generic);
        case RscGainCreepDestroyed: return AddGainBonus(GainType::CreepKilled);
        case RscGainWaveCleared: return AddGainBonus(GainType::WaveCleared);
        case RscGainResourceTower: return AddGainBonus(GainType::RscTower);

        case NewAbility: return AbilityManager::AddAbility(newAbilityPID, replaceAbilityPID);
        case AbilityRscCap:
            return IsMultiplier() ? AbilityManager::MultiplyRscCap(RoundHalfEven(gain))
                                  : AbilityManager::ModifyRscCap(Rounded(gain));
        case AbilityRscRegen:
            return IsMultiplier() ? AbilityManager::ModifyRscRegenMultiplier(gain)
                                  : AbilityManager::ModifyRscRegen(gain);
        case AbilityRscGainWaveCleared: return addTo(PerkManager::abRscGainOnWaveCleared);
    }
}

void Perk::AddGainBonus(GainType gainType) const {
    // The single gain and the per-resource list are both passed on, so content that sets both gets
    // both.
    if (IsMultiplier()) {
        PerkManager::AddRscGainMul(gainType, gain);
        PerkManager::AddRscGainMulList(gainType, gainList);
    } else {
        PerkManager::AddRscGainMod(gainType, static_cast<int>(gain));
        PerkManager::AddRscGainModList(gainType, gainList);
    }
}

// The towers that stand already get the new hit points and shield at once.
void Perk::OnModifyTowerPurchased() const {
    const auto rise = [this](const UnitTower& tower, StatId id) {
        const float value = effect.stats[id];
        if (IsMultiplier()) return value > 1 ? tower.BaseStats()[id] * value : 0;
        // A negative modifier gives 0, so buying one takes no hit points or shield from a standing
        // tower.
        return std::max(value, 0.f);
    };
    for (const Ref<UnitTower>& tower : TowerManager::GetActiveTowerList()) {
        if (!tower) continue;
        tower->hp += rise(*tower, StatId::HP);
        tower->sh += rise(*tower, StatId::SH);
    }
}

bool Perk::CheckID(int id) const {
    // Tested before the type, so it holds even for types that have no list of ids.
    if (applyToAll) return true;
    switch (type) {
        case PerkType::ModifyTower:
        case PerkType::UnlockTowerUpgrade: return Lists(towerPIDList, id);
        case PerkType::ModifyAbility: return Lists(abilityPIDList, id);
        case PerkType::ModifyEffect: return Lists(effectPIDList, id);
        case PerkType::ModifyPerkCost: return Lists(perkPIDList, id);
        default: return false;
    }
}

// Rests on the declaration order of PerkType. GainRsc and RscRegen fall between the two ranges, as
// Apply reads gainList for them; a type inserted into the enum can change the answer.
bool Perk::UseGainValue() const {
    return IsBetween(PerkType::GainLife, PerkType::LifeGainWaveCleared) ||
           IsBetween(PerkType::RscGain, PerkType::AbilityRscGainWaveCleared);
}

bool Perk::SupportModNMul() const {
    using enum PerkType;
    // For these four, Apply does the same whatever effType is.
    return type != NewTower && type != NewAbility && type != GainLife && type != GainRsc;
}

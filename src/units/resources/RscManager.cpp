/*
 * Keeps the battle's resource amounts and applies gains, payments and regeneration to them, all
 * rounded through AddRounded and reported to Vorn. OnCreated sizes the lists by the database.
 * VerifyRscList guards gains and payments, so a list that is too long or a scene without a manager
 * changes nothing. CachedRsc saves the amounts process-wide for the next manager that carries
 * over.
 */
#include "units/resources/RscManager.hpp"

#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/Rsc_DB.hpp"
#include "units/perks/PerkManager.hpp"

namespace {

// Rounds halves to even, and stops at the ends of an int's range.
void AddRounded(int& amount, float change) {
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly and can go past an int's range, so the clamp sees the real
    // total instead of an overflowed one.
    const double sum = amount + static_cast<double>(RoundHalfEven(change));
    amount = static_cast<int>(std::clamp<double>(sum, Limits::min(), Limits::max()));
}

void AddLeading(std::vector<float>& rates, const std::vector<float>& changes) {
    for (std::size_t i = 0; i < std::min(rates.size(), changes.size()); ++i) rates[i] += changes[i];
}

} // namespace

void RscManager::OnCreated() {
    // A second manager returns before its regenCachedList has entries, so its regeneration has
    // nothing to loop over.
    if (instance && instance != this) return LogWarning("Multiple RscManager in scene! ");
    MatchRscList(rscList, 0);
    MatchRscList(regenModList, 0);
    // Resizing keeps the values already set and fills only new entries; here they need 1, since a
    // factor of 0 would stop regeneration.
    MatchRscList(regenMulList, 1);
    MatchRscList(regenCachedList, 0);

    // A cache of another length, such as the empty one before anything was cached, is ignored and
    // the starting amounts stay.
    if (carryOver && cachedList.size() == rscList.size()) {
        for (std::size_t i = 0; i < rscList.size(); ++i) {
            if (Rsc_DB::GetList()[i].enableCarry) rscList[i] = cachedList[i];
        }
    }
    instance = this;
}

bool RscManager::Init() {
    if (!instance) instance = Scenes::Find<RscManager>();
    if (!instance) LogWarning("No RscManager in scene!");
    return static_cast<bool>(instance);
}

int RscManager::GetResourceCount() {
    return Init() ? static_cast<int>(instance->rscList.size()) : Rsc_DB::GetCount();
}

std::size_t RscManager::DatabaseCount() {
    return Rsc_DB::GetList().size();
}

const std::vector<int>& RscManager::GetResourceList() {
    static const std::vector<int> none;
    return instance ? instance->rscList : none;
}

float RscManager::GetSellMultiplier() {
    return instance ? instance->sellValueMultiplier : 1;
}

std::string RscManager::GetRscName(int idx) {
    const RscItem* item = Rsc_DB::GetItem(idx);
    return item ? item->name : "";
}

Sprite* RscManager::GetRscIcon(int idx) {
    const RscItem* item = Rsc_DB::GetItem(idx);
    return item ? item->icon.Get() : nullptr;
}

bool RscManager::VerifyRscList(int count) {
    return instance && count <= std::ssize(instance->rscList);
}

void RscManager::GainRsc(std::vector<float>& list, GainType type) {
    if (!VerifyRscList(static_cast<int>(list.size()))) return;
    // Perk bonuses come before rounding: a gain of 3 with a multiplier of 1.5 is 4.5 and adds 4.
    PerkManager::ApplyRscGain(type, list);
    for (std::size_t i = 0; i < list.size(); ++i) AddRounded(instance->rscList[i], list[i]);
    Vorn::OnRscChanged(instance->rscList);
}

bool RscManager::SpendRsc(const std::vector<float>& list) {
    if (!HasSufficientRsc(list)) return false;
    for (std::size_t i = 0; i < list.size(); ++i) AddRounded(instance->rscList[i], -list[i]);
    Vorn::OnRscChanged(instance->rscList);
    return true;
}

bool RscManager::HasSufficientRsc(const std::vector<float>& list) {
    // The length check has to come first, as std::equal reads one held amount per cost without
    // knowing where rscList ends.
    return VerifyRscList(static_cast<int>(list.size())) &&
           std::equal(list.begin(), list.end(), instance->rscList.begin(),
                      [](float cost, int held) { return cost <= static_cast<float>(held); });
}

void RscManager::CachedRsc() {
    if (!instance || !instance->carryOver) return;
    cachedList = instance->rscList;
    for (std::size_t i = 0; i < cachedList.size(); ++i) {
        // The -1 keeps the slot, since OnCreated matches the cache by length and position.
        if (!Rsc_DB::GetList()[i].enableCarry) cachedList[i] = -1;
    }
}

void RscManager::ModifyRegenModRate(const std::vector<float>& list) {
    if (instance) AddLeading(instance->regenModList, list);
}

void RscManager::ModifyRegenMulRate(const std::vector<float>& list) {
    // From 1, two changes of 0.5 give 2, not 2.25.
    if (instance) AddLeading(instance->regenMulList, list);
}

float RscManager::GetRegenRate(int idx) const {
    const auto i = static_cast<std::size_t>(idx);
    return regenModList.at(i) * regenMulList.at(i);
}

void RscManager::RegenerateRsc() {
    if (!regenerateRsc) return;
    bool changed = false;
    for (std::size_t i = 0; i < regenCachedList.size(); ++i) {
        float& accrued = regenCachedList[i];
        accrued += GetRegenRate(static_cast<int>(i)) * Time::FixedStep;
        // Amounts are whole, so a fraction is carried to later steps: 0.9 plus 0.3 makes 1.2,
        // which pays 1 and leaves 0.2. Exactly 1 waits for a later step.
        if (accrued <= 1) continue;
        const float whole = std::floor(accrued);
        AddRounded(rscList[i], whole);
        accrued -= whole;
        changed = true;
    }
    if (changed) Vorn::OnRscChanged(rscList);
}

std::vector<float>& RscManager::ApplyMultiplier(std::vector<float>& list, const std::vector<float>& factors) {
    if (list.size() == factors.size()) std::ranges::transform(list, factors, list.begin(), std::multiplies());
    return list;
}

/*
 * Keeps a two-way record of which unit supports which, and applies and ends the effects that
 * follow from it. Each link stands in the supporter's target list and in the target's source list,
 * so both must change together. Ending a link looks at the sources that remain before it decides
 * which effects run out.
 */
#include "units/stats/SupportLinks.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "units/Unit.hpp"

namespace {

// Drops dead references along with the unit, which is why `Unbuff` can use the remaining sources
// without checking them.
void Forget(std::vector<Ref<Unit>>& list, const Unit& unit) {
    std::erase_if(list, [&](const Ref<Unit>& entry) { return !entry || entry == &unit; });
}

void LogSources(const Unit& target, const Unit& supporter) {
    for (const Effect& effect : target.effects.List()) {
        LogInfo("{}   {}  {}", effect.FromTower() ? "True" : "False", effect.srcPrefabID, supporter.prefabID);
    }
}

} // namespace

void SupportLinks::Buff(Unit& supporter, Unit& target) {
    supporter.support.supportTgtList.push_back(target);
    target.support.supportSrcList.push_back(supporter);
    for (Effect& effect : supporter.GetEffectOnHit(AttackType::Support)) {
        // An endless duration never counts down to zero, so the effect stays until
        // `EndSupportFrom` ends it.
        effect.duration = Infinity;
        target.ApplyEffect(std::move(effect));
    }
}

void SupportLinks::Unbuff(Unit& supporter, Unit& target) {
    Forget(supporter.support.supportTgtList, target);
    Forget(target.support.supportSrcList, supporter);

    // Gathered after the supporter is forgotten, so it holds only the others of its template. If
    // levels 1 and 2 supported the target and level 2 leaves, the list is {1}.
    std::vector<int> levelsLeft;
    for (const Ref<Unit>& other : target.support.supportSrcList) {
        if (other->prefabID == supporter.prefabID) levelsLeft.push_back(other->level);
    }
    if (supporter.IsTower() && std::ranges::count(levelsLeft, supporter.level) == 0) LogSources(target, supporter);
    target.effects.EndSupportFrom(supporter, levelsLeft);
}

void SupportLinks::Sever(Unit& unit) {
    // `Unbuff` erases from the lists walked here, so the first loop takes the list out and the
    // second walks a copy. The real source list stays in place there, since `Unbuff` reads the
    // remaining supporters from it.
    for (const Ref<Unit>& target : std::exchange(unit.support.supportTgtList, {})) {
        if (target) Unbuff(unit, *target);
    }
    for (const Ref<Unit>& source : std::vector(unit.support.supportSrcList)) {
        if (source) Unbuff(*source, unit);
    }
}

bool SupportLinks::Buffs(const Unit& target) const {
    return std::ranges::any_of(supportTgtList, [&](const Ref<Unit>& entry) { return entry == &target; });
}

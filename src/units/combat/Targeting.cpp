/*
 * Chooses and keeps the units that a turret or creep attacks. `ScanForTarget` first drops targets
 * that are gone or can't be kept, then fills the free places from a range search, filtered by
 * `CanPick` and ranked by `Pick`. `attackTargetList` is the state they share: kept targets stay at
 * its front, and `GetTarget` answers the first that still stands.
 */
#include "units/combat/Targeting.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/Random.hpp"
#include "level_flow/GameControl.hpp"
#include "units/Unit.hpp"
#include "units/combat/RangeSearch.hpp"

namespace {

using Candidates = std::vector<Unit*>;

// The earliest of equals wins.
template <class Key>
Candidates::iterator Smallest(Candidates& candidates, Key key) {
    // Needs at least one candidate, since the first is read unchecked.
    auto best = candidates.begin();
    auto bestKey = key(**best);
    for (auto next = best + 1; next != candidates.end(); ++next) {
        if (const auto nextKey = key(**next); nextKey < bestKey) {
            best = next;
            bestKey = nextKey;
        }
    }
    return best;
}

Candidates::iterator Pick(Candidates& candidates, TargetMode mode, Vec3 from) {
    switch (mode) {
        case TargetMode::NearestToDestination:
            return Smallest(candidates, [](const Unit& unit) {
                // Tuples compare from left to right, so later entries only break ties. Indices are
                // negated to prefer the unit further along: at equal path distance, waypoint 6
                // gives -6 and beats waypoint 5.
                return std::tuple(unit.GetPathDist(), -unit.GetWPIdx(), -unit.GetSubWPIdx(), unit.GetDistToTargetPos());
            });
        case TargetMode::NearestToSelf:
            return Smallest(candidates, [from](const Unit& unit) { return Distance(from, unit.GetPos()); });
        case TargetMode::MostHP: return Smallest(candidates, [](const Unit& unit) { return -(unit.hp + unit.sh); });
        case TargetMode::LeastHP: return Smallest(candidates, [](const Unit& unit) { return unit.hp + unit.sh; });
        case TargetMode::Random: break;
    }
    return candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
}

} // namespace

Unit* Targeting::GetTarget() const {
    for (const Ref<Unit>& target : attackTargetList) {
        if (target && !target->IsGone()) return target.Get();
    }
    return nullptr;
}

void Targeting::CycleTargetMode() {
    const bool last = targetMode == TargetMode::Random;
    // The cast steps through the modes by value, so `Random` has to stay the last of them.
    targetMode = last ? TargetMode::NearestToDestination : static_cast<TargetMode>(static_cast<int>(targetMode) + 1);
}

void Targeting::SetUp(const Unit& self) {
    if (!self.IsTurret()) return;
    targetCountPerAttack = std::max(targetCountPerAttack, 1);
    attackTargetList.reserve(static_cast<std::size_t>(targetCountPerAttack));
}

void Targeting::ScanForTarget(const Unit& self) {
    // This runs even after the game is over. It also removes empty references, which the second
    // pass would dereference.
    std::erase_if(attackTargetList, [](const Ref<Unit>& target) { return !target || target->IsGone(); });
    if (GameControl::IsGameOver()) return;

    std::erase_if(attackTargetList, [&](const Ref<Unit>& target) { return !CanKeep(self, *target); });
    // With three targets per attack and one kept, two are needed. The count is signed, so a list
    // that is too full gives a negative number and ends the scan.
    const auto needed = targetCountPerAttack - std::ssize(attackTargetList);
    if (needed <= 0 || self.CreepIsOnAttackCD()) return;

    // This is the shared search list, so the filtering and picking below edit it in place.
    Candidates& candidates = RangeSearch::Foes(self, self.GetAttackRange());
    std::erase_if(candidates, [&](const Unit* candidate) { return !CanPick(self, *candidate); });
    if (candidates.empty()) return;

    // Towers have no destination to be near.
    if (self.IsCreep() && targetMode == TargetMode::NearestToDestination) targetMode = TargetMode::Random;

    // When there are no more candidates than places, ranking is pointless and all are taken. Past
    // this point there are more candidates than picks, so `Pick` never gets an empty list.
    if (needed >= std::ssize(candidates)) {
        attackTargetList.insert(attackTargetList.end(), candidates.begin(), candidates.end());
        return;
    }
    for (int i = 0; i < needed; ++i) {
        const auto picked = Pick(candidates, targetMode, self.GetPos());
        attackTargetList.emplace_back(*picked);
        // Erasing the pick keeps the next round from choosing it again.
        candidates.erase(picked);
    }
}

void Targeting::PrepareAttack(const Unit& self) {
    // While `targetReset` is set, further calls keep the present targets.
    if (!resetTargetOnAttack || targetReset) return;
    targetReset = true;
    ClearTarget();
    ScanForTarget(self);
}

bool Targeting::CanKeep(const Unit& self, const Unit& target) const {
    // Keeping goes by the detection range, whereas new targets are searched for within the attack
    // range.
    if (Distance(self.GetPos(), target.GetPos()) > self.GetDetectionRange(target)) return false;
    return !useLOSTargeting || self.CheckTargetLOS(target);
}

bool Targeting::CanPick(const Unit& self, const Unit& candidate) const {
    if (!candidate.canBeTargeted || candidate.IsGone()) return false;
    // The search also finds units that are already targets, and one unit must not fill two places.
    if (std::ranges::any_of(attackTargetList, [&](const Ref<Unit>& kept) { return kept == &candidate; })) return false;
    if (UseDirectionalTargeting()) {
        const Quat centre = self.Owner().Rotation() * Euler(0, targetingDir, 0);
        // The field of view is centred on `targetingDir`, a yaw relative to the unit's own
        // rotation. A `targetingFov` of 90 accepts up to 45 degrees to either side, and a
        // difference in height counts towards the angle.
        if (Angle(centre, LookRotation(candidate.GetPos() - self.GetPos())) > targetingFov / 2) return false;
    }
    return !useLOSTargeting || self.CheckTargetLOS(candidate);
}

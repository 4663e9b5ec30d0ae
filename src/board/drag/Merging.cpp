/*
 * Tells whether two units can combine, and carries out the two ways a dragged unit gets used up.
 * Merge raises the target where it stands, celebrates a new record level and reports the change in
 * unit numbers, while Trash reports a plain loss. Both end in the same helper, which retires the
 * dragged unit. Merge does not ask CanMerge itself, so that check belongs to the caller.
 */
#include "board/drag/Merging.hpp"

#include "board/TowerManager.hpp"
#include "board/UnitReports.hpp"
#include "engine/physics/Collider.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/BattleScreens.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "units/UnitTower.hpp"

namespace Merging {
namespace {

// The unit lingers for its last animation, and must not catch the presses meant for the one beneath it.
void UseUp(UnitTower& unit) {
    for (Collider* collider : unit.Owner().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    unit.Destroyed(true, true);
}

void AnnounceIfNewHighest(int level) {
    // Reaching the stored record again stops here, so a level is announced once. The list is
    // indexed by level, and `at` throws for one beyond its end before the record is stored.
    if (level <= PlayerDataPrefabs::HIGHEST_TOWER_LEVEL()) return;
    BattleScreens& screens = BattleScreens::Current();
    screens.SetUnlockedUnit(*TowerManager::GetBuildableList().at(level));
    PlayerDataPrefabs::SET_HIGHEST_TOWER_LEVEL(level);
    screens.ChangeStage(GameState::NewTower);
    screens.UpdateNewCost(GameUtils::GetBuyTowerCost(level));
}

} // namespace

bool CanMerge(const UnitTower& unit, const UnitTower& other) {
    return unit.prefabID == other.prefabID && unit.prefabID < GameUtils::UNIT_MAX_LEVEL();
}

void Merge(UnitTower& dragged, UnitTower& target) {
    // Taken before the upgrade, since everything below needs the level as it was plus one. Two
    // units of 3 give 4, reported as one more of 4 and two fewer of 3.
    const int level = target.prefabID + 1;
    // The burst stays where the target stood.
    if (SceneObject* burst = AttachEffect(GameEffectType::MergeSuccess, target, 1)) {
        burst->SetParent(&GameEffectPool::Instance()->Owner());
    }
    target.Upgrade(0);
    Quillon::Sound::SoundManager::PlaySound(SoundName::MergeSuccess);
    AnnounceIfNewHighest(level);
    ReportUnits("merge", level, 1);
    ReportUnits("merge", level - 1, -2);
    UseUp(dragged);
}

void Trash(UnitTower& dragged) {
    ReportUnits("trash", dragged.prefabID, -1);
    UseUp(dragged);
}

SceneObject* AttachEffect(GameEffectType type, const UnitTower& unit, float scale) {
    SceneObject* effect = GameEffectPool::Instance()->GetEffectByType(type);
    if (!effect) return nullptr;
    effect->SetParent(&unit.Owner());
    effect->SetLocalPosition({});
    effect->SetLocalScale(scale);
    return effect;
}
} // namespace Merging
